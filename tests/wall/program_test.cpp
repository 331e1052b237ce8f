// The built program run as a process in a scratch job folder, as the
// desktop starts it: exit codes, the lines it prints, the files it leaves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "../listing_layout_check.h"
#include "../test_support.h"
#include "wall/model_file.h"
#include "wall/wall_model.h"

extern char **environ;

namespace {

struct Run_Result {
    int code = -1;
    std::string out, err;
};

// The installation of the source tree, a scratch TEMP and DRAM.
std::map<std::string, std::string> Installed(const std::string &job) {
    const std::string data = test_support::Install_Dir();
    mkdir((job + "/tmp").c_str(), 0755);
    return {{"DATA", data},
            {"EXEC", data + "/exec"},
            {"TEMP", job + "/tmp"},
            {"DRAM", job + "/tmp"},
            {"WALL_PRIVATE_DATA", data + "/private"},
            {"PATH", "/usr/bin:/bin"}};
}

// Runs a built program with the arguments in the job folder, with exactly
// the given environment; standard output and error are caught in files.
// A prefix (a command and its arguments) runs the program through it.
Run_Result Run_Program(const std::string &program, const std::string &job, const std::vector<std::string> &args,
                       const std::map<std::string, std::string> &env,
                       const std::vector<std::string> &prefix = {}) {
    std::vector<std::string> argv_s = prefix;
    argv_s.push_back(program);
    const std::string file = prefix.empty() ? program : prefix.front();
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_s;
    for (auto &[k, v] : env) env_s.push_back(k + "=" + v);
    std::vector<char *> envp;
    for (std::string &e : env_s) envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string out_file = job + "/.stdout", err_file = job + "/.stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, job.c_str());
    pid_t pid = 0;
    Run_Result r;
    int spawned = posix_spawn(&pid, file.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return r;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.code = WEXITSTATUS(status);
    r.out = test_support::Read_Bytes(out_file);
    r.err = test_support::Read_Bytes(err_file);
    unlink(out_file.c_str());
    unlink(err_file.c_str());
    return r;
}

Run_Result Run_Wall(const std::string &job, const std::vector<std::string> &args,
                    const std::map<std::string, std::string> &env,
                    const std::vector<std::string> &prefix = {}) {
    return Run_Program(std::string(WALL_BINARY_DIR) + "/wall", job, args, env, prefix);
}

bool Exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool Has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }
bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// The job folder holds nothing but what the test put there.
std::vector<std::string> Left_Files(const std::string &job) {
    std::vector<std::string> names;
    for (const char *name : {"/WAND_01.RBL", "/WAND_01.ERR", "/WAND_01.INP", "/WAND0001.SPF"})
        if (Exists(job + name)) names.push_back(name);
    return names;
}

TEST(Program, UsageLine) {
    const std::string job = test_support::Scratch_Dir("program_usage");
    Run_Result r = Run_Wall(job, {"WAND", "1", "1"}, Installed(job));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "usage: " + std::string(WALL_BINARY_DIR) +
                         "/wall Bauteilkennung Nachweistyp ProzessNr Plotfilename\n");
}

TEST(Program, RefusedCommandLines) {
    struct Case {
        std::vector<std::string> args;
        const char *line;
    };
    const Case cases[] = {
        {{"WANDLANG", "1", "1", "1", "-refresh"}, "Bauteilkennung nicht lesbar (max. 7 Zeichen, ohne Pfad)\n"},
        {{"../WAND", "1", "1", "1", "-refresh"}, "Bauteilkennung nicht lesbar (max. 7 Zeichen, ohne Pfad)\n"},
        {{"WAND", "1", "NN", "1", "-refresh"}, "ProzessNr nicht lesbar\n"},
        {{"WAND", "1", "1000000", "1", "-refresh"}, "ProzessNr nicht lesbar\n"},
        {{"WAND", "eins", "1", "1", "-refresh"}, "Nachweistyp nicht lesbar\n"},
        {{"WAND", "1", "1", "", "-refresh"}, "Plotfilename nicht lesbar\n"},
    };
    for (const Case &c : cases) {
        const std::string job = test_support::Scratch_Dir("program_refused");
        Run_Result r = Run_Wall(job, c.args, Installed(job));
        EXPECT_EQ(r.code, 0) << c.args[0];
        EXPECT_EQ(r.out, c.line) << c.args[0];
        EXPECT_TRUE(Left_Files(job).empty()) << c.args[0];
    }
}

