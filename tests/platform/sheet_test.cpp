// Property sheets, controls, scrollable areas, the event loop's duties and
// the ending of a run whose script runs dry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>
#include <vector>

#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

void Push(int kind, int x = 0, int y = 0, int value = 0, const char *text = "")
{
    Script_Event e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.value = value;
    e.text = text;
    Queue_Push(e);
}
void Click(int x, int y)
{
    Push(EVENT_MOUSE_DOWN, x, y, 1);
    Push(EVENT_MOUSE_UP, x, y, 1);
}
void Key(int k) { Push(EVENT_KEY, 0, 0, k); }
void Code(int n) { Push(EVENT_CODE, 0, 0, n); }

class Sheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        Init_Grafik_Mode();
        Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "TEST", 20, 1);
    }
    void TearDown() override
    {
        Gui_Reset();
        Queue_Reset();
        Set_MouseWheel_Activity(0);
    }
};

TEST_F(Sheet, ReturnsTheCodeOfTheOperatedButton)
{
    Add_Single_Button_to_PS(120, 350, 1, 1, 0, &PS_BREAK_PICTURE);
    Add_Single_Button_to_PS(400, 350, 1, 2, 0, "OK");
    Activate_Prop_Sheet();
    Code(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Click(125, 355);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    // Pressed on the button and released elsewhere: nothing, the wait goes
    // on to the next event.
    Push(EVENT_MOUSE_DOWN, 125, 355, 1);
    Push(EVENT_MOUSE_UP, 300, 200, 1);
    Code(77);  // no such control: passed over
    Code(1);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(Queue_Size(), 0);
}

// A link-style button draws nothing of its own: the text drawn under it
// stays, and a click on its rectangle (corners in either order) returns its
// code as a button's does.
TEST_F(Sheet, HtmlStyleButtonKeepsTheTextUnderItAndReturnsItsCode)
{
    Draw_Funny_Text_to_PS(112, 150, "Typ   Ansicht", 0x1000, 2);
    Add_Single_Button_to_PS(400, 350, 1, 3, 0, "OK");
    Activate_Prop_Sheet();
    std::vector<int> before;
    for (int y = 136; y <= 152; ++y)
        for (int x = 110; x <= 200; ++x)
            before.push_back(Px_Screen_Pixel(x, y));
    const int type = Add_HTMLStyle_Button_to_PS(110, 136, 140, 152, 1, 14);
    Add_HTMLStyle_Button_to_PS(197, 152, 145, 136, 1, 11);
    EXPECT_GT(type, 0);
    Activate_Prop_Sheet();
    std::vector<int> after;
    for (int y = 136; y <= 152; ++y)
        for (int x = 110; x <= 200; ++x)
            after.push_back(Px_Screen_Pixel(x, y));
    EXPECT_EQ(after, before);
    Click(120, 144);
    EXPECT_EQ(Edit_Prop_Sheet(), 14);
    Click(190, 140);
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    Change_Activity_PS(type, -1);
    Click(120, 144);
    Code(3);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
}

TEST_F(Sheet, InactiveControlsAreNotOperated)
{
    int b = Add_Single_Button_to_PS(120, 350, 1, 5, 0, "Weiter");
    Add_Single_Button_to_PS(400, 350, 1, 2, 0, "OK");
    Change_Activity_PS(b, -1);
    EXPECT_EQ(ActivState_of_Button_PS(b), -1);
    Code(5);
    Click(125, 355);
    Code(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
}

TEST_F(Sheet, EscapeAreaAnswersClickMoveAndKey)
{
    int area = Add_Escape_Area_to_PS(150, 150, 300, 300, 1, 20);
    Activate_Prop_Sheet();
    Push(EVENT_MOUSE_MOVE, 200, 200);  // moves are off: nothing yet
    Click(210, 220);
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_EQ(M_LEFT, 1);  // the press; its release is still queued
    EXPECT_EQ(M_XPOS, 210);
    EXPECT_EQ(Get_Mouse_Event(), 3);
    EXPECT_EQ(M_LEFT, 0);
    Set_Escape_Area_to_MouseMoveEvent(area);
    Push(EVENT_MOUSE_MOVE, 400, 380);  // outside the area
    Push(EVENT_MOUSE_MOVE, 160, 170);
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_EQ(M_YPOS, 170);
    Key('a');
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_EQ(hitkey(), 'a');  // the key stays for the area's owner
    EXPECT_EQ(getkey(), 'a');
    Key('b');  // left by the owner: answered once, then dropped
    Code(20);
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_EQ(hitkey(), 'b');
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_EQ(Queue_Size(), 0);
    Code(20);
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
}

TEST_F(Sheet, HelpButtonOpensHelpItself)
{
    Add_Help_to_PS(250, 350, "ktr101_last");
    Add_Single_Button_to_PS(400, 350, 1, 2, 0, &PS_OK_PICTURE);
    Activate_Prop_Sheet();
    Click(255, 355);
    Code(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_STREQ(Last_Helpview_Key(), "ktr101_last");
}

TEST_F(Sheet, FieldsBoxesAndListsWriteTheirVariables)
{
    double value = 1.0;
    int check = 0, choice = 0, selection = -1;
    Add_Float_to_PS(150, 150, 6, "%6.3f", 1, 10, &value);
    Add_Logical_Button_to_PS(150, 200, CHBOX_BUTTON_LAYOUT, 11, &check);
    Add_Alternativ_Button_to_PS(150, 230, RADIO_BUTTON_LAYOUT, 12, 5, 1, &choice);
    Add_Alternativ_Button_to_PS(180, 230, RADIO_BUTTON_LAYOUT, 12, 5, 2, &choice);
    int list = Add_Stringlist_to_PS(250, 150, 3, 12, 13, &selection);
    Fill_Stringlist_of_PS(list, BLACK_CI, "erste");
    Fill_Stringlist_of_PS(list, BLACK_CI, "zweite");
    Activate_Prop_Sheet();
    Click(160, 145);
    for (int k : {int('2'), int('.'), int('5'), 13})
        Key(k);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_DOUBLE_EQ(value, 2.5);
    Click(155, 205);
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    EXPECT_EQ(check, 1);
    Click(185, 235);
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    EXPECT_EQ(choice, 2);
    Click(260, 150 + 2 + 14 + 5);  // the second line
    EXPECT_EQ(Edit_Prop_Sheet(), 13);
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(Stringlist_Count_PS(list), 2);
    Truncate_Stringlist_of_PS(list, nullptr, 10);
    EXPECT_EQ(Stringlist_Count_PS(list), 0);
}

TEST(ShortEdit, TextKeepsItsLengthAndEscapeRestores)
{
    Gui_Reset();
    Queue_Reset();
    char buffer[16] = "Wand      ";
    for (char c : std::string("MauerwerkXY"))
        Key(c);
    for (int k : {13})
        Key(k);
    EXPECT_EQ(Short_Edit_Text(0, 0, buffer, 10, 0), 1);
    EXPECT_STREQ(buffer, "MauerwerkX");  // at most its 10 characters
    Key('Z');
    Key(27);
    EXPECT_EQ(Short_Edit_Text(0, 0, buffer, 10, 0), 0);
    EXPECT_STREQ(buffer, "MauerwerkX");
    char shorter[16] = "abcdefgh  ";
    Key('x');
    Key(13);
    Short_Edit_Text(0, 0, shorter, 10, 0);
    EXPECT_STREQ(shorter, "x         ");  // the first key replaces, blanks fill
    double v = 3.0;
    for (int k : {int('x'), 13, 27})  // refused: the edit goes on until ESC
        Key(k);
    EXPECT_EQ(Short_Edit_Float(0, 0, "%5.2f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 3.0);  // unreadable: the value stays
    Push(EVENT_MOUSE_DOWN, 5, 5, 1);
    EXPECT_EQ(Short_Edit_Float(0, 0, "%5.2f", &v), 0);  // a press ends it
    EXPECT_EQ(Queue_Size(), 1);
    Queue_Reset();
}

// An empty buffer in scroll mode takes up to the scroll length while its box
// shows ten characters; a filled one keeps its own length, and the mode
// lasts for one edit only.
TEST(ShortEdit, ScrollModeLengthBoundsAnEmptyBuffer)
{
    Gui_Reset();
    Queue_Reset();
    const std::string typed = "Aussenwand Nord-Ost";
    auto edit = [&](char *buffer, int scroll) {
        for (char c : typed)
            Key(c);
        Key(13);
        if (scroll > 0)
            Set_Short_Edit_Text_Scrollmode(scroll);
        EXPECT_EQ(Short_Edit_Text(0, 0, buffer, 10, 0), 1);
    };
    char empty[31] = "";
    edit(empty, 30);
    EXPECT_STREQ(empty, "Aussenwand Nord-Ost");
    char bounded[31] = "";
    edit(bounded, 14);
    EXPECT_STREQ(bounded, "Aussenwand Nor");
    char filled[31] = "Wand        ";
    edit(filled, 30);
    EXPECT_STREQ(filled, "Aussenwand N");
    char after[31] = "";
    edit(after, 0);
    EXPECT_STREQ(after, "Aussenwand");
    Queue_Reset();
}

struct Paint_Log {
    int calls = 0, sx = -1, sy = -1, left = 0, top = 0, right = 0, bottom = 0;
};

void Paint(int, int sx, int sy, int left, int top, int right, int bottom, void *user)
{
    Paint_Log *log = static_cast<Paint_Log *>(user);
    ++log->calls;
    log->sx = sx;
    log->sy = sy;
    log->left = left;
    log->top = top;
    log->right = right;
    log->bottom = bottom;
}

TEST_F(Sheet, ScrollableAreaScrollsWithSliderAndWheel)
{
    Paint_Log log;
    int area = Add_Scrollable_Area_to_PS(120, 120, 319, 219, 1, 0, 10, 10, Paint, &log, 1);
    int vs = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    ASSERT_NE(vs, 0);
    Add_Single_Button_to_PS(400, 350, 1, 2, 0, "OK");
    Activate_Prop_Sheet();
    EXPECT_GE(log.calls, 1);
    EXPECT_EQ(log.left, 120);
    EXPECT_EQ(log.top, 120);
    EXPECT_EQ(log.right, 319);
    EXPECT_EQ(log.bottom, 219);
    // Content 300 x 500 in a view of 200 x 100: scroll y 0..400.
    Resize_Origin_of_Scrollable_Area_PS(area, 300, 500, 0, 999);
    int sx, sy;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 400);
    Set_Scrollable_Area_PS(area, -5, -5);
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sx + sy, 0);
    EXPECT_EQ(log.sy, 0);
    // A press at the bottom of the slider track scrolls to the end.
    int before = log.calls;
    Click(325, 219);
    Push(EVENT_MOUSE_MOVE, 200, 150);
    Push(EVENT_MOUSE_SCROLL, 0, 0, 1);  // wheel off: passed over
    Code(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Set_MouseWheel_Activity(1);
    Push(EVENT_MOUSE_SCROLL, 0, 0, 1);  // one step up
    Code(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_GT(log.calls, before);
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 400 - 3 * 14);
    EXPECT_EQ(log.sy, sy);
    // A wheel step that hover tracking stopped on still scrolls the area
    // once the sheet waits again.
    Push(EVENT_MOUSE_SCROLL, 0, 0, -1);
    EXPECT_EQ(GetQVSMessage(QVS_MSG_WHEEL | QVS_MSG_MOVE, nullptr), QVS_MSG_WHEEL);
    Code(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 400);
}

TEST_F(Sheet, NestedSheetRestoresTheScreenUnderIt)
{
    Activate_Prop_Sheet();
    int under = Px_Screen_Pixel(250, 250);
    Define_Prop_Sheet(200, 200, 300, 300, 1, 0, "INNER", 5, 1);
    Add_Single_Button_to_PS(210, 260, 1, 7, 0, "X");
    Activate_Prop_Sheet();
    EXPECT_EQ(Prop_Sheet_Depth(), 2);
    EXPECT_NE(Px_Screen_Pixel(205, 215), under);  // the title bar
    Code(7);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Prop_Sheet_Depth(), 1);
    EXPECT_EQ(Px_Screen_Pixel(205, 215), Px_Screen_Pixel(250, 250));
    int x1 = 900, y1 = 700, x2 = 1100, y2 = 800;
    EXPECT_EQ(Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(x2, NPIXEL_X - 1);
    EXPECT_EQ(x2 - x1, 200);
    EXPECT_EQ(y2, NPIXEL_Y - 1);
}

TEST_F(Sheet, MovedSheetTakesItsElementsAlong)
{
    Define_Prop_Sheet(100, 100, 300, 300, 1, 1, "MOVABLE", 5, 1);
    int dx = -1, dy = -1;
    Add_Single_Button_to_PS(120, 250, 1, 3, 0, "OK");
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx + dy, 0);
    Push(EVENT_MOUSE_DOWN, 150, 110, 1);
    Push(EVENT_MOUSE_MOVE, 160, 120);
    Push(EVENT_MOUSE_UP, 180, 140, 1);
    Click(125, 255);  // where the button was: now the sheet's empty face
    Click(155, 285);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(dx, 30);
    EXPECT_EQ(dy, 30);
    int ix, iy;
    Inquire_Prop_Sheet_Displacement(&ix, &iy);
    EXPECT_EQ(ix, 30);
    EXPECT_EQ(iy, 30);
    // Dragged beyond the screen: kept on it.
    Push(EVENT_MOUSE_DOWN, 150, 140, 1);
    Push(EVENT_MOUSE_UP, 2000, 140, 1);
    Code(3);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(dx, NPIXEL_X - 1 - 300);
    Undefine_Prop_Sheet();
}

// A rest of the mouse on a button with a comment shows the comment in a box
// below the mouse until the next event puts the screen back; a picture taken
// meanwhile holds it; a rest on a button without one draws nothing.
TEST_F(Sheet, RestingMouseShowsTheButtonsTooltipUntilTheNextEvent)
{
    const int tipped = Add_Single_Button_to_PS(120, 300, 1, 4, 0, "Hilfe");
    Set_Comment_to_Button_PS(tipped, "Bemessung durchführen\nErgebnisse einsehen");
    Add_Single_Button_to_PS(400, 300, 1, 5, 0, "Ende");
    Activate_Prop_Sheet();
    const int face = Px_Screen_Pixel(126, 326), paper = Nearest_Color_Index(255, 255, 225);
    ASSERT_NE(face, paper);

    // The box from (125, 325): two lines of 14 pixels.
    Push(EVENT_MOUSE_MOVE, 125, 305);
    Push(EVENT_REST);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), 0);   // the move
    EXPECT_EQ(Px_Screen_Pixel(126, 326), face);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), 0);   // the rest
    EXPECT_EQ(Queue_Size(), 0);
    EXPECT_EQ(Px_Screen_Pixel(126, 326), paper) << "no tooltip box";
    EXPECT_EQ(Px_Screen_Pixel(125, 325), Nearest_Color_Index(0, 0, 0));  // its frame
    int ink = 0;
    for (int y = 328; y < 355; ++y)
        for (int x = 128; x < 290; ++x)
            ink += Px_Screen_Pixel(x, y) == Nearest_Color_Index(0, 0, 0);
    EXPECT_GT(ink, 100) << "no text in the box";
    Code(5);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(Px_Screen_Pixel(126, 326), face);

    // In a script: the picture after the rest shows the tip.
    const std::string png = ::testing::TempDir() + "tooltip.png";
    Push(EVENT_MOUSE_MOVE, 125, 305);
    Push(EVENT_REST);
    Push(EVENT_SAVE_PNG, 0, 0, 0, png.c_str());
    Code(5);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(png, &shot));
    const long tip = shot.Pixel(126, 326);  // the pale yellow paper
    EXPECT_TRUE(tip > 0 && (tip >> 16) > 240 && ((tip >> 8) & 0xFF) > 240 && (tip & 0xFF) < 230) << std::hex << tip;
    std::remove(png.c_str());

    // On the button without a comment: nothing.
    Push(EVENT_MOUSE_MOVE, 405, 305);
    Push(EVENT_REST);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), 0);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), 0);
    EXPECT_EQ(Px_Screen_Pixel(406, 326), face);
}

