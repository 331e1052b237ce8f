// The user comment editor in scripted sessions (typed and confirmed,
// cancelled, closed, an empty text confirmed) and the wrapped comment in a
// view.
#include "dialog/comment_editor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../test_support.h"
#include "common/memory.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"

namespace {

// On the 1024 x 768 screen the editor spans (212, 184) to (811, 583); its
// view starts at (217, 218) and its buttons at view (w - 120, 15), w - 80,
// w - 40, 36 pixels square, w = 589.
const int BUTTON_Y = 218 + 15 + 18;
const int CANCEL_X = 217 + 469 + 18, HELP_X = CANCEL_X + 40, CONFIRM_X = CANCEL_X + 80;

class CommentEditor : public ::testing::Test {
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
        for (const char *library : {"dialog", "platform"})
            Reset_Library(library);
    }
    static void Click(int x, int y) { test_support::Push_Click(x, y); }
    static void Type(const char *text)
    {
        for (const char *c = text; *c; c++)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(*c), ""});
    }
    static char *Heap(const char *text) { return Tagged_Strdup(__FILE__, __LINE__, "test", text); }
    // The text edited to "neu" and the window closed while it is edited.
    static char *Edit_Then_Close(char *old)
    {
        Click(229, 288);
        Type("neu");
        Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
        return Edit_User_Comment(old, "Vorbemerkungen");
    }
};

TEST_F(CommentEditor, TypedAndConfirmed)
{
    char *old = Heap("");
    Click(229, 288);   // the text area's first line
    Type("Wand im Keller");
    const std::string png = test_support::Scratch_Dir("comment_editor") + "/comment_editor.png";
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Click(CONFIRM_X, BUTTON_Y);
    char *text = Edit_User_Comment(old, "Vorbemerkungen");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text).find("Wand im Keller"), std::string::npos) << text;
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    Tagged_Free(__FILE__, __LINE__, "test", text);

    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "comment_editor.png"), &shot));
    // The confirm button's green face and the white text area.
    const long confirm = shot.Pixel(CONFIRM_X - 10, BUTTON_Y - 10), area = shot.Pixel(700, 500);
    EXPECT_TRUE(((confirm >> 8) & 0xFF) > 120 && (confirm >> 16) < 130) << std::hex << confirm;
    EXPECT_EQ(area, 0xFFFFFF) << std::hex << area;
}

// Cancelled, or closed by the window's close control in a host that takes
// no close request (the editor's break then answers it).
TEST_F(CommentEditor, CancelledOrClosedKeepsTheOldText)
{
    char *old = Heap("alt");
    for (int way = 0; way < 2; way++) {
        if (way == 0) {
            Click(229, 288);
            Type("neu");
            Click(CANCEL_X, BUTTON_Y);
        } else {
            QVSSetCloseFct(nullptr);
            Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
        }
        char *text = Edit_User_Comment(old, "Vorbemerkungen");
        EXPECT_EQ(text, old) << way;
        EXPECT_STREQ(old, "alt");
    }
    Tagged_Free(__FILE__, __LINE__, "test", old);
}

// The window's close control while the text is edited ends the edit and
// closes the editor as its break button does.
TEST_F(CommentEditor, ClosedWhileEditingKeepsTheOldText)
{
    QVSSetCloseFct(nullptr);
    char *old = Heap("alt");
    char *text = Edit_Then_Close(old);
    EXPECT_EQ(text, old);
    EXPECT_STREQ(old, "alt");
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Queue_Size(), 0);
    Tagged_Free(__FILE__, __LINE__, "test", old);
}

// The editor is guarded: with a program that takes the close request the
// window's close reaches it, and a close that chooses to save confirms the
// edited text; ESC with an edit asks before it throws the edit away.
int close_requests = 0;
void Close_And_Save()
{
    ++close_requests;
    Start_Prop_Sheet_Unwind();
}