TEST(Program, MissingDataEndsWithTheInstallationBox) {
    const std::string job = test_support::Scratch_Dir("program_nodata");
    auto env = Installed(job);
    env.erase("DATA");
    Run_Result r = Run_Wall(job, {"WAND", "1", "1", "1", "-refresh"}, env);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(Has(r.err, "| QVS ist nicht korrekt installiert\n")) << r.err;
    EXPECT_TRUE(Has(r.err, "| (DATA, EXEC oder/und TEMP unbekannt)\n")) << r.err;
    EXPECT_TRUE(Left_Files(job).empty());
    // The private data folder is required the same way.
    env = Installed(job);
    env.erase("WALL_PRIVATE_DATA");
    r = Run_Wall(job, {"WAND", "1", "1", "1", "-refresh"}, env);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(Has(r.err, "| ABBRUCH\n")) << r.err;
}

TEST(Program, BatchNewWallWithoutModelFileWritesItsListing) {
    const std::string job = test_support::Scratch_Dir("program_newwall");
    Run_Result r = Run_Wall(job, {"WAND", "1", "1", "1", "-refresh"}, Installed(job));
    // A new wall with its defaults is calculated and listed (exit 1); a
    // batch run saves no model file.
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(Exists(job + "/WAND_01.RBL"));
    EXPECT_FALSE(Exists(job + "/WAND_01.INP"));
    const std::string listing = test_support::Read_Bytes(job + "/WAND_01.RBL");
    EXPECT_TRUE(Has(listing, " Bemessung einer Mauerwerkswand\n")) << listing.substr(0, 400);
}

TEST(Program, BatchDamagedModelFile) {
    const std::string job = test_support::Scratch_Dir("program_damaged");
    ASSERT_TRUE(test_support::Write_Bytes(job + "/WAND_01.INP", "17\n1 2 drei\n"));
    Run_Result r = Run_Wall(job, {"WAND", "1", "1", "1", "-refresh"}, Installed(job));
    EXPECT_EQ(r.code, 0);
    // The damage is the word "drei" in line 2.
    EXPECT_TRUE(Has(r.err, "wall: the model file WAND_01.INP cannot be read (line 2): no listing written\n")) << r.err;
    EXPECT_FALSE(Has(r.err, "Lesefehler")) << r.err;   // no box in batch runs
    EXPECT_FALSE(Exists(job + "/WAND_01.RBL"));
    EXPECT_EQ(test_support::Read_Bytes(job + "/WAND_01.INP"), "17\n1 2 drei\n");
}

TEST(Program, RefreshWithOtherRunModeDoesNothing) {
    const std::string job = test_support::Scratch_Dir("program_refresh2");
    Run_Result r = Run_Wall(job, {"WAND", "2", "1", "1", "-refresh"}, Installed(job));
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(Has(r.err, "recalculates only with Nachweistyp 1")) << r.err;
    EXPECT_TRUE(Left_Files(job).empty());
}

TEST(Program, SixthArgumentMakesTheRunInteractive) {
    const std::string job = test_support::Scratch_Dir("program_sixth");
    Run_Result r = Run_Wall(job, {"WAND", "2", "1", "1", "-refresh", "x"}, Installed(job));
    EXPECT_EQ(r.code, 0);
    // The screen was set up (help files named) and the main screen waited
    // for events; with none the run is closed: nothing saved, nothing
    // calculated.
    EXPECT_TRUE(Has(r.err, "KTR_101.hlp")) << r.err;
    EXPECT_TRUE(Has(r.err, "no more events while Edit_Prop_Sheet waits")) << r.err;
    EXPECT_TRUE(Left_Files(job).empty());
}

TEST(Program, InteractiveOtherRunModeEndsAfterTheScreen) {
    const std::string job = test_support::Scratch_Dir("program_mode3");
    Run_Result r = Run_Wall(job, {"WAND", "3", "1", "1"}, Installed(job));
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(Has(r.err, "LIMES.hlp")) << r.err;
    EXPECT_FALSE(Has(r.err, "main screen")) << r.err;   // the job is not run
    EXPECT_TRUE(Left_Files(job).empty());
}

