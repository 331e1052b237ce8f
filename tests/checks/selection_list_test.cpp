// The shared selection list: hit tests of its pixel layout for load cases,
// actions and imperfections with and without symbols, the unfavourable
// toggle of a permanent load case, columns and the imperfection section,
// the legend, the rubber band, and the popup menu on a scripted sheet.
// The texts are measured in the fixed metrics (8n - 3 pixels for n
// characters), so every position below is worked out from the layout:
// entry k (from 1) of a column c, row r has its text at
// x = x0 + 30 + c * column_width and its baseline at y = y0 + 21 + 16 r.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/manager/selection_list.h"
#include "checks/work_lists.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/test_support.h"

namespace {

const int X0 = 100, Y0 = 100, COLUMN = 150;

class Selection_List_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *library : {"checks", "platform"})
            Reset_Library(library);
        Gui_Reset();
        Init_Grafik_Mode();
        Gui_Fixed_Metrics_For_Tests(1);
        test_support::Fail_On_Dry_Queue();
    }
    void TearDown() override
    {
        Free_Work_Lists();
        Gui_Reset();
        for (const char *library : {"checks", "platform"})
            Reset_Library(library);
    }
    // Actions 1 "G" (permanent), 2 "Q" (variable), 3 "S" (special); load
    // cases 1..n named "LFx" of action 1 (the odd ones) and 2 (the even
    // ones); imperfections 1..m.
    static void Build(int load_cases, int imperfections)
    {
        Init_Work_Actions(3);
        Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 1);
        Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 0, 1);
        Add_Work_Action(3, "S", WORK_SPECIAL, 10, 0, 0, 1);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(load_cases);
        for (int i = 1; i <= load_cases; i++)
            Add_Work_Load_Case(i, "LF", i % 2 ? 0 : 1, 0);
        Init_Work_Imperfections(imperfections);
        for (int i = 1; i <= imperfections; i++)
            Add_Work_Imperfection(i, "I");
        ASSERT_EQ(Finish_Work_Lists(), 1);
        for (int i = 0; i < Work_Load_Cases.count; i++)
            Work_Load_Cases.rows[i].unfavourable = 1;
    }
    static void Settings(int mode, int symbols, int rule = 1)
    {
        Selection_List_Settings.list_mode = mode;
        Selection_List_Settings.symbol_mode = symbols;
        Selection_List_Settings.rule_choice = rule;
        Selection_List_Settings.rows_per_column = 14;
        Selection_List_Settings.column_width = COLUMN;
    }
    static int Text_X(int column) { return X0 + 30 + column * COLUMN; }
    static int Baseline(int row) { return Y0 + 21 + 16 * row; }
    static void Hit(int x, int y) { Draw_Selection_List(X0, Y0, x, y, x, y); }
    static std::vector<int> Selected_Cases()
    {
        std::vector<int> s;
        for (int i = 0; i < Work_Load_Cases.count; i++)
            if (Work_Load_Cases.rows[i].selected)
                s.push_back(Work_Load_Cases.rows[i].number);
        return s;
    }
    void Png(const char *name)
    {
        const std::string png = test_support::Scratch_Dir("selection_list") + "/" + name;
        ASSERT_EQ(Save_Screen_PNG(png.c_str()), 0);
        EXPECT_NE(test_support::Keep_Picture(png, name), "");
    }
};

