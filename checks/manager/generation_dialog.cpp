// The collective generation dialog and its adoption sheet
// (checks/manager/generation_dialog.h).
#include "checks/manager/generation_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "checks/check_settings.h"
#include "checks/manager/check_sheets.h"
#include "checks/manager/factor_dialog_parts.h"
#include "checks/factor_tables.h"
#include "checks/generation_rules.h"
#include "checks/manager/generation_windows.h"
#include "checks/generator.h"
#include "checks/manager/manager_settings.h"
#include "checks/manager/selection_list.h"
#include "checks/work_lists.h"
#include "common/text_file.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

// The window codes of one page must stay consecutive: Add_Window_Pages hands out base + column and
// Run_Main_Sheet turns code - base back into a window number, so 202 is the middle window of the
// states page.
enum {
    CODE_OK = 2,
    CODE_BREAK = 3,
    CODE_CHECK = 101,
    CODE_RULE = 102,
    CODE_KIND = 103,
    CODE_COMBINATION = 104,
    CODE_ACTION_LIST = 120,
    CODE_STATE_WINDOW = 201,  // 201..203
    CODE_GROUP_WINDOW = 301,  // 301..303
    CODE_FACTOR_PAGE = 401,
    CODE_PAGE_GENERAL = 1001,
    CODE_PAGE_GROUPS = 1002,
    CODE_PAGE_STATES = 1003,
    CODE_PAGE_FACTORS = 1004,
};
// ADOPT_CHOICE is also the value with which the adoption loop starts, so that its first pass draws
// the explanation of the preselected mode as if the user had just chosen it.
enum { ADOPT_CHOICE = 1, ADOPT_OVERVIEW = 2, ADOPT_OK = 10, ADOPT_BREAK = 11 };
// Type ids for which a new generation starts with the leading_unfavourable option off, whatever
// the generation default says; a stored rule brings its own value.
const int TYPES_WITHOUT_LEADING_UNFAVOURABLE[2] = {121, 125};

// A sheet's centre that outlives the sheet. Place sets the middle of the screen once; after that
// the closing code writes x and y directly, and placed keeps them from being overwritten.
struct Centre {
    bool placed = false;
    int x = 0, y = 0;
    void Place()
    {
        if (placed)
            return;
        x = NPIXEL_X / 2;
        y = NPIXEL_Y / 2;
        placed = true;
    }
};
Centre main_centre, adoption_centre;

// A check without a type permits nothing, so callers may pass c->type unchecked.
bool Permits_Mode(const Check_Type_Record *t) { return t && Calc_Mode_In(t->collective_modes); }

// Code 1, 2, 4, 8 as a position 0..3 (0 for another code).
int Position_Of_Code(int code)
{
    // Code 4 matches 1 << 2 and gives 2; a combined code such as 3 matches no single bit and falls
    // through to 0.
    for (int i = 0; i < 4; i++)
        if (code == 1 << i)
            return i;
    return 0;
}

// Each entry of the braces becomes one line of the message, in the order given.
void Message(std::initializer_list<const char *> lines)
{
    Init_Message();
    for (const char *l : lines)
        Fill_Message(l);
    Draw_Message();
}

// The values the dialog edits.
struct Dialog_Values {
    int check_position = 0;
    // List positions, not the bit codes of the check type: rule is compared with the MODE_ values,
    // kind 0 is the ultimate limit state and 1 serviceability. combination changes its meaning
    // with the other two, see Gamma_Pairs. The sheet's lists and boxes hold the addresses of these
    // fields and write into them.
    int rule = 0, kind = 0, combination = 0;
    int without_imperfections = 1, both_signs = 0, several_imperfections = 0, leading_unfavourable = 1,
        main_combinations = 1;
    // 1 while a stored generation rule is edited, 0 for a new generation.
    int editing = 0;
};

// The position is that of the check list on the sheet, which shows the records of Check_List in
// the same order. A negative position or one past the end gives NULL.
Design_Check_Record *Check_At_Position(int position)
{
    int i = 0;
    for (Design_Check_Record *c = Check_List.head; c; c = c->next, i++)
        if (i == position)
            return c;
    return nullptr;
}

// NULL for a position outside the list; Fill_Lists copes with that.
const Check_Type_Record *Type_At(int position)
{
    const Design_Check_Record *c = Check_At_Position(position);
    return c ? c->type : nullptr;
}

// For DIN 1055-100 in the ultimate limit state the third list offers gamma_G variants in place of
// combinations. Filling, defaults and the permission test must all ask this same question, or a
// position would be read in the wrong list.
bool Gamma_Pairs(const Dialog_Values &v) { return v.rule == MODE_DIN1055 && v.kind == 0; }

// Sets rule, kind and combination together and leaves the option values alone.
void Type_Defaults(Dialog_Values &v, const Check_Type_Record *t)
{
    v.rule = Position_Of_Code(t->std_rule);
    v.kind = t->std_kind == LIMIT_SERVICEABILITY ? 1 : 0;
    // Rule and kind have to be set before this test because it reads them. A type whose standard
    // combination is the rare one has a single gamma_G entry, hence position 0; otherwise the
    // global choice, counted from 1, becomes a position, so choice 3 gives 2.
    if (Gamma_Pairs(v))
        v.combination = t->std_combination == COMBINATION_RARE ? 0 : Global_Check_Settings.gamma_g_choice - 1;
    else
        v.combination = Position_Of_Code(t->std_combination);
    // The list has at most three entries: a choice of 0 would give -1 and a combination code 8
    // would give 3, and both fall back to the first entry.
    if (v.combination < 0 || v.combination > 2)
        v.combination = 0;
}

// The state of the open sheet. left and top stay as defined, while dx and dy follow the user's
// moves, so whatever is drawn straight to the screen has to add both. The element handles are kept
// to switch them per page.
struct Main_Sheet {
    int left = 0, top = 0;
    int dx = 0, dy = 0;
    int check_list = 0, rule_list = 0, kind_list = 0, combination_list = 0;
    int boxes[5] = {};
    int action_area = 0, action_escape = 0, action_slider = 0;
    int windows[3] = {}, window_escapes[3] = {};
    int scroller = 0, scroller_slider = 0;
    int factor_escape = 0, factor_view = -1;
    // Indexed by page number 1 to 4; index 0 stays empty.
    std::vector<int> page_elements[5];
    // The page now drawn. 0 means none: setting it makes the next Show_Page draw again even if the
    // same page is wanted.
    int page = 0;
};

