// The wind tool's sheet in scripted sessions: a side edited, computed and
// confirmed; cancelling and confirming wrong dimensions; the launcher of the
// sibling wind and snow-load program when it is missing, installed or
// already running.
#include "platform/module_reset.h"
#include "wall/model/wind_block.h"
#include "wall/sheets/wind_sheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "../test_support.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"
#define WALL_TEST_RECORDS_WIND
#include "tests/test_records.h"

namespace {

// The sheet is 765 x 521 pixels about the centre of the 1024 x 768 screen:
// left 129, top 123; its view starts at (133, 158) and is 757 x 482 pixels.
const int VIEW_X = 133, VIEW_Y = 158;

class WindSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        Init_Grafik_Mode();
        // A held wall of the middle storey, 4.8 m x 3.2 m, with the tool's
        // start values.
        Wind_Start_Sets(&The_Wall_Model.wind);
        The_Wall_Model.support_kind = 2;
        The_Wall_Model.storey_height[1] = 3.2;
        The_Wall_Model.wall_length = 4.8;
    }
    void TearDown() override
    {
        Reset();
        unsetenv("WALL_PRIVATE_DATA");
        unsetenv("EXEC");
    }
    static void Reset()
    {
        for (const char *library : {"wall", "dialog", "platform"})
            Reset_Library(library);
    }
    // A press at content point (x, y) of the view, and its release.
    static void Click(int x, int y)
    {
        Queue_Push({EVENT_MOUSE_DOWN, VIEW_X + x, VIEW_Y + y, 1, ""});
        Queue_Push({EVENT_MOUSE_UP, VIEW_X + x, VIEW_Y + y, 1, ""});
    }
    static void Key(int key) { Queue_Push({EVENT_KEY, 0, 0, key, ""}); }
    static void Type(const char *text)
    {
        for (const char *c = text; *c; c++)
            Key(static_cast<unsigned char>(*c));
    }
    // The sheet's buttons, 31 x 32 pixels, 33 above the lower edge and 110,
    // 75, 40 left of the right edge of the 757 x 482 view.
    static void Cancel() { Click(757 - 110 + 15, 482 - 33 + 15); }
    static void Help() { Click(757 - 75 + 15, 482 - 33 + 15); }
    static void Confirm()
    {
        // WIND_SHEET_PNG names a picture of the sheet as it is confirmed.
        if (const char *png = std::getenv("WIND_SHEET_PNG")) {
            Click(740, 240);  // on no element: the sheet is drawn by then
            Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
        }
        Click(757 - 40 + 15, 482 - 33 + 15);
    }
    static void Close() { Queue_Push({EVENT_CLOSE, 0, 0, 0, ""}); }
};

bool Same(const Wind_Sheet_Data &a, const Wind_Sheet_Data &b) { return Same_Wind_Set(a, b); }

TEST_F(WindSheet, TypedBasicPressureIsComputedAndConfirmed)
{
    // q_b no longer from the zone (check box at (34, 99)), 0.50 typed into
    // its field at (125, 99), then confirmed.
    Click(22, 95);
    Click(135, 95);
    // The editor drops keys typed ahead of it; a move lets these through.
    Queue_Push({EVENT_MOUSE_MOVE, VIEW_X + 135, VIEW_Y + 95, 0, ""});
    Type("0.50");     // the first key replaces the text; the next press ends the edit
    Confirm();

    double p = 0, s = 0;
    ASSERT_EQ(Edit_Wind_Tool(1, &p, &s), 1);
    // q_ref = 0.50; the 4.8 m x 3.2 m wall 6..9.2 m high lies in one strip
    // and zone each way:
    // pressure 0.8 * 1.7 * 0.50 * 1.5^0.37 = 0.8 * 0.85 * 1.161860 = 0.790065 kN/m²
    // suction -0.8 * 1.7 * 0.50 * 1.2^0.37 = -0.8 * 0.85 * 1.069786 = -0.727455 kN/m²
    EXPECT_NEAR(p, 0.790065, 5e-6);
    EXPECT_NEAR(s, -0.727455, 5e-6);
    EXPECT_EQ(The_Wall_Model.wind.transverse.qb_from_zone, 0);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.q_b, 0.5);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.area_height, 3.2);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.area_length, 4.8);
    // The side confirmed with a change counts as edited; the other side
    // takes the same data and stays unedited, to follow later changes.
    EXPECT_EQ(The_Wall_Model.wind.transverse.edited, 1);
    EXPECT_EQ(The_Wall_Model.wind.longitudinal.edited, 0);
    Wind_Sheet_Data copy = The_Wall_Model.wind.longitudinal;
    copy.edited = 1;
    EXPECT_TRUE(Same(copy, The_Wall_Model.wind.transverse));

    // Both sets as confirmed go into the model file's block and come back.
    const Wind_Sheet_Data transverse = The_Wall_Model.wind.transverse;
    const Wind_Sheet_Data longitudinal = The_Wall_Model.wind.longitudinal;
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Windsheet(f, &The_Wall_Model.wind), 0);
    Wind_Reset_For_Tests();
    Wind_Start_Sets(&The_Wall_Model.wind);
    ASSERT_EQ(The_Wall_Model.wind.transverse.qb_from_zone, 1);
    Read_Windsheet(f, &The_Wall_Model.wind);
    std::fclose(f);
    EXPECT_TRUE(Same(The_Wall_Model.wind.transverse, transverse));
    EXPECT_TRUE(Same(The_Wall_Model.wind.longitudinal, longitudinal));
}

