// The shared selection list of the framework's dialogs
// (checks/manager/selection_list.h).
#include "checks/manager/selection_list.h"

#include <algorithm>
#include <cstdlib>

#include "checks/manager/check_tree.h"
#include "checks/work_lists.h"
#include "common/text_file.h"
#include "common/text_screen.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

// Shared between the dialogs and this list. The drawing reads column_width from here, so it must
// be set before the first paint; a rows_per_column below 1 is treated as 1 when entries are
// placed.
Selection_List_Settings_Record Selection_List_Settings = {};

namespace {

// Pixel layout of an entry: its text at x0 + 30 + column * width, its
// baseline at y0 + 21 + row * 16.
enum { TEXT_X = 30, FIRST_BASELINE = 21, ROW_PITCH = 16, BOX_DX = 12, BOX_DY = 4, DRAG_SLOP = 8 };
// The list's font.
enum { LIST_FONT = RFONT_NORMAL };

// The pictures take the selection-list palettes A to D of the check tree
// (checks/manager/check_tree.h): ticked box black and yellow, empty box light grey,
// unfavourable black, blue and white, favourable red and white.
struct Colours {
    bool made = false;
    int background = 0, selected = 0, unselected = 0, legend = 0;
    // Palettes owned by the check tree; they are borrowed here and not freed.
    const int *box_ticked = nullptr, *box_empty = nullptr, *unfavourable = nullptr, *favourable = nullptr;
};
Colours colours;

void Make_Colours()
{
    if (colours.made)
        return;
    colours.made = true;
    colours.background = Nearest_Color_Index(255, 251, 240);
    colours.selected = Nearest_Color_Index(160, 224, 128);
    colours.unselected = Nearest_Color_Index(144, 144, 144);
    colours.legend = Nearest_Color_Index(90, 130, 170);
    colours.box_ticked = Get_Selection_List_Palette_A();
    colours.box_empty = Get_Selection_List_Palette_B();
    colours.unfavourable = Get_Selection_List_Palette_C();
    colours.favourable = Get_Selection_List_Palette_D();
}

// The four 11 x 11 pictures; a digit indexes the picture's colours, '.' is
// transparent.
const char kTicked[] = "00000000000"
                       "01111111110"
                       "01111111010"
                       "01111110010"
                       "01111100110"
                       "00111001110"
                       "01000011110"
                       "01100111110"
                       "01110111110"
                       "01111111110"
                       "00000000000";
const char kEmpty[] = "00000000000"
                      "0.........0"
                      "0.........0"
                      "0.........0"
                      "0.........0"
                      "0.........0"
                      "0.........0"
                      "0.........0"
                      "0.........0"
                      "0.........0"
                      "00000000000";
// Unfavourable: a white arrow pointing down on blue, black frame.
const char kUnfavourable[] = "00000000000"
                             "01111211110"
                             "01111211110"
                             "01111211110"
                             "01111211110"
                             "01222222210"
                             "01122222110"
                             "01112221110"
                             "01111211110"
                             "01111111110"
                             "00000000000";
// Favourable: a white arrow pointing up on red.
const char kFavourable[] = "00000000000"
                           "00000100000"
                           "00001110000"
                           "00011111000"
                           "00111111100"
                           "00000100000"
                           "00000100000"
                           "00000100000"
                           "00000100000"
                           "00000000000"
                           "00000000000";

// A picture's decoded pixels together with the image that refers to them.
struct Picture {
    unsigned char pixels[121];
    TreeView_Image image;
};

Picture Make_Picture(const char *rows, const int *table, int count)
{
    Picture p{};
    // Digits become colour indices from 0. A dot becomes 0xFF, which lies outside the palettes
    // used here and marks the pixel as transparent.
    for (int i = 0; i < 121; i++)
        p.pixels[i] = rows[i] == '.' ? 0xFF : static_cast<unsigned char>(rows[i] - '0');
    // The pixel pointer stays null here, because the struct is returned by value and a pointer
    // into p could end up naming the wrong object. Draw_Picture sets it once the picture is in its
    // final place.
    p.image = {11, 11, nullptr, table, count};
    return p;
}

void Draw_Picture(const char *rows, const int *table, int count, int x, int y)
{
    Picture p = Make_Picture(rows, table, count);
    p.image.pixels = p.pixels;
    Draw_TreeViewImage(&p.image, x, y, nullptr);
}

// Measures in the font that is current, so it belongs between the Pop_RFont and Push_RFont of
// Draw_Selection_List. In another font the hit boxes would no longer fit the drawn labels.
int Label_Width(const char *label)
{
    int right = 0;
    pxQTxX(label, -1, nullptr, &right);
    return right;
}

// True when the rectangle overlaps the entry's box. For x = 100, y = 37 and w = 60 the box is
// 82..160 by 27..37: a click at (90, 30) meets it, one at (90, 40) does not. The 18 pixels on the
// left take in the tick box.
bool Touched(int x, int y, int w, int hx1, int hy1, int hx2, int hy2)
{
    return y - 10 <= hy2 && hy1 <= y && x - 18 <= hx2 && hx1 <= x + w;
}

// The place of the next entry: a column and a row.
struct Cursor {
    // x0 and y0 are the list's origin with the scroll offset already taken off, so x() and y()
    // give screen positions.
    int x0, y0, column = 0, row = 0;
    int x() const { return x0 + TEXT_X + column * Selection_List_Settings.column_width; }
    int y() const { return y0 + FIRST_BASELINE + row * ROW_PITCH; }
    void Next_Column() { column++, row = 0; }
    // After the entry counted k (from 1): a new column after every
    // rows_per_column-th count, else the next row.
    void After(int k)
    {
        // The lower limit of 1 also keeps the remainder below from dividing by zero.
        const int per = std::max(Selection_List_Settings.rows_per_column, 1);
        if (k % per == 0)
            Next_Column();
        else
            row++;
    }
    // Row by row, wrapping after the column's last row.
    void Next_Row()
    {
        // Breaks by the rows really used, unlike After, which goes by a running count. Headings
        // and empty rows therefore count as rows here.
        if (++row >= std::max(Selection_List_Settings.rows_per_column, 1))
            Next_Column();
    }
};

// One entry as the Part's appearance gives it; symbol < 0 none, else the
// unfavourable flag shown behind a selected entry.  tail: the unselected
// rectangle's extent behind the label.
void Draw_Entry(int x, int y, const char *label, int selected, int symbol, int tail)
{
    const int w = Label_Width(label);
    if (selected) {
        pxFgc(colours.selected);
        // A selected entry with a symbol is filled 20 pixels past its label instead of 7, as the
        // symbol is drawn at x + w + 11.
        pxRect(x - 19, y - 11, x + w + (symbol >= 0 ? 20 : 7), y + 3);
        Draw_Picture(kTicked, colours.box_ticked, 2, x - BOX_DX, y - BOX_DY);
        if (symbol == 1)
            Draw_Picture(kUnfavourable, colours.unfavourable, 3, x + w + 11, y - BOX_DY);
        else if (symbol == 0)
            Draw_Picture(kFavourable, colours.favourable, 2, x + w + 11, y - BOX_DY);
        pxFgc(BLACK_CI);
    } else {
        pxFgc(colours.background);
        // Load cases pass a tail of 20, so that deselecting one also wipes out the symbol that
        // stood behind its label. Entries without symbols pass 7.
        pxRect(x - 19, y - 11, x + w + tail, y + 3);
        Draw_Picture(kEmpty, colours.box_empty, 1, x - BOX_DX, y - BOX_DY);
        pxFgc(colours.unselected);
    }
    pxText(x, y, label, -1);
}

bool Shows_Symbol(const Work_Load_Case_Row &c)
{
    const Selection_List_Settings_Record &s = Selection_List_Settings;
    // A load case without an action row has no symbol; the pointer is tested before its type is
    // read. Rule choices 3 and 4 switch the symbols off altogether.
    return s.symbol_mode > 0 && s.rule_choice != 3 && s.rule_choice != 4 && c.action_row &&
           c.action_row->type == WORK_PERMANENT;
}

void Draw_Legend(const Cursor &at)
{
    const Selection_List_Settings_Record &s = Selection_List_Settings;
    int x = at.x(), y = at.y();
    // The legend needs about nine rows and is not split. With 20 rows per column, a cursor at row
    // 11 has 9 left and sends it to the top of the next column; at row 10 it stays in this column,
    // one row further down.
    if (s.rows_per_column - at.row <= 9)
        x += s.column_width, y = at.y0 + FIRST_BASELINE;
    else
        y += ROW_PITCH;
    Draw_Picture(kUnfavourable, colours.unfavourable, 3, x + 6, y + 44);
    Draw_Picture(kFavourable, colours.favourable, 2, x + 6, y + 58);
    pxFgc(BLACK_CI);
    pxLine(x - 10, y - 8, x - 10, y + 110);
    pxLine(x - 11, y - 8, x - 11, y + 110);
    pxFgc(colours.legend);
    pxText(x, y, "Das Symbol hinter den", -1);
    pxText(x, y + 14, "Eigengewichtslastfällen", -1);
    pxText(x, y + 28, "bedeutet:", -1);
    pxText(x + 18, y + 48, "ungünstig wirkend", -1);
    pxText(x + 18, y + 62, "günstig wirkend", -1);
    pxText(x, y + 82, "Sie können den aktuellen", -1);
    pxText(x, y + 96, "Zustand des Symbols durch", -1);
    pxText(x, y + 110, "Anklicken verändern.", -1);
}

void Draw_Actions(Cursor &at, int hx1, int hy1, int hx2, int hy2)
{
    for (int i = 0; i < Work_Actions.count; i++) {
        Work_Action_Row &a = Work_Actions.rows[i];
        const bool shown = !Selection_List_Settings.variable_only || a.type == WORK_VARIABLE ||
                           a.type == WORK_LIQUID_OR_MACHINE || a.type == WORK_CONSTRAINT;
        if (!shown)
            continue;  // advances the count, takes no row, breaks no column
        const int x = at.x(), y = at.y();
        // Toggled before it is drawn, so the same pass already shows the new state.
        if (Touched(x, y, Label_Width(a.label), hx1, hy1, hx2, hy2))
            a.selected = !a.selected;
        Draw_Entry(x, y, a.label, a.selected, -1, 7);
        // The count is the place in the whole table, including actions that are not shown. With 3
        // rows per column and the second action hidden, the third one sits in row 1 and After(3)
        // starts a new column, which leaves two entries in the first.
        at.After(i + 1);
    }
}

// The load cases; true when a symbol was drawn.
bool Draw_Load_Cases(Cursor &at, int hx1, int hy1, int hx2, int hy2)
{
    bool symbol_drawn = false;
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
        const int x = at.x(), y = at.y(), w = Label_Width(c.label);
        const bool symbol = Shows_Symbol(c);
        // Touched is not used here, because the right part of the entry decides what is changed.
        // For x = 100 and w = 60, a click up to 161 toggles the selection, 165 to 176 flips the
        // symbol, and 162 to 164 does nothing. A rubber band that starts further left changes just
        // the selection.
        if (y - 10 <= hy2 && hy1 <= y && x - 18 <= hx2) {
            if (hx1 <= x + w + 1)
                c.selected = !c.selected;
            else if (symbol && x + w + 4 < hx1 && hx1 <= x + w + 16)
                c.unfavourable = !c.unfavourable;
        }
        // The symbol is drawn for selected load cases alone; -1 leaves it out. One drawn symbol is
        // enough for the caller to add the legend.
        const int shown_symbol = symbol && c.selected ? (c.unfavourable ? 1 : 0) : -1;
        symbol_drawn = symbol_drawn || shown_symbol >= 0;
        Draw_Entry(x, y, c.label, c.selected, shown_symbol, 20);
        at.After(i + 1);
    }
    return symbol_drawn;
}

