// The one writer of every replaced file: whole or not at all, the mode of
// the replaced file kept, nothing written through a link or over a
// write-protected file, no temporary left on any path, the reason of each
// failure with the file's path.
#include "platform/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

using test_support::Read_Bytes;
using test_support::Temporaries_In;
using test_support::Write_Bytes;

unsigned Mode_Of(const std::string &path)
{
    struct stat st{};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

bool Is_Link(const std::string &path)
{
    struct stat st{};
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The target holds the old bytes until the close, then the whole new ones;
// the replaced file's mode stays, a new file gets the umask's.
TEST(FileReplace, WholeOrNotAtAllWithTheOldMode)
{
    const std::string dir = test_support::Scratch_Dir("replace_whole");
    const std::string target = dir + "/W_01.RBL";
    ASSERT_TRUE(Write_Bytes(target, "alt\n"));
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    FILE *f = Replace_File_Open(target.c_str(), 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Replace_File_Pending(), 1);
    EXPECT_EQ(std::fputs("neu\n", f), 1);
    std::fflush(f);
    EXPECT_EQ(Read_Bytes(target), "alt\n");
    const std::vector<std::string> during = Temporaries_In(dir);
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0].substr(0, 12), "W_01.RBL.tmp");
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_EQ(Read_Bytes(target), "neu\n");
    EXPECT_EQ(Mode_Of(target), 0640u);
    EXPECT_TRUE(Temporaries_In(dir).empty());
    EXPECT_EQ(Replace_File_Pending(), 0);

    // Two writers of one name at once each get a temporary of their own.
    FILE *a = Replace_File_Open(target.c_str(), REPLACE_SYNC);
    FILE *b = Replace_File_Open(target.c_str(), REPLACE_SYNC);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Temporaries_In(dir).size(), 2u);
    std::fputs("a\n", a);
    std::fputs("b\n", b);
    EXPECT_EQ(std::fclose(a), 0);
    EXPECT_EQ(Read_Bytes(target), "a\n");
    EXPECT_EQ(std::fclose(b), 0);
    EXPECT_EQ(Read_Bytes(target), "b\n");

    const mode_t mask = umask(022);
    const std::string fresh = dir + "/neu.INP";
    EXPECT_EQ(Replace_File_Write(fresh.c_str(), REPLACE_SYNC, "1\n", 2), 0);
    umask(mask);
    EXPECT_EQ(Read_Bytes(fresh), "1\n");
    EXPECT_EQ(Mode_Of(fresh), 0644u);

    // Read back before the commit, then discarded: nothing changes.
    FILE *r = Replace_File_Open(target.c_str(), REPLACE_READABLE);
    ASSERT_NE(r, nullptr);
    std::fputs("zurueck\n", r);
    std::rewind(r);
    char line[32] = "";
    ASSERT_NE(std::fgets(line, sizeof line, r), nullptr);
    EXPECT_STREQ(line, "zurueck\n");
    Replace_File_Discard(r);
    EXPECT_EQ(Read_Bytes(target), "b\n");
    EXPECT_TRUE(Temporaries_In(dir).empty());
}