TEST_F(CommentEditor, CloseThatSavesConfirmsAndEscAsksFirst)
{
    close_requests = 0;
    QVSSetCloseFct(Close_And_Save);
    char *old = Heap("alt");
    char *text = Edit_Then_Close(old);
    Stop_Prop_Sheet_Unwind();
    EXPECT_EQ(close_requests, 1);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text).find("neu"), std::string::npos) << text;
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    // ESC after an edit (the text's edit ended by a click beside it): "no"
    // keeps the editor with the edit, "yes" drops it.
    test_support::Fail_On_Dry_Queue();
    for (int discard = 0; discard < 2; discard++) {
        Message_Log_Clear();
        Click(229, 288);
        Type(discard ? "y" : "x");
        Click(300, 245);
        Queue_Push({EVENT_KEY, 0, 0, 27, ""});
        Queue_Push({EVENT_ANSWER, 0, 0, discard ? ANSWER_EVENT_YES : ANSWER_EVENT_NO, ""});
        if (!discard)
            Click(CONFIRM_X, BUTTON_Y);
        char *again = Edit_User_Comment(text, "Vorbemerkungen");
        EXPECT_NE(Message_Log_Text().find("Änderungen verwerfen?"), std::string::npos) << discard;
        EXPECT_EQ(again == text, discard == 1) << discard;
        EXPECT_EQ(std::string(again).find(discard ? 'y' : 'x') != std::string::npos, discard == 0) << again;
        EXPECT_EQ(Queue_Size(), 0);
        text = again;
    }
    // ESC without an edit leaves at once.
    Message_Log_Clear();
    Queue_Push({EVENT_KEY, 0, 0, 27, ""});
    EXPECT_EQ(Edit_User_Comment(text, "Vorbemerkungen"), text);
    EXPECT_TRUE(Message_Log().empty());
    Tagged_Free(__FILE__, __LINE__, "test", text);
}

// The three buttons show their pictures (a cross, a question mark, a tick
// in white on their coloured faces) and, with the mouse resting on one, its
// tooltip below it.
TEST_F(CommentEditor, ButtonsShowTheirPicturesAndTooltips)
{
    const std::string dir = test_support::Scratch_Dir("comment_editor_tips");
    const char *names[3] = {"comment_tip_cancel", "comment_tip_help", "comment_tip_confirm"};
    const int xs[3] = {CANCEL_X, HELP_X, CONFIRM_X};
    // A pixel of each sign, from the cell's top left corner (36 x 36).
    const int sign[3][2] = {{18, 18}, {17, 24}, {15, 24}};
    Queue_Push({EVENT_MOUSE_MOVE, 400, 500, 0, ""});
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, dir + "/comment_tip_none.png"});
    for (int k = 0; k < 3; k++) {
        Queue_Push({EVENT_MOUSE_MOVE, xs[k], BUTTON_Y, 0, ""});
        Queue_Push({EVENT_REST, 0, 0, 0, ""});
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, dir + "/" + names[k] + ".png"});
    }
    Click(CANCEL_X, BUTTON_Y);
    char *old = Heap("alt");
    EXPECT_EQ(Edit_User_Comment(old, "Vorbemerkungen"), old);
    Tagged_Free(__FILE__, __LINE__, "test", old);
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(names[k]);
        test_support::Rgb_Picture moved, rested;
        ASSERT_TRUE(test_support::Read_Png(dir + "/comment_tip_none.png", &moved));
        const std::string kept = std::string(names[k]) + ".png";
        ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(dir + "/" + kept, kept), &rested));
        const int left = xs[k] - 18, top = BUTTON_Y - 18;
        EXPECT_EQ(rested.Pixel(left + sign[k][0], top + sign[k][1]), 0xFFFFFF);
        const long face = rested.Pixel(left + 7, top + 7);
        EXPECT_TRUE(face != 0xFFFFFF && face != 0xC0C0C0) << std::hex << face;
        // The tooltip: what changed below the button with the mouse on it.
        int changed = 0;
        for (int y = BUTTON_Y + 15; y < BUTTON_Y + 45; y++)
            for (int x = xs[k] - 10; x < xs[k] + 60; x++)
                changed += moved.Pixel(x, y) != rested.Pixel(x, y);
        EXPECT_GT(changed, 50);
    }
}

TEST_F(CommentEditor, EmptyTextConfirmed)
{
    Click(CONFIRM_X, BUTTON_Y);
    char *text = Edit_User_Comment(nullptr, "Vorbemerkungen");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    Tagged_Free(__FILE__, __LINE__, "test", text);
}

TEST_F(CommentEditor, WrappedTextInAView)
{
    // Two lines around an empty one: two texts, three steps.
    Define_Prop_Sheet(0, 0, 400, 300, 0, 0, nullptr, 10, 0);
    const int view = View_Create(10, 10, 390, 290, 0, 0);
    int y = 20;
    Draw_Wrapped_Text(view, 5, 300, &y, "erste\n\ndritte", 0, BLACK_CI, 14);
    EXPECT_EQ(y, 20 + 3 * 14);
    y = 20;
    Draw_Wrapped_Text(view, 5, 300, &y, "", 0, BLACK_CI, 14);
    EXPECT_EQ(y, 20);
    View_Destroy(view);
    Undefine_Prop_Sheet();
}

}  // namespace
