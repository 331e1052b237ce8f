// The check-type sheets (checks/manager/check_type_sheets.h).
#include "checks/manager/check_type_sheets.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>

#include "checks/manager/check_tree.h"
#include "checks/factor_tables.h"
#include "checks/manager/manager_panels.h"
#include "common/text_screen.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

// Shows the check types of the catalogue as German text and lets the user choose one and set its
// options. Describe_Type_Texts turns a type's codes into words for the selection sheet, the
// description area and the manager's panel, and writes a default back into the record where some
// codes are unknown. In Choose_Check_Type each pass draws the tree anew, which refills
// painted_rows, and a click comes back as a row number into that list. Edit_Check_Options works on
// a copy of the option values and writes changes back only on OK. Both sheets are modal loops
// around Edit_Prop_Sheet.
Type_Tree_Node *Selected_Type_Node = nullptr;

namespace {

// Negative until the selection sheet is first opened; after that the sheet's last centre, so it
// opens again where it was closed.
int centre_x = -1, centre_y = -1;
// Row number r of the last drawing is entry r - 1. The nodes belong to the catalogue's tree, not
// to this list.
std::vector<Type_Tree_Node *> painted_rows;
// All zero while the selection sheet is closed.
int sheet_rect[4] = {0, 0, 0, 0};

struct Coded_Text {
    int value;
    const char *text;
};
// The values 1, 2 and 4 add up: 5 is 1 + 4 and 7 is 1 + 2 + 4. Lookup wants an exact match, so a
// sum without its own line, such as 9, counts as unknown.
const Coded_Text MATERIALS[] = {
    {1, "Stahlbeton"},
    {2, "Stahl"},
    {3, "Stahlbeton und Stahl"},
    {4, "Holz"},
    {5, "Stahlbeton und Holz"},
    {6, "Stahl und Holz"},
    {7, "Stahlbeton, Stahl und Holz"},
    {8, "benutzerdefinierte Materialien"},
    {16, "Stahlbeton (Brückenbau)"},
    {32, "Aluminium"},
};
const Coded_Text KINDS[] = {{1, "Tragfähigkeitsnachweis"}, {2, "Gebrauchstauglichkeitsnachweis"}, {3, "frei wählbar"}};
// 7, the sum of 1, 2 and 4, has no line on purpose of the lookup: Describe_Type_Texts words it as
// "frei wählbar".
const Coded_Text COMBINATIONS[] = {
    {1, "selten"},
    {2, "häufig"},
    {3, "selten oder häufig"},
    {4, "quasiständig"},
    {5, "selten oder quasiständig"},
    {6, "häufig oder quasiständig"},
    {8, "nicht-häufig"},
};
// Only single values are listed; a sum such as 3 finds nothing and reads "einstellbar".
const Coded_Text RULES[] = {{1, "DIN1055-100"},      {2, "Eurocode"},  {4, "DIN 18800"},
                            {8, "charakteristisch"}, {16, "DIN 1072"}, {32, "Brückenbau"}};
// The panel's wording of a serviceability check's combination.
const Coded_Text PANEL_COMBINATIONS[] = {
    {1, "für seltene Kombinationen"},
    {2, "für häufige Kombinationen"},
    {3, "für seltene oder häufige Kombinationen"},
    {4, "für quasiständige Kombinationen"},
    {5, "für seltene oder quasiständige Kombinationen"},
    {6, "für häufige oder quasiständige Kombinationen"},
    {8, "für nicht-häufige Kombinationen"},
};

// Returns NULL for a value without a line, and each caller chooses its own fallback. The texts are
// literals, so the pointer stays valid.
template <size_t N>
const char *Lookup(const Coded_Text (&table)[N], int value)
{
    for (const Coded_Text &t : table)
        if (t.value == value)
            return t.text;
    return nullptr;
}

// The catalogue's own record behind a type pointer, so that the
// description's normalisation reaches it; NULL for a record not listed.
Check_Type_Record *Listed(const Check_Type_Record *type)
{
    // Compares addresses, not type ids, so a copy of a listed record is not found.
    for (Check_Type_Record *t = Check_Type_List.head; t; t = t->next)
        if (t == type)
            return t;
    return nullptr;
}

// Draws straight to the screen, not into a view. The foreground colour is read first and put back,
// so the surrounding drawing keeps its own.
void Screen_Text(int x, int y, const char *text, int font, int colour)
{
    int fg = 0;
    pxQFgc(&fg);
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(fg);
}

// With y1 equal to y2 it gives the thin line under the labels of the selection sheet.
void Screen_Box(int x1, int y1, int x2, int y2, int colour)
{
    int fg = 0;
    pxQFgc(&fg);
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
    pxFgc(fg);
}

// Reads at most width characters, so a field filled to its end without a terminator is fine; a
// blank field gives an empty string.
std::string Field(const char *text, size_t width)
{
    std::string s(text, strnlen(text, width));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// ---- the small pictures -------------------------------------------------------

// 11 x 11 one-bit pictures: a box, a ticked box, a ring, a ring with its dot;
// the tree's markers and the open/closed folder signs (9 x 9).
const unsigned char BOX[22] = {0xFF, 0xE0, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80,
                               0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0xFF, 0xE0};
const unsigned char TICKED[22] = {0xFF, 0xE0, 0x80, 0x20, 0x80, 0xA0, 0x81, 0xA0, 0x83, 0xA0, 0xA7,
                                  0x20, 0xBE, 0x20, 0x9C, 0x20, 0x88, 0x20, 0x80, 0x20, 0xFF, 0xE0};
const unsigned char RING[22] = {0x1F, 0x00, 0x60, 0xC0, 0x40, 0x40, 0x80, 0x20, 0x80, 0x20, 0x80,
                                0x20, 0x80, 0x20, 0x80, 0x20, 0x40, 0x40, 0x60, 0xC0, 0x1F, 0x00};
const unsigned char RING_DOT[22] = {0x1F, 0x00, 0x60, 0xC0, 0x40, 0x40, 0x8E, 0x20, 0x9F, 0x20, 0x9F,
                                    0x20, 0x9F, 0x20, 0x8E, 0x20, 0x40, 0x40, 0x60, 0xC0, 0x1F, 0x00};
const unsigned char MARKER[18] = {0x00, 0x00, 0x30, 0x00, 0x3C, 0x00, 0x3F, 0x00, 0x3F,
                                  0x80, 0x3F, 0x00, 0x3C, 0x00, 0x30, 0x00, 0x00, 0x00};
const unsigned char FOLDER_BOX[18] = {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                      0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xFF, 0x80};
const unsigned char MINUS[18] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const unsigned char PLUS[18] = {0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x08, 0x00, 0x3E,
                                0x00, 0x08, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00};
// A row of 9 or 11 pixels takes two bytes, hence 18 bytes for the 9 x 9 pictures and 22 for the 11
// x 11 ones.
const View_Picture BOX_PICTURE = {11, 11, 2, BOX}, TICKED_PICTURE = {11, 11, 2, TICKED},
                   RING_PICTURE = {11, 11, 2, RING}, RING_DOT_PICTURE = {11, 11, 2, RING_DOT},
                   MARKER_PICTURE = {9, 9, 2, MARKER}, FOLDER_PICTURE = {9, 9, 2, FOLDER_BOX},
                   MINUS_PICTURE = {9, 9, 2, MINUS}, PLUS_PICTURE = {9, 9, 2, PLUS};

// ---- the selection tree -------------------------------------------------------

int clicked_row = 0;

// Siblings are painted by the loop, children by recursion one depth further in. y is shared
// through the pointer, so the row after an open folder continues below its last painted child.
void Paint_Rows(int view, Type_Tree_Node *node, int depth, int *y)
{
    for (; node; node = node->next_sibling) {
        // A folder (type id 0) can be the selected node after a click but is not highlighted.
        const bool selected = node == Selected_Type_Node && node->type_id > 0;
        // At depth 0 the text starts at 34, the marker at 21 and the folder sign at 6; at depth 1
        // each lies 14 further right.
        const int x = 34 + 14 * depth;
        // The strip runs from 10 above the baseline to 3 below, 14 pixels like the row step, so
        // rows join without gaps. It goes in before the text and pictures that lie on it.
        View_Add_Rectangle(view, 0, *y - 10, 295, *y + 3, selected ? node->selected_back_colour : node->back_colour);
        View_Add_Text(view, x, *y, node->text, node->font, selected ? WHITE_CI : node->text_colour, 0);
        View_Add_Picture(view, x - 13, *y - 8, &MARKER_PICTURE, selected ? WHITE_CI : node->marker_colour);
        if (node->type_id == 0) {
            View_Add_Rectangle(view, x - 28, *y - 8, x - 20, *y, WHITE_CI);
            View_Add_Picture(view, x - 28, *y - 8, &FOLDER_PICTURE, BLACK_CI);
            View_Add_Picture(view, x - 28, *y - 8, node->open ? &MINUS_PICTURE : &PLUS_PICTURE, BLACK_CI);
        }
        // Pushed before the action area is made, so the list's size is this row's number counted
        // from 1. That leaves 0 free for no click.
        painted_rows.push_back(node);
        View_Add_Action_Area(view, 0, *y - 10, 295, *y + 3, static_cast<int>(painted_rows.size()), &clicked_row);
        *y += 14;
        // Children of a closed folder are neither painted nor listed, so they cannot be clicked.
        if (node->type_id == 0 && node->open)
            Paint_Rows(view, node->first_child, depth + 1, y);
    }
}

// The description of the selection sheet into (330, 40)-(584, 350).
void Describe_In_Sheet(int left, int top, Check_Type_Record *type)
{
    // Comes first because it may reset check_kind, which decides further down whether the
    // combination block is drawn.
    const Check_Type_Texts t = Describe_Type_Texts(type);
    const int grey = Nearest_Color_Index(160, 160, 160);
    // The drawing area is remembered, narrowed to the description and restored at the end, so long
    // texts do not run into the rest of the sheet.
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(left + 330, top + 40, left + 584, top + 350);
    int y = 53;
    auto label = [&](int at, const char *text) {
        Screen_Text(left + 336, top + at, text, RFONT_NORMAL | RFONT_BOLD, BLACK_CI);
        Screen_Box(left + 336, top + at + 3, left + 578, top + at + 3, grey);
    };
    auto value = [&](int at, const std::string &text, int font = RFONT_NORMAL) {
        Screen_Text(left + 336, top + at, text.c_str(), font, BLACK_CI);
    };
    label(53, "BEZEICHNUNG:");
    value(68, Field(type->name, CHECK_NAME_WIDTH));
    value(79, Field(type->description, sizeof type->description - 1), RFONT_NORMAL | RFONT_BOLD);
    char number[40];
    std::snprintf(number, sizeof number, "interne Nummer = %d", type->type_id);
    value(90, number);
    label(108, "MATERIAL:");
    value(123, t.material);
    label(141, "KOMBINATIONSTYPEN:");
    value(156, t.extremal);
    value(169, t.collective);
    label(187, "NACHWEISTYP:");
    value(202, t.kind);
    y = 202;
    if (type->check_kind == LIMIT_SERVICEABILITY) {
        label(221, "KOMBINATION:");
        value(236, t.combination);
        y = 236;
    }
    // y is the baseline of the last value. Without a combination the labels follow from 202 at
    // 220, 253 and 286; with one they follow from 236 at 254, 287 and 320.
    const char *labels[3] = {"KOMBINATIONSREGEL:", "OPTIONEN:", "RECHENMODUS:"};
    const std::string *values[3] = {&t.rule, &t.options, &t.calc_mode};
    for (int k = 0; k < 3; ++k) {
        y += 18;
        label(y, labels[k]);
        y += 15;
        value(y, *values[k]);
    }
    pxView(vx1, vy1, vx2, vy2);
}

}  // namespace

// Returns the wording and also changes the record: an unknown material, kind or serviceability
// combination is replaced by a default code. A second call gives the same texts. NULL gives empty
// texts.
Check_Type_Texts Describe_Type_Texts(Check_Type_Record *type)
{
    Check_Type_Texts t;
    if (!type)
        return t;
    const char *material = Lookup(MATERIALS, type->material);
    if (!material) {
        material = "alle Materialien";
        // 63 is 1 + 2 + 4 + 8 + 16 + 32, every single value of the table. It has no line of its
        // own, so the next call words it as "alle Materialien" again.
        type->material = 63;
    }
    t.material = material;
    // Each text depends on both flags: a kind is required when it is the only one possible and
    // allowed when both are. With neither, both texts say it is not possible.
    const bool rules = Calc_Mode_In(type->rule_modes), collectives = Calc_Mode_In(type->collective_modes);
    t.extremal = !rules        ? "Extremierungen nicht möglich"
                 : collectives ? "Extremierungen erlaubt"
                               : "Extremierungen erforderlich";
    t.collective = !collectives ? "Lastkollektive nicht möglich"
                   : rules      ? "Lastkollektive erlaubt"
                                : "Lastkollektive erforderlich";
    if (const char *kind = Lookup(KINDS, type->check_kind))
        t.kind = kind;
    else
        type->check_kind = 0;
    // Tested after an unknown kind became 0. For other kinds the combination text stays empty and
    // the stored code untouched.
    if (type->check_kind == LIMIT_SERVICEABILITY) {
        const char *combination = Lookup(COMBINATIONS, type->combination);
        if (!combination) {
            combination = "frei wählbar";
            type->combination = 7;
        }
        t.combination = combination;
    }
    // Unlike the material, an unknown rule code is only worded and stays in the record.
    const char *rule = Lookup(RULES, type->rule);
    t.rule = rule ? rule : "einstellbar";
    t.options = type->option_count ? "einstellbar" : "keine";
    t.calc_mode = type->calc_mode == CALC_LINEAR      ? "lineare Schnittgrößenberechnung"
                  : type->calc_mode == CALC_NONLINEAR ? "nichtlineare Schnittgrößenberechnung"
                                                      : "keine Angaben";
    return t;
}

// Counts only the types the filter accepts. With A and C accepted out of A, B, C, index 1 gives C,
// while 5 or -1 falls back to A. If the filter accepts none, the head of the catalogue is
// returned, which is NULL for an empty one.
Check_Type_Record *Filtered_Check_Type(int index)
{
    Check_Type_Record *first = nullptr;
    int i = 0;
    for (Check_Type_Record *t = Check_Type_List.head; t; t = t->next) {
        if (!Check_Type_Accepted(t->type_id))
            continue;
        if (!first)
            first = t;
        if (i++ == index)
            return t;
    }
    return first ? first : Check_Type_List.head;
}

// Only computes lines and offsets and draws nothing, but it measures label widths and, through
// Describe_Type_Texts, may change the record. The type must not be NULL.
Type_Description_Layout Lay_Out_Type_Description(Check_Type_Record *type)
{
    assert(type);
    const Check_Type_Texts t = Describe_Type_Texts(type);
    Type_Description_Layout layout{75, {}};
    // A NULL label marks a line that continues the value column of the label above it.
    auto line = [&](int dy, const char *label, const std::string &value, int value_font = RFONT_NORMAL) {
        layout.lines.push_back({dy, label, value, value_font});
    };
    line(15, "BEZEICHNUNG:", Field(type->name, CHECK_NAME_WIDTH));
    line(27, nullptr, Field(type->description, sizeof type->description - 1), RFONT_NORMAL | RFONT_BOLD);
    char number[40];
    std::snprintf(number, sizeof number, "interne Nummer = %d", type->type_id);
    line(39, nullptr, number);
    line(57, "MATERIAL:", t.material);
    line(75, "KOMBI-TYPEN:", t.extremal);
    line(89, nullptr, t.collective);
    line(107, "NACHWEISTYP:", t.kind);
    // The last three lines stand 18 apart: at 125, 143 and 161, or at 139, 157 and 175 when the
    // combination line is put in before them.
    int y = 125;
    if (type->check_kind == LIMIT_SERVICEABILITY) {
        line(121, "KOMBINATION:", t.combination);
        y = 139;
    }
    line(y, "KOMBI-REGEL:", t.rule);
    line(y + 18, "OPTIONEN:", t.options);
    line(y + 36, "RECHENMODUS:", t.calc_mode);
    // The layer's bold font is wider than the 75 pixels leave room for:
    // the values move right as one column, the lines going on below a
    // label with them.
    for (const Type_Description_Line &l : layout.lines)
        if (l.label)
            layout.value_x = std::max(layout.value_x, Text_Width_In_Font(l.label, TYPE_LABEL_FONT) + TYPE_LABEL_GAP);
    return layout;
}

void Describe_Check_Type(int x1, int y1, int x2, int y2, int index)
{
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    // The area is wiped before the type is looked up, so an empty catalogue leaves it blank
    // instead of showing the previous text.
    Screen_Box(x1, y1, x2, y2, GetQVSColor(-1));
    if (Check_Type_Record *type = Filtered_Check_Type(index)) {
        const Type_Description_Layout layout = Lay_Out_Type_Description(type);
        for (const Type_Description_Line &l : layout.lines) {
            if (l.label)
                Screen_Text(x1, y1 + l.dy, l.label, TYPE_LABEL_FONT, BLACK_CI);
            Screen_Text(x1 + layout.value_x, y1 + l.dy, l.value.c_str(), l.value_font, BLACK_CI);
        }
    }
    pxView(vx1, vy1, vx2, vy2);
}

// Rebuilds the whole view. The row list and the clicked row are cleared along with it, because row
// numbers hold for one drawing only.
void Draw_Type_Tree(int view)
{
    View_Clear(view);
    painted_rows.clear();
    clicked_row = 0;
    View_Add_Text(view, 6, 20, "Auswahl der Nachweistypen", RFONT_NORMAL, BLACK_CI, 0);
    View_Add_Line(view, 6, 24, 170, 24, BLACK_CI);
    int y = 43;
    // The root itself gets no row; painting starts with its children at depth 0.
    if (Type_Tree_Root)
        Paint_Rows(view, Type_Tree_Root->first_child, 0, &y);
    View_Finish(view);
}

// The reference shows the rows of the latest drawing; the next Draw_Type_Tree replaces them.
const std::vector<Type_Tree_Node *> &Painted_Type_Rows() { return painted_rows; }

// Gives the corners as the sheet was opened. Moving the sheet afterwards is not reflected here.
void Type_Sheet_Rectangle(int *x1, int *y1, int *x2, int *y2)
{
    *x1 = sheet_rect[0];
    *y1 = sheet_rect[1];
    *x2 = sheet_rect[2];
    *y2 = sheet_rect[3];
}

namespace {
// Whether the node still hangs in the catalogue's tree (a catalogue read
// anew leaves a kept selection pointing nowhere).
bool In_Tree(const Type_Tree_Node *node, const Type_Tree_Node *under)
{
    // Only addresses are compared, so the node searched for is not read and may already be gone.
    for (const Type_Tree_Node *n = under; n; n = n->next_sibling)
        if (n == node || In_Tree(node, n->first_child))
            return true;
    return false;
}
}  // namespace

// Runs the sheet until OK or break and returns the catalogue's record, or NULL after break. The
// selected node is kept for the next opening.
const Check_Type_Record *Choose_Check_Type()
{
    // The kept selection may come from a tree since rebuilt; it is dropped before anything reads
    // its type id.
    if (!Type_Tree_Root || !In_Tree(Selected_Type_Node, Type_Tree_Root->first_child))
        Selected_Type_Node = nullptr;
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    int x1 = centre_x - 295, y1 = centre_y - 193, x2 = x1 + 589, y2 = y1 + 385;
    // Takes the corners by pointer and may shift them, so all positions below are worked out from
    // x1 to y2 after this call.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "einen neuen Nachweis hinzufügen", 30, 1);
    // Edit_Prop_Sheet reports this button as 2 and the OK button as 1. The area laid over the view
    // reports 3, which sends the press on to the view's own event handling.
    const int cancel = Add_Single_Button_to_PS(x1 + 16, y1 + 357, 1, 2, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS(x1 + 280, y1 + 357, "XNCHW_GLOBAL");
    const int ok = Add_Single_Button_to_PS(x2 - 46, y1 + 357, 1, 1, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(2);
    const int view = View_Create(x1 + 8, y1 + 39, x1 + 322, y1 + 344, 0, 1);
    View_Set_Background(view, WHITE_CI);
    Add_Escape_Area_to_PS(x1 + 8, y1 + 39, x1 + 305, y1 + 344, 0, 3);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    sheet_rect[0] = x1;
    sheet_rect[1] = y1;
    sheet_rect[2] = x2;
    sheet_rect[3] = y2;
    const Check_Type_Record *chosen = nullptr;
    for (;;) {
        Draw_Type_Tree(view);
        // Checked on every pass, as a click can move the selection from a type to a folder, and a
        // kept selection can allow OK at once.
        Change_Activity_PS(ok, Selected_Type_Node && Selected_Type_Node->type_id > 0 ? 1 : -1);
        const int code = Edit_Prop_Sheet();
        if (code == 2)
            break;
        if (code == 1) {
            if (Selected_Type_Node && Selected_Type_Node->type_id > 0)
                chosen = Find_Check_Type(Selected_Type_Node->type_id);
            break;
        }
        if (code != 3)
            continue;
        // Drawing set clicked_row to 0, so a press that hits no row leaves it there and is
        // ignored.
        if (!View_Handle_Events(view) || clicked_row < 1 || clicked_row > static_cast<int>(painted_rows.size()))
            continue;
        // x1 and y1 are the corners at opening. Drawing straight to the screen needs the distance
        // the user has moved the sheet since.
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        // The old description is wiped before the kind of node is known, so it also disappears
        // when a folder is clicked.
        Screen_Box(x1 + dx + 330, y1 + dy + 40, x1 + dx + 584, y1 + dy + 350, GetQVSColor(-1));
        // The node is fetched now because the next pass refills painted_rows, and opening or
        // closing a folder renumbers the rows below it.
        Selected_Type_Node = painted_rows[static_cast<size_t>(clicked_row - 1)];
        if (Selected_Type_Node->type_id == 0)
            Selected_Type_Node->open = !Selected_Type_Node->open;
        else if (Check_Type_Record *type = Listed(Find_Check_Type(Selected_Type_Node->type_id)))
            Describe_In_Sheet(x1 + dx, y1 + dy, type);
    }
    sheet_rect[0] = sheet_rect[1] = sheet_rect[2] = sheet_rect[3] = 0;
    // Gets the centre by pointer, so the next opening can start from where the sheet was left.
    View_Close_Sheet(view, &centre_x, &centre_y);
    return chosen;
}

// The chosen value of a radio group is kept in the group's first slot. With slots 2, 3 and 4 in
// one group, each of them gives 2; other kinds give their own slot.
int Radio_Group_Slot(const Check_Type_Record *type, int slot)
{
    const Check_Option &o = type->options[slot];
    if (o.kind != OPTION_RADIO)
        return slot;
    for (int j = 0; j < type->option_count; ++j)
        if (type->options[j].kind == OPTION_RADIO && type->options[j].group == o.group)
            return j;
    // A slot below option_count has matched itself at the latest by now, so this is reached only
    // for a slot beyond the count.
    return slot;
}

// One entry for each option slot, 1 or -1 as Change_Activity_PS is given it, and an empty list
// without a type.
std::vector<int> Option_Activities(const Check_Type_Record *type, const int *values)
{
    std::vector<int> activity;
    if (!type)
        return activity;
    for (int slot = 0; slot < type->option_count; ++slot)
        activity.push_back(Check_Option_Enabled(type, values, slot) ? 1 : -1);
    return activity;
}

void Show_Check_Type_Panel()
{
    const Design_Check_Record *check = Current_Check;
    const int view = Manager_Panels.type_view;
    if (!check || !check->type)
        return;
    // Prefers the catalogue's record so that corrected codes stay there. An unlisted type is
    // described through a local copy, and corrections to that are lost on return.
    Check_Type_Record *type = Listed(check->type);
    Check_Type_Record copy = *check->type;
    if (!type)
        type = &copy;
    const Check_Type_Texts t = Describe_Type_Texts(type);
    View_Clear(view);
    int y = 15;
    // The warning takes a line of its own and pushes everything below it down by 20.
    if (!(check->flags & CHECK_ACTIVE)) {
        View_Add_Text(view, 10, y, "Der Nachweis ist deaktiviert!", RFONT_NORMAL | RFONT_BOLD | VIEW_STYLE_BOLD, RED_CI,
                      0);
        y += 20;
    }
    const int green = Nearest_Color_Index(50, 170, 50);
    auto heading = [&](const char *text) {
        View_Add_Text(view, 10, y, text, RFONT_NORMAL | RFONT_BOLD, green, 0);
        y += 15;
    };
    auto value = [&](const std::string &text, int font = RFONT_NORMAL) {
        View_Add_Text(view, 25, y, text.c_str(), font, BLACK_CI, 0);
        y += 15;
    };
    heading("NACHWEISTYP:");
    value(t.material);
    value(Field(type->description, sizeof type->description - 1), RFONT_NORMAL | RFONT_BOLD);
    // An unknown kind has already been set to 0 by Describe_Type_Texts and so ends in the default
    // branch.
    switch (type->check_kind) {
    case LIMIT_ULTIMATE: value("Tragfähigkeitsnachweis"); break;
    case LIMIT_SERVICEABILITY: {
        value("Gebrauchstauglichkeitsnachweis");
        const char *c = Lookup(PANEL_COMBINATIONS, type->combination);
        if (!c) {
            c = "für frei wählbare Kombinationen";
            type->combination = 7;
        }
        value(c);
        break;
    }
    case LIMIT_FREE_CHOICE: value("Nachweistyp frei wählbar"); break;
    default:
        type->check_kind = 0;
        value("Nachweistyp irelevant");
        break;
    }
    y += 5;
    heading("LASTKOMBINATIONEN:");
    value(t.extremal);
    value(t.collective);
    value("Kombinationsregel: " + t.rule);
    y += 5;
    heading("RECHENMODUS:");
    value(t.calc_mode);
    y += 5;
    heading("OPTIONALE EINSTELLUNGEN:");
    if (type->option_count == 0) {
        value("nicht vorhanden");
    } else {
        const int grey = GetQVSColor(-1);
        for (int slot = 0; slot < type->option_count; ++slot) {
            const Check_Option &o = type->options[slot];
            // The gap is meant for the 19 pixel rows of the options sheet and is scaled to the 15
            // pixel rows here, rounded down: 19 becomes 15, 10 becomes 7.
            y += o.gap * 15 / 19;
            const bool enabled = Check_Option_Enabled(type, check->option_value, slot) != 0;
            // Only the label turns grey for a disabled option; its box or ring stays black and
            // still shows the stored value.
            const int colour = enabled ? BLACK_CI : grey;
            if (o.kind == OPTION_CHECK_BOX) {
                View_Add_Picture(view, o.x + 15, y - 9, check->option_value[slot] ? &TICKED_PICTURE : &BOX_PICTURE,
                                 BLACK_CI);
                View_Add_Text(view, o.x + 31, y, o.label, RFONT_NORMAL, colour, 0);
            } else if (o.kind == OPTION_RADIO) {
                // Each button compares its own value with the one in the group's first slot, so
                // values in later slots of the group do not show.
                const bool on = check->option_value[Radio_Group_Slot(type, slot)] == o.value;
                View_Add_Picture(view, o.x + 15, y - 9, on ? &RING_DOT_PICTURE : &RING_PICTURE, BLACK_CI);
                View_Add_Text(view, o.x + 31, y, o.label, RFONT_NORMAL, colour, 0);
            } else if (o.kind == OPTION_TEXT) {
                View_Add_Text(view, o.x + 15, y, o.label, RFONT_NORMAL, BLACK_CI, 0);
            }
            y += 15;
        }
    }
    View_Set_Scroll_Fraction(view, 0.0, 0.0);
    View_Finish(view);
    View_Set_Activity(view, 1);
}

// Edits a working copy in a modal sheet. values must have an entry for each option of the type;
// NULL arguments do nothing, and break leaves values as they were.
void Edit_Check_Options(const Check_Type_Record *type, int *values)
{
    if (!type || !values)
        return;
    if (type->option_count == 0) {
        Init_Message();
        Fill_Message("Für den aktuell ausgewählten");
        Fill_Message("Nachweis sind keine optionalen");
        Fill_Message("Einstellungen verfügbar");
        Draw_Message();
        return;
    }
    const int n = type->option_count;
    // Fixed size, so option_count must not exceed CHECK_OPTION_SLOTS. The buttons get addresses
    // into this array, which therefore has to outlive the sheet.
    int work[CHECK_OPTION_SLOTS] = {};
    for (int slot = 0; slot < n; ++slot)
        work[slot] = values[Radio_Group_Slot(type, slot)];
    // Taken after the radio slots were levelled. Stored values {2, 5} of one group start as {2,
    // 2}: left alone, nothing differs and {2, 5} stays, while choosing 5 gives {5, 5} and both
    // slots are written.
    int initial[CHECK_OPTION_SLOTS];
    std::memcpy(initial, work, sizeof work);
    std::vector<int> activity = Option_Activities(type, work);

    // Small or unset sizes are raised to at least 200 by 120, which leaves room for the buttons.
    const int w = type->sheet_width > 200 ? type->sheet_width : 200;
    const int h = type->sheet_height > 120 ? type->sheet_height : 120;
    int x1 = NPIXEL_X / 2 - w / 2, y1 = NPIXEL_Y / 2 - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nachweisoptionen", 2 * n + 10, 1);
    // 0 means no control. Text options keep it, and the steps that set activities skip such slots.
    std::vector<int> control(static_cast<size_t>(n), 0);
    int y = y1 + 46;
    for (int slot = 0; slot < n; ++slot) {
        const Check_Option &o = type->options[slot];
        y += o.gap;
        const int x = x1 + o.x + 15;
        if (o.kind == OPTION_RADIO)
            control[static_cast<size_t>(slot)] = Add_Alternativ_Button_to_PS(
                x, y, RADIO_BUTTON_LAYOUT, slot + 1, o.group, o.value, &work[Radio_Group_Slot(type, slot)]);
        else if (o.kind == OPTION_CHECK_BOX)
            control[static_cast<size_t>(slot)] =
                Add_Logical_Button_to_PS(x, y, CHBOX_BUTTON_LAYOUT, slot + 1, &work[slot]);
        else if (o.kind == OPTION_TEXT)
            Draw_Funny_Text_to_PS(x, y + 10, o.label, o.value | RFONT_NORMAL, 0);
        // Text options have drawn their label already; buttons get theirs here, together with
        // their first activity.
        if (control[static_cast<size_t>(slot)]) {
            Add_Aligned_Connected_Text_to_Button_of_PS(control[static_cast<size_t>(slot)], x + 20, y + 10, o.label, 0,
                                                       0);
            Change_Activity_PS(control[static_cast<size_t>(slot)], activity[static_cast<size_t>(slot)]);
        }
        y += 19;
    }
    // Slots report 1 to n, so 1000 for break and 999 for OK lie clear of them, and one test for
    // codes above 998 ends the loop.
    Add_Single_Button_to_PS(x1 + 16, y2 - 28, 1, 1000, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS((x1 + x2) / 2 - 12, y2 - 28, type->help_key);
    Add_Single_Button_to_PS(x2 - 46, y2 - 28, 1, 999, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(1000);
    Activate_Prop_Sheet();
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code > 998)
            break;
        if (code < 1 || code > n)
            continue;
        // A radio button wrote its group's slot: every slot of the group
        // carries the group's value, as the enabling chain reads it.
        for (int slot = 0; slot < n; ++slot)
            work[slot] = work[Radio_Group_Slot(type, slot)];
        // One option can enable or disable others, so all are evaluated again after a change, but
        // only controls whose state differs are touched.
        const std::vector<int> now = Option_Activities(type, work);
        for (int slot = 0; slot < n; ++slot)
            if (now[static_cast<size_t>(slot)] != activity[static_cast<size_t>(slot)] &&
                control[static_cast<size_t>(slot)])
                Change_Activity_PS(control[static_cast<size_t>(slot)], now[static_cast<size_t>(slot)]);
        activity = now;
    }
    // The sheet is taken down on both ways out, before break and OK part.
    Undefine_Prop_Sheet();
    if (code != 999)
        return;
    // Only what the user changed is written: a radio slot after the first of
    // its group may hold a value of its own, which an unedited group keeps.
    for (int slot = 0; slot < n; ++slot)
        if ((type->options[slot].kind == OPTION_CHECK_BOX || type->options[slot].kind == OPTION_RADIO) &&
            work[Radio_Group_Slot(type, slot)] != initial[slot])
            values[slot] = work[Radio_Group_Slot(type, slot)];
    // Compares the pointers, so the panel is redrawn only when the array edited is the current
    // check's own and the panel has a view.
    if (Manager_Panels.type_view >= 0 && Current_Check && Current_Check->option_value == values) {
        // Switched off for the redraw; Show_Check_Type_Panel switches the view on again at its
        // end.
        View_Set_Activity(Manager_Panels.type_view, 0);
        Show_Check_Type_Panel();
    }
}

void Hook_Checks_Spare() {}

// Drops the node pointers together with the positions, so nothing refers to a catalogue tree that
// is about to go, and the next sheet opens in the middle of the screen.
void Reset_Check_Type_Sheets()
{
    Selected_Type_Node = nullptr;
    centre_x = centre_y = -1;
    painted_rows.clear();
    clicked_row = 0;
    sheet_rect[0] = sheet_rect[1] = sheet_rect[2] = sheet_rect[3] = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Check_Type_Sheets);
