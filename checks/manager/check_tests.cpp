// The consistency test of the design checks and its dialog
// (checks/manager/check_tests.h).
#include "checks/manager/check_tests.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actions/action_checks.h"
#include "checks/calc_input.h"
#include "checks/check_list.h"
#include "checks/check_objects.h"
#include "checks/factor_tables.h"
#include "checks/host_interface.h"
#include "checks/work_lists.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

// Looks through the design checks for inconsistent data and writes the findings as lines of text
// into a view. Four tests walk Check_List in turn, covering the checks themselves, their extremal
// rules, their collectives and their object lists. They share the y position by pointer, move it
// past what they wrote and return their number of findings. Numbers are looked up in the working
// lists, which must be filled beforehand, or existing load cases read as missing. The tests run on
// a given view or inside a dialog that keeps its centre between openings.
const int FONT_NORMAL = 0x1000, FONT_HINT = 0x1002;
const int STATUS_MARK = 6;  // the character that ends every status line
const int CODE_BREAK = 1;
// The check type whose collectives need not list the permanent loads.
const int TYPE_WITHOUT_PERMANENT_LOADS = 989;

int status_colour = 0, hint_colour = 0;
// Lets a test that is called on its own look the colours up once; the combined runs look them up
// anew each time.
bool colours_known = false;

// While placed is false, x and y carry no position and the dialog starts in the middle of the
// screen.
struct Centre {
    bool placed = false;
    int x = 0, y = 0;
};
Centre dialog_centre;

// The kind only selects the type face, bold for a warning and normal for a message. Whether a
// finding counts is decided where it is written.
enum Finding { WARNING, MESSAGE };

void Compute_Colours()
{
    status_colour = Nearest_Color_Index(0, 120, 0);
    hint_colour = Nearest_Color_Index(30, 160, 180);
    colours_known = true;
}

// One finding line at x 10; y takes 15.
void Finding_Line(int view, int *y, Finding kind, const char *format, ...)
{
    // A text longer than 255 characters is cut by vsnprintf, so a long kind name or folder label
    // cannot run past the buffer.
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    View_Add_Text(view, 10, *y, line, kind == WARNING ? FONT_NORMAL | VIEW_STYLE_BOLD : FONT_NORMAL, BLACK_CI, 0);
    *y += 15;
}

// The hint below the warning just written (the pair takes 30).
void Hint_Line(int view, int *y, const char *text)
{
    View_Add_Text(view, 10, *y, text, FONT_HINT, hint_colour, 0);
    *y += 15;
}

// Closes a test: 5 more after findings, else the status line and 20.
int Close_Test(int view, int *y, int count, const char *status_format)
{
    // The count is returned unchanged in both branches, so a test can end with this call. The
    // status line appears only when nothing was counted.
    if (count > 0) {
        *y += 5;
        return count;
    }
    char line[80];
    std::snprintf(line, sizeof line, status_format, STATUS_MARK);
    View_Add_Text(view, 10, *y, line, FONT_NORMAL, status_colour, 0);
    *y += 20;
    return count;
}

// The highest alternative group of a load case: the letter groups 1..10 and
// the alternative folders from 11 on, as many as the structure has.
int Highest_Load_Case_Group()
{
    // Stays 0 when there is no load case or none belongs to a group; the tables sized from it then
    // have just the unused element 0.
    int highest = 0;
    for (int i = 0; i < Work_Load_Cases.count; i++)
        highest = std::max(highest, Work_Load_Cases.rows[i].alt_group);
    return highest;
}

int Slot_Count(const Design_Check_Record *check)
{
    // A check without a type has no slots. Loops bounded by this result may therefore read
    // c->type->object_kinds without testing the type again, and the clamp keeps them inside the
    // slot arrays of the record.
    if (!check->type)
        return 0;
    return std::clamp(check->type->object_kind_count, 0, static_cast<int>(OBJECT_KIND_SLOTS));
}

bool Has_Object_List(const Design_Check_Record *check, int slot)
{
    // Element 0 of an object list is its length and the numbers follow from element 1, so a list
    // that exists but holds 0 there counts as empty.
    return check->object_list[slot] && check->object_list[slot][0] > 0;
}

// The name of alternative group g in a finding: the letter of a letter
// group, the label of the folder whose load cases make up a folder group.
std::string Group_Name(int g, const std::string &folder_label)
{
    // Group 1 gives "A" and group 3 gives "C". A group above the letters takes its folder label,
    // or its plain number when no label was found.
    if (g <= LETTER_GROUP_COUNT)
        return std::string(1, static_cast<char>('A' + g - 1));
    if (!folder_label.empty())
        return folder_label;
    return std::to_string(g);
}

}  // namespace