void Draw_Imperfections(Cursor &at, int hx1, int hy1, int hx2, int hy2)
{
    const int per = std::max(Selection_List_Settings.rows_per_column, 1);
    // The number of load cases in the last column decides where the heading goes. With 20 rows per
    // column, 32 cases leave 12 and the heading opens a new column; 25 leave 5, so row 5 stays
    // empty and the heading takes row 6. With 0 the cursor already stands at the top of a fresh
    // column.
    const int h = Work_Load_Cases.count % per;
    if (h > 9)
        at.Next_Column();
    else if (h != 0)
        at.Next_Row();  // one empty row
    const int hx = at.x(), hy = at.y();
    pxFgc(BLACK_CI);
    pxText(hx - 20, hy, "Imperfektionen:", -1);
    // The same text once more, one pixel to the right, makes the heading look bold.
    pxText(hx - 19, hy, "Imperfektionen:", -1);
    at.Next_Row();
    for (int i = 0; i < Work_Imperfections.count; i++) {
        Work_Imperfection_Row &m = Work_Imperfections.rows[i];
        const int x = at.x(), y = at.y();
        if (Touched(x, y, Label_Width(m.label), hx1, hy1, hx2, hy2))
            m.selected = !m.selected;
        Draw_Entry(x, y, m.label, m.selected, -1, 7);
        at.Next_Row();
    }
}

