// Row tables in a sheet: the per-row buttons (delete, duplicate, append),
// the template, the row limit, the cursor-key moves between rows, the column
// menu with sorting and the fill dialog, the slot limit and the failure of
// allocations.
#include "tests/dialog/sheet_fixture.h"

#include "dialog/view.h"

#include <cstddef>
#include <string>
#include <vector>

using namespace sheet_test;

namespace {

struct Row {
    double value;
    int tag;
    int spare;
};

// Rows start at content y 60, 22 pixels high, from x 110 to 450; the row
// callback puts a float edit on the value at x + 200, 15 below the row top.
constexpr int TOP = 60, LEFT = 110, RIGHT = 450, HEIGHT = 22;
constexpr int FIELD_DX = 200, FIELD_DY = 15;

int Row_Top(int row) { return TOP + HEIGHT * (row - 1); }

std::vector<const void *> edited;  // records whose value was edited, in order
int simulated_key = 0;             // the key the first edit "ended" with

int Note_Edit(void *value)
{
    edited.push_back(value);  // the value is the record's first field
    if (edited.size() == 1 && simulated_key != 0)
        LAST_SHEET_EDIT_KEY = simulated_key;
    return 0;
}

int Draw_Row(int mode, int view, int x, int y, void *record)
{
    EXPECT_EQ(mode, 1);
    auto *row = static_cast<Row *>(record);
    View_Add_Float_Edit(view, x + FIELD_DX, y + FIELD_DY, &row->value, "%6.2f", 0x1000, 0, nullptr);
    View_Set_Change_Callback(view, Note_Edit);
    return 0;
}

class Row_Table_Test : public Sheet_Test {
protected:
    int table = -1;

    void SetUp() override
    {
        Sheet_Test::SetUp();
        edited.clear();
        simulated_key = 0;
    }

    void Make_Table(std::initializer_list<Row> rows, int max_rows = 0)
    {
        table = Row_Table_Create(view, TOP, LEFT, RIGHT, HEIGHT, sizeof(Row), Draw_Row);
        ASSERT_GE(table, 0);
        Row tmpl{9, 90, 0};
        Row_Table_Set_Template(table, &tmpl);
        Row_Table_Set_Button(table, ROW_BUTTON_DELETE, 0, 2);
        Row_Table_Set_Button(table, ROW_BUTTON_DUPLICATE, 19, 2);
        Row_Table_Set_Button(table, ROW_BUTTON_APPEND, 3, 2);
        Row_Table_Set_Button(table, ROW_BUTTON_NUMBER, -5, 15);
        Row_Table_Set_Max_Rows(table, max_rows);
        for (const Row &row : rows)
            Row_Table_Append(table, &row);
    }

    // The sheet loop with the table's step before the view's; the table
    // step results in order.
    std::vector<int> Run_Table(const std::function<void(int)> &extra = nullptr)
    {
        std::vector<int> results;
        Run(
            [&](int v) {
                if (extra)
                    extra(v);
                Row_Table_Draw(table);
            },
            nullptr,
            [&](int v) {
                int r = Row_Table_Event(table);
                results.push_back(r);
                if (r == 0)
                    r = View_Handle_Events(v);
                return r;
            });
        return results;
    }

    std::vector<double> Values()
    {
        std::vector<double> values;
        for (void *r = Row_Table_First(table); r != nullptr; r = Row_Table_Next(table))
            values.push_back(static_cast<Row *>(r)->value);
        return values;
    }

    std::vector<int> Tags()
    {
        std::vector<int> tags;
        for (void *r = Row_Table_First(table); r != nullptr; r = Row_Table_Next(table))
            tags.push_back(static_cast<Row *>(r)->tag);
        return tags;
    }

