// The collective-table dialog and the collective overview
// (checks/manager/collective_table_dialog.h).
#include "checks/manager/collective_table_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "checks/check_list.h"
#include "checks/collective_factors.h"
#include "checks/manager/factor_dialog_parts.h"
#include "checks/manager/selection_list.h"
#include "checks/work_lists.h"
#include "common/text_file.h"
#include "common/text_screen.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

// Both centres outlive the calls, so each sheet can open where it was last left. They belong to
// separate sheets and are never shared: table_centre goes through the opening and closing of the
// factor sheet, overview_centre through Show_Collective_Overview.
Factor_Sheet_Centre table_centre, overview_centre;

const char *const kDin18800Texts[2] = {"Hauptkombination", "Nebenkombination"};

// The lists' positions and handles.
struct Dialog {
    // These are 0-based list positions, not the values kept in the record. Rule_Position and its
    // siblings turn record values into positions on opening, and Rule_Of_Position and its siblings
    // turn them back when the table is built. The lists get the addresses of these fields, so the
    // Dialog must stay in place while the sheet is open.
    int rule = 0, lead = 0, kind = 0, combination = 0, variant = 0, din = 0;  // positions
    // The handles are 0 until the lists have been added. The activity methods below may therefore
    // run only after the last list exists.
    int rule_list = 0, lead_list = 0, kind_list = 0, combination_list = 0, gamma_list = 0, din_list = 0;

    bool Service() const { return kind == 1; }
    // The combination and gamma_G lists share one place: one of them (or
    // neither) is shown.
    void Set_Combination_Or_Gamma() const
    {
        // With rule 0 or 1 and kind position 1 the combination list is shown. With rule 0 and
        // another kind it is the gamma_G list, with rule 1 and another kind neither, and from rule
        // 2 on neither. The list that gives way is switched off before the other is switched on,
        // because both occupy the same place.
        if (rule <= 1 && Service()) {
            Change_Activity_PS(gamma_list, -3);
            Change_Activity_PS(combination_list, 1);
        } else {
            Change_Activity_PS(combination_list, -3);
            Change_Activity_PS(gamma_list, rule == 0 && !Service() ? 1 : -3);
        }
    }
    // The activities after a new rule (opening and code 1).
    void Set_For_Rule() const
    {
        Change_Activity_PS(kind_list, rule <= 1 ? 1 : -3);
        Change_Activity_PS(lead_list, rule == 2 || rule == 3 ? -3 : 1);
        // The DIN list first gets 0 for every rule and is raised to 1 at the end for rule 2 alone.
        // Rule 3 also takes its leading value from d.din, but its list stays at 0 here.
        Change_Activity_PS(din_list, 0);
        Set_Combination_Or_Gamma();
        if (rule == 2)
            Change_Activity_PS(din_list, 1);
    }
    // The reset's activities (code 20).
    void Set_For_Standard() const
    {
        // This is not interchangeable with Set_For_Rule: for rules 2 and 3 the gamma and
        // combination lists get 0 here, but -3 there, and the DIN list gets -3 for rule 3 instead
        // of 0.
        Change_Activity_PS(rule_list, 1);
        switch (rule) {
        case 0:
        case 1:
            Change_Activity_PS(lead_list, 1);
            Change_Activity_PS(kind_list, 1);
            Change_Activity_PS(din_list, 0);
            Set_Combination_Or_Gamma();
            break;
        case 2:
        case 3:
            Change_Activity_PS(lead_list, -3);
            Change_Activity_PS(kind_list, -3);
            Change_Activity_PS(gamma_list, 0);
            Change_Activity_PS(combination_list, 0);
            Change_Activity_PS(din_list, rule == 2 ? 1 : -3);
            break;
        default:
            Change_Activity_PS(lead_list, 1);
            Change_Activity_PS(din_list, 0);
            Change_Activity_PS(kind_list, -3);
            Change_Activity_PS(gamma_list, -3);
            Change_Activity_PS(combination_list, -3);
            break;
        }
    }
};