// --- The interactive job on the main screen, driven by event files --------

std::string Events(const char *name) {
    return std::string(WALL_SOURCE_DIR) + "/tests/data/main_screen/" + name;
}

Run_Result Run_Interactive(const std::string &job, const char *events,
                           const std::vector<std::string> &prefix = {}) {
    auto env = Installed(job);
    env["WALL_EVENTS"] = Events(events);
    return Run_Wall(job, {"WAND", "2", "1", "1"}, env, prefix);
}

// The model file of a job folder read back into a fresh model.
bool Read_Model(const std::string &path, Wall_Model *model) {
    Reset_Wall_Model_Module();
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    const int failed = Read_Wall_Model(file, model);
    std::fclose(file);
    return failed == 0;
}

bool Reddish(long rgb) { return rgb >= 0 && (rgb >> 16) > 150 && ((rgb >> 8) & 0xFF) < 100 && (rgb & 0xFF) < 100; }
bool Greyish(long rgb) {
    const long r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return rgb >= 0 && r == g && g == b && r > 60 && r < 200;
}

// The picture the run saved in the job folder, kept in the build folder.
test_support::Rgb_Picture Shot(const std::string &job, const char *name) {
    test_support::Rgb_Picture picture;
    const std::string kept = test_support::Keep_Picture(job + "/" + name, name);
    EXPECT_TRUE(test_support::Read_Png(kept, &picture)) << name;
    return picture;
}

TEST(MainScreen, NewWallEnteredCalculatedAndSaved) {
    const std::string job = test_support::Scratch_Dir("main_new_wall");
    Run_Result r = Run_Interactive(job, "new_wall.events");
    // Saved and listed: exit code 1; the listing was shown once (code 5).
    ASSERT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(Has(r.out, "Bemessung einer Mauerwerkswand")) << r.out.substr(0, 400);
    EXPECT_FALSE(Exists(job + "/WAND_01.INP.tmp"));

    // The model file holds what was entered, the rest the new wall's defaults.
    Wall_Model saved{};
    ASSERT_TRUE(Read_Model(job + "/WAND_01.INP", &saved));
    EXPECT_DOUBLE_EQ(saved.storey_height[1], 2.9);
    EXPECT_DOUBLE_EQ(saved.wall_length, 6.5);
    EXPECT_EQ(saved.situation, 1);
    Wall_Model fresh{};
    ASSERT_EQ(Init_Wall_Model(&fresh), 0);
    EXPECT_DOUBLE_EQ(saved.storey_height[0], fresh.storey_height[0]);
    EXPECT_DOUBLE_EQ(saved.storey_height[2], fresh.storey_height[2]);
    EXPECT_EQ(saved.support_kind, fresh.support_kind);
    // Without the partial-bearing switch both bearing depths of a storey are
    // its outer wall thickness.
    for (int s = 0; s < 3; s++)
        for (int e = 0; e < 2; e++) EXPECT_DOUBLE_EQ(saved.bearing_depth[s][e], saved.wall_thickness[s][0]);
    Free_Wall_Model(&saved);
    Free_Wall_Model(&fresh);
    Reset_Wall_Model_Module();

    // The listing written after the save equals the batch listing of the
    // saved model: nothing of the first calculation (code 5) is left over.
    const std::string batch = test_support::Scratch_Dir("main_new_wall_batch");
    ASSERT_TRUE(test_support::Write_Bytes(batch + "/WAND_01.INP", test_support::Read_Bytes(job + "/WAND_01.INP")));
    Run_Result b = Run_Wall(batch, {"WAND", "1", "1", "1", "-refresh"}, Installed(batch));
    ASSERT_EQ(b.code, 1) << b.err;
    const std::string listing = test_support::Read_Bytes(job + "/WAND_01.RBL");
    EXPECT_FALSE(listing.empty());
    EXPECT_TRUE(listing == test_support::Read_Bytes(batch + "/WAND_01.RBL"));

    // The pictures: the wall of situation 0 (middle line, middle storey) in
    // red at first; after the edit that of situation 1 (left line) and the
    // middle line grey; the end dialog's blue title bar.
    test_support::Rgb_Picture before = Shot(job, "main_screen_new.png");
    EXPECT_TRUE(Reddish(before.Pixel(349, 290))) << std::hex << before.Pixel(349, 290);
    EXPECT_TRUE(Greyish(before.Pixel(212, 290))) << std::hex << before.Pixel(212, 290);
    test_support::Rgb_Picture after = Shot(job, "main_screen_edited.png");
    EXPECT_TRUE(Reddish(after.Pixel(212, 290))) << std::hex << after.Pixel(212, 290);
    EXPECT_TRUE(Greyish(after.Pixel(349, 290))) << std::hex << after.Pixel(349, 290);
    test_support::Rgb_Picture finish = Shot(job, "main_screen_finish.png");
    const long title = finish.Pixel(600, 320);
    EXPECT_TRUE(title >= 0 && (title & 0xFF) > 150 && (title >> 16) < 100) << std::hex << title;
}

