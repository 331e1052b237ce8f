// The records behind the view handles of dialog/view.h, for the toolkit's own
// modules that work on a view's display list: the event step, the choosers
// and the text-area editor, and the row tables.  Callers outside the dialog
// folder use dialog/view.h only.
//
// Owns: the table of VIEW_MAX_AREAS View_Area slots (View_Areas), the global
// short-key switches read from the desktop's user settings, and the colours
// looked up once per run.
#pragma once

#include "dialog/view.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct View_Element;

// Area handle values of a slot that has no GUI area.
enum {
    VIEW_SLOT_FREE = -1,
    VIEW_SLOT_RESERVED = 9999,
};

// Element kinds.
enum {
    VIEW_TEXT = 1,
    VIEW_LINE = 2,
    VIEW_BITMAP = 3,
    VIEW_CUSTOM = 4,
    VIEW_PICTURE = 5,
    VIEW_ROTATED_TEXT = 6,
    VIEW_CHECKBOX = 7,
    VIEW_RADIO = 8,
    VIEW_CLICKABLE_TEXT = 9,
    VIEW_FLOAT_EDIT = 10,
    VIEW_RECTANGLE = 11,
    VIEW_ACTION_AREA = 12,
    VIEW_MARKER = 13,
    VIEW_IMAGE = 14,
    VIEW_TEXT_EDIT = 15,
    VIEW_LIST = 16,
    VIEW_PICTURE_LIST = 17,
    VIEW_BITMAP_BUTTON = 18,
    VIEW_TEXT_AREA = 19,
};

// Rotation codes of rotated texts.
enum {
    VIEW_ROTATE_90 = 0x100,
    VIEW_ROTATE_180 = 0x200,
    VIEW_ROTATE_270 = 0x400,
};

struct View_Area {
    int x1, y1, x2, y2;        // visible rectangle, sheet coordinates, sliders taken off
    int background;            // colour index the view is filled with
    int frame;                 // 1: frame drawn around the view
    int content_width, content_height;
    int scroll_x, scroll_y;    // kept across element rebuilds
    int area;                  // GUI area; VIEW_SLOT_FREE, VIEW_SLOT_RESERVED
    int vslider, hslider;      // GUI slider handles, 0 none
    int activity;              // 1 active and painted
    int key_ends_hover;
    int right_ends_hover;
    int *hover_stop;           // hover ends as soon as *hover_stop is nonzero
    int hover_region_set;
    int hover_x1, hover_y1, hover_x2, hover_y2;  // content coordinates
    int break_code;
    int *break_target;         // ESC; none = off
    int ok_code;
    int *ok_target;            // Enter
    int help_code;
    int *help_target;          // F1
    View_Element *first, *last;
};

// State of one multi-line text area (VIEW_TEXT_AREA), created with its element and
// freed with it.  The editor works on it; the painter draws from it.
struct Text_Area_State {
    int line_capacity;         // entries of line_table (50 at creation, grown by 4x)
    int line_count;            // visual lines plus one for the end of the text
    int caret_drawn_x, caret_drawn_y;  // x 0: caret not drawn
    int x1, y1, x2, y2;        // screen rectangle, set when editing starts
    int font;                  // RFONT_TEXT_AREA at creation; 0 selects fixed metrics
    int background;
    int text_colour;
    int capacity;              // maximum text length in characters
    int length;                // current text length
    int visible_lines;
    int first_line;
    char **line_table;         // start of each visual line, then the end of the text
    char *caret;               // the character before which the caret stands
    char *text;                // the caller's buffer, capacity + 1 bytes
    char *selection_start;     // [start, end); none when equal
    char *selection_end;
    View_Element *element;
};

// --- What each kind of element holds -------------------------------------------
//
// An element carries the fields every kind reads the same way (its kind, its
// anchor or rectangle, its colour, font and enabling switch, the next element)
// and, in its payload, what only its kind holds, under that thing's name.
// Owned texts are std::string (std::optional where a text may be left out);
// a text the caller keeps (text edits, text areas) is a plain pointer named
// caller_buffer.

// VIEW_TEXT: a text that ends at the anchor's right when added right-aligned.
struct View_Text_Payload {
    std::string text;
};

// VIEW_BITMAP: a picture file drawn into the rectangle.
struct View_Bitmap_Payload {
    std::string file;
    int transparent;           // colour drawn as see-through; negative: none
    int pinned;                // 1: drawn at its place in the view, whatever the scroll
};

