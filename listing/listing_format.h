// The RBL listing format, once for every writer of the system: its directive
// lines, the inline markup of text lines, the glyph slots of the viewer's
// fonts, the graphic opcodes and alignment codes, and the few small writers
// that several listing writers share (contents entry, plain frame head,
// y-position directive, quoted texts of graphic items).  The format is only
// written here, never read; rendering is the viewer's business.
//
// Also the markup stripping with code-page transcoding, for listing texts
// that leave the listing.
//
// Owns no module state.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// ---------------------------------------------------------------------------
// Directive lines (first column '#').
// ---------------------------------------------------------------------------
inline constexpr const char *RBL_NEWPAGE = "#NEWPAGE";
inline constexpr const char *RBL_CONTENTS = "#CONTENTS";
inline constexpr const char *RBL_SHOWTABLE = "#SHOWTABLE";
inline constexpr const char *RBL_SHOWPARA = "#SHOWPARA";
inline constexpr const char *RBL_SHOWGRAFIC = "#SHOWGRAFIC";
inline constexpr const char *RBL_STRIPEGRAFIC = "#STRIPEGRAFIC";
inline constexpr const char *RBL_SHOWTEXT = "#SHOWTEXT";
inline constexpr const char *RBL_SETYPOS = "#SETYPOS";
inline constexpr const char *RBL_SETFLAGS = "#SETFLAGS";
inline constexpr const char *RBL_END_OF_TEXT = "#END_OF_TEXT";

// The head of a table block used as a plain frame around free text: no
// captions, no column settings.  The error file and the page head open their
// frames with it; "#END_OF_TEXT\n" closes it.
inline constexpr const char *RBL_PLAIN_FRAME_HEAD = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

// ---------------------------------------------------------------------------
// Inline markup: the markup byte followed by one code letter.
// ---------------------------------------------------------------------------
inline constexpr char RBL_MARKUP = '\xCE';

inline constexpr char RBL_CODE_NORMAL = 'r';       // ends every other code
inline constexpr char RBL_CODE_SUBSCRIPT = '\\';
inline constexpr char RBL_CODE_SUPERSCRIPT = '/';
inline constexpr char RBL_CODE_HEADING = 'H';      // headings and error lines
inline constexpr char RBL_CODE_CHECK_HEADING = 'N'; // right after 'H'
inline constexpr char RBL_CODE_CAPTION = 'S';
inline constexpr char RBL_CODE_MARKER = 's';
inline constexpr char RBL_CODE_BOLD = 'b';
inline constexpr char RBL_CODE_UNDERLINE = '_';
inline constexpr char RBL_CODE_COLUMN_TITLE = 'u';
inline constexpr char RBL_CODE_INDEX = 'T';
inline constexpr char RBL_CODE_TAB = 't';
inline constexpr char RBL_CODE_OBJECT = '{';        // inline object up to '}'

// Quote bytes around texts of graphic items and picture names.
inline constexpr char RBL_QUOTE_OPEN = '\xAE';
inline constexpr char RBL_QUOTE_CLOSE = '\xAF';

// ---------------------------------------------------------------------------
// Glyph slots: code page 437 bytes that the viewer's fonts draw as signs.
// ---------------------------------------------------------------------------
inline constexpr char RBL_GLYPH_CUBED = '\xFA';
inline constexpr char RBL_GLYPH_SQUARED = '\xFD';
inline constexpr char RBL_GLYPH_ARROW = '\x88';
inline constexpr char RBL_GLYPH_PER_MILLE = '\x89';
inline constexpr char RBL_GLYPH_DELTA = '\xA3';
inline constexpr char RBL_GLYPH_SIGMA_CAPITAL = '\xB2';
inline constexpr char RBL_GLYPH_ALPHA = '\xBA';
inline constexpr char RBL_GLYPH_BETA = '\xBB';
inline constexpr char RBL_GLYPH_GAMMA = '\xC0';
inline constexpr char RBL_GLYPH_RHO = '\xCB';
inline constexpr char RBL_GLYPH_SIGMA = '\xCC';
inline constexpr char RBL_GLYPH_LAMBDA = '\xC5';
inline constexpr char RBL_GLYPH_PHI_CAPITAL = '\xA5';
inline constexpr char RBL_GLYPH_PHI = '\xDA';
inline constexpr char RBL_GLYPH_PSI = '\xB8';
inline constexpr char RBL_GLYPH_EPSILON = '\xBE';
inline constexpr char RBL_GLYPH_DIAMETER = '\x8C';
inline constexpr char RBL_GLYPH_COEFFICIENT_1 = '\xC1';
inline constexpr char RBL_GLYPH_COEFFICIENT_2 = '\xC6';