// The first four values are the area to clip to and clear, the last two the list's origin, which
// lies left of or above the area once it is scrolled. This is the plain repaint; toggling goes
// through Selection_List_Mouse.
void Draw_In(int x1, int y1, int x2, int y2, int origin_x, int origin_y)
{
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    pxFgc(colours.background);
    pxRect(x1, y1, x2, y2);
    Draw_Selection_List(origin_x, origin_y, -1, -1, -1, -1);
    pxView(vx1, vy1, vx2, vy2);
}

void Set_All(int how)
{
    // how is 1 to select, 0 to deselect and 2 to invert; the first two are written into the flag
    // as they are.
    auto apply = [how](int &flag) { flag = how == 2 ? !flag : how; };
    if (Selection_List_Settings.list_mode == SELECTION_LIST_MODE_LOAD_CASES) {
        for (int i = 0; i < Work_Load_Cases.count; i++)
            apply(Work_Load_Cases.rows[i].selected);
        for (int i = 0; i < Work_Imperfections.count; i++)
            apply(Work_Imperfections.rows[i].selected);
    } else {
        for (int i = 0; i < Work_Actions.count; i++)
            apply(Work_Actions.rows[i].selected);
    }
    // The list area lies at a fixed offset from the dialog's corner, so dialog_x and dialog_y must
    // be up to date. A dialog_x of 100 gives x 293..672.
    const int x = Selection_List_Settings.dialog_x, y = Selection_List_Settings.dialog_y;
    Redraw_Selection_List(x + 193, y + 68, x + 572, y + 309);
}