// Rules whose leading field is the DIN 18800 combination.
bool Leading_Is_Combination(int rule_position) { return rule_position == 2 || rule_position == 3; }

// The position among the non-permanent actions of the action at the
// position in the whole list (the non-permanent actions before it).
int Lead_List_Position(int action_position)
{
    // With the actions permanent, variable, variable, position 2 gives 1, since one non-permanent
    // action lies before it. A permanent action's position gives the entry of the next
    // non-permanent one, which may lie one past the end of the list; the caller has to catch that.
    int n = 0;
    for (int i = 0; i < Work_Actions.count && i < action_position; i++)
        n += Work_Actions.rows[i].type > WORK_PERMANENT;
    return n;
}

// The whole list's position of the lead list's entry; 0 without one.
int Action_Position_Of_Lead(int lead)
{
    // The inverse of Lead_List_Position: with permanent, variable, variable, lead 1 skips row 0,
    // passes row 1 as entry 0 and returns 2. The result 0 is also a valid position, so a caller
    // cannot tell from it that the entry was missing.
    for (int i = 0, n = 0; i < Work_Actions.count; i++) {
        if (Work_Actions.rows[i].type <= WORK_PERMANENT)
            continue;
        if (n++ == lead)
            return i;
    }
    return 0;
}

// Carries the collective's members over into the shared work lists, which the selection area
// shows. Earlier marks in the load case rows are overwritten, so nothing is left over from another
// collective.
void Preselect(const Load_Collective_Record &c, bool imperfections)
{
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        Work_Load_Case_Row &row = Work_Load_Cases.rows[i];
        // A load case that is not a member starts unselected but unfavourable. If a load case
        // occurs twice among the members, the later member's flag wins.
        row.selected = 0, row.unfavourable = 1;
        for (int m = 0; m < c.member_count && c.members; m++)
            if (c.members[m].load_case == row.number)
                row.selected = 1, row.unfavourable = c.members[m].unfavourable;
    }
    if (!imperfections)
        return;
    for (int i = 0; i < Work_Imperfections.count; i++) {
        Work_Imperfection_Row &row = Work_Imperfections.rows[i];
        row.selected = 0;
        // Members name an imperfection by its negative number, which keeps it apart from a load
        // case of the same number: imperfection 3 is looked for as -3.
        for (int m = 0; m < c.member_count && c.members; m++)
            row.selected |= c.members[m].load_case == -row.number;
    }
}

}  // namespace