// ---------------------------------------------------------------------------
// Graphic items inside "#SHOWGRAFIC" (one line each: opcode, operands).
// ---------------------------------------------------------------------------
enum RBL_Graphic_Opcode {
    RBL_ITEM_LINE = 1,
    RBL_ITEM_TEXT = 2,
    RBL_ITEM_TEXT_ANGLED = 3,
    RBL_ITEM_CLASS = 4,
    RBL_ITEM_SYMBOL_WIDTH = 6,
    RBL_ITEM_TEXT_SETTING = 7,
    RBL_ITEM_TEXT_PRESETTING = 8,
    RBL_ITEM_ANCHORED_TEXT = 9,
    RBL_ITEM_ANCHORED_TEXT_ANGLED = 10,
    RBL_ITEM_TEXT_HEIGHT = 13,
    RBL_ITEM_TEXT_ANGLE = 14,
    RBL_ITEM_CHART_SETTING = 16,
    RBL_ITEM_POLYGON = 18,
    RBL_ITEM_FILL_PATTERN = 20,
    RBL_ITEM_CHART_PAIR = 23,
    RBL_ITEM_RECTANGLE = 24,
    RBL_ITEM_PICTURE = 27,
    RBL_ITEM_SAVE_STATE = 30,
    RBL_ITEM_RESTORE_STATE = 31,
    RBL_ITEM_DASH = 38,
    RBL_ITEM_PEN_COLOUR = 50,
    RBL_ITEM_FILL_COLOUR = 51,
    RBL_ITEM_SAVE_COLOURS = 52,
    RBL_ITEM_RESTORE_COLOURS = 53,
    RBL_ITEM_MONOCHROME_ALTERNATIVE = 59,
    RBL_ITEM_END_ALTERNATIVES = 60,
    RBL_ITEM_COLOUR_ALTERNATIVE = 61,
    RBL_ITEM_HATCH_COLOUR = 62,
    RBL_ITEM_EMBEDDED_PICTURE = 75,
};

// Parts of the alignment code of the anchored texts (items 9 and 10).
enum RBL_Text_Alignment {
    RBL_ALIGN_LEFT = 1,
    RBL_ALIGN_CENTRE = 2,
    RBL_ALIGN_RIGHT = 4,
    RBL_ALIGN_BOTTOM = 0,
    RBL_ALIGN_MIDDLE = 8,
    RBL_ALIGN_TOP = 24,
    RBL_ALIGN_VERTICAL = 256,
};

// The alignment code 200 + horizontal + vertical (+ 256 when turned by 90
// degrees): (RBL_ALIGN_LEFT, RBL_ALIGN_BOTTOM, 0) is 201, (CENTRE, MIDDLE, 0)
// 210, (CENTRE, TOP, 0) 226, (CENTRE, MIDDLE, 1) 466.
int RBL_Alignment_Code(int horizontal, int vertical, int turned);

// The picture folder of the viewer in picture names of item 27; as a printf
// pattern it is written "%%FONT%%\\".
inline constexpr const char *RBL_FONT_FOLDER = "%FONT%\\";

// ---------------------------------------------------------------------------
// Numbers.
// ---------------------------------------------------------------------------

// The unit code written for a unit word: 2 when bit 1 is set, else 1 when
// bit 0 is set, else 4 (2 -> 2, 17 -> 1, 50 -> 2, 0 -> 4).
int RBL_Unit_Code(unsigned unit_word);

// A fraction of an inline rule or box, clamped to 0..1 (NaN gives 0).
double RBL_Clamp_Fraction(double fraction);

// ---------------------------------------------------------------------------
// Small shared writers.  Each takes the listing stream first, writes nothing
// and returns -1 when it is NULL, returns -1 when a write fails, else 0.
// ---------------------------------------------------------------------------

// The contents entry: "#CONTENTS" and one text line " POS. %s" (position,
// when not empty), then ": %s" after a position or " %s" without one (title,
// when not empty), then one blank and the line break.  Position and title are
// written as data; a line feed in either is dropped, so the entry stays one
// line.
int RBL_Write_Contents(FILE *stream, const char *position, const char *title);

// "#SETYPOS" and the line "%d %.3f" with mode and value ("257 -0.500").
int RBL_Write_Set_Y_Position(FILE *stream, int mode, double value);

// A text between the quote bytes, without a line break: «text».  The text is
// cleaned first (RBL_Clean_Quoted_Text), so that an outside text cannot end
// the quote or the item line early.  NULL writes «».
int RBL_Write_Quoted(FILE *stream, const char *text);

// The text without the bytes 0xAE and 0xAF and without line feeds and
// carriage returns: what may stand between the quote bytes.  NULL gives "".
std::string RBL_Clean_Quoted_Text(const char *text);

// ---------------------------------------------------------------------------
// Markup stripping and transcoding.
// ---------------------------------------------------------------------------

// Works on text in place and returns it (NULL stays NULL).  With strip set,
// drops every markup byte with the code letter after it, and every inline
// object from the markup byte with '{' up to and including its '}' (up to,
// not including, a line break that comes first); markup cut off by the end
// of the text is dropped, everything before it is kept.  With transcode set,
// then maps every byte from code page 850 to ISO 8859-1 (box drawing as
// '+', '-' and 0xA6, shading and blocks as '_').
char *Strip_Listing_Markup(char *text, int strip, int transcode);

// The byte that the transcoding gives for one code page 850 byte.
unsigned char RBL_Transcode_Byte(unsigned char byte);
