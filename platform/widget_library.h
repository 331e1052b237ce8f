// The widget library of the desktop environment, as this headless platform
// layer provides it: the layout calls on a listing stream, the
// results-table viewer and the drawing of tree-view images.  Each layout
// call writes a directive line into the listing; the line syntax is told in
// platform/README.md and is stable.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Layout calls on a listing stream
// ---------------------------------------------------------------------------
// Each call writes one directive line "#RBL_<call> <arguments>" at the
// stream's position (syntax in platform/README.md); lengths in cm are
// written with four decimals in the C locale, flag words as 0x%x.  Each
// returns 0 when the line was written, -1 for a NULL stream or a failed
// write.  The listing renderer reads the lines back; this layer keeps no
// layout state of its own.

int RBL_setFlags(FILE *stream, int flags);
// The two flag sets the listing writers hand to RBL_setFlags (the bits are
// this library's business): the standard set that every listing opens with
// and every block returns to, and the set for the blocks that may run long
// (tables with a caption head or many rows, the page head's second section).
enum RBL_Flag_Set {
    RBL_FLAGS_STANDARD = 0x380,     // 896
    RBL_FLAGS_LONG_BLOCK = 0x280,   // 640
};
// The page layouts the listings set with RBL_setLayout (the values are this
// library's business): the component listings, and the job listing that
// the error file opens.
enum RBL_Page_Layout {
    RBL_PAGE_LAYOUT_COMPONENT = 4113,
    RBL_PAGE_LAYOUT_JOB = 4115,
};
int RBL_setLayout(FILE *stream, int layout);
int RBL_setConvertionFlags(FILE *stream, int flags);
int RBL_setMarginsCM(FILE *stream, int mode, float left, float right);
// The margin mode of RBL_setMarginsChar for a block that stands to the right
// of the blocks before it (the margin counts from their rightmost content).
enum RBL_Margin_Mode {
    RBL_MARGINS_BESIDE = 0x80001,
};
int RBL_setMarginsChar(FILE *stream, int mode, float factor, int left_columns, int spare, int right_columns);
int RBL_setYPositionCM(FILE *stream, int mode, float cm);
int RBL_reserveSpaceCM(FILE *stream, float cm);
int RBL_storeYPosition(FILE *stream, int slot);
int RBL_restoreYPosition(FILE *stream, int slot);
int RBL_pushMargins(FILE *stream);
int RBL_popMargins(FILE *stream, int flags);
int RBL_resetMaxMargin(FILE *stream);
// kind 0 a contents entry, 15 and 16 open entries, 17 closes a group; text
// NULL writes no text, any other text (also "") is written between the
// bytes 0xAE and 0xAF with its line breaks turned into blanks.
int RBL_setBookmark(FILE *stream, int kind, const char *text);

// ---------------------------------------------------------------------------
// Results-table viewer
// ---------------------------------------------------------------------------

// The viewer's colour record (palette indexes): 0 and 1 the backgrounds of
// the body and head, 2 text, 3 grid, 4 the frame (button colour), 5..7
// selection, marks and spare.
struct RBL_Table_Colours {
    int colour[8];
};
// Fills *colours with the viewer's colours; 1 when filled, 0 for NULL.
int getRBLTableColours(RBL_Table_Colours *colours);
// Makes *colours the viewer's colours; 1 when stored, 0 for NULL.
int setRBLTableColours(const RBL_Table_Colours *colours);

// The sheet parameters of a table viewer: flag bits (0x100 and 0x200 are
// handed to the viewer and back), the frame and the centre, all in pixels.
struct RBL_Table_Sheet_Params {
    int flags = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int cx = 0, cy = 0;
    int spare[8] = {};
};

// One "#SHOWTABLE" block of a listing, as read back.
struct RBL_Table {
    int caption_counts[3] = {0, 0, 0};   // the three kinds of caption line
    std::vector<std::string> captions;   // all caption lines, kinds in order
    int head_lines = 0;                  // h: column-title lines
    int unit_lines = 0;                  // u: unit lines
    std::vector<double> tabs;            // tab positions, in characters
    std::vector<std::string> head;       // the h + u head lines
    std::vector<std::string> body;       // the body lines
    int complete = 0;                    // 1 when "#END_OF_TEXT" closed it
    // The state of the full-screen viewer (platform/result_tables.cpp).
    int selected_line = -1;              // body line of the selection, -1 none
    int selected_column = -1;            // its first byte in that line
    int scroll = 0;                      // first body line shown
    int shown[4] = {0, 0, 0, 0};         // place on the sheet while active
    int active = 0;
};

