// The design-check manager dialog (checks/manager/check_manager.h).
#include "checks/manager/check_manager.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actions/action_records.h"
#include "checks/annex_factors.h"
#include "checks/automatic_rules.h"
#include "checks/check_catalogue.h"
#include "checks/check_objects.h"
#include "checks/check_refresh.h"
#include "checks/check_settings.h"
#include "checks/manager/check_sheets.h"
#include "checks/manager/check_tests.h"
#include "checks/manager/check_tree.h"
#include "checks/manager/check_type_sheets.h"
#include "checks/manager/collective_table_dialog.h"
#include "checks/manager/extremal_rule_dialog.h"
#include "checks/manager/generation_dialog.h"
#include "checks/generation_bound.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/host_interface.h"
#include "checks/manager/manager_panels.h"
#include "checks/manager/object_panels.h"
#include "checks/work_lists.h"
#include "common/text_screen.h"
#include "dialog/comment_editor.h"
#include "dialog/view.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

namespace {
constexpr Manage_Checks_Hooks REAL_DIALOGS = {Add_New_Check, Edit_Global_Check_Settings, Check_Checks,
                                              Select_Check_Objects, Edit_Collective_Generation};
}  // namespace

Manage_Checks_Hooks Check_Manager_Hooks = REAL_DIALOGS;

