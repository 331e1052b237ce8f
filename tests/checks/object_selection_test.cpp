// The selection dialog of a check's host objects on scripted runs: a kind
// without objects keeps the caller's selection after its message, OK gives
// the new list (NULL for nothing selected), break the caller's own list
// even after the buttons changed the flags, a click toggles the object
// under the pointer only, a drag toggles what its band meets, 21 objects
// make two columns.  A picture per state is kept in the build's pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "checks/check_objects.h"
#include "common/text_screen.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

// The sheet on 1024 x 768: (209, 169) to (815, 598); the object area from
// (220, 240).  Object i stands at x 250 + (i / 20) * column width, baseline
// 256 + 16 * (i % 20); its box reaches 18 pixels left and 10 up.
const int AREA_X = 512 - 303 + 11, AREA_Y = 384 - 215 + 71;
const int KIND = 3;

class Object_Selection : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Prop_Sheets_Reset();
        Gui_Reset();
        Queue_Reset();
        Reset_Check_Objects_For_Tests();
        Reset_Object_Selection();
        Message_Log_Clear();
    }
    static void Objects(int count)
    {
        Init_Check_Object_List(KIND, count);
        for (int i = 1; i <= count; i++)
            Add_Check_Object(KIND, i, ("Stab " + std::to_string(i)).c_str());
    }
    static int *List(const std::vector<int> &numbers)
    {
        auto *list = static_cast<int *>(std::malloc((numbers.size() + 1) * sizeof(int)));
        list[0] = static_cast<int>(numbers.size());
        for (size_t i = 0; i < numbers.size(); i++)
            list[i + 1] = numbers[i];
        return list;
    }
    static std::vector<int> Numbers(const int *list)
    {
        std::vector<int> v;
        if (list)
            for (int i = 1; i <= list[0]; i++)
                v.push_back(list[i]);
        return v;
    }
    static int Column_Width()
    {
        int count = 0, widest = 0;
        const Check_Object_Row *rows = Check_Object_Rows(KIND, &count);
        for (int i = 0; i < count; i++)
            widest = std::max(widest, Text_Width_In_Font(rows[i].label, 4096));
        return widest + 30;
    }
    // A press and release on object i's label.
    static void Click_Object(int i)
    {
        test_support::Push_Click(AREA_X + 30 + (i / 20) * Column_Width() + 4, AREA_Y + 16 + 16 * (i % 20) - 4);
    }
    void Png(const std::string &name)
    {
        const std::string png = test_support::Scratch_Dir("object_selection") + "/" + name;
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
        pngs.push_back({png, name});
    }
    void Keep_Pictures()
    {
        for (auto &p : pngs)
            EXPECT_FALSE(test_support::Keep_Picture(p.first, p.second).empty()) << p.second;
    }
    static void Code(int code) { Queue_Push({EVENT_CODE, 0, 0, code, ""}); }
    std::vector<std::pair<std::string, std::string>> pngs;
};

TEST_F(Object_Selection, AKindWithoutObjectsKeepsTheSelection)
{
    Init_Check_Object_List(KIND, 4);  // made, but empty
    int *stored = List({4, 7});
    int *result = Select_Check_Objects(KIND, "Stäbe", stored);
    EXPECT_EQ(result, stored);
    EXPECT_EQ(Numbers(result), (std::vector<int>{4, 7}));
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines,
              (std::vector<std::string>{"Es existieren aktuell keine", "Nachweisobjekte vom Typ", "Stäbe"}));
    // A kind outside 0..8: nothing shown, the selection kept as well.
    Message_Log_Clear();
    EXPECT_EQ(Select_Check_Objects(9, "Stäbe", result), result);
    EXPECT_EQ(Select_Check_Objects(-1, "Stäbe", nullptr), nullptr);
    EXPECT_TRUE(Message_Log().empty());
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    std::free(result);
}

TEST_F(Object_Selection, OkAndBreak)
{
    Objects(21);
    // 21 objects: the 21st stands at the top of the second column.
    Png("object_selection_start.png");
    Click_Object(20);
    Click_Object(4);  // object 5 selected before: off
    Png("object_selection_clicked.png");
    Code(1);
    int *result = Select_Check_Objects(KIND, "Stäbe", List({3, 5, 5}));
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Queue_Size(), 0);
    EXPECT_EQ(Numbers(result), (std::vector<int>{3, 21}));

    // Break after select-all and invert: the caller's list, unchanged.
    Code(3);
    Code(5);
    Code(2);
    int *again = Select_Check_Objects(KIND, "Stäbe", result);
    EXPECT_EQ(again, result);
    EXPECT_EQ(Numbers(again), (std::vector<int>{3, 21}));

    // OK with nothing selected: NULL, not an empty list.
    Code(4);
    Png("object_selection_none.png");
    Code(1);
    EXPECT_EQ(Select_Check_Objects(KIND, "Stäbe", again), nullptr);
    Keep_Pictures();
}

TEST_F(Object_Selection, ClicksBesideTheLabelsAndTheRubberBand)
{
    Objects(6);
    // Beside object 1's label (right of it, left of any second column) and
    // below the last object: nothing.
    int count = 0;
    const Check_Object_Row *rows = Check_Object_Rows(KIND, &count);
    test_support::Push_Click(AREA_X + 30 + Text_Width_In_Font(rows[0].label, 4096) + 6, AREA_Y + 16 - 4);
    test_support::Push_Click(AREA_X + 40, AREA_Y + 16 + 16 * 6 + 8);
    Code(1);
    EXPECT_EQ(Select_Check_Objects(KIND, "Stäbe", nullptr), nullptr);

    // A drag from (245, 250) to (260, 290): the band meets the boxes of the
    // objects at baselines 256, 272 and 288 (a box reaches 10 up: 304 - 10
    // = 294 lies below 290), so objects 1, 2 and 3 turn on; 2 was on
    // before, so it turns off.
    Queue_Push({EVENT_MOUSE_DOWN, AREA_X + 25, AREA_Y + 10, 1, ""});
    Queue_Push({EVENT_MOUSE_MOVE, AREA_X + 40, AREA_Y + 50, 0, ""});
    Queue_Push({EVENT_MOUSE_UP, AREA_X + 40, AREA_Y + 50, 1, ""});
    Png("object_selection_band.png");
    Code(1);
    int *result = Select_Check_Objects(KIND, "Stäbe", List({2, 6}));
    EXPECT_EQ(Numbers(result), (std::vector<int>{1, 3, 6}));
    std::free(result);
    Keep_Pictures();
}

}  // namespace
