// Message boxes of the gui layer: the log, the answers from the queue or the
// default, the close, and PrintMessage's lines.
#include "platform/gui_library.h"

#include <gtest/gtest.h>

#include "platform/event_queue.h"

namespace {

class Messages : public ::testing::Test {
protected:
    void SetUp() override
    {
        Queue_Reset();
        Queue_Set_Closing(false);
        Message_Log_Clear();
    }
    void TearDown() override
    {
        Queue_Reset();
        Queue_Set_Closing(false);
    }
};

Script_Event Answer(int yes)
{
    Script_Event e;
    e.kind = EVENT_ANSWER;
    e.value = yes;
    return e;
}

}  // namespace

TEST_F(Messages, InformingBoxIsLoggedAndLeavesTheQueueAlone)
{
    Queue_Push(Answer(0));
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Lesefehler !!!");
    Fill_Message("50% fertig");   // a line is no format
    Fill_Message(nullptr);
    EXPECT_EQ(Draw_Message(), 0);

    ASSERT_EQ(Message_Log().size(), 1u);
    const Logged_Message &box = Message_Log()[0];
    EXPECT_EQ(box.title, "Warnung");
    ASSERT_EQ(box.lines.size(), 3u);
    EXPECT_EQ(box.lines[1], "50% fertig");
    EXPECT_EQ(box.lines[2], "");
    EXPECT_EQ(box.question, 0);
    EXPECT_EQ(Message_Log_Text(), "Lesefehler !!!\n50% fertig\n\n");
    EXPECT_EQ(Queue_Size(), 1);   // the queued answer is still there

    Message_Log_Clear();
    EXPECT_TRUE(Message_Log().empty());
}

TEST_F(Messages, NextBoxStartsEmptyEvenWithoutInit)
{
    Init_Message();
    Fill_Message("eins");
    Draw_Message();
    Fill_Message("zwei");
    Draw_Message();
    ASSERT_EQ(Message_Log().size(), 2u);
    EXPECT_EQ(Message_Log()[1].lines, std::vector<std::string>{"zwei"});
}

TEST_F(Messages, AnswerComesFromTheQueueOrTheDefault)
{
    struct Case {
        bool queued;
        int queued_value;
        int default_answer;
        int expected;
        int taken;
    };
    const Case cases[] = {
        {true, 1, 0, 1, 1},
        {true, 0, 1, 0, 1},
        {false, 0, 1, 1, 0},
        {false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        Queue_Reset();
        Message_Log_Clear();
        if (c.queued)
            Queue_Push(Answer(c.queued_value));
        Init_Message();
        Fill_Message("Aktuelle Bearbeitung abbrechen?");
        EXPECT_EQ(Answer_is_Yes(c.default_answer), c.expected);
        EXPECT_EQ(Queue_Size(), 0);
        ASSERT_EQ(Message_Log().size(), 1u);
        EXPECT_EQ(Message_Log()[0].question, 1);
        EXPECT_EQ(Message_Log()[0].answer, c.expected);
        EXPECT_EQ(Message_Log()[0].answer_queued, c.taken);
    }
}

TEST_F(Messages, OtherEventFirstGivesTheDefaultAndStaysQueued)
{
    Script_Event key;
    key.kind = EVENT_KEY;
    key.value = 27;
    Queue_Push(key);
    Queue_Push(Answer(1));
    EXPECT_EQ(Answer_is_Yes(0), 0);
    EXPECT_EQ(Queue_Size(), 2);
}

TEST_F(Messages, ClosingAnswersYesWithoutTakingFromTheQueue)
{
    Queue_Push(Answer(0));
    Queue_Set_Closing(true);
    EXPECT_EQ(Answer_is_Yes(0), 1);
    EXPECT_EQ(Queue_Size(), 1);
}

// The question of three answers: the queue's "answer yes", "no" or
// "cancel", else yes; a closing run answers no (it saves nothing unasked).
TEST_F(Messages, ThreeAnswersComeFromTheQueueOrAreYes)
{
    Script_Event parsed;
    ASSERT_EQ(Queue_Parse_Line("answer cancel", &parsed), 1);
    EXPECT_EQ(parsed.value, ANSWER_EVENT_CANCEL);
    EXPECT_EQ(Queue_Parse_Line("answer maybe", &parsed), -1);
    const struct {
        int queued;   // -1: nothing queued
        int expected, logged;
    } cases[] = {
        {ANSWER_EVENT_YES, ANSWER_YES, 1},
        {ANSWER_EVENT_NO, ANSWER_NO, 0},
        {ANSWER_EVENT_CANCEL, ANSWER_CANCEL, 2},
        {-1, ANSWER_YES, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.queued);
        Message_Log_Clear();
        if (c.queued >= 0)
            Queue_Push(Answer(c.queued));
        Init_Message();
        Fill_Message("Speichern?");
        EXPECT_EQ(Answer_Yes_No_Cancel(), c.expected);
        EXPECT_EQ(Queue_Size(), 0);
        ASSERT_EQ(Message_Log().size(), 1u);
        EXPECT_EQ(Message_Log()[0].question, 2);
        EXPECT_EQ(Message_Log()[0].answer, c.logged);
        EXPECT_EQ(Message_Log()[0].answer_queued, c.queued >= 0 ? 1 : 0);
    }
    // A cancel answers Answer_is_Yes with no.
    Queue_Push(Answer(ANSWER_EVENT_CANCEL));
    EXPECT_EQ(Answer_is_Yes(1), 0);
    Queue_Push(Answer(ANSWER_EVENT_YES));
    Queue_Set_Closing(true);
    EXPECT_EQ(Answer_Yes_No_Cancel(), ANSWER_NO);
    EXPECT_EQ(Queue_Size(), 1);
}

TEST_F(Messages, PrintMessageSplitsLinesAndCutsLongTexts)
{
    PrintMessage("Hinweis zur Windlastermittlung:\nZeile %d\n", 2);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines, (std::vector<std::string>{"Hinweis zur Windlastermittlung:", "Zeile 2"}));

    std::string huge(10000, 'x');
    PrintMessage("%s", huge.c_str());
    ASSERT_EQ(Message_Log().size(), 2u);
    EXPECT_EQ(Message_Log()[1].lines.at(0).size(), 4000u);
}