// What is refused gets no temporary and changes nothing; a failed write
// removes the temporary and leaves the target.  Each says why and where.
TEST(FileReplace, RefusalsAndFailuresSayWhatAndWhere)
{
    const std::string dir = test_support::Scratch_Dir("replace_refused");
    const std::string outside = test_support::Scratch_Dir("replace_outside") + "/fremd";
    ASSERT_TRUE(Write_Bytes(outside, "fremd\n"));
    ASSERT_TRUE(Write_Bytes(dir + "/ro", "geschuetzt\n"));
    ASSERT_EQ(chmod((dir + "/ro").c_str(), 0444), 0);
    ASSERT_EQ(symlink(outside.c_str(), (dir + "/link").c_str()), 0);
    ASSERT_EQ(symlink((outside + ".neu").c_str(), (dir + "/dangling").c_str()), 0);
    ASSERT_EQ(mkdir((dir + "/folder").c_str(), 0755), 0);
    struct Case {
        const char *name;
        int outcome;
        std::string text;
    };
    const Case cases[] = {
        {"/ro", REPLACE_WRITE_PROTECTED, "write-protected: " + dir + "/ro"},
        {"/link", REPLACE_LINK_REFUSED, "a symbolic link, not written through: " + dir + "/link"},
        {"/dangling", REPLACE_LINK_REFUSED, "a symbolic link, not written through: " + dir + "/dangling"},
        {"/folder", REPLACE_NOT_REGULAR, "not a regular file: " + dir + "/folder"},
        {"/missing/x", REPLACE_FAILED, "No such file or directory: " + dir + "/missing/x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Replace_File_Open((dir + c.name).c_str(), 0), nullptr);
        EXPECT_EQ(Replace_File_Last_Failure().outcome, c.outcome);
        EXPECT_EQ(Replace_File_Failure_Text(Replace_File_Last_Failure()), c.text);
    }
    EXPECT_EQ(Read_Bytes(dir + "/ro"), "geschuetzt\n");
    EXPECT_EQ(Mode_Of(dir + "/ro"), 0444u);
    EXPECT_EQ(Read_Bytes(outside), "fremd\n");
    EXPECT_TRUE(Is_Link(dir + "/link"));
    EXPECT_NE(access((outside + ".neu").c_str(), F_OK), 0);   // the dangling link made nothing

    // A disk that fills up midway, unbuffered or at the close's flush.
    const std::string target = dir + "/W_01.INP";
    ASSERT_TRUE(Write_Bytes(target, "alt\n"));
    for (long room : {0L, 5000L}) {
        SCOPED_TRACE(room);
        Replace_File_Fail_Writes(ENOSPC, room);
        FILE *f = Replace_File_Open(target.c_str(), REPLACE_SYNC);
        Replace_File_Fail_Writes(0, 0);
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < 2000; ++i)
            std::fputs("eine Zeile des Modells\n", f);
        errno = 0;
        EXPECT_EQ(std::fclose(f), EOF);
        EXPECT_EQ(errno, ENOSPC);
        EXPECT_EQ(Replace_File_Failure_Text(Replace_File_Last_Failure()), "No space left on device: " + target);
        EXPECT_EQ(Read_Bytes(target), "alt\n");
        EXPECT_TRUE(Temporaries_In(dir).empty());
    }
    EXPECT_EQ(Replace_File_Pending(), 0);
    // A folder without write access: the temporary cannot be made.
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
        EXPECT_EQ(Replace_File_Write(target.c_str(), 0, "x", 1), -1);
        chmod(dir.c_str(), 0755);
        EXPECT_EQ(Replace_File_Failure_Text(Replace_File_Last_Failure()), "Permission denied: " + target);
    }
    chmod((dir + "/ro").c_str(), 0644);
}