// The main screen's load button opens the load sheet; the slab width
// confirmed there is in the saved model file.
TEST(MainScreen, LoadButtonOpensTheLoadSheet) {
    const std::string job = test_support::Scratch_Dir("main_load_sheet");
    Run_Result r = Run_Interactive(job, "load_sheet.events");
    ASSERT_EQ(r.code, 1) << r.err;
    Wall_Model saved{};
    ASSERT_TRUE(Read_Model(job + "/WAND_01.INP", &saved));
    EXPECT_DOUBLE_EQ(saved.slab_width, 6.25) << r.err;
    Free_Wall_Model(&saved);
    Reset_Wall_Model_Module();
    // The sheet as it was confirmed: its blue title bar "BELASTUNG" and the
    // typed width in its field.
    // The first event's picture: the drawn main screen, the wall of
    // situation 0 in red.
    test_support::Rgb_Picture first = Shot(job, "main_first.png");
    EXPECT_TRUE(Reddish(first.Pixel(349, 290))) << std::hex << first.Pixel(349, 290);
    test_support::Rgb_Picture shot = Shot(job, "load_sheet_from_main.png");
    const long title = shot.Pixel(500, 81);
    EXPECT_TRUE(title >= 0 && (title & 0xFF) > 150 && (title >> 16) < 100) << std::hex << title;
}

TEST(MainScreen, EndingWithoutSavingLeavesTheJobAsItWas) {
    const std::string job = test_support::Scratch_Dir("main_unsaved");
    Run_Result r = Run_Interactive(job, "unsaved.events");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Left_Files(job).empty());

    // With a model file: it stays byte for byte.
    const std::string saved = test_support::Scratch_Dir("main_unsaved_model");
    ASSERT_EQ(Run_Interactive(saved, "save_only.events").code, 1);
    const std::string before = test_support::Read_Bytes(saved + "/WAND_01.INP");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(Run_Interactive(saved, "unsaved.events").code, 0);
    EXPECT_EQ(test_support::Read_Bytes(saved + "/WAND_01.INP"), before);
}

TEST(MainScreen, BreakInTheEndDialogGoesBackToTheScreen) {
    const std::string job = test_support::Scratch_Dir("main_back");
    Run_Result r = Run_Interactive(job, "finish_back.events");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(Exists(job + "/WAND_01.INP"));
    EXPECT_FALSE(Has(r.err, "no more events")) << r.err;
}