// Runs the sheet until it is cancelled or the table is built. The choices live in the local Dialog
// and the work lists meanwhile; the collective itself is written in the build branch alone, so
// cancelling leaves its settings and members as they were.
void Edit_Collective_Table(const Check_Type_Record *type_record, Load_Collective_Record *collective)
{
    if (!type_record || !collective)
        return;
    const Check_Type_Record &type = *type_record;
    Dialog d;
    // 1. The collective's settings.
    d.rule = Rule_Position(collective->rule);
    d.kind = Kind_Position(collective->kind);
    d.combination = Combination_Position(collective->combination);
    d.variant = std::clamp(collective->variant, 0, 2);
    // The record's leading field has two meanings: under rules 2 and 3 it is the index of the DIN
    // 18800 combination, otherwise a position in the whole action list. It must be read with the
    // rule it was stored with.
    if (Leading_Is_Combination(d.rule)) {
        d.din = std::clamp(collective->leading, 0, 1);
    } else {
        d.lead = std::max(Lead_List_Position(collective->leading), 0);
    }

    int x0, y0;
    Factor_Sheet_Place place;
    Open_Factor_Sheet(&table_centre, "Programmgestütze Erzeugung von Lastkollektiv-Tabellen", &place, &x0, &y0);
    d.rule_list = Add_Factor_Rule_List(x0, y0, type, 6, &d.rule);
    // The same filter and order as in Lead_List_Position and Action_Position_Of_Lead, so that an
    // entry's index means the same action in all three. The vector holds pointers to the work
    // rows' labels, not copies.
    std::vector<const char *> leads;
    for (int i = 0; i < Work_Actions.count; i++)
        if (Work_Actions.rows[i].type > WORK_PERMANENT)
            leads.push_back(Work_Actions.rows[i].label);
    // Catches a stored position with no non-permanent action at or after it. With permanent,
    // variable, permanent and leading 2 the count is 1, but the list has one entry, so the first
    // is taken.
    if (d.lead >= static_cast<int>(leads.size()))
        d.lead = 0;
    d.lead_list = Add_Factor_Choice_List(x0, y0, 108, "führende Einwirkung:", 8, 16, 0, &d.lead, leads.data(),
                                         static_cast<int>(leads.size()), nullptr);
    Add_Factor_Kind_Lists(x0, y0, type, &d.kind, &d.combination, &d.variant, &d.kind_list, &d.combination_list,
                          &d.gamma_list);
    d.din_list = Add_Factor_Choice_List(x0, y0, 206, nullptr, 4, 16, 0, &d.din, kDin18800Texts, 2, nullptr);
    Factor_Dialog_Handles = {d.rule_list, 0, d.kind_list, d.combination_list, d.gamma_list, d.lead_list, d.din_list};
    int title = 0;
    const int area = Add_Factor_Selection_Area(x0, y0, "Auswahl der am Lastkollektiv beteiligten Lastfälle", &title);
    Add_Factor_Footer(x0, y0, "Grundeinstellungen",
                      "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen");
    // Has to follow the creation of the lists, since it works through their handles.
    d.Set_For_Rule();

    // 2. The selection list.
    const bool nonlinear = type.calc_mode == CALC_NONLINEAR;
    Set_Factor_Selection_List(SELECTION_LIST_MODE_LOAD_CASES, nonlinear ? SYMBOLS_AND_IMPERFECTIONS : SYMBOLS_PERMANENT,
                              d.rule);
    // Load cases and actions share the same columns, so the longer of the two lists decides.
    // Imperfections get columns of their own and are added.
    int columns = Factor_Selection_Columns(std::max(Work_Load_Cases.count, Work_Actions.count));
    if (nonlinear)
        columns += Factor_Selection_Columns(Work_Imperfections.count);
    Size_Factor_Selection_Area(area, columns);
    // 3. The members' load cases chosen.
    Preselect(*collective, nonlinear);
    // 4.
    Activate_Factor_Sheet();

    // The last accepted positions, handed to Accept_Factor_Choice with each new choice. Whatever
    // sets a position directly, as the standard reset does, must set its counterpart here too.
    int previous_rule = d.rule, previous_kind = d.kind, previous_combination = d.combination;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        // Brings x0 and y0 up to date after each event, before a redraw or a mouse click in the
        // selection area uses them.
        Follow_Factor_Sheet(place, &x0, &y0);
        switch (code) {
        case FACTOR_CODE_RULE:
            if (Accept_Factor_Choice(type, Type_Allows_Rule(type, d.rule), d.rule_list, &d.rule, &previous_rule)) {
                d.Set_For_Rule();
                // The selection list keeps its own copy of the rule, so it must be updated before
                // the redraw.
                Selection_List_Settings.rule_choice = d.rule;
                Redraw_Factor_Selection(x0, y0);
            }
            break;
        case FACTOR_CODE_KIND:
            if (Accept_Factor_Choice(type, Type_Allows_Kind(type, d.kind), d.kind_list, &d.kind, &previous_kind))
                d.Set_Combination_Or_Gamma();
            break;
        case FACTOR_CODE_COMBINATION:
            Accept_Factor_Choice(type, Type_Allows_Combination(type, d.combination), d.combination_list, &d.combination,
                                 &previous_combination);
            break;
        case FACTOR_CODE_SELECTION: Factor_Selection_Mouse(x0, y0); break;
        case FACTOR_CODE_STANDARD:
            // The rule goes back to the collective's stored one, while kind and combination come
            // from their separate standard fields. The leading choice and the selected load cases
            // are left as they are.
            d.rule = previous_rule = Rule_Position(collective->rule);
            d.kind = previous_kind = Kind_Position(collective->kind_std);
            d.combination = previous_combination = Combination_Position(collective->combination_std);
            d.variant = 0;
            d.Set_For_Standard();
            Change_Activity_PS(d.gamma_list, ActivState_of_Button_PS(d.gamma_list));  // shows variant 0
            Selection_List_Settings.rule_choice = d.rule;
            Redraw_Factor_Selection(x0, y0);
            break;
        case FACTOR_CODE_CANCEL: Close_Factor_Sheet(&table_centre, place); return;
        case FACTOR_CODE_HELP: Helpview("XNCHW_UDEFLKOM"); break;
        case FACTOR_CODE_BUILD: {
            Close_Factor_Sheet(&table_centre, place);
            collective->rule = Rule_Of_Position(d.rule);
            collective->kind = Kind_Of_Position(d.kind);
            collective->combination = Combination_Of_Position(d.combination);
            collective->variant = d.variant;
            // The lead list's index is turned back into a position in the whole action list.
            // Without any non-permanent action the field becomes 0.
            collective->leading = Leading_Is_Combination(d.rule) ? d.din
                                  : leads.empty()                ? 0
                                                                 : Action_Position_Of_Lead(d.lead);
            Free_Collective_Members(collective);  // a generated collective's members may lie in its run's pool
            // The owning check is passed to the table builder through this global, which is set
            // for the one call and cleared directly after it.
            Collective_Table_Check = collective->owner;
            int count = 0;
            Collective_Member *members = Get_Collective_Factor_Table(
                &type, &count, collective->rule, collective->leading, collective->kind, collective->combination,
                collective->variant, Selection_List_Settings.symbol_mode);
            Collective_Table_Check = nullptr;
            // The collective takes the new array. Without one the count is forced to 0, whatever
            // the builder left in count, so that loops over the members stay within bounds.
            collective->members = members;
            collective->member_count = members ? count : 0;
            return;
        }
        default: break;
        }
    }
}