// VIEW_CUSTOM: the caller's drawing into the rectangle.
struct View_Custom_Payload {
    void *user;
    View_Draw_Callback draw;
    void (*release)(void *user);  // frees user with the element; none: the caller's
};

// VIEW_PICTURE: a one-bit picture the caller keeps, drawn in the colour.
struct View_Picture_Payload {
    const View_Picture *picture;
};

// VIEW_ROTATED_TEXT.
struct View_Rotated_Text_Payload {
    std::string text;
    int rotation;              // 0, VIEW_ROTATE_90, VIEW_ROTATE_180, VIEW_ROTATE_270
};

// VIEW_CHECKBOX and VIEW_RADIO: a switch bound to the caller's variable.
struct View_Choice_Payload {
    std::optional<std::string> label;  // none: the mark alone
    int *variable;             // check box: nonzero when checked; radio: the group's choice
    int own_value;             // radio: the value of the variable that selects this button
    const void *checked_image;    // View_Set_Choice_Images; none: the built-in mark
    const void *unchecked_image;
};

// VIEW_CLICKABLE_TEXT: a click writes word into *target; the text is
// highlighted while *target holds word.
struct View_Clickable_Text_Payload {
    std::string text;
    int highlight;             // colour of the highlight box
    int word;
    int *target;
};

// VIEW_FLOAT_EDIT: the caller's number, shown through a printf format.
struct View_Float_Edit_Payload {
    double *number;
    std::string format;
    int field_length;          // characters shown: as many as the format makes of 0.0
    std::optional<std::string> disabled_text;  // shown instead of the value while disabled
};

// VIEW_ACTION_AREA: a click writes word into *target; the pointer resting on
// the rectangle shows the cursor and the tooltip.
struct View_Action_Area_Payload {
    int word;
    int *target;
    int cursor;                // hover cursor shape, 0: none
    std::optional<std::string> tooltip;
    int tooltip_font;          // style bits removed
    int tooltip_colour;
    int tooltip_style;         // style, plus 16 for a tooltip given with flag 1
};

// VIEW_MARKER: a place in the list that View_Cut_At_Marker finds by its key.
struct View_Marker_Payload {
    std::intptr_t key;
};

// VIEW_IMAGE: an image the caller keeps, centred in the rectangle.
struct View_Image_Payload {
    const void *image;
};

// VIEW_TEXT_EDIT: the caller's text, edited in place.
struct View_Text_Edit_Payload {
    char *caller_buffer;       // not owned; holds at least buffer_length + 1 bytes
    int buffer_length;         // editable length: the text's length when added
    int visible_length;        // characters the field shows, at most buffer_length
    std::optional<std::string> disabled_text;  // shown instead of the text while disabled
};

// VIEW_LIST: a drop-down list of the caller's items.
struct View_List_Payload {
    const View_List_Item *items;  // the caller's, count entries
    int count;
    int width_chars;           // visible width in characters
    int width_pixels;          // the same in pixels (View_List_Width)
    int *selection;            // index of the chosen item
};

// VIEW_PICTURE_LIST: a drop-down list of picture cells cut from one strip.
struct View_Picture_List_Payload {
    std::string strip;         // picture file: one row of cells per item, the
                               // second column the disabled look
    int cell_width, cell_height;
    int option;
    int count;
    int *selection;            // index of the chosen item
};

// VIEW_BITMAP_BUTTON: a button drawn from cells of a strip; a click writes
// code into *target.
struct View_Bitmap_Button_Payload {
    std::string strip;         // picture file: cells disabled, normal, hovered,
                               // pressed side by side, each the button's size
    int strip_y;               // top row of the cells in the strip
    int transparent;           // colour drawn as see-through; negative: none
    int cursor;                // hover cursor shape, 0: none
    std::optional<std::string> tooltip;
    int code;
    int *target;
};

// Frees a text area's state with its line table (counted blocks).
struct Text_Area_State_Free {
    void operator()(Text_Area_State *state) const;
};

// VIEW_TEXT_AREA: the caller's text, edited in place by the text-area editor.
struct View_Text_Area_Payload {
    char *caller_buffer;       // not owned; capacity + 1 bytes
    int background;            // colour index behind the text
    int frame;                 // 1: dotted frame drawn, black while enabled
    std::unique_ptr<Text_Area_State, Text_Area_State_Free> state;
};