// A save that fails keeps the session: the box names the system's reason
// and the file, the old model file stays, and the run goes back to the main
// screen, where saving again fails again and ending without saving ends
// the run (exit 0, nothing written).
TEST(MainScreen, SaveThatCannotBeWrittenKeepsTheOldModelFileAndTheSession) {
    // The job folder is not writable for the run: as root the run is
    // started as the user nobody, whom the folder refuses.
    const std::string job = test_support::Scratch_Dir("main_readonly");
    ASSERT_EQ(Run_Interactive(job, "save_only.events").code, 1);
    const std::string model = job + "/WAND_01.INP";
    const std::string before = test_support::Read_Bytes(model);
    ASSERT_FALSE(before.empty());
    std::vector<std::string> prefix;
    if (geteuid() == 0) {
        if (!Exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root without setpriv";
        prefix = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        // A checkout in a folder that only root may enter (a mktemp -d
        // folder) keeps nobody from the program and its event script.
        const std::string probe = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups "
                                  "/bin/sh -c 'test -r \"$0\" && test -x \"$1\"' '" +
                                  Events("save_failed.events") + "' '" + WALL_BINARY_DIR + "/wall'";
        if (std::system(probe.c_str()) != 0)
            GTEST_SKIP() << "the user nobody cannot reach the checkout (a folder only root may enter)";
        chmod((job + "/tmp").c_str(), 0777);
    }
    ASSERT_EQ(chmod(job.c_str(), 0555), 0);
    Run_Result r = Run_Interactive(job, "save_failed.events", prefix);
    chmod(job.c_str(), 0755);
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string box = "| Schreibfehler !!!\n| Permission denied: " + job + "/WAND_01.INP.tmp\n";
    const size_t first = r.err.find(box);
    ASSERT_NE(first, std::string::npos) << r.err;
    EXPECT_NE(r.err.find(box, first + 1), std::string::npos) << r.err;   // the second save
    EXPECT_FALSE(Has(r.err, "no more events")) << r.err;
    EXPECT_EQ(test_support::Read_Bytes(model), before);
    EXPECT_FALSE(Exists(model + ".tmp"));
}

// After a failed save the edits are still there: the wall length typed
// before it is the one the calculation after it lists.  The save fails on
// a temporary name taken by a folder that cannot be removed.
TEST(MainScreen, EditsSurviveAFailedSave) {
    const std::string job = test_support::Scratch_Dir("main_save_failed_edited");
    ASSERT_EQ(Run_Interactive(job, "save_only.events").code, 1);
    const std::string model = job + "/WAND_01.INP";
    const std::string before = test_support::Read_Bytes(model);
    ASSERT_EQ(mkdir((model + ".tmp").c_str(), 0755), 0);
    ASSERT_TRUE(test_support::Write_Bytes(model + ".tmp/kept", "x"));
    Run_Result r = Run_Interactive(job, "save_failed_edited.events");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.err, "| Schreibfehler !!!\n| File exists: " + job + "/WAND_01.INP.tmp\n")) << r.err;
    EXPECT_EQ(test_support::Read_Bytes(model), before);
    EXPECT_TRUE(Has(test_support::Read_Bytes(job + "/WAND_01.RBL"), " = 9.000 m")) << r.err;
    unlink((model + ".tmp/kept").c_str());
    rmdir((model + ".tmp").c_str());
}

// Every stored wall of the tests and the demos, opened on the main screen
// and calculated without an edit, gives the batch job's listing byte for
// byte.  Saved without an edit, a wall the program wrote (the demos, and
// each fixture once saved) keeps its bytes.  The first save of an older
// fixture writes the current version: the version line, the items of later
// versions with their defaults, and what the reader's input check derives
// (the shear value of a wind-braced wall, k0 0 under EC 6).
std::vector<std::string> Stored_Walls() {
    std::vector<std::string> paths = {std::string(WALL_SOURCE_DIR) + "/demo/din/DEMO_01.INP",
                                      std::string(WALL_SOURCE_DIR) + "/demo/ec6/DEMO_01.INP"};
    for (const char *v : {"00", "01", "02", "03", "04", "05", "07", "08", "09", "10", "11", "12", "13", "15", "16",
                          "17"})
        paths.push_back(std::string(WALL_SOURCE_DIR) + "/tests/data/model_file/v" + v + ".inp");
    return paths;
}