// The menu wants a function that takes a string and returns an int, so these three wrap the
// commands and return 0.
int Menu_Select_All(const char *) { return Select_All_Entries(), 0; }
int Menu_Deselect_All(const char *) { return Deselect_All_Entries(), 0; }
int Menu_Invert(const char *) { return Invert_Selection(), 0; }

Menue_Entry kMenuEntries[3] = {
    {"alle auswählen", "alle", Menu_Select_All, nullptr, 1, " "},
    {"alle abwählen", "keine", Menu_Deselect_All, nullptr, 1, " "},
    {"invertieren", "invert", Menu_Invert, nullptr, 1, " "},
};

}  // namespace

// The leading 3 has to agree with the number of entries in kMenuEntries.
Menue Selection_List_Menu = {3, 14, kMenuEntries};

// Draws the list from its origin and toggles what the rectangle hx1..hy2 meets on the way. One
// cursor is passed through load cases, imperfections and legend, so each part starts where the one
// before it ended and their order fixes the layout.
void Draw_Selection_List(int x0, int y0, int hx1, int hy1, int hx2, int hy2)
{
    Make_Colours();
    Pop_RFont(LIST_FONT);
    Cursor at{x0, y0};
    if (Selection_List_Settings.list_mode == SELECTION_LIST_MODE_ACTIONS) {
        Draw_Actions(at, hx1, hy1, hx2, hy2);
    } else {
        const bool symbols = Draw_Load_Cases(at, hx1, hy1, hx2, hy2);
        if (Selection_List_Settings.symbol_mode == SYMBOLS_AND_IMPERFECTIONS && Work_Imperfections.count > 0)
            Draw_Imperfections(at, hx1, hy1, hx2, hy2);
        if (symbols)
            Draw_Legend(at);
    }
    Push_RFont();
}