// --- The overview ----------------------------------------------------------------

namespace {

// The colour indices are looked up at the first overview and kept until the module is reset.
struct Overview_Colours {
    bool made = false;
    int values = 0, imperfections = 0, empty = 0;
};
Overview_Colours overview_colours;

// Row n reaches from 44 + 18n down to 62 + 18n with its text baseline at 59 + 18n, 3 above its
// lower line. ROW_H, HEAD_FOOT and FIRST_BASELINE must therefore be changed together.
enum {
    COLUMN_W = 35,
    ROW_H = 18,
    FIRST_BASELINE = 59,
    HEAD_TOP = 25,
    HEAD_FOOT = 44,
    VALUE_FONT = RFONT_NORMAL,
    NAME_FONT = RFONT_NORMAL | RFONT_BOLD
};

// Finds the first member with the number, negative for an imperfection. NULL means the collective
// does not contain it, which the overview shows as a short dash. The pointer leads into the
// collective's own array.
const Collective_Member *Member_Of(const Load_Collective_Record &c, int number)
{
    for (int i = 0; i < c.member_count && c.members; i++)
        if (c.members[i].load_case == number)
            return &c.members[i];
    return nullptr;
}

// Half the text's width is taken off the centre, measured in the font it is drawn in; another font
// would shift the text.
void Centred_Text(int view, int x_centre, int y, const char *text, int font, int colour)
{
    View_Add_Text(view, x_centre - Text_Width_In_Font(text, font) / 2, y, text, font, colour, 0);
}

// One column: its head, its cells, its label under the table.
void Add_Column(int view, const Design_Check_Record &check, int x, int number, int head_number, int head_colour,
                const char *label, int foot)
{
    char text[32];
    std::snprintf(text, sizeof text, head_number < 0 ? "-%d" : "%d", std::abs(head_number));
    Centred_Text(view, x + COLUMN_W / 2, 38, text, VALUE_FONT, head_colour);
    View_Add_Line(view, x, HEAD_TOP, x, foot, BLACK_CI);
    int row = 0;
    // Walks the collectives in the same order as the name column does, which is what keeps a
    // factor beside its collective's name.
    for (const Load_Collective_Record *c = check.collectives.head; c; c = c->next, row++) {
        const int y = FIRST_BASELINE + ROW_H * row;
        if (const Collective_Member *m = Member_Of(*c, number)) {
            std::snprintf(text, sizeof text, "%.2f", m->factor);
            Centred_Text(view, x + COLUMN_W / 2, y, text, VALUE_FONT, overview_colours.values);
        } else {
            View_Add_Line(view, x + 10, y - 4, x + 25, y - 4, overview_colours.empty);
        }
    }
    // The label runs downwards from just below the foot. The widest_label share of the sheet's
    // height makes room for it.
    View_Add_Rotated_Text(view, x + COLUMN_W / 2 + 4, foot + 6, label, VALUE_FONT, head_colour, 270);
}

}  // namespace