TEST(MainScreen, UntouchedStoredWallsListAndSaveAsTheBatchJob) {
    for (const std::string &path : Stored_Walls()) {
        SCOPED_TRACE(path);
        const std::string model = test_support::Read_Bytes(path);
        ASSERT_FALSE(model.empty());
        const std::string batch = test_support::Scratch_Dir("untouched_batch");
        const std::string shown = test_support::Scratch_Dir("untouched_shown");
        const std::string saved = test_support::Scratch_Dir("untouched_saved");
        for (const std::string &job : {batch, shown, saved})
            ASSERT_TRUE(test_support::Write_Bytes(job + "/WAND_01.INP", model));

        const Run_Result b = Run_Wall(batch, {"WAND", "1", "1", "1", "-refresh"}, Installed(batch));
        ASSERT_EQ(b.code, 1) << b.err;
        const Run_Result i = Run_Interactive(shown, "calc_unsaved.events");
        EXPECT_EQ(i.code, 0) << i.err;
        const std::string listing = test_support::Read_Bytes(batch + "/WAND_01.RBL");
        ASSERT_FALSE(listing.empty());
        EXPECT_TRUE(test_support::Read_Bytes(shown + "/WAND_01.RBL") == listing);
        EXPECT_EQ(test_support::Read_Bytes(shown + "/WAND_01.INP"), model);

        const Run_Result s = Run_Interactive(saved, "save_only.events");
        EXPECT_EQ(s.code, 1) << s.err;
        const std::string written = test_support::Read_Bytes(saved + "/WAND_01.INP");
        if (path.find("/demo/") != std::string::npos) {
            EXPECT_EQ(written, model);
        }
        const std::string again = test_support::Scratch_Dir("untouched_again");
        ASSERT_TRUE(test_support::Write_Bytes(again + "/WAND_01.INP", written));
        EXPECT_EQ(Run_Interactive(again, "save_only.events").code, 1);
        EXPECT_EQ(test_support::Read_Bytes(again + "/WAND_01.INP"), written);
        // The listing written after the save is the batch job's too.
        EXPECT_TRUE(test_support::Read_Bytes(saved + "/WAND_01.RBL") == listing);
    }
}

// The demo walls of demo/, run as the README's demo runs them: each job
// folder gets the wall's model file and the program calculates and lists
// it (exit 1).  The listing must be byte for byte the checked fixture of
// tests/data/demo_listing/.  Its key numbers were worked out by hand from
// the walls' input (tests/wall/demo_job_test.cpp builds it):
//
// DIN 1053-100, interior wall d = 17.5 cm, h = 2.55 m, 1 m of wall:
//   slab over two spans l1 = 4.50, l2 = 4.00 m, middle support:
//     B = q (l1 + l2)/2 + q (l1^3 + l2^3)/(8 (l1 + l2)) (1/l1 + 1/l2)
//       = 5.32725 q for both fields; field 1 alone 2.88281 q, field 2
//       alone 2.44444 q.
//   g = 25 x 0.20 + 1.50 = 6.50 kN/m2: G_slab = 34.63 kN/m;
//   Q_slab = (2.00 + 0.80) 2.88281 + 2.00 x 2.44444 = 12.961 kN/m.
//   head loads G 42.00, Q 10.50 (A/B, leading), snow 3.50 (psi0 = 0.5).
//   head:  N_Ed = 1.35 (34.628 + 42.00) + 1.5 (12.961 + 10.50)
//                 + 1.5 x 0.5 x 3.50 = 103.448 + 35.192 + 2.625 = 141.26 kN
//   foot:  + 1.35 x 16 x 0.175 x 2.55 = + 9.639: N_Ed = 150.90 kN
//   fk (calcium-silicate perforated, thin-bed mortar: column of mortar III)
//      = 7.5 MN/m2, f_d = 0.85 x 7.5 / 1.5 = 4.25 MN/m2, A = 0.175 m2:
//      N_Rd (Phi = 1) = 743.75 kN.
//   head, across the wall: e = max(M/N, 0.05 d) = 0.00875 m, Phi = 1 -
//      2 e/d = 0.900, N_Rd = 669.38 kN, U = 141.26 / 669.375 = 0.211;
//      in the wall's plane Phi = 1: U = 141.26 / 743.75 = 0.190.
//   foot, across: Phi = 0.900, N_Rd = 669.38 kN, U = 150.90/669.375 = 0.225.
// EC 6 with the German annex, outer wall d = 36.5 cm, h = 2.525 m:
//   head loads: 1.35 x 68 + 1.5 x 16 + 1.5 x 0.5 x 4 = 118.80 kN/m (the
//   listing's "max N_o,m,u"); the slab's end support of the two-span
//   beam l1 = 4.50, l2 = 4.00 m: g1 = 25 x 0.20 + 1.60 = 6.60 kN/m2 on
//   Feld 1 (q 2.00), g2 = 5.00 kN/m2 on Feld 2; three-moment equation
//   M_B = -(w1 l1^3 + w2 l2^3) / (8 (l1 + l2)), R_A = w1 l1/2 + M_B/l1.
//   max: w1 = 1.35 x 6.60 + 1.5 x 2.00 = 11.91, w2 = 1.00 x 5.00:
//   M_B = -(11.91 x 91.125 + 5 x 64)/68 = -20.6662, R_A = 26.7975 -
//   4.5925 = 22.205 -> 22.21 kN/m; min: w1 = 6.60, w2 = 1.35 x 5.00:
//   M_B = -(601.425 + 432)/68 = -15.1974, R_A = 14.85 - 3.3772 = 11.47;
//   rare: 8.60 / 5.00 gives 15.74, 6.60 / 5.00 gives 11.84 (the listing's
//   values). With the slab's 22.21 kN/m head N_Ed = 141.01 kN; foot + 1.35 x 16 x 0.365 x 2.525 = + 19.907: 160.91 kN.
//   f_k = 1.15 fb^0.585 with fb = 25 (class 20): 7.5595 MN/m2; f_d = 0.85
//   f_k / 1.5 = 4.28371 MN/m2; N_Rd (Phi = 1) = 4.28371 x 365 = 1563.56 kN.
//   head, across: e = 3.71/141.01 = 0.02631 m, Phi = 1 - 2 e/d = 0.856,
//   N_Rd = 1338 kN, U = 0.105; in the plane U = 141.01/1563.56 = 0.090.
struct Demo_Case {
    const char *folder;
    std::vector<const char *> lines;   // lines of the listing worked out by hand
    const char *utilisation;           // the head's compression line in the PDF's text
};