namespace {

enum { SHEET_HALF_W = 346, SHEET_HALF_H = 220, DELETE_KEY = 339, UP_KEY = 328, DOWN_KEY = 336 };

int centre_x = -1, centre_y = -1;
int sheet_rect[4] = {0, 0, 0, 0};
bool fail_next_read_back = false;
Check_Manager_Args manager_args{};
TreeView_Geometry geometry{};
int no_current_object = 0;

// The button bar: 32 x 25 pixels a button, their pictures in the bar the
// sheet draws under them (nchwbuts.bmp), which each takes as its coloured
// layout.
struct Bar_Button {
    int x, code;
    const char *tooltip;
    int handle;
    int activity;
};
Bar_Button bar[] = {
    {10, CODE_NEW_CHECK, "einen neuen\nNachweis erzeugen", 0, 0},
    {47, CODE_NEW_RULE, "eine neue\nExtremierungsvorschrift\nhinzufügen", 0, 0},
    {84, CODE_NEW_COLLECTIVE, "ein neues\nLastkollektiv\nhinzufügen", 0, 0},
    {121, CODE_GENERATE, "Lastkollektive generieren", 0, 0},
    {163, CODE_ANNOTATION_BUTTON, "benutzerdefinierte\nAnmerkungen", 0, 0},
    {200, CODE_DELETE_OBJECT, "aktuelles Objekt\nlöschen", 0, 0},
    {242, CODE_GLOBAL_SETTINGS, "allgemeine Nachweiseinstellungen", 0, 0},
    {279, CODE_TEST_CHECKS, "aktuellen\nZustand\nüberprüfen", 0, 0},
    // Cancelling leaves the dialog without undoing anything: every change
    // made in it stays in the records; only the result is 0.
    {321, CODE_CANCEL_CHECKS, "Nachweisbearbeitung\nabbrechen", 0, 0},
    {358, CODE_CHECKS_HELP, "Hilfe", 0, 0},
    {395, CODE_END_CHECKS, "Ende Nachweise", 0, 0},
};
// A button's place: a picture of 24 x 17 pixels makes it 32 x 25 wide; the
// bar, or a host button's own picture, gives the face.
const unsigned char BUTTON_PLACE_BITS[17 * 3] = {};
const PS_Picture BUTTON_PLACE = {24, 17, 3, BUTTON_PLACE_BITS};
int host_handles[MANAGER_BUTTON_LIMIT] = {0, 0, 0, 0};

Bar_Button *Bar(int code)
{
    for (Bar_Button &b : bar)
        if (b.code == code)
            return &b;
    return nullptr;
}

void Switch_Bar(int code, int activity)
{
    Bar_Button *b = Bar(code);
    if (b && b->handle) {
        Change_Activity_PS(b->handle, activity);
        b->activity = activity;
    }
}

void Message(std::initializer_list<const char *> lines, const char *title = nullptr)
{
    Init_Message();
    if (title)
        Set_Message_Title(title);
    for (const char *line : lines)
        Fill_Message(line);
    Draw_Message();
}

// A neighbouring dialog that this program does not hold: said, nothing done.
void Not_Available(const char *what) { Message({what, "ist in diesem Programm nicht verfügbar."}); }

// The current object's item after the records changed: the items made
// anew with the current object's numbers selected, the item shown.
void Rebuild()
{
    const int buffer_mode = pxBuff(0);
    void **item = nullptr;
    if (Current_Check) {
        Set_Check_Tree_Selection(Current_Check->number, -1, -1, -1);
        item = &Current_Check->tree_item;
    } else if (Current_Extremal_Rule) {
        Set_Check_Tree_Selection(Current_Extremal_Rule->owner->number, Current_Extremal_Rule->number, -1, -1);
        item = &Current_Extremal_Rule->tree_item;
    } else if (Current_Collective) {
        Set_Check_Tree_Selection(Current_Collective->owner->number, -1, Current_Collective->number, -1);
        item = &Current_Collective->tree_item;
    } else if (Current_Generation_Rule) {
        Set_Check_Tree_Selection(Current_Generation_Rule->owner->number, -1, -1, Current_Generation_Rule->number);
        item = &Current_Generation_Rule->tree_item;
    }
    Refresh_Check_Tree();
    if (item)
        Show_Check_Tree_Item(*item);
    pxBuff(buffer_mode);
}

// The panel of the tree's selection (the hint panel without one).
void Show_Selected_Panel()
{
    TreeView_Item *item = Check_Tree_View ? getTreeViewSelection(Check_Tree_View) : nullptr;
    if (!item || !item->user) {
        Show_Instruction_Panel();
        no_current_object = 1;
        return;
    }
    showTreeViewElement(Check_Tree_View, item, 1);
    Check_Tree_Event(Check_Tree_View, item, TREE_EVENT_SELECT, nullptr);
}

// The number typed into a number field: below 1 it becomes 1 (shown so);
// the truncated value, or -1 when it equals the old number.
int Typed_Number(int old_number, int field)
{
    double &v = Manager_Panels.number;
    if (!(v < 2147483648.0)) {
        // Beyond the numbers a record holds (or not a number): the old one stays.
        v = old_number;
        Change_Activity_PS(field, 1);
        return -1;
    }
    if (v < 1) {
        v = 1;
        Change_Activity_PS(field, 1);
    }
    const int number = static_cast<int>(v);
    return number == old_number ? -1 : number;
}

// The typed name into the record's field when it differs (apostrophes
// become backquotes); true when it changed.
bool Take_Name(char *field, int width)
{
    const std::string typed = Field_Name(Manager_Panels.name, width);
    if (typed == Field_Name(field, width))
        return false;
    std::vector<char> text(typed.begin(), typed.end());
    text.push_back('\0');
    Replace_Apostrophes(text.data());
    Set_Record_Name(field, width, text.data());
    return true;
}

// A table read back without memory for its rows: the object keeps its rows.
void Table_Alloc_Message()
{
    Message({"Die Tabelle kann nicht übernommen werden!", "Der bisherige Inhalt bleibt erhalten."},
            "Speicherallokierungsfehler");
}

bool Take_Allocation()
{
    if (fail_next_read_back) {
        fail_next_read_back = false;
        return false;
    }
    return true;
}

std::vector<double> Column_Values(int table, int column, int rows)
{
    std::vector<double> v(static_cast<size_t>(rows));
    if (rows > 0)
        Get_Doub_Column_of_Tabel(table, column, v.data(), rows);
    return v;
}

// A number column's value as the int of a record: the three places take
// "9e9" too, which lies beyond an int (no load case or action has it).
int Column_Number(double v)
{
    if (!(v > -2147483649.0))
        return INT_MIN;
    return v < 2147483648.0 ? static_cast<int>(v) : INT_MAX;
}

// The unfavourable flag of a member that is new in the collective: the
// state of its load case in the working lists (an imperfection, or a load
// case not there, counts unfavourable).
int New_Member_Unfavourable(int load_case)
{
    if (load_case < 0)
        return 1;
    const Work_Load_Case_Row *row = Find_Work_Load_Case(load_case);
    return row ? (row->unfavourable ? 1 : 0) : 1;
}

// Code 42: the collective's members from its table.  The old members stay
// until the new ones are built (a failed allocation keeps them, said in a
// box, and the table shows them again); a member keeps the unfavourable
// flag of the old member of its load case.
void Read_Back_Collective_Table(Load_Collective_Record *collective)
{
    const Check_Manager_Panels &p = Manager_Panels;
    const int table = p.collective_table;
    const int rows = std::max(Inquire_Tabel_Length(table), 0);
    const int scroll = Inquire_Tabel_Scroll(table);
    Collective_Member *fresh = nullptr;
    if (rows > 0) {
        fresh = Take_Allocation()
                    ? static_cast<Collective_Member *>(std::calloc(static_cast<size_t>(rows), sizeof *fresh))
                    : nullptr;
        if (!fresh) {
            Table_Alloc_Message();
            Show_Collective_Panel(collective);
            Set_Tabel_Scroll(table, scroll);
            return;
        }
    }
    const std::vector<double> number = Column_Values(table, p.collective_columns[0], rows),
                              psi = Column_Values(table, p.collective_columns[1], rows),
                              gamma = Column_Values(table, p.collective_columns[2], rows),
                              factor = Column_Values(table, p.collective_columns[3], rows);
    const int old_count = collective->members ? collective->member_count : 0;
    for (int i = 0; i < rows; ++i) {
        const size_t r = static_cast<size_t>(i);
        Collective_Member &m = fresh[i];
        m.load_case = Column_Number(number[r]);
        m.psi = psi[r];
        m.gamma = gamma[r];
        m.factor = factor[r];
        switch (Collective_Table_Mode) {
        case TABLE_PSI_GAMMA: m.factor = m.psi * m.gamma; break;
        case TABLE_FACTOR_PSI:
            if (m.gamma == 0) {
                m.gamma = 1;
                m.psi = m.factor;
            } else {
                m.psi = m.factor / m.gamma;
            }
            break;
        case TABLE_FACTOR_GAMMA:
            if (m.psi == 0) {
                m.psi = 1;
                m.gamma = m.factor;
            } else {
                m.gamma = m.factor / m.psi;
            }
            break;
        default: break;
        }
        m.unfavourable = New_Member_Unfavourable(m.load_case);
        for (int k = 0; k < old_count; ++k)
            if (collective->members[k].load_case == m.load_case) {
                m.unfavourable = collective->members[k].unfavourable;
                break;
            }
    }
    Free_Collective_Members(collective);  // a generated collective's members may lie in its run's pool
    collective->members = fresh;
    collective->member_count = rows;
    Show_Collective_Panel(collective);
    Set_Tabel_Scroll(table, scroll);
}

// Code 30: the rule's rows from its table, the old rows kept until the new
// ones are built.
void Read_Back_Rule_Table(Extremal_Rule_Record *rule)
{
    const Check_Manager_Panels &p = Manager_Panels;
    const int table = p.rule_table;
    const int rows = std::max(Inquire_Tabel_Length(table), 0);
    Factor_Row *fresh = nullptr;
    if (rows > 0) {
        fresh = Take_Allocation() ? static_cast<Factor_Row *>(std::calloc(static_cast<size_t>(rows), sizeof *fresh))
                                  : nullptr;
        if (!fresh) {
            Table_Alloc_Message();
            Show_Rule_Panel(rule);
            return;
        }
    }
    std::vector<double> column[5];
    for (int k = 0; k < 5; ++k)
        column[k] = Column_Values(table, p.rule_columns[k], rows);
    for (int i = 0; i < rows; ++i) {
        const size_t r = static_cast<size_t>(i);
        fresh[i] = Factor_Row{Column_Number(column[0][r]), column[1][r], column[2][r], column[3][r], column[4][r]};
    }
    std::free(rule->rows);
    rule->rows = fresh;
    rule->row_count = rows;
}

// Code 35: a copy of the collective at the end of its check's list.
void Duplicate_Collective(Load_Collective_Record *source)
{
    Design_Check_Record *check = source->owner;
    if (!check)
        return;
    int highest = 0;
    for (const Load_Collective_Record *c = check->collectives.head; c; c = c->next)
        highest = std::max(highest, c->number);
    const int n = source->members ? source->member_count : 0;
    Collective_Member *members = nullptr;
    if (n > 0) {
        members = Take_Allocation()
                      ? static_cast<Collective_Member *>(std::calloc(static_cast<size_t>(n), sizeof *members))
                      : nullptr;
        if (!members) {
            Collective_Alloc_Message();
            return;
        }
        std::memcpy(members, source->members, sizeof *members * static_cast<size_t>(n));
    }
    Load_Collective_Record copy = *source;
    Load_Collective_Record *made = New_Load_Collective(check);
    if (!made) {
        std::free(members);
        Collective_Alloc_Message();
        return;
    }
    // The record's links stay the list's; every other word is the source's.
    copy.prev = made->prev;
    copy.next = made->next;
    *made = copy;
    made->owner = check;
    made->number = highest + 1;
    char name[RULE_NAME_WIDTH + 1];
    std::snprintf(name, sizeof name, "Lastkollektiv %d", made->number);
    Set_Record_Name(made->name, RULE_NAME_WIDTH, name);
    made->members = members;
    made->member_count = n;
    made->tree_item = nullptr;
    check->collective_count++;
    Sort_Collectives_By_Number(check);
    Current_Collective = made;
    Rebuild();
    Show_Collective_Panel(made);
}

// The element one row above or below the selection, with its panel.
void Step_Selection(int rows)
{
    if (!Check_Tree_View)
        return;
    TreeView_Item *at = getTreeViewSelection(Check_Tree_View);
    TreeView_Item *to = at ? getTreeViewElementAtPosition(Check_Tree_View, at, rows) : nullptr;
    if (!to)
        return;
    showTreeViewElement(Check_Tree_View, to, 1);
    Check_Tree_Event(Check_Tree_View, to, TREE_EVENT_SELECT, nullptr);
}

// Codes 33 and 34: the neighbouring collective of the same check.
void Step_Collective(Load_Collective_Record *to)
{
    if (!to)
        return;
    Show_Collective_Panel(to);
    if (Check_Tree_View && to->tree_item) {
        setTreeViewSelection(Check_Tree_View, static_cast<TreeView_Item *>(to->tree_item));
        Show_Check_Tree_Item(to->tree_item);
    }
}

// Code 46: the collectives the rule generates, shown in the overview as if
// they were a collective's list; the generated ones are dropped after.
void List_Generated_Collectives(Generation_Rule_Record *rule)
{
    Load_Generation_Rule(rule);
    Load_Rule_Factors(rule);
    Run_Bounded_Generation(rule, Do_Generate_Lkoms);
    Load_Collective_Record *first = Generated_Collectives_Check.collectives.head;
    if (first) {
        Load_Collective_Record *kept = Current_Collective;
        for (Load_Collective_Record *c = first; c; c = c->next)
            c->owner = &Generated_Collectives_Check;
        if (!Generated_Collectives_Check.type)
            Generated_Collectives_Check.type = rule->owner ? rule->owner->type : nullptr;
        Current_Collective = first;
        Show_Collective_Overview();
        Current_Collective = kept;
    } else {
        Message({"Die Generierungsvorschrift", "ergibt keine Lastkollektive."});
    }
    Reset_Generated_Collectives();
}

// Codes 19 to 24 of the check panel: the object-mode lists and their
// selection buttons (slot k: codes 19 + 2k and 20 + 2k).
void Object_Kind_Code(Design_Check_Record *check, int code)
{
    if ((manager_args.flags & MANAGER_ARGS_NO_OBJECT_KINDS) || !check->type)
        return;
    const int k = (code - CODE_OBJECT_MODE_1) / 2;
    if (k < 0 || k >= check->type->object_kind_count)
        return;
    Check_Manager_Panels &p = Manager_Panels;
    if ((code - CODE_OBJECT_MODE_1) % 2 == 0) {
        check->object_mode[k] = p.object_mode[k];
        Change_Activity_PS(p.object_select[k], p.object_mode[k] == OBJECTS_LISTED ? 1 : -1);
        return;
    }
    if (!Check_Manager_Hooks.select_check_objects) {
        Not_Available("Die Auswahl der Nachweisobjekte");
        return;
    }
    const Object_Kind_Slot &slot = check->type->object_kinds[k];
    const std::string name = Field_Name(slot.name, sizeof slot.name - 1);
    check->object_list[k] =
        Check_Manager_Hooks.select_check_objects(slot.kind_code, name.c_str(), check->object_list[k]);
}

void Annotate(Design_Check_Record *check)
{
    if (!check || !Get_Annotation_Switch())
        return;
    char title[160];
    std::snprintf(title, sizeof title, "Anmerkungen zum Nachweis %d: %s", check->number,
                  Field_Name(check->name, CHECK_NAME_WIDTH).c_str());
    check->annotation = Edit_User_Comment(check->annotation, title);
}

// Button activities set again before each pass.
void Set_Pass_Activities()
{
    int del = 1;
    if (Current_Extremal_Rule && Current_Extremal_Rule->auto_kind)
        del = -1;
    else if (no_current_object ||
             (!Current_Check && !Current_Extremal_Rule && !Current_Collective && !Current_Generation_Rule))
        del = -1;
    else if (Current_Generation_Rule && (manager_args.flags & MANAGER_NO_GENERATION_RULES))
        del = -1;
    Switch_Bar(CODE_DELETE_OBJECT, del);
    Switch_Bar(CODE_ANNOTATION_BUTTON, Current_Check && Get_Annotation_Switch() ? 1 : -1);
}

void Draw_Information(int x0, int y0)
{
    pxDrawTransparentDIB(Private_Picture_Path("infospot.bmp").c_str(), x0 + 353, y0 + 85, x0 + 372, y0 + 125, 201, -1,
                         0, 255, 255);
    const char *const lines[] = {
        "Da den einzelnen Nachweisen Extremierungen",     "und Lastkollektive zugeordnet werden müssen,",
        "die auf bestehende Einwirkungen und Lastfälle",  "Bezug nehmen, ist es unbedingt sinnvoll,",
        "zunächst Einwirkungen und Lastfälle komplett",   "zu beschreiben.",
        "Weitere Informationen zu diesem Themenbereich:", "siehe Online-Hilfe"};
    for (int i = 0; i < 8; ++i)
        Draw_Funny_Text_to_PS(x0 + 355, y0 + 145 + 15 * i, lines[i], RFONT_NORMAL, i >= 6 ? 2 : -1);
}

// The annex's factors applied anew.  The refresh reruns the stored
// generation rules, and the generator forgets the current collective: the
// collective whose panel is shown becomes current again while its check
// still holds it.
void Apply_Factors()
{
    Load_Collective_Record *shown = Current_Collective;
    Apply_EC0_Factors();
    if (!shown || Current_Collective || Current_Check || Current_Extremal_Rule || Current_Generation_Rule)
        return;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next)
        for (Load_Collective_Record *l = c->collectives.head; l; l = l->next)
            if (l == shown && Manager_Panels.shown_collective == shown) {
                Current_Collective = shown;
                return;
            }
}