int Test_Checks(int view, int *y)
{
    if (!colours_known)
        Compute_Colours();
    int count = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next) {
        // A deactivated check gets this one note and none of the tests below. With a negative view
        // number the note does not count, so a caller that only wants the sum does not see a
        // deactivated check as a finding.
        if (!(c->flags & CHECK_ACTIVE)) {
            Finding_Line(view, y, MESSAGE, "Der Nachweis %d ist deaktiviert.", c->number);
            if (view >= 0)
                ++count;
            continue;
        }
        // A generation rule is enough here, even if it has not produced a collective yet.
        const bool combines = c->collectives.head || c->generation_rules.head;
        if (c->rules.head) {
            // With extremal rules present, missing collectives matter only while linear_calc is 0.
            // The warning and its hint count as one finding.
            if (linear_calc == 0 && !combines) {
                Finding_Line(view, y, WARNING, "Dem Nachweis %d sind keine Lastkollektive zugeordnet.", c->number);
                Hint_Line(view, y,
                          "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an");
                ++count;
            }
        } else if (!combines) {
            Finding_Line(view, y, WARNING,
                         "Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
                         c->number);
            ++count;
        }
        const int slots = Slot_Count(c);
        // n starts as the number of slots and loses one for each slot that contributes no object.
        // With two slots, one set to OBJECTS_NONE and one listed but empty, it goes 2, 1, 0: the
        // empty list is reported and then the check with 0 objects as well.
        int n = slots;
        for (int s = 0; s < slots; s++) {
            if (c->object_mode[s] == OBJECTS_LISTED && !Has_Object_List(c, s)) {
                Finding_Line(view, y, WARNING, "Dem Nachweis %d sind keine %s zugeordnet.", c->number,
                             c->type->object_kinds[s].name);
                ++count;
                --n;
            } else if (c->object_mode[s] == OBJECTS_NONE) {
                --n;
            }
        }
        // A type without object kinds also has n at 0, so the slot count is tested first to keep
        // such a check from being reported.
        if (slots > 0 && n == 0) {
            Finding_Line(view, y, WARNING, "Der Nachweis %d wird mit 0 Objekten geführt.", c->number);
            ++count;
        }
    }
    return Close_Test(view, y, count, "Nachweise %c");
}

int Test_Extremal_Rules(int view, int *y)
{
    if (!colours_known)
        Compute_Colours();
    int count = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next)
        for (const Extremal_Rule_Record *r = c->rules.head; r; r = r->next) {
            // An empty table is reported for every kind of definition, which is why this stands
            // before the test for user-defined rules. The continue also keeps the loop below from
            // reading missing rows.
            if (r->row_count <= 0 || !r->rows) {
                Finding_Line(view, y, WARNING, "Nachweis %d - Extremierung %d: Die Tabelle ist leer.", c->number,
                             r->number);
                ++count;
                continue;
            }
            // Only a table the user defined is compared with the working lists and the standard
            // rows.
            if (r->definition != DEFINITION_USER)
                continue;
            for (int i = 0; i < r->row_count; i++) {
                // The same field holds a load case or an action number, depending on by_load_case.
                // Number 7 is thus looked up among the load cases in one rule and among the
                // actions in another.
                const int number = r->rows[i].number;
                if (r->by_load_case && !Find_Work_Load_Case(number)) {
                    Finding_Line(view, y, WARNING, "Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht.",
                                 c->number, r->number, number);
                    ++count;
                } else if (!r->by_load_case && !Find_Work_Action(number)) {
                    Finding_Line(view, y, WARNING, "Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.",
                                 c->number, r->number, number);
                    ++count;
                }
            }
            // The call fills in all five values, but only the row count is needed for the
            // comparison.
            int standard_count = 0, rule = 0, per_load_case = 0, kind = 0, combination = 0;
            Factor_Row *standard =
                Get_Check_Factor_Rows(c, &standard_count, &rule, &per_load_case, &kind, &combination);
            if (Factor_Rows_Differ(r->rows, r->row_count, standard, standard_count)) {
                Finding_Line(view, y, MESSAGE,
                             "Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem Standard.",
                             c->number, r->number);
                // Deviating from the standard is permitted, so like a deactivated check it counts
                // only when there is a view to show it.
                if (view >= 0)
                    ++count;
            }
            // The standard rows belong to this function and are released once per rule. A new
            // early exit between the call and this line would have to release them too.
            std::free(standard);
        }
    return Close_Test(view, y, count, "Extremierungen %c");
}

