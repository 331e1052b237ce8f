// The annex selection sheet in scripted sessions: the standard set chosen
// and back to Deutschland, a choice undone by the break button; the
// shortened row names and the flag cells.
#include "annex/nad_selection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "../test_support.h"
#include "annex/active_annex.h"
#include "annex/annex_list.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"

namespace fs = std::filesystem;

namespace {

// On the 1024 x 768 screen the sheet spans (367, 239) to (657, 528); the
// list view starts at (379, 299), a row is 25 pixels from content y 5:
// row 0 "EC-Standardparameter", row 1 "Deutschland".  Break button at
// (383, 500), OK at (617, 500).
const int ROW_X = 479, ROW_0_Y = 299 + 17, ROW_1_Y = 299 + 42;

class NadSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("nad_dram").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void TearDown() override
    {
        Reset();
        unsetenv("DATA");
        unsetenv("DRAM");
    }
    static void Reset()
    {
        for (const char *library : {"annex", "dialog", "platform"})
            Reset_Library(library);
    }
    static void Click(int x, int y) { test_support::Push_Click(x, y); }
    static void Ok() { Click(625, 508); }
    static void Break() { Click(391, 508); }
};

TEST_F(NadSelection, StandardSetChosenAndBack)
{
    Click(ROW_X, ROW_0_Y);
    const std::string png = test_support::Scratch_Dir("nad_selection") + "/nad_selection.png";
    Queue_Push({EVENT_MOUSE_MOVE, 500, 250, 0, ""});
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Ok();
    EXPECT_EQ(Run_NAD_Selection(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_Flag_Index(), 19);
    EXPECT_EQ(Get_EC6_Params()->national_rules, 0);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    // The picture: the standard set's blue flag in row 0, the chosen row
    // framed on white.
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "nad_selection.png"), &shot));
    const long flag = shot.Pixel(379 + 8, 299 + 8), row = shot.Pixel(379 + 230, 299 + 10);
    EXPECT_TRUE((flag & 0xFF) > 150 && (flag >> 16) < 100) << std::hex << flag;
    EXPECT_EQ(row, 0xFFFFFF) << std::hex << row;

    Click(ROW_X, ROW_1_Y);
    Ok();
    EXPECT_EQ(Run_NAD_Selection(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
    EXPECT_EQ(Get_EC6_Params()->national_rules, 1);
}

TEST_F(NadSelection, BreakKeepsTheAnnexOfTheOpening)
{
    Click(ROW_X, ROW_0_Y);
    Break();
    EXPECT_EQ(Run_NAD_Selection(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
}

TEST(NadNames, ShortenedToFitTheRow)
{
    // In the screen font (0x1000, 10 pixels) a "W" advances 9 pixels and a
    // "." 3, a text is its advances less one: n signs "W" are 9 n - 1
    // pixels, 20 fit 180 (179), 21 do not (188); shortened, 19 signs and
    // "..." (171 + 9 - 1 = 179) fit.
    const std::string fits(20, 'W'), wide(21, 'W');
    EXPECT_EQ(std::string(Shortened_NAD_Name(fits.c_str())), fits);
    EXPECT_EQ(std::string(Shortened_NAD_Name(wide.c_str())), std::string(19, 'W') + "...");
    EXPECT_EQ(std::string(Shortened_NAD_Name("Deutschland")), "Deutschland");
}

TEST_F(NadSelection, FlagIndexAboveTheStripTakesCell17)
{
    // Draw_Flag_Cell reads the strip by its name relative to the working
    // folder, as the installation's hosts run in the DATA folder.
    const fs::path before = fs::current_path();
    fs::current_path(test_support::Install_Dir());
    Draw_Flag_Cell(10, 10, 34, 28, 201, 17);
    Draw_Flag_Cell(50, 10, 74, 28, 201, 25);
    Draw_Flag_Cell(90, 10, 114, 28, 201, 18);
    fs::current_path(before);
    int same = 0, differs = 0;
    for (int y = 10; y <= 28; y++)
        for (int x = 0; x <= 24; x++) {
            same += Px_Screen_Pixel(10 + x, y) == Px_Screen_Pixel(50 + x, y);
            differs += Px_Screen_Pixel(10 + x, y) != Px_Screen_Pixel(90 + x, y);
        }
    EXPECT_EQ(same, 19 * 25);
    EXPECT_GT(differs, 100);
}

// The warning sheet spans (382, 272) to (642, 496), its view from
// (392, 312); the "choose" button at view (173, 124), 40 x 41.
TEST_F(NadSelection, NameNotInTheListIsWarnedAbout)
{
    const std::string png = test_support::Scratch_Dir("nad_warning") + "/nad_warning.png";
    Queue_Push({EVENT_MOUSE_MOVE, 500, 280, 0, ""});   // on the title: the sheet is drawn by then
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});
    EXPECT_EQ(Select_NAD_By_Name("Atlantis"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "nad_warning.png"), &shot));
    // The yellow boxes of the asked and the active name.
    for (int y : {312 + 30, 312 + 105}) {
        const long box = shot.Pixel(392 + 200, y);
        EXPECT_TRUE((box >> 16) > 200 && ((box >> 8) & 0xFF) > 200 && (box & 0xFF) < 80) << std::hex << box;
    }

    // The button opens the selection: the standard set chosen there.
    Click(392 + 193, 312 + 144);
    Click(ROW_X, ROW_0_Y);
    Ok();
    EXPECT_EQ(Select_NAD_By_Name("Atlantis"), 1);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
}

