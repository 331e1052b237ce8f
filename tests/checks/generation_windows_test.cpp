// The generation windows and the factor page: entries dragged by the
// scripted mouse from one window of a page to another and sorted in, drops
// outside the page or on the source window, presses beside every entry,
// windows without slots, the group-pair scroller's positions, and the
// factor page's head and fields by mode, definition and check type.  A
// picture per state is kept in the build's pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/check_list.h"
#include "checks/generation_rules.h"
#include "checks/manager/generation_windows.h"
#include "checks/work_lists.h"
#include "dialog/view.h"
#include "dialog/view_internal.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

const int CODE_CLOSE = 99;
// The page's sheet on 1024 x 768 and its three windows, as the dialog
// places them: lefts 28, 184, 340 and top 133 from the sheet's corner.
const int L = 512 - 258, T = 384 - 202;
const int WINDOW_LEFTS[3] = {L + 28, L + 184, L + 340};
const int WINDOW_TOP = T + 133;

class Generation_Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void TearDown() override
    {
        Reset();
        unsetenv("WALL_PRIVATE_DATA");
    }
    static void Reset()
    {
        View_Reset_For_Tests();
        Prop_Sheets_Reset();
        Gui_Reset();
        Queue_Reset();
        Free_Generation_Windows();
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Generation_Rules_For_Tests();
        Reset_Generation_Windows_View();
    }
    // Actions G (permanent) and Q (variable), load cases 1 of G and 2, 3, 4
    // of Q, imperfection 1.
    static void Structure(int load_cases = 4, int imperfections = 1)
    {
        Init_Work_Actions(2);
        Add_Work_Action(1, "G", WORK_PERMANENT, 0, 0, 0, 0);
        Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 0, 0);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(load_cases);
        const char *names[4] = {"Eigengewicht", "Feld 1", "Feld 2", "Wind"};
        for (int i = 0; i < load_cases; i++)
            Add_Work_Load_Case(i + 1, names[i], i == 0 ? 0 : 1, 0);
        Init_Work_Imperfections(imperfections);
        for (int i = 0; i < imperfections; i++)
            Add_Work_Imperfection(i + 1, "Schiefstellung");
        ASSERT_EQ(Finish_Work_Lists(), 1);
        Init_Generation_Windows();
    }
    static Window_Entry Load_Case(int number) { return {ENTRY_LOAD_CASE, Find_Work_Load_Case(number)}; }
    static Window_Entry Imperfection(int number) { return {ENTRY_IMPERFECTION, Find_Work_Imperfection(number)}; }
    static Window_Entry Group(int g) { return {ENTRY_GROUP, &Assignment_Group[g]}; }
    static void Fill(Window_Entry *window, const std::vector<Window_Entry> &entries)
    {
        for (int i = 0; i < Window_Slots(); i++)
            window[i] = {ENTRY_EMPTY, nullptr};
        for (size_t i = 0; i < entries.size(); i++)
            window[i] = entries[i];
    }
    static std::vector<std::string> Texts(const Window_Entry *window)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Window_Slots() && window[i].kind != ENTRY_EMPTY; i++) {
            if (window[i].kind == ENTRY_GROUP)
                texts.push_back(static_cast<const Assignment_Group_Record *>(window[i].item)->name);
            else if (window[i].kind == ENTRY_LOAD_CASE)
                texts.push_back(static_cast<const Work_Load_Case_Row *>(window[i].item)->label);
            else
                texts.push_back(static_cast<const Work_Imperfection_Row *>(window[i].item)->label);
        }
        return texts;
    }

    // A page of the dialog with the three windows of the first number, run
    // until the window is closed: each press in a window drags.
    void Run_Page(int first)
    {
        Define_Prop_Sheet(L, T, L + 516, T + 403, 1, 0, "Generierung von Lastkollektiven", 99, 1);
        Set_Windows_Break_Button(CODE_CLOSE);
        static int numbers[3];
        for (int p = 0; p < 3; p++) {
            numbers[p] = first + p;
            const int x = WINDOW_LEFTS[p];
            Add_Escape_Area_to_PS(x, WINDOW_TOP, x + 128, WINDOW_TOP + 194, 0, first + p);
            const int area = Add_Scrollable_Area_to_PS(x, WINDOW_TOP, x + 128, WINDOW_TOP + 194, 0, 0, 0, 0,
                                                       Generation_Window_Callback, &numbers[p], 0);
            Resize_Origin_of_Scrollable_Area_PS(area, 128, 16 * Window_Slots() + 12, 0, 0);
            Window_Geometry.left[p] = x;
            Window_Geometry.top[p] = WINDOW_TOP;
        }
        Activate_Prop_Sheet();
        int code = 0;
        while ((code = Edit_Prop_Sheet()) != CODE_CLOSE)
            Drag_Window_Entry(code);
        Undefine_Prop_Sheet();
        EXPECT_EQ(Queue_Size(), 0);
    }
    // A drag from entry i of window position p to the point.
    static void Drag(int p, int i, int to_x, int to_y)
    {
        const int x = WINDOW_LEFTS[p] + 30, y = WINDOW_TOP + 17 + 16 * i - 4;
        Queue_Push({EVENT_MOUSE_DOWN, x, y, 1, ""});
        Queue_Push({EVENT_MOUSE_MOVE, (x + to_x) / 2, (y + to_y) / 2, 0, ""});
        Queue_Push({EVENT_MOUSE_MOVE, to_x, to_y, 0, ""});
        Queue_Push({EVENT_MOUSE_UP, to_x, to_y, 1, ""});
    }
    void Png(const std::string &name)
    {
        const std::string png = test_support::Scratch_Dir("generation_windows") + "/" + name;
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
        pngs.push_back({png, name});
    }
    void Keep_Pictures()
    {
        for (auto &p : pngs)
            EXPECT_FALSE(test_support::Keep_Picture(p.first, p.second).empty()) << p.second;
    }
    static void Close() { Queue_Push({EVENT_CLOSE, 0, 0, 0, ""}); }
    std::vector<std::pair<std::string, std::string>> pngs;
};