// Labels "1: LF" .. "9: LF" are 5 characters: w = 37.  Load-case mode: the
// label toggles from x - 18 to x + w + 1 and from y - 10 to y; the symbol
// of a permanent load case from x + w + 5 to x + w + 16 (symbol modes 1 and
// 2; rule choices 3, 4 and symbol mode 0 have none).
TEST_F(Selection_List_Test, LoadCaseHitTestsInBothSymbolModes)
{
    Build(3, 0);
    const int x = Text_X(0), w = 37, y1 = Baseline(0);
    struct Case {
        const char *what;
        int symbols, rule, dx, dy;  // from (x, y) of load case 1 (permanent)
        int selected, unfavourable;
    } cases[] = {
        {"label", 1, 1, 0, 0, 1, 1},
        {"left edge", 1, 1, -18, 0, 1, 1},
        {"left of the edge", 1, 1, -19, 0, 0, 1},
        {"top edge", 1, 1, 5, -10, 1, 1},
        {"above", 1, 1, 5, -11, 0, 1},
        {"below the baseline", 1, 1, 5, 1, 0, 1},
        {"label's right end + 1", 1, 1, w + 1, 0, 1, 1},
        {"gap", 1, 1, w + 2, 0, 0, 1},
        {"before the symbol", 1, 1, w + 4, 0, 0, 1},
        {"symbol's left end", 1, 1, w + 5, 0, 0, 0},
        {"symbol's right end", 1, 1, w + 16, 0, 0, 0},
        {"right of the symbol", 1, 1, w + 17, 0, 0, 1},
        {"symbol, imperfection mode", 2, 1, w + 10, 0, 0, 0},
        {"symbol place without symbols", 0, 1, w + 10, 0, 0, 1},
        {"symbol place, characteristic rule", 1, 3, w + 10, 0, 0, 1},
        {"symbol place, DIN 1072", 1, 4, w + 10, 0, 0, 1},
        {"label without symbols", 0, 1, 3, -3, 1, 1},
    };
    for (const Case &c : cases) {
        Settings(SELECTION_LIST_MODE_LOAD_CASES, c.symbols, c.rule);
        for (int i = 0; i < Work_Load_Cases.count; i++)
            Work_Load_Cases.rows[i].selected = 0, Work_Load_Cases.rows[i].unfavourable = 1;
        Hit(x + c.dx, y1 + c.dy);
        EXPECT_EQ(Work_Load_Cases.rows[0].selected, c.selected) << c.what;
        EXPECT_EQ(Work_Load_Cases.rows[0].unfavourable, c.unfavourable) << c.what;
        EXPECT_EQ(Work_Load_Cases.rows[1].selected, 0) << c.what;  // the row below is not touched
    }
    // Load case 2 (variable) shows no symbol: its symbol place does nothing.
    Settings(SELECTION_LIST_MODE_LOAD_CASES, 1);
    Hit(x + w + 10, Baseline(1));
    EXPECT_EQ(Work_Load_Cases.rows[1].selected, 0);
    EXPECT_EQ(Work_Load_Cases.rows[1].unfavourable, 1);
}

// A selected self-weight load case: a click on its symbol flips the symbol
// and keeps the selection; a click on its label flips the selection.  The
// symbol is drawn only while selected: the favourable one (red) after the
// flip, at (x + w + 11, y - 4).
TEST_F(Selection_List_Test, FavourableToggleOfAPermanentLoadCase)
{
    Build(3, 0);
    Settings(SELECTION_LIST_MODE_LOAD_CASES, 1);
    Work_Load_Cases.rows[0].selected = 1;
    const int x = Text_X(0), w = 37, y = Baseline(0);
    Hit(x + w + 11, y - 4);
    EXPECT_EQ(Work_Load_Cases.rows[0].selected, 1);
    EXPECT_EQ(Work_Load_Cases.rows[0].unfavourable, 0);
    EXPECT_EQ(Px_Screen_Pixel(x + w + 7, y - 4), Nearest_Color_Index(255, 0, 0));  // favourable: red
    Png("selection_list_favourable.png");
    Hit(x + w + 11, y - 4);
    EXPECT_EQ(Work_Load_Cases.rows[0].unfavourable, 1);
    EXPECT_EQ(Px_Screen_Pixel(x + w + 7, y - 4), Nearest_Color_Index(0, 0, 255));  // unfavourable: blue
    Hit(x + 2, y - 2);
    EXPECT_EQ(Work_Load_Cases.rows[0].selected, 0);
    EXPECT_EQ(Work_Load_Cases.rows[0].unfavourable, 1);
    // Unselected: no symbol, the background behind the label.
    EXPECT_EQ(Px_Screen_Pixel(x + w + 7, y - 4), Selection_List_Background());
}