void Move_Tree(int dx, int dy, int x0, int y0)
{
    const int w = geometry.x2 - geometry.x1, h = geometry.y2 - geometry.y1;
    geometry.x1 = x0 + dx + 11;
    geometry.y1 = y0 + dy + 71;
    geometry.x2 = geometry.x1 + w;
    geometry.y2 = geometry.y1 + h;
    geometry.cx = geometry.px = (geometry.x1 + geometry.x2) / 2;
    geometry.cy = geometry.py = (geometry.y1 + geometry.y2) / 2;
    if (Check_Tree_View)
        redrawTreeViewEx(Check_Tree_View, &geometry);
}

// What the new-check, settings and generation sheets ask of the manager
// while it runs (Manager_Sheet_Hooks).

// The type's place among the types the host's filter accepts, the index
// the description takes.
void Describe_Type(const Check_Type_Record *type, int x1, int y1, int x2, int y2)
{
    int index = 0;
    for (const Check_Type_Record *t = Check_Type_List.head; t && t != type; t = t->next)
        if (Check_Type_Accepted(t->type_id))
            ++index;
    Describe_Check_Type(x1, y1, x2, y2, index);
}

void Detach_Tree() { Clear_Check_Tree_Items(0); }

// The sheet has turned buffered drawing off around it.
void Show_New_Check(Design_Check_Record *check)
{
    Set_Check_Tree_Selection(check->number, -1, -1, -1);
    Refresh_Check_Tree();
    Show_Check_Tree_Item(check->tree_item);
    Show_Check_Panel(check);
    no_current_object = 0;
}

