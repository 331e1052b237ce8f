// The path mapping, DOS wildcards and file searches, the Windows runtime's
// folders and temporary names, and the desktop services (environment, file
// copies, the stdio table, the current object).
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/gui_library.h"
#include "platform/windows_runtime.h"
#include "tests/test_support.h"

using test_support::Read_Bytes;
using test_support::Scratch_Dir;
using test_support::Write_Bytes;

namespace {

// Runs the test body inside dir and goes back afterwards, for relative names.
class In_Folder {
public:
    explicit In_Folder(const std::string &dir)
    {
        char *cwd = getcwd(nullptr, 0);
        old_ = cwd;
        std::free(cwd);
        EXPECT_EQ(chdir(dir.c_str()), 0);
    }
    ~In_Folder() { EXPECT_EQ(chdir(old_.c_str()), 0); }

private:
    std::string old_;
};

std::vector<std::string> Find_All(const std::string &pattern, bool folders)
{
    std::vector<std::string> names;
    DOS_Find_Data data;
    int r = folders ? DOSFindFirstDirectory(pattern.c_str(), &data) : DOSFindFirstFile(pattern.c_str(), &data);
    for (; r == 0; r = DOSFindNext(&data))
        names.push_back(data.name);
    DOSFindClose(&data);
    return names;
}

}  // namespace