TEST_F(NadSelection, LocalDefinitionsAndKnownNamesNeedNoDialog)
{
    // No events: a sheet waiting for one would abort the test.
    EXPECT_EQ(Select_NAD_By_Name("lokale Definitionen"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_Flag_Index(), 19);
    EXPECT_EQ(Select_NAD_By_Name(nullptr), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

// --- The annex editor ---------------------------------------------------------

// The editor button of the sheet's head: head view from (379, 274), the
// button at (251, 7), 9 x 7 pixels.
const int EDITOR_X = 379 + 255, EDITOR_Y = 274 + 10;

class AnnexEditor : public NadSelection {
protected:
    std::string exec, dram;
    void SetUp() override
    {
        NadSelection::SetUp();
        exec = test_support::Scratch_Dir("nad_exec");
        dram = test_support::Scratch_Dir("nad_editor_dram");
        fs::create_directories(dram + "/NADS");
        setenv("DRAM", dram.c_str(), 1);
        setenv("EXEC", exec.c_str(), 1);
        Message_Log_Clear();
    }
    void TearDown() override
    {
        unsetenv("EXEC");
        NadSelection::TearDown();
    }
    // A stand-in editor: writes each argument on a line of args.txt and
    // adds the user annex 1 "Testland" to the annex folder.
    void Install_Editor()
    {
        const std::string script = "#!/bin/sh\n"
                                   "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" +
                                   exec +
                                   "/args.txt\"; done\n"
                                   "printf 'NAD\\n 5 \\256Testland\\257\\n' > \"" +
                                   dram + "/NADS/1.NAD\"\n";
        ASSERT_TRUE(test_support::Write_Bytes(exec + "/Vardex", script));
        fs::permissions(exec + "/Vardex", fs::perms::owner_all);
    }
    static bool Listed(const char *name)
    {
        for (int i = 0; i < NAD_List.count; ++i)
            if (NAD_List.name[i] && std::string(NAD_List.name[i]) == name)
                return true;
        return false;
    }
};

TEST_F(AnnexEditor, StartedWithTheActiveNameAndTheListRebuilt)
{
    Install_Editor();
    Click(EDITOR_X, EDITOR_Y);
    Ok();
    EXPECT_EQ(Run_NAD_Selection(), 1);
    // One argument, the active name, as it stands.
    EXPECT_EQ(test_support::Read_Bytes(exec + "/args.txt"), "Deutschland\n");
    EXPECT_TRUE(Listed("Testland"));
    EXPECT_EQ(Message_Log_Text(), "");
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

// The editor's argument goes to it as one word: blanks, quotes and shell
// signs in the name reach it unchanged and start nothing else.
TEST_F(AnnexEditor, TheNameIsOneArgumentWithoutAShell)
{
    Install_Editor();
    Build_NAD_List();
    const std::string name = "Land; touch pwned $(id) 'x'";
    Set_Active_NAD_Name(name.c_str());
    EXPECT_EQ(Start_Annex_Editor(), 0);
    EXPECT_EQ(test_support::Read_Bytes(exec + "/args.txt"), name + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(exec + "/pwned"));
}

TEST_F(AnnexEditor, AMissingEditorIsReportedAndTheSheetGoesOn)
{
    Click(EDITOR_X, EDITOR_Y);
    Ok();
    EXPECT_EQ(Run_NAD_Selection(), 1);
    const std::string text = Message_Log_Text();
    EXPECT_NE(text.find("kann nicht gestartet werden"), std::string::npos) << text;
    EXPECT_NE(text.find(exec), std::string::npos) << text;
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Start_Annex_Editor(), -1);
}

TEST_F(AnnexEditor, WithoutExecNothingIsStartedAndTheBoxSaysWhy)
{
    Install_Editor();
    unsetenv("EXEC");
    EXPECT_EQ(Start_Annex_Editor(), -1);
    EXPECT_NE(Message_Log_Text().find("EXEC ist nicht gesetzt"), std::string::npos);
    EXPECT_FALSE(fs::exists(exec + "/args.txt"));
}

}  // namespace