void Settings_Changed()
{
    Redraw_Current_Extremal_Rule();
    Show_Check_Type_Panel();
}

void Refresh_After_Generation(Design_Check_Record *check, Generation_Rule_Record *rule)
{
    const int buffer_mode = pxBuff(0);
    Set_Check_Tree_Selection(check->number, -1, -1, rule ? rule->number : -1);
    Refresh_Check_Tree();
    Show_Check_Tree_Item(rule ? rule->tree_item : check->tree_item);
    pxBuff(buffer_mode);
    if (rule)
        Show_Generation_Rule_Panel(rule);
    else
        Show_Check_Panel(check);
    no_current_object = 0;
}

Check_Sheet_Hooks Manager_Sheet_Routines(unsigned flags)
{
    Check_Sheet_Hooks h{};
    h.choose_type = Choose_Check_Type;
    h.describe_type = Describe_Type;
    h.detach_tree = Detach_Tree;
    h.show_new_check = Show_New_Check;
    h.settings_changed = Settings_Changed;
    h.manager_flags = flags;
    h.show_collective_overview = Show_Collective_Overview;
    h.refresh_after_generation = Refresh_After_Generation;
    return h;
}

}  // namespace

void Check_Manager_Rectangle(int *x1, int *y1, int *x2, int *y2)
{
    *x1 = sheet_rect[0];
    *y1 = sheet_rect[1];
    *x2 = sheet_rect[2];
    *y2 = sheet_rect[3];
}

void Fail_Next_Table_Read_Back() { fail_next_read_back = true; }

int Check_Manager_Button_Activity(int code)
{
    const Bar_Button *b = Bar(code);
    return b && b->handle ? b->activity : 0;
}

void Reset_Check_Manager()
{
    centre_x = centre_y = -1;
    Check_Manager_Hooks = REAL_DIALOGS;
    fail_next_read_back = false;
    no_current_object = 0;
    manager_args = Default_Check_Manager_Args();
}

