// The headless full-screen table calls of the widget library: pixel sizes,
// the string search in both directions from a selection, a click that
// selects a line, and the search bar's size and text.
#include <gtest/gtest.h>

#include <string>

#include "platform/widget_library.h"

namespace {

RBL_Table Table(std::vector<std::string> body)
{
    RBL_Table t;
    t.captions = {" Ergebnisse"};
    t.head = {" Pos  Wert", " -    kN"};
    t.body = std::move(body);
    return t;
}

TEST(ResultTables, PixelSizes)
{
    // 3 head lines x 16 + 4; widest line 11 characters x 8 + 16; 2 body
    // lines x 16.  Compact: 12 and 6.
    RBL_Table t = Table({" 1    12.5", " 2    3.0"});
    RBL_Table_Info info;
    ASSERT_EQ(getRBLTableInfo(&t, nullptr, &info), 0);
    EXPECT_EQ(info.head_height, 52);
    EXPECT_EQ(info.width, 104);
    EXPECT_EQ(info.body_height, 32);
    RBL_Table_Sheet_Params compact;
    compact.flags = 0x100;
    ASSERT_EQ(getRBLTableInfo(&t, &compact, &info), 0);
    EXPECT_EQ(info.head_height, 40);
    EXPECT_EQ(info.width, 82);
    EXPECT_EQ(getRBLTableInfo(nullptr, nullptr, &info), 1);
    EXPECT_EQ(getRBLTableInfo(&t, nullptr, nullptr), 1);
}

TEST(ResultTables, SearchBothWaysFromTheSelection)
{
    RBL_Table t = Table({" a Wand Wand", " Decke", " Wand"});
    // Forwards from the start, then on from each hit.
    EXPECT_EQ(selectRBLTableString(&t, "Wand", 0x4), 1);
    EXPECT_EQ(t.selected_line, 0);
    EXPECT_EQ(t.selected_column, 3);
    EXPECT_EQ(selectRBLTableString(&t, "Wand", 0x4), 1);
    EXPECT_EQ(t.selected_column, 8);
    EXPECT_EQ(selectRBLTableString(&t, "Wand", 0x4), 1);
    EXPECT_EQ(t.selected_line, 2);
    EXPECT_EQ(selectRBLTableString(&t, "Wand", 0x4), 0);
    EXPECT_EQ(t.selected_line, 2);  // kept when nothing follows
    // Without 0x4 from the first line again; backwards from the selection.
    EXPECT_EQ(selectRBLTableString(&t, "Wand", 0), 1);
    EXPECT_EQ(t.selected_line, 0);
    t.selected_line = 2;
    t.selected_column = 1;
    EXPECT_EQ(selectRBLTableString(&t, "Wand", 0x2 | 0x4), 1);
    EXPECT_EQ(t.selected_line, 0);
    EXPECT_EQ(t.selected_column, 8);
    EXPECT_EQ(selectRBLTableString(&t, "Wand", 0x2 | 0x4), 1);
    EXPECT_EQ(t.selected_column, 3);
    EXPECT_EQ(selectRBLTableString(&t, "Wand", 0x2 | 0x4), 0);
    // Backwards without 0x4: from the last line.
    EXPECT_EQ(selectRBLTableString(&t, "Wand", 0x2), 1);
    EXPECT_EQ(t.selected_line, 2);
    EXPECT_EQ(selectRBLTableString(&t, "", 0), 0);
    EXPECT_EQ(selectRBLTableString(nullptr, "Wand", 0), 0);
    clearRBLTableSelection(&t);
    EXPECT_EQ(t.selected_line, -1);
}

TEST(ResultTables, ClickSelectsTheBodyLine)
{
    // Placed at (10, 100): the body begins below 3 head lines at 100 + 52.
    RBL_Table t = Table({" 1", " 2", " 3"});
    EXPECT_EQ(updateRBLTable(&t, 20, 160), 0);  // not active
    activateRBLTable(&t, 10, 100, 300, 200, 0);
    EXPECT_EQ(updateRBLTable(&t, 20, 150), 0);  // in the head
    EXPECT_EQ(updateRBLTable(&t, 20, 152 + 16 + 3), 1);
    EXPECT_EQ(t.selected_line, 1);
    EXPECT_EQ(updateRBLTable(&t, 400, 170), 0);  // beside it
    deactivateRBLTable(&t);
    EXPECT_EQ(updateRBLTable(&t, 20, 170), 0);
}

TEST(ResultTables, SearchBarSizeAndText)
{
    RBL_Search_Buttons *b = newSearchButtons(15, 10, 100);
    int w = 0, h = 0;
    // Field 15 x 8 + 10 + 4, buttons ">>", "<<" 26 + 4, "klein" 50 + 4,
    // "groß" 42 + 4, "Ende" 42 + 4.
    ASSERT_EQ(getSearchButtonsInfo(b, 2, &w, &h), 0);
    EXPECT_EQ(w, 134 + 30 + 30 + 54 + 46 + 46);
    EXPECT_EQ(h, 26);
    getSearchButtonsInfo(b, 1, nullptr, &h);
    EXPECT_EQ(h, 24);
    EXPECT_EQ(getSearchButtonsInfo(nullptr, 2, &w, &h), 1);
    setSearchButtonsText(b, std::string(100, 's').c_str());
    EXPECT_EQ(std::string(searchButtonsText(b)).size(), 79u);
    deleteSearchButtons(b);
}

}  // namespace