TEST(PlatformPath, BackslashesAndCaseAreMappedComponentByComponent)
{
    std::string root = Scratch_Dir("paths");
    mkdir((root + "/nad").c_str(), 0755);
    mkdir((root + "/Bmp101").c_str(), 0755);
    ASSERT_TRUE(Write_Bytes(root + "/nad/Deutschland.nad", "x"));
    ASSERT_TRUE(Write_Bytes(root + "/W1_01.INP", "y"));

    struct Case {
        std::string name, path;
    };
    const Case cases[] = {
        {root + "\\NAD\\DEUTSCHLAND.NAD", root + "/nad/Deutschland.nad"},
        {root + "/nad/Deutschland.nad", root + "/nad/Deutschland.nad"},   // as spelled
        {root + "\\BMP101\\neu.bmp", root + "/Bmp101/neu.bmp"},          // new file keeps its name
        {root + "\\NADS\\1.NAD", root + "/NADS/1.NAD"},                   // nothing matches
        {"C:" + root + "\\w1_01.inp", root + "/W1_01.INP"},               // drive dropped
    };
    for (const Case &c : cases)
        EXPECT_EQ(Platform_Path(c.name.c_str()), c.path) << c.name;
    EXPECT_EQ(Platform_Path(nullptr), "");

    // The component identifier is a job name relative to the working folder.
    In_Folder here(root);
    EXPECT_EQ(Platform_Path("w1_01.inp"), "W1_01.INP");
    EXPECT_EQ(Platform_Path("NAD\\deutschland.NAD"), "nad/Deutschland.nad");
    FILE *f = Platform_Fopen("w1_01.INP", "rt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), 'y');
    std::fclose(f);
    EXPECT_EQ(Platform_Rename("W1_01.inp", "NAD\\renamed.txt"), 0);
    EXPECT_EQ(Platform_Exists("nad/RENAMED.TXT"), 1);
    EXPECT_EQ(Platform_Is_Directory("BMP101"), 1);
    EXPECT_EQ(Platform_Remove("NAD\\Renamed.TXT"), 0);
    EXPECT_EQ(Platform_Exists("nad\\renamed.txt"), 0);
    EXPECT_EQ(Platform_Remove("nad\\renamed.txt"), -1);
}

// A relative name stays inside the working folder: a ".." may take back a
// component of the name, never climb above the folder, whether or not the
// place above exists.
TEST(PlatformPath, RelativeNamesNeverLeaveTheWorkingFolder)
{
    std::string root = Scratch_Dir("paths_root");
    mkdir((root + "/job").c_str(), 0755);
    mkdir((root + "/job/nad").c_str(), 0755);
    ASSERT_TRUE(Write_Bytes(root + "/secret.txt", "s"));
    In_Folder here(root + "/job");
    struct Case {
        const char *name, *path;
    };
    const Case cases[] = {
        {"..\\secret.txt", ""},               // exists above: refused all the same
        {"..\\..\\x", ""},
        {"nad\\..\\..\\secret.txt", ""},
        {"a\\..\\..\\x", ""},
        {".\\..\\x", ""},
        {"..", ""},
        {"nad\\..\\W.INP", "W.INP"},          // back inside: kept
        {"new\\..\\W.INP", "W.INP"},
        {"NAD\\x\\..\\y", "nad/y"},
        {"nad\\..", "nad/.."},               // exists as spelled
    };
    for (const Case &c : cases)
        EXPECT_EQ(Platform_Path(c.name), c.path) << c.name;
    EXPECT_EQ(Platform_Fopen("..\\secret.txt", "r"), nullptr);
    EXPECT_EQ(Platform_Exists("..\\secret.txt"), 0);
    EXPECT_EQ(Platform_Remove("..\\secret.txt"), -1);
    EXPECT_EQ(Read_Bytes(root + "/secret.txt"), "s");
}

// A write never follows a symbolic link at the name (the file outside
// stays, a dangling link makes nothing); reads do.  A reader that asks for
// a regular file gets no pipe (which would wait for its writer) and no
// device, at once.
TEST(PlatformPath, WritesRefuseLinksAndRegularReadsRefusePipesAndDevices)
{
    const std::string root = Scratch_Dir("paths_links");
    const std::string outside = Scratch_Dir("paths_outside") + "/fremd";
    ASSERT_TRUE(Write_Bytes(outside, "fremd\n"));
    ASSERT_EQ(symlink(outside.c_str(), (root + "/link").c_str()), 0);
    ASSERT_EQ(symlink((outside + ".neu").c_str(), (root + "/dangling").c_str()), 0);
    for (const char *mode : {"w", "a", "r+", "w+", "wb"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Platform_Fopen((root + "/link").c_str(), mode), nullptr);
        EXPECT_EQ(Platform_Fopen((root + "/dangling").c_str(), mode), nullptr);
    }
    EXPECT_EQ(Read_Bytes(outside), "fremd\n");
    EXPECT_NE(access((outside + ".neu").c_str(), F_OK), 0);
    FILE *read = Platform_Fopen((root + "/link").c_str(), "r");
    ASSERT_NE(read, nullptr);
    std::fclose(read);
    FILE *plain = Platform_Fopen((root + "/plain").c_str(), "wx");
    ASSERT_NE(plain, nullptr);
    std::fputs("eins\n", plain);
    std::fclose(plain);
    EXPECT_EQ(Platform_Fopen((root + "/plain").c_str(), "wx"), nullptr);

    ASSERT_EQ(mkfifo((root + "/fifo").c_str(), 0600), 0);
    for (const std::string &name : {root + "/fifo", std::string("/dev/zero"), root}) {
        SCOPED_TRACE(name);
        int not_regular = 0;
        EXPECT_EQ(Platform_Fopen_Regular(name.c_str(), "r", &not_regular), nullptr);
        EXPECT_EQ(not_regular, 1);
    }
    int not_regular = 1;
    EXPECT_EQ(Platform_Fopen_Regular((root + "/missing").c_str(), "r", &not_regular), nullptr);
    EXPECT_EQ(not_regular, 0);
    FILE *regular = Platform_Fopen_Regular((root + "/plain").c_str(), "r", &not_regular);
    ASSERT_NE(regular, nullptr);
    char line[16] = "";
    EXPECT_NE(std::fgets(line, sizeof line, regular), nullptr);
    EXPECT_STREQ(line, "eins\n");
    std::fclose(regular);
}

TEST(PlatformPath, WildcardsAsDosHasThem)
{
    struct Case {
        const char *pattern, *name;
        int match;
    };
    const Case cases[] = {
        {"APP*.DEF", "app0101.def", 1},
        {"APP*.DEF", "APP.DEF", 1},
        {"APP*.DEF", "APP0101.DEFX", 0},
        {"*.*", "README", 1},
        {"_??.ERR", "_01.ERR", 1},
        {"_??.ERR", "_1.ERR", 0},
        {"*a*b*c", "xaxbxbxc", 1},
        {"*", "", 1},
        {"?", "", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Platform_Wildcard_Match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(DosFind, FilesAndFoldersInByteOrderAndNested)
{
    std::string root = Scratch_Dir("dosfind");
    mkdir((root + "/Stat").c_str(), 0755);
    mkdir((root + "/mauer").c_str(), 0755);
    for (const char *f : {"/Stat/APP0094.DEF", "/mauer/app0101.def", "/mauer/APP0102.TXT", "/b.tmp", "/A.TMP"})
        ASSERT_TRUE(Write_Bytes(root + f, "12345"));

    EXPECT_EQ(Find_All(root + "\\*.*", true), (std::vector<std::string>{"Stat", "mauer"}));
    EXPECT_EQ(Find_All(root + "\\*.TMP", false), (std::vector<std::string>{"A.TMP", "b.tmp"}));
    EXPECT_TRUE(Find_All(root + "\\*.none", false).empty());
    EXPECT_TRUE(Find_All(root + "\\missing\\*.*", false).empty());

    // The registry scan runs a file search inside a folder search.
    std::vector<std::string> found;
    DOS_Find_Data dir;
    for (int r = DOSFindFirstDirectory((root + "\\*.*").c_str(), &dir); r == 0; r = DOSFindNext(&dir)) {
        DOS_Find_Data file;
        std::string pattern = root + "\\" + dir.name + "\\APP*.DEF";
        for (int s = DOSFindFirstFile(pattern.c_str(), &file); s == 0; s = DOSFindNext(&file)) {
            found.push_back(std::string(dir.name) + "/" + file.name);
            EXPECT_EQ(file.size, 5);
            EXPECT_EQ(file.is_directory, 0);
        }
        DOSFindClose(&file);
    }
    EXPECT_EQ(dir.search, nullptr);   // ended by its last DOSFindNext
    EXPECT_EQ(found, (std::vector<std::string>{"Stat/APP0094.DEF", "mauer/app0101.def"}));

    // Closing early frees the search; a second close is harmless.
    DOS_Find_Data early;
    ASSERT_EQ(DOSFindFirstFile((root + "/*.tmp").c_str(), &early), 0);
    DOSFindClose(&early);
    DOSFindClose(&early);
    EXPECT_EQ(DOSFindNext(&early), 1);
}

TEST(WindowsRuntime, AccessWorkingFolderAndFullPaths)
{
    std::string root = Scratch_Dir("winrt");
    ASSERT_TRUE(Write_Bytes(root + "/Tool.exe", "#!"));
    chmod((root + "/Tool.exe").c_str(), 0755);
    ASSERT_TRUE(Write_Bytes(root + "/data.txt", "d"));
    EXPECT_EQ(_access((root + "\\TOOL.EXE").c_str(), 0), 0);
    EXPECT_EQ(_access((root + "\\TOOL.EXE").c_str(), 1), 0);
    EXPECT_EQ(_access((root + "\\data.txt").c_str(), 1), -1);
    EXPECT_EQ(_access((root + "\\data.txt").c_str(), 6), 0);
    EXPECT_EQ(_access((root + "\\none.txt").c_str(), 0), -1);
    EXPECT_EQ(_access((root + "\\data.txt").c_str(), 3), -1);

    In_Folder here(root);
    char cwd[4096];
    ASSERT_NE(_getcwd(cwd, sizeof cwd), nullptr);
    char tiny[2];
    EXPECT_EQ(_getcwd(tiny, sizeof tiny), nullptr);

    char full[261];
    ASSERT_NE(_fullpath(full, "sub\\..\\.\\DATA.TXT", sizeof full), nullptr);
    EXPECT_EQ(std::string(full), std::string(cwd) + "/data.txt");
    EXPECT_EQ(_fullpath(tiny, "data.txt", sizeof tiny), nullptr);
    char *heap = _fullpath(nullptr, "/x/../y", 0);
    ASSERT_NE(heap, nullptr);
    EXPECT_STREQ(heap, "/y");
    std::free(heap);

    EXPECT_EQ(_mkdir("NADS"), 0);
    EXPECT_EQ(_mkdir("nads"), -1);   // the same folder on the installation's terms
    EXPECT_EQ(DeleteFileA("DATA.TXT"), 1);
    EXPECT_EQ(DeleteFileA("DATA.TXT"), 0);
}

TEST(WindowsRuntime, TemporaryNamesAreUniqueAndBounded)
{
    std::string root = Scratch_Dir("temp");
    char a[260], b[260];
    unsigned na = GetTempFileNameA(root.c_str(), "QVSXYZ", 0, a);
    unsigned nb = GetTempFileNameA(root.c_str(), "QVS", 0, b);
    ASSERT_NE(na, 0u);
    ASSERT_NE(nb, 0u);
    EXPECT_STRNE(a, b);
    std::string name_a = a;
    EXPECT_EQ(name_a.substr(0, root.size() + 4), root + "/QVS");
    EXPECT_EQ(name_a.size(), root.size() + 1 + 3 + 4 + 4);   // /QVS + XXXX + .TMP
    EXPECT_EQ(Read_Bytes(a), "");          // created, empty
    EXPECT_EQ(_access(b, 0), 0);

    // A Windows folder name keeps its separator.
    char c[260];
    std::string windows_folder = root;
    for (char &ch : windows_folder)
        if (ch == '/')
            ch = '\\';
    ASSERT_NE(GetTempFileNameA(windows_folder.c_str(), "QVS", 0, c), 0u);
    EXPECT_EQ(std::string(c).substr(0, root.size() + 1), windows_folder + "\\");
    EXPECT_EQ(_access(c, 0), 0);

    EXPECT_EQ(GetTempFileNameA((root + "/missing").c_str(), "QVS", 0, c), 0u);
    std::string deep = root + "/" + std::string(250, 'd');
    mkdir(deep.c_str(), 0755);
    EXPECT_EQ(GetTempFileNameA(deep.c_str(), "QVS", 0, c), 0u);   // would pass 259

    char *t = _tempnam(root.c_str(), "QVS_");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::string(t).substr(0, root.size() + 5), root + "/QVS_");
    EXPECT_EQ(_access(t, 0), -1);          // a name only
    std::free(t);
    char *fallback = _tempnam((root + "/missing").c_str(), "QVS_");
    ASSERT_NE(fallback, nullptr);
    std::free(fallback);
}

// Before the program hands over its table, the layer's own one opens names
// through the path mapping too, in the Windows text mode the program writes.
TEST(Desktop, OwnStdioTableMapsNames)
{
    Desktop_Reset();
    const std::string root = Scratch_Dir("own_stdio");
    ASSERT_EQ(mkdir((root + "/Sub").c_str(), 0777), 0);
    ASSERT_TRUE(Write_Bytes(root + "/Sub/W1.TXT", "12 Wand\n"));
    const QVS_STDIO_FCT *t = QVS_Stdio_Table();
    FILE *f = t->fopen_fct((root + "\\Sub\\W1.TXT").c_str(), "rt");
    ASSERT_NE(f, nullptr);
    int n = 0;
    char word[8] = "";
    EXPECT_EQ(t->fscanf_fct(f, "%d %7s", &n, word), 2);
    EXPECT_EQ(n, 12);
    EXPECT_STREQ(word, "Wand");
    EXPECT_EQ(t->fclose_fct(f), 0);
}

TEST(Desktop, EnvironmentFilesAndCurrentObject)
{
    Desktop_Reset();
    std::string root = Scratch_Dir("desktop");
    setenv("WALL_PRIVATE_DATA", root.c_str(), 1);
    EXPECT_STREQ(CurOb_Privat_Datapath(), root.c_str());
    setenv("WALL_PRIVATE_DATA", "", 1);
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
    unsetenv("WALL_PRIVATE_DATA");
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
    EXPECT_EQ(CurOb_Application_Number(), 101);

    setenv("WALL_TEST_DRAM", "/x/dram", 1);
    EXPECT_STREQ(QVSGetEnv("WALL_TEST_DRAM"), "/x/dram");
    unsetenv("WALL_TEST_DRAM");
    EXPECT_EQ(QVSGetEnv("WALL_TEST_DRAM"), nullptr);

    std::string bytes("a\0╬\xFF\n", 5);
    ASSERT_TRUE(Write_Bytes(root + "/W1_01.INP", bytes));
    EXPECT_EQ(QVSCopyFile((root + "\\w1_01.inp").c_str(), (root + "\\W1_01.BAK").c_str(), 0), 0);
    EXPECT_EQ(Read_Bytes(root + "/W1_01.BAK"), bytes);
    EXPECT_EQ(QVSCopyFile((root + "\\W1_01.INP").c_str(), (root + "\\W1_01.BAK").c_str(), 1), 1);
    EXPECT_EQ(QVSCopyFile((root + "\\none").c_str(), (root + "\\x").c_str(), 0), 1);
    EXPECT_EQ(_access((root + "/x").c_str(), 0), -1);

    EXPECT_EQ(QVS_Stdio_Table()->count, 18);
    QVS_STDIO_FCT bad = *QVS_Stdio_Table();
    bad.count = 17;
    EXPECT_EQ(QVSSetStdioFctPtr(&bad), 1);
    EXPECT_EQ(QVSSetStdioFctPtr(nullptr), 1);
    static QVS_STDIO_FCT mine = *QVS_Stdio_Table();
    EXPECT_EQ(QVSSetStdioFctPtr(&mine), 0);
    EXPECT_EQ(QVS_Stdio_Table(), &mine);

    Set_MouseWheel_Activity(1);
    EXPECT_EQ(Get_MouseWheel_Activity(), 1);
    static int calls = 0;
    calls = 0;  // a repeated run finds the count of the last one
    Set_CallSometimesFunc_to_PS([]() { return ++calls; });
    ASSERT_NE(Get_CallSometimesFunc_PS(), nullptr);
    EXPECT_EQ(Get_CallSometimesFunc_PS()(), 1);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(Get_CallSometimesFunc_PS(), nullptr);
    Desktop_Reset();
    EXPECT_NE(QVS_Stdio_Table(), &mine);
}