namespace {

// The sheet's corners as drawn, and how far the user has moved it since.
struct Manager_Frame {
    int x0, y0, x1, y1;
    int dx, dy;
};

// The numbers of the objects selected in the tree when the manager ends.
struct Kept_Selection {
    int check, rule, collective;
};

// The sheet's centre kept from the last run (the screen's centre the first
// time), the catalogue read and the collective table's editor lent to the
// sheets.  False when the catalogue cannot be read.
bool Prepare_Manager()
{
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    if (!Read_Check_Catalogue())
        return false;
    Edit_New_Collective_Table = Edit_Collective_Table;
    return true;
}

// The host's arguments (or the defaults) taken over: the manager's hooks
// for the sheets, the selection to start on, the type filter and the
// features the host masks.
void Take_Manager_Args(const Check_Manager_Args *args)
{
    manager_args = args ? *args : Default_Check_Manager_Args();
    const unsigned flags = manager_args.flags;
    Manager_Sheet_Hooks = Manager_Sheet_Routines(flags);
    Set_Check_Tree_Selection(manager_args.check, manager_args.rule, manager_args.collective,
                             manager_args.generation_rule);
    Check_Type_Filter = manager_args.type_filter;
    if (flags & MANAGER_MASK_FEATURES)
        Check_Feature_Flags &= FEATURE_STEEL | FEATURE_CONCRETE | FEATURE_GAMMA_G_CHOICE | FEATURE_TIMBER;
}

// The sheet "Verwaltung der Nachweise", the whole screen or around the kept
// centre, with the area of the tree and the bar's pictures drawn.
Manager_Frame Open_Manager_Sheet(unsigned flags)
{
    Manager_Frame f{};
    if (flags & MANAGER_FULL_SCREEN) {
        f.x0 = 0;
        f.y0 = 0;
        f.x1 = NPIXEL_X - 1;
        f.y1 = NPIXEL_Y - 1;
        Define_Prop_Sheet(f.x0, f.y0, f.x1, f.y1, 0, 0, "Verwaltung der Nachweise", 130, -1);
        pxFgc(MENUE_CI);
        pxRect(f.x0, f.y0, f.x1, f.y1);
        f.y0 -= 30;
    } else {
        f.x0 = centre_x - SHEET_HALF_W;
        f.y0 = centre_y - SHEET_HALF_H;
        f.x1 = centre_x + SHEET_HALF_W;
        f.y1 = centre_y + SHEET_HALF_H - 1;
        Check_Prop_Sheet_Frames(&f.x0, &f.y0, &f.x1, &f.y1);
        centre_x = f.x0 + SHEET_HALF_W;
        centre_y = f.y0 + SHEET_HALF_H;
        Define_Prop_Sheet(f.x0, f.y0, f.x1, f.y1, 1, 0, "Verwaltung der Nachweise", 130, 1);
    }
    sheet_rect[0] = f.x0;
    sheet_rect[1] = f.y0;
    sheet_rect[2] = f.x1;
    sheet_rect[3] = f.y1;
    Prop_Sheet_Displacement(&f.dx, &f.dy);
    Draw_Funny_Area_to_PS(4, f.x0 + 341, f.y0 + 71, f.x0 + 681, f.y0 + 426, 0);
    pxDrawTransparentDIB(Private_Picture_Path("nchwbuts.bmp").c_str(), f.x0 + 12, f.y0 + 40, f.x0 + 440, f.y0 + 100,
                         201, -1, 192, 192, 192);
    return f;
}

// The buttons of the bar, those the host's flags take out inactive.
void Add_Button_Bar(const Manager_Frame &f, unsigned flags)
{
    for (Bar_Button &b : bar) {
        b.handle = Add_Single_Button_to_PS(f.x0 + b.x, f.y0 + 38, 1, b.code, 0, &BUTTON_PLACE);
        b.activity = 1;
        Set_Button_Style(b.handle, 1, b.tooltip);
    }
    Switch_Bar(CODE_NEW_CHECK, flags & MANAGER_NO_NEW_CHECK ? -1 : 1);
    Switch_Bar(CODE_NEW_RULE, flags & MANAGER_NO_NEW_RULE ? -1 : 1);
    Switch_Bar(CODE_NEW_COLLECTIVE, flags & MANAGER_NO_NEW_COLLECTIVE ? -1 : 1);
    Switch_Bar(CODE_GENERATE, flags & MANAGER_NO_GENERATION ? -1 : 1);
    Switch_Bar(CODE_GLOBAL_SETTINGS, Check_Feature_Flags ? 1 : -1);
}

// The host's own buttons at the right end of the bar, behind a groove.
void Add_Host_Buttons(const Manager_Frame &f)
{
    const int hosts = std::min(Manager_Button_Count(), static_cast<int>(MANAGER_BUTTON_LIMIT));
    for (int i = 0; i < MANAGER_BUTTON_LIMIT; ++i)
        host_handles[i] = 0;
    if (hosts <= 0)
        return;
    const int first = f.x1 - 10 - 37 * hosts;
    pxFgc(GetQVSColor(-2));
    pxLine(first - 6, f.y0 + 38, first - 6, f.y0 + 66);
    pxFgc(GetQVSColor(-3));
    pxLine(first - 5, f.y0 + 38, first - 5, f.y0 + 66);
    for (int i = 0; i < hosts; ++i) {
        // The host's picture file inside the button, as its face; a
        // button whose picture cannot be drawn shows its number.
        const Manager_Button *h = Get_Manager_Button(i);
        const int bx = first + 37 * i;
        const bool picture = h && h->picture[0] != '\0' &&
                             pxDrawTransparentDIB(Private_Picture_Path(h->picture).c_str(), bx, f.y0 + 38, bx + 31,
                                                  f.y0 + 62, 201, -1, 192, 192, 192) == 0;
        host_handles[i] = picture ? Add_Single_Button_to_PS(bx, f.y0 + 38, 1, CODE_HOST_BUTTON_1 + i, 0, &BUTTON_PLACE)
                                  : Add_Single_Button_to_PS(bx, f.y0 + 38, 1, CODE_HOST_BUTTON_1 + i, 0,
                                                            std::to_string(i + 1).c_str());
        Set_Button_Style(host_handles[i], 1, h ? h->tooltip : "");
    }
}

// The four object panels built hidden, no object current yet.
void Build_Object_Panels(const Manager_Frame &f, unsigned flags)
{
    Reset_Manager_Panels();
    Manager_Panels.args_flags = flags;
    Build_Check_Panel(f.x0 + 80, f.y0);
    Build_Rule_Panel(f.x0 + 80, f.y0);
    Build_Collective_Panel(f.x0 + 80, f.y0);
    Build_Generation_Panel(f.x0 + 80, f.y0);
    Set_Text_Button_to_ScrollMode(Manager_Panels.check_name, CHECK_NAME_WIDTH);
    Current_Check = nullptr;
    Current_Extremal_Rule = nullptr;
    Current_Collective = nullptr;
    Current_Generation_Rule = nullptr;
}

// The tree of the checks built and shown in its area, on the manager's
// background colour.
void Show_Checks_Tree(const Manager_Frame &f, const TreeView_Colours &saved_colours)
{
    Check_Tree_Enabled = 1;
    Build_Checks_Tree(1);
    geometry = TreeView_Geometry{};
    geometry.x1 = f.x0 + 11;
    geometry.y1 = f.y0 + 71;
    geometry.x2 = f.x0 + 332;
    geometry.y2 = f.y0 + 427;
    geometry.cx = geometry.px = (geometry.x1 + geometry.x2) / 2;
    geometry.cy = geometry.py = (geometry.y1 + geometry.y2) / 2;
    geometry.code = CODE_CHECK_TREE;
    geometry.callback = Check_Tree_Event;
    if (Check_Tree_View) {
        TreeView_Colours colours = saved_colours;
        colours.background = Nearest_Color_Index(255, 251, 240);
        setTreeViewColours(&colours);
        activateTreeView(Check_Tree_View, &geometry);
        setTreeViewActivity(Check_Tree_View, 1);
    }
}

// The sheet's break, move and key codes set, the sheet activated and the
// information beside the tree drawn.
void Activate_Manager_Sheet(const Manager_Frame &f, int buffer_mode)
{
    Set_Windows_Break_Button(CODE_CANCEL_CHECKS);
    Set_MoveButton_ReturnCode(CODE_SHEET_MOVED);
    Set_KeyboardBreakEvent_to_PS(CODE_KEY_EVENT);
    Set_ShortKeyOK_Returnvalue(CODE_END_CHECKS);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffer_mode);
    Draw_Information(f.x0, f.y0);
}