TEST_F(Generation_Windows, ADroppedLoadCaseIsSortedIn)
{
    Structure();
    // "günstig und ungünstig" holds 1, 2 and the imperfection; "... immer
    // günstig" a group and the later load cases 3 and 4.
    Fill(State_Window[WINDOW_BOTH - 1], {Load_Case(1), Load_Case(2), Imperfection(1)});
    Fill(State_Window[WINDOW_FAVOURABLE - 1], {Group(0), Load_Case(3), Load_Case(4)});
    Fill(State_Window[WINDOW_UNFAVOURABLE - 1], {});
    Png("windows_states_start.png");
    Drag(0, 1, WINDOW_LEFTS[2] + 60, WINDOW_TOP + 120);  // load case 2 to the right
    Png("windows_states_dropped.png");
    Close();
    Run_Page(WINDOW_STATE_BOTH);
    EXPECT_EQ(Texts(State_Window[WINDOW_BOTH - 1]),
              (std::vector<std::string>{"1: Eigengewicht", "-1: Schiefstellung"}));
    EXPECT_EQ(Texts(State_Window[WINDOW_FAVOURABLE - 1]),
              (std::vector<std::string>{"Gruppierung 1", "2: Feld 1", "3: Feld 2", "4: Wind"}));
    Keep_Pictures();
}

TEST_F(Generation_Windows, DropsThatChangeNothing)
{
    Structure();
    const std::vector<std::string> pool = Texts(Pool_Window);
    ASSERT_EQ(pool.size(), 5u);
    // Outside the page's windows, on the source window itself, a press
    // below the last entry and one right of every label.
    Drag(0, 0, L + 10, T + 380);
    Drag(0, 1, WINDOW_LEFTS[0] + 60, WINDOW_TOP + 150);
    test_support::Push_Click(WINDOW_LEFTS[0] + 30, WINDOW_TOP + 17 + 16 * 5 + 6);
    test_support::Push_Click(WINDOW_LEFTS[0] + 125, WINDOW_TOP + 17 - 4);
    Close();
    Run_Page(WINDOW_POOL);
    EXPECT_EQ(Texts(Pool_Window), pool);
    for (int g = 0; g < ASSIGNMENT_GROUP_COUNT; g++)
        EXPECT_TRUE(Texts(Group_Window[g]).empty()) << g;
}