int Test_Collectives(int view, int *y)
{
    if (!colours_known)
        Compute_Colours();
    int count = 0;
    // Taken over the same rows that are read below, so each alt_group of a row is at most this
    // value and can index the group tables directly.
    const int groups = Highest_Load_Case_Group();
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next) {
        // A check without a type is treated like one that needs the permanent loads.
        const bool needs_permanent = !c->type || c->type->type_id != TYPE_WITHOUT_PERMANENT_LOADS;
        for (const Load_Collective_Record *k = c->collectives.head; k; k = k->next) {
            // The use counts live in the shared working list, not in the collective. They must be
            // cleared for each collective, or a load case listed once in two collectives would
            // read as listed twice. After the test they hold the counts of the last collective.
            for (int i = 0; i < Work_Load_Cases.count; i++)
                Work_Load_Cases.rows[i].use_count = 0;
            int imperfections = 0;
            std::vector<int> group_members(static_cast<size_t>(groups) + 1, 0);
            std::vector<std::string> group_label(static_cast<size_t>(groups) + 1);
            if (k->member_count <= 0 || !k->members) {
                // An empty collective still goes through the tests below, so with two permanent
                // load cases it yields three findings: the empty table and both missing loads.
                Finding_Line(view, y, MESSAGE, "Nachweis %d - Lastkollektiv %d: Die Tabelle ist leer.", c->number,
                             k->number);
                ++count;
            } else {
                for (int i = 0; i < k->member_count; i++) {
                    // The sign tells what the entry refers to: 12 is load case 12, -3 is
                    // imperfection 3, and 0 refers to nothing and is reported as such.
                    const int number = k->members[i].load_case;
                    if (number > 0) {
                        if (Work_Load_Case_Row *row = Find_Work_Load_Case(number)) {
                            row->use_count++;
                        } else {
                            Finding_Line(view, y, WARNING,
                                         "Nachweis %d - Lastkollektiv %d: Der Lastfall %d existiert nicht.", c->number,
                                         k->number, number);
                            ++count;
                        }
                    } else if (number < 0) {
                        if (Find_Work_Imperfection(-number)) {
                            // Counts entries, not different imperfections, so the same one listed
                            // twice also leads to the finding about several imperfections.
                            ++imperfections;
                        } else {
                            Finding_Line(view, y, WARNING,
                                         "Nachweis %d - Lastkollektiv %d: Die Imperfektion %d existiert nicht.",
                                         c->number, k->number, -number);
                            ++count;
                        }
                    } else {
                        Finding_Line(view, y, WARNING, "Nachweis %d - Lastkollektiv %d: Nulleintrag in Nummernspalte.",
                                     c->number, k->number);
                        ++count;
                    }
                }
            }
            // Runs over all load cases rather than the members, because a permanent load that is
            // missing from the collective can only be noticed from this side.
            for (int i = 0; i < Work_Load_Cases.count; i++) {
                const Work_Load_Case_Row &row = Work_Load_Cases.rows[i];
                const bool permanent = row.action_row && row.action_row->type == WORK_PERMANENT;
                if (row.use_count == 0 && permanent && needs_permanent) {
                    Finding_Line(view, y, MESSAGE,
                                 "Nachweis %d - Lastkollektiv %d:  LF:%d (ständige Last) ist nicht aufgeführt.",
                                 c->number, k->number, row.number);
                    ++count;
                } else if (row.use_count >= 2) {
                    Finding_Line(view, y, MESSAGE, "Nachweis %d - Lastkollektiv %d:  LF:%d ist mehrfach aufgeführt.",
                                 c->number, k->number, row.number);
                    ++count;
                }
                const int g = row.alt_group;
                if (row.use_count >= 1 && g >= 1) {
                    // The member count rises for each used row, whether or not it has a folder;
                    // the label comes from the first used row only. Rows are counted, not entries:
                    // load case 5 listed twice adds 1 to its group and is reported as repeated,
                    // while load cases 5 and 6 of one group bring it to 2 and are reported as
                    // alternatives.
                    if (group_members[static_cast<size_t>(g)]++ == 0 && row.folder_row)
                        group_label[static_cast<size_t>(g)] = row.folder_row->label;
                }
            }
            for (int g = 1; g <= groups; g++)
                if (group_members[static_cast<size_t>(g)] > 1) {
                    Finding_Line(
                        view, y, MESSAGE,
                        "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastfälle der alt. Gruppe %s aufgeführt.",
                        c->number, k->number, Group_Name(g, group_label[static_cast<size_t>(g)]).c_str());
                    ++count;
                }
            if (imperfections > 1) {
                Finding_Line(view, y, MESSAGE,
                             "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Imperfektionen aufgeführt.", c->number,
                             k->number);
                ++count;
            }
        }
        // The block keeps only the negated count of a stopped run, not why
        // it stopped; its collectives are incomplete, which the
        // calculation would otherwise not tell.
        for (const Generation_Rule_Record *g = c->generation_rules.head; g; g = g->next)
            if (g->found < 0) {
                // The negated count is turned back for the text, so found = -12 is shown as 12
                // collectives.
                Finding_Line(
                    view, y, WARNING,
                    "Nachweis %d - Generierungsvorschrift %d: die Generierung wurde abgebrochen (%d Lastkollektive).",
                    c->number, g->number, -g->found);
                ++count;
            }
    }
    return Close_Test(view, y, count, "Lastkollektive %c");
}

