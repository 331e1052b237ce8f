// The scripted event queue: every line kind of a script and the order in
// which a script file is loaded.
#include "platform/event_queue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/test_support.h"

TEST(EventQueue, ParsesEveryLineKind)
{
    struct Case {
        const char *line;
        int result, kind, x, y, value;
        const char *text;
    };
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
        {"code -1", 1, EVENT_CODE, 0, 0, -1, ""},
        {"key 0", 1, EVENT_KEY, 0, 0, 0, ""},
        {"move 0 0", 1, EVENT_MOUSE_MOVE, 0, 0, 0, ""},
        {"close", 1, EVENT_CLOSE, 0, 0, 0, ""},
        // Read whole or not at all: no part of a number, no other base, no
        // trailing words.
        {"scroll 1.5", -1, 0, 0, 0, 0, ""},
        {"code 12abc", -1, 0, 0, 0, 0, ""},
        {"key 010", -1, 0, 0, 0, 0, ""},
        {"key 0x41", -1, 0, 0, 0, 0, ""},
        {"key 65536", -1, 0, 0, 0, 0, ""},
        {"key 65 66", -1, 0, 0, 0, 0, ""},
        {"move 10 20 30", -1, 0, 0, 0, 0, ""},
        {"move +10 20", -1, 0, 0, 0, 0, ""},
        {"move 10 2e1", -1, 0, 0, 0, 0, ""},
        {"click 7 8 left now", -1, 0, 0, 0, 0, ""},
        {"click 7 8 middle", -1, 0, 0, 0, 0, ""},
        {"answer yes please", -1, 0, 0, 0, 0, ""},
        {"close now", -1, 0, 0, 0, 0, ""},
        {"code 99999999999", -1, 0, 0, 0, 0, ""},
        {"scroll -", -1, 0, 0, 0, 0, ""},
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

TEST(EventQueue, LoadsScriptInOrder)
{
    Queue_Reset();
    std::string path = test_support::Scratch_Dir("queue") + "/script.txt";
    ASSERT_TRUE(test_support::Write_Bytes(path, "answer yes\r\n# note\nclick 1 2\ncode 3"));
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

// Standard error of a call, caught in a file.
template <class F>
std::string Stderr_Of(F call)
{
    const std::string path = test_support::Scratch_Dir("queue") + "/stderr.txt";
    std::fflush(stderr);
    const int saved = dup(2);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, 2);
    close(file);
    call();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    return test_support::Read_Bytes(path);
}

// A script with a damaged line is refused whole: no event of it is queued
// and one line names the line and the reason.
TEST(EventQueue, DamagedScriptIsRefusedWithItsLine)
{
    struct Case {
        std::string script;
        const char *message;
    };
    const Case cases[] = {
        {"code 5\nscroll 1.5\n", "line 2 refused: the steps are not a whole decimal number"},
        {"code 12abc\n", "line 1 refused: the code is not a whole decimal number"},
        {"move 1 1\n\nkey 010\n", "line 3 refused: not a key"},
        {"answer yes no\n", "line 1 refused: one word expected"},
        {"code 5\njump\n", "line 2 refused: unknown event"},
        {std::string("code 5\nstring a\0b\n", 19), "line 2 refused: a NUL byte in the line"},
        {"code 5\nstring " + std::string(5000, 'x') + "\n", "line 2 refused: longer than 4096 characters"},
    };
    const std::string path = test_support::Scratch_Dir("queue") + "/damaged.txt";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        Queue_Reset();
        ASSERT_TRUE(test_support::Write_Bytes(path, c.script));
        int loaded = 0;
        const std::string err = Stderr_Of([&] { loaded = Queue_Load_File(path.c_str()); });
        EXPECT_EQ(loaded, -2);
        EXPECT_EQ(Queue_Size(), 0);
        EXPECT_NE(err.find(path + " " + c.message), std::string::npos) << err;
    }
}

// A script that is no regular file is refused at once by its name: a pipe
// would wait for its writer, /dev/zero would grow one endless line.
TEST(EventQueue, PipesAndDevicesAreRefused)
{
    const std::string fifo = test_support::Scratch_Dir("queue_fifo") + "/events";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string &path : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        Queue_Reset();
        int loaded = 0;
        const std::string err = Stderr_Of([&] { loaded = Queue_Load_File(path.c_str()); });
        EXPECT_EQ(loaded, -3);
        EXPECT_EQ(Queue_Size(), 0);
        EXPECT_EQ(err, "event script " + path + " refused: not a regular file\n");
    }
    Queue_Reset();
}
