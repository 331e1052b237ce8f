// The property panels of the manager dialog (actions/manager/property_panels.h).
// The widgets edit module-level copies; the manager's loop writes them back
// into the record it shows.
#include "actions/manager/property_panels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "actions/folder_ops.h"
#include "platform/gui_library.h"

// Builds the widgets of the manager dialog's panels and the data behind their choice lists. Each
// Define_ function resets its state struct, adds widgets that receive the addresses of that
// struct's fields, and switches them off until an object is shown. The action's eighteen choices
// come from fixed tables: their texts are copied into Action_Choice_Texts for the display norm and
// then tied to the radio buttons, so the buttons must exist first. Set_Panel_Choice_Lists has to
// run before the panels are defined, because the lists of group modes and folder kinds are filled
// from its vectors at that moment.
Action_Panel_State Action_Panel;
Load_Case_Panel_State Load_Case_Panel;
Folder_Panel_State Folder_Panel;
Imperfection_Panel_State Imperfection_Panel;
char Action_Choice_Texts[ACTION_CHOICE_COUNT][ACTION_CHOICE_TEXT_SIZE];

namespace {

// The allowed group modes and folder kinds of the manager's args.
std::vector<int> group_modes = {GROUP_ADDITIVE, GROUP_ALTERNATIVE};
// The panel stores positions in this vector, not FOLDER_ values: kind_choice has to be translated
// through it. The same holds for group_mode_choice and group_modes.
std::vector<int> folder_kinds = {FOLDER_ADDITIVE, FOLDER_ALTERNATIVE, FOLDER_BRIDGE};

// A negative slot means "not looked up yet". The first call stores the nearest palette index,
// later calls return it without a search, so a change of the palette shows only after the slots
// are back at -1.
int Colour_Once(int *slot, int r, int g, int b)
{
    if (*slot < 0)
        *slot = Nearest_Color_Index(r, g, b);
    return *slot;
}
int grey = -1, red = -1, blue = -1, green = -1;
// Kept from Define_Action_Panel because Set_Action_Choice_Texts places the texts later and does
// not receive the origin itself.
int action_x0 = 0, action_y0 = 0;   // the action panel's origin

// The texts per norm 0..5, row by row as the choices; NULL stands for the
// blank of a choice that does not apply.
const char *const CHOICE_TABLE[ACTION_CHOICE_COUNT][6] = {
    {"ständige Lasten", "ständige Lasten", "ständige Lasten", "ständige Lasten", "ständige Lasten", "ständige Lasten"},
    {"veränderliche Lasten", "veränderliche Lasten", "veränderliche Lasten", "veränderliche Lasten",
     "veränderliche Lasten", "veränderliche Lasten"},
    {"Flüssigkeitsdruck/Maschinenlasten", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Zwang", nullptr, nullptr, "Zwang", nullptr, nullptr},
    {"Vorspannung", nullptr, nullptr, nullptr, nullptr, "Vorspannung"},
    {"Sonderlast", "Sonderlast", "Sonderlast", nullptr, nullptr, "Sonderlast"},
    {"Erdbeben", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Nutzlast: Wohn-, Büroräume", "- Wohn-, Büroräume", nullptr, nullptr, nullptr, nullptr},
    {"Nutzlast: Versammlungs-, Verkaufsräume", "- Versammlungs-, Verkaufsräume", nullptr, nullptr, nullptr, nullptr},
    {"Nutzlast: Lagerräume", "- Lagerräume", nullptr, nullptr, nullptr, nullptr},
    {"Verkehrslast: Fahrzeug bis 30 kN", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Verkehrslast: Fahrzeug bis 160 kN", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Verkehrslast: Dachlasten", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Schneelast", "Schneelasten", nullptr, nullptr, nullptr, nullptr},
    {"Windlast", "Windlasten", nullptr, nullptr, nullptr, nullptr},
    {"Temperatur", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Baugrundsetzung", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"sonstige Einwirkungen", "sonstige Einwirkungen", nullptr, nullptr, nullptr, nullptr},
};

// Radio positions of the categories 1..11 (y relative to the origin).
const int CATEGORY_Y[11] = {259, 273, 287, 304, 318, 332, 349, 366, 383, 400, 417};
// Index t belongs to type_code t + 1, so type 3 stands at TYPE_Y[2] = 170.
const int TYPE_Y[7] = {140, 155, 170, 185, 200, 215, 230};

// The order is the meaning: the index is the duration class, both in Duration_Class_Text and in
// the panel's list.
const char *const DURATION_TEXTS[DURATION_CLASS_COUNT] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};

// Returns the handle it was given, so that a widget can be added, switched off and stored in one
// expression.
int Hidden(int handle)
{
    Change_Activity_PS(handle, 0);
    return handle;
}

// bottom counts from the pane origin like the other edges: with y = 10 and ACTION_PANE_BOTTOM the
// rectangle spans y 83 to 528.
void Clear_Pane(int x, int y, int bottom)
{
    // The foreground colour is shared drawing state. It is fetched here and put back after the
    // fill, or later drawing would go on in the background colour.
    int fg = 0;
    pxQFgc(&fg);
    pxFgc(GetQVSColor(-1));
    pxRect(x + PANE_LEFT, y + PANE_TOP, x + PANE_RIGHT, y + bottom);
    pxFgc(fg);
}

// A choice list: the layer's string lists have no drop-down, so a list
// shows its chosen line alone and steps through the others with its step
// buttons (lines: the drop-down's length, kept for the look elsewhere).
int Choice_List(int x, int y, int width, int lines, int code, int *selection)
{
    (void)lines;
    int list = Add_Stringlist_to_PS(x, y, 1, width, code, selection);
    Add_SingleStep_to_Stringlist(list);
    return Hidden(list);
}

// The help buttons share one picture and are told apart by their event code alone.
int Help_Button(int x, int y, int code)
{
    int h = Add_Single_Button_to_PS(x, y, 1, code, 0, &PS_HELP_PICTURE);
    Change_Action_State_PS(h, nullptr);
    Reset_Button_Frame(h);
    return Hidden(h);
}

// The text style of a choice: 1 for types 1, 2, 6, 7 and categories 7..11.
int Choice_Style(int choice)
{
    // Choices count from 0 and the categories start at index 7, so choice 5 is type 6 and choice
    // 13 is category 7. The whole chain of comparisons is the condition of the conditional
    // operator.
    return choice == 0 || choice == 1 || choice == 5 || choice == 6 || choice >= 13 ? 1 : 0;
}

int Choice_Colour(int choice)
{
    if (choice == 5)
        return Panel_Red();
    if (choice == 6)
        return Panel_Blue();
    return BLACK_CI;
}

// Maps the flat choice index to its radio button: 0..6 are the types, 7..17 the categories, so
// choice 9 gives category_buttons[2], category 3. The result is 0 while the panel has not been
// defined.
int Choice_Button(int choice)
{
    return choice < 7 ? Action_Panel.type_buttons[choice] : Action_Panel.category_buttons[choice - 7];
}

// Sorts a doubly linked list by relinking it. The records stay at their addresses, so pointers to
// them held elsewhere remain valid. Equal numbers keep their present order, and an empty list ends
// with both ends null.
template <typename Record>
void Sort_By_Number(Record **first, Record **last)
{
    std::vector<Record *> records;
    for (Record *r = *first; r; r = r->next)
        records.push_back(r);
    std::stable_sort(records.begin(), records.end(),
                     [](const Record *a, const Record *b) { return a->number < b->number; });
    // Each record first gets a null next, which the following record's turn overwrites. Only the
    // last one keeps it, whatever the old links were.
    Record *previous = nullptr;
    for (Record *r : records) {
        r->previous = previous;
        r->next = nullptr;
        if (previous)
            previous->next = r;
        previous = r;
    }
    *first = records.empty() ? nullptr : records.front();
    *last = records.empty() ? nullptr : records.back();
}

}  // namespace

int Panel_Grey() { return Colour_Once(&grey, 140, 140, 140); }
int Panel_Red() { return Colour_Once(&red, 200, 0, 0); }
int Panel_Blue() { return Colour_Once(&blue, 0, 0, 200); }
int Panel_Green() { return Colour_Once(&green, 0, 170, 0); }

// A negative count is taken as 0 and gives an empty list. Panels already defined keep their old
// entries, so after a change their stored positions no longer fit these vectors until the panels
// are defined again.
void Set_Panel_Choice_Lists(const int *modes, int mode_count, const int *kinds, int kind_count)
{
    group_modes.assign(modes, modes + std::max(mode_count, 0));
    folder_kinds.assign(kinds, kinds + std::max(kind_count, 0));
}
const std::vector<int> &Panel_Group_Modes() { return group_modes; }
const std::vector<int> &Panel_Folder_Kinds() { return folder_kinds; }

const char *Group_Mode_Text(int mode)
{
    switch (mode) {
    case GROUP_ADDITIVE: return "additiv";
    case GROUP_ALTERNATIVE: return "alternativ";
    case GROUP_SPLIT: return "aufteilen";
    default: return "?????";
    }
}

const char *Folder_Kind_Choice_Text(int kind)
{
    switch (kind) {
    case FOLDER_ADDITIVE: return "allgemein additiv";
    case FOLDER_ALTERNATIVE: return "allgemein alternativ";
    case FOLDER_BRIDGE: return "brückenbauspezifisch";
    case FOLDER_SPLIT: return "aufteilen";
    default: return "?????";
    }
}

const char *Duration_Class_Text(int duration_class)
{
    return duration_class >= 0 && duration_class < DURATION_CLASS_COUNT ? DURATION_TEXTS[duration_class] : nullptr;
}

// Works in two passes: the first renews the text buffers, the second creates a text widget where
// none is attached or hands the new text to the existing one. A repeated call with attach 1
// therefore adds no second widget.
void Set_Action_Choice_Texts(int attach)
{
    // A negative norm keeps the old texts too, since it would index outside the six columns of the
    // table. The second loop still runs and passes the kept texts on.
    if (display_norm >= 0 && display_norm <= 5)
        for (int i = 0; i < ACTION_CHOICE_COUNT; ++i) {
            const char *text = CHOICE_TABLE[i][display_norm];
            // A null pointer must not reach %s, hence the blank. snprintf cuts after 49 bytes and
            // terminates the text.
            std::snprintf(Action_Choice_Texts[i], ACTION_CHOICE_TEXT_SIZE, "%s", text ? text : " ");
        }
    for (int i = 0; i < ACTION_CHOICE_COUNT; ++i) {
        int button = Choice_Button(i);
        if (attach == 1 && button && !Action_Panel.choice_texts[i]) {
            // x = 372 from the sheet's left edge is 300 from the pane origin,
            // where the fatigue box's text stands too, 11 pixels below.
            int y = i < 7 ? TYPE_Y[i] : CATEGORY_Y[i - 7];
            // For choice 8, category 2, CATEGORY_Y[1] is 273, so the text is placed at action_y0 +
            // 284.
            int text = Add_Connected_Text_to_Button_of_PS(button, action_x0 + 300, action_y0 + y + 11,
                                                          Action_Choice_Texts[i], Choice_Style(i));
            Set_TextStyle_of_Button_PS(text, 0x1000, Choice_Style(i), Choice_Colour(i), Panel_Grey());
            Action_Panel.choice_texts[i] = Hidden(text);
        } else if (Action_Panel.choice_texts[i]) {
            Set_Connected_Text_of_PS(Action_Panel.choice_texts[i], Action_Choice_Texts[i]);
        }
    }
}

void Define_Action_Panel(int x, int y)
{
    Action_Panel_State &p = Action_Panel;
    // The reset also sets choice_texts to 0. Without it the call at the end would try to update
    // texts of an earlier sheet instead of attaching new ones.
    p = Action_Panel_State{};
    action_x0 = x;
    action_y0 = y;
    p.has_fatigue = Manager_Settings.show_fatigue != 0;
    p.has_duration = Manager_Settings.show_duration_class != 0;
    p.number_field = Hidden(Add_Float_to_PS(x + 271, y + 101, 3, "%3.0f", 0, CODE_ACTION_NUMBER, &p.number));
    p.name_field = Hidden(Add_Text_to_PS(x + 329, y + 101, ACTION_NAME_WIDTH, p.name, sizeof p.name, CODE_ACTION_NAME));
    // The buttons carry the values 1..7, so the type_code 0 left by the reset matches none of
    // them. The categories below work the same way with 1..11.
    for (int t = 0; t < 7; ++t)
        p.type_buttons[t] = Hidden(Add_Alternativ_Button_to_PS(x + 281, y + TYPE_Y[t], RADIO_BUTTON_LAYOUT,
                                                               CODE_ACTION_TYPE, 1, t + 1, &p.type_code));
    for (int c = 0; c < 11; ++c)
        p.category_buttons[c] = Hidden(Add_Alternativ_Button_to_PS(x + 281, y + CATEGORY_Y[c], RADIO_BUTTON_LAYOUT,
                                                                   CODE_ACTION_CATEGORY, 2, c + 1, &p.psi_category));
    if (p.has_fatigue) {
        p.fatigue_box = Hidden(
            Add_Logical_Button_to_PS(x + 281, y + 453, CHBOX_BUTTON_LAYOUT, CODE_ACTION_FATIGUE, &p.fatigue_flag));
        p.fatigue_text = Hidden(
            Add_Connected_Text_to_Button_of_PS(p.fatigue_box, x + 300, y + 464, "Schwingungserzeugend nach EC2", 0));
        p.fatigue_help = Help_Button(x + 500, y + 452, CODE_FATIGUE_HELP);
    }
    if (p.has_duration) {
        // The duration row takes the fatigue row's place when that one is left out: the list then
        // stands at y + 451, otherwise at y + 477.
        const int r = p.has_fatigue ? 479 : 453;
        p.duration_auto_box =
            Hidden(Add_Logical_Button_to_PS(x + 331, y + r, CHBOX_BUTTON_LAYOUT, CODE_DURATION_AUTO, &p.duration_auto));
        p.duration_auto_text =
            Hidden(Add_Connected_Text_to_Button_of_PS(p.duration_auto_box, x + 350, y + r + 11, "auto", 0));
        p.duration_list = Choice_List(x + 384, y + r - 2, 7, 5, CODE_DURATION_CLASS, &p.duration_class);
        for (const char *text : DURATION_TEXTS)
            Fill_Stringlist_of_PS(p.duration_list, BLACK_CI, text);
        p.duration_help = Help_Button(x + 500, y + r - 1, CODE_DURATION_HELP);
    }
    // Needs the button handles and the origin stored above. With the handles still 0, no text
    // would be attached.
    Set_Action_Choice_Texts(1);
    Clear_Pane(x, y, ACTION_PANE_BOTTOM);
    // The reset emptied the edit values, so they no longer belong to the action shown before.
    Current_Action = nullptr;
}

// The action and folder lists get no entries here, because these depend on the records present.
// Only the group modes, fixed by the manager's args, are filled in.
void Define_Load_Case_Panel(int x, int y)
{
    Load_Case_Panel_State &p = Load_Case_Panel;
    p = Load_Case_Panel_State{};
    p.number_field = Hidden(Add_Float_to_PS(x + 272, y + 101, 4, "%4.0f", 0, CODE_LOAD_CASE_NUMBER, &p.number));
    p.name_field =
        Hidden(Add_Text_to_PS(x + 328, y + 101, ACTION_NAME_WIDTH, p.name, sizeof p.name, CODE_LOAD_CASE_NAME));
    p.action_list = Choice_List(x + 272, y + 164, 29, 10, CODE_LOAD_CASE_ACTION, &p.action_choice);
    p.no_action_box =
        Hidden(Add_Logical_Button_to_PS(x + 488, y + 145, CHBOX_BUTTON_LAYOUT, CODE_LOAD_CASE_NO_ACTION, &p.no_action));
    p.folder_list = Choice_List(x + 272, y + 210, 29, 10, CODE_LOAD_CASE_FOLDER, &p.folder_choice);
    p.group_mode_list = Choice_List(x + 350, y + 257, 10, 10, CODE_LOAD_CASE_GROUP_MODE, &p.group_mode_choice);
    // -1 means no match yet, and the test for it keeps the first match if a mode occurs twice.
    // With the modes 1, 2 and a last mode of 2 the choice becomes 1. A last mode that is not
    // allowed leaves it at -1.
    p.group_mode_choice = -1;
    for (size_t i = 0; i < group_modes.size(); ++i) {
        Fill_Stringlist_of_PS(p.group_mode_list, BLACK_CI, Group_Mode_Text(group_modes[i]));
        if (group_modes[i] == Manager_Settings.last_group_mode && p.group_mode_choice < 0)
            p.group_mode_choice = static_cast<int>(i);
    }
    // Letters count from 1: group A is row 0, with its button at y + 308, its text at y + 319 and
    // the value 1 in letter_group.
    for (int i = 0; i < GROUP_COUNT; ++i) {
        p.letter_buttons[i] = Hidden(Add_Alternativ_Button_to_PS(x + 276, y + 308 + 16 * i, RADIO_BUTTON_LAYOUT,
                                                                 CODE_LOAD_CASE_LETTER, 4, i + 1, &p.letter_group));
        p.letter_texts[i] = Hidden(Add_Connected_Text_to_Button_of_PS(p.letter_buttons[i], x + 294, y + 319 + 16 * i,
                                                                      Alternative_Group_Names[i], 0));
        Set_TextStyle_of_Button_PS(p.letter_texts[i], 0x1000, 0, BLACK_CI, Panel_Grey());
    }
}

void Define_Folder_Panel(int x, int y)
{
    Folder_Panel_State &p = Folder_Panel;
    p = Folder_Panel_State{};
    p.name_field = Hidden(Add_Text_to_PS(x + 272, y + 101, FOLDER_NAME_WIDTH, p.name, sizeof p.name, CODE_FOLDER_NAME));
    p.action_list = Choice_List(x + 272, y + 164, 29, 10, CODE_FOLDER_ACTION, &p.action_choice);
    p.parent_list = Choice_List(x + 272, y + 210, 29, 10, CODE_FOLDER_PARENT, &p.parent_choice);
    p.kind_list = Choice_List(x + 272, y + 300, 29, 10, CODE_FOLDER_KIND, &p.kind_choice);
    // Follows the same first-match rule as the group modes. Under the default kinds position and
    // value coincide, but a list holding only kind 2 gives it position 0.
    p.kind_choice = -1;
    for (size_t i = 0; i < folder_kinds.size(); ++i) {
        Fill_Stringlist_of_PS(p.kind_list, BLACK_CI, Folder_Kind_Choice_Text(folder_kinds[i]));
        if (folder_kinds[i] == Manager_Settings.last_folder_kind && p.kind_choice < 0)
            p.kind_choice = static_cast<int>(i);
    }
    // Filled in the order of Bridge_Type_Texts without a translation vector, so bridge_type is
    // directly the index into that table.
    p.bridge_type_list = Choice_List(x + 272, y + 350, 29, 13, CODE_FOLDER_BRIDGE_TYPE, &p.bridge_type);
    for (const char *text : Bridge_Type_Texts)
        Fill_Stringlist_of_PS(p.bridge_type_list, BLACK_CI, text);
    Clear_Pane(x, y, PANE_BOTTOM);
    Current_Folder = nullptr;
}

// The horizontal offsets are 72 larger than those of the load-case panel, which counts from the
// pane origin: the number field is at left + 344 here and at x + 272 there. The vertical offsets
// share one base.
void Define_Imperfection_Panel(int left, int top)
{
    Imperfection_Panel_State &p = Imperfection_Panel;
    p = Imperfection_Panel_State{};
    p.number_field = Hidden(Add_Float_to_PS(left + 344, top + 101, 4, "%4.0f", 0, 39, &p.number));
    p.name_field = Hidden(Add_Text_to_PS(left + 400, top + 101, ACTION_NAME_WIDTH, p.name, sizeof p.name, 40));
    // Both buttons look like check boxes but write different values into the same field, so one
    // choice replaces the other. They also share the event code 41, and only imperfection_type
    // tells which was pressed.
    p.manual_button = Hidden(Add_Alternativ_Button_to_PS(left + 455, top + 145, CHBOX_BUTTON_LAYOUT, 41, 5,
                                                         IMPERFECTION_MANUAL, &p.imperfection_type));
    p.manual_text = Hidden(Add_Connected_Text_to_Button_of_PS(p.manual_button, left + 473, top + 156, "manuell", 0));
    p.eigenvalue_button = Hidden(Add_Alternativ_Button_to_PS(left + 530, top + 145, CHBOX_BUTTON_LAYOUT, 41, 5,
                                                             IMPERFECTION_EIGENVALUE, &p.imperfection_type));
    p.eigenvalue_text =
        Hidden(Add_Connected_Text_to_Button_of_PS(p.eigenvalue_button, left + 548, top + 156, "Eigenwert", 0));
    p.eigenmode_field = Hidden(Add_Float_to_PS(left + 548, top + 230, 5, "%5.0f", 0, 44, &p.eigenmode));
    p.eccentricity_field = Hidden(Add_Float_to_PS(left + 548, top + 260, 5, "%5.2f", 0, 45, &p.extra_eccentricity));
    p.creep_field = Hidden(Add_Float_to_PS(left + 548, top + 290, 5, "%5.2f", 0, 46, &p.creep_coefficient));
    // The table comes first because its columns are added to its handle. Both columns report code
    // 47, so an edit of a number and one of a factor arrive as the same event.
    p.rows_table = Add_Tabel_to_PS(0, 8, -1);
    p.number_column = Add_Doub_Column_to_Tabel(p.rows_table, left + 492, top + 347, 4, "%4.0f", 0);
    p.factor_column = Add_Doub_Column_to_Tabel(p.rows_table, left + 548, top + 347, 5, "%5.3f", 1);
    Set_Tabel_Column_ReturnCode(p.rows_table, p.number_column, 47);
    Set_Tabel_Column_ReturnCode(p.rows_table, p.factor_column, 47);
    Change_Activity_PS(p.number_column, 0);
    Change_Activity_PS(p.factor_column, 0);
}

// A null action lists the folders that belong to no action, and a null excluded folder leaves
// nothing out.
void Fill_Folder_Choice(int list, const Load_Case_Folder_Record *excluded, const Action_Record *action)
{
    Truncate_Stringlist_of_PS(list, nullptr, 10);
    Resize_Stringlist_of_PS(list, Load_Case_Folders.count);
    Fill_Stringlist_of_PS(list, Panel_Green(), "kein Lastfallordner");
    const int steps = Load_Case_Folders.count;
    int index = 0;
    size_t used = 0;
    bool full = false;
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next) {
        // Cleared for every folder, even once the list is full. That is why the loop continues
        // instead of breaking: an index from an earlier fill would otherwise survive.
        f->ordinal = 0;
        if (full || f->action != action)
            continue;
        // The excluded folder and everything inside it are left out; the
        // walk up ends after as many steps as there are folders.
        bool inside = false;
        // If A holds B and B holds C, with A excluded, the walk from C passes B and meets A, so C
        // is left out. The step limit ends the walk if parents form a ring.
        int step = 0;
        for (const Load_Case_Folder_Record *p = f; p && step <= steps; p = p->parent, ++step)
            if (p == excluded) {
                inside = true;
                break;
            }
        if (inside)
            continue;
        // Index 0 belongs to the entry "kein Lastfallordner", so the first folder gets 1.
        f->ordinal = ++index;
        Fill_Stringlist_of_PS(list, BLACK_CI, f->name);
        used += std::strlen(f->name);
        // Tested after the name is added, so the folder that crosses the limit is still listed:
        // 2940 bytes plus a name of 20 gives 2960, and only later folders are dropped.
        full = used > FOLDER_CHOICE_TEXT_LIMIT;
    }
}

void Sort_Actions() { Sort_By_Number(&Actions.first, &Actions.last); }
void Sort_Load_Cases() { Sort_By_Number(&Load_Cases.first, &Load_Cases.last); }

// Only forgets the handles and values; it removes no widget from a sheet and leaves Current_Action
// and Current_Folder as they are.
void Reset_Property_Panels()
{
    Action_Panel = Action_Panel_State{};
    Load_Case_Panel = Load_Case_Panel_State{};
    Folder_Panel = Folder_Panel_State{};
    Imperfection_Panel = Imperfection_Panel_State{};
    std::memset(Action_Choice_Texts, 0, sizeof Action_Choice_Texts);
    grey = red = blue = green = -1;
    action_x0 = action_y0 = 0;
    // These defaults must match the initialisers at the top, or a reset would differ from a fresh
    // start.
    group_modes = {GROUP_ADDITIVE, GROUP_ALTERNATIVE};
    folder_kinds = {FOLDER_ADDITIVE, FOLDER_ALTERNATIVE, FOLDER_BRIDGE};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Property_Panels);