// Lines and filled rectangles hold nothing beyond the common fields.
using View_Payload =
    std::variant<std::monostate, View_Text_Payload, View_Rotated_Text_Payload, View_Clickable_Text_Payload,
                 View_Bitmap_Payload, View_Custom_Payload, View_Picture_Payload, View_Image_Payload,
                 View_Marker_Payload, View_Choice_Payload, View_Action_Area_Payload, View_Float_Edit_Payload,
                 View_Text_Edit_Payload, View_List_Payload, View_Picture_List_Payload, View_Bitmap_Button_Payload,
                 View_Text_Area_Payload>;

// One element of a display list.  Fields a kind does not use are zero.
// Elements live in counted blocks (common/memory.h), built in place by the
// view's constructors and destroyed with their list.
struct View_Element {
    int kind;
    int x1, y1;      // anchor (texts: left end of the baseline) or top-left corner
    int x2, y2;      // other end of a line, bottom-right corner of the kinds drawn into
                     // a rectangle; zero for the kinds placed at an anchor
    int colour;      // of texts, lines, rectangles, pictures, images, choices, fields;
                     // the text colour of a text area
    int font;        // kinds that write a text; style bits removed
    int style;       // with the font: 0 plain, 1 bold, 2 and 3 shadowed
    int *enabled;    // choices, fields, lists, buttons; text areas: the frame's
                     // colour only.  None: always enabled
    View_Change_Callback change;  // choices, float edits, lists: called after
                                  // the user's change
    View_Payload payload;
    View_Element *next;
};

extern View_Area View_Areas[VIEW_MAX_AREAS];

// The live or reserved record of a handle, or none for a bad handle or a
// free slot.
View_Area *View_Record(int view);

// The handle of a record of View_Areas.
int View_Handle_Of(const View_Area *area);

// Short-key switches from the desktop's user settings, read by the first
// View_Create of the run ("UseSheetBreakShortKey", "UseSheetOkShortKey",
// "UseSheetHelpShortKey", "UseSheetJumpShortKey"); nonzero = on.
extern int View_Break_Key_Switch;
extern int View_OK_Key_Switch;
extern int View_Help_Key_Switch;
extern int View_Jump_Key_Switch;

// The repaint callback registered with every GUI area: paints the view
// (the user pointer) when its activity is 1.
void View_Area_Draw_Callback(int area, int sx, int sy, int left, int top, int right, int bottom, void *user);

// Paints the record as View_Paint does.
void View_Paint_Area(View_Area *area, int sx, int sy, int left, int top, int right, int bottom);

// Screen rectangle of the view: sheet displacement plus x1, y1, x2, y2.
void View_Screen_Rectangle(const View_Area *area, int *left, int *top, int *right, int *bottom);

// Sets each slider active (1) when the content is larger than the view in its
// direction, else inactive (-1).
void View_Update_Slider_Activity(View_Area *area);

// Draws cell (0 disabled, 1 normal, 2 hovered, 3 pressed) of a bitmap
// button into its rectangle, clipped to the view; scroll from the GUI area.
void View_Draw_Button_Cell(View_Area *area, View_Element *button, int cell);

// The text an element shows or names: its text or label, the format of a
// float edit, the file of a bitmap, picture list or bitmap button, the
// tooltip of an action area, the caller's buffer of a text edit or text
// area.  NULL for a kind without one, a check box or radio button without a
// label, an action area without a tooltip.
const char *View_Element_Text(const View_Element *e);

// Width in pixels of the field a float edit shows: its value formatted with
// its format, cut to the field length, in its font.
int View_Float_Edit_Width(const View_Element *element);

// The value of a float edit as shown: formatted and cut to the field length.
void View_Format_Float(const View_Element *element, char *out, int size);

// Pixel width of a drop-down list of width_chars characters.
int View_List_Width(int width_chars);

// The text area's contents painter; until the text-area editor registers
// one, a text area shows its frame only.  state->x1..y2 hold the screen
// rectangle when it is called; drawing is clipped to the view.
extern void (*View_Text_Area_Painter)(Text_Area_State *state);

// Forgets the colours and the tooltip of the painter (View_Reset_For_Tests).
void View_Paint_Reset_For_Tests();

// Colours looked up once per run (palette entries nearest to the RGB values).
int View_Grey_Colour();   // 190, 190, 190: disabled looks
int View_Black_Colour();  // frames of enabled fields, tooltip text
int View_White_Colour();  // boxes of enabled fields, tooltip background
