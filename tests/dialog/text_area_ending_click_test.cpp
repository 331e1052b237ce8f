// The click that ends a text-area edit operates the sheet control it lands
// on, once: the edit's message wait has already taken that press, and the
// sheet gets it when it waits again.
#include "tests/dialog/sheet_fixture.h"

#include "dialog/view.h"

#include <string>

using namespace sheet_test;

namespace {

// The text area at content (20, 20)-(320, 120); its first line's boundary
// 0 lies at content (27, 30).  The fixture's OK button spans screen x
// 800..825, y 650..671 (two letters: 8 * 2 + 10 wide, 22 high).
constexpr int AREA_X1 = 20, AREA_Y1 = 20, AREA_X2 = 320, AREA_Y2 = 120;
constexpr int OK_X = 810, OK_Y = 660;
constexpr int CODE_BOX = 30;
constexpr int BOX_X = 300, BOX_Y = 650;  // a check box of the sheet, 13 x 13

class Text_Area_Ending_Click : public Sheet_Test {
protected:
    char *buffer = nullptr;

    void TearDown() override
    {
        Mem_Release(&buffer);
        Queue_Reset();
        Sheet_Test::TearDown();
    }

    int Run_Area()
    {
        return Run([&](int v) {
            View_Add_Text_Area(v, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, buffer, 40, 0, View_White_Colour(), 1, nullptr);
        });
    }
};

void Screen_Click(int x, int y)
{
    Push(EVENT_MOUSE_DOWN, x, y, 1);
    Push(EVENT_MOUSE_UP, x, y, 1);
}

TEST_F(Text_Area_Ending_Click, OneClickOnOkEndsTheEditAndClosesTheSheet)
{
    Open_Sheet();
    buffer = New_Text_Buffer("abc\n", 40);
    Click(AREA_X1 + 7, AREA_Y1 + 10);  // into the text area, caret at the start
    Keys("xy");
    Screen_Click(OK_X, OK_Y);
    Code(CODE_CANCEL);  // what the sheet would return if the click were lost
    EXPECT_EQ(Run_Area(), CODE_OK);
    EXPECT_EQ(std::string(buffer), "xyabc\n");
    EXPECT_EQ(Queue_Size(), 1);  // only the fallback is left
}

TEST_F(Text_Area_Ending_Click, TheEndingClickOperatesAControlExactlyOnce)
{
    Open_Sheet();
    int flag = 0;
    Add_Logical_Button_to_PS(BOX_X, BOX_Y, CHBOX_BUTTON_LAYOUT, CODE_BOX, &flag);
    buffer = New_Text_Buffer("abc\n", 40);
    Click(AREA_X1 + 7, AREA_Y1 + 10);
    Key('q');
    Screen_Click(BOX_X + 5, BOX_Y + 5);  // toggled once: 1 (twice would give 0)
    Code(CODE_OK);
    EXPECT_EQ(Run_Area(), CODE_OK);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(std::string(buffer), "qabc\n");
}

// A press that a message wait returned and whose caller went on to take its
// release was handled there: the sheet must not operate the control again.
TEST_F(Text_Area_Ending_Click, APressHandledByItsCallerIsNotServedAgain)
{
    Open_Sheet();
    Screen_Click(OK_X, OK_Y);
    Code(CODE_CANCEL);
    QVS_Message message;
    InitQVSMessage(&message);
    ASSERT_EQ(GetQVSMessage(QVS_MSG_LEFT_DOWN, &message), QVS_MSG_LEFT_DOWN);
    while (M_LEFT)
        Get_Mouse_Event();
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_CANCEL);

    // Taken and left held, it reaches the button once, on its release.
    Screen_Click(OK_X, OK_Y);
    Code(CODE_CANCEL);
    InitQVSMessage(&message);
    ASSERT_EQ(GetQVSMessage(QVS_MSG_LEFT_DOWN, &message), QVS_MSG_LEFT_DOWN);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_OK);
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_CANCEL);
}

// A move into the view starts its hover; the click on the sheet's OK
// button that ends the hover belongs to the sheet and closes it.
TEST_F(Text_Area_Ending_Click, AClickThatEndsAViewsHoverReachesTheSheet)
{
    Open_Sheet();
    int flag = 0;
    Move(100, 100);
    Screen_Click(OK_X, OK_Y);
    Code(CODE_CANCEL);  // what the sheet would return if the click were lost
    EXPECT_EQ(Run([&](int v) { View_Add_Checkbox(v, 40, 40, "Box", 0, BLACK_CI, &flag, nullptr); }), CODE_OK);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(Queue_Size(), 1);

    // A press inside the view on no element is the view's: taken with its
    // release, nothing else happens.
    Queue_Reset();
    Move(100, 100);
    Click(250, 300);
    Code(CODE_CANCEL);
    EXPECT_EQ(Run([&](int v) { View_Add_Checkbox(v, 40, 40, "Box", 0, BLACK_CI, &flag, nullptr); }), CODE_CANCEL);
    EXPECT_EQ(Queue_Size(), 0);
}

}  // namespace
