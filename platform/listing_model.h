// The listing viewer's reading of a listing file: the blocks, layout lines
// and inline markup of the listing format turned into a document of plain
// records, which the text renderer (listing_text.cpp) and the PDF renderer
// (listing_pdf.cpp) lay out.  Inner header of the platform layer.
//
// The reader is a function of the input bytes alone and takes any bytes:
// a damaged block, an unknown directive or a number out of its range
// becomes one MARK block that says what was wrong, and reading goes on at
// the next line it can make sense of.  Every count the file gives is
// bounded, so no file makes the reader allocate more than a small multiple
// of its own size.
//
// Owns no state.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace listing_view {

// A UTF-8 literal as the bytes the renderers put out (narrow literals of
// this project are code page 437, so every sign goes through u8"...").
inline const char *U8(const char8_t *text) { return reinterpret_cast<const char *>(text); }

// The geometry every renderer shares: one character cell of the text grid
// is CHAR_CM wide and a text line LINE_CM high; tab positions and margins
// given in characters are placed on that grid.
inline constexpr double CHAR_CM = 0.2;
inline constexpr double LINE_CM = 0.38;

// Styles of a span of text (inline markup codes), as bits.
enum Span_Style : unsigned {
    STYLE_BOLD = 0x1,         // "b", and "u" around column titles
    STYLE_HEADING = 0x2,      // "H" (also "N" after it)
    STYLE_SUB = 0x4,          // "\"
    STYLE_SUP = 0x8,          // "/"
    STYLE_UNDERLINE = 0x10,   // "_"
    STYLE_SMALL = 0x20,       // "T" index words, "S" caption ends, "s" markers
};

struct Span {
    enum Kind { TEXT, TAB, RULE, BOX, BAD } kind = TEXT;
    std::string text;          // UTF-8 (TEXT); the damaged bytes' note (BAD)
    unsigned style = 0;
    // RULE and BOX: the part of the line's width they cover, 0..1.
    double from = 0.0, to = 1.0;
    int pattern = 0;           // BOX: fill pattern 0..64
    bool coloured = false;     // BOX: the coloured variant (0xF00)
    // BOX: the edges of a frame around the line (the box mark of boxed
    // texts: 0xD00 opens, 0x500 each line, 0x700 closes), as the bits
    // FRAME_LEFT | FRAME_RIGHT | FRAME_TOP | FRAME_BOTTOM; 0 = a shade.
    unsigned edges = 0;
};
enum Frame_Edge : unsigned { FRAME_LEFT = 0x100, FRAME_BOTTOM = 0x200, FRAME_RIGHT = 0x400, FRAME_TOP = 0x800 };

// A piece of a line starting at a character column of the raw line (the
// column the writer padded it to); lines of tables split into cells at runs
// of blanks, other lines are one cell at column 0.
struct Cell {
    int column = 0;
    std::vector<Span> spans;
};

struct Line {
    std::vector<Cell> cells;
};

struct Graphic_Item {
    int opcode = 0;
    std::vector<double> numbers;
    std::string text;            // UTF-8 of the quoted text or the picture name
    std::vector<unsigned char> bytes;   // embedded picture (item 75 with bytes)
};

struct Block {
    enum Kind {
        NEWPAGE,       // page break
        CONTENTS,      // entry of the table of contents: lines[0]
        TABLE,         // #SHOWTABLE, #SHOWTEXT: captions, head, body
        PARAGRAPH,     // one attribute section of a #SHOWPARA block: body
        GRAPHIC,       // #SHOWGRAFIC: captions, window, items
        STRIPES,       // #STRIPEGRAFIC: captions, stripes (items, opcode -1 = new stripe)
        MOVE_Y,        // #SETYPOS, #RBL_setYPositionCM: value cm (mode in slot)
        RESERVE,       // #RBL_reserveSpaceCM: value cm kept together
        STORE_Y,       // #RBL_storeYPosition slot
        RESTORE_Y,     // #RBL_restoreYPosition slot
        MARGINS_CM,    // #RBL_setMarginsCM: left, right (cm)
        MARGINS_CHAR,  // #RBL_setMarginsChar: left in characters
        PUSH_MARGINS,
        POP_MARGINS,
        RESET_MARGIN,  // #RBL_resetMaxMargin
        BOOKMARK,      // #RBL_setBookmark: slot = kind, text
        MARK,          // damaged or unknown input: text says what
    } kind = MARK;
    int line_number = 0;                  // first line of the block in the file
    std::vector<Line> captions[3];        // graphics: [0] captions 1-3, [1] 4-6
    std::vector<Line> head, body;
    std::vector<double> tabs;             // in characters of the grid
    bool tab_table = false;               // table with tab positions (cells)
    double value = 0.0, value_2 = 0.0;    // MOVE_Y, RESERVE, MARGINS, space before
    int slot = 0;
    int font = 0;
    double window[4] = {0, 0, 0, 0};      // x0 x1 y0 y1 in cm
    std::vector<Graphic_Item> items;
    std::string text;                     // MARK, BOOKMARK (UTF-8)
};

struct Document {
    std::vector<Block> blocks;
    int marks = 0;                        // number of MARK blocks
};

// Reads the listing bytes into the document.  Returns the number of MARK
// blocks (0 for a listing read without damage).
int Read_Listing(const unsigned char *data, size_t size, Document &document);

// The Unicode sign of a listing byte (code page 437 with the listing's glyph
// slots), as UTF-8.
const char *Listing_Glyph(unsigned char byte);

// The plain text of a line's spans in reading form (indexes as "_x" or
// raised digits, tabs as blanks), used for captions and names.
std::string Plain_Text(const Line &line);
std::string Plain_Text(const std::vector<Span> &spans);

// The next tab stop after character column col (in characters of the
// grid): the first of tabs beyond it, and past the last one (or with no
// tabs at all) further stops every TAB_REPEAT characters, so that a row
// with more tab marks than stops still stands in aligned columns.
inline constexpr double TAB_REPEAT = 8.0;
double Next_Tab_Stop(const std::vector<double> &tabs, double col);

// The text form of a raised index: Unicode superscripts where every sign
// has one, else "^" and the text.  A lowered index: "_" and the text.
std::string Raised_Text(const std::string &utf8);

}  // namespace listing_view