// Action mode: the label toggles up to x + w (not + 1); variable_only skips
// the permanent and the special action without taking a row, and the menu
// still selects them.
TEST_F(Selection_List_Test, ActionHitTestsAndVariableOnly)
{
    Build(0, 0);
    Settings(SELECTION_LIST_MODE_ACTIONS, 0);
    const int x = Text_X(0), label = 8 * 4 - 3;  // "2: Q": 4 characters, 29 pixels
    Hit(x + label, Baseline(1));
    EXPECT_EQ(Work_Actions.rows[1].selected, 1);
    Hit(x + label + 1, Baseline(1));
    EXPECT_EQ(Work_Actions.rows[1].selected, 1);  // past the label: unchanged
    Hit(x - 18, Baseline(2) - 10);
    EXPECT_EQ(Work_Actions.rows[2].selected, 1);

    for (int i = 0; i < 3; i++)
        Work_Actions.rows[i].selected = 0;
    Selection_List_Settings.variable_only = 1;
    Hit(x + 3, Baseline(0) - 3);  // the first row shows action 2
    EXPECT_EQ(Work_Actions.rows[0].selected, 0);
    EXPECT_EQ(Work_Actions.rows[1].selected, 1);
    Hit(x + 3, Baseline(1) - 3);  // no second row
    EXPECT_EQ(Work_Actions.rows[2].selected, 0);
    Select_All_Entries();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(Work_Actions.rows[i].selected, 1) << i;
    Invert_Selection();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(Work_Actions.rows[i].selected, 0) << i;
}

// 14 rows a column: the 15th load case opens the second column.  The
// imperfection section: with 5 load cases one empty row (row 5), the
// heading in row 6, the first imperfection in row 7; with 11 load cases the
// heading at the top of the second column and the first imperfection in
// its row 1.  Imperfections hit as actions (up to x + w).
TEST_F(Selection_List_Test, ColumnsAndTheImperfectionSection)
{
    Build(15, 0);
    Settings(SELECTION_LIST_MODE_LOAD_CASES, 0);
    Hit(Text_X(1) + 2, Baseline(0) - 2);
    EXPECT_EQ(Selected_Cases(), std::vector<int>{15});
    Hit(Text_X(0) + 2, Baseline(13) - 2);
    EXPECT_EQ(Selected_Cases(), (std::vector<int>{14, 15}));
    Free_Work_Lists();

    struct Case {
        int load_cases, column, row;
    } cases[] = {{5, 0, 7}, {11, 1, 1}, {14, 1, 1}, {2, 0, 4}};
    // 14: the fresh column's top takes the heading; 2: rows 0, 1, empty 2,
    // heading 3, imperfection 4.
    for (const Case &c : cases) {
        Build(c.load_cases, 2);
        Settings(SELECTION_LIST_MODE_LOAD_CASES, 2);
        const int label = 8 * 5 - 3;  // "-1: I"
        Hit(Text_X(c.column) + label, Baseline(c.row));
        EXPECT_EQ(Work_Imperfections.rows[0].selected, 1) << c.load_cases;
        Hit(Text_X(c.column) + label + 1, Baseline(c.row + 1));
        EXPECT_EQ(Work_Imperfections.rows[1].selected, 0) << c.load_cases;
        Hit(Text_X(c.column) + 2, Baseline(c.row + 1) - 2);
        EXPECT_EQ(Work_Imperfections.rows[1].selected, 1) << c.load_cases;
        EXPECT_TRUE(Selected_Cases().empty()) << c.load_cases;
        Free_Work_Lists();
    }
    // Symbol mode 1 shows no imperfections: the place of the first one
    // (5 load cases) toggles nothing.
    Build(5, 2);
    Settings(SELECTION_LIST_MODE_LOAD_CASES, 1);
    Hit(Text_X(0) + 2, Baseline(7) - 2);
    EXPECT_EQ(Work_Imperfections.rows[0].selected, 0);
}