void Collective_Overview_Size(int load_cases, int imperfections, int nonlinear, int widest_label, int collectives,
                              int *width, int *height)
{
    *width = COLUMN_W * load_cases + 150;
    // Eight load cases give 35 * 8 + 150 = 430, which becomes 550. Imperfections are added after
    // this minimum, so two of them make it 620.
    if (*width <= 449)
        *width = 550;
    if (nonlinear)
        *width += COLUMN_W * imperfections;
    *height = widest_label + ROW_H * collectives + 135;
}

// Shows a table of the current collective's whole check, one row per collective and one column per
// load case, followed by the imperfections for a nonlinear type. It returns when the sheet is
// closed and changes no collective. Without a current collective, its owner or the owner's type
// nothing is shown.
void Show_Collective_Overview()
{
    const Load_Collective_Record *current = Current_Collective;
    if (!current || !current->owner || !current->owner->type)
        return;
    const Design_Check_Record &check = *current->owner;
    const Check_Type_Record &type = *check.type;
    if (!overview_colours.made) {
        overview_colours.made = true;
        overview_colours.values = Nearest_Color_Index(0, 0, 100);
        overview_colours.imperfections = Nearest_Color_Index(200, 0, 0);
        overview_colours.empty = Nearest_Color_Index(200, 200, 200);
    }
    overview_centre.Ensure();
    const bool nonlinear = type.calc_mode == CALC_NONLINEAR;
    const int imperfections = nonlinear ? Work_Imperfections.count : 0;
    int collectives = 0;
    for (const Load_Collective_Record *c = check.collectives.head; c; c = c->next)
        collectives++;
    int w, h;
    Collective_Overview_Size(Work_Load_Cases.count, Work_Imperfections.count, nonlinear, Work_Load_Cases.widest_label,
                             collectives, &w, &h);
    // The size is capped to the screen less 15 pixels before the corners are worked out from the
    // centre.
    w = std::min(w, NPIXEL_X - 15), h = std::min(h, NPIXEL_Y - 15);
    int x1 = overview_centre.x - w / 2, y1 = overview_centre.y - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The frame call may change the corners, so the centre is worked out again from them, with the
    // same halves as above.
    overview_centre.x = x1 + w / 2, overview_centre.y = y1 + h / 2;
    std::string title;
    if (check.number <= 0) {
        title = "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen";
    } else {
        title = "Übersicht über alle Lastkollektive zum Nachweis: ";
        title += Trim_Blanks(check.name);
    }
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title.c_str(), 20, 1);
    const int view = View_Create(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
    Set_Windows_Break_Button(1);

    // The name column: the widest name + 20.
    int widest = 0;
    for (const Load_Collective_Record *c = check.collectives.head; c; c = c->next)
        widest = std::max(widest, Text_Width_In_Font(Trim_Blanks(c->name), NAME_FONT));
    // Names start at x 10, so the 20 leaves 10 on either side of the widest: a widest name of 100
    // puts the first column at 120.
    const int left = widest + 20;
    // Three collectives give 44 + 18 * 3 = 98, the bottom line of the table and the start of the
    // labels below it.
    const int foot = HEAD_FOOT + ROW_H * collectives;
    const int right = left + COLUMN_W * (Work_Load_Cases.count + imperfections);
    View_Add_Text(view, 15, 35, "Faktoren", VALUE_FONT, overview_colours.values, 0);
    int row = 0;
    for (const Load_Collective_Record *c = check.collectives.head; c; c = c->next, row++) {
        View_Add_Text(view, 10, FIRST_BASELINE + ROW_H * row, Trim_Blanks(c->name), NAME_FONT, BLACK_CI, 0);
        // Row 0 needs no grey line, since the head's black line lies at that height.
        if (row > 0)
            View_Add_Line(view, 0, HEAD_FOOT + ROW_H * row, right, HEAD_FOOT + ROW_H * row, overview_colours.empty);
    }
    const int grey = Selection_List_Unselected_Text();
    // The heading is wider than a single column, so it is left out when there are few load cases.
    if (Work_Load_Cases.count > 2)
        View_Add_Text(view, left + 4, 19, "Lastfälle ....", NAME_FONT, grey, 0);
    // x runs on through both loops, so the imperfections' columns join the last load case without
    // a gap.
    int x = left;
    for (int i = 0; i < Work_Load_Cases.count; i++, x += COLUMN_W) {
        const Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
        Add_Column(view, check, x, c.number, c.number, BLACK_CI, c.label, foot);
    }
    if (imperfections > 0) {
        if (Work_Load_Cases.count > 2)
            View_Add_Text(view, x + 4, 19, "Imperfektionen ....", NAME_FONT, grey, 0);
        for (int i = 0; i < imperfections; i++, x += COLUMN_W) {
            const Work_Imperfection_Row &m = Work_Imperfections.rows[i];
            // The negative number serves both to find the member and as the column's head.
            Add_Column(view, check, x, -m.number, -m.number, overview_colours.imperfections, m.label, foot);
        }
    }
    // The frame: the head's lines, the foot, the column borders.
    for (int y : {int(HEAD_TOP), HEAD_FOOT - 1, int(HEAD_FOOT), foot})
        View_Add_Line(view, 0, y, right, y, BLACK_CI);
    View_Add_Line(view, 0, HEAD_TOP, 0, foot, BLACK_CI);
    View_Add_Line(view, left, HEAD_TOP, left, foot, BLACK_CI);
    View_Add_Line(view, right, HEAD_TOP, right, foot, BLACK_CI);

    Activate_Prop_Sheet();
    View_Finish(view);
    // Codes other than 1 are ignored and the sheet stays open.
    while (Edit_Prop_Sheet() != 1) {}
    // Gets the kept centre by address, so that the sheet's last place can be stored for the next
    // opening.
    View_Close_Sheet(view, &overview_centre.x, &overview_centre.y);
}

// Puts the module's kept state back to its initial values: both sheets lose their remembered
// places, and the next overview looks its colours up again.
void Reset_Collective_Table_Dialog()
{
    table_centre = Factor_Sheet_Centre{};
    overview_centre = Factor_Sheet_Centre{};
    overview_colours = Overview_Colours{};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Collective_Table_Dialog);