// Reads the next table block from the stream's position: lines before
// "#SHOWTABLE" are skipped.  Lines are read whole, at any length (a line
// longer than 1 MiB keeps its first 1 MiB); a trailing '\r' is dropped.
// A block whose count line or head line cannot be read (or holds a count
// outside 0..10000) is damaged: reading goes on at the next "#SHOWTABLE".
// A block cut short by the end of the file or by the next "#SHOWTABLE"
// (the stream is then set back to that line, when it can seek) is returned
// with complete 0 and the lines it had.  Returns a new table (free it with
// deleteRBLTable), NULL when no further table is found or stream is NULL.
RBL_Table *readRBLTableFromFILE(FILE *stream);

// Shows the table headless: its rendering (RBL_Table_Render) goes to
// standard error with the title, and the call returns at once (the viewer
// only informs; the event queue is not read).  params' flags come back as
// they went in.  Returns 0; 1 for a NULL table.
int RBLTablePropSheet(const char *title, int mode, RBL_Table *table, RBL_Table_Sheet_Params *params);

// Frees a table of readRBLTableFromFILE; NULL is allowed.
void deleteRBLTable(RBL_Table *table);

// The table as plain text: the captions, the head, a rule of '-' as wide as
// the widest line, the body; inline markup (the byte 0xCE with its code
// letter, and inline objects 0xCE '{' ... '}') removed; each line ends with
// '\n'.  "" for NULL.
std::string RBL_Table_Render(const RBL_Table *table);

// Restores the viewer's and the trees' default colours and lets every
// tree and item be made again (TreeView_Fail_After), for tests.
void Widget_Reset();

// ---------------------------------------------------------------------------
// Full-screen result tables (platform/result_tables.cpp)
// ---------------------------------------------------------------------------
// Several tables on one sheet, each in a frame of its own, with a bar of
// search buttons.  Headless a table line is 16 pixels high and a character
// 8 pixels wide (12 and 6 with the compact bit 0x100 of the params).

// The pixel sizes of a table: its head (captions and head lines), its width
// and its body.  0 when filled in, 1 for a NULL table or info.
struct RBL_Table_Info {
    int head_height, width, body_height;
};
int getRBLTableInfo(const RBL_Table *table, const RBL_Table_Sheet_Params *params, RBL_Table_Info *info);
// Places the table on the current sheet in the rectangle, its body scrolled
// to the line scroll; deactivating takes it off.  1 for a NULL table.
int activateRBLTable(RBL_Table *table, int x1, int y1, int x2, int y2, int scroll);
void deactivateRBLTable(RBL_Table *table);
// A click at (x, y): inside the active table's body it selects the line
// there (1), else nothing (0).
int updateRBLTable(RBL_Table *table, int x, int y);
// The next occurrence of text in the table's body, made its selection: with
// flag 0x4 and a selection the search goes on from it, else it starts at
// the first line (at the last with 0x2, which searches backwards).  1 when
// found; 0 when not (the selection is left), for an empty text or a NULL
// table.  The comparison is exact.
int selectRBLTableString(RBL_Table *table, const char *text, int flags);
void clearRBLTableSelection(RBL_Table *table);

// The search bar: a text field and the buttons with the codes first_code +
// 0 "Ende", + 3 ">>" (search forwards), + 4 "<<" (backwards), + 5 "klein"
// (compact layout) and + 6 "groß" (full layout).  history and count are the
// sizes of its edit list and of its button group (kept, not used headless).
struct RBL_Search_Buttons;
RBL_Search_Buttons *newSearchButtons(int history, int count, int first_code);
void deleteSearchButtons(RBL_Search_Buttons *buttons);
// The bar's size in the font (1 small, 2 normal): 0, or 1 for NULL.
int getSearchButtonsInfo(const RBL_Search_Buttons *buttons, int font, int *width, int *height);
// Puts the bar on the current sheet at (x, y) / takes it off / redraws it.
int activateSearchButtons(RBL_Search_Buttons *buttons, int x, int y);
void deactivateSearchButtons(RBL_Search_Buttons *buttons);
void updateSearchButtons(RBL_Search_Buttons *buttons);
// The search text (at most 79 characters; a longer one is cut).
const char *searchButtonsText(const RBL_Search_Buttons *buttons);
void setSearchButtonsText(RBL_Search_Buttons *buttons, const char *text);
// Tells the user that the search text was not found.
void SearchButtonsNotFoundMessage(const RBL_Search_Buttons *buttons);

