// The scripted event queue: every line kind of a script and the order in
// which a script file is loaded.
#include "platform/event_queue.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

TEST(EventQueue, ParsesEveryLineKind)
{
    struct Case { const char *line; int result, kind, x, y, value; const char *text; };
    const Case cases[] = {
        {"answer yes", 1, EVENT_ANSWER, 0, 0, 1, ""},
        {"answer no", 1, EVENT_ANSWER, 0, 0, 0, ""},
        {"move 10 20", 1, EVENT_MOUSE_MOVE, 10, 20, 0, ""},
        {"press 5 6", 1, EVENT_MOUSE_DOWN, 5, 6, 1, ""},
        {"release 5 6 right", 1, EVENT_MOUSE_UP, 5, 6, 2, ""},
        {"click 7 8", 2, EVENT_MOUSE_DOWN, 7, 8, 1, ""},
        {"scroll -2", 1, EVENT_MOUSE_SCROLL, 0, 0, -2, ""},
        {"key 65", 1, EVENT_KEY, 0, 0, 65, ""},
        {"key 'x'", 1, EVENT_KEY, 0, 0, 'x', ""},
        {"key f1", 1, EVENT_KEY, 0, 0, 315, ""},
        {"key del\r", 1, EVENT_KEY, 0, 0, 339, ""},
        {"code 8", 1, EVENT_CODE, 0, 0, 8, ""},
        {"png shot one.png", 1, EVENT_SAVE_PNG, 0, 0, 0, "shot one.png"},
        {"string Wand 1", 1, EVENT_STRING, 0, 0, 0, "Wand 1"},
        {"rest", 1, EVENT_REST, 0, 0, 0, ""},
        {"rest 500", -1, 0, 0, 0, 0, ""},
        {"", 0, 0, 0, 0, 0, ""},
        {"  # comment", 0, 0, 0, 0, 0, ""},
        {"answer maybe", -1, 0, 0, 0, 0, ""},
        {"move 10", -1, 0, 0, 0, 0, ""},
        {"key nokey", -1, 0, 0, 0, 0, ""},
        {"png", -1, 0, 0, 0, 0, ""},
        {"jump 1", -1, 0, 0, 0, 0, ""},
    };
    for (const Case &c : cases) {
        Script_Event ev;
        SCOPED_TRACE(c.line);
        ASSERT_EQ(Queue_Parse_Line(c.line, &ev), c.result);
        if (c.result <= 0)
            continue;
        EXPECT_EQ(ev.kind, c.kind);
        EXPECT_EQ(ev.x, c.x);
        EXPECT_EQ(ev.y, c.y);
        EXPECT_EQ(ev.value, c.value);
        EXPECT_EQ(ev.text, c.text);
    }
}

TEST(EventQueue, LoadsScriptInOrderAndSkipsBadLines)
{
    Queue_Reset();
    std::string path = test_support::Scratch_Dir("queue") + "/script.txt";
    ASSERT_TRUE(test_support::Write_Bytes(path, "answer yes\r\nbogus\nclick 1 2\ncode 3"));
    EXPECT_EQ(Queue_Load_File(path.c_str()), 4);
    EXPECT_EQ(Queue_Load_File((path + ".missing").c_str()), -1);
    const int kinds[] = {EVENT_ANSWER, EVENT_MOUSE_DOWN, EVENT_MOUSE_UP, EVENT_CODE};
    for (int kind : kinds) {
        Script_Event peeked, ev;
        ASSERT_TRUE(Queue_Peek(&peeked));
        ASSERT_TRUE(Queue_Pop(&ev));
        EXPECT_EQ(ev.kind, kind);
        EXPECT_EQ(peeked.kind, kind);
    }
    EXPECT_FALSE(Queue_Pop(nullptr));
    EXPECT_EQ(Queue_Size(), 0);
}