// The legend's double line at x - 10 (x the legend's text position): with
// 3 load cases (h = 3, 14 - 3 > 9) one row below the next entry place, at
// (x0 + 30, y of row 4); with 6 (14 - 6 <= 9) at the top of the next column.
// Without a symbol drawn (none selected, or rule choice 3) no legend.
TEST_F(Selection_List_Test, Legend)
{
    struct Case {
        int load_cases, rule, selected;
        int column, row;
        bool legend;
    } cases[] = {{3, 1, 1, 0, 4, true}, {6, 1, 1, 1, 0, true}, {3, 3, 1, 0, 4, false}, {3, 1, 0, 0, 4, false}};
    for (const Case &c : cases) {
        Gui_Reset();
        Init_Grafik_Mode();
        Gui_Fixed_Metrics_For_Tests(1);
        Build(c.load_cases, 0);
        Settings(SELECTION_LIST_MODE_LOAD_CASES, 1, c.rule);
        Work_Load_Cases.rows[0].selected = c.selected;  // a permanent load case
        Px_Screen_Fill(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, Selection_List_Background());
        Draw_Selection_List(X0, Y0, -1, -1, -1, -1);
        const int x = Text_X(c.column), y = Baseline(c.row);
        EXPECT_EQ(Px_Screen_Pixel(x - 10, y + 50) == BLACK_CI, c.legend) << c.load_cases << " rule " << c.rule;
        EXPECT_EQ(Px_Screen_Pixel(x - 11, y + 50) == BLACK_CI, c.legend) << c.load_cases << " rule " << c.rule;
        if (c.legend && c.load_cases == 3)
            Png("selection_list_legend.png");
        Free_Work_Lists();
    }
}

// A rubber band across two columns toggles every entry it touches: load
// cases 1, 2 of the first column and 15, 16 of the second; 2 was selected
// and becomes unselected.
TEST_F(Selection_List_Test, RubberBandAcrossTwoColumns)
{
    Build(16, 0);
    Settings(SELECTION_LIST_MODE_LOAD_CASES, 0);
    Work_Load_Cases.rows[1].selected = 1;
    Draw_Selection_List(X0, Y0, Text_X(0) + 5, Baseline(0) - 5, Text_X(1) + 5, Baseline(1) - 5);
    EXPECT_EQ(Selected_Cases(), (std::vector<int>{1, 15, 16}));
}