TEST_F(Generation_Windows, GroupsOfTheScrollerAndTheirDrops)
{
    // 0 shows groups 1 and 2; 350 groups 2 and 3; from 3850 on 8 and 9.
    const int positions[][2] = {{0, 0},    {349, 0},  {350, 1},  {849, 1},  {850, 2},
                                {3349, 6}, {3350, 7}, {3849, 7}, {3850, 7}, {4000, 7}};
    for (const auto &c : positions)
        EXPECT_EQ(Group_Pair_At(c[0]), c[1]) << c[0];

    // Pool entries dropped into the right group window of pair 7 go to
    // group 9, and back to the pool.
    Structure();
    Window_Geometry.pair = 7;
    Drag(0, 3, WINDOW_LEFTS[2] + 60, WINDOW_TOP + 100);  // load case 4
    Drag(0, 0, WINDOW_LEFTS[2] + 60, WINDOW_TOP + 100);  // load case 1
    Png("windows_group_9.png");
    Close();
    Run_Page(WINDOW_POOL);
    EXPECT_EQ(Texts(Group_Window[8]), (std::vector<std::string>{"1: Eigengewicht", "4: Wind"}));
    EXPECT_EQ(Texts(Pool_Window), (std::vector<std::string>{"2: Feld 1", "3: Feld 2", "-1: Schiefstellung"}));
    Drag(2, 1, WINDOW_LEFTS[0] + 60, WINDOW_TOP + 150);  // load case 4 back
    Close();
    Run_Page(WINDOW_POOL);
    EXPECT_EQ(Texts(Group_Window[8]), (std::vector<std::string>{"1: Eigengewicht"}));
    EXPECT_EQ(Texts(Pool_Window),
              (std::vector<std::string>{"2: Feld 1", "3: Feld 2", "4: Wind", "-1: Schiefstellung"}));
    Keep_Pictures();
}

