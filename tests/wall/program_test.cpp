// The built program run as a process in a scratch job folder, as the
// desktop starts it: exit codes, the lines it prints, the files it leaves.
#include <gtest/gtest.h>

#include <dirent.h>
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
#include "wall/model/model_file.h"
#include "wall/forces/input_check.h"
#include "wall/model/wall_model.h"
#include "wall/startup.h"

extern char **environ;

namespace {

struct Run_Result {
    int code = -1;
    std::string out, err;
};

// The installation of the source tree, a scratch TEMP and DRAM.
std::map<std::string, std::string> Installed(const std::string &job)
{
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
                       const std::map<std::string, std::string> &env, const std::vector<std::string> &prefix = {})
{
    std::vector<std::string> argv_s = prefix;
    argv_s.push_back(program);
    const std::string file = prefix.empty() ? program : prefix.front();
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : argv_s)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_s;
    for (auto &[k, v] : env)
        env_s.push_back(k + "=" + v);
    std::vector<char *> envp;
    for (std::string &e : env_s)
        envp.push_back(e.data());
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
    if (spawned != 0)
        return r;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        r.code = WEXITSTATUS(status);
    r.out = test_support::Read_Bytes(out_file);
    r.err = test_support::Read_Bytes(err_file);
    unlink(out_file.c_str());
    unlink(err_file.c_str());
    return r;
}

Run_Result Run_Wall(const std::string &job, const std::vector<std::string> &args,
                    const std::map<std::string, std::string> &env, const std::vector<std::string> &prefix = {})
{
    return Run_Program(std::string(WALL_BINARY_DIR) + "/wall", job, args, env, prefix);
}

bool Exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool Has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }
bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// The job folder holds nothing but what the test put there.
std::vector<std::string> Left_Files(const std::string &job)
{
    std::vector<std::string> names;
    for (const char *name : {"/WAND_01.RBL", "/WAND_01.ERR", "/WAND_01.INP", "/WAND0001.SPF"})
        if (Exists(job + name))
            names.push_back(name);
    return names;
}

TEST(Program, UsageLine)
{
    const std::string job = test_support::Scratch_Dir("program_usage");
    Run_Result r = Run_Wall(job, {"WAND", "1", "1"}, Installed(job));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out,
              "usage: " + std::string(WALL_BINARY_DIR) + "/wall Bauteilkennung Nachweistyp ProzessNr Plotfilename\n");
}