TEST_F(WindSheet, LongitudinalSideOfAFreeStandingWall)
{
    // A 3 m x 3 m free-standing wall; surface "rauh".  Friction
    // 2 * 3 * q_p(3) * 0.02 = 2 * 3 * 0.585 * 0.02 = 0.0702 kN/m.
    The_Wall_Model.support_kind = 0;
    The_Wall_Model.storey_height[1] = 3;
    The_Wall_Model.wall_length = 3;
    Confirm();
    double p = 0, s = 0;
    ASSERT_EQ(Edit_Wind_Tool(2, &p, &s), 1);
    EXPECT_NEAR(p, 0.0702, 1e-9);
    EXPECT_NEAR(s, -0.0702, 1e-9);
}

TEST_F(WindSheet, CancelKeepsTheSideSets)
{
    const Wind_Sheet_Data before = The_Wall_Model.wind.transverse;
    Click(22, 95);   // q_b from the zone off in the work set
    Help();          // help opens and the sheet stays
    Cancel();
    double p = 1, s = 1;
    EXPECT_EQ(Edit_Wind_Tool(1, &p, &s), 0);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(The_Wall_Model.wind.transverse.qb_from_zone, before.qb_from_zone);
    EXPECT_STREQ(Last_Helpview_Key(), "ktr101_last");
    EXPECT_EQ(Wind_Work_Set.qb_from_zone, 0);

    // The window's close control cancels too.
    Close();
    EXPECT_EQ(Edit_Wind_Tool(1, &p, &s), 0);
}

TEST_F(WindSheet, ConfirmingWrongDimensionsGivesNothing)
{
    // A building of 8 m: the wall area 6..9.2 m reaches above it.
    The_Wall_Model.wind.transverse.building_height = 8;
    The_Wall_Model.wind.transverse.edited = 1;  // keeps the other set apart
    const Wind_Sheet_Data transverse = The_Wall_Model.wind.transverse;
    const Wind_Sheet_Data longitudinal = The_Wall_Model.wind.longitudinal;
    Confirm();
    double p = 1, s = 1;
    EXPECT_EQ(Edit_Wind_Tool(1, &p, &s), 0);
    EXPECT_EQ(Wind_State.error_state, 1);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(s, 0);
    EXPECT_TRUE(Same(The_Wall_Model.wind.transverse, transverse));
    EXPECT_TRUE(Same(The_Wall_Model.wind.longitudinal, longitudinal));
}

TEST_F(WindSheet, LauncherWithTheSiblingProgramMissing)
{
    const std::string exec = test_support::Scratch_Dir("wind_exec");
    setenv("EXEC", exec.c_str(), 1);
    Click(100, 20);  // the click area (43, 10)-(193, 32)
    Close();
    double p = 0, s = 0;
    EXPECT_EQ(Edit_Wind_Tool(1, &p, &s), 0);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].title, "R7-TRVN ist nicht korrekt installiert");
    ASSERT_EQ(Message_Log()[0].lines.size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines[0], "Die Anwendung kann nicht gestartet werden");
    EXPECT_TRUE(QVS_Spawn_Log().empty());
}

TEST_F(WindSheet, LauncherStartsTheInstalledProgramOrShowsItsWindow)
{
    const std::string exec = test_support::Scratch_Dir("wind_exec");
    ASSERT_EQ(mkdir((exec + "/R7-TRVN").c_str(), 0755), 0);
    const std::string program = exec + "/R7-TRVN/TRVN.EXE";
    ASSERT_TRUE(test_support::Write_Bytes(program, "#!/bin/sh\nexit 0\n"));
    ASSERT_EQ(chmod(program.c_str(), 0755), 0);
    setenv("EXEC", exec.c_str(), 1);

    Launch_Wind_Program();
    ASSERT_EQ(QVS_Spawn_Log().size(), 1u);
    EXPECT_EQ(QVS_Spawn_Log()[0], exec + "\\R7-TRVN\\TRVN.EXE");
    EXPECT_TRUE(Message_Log().empty());

    // Running already: its window comes to the front, no second start.
    QVS_Announce_Window("Wind- und Schneelasten - Projekt 1");
    Launch_Wind_Program();
    EXPECT_EQ(QVS_Spawn_Log().size(), 1u);
    EXPECT_STREQ(QVS_Last_Shown_Window(), "Wind- und Schneelasten - Projekt 1");

    // Without EXEC nothing happens.
    Spawn_Reset();
    unsetenv("EXEC");
    Launch_Wind_Program();
    EXPECT_TRUE(QVS_Spawn_Log().empty());
    EXPECT_TRUE(Message_Log().empty());
}

}  // namespace