// Without actions or load cases there is nothing to check: said, and 0.
// Otherwise -1 (edit on), the selected object's panel shown, and the
// settings sheet opened first when there is no check yet.
int Start_Editing(unsigned flags)
{
    const char *missing = Work_Actions.count <= 0 ? "Einwirkungen" : Work_Load_Cases.count <= 0 ? "Lastfälle" : nullptr;
    if (missing) {
        Message({"Es sind aktuell", "(noch) keine", missing, "definiert!"});
        return 0;
    }
    if (flags & MANAGER_MASK_FEATURES)
        Global_Check_Settings.snow_altitude = 0;
    no_current_object = 0;
    Show_Selected_Panel();
    if (!Check_List.head) {
        if (Check_Manager_Hooks.settings_sheet)
            Check_Manager_Hooks.settings_sheet();
    }
    return -1;
}

// An event of the tree: the tree follows it, and whether an object is
// current is noted.
void Tree_Event(int code)
{
    if (Check_Tree_View)
        updateTreeView(Check_Tree_View, code);
    no_current_object = !Current_Check && !Current_Extremal_Rule && !Current_Collective && !Current_Generation_Rule;
}

// The bar's buttons, the keys and the sheet's move (true when the code was
// one of them).
bool Bar_Command(int code, const Manager_Frame &f)
{
    switch (code) {
    case CODE_NEW_CHECK:
        // The sheet shows the check it made (Manager_Sheet_Hooks).
        if (Check_Manager_Hooks.new_check_sheet) {
            Check_Manager_Hooks.new_check_sheet();
        } else {
            Not_Available("Das Erzeugen eines neuen Nachweises");
        }
        break;
    case CODE_NEW_RULE: Add_Extremal_Rule_Sheet(); break;
    case CODE_NEW_COLLECTIVE: Add_Load_Collective_Sheet(); break;
    case CODE_GLOBAL_SETTINGS:
        if (Check_Manager_Hooks.settings_sheet) {
            Check_Manager_Hooks.settings_sheet();
            Apply_Factors();
        } else {
            Not_Available("Die allgemeinen Nachweiseinstellungen");
        }
        break;
    case CODE_GENERATE:
        if (Check_Manager_Hooks.generation_dialog)
            Check_Manager_Hooks.generation_dialog(nullptr);
        else
            Not_Available("Die Generierung von Lastkollektiven");
        break;
    case CODE_DELETE_OBJECT:
        if (!no_current_object)
            checks::Delete_Current_Object();
        break;
    case CODE_TEST_CHECKS:
        if (Check_Manager_Hooks.check_tests)
            Check_Manager_Hooks.check_tests();
        else
            Not_Available("Die Überprüfung des aktuellen Zustandes");
        break;
    case CODE_KEY_EVENT:
        if (hitkey() >= 0) {
            const int key = getkey();
            if (key == DELETE_KEY && !no_current_object)
                checks::Delete_Current_Object();
            else if (key == UP_KEY)
                Step_Selection(-1);
            else if (key == DOWN_KEY)
                Step_Selection(1);
        }
        break;
    case CODE_CHECKS_HELP: Helpview(checks::Get_Manager_Help_Key()); break;
    case CODE_SHEET_MOVED: Move_Tree(f.dx, f.dy, f.x0, f.y0); break;
    case CODE_CHECK_ANNOTATION:
    case CODE_ANNOTATION_BUTTON: Annotate(Current_Check); break;
    default: return false;
    }
    return true;
}