TEST(Program, RefusedCommandLines)
{
    const std::string refused = "Bauteilkennung nicht lesbar (1 bis 7 Zeichen, ohne Pfad und Steuerzeichen)\n"
                                "usage: " +
                                std::string(WALL_BINARY_DIR) +
                                "/wall Bauteilkennung Nachweistyp ProzessNr Plotfilename\n";
    struct Case {
        std::vector<std::string> args;
        const char *line;
    };
    const Case cases[] = {
        {{"WANDLANG", "1", "1", "1", "-refresh"}, refused.c_str()},
        {{"../WAND", "1", "1", "1", "-refresh"}, refused.c_str()},
        {{"", "1", "1", "1", "-refresh"}, refused.c_str()},
        {{"W\rAND", "1", "1", "1", "-refresh"}, refused.c_str()},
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

TEST(Program, MissingDataEndsWithTheInstallationBox)
{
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

TEST(Program, BatchNewWallWithoutModelFileWritesItsListing)
{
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

TEST(Program, BatchDamagedModelFile)
{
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

// Damaged and implausible numbers in the DIN demo wall's model file, in
// batch.  The words printf writes for values that are not finite are
// damage: the file is not read and no listing is written (exit 0).  Huge
// but finite values are read and refused by the input check: the listing
// is the error table with the line naming the field, its value and the
// bound (exit 1, a complete listing), and nothing in it claims a result (no
// check, no conclusion).  The demo wall: situation 0 (middle storey, middle
// wall line, its thickness the fifth of the nine), head load "G" of 42 kN/m
// the first head load.
TEST(Program, DamagedAndImplausibleNumbersAreRefused)
{
    const std::string folder = std::string(WALL_SOURCE_DIR) + "/demo/din";
    const std::string model = test_support::Read_Bytes(folder + "/DEMO_01.INP");
    ASSERT_FALSE(model.empty());
    const std::string thickness = " 36.500000 17.500000 24.000000 36.500000 17.500000";
    const std::string head_load = " 42.000000";
    struct Case {
        const char *what;
        const std::string &from;
        std::string to;
        const char *line;   // the input-error line; nullptr: the file is not read
    } cases[] = {
        {"nan", head_load, " nan", nullptr},
        {"inf", head_load, " inf", nullptr},
        {"-inf", head_load, " -inf", nullptr},
        {"-nan, as printf writes it", head_load, " -nan", nullptr},
        {"1e308", head_load, " 1e308",
         " ╬H*** EINGABEFEHLER ***╬r: Wandkopflast 1: p_za = 1e+308 kN/m unzulässig "
         "(Betrag ≤ 100000 kN/m)\n"},
        {"a thickness of 1e9 cm", thickness, " 36.500000 17.500000 24.000000 36.500000 1e9",
         " ╬H*** EINGABEFEHLER ***╬r: Wanddicke (Geschoss 2, Wandachse 2) = 1e+09 cm unzulässig "
         "(Betrag ≤ 200 cm)\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string job = test_support::Scratch_Dir("program_numbers");
        std::string damaged = model;
        const size_t at = damaged.find(c.from);
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, c.from.size(), c.to);
        ASSERT_TRUE(test_support::Write_Bytes(job + "/DEMO_01.INP", damaged));
        Run_Result r = Run_Wall(job, {"DEMO", "1", "1", "1", "-refresh"}, Installed(job));
        const std::string listing = test_support::Read_Bytes(job + "/DEMO_01.RBL");
        if (!c.line) {
            EXPECT_EQ(r.code, 0);
            // Line 13 holds the head load "G" whose value was damaged.
            EXPECT_TRUE(Has(r.err, "wall: the model file DEMO_01.INP cannot be read (line 13): no listing written\n"))
                << r.err;
            EXPECT_FALSE(Exists(job + "/DEMO_01.RBL"));
        } else {
            EXPECT_EQ(r.code, 1) << r.err;
            EXPECT_TRUE(Has(listing, c.line)) << listing.substr(listing.size() > 800 ? listing.size() - 800 : 0);
            for (const char *result : {"Fazit", "Maximale Ausnutzung", "Nachweise am Wandkopf", "Ausnutzung U"})
                EXPECT_FALSE(Has(listing, result)) << result;
            // The refused wall is listed as it is stored, not as zeros: the
            // middle storey 2.75 m high between slabs of 20 cm gives the
            // clear height 2.75 - (20 + 20) / 200 = 2.55 m; the middle line's
            // thickness is the fifth of the nine (17.5 cm, or the 1e9 typed).
            EXPECT_TRUE(Has(listing, " Wandh\x94he  h╬\\w╬r = 2.550 m (lichte Geschossh\x94he)\n")) << listing;
            EXPECT_TRUE(Has(listing, c.from == thickness ? " Wanddicke d╬\\w╬r = 1000000000.0 cm\n"
                                                         : " Wanddicke d╬\\w╬r = 17.5 cm\n"))
                << listing;
        }
        // A batch run saves nothing.
        EXPECT_EQ(test_support::Read_Bytes(job + "/DEMO_01.INP"), damaged);
    }
}

TEST(Program, RefreshWithOtherRunModeDoesNothing)
{
    const std::string job = test_support::Scratch_Dir("program_refresh2");
    Run_Result r = Run_Wall(job, {"WAND", "2", "1", "1", "-refresh"}, Installed(job));
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(Has(r.err, "recalculates only with Nachweistyp 1")) << r.err;
    EXPECT_TRUE(Left_Files(job).empty());
}

TEST(Program, SixthArgumentMakesTheRunInteractive)
{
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

// Run mode 1 without "-refresh", or any mode but 2: the screen is set up,
// no job runs, and the run says so with the usage line.
TEST(Program, InteractiveOtherRunModeEndsAfterTheScreen)
{
    for (const char *mode : {"3", "1"}) {
        SCOPED_TRACE(mode);
        const std::string job = test_support::Scratch_Dir("program_mode3");
        Run_Result r = Run_Wall(job, {"WAND", mode, "1", "1"}, Installed(job));
        EXPECT_EQ(r.code, 0);
        EXPECT_TRUE(Has(r.err, "LIMES.hlp")) << r.err;
        EXPECT_FALSE(Has(r.err, "main screen")) << r.err;   // the job is not run
        EXPECT_TRUE(Has(r.err, std::string("wall: run mode ") + mode +
                                   " without -refresh sets up the screen and "
                                   "runs no job"))
            << r.err;
        EXPECT_TRUE(Has(r.out, "/wall Bauteilkennung Nachweistyp ProzessNr Plotfilename\n")) << r.out;
        EXPECT_TRUE(Left_Files(job).empty());
    }
}

// --- The interactive job on the main screen, driven by event files --------

std::string Events(const char *name) { return std::string(WALL_SOURCE_DIR) + "/tests/data/main_screen/" + name; }

Run_Result Run_Interactive(const std::string &job, const char *events, const std::vector<std::string> &prefix = {})
{
    auto env = Installed(job);
    env["WALL_EVENTS"] = Events(events);
    return Run_Wall(job, {"WAND", "2", "1", "1"}, env, prefix);
}

// The model file of a job folder read back into a fresh model.
bool Read_Model(const std::string &path, Wall_Model *model)
{
    Reset_Wall_Model_Module();
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file)
        return false;
    const int failed = Read_Wall_Model(file, model);
    std::fclose(file);
    if (!failed)
        Check_Wall_Input(model, nullptr, 0);
    return failed == 0;
}

bool Reddish(long rgb) { return rgb >= 0 && (rgb >> 16) > 150 && ((rgb >> 8) & 0xFF) < 100 && (rgb & 0xFF) < 100; }
bool Greyish(long rgb)
{
    const long r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return rgb >= 0 && r == g && g == b && r > 60 && r < 200;
}

// The picture the run saved in the job folder, kept in the build folder.
test_support::Rgb_Picture Shot(const std::string &job, const char *name)
{
    test_support::Rgb_Picture picture;
    const std::string kept = test_support::Keep_Picture(job + "/" + name, name);
    EXPECT_TRUE(test_support::Read_Png(kept, &picture)) << name;
    return picture;
}

// One job per wall: a lock whose process lives keeps a second job off the
// wall (it waits five seconds, then ends with 0 and says who holds the
// wall); a stale lock (its process ended) is taken over with a line, and
// the temporaries the killed job left are removed.
TEST(Program, SecondJobOnAWallWaitsAndEndsStaleLocksAreTakenOver)
{
    const std::string job = test_support::Scratch_Dir("program_locked");
    char host[256] = "";
    ASSERT_EQ(gethostname(host, sizeof host), 0);
    const std::string lock = job + "/WAND_01.LCK";
    ASSERT_TRUE(test_support::Write_Bytes(lock, std::string(host) + " " + std::to_string(getpid()) + " 0\n"));
    Run_Result r = Run_Wall(job, {"WAND", "1", "1", "1", "-refresh"}, Installed(job));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.err, "wall: Wand WAND wird bereits bearbeitet (Sperre " + lock + ": Rechner " + host +
                               ", Prozess " + std::to_string(getpid()) + "): no listing written\n"))
        << r.err;
    EXPECT_FALSE(Exists(job + "/WAND_01.RBL"));
    EXPECT_FALSE(Exists(job + "/WAND_01.ERR"));
    EXPECT_TRUE(Exists(lock));
    // The interactive job says so in a box and ends with 0, before its
    // main screen.
    r = Run_Interactive(job, "save_only.events");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.err, "| Wand WAND wird bereits bearbeitet (Sperre " + lock + ": Rechner " + host + ", Prozess " +
                               std::to_string(getpid()) + ")\n"))
        << r.err;
    EXPECT_FALSE(Exists(job + "/WAND_01.INP"));

    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    int status = 0;
    waitpid(ended, &status, 0);
    ASSERT_TRUE(test_support::Write_Bytes(lock, std::string(host) + " " + std::to_string(ended) + " 0\n"));
    ASSERT_TRUE(test_support::Write_Bytes(job + "/WAND_01.RBL.tmpAb12Cd", "halb"));
    ASSERT_TRUE(test_support::Write_Bytes(job + "/WAND_01.INP.tmp", "halb"));
    ASSERT_TRUE(test_support::Write_Bytes(job + "/WAND_01.pdf.tmpXy34Zw", "halb"));   // a print cut short
    r = Run_Wall(job, {"WAND", "1", "1", "1", "-refresh"}, Installed(job));
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(Has(r.err, "wall: stale lock " + lock + " of " + host + ", process " + std::to_string(ended) +
                               " (ended) taken over\n"))
        << r.err;
    EXPECT_TRUE(Has(test_support::Read_Bytes(job + "/WAND_01.RBL"), " Bemessung einer Mauerwerkswand\n"));
    EXPECT_TRUE(test_support::Temporaries_In(job).empty());
    EXPECT_FALSE(Exists(lock));
}

TEST(MainScreen, NewWallEnteredCalculatedAndSaved)
{
    const std::string job = test_support::Scratch_Dir("main_new_wall");
    Run_Result r = Run_Interactive(job, "new_wall.events");
    // Saved and listed: exit code 1; the listing was shown once (code 5).
    ASSERT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(Has(r.out, "Bemessung einer Mauerwerkswand")) << r.out.substr(0, 400);
    EXPECT_TRUE(test_support::Temporaries_In(job).empty());
    EXPECT_FALSE(Exists(job + "/WAND_01.LCK"));   // the job's lock goes with it
    // The help file is named with this platform's separator.
    const std::string help = "help: " + test_support::Install_Dir() + "/private/KTR_101.hlp appended\n";
    EXPECT_TRUE(Has(r.err, help.c_str())) << r.err;
    EXPECT_FALSE(Has(r.err, "\\KTR_101.hlp")) << r.err;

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
        for (int e = 0; e < 2; e++)
            EXPECT_DOUBLE_EQ(saved.bearing_depth[s][e], saved.wall_thickness[s][0]);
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

    // "Ende" with the edits asked whether to save them (the answer yes).
    EXPECT_TRUE(Has(r.err, "| \x8Enderungen speichern?\n+-- answer: yes (queued)\n")) << r.err;

    // The pictures: the wall of situation 0 (middle line, middle storey) in
    // red at first; after the edit that of situation 1 (left line) and the
    // middle line grey.
    test_support::Rgb_Picture before = Shot(job, "main_screen_new.png");
    EXPECT_TRUE(Reddish(before.Pixel(349, 290))) << std::hex << before.Pixel(349, 290);
    EXPECT_TRUE(Greyish(before.Pixel(212, 290))) << std::hex << before.Pixel(212, 290);
    test_support::Rgb_Picture after = Shot(job, "main_screen_edited.png");
    EXPECT_TRUE(Reddish(after.Pixel(212, 290))) << std::hex << after.Pixel(212, 290);
    EXPECT_TRUE(Greyish(after.Pixel(349, 290))) << std::hex << after.Pixel(349, 290);
}

// A new wall's first listing ends with the conclusion an engineer signs:
// "Fazit" with the maximum utilisation of the checks that could be made,
// and with the example loads of a new wall the checks it fails ("nicht
// erfüllt").
TEST(MainScreen, NewWallsFirstListingHasTheConclusion)
{
    const std::string job = test_support::Scratch_Dir("main_new_wall_listing");
    Run_Result r = Run_Interactive(job, "new_wall_listing.events");
    EXPECT_EQ(r.code, 0) << r.err;
    // The shown listing's text is UTF-8 ("\xc3\xbc" the u-umlaut).
    for (const char *part : {"Fazit", "Maximale Ausnutzung der gef\xc3\xbchrten Nachweise U_max = ",
                             "Knicksicherheit (mittig) nicht erf\xc3\xbcllt"})
        EXPECT_TRUE(Has(r.out, part)) << part << "\n" << r.out.substr(r.out.size() > 1500 ? r.out.size() - 1500 : 0);
    EXPECT_FALSE(Exists(job + "/WAND_01.INP"));
}

// A stored wall whose head load lies beyond what its field takes (20,000
// kN/m, at most 10,000): calculated on the main screen, its listing is the
// error listing, which names the load as not plausible and shows the wall
// with its stored dimensions (h_w = 2.75 - (20 + 20) / 200 = 2.55 m,
// d_w = 17.5 cm), not as zeros.  Ended without edits, nothing is written.
TEST(MainScreen, ErrorListingShowsTheStoredDimensions)
{
    const std::string job = test_support::Scratch_Dir("main_error_listing");
    std::string model = test_support::Read_Bytes(std::string(WALL_SOURCE_DIR) + "/demo/din/DEMO_01.INP");
    const size_t at = model.find(" 42.000000");
    ASSERT_NE(at, std::string::npos);
    model.replace(at, 10, " 20000.000000");
    ASSERT_TRUE(test_support::Write_Bytes(job + "/WAND_01.INP", model));
    Run_Result r = Run_Interactive(job, "calc_unsaved.events");
    EXPECT_EQ(r.code, 0) << r.err;
    // The shown listing's text is UTF-8 ("\xc3\xb6" the o-umlaut).
    for (const char *part : {"Wandkopflast 1: p_za = 20000 kN/m nicht plausibel (Betrag \xe2\x89\xa4 10000 kN/m)",
                             "Wandh\xc3\xb6he  h_w = 2.550 m", "Wanddicke d_w = 17.5 cm"})
        EXPECT_TRUE(Has(r.out, part)) << part << "\n" << r.out.substr(0, 1500);
    EXPECT_EQ(test_support::Read_Bytes(job + "/WAND_01.INP"), model);
}

// The main screen's load button opens the load sheet; the slab width
// confirmed there is in the saved model file.
TEST(MainScreen, LoadButtonOpensTheLoadSheet)
{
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

// A field refuses what cannot be its value: 1e9, letters, an empty field and
// a negative thickness each keep the old value and show a note with the
// field's name beside it; a value within the range (a decimal comma) is
// taken and saved.  Resting on the calculate button shows its tooltip.
TEST(MainScreen, TypedValuesAreCheckedInTheField)
{
    const std::string job = test_support::Scratch_Dir("main_typed");
    Run_Result r = Run_Interactive(job, "typed_input.events");
    ASSERT_EQ(r.code, 1) << r.err;
    Wall_Model saved{};
    ASSERT_TRUE(Read_Model(job + "/WAND_01.INP", &saved));
    EXPECT_DOUBLE_EQ(saved.wall_thickness[1][1], 24.0);
    Free_Wall_Model(&saved);
    Reset_Wall_Model_Module();

    // The note's red frame right of the field's editor (from screen x 313 on,
    // five characters), its pale paper inside; below the field nothing.
    auto pale = [](long rgb) {
        return rgb > 0 && (rgb >> 16) > 240 && ((rgb >> 8) & 0xFF) > 240 && (rgb & 0xFF) < 230;
    };
    for (const char *name : {"typed_1e9.png", "typed_letters.png", "typed_empty.png", "typed_negative.png"}) {
        SCOPED_TRACE(name);
        test_support::Rgb_Picture shot = Shot(job, name);
        EXPECT_TRUE(Reddish(shot.Pixel(356, 285))) << std::hex << shot.Pixel(356, 285);
        EXPECT_TRUE(pale(shot.Pixel(400, 272))) << std::hex << shot.Pixel(400, 272);
    }
    // The tooltip "Bemessung durchführen / Ergebnisse einsehen" below the
    // mouse at (240, 22): two lines from y 42.
    test_support::Rgb_Picture tip = Shot(job, "tooltip_calculate.png");
    EXPECT_TRUE(pale(tip.Pixel(243, 45))) << std::hex << tip.Pixel(243, 45);
    EXPECT_TRUE(pale(tip.Pixel(243, 70))) << std::hex << tip.Pixel(243, 70);
}

// Tab and Shift+Tab walk the main screen's fields in reading order; Enter
// confirms the load sheet (its OK), ESC leaves the material sheet.
TEST(MainScreen, KeyboardMovesBetweenFieldsAndAnswersSheets)
{
    const std::string job = test_support::Scratch_Dir("main_keyboard");
    Run_Result r = Run_Interactive(job, "keyboard.events");
    ASSERT_EQ(r.code, 1) << r.err;
    EXPECT_FALSE(Has(r.err, "no more events")) << r.err;
    Wall_Model saved{};
    ASSERT_TRUE(Read_Model(job + "/WAND_01.INP", &saved));
    EXPECT_DOUBLE_EQ(saved.storey_height[1], 2.8);
    EXPECT_DOUBLE_EQ(saved.wall_thickness[1][0], 30.0);
    EXPECT_DOUBLE_EQ(saved.slab_width, 6.25);
    Free_Wall_Model(&saved);
    Reset_Wall_Model_Module();
    // The material sheet's blue title bar, then the main screen again (the
    // wall of situation 0 in red where the sheet was).
    test_support::Rgb_Picture sheet = Shot(job, "keyboard_material.png");
    test_support::Rgb_Picture back = Shot(job, "keyboard_back.png");
    EXPECT_TRUE(Reddish(back.Pixel(349, 290))) << std::hex << back.Pixel(349, 290);
    EXPECT_NE(sheet.Pixel(349, 290), back.Pixel(349, 290));
}

TEST(MainScreen, EndingWithoutSavingLeavesTheJobAsItWas)
{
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

TEST(MainScreen, BreakInTheEndDialogGoesBackToTheScreen)
{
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
TEST(MainScreen, SaveThatCannotBeWrittenKeepsTheOldModelFileAndTheSession)
{
    // The job folder is not writable for the run: as root the run is
    // started as the user nobody, whom the folder refuses (the model file
    // given to nobody, so that the folder is what refuses).
    const std::string job = test_support::Scratch_Dir("main_readonly");
    ASSERT_EQ(Run_Interactive(job, "save_only.events").code, 1);
    const std::string model = job + "/WAND_01.INP";
    const std::string before = test_support::Read_Bytes(model);
    ASSERT_FALSE(before.empty());
    std::vector<std::string> prefix;
    if (geteuid() == 0) {
        if (!Exists("/usr/bin/setpriv"))
            GTEST_SKIP() << "running as root without setpriv";
        prefix = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        // A checkout in a folder that only root may enter (a mktemp -d
        // folder) keeps nobody from the program and its event script.
        const std::string probe = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups "
                                  "/bin/sh -c 'test -r \"$0\" && test -x \"$1\"' '" +
                                  Events("save_failed.events") + "' '" + WALL_BINARY_DIR + "/wall'";
        if (std::system(probe.c_str()) != 0)
            GTEST_SKIP() << "the user nobody cannot reach the checkout (a folder only root may enter)";
        chmod((job + "/tmp").c_str(), 0777);
        ASSERT_EQ(chown(model.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(chmod(job.c_str(), 0555), 0);
    Run_Result r = Run_Interactive(job, "save_failed.events", prefix);
    chmod(job.c_str(), 0755);
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string box = "| Schreibfehler !!!\n| Permission denied: " + job + "/WAND_01.INP\n";
    const size_t first = r.err.find(box);
    ASSERT_NE(first, std::string::npos) << r.err;
    EXPECT_NE(r.err.find(box, first + 1), std::string::npos) << r.err;   // the second save
    size_t boxes = 0;   // one box for each failed save
    for (size_t at = r.err.find("| Schreibfehler !!!\n"); at != std::string::npos;
         at = r.err.find("| Schreibfehler !!!\n", at + 1))
        ++boxes;
    EXPECT_EQ(boxes, 2u) << r.err;
    EXPECT_FALSE(Has(r.err, "no more events")) << r.err;
    EXPECT_EQ(test_support::Read_Bytes(model), before);
    EXPECT_TRUE(test_support::Temporaries_In(job).empty());
}

// The environment of a run whose writes to files named like the pattern
// fail as on a full disk (tests/shim/enospc_shim.cpp).
std::map<std::string, std::string> Disk_Full_For(std::map<std::string, std::string> env, const std::string &pattern)
{
    env["LD_PRELOAD"] = std::string(WALL_BINARY_DIR) + "/enospc_shim.so";
    env["WALL_TEST_ENOSPC"] = pattern;
    env["ASAN_OPTIONS"] = "verify_asan_link_order=0:detect_leaks=0";
    return env;
}

// After a failed save the edits are still there: the wall length typed
// before it is the one the calculation after it lists.  The save fails on
// a full disk for the model file; ending without saving then leaves the
// old model file and the old listing of the save before.
TEST(MainScreen, EditsSurviveAFailedSave)
{
    const std::string job = test_support::Scratch_Dir("main_save_failed_edited");
    ASSERT_EQ(Run_Interactive(job, "save_only.events").code, 1);
    const std::string model = job + "/WAND_01.INP";
    const std::string before = test_support::Read_Bytes(model);
    auto env = Disk_Full_For(Installed(job), "WAND_01.INP.tmp");
    env["WALL_EVENTS"] = Events("save_failed_edited.events");
    Run_Result r = Run_Wall(job, {"WAND", "2", "1", "1"}, env);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.err, "| Schreibfehler !!!\n| No space left on device: " + job + "/WAND_01.INP\n")) << r.err;
    EXPECT_EQ(test_support::Read_Bytes(model), before);
    EXPECT_TRUE(Has(test_support::Read_Bytes(job + "/WAND_01.RBL"), " = 9.000 m")) << r.err;
    EXPECT_TRUE(test_support::Temporaries_In(job).empty());
}

// A failed save keeps the old listing too: the model file is written, but
// the listing meets a full disk; neither is replaced, and ending without
// saving leaves both as they were.
TEST(MainScreen, SaveWhoseListingFailsKeepsModelAndListing)
{
    const std::string job = test_support::Scratch_Dir("main_save_listing_failed");
    ASSERT_EQ(Run_Interactive(job, "save_only.events").code, 1);
    const std::string model = test_support::Read_Bytes(job + "/WAND_01.INP");
    const std::string listing = test_support::Read_Bytes(job + "/WAND_01.RBL");
    ASSERT_FALSE(listing.empty());
    auto env = Disk_Full_For(Installed(job), "WAND_01.RBL.tmp");
    env["WALL_EVENTS"] = Events("save_failed_edited.events");
    Run_Result r = Run_Wall(job, {"WAND", "2", "1", "1"}, env);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.err, "| Schreibfehler !!!\n| No space left on device: " + job + "/WAND_01.RBL\n")) << r.err;
    EXPECT_EQ(test_support::Read_Bytes(job + "/WAND_01.INP"), model);
    EXPECT_EQ(test_support::Read_Bytes(job + "/WAND_01.RBL"), listing);
    EXPECT_TRUE(test_support::Temporaries_In(job).empty());
}

// The desktop's close request with edits asks "Änderungen speichern?": yes
// confirms the open load sheet and saves (exit code 1), no ends without
// writing anything (0), cancel goes back to the main screen with the edit.
// Without edits the close asks "Aktuelle Bearbeitung abbrechen?" as ever.
TEST(MainScreen, CloseWithEditsAsksToSaveThem)
{
    const std::string question = "| \x8Enderungen speichern?\n+-- answer: ";
    {
        const std::string job = test_support::Scratch_Dir("main_close_save");
        Run_Result r = Run_Interactive(job, "close_load_sheet_save.events");
        ASSERT_EQ(r.code, 1) << r.err;
        EXPECT_TRUE(Has(r.err, question + "yes (queued)")) << r.err;
        EXPECT_FALSE(Has(r.err, "no more events")) << r.err;
        Wall_Model saved{};
        ASSERT_TRUE(Read_Model(job + "/WAND_01.INP", &saved));
        EXPECT_DOUBLE_EQ(saved.slab_width, 6.25);
        Free_Wall_Model(&saved);
        Reset_Wall_Model_Module();
        EXPECT_TRUE(Has(test_support::Read_Bytes(job + "/WAND_01.RBL"), "Bemessung einer Mauerwerkswand"));
    }
    {
        const std::string job = test_support::Scratch_Dir("main_close_no");
        Run_Result r = Run_Interactive(job, "close_edited_no.events");
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(Has(r.err, question + "no (queued)")) << r.err;
        EXPECT_TRUE(Left_Files(job).empty());
    }
    {
        const std::string job = test_support::Scratch_Dir("main_close_cancel");
        Run_Result r = Run_Interactive(job, "close_edited_cancel.events");
        ASSERT_EQ(r.code, 1) << r.err;
        EXPECT_TRUE(Has(r.err, question + "cancel (queued)")) << r.err;
        EXPECT_TRUE(Has(r.err, question + "yes (queued)")) << r.err;
        Wall_Model saved{};
        ASSERT_TRUE(Read_Model(job + "/WAND_01.INP", &saved));
        EXPECT_DOUBLE_EQ(saved.wall_length, 9.0);
        Free_Wall_Model(&saved);
        Reset_Wall_Model_Module();
        // Back on the main screen: the wall of situation 0 in red.
        test_support::Rgb_Picture back = Shot(job, "close_cancelled.png");
        EXPECT_TRUE(Reddish(back.Pixel(349, 290))) << std::hex << back.Pixel(349, 290);
    }
    {
        const std::string job = test_support::Scratch_Dir("main_close_unedited");
        Run_Result r = Run_Interactive(job, "close_unedited.events");
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(Has(r.err, "| Aktuelle Bearbeitung abbrechen?\n+-- answer: yes (queued)")) << r.err;
        EXPECT_FALSE(Has(r.err, "speichern?")) << r.err;
        EXPECT_TRUE(Left_Files(job).empty());
    }
}

// ESC in a table cell ends that cell's edit only: typed and left with ESC
// the cell keeps its load; after Enter in the table's last cell an ESC
// leaves the cell and the sheet stays.  An ESC on the sheet with edits asks
// "Änderungen verwerfen?" before it discards them; no keeps the sheet.
TEST(MainScreen, EscInALoadCellEndsOnlyThatCell)
{
    const std::string job = test_support::Scratch_Dir("main_load_esc");
    Run_Result r = Run_Interactive(job, "load_sheet_esc.events");
    ASSERT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(Has(r.err, "| \x8Enderungen verwerfen?\n+-- answer: no (queued)")) << r.err;
    Wall_Model saved{};
    ASSERT_TRUE(Read_Model(job + "/WAND_01.INP", &saved));
    EXPECT_DOUBLE_EQ(saved.slab_width, 6.25);
    ASSERT_EQ(saved.slab_load_count, 4);
    EXPECT_DOUBLE_EQ(saved.slab_loads[2].q, 12.0);
    EXPECT_DOUBLE_EQ(saved.slab_loads[3].q, 8.0);
    Free_Wall_Model(&saved);
    Reset_Wall_Model_Module();
    // The sheet still open after the cell's ESC, and after the answer no:
    // its blue title bar "BELASTUNG".
    for (const char *name : {"load_sheet_esc_cell.png", "load_sheet_esc_kept.png"}) {
        test_support::Rgb_Picture shot = Shot(job, name);
        const long title = shot.Pixel(500, 81);
        EXPECT_TRUE(title >= 0 && (title & 0xFF) > 150 && (title >> 16) < 100) << name << std::hex << title;
    }
}

// A load-table cell takes only what its plausible range holds: 1e9 and 150
// typed into a slab load (at most 100 kN/m²) are refused with the note
// beside the cell that names the row, the typed text, the range and the
// value that stays; the stored load keeps its 6 kN/m².
TEST(MainScreen, LoadCellRefusesAnImplausibleValueWithTheNote)
{
    const std::string job = test_support::Scratch_Dir("main_load_cell");
    Run_Result r = Run_Interactive(job, "load_cell_1e9.events");
    ASSERT_EQ(r.code, 1) << r.err;
    Wall_Model saved{};
    ASSERT_TRUE(Read_Model(job + "/WAND_01.INP", &saved));
    EXPECT_DOUBLE_EQ(saved.slab_loads[1].q, 6.0);
    Free_Wall_Model(&saved);
    Reset_Wall_Model_Module();
    auto pale = [](long rgb) {
        return rgb > 0 && (rgb >> 16) > 240 && ((rgb >> 8) & 0xFF) > 240 && (rgb & 0xFF) < 230;
    };
    // The note's red frame from x 594 beside the cell's editor, its pale
    // paper inside; gone after the ESC.
    for (const char *name : {"load_cell_1e9.png", "load_cell_150.png"}) {
        SCOPED_TRACE(name);
        test_support::Rgb_Picture shot = Shot(job, name);
        EXPECT_TRUE(Reddish(shot.Pixel(594, 400))) << std::hex << shot.Pixel(594, 400);
        EXPECT_TRUE(pale(shot.Pixel(680, 405))) << std::hex << shot.Pixel(680, 405);
    }
    test_support::Rgb_Picture after = Shot(job, "load_cell_after.png");
    EXPECT_FALSE(Reddish(after.Pixel(594, 400))) << std::hex << after.Pixel(594, 400);
}

// Every stored wall of the tests and the demos, opened on the main screen
// and calculated without an edit, gives the batch job's listing byte for
// byte.  Saved without an edit, a wall the program wrote (the demos, and
// each fixture once saved) keeps its bytes.  The first save of an older
// fixture writes the current version: the version line, the items of later
// versions with their defaults, and what the reader's input check derives
// (the shear value of a wind-braced wall, k0 0 under EC 6).
std::vector<std::string> Stored_Walls()
{
    std::vector<std::string> paths = {std::string(WALL_SOURCE_DIR) + "/demo/din/DEMO_01.INP",
                                      std::string(WALL_SOURCE_DIR) + "/demo/ec6/DEMO_01.INP"};
    for (const char *v :
         {"00", "01", "02", "03", "04", "05", "07", "08", "09", "10", "11", "12", "13", "15", "16", "17"})
        paths.push_back(std::string(WALL_SOURCE_DIR) + "/tests/data/model_file/v" + v + ".inp");
    return paths;
}

TEST(MainScreen, UntouchedStoredWallsListAndSaveAsTheBatchJob)
{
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
// the walls' input (tests/wall/demo_job_test.cpp builds it); the rows with
// the least normal force beside the moment (31-42, buckling 7-10, and the
// shear blocks by location they now govern) are worked in
// tests/data/demo_listing/README.md:
//
// DIN 1053-100, interior wall d = 17.5 cm, h = 2.55 m, 1 m of wall:
//   slab over two spans l1 = 4.50, l2 = 4.00 m with the cantilever lk =
//   1.50 m, middle support by the three-moment equation with the
//   cantilever's M_C = -qk lk^2/2 (M_B = M_B0 - M_C l2/(2 (l1 + l2))):
//     B = q1 (l1/2 + l1^3/(8 (l1 + l2)) (1/l1 + 1/l2)) + q2 (...) + qk
//       (-lk^2 l2/(4 (l1 + l2)) (1/l1 + 1/l2) - lk^2/(2 l2))
//       = 2.88281 q1 + 2.44444 q2 - 0.40625 qk.
//   g = 25 x 0.20 + 1.50 = 6.50 kN/m2 on both spans: 5.32725 x 6.50 =
//   34.628 kN/m; the cantilever carries the slab's own 5.00 kN/m2, which
//   lowers B: by 0.40625 x 5.00 = 2.031 where it is least (the largest N),
//   by 0.40625 x 6.75 = 2.742 where it is largest (the least N; before, the
//   middle support left the cantilever out and these N were 2.03 and 2.74
//   kN/m high).  Q_slab = (2.00 + 0.80) 2.88281 + 2.00 x 2.44444 = 12.961.
//   head loads G 42.00, Q 10.50 (A/B, leading), snow 3.50 (psi0 = 0.5).
//   head:  N_Ed = 1.35 (34.628 + 42.00) + 1.5 (12.961 + 10.50)
//                 + 1.5 x 0.5 x 3.50 - 2.031 = 103.448 + 35.192 + 2.625 -
//                 2.031 = 139.23 kN
//   foot:  + 1.35 x 16 x 0.175 x 2.55 = + 9.639: N_Ed = 148.87 kN
//   fk (calcium-silicate perforated, thin-bed mortar: column of mortar III)
//      = 7.5 MN/m2, f_d = 0.85 x 7.5 / 1.5 = 4.25 MN/m2, A = 0.175 m2:
//      N_Rd (Phi = 1) = 743.75 kN.
//   head, across the wall: e = max(M/N, 0.05 d) = 0.00875 m, Phi = 1 -
//      2 e/d = 0.900, N_Rd = 669.38 kN, U = 139.23 / 669.375 = 0.208;
//      in the wall's plane Phi = 1: U = 139.23 / 743.75 = 0.187.
//   foot, across: Phi = 0.900, N_Rd = 669.38 kN, U = 148.87/669.375 = 0.222.
//   The shear table shows e = |M|/N as the compression table does: row 1
//   1.19/126.34 = 0.94 cm in both (the engine keeps it as -0.94).
// EC 6 with the German annex, outer end wall d = 36.5 cm, h = 2.525 m,
// l = 2.40 m (three-sided):
//   head loads: 1.35 x 68 + 1.5 x 16 + 1.5 x 0.5 x 4 = 118.80 kN/m (the
//   listing's "max N_o,m,u"), least 68.00.  The slab's end support of the
//   slab over two spans l1 = 4.50, l2 = 4.00 m with the cantilever lk =
//   1.50 m beyond the right line: g1 = 25 x 0.20 + 1.60 = 6.60 kN/m2 on
//   Feld 1 (q 2.00), g2 = gk = 5.00 kN/m2 on Feld 2 and the cantilever.
//   Three-moment equation with M_A = 0 and the cantilever's M_C = -wk lk^2/2:
//   M_B = -(w1 l1^3 + w2 l2^3) / (8 (l1 + l2)) + wk lk^2 l2 / (4 (l1 + l2)),
//   R_A = w1 l1/2 + M_B/l1; the cantilever term is wk x 2.25 x 4 / 34.
//   The extreme load patterns at this end support (EN 1990 6.10 / DIN
//   1055-100: each load where it is unfavourable): the cantilever lifts
//   M_B and so raises R_A, as Feld 1 does and Feld 2 does not; the largest
//   R_A takes w1 and wk at their maximum, w2 at its minimum, the least R_A
//   the other way round:
//   max: w1 = 1.35 x 6.60 + 1.5 x 2.00 = 11.91, w2 = 5.00, wk = 6.75: M_B =
//     -(11.91 x 91.125 + 5 x 64)/68 + 6.75 x 9/34 = -20.6662 + 1.7868 =
//     -18.8794, R_A = 26.7975 - 4.1954 = 22.602 -> 22.60;
//   min: w1 = 6.60, w2 = 6.75, wk = 5.00: M_B = -15.1974 + 1.3235 =
//     -13.8739, R_A = 14.85 - 3.0831 = 11.767 -> 11.77;
//   all max (11.91, 6.75, 6.75) 22.236 -> 22.24; with snow or wind leading
//     (Nutzlast at psi0 0.7: w1 = 8.91 + 2.10 = 11.01): 20.845 (max) and
//     20.479 (all max); rare: 8.60 / 5.00 / 5.00 gives 16.04, 6.60 / 5.00 /
//     5.00 gives 12.13 (permanent loads 1.0 / 1.0 there).
//   Head moment, simplified frame (EN 1996-1-1 Annex C): E I of the wall
//   per metre 7181.5 x 0.365^3/12 = 29.102; wall under design 3 E I/2.525
//   = 34.576 (foot not restrained), wall above 4 E I/2.55 = 45.650, slab
//   4 x 30000 x 0.20^3/12/4.50 = 17.778; k of C(4) takes E I/length
//   without the n: 4.444/(11.525 + 11.412) = 0.19376, the wall's term x
//   (1 - k/4) = 32.901, D_o = 32.901/98.004 = 0.33571, M_o = D_o x w1 x
//   4.50^2/(4 x 3) = 0.56652 w1: -6.75 (11.91), -6.24 (11.01), -4.87 (rare
//   8.60), -3.74 (6.60).  Feld 1 alone gives the moment, so each moment
//   goes with the reaction of the same Feld-1 load: the largest N with
//   -6.75, the least N with -3.74.  The slab under the lower storey
//   carries no load here: no foot moment, mid-height -3.37 / -1.87.
//   Head: N_Ed = 118.80 + 22.602 = 141.40 kN, M_Ed = -6.75 kNm, e =
//   6.747/141.40 = 4.772 cm, Phi = 1 - 2 x 4.772/36.5 = 0.7385, N_Rd =
//   0.7385 x 1563.56 = 1154.75 kN, U = 141.40/1154.75 = 0.122; in the plane
//   U = 141.40/1563.56 = 0.090.  Foot: 141.40 + 1.35 x 16 x 0.365 x 2.525
//   (19.907) = 161.31 kN, e = 0.05 d, N_Rd = 0.9 x 1563.56 = 1407.20, U =
//   0.115.
//   f_k = 1.15 fb^0.585 with fb = 25 (class 20): 7.5595 MN/m2; f_d = 0.85
//   f_k / 1.5 = 4.28371 MN/m2; N_Rd (Phi = 1) = 4.28371 x 365 = 1563.56 kN.
//   The most negative head moment has N = 68.00 + 22.236 = 90.24 (all max),
//   the rare one 68.00 + 16.04 = 84.04 kN (e_k = 4.872/84.04 = 5.797 cm, U
//   = 5.797/12.167 = 0.4765 -> 0.477).  Mid-height, largest N: 118.80 +
//   22.60 + 9.95 = 151.36 kN with M = -3.37 (Feld 1 at 11.91) + 0.47 (wind
//   pressure 0.65 x 2.525^2/8 x 1.5 x 0.6) = -2.91: e = 1.921 cm, Phi =
//   0.895, N_Rd 1398.98, U 0.108.  Buckling length from the head's largest
//   eccentricity e_o,max = 6.747/90.24 = 7.477 cm: rho2 = 0.75 + 0.25
//   (7.477 - 6.083)/6.083 = 0.80729, rho3 = 0.80729/(1 + (0.80729 x
//   2.525/7.2)^2) = 0.74738, h_ef = 188.71 cm, h_ef/d = 5.17; mid-height
//   e_m = 1.921 + 188.71/450 = 2.340 cm, Phi_m = 1.14 (1 - 2 x 2.340/36.5)
//   - 0.024 x 5.170 = 0.8697, N_Rd = 1359.87 kN, U = 0.111.  lambda lies below the
//   limit slenderness of calcium-silicate units under the German annex,
//   lambda_c = 12 (Table NA.17, phi_inf 1.5): no creep eccentricity,
//   "≤ 12 -> ohne Kriechen" (not DIN's 10).
//   The other rows of the listing were recomputed from their printed N and
//   M by the same rules (slab values one of the hand reactions above, each
//   with the moment of its own Feld-1 load; compression e = max(|M|/N, 0.05
//   d), Phi = 1 - 2 e/d; buckling e_m = |M|/N + h_ef/450 >= 0.05 d, Phi_m =
//   1.14 (1 - 2 e_m/d) - 0.024 h_ef/d <= 1 - 2 e_m/d; shear d_c = min(1.5
//   (d - 2 e), d), sigma_Dd = N/d_c, f_vd = (0.22 + 0.6 sigma_Dd)/1.5, V_Rd
//   = f_vd d_c / 1.5; planned eccentricity e_k = |M_k|/N_k, U = e_k/(d/3));
//   tests/data/demo_listing/README.md works the rows 31-42 and 7-10 and
//   the governing shear rows.
//
// The sections an engineer files besides (both walls list the conclusion,
// the preconditions with the material table, the wall view and the
// standards; every line they add was checked by hand):
// DIN preconditions: material row SFK 20, DM, f_k 7.50, zeta 0.85, gamma_M
//   1.500, f_d = 0.85 x 7.5 / 1.5 = 4.25, E = 950 f_k = 7125.0 (calcium
//   silicate), f_bk 20.00, f_vk0 = 0.22 (thin-bed mortar, head joints
//   mortared), f_bz = 0.033 f_bk = 0.66 (perforated unit); A = 0.175 x 3.50
//   = 0.613 m2 = 6125 cm2; h_k = 0.75 x 2.55 = 1.912 m (slab on its full
//   area, d <= 17.5 cm), e_init = h_k/450 = 0.42 cm, lambda = 191.25/17.5 =
//   10.93 <= 25, phi_inf 1.5 (calcium silicate), lambda_c 10.
// DIN conclusion: U_max = 0.256, the buckling check at mid-height: N_Ed =
//   (139.23 + 148.87)/2 = 144.05 kN, M_Ed = 0.5365 (printed 0.54), e =
//   0.5365/144.05 + 0.425 = 0.797 cm, e_phi = 0.002 x 1.5 x 191.25 x
//   sqrt(0.797/17.5) = 0.122 cm, e_m = 0.920 cm, Phi_m = 1.14 (1 - 2 x
//   0.920/17.5) - 0.024 x 10.93 = 0.758, N_Rd = 0.758 x 4.25 x 175 = 563.7
//   kN, U = 144.05/563.68 = 0.256, the largest of the listing; the hint a = 2/3
//   x 17.5 = 11.7 cm (h_k/h_w = 0.75 < 0.999, held at head and foot).
// DIN wall view: 3.50 m on 14 cm fits 1:25 (4 cm per m); window 3.5 x 4 +
//   3.6 = 17.6 cm by 1.8 + (2.55 + 0.20 + 0.20) x 4 + 2 = 15.6 cm; labels
//   "3.50" at x (1.8 + 15.8)/2 = 8.8, "2.55" at y (2.6 + 12.8)/2 = 7.7, the
//   slabs "20" at 13.2 and 2.2; 27 head-load arrows (trunc(14/0.5333) + 1),
//   the first at 1.8 + 14/54 = 2.059 cm.
// DIN standards: DIN 1055-100 (March 2001), DIN 1053-100 (September 2007).
// EC 6 preconditions: f_k 7.56, f_d = 0.85 x 7.5595/1.5 = 4.28, E = 950 x
//   7.5595 = 7181.5, f_b 25.00 (class 20), f_vk0 0.22, f_bt,cal = 0.026 x 25
//   = 0.65; A = 0.365 x 2.40 = 0.876 m2; h_k = 0.74738 x 2.525 = 1.887 m
//   (rho_k 0.747 from the head's e_o,max 7.477 cm, see above), e_init =
//   188.71/450 = 0.42 cm, lambda = 1.887/0.365 = 5.17 <= 27.
// EC 6 conclusion: U_max = 0.477, the planned eccentricity at the head:
//   the most negative rare moment -4.872 with N_k = 68.00 + 16.04 = 84.04
//   kN, e_k = 4.872/84.04 = 5.797 cm, e_k,zul = 36.5/3 = 12.17 cm, U =
//   5.797/12.167 = 0.4765 -> 0.477; the hint of the national rules a =
//   36.5/3 + 4 = 16.2 cm (d > 18
//   cm).
// EC 6 low-N buckling rows 7 and 9: e_m = 0.05 t governs, Phi_m = 1.14 x 0.9
//   - 0.024 x 5.170 = 0.902 is held to 1 - 2 e_m/t = 0.900, N_Rd = 0.9 x
//   1563.56 = 1407.20 kN.
// EC 6 wall view: 2.40 m at 1:20 (5 cm per m); window 2.4 x 5 + 3.6 = 15.6
//   by 1.8 + (2.525 + 0.25 + 0.20) x 5 + 2 = 18.675 cm; labels "2.40" at x
//   7.8, "2.52" at y (3.05 + 15.675)/2 = 9.3625, "20" at 16.175, "25" at
//   2.425; 23 head-load arrows (trunc(12/0.5333) + 1).
// EC 6 standards: EN 1990, EN 1991, EN 1996-1-1 with their annexes.
struct Demo_Case {
    const char *folder;
    std::vector<const char *> lines;   // lines of the listing worked out by hand
    const char *utilisation;           // the head's compression line in the PDF's text
    const char *conclusion;            // the conclusion's utilisation in the PDF's text
};

const Demo_Case DEMO_CASES[] = {
    {"din",
     {" nach DIN 1053-100 (9.07)\n", " maßgebende Schnittgrößenkombination N╬\\Ed╬r = 139.23 kN",
      " maßgebende Schnittgrößenkombination N╬\\Ed╬r = 148.87 kN", "N╬\\Rd╬r = 669.38 kN", "N╬\\Rd╬r = 743.75 kN",
      " = 0.208, ok", " = 0.187, ok", " = 0.222, ok", " ╬{╬R1280} Maximale Ausnutzung U╬\\max╬r = 0.256 \n",
      "Mindestauflagertiefe zur Berechnung der Knicklänge a = 11.7 cm",
      "   20       DM  7.50  0.85 1.500  4.25    7125.0  20.00  0.22  0.66\n",
      " Gesamtfläche des Querschnitts (d╬\\w╬r = 17.5 cm) A = 0.613 m² = 6125 cm²\n", "«Maßstab 1 : 25»",
      " DIN 1053-100 Mauerwerk"},
     "Ausnutzung U = NEd/NRd = 0.208, ok",
     "Maximale Ausnutzung Umax = 0.256"},
    {"ec6",
     {" nach EN 1996-1-1 (EC 6, 2.13), NA: Deutschland\n", "N╬\\Ed╬r = 141.40 kN  M╬\\Ed╬r = -6.75 kNm",
      "N╬\\Ed╬r = 161.31 kN", "N╬\\Rd╬r = 1563.56 kN", "N╬\\Rd╬r = 1154.75 kN", " = 0.122, ok", " = 0.090, ok",
      "min N╬\\o,m,u╬r = 11.77 kN/m  /  max N╬\\o,m,u╬r = 22.60 kN/m", " Schlankheit ┼ = 5.17 ≤ 12  ê  ohne Kriechen\n",
      " ╬{╬R1280} Maximale Ausnutzung U╬\\max╬r = 0.477 \n", " Stahlbetondecke: Mindestauflagertiefe a = 16.2 cm ! \n",
      "   20       DM  7.56  0.85 1.500  4.28    7181.5  25.00  0.22  0.65\n", "«Maßstab 1 : 20»",
      " EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1"},
     "Ausnutzung U = NEd/NRd = 0.122, ok",
     "Maximale Ausnutzung Umax = 0.477"},
};

// Where a listing first differs from its fixture: the line's number and
// both lines (their bytes shown as the listing's code page, the markup
// byte as "\xCE"), or empty when the two are the same.
std::string First_Difference(const std::string &listing, const std::string &fixture)
{
    if (listing == fixture)
        return "";
    size_t at = 0, line = 1;
    while (at < listing.size() && at < fixture.size() && listing[at] == fixture[at]) {
        if (listing[at] == '\n')
            ++line;
        ++at;
    }
    auto line_around = [&](const std::string &s) {
        size_t from = s.rfind('\n', at == 0 ? 0 : at - 1);
        from = (from == std::string::npos || at == 0) ? 0 : from + 1;
        size_t to = s.find('\n', at);
        std::string l = s.substr(from, to == std::string::npos ? std::string::npos : to - from);
        if (at >= s.size() && to == std::string::npos && from >= s.size())
            return std::string("(end of file)");
        std::string shown;
        for (unsigned char c : l) {
            char hex[8];
            if (c < 0x20 || c >= 0x7F)
                std::snprintf(hex, sizeof hex, "\\x%02X", c), shown += hex;
            else
                shown += static_cast<char>(c);
        }
        return shown;
    };
    return "line " + std::to_string(line) + "\n  fixture: " + line_around(fixture) +
           "\n  listing: " + line_around(listing);
}

TEST(Program, FirstDifferenceNamesTheLineOfBothFiles)
{
    EXPECT_EQ(First_Difference("a\nb\nc\n", "a\nb\nc\n"), "");
    EXPECT_EQ(First_Difference("a\nbX\nc\n", "a\nbY\nc\n"), "line 2\n  fixture: bY\n  listing: bX");
    EXPECT_EQ(First_Difference("a\n", "a\nmore\n"), "line 2\n  fixture: more\n  listing: (end of file)");
    EXPECT_EQ(First_Difference(" ╬Hx\n", " ╬bx\n"), "line 1\n  fixture:  \\xCEbx\n  listing:  \\xCEHx");
}

bool Have_Tool(const char *tool)
{
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(Program, DemoWallsAreListedAsTheirCheckedFixtures)
{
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
        const std::string fixture =
            test_support::Read_Bytes(std::string(WALL_SOURCE_DIR) + "/tests/data/demo_listing/" + demo.folder + ".RBL");
        ASSERT_FALSE(fixture.empty());
        EXPECT_EQ(First_Difference(listing, fixture), "") << "the listing " << job << "/DEMO_01.RBL";
        for (const char *line : demo.lines)
            EXPECT_TRUE(Has(fixture, line)) << line;
        // The model file is the demo's own: a batch run saves nothing.
        EXPECT_EQ(test_support::Read_Bytes(job + "/DEMO_01.INP"), model);
    }
}

// The PDF of each demo listing through the listing command: its headings
// and the head's utilisation line read back with pdftotext; page 1 of the
// DIN wall rendered to build/<config>/demo_din_page1-1.png for a person to
// look at.
TEST(Program, DemoListingsPrintAsPdf)
{
    if (!Have_Tool("pdftotext") || !Have_Tool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils missing: run scripts/install_deps.sh";
    for (const Demo_Case &demo : DEMO_CASES) {
        SCOPED_TRACE(demo.folder);
        const std::string job = test_support::Scratch_Dir(std::string("program_demo_pdf_") + demo.folder);
        const std::string listing = std::string(WALL_SOURCE_DIR) + "/tests/data/demo_listing/" + demo.folder + ".RBL";
        const std::string pdf = job + "/DEMO_01.pdf";
        Run_Result r = Run_Program(std::string(WALL_BINARY_DIR) + "/wall-listing", job,
                                   {listing, "--pdf", pdf, "--pictures", test_support::Install_Dir() + "/private/font"},
                                   {{"PATH", "/usr/bin:/bin"}});
        EXPECT_EQ(r.code, 0) << r.err;
        ASSERT_EQ(std::system(("pdftotext -layout " + pdf + " " + job + "/DEMO_01.txt").c_str()), 0);
        const std::string text = test_support::Read_Bytes(job + "/DEMO_01.txt");
        // pdftotext gives UTF-8; the headings as u8 literals.
        for (const char8_t *heading :
             {u8"Bemessung einer Mauerwerkswand", u8"Extremale Bemessungsgrößen im GZT", u8"Nachweise am Wandkopf",
              u8"Nachweise am Wandfuß", u8"Nachweis bei zentrischer und exzentrischer Druckbeanspruchung"})
            EXPECT_TRUE(Has(text, reinterpret_cast<const char *>(heading))) << reinterpret_cast<const char *>(heading);
        EXPECT_TRUE(Has(text, demo.utilisation)) << demo.utilisation;
        EXPECT_TRUE(Has(text, demo.conclusion)) << demo.conclusion;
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
TEST(Program, HeavyWallIsListedAndLaidOutWithoutOverlaps)
{
    const std::string job = test_support::Scratch_Dir("program_heavy");
    const std::string source = std::string(WALL_SOURCE_DIR) + "/demo/din/DEMO_01.INP";
    Run_Result made = Run_Program(std::string(WALL_BINARY_DIR) + "/bench_heavy_wall", job,
                                  {source, job + "/HEAVY_01.INP"}, {{"PATH", "/usr/bin:/bin"}});
    ASSERT_EQ(made.code, 0) << made.err;
    Run_Result r = Run_Wall(job, {"HEAVY", "1", "1", "1", "-refresh"}, Installed(job));
    EXPECT_EQ(r.code, 1) << r.err;
    const std::string listing = test_support::Read_Bytes(job + "/HEAVY_01.RBL");
    ASSERT_FALSE(listing.empty());
    EXPECT_TRUE(Has(listing, " ╬{╬R3328}\n")) << "no boxed conclusion";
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

namespace {

// Every print switch of the listing on, the wind protocol detailed or short.
void All_Switches_On(Print_Control_Block &p, int wind_protocol)
{
    int32_t *const switches[] = {&p.dimensions,
                                 &p.material,
                                 &p.force_model,
                                 &p.check_parameters,
                                 &p.loads,
                                 &p.graphic_notes,
                                 &p.with_infos,
                                 &p.extreme_design_values,
                                 &p.extremization_protocol,
                                 &p.check_tables,
                                 &p.extreme_check_results,
                                 &p.preconditions,
                                 &p.conclusion,
                                 &p.wall_view,
                                 &p.at_head,
                                 &p.at_foot,
                                 &p.at_mid_height,
                                 &p.annex_parameters,
                                 &p.standards,
                                 &p.per_metre};
    for (int32_t *s : switches)
        *s = 1;
    p.wind_protocol = wind_protocol;
}

// The damaged places the listing viewer finds in a listing, as its "[!]"
// lines; empty when there are none.

}  // namespace

// Every listing the program and its tests write renders without a damage
// mark: each golden fixture, both demo walls with every print switch on
// (the wind tool on both sides, the detailed and the short protocol), a new
// default wall as the program makes it and with every switch on, the heavy
// wall of the benchmark, and the EC 6 wall with the annex parameters.  A
// writer that leaves a block open (or writes a line the format does not
// know) fails here.
TEST(Program, EveryListingRendersWithoutADamageMark)
{
    // The fixtures.
    int fixtures = 0;
    for (const char *folder : {"wall_listing", "demo_listing", "annex", "listing"}) {
        const std::string dir = std::string(WALL_SOURCE_DIR) + "/tests/data/" + folder;
        std::vector<std::string> names;
        if (DIR *d = opendir(dir.c_str())) {
            while (dirent *e = readdir(d)) {
                const std::string name = e->d_name;
                if (name.size() > 4 &&
                    (name.substr(name.size() - 4) == ".rbl" || name.substr(name.size() - 4) == ".RBL"))
                    names.push_back(name);
            }
            closedir(d);
        }
        for (const std::string &name : names) {
            SCOPED_TRACE(std::string(folder) + "/" + name);
            EXPECT_EQ(test_support::Listing_Damage_Marks(test_support::Read_Bytes(dir + "/" + name)), "");
            ++fixtures;
        }
    }
    EXPECT_GE(fixtures, 20);

    // Walls run through the program: a model file written for each, or none.
    struct Job {
        const char *name;
        const char *demo;     // the demo's model file, or NULL for a new wall
        int wind_protocol;    // -1: the model as it is
        bool wind_tool;       // both wind sides from the wind tool
        bool no_model;        // no model file: the program's new wall
    };
    const Job jobs[] = {
        {"din_all", "din", 2, false, false},          {"din_tool_detailed", "din", 2, true, false},
        {"din_tool_short", "din", 1, true, false},    {"ec6_all", "ec6", 2, false, false},
        {"ec6_tool_detailed", "ec6", 2, true, false}, {"ec6_tool_short", "ec6", 1, true, false},
        {"new_wall", nullptr, -1, false, true},       {"new_all_detailed", nullptr, 2, false, false},
        {"new_all_short", nullptr, 1, false, false},
    };
    for (const Job &j : jobs) {
        SCOPED_TRACE(j.name);
        const std::string job = test_support::Scratch_Dir(std::string("program_marks_") + j.name);
        if (!j.no_model) {
            Wall_Model m{};
            if (j.demo) {
                ASSERT_TRUE(Read_Model(std::string(WALL_SOURCE_DIR) + "/demo/" + j.demo + "/DEMO_01.INP", &m));
            } else {
                Reset_Wall_Model_Module();
                ASSERT_EQ(Init_Wall_Model(&m), 0);
            }
            if (j.wind_protocol >= 0)
                All_Switches_On(m.print_control, j.wind_protocol);
            if (j.wind_tool)
                m.wind_on = 1, m.wind_mode_transverse = m.wind_mode_longitudinal = 1;
            FILE *out = std::fopen((job + "/WAND_01.INP").c_str(), "w");
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(Write_Wall_Model(out, &m), 0);
            std::fclose(out);
            Free_Wall_Model(&m);
        }
        Run_Result r = Run_Wall(job, {"WAND", "1", "1", "1", "-refresh"}, Installed(job));
        EXPECT_EQ(r.code, 1) << r.err;
        const std::string listing = test_support::Read_Bytes(job + "/WAND_01.RBL");
        ASSERT_FALSE(listing.empty());
        EXPECT_EQ(test_support::Listing_Damage_Marks(listing), "");
        // The writers this test is for are there: the wind protocol of the
        // tool's sides, the annex section of the EC 6 wall.
        if (j.wind_protocol > 0 || j.no_model) {
            EXPECT_EQ(Has(listing, " Protokoll der Windlastermittlung"), j.wind_tool || !j.demo);
        }
        if (j.demo && std::string(j.demo) == "ec6" && j.wind_protocol >= 0) {
            EXPECT_TRUE(Has(listing, "Parameter des nationalen Anhangs"));
        }
    }

    // The heavy wall of the benchmark.
    const std::string job = test_support::Scratch_Dir("program_marks_heavy");
    Run_Result made = Run_Program(std::string(WALL_BINARY_DIR) + "/bench_heavy_wall", job,
                                  {std::string(WALL_SOURCE_DIR) + "/demo/din/DEMO_01.INP", job + "/HEAVY_01.INP"},
                                  {{"PATH", "/usr/bin:/bin"}});
    ASSERT_EQ(made.code, 0) << made.err;
    EXPECT_EQ(Run_Wall(job, {"HEAVY", "1", "1", "1", "-refresh"}, Installed(job)).code, 1);
    EXPECT_EQ(test_support::Listing_Damage_Marks(test_support::Read_Bytes(job + "/HEAVY_01.RBL")), "");
}

// Two walls calculated in one process in turns, A, B, A, each as the batch
// job does it (the whole program from its command line, no module reset
// between): every listing is byte for byte the one the wall gets alone,
// from a program of its own.  Both walls take their wind from the wind
// tool, with different sets and different walls: A the new wall's defaults
// (Binnenland, wind zone 2, a 4.8 m wall in a 3.2 m storey), B a
// free-standing 3.6 m wall in a 2.6 m upper storey on the coast, wind
// zone 3, its longitudinal set of its own (sea-island profile).
namespace {

void Write_Model_File(const std::string &job, const Wall_Model &m)
{
    FILE *out = std::fopen((job + "/WAND_01.INP").c_str(), "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Write_Wall_Model(out, &m), 0);
    std::fclose(out);
}

// The batch job of the folder run by this process, as main runs it.
int Run_In_This_Process(const std::string &job)
{
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd))
        return -1;
    std::vector<std::pair<std::string, std::string>> saved;
    for (const auto &[name, value] : Installed(job)) {
        if (const char *old = std::getenv(name.c_str()))
            saved.push_back({name, old});
        else
            saved.push_back({name, "\x01"});
        setenv(name.c_str(), value.c_str(), 1);
    }
    int code = -1;
    if (chdir(job.c_str()) == 0) {
        const char *argv[] = {"wall", "WAND", "1", "1", "1", "-refresh", nullptr};
        code = Wall_Program(6, argv);
    }
    EXPECT_EQ(chdir(cwd), 0);
    for (const auto &[name, value] : saved) {
        if (value == "\x01")
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
    return code;
}

}  // namespace

TEST(Program, TwoWallsInTurnsAreListedAsAlone)
{
    Wall_Model a{}, b{};
    ASSERT_EQ(Init_Wall_Model(&a), 0);
    ASSERT_EQ(Init_Wall_Model(&b), 0);
    b.support_kind = 0;
    b.situation = 2;
    b.wall_length = 3.6;
    b.wind_mode_transverse = 1;
    b.wind_mode_longitudinal = 1;
    b.wind.transverse.terrain = WIND_TERRAIN_COASTAL;
    b.wind.transverse.wind_zone = 2;
    b.wind.transverse.edited = 1;
    b.wind.longitudinal = b.wind.transverse;
    b.wind.longitudinal.terrain = WIND_TERRAIN_NORTH_SEA_ISLAND;
    b.wind.longitudinal.surface = 2;
    ASSERT_EQ(Check_Wall_Input(&b, nullptr, 0), 0);
    ASSERT_EQ(b.wind_mode_transverse, 1);
    ASSERT_EQ(b.wind_mode_longitudinal, 1);
    // Free-standing, 3.6 m long and 2.6 m high (L/H = 1.385 <= 3): zone A
    // c_p,net = 2.3 at q_p(2.6 m) = 1.8 * 0.47 = 0.846 kN/m² on the coast
    // (below its 4 m), 1.9458 kN/m²; on the island q_p(2.6 m) = 1.5 *
    // 0.26^0.19 = 1.5 * 0.774181 = 1.161272 kN/m², friction "sehr rauh"
    // 2 * 3.6 * 1.161272 * 0.04 = 0.334447 kN/m.
    EXPECT_NEAR(b.wind_pressure_transverse, 1.9458, 1e-9);
    EXPECT_NEAR(b.wind_pressure_longitudinal, 0.334447, 5e-6);
    EXPECT_NEAR(a.wind_pressure_transverse, 0.616250, 5e-6);   // wind_load_test: 0.8 q_p(15)

    const std::string job_a = test_support::Scratch_Dir("program_turns_a");
    const std::string job_b = test_support::Scratch_Dir("program_turns_b");
    Write_Model_File(job_a, a);
    Write_Model_File(job_b, b);
    Free_Wall_Model(&a);
    Free_Wall_Model(&b);
    const std::string model_a = test_support::Read_Bytes(job_a + "/WAND_01.INP");
    const std::string model_b = test_support::Read_Bytes(job_b + "/WAND_01.INP");

    std::string alone[2];
    const std::string jobs[2] = {job_a, job_b};
    for (int k = 0; k < 2; ++k) {
        Run_Result r = Run_Wall(jobs[k], {"WAND", "1", "1", "1", "-refresh"}, Installed(jobs[k]));
        EXPECT_EQ(r.code, 1) << r.err;
        alone[k] = test_support::Read_Bytes(jobs[k] + "/WAND_01.RBL");
        ASSERT_TRUE(Has(alone[k], " Protokoll der Windlastermittlung")) << k;
        ASSERT_EQ(std::remove((jobs[k] + "/WAND_01.RBL").c_str()), 0);
    }
    ASSERT_NE(alone[0], alone[1]);
    // The wind loads each wall lists are its own.
    EXPECT_TRUE(Has(alone[1], "1.95")) << alone[1];
    EXPECT_FALSE(Has(alone[0], "1.95"));

    for (int k : {0, 1, 0}) {
        SCOPED_TRACE(k == 0 ? "A" : "B");
        EXPECT_EQ(Run_In_This_Process(jobs[k]), 1);
        EXPECT_EQ(test_support::Read_Bytes(jobs[k] + "/WAND_01.RBL"), alone[k]);
        std::remove((jobs[k] + "/WAND_01.RBL").c_str());
    }
    // A batch run saves nothing: the model files are as written.
    EXPECT_EQ(test_support::Read_Bytes(job_a + "/WAND_01.INP"), model_a);
    EXPECT_EQ(test_support::Read_Bytes(job_b + "/WAND_01.INP"), model_b);
    Reset_Wall_Model_Module();
}
