// The words of the RBL listing format, in one place for every writer of the
// system and for the viewer's reader (platform/listing_read.cpp): the
// directive lines, the inline markup of text lines, the glyph slots of the
// viewer's fonts, the graphic opcodes and alignment parts; and the small
// table-block writer that the writers share for the block's start, its empty
// head line and its end.  The header lives in the lowest library, so that
// every library that writes a listing (common's error file, the annex and
// material tables, the listing library, the wall) and the reader take the
// words from the same place.  listing/listing_format.h passes them on to the
// listing writers together with their other shared writers.
//
// Owns no module state.
#pragma once

#include <cstdio>
#include <initializer_list>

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

// The head line of a table block without column titles and unit lines.
inline constexpr const char *RBL_EMPTY_HEAD_LINE = "0 0 -1 -1";

// The head of a table block used as a plain frame around free text: no
// captions, no column settings.  The error file and the page head open their
// frames with it; "#END_OF_TEXT\n" closes it.
inline constexpr const char *RBL_PLAIN_FRAME_HEAD = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

// The directive lines of the widget library's layout calls begin with this
// (platform/widget_library.h writes them, the reader knows them by it).
inline constexpr const char *RBL_LAYOUT_PREFIX = "#RBL_";

// The directive word of each layout call, followed on its line by the
// call's arguments.
inline constexpr const char *RBL_LAYOUT_SET_FLAGS = "#RBL_setFlags";
inline constexpr const char *RBL_LAYOUT_SET_LAYOUT = "#RBL_setLayout";
inline constexpr const char *RBL_LAYOUT_SET_CONVERTION_FLAGS = "#RBL_setConvertionFlags";
inline constexpr const char *RBL_LAYOUT_SET_MARGINS_CM = "#RBL_setMarginsCM";
inline constexpr const char *RBL_LAYOUT_SET_MARGINS_CHAR = "#RBL_setMarginsChar";
inline constexpr const char *RBL_LAYOUT_SET_Y_POSITION_CM = "#RBL_setYPositionCM";
inline constexpr const char *RBL_LAYOUT_RESERVE_SPACE_CM = "#RBL_reserveSpaceCM";
inline constexpr const char *RBL_LAYOUT_STORE_Y_POSITION = "#RBL_storeYPosition";
inline constexpr const char *RBL_LAYOUT_RESTORE_Y_POSITION = "#RBL_restoreYPosition";
inline constexpr const char *RBL_LAYOUT_PUSH_MARGINS = "#RBL_pushMargins";
inline constexpr const char *RBL_LAYOUT_POP_MARGINS = "#RBL_popMargins";
inline constexpr const char *RBL_LAYOUT_RESET_MAX_MARGIN = "#RBL_resetMaxMargin";
inline constexpr const char *RBL_LAYOUT_SET_BOOKMARK = "#RBL_setBookmark";

// ---------------------------------------------------------------------------
// Inline markup: the markup byte followed by one code letter.
// ---------------------------------------------------------------------------
inline constexpr char RBL_MARKUP = '\xCE';
// The format has no escape for the markup byte: a user's text that holds
// it (╬) is written with this look-alike (╫) instead, so that it cannot
// start a code that restyles the rest of the listing.
inline constexpr char RBL_MARKUP_STAND_IN = '\xD7';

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
inline constexpr char RBL_OBJECT_END = '}';

// The letters of the inline objects (after a second markup byte) and the
// parts of the box's pattern number.
inline constexpr char RBL_OBJECT_RULE = 'L';
inline constexpr char RBL_OBJECT_BOX = 'R';
inline constexpr int RBL_BOX_COLOURED = 0xF00;       // added to the pattern
inline constexpr int RBL_BOX_EDGES = 0xF00;          // frame edges 0x100..0x800
inline constexpr int RBL_BOX_EDGE_FIRST = 0x100;
inline constexpr int RBL_BOX_MAX_PATTERN = 64;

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
inline constexpr char RBL_GLYPH_NU = '\xC7';
inline constexpr char RBL_GLYPH_THETA = '\xB0';
inline constexpr char RBL_GLYPH_CHI = '\xBC';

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
    RBL_ITEMS_END = -1,   // the line that closes the items
};

// The mode line of a graphic block's head that says one window line
// "x0 x1 y0 y1" follows (the items' coordinates in cm).
inline constexpr int RBL_GRAPHIC_WINDOW_ONLY = -1;

// Parts of the alignment code of the anchored texts (items 9 and 10): the
// code is RBL_ALIGN_BASE + horizontal + vertical (+ RBL_ALIGN_VERTICAL when
// the text is turned by 90 degrees).
inline constexpr int RBL_ALIGN_BASE = 200;
enum RBL_Text_Alignment {
    RBL_ALIGN_LEFT = 1,
    RBL_ALIGN_CENTRE = 2,
    RBL_ALIGN_RIGHT = 4,
    RBL_ALIGN_BOTTOM = 0,
    RBL_ALIGN_MIDDLE = 8,
    RBL_ALIGN_TOP = 24,
    RBL_ALIGN_VERTICAL = 256,
};


// The picture folder of the viewer in picture names of item 27; as a printf
// pattern it is written "%%FONT%%\\".
inline constexpr const char *RBL_FONT_FOLDER = "%FONT%\\";

// ---------------------------------------------------------------------------
// The table-block writer.  A table block is "#SHOWTABLE", its caption counts
// and captions, its head line with the column titles and unit lines, the
// rows, and "#END_OF_TEXT".  Each writer takes the listing stream first,
// writes nothing and returns -1 when it is NULL, returns -1 when a write
// fails, else 0.
// ---------------------------------------------------------------------------

// "#SHOWTABLE" and the line of the three caption counts, "%d %d %d": the
// captions of the first kind (plain titles), of the second (headings) and of
// the third (sub-titles and legend lines).  The caller writes the captions.
int RBL_Write_Table_Start(FILE *stream, int first, int second, int third);

// RBL_PLAIN_FRAME_HEAD: a block without captions and column settings, as a
// frame around free text lines.
int RBL_Write_Plain_Frame_Head(FILE *stream);

// The head line of a tab-aligned table, "%d %d -1 -1 %d" with the counts of
// column-title and unit lines and the count of tab positions, and the line
// of the tab positions in character widths, each written with "%g" and
// blank-separated ("1 1 -1 -1 3", "3.5 21.5 48.5").  The caller writes the
// title and unit lines, then the rows.
int RBL_Write_Tab_Head(FILE *stream, int title_lines, int unit_lines, std::initializer_list<double> tabs);

// "#END_OF_TEXT": the end of the block after its rows.
int RBL_Write_Table_End(FILE *stream);

// The end of a block that holds only captions: the empty head line
// "0 0 -1 -1" and "#END_OF_TEXT".
int RBL_Write_Caption_Table_End(FILE *stream);
