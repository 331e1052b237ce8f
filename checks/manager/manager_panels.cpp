// The panel area and the panels of the design-check manager
// (checks/manager/manager_panels.h).
#include "checks/manager/manager_panels.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "checks/manager/check_tree.h"
#include "dialog/view.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

// Builds, fills, draws and blanks the panels that share one screen area of the design-check
// manager. A build function stores the origin, creates its widgets on the current sheet bound to
// the buffers in Manager_Panels, and ends by hiding its panel. Since the panels share the number
// and name buffers and the area, showing a collective first hides the others, then loads the
// buffers, draws the picture and switches the widgets on. Drawings are not kept by the sheet, so
// each show repeats them. A reset forgets handles and records, after which the panels have to be
// built again.
int Collective_Table_Mode = TABLE_NOT_EDITABLE;
Check_Manager_Panels Manager_Panels;

namespace {

// Panel coordinates become screen coordinates by adding the stored origin. After a reset the
// origin is 0, so a drawing made before a build lands at the bare panel coordinates.
int X(int x) { return Manager_Panels.origin_x + x; }
int Y(int y) { return Manager_Panels.origin_y + y; }

// The callers pass 0 for off, 1 for usable and -1 for an element that is shown but locked by the
// record or the table mode.
void Switch(int element, int activity)
{
    // A handle of 0 means the widget was never built or was forgotten by a reset. Skipping it lets
    // the hide functions run for panels that do not exist yet.
    if (element > 0)
        Change_Activity_PS(element, activity);
}

// One row per button of the collective editor. The row index is the index of the handle in
// collective_buttons and of the flag in Show_Collective_Panel, so the three orders must change
// together. The index does not follow the return code: row 4 carries code 38 and row 5 carries
// code 37.
struct Button_Row {
    int code, x, y;
    const char *label;  // the layer draws text buttons: one character fits the 18 pixels
    const char *tooltip;
};
// The buttons of the collective editor in the order of their handles.
const Button_Row COLLECTIVE_BUTTON_ROWS[COLLECTIVE_BUTTONS] = {
    {CODE_COLLECTIVE_NEXT, 556, 181, "\x19", "nächstes\nLastkollektiv\nbearbeiten"},
    {CODE_COLLECTIVE_PREVIOUS, 574, 181, "\x18", "vorangegangenes\nLastkollektiv\nbearbeiten"},
    {CODE_COLLECTIVE_DUPLICATE, 556, 204, "D", "Lastkollektiv duplizieren"},
    {CODE_COLLECTIVE_OVERVIEW, 556, 233, "Ü", "Übersicht über alle\nLastkollektive zum\naktuellen Nachweis"},
    {CODE_COLLECTIVE_GENERATE, 556, 275, "*", "Tabelleninhalt (neu) erzeugen"},
    {CODE_TABLE_NOT_EDITABLE, 556, 318, "-", "Tabelle nicht bearbeiten"},
    {CODE_TABLE_PSI_GAMMA, 556, 343, "╕", "╕/└-Spalten bearbeiten"},
    {CODE_TABLE_FACTOR_PSI, 556, 368, "F", "Faktor-Spalte bearbeiten\n(mit Auswirkung auf ╕)"},
    {CODE_TABLE_FACTOR_GAMMA, 556, 393, "f", "Faktor-Spalte bearbeiten\n(mit Auswirkung auf └)"},
};

// The name of a record's owner, read within its field.
std::string Owner_Name(const Design_Check_Record *check)
{
    // A collective without an owner gets an empty text, so its panel can still be drawn.
    if (!check)
        return "";
    return std::string(check->name, strnlen(check->name, CHECK_NAME_WIDTH));
}

}  // namespace

