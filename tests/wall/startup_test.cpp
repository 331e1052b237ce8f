// The program's start-up: the command line, the installation check, the
// screen set-up with its palette, colours and settings from the
// environment, and the job run's reading and new-wall steps.
#include "platform/module_reset.h"
#include "wall/startup.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../test_support.h"
#include "common/errors.h"
#include "common/job_path.h"
#include "listing/finish_dialog.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "wall/job_files.h"
#include "wall/job_run.h"
#include "wall/sheets/main_screen.h"
#include "wall/run_mode.h"
#include "wall/model/wall_model.h"
#include "wall/model/wind_block.h"
#include "wall/sheets/wind_sheet.h"

namespace {

// Environment variables the start-up reads; each test starts without them
// and leaves none behind.
const char *const VARIABLES[] = {"BUTTON.CI",
                                 "MENUE.CI",
                                 "SHADOW.CI",
                                 "SUNNY.CI",
                                 "DARK.CI",
                                 "MENUE.SPACE",
                                 "MENUE.FONT",
                                 "SCREENSAVE.FUNC",
                                 "SCREENSAVE.DELAY",
                                 "MOUSE.DCDT",
                                 "MOUSE.CKEY",
                                 "MENUE.CLKT",
                                 "DATA",
                                 "EXEC",
                                 "TEMP",
                                 "WALL_PRIVATE_DATA"};

// Environment variables and module state outlive a single test in the same process, so the fixture
// puts both back around each one. JobRun builds on it and calls both of its steps.
struct Startup : ::testing::Test {
    // Name and value of just those variables that were set when the test began. A variable that
    // was unset has no entry here and so stays unset after the test.
    std::vector<std::pair<std::string, std::string>> saved;
    void SetUp() override
    {
        for (const char *v : VARIABLES) {
            // The value is copied into a string before unsetenv, because the pointer from getenv
            // need not stay valid once the environment changes.
            if (const char *value = std::getenv(v))
                saved.push_back({v, value});
            unsetenv(v);
        }
        Reset_All();
    }
    void TearDown() override
    {
        Reset_All();
        // All names are unset before the saved ones are put back. Restoring alone would leave
        // behind a variable that the test set but that did not exist before.
        for (const char *v : VARIABLES)
            unsetenv(v);
        for (auto &[name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    // Static and separate from SetUp so that the table tests can call it between cases. It does
    // not itself touch the environment, so a loop that changes variables must set or unset each
    // one again.
    static void Reset_All()
    {
        for (const char *library : {"wall", "listing", "common", "platform"})
            Reset_Library(library);
    }
    // Read_Start_Arguments with its output caught.
    static int Start(std::vector<const char *> args, std::string *out)
    {
        char *buffer = nullptr;
        size_t size = 0;
        FILE *stream = open_memstream(&buffer, &size);
        // The vector has no closing null pointer as a real argv has, so the count passed here is
        // the only bound on the arguments.
        int result = Read_Start_Arguments(static_cast<int>(args.size()), args.data(), stream);
        // The stream must be closed before buffer and size are read: open_memstream brings them up
        // to date only on a flush or close. The buffer comes from malloc and belongs to the
        // caller, hence the free below.
        std::fclose(stream);
        *out = std::string(buffer, size);
        std::free(buffer);
        return result;
    }
};

TEST_F(Startup, DecimalArgumentsAreReadWithARangeCheck)
{
    struct Case {
        const char *text;
        long min, max;
        int result, value;
    };
    // Leading blanks and a sign are accepted and text after the digits is ignored, so "  -3x"
    // gives -3, but at least one digit is needed. Both ends of the range belong to it: 999999 is
    // taken and 1000000 refused, -99999 is taken and -100000 refused. After a refusal the caller's
    // 0 must still be 0.
    const Case cases[] = {
        {"7", 0, 10, 0, 7},
        {"  -3x", -5, 5, 0, -3},
        {"+4", 0, 9, 0, 4},
        {"", 0, 9, 1, 0},
        {"abc", 0, 9, 1, 0},
        {"-", 0, 9, 1, 0},
        {"1000000", -99999, 999999, 1, 0},
        {"999999", -99999, 999999, 0, 999999},
        {"-99999", -99999, 999999, 0, -99999},
        {"-100000", -99999, 999999, 1, 0},
        {"99999999999999999999", INT_MIN, INT_MAX, 1, 0},   // beyond long: ERANGE
        {"2147483648", INT_MIN, INT_MAX, 1, 0},             // beyond int
    };
    for (const Case &c : cases) {
        int value = 0;
        EXPECT_EQ(Read_Decimal_Argument(c.text, c.min, c.max, &value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    int v = 5;
    EXPECT_EQ(Read_Decimal_Argument(nullptr, 0, 9, &v), 1);
}

TEST_F(Startup, IdentifierIsAShortFileStem)
{
    struct Case {
        const char *text;
        int valid;
    };
    // One to seven characters pass and the eighth is refused. Path characters and ".." anywhere
    // are refused, while a single dot or a blank is allowed. Control characters include 0x7f.
    // "Wänd" matters because the bytes of the umlaut are negative where char is signed, so a plain
    // "less than blank" comparison would take them for control characters.
    const Case cases[] = {
        {"WAND", 1},    {"ABCDEFG", 1}, {"", 0},     {"ABCDEFGH", 0}, {"a/b", 0},  {"a\\b", 0},
        {"C:W", 0},     {"..", 0},      {"a..b", 0}, {"a.b", 1},      {"W\n1", 0}, {"W\t", 0},
        {"\x1b[2J", 0}, {"W\x7f", 0},   {"W 1", 1},  {"Wänd", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Is_Valid_Identifier(c.text), c.valid) << c.text;
    EXPECT_EQ(Is_Valid_Identifier(nullptr), 0);
}

TEST_F(Startup, RefreshOnlyAsTheFifthOfExactlyFiveArguments)
{
    struct Case {
        std::vector<const char *> args;
        int refresh;
    };
    // The program's name counts as an entry, so five arguments make a vector of six. The word must
    // match as a whole: "-refreshed" and "refresh" both give 0.
    const Case cases[] = {
        {{"wall", "W", "1", "1", "1", "-refresh"}, 1},
        {{"wall", "W", "1", "1", "1", "  -refresh now"}, 1},   // its first blank-free word
        {{"wall", "W", "1", "1", "1", "-refresh", "x"}, 0},    // a sixth argument: interactive
        {{"wall", "W", "1", "1", "1", "-refreshed"}, 0},
        {{"wall", "W", "1", "1", "1", "refresh"}, 0},
        {{"wall", "W", "1", "1", "1"}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Is_Refresh_Run(static_cast<int>(c.args.size()), c.args.data()), c.refresh) << c.args.size();
}

TEST_F(Startup, CommandLineOutcomes)
{
    // A refused identifier: why, and the usage line.
    const char *const REFUSED = "Bauteilkennung nicht lesbar (1 bis 7 Zeichen, ohne Pfad und Steuerzeichen)\n"
                                "usage: wall Bauteilkennung Nachweistyp ProzessNr Plotfilename\n";
    struct Case {
        std::vector<const char *> args;
        int result;
        // The complete expected output, not a part of it; an accepted command line prints nothing.
        const char *out;
    };
    // Each refused row has one fault, so that its message can be tied to that argument. The
    // accepted row must stay last, because the checks after the loop read the state it leaves
    // behind.
    const Case cases[] = {
        {{"wall", "W", "1", "1"}, 1, "usage: wall Bauteilkennung Nachweistyp ProzessNr Plotfilename\n"},
        {{"wall", "ABCDEFGH", "1", "1", "1"}, 1, REFUSED},
        {{"wall", "../W", "1", "1", "1"}, 1, REFUSED},
        {{"wall", "", "1", "1", "1"}, 1, REFUSED},
        {{"wall", "W\n2", "1", "1", "1"}, 1, REFUSED},
        {{"wall", "W", "x", "1", "1"}, 1, "Nachweistyp nicht lesbar\n"},
        {{"wall", "W", "1", "", "1"}, 1, "ProzessNr nicht lesbar\n"},
        {{"wall", "W", "1", "1000000", "1"}, 1, "ProzessNr nicht lesbar\n"},
        {{"wall", "W", "1", "1", "P"}, 1, "Plotfilename nicht lesbar\n"},
        {{"wall", "W", "1", "7", "12"}, 0, ""},
    };
    for (const Case &c : cases) {
        // Without this a case could pass on an identifier or number left by the case before it.
        Reset_All();
        std::string out;
        EXPECT_EQ(Start(c.args, &out), c.result) << c.args[1];
        EXPECT_EQ(out, c.out) << c.args[1];
    }
    // The last case built the job's names.
    EXPECT_STREQ(Main_State.identifier, "W");
    EXPECT_EQ(Main_State.prozess_nr, 7);
    EXPECT_EQ(Main_State.batch, 0);
    // The process number 7 is padded to two digits, and the plot number 12 below to four. The
    // model name is held without the identifier, whereas the file on disk carries it in front, as
    // W_01.INP in the JobRun tests.
    EXPECT_STREQ(Get_Job_File_Set().model_file, "_07.INP");
    EXPECT_STREQ(Get_Job_File_Set().plot_file, "W0012.SPF");
}

TEST_F(Startup, MissingInstallationShowsTheBox)
{
    const std::string dir = test_support::Scratch_Dir("startup_install");
    const char *const names[] = {"WALL_PRIVATE_DATA", "DATA", "EXEC", "TEMP"};
    // Each pass leaves out one variable and points the other three at a folder that exists, so the
    // missing one is the only cause of the refusal. The text of the box is the same for all four.
    for (int missing = 0; missing < 4; ++missing) {
        Reset_All();
        // The unsetenv is needed because earlier passes set the same names: the pass with missing
        // = 0 sets DATA, which the pass with missing = 1 must then remove.
        for (int i = 0; i < 4; ++i)
            if (i != missing)
                setenv(names[i], dir.c_str(), 1);
            else
                unsetenv(names[i]);
        EXPECT_EQ(Check_Installation(), 1) << names[missing];
        ASSERT_EQ(Message_Log().size(), 1u) << names[missing];
        EXPECT_EQ(Message_Log_Text(),
                  "ABBRUCH\nQVS ist nicht korrekt installiert\n(DATA, EXEC oder/und TEMP unbekannt)\n");
    }
    // Empties the message log of the last failing pass; otherwise the check for an empty log below
    // would fail.
    Reset_All();
    for (const char *n : names)
        setenv(n, dir.c_str(), 1);
    EXPECT_EQ(Check_Installation(), 0);
    EXPECT_TRUE(Message_Log().empty());
    EXPECT_EQ(std::string(Main_State.temp), dir);

    // A value longer than its copy is refused by its name, not as missing;
    // one that just fits is taken.
    struct Long_Case {
        const char *variable;
        size_t length;
        int result;
        // Null marks a value that is accepted; otherwise the last line of the box.
        const char *line;
    };
    // The lengths sit at the edge: 287 is the last accepted and 288 the first refused, while for
    // WALL_PRIVATE_DATA 264 is already one too many. The EXEC row also shows that a path of 287
    // times "x", which names no real folder, does not stop the check.
    const Long_Case long_cases[] = {
        {"TEMP", 6000, 1, "(TEMP zu lang: 6000 Zeichen, höchstens 287)"},
        {"DATA", 288, 1, "(DATA zu lang: 288 Zeichen, höchstens 287)"},
        {"WALL_PRIVATE_DATA", 264, 1, "(WALL_PRIVATE_DATA zu lang: 264 Zeichen, höchstens 263)"},
        {"EXEC", 287, 0, nullptr},
    };
    for (const Long_Case &c : long_cases) {
        SCOPED_TRACE(c.variable);
        Reset_All();
        for (const char *n : names)
            setenv(n, dir.c_str(), 1);
        // Overwrites one of the four good values set just above, so the message can only concern
        // this variable.
        setenv(c.variable, std::string(c.length, 'x').c_str(), 1);
        EXPECT_EQ(Check_Installation(), c.result);
        // The accepted branch compares Main_State.exec, so it fits the EXEC row only; an accepted
        // row for another variable would need its own field compared.
        if (c.line)
            EXPECT_EQ(Message_Log_Text(), "ABBRUCH\nQVS ist nicht korrekt installiert\n" + std::string(c.line) + "\n");
        else
            EXPECT_EQ(std::string(Main_State.exec), std::string(c.length, 'x'));
    }

    // A private data folder that is not there is named with its variable;
    // the run goes on.
    Reset_All();
    for (const char *n : names)
        setenv(n, dir.c_str(), 1);
    // Comes after the loop, which would otherwise replace the missing folder with the existing
    // one.
    setenv("WALL_PRIVATE_DATA", (dir + "/fehlt").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Check_Installation(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "wall: the private data folder " + dir +
                                                          "/fehlt (WALL_PRIVATE_DATA) cannot be read: No such file "
                                                          "or directory\n");
    for (const char *n : names)
        setenv(n, dir.c_str(), 1);
}

TEST_F(Startup, ColourAndSettingVariables)
{
    const int fallback[3] = {1, 2, 3};
    struct Case {
        const char *text;
        int taken, r, g, b;
    };
    // The three numbers are taken together or not at all: "10 20" gives the whole fallback 1 2 3,
    // not 10 20 3. Text after the third number is ignored.
    const Case cases[] = {
        {"10 20 30", 1, 10, 20, 30}, {"10 20", 0, 1, 2, 3},    {"a b c", 0, 1, 2, 3},
        {nullptr, 0, 1, 2, 3},       {" 7 8 9 x", 1, 7, 8, 9},
    };
    for (const Case &c : cases) {
        // Starting from -1 proves that the function fills the result in the fallback case too,
        // when it returns 0.
        int rgb[3] = {-1, -1, -1};
        EXPECT_EQ(Colour_From_Variable(c.text, fallback, rgb), c.taken);
        EXPECT_EQ(rgb[0], c.r);
        EXPECT_EQ(rgb[1], c.g);
        EXPECT_EQ(rgb[2], c.b);
    }
    EXPECT_EQ(Setting_From_Variable("12", 9), 12);
    EXPECT_EQ(Setting_From_Variable("x", 9), 9);
    EXPECT_EQ(Setting_From_Variable(nullptr, 9), 9);
}

TEST_F(Startup, ScreenSetUpFromTheEnvironment)
{
    setenv("BUTTON.CI", "10 20 30", 1);
    setenv("SUNNY.CI", "1 2", 1);          // not three numbers: the default
    setenv("MENUE.SPACE", "12", 1);
    setenv("SCREENSAVE.FUNC", "0", 1);
    setenv("MOUSE.DCDT", "5", 1);
    setenv("WALL_PRIVATE_DATA", "/inst/private", 1);
    // Check_Installation is not run in this test, so the folder is entered in Main_State by hand.
    std::strcpy(Main_State.private_data, "/inst/private");
    // Position and title have to be in place before Set_Up_Screen, since the frame title checked
    // near the end is made from them.
    std::strcpy(Position_Info.pos, "12");
    std::strcpy(Position_Info.title, "Wand im EG");
    ASSERT_EQ(Set_Up_Screen(), 0);

    // The palette of the table and the sheet colours.
    struct Entry {
        int index, r, g, b;
    };
    // Entry 14 carries the 10 20 30 given in BUTTON.CI; no other entry holds a colour from the
    // environment.
    const Entry palette[] = {{0, 0, 0, 0},        {1, 255, 255, 255}, {2, 129, 129, 129}, {4, 0, 139, 0},
                             {8, 240, 175, 0},    {9, 194, 194, 194}, {12, 255, 255, 0},  {14, 10, 20, 30},
                             {15, 229, 175, 113}, {13, 148, 116, 79}, {11, 97, 76, 52},   {6, 46, 36, 24}};
    for (const Entry &e : palette) {
        int r, g, b;
        pxQCR(e.index, &r, &g, &b);
        EXPECT_EQ(r, e.r) << e.index;
        EXPECT_EQ(g, e.g) << e.index;
        EXPECT_EQ(b, e.b) << e.index;
    }
    EXPECT_EQ(BLUE_CI, 7);
    EXPECT_EQ(EDIT_BG_CI, 9);
    EXPECT_EQ(MGREY_CI, 2);
    // Then re-pointed to the desktop's colours.
    EXPECT_EQ(BUTTON_CI, GetQVSColor(-4));
    EXPECT_EQ(MENUE_CI, GetQVSColor(-1));

    const Gui_Screen_Settings &s = Get_Gui_Screen_Settings();
    EXPECT_EQ(s.menue_colours[0], 13);
    EXPECT_EQ(s.menue_colours[4], 1);      // WHITE_CI
    EXPECT_EQ(s.menue_spaces[0], 7);
    // Taken from MENUE.SPACE; without the variable it is 9, as ScreenCareByDefault checks.
    EXPECT_EQ(s.menue_spaces[4], 12);
    EXPECT_EQ(s.menue_font, 0);
    // SCREENSAVE.FUNC set to 0 leaves no function to call, yet the active flag below stays 1. Code
    // that runs the screen care therefore cannot go by the flag alone.
    EXPECT_EQ(s.screen_care, nullptr);
    EXPECT_EQ(s.screen_care_active, 1);
    // MOUSE.DCDT counts tenths of a second: 5 becomes 0.5.
    EXPECT_DOUBLE_EQ(s.double_click_time, 0.5);
    EXPECT_EQ(s.double_click_key, 0);
    EXPECT_DOUBLE_EQ(s.menue_click_time, 0.2);
    EXPECT_EQ(s.calc_sheet_base[2], NPIXEL_X - 10);
    EXPECT_EQ(s.calculator_position[0], 50);
    EXPECT_EQ(s.busy_button_colours[6], 5);

    // Shared screen settings: nearest indexes of black, white and 130 grey
    // in this palette are 0, 1 and 2 (129 grey, distance 3).
    EXPECT_EQ(Font_Title, 0x11000);
    EXPECT_EQ(Font_Label, 0x1000);
    EXPECT_EQ(Font_Label_2, 0x1002);
    EXPECT_EQ(Colour_Index_Black, 0);
    EXPECT_EQ(Colour_Index_White, 1);
    EXPECT_EQ(Colour_Index_Grey, 2);

    // Help masks: the second to fifth and ninth to thirty-eighth entries.
    for (int i = 0; i < HELP_MASK_PICTURES; ++i)
        EXPECT_EQ(HELP_MASK_PICTURE[i] != nullptr, (i >= 1 && i <= 4) || (i >= 8 && i <= 37)) << i;

    EXPECT_STREQ(QVSGetFrameTitle(), " Position 12:Wand im EG");
    EXPECT_EQ(QVSGetCloseFct(), &Close_Request_Handler);
    // Set_Up_Screen leaves its sheet open for the job run, which closes it, as the depth of 0
    // after the interactive run shows.
    EXPECT_EQ(Prop_Sheet_Depth(), 1);
    for (int button : Main_State.buttons)
        EXPECT_GT(button, 0);
    EXPECT_STREQ(Comment_of_Button_PS(Main_State.buttons[4]), "Bemessung durchführen\nErgebnisse einsehen");
    EXPECT_STREQ(Comment_of_Button_PS(Main_State.buttons[7]), "Ende");
    EXPECT_EQ(Comment_of_Button_PS(Main_State.buttons[0]), nullptr);   // the main screen sets it
}

TEST_F(Startup, ScreenCareByDefault)
{
    // SetUp has removed the variables, so these are the defaults. The 0.3 and 9 below stand
    // against the 0.5 and 12 that the previous test sets.
    ASSERT_EQ(Set_Up_Screen(), 0);
    const Gui_Screen_Settings &s = Get_Gui_Screen_Settings();
    EXPECT_EQ(s.screen_care, &Play_Balls);
    EXPECT_EQ(s.screen_care_delay, 120);
    EXPECT_DOUBLE_EQ(s.double_click_time, 0.3);
    EXPECT_EQ(s.menue_spaces[4], 9);
}

// The job run's reading and new-wall steps, in a scratch job folder.
struct JobRun : Startup {
    std::string dir;
    void SetUp() override
    {
        // Must come first: it resets the modules and would wipe the identifier and the file names
        // entered below.
        Startup::SetUp();
        dir = test_support::Scratch_Dir("job_run");
        std::snprintf(Main_State.identifier, sizeof Main_State.identifier, "W");
        // The job's files are named without a folder, so they land in the working directory, which
        // therefore has to be the scratch folder.
        ASSERT_EQ(chdir_to(dir), 0);
        ASSERT_EQ(Build_Job_File_Set("W", 1, 1), 0);
    }
    void TearDown() override
    {
        // Later tests in this process would otherwise run inside this test's scratch folder.
        chdir_to(old_dir);
        Startup::TearDown();
    }
    // Initialised when the fixture object is constructed, which is before SetUp changes the
    // directory, so it holds the folder to return to.
    std::string old_dir = Current();
    static std::string Current()
    {
        char buffer[4096];
        // If the folder cannot be found out, "." makes the later change back a step that goes
        // nowhere.
        return getcwd(buffer, sizeof buffer) ? buffer : ".";
    }
    static int chdir_to(const std::string &d) { return chdir(d.c_str()); }
};

TEST_F(JobRun, BatchNewWallIsListedWithoutBoxesAndNotSaved)
{
    // The scratch folder holds no W_01.INP, so the run starts a new wall. No events are queued,
    // since a batch run must get through without a dialog.
    Set_Batch_Run(1);
    // 1: a complete listing was written.
    EXPECT_EQ(Run_Wall_Job(), 1);
    EXPECT_TRUE(Message_Log().empty());
    // The new wall has its defaults; the batch run writes its listing and
    // saves no model file.
    EXPECT_NE(The_Wall_Model.options, nullptr);
    EXPECT_EQ(test_support::Read_Bytes(dir + "/W_01.INP"), "");
    EXPECT_NE(test_support::Read_Bytes(dir + "/W_01.RBL").find(" Bemessung einer Mauerwerkswand\n"), std::string::npos);
}

TEST_F(JobRun, DamagedModelFile)
{
    ASSERT_TRUE(test_support::Write_Bytes(dir + "/W_01.INP", "17 kaputt\n"));
    // Batch: no box, one line on standard error.
    Set_Batch_Run(1);
    testing::internal::CaptureStderr();
    // 0 means that the run ended without a listing, against the 1 of a completed run.
    EXPECT_EQ(Run_Wall_Job(), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("W_01.INP cannot be read"), std::string::npos) << err;
    EXPECT_EQ(Message_Log_Text().find("Lesefehler"), std::string::npos);
    // Interactive: "Lesefehler !!!" from the reader, with the line it
    // stopped at ("kaputt" in line 1), and from the job run.
    Reset_Wall_Model_Module();
    Set_Batch_Run(0);
    // Drops whatever the batch run logged, so the exact comparison below sees the boxes of the
    // interactive run alone. There are two: the reader's, with the line number, and the job run's.
    Message_Log_Clear();
    EXPECT_EQ(Run_Wall_Job(), 0);
    EXPECT_EQ(Message_Log_Text(), "Lesefehler !!!\nModelldatei, Zeile 1\nLesefehler !!!\n");
}

TEST_F(JobRun, InteractiveRunSavesWhenTheEndDialogSaysSo)
{
    // The main screen on the sheet the start-up defines; "Ende" (code 8)
    // and the end dialog's OK with "speichern und beenden" chosen.
    test_support::Fail_On_Dry_Queue();
    Init_Grafik_Mode();
    // Set_Up_Screen is not called here, so the test opens the sheet itself. Run_Wall_Job expects
    // it to be open and closes it at the end.
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
    Add_Single_Button_to_PS(355, 4, 1, 8, 0, "Ende");
    // Both events must be queued before the call, as Run_Wall_Job reads them while it runs. Their
    // order counts: 8 leaves the main screen, and only then can 2 answer the end dialog.
    Queue_Push({EVENT_CODE, 0, 0, 8, ""});
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});
    EXPECT_EQ(Run_Wall_Job(), 1);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_NE(test_support::Read_Bytes(dir + "/W_01.INP"), "");
    EXPECT_NE(test_support::Read_Bytes(dir + "/W_01.RBL"), "");
    // Reset_All names no dialog library, so the view is reset by hand, together with the sheets
    // and the event queue that this test filled.
    View_Reset_For_Tests();
    Prop_Sheets_Reset();
    Queue_Reset();
}

}  // namespace