// On a sheet: the list in a scrollable area with its escape area (code 5)
// and the connected menu.  A scripted click toggles load case 2; a drag
// over load cases 3..5 toggles them by the rubber band; a right press opens
// the menu (hints " "), "alle auswählen" (code 1) selects all, and the
// list is redrawn at its place in the dialog.
TEST_F(Selection_List_Test, ScriptedClicksDragAndMenuOnASheet)
{
    Build(6, 0);
    Settings(SELECTION_LIST_MODE_LOAD_CASES, 1);
    const int left = 200, top = 150;
    Selection_List_Settings.dialog_x = left;
    Selection_List_Settings.dialog_y = top;
    const int ax1 = left + 193, ay1 = top + 68, ax2 = left + 572, ay2 = top + 309;
    Define_Prop_Sheet(left, top, left + 591, top + 343, 1, 0, "Auswahl", 40, 1);
    Draw_Funny_Area_to_PS(4, left + 191, top + 66, left + 574, top + 311, 0);
    const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 0, 0, 0, 0, Paint_Selection_List, nullptr, 0);
    Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 0, 5);
    Add_Single_Button_to_PS(left + 16, top + 301, 1, 30, 0, "X");
    Connect_Menue_to_Property_Sheet(&Selection_List_Menu);
    Selection_List_Settings.column_width = Selection_List_Column_Width();
    Activate_Prop_Sheet();
    const int x = ax1 + 30, row = 16;
    auto baseline = [&](int r) { return ay1 + 21 + r * row; };

    test_support::Push_Click(x + 3, baseline(1) - 3);
    ASSERT_EQ(Edit_Prop_Sheet(), 5);
    Selection_List_Mouse(ax1, ay1, ax2, ay2);
    EXPECT_EQ(Selected_Cases(), std::vector<int>{2});

    Queue_Push({EVENT_MOUSE_DOWN, x + 2, baseline(2) - 2, 1, ""});
    Queue_Push({EVENT_MOUSE_MOVE, x + 20, baseline(3), 0, ""});
    Queue_Push({EVENT_MOUSE_MOVE, x + 30, baseline(4) - 2, 0, ""});
    Queue_Push({EVENT_MOUSE_UP, x + 30, baseline(4) - 2, 1, ""});
    ASSERT_EQ(Edit_Prop_Sheet(), 5);
    Selection_List_Mouse(ax1, ay1, ax2, ay2);
    EXPECT_EQ(Selected_Cases(), (std::vector<int>{2, 3, 4, 5}));
    Png("selection_list_sheet.png");

    Queue_Push({EVENT_MOUSE_DOWN, x + 100, baseline(8), 2, ""});
    Queue_Push({EVENT_MOUSE_UP, x + 100, baseline(8), 2, ""});
    Queue_Push({EVENT_MOUSE_MOVE, x + 110, baseline(8) + 8, 0, ""});
    const std::string menu_png = test_support::Scratch_Dir("selection_menu") + "/menu.png";
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, menu_png});
    Queue_Push({EVENT_CODE, 0, 0, 1, ""});
    Queue_Push({EVENT_CODE, 0, 0, 30, ""});
    EXPECT_EQ(Edit_Prop_Sheet(), 30);
    EXPECT_EQ(Selected_Cases(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_NE(test_support::Keep_Picture(menu_png, "selection_list_menu.png"), "");
    // The redraw shows load case 1 selected (the selected colour behind it).
    EXPECT_EQ(Px_Screen_Pixel(x - 15, baseline(0) + 2), Selection_List_Selected_Colour());
    Png("selection_list_all.png");
    Undefine_Prop_Sheet();
}

// A list wider than its area: 60 load cases make five columns, the content
// is 5 x column_width + 195 = 570 pixels wide (the area 380); scrolled by one column width, the paint
// callback remembers the offset and a click at the first column's place
// toggles load case 15, the first of the second column.
TEST_F(Selection_List_Test, ScrolledListHitsTheShownColumn)
{
    Build(60, 0);
    Settings(SELECTION_LIST_MODE_LOAD_CASES, 0);
    const int ax1 = 300, ay1 = 200, ax2 = ax1 + 379, ay2 = ay1 + 241;
    Define_Prop_Sheet(ax1 - 193, ay1 - 68, ax1 + 398, ay1 + 275, 1, 0, "Auswahl", 40, 1);
    const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 0, 0, 0, 0, Paint_Selection_List, nullptr, 0);
    Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 0, 5);
    const int width = Selection_List_Column_Width();
    EXPECT_EQ(width, (8 * 6 - 3) + 30);  // "10: LF", 6 characters, without symbols
    Selection_List_Settings.column_width = width;
    Resize_Origin_of_Scrollable_Area_PS(area, 5 * width + 195, 241, 0, 0);
    Activate_Prop_Sheet();
    Set_Scrollable_Area_PS(area, width, 0);
    EXPECT_EQ(Selection_List_Settings.scroll_x, width);
    test_support::Push_Click(ax1 + 30 + 3, ay1 + 21 - 3);
    ASSERT_EQ(Edit_Prop_Sheet(), 5);
    Selection_List_Mouse(ax1, ay1, ax2, ay2);
    EXPECT_EQ(Selected_Cases(), std::vector<int>{15});
    Png("selection_list_scrolled.png");
    Undefine_Prop_Sheet();
}

TEST_F(Selection_List_Test, MenuEntriesAndTheNote)
{
    ASSERT_EQ(Selection_List_Menu.count, 3);
    const char *texts[] = {"alle auswählen", "alle abwählen", "invertieren"};
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(Selection_List_Menu.entries[i].text, texts[i]);
        EXPECT_STREQ(Selection_List_Menu.entries[i].hint, " ");
        EXPECT_EQ(Selection_List_Menu.entries[i].active, 1);
    }
    Message_Log_Clear();
    Show_Not_Allowed_Note("  Wandnachweis   ");
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines,
              (std::vector<std::string>{"Rot dargestellte Listenelemente", "sind im aktuellen Nachweis", "Wandnachweis",
                                        "nicht erlaubt!"}));
}

}  // namespace