// The check panel's fields written into the current check.
bool Check_Panel_Command(int code)
{
    Design_Check_Record *check = Current_Check;
    switch (code) {
    case CODE_CHECK_NUMBER:
        if (check) {
            const int n = Typed_Number(check->number, Manager_Panels.check_number);
            if (n > 0) {
                check->number = n;
                Sort_Checks_By_Number();
                Rebuild();
            }
        }
        break;
    case CODE_CHECK_NAME:
        if (check && Take_Name(check->name, CHECK_NAME_WIDTH))
            Rebuild();
        break;
    case CODE_CHECK_ACTIVE:
        if (check) {
            check->flags = Manager_Panels.active ? (check->flags | CHECK_ACTIVE) : (check->flags & ~CHECK_ACTIVE);
            Show_Check_Panel(check);
        }
        break;
    case CODE_CHECK_OPTIONS:
        if (check && check->type && check->type->option_count > 0)
            Edit_Check_Options(check->type, check->option_value);
        break;
    case CODE_OBJECT_MODE_1:
    case CODE_OBJECT_SELECT_1:
    case CODE_OBJECT_MODE_1 + 2:
    case CODE_OBJECT_SELECT_1 + 2:
    case CODE_OBJECT_MODE_1 + 4:
    case CODE_OBJECT_SELECT_1 + 4:
        if (check)
            Object_Kind_Code(check, code);
        break;
    default: return false;
    }
    return true;
}

// The extremal-rule panel's fields written into the current rule.
bool Rule_Panel_Command(int code)
{
    Extremal_Rule_Record *rule = Current_Extremal_Rule;
    switch (code) {
    case CODE_RULE_NUMBER:
        if (rule) {
            const int n = Typed_Number(rule->number, Manager_Panels.rule_number);
            if (n > 0) {
                rule->number = n;
                Sort_Extremal_Rules_By_Number(rule->owner);
                Rebuild();
            }
        }
        break;
    case CODE_RULE_NAME:
        if (rule && Take_Name(rule->name, RULE_NAME_WIDTH))
            Rebuild();
        break;
    case CODE_RULE_STANDARD:
        if (rule && rule->definition != DEFINITION_STANDARD)
            Set_Rule_Definition(DEFINITION_STANDARD);
        break;
    case CODE_RULE_USER:
        if (rule && rule->definition != DEFINITION_USER)
            Set_Rule_Definition(DEFINITION_USER);
        break;
    case CODE_RULE_DEFINE:
        if (rule && rule->owner && rule->owner->type) {
            Edit_Extremal_Rule_Factors(rule->owner, rule);
            Show_Rule_Panel(rule);
        }
        break;
    case CODE_RULE_TABLE:
        if (rule)
            Read_Back_Rule_Table(rule);
        break;
    default: return false;
    }
    return true;
}

// The collective panel's fields and buttons on the current collective.
bool Collective_Panel_Command(int code)
{
    Load_Collective_Record *collective = Current_Collective;
    switch (code) {
    case CODE_COLLECTIVE_NUMBER:
        if (collective) {
            const int n = Typed_Number(collective->number, Manager_Panels.collective_number);
            if (n > 0) {
                collective->number = n;
                Sort_Collectives_By_Number(collective->owner);
                Rebuild();
                Show_Collective_Panel(collective);
            }
        }
        break;
    case CODE_COLLECTIVE_NAME:
        if (collective && Take_Name(collective->name, RULE_NAME_WIDTH)) {
            Sort_Collectives_By_Number(collective->owner);
            Rebuild();
        }
        break;
    case CODE_COLLECTIVE_NEXT:
        if (collective)
            Step_Collective(collective->next);
        break;
    case CODE_COLLECTIVE_PREVIOUS:
        if (collective)
            Step_Collective(collective->prev);
        break;
    case CODE_COLLECTIVE_DUPLICATE:
        if (collective)
            Duplicate_Collective(collective);
        break;
    case CODE_COLLECTIVE_OVERVIEW:
        if (collective)
            Show_Collective_Overview();
        break;
    case CODE_TABLE_NOT_EDITABLE:
    case CODE_TABLE_PSI_GAMMA:
    case CODE_TABLE_FACTOR_PSI:
    case CODE_TABLE_FACTOR_GAMMA:
        if (collective) {
            Collective_Table_Mode = code == CODE_TABLE_NOT_EDITABLE ? TABLE_NOT_EDITABLE
                                    : code == CODE_TABLE_PSI_GAMMA  ? TABLE_PSI_GAMMA
                                    : code == CODE_TABLE_FACTOR_PSI ? TABLE_FACTOR_PSI
                                                                    : TABLE_FACTOR_GAMMA;
            Show_Collective_Panel(collective);
        }
        break;
    case CODE_COLLECTIVE_GENERATE:
        if (collective && collective->owner && collective->owner->type) {
            Edit_Collective_Table(collective->owner->type, collective);
            Show_Collective_Panel(collective);
        }
        break;
    case CODE_COLLECTIVE_TABLE:
        if (collective)
            Read_Back_Collective_Table(collective);
        break;
    default: return false;
    }
    return true;
}