// ---------------------------------------------------------------------------
// Tree-view images (platform/tree_view.cpp)
// ---------------------------------------------------------------------------

// A small picture of the tree-view format: width x height pixels, rows top
// down, one byte per pixel that indexes the colour table.  A byte outside
// the table, or a table entry of -1, is transparent, so a table may hold a
// transparent entry anywhere.  An image without a table (colour_count 0) is
// a mask: its nonzero bytes are drawn in the current foreground colour,
// which is how a caller draws one "in the element colour".
struct TreeView_Image {
    int width, height;
    const unsigned char *pixels;   // width * height bytes
    const int *colours;            // colour_count palette indices
    int colour_count;
};

// Draws the image centred on (x, y): its top-left pixel at
// (x - width / 2, y - height / 2).  colours, when not NULL, stands in for
// the image's own table (with the image's colour_count entries).  Drawn in
// the current operation (XOR too), clipped to the viewport.  Returns 0;
// 1 for a NULL image, a size of 0 or less or no pixels (nothing drawn).
int Draw_TreeViewImage(const TreeView_Image *image, int x, int y, const int *colours);

// ---------------------------------------------------------------------------
// Tree views (platform/tree_view.cpp)
// ---------------------------------------------------------------------------
// A tree of items shown in a rectangle of the current property sheet, with
// a vertical slider at its right edge.  Each shown row is 16 pixels high:
// the first row's top is the rectangle's top + 2; an item of depth d (0 at
// the top level) has its open/close box (9 x 9, when it has children)
// from x = left + 4 + 16 d, its picture centred at left + 22 + 16 d and its
// text from left + 32 + 16 d (baseline at the row's top + 12).  Rows are the
// top-level items and, below an open item, its children, in the order they
// were added.  TreeView_Item_Point gives the screen point of a shown row,
// so that a script clicks on an item or on its box.
//
// Events: the tree lies under an escape area of the sheet with the code of
// its geometry; a press there (or a key while the mouse is over it) makes
// Edit_Prop_Sheet return that code, and the caller hands it to
// updateTreeView, which turns it into an event of one item for the tree's
// callback (or Default_TreeView_Check_Event_Fct when none is set):
//   press on an item's text or picture   TREE_EVENT_SELECT
//   press on an item's box                TREE_EVENT_TOGGLE (open / close)
//   key Up / Down                         TREE_EVENT_SELECT of the row above
//                                         / below the selection
//   key Left / Right                      TREE_EVENT_TOGGLE of the selection
//                                         when it is open / closed
// A script opens, closes and selects items with clicks and keys.

enum {
    TREE_EVENT_SELECT = 0x1,
    TREE_EVENT_TOGGLE = 0x2,
};
// Bits of an item's flag word that the tree reads: open (its children
// shown) and leaf (never a box).  0x8000 and every other bit are kept as
// given.
enum {
    TREEVIEW_ITEM_OPEN = 0x2,
    TREEVIEW_ITEM_LEAF = 0x10,
};

// The record of one item.  addTreeViewItem takes it over: the record and
// its text must come from malloc, and the tree frees both (with free) when
// the item is removed or the tree deleted.  The record is the item's
// handle; the callback gets it back.
struct TreeView_Item {
    char *text;          // the label (code page 437); NULL shows nothing
    int flags;           // TREE_ITEM_* and the caller's own bits
    void *object;        // the caller's
    int picture;         // picture number (see setTreeViewImages)
    int open_picture;    // picture number while the item is open
    void *user;          // the caller's
};

struct TreeView;
// The event function of a tree: the item, the TREE_EVENT_* bits and the
// extra pointer of the geometry.  Its result is updateTreeView's.
typedef int (*TreeView_Event_Fct)(TreeView *tree, TreeView_Item *item, int events, void *extra);

// Where a tree is shown and how it reports: the rectangle (the slider
// takes its right 17 pixels), its centre and a position (kept as given:
// the caller's), the sheet code of its events (an escape area of the
// sheet), the event function and its extra pointer.  The flag word is kept
// as given (this layer reads no bit of it).
struct TreeView_Geometry {
    int flags;
    int x1, y1, x2, y2;
    int cx, cy;
    int px, py;
    int code;
    TreeView_Event_Fct callback;
    void *extra;
    int spare[4];
};