// The scroll offsets are stored because Redraw_Selection_List and Selection_List_Mouse are not
// given them and have to find the entries in the same places.
void Paint_Selection_List(int, int sx, int sy, int x1, int y1, int x2, int y2, void *)
{
    Make_Colours();
    Draw_In(x1, y1, x2, y2, x1 - sx, y1 - sy);
    Selection_List_Settings.scroll_x = sx;
    Selection_List_Settings.scroll_y = sy;
}

int Selection_List_Column_Width()
{
    const Selection_List_Settings_Record &s = Selection_List_Settings;
    if (s.list_mode == SELECTION_LIST_MODE_ACTIONS)
        return Work_Actions.widest_label + 30;
    // With symbols a fill ends 20 pixels behind the label, and the next column's fill starts 19
    // before its text. 40 pixels put that start at widest + 21, just clear of it; 30 would let the
    // two overlap.
    return Work_Load_Cases.widest_label + (s.symbol_mode > 0 ? 40 : 30);
}

void Redraw_Selection_List(int x1, int y1, int x2, int y2)
{
    Make_Colours();
    // Worked out anew on each redraw, since it follows the list mode, the symbol mode and the
    // widest label, which may have changed.
    Selection_List_Settings.column_width = Selection_List_Column_Width();
    Draw_In(x1, y1, x2, y2, x1 - Selection_List_Settings.scroll_x, y1 - Selection_List_Settings.scroll_y);
}

void Selection_List_Mouse(int x1, int y1, int x2, int y2)
{
    Make_Colours();
    const int px = M_XPOS, py = M_YPOS;
    int ex = px, ey = py;
    bool dragged = false;
    QVS_Message message;
    InitQVSMessage(&message);
    // The release must be in the mask: the layer returns only for the kinds
    // asked for, and the loop has to see the button come up.
    while (M_LEFT) {
        GetQVSMessage(QVS_MSG_MOVE | QVS_MSG_LEFT_UP | QVS_MSG_DESKTOP, &message);
        // After a drag the loop goes on until the button is seen up, but no second band is
        // started.
        if (!M_LEFT || dragged)
            continue;
        // A travel of 8 pixels still counts as a click, 9 starts the band. The pointer is held
        // inside the area while the band is drawn.
        if (std::abs(M_XPOS - px) > DRAG_SLOP || std::abs(M_YPOS - py) > DRAG_SLOP) {
            Pop_Mouse_Move_Restriction(x1, y1, x2, y2);
            Drag_Rubber_Band(px, py, &ex, &ey);
            Push_Mouse_Move_Restriction();
            dragged = true;
        }
    }
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // Clipped, as the list is drawn in full and scrolled entries would otherwise show outside the
    // area. The background is not cleared, because each entry fills its own rectangle.
    pxView(x1, y1, x2, y2);
    const int ox = x1 - Selection_List_Settings.scroll_x, oy = y1 - Selection_List_Settings.scroll_y;
    if (dragged)
        Draw_Selection_List(ox, oy, std::min(px, ex), std::min(py, ey), std::max(px, ex), std::max(py, ey));
    else
        Draw_Selection_List(ox, oy, px, py, px, py);
    pxView(vx1, vy1, vx2, vy2);
}

void Select_All_Entries() { Set_All(1); }
void Deselect_All_Entries() { Set_All(0); }
void Invert_Selection() { Set_All(2); }

void Show_Not_Allowed_Note(const char *name)
{
    Init_Message();
    Fill_Message("Rot dargestellte Listenelemente");
    Fill_Message("sind im aktuellen Nachweis");
    Fill_Message(Trim_Blanks(name));
    Fill_Message("nicht erlaubt!");
    Draw_Message();
}

// These four make the colours on demand, so they can be called before the list was ever painted.
int Selection_List_Background() { return Make_Colours(), colours.background; }
int Selection_List_Selected_Colour() { return Make_Colours(), colours.selected; }
int Selection_List_Unselected_Text() { return Make_Colours(), colours.unselected; }
int Selection_List_Legend_Colour() { return Make_Colours(), colours.legend; }

// Clearing colours also clears made, so the next use looks the colours and palettes up again.
void Reset_Selection_List()
{
    Selection_List_Settings = {};
    colours = Colours{};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Selection_List);