// Files replaced together: kept until all are written, then renamed in
// together, or dropped together.
TEST(FileReplace, HeldReplacementsGoInTogetherOrNotAtAll)
{
    const std::string dir = test_support::Scratch_Dir("replace_held");
    const std::string model = dir + "/W_01.INP", listing = dir + "/W_01.RBL";
    ASSERT_TRUE(Write_Bytes(model, "altes Modell\n"));
    ASSERT_TRUE(Write_Bytes(listing, "alte Liste\n"));
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit);
        Replace_File_Hold();
        ASSERT_EQ(Replace_File_Write(model.c_str(), REPLACE_SYNC, "neues Modell\n", 13), 0);
        ASSERT_EQ(Replace_File_Write(listing.c_str(), 0, "neue Liste\n", 11), 0);
        EXPECT_EQ(Read_Bytes(model), "altes Modell\n");
        EXPECT_EQ(Read_Bytes(listing), "alte Liste\n");
        EXPECT_EQ(Temporaries_In(dir).size(), 2u);
        if (commit) {
            EXPECT_EQ(Replace_File_Commit_Held(), 0);
            EXPECT_EQ(Read_Bytes(model), "neues Modell\n");
            EXPECT_EQ(Read_Bytes(listing), "neue Liste\n");
        } else {
            Replace_File_Drop_Held();
            EXPECT_EQ(Read_Bytes(model), "altes Modell\n");
            EXPECT_EQ(Read_Bytes(listing), "alte Liste\n");
        }
        EXPECT_TRUE(Temporaries_In(dir).empty());
        EXPECT_EQ(Replace_File_Pending(), 0);
    }
    // Holding has ended: the next replacement goes in at its close.
    EXPECT_EQ(Replace_File_Write(listing.c_str(), 0, "x\n", 2), 0);
    EXPECT_EQ(Read_Bytes(listing), "x\n");

    // A rename that fails at the commit (here the listing's name taken by
    // a folder meanwhile; an immutable listing does the same) puts back the
    // files renamed before it: the old model file with its mode, or no
    // model file where there was none.
    ASSERT_TRUE(Write_Bytes(model, "altes Modell\n"));
    ASSERT_EQ(chmod(model.c_str(), 0640), 0);
    struct Case {
        std::string model, listing;
        bool existed;
    };
    for (const Case &c : {Case{model, listing, true}, Case{dir + "/W_02.INP", dir + "/W_02.RBL", false}}) {
        SCOPED_TRACE(c.model);
        Replace_File_Hold();
        ASSERT_EQ(Replace_File_Write(c.model.c_str(), REPLACE_SYNC, "neues Modell\n", 13), 0);
        ASSERT_EQ(Replace_File_Write(c.listing.c_str(), 0, "neue Liste\n", 11), 0);
        unlink(c.listing.c_str());
        ASSERT_EQ(mkdir(c.listing.c_str(), 0755), 0);
        ASSERT_TRUE(Write_Bytes(c.listing + "/belegt", "x"));
        EXPECT_EQ(Replace_File_Commit_Held(), -1);
        EXPECT_EQ(Replace_File_Last_Failure().path, c.listing);
        if (c.existed) {
            EXPECT_EQ(Read_Bytes(c.model), "altes Modell\n");
            EXPECT_EQ(Mode_Of(c.model), 0640u);
        } else {
            EXPECT_NE(access(c.model.c_str(), F_OK), 0);
        }
        EXPECT_TRUE(Temporaries_In(dir).empty());
        EXPECT_EQ(Replace_File_Pending(), 0);
        unlink((c.listing + "/belegt").c_str());
        rmdir(c.listing.c_str());
    }
}

// The temporaries a killed run left are removed by name; those of other
// names, and the ones this process still writes, stay.  A process that ends
// through exit with a stream open leaves none.
TEST(FileReplace, StaleTemporariesAndTheEndOfTheProcess)
{
    const std::string dir = test_support::Scratch_Dir("replace_stale");
    const std::string target = dir + "/W_01.RBL";
    for (const char *name : {"W_01.RBL.tmp", "W_01.RBL.tmpAb12Cd", "W_01.RBL.tmpl", "W_01.RBL.tmpAb12Cd7",
                             "W1_01.RBL.tmpAb12Cd", "W_01.INP.tmpAb12Cd"})
        ASSERT_TRUE(Write_Bytes(dir + "/" + name, "x"));
    FILE *open_now = Replace_File_Open(target.c_str(), 0);
    ASSERT_NE(open_now, nullptr);
    EXPECT_EQ(Replace_File_Remove_Stale({target, dir + "/W_01.ERR"}), 2);
    std::vector<std::string> left = Temporaries_In(dir);
    EXPECT_EQ(left.size(), 3u);   // the other wall's, the model's and the open one
    EXPECT_EQ(access((dir + "/W_01.RBL.tmpl").c_str(), F_OK), 0);
    EXPECT_EQ(access((dir + "/W_01.RBL.tmpAb12Cd7").c_str(), F_OK), 0);
    Replace_File_Discard(open_now);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FILE *f = Replace_File_Open((dir + "/Z_01.RBL").c_str(), 0);
        std::fputs("halb", f);
        std::exit(f ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (const std::string &name : Temporaries_In(dir))
        EXPECT_NE(name.substr(0, 2), "Z_") << name;
    EXPECT_NE(access((dir + "/Z_01.RBL").c_str(), F_OK), 0);
}

}  // namespace