// Rebuilds the three lists for the check at check_position. It has to run again whenever the
// check, rule or kind changes, since the colours depend on the type and the third list's content
// on Gamma_Pairs.
void Fill_Lists(Main_Sheet &s, Dialog_Values &v)
{
    const Check_Type_Record *t = Type_At(v.check_position);
    static const char *const rules[4] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch"};
    // Emptied before filling, as the fill calls append and the entries would otherwise pile up
    // with every change.
    Truncate_Stringlist_of_PS(s.rule_list, nullptr, 0);
    // Bit i of the type's mask belongs to list position i: a mask of 5 shows positions 0 and 2 in
    // black and the others in red. Without a type all four are red.
    for (int i = 0; i < 4; i++)
        Fill_Stringlist_of_PS(s.rule_list, t && (t->rule & (1 << i)) ? BLACK_CI : RED_CI, rules[i]);
    Truncate_Stringlist_of_PS(s.kind_list, nullptr, 0);
    for (int i = 0; i < 2; i++)
        Fill_Stringlist_of_PS(s.kind_list, t && (t->check_kind & (1 << i)) ? BLACK_CI : RED_CI, Factor_Kind_Texts[i]);
    Truncate_Stringlist_of_PS(s.combination_list, nullptr, 0);
    // The gamma_G entries are shown in black without a look at the type's combination mask;
    // Choose_List_Value accepts them in the same way.
    if (Gamma_Pairs(v)) {
        if (t && t->std_combination == COMBINATION_RARE) {
            Fill_Stringlist_of_PS(s.combination_list, BLACK_CI, "└(G) = 1.00 / 1.00");
        } else {
            for (const char *text : Factor_Gamma_Texts)
                Fill_Stringlist_of_PS(s.combination_list, BLACK_CI, text);
        }
    } else {
        for (int i = 0; i < 3; i++)
            Fill_Stringlist_of_PS(s.combination_list, t && (t->combination & (1 << i)) ? BLACK_CI : RED_CI,
                                  Factor_Combination_Texts[i]);
    }
}