TEST_F(Generation_Windows, WindowsWithoutSlots)
{
    Structure(0, 0);
    EXPECT_EQ(Window_Slots(), 0);
    test_support::Push_Click(WINDOW_LEFTS[0] + 30, WINDOW_TOP + 13);
    Close();
    Run_Page(WINDOW_POOL);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

// --- Factor page --------------------------------------------------------------

class Factor_Page : public Generation_Windows {
protected:
    int view = -1;
    Check_Type_Record type{};
    Design_Check_Record check{};
    void SetUp() override
    {
        Generation_Windows::SetUp();
        Structure();
        Build_Rule_Factor_Tables();
        type.type_id = 101;
        check.type = &type;
        Factor_Page_Check = &check;
        view = View_Reserve();
    }
    std::vector<std::string> Texts_Of(int kind) const
    {
        std::vector<std::string> texts;
        for (View_Element *e = View_Record(view)->first; e; e = e->next)
            if (e->kind == kind && kind == VIEW_TEXT)
                texts.push_back(View_Element_Text(e));
        return texts;
    }
    int Count(int kind, bool enabled) const
    {
        int n = 0;
        for (View_Element *e = View_Record(view)->first; e; e = e->next)
            if (e->kind == kind && ((!e->enabled || *e->enabled) == enabled))
                n++;
        return n;
    }
    static bool Has(const std::vector<std::string> &texts, const std::string &t)
    {
        for (const std::string &s : texts)
            if (s == t)
                return true;
        return false;
    }
};

TEST_F(Factor_Page, StandardDefinitionByMode)
{
    Factor_Definition.definition = DEFINITION_STANDARD;
    Factor_Definition.tables[FACTOR_TABLE_ACTIONS][0].defined = 1;
    Factor_Definition.tables[FACTOR_TABLE_ACTIONS][1].defined = 1;
    // Eurocode, ultimate: the situation band, psi and gamma columns; the
    // action factors follow the standard (disabled), the boxes stay free.
    Generation_Settings.mode = MODE_EUROCODE;
    Generation_Settings.check_kind = 0;
    Build_Factor_Page(view);
    std::vector<std::string> texts = Texts_Of(VIEW_TEXT);
    EXPECT_TRUE(Has(texts, "╕"));
    EXPECT_TRUE(Has(texts, "dom"));
    EXPECT_TRUE(Has(texts, "Einwirkung"));
    EXPECT_EQ(Count(VIEW_FLOAT_EDIT, false), 8);  // 2 actions x dom, sub, sup, inf
    EXPECT_EQ(Count(VIEW_CHECKBOX, true), 2);
    EXPECT_EQ(Count(VIEW_RADIO, true), 2 + 1);  // definition, and only the persistent situation
    EXPECT_EQ(Factor_Definition.basis, GENERATION_BY_ACTIONS);

    // Characteristic: no psi columns, only sup and inf.
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    Build_Factor_Page(view);
    texts = Texts_Of(VIEW_TEXT);
    EXPECT_FALSE(Has(texts, "╕"));
    EXPECT_EQ(Count(VIEW_FLOAT_EDIT, false), 4);
    EXPECT_EQ(Count(VIEW_CHECKBOX, true), 2);

    // DIN 18800 names the psi columns NK and HK.
    Generation_Settings.mode = MODE_DIN18800;
    Build_Factor_Page(view);
    EXPECT_TRUE(Has(Texts_Of(VIEW_TEXT), "HK"));
}

TEST_F(Factor_Page, TypesThatForceTheAccidentalSituation)
{
    Factor_Definition.definition = DEFINITION_STANDARD;
    Factor_Definition.situation = SITUATION_PERSISTENT;
    Generation_Settings.mode = MODE_DIN1055;
    type.type_id = 81;
    Build_Factor_Page(view);
    EXPECT_EQ(Factor_Definition.situation, SITUATION_ACCIDENTAL);
    EXPECT_EQ(Count(VIEW_RADIO, false), 2);  // persistent and earthquake greyed

    // Without a check the definition is the user's: the basis radios, the
    // load-case table and its fields free once a row is ticked.
    Factor_Page_Check = nullptr;
    Factor_Definition.basis = GENERATION_BY_LOAD_CASES;
    Factor_Definition.tables[FACTOR_TABLE_LOAD_CASES][2].defined = 1;
    Build_Factor_Page(view);
    EXPECT_EQ(Factor_Definition.definition, DEFINITION_USER);
    EXPECT_TRUE(Has(Texts_Of(VIEW_TEXT), "Lastfall"));
    EXPECT_EQ(Count(VIEW_FLOAT_EDIT, true), 4);
    EXPECT_EQ(Count(VIEW_FLOAT_EDIT, false), 3 * 4);
}

TEST_F(Factor_Page, ImperfectionsForNonlinearTypes)
{
    Factor_Definition.definition = DEFINITION_USER;
    Factor_Definition.basis = GENERATION_BY_ACTIONS;
    Generation_Settings.mode = MODE_EUROCODE;
    Build_Factor_Page(view);
    EXPECT_FALSE(Has(Texts_Of(VIEW_TEXT), "Imperfektion"));
    type.calc_mode = CALC_NONLINEAR;
    Factor_Definition.tables[FACTOR_TABLE_IMPERFECTIONS][0].defined = 1;
    Build_Factor_Page(view);
    EXPECT_TRUE(Has(Texts_Of(VIEW_TEXT), "Imperfektion"));
    EXPECT_TRUE(Has(Texts_Of(VIEW_TEXT), "Faktor"));
}

}  // namespace
