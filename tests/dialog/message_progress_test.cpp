// The progress panel (slots, the count texts and bars it draws) and the
// wait message's box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/progress.h"
#include "dialog/message_progress.h"
#include "dialog/messages.h"
#include "dialog/view_internal.h"
#include "tests/dialog/sheet_fixture.h"

namespace {

class Progress : public sheet_test::Sheet_Test {
protected:
    void SetUp() override
    {
        Sheet_Test::SetUp();
        Reset_Message_Progress();
        Reset_Message_State();
        Message_Log_Clear();
    }
    void TearDown() override
    {
        Reset_Message_Progress();
        Reset_Progress_State();
        Message_Log_Clear();
        Sheet_Test::TearDown();
    }
    static std::vector<std::string> Texts(int view)
    {
        std::vector<std::string> out;
        const View_Area *a = View_Record(view);
        for (const View_Element *e = a ? a->first : nullptr; e; e = e->next)
            if (e->kind == VIEW_TEXT)
                out.push_back(View_Element_Text(e));
        return out;
    }
};

TEST_F(Progress, PanelLinesAndBars)
{
    Progress_Record record;
    Init_Progress_Record(&record, 3);
    EXPECT_EQ(record.width, -1);
    std::snprintf(record.title, sizeof record.title, "Berechnung");
    std::snprintf(record.entries[0].label, sizeof record.entries[0].label, "Lastfälle");
    record.entries[0].maximum = 10;
    std::snprintf(record.entries[1].label, sizeof record.entries[1].label, "Nachweise");
    record.entries[1].maximum = 4;
    record.entries[1].maximal = 1;
    std::snprintf(record.entries[2].label, sizeof record.entries[2].label, "Ausgabe");
    Open_Progress_Panel(&record);
    ASSERT_TRUE(Progress_Panel_Shown());
    EXPECT_EQ(Prop_Sheet_Depth(), 1);

    Step_Progress(0);
    Step_Progress(0);
    Step_Progress_Text(0, "Lastfall 3");
    Set_Progress_Value(1, 2);
    Step_Progress(2);  // inactive: no maximum
    Step_Progress(7);  // ignored
    EXPECT_EQ(Get_Progress_Value(0), 3);
    EXPECT_EQ(Get_Progress_Value(1), 2);
    EXPECT_EQ(Get_Progress_Value(2), 0);
    EXPECT_EQ(Get_Progress_Value(5), -1);
    // The minimum width 200: bars 200 - 64 = 136 pixels inside; 3 of 10
    // fill 40.8 -> 41, 2 of 4 fill 68.
    EXPECT_EQ(Progress_Fill_Length(0, 136), 41);
    EXPECT_EQ(Progress_Fill_Length(1, 136), 68);
    EXPECT_EQ(Progress_Fill_Length(2, 136), 0);
    const auto texts = Texts(Progress_Panel_View());
    const std::vector<std::string> expected = {"Lastfälle", "Lastfall 3",      "3 von 10",
                                               "Nachweise", "2 von maximal 4", "Ausgabe"};
    EXPECT_EQ(texts, expected);

    Reset_Progress(0);
    EXPECT_EQ(Progress_Slot_Record(0)->maximum, -1);
    Set_Progress_Maximum(2, 5);
    Step_Progress(2);
    EXPECT_EQ(Get_Progress_Value(2), 1);
    // A value beyond the maximum fills the bar, not more.
    Set_Progress_Value(2, 9);
    EXPECT_EQ(Progress_Fill_Length(2, 136), 136);

    Close_Progress_Panel();
    EXPECT_FALSE(Progress_Panel_Shown());
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    // Switched off, no panel opens.
    Progress_Panel_Off();
    Open_Progress_Panel(&record);
    EXPECT_FALSE(Progress_Panel_Shown());
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(Progress, WaitMessage)
{
    Wait_Message_Printf("Schritt %d", 1);
    EXPECT_TRUE(Wait_Message_Shown());
    ASSERT_EQ(Message_Log().size(), 1u);
    const auto &lines = Message_Log()[0].lines;
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[6], "................... Bitte etwas Geduld ...................");
    Update_Wait_Message("Schritt %d", 2);
    Show_Wait_Message("noch einmal");
    EXPECT_EQ(Message_Log().size(), 1u);  // the box opens once
    End_Wait_Message();
    EXPECT_FALSE(Wait_Message_Shown());
    Update_Wait_Message("danach");  // only while shown
    EXPECT_FALSE(Wait_Message_Shown());
    // A text beyond 255 characters is cut, never written past.
    Wait_Message_Printf("%s", std::string(400, 'w').c_str());
    EXPECT_TRUE(Wait_Message_Shown());
    End_Wait_Message();
}

}  // namespace