// Draws straight to the screen at a point relative to the sheet's present corner. The sheet does
// not know these texts, so each drawing of a page has to write them again.
void Text(const Main_Sheet &s, int x, int y, const char *text, int colour = BLACK_CI)
{
    pxFgc(colour);
    Pop_RFont(RFONT_NORMAL);
    pxText(s.left + s.dx + x, s.top + s.dy + y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
}

// Switches the elements of all pages off and those of the wanted page on, refines page 1 by the
// current values, then clears the page's area and redraws elements and texts. A change of the
// values becomes visible only through another call, which callers bring about by setting page to
// 0.
void Draw_Page(Main_Sheet &s, Dialog_Values &v, int page)
{
    for (int p = 1; p <= 4; p++)
        for (int e : s.page_elements[p])
            Change_Activity_PS(e, 0);
    // The factor view is not among the page elements and needs its own switch.
    View_Set_Activity(s.factor_view, page == 4 ? 1 : 0);
    for (int e : s.page_elements[page])
        Change_Activity_PS(e, 1);
    const int imperfections = Work_Imperfections.count;
    if (page == 1) {
        // The check of a stored rule is fixed, so its list is not made active while editing.
        Change_Activity_PS(s.check_list, v.editing ? -1 : 1);
        // The limit state matters for DIN 1055-100 and Eurocode, the first two rules of the list.
        Change_Activity_PS(s.kind_list, v.rule <= MODE_EUROCODE ? 1 : -3);
        // DIN 1055-100 uses the third list for both limit states, with gamma_G variants or
        // combinations; Eurocode uses it for serviceability alone.
        Change_Activity_PS(s.combination_list,
                           v.rule == MODE_DIN1055 || (v.rule == MODE_EUROCODE && v.kind == 1) ? 1 : -3);
        // Leaving imperfections out or giving them both signs needs at least one of them; letting
        // several act at once needs at least two.
        Change_Activity_PS(s.boxes[0], imperfections >= 1 ? 1 : -1);
        Change_Activity_PS(s.boxes[1], imperfections >= 2 ? 1 : -1);
        Change_Activity_PS(s.boxes[4], imperfections >= 1 ? 1 : -1);
        const bool characteristic = v.rule == MODE_CHARACTERISTIC, din18800 = v.rule == MODE_DIN18800;
        // Boxes 2 and 3 lie at the same place on the sheet, so at most one may be on: main
        // combinations for DIN 18800, the leading action for DIN 1055-100 and Eurocode, and
        // neither for characteristic.
        Change_Activity_PS(s.boxes[2], characteristic || din18800 ? 0 : 1);
        Change_Activity_PS(s.boxes[3], din18800 ? 1 : 0);
        // The characteristic rule has no leading actions to choose, so area, escape area and
        // slider go together; an escape area left on would still react to the mouse over an empty
        // place.
        Change_Activity_PS(s.action_area, characteristic ? 0 : 1);
        Change_Activity_PS(s.action_escape, characteristic ? 0 : 1);
        Change_Activity_PS(s.action_slider, characteristic ? 0 : 1);
    }
    // The texts of the page before are drawn over the sheet, not kept by it.
    Px_Screen_Fill(s.left + s.dx + 14, s.top + s.dy + 96, s.left + s.dx + 500, s.top + s.dy + 360, GetQVSColor(-1));
    // The elements are drawn after the fill, which would otherwise wipe them out, and the texts
    // follow last.
    Activate_Prop_Sheet();
    // The register draws its tabs without texts.
    Text(s, 26, 86, "allgemein");
    Text(s, 107, 86, "Faktorisierung");
    Text(s, 216, 86, "Lastfallgruppierungen");
    Text(s, 367, 86, "Die Lastfälle wirken ...");
    switch (page) {
    case 1:
        Text(s, 30, 122, "für den Nachweis");
        Text(s, 30, 169, "Überl.-Regel");
        Text(s, 30, 195, "Nachweistyp");
        Text(s, 30, 222, "Kombi-typ");
        Text(s, 63, 249, "Lastkollektive auch ohne");
        Text(s, 63, 264, "Imperfektionen generieren");
        Text(s, 63, 282, "Imperfektionen (+/-) ansetzen");
        Text(s, 63, 301, "unterschiedliche Imperfektionen");
        Text(s, 63, 316, "können auch gleichzeitig wirken");
        // One line serves both boxes that share this place, so the text must follow the same cases
        // as the box activities above.
        if (v.rule == MODE_DIN18800)
            Text(s, 63, 334, "Hauptkombinationen generieren");
        else if (v.rule != MODE_CHARACTERISTIC)
            Text(s, 63, 334, "mindestens ein Lastfall der führenden");
        if (v.rule != MODE_CHARACTERISTIC)
            Text(s, 294, 160, v.rule == MODE_DIN18800 ? "Einwirkungen" : "führende Einwirkungen");
        break;
    case 2:
        Text(s, 25, 124, "unabhängig, einzeln");
        Text(s, 181, 124, "treten gleichwirkend nur gemeinsam auf");
        Text(s, 26, 348, "Verschieben Sie die Lastfälle von Fenster zu Fenster (Drag and Drop)");
        break;
    case 3:
        Text(s, 25, 124, "günstig und ungünstig");
        Text(s, 181, 124, "... immer ungünstig");
        Text(s, 337, 124, "... immer günstig");
        Text(s, 26, 348, "Verschieben Sie die Lastfälle von Fenster zu Fenster (Drag and Drop)");
        break;
    default: break;
    }
    // Recorded at the end so that Show_Page skips further drawing until another page is wanted or
    // page is set to 0.
    s.page = page;
}

// Gives the drag code the screen rectangles of the three windows: columns at 28, 184 and 340 from
// the sheet's corner, 128 wide and 194 high. The numbers must agree with the areas made in
// Add_Window_Pages. It has to be repeated after a move of the sheet because dx and dy go into it.
void Place_Windows(Main_Sheet &s)
{
    for (int p = 0; p < 3; p++) {
        Window_Geometry.left[p] = s.left + s.dx + 28 + 156 * p;
        Window_Geometry.top[p] = s.top + s.dy + 133;
    }
    Window_Geometry.width = 128;
    Window_Geometry.height = 194;
}

// Copies the edited values into the global settings. Changes on the sheet do not get there by
// themselves, so this runs at loading, on opening the factor page and before each generation.
void Into_Settings(const Dialog_Values &v)
{
    Generation_Settings.check_index = v.check_position;
    Generation_Settings.mode = v.rule;
    Generation_Settings.check_kind = v.kind;
    Generation_Settings.combination = v.combination;
    Generation_Settings.without_imperfections = v.without_imperfections;
    Generation_Settings.several_imperfections = v.several_imperfections;
    Generation_Settings.leading_unfavourable = v.leading_unfavourable;
    Generation_Settings.main_combinations = v.main_combinations;
    Generation_Settings.both_signs = v.both_signs;
}

// The adoption sheet: the choice, or -1 for break.
int Run_Adoption_Sheet(const Dialog_Values &v, Design_Check_Record *check, int *delete_first)
{
    int stored_limit = 0, enumeration = 0, now_limit = 0;
    Get_Generation_Limits(&stored_limit, &enumeration, nullptr, &now_limit);
    // The number the last generation left behind; the caller must have run it just before.
    const int found = Generated_Collective_Count();
    const int reason = Generation_Stop_Reason();
    const int rules_permitted = !(Manager_Sheet_Hooks.manager_flags & MANAGER_NO_GENERATION_RULES);
    // A run that stopped early counts as incomplete, which rules out adopting its collectives at
    // once.
    const Found_Count_Judgement j = Judge_Found_Count(found, reason == STOP_COMPLETE, v.editing, rules_permitted);

    adoption_centre.Place();
    int left = adoption_centre.x - 214, top = adoption_centre.y - 190;
    int right = adoption_centre.x + 214, bottom = adoption_centre.y + 190;
    // This may shift the corners, so everything below is placed from left and top and no longer
    // from the centre.
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Übernahmemodus", 7, 1);
    Draw_Funny_Text_to_PS(left + 117, top + 117, "Wählen Sie eine der folgenden Möglichkeiten", RFONT_NORMAL, 2);
    Draw_Funny_Line_to_PS(1, left + 1, top + 281, left + 427, top + 281);
    Draw_Funny_Text_to_PS(left + 82, top + 308, "Klicken Sie auf das nebenstehende Symbol, um die", RFONT_NORMAL, 2);
    Draw_Funny_Text_to_PS(left + 82, top + 325, "sich aktuell ergebenden Lastkollektive einzusehen.", RFONT_NORMAL, 2);
    Draw_Funny_Area_to_PS(1, left + 28, top + 45, left + 398, top + 92, 0);
    Draw_Funny_Text_to_PS(left + 36, top + 64, "Unter Berücksichtigung der aktuell definierten", RFONT_NORMAL, 2);
    Draw_Funny_Text_to_PS(left + 36, top + 81, "Einschränkungen ergeben sich", RFONT_NORMAL, 2);
    char count[80];
    // Beyond the enumeration limit the exact number is not shown, just that it lies above the
    // limit.
    if (j.over_stop)
        std::snprintf(count, sizeof count, "über %d Lastkollektive.", enumeration);
    else
        std::snprintf(count, sizeof count, "%d Lastkollektive.", found);
    Draw_Funny_Text_to_PS(left + 217, top + 81, count, RFONT_NORMAL, 2);
    // The same text one pixel to the right makes it look bold.
    Draw_Funny_Text_to_PS(left + 218, top + 81, count, RFONT_NORMAL, 2);
    if (reason != STOP_COMPLETE) {
        // Why the run ended early, and what it had found by then.
        char stop[120];
        std::snprintf(stop, sizeof stop, "Generierung abgebrochen (%s) nach %d Lastkollektiven",
                      Generation_Stop_Text(reason), found);
        Draw_Funny_Text_to_PS(left + 36, top + 106, stop, RFONT_HINT, 2);
    }
    // A local copy that the list writes into; the judgement j itself stays unchanged for the tests
    // in the loop.
    int choice = j.choice;
    *delete_first = 0;
    const int box = Add_Logical_Button_to_PS(left + 39, top + 248, CHBOX_BUTTON_LAYOUT, 0, delete_first);
    Add_Aligned_Connected_Text_to_Button_of_PS(box, left + 60, top + 259,
                                               "bestehende Lastkollektive zum Nachweis vorher löschen", 0, 0);
    // There is something to delete beforehand just when the check already has collectives.
    Change_Activity_PS(box, check->collectives.head ? 1 : -1);
    const int ok = Add_Single_Button_to_PS(left + 380, top + 352, 1, ADOPT_OK, 0, &PS_OK_PICTURE);
    Add_Single_Button_to_PS(left + 24, top + 352, 1, ADOPT_BREAK, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS(left + 202, top + 352, "");
    const int list = Add_Stringlist_to_PS(left + 118, top + 125, 1, 28, ADOPT_CHOICE, &choice);
    Add_SingleStep_to_Stringlist(list);
    // The entries' order is fixed: the list writes the chosen position into choice, which is
    // compared with ADOPTION_NOW and ADOPTION_STORE and also picks the row of explanation texts.
    Fill_Stringlist_of_PS(list, j.now_allowed ? BLACK_CI : RED_CI, "Generierung jetzt durchführen");
    if (j.store_offered)
        Fill_Stringlist_of_PS(list, j.store_allowed ? BLACK_CI : RED_CI, "Generierungsvorschrift speichern");
    // Neither mode can take this many collectives: list, box and OK are put out of action, and the
    // overview and break remain. The explanation then belongs to the sheet itself and is not drawn
    // in the loop.
    if (choice == ADOPTION_NOTHING) {
        Change_Activity_PS(list, -1);
        Change_Activity_PS(ok, -1);
        Change_Activity_PS(box, -1);
        Fill_Stringlist_of_PS(list, BLACK_CI, " ");
        Draw_Funny_Text_to_PS(left + 118, top + 166, "Es existiert im aktuell bearbeiteten Modul", RFONT_NORMAL, 2);
        Draw_Funny_Text_to_PS(left + 118, top + 181, "keine Methode, die so viele Lastkollektive", RFONT_NORMAL, 2);
        Draw_Funny_Text_to_PS(left + 118, top + 196, "verwalten kann.", RFONT_NORMAL, 2);
        Draw_Funny_Text_to_PS(left + 118, top + 216, "Verringern Sie die Anzahl der Lastkollektive!", RFONT_NORMAL, 2);
        Draw_Funny_Text_to_PS(left + 119, top + 216, "Verringern Sie die Anzahl der Lastkollektive!", RFONT_NORMAL, 2);
    }
    Add_Single_Button_to_PS(left + 27, top + 294, 1, ADOPT_OVERVIEW, 0, "Übersicht");
    Set_Windows_Break_Button(ADOPT_BREAK);
    // The point lies 8 pixels inside the break button.
    msStCu(left + 32, top + 360);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    // From here on the sheet's moves arrive in dx and dy, which therefore have to live until the
    // sheet is undefined.
    Prop_Sheet_Displacement(&dx, &dy);

    const std::string picture = Private_Picture_Path("nchwgene.bmp");
    pxDrawPartialTransparentDIB(picture.c_str(), 0, 0, -1, -1, left + 26, top + 132, left + 98, top + 333, 201, -1, 192,
                                192, 192);
    // Starts as if a choice had been made, so the symbol and text appear before the first event.
    int code = ADOPT_CHOICE;
    for (;;) {
        // Taken anew in each pass because the user may have moved the sheet since the last event.
        const int l = left + dx, t = top + dy;
        // Reached after the user picks the red first entry; the preselection never is ADOPTION_NOW
        // when that is not allowed. The choice goes back to storing, or to nothing if storing is
        // not offered.
        if (code == ADOPT_CHOICE && choice == ADOPTION_NOW && !j.now_allowed) {
            Message({"Es ergeben sich zu viele", "Lastkollektive für die", "ausgewählte Methode!"});
            choice = j.store_offered ? ADOPTION_STORE : ADOPTION_NOTHING;
            Change_Activity_PS(list, choice == ADOPTION_NOTHING ? -1 : 1);
        } else if (code == ADOPT_CHOICE && choice == ADOPTION_NOW && v.editing) {
            // A warning, not a question: the choice stands. It also appears on opening when a
            // stored rule is edited but storing is not offered, since ADOPTION_NOW is then
            // preselected.
            Message({"Die Lastkollektive ergeben sich aus einer bereits",
                     "definierten Lastkollektiv-Generierungsvorschrift.",
                     "Wenn Sie \"Generierung jetzt durchführen\" wählen,", "werden die Lastkollektive erzeugt und die",
                     "Generierungsvorschrift aufgegeben."});
        }
        if (code == ADOPT_CHOICE) {
            // The symbol and the explanation of the mode chosen.
            Px_Screen_Fill(l + 26, t + 132, l + 98, t + 234, GetQVSColor(-1));
            // With ADOPTION_NOTHING the sheet's own explanation stands in this area and must not
            // be wiped.
            if (choice != ADOPTION_NOTHING)
                Px_Screen_Fill(l + 117, t + 154, l + 424, t + 234, GetQVSColor(-1));
            static const char *const lines[2][5] = {
                {"Alle sich ergebenden Lastkollektive werden jetzt", "erzeugt und erscheinen sofort im Objektfenster",
                 "der Nachweisverwaltung.", "Vorteil:  Lastkollektive können einzeln augewählt,",
                 "nachbearbeitet oder gelöscht werden."},
                {"Im Objektfenster der Nachweisverwaltung erscheint", "das nebenstehende Symbol. Die Durchführung der",
                 "Generierungsvorschrift erfolgt im Rechenprogramm.",
                 "Vorteil:  Die Generierungsvorschrift kann zu einem", "späteren Zeitpunkt geändert werden."}};
            if (choice == ADOPTION_NOW || choice == ADOPTION_STORE) {
                // Both symbols lie side by side in one picture: columns 0 to 80 belong to
                // generating now, 70 to 150 to storing the rule.
                pxDrawPartialTransparentDIB(picture.c_str(), choice == ADOPTION_NOW ? 0 : 70, 0,
                                            choice == ADOPTION_NOW ? 80 : 150, 100, l + 26, t + 132, l + 98, t + 233,
                                            201, -1, 192, 192, 192);
                pxFgc(BLACK_CI);
                Pop_RFont(RFONT_NORMAL);
                const int ys[5] = {166, 181, 196, 216, 231};
                for (int i = 0; i < 5; i++) {
                    const char *line = lines[choice][i];
                    // The fifth line continues the advantage named in the fourth and is indented
                    // to stand under its text.
                    pxText(l + (i == 4 ? 167 : 118), t + ys[i], line, static_cast<int>(std::strlen(line)));
                }
                Push_RFont();
            }
        }
        code = Edit_Prop_Sheet();
        if (code == ADOPT_OVERVIEW) {
            // The overview starts from the first generated collective; this is NULL when the run
            // found none.
            Current_Collective = Generated_Collectives_Check.collectives.head;
            if (Manager_Sheet_Hooks.show_collective_overview)
                Manager_Sheet_Hooks.show_collective_overview();
            // The generated records are later reset or handed to the check, so no current pointer
            // to them is left behind.
            Current_Collective = nullptr;
        } else if (code == ADOPT_OK || code == ADOPT_BREAK) {
            break;
        }
    }
    // Half the sheet's size is added back to the moved corner, so the next adoption sheet opens
    // where this one was left.
    adoption_centre.x = left + dx + 214;
    adoption_centre.y = top + dy + 190;
    Undefine_Prop_Sheet();
    if (code == ADOPT_BREAK)
        return -1;
    // ADOPTION_NOW or ADOPTION_STORE, as OK is out of action for ADOPTION_NOTHING.
    return choice;
}

// The selection list's settings of the dialog that was showing it; they
// come back when this dialog ends, which also clears variable_only.
Selection_List_Settings_Record outer_list_settings{};

// Common end of OK and break. Needs Offer_Leading_Actions to have run, because that call saved the
// list settings restored here.
void Close_Main_Sheet(Main_Sheet &s)
{
    Selection_List_Settings = outer_list_settings;
    // Keeps the moved centre for the next opening, with the half sizes that Open_Main_Sheet
    // subtracts.
    main_centre.x = s.left + s.dx + 258;
    main_centre.y = s.top + s.dy + 202;
    // The view goes before the sheet on which it lies.
    View_Destroy(s.factor_view);
    Undefine_Prop_Sheet();
}

}  // namespace

// Decides which adoption modes are shown, which are allowed and which is preselected. With limits
// of 500 for storing and 200 for generating now, a complete run of 300 allows storing alone and
// preselects it; 150 allows both and still preselects storing; 600 allows neither and gives
// ADOPTION_NOTHING.
Found_Count_Judgement Judge_Found_Count(int found, int complete, int editing, int rules_permitted)
{
    int stored_limit = 0, enumeration = 0, now_limit = 0;
    Get_Generation_Limits(&stored_limit, &enumeration, nullptr, &now_limit);
    Found_Count_Judgement j{};
    j.over_stop = found > enumeration;
    // An incomplete run is refused whatever its number, as part of the collectives would be
    // missing. Storing below does not ask for completeness, since a stored rule holds no
    // collectives.
    j.now_allowed = complete && found <= now_limit;
    // A stored limit of 0 switches storing off altogether, and the entry is then not even listed.
    j.store_offered = stored_limit > 0 && rules_permitted;
    j.store_allowed = j.store_offered && found <= stored_limit;
    j.choice = editing || (found <= stored_limit && j.store_offered) ? ADOPTION_STORE : ADOPTION_NOW;
    // Overrides the preselection above: storing if the number permits it, otherwise nothing.
    if (!j.now_allowed)
        j.choice = j.store_allowed ? ADOPTION_STORE : ADOPTION_NOTHING;
    // Catches an edited rule for which storing is not offered. Generating now is allowed at this
    // point, because the case before would have changed the choice.
    if (j.choice == ADOPTION_STORE && !j.store_offered)
        j.choice = ADOPTION_NOW;
    return j;
}

// Carries out the choice after the sheet is gone. The generated collectives either move into the
// check or are dropped in favour of a stored rule. The result is the stored rule, or NULL if none
// was stored.
Generation_Rule_Record *Adopt_Generation(Design_Check_Record *check, Generation_Rule_Record *rule, int choice,
                                         int delete_first)
{
    if (delete_first) {
        // Takes the head again and again, so it relies on each call unlinking the record it frees;
        // following next from a freed record would not do.
        while (check->collectives.head)
            Free_Load_Collective(check->collectives.head);
        check->collective_count = 0;
    }
    Generation_Rule_Record *stored = nullptr;
    Design_Check_Record &generated = Generated_Collectives_Check;
    if (choice == ADOPTION_NOW && generated.collectives.head) {
        // Collectives generated now replace the rule they came from. With an empty result this
        // branch is skipped and the rule remains.
        if (rule)
            Free_Generation_Rule(rule);
        // The whole chain is hung onto the check's list without copying a record: behind the old
        // tail with both links set, or as the new head if the check had none.
        Load_Collective_Record *first = generated.collectives.head;
        if (check->collectives.tail) {
            check->collectives.tail->next = first;
            first->prev = check->collectives.tail;
        } else {
            check->collectives.head = first;
        }
        check->collectives.tail = generated.collectives.tail;
        check->collective_count += generated.collective_count;
        // Numbers run through old and new collectives alike: 3 old and 5 new ones end up as 1 to
        // 8. The new ones also have to change their owner from the generator's check.
        int number = 1;
        for (Load_Collective_Record *k = check->collectives.head; k; k = k->next) {
            k->owner = check;
            k->number = number++;
        }
        // The records now belong to the check. Left in the generator's list too, they would be
        // dropped by its next reset.
        generated.collectives = {nullptr, nullptr};
        generated.collective_count = 0;
    } else if (choice == ADOPTION_STORE) {
        Reset_Generated_Collectives();
        // rule is NULL for a new generation; otherwise it is the rule being edited.
        stored = Store_Generation_Rule(check, rule);
    } else {
        Reset_Generated_Collectives();
    }
    // The windows are needed no longer in any of the cases, and are given up after a rule to be
    // stored has been stored.
    Free_Generation_Windows();
    // The hook learns which rule to show: the stored one, none after generating now, or else the
    // rule as it was.
    if (Manager_Sheet_Hooks.refresh_after_generation)
        Manager_Sheet_Hooks.refresh_after_generation(
            check, choice == ADOPTION_STORE ? stored : (choice == ADOPTION_NOW ? nullptr : rule));
    return stored;
}

namespace {

// One run of the dialog: its sheet, the values it edits, the check and the
// rule it edits (NULL for a new generation).
struct Generation_Dialog {
    // The sheet's elements point into s and v, so the whole record has to stay in place until the
    // sheet is undefined; Edit_Collective_Generation keeps it on its stack for the run.
    Main_Sheet s;
    Dialog_Values v;
    Design_Check_Record *check = nullptr;
    Generation_Rule_Record *rule = nullptr;
    // Kept so that the three buttons can be switched off during a generation.
    int ok = 0, cancel = 0, help = 0;
};

// The rule's check; for a new generation the current one when it may have
// collectives in the calculation mode, else the first that may.  NULL, with
// the message, when none may.
Design_Check_Record *Choose_Generation_Check(const Generation_Rule_Record *rule)
{
    // A stored rule stays with its check, without asking whether the type permits the present
    // mode.
    if (rule && rule->owner)
        return rule->owner;
    Design_Check_Record *first_permitted = nullptr;
    for (Design_Check_Record *c = Check_List.head; c && !first_permitted; c = c->next)
        if (Permits_Mode(c->type))
            first_permitted = c;
    if (!first_permitted) {
        Message({"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                 "Lastkollektiv zugeordnet werden kann."});
        return nullptr;
    }
    // The first pointer that is set decides: current check, then the owner of the current extremal
    // rule, then that of the current collective, then the first check. If this one is not
    // permitted, there is no further step down the chain; the first permitted check is taken.
    Design_Check_Record *candidate = Current_Check           ? Current_Check
                                     : Current_Extremal_Rule ? Current_Extremal_Rule->owner
                                     : Current_Collective    ? Current_Collective->owner
                                                             : Check_List.head;
    return candidate && Permits_Mode(candidate->type) ? candidate : first_permitted;
}

// The windows anew and the values to start from: the rule's, or the check
// type's defaults with the generation defaults.
void Start_Values(Generation_Dialog &d)
{
    Init_Generation_Windows();
    Dialog_Values &v = d.v;
    v.check_position = Check_Index(d.check);
    // The global current check follows the dialog from here on and again in Choose_Check.
    Current_Check = d.check;
    // In order: without imperfections, several imperfections, both signs, leading unfavourable,
    // main combinations. The rule's settings 0 to 4 use the same order.
    int d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
    Get_Generation_Defaults(&d1, &d2, &d3, &d4, &d5);
    if (const Generation_Rule_Record *rule = d.rule) {
        v.editing = 1;
        v.rule = rule->mode;
        v.kind = rule->kind;
        v.combination = rule->variant;
        v.without_imperfections = rule->settings[0];
        v.several_imperfections = rule->settings[1];
        v.both_signs = rule->settings[2];
        v.leading_unfavourable = rule->settings[3];
        v.main_combinations = rule->settings[4];
        // A stored rule is taken as it is; the type's defaults and the exceptions below apply to
        // new generations.
        return;
    }
    Type_Defaults(v, d.check->type);
    // Without imperfections in the work list there can be no collectives but those without them,
    // so the option is on regardless of the default.
    v.without_imperfections = Work_Imperfections.count > 0 ? d1 : 1;
    v.several_imperfections = d2;
    v.both_signs = d3;
    v.leading_unfavourable = d4;
    for (int id : TYPES_WITHOUT_LEADING_UNFAVOURABLE)
        if (d.check->type && d.check->type->type_id == id)
            v.leading_unfavourable = 0;
    v.main_combinations = d5;
}

// The sheet at its centre, its title line, the register of the four pages
// and the OK, break and help buttons.
void Open_Main_Sheet(Generation_Dialog &d)
{
    Main_Sheet &s = d.s;
    main_centre.Place();
    s.left = main_centre.x - 258;
    s.top = main_centre.y - 202;
    // The sheet is 516 wide and 403 high around its centre.
    int right = main_centre.x + 258, bottom = main_centre.y + 201;
    Check_Prop_Sheet_Frames(&s.left, &s.top, &right, &bottom);
    // The frame check may have pushed the sheet back onto the screen, so the centre is taken again
    // from the corner it returned.
    main_centre.x = s.left + 258;
    main_centre.y = s.top + 202;
    const int L = s.left, T = s.top;
    Define_Prop_Sheet(L, T, right, bottom, 1, 1, "Generierung von Lastkollektiven", 99, 1);
    Draw_Funny_Text_to_PS(L + 17, T + 57, "Angaben zur Einschränkung der Anzahl der zu generierenden Lastkollektive",
                          RFONT_NORMAL, 2);
    // Repeated one pixel to the right for a bold look.
    Draw_Funny_Text_to_PS(L + 18, T + 57, "Angaben zur Einschränkung der Anzahl der zu generierenden Lastkollektive",
                          RFONT_NORMAL, 2);
    // The tabs stand in another order than the page numbers: general 1, factors 4, groups 2,
    // states 3. The codes link the two, not the positions.
    const int reg = Add_Register_to_PS(L + 13, T + 71, L + 501, T + 361, T + 95);
    Add_Member_to_Register(reg, L + 13, L + 92, CODE_PAGE_GENERAL, 1);
    Add_Member_to_Register(reg, L + 94, L + 203, CODE_PAGE_FACTORS, 1);
    Add_Member_to_Register(reg, L + 204, L + 353, CODE_PAGE_GROUPS, 1);
    Add_Member_to_Register(reg, L + 354, L + 503, CODE_PAGE_STATES, 1);
    d.ok = Add_Single_Button_to_PS(L + 477, T + 375, 1, CODE_OK, 0, &PS_OK_PICTURE);
    d.cancel = Add_Single_Button_to_PS(L + 15, T + 375, 1, CODE_BREAK, 0, &PS_BREAK_PICTURE);
    d.help = Add_Help_to_PS(L + 246, T + 375, "LKOM_GENERATION");
    Set_Windows_Break_Button(CODE_BREAK);
}

// The actions that may lead: the variable and constraint actions, shown by
// the selection list in one column of the variable kinds (the outer
// dialog's list settings kept for its end).
void Offer_Leading_Actions(const Main_Sheet &s)
{
    for (int i = 0; i < Work_Actions.count; i++) {
        const int type = Work_Actions.rows[i].type;
        // Overwrites the selection of every action: variable and constraint actions start as
        // candidates, all others do not.
        Work_Actions.rows[i].selected = type == WORK_VARIABLE || type == WORK_CONSTRAINT ? 1 : 0;
    }
    // Has to come before the first change below, since Close_Main_Sheet restores from this copy.
    outer_list_settings = Selection_List_Settings;
    Selection_List_Settings.list_mode = SELECTION_LIST_MODE_ACTIONS;
    Selection_List_Settings.symbol_mode = SYMBOLS_NONE;
    Selection_List_Settings.variable_only = 1;
    // So large a number of rows never fills a column, which keeps the list in one.
    Selection_List_Settings.rows_per_column = 99999;
    Selection_List_Settings.scroll_x = 0;
    Selection_List_Settings.scroll_y = 0;
    Selection_List_Settings.dialog_x = s.left;
    Selection_List_Settings.dialog_y = s.top;
    Selection_List_Settings.column_width = Selection_List_Column_Width();
}

// Page "allgemein": the check, rule, kind and combination lists (one line
// with steps), the five option boxes and the area of the leading actions.
void Add_General_Page(Main_Sheet &s, Dialog_Values &v)
{
    const int L = s.left, T = s.top;
    s.check_list = Add_Stringlist_to_PS(L + 29, T + 130, 1, 26, CODE_CHECK, &v.check_position);
    Add_SingleStep_to_Stringlist(s.check_list);
    // Checks that may not have collectives are listed too, in red. Leaving them out would shift
    // the positions against Check_At_Position.
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next)
        Fill_Stringlist_of_PS(s.check_list, Permits_Mode(c->type) ? BLACK_CI : RED_CI, Trim_Blanks(c->name));
    s.rule_list = Add_Stringlist_to_PS(L + 117, T + 156, 1, 15, CODE_RULE, &v.rule);
    s.kind_list = Add_Stringlist_to_PS(L + 117, T + 182, 1, 15, CODE_KIND, &v.kind);
    s.combination_list = Add_Stringlist_to_PS(L + 117, T + 209, 1, 15, CODE_COMBINATION, &v.combination);
    for (int list : {s.rule_list, s.kind_list, s.combination_list})
        Add_SingleStep_to_Stringlist(list);
    // Possible once all three lists exist, and before the sheet is first shown.
    Fill_Lists(s, v);
    // This order fixes the box numbers used in Draw_Page and differs from that of the record: 0
    // without, 1 several, 2 leading, 3 main combinations, 4 both signs. The heights below follow
    // it.
    int *box_values[5] = {&v.without_imperfections, &v.several_imperfections, &v.leading_unfavourable,
                          &v.main_combinations, &v.both_signs};
    // 324 stands twice because boxes 2 and 3 take turns at one place.
    const int box_y[5] = {239, 291, 324, 324, 272};
    for (int b = 0; b < 5; b++)
        s.boxes[b] = Add_Logical_Button_to_PS(L + 40, T + box_y[b], CHBOX_BUTTON_LAYOUT, 0, box_values[b]);
    // Mouse events over the list come back as CODE_ACTION_LIST; Run_Main_Sheet hands them on with
    // this same rectangle.
    s.action_escape = Add_Escape_Area_to_PS(L + 294, T + 165, L + 478, T + 349, 0, CODE_ACTION_LIST);
    s.action_area =
        Add_Scrollable_Area_to_PS(L + 294, T + 165, L + 478, T + 349, 0, 0, 0, 0, Paint_Selection_List, nullptr, 0);
    // More variable actions than the area's 11 rows are reached by its
    // vertical slider; the content is as high as the rows the list shows.
    s.action_slider = Add_VSlider_to_Scrollable_Area(s.action_area, 5, 1, 1, 0);
    int shown_actions = 0;
    for (int i = 0; i < Work_Actions.count; i++) {
        const int type = Work_Actions.rows[i].type;
        // Counts liquid or machine actions as well, which the list shows although they are not
        // preselected.
        shown_actions += type == WORK_VARIABLE || type == WORK_LIQUID_OR_MACHINE || type == WORK_CONSTRAINT;
    }
    // 16 pixels per row and 30 besides: 5 rows give 110, within the area's height of 184, while 12
    // rows give 222 and need the slider.
    Resize_Origin_of_Scrollable_Area_PS(s.action_area, 184, 16 * shown_actions + 30, 0, 0);
    s.page_elements[1] = {s.check_list, s.rule_list, s.kind_list, s.combination_list, s.boxes[0],      s.boxes[1],
                          s.boxes[2],   s.boxes[3],  s.boxes[4],  s.action_area,      s.action_escape, s.action_slider};
}

// The pages "Lastfallgruppierungen" and "Die Lastfälle wirken ...": three
// windows each, and the scroller of the group pairs.
void Add_Window_Pages(Main_Sheet &s)
{
    const int L = s.left, T = s.top;
    // Static because the areas keep pointers to these numbers for their callback after this
    // function has returned. The order matches the window codes, three for the groups and then
    // three for the states.
    static int numbers[6] = {WINDOW_POOL,       WINDOW_GROUP_LEFT,         WINDOW_GROUP_RIGHT,
                             WINDOW_STATE_BOTH, WINDOW_STATE_UNFAVOURABLE, WINDOW_STATE_FAVOURABLE};
    const int content = 16 * Window_Slots() + 12;
    // For p = 4 this gives the middle column at 184, code 202 and page 3, so the window of
    // unfavourable states.
    for (int p = 0; p < 6; p++) {
        const int x = L + 28 + 156 * (p % 3);
        const int code = p < 3 ? CODE_GROUP_WINDOW + p : CODE_STATE_WINDOW + p - 3;
        const int escape = Add_Escape_Area_to_PS(x, T + 133, x + 128, T + 327, 0, code);
        const int area = Add_Scrollable_Area_to_PS(x, T + 133, x + 128, T + 327, 0, 0, 0, 0, Generation_Window_Callback,
                                                   &numbers[p], 0);
        const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 1, 1, 0);
        Resize_Origin_of_Scrollable_Area_PS(area, 128, content, 0, 0);
        s.page_elements[p < 3 ? 2 : 3].insert(s.page_elements[p < 3 ? 2 : 3].end(), {escape, area, slider});
    }
    s.scroller =
        Add_Scrollable_Area_to_PS(L + 171, T + 327, L + 481, T + 337, 0, 0, 0, 0, Group_Scroller_Callback, nullptr, 0);
    s.scroller_slider = Add_HSlider_to_Scrollable_Area(s.scroller, 5, 537, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(s.scroller, 4000, 10, 0, 0);
    // The scroller belongs to the groups page alone.
    s.page_elements[2].insert(s.page_elements[2].end(), {s.scroller, s.scroller_slider});
    // The drag geometry is valid from the start, before the first event; the sheet has not moved
    // yet.
    Place_Windows(s);
    Window_Geometry.pair = 0;
}

// The page "Faktorisierung": its escape area and scroll view.
void Add_Factor_Page(Main_Sheet &s)
{
    const int L = s.left, T = s.top;
    s.factor_escape = Add_Escape_Area_to_PS(L + 28, T + 125, L + 465, T + 345, 0, CODE_FACTOR_PAGE);
    s.factor_view = View_Create(L + 28, T + 125, L + 485, T + 345, 0, 1);
    // The view is missing here on purpose of Draw_Page, which switches it through
    // View_Set_Activity.
    s.page_elements[4] = {s.factor_escape};
}

// The state the pages edit: the rule loaded into the windows and factor
// tables, or tables of standard factors; the settings from the values.
void Load_Dialog_State(Generation_Dialog &d)
{
    if (d.rule) {
        Load_Generation_Rule(d.rule);
        // The tables are built once the rule is in the windows, and the rule's factors then go
        // into the tables.
        Build_Rule_Factor_Tables();
        Load_Rule_Factors(d.rule);
    } else {
        Build_Rule_Factor_Tables();
        // A new generation starts with standard factors for the persistent situation; the tables
        // are filled when the factor page opens or the generation starts.
        Factor_Definition.definition = DEFINITION_STANDARD;
        Factor_Definition.situation = SITUATION_PERSISTENT;
    }
    Into_Settings(d.v);
    Factor_Page_Check = d.check;
}

// The page asked for, drawn when it is not the one shown (the state
// windows from the window states, the factor page from the definition).
void Show_Page(Main_Sheet &s, Dialog_Values &v, int wanted)
{
    // Most events leave the page as it is and end here.
    if (wanted == s.page)
        return;
    // Entries may have been dragged on the groups page, so the states are brought up to date
    // before their windows are drawn.
    if (wanted == 3)
        Sync_Window_States();
    Draw_Page(s, v, wanted);
    // Built after Draw_Page has made the view active and cleared the area.
    if (wanted == 4)
        Build_Factor_Page(s.factor_view);
}

// The factor page opened: the settings taken and, for standard factors,
// the tables filled for them.  The page wanted.
int Open_Factor_Page(Generation_Dialog &d, int wanted)
{
    // Already open: the tables are not filled a second time.
    if (d.s.page == 4)
        return wanted;
    Into_Settings(d.v);
    Reset_Generated_Collectives();  // the generator's check type: this check's, not the last run's
    Factor_Page_Check = d.check;
    // Factors defined by the user are left untouched.
    if (Factor_Definition.definition == DEFINITION_STANDARD)
        Fill_Standard_Rule_Factors();
    return 4;
}

// Another check chosen: refused with a message when it may have no
// collectives in the calculation mode; else its type's defaults.
void Choose_Check(Generation_Dialog &d)
{
    // The list has already written the new position, so d.check still holds the check from before.
    Design_Check_Record *chosen = Check_At_Position(d.v.check_position);
    if (!chosen || !Permits_Mode(chosen->type)) {
        Message({"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                 "kein Lastkollektiv zugeordnet werden!"});
        // Puts the list back to the old check; the redraw forced at the end makes this visible.
        d.v.check_position = Check_Index(d.check);
        chosen = d.check;
    } else if (chosen == d.check) {
        // The same check chosen again keeps the rule, kind and combination as edited.
        return;
    }
    d.check = chosen;
    Current_Check = d.check;
    Type_Defaults(d.v, d.check->type);
    Fill_Lists(d.s, d.v);
    d.s.page = 0;
}

// A rule, kind or combination chosen: one the check type does not permit
// goes back to the type's default with a message; a new rule or kind takes
// the default combination.
void Choose_List_Value(Generation_Dialog &d, int code)
{
    const Check_Type_Record *t = d.check->type;
    Dialog_Values &v = d.v;
    // The mask in which the chosen position must have its bit: with a mask of 3, position 2 tests
    // bit 4 and is refused.
    const int bits = code == CODE_RULE ? t->rule : code == CODE_KIND ? t->check_kind : t->combination;
    // A reference, so that the correction below goes straight into the value the list shows.
    int &value = code == CODE_RULE ? v.rule : code == CODE_KIND ? v.kind : v.combination;
    const bool permitted = (code == CODE_COMBINATION && Gamma_Pairs(v)) || (bits & (1 << value));
    if (!permitted) {
        Message(
            {"Rot dargestellte Listenelemente", "sind im aktuellen Nachweis", Trim_Blanks(t->name), "nicht erlaubt!"});
        // Defaults are worked out on a copy because Type_Defaults sets all three values and just
        // the refused one may change.
        Dialog_Values defaults = v;
        Type_Defaults(defaults, t);
        value = code == CODE_RULE ? defaults.rule : code == CODE_KIND ? defaults.kind : defaults.combination;
    }
    // A new rule or kind can turn the third list from combinations into gamma_G variants or back,
    // so its old position may mean something else. It is set anew and the lists are filled again.
    if (code != CODE_COMBINATION) {
        Dialog_Values defaults = v;
        Type_Defaults(defaults, t);
        v.combination = Gamma_Pairs(v) ? 0 : defaults.combination;
        Fill_Lists(d.s, v);
    }
    // Makes Show_Page draw again, since texts and active elements depend on the values.
    d.s.page = 0;
}

// The factor page's events: a definition turned back to standard asks
// first and fills the standard factors; another situation fills them anew.
void Edit_Factors(Main_Sheet &s)
{
    // Kept from before, as the view's events change Factor_Definition in place and a change is
    // recognised by comparison.
    const int definition = Factor_Definition.definition, situation = Factor_Definition.situation;
    View_Handle_Events(s.factor_view);
    if (Factor_Definition.definition == DEFINITION_STANDARD && definition != DEFINITION_STANDARD) {
        Init_Message();
        Fill_Message("Faktoren auf \"standard\" zurücksetzen?");
        // Going back to standard overwrites the user's factors, hence the question; a no restores
        // the former definition and leaves the tables as they are.
        if (Answer_is_Yes(1)) {
            Factor_Definition.situation = SITUATION_PERSISTENT;
            Fill_Standard_Rule_Factors();
        } else {
            Factor_Definition.definition = definition;
        }
    } else if (Factor_Definition.situation != situation) {
        Fill_Standard_Rule_Factors();
    }
    // Built again after every event, so that a refused reset and refilled factors also show.
    Build_Factor_Page(s.factor_view);
}

// The generation of the dialog's windows, its progress drawn and Esc
// polled, the buttons inactive meanwhile; every action's leading-candidate
// flag is kept.
void Generate_From_Windows(Generation_Dialog &d)
{
    // The values have to be in the global settings before the standard factors are filled and the
    // input is built, as the sheet's edits reach them no other way.
    Into_Settings(d.v);
    Reset_Generated_Collectives();  // the generator's check type: this check's, not the last run's
    if (Factor_Definition.definition == DEFINITION_STANDARD)
        Fill_Standard_Rule_Factors();
    // The last moves in the windows must be in the states before the input is taken from them.
    Sync_Window_States();
    for (int b : {d.ok, d.cancel, d.help})
        Change_Activity_PS(b, 0);
    Generation_Input input;
    Generation_Input_From_Windows(&input);
    input.display = 1;
    Generate_Collectives(input);
    for (int b : {d.ok, d.cancel, d.help})
        Change_Activity_PS(b, 1);
}

// OK: the generation, then the adoption sheet.  True when the dialog ends
// with its choice adopted; false after break on the adoption sheet (the
// page is drawn again under the removed sheet).
bool Generate_And_Adopt(Generation_Dialog &d)
{
    Generate_From_Windows(d);
    int delete_first = 0;
    const int choice = Run_Adoption_Sheet(d.v, d.check, &delete_first);
    // Break returns to the main sheet with all edits kept. The collectives found stay until the
    // next reset, which comes before another generation.
    if (choice < 0) {
        d.s.page = 0;
        return false;
    }
    // The sheet goes first: its areas paint the generation windows, which Adopt_Generation frees.
    Close_Main_Sheet(d.s);
    Factor_Page_Check = nullptr;
    Adopt_Generation(d.check, d.rule, choice, delete_first);
    return true;
}

// Break: nothing kept.
void Break_Generation(Generation_Dialog &d)
{
    // Same order as on OK, with the sheet closed before its windows are freed. A rule being edited
    // is not touched, since the edits lived in the dialog and the global work state.
    Close_Main_Sheet(d.s);
    Factor_Page_Check = nullptr;
    Reset_Generated_Collectives();
    Free_Generation_Windows();
}

// The sheet's events until OK ends it with an adoption or break ends it.
void Run_Main_Sheet(Generation_Dialog &d)
{
    Main_Sheet &s = d.s;
    msStCu(s.left + 23, s.top + 383);
    // Registers s.dx and s.dy, which from now on follow the user's moves.
    Prop_Sheet_Displacement(&s.dx, &s.dy);
    int wanted = 1;
    for (;;) {
        Show_Page(s, d.v, wanted);
        const int code = Edit_Prop_Sheet();
        // Done before the event is handled, because a drag needs the window rectangles at the
        // sheet's present place.
        Place_Windows(s);
        switch (code) {
        case CODE_PAGE_GENERAL: wanted = 1; break;
        case CODE_PAGE_GROUPS: wanted = 2; break;
        case CODE_PAGE_STATES: wanted = 3; break;
        case CODE_PAGE_FACTORS: wanted = Open_Factor_Page(d, wanted); break;
        case CODE_CHECK: Choose_Check(d); break;
        case CODE_RULE:
        case CODE_KIND:
        case CODE_COMBINATION: Choose_List_Value(d, code); break;
        case CODE_ACTION_LIST:
            // The rectangle of the action area, shifted by the sheet's displacement.
            Selection_List_Mouse(s.left + s.dx + 294, s.top + s.dy + 165, s.left + s.dx + 478, s.top + s.dy + 349);
            break;
        case CODE_STATE_WINDOW:
        case CODE_STATE_WINDOW + 1:
        // Code 203 gives WINDOW_STATE_BOTH + 2; this rests on the window numbers running in the
        // same order as the codes.
        case CODE_STATE_WINDOW + 2: Drag_Window_Entry(WINDOW_STATE_BOTH + code - CODE_STATE_WINDOW); break;
        case CODE_GROUP_WINDOW:
        case CODE_GROUP_WINDOW + 1:
        case CODE_GROUP_WINDOW + 2: Drag_Window_Entry(WINDOW_POOL + code - CODE_GROUP_WINDOW); break;
        case CODE_FACTOR_PAGE: Edit_Factors(s); break;
        case CODE_OK:
            // After break on the adoption sheet the loop goes on and the page is drawn again.
            if (Generate_And_Adopt(d))
                return;
            break;
        case CODE_BREAK: Break_Generation(d); return;
        default: break;
        }
    }
}

}  // namespace

// rule is the stored rule to edit, or NULL for a new generation. The steps build on each other:
// the check supplies the start values, the lists are bound to them and filled from them, and the
// state is loaded before the first page is shown.
void Edit_Collective_Generation(Generation_Rule_Record *rule)
{
    Generation_Dialog d;
    d.rule = rule;
    d.check = Choose_Generation_Check(rule);
    // Nothing has been opened or changed yet, so there is nothing to undo; the message has been
    // shown.
    if (!d.check)
        return;
    Start_Values(d);
    Open_Main_Sheet(d);
    Offer_Leading_Actions(d.s);
    Add_General_Page(d.s, d.v);
    Add_Window_Pages(d.s);
    Add_Factor_Page(d.s);
    Load_Dialog_State(d);
    Run_Main_Sheet(d);
}

void Reset_Generation_Dialog()
{
    // A fresh record has placed unset, so the next opening uses the middle of the screen again.
    main_centre = Centre();
    adoption_centre = Centre();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Generation_Dialog);