std::string Field_Name(const char *field, int width)
{
    // The length is limited to the field width first, because a name that fills its field has no
    // terminating byte.
    std::string s(field, strnlen(field, static_cast<size_t>(width)));
    // Only blanks at the end go; leading and inner ones stay. A field of nothing but blanks ends
    // as an empty string, which the test for empty catches before back() is called.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The target holds CHECK_NAME_WIDTH + 1 bytes, so width must not exceed CHECK_NAME_WIDTH. The
// names of rules and collectives pass through the same buffer with their own width.
void Copy_Name_To_Panel(const char *field, int width)
{
    // With a full field n equals width, and the terminator lands one byte behind the copied text.
    // That is the byte the buffer has in addition to the name width.
    const size_t n = strnlen(field, static_cast<size_t>(width));
    std::memcpy(Manager_Panels.name, field, n);
    Manager_Panels.name[n] = '\0';
}

// ---- drawing ---------------------------------------------------------------------

void Fill_Panel_Area() { Panel_Box(PANEL_LEFT, PANEL_TOP, PANEL_RIGHT, PANEL_BOTTOM, GetQVSColor(-1)); }

// Coordinates are relative to the panel origin. Font and foreground colour are drawing state
// shared with the other drawing code, so both are put back after the text; any negative colour
// means black.
void Panel_Text(int x, int y, const char *text, int font, int colour)
{
    int fg = 0;
    pxQFgc(&fg);
    Pop_RFont(font);
    pxFgc(colour < 0 ? BLACK_CI : colour);
    pxText(X(x), Y(y), text, -1);
    Push_RFont();
    pxFgc(fg);
}

// Saves and restores the foreground colour as Panel_Text does, and takes a negative colour as
// black too.
void Panel_Line(int x1, int y1, int x2, int y2, int colour)
{
    int fg = 0;
    pxQFgc(&fg);
    pxFgc(colour < 0 ? BLACK_CI : colour);
    pxLine(X(x1), Y(y1), X(x2), Y(y2));
    pxFgc(fg);
}

// Unlike text and lines, a box has no fallback for a negative colour: the value goes to the layer
// as it is, so the caller must pass a real colour index.
void Panel_Box(int x1, int y1, int x2, int y2, int colour)
{
    int fg = 0;
    pxQFgc(&fg);
    pxFgc(colour);
    pxRect(X(x1), Y(y1), X(x2), Y(y2));
    pxFgc(fg);
}

// Dark edges at the top and left with white ones at the bottom and right make the area look
// sunken. Swapping the colours would make it look raised.
void Panel_Frame(int x1, int y1, int x2, int y2)
{
    Panel_Line(x1, y1, x2, y1, DGREY_CI);
    Panel_Line(x1, y1, x1, y2, DGREY_CI);
    Panel_Line(x1, y2, x2, y2, WHITE_CI);
    Panel_Line(x2, y1, x2, y2, WHITE_CI);
}

// ---- building --------------------------------------------------------------------

void Build_Check_Panel(int panel_x, int panel_y)
{
    Check_Manager_Panels &p = Manager_Panels;
    // The origin must be set before the first X() or Y() below, since both read it from
    // Manager_Panels.
    p.origin_x = panel_x;
    p.origin_y = panel_y;
    // The field edits p.number directly. The other panels bind their number fields to the same
    // variable, so a show function has to load it before it switches its field on.
    p.check_number = Add_Float_to_PS(X(273), Y(105 + PANEL_FIELD_DROP), 5, "%5.0f", 0, CODE_CHECK_NUMBER, &p.number);
    p.check_name = Add_Text_to_PS(X(329), Y(105 + PANEL_FIELD_DROP), 25, p.name, CHECK_NAME_WIDTH + 1, CODE_CHECK_NAME);
    p.check_active = Add_Logical_Button_to_PS(X(538), Y(103), CHBOX_BUTTON_LAYOUT, CODE_CHECK_ACTIVE, &p.active);
    p.check_annotation = Add_Single_Button_to_PS(X(560), Y(136), 1, CODE_CHECK_ANNOTATION, 0, "A");
    p.check_options = Add_Single_Button_to_PS(X(530), Y(168), 1, CODE_CHECK_OPTIONS, 0, "...");
    // The codes advance by two per slot, so that list and button alternate: slot 0 has 19 and 20,
    // slot 2 has 23 and 24. Every slot is created at panel row 0 here; this function assigns no
    // separate rows.
    for (int k = 0; k < OBJECT_KIND_SLOTS; ++k) {
        p.object_mode_list[k] =
            Add_Stringlist_to_PS(X(275), Y(0), 1, 28, CODE_OBJECT_MODE_1 + 2 * k, &p.object_mode[k]);
        Add_SingleStep_to_Stringlist(p.object_mode_list[k]);
        p.object_select[k] = Add_Single_Button_to_PS(X(540), Y(0), 1, CODE_OBJECT_SELECT_1 + 2 * k, 0, "...");
    }
    // The type panel is a view and not a sheet element, so its handle follows other rules: -1
    // stands for none and 0 is a usable value.
    p.type_view = View_Create(X(275), Y(195), X(570), Y(410), 0, 1);
    // Hiding at the end gives the new widgets their switched-off start state. It also clears the
    // area and sets Current_Check to NULL, so a build must not run while a check is still needed
    // as the current one.
    Hide_Check_Panel();
}

void Build_Rule_Panel(int panel_x, int panel_y)
{
    Check_Manager_Panels &p = Manager_Panels;
    p.origin_x = panel_x;
    p.origin_y = panel_y;
    p.rule_number = Add_Float_to_PS(X(273), Y(105 + PANEL_FIELD_DROP), 4, "%4.0f", 0, CODE_RULE_NUMBER, &p.number);
    p.rule_name = Add_Text_to_PS(X(329), Y(105 + PANEL_FIELD_DROP), 30, p.name, RULE_NAME_WIDTH + 1, CODE_RULE_NAME);
    // Both radio buttons are bound to p.definition and differ in the value they stand for, so that
    // one variable holds the choice.
    p.rule_standard = Add_Alternativ_Button_to_PS(X(327), Y(169), RADIO_BUTTON_LAYOUT, CODE_RULE_STANDARD, 1,
                                                  DEFINITION_STANDARD, &p.definition);
    p.rule_labels[0] = Add_Aligned_Connected_Text_to_Button_of_PS(p.rule_standard, X(344), Y(180), "standard", 0, 0);
    p.rule_user = Add_Alternativ_Button_to_PS(X(406), Y(169), RADIO_BUTTON_LAYOUT, CODE_RULE_USER, 1, DEFINITION_USER,
                                              &p.definition);
    p.rule_labels[1] =
        Add_Aligned_Connected_Text_to_Button_of_PS(p.rule_user, X(423), Y(180), "benutzerdefiniert", 0, 0);
    // The table below is attached to this button, so the button has to exist first.
    p.rule_define = Add_Single_Button_to_PS(X(531), Y(165), 1, CODE_RULE_DEFINE, 0, "...");
    // The layer's tables draw a row every 20 pixels: seven rows fit the panel.
    p.rule_table = Add_Tabel_to_PS(p.rule_define, RULE_TABLE_ROWS, 1);
    // Column 0 shows whole numbers; the loop below adds the four factor columns with two decimals
    // at the x positions in xs.
    p.rule_columns[0] = Add_Doub_Column_to_Tabel(p.rule_table, X(291), Y(271), 3, "%3.0f", 0.0);
    const int xs[4] = {341, 395, 449, 503};
    for (int k = 0; k < 4; ++k)
        p.rule_columns[k + 1] = Add_Doub_Column_to_Tabel(p.rule_table, X(xs[k]), Y(271), 4, "%4.2f", 0.0);
    // Black as the colour of a locked cell keeps the values readable when a column is not
    // editable. One return code for the five columns means the code alone does not tell which
    // column was edited.
    for (int column : p.rule_columns) {
        Set_Column_Deactiv_Color(p.rule_table, column, BLACK_CI);
        Set_Tabel_Column_ReturnCode(p.rule_table, column, CODE_RULE_TABLE);
    }
    Hide_Rule_Panel();
}

void Build_Collective_Panel(int panel_x, int panel_y)
{
    Check_Manager_Panels &p = Manager_Panels;
    p.origin_x = panel_x;
    p.origin_y = panel_y;
    p.collective_number =
        Add_Float_to_PS(X(273), Y(101 + PANEL_FIELD_DROP), 3, "%3.0f", 0, CODE_COLLECTIVE_NUMBER, &p.number);
    p.collective_name =
        Add_Text_to_PS(X(331), Y(101 + PANEL_FIELD_DROP), 30, p.name, RULE_NAME_WIDTH + 1, CODE_COLLECTIVE_NAME);
    // The table hangs on the name field, which therefore has to be created before it.
    p.collective_table = Add_Tabel_to_PS(p.collective_name, COLLECTIVE_TABLE_ROWS, 1);
    const int xs[4] = {280, 334, 401, 480};
    for (int k = 0; k < 4; ++k) {
        // Column 0 is the load case number with start value 0. The other three hold factors with
        // three decimals and start at 1.0, the neutral value of a product.
        p.collective_columns[k] = k == 0
                                      ? Add_Doub_Column_to_Tabel(p.collective_table, X(xs[k]), Y(182), 3, "%3.0f", 0.0)
                                      : Add_Doub_Column_to_Tabel(p.collective_table, X(xs[k]), Y(182), 5, "%5.3f", 1.0);
        Set_Tabel_Column_ReturnCode(p.collective_table, p.collective_columns[k], CODE_COLLECTIVE_TABLE);
    }
    // Only the number column gets its locked colour here. Those of psi, gamma and factor depend on
    // the table mode and are set at each show.
    Set_Column_Deactiv_Color(p.collective_table, p.collective_columns[0], BLACK_CI);
    for (int k = 0; k < COLLECTIVE_BUTTONS; ++k) {
        // Handle k comes from row k, which is the order Show_Collective_Panel relies on when it
        // enables the buttons.
        const Button_Row &b = COLLECTIVE_BUTTON_ROWS[k];
        p.collective_buttons[k] = Add_Single_Button_to_PS(X(b.x), Y(b.y), 1, b.code, 0, b.label);
        Set_Comment_to_Button_PS(p.collective_buttons[k], b.tooltip);
    }
    Hide_Collective_Panel();
}

void Build_Generation_Panel(int panel_x, int panel_y)
{
    Check_Manager_Panels &p = Manager_Panels;
    p.origin_x = panel_x;
    p.origin_y = panel_y;
    // The four controls need no names of their own, since they are only switched together: number,
    // name, edit and run.
    p.generation_controls[0] =
        Add_Float_to_PS(X(275), Y(101 + PANEL_FIELD_DROP), 4, "%4.0f", 0, CODE_GENERATION_NUMBER, &p.number);
    p.generation_controls[1] =
        Add_Text_to_PS(X(331), Y(101 + PANEL_FIELD_DROP), 30, p.name, RULE_NAME_WIDTH + 1, CODE_GENERATION_NAME);
    p.generation_controls[2] = Add_Single_Button_to_PS(X(300), Y(175), 1, CODE_GENERATION_EDIT, 0, "bearbeiten");
    p.generation_controls[3] = Add_Single_Button_to_PS(X(420), Y(175), 1, CODE_GENERATION_RUN, 0, "generieren");
    Hide_Generation_Panel();
}

// ---- switching off ---------------------------------------------------------------

void Hide_Check_Panel()
{
    Check_Manager_Panels &p = Manager_Panels;
    for (int element : {p.check_annotation, p.check_number, p.check_name, p.check_active, p.check_options})
        Switch(element, 0);
    for (int k = 0; k < OBJECT_KIND_SLOTS; ++k) {
        Switch(p.object_mode_list[k], 0);
        Switch(p.object_select[k], 0);
    }
    // The view needs its own test, because Switch would ignore handle 0 and expects a sheet
    // element.
    if (p.type_view >= 0)
        View_Set_Activity(p.type_view, 0);
    // The area is shared by the panels, so this also wipes whatever another panel has drawn there.
    // A show function must therefore hide first and draw afterwards.
    Fill_Panel_Area();
    // The shown record and the current-object pointer are cleared together; Show_Collective_Panel
    // tests either of them to decide whether this panel still has to be hidden.
    p.shown_check = nullptr;
    Current_Check = nullptr;
}

void Hide_Rule_Panel()
{
    Check_Manager_Panels &p = Manager_Panels;
    // The table is switched off as a whole; its columns are not switched one by one.
    for (int element : {p.rule_number, p.rule_name, p.rule_standard, p.rule_user, p.rule_labels[0], p.rule_labels[1],
                        p.rule_define, p.rule_table})
        Switch(element, 0);
    Fill_Panel_Area();
    p.shown_rule = nullptr;
    Current_Extremal_Rule = nullptr;
}

void Hide_Collective_Panel()
{
    Check_Manager_Panels &p = Manager_Panels;
    for (int element : {p.collective_number, p.collective_name, p.collective_table})
        Switch(element, 0);
    for (int element : p.collective_buttons)
        Switch(element, 0);
    Fill_Panel_Area();
    p.shown_collective = nullptr;
    Current_Collective = nullptr;
}

void Hide_Generation_Panel()
{
    for (int element : Manager_Panels.generation_controls)
        Switch(element, 0);
    Fill_Panel_Area();
    Manager_Panels.shown_generation_rule = nullptr;
    Current_Generation_Rule = nullptr;
}

// ---- the collective editor ------------------------------------------------------

void Show_Collective_Panel(Load_Collective_Record *collective)
{
    // NULL leaves the panel on screen and the current records as they are.
    if (!collective)
        return;
    Check_Manager_Panels &p = Manager_Panels;
    // Either sign is enough: a record can be current without its panel being shown, and the other
    // way round. The hides run before any drawing because each one blanks the shared area.
    if (p.shown_check || Current_Check)
        Hide_Check_Panel();
    if (p.shown_rule || Current_Extremal_Rule)
        Hide_Rule_Panel();
    if (p.shown_generation_rule || Current_Generation_Rule)
        Hide_Generation_Panel();
    // Number and name go into the shared buffers before their fields are switched on below, so
    // that the fields come up with the values of this collective.
    p.number = collective->number;
    Copy_Name_To_Panel(collective->name, RULE_NAME_WIDTH);

    Fill_Panel_Area();
    Panel_Frame(261, 71, 601, 426);
    // The heads stand 8 pixels higher than laid out: the layer's cells reach
    // 14 pixels above their baseline at 182.
    Panel_Text(285, 165, "Lastf.");
    Panel_Text(489, 165, "Faktor");
    Panel_Text(272, 92, "Lastkollektiv   (Nummer und Bezeichnung)");
    // The same word drawn again one pixel to the right looks bold. The part in brackets is drawn
    // only once and stays normal; the owner's name below gets the same treatment.
    Panel_Text(273, 92, "Lastkollektiv");
    Panel_Line(275, 153, 588, 153);
    Panel_Text(272, 141, "zum Nachweis:");
    const std::string owner = Owner_Name(collective->owner);
    Panel_Text(360, 141, owner.c_str());
    Panel_Text(361, 141, owner.c_str());
    // These two characters serve as the signs for psi and gamma and stand above the columns at 334
    // and 401. The tooltips of the mode buttons use them too.
    Panel_Text(344, 165, "╕");
    Panel_Text(410, 165, "└");
    Panel_Text(418, 168, "F", RFONT_HINT);
    // The picture behind the buttons (light grey shows the sheet).
    pxDrawTransparentDIB(Private_Picture_Path("nchwlkom.bmp").c_str(), X(557), Y(182), X(600), Y(430), 0, 0, 192, 192,
                         192);
    Panel_Frame(554, 273, 593, 305);
    for (int i = 0; i < COLLECTIVE_TABLE_ROWS; ++i) {
        // The layer's table rows are 20 pixels apart: the signs follow them.
        const int y = 182 + 20 * i - 4;
        // Each row reads as psi times gamma equals factor: a dot of two by two pixels between the
        // first two and the sign before the third. For i = 2, y is 182 + 40 - 4 = 218, so the dot
        // starts at 218 and the sign stands on 222.
        Panel_Text(465, y + 4, "=");
        Panel_Box(396, y, 397, y + 1, BLACK_CI);
    }

    // A collective without a member array counts as empty whatever its member_count says, which
    // gives a table without rows.
    const int n = collective->members ? collective->member_count : 0;
    std::vector<double> number(static_cast<size_t>(n)), psi(static_cast<size_t>(n)), gamma(static_cast<size_t>(n)),
        factor(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Collective_Member &m = collective->members[i];
        number[static_cast<size_t>(i)] = m.load_case;
        psi[static_cast<size_t>(i)] = m.psi;
        gamma[static_cast<size_t>(i)] = m.gamma;
        // The factor is not read from the member but computed for display: psi 0.6 and gamma 1.5
        // show 0.900.
        factor[static_cast<size_t>(i)] = m.psi * m.gamma;
    }
    // The old rows go first, so that a shorter collective does not keep rows of the one shown
    // before.
    Destroy_Tabel_Contents(p.collective_table);
    Fill_Doub_Column_of_Tabel(p.collective_table, p.collective_columns[0], number.data(), n);
    Fill_Doub_Column_of_Tabel(p.collective_table, p.collective_columns[1], psi.data(), n);
    Fill_Doub_Column_of_Tabel(p.collective_table, p.collective_columns[2], gamma.data(), n);
    Fill_Doub_Column_of_Tabel(p.collective_table, p.collective_columns[3], factor.data(), n);

    const int mode = Collective_Table_Mode;
    const int desktop = GetQVSColor(-1);
    // A locked column drawn in the desktop colour disappears. While the factor is edited with
    // effect on psi, psi is the value that follows from it and is hidden; likewise gamma in its
    // mode, and the factor while psi and gamma are edited. In the mode without editing, the three
    // columns stay black.
    Set_Column_Deactiv_Color(p.collective_table, p.collective_columns[1],
                             mode == TABLE_FACTOR_PSI ? desktop : BLACK_CI);
    Set_Column_Deactiv_Color(p.collective_table, p.collective_columns[2],
                             mode == TABLE_FACTOR_GAMMA ? desktop : BLACK_CI);
    Set_Column_Deactiv_Color(p.collective_table, p.collective_columns[3], mode == TABLE_PSI_GAMMA ? desktop : BLACK_CI);
    Switch(p.collective_number, 1);
    Switch(p.collective_name, 1);
    Switch(p.collective_table, 1);
    // Worked through by mode: mode 0 locks the four columns, mode 1 opens number, psi and gamma,
    // and modes 2 and 3 open number and factor. So the product and its two parts are never open at
    // the same time.
    const int column_activity[4] = {mode >= TABLE_PSI_GAMMA ? 1 : -1, mode == TABLE_PSI_GAMMA ? 1 : -1,
                                    mode == TABLE_PSI_GAMMA ? 1 : -1,
                                    mode == TABLE_FACTOR_PSI || mode == TABLE_FACTOR_GAMMA ? 1 : -1};
    for (int k = 0; k < 4; ++k) {
        Switch(p.collective_columns[k], column_activity[k]);
        // Remembered here because the layer cannot be asked for the state of a column.
        p.collective_column_activity[k] = column_activity[k];
    }

    // The flags follow the order of COLLECTIVE_BUTTON_ROWS. Next and previous need a neighbour in
    // the list, and the button of the active mode is locked: in mode 2 the entry at index 7 is
    // false and the other three mode buttons stay usable.
    const bool on[COLLECTIVE_BUTTONS] = {collective->next != nullptr,
                                         collective->prev != nullptr,
                                         true,
                                         true,
                                         true,
                                         mode != TABLE_NOT_EDITABLE,
                                         mode != TABLE_PSI_GAMMA,
                                         mode != TABLE_FACTOR_PSI,
                                         mode != TABLE_FACTOR_GAMMA};
    for (int k = 0; k < COLLECTIVE_BUTTONS; ++k)
        Switch(p.collective_buttons[k], on[k] ? 1 : -1);
    Re_Check_Tabel(p.collective_table);

    // The record becomes the shown and current one only after the hides above, because
    // Hide_Collective_Panel and its siblings reset these pointers.
    p.shown_collective = collective;
    Current_Collective = collective;
    Current_Check = nullptr;
    Current_Extremal_Rule = nullptr;
    Current_Generation_Rule = nullptr;
    // The tree marks the collective under its check; -1 stands for no entry, also for the check
    // when the collective has no owner.
    Set_Check_Tree_Selection(collective->owner ? collective->owner->number : -1, -1, collective->number, -1);
}

// ---- the start panel -------------------------------------------------------------

void Show_Instruction_Panel()
{
    // The four hides run without a test for what is shown. They accept panels that were never
    // built, so this also works on a fresh sheet.
    Hide_Check_Panel();
    Hide_Rule_Panel();
    Hide_Collective_Panel();
    Hide_Generation_Panel();
    Fill_Panel_Area();
    Panel_Text(340, 145, "Klicken Sie auf den nebenstehend");
    Panel_Text(340, 160, "dargestellten Button, um einen");
    Panel_Text(340, 175, "neuen Nachweis zu erzeugen.");
    Draw_TreeViewImage(Get_Check_Tree_Image(TREE_KIND_CHECK), X(320), Y(145), nullptr);
    int fg = 0;
    // The plus sign is drawn with direct layer calls, so the foreground colour is saved and
    // restored here by hand.
    pxQFgc(&fg);
    pxFgc(BLACK_CI);
    pxTkLn(X(300), Y(136), X(309), Y(136), 2);   // the plus sign centred on (304.5, 136.5)
    pxTkLn(X(304), Y(132), X(304), Y(141), 2);
    pxFgc(fg);
    // The second hint makes sense only when the tree has a check to click on, so an empty list
    // leaves it out.
    if (Check_List.head) {
        Panel_Text(340, 220, "Klicken Sie im Baumfenster auf einen");
        Panel_Text(340, 235, "der bereits eingerichteten Nachweise,");
        Panel_Text(340, 250, "um dessen Eigenschaften zu bearbeiten.");
        // A shaft and two short strokes form an arrow with its tip at x 270, pointing left towards
        // the tree.
        Panel_Line(330, 217, 270, 217);
        Panel_Line(270, 217, 276, 213);
        Panel_Line(270, 217, 276, 221);
    }
    Current_Check = nullptr;
    Current_Extremal_Rule = nullptr;
    Current_Collective = nullptr;
    Current_Generation_Rule = nullptr;
}

// ---- messages and colours --------------------------------------------------------

namespace {
// The message is set up first, then titled and filled, and drawn last.
void Alloc_Box(const char *line)
{
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message(line);
    Draw_Message();
}
}  // namespace

void Rule_Alloc_Message() { Alloc_Box("Extremierung kann nicht erzeugt werden!"); }
void Collective_Alloc_Message() { Alloc_Box("Lastkollektiv kann nicht erzeugt werden!"); }

// The numbers are shifted by one: set 1 fetches palette 2, set 3 palette 4. The call is made for
// its set-up effect, and the result is dropped.
void Init_Tree_Colours_1() { Get_Check_Tree_Palette_2(); }
void Init_Tree_Colours_2() { Get_Check_Tree_Palette_3(); }
void Init_Tree_Colours_3() { Get_Check_Tree_Palette_4(); }

void Reset_Manager_Panels()
{
    // Zeroing makes every handle 0, which Switch skips, and every record NULL. The widgets
    // themselves are not destroyed, and the Current_ pointers keep their values.
    Manager_Panels = Check_Manager_Panels{};
    // Zero would count as an existing view, so the value for none has to be set separately.
    Manager_Panels.type_view = -1;
    Collective_Table_Mode = TABLE_NOT_EDITABLE;
}

namespace {
// Runs during static initialisation, so that type_view is already -1 when a panel is hidden for
// the first time.
struct Start {
    Start() { Reset_Manager_Panels(); }
} start;
}  // namespace

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Manager_Panels);
