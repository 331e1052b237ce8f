// The built program run as a process in a scratch job folder, as the
// desktop starts it: exit codes, the lines it prints, the files it leaves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <map>
#include <string>
#include <vector>

#include "../test_support.h"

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

// Runs the program with the arguments in the job folder, with exactly the
// given environment; standard output and error are caught in files.
Run_Result Run_Wall(const std::string &job, const std::vector<std::string> &args,
               const std::map<std::string, std::string> &env) {
    const std::string program = std::string(WALL_BINARY_DIR) + "/wall";
    std::vector<std::string> argv_s = {program};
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
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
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

bool Exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool Has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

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
    EXPECT_TRUE(Has(r.err, "wall: the model file WAND_01.INP cannot be read: no listing written\n")) << r.err;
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
    // The screen was set up (help files named), then the job stopped before
    // the main screen: nothing saved, nothing calculated.
    EXPECT_TRUE(Has(r.err, "KTR_101.hlp")) << r.err;
    EXPECT_TRUE(Has(r.err, "the main screen is not built yet")) << r.err;
    EXPECT_FALSE(Has(r.err, "calculation and the listing")) << r.err;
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

}  // namespace