// The colours of every tree (palette indexes).
struct TreeView_Colours {
    int background, text, selection, selection_text, lines, box;
};
// Fills *colours / makes *colours the trees' colours: 1 when done, 0 for
// NULL.  The trees shown are not redrawn by it.
int getTreeViewColours(TreeView_Colours *colours);
int setTreeViewColours(const TreeView_Colours *colours);

// A new empty tree; NULL when it cannot be made.
TreeView *newTreeView();
// Deletes the tree with all its items (their records and texts freed).  A
// tree shown on a sheet leaves an empty rectangle.  NULL is allowed.
void deleteTreeView(TreeView *tree);
// Adds the item as the last child of parent (NULL: the top level) and
// returns its handle (the record); NULL, and the record not taken, when
// tree or record is NULL, the record is in a tree already or the parent is
// not in this tree.
TreeView_Item *addTreeViewItem(TreeView *tree, TreeView_Item *parent, TreeView_Item *record);
// Removes the item with everything below it (records and texts freed);
// the selection goes with it when it lay inside.  0 done, 1 unknown item.
int removeTreeViewElement(TreeView *tree, TreeView_Item *item);
// Opens the item's ancestors and scrolls it into view; select nonzero also
// makes it the selection.  Redraws a shown tree.  0 done, 1 unknown item.
int showTreeViewElement(TreeView *tree, TreeView_Item *item, int select);
// The selection, NULL for none.
TreeView_Item *getTreeViewSelection(TreeView *tree);
// Makes the item the selection (0), 1 for an unknown item; redraws.
int setTreeViewSelection(TreeView *tree, TreeView_Item *item);
void clearTreeViewSelection(TreeView *tree);
// The pictures of the tree: images[0 .. image_count - 1], and for each
// picture number p < table_count the images of its four states: table[p][0]
// normal, [1] selected, [2] open, [3] open and selected (an index outside
// the images draws nothing).  The tree keeps copies of both lists (the
// images' pixels and colour tables stay the caller's).  0 done, 1 for NULL.
int setTreeViewImages(TreeView *tree, const TreeView_Image *images, int image_count, const int (*table)[4],
                      int table_count);
// Shows the tree on the current sheet at the geometry (kept by the tree):
// its area, slider and escape area are added to the sheet.  0 done, 1
// without a sheet or for NULL.
int activateTreeView(TreeView *tree, const TreeView_Geometry *geometry);
// 0 stops the tree from taking events (it stays shown), nonzero lets it.
void setTreeViewActivity(TreeView *tree, int on);
// Draws the shown tree anew / at the new geometry (the sheet's elements of
// the tree are moved to it).  0 done, 1 when it is not shown.
int redrawTreeView(TreeView *tree);
int redrawTreeViewEx(TreeView *tree, const TreeView_Geometry *geometry);
// Serves the sheet code of the tree (see above): the event function's
// result, 0 when the code is not the tree's, the tree takes no events or
// the event met no item.
int updateTreeView(TreeView *tree, int code);
// The tree's own answer to an event: TREE_EVENT_SELECT makes the item the
// selection, TREE_EVENT_TOGGLE opens or closes it (an item without
// children stays as it is); the shown tree is redrawn.  1 when the item is
// in the tree, else 0.
int Default_TreeView_Check_Event_Fct(TreeView *tree, TreeView_Item *item, int events, void *extra);
// The shown row rows below (negative: above) the item's row; NULL beyond
// the rows, for an item not shown or unknown.
TreeView_Item *getTreeViewElementAtPosition(TreeView *tree, TreeView_Item *item, int rows);
// For scripts and tests: the screen point of a shown item's text (part 0)
// or box (part 1) at the current scroll.  0 done, 1 when the item is not
// shown, the tree not on a sheet or the row scrolled out.
int TreeView_Item_Point(TreeView *tree, TreeView_Item *item, int part, int *x, int *y);
// For tests: the item shown on a row (0 the first), NULL beyond; the
// number of shown rows.
TreeView_Item *TreeView_Row_Item(TreeView *tree, int row);
int TreeView_Row_Count(TreeView *tree);
// For tests: the next count creations of a tree or an item succeed, the
// ones after fail (-1: none fails, the start); Widget_Reset puts it back.
void TreeView_Fail_After(int count);

// ---------------------------------------------------------------------------
// Text measure
// ---------------------------------------------------------------------------

// The printed length of a listing text in characters: every byte counts but
// the markup byte 0xCE with its code letter, and an inline object from the
// markup byte with '{' up to and including its '}' counts nothing.  NULL
// gives 0.
int MT_String_Length(const char *text);