    // Elements of the view that write into the int.
    int Areas_Writing(const int *target)
    {
        int n = 0;
        for (View_Element *e = View_Record(view)->first; e != nullptr; e = e->next)
            n += e->kind == VIEW_ACTION_AREA && std::get<View_Action_Area_Payload>(e->payload).target == target;
        return n;
    }
};

TEST_F(Row_Table_Test, DeleteDuplicateAndAppendButtons)
{
    Open_Sheet();
    Make_Table({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
    Click(LEFT + 5, Row_Top(2) + 6);        // delete row 2
    Click(LEFT + 19 + 5, Row_Top(1) + 6);   // duplicate row 1
    Click(LEFT + 3 + 10, Row_Top(4) + 6);   // the append line under three rows
    Click(LEFT + 5, Row_Top(1) - 30);       // above the table: not its event
    Code(CODE_OK);
    std::vector<int> results = Run_Table();
    EXPECT_EQ(results, (std::vector<int>{2, 2, 2, 0}));
    EXPECT_EQ(Values(), (std::vector<double>{1, 1, 3, 9}));
    EXPECT_EQ(Tags(), (std::vector<int>{1, 1, 3, 90}));
    EXPECT_EQ(Row_Table_Count(table), 4);
}

TEST_F(Row_Table_Test, OnlyRowDeletedThenAppendedAndDuplicatedAtTheEnd)
{
    Open_Sheet();
    Make_Table({{5, 5, 0}});
    Click(LEFT + 5, Row_Top(1) + 6);        // delete the only row
    Click(LEFT + 3 + 10, Row_Top(1) + 6);   // append into the empty table
    Click(LEFT + 19 + 5, Row_Top(1) + 6);   // duplicate the last row
    Code(CODE_OK);
    EXPECT_EQ(Run_Table(), (std::vector<int>{2, 2, 2}));
    const Row_Table_Slot *slot = Row_Table_Record(table);
    ASSERT_EQ(slot->row_count, 2);
    EXPECT_EQ(slot->first_row->next, slot->last_row);
    EXPECT_EQ(slot->last_row->previous, slot->first_row);
    EXPECT_EQ(slot->last_row->next, nullptr);
    EXPECT_NE(slot->first_row->record, slot->last_row->record);
    EXPECT_EQ(Tags(), (std::vector<int>{90, 90}));

    // Deleting the only row empties the list completely.
    Row_Table_Delete_Rows(table);
    Row_Table_Append(table, slot->template_row->record);
    Click(LEFT + 5, Row_Top(1) + 6);
    Code(CODE_OK);
    EXPECT_EQ(Run_Table(), (std::vector<int>{2}));
    EXPECT_EQ(slot->first_row, nullptr);
    EXPECT_EQ(slot->last_row, nullptr);
    EXPECT_EQ(slot->row_count, 0);
}

TEST_F(Row_Table_Test, ClickAboveTheTableOnTheFirstDeleteIconDeletesNothingLater)
{
    // The load sheet's offsets: row 1's delete icon reaches 2 pixels above
    // the table's click region.  A click there is the view's own event; the
    // request it leaves must not delete row 1 on the next click in the table.
    Open_Sheet();
    table = Row_Table_Create(view, TOP, LEFT, RIGHT, HEIGHT, sizeof(Row), Draw_Row);
    Row_Table_Set_Button(table, ROW_BUTTON_DELETE, 0, -2);
    for (double v : {1.0, 2.0, 3.0}) {
        Row row{v, 0, 0};
        Row_Table_Append(table, &row);
    }
    Click(LEFT + 5, TOP - 1);
    Click_Field(LEFT + FIELD_DX + 5, Row_Top(3) + FIELD_DY - 4);
    Keys("7");
    Key(13);
    Code(CODE_OK);
    EXPECT_EQ(Run_Table(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 7}));
}

TEST_F(Row_Table_Test, TemplateIsCopiedWhenSet)
{
    Open_Sheet();
    Make_Table({});
    Row tmpl{4, 40, 0};
    Row_Table_Set_Template(table, &tmpl);  // the second call reuses the template
    tmpl.tag = 41;                          // later changes are not seen
    Click(LEFT + 13, Row_Top(1) + 6);
    Code(CODE_OK);
    Run_Table();
    EXPECT_EQ(Tags(), (std::vector<int>{40}));
    EXPECT_EQ(Values(), (std::vector<double>{4}));
}

TEST_F(Row_Table_Test, RowLimitDisablesDuplicateAndHidesAppend)
{
    struct Case {
        int rows, max_rows;
        int duplicate_areas, append_areas;
    };
    const Case cases[] = {
        {3, 3, 0, 0},  // at the limit
        {2, 3, 2, 1},  // below it
        {3, 0, 3, 1},  // no limit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows * 10 + c.max_rows);
        TearDown();
        SetUp();
        Open_Sheet();
        Make_Table({}, c.max_rows);
        for (int i = 1; i <= c.rows; ++i) {
            Row row{double(i), i, 0};
            Row_Table_Append(table, &row);
        }
        View_Clear(view);
        Row_Table_Draw(table);
        const Row_Table_Slot *slot = Row_Table_Record(table);
        EXPECT_EQ(Areas_Writing(&slot->duplicate_request), c.duplicate_areas);
        EXPECT_EQ(Areas_Writing(&slot->append_request), c.append_areas);
        EXPECT_EQ(Areas_Writing(&slot->delete_request), c.rows);
        // Row 1's duplicate icon is drawn either way, with its red frame only
        // while active.
        View_Finish(view);
        const int bx = VIEW_X1 + LEFT + 19, by = VIEW_Y1 + Row_Top(1) + 2;
        const int red = Nearest_Color_Index(255, 0, 0);
        const int background = Px_Screen_Pixel(bx, by - 3);
        int red_pixels = 0, icon_pixels = 0;
        for (int y = by; y < by + 16; ++y)
            for (int x = bx; x < bx + 18; ++x) {
                red_pixels += Px_Screen_Pixel(x, y) == red;
                icon_pixels += Px_Screen_Pixel(x, y) != background;
            }
        EXPECT_EQ(red_pixels > 0, c.duplicate_areas > 0);
        EXPECT_GT(icon_pixels, 50);
        // Row numbers "1:" .. "n:", right-aligned at left_x - 5.
        std::vector<std::string> labels;
        for (View_Element *e = View_Record(view)->first; e != nullptr; e = e->next)
            if (e->kind == VIEW_TEXT)
                labels.push_back(View_Element_Text(e));
        ASSERT_EQ(static_cast<int>(labels.size()), c.rows);
        EXPECT_EQ(labels.back(), std::to_string(c.rows) + ":");
    }
    // At the limit, clicks where the buttons would be change nothing; an
    // Append by the program still adds a row.
    TearDown();
    SetUp();
    Open_Sheet();
    Make_Table({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}, 3);
    Click(LEFT + 19 + 5, Row_Top(1) + 6);
    Click(LEFT + 13, Row_Top(4) + 6);
    Code(CODE_OK);
    EXPECT_EQ(Run_Table(), (std::vector<int>{1, 1}));
    EXPECT_EQ(Row_Table_Count(table), 3);
    Row row{4, 4, 0};
    Row_Table_Append(table, &row);
    EXPECT_EQ(Row_Table_Count(table), 4);
}

TEST_F(Row_Table_Test, CursorKeysMoveTheEditToTheNeighbouringRow)
{
    struct Case {
        const char *what;
        int start_row;
        int key;           // the key that ended the first edit
        int second_row;    // the row edited next, 0 none
        int box;           // the check box above the table
    };
    const Case cases[] = {
        {"Up from row 2", 2, 328, 1, 0},
        {"Down from row 2", 2, 336, 3, 0},
        {"Up from row 1 leaves the table", 1, 328, 0, 1},
        {"Enter key stays", 2, 13, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open_Sheet();
        Make_Table({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
        simulated_key = c.key;
        int box = 0;
        Click_Field(LEFT + FIELD_DX + 5, Row_Top(c.start_row) + FIELD_DY - 4);
        Keys("7");
        Code(CODE_OK);  // ends the editors with 0 and then the sheet
        Run_Table([&](int v) {
            // Right above the first row's field, where the simulated press
            // lands when Up leaves the table.
            View_Add_Checkbox(v, LEFT + FIELD_DX, TOP - 11, "oben", 0x1000, 0, &box, nullptr);
        });
        ASSERT_GE(edited.size(), 1u);
        EXPECT_EQ(Row_Table_Row_Number(table, edited[0]), c.start_row);
        if (c.second_row != 0) {
            ASSERT_EQ(edited.size(), 2u);
            EXPECT_EQ(Row_Table_Row_Number(table, edited[1]), c.second_row);
        } else {
            EXPECT_EQ(edited.size(), 1u);
        }
        EXPECT_EQ(box, c.box);
        std::vector<double> expected{1, 2, 3};
        expected[c.start_row - 1] = 7;
        EXPECT_EQ(Values(), expected);
    }
}

TEST_F(Row_Table_Test, TypedDownAndUpKeysMoveBetweenRows)
{
    // The keys as a user types them: the short editor ends on Down and Up
    // and leaves the key for the table.
    Open_Sheet();
    Make_Table({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
    Click_Field(LEFT + FIELD_DX + 5, Row_Top(2) + FIELD_DY - 4);
    Keys("7");
    // The table moves on as a click on the neighbouring row's field.  The
    // mouse events after each key only stand for time passing before the
    // next editor is up (keys typed ahead of an editor are dropped); they
    // lie outside the table, so only the key can move the edit.
    Key(336);  // Down: on to row 3
    Click_Field(5, 5);
    Keys("8");
    Key(328);  // Up: back to row 2
    Click_Field(5, 5);
    Keys("9");
    Code(CODE_OK);
    Run_Table();
    ASSERT_EQ(edited.size(), 3u);
    EXPECT_EQ(Row_Table_Row_Number(table, edited[0]), 2);
    EXPECT_EQ(Row_Table_Row_Number(table, edited[1]), 3);
    EXPECT_EQ(Row_Table_Row_Number(table, edited[2]), 2);
    EXPECT_EQ(Values(), (std::vector<double>{1, 9, 8}));
}

TEST_F(Row_Table_Test, UpAtTheTopOfAScrolledViewScrollsByOneRow)
{
    Open_Sheet(0, 1);
    Make_Table({});
    for (int i = 1; i <= 20; ++i) {
        Row row{double(i), i, 0};
        Row_Table_Append(table, &row);
    }
    View_Clear(view);
    Row_Table_Draw(table);
    View_Finish(view);
    int dx = 0, dy = 80;
    View_Scroll_By(view, &dx, &dy);
    ASSERT_EQ(dy, 80);
    View_Finish(view);
    simulated_key = 328;
    // Row 2's field lies 17 pixels below the view's top edge; the row
    // above it is out of sight.
    Click_Field(LEFT + FIELD_DX + 5, Row_Top(2) + FIELD_DY - 4 - 80);
    Keys("7");
    Code(CODE_OK);
    Run_Table();
    ASSERT_EQ(edited.size(), 2u);
    EXPECT_EQ(Row_Table_Row_Number(table, edited[0]), 2);
    EXPECT_EQ(Row_Table_Row_Number(table, edited[1]), 1);
    int sx = 0, sy = 0;
    View_Get_Scroll_Position(view, &sx, &sy);
    EXPECT_EQ(sy, 80 - HEIGHT);
}

TEST_F(Row_Table_Test, DownAtTheBottomOfTheViewScrollsByOneRow)
{
    Open_Sheet(0, 1);
    Make_Table({});
    for (int i = 1; i <= 30; ++i) {
        Row row{double(i), i, 0};
        Row_Table_Append(table, &row);
    }
    simulated_key = 336;
    // Row 15's field: pressed at screen y 150 + 368 + 15 - 4 = 529; one row
    // lower, 551, is past 150 + 400 - 22 + 10 = 538, so the view scrolls by
    // 22 and the press stays at 529, now over row 16's field.
    Click_Field(LEFT + FIELD_DX + 5, Row_Top(15) + FIELD_DY - 4);
    Keys("7");
    Code(CODE_OK);
    Run_Table();
    ASSERT_EQ(edited.size(), 2u);
    EXPECT_EQ(Row_Table_Row_Number(table, edited[0]), 15);
    EXPECT_EQ(Row_Table_Row_Number(table, edited[1]), 16);
    int sx = 0, sy = 0;
    View_Get_Scroll_Position(view, &sx, &sy);
    EXPECT_EQ(sy, HEIGHT);
}

TEST_F(Row_Table_Test, ColumnMenuSortsRows)
{
    struct Case {
        const char *what;
        std::vector<double> keys;
        int flags;
        int entry;  // of the sub-menu: 1 ascending, 2 descending
        std::vector<double> sorted;
        std::vector<int> tags;
    };
    const Case cases[] = {
        // Equal keys are not swapped with each other, but the sort is not
        // stable: the two rows of key 2 come out in reverse order.
        {"ascending 2 2 1", {2, 2, 1}, 1, 1, {1, 2, 2}, {3, 2, 1}},
        {"descending 1 3 2", {1, 3, 2}, 1, 2, {3, 2, 1}, {2, 3, 1}},
        {"not sortable", {2, 2, 1}, 2, 1, {2, 2, 1}, {1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open_Sheet();
        Make_Table({});
        for (size_t i = 0; i < c.keys.size(); ++i) {
            Row row{c.keys[i], static_cast<int>(i) + 1, 0};
            Row_Table_Append(table, &row);
        }
        Row_Table_Add_Column(table, LEFT + FIELD_DX + 20, TOP - 15, 0, c.flags, "%6.2f", offsetof(Row, value));
        Click(LEFT + FIELD_DX + 20, TOP - 15);  // the header icon
        Code(1);        // "Spalte sortieren"
        Code(c.entry);  // its sub-menu
        Code(CODE_OK);
        EXPECT_EQ(Run_Table(), (std::vector<int>{1}));
        EXPECT_EQ(Values(), c.sorted);
        EXPECT_EQ(Tags(), c.tags);
    }
}

TEST_F(Row_Table_Test, FillDialogWritesASeries)
{
    // The dialog lies around the screen centre: its corner at
    // (512 - 163, 384 - 119).
    const int X = 512 - 163, Y = 384 - 119;
    auto field = [&](int x, int y, const char *keys) {
        Push(EVENT_MOUSE_DOWN, X + x + 2, Y + y - 5, 1);
        Push(EVENT_MOUSE_UP, X + x + 2, Y + y - 5, 1);
        Keys(keys);
        Key(13);
    };
    struct Case {
        const char *what;
        std::function<void()> script;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"whole column",
         [&] {
             field(197, 133, "10");
             field(197, 165, "2.5");
             Code(1);
         },
         {10, 12.5, 15, 17.5}},
        {"rows 3 to 5 of four",
         [&] {
             Push(EVENT_MOUSE_DOWN, X + 115, Y + 72, 1);  // "Zeilenausschnitt"
             Push(EVENT_MOUSE_UP, X + 115, Y + 72, 1);
             field(90, 91, "3");
             field(237, 91, "5");
             field(197, 133, "10");
             field(197, 165, "2.5");
             Code(1);
         },
         {1, 2, 10, 12.5}},
        {"cancelled",
         [&] {
             field(197, 133, "10");
             Code(2);
         },
         {1, 2, 3, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open_Sheet();
        Make_Table({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}});
        Row_Table_Add_Column(table, LEFT + FIELD_DX + 20, TOP - 15, 0, 2, "%6.2f", offsetof(Row, value));
        Click(LEFT + FIELD_DX + 20, TOP - 15);
        Code(2);  // "Spalte belegen"
        c.script();
        Code(CODE_OK);
        EXPECT_EQ(Run_Table(), (std::vector<int>{1}));
        EXPECT_EQ(Values(), c.values);
        EXPECT_EQ(Prop_Sheet_Depth(), 1);  // the dialog is gone again
    }
}

TEST_F(Row_Table_Test, FiftySixthTableIsRefused)
{
    Open_Sheet();
    for (int i = 0; i < ROW_TABLE_MAX_SLOTS; ++i)
        ASSERT_EQ(Row_Table_Create(view, 0, 0, 100, 20, 8, nullptr), i);
    EXPECT_EQ(Row_Table_Create(view, 0, 0, 100, 20, 8, nullptr), -1);
    Row_Table_Clear(7);
    EXPECT_EQ(Row_Table_Create(view, 0, 0, 100, 20, 8, nullptr), 7);
    Row_Table_Free_View(view);
    EXPECT_EQ(Row_Table_Create(view, 0, 0, 100, 20, 8, nullptr), 0);
}

TEST_F(Row_Table_Test, ListOperationsAndBadHandles)
{
    Open_Sheet();
    Make_Table({{1, 1, 0}, {2, 2, 0}});
    EXPECT_EQ(Row_Table_Next(table), nullptr);  // no iteration started
    void *first = Row_Table_First(table);
    void *second = Row_Table_Next(table);
    EXPECT_EQ(Row_Table_Next(table), nullptr);
    EXPECT_EQ(Row_Table_Row_Number(table, first), 1);
    EXPECT_EQ(Row_Table_Row_Number(table, second), 2);
    Row outside{};
    EXPECT_EQ(Row_Table_Row_Number(table, &outside), 0);

    Row_Table_Add_Column(table, 300, 40, 7, 3, nullptr, offsetof(Row, value));
    Row_Table_Add_Column(table, 300, 40, 0, 3, nullptr, sizeof(Row) - 4);  // no room: refused
    Row_Table_Move(table, TOP + 10, LEFT + 20);
    const Row_Table_Slot *slot = Row_Table_Record(table);
    EXPECT_EQ(slot->right_x, RIGHT + 20);
    ASSERT_NE(slot->first_column, nullptr);
    EXPECT_EQ(slot->first_column, slot->last_column);
    EXPECT_EQ(slot->first_column->x, 320);
    EXPECT_EQ(slot->first_column->y, 50);
    EXPECT_STREQ(slot->first_column->format, "%14.8f");
    EXPECT_EQ(slot->first_column->sortable, 1);
    EXPECT_EQ(slot->first_column->fillable, 2);

    for (int bad : {-1, int(ROW_TABLE_MAX_SLOTS), 30}) {
        EXPECT_EQ(Row_Table_First(bad), nullptr);
        EXPECT_EQ(Row_Table_Count(bad), 0);
        EXPECT_EQ(Row_Table_Event(bad), 0);
        Row_Table_Append(bad, &outside);
        Row_Table_Draw(bad);
        EXPECT_EQ(Row_Table_Record(bad), nullptr);
    }
}

TEST_F(Row_Table_Test, FailedAllocationsLeaveTheTableAsItWas)
{
    Open_Sheet();
    table = Row_Table_Create(view, TOP, LEFT, RIGHT, HEIGHT, sizeof(Row), Draw_Row);
    Row row{1, 1, 0};
    for (int allowed : {0, 1}) {  // the node or its record refused
        Fail_Allocations_After(allowed);
        Row_Table_Append(table, &row);
        Row_Table_Set_Template(table, &row);
        Fail_Allocations_After(-1);
        EXPECT_EQ(Row_Table_Count(table), 0);
        EXPECT_EQ(Row_Table_Record(table)->template_row, nullptr);
    }
    Fail_Allocations_After(0);
    Row_Table_Add_Column(table, 300, 40, 0, 3, nullptr, 0);
    Fail_Allocations_After(-1);
    EXPECT_EQ(Row_Table_Record(table)->first_column, nullptr);
}

}  // namespace