// A sheet that names no code for Enter or ESC answers them with its OK and
// break buttons (inactive ones pass); without such buttons the keys pass.
TEST_F(Sheet, EnterAndEscapeAnswerWithTheOkAndBreakButtons)
{
    Add_Single_Button_to_PS(120, 350, 1, 11, 0, &PS_BREAK_PICTURE);
    const int ok = Add_Single_Button_to_PS(400, 350, 1, 12, 0, &PS_OK_PICTURE);
    Activate_Prop_Sheet();
    Key(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    Key(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    Change_Activity_PS(ok, 0);
    Key(13);
    Code(11);
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    EXPECT_EQ(Queue_Size(), 0);
    // A named code comes first.
    Change_Activity_PS(ok, 1);
    Set_ShortKeyOK_Returnvalue(30);
    Key(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 30);

    Define_Prop_Sheet(150, 150, 300, 300, 1, 0, "INNER", 20, 1);
    Add_Single_Button_to_PS(160, 260, 1, 7, 0, "Weiter");
    Activate_Prop_Sheet();
    Key(13);
    Key(27);
    Code(7);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    Undefine_Prop_Sheet();
}

// Tab and Shift+Tab move between a sheet's fields in reading order: from
// the field at the left of the first line to the one right of it, back, and
// from the end of a line to the start of the next.
TEST_F(Sheet, TabMovesBetweenTheFieldsInReadingOrder)
{
    double a = 0, b = 0, c = 0;
    Add_Float_to_PS(120, 200, 6, "%6.1f", 0, 0, &c);   // second line, added first
    Add_Float_to_PS(300, 150, 6, "%6.1f", 0, 0, &b);
    Add_Float_to_PS(120, 150, 6, "%6.1f", 0, 0, &a);
    Add_Single_Button_to_PS(400, 350, 1, 5, 0, "OK");
    Activate_Prop_Sheet();
    Click(125, 145);
    for (int k : {int('1'), 9, int('2'), 271, int('3'), 9, 9, int('4'), 13})
        Key(k);
    Code(5);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_DOUBLE_EQ(a, 3);
    EXPECT_DOUBLE_EQ(b, 2);   // passed with Tab, as it was
    EXPECT_DOUBLE_EQ(c, 4);
    EXPECT_EQ(Queue_Size(), 0);
}

TEST_F(Sheet, WindowCloseAndShortKeysMapToCodes)
{
    Set_Windows_Break_Button(500);
    Set_KeyboardBreakEvent_to_PS(16);
    Set_ShortKeyOK_Returnvalue(12);
    Activate_Prop_Sheet();
    Script_Event parsed;
    ASSERT_EQ(Queue_Parse_Line("close", &parsed), 1);  // the script's form
    EXPECT_EQ(parsed.kind, EVENT_CLOSE);
    Queue_Push(parsed);
    EXPECT_EQ(Edit_Prop_Sheet(), 500);
    Key(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 16);
    Key(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    Code(500);
    EXPECT_EQ(Edit_Prop_Sheet(), 500);
}

// A close request that reaches a wait which cannot end on it (a key wait
// of a field's editor, say) is kept, not dropped: the sheet serves it when
// it waits next, once.
TEST_F(Sheet, CloseTakenByAnotherWaitReachesTheSheet)
{
    Set_Windows_Break_Button(500);
    Add_Single_Button_to_PS(120, 350, 0, 7, 0, "OK");
    Activate_Prop_Sheet();
    Push(EVENT_CLOSE);
    Key('a');
    QVS_Message m;
    InitQVSMessage(&m);
    EXPECT_EQ(GetQVSMessage(QVS_MSG_KEY, &m), QVS_MSG_KEY);
    EXPECT_EQ(getkey(), 'a');
    Push(EVENT_CLOSE);
    Key('b');
    EXPECT_EQ(getkey(), 'b');   // the second one, kept as well: one close
    Code(7);
    EXPECT_EQ(Edit_Prop_Sheet(), 500);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);   // served once
}

// Reading a user setting is no wait: a "png" at the head of the queue stays
// for the first real wait (a sheet's), so that the picture shows the
// screen drawn by then.  A string event at the head answers the setting.
TEST(UserString, APictureAtTheHeadIsLeftForTheNextWait)
{
    Gui_Reset();
    Queue_Reset();
    Init_Grafik_Mode();
    const std::string png = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/user_string_" +
                            std::to_string(::getpid()) + ".png";
    std::remove(png.c_str());
    Push(EVENT_SAVE_PNG, 0, 0, 0, png.c_str());
    char buffer[32];
    unsetenv("QVS_UseSheetBreakShortKey");
    EXPECT_EQ(QVSGetUserString("UseSheetBreakShortKey", buffer, sizeof buffer), 0);
    EXPECT_EQ(Queue_Size(), 1);
    FILE *f = std::fopen(png.c_str(), "rb");
    EXPECT_EQ(f, nullptr);
    if (f)
        std::fclose(f);

    // The sheet's wait takes the picture, then its code.
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "TEST", 20, 1);
    Add_Single_Button_to_PS(120, 350, 0, 7, 0, "OK");
    Activate_Prop_Sheet();
    Code(7);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    f = std::fopen(png.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (f)
        std::fclose(f);
    std::remove(png.c_str());

    Push(EVENT_STRING, 0, 0, 0, "ja");
    EXPECT_EQ(QVSGetUserString("UseSheetBreakShortKey", buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "ja");
    Gui_Reset();
    Queue_Reset();
}

volatile int signal_flag = 0;
int signal_calls = 0;
void Signal_Answer()
{
    signal_flag = 0;
    ++signal_calls;
}

TEST_F(Sheet, RecordedSignalIsAnsweredWhenTheNextEventIsTaken)
{
    Add_Single_Button_to_PS(400, 350, 1, 2, 0, "OK");
    Put_Signal_Response_to_Event_Loop(&signal_flag, Signal_Answer);
    signal_calls = 0;
    signal_flag = 1;
    Code(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(signal_calls, 1);
    EXPECT_EQ(signal_flag, 0);
}

TEST(QVSMessage, WaitsForItsMask)
{
    Gui_Reset();
    Queue_Reset();
    Push(EVENT_MOUSE_MOVE, 10, 20);
    Push(EVENT_MOUSE_DOWN, 11, 21, 1);
    Key(328);
    QVS_Message m;
    EXPECT_EQ(GetQVSMessage(QVS_MSG_LEFT_DOWN | QVS_MSG_KEY, &m), QVS_MSG_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 11);  // the move outside the mask still moved the mouse
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(GetQVSMessage(0x14022, &m), QVS_MSG_KEY);
    EXPECT_EQ(m.key, 328);
    EXPECT_EQ(getkey(), 328);
    EXPECT_EQ(GetQVSMessage(1, nullptr), 0);  // no desktop messages headless
    M_XPOS = 77;  // writable
    EXPECT_EQ(M_XPOS, 77);
    Queue_Reset();
}

// A popup confines the mouse to itself and lets it go again when it
// closes, also when no confinement was set before (a sheet run without the
// program's start-up): clicks after it land where they were given.
TEST(MouseRestriction, APushedRectangleIsTakenOffAgain)
{
    for (bool with_base : {false, true}) {
        Gui_Reset();
        Queue_Reset();
        if (with_base)
            Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Pop_Mouse_Move_Restriction(100, 100, 200, 200);
        Push(EVENT_MOUSE_MOVE, 500, 600);
        QVS_Message m;
        GetQVSMessage(QVS_MSG_MOVE, &m);
        EXPECT_EQ(M_XPOS, 200) << with_base;   // clamped into the popup
        EXPECT_EQ(M_YPOS, 200) << with_base;
        Push_Mouse_Move_Restriction();
        Push(EVENT_MOUSE_MOVE, 500, 600);
        GetQVSMessage(QVS_MSG_MOVE, &m);
        EXPECT_EQ(M_XPOS, 500) << with_base;
        EXPECT_EQ(M_YPOS, 600) << with_base;
        // The base set by the start-up is never taken off.
        Push_Mouse_Move_Restriction();
        Push(EVENT_MOUSE_MOVE, 5000, 600);
        GetQVSMessage(QVS_MSG_MOVE, &m);
        EXPECT_EQ(M_XPOS, with_base ? NPIXEL_X - 1 : 5000);
    }
    Gui_Reset();
    Queue_Reset();
}

TEST(Clipboard, KeepsAtMost5000Bytes)
{
    Gui_Reset();
    std::string big(6000, 'x');
    QVSSetClipboardText(big.c_str());
    static char buffer[8000];
    EXPECT_EQ(QVSGetClipboardText(buffer, sizeof buffer), 5000);
    QVSSetClipboardText("abcdef", 3);
    EXPECT_EQ(QVSGetClipboardText(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(QVSGetClipboardText(buffer, 2), 1);
    EXPECT_STREQ(buffer, "a");
}

TEST(Menu, CodeOrClickChoosesAnEntry)
{
    Gui_Reset();
    Queue_Reset();
    Init_Grafik_Mode();
    static int chosen;
    chosen = 0;
    auto handler = [](const char *id) {
        chosen = id[0];
        return 7;
    };
    Menue_Entry entries[2] = {{"Spalte sortieren", "s", handler, nullptr, 1, nullptr},
                              {"Sonderzeichen", "_SPEC", handler, nullptr, 1, nullptr}};
    Menue menu = {2, 16, entries};
    Code(2);
    EXPECT_EQ(Menue_Manager(&menu), 7);
    EXPECT_EQ(chosen, '_');
    msStCu(100, 100);
    Click(110, 100 + 3 + 5);
    EXPECT_EQ(Menue_Manager(&menu), 7);
    EXPECT_EQ(chosen, 's');
    Key(27);
    EXPECT_EQ(Menue_Manager(&menu), -1);
}

// A menu connected to a sheet opens on a right press anywhere on the sheet
// (also over an escape area, which the right press would answer otherwise),
// shows the hint of the entry under the mouse in a line under its entries,
// and the sheet goes on waiting after the choice.
TEST(Menu, ConnectedToASheetWithHints)
{
    Gui_Reset();
    Queue_Reset();
    Init_Grafik_Mode();
    static int chosen;
    static std::vector<std::string> hints;
    chosen = 0;
    hints.clear();
    auto handler = [](const char *id) {
        chosen = id[0];
        return 0;
    };
    Menue_Entry entries[2] = {{"alle", "a", handler, nullptr, 1, "alle Zeilen"},
                              {"keine", "k", handler, nullptr, 1, " "}};
    Menue menu = {2, 10, entries};
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "TEST", 20, 1);
    Add_Escape_Area_to_PS(150, 150, 300, 300, 0, 5);
    Add_Single_Button_to_PS(400, 350, 1, 2, 0, "OK");
    Connect_Menue_to_Property_Sheet(&menu);
    Activate_Prop_Sheet();
    Define_Call_Allways_Function([] {
        if (hints.empty() || hints.back() != Menue_Shown_Hint())
            hints.push_back(Menue_Shown_Hint());
    });
    Activate_Call_Allways_Function(1);
    Push(EVENT_MOUSE_DOWN, 200, 200, 2);
    Push(EVENT_MOUSE_UP, 200, 200, 2);
    Push(EVENT_MOUSE_MOVE, 210, 200 + 3 + 5);  // over "alle"
    Push(EVENT_MOUSE_MOVE, 210, 200 + 3 + 14 + 5);  // over "keine"
    Click(210, 200 + 3 + 5);
    Code(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(chosen, 'a');
    EXPECT_EQ(hints, (std::vector<std::string>{"", "alle Zeilen", " ", ""}));
    Activate_Call_Allways_Function(0);
    // Disconnected: the right press goes to the escape area again.
    Connect_Menue_to_Property_Sheet(nullptr);
    Push(EVENT_MOUSE_DOWN, 200, 200, 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    Gui_Reset();
    Queue_Reset();
}

// An editor (a sheet with an unwind code) takes the window's close to the
// program's close function, also with a window-break code; while the sheets
// unwind, an editor answers its unwind code, another sheet its break, a
// message box nothing of the kind.  The key that answered is told.
int editor_closes = 0;
void Close_To_Unwind()
{
    ++editor_closes;
    Start_Prop_Sheet_Unwind();
}

TEST_F(Sheet, EditorsTakeTheCloseToTheProgramAndUnwind)
{
    editor_closes = 0;
    QVSSetCloseFct(Close_To_Unwind);
    Add_Single_Button_to_PS(120, 350, 1, 1, 0, &PS_BREAK_PICTURE);
    Add_Single_Button_to_PS(400, 350, 1, 2, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(1);
    Set_Prop_Sheet_Unwind_Code(2);
    Activate_Prop_Sheet();
    Push(EVENT_CLOSE);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(editor_closes, 1);
    EXPECT_EQ(Prop_Sheet_Unwinding(), 1);
    // Unwinding: at once, without an event.
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    // A sheet over it that is no editor: its break.
    Define_Prop_Sheet(150, 150, 450, 350, 1, 0, "VIEWER", 20, 1);
    Add_Single_Button_to_PS(160, 300, 1, 7, 0, &PS_BREAK_PICTURE);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    Undefine_Prop_Sheet();
    Stop_Prop_Sheet_Unwind();
    // Not unwinding: a sheet that is no editor answers the close with its
    // window-break code; ESC and Enter are told as the answering keys.
    Define_Prop_Sheet(150, 150, 450, 350, 1, 0, "BOX", 20, 1);
    Add_Single_Button_to_PS(160, 300, 1, 7, 0, &PS_BREAK_PICTURE);
    Add_Single_Button_to_PS(400, 300, 1, 8, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(7);
    Activate_Prop_Sheet();
    Push(EVENT_CLOSE);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Prop_Sheet_Answer_Key(), 0);
    EXPECT_EQ(editor_closes, 1);
    Key(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Prop_Sheet_Answer_Key(), 27);
    Key(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(Prop_Sheet_Answer_Key(), 13);
    Code(8);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(Prop_Sheet_Answer_Key(), 0);
    QVSSetCloseFct(nullptr);
}

// The ESC that comes right after Enter ended a field's edit (mouse moves
// between count for nothing) leaves the field; the next ESC cancels.
TEST_F(Sheet, EscRightAfterAFieldsEnterOnlyLeavesTheField)
{
    double value = 1;
    Add_Float_to_PS(200, 200, 8, "%6.2f", 0, 3, &value);
    Add_Single_Button_to_PS(120, 350, 1, 1, 0, &PS_BREAK_PICTURE);
    Activate_Prop_Sheet();
    Click(210, 195);
    Push(EVENT_MOUSE_MOVE, 210, 195);
    Key('4');
    Key(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_DOUBLE_EQ(value, 4);
    Push(EVENT_MOUSE_MOVE, 300, 300);
    Key(27);
    Key(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(Queue_Size(), 0);
}

// Activities -2 and -3 of the convention: -2 counts as greyed, -3 as hidden.
// The step buttons of a hidden list give way to a list in the same place.
TEST(Sheet_Activity, HiddenInPlaceAndSharedPlaces)
{
    Gui_Reset();
    Queue_Reset();
    Init_Grafik_Mode();
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "TEST", 20, 1);
    int first = 0, second = 0;
    const int a = Add_Stringlist_to_PS(120, 150, 1, 10, 3, &first);
    Fill_Stringlist_of_PS(a, BLACK_CI, "a0");
    Fill_Stringlist_of_PS(a, BLACK_CI, "a1");
    Add_SingleStep_to_Stringlist(a);
    const int b = Add_Stringlist_to_PS(120, 150, 1, 10, 4, &second);
    Fill_Stringlist_of_PS(b, BLACK_CI, "b0");
    Fill_Stringlist_of_PS(b, BLACK_CI, "b1");
    Add_SingleStep_to_Stringlist(b);
    Add_Single_Button_to_PS(400, 350, 1, 2, 0, "OK");
    Change_Activity_PS(b, -3);
    EXPECT_EQ(ActivState_of_Button_PS(b), 0);
    Change_Activity_PS(a, -2);
    EXPECT_EQ(ActivState_of_Button_PS(a), -1);
    Change_Activity_PS(a, 1);
    Activate_Prop_Sheet();
    const int step_x = 120 + 8 * 10 + 8 + 8, down_y = 150 + 13;
    Click(step_x, down_y);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);  // the shown list's step, not the hidden one's
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Gui_Reset();
    Queue_Reset();
}

// ---- runs whose script ends -----------------------------------------------

void Close_Handler()
{
    std::fprintf(stderr, "close handler: closing=%d answer=%d\n", Queue_Closing() ? 1 : 0, Answer_is_Yes(0));
    std::exit(0);
}

TEST(DryQueue, SheetWaitingForInputEndsTheRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test_support::Allow_Dry_Queue_Exit();
            Gui_Reset();
            Queue_Reset();
            Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "X", 5, 1);
            Add_Single_Button_to_PS(10, 50, 1, 2, 0, "OK");
            Edit_Prop_Sheet();
        },
        ::testing::ExitedWithCode(0), "no more events while Edit_Prop_Sheet waits for input");
}

TEST(DryQueue, ButtonNeverReleasedEndsTheRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test_support::Allow_Dry_Queue_Exit();
            Gui_Reset();
            Queue_Reset();
            Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "X", 5, 1);
            Add_Single_Button_to_PS(10, 50, 1, 2, 0, "OK");
            Push(EVENT_MOUSE_DOWN, 15, 55, 1);
            Edit_Prop_Sheet();
        },
        ::testing::ExitedWithCode(0), "no more events while the button release waits");
}

TEST(DryQueue, CloseFunctionRunsWithQuestionsAnsweredYes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test_support::Allow_Dry_Queue_Exit();
            Gui_Reset();
            Queue_Reset();
            QVSSetCloseFct(Close_Handler);
            getkey();
        },
        ::testing::ExitedWithCode(0), "getkey waits for input(.|\n)*close handler: closing=1 answer=1");
}

// A test whose scripted events run out must not pass for finished: the
// test support turns the program's own exit code 0 into a failure, also
// when the program's close function ends the run itself.
TEST(DryQueue, ATestCutShortByADryQueueFails)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Gui_Reset();
            Queue_Reset();
            getkey();
        },
        ::testing::ExitedWithCode(3), "getkey waits for input(.|\n)*test program was cut short");
    EXPECT_EXIT(
        {
            Gui_Reset();
            Queue_Reset();
            QVSSetCloseFct([] { std::exit(0); });
            getkey();
        },
        ::testing::ExitedWithCode(3), "test program was cut short");
}

TEST(DryQueue, PollingForeverEndsTheRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test_support::Allow_Dry_Queue_Exit();
            Gui_Reset();
            Queue_Reset();
            Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "X", 5, 1);
            while (Quick_Check_Prop_Sheet() == 0) {}
        },
        ::testing::ExitedWithCode(0), "Quick_Check_Prop_Sheet waits for input");
}

}  // namespace
