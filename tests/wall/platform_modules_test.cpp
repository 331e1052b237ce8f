// The platform's shared modules as the built programs load them: a batch
// job and the text listing load neither the PDF renderer's libraries nor the
// window's (the dynamic loader's own record of the files it opened, not a
// list of what the program links); a PDF loads cairo through its module.
// Programs copied without their modules still list the wall and say in one
// line what they cannot do.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_support.h"
#include "platform/gui_internal.h"
#include "tests/x_display.h"

namespace {

const std::string BIN = WALL_BINARY_DIR;

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

class Platform_Modules : public ::testing::Test {
protected:
    void SetUp() override
    {
        job_ = test_support::Scratch_Dir("platform_modules");
        namespace fs = std::filesystem;
        for (const char *name : {"DEMO_01.INP", "DEMO_01.TXT"})
            fs::copy_file(std::string(WALL_SOURCE_DIR) + "/demo/din/" + name, job_ + "/" + name);
        fs::create_directories(job_ + "/tmp");
    }

    // The environment of a run in the job folder: the installation of the
    // source tree, no desktop unless added.
    std::vector<std::string> Env(const std::vector<std::string> &add = {}) const
    {
        const std::string data = test_support::Install_Dir();
        std::vector<std::string> with = {"DATA=" + data, "EXEC=" + data + "/exec",
                                         "WALL_PRIVATE_DATA=" + data + "/private", "TEMP=" + job_ + "/tmp",
                                         "DRAM=" + job_ + "/tmp"};
        with.insert(with.end(), add.begin(), add.end());
        return x_display::Environment({"DISPLAY", "WAYLAND_DISPLAY", "WALL_GUI", "WALL_EVENTS", "LD_DEBUG"}, with);
    }

    // Runs the program in the job folder: its exit code; standard output and
    // error in *log.
    int Run(const std::vector<std::string> &argv, const std::vector<std::string> &env, std::string *log)
    {
        const std::string file = job_ + "/run.log";
        std::remove(file.c_str());
        pid_t pid = x_display::Start(argv, env, file, job_);
        int code = pid > 0 ? x_display::Wait_Exit(pid, 60000) : -1;
        *log = test_support::Read_Bytes(file);
        return code;
    }

    std::string job_;
};

TEST_F(Platform_Modules, BatchJobAndTextListingLoadNeitherCairoNorSdl)
{
    std::string log;
    // LD_DEBUG=files: one line for every shared object the loader opens,
    // at start and on dlopen.
    ASSERT_EQ(Run({BIN + "/wall", "DEMO", "1", "1", "1", "-refresh"}, Env({"LD_DEBUG=files"}), &log), 1) << log;
    EXPECT_TRUE(Has(log, "file=libc.so.6")) << log;  // the record is there
    for (const char *library : {"libcairo", "libfontconfig", "libSDL2", "libX11", "wall_pdf.so", "wall_window.so"})
        EXPECT_FALSE(Has(log, library)) << library << " loaded by the batch job";
    ASSERT_EQ(Run({BIN + "/wall-listing", "DEMO_01.RBL", "--text"}, Env({"LD_DEBUG=files"}), &log), 0) << log;
    EXPECT_FALSE(Has(log, "libcairo")) << log;
    EXPECT_FALSE(Has(log, "wall_pdf.so")) << log;
    // A PDF loads the renderer's module, and cairo with it.
    ASSERT_EQ(Run({BIN + "/wall-listing", "DEMO_01.RBL", "--pdf", "DEMO_01.pdf"}, Env({"LD_DEBUG=files"}), &log), 0)
        << log;
    EXPECT_TRUE(Has(log, "wall_pdf.so")) << log;
    EXPECT_TRUE(Has(log, "libcairo")) << log;
    struct stat st;
    EXPECT_TRUE(stat((job_ + "/DEMO_01.pdf").c_str(), &st) == 0 && st.st_size > 0);
}

TEST_F(Platform_Modules, ProgramsWithoutTheirModulesListTheWallAndSayWhatTheyCannotDo)
{
    // The two programs alone in a folder of their own, as an installation
    // without the modules (or whose cairo and SDL2 are gone) has them.
    namespace fs = std::filesystem;
    const std::string bare = test_support::Scratch_Dir("platform_modules_bare");
    for (const char *program : {"wall", "wall-listing"})
        fs::copy_file(BIN + "/" + program, bare + "/" + program);

    std::string log;
    ASSERT_EQ(Run({bare + "/wall", "DEMO", "1", "1", "1", "-refresh"}, Env(), &log), 1) << log;
    EXPECT_EQ(test_support::Read_Bytes(job_ + "/DEMO_01.RBL"),
              test_support::Read_Bytes(test_support::Data_Dir() + "/demo_listing/din.RBL"));
    EXPECT_EQ(Run({bare + "/wall-listing", "DEMO_01.RBL", "--text"}, Env(), &log), 0);
    EXPECT_TRUE(Has(log, "Bemessung einer Mauerwerkswand")) << log.substr(0, 400);

    // No PDF: one line with the reason, then the command's own line, code 1.
    EXPECT_EQ(Run({bare + "/wall-listing", "DEMO_01.RBL", "--pdf", "DEMO_01.pdf"}, Env(), &log), 1);
    EXPECT_EQ(log, "pdf: no PDF can be written: the PDF module cannot be loaded (" + bare +
                       "/wall_pdf.so: cannot open shared object file: No such file or directory)\n"
                       "wall-listing: DEMO_01.pdf cannot be written\n");
    EXPECT_FALSE(fs::exists(job_ + "/DEMO_01.pdf"));

    // On a desktop the interactive run goes on headless (here it has no
    // events, so the dry queue closes it); a demanded window ends the run.
    if (gui::Window_Built()) {
        EXPECT_EQ(Run({bare + "/wall", "DEMO", "2", "1", "1"}, Env({"DISPLAY=:0"}), &log), 0) << log;
        EXPECT_TRUE(Has(log, "gui: no window can be opened (the window module cannot be loaded: " + bare +
                                 "/wall_window.so: cannot open shared object file: No such file or directory): "
                                 "the run goes on headless\n"))
            << log;
        EXPECT_TRUE(Has(log, "no more events")) << log;
        EXPECT_EQ(Run({bare + "/wall", "DEMO", "2", "1", "1"}, Env({"WALL_GUI=window"}), &log), 0) << log;
        EXPECT_TRUE(Has(log, "wall_window.so: cannot open shared object file: No such file or directory): "
                             "the run ends\n"))
            << log;
    }
}

}  // namespace