// The generation-rule panel's fields and buttons on the current rule.
bool Generation_Panel_Command(int code)
{
    Generation_Rule_Record *generation = Current_Generation_Rule;
    switch (code) {
    case CODE_GENERATION_NUMBER:
        if (generation) {
            const int n = Typed_Number(generation->number, Manager_Panels.generation_controls[0]);
            if (n > 0) {
                generation->number = n;
                Sort_Generation_Rules_By_Number(generation->owner);
                Rebuild();
            }
        }
        break;
    case CODE_GENERATION_NAME:
        if (generation && Take_Name(generation->name, RULE_NAME_WIDTH))
            Rebuild();
        break;
    case CODE_GENERATION_EDIT:
        if (generation) {
            if (Check_Manager_Hooks.generation_dialog)
                Check_Manager_Hooks.generation_dialog(generation);
            else
                Not_Available("Die Generierung von Lastkollektiven");
        }
        break;
    case CODE_GENERATION_RUN:
        if (generation)
            List_Generated_Collectives(generation);
        break;
    default: return false;
    }
    return true;
}

// A host button's routine, and the annex's factors applied after it.
bool Host_Button_Command(int code)
{
    if (code < CODE_HOST_BUTTON_1 || code - CODE_HOST_BUTTON_1 >= MANAGER_BUTTON_LIMIT)
        return false;
    const Manager_Button *h = Get_Manager_Button(code - CODE_HOST_BUTTON_1);
    if (h && h->callback)
        h->callback();
    Apply_Factors();
    return true;
}

// One command of the sheet carried out: 0 for the break, 1 for "Ende
// Nachweise", -1 to go on editing.
int Manager_Command(int code, const Manager_Frame &f)
{
    if (code == CODE_CANCEL_CHECKS)
        return 0;
    if (code == CODE_END_CHECKS)
        return 1;
    if (!Bar_Command(code, f) && !Check_Panel_Command(code) && !Rule_Panel_Command(code) &&
        !Collective_Panel_Command(code) && !Generation_Panel_Command(code))
        Host_Button_Command(code);
    return -1;
}

// The sheet's edits until the user leaves; the last code in *code.
int Edit_Manager_Sheet(const Manager_Frame &f, int *code)
{
    int result = -1;
    while (result < 0) {
        Set_Pass_Activities();
        *code = Edit_Prop_Sheet();
        Manager_Panels.origin_x = f.x0 + 80 + f.dx;
        Manager_Panels.origin_y = f.y0 + f.dy;
        if (*code > 50)
            Tree_Event(*code);
        else
            result = Manager_Command(*code, f);
    }
    return result;
}

Kept_Selection Selected_Objects()
{
    return {Check_Tree_Selected[SELECTED_CHECK], Check_Tree_Selected[SELECTED_RULE],
            Check_Tree_Selected[SELECTED_COLLECTIVE]};
}

// The panels hidden, the tree emptied, the sheet taken down and the
// caller's tree colours put back.
void Close_Manager_Sheet(const TreeView_Colours &saved_colours)
{
    if (Current_Check)
        Hide_Check_Panel();
    if (Current_Extremal_Rule)
        Hide_Rule_Panel();
    if (Current_Collective)
        Hide_Collective_Panel();
    if (Current_Generation_Rule)
        Hide_Generation_Panel();
    Clear_Check_Tree_Items(0);
    if (Manager_Panels.type_view >= 0)
        View_Destroy(Manager_Panels.type_view);
    Manager_Panels.type_view = -1;
    Undefine_Prop_Sheet();
    for (Bar_Button &b : bar)
        b.handle = b.activity = 0;
    Check_Tree_Enabled = 0;
    setTreeViewColours(&saved_colours);
}

// The manager's state of this run dropped and the caller's sheet hooks
// put back.
void Forget_Manager_Run(const Check_Sheet_Hooks &outer_sheet_hooks)
{
    manager_args.flags = 0;
    Manager_Panels.args_flags = 0;
    no_current_object = 0;
    Check_Type_Filter = nullptr;
    Manager_Sheet_Hooks = outer_sheet_hooks;
    Install_Shown_Rule_Redraw(nullptr);
    sheet_rect[0] = sheet_rect[1] = sheet_rect[2] = sheet_rect[3] = 0;
}

}  // namespace

int Manage_Checks_Default() { return Manage_Checks(nullptr); }

int Manage_Checks(Check_Manager_Args *args)
{
    if (!Prepare_Manager())
        return 0;
    TreeView_Colours saved_colours{};
    getTreeViewColours(&saved_colours);
    const Check_Sheet_Hooks outer_sheet_hooks = Manager_Sheet_Hooks;
    Take_Manager_Args(args);
    Install_Shown_Rule_Redraw(Redraw_Shown_Rule);
    const unsigned flags = manager_args.flags;

    const int buffer_mode = pxBuff(0);
    const Manager_Frame frame = Open_Manager_Sheet(flags);
    Add_Button_Bar(frame, flags);
    Add_Host_Buttons(frame);
    Build_Object_Panels(frame, flags);
    Show_Checks_Tree(frame, saved_colours);
    Apply_Factors();
    Build_Rule_Factor_Tables();
    Activate_Manager_Sheet(frame, buffer_mode);

    int code = CODE_CANCEL_CHECKS;
    int result = Start_Editing(flags);
    if (result < 0)
        result = Edit_Manager_Sheet(frame, &code);

    centre_x += frame.dx;
    centre_y += frame.dy;
    if (code == CODE_CANCEL_CHECKS || code == CODE_END_CHECKS)
        Check_Collective_Limit();
    const Kept_Selection kept = Selected_Objects();
    Close_Manager_Sheet(saved_colours);
    if (args && result == 1) {
        args->check = kept.check;
        args->rule = kept.rule;
        args->collective = kept.collective;
    }
    Forget_Manager_Run(outer_sheet_hooks);
    return result;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Check_Manager);