const Demo_Case DEMO_CASES[] = {
    {"din",
     {" nach DIN 1053-100 (9.07)\n", " maßgebende Schnittgrößenkombination N╬\\Ed╬r = 141.26 kN",
      " maßgebende Schnittgrößenkombination N╬\\Ed╬r = 150.90 kN",
      "N╬\\Rd╬r = 669.38 kN", "N╬\\Rd╬r = 743.75 kN", " = 0.211, ok", " = 0.190, ok", " = 0.225, ok"},
     "Ausnutzung U = NEd/NRd = 0.211, ok"},
    {"ec6",
     {" nach EN 1996-1-1 (EC 6, 2.13), NA: Deutschland\n", "N╬\\Ed╬r = 141.01 kN", "N╬\\Ed╬r = 160.91 kN",
      "N╬\\Rd╬r = 1563.56 kN", "N╬\\Rd╬r = 1338.03 kN", " = 0.105, ok", " = 0.090, ok"},
     "Ausnutzung U = NEd/NRd = 0.105, ok"},
};

bool Have_Tool(const char *tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(Program, DemoWallsAreListedAsTheirCheckedFixtures) {
    for (const Demo_Case &demo : DEMO_CASES) {
        SCOPED_TRACE(demo.folder);
        const std::string job = test_support::Scratch_Dir(std::string("program_demo_") + demo.folder);
        // The job folder of the demo: the model file and the position file.
        const std::string folder = std::string(WALL_SOURCE_DIR) + "/demo/" + demo.folder;
        const std::string model = test_support::Read_Bytes(folder + "/DEMO_01.INP");
        const std::string position = test_support::Read_Bytes(folder + "/DEMO_01.TXT");
        ASSERT_FALSE(model.empty());
        ASSERT_FALSE(position.empty());
        ASSERT_TRUE(test_support::Write_Bytes(job + "/DEMO_01.INP", model));
        ASSERT_TRUE(test_support::Write_Bytes(job + "/DEMO_01.TXT", position));
        Run_Result r = Run_Wall(job, {"DEMO", "1", "1", "1", "-refresh"}, Installed(job));
        EXPECT_EQ(r.code, 1) << r.err;
        const std::string listing = test_support::Read_Bytes(job + "/DEMO_01.RBL");
        const std::string fixture = test_support::Read_Bytes(std::string(WALL_SOURCE_DIR) +
                                                             "/tests/data/demo_listing/" + demo.folder + ".RBL");
        ASSERT_FALSE(fixture.empty());
        EXPECT_TRUE(listing == fixture) << "listing differs from the fixture: " << job << "/DEMO_01.RBL";
        for (const char *line : demo.lines) EXPECT_TRUE(Has(fixture, line)) << line;
        // The model file is the demo's own: a batch run saves nothing.
        EXPECT_EQ(test_support::Read_Bytes(job + "/DEMO_01.INP"), model);
    }
}

// The PDF of each demo listing through the listing command: its headings
// and the head's utilisation line read back with pdftotext; page 1 of the
// DIN wall rendered to build/<config>/demo_din_page1-1.png for a person to
// look at.
TEST(Program, DemoListingsPrintAsPdf) {
    if (!Have_Tool("pdftotext") || !Have_Tool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils missing: run scripts/install_deps.sh";
    for (const Demo_Case &demo : DEMO_CASES) {
        SCOPED_TRACE(demo.folder);
        const std::string job = test_support::Scratch_Dir(std::string("program_demo_pdf_") + demo.folder);
        const std::string listing =
            std::string(WALL_SOURCE_DIR) + "/tests/data/demo_listing/" + demo.folder + ".RBL";
        const std::string pdf = job + "/DEMO_01.pdf";
        Run_Result r = Run_Program(std::string(WALL_BINARY_DIR) + "/wall-listing", job,
                                   {listing, "--pdf", pdf, "--pictures", test_support::Install_Dir() + "/private/font"},
                                   {{"PATH", "/usr/bin:/bin"}});
        EXPECT_EQ(r.code, 0) << r.err;
        ASSERT_EQ(std::system(("pdftotext -layout " + pdf + " " + job + "/DEMO_01.txt").c_str()), 0);
        const std::string text = test_support::Read_Bytes(job + "/DEMO_01.txt");
        // pdftotext gives UTF-8; the headings as u8 literals.
        for (const char8_t *heading : {u8"Bemessung einer Mauerwerkswand", u8"Extremale Bemessungsgrößen im GZT",
                                       u8"Nachweise am Wandkopf", u8"Nachweise am Wandfuß",
                                       u8"Nachweis bei zentrischer und exzentrischer Druckbeanspruchung"})
            EXPECT_TRUE(Has(text, reinterpret_cast<const char *>(heading))) << reinterpret_cast<const char *>(heading);
        EXPECT_TRUE(Has(text, demo.utilisation)) << demo.utilisation;
        if (std::string(demo.folder) == "din") {
            EXPECT_EQ(std::system(("pdftoppm -r 60 -png -f 1 -l 1 " + pdf + " " + std::string(WALL_BINARY_DIR) +
                                   "/demo_din_page1")
                                      .c_str()),
                      0);
        }
    }
}

// The heavy wall of the benchmark (every load table at 30 rows, every check
// and listing section on, bench/heavy_wall.cpp) through the whole job: it is
// listed (exit 1), its listing reads without a damaged place, and its PDF
// lays out every text line and drawing without an overlap or a box off the
// paper: the sections the demo walls leave out (the conclusion's frame,
// the wall view, the wind protocol, the beam loads) included.
TEST(Program, HeavyWallIsListedAndLaidOutWithoutOverlaps) {
    const std::string job = test_support::Scratch_Dir("program_heavy");
    const std::string source = std::string(WALL_SOURCE_DIR) + "/demo/din/DEMO_01.INP";
    Run_Result made = Run_Program(std::string(WALL_BINARY_DIR) + "/bench_heavy_wall", job,
                                  {source, job + "/HEAVY_01.INP"}, {{"PATH", "/usr/bin:/bin"}});
    ASSERT_EQ(made.code, 0) << made.err;
    Run_Result r = Run_Wall(job, {"HEAVY", "1", "1", "1", "-refresh"}, Installed(job));
    EXPECT_EQ(r.code, 1) << r.err;
    const std::string listing = test_support::Read_Bytes(job + "/HEAVY_01.RBL");
    ASSERT_FALSE(listing.empty());
    EXPECT_TRUE(Has(listing, " \xCE{\xCER3328}\n")) << "no boxed conclusion";
    std::string text;
    EXPECT_EQ(Render_Listing_Text(reinterpret_cast<const unsigned char *>(listing.data()), listing.size(), text), 0);
    std::vector<Listing_Box> boxes;
    EXPECT_EQ(Render_Listing_Pdf_Layout(reinterpret_cast<const unsigned char *>(listing.data()), listing.size(),
                                        (job + "/HEAVY_01.pdf").c_str(),
                                        (test_support::Install_Dir() + "/private/font").c_str(), &boxes),
              0);
    EXPECT_GT(boxes.size(), 1000u);
    EXPECT_EQ(listing_layout::Overlaps(boxes), "");
}

}  // namespace