int Test_Check_Objects(int view, int *y)
{
    if (!colours_known)
        Compute_Colours();
    int count = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next) {
        const int slots = Slot_Count(c);
        for (int s = 0; s < slots; s++) {
            // A missing list is passed over here because Test_Checks already reports it. Lists
            // kept under another object mode are not looked at.
            if (c->object_mode[s] != OBJECTS_LISTED || !c->object_list[s])
                continue;
            const Object_Kind_Slot &slot = c->type->object_kinds[s];
            // A kind whose list the host never made cannot be looked up:
            // every number would read as missing.
            if (!Check_Object_List_Initialised(slot.kind_code))
                continue;
            const int *list = c->object_list[s];
            // Starts at 1 because element 0 is the length. A missing number that stands in the
            // list twice is reported twice.
            for (int i = 1; i <= list[0]; i++)
                if (!Find_Check_Object(list[i], slot.kind_code)) {
                    Finding_Line(view, y, WARNING, "Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.", c->number,
                                 list[i], slot.name);
                    ++count;
                }
        }
    }
    return Close_Test(view, y, count, "Nachweisobjekte %c");
}

int Run_Check_Tests(int view, int *y)
{
    // Looked up on every run, so the colours do not depend on an earlier call.
    Compute_Colours();
    // The tests are separate statements because each one writes from the y the one before it left;
    // inside a single sum their order would not be fixed.
    int sum = Test_Checks(view, y);
    sum += Test_Extremal_Rules(view, y);
    sum += Test_Collectives(view, y);
    sum += Test_Check_Objects(view, y);
    // Comes after the tests, and its outcome does not enter the returned sum.
    Check_Collective_Limit();
    return sum;
}

void Check_Checks()
{
    if (!dialog_centre.placed) {
        dialog_centre.x = NPIXEL_X / 2;
        dialog_centre.y = NPIXEL_Y / 2;
        dialog_centre.placed = true;
    }
    // The sheet shrinks on a small screen: 1920 pixels give a width of 560, but 500 pixels give
    // 485.
    const int w = std::min(NPIXEL_X - 15, 560), h = std::min(NPIXEL_Y - 15, 350);
    int x1 = dialog_centre.x - w / 2, y1 = dialog_centre.y - h / 2;
    int x2 = x1 + w, y2 = y1 + h;
    // The corners go in by address and may come back changed, so the view must be laid out from
    // them after this call.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Überpüfung des aktuellen Zustandes", 10, 1);
    const int view = View_Create(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
    Set_Windows_Break_Button(CODE_BREAK);

    Compute_Colours();
    Add_Check_Legend(view, status_colour, hint_colour);
    // Without findings the four status lines take 20 each, so y ends at 185 and the closing
    // sentence stands at 195.
    int y = 105;
    int sum = Test_Checks(view, &y);
    sum += Test_Extremal_Rules(view, &y);
    sum += Test_Collectives(view, &y);
    sum += Test_Check_Objects(view, &y);
    // Deactivated checks and tables that differ from the standard count here if the view number is
    // not negative, so either one suppresses the closing sentence.
    if (sum == 0)
        View_Add_Text(view, 10, y + 10, "keine auf Fehler hinweisende Datenzustände entdeckt.",
                      FONT_NORMAL | VIEW_STYLE_BOLD, status_colour, 0);

    const int buffer_mode = pxBuff(-1);
    Activate_Prop_Sheet();
    View_Finish(view);
    pxBuff(buffer_mode);
    // Other return codes are ignored; only the break button's code, set above, ends the dialog.
    while (Edit_Prop_Sheet() != CODE_BREAK) {}
    // The kept centre is passed by address, so a position stored there is where the dialog opens
    // next time.
    View_Close_Sheet(view, &dialog_centre.x, &dialog_centre.y);
}

// Returns the module to its starting state: the colours are looked up again at the next test and
// the dialog opens in the middle of the screen.
void Reset_Check_Tests()
{
    status_colour = hint_colour = 0;
    colours_known = false;
    dialog_centre = Centre();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Check_Tests);
