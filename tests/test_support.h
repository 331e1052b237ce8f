// Small helpers shared by every test program: fresh scratch folders, whole
// files as bytes, and the paths of the source tree's test data.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace test_support {

// The folder tests/data of the source tree.
std::string Data_Dir();

// The data/ folder of the installation in the source tree.
std::string Install_Dir();

// A new, empty folder below the build tree, unique for this process and call.
std::string Scratch_Dir(const std::string &name);

// The installation's variables for a test that runs the program's libraries:
// DATA and EXEC of the source tree's installation, DRAM and TEMP in fresh
// scratch folders named after name; each put back as it was when the object
// goes.
class Installation_Environment {
public:
    explicit Installation_Environment(const std::string &name);
    ~Installation_Environment();
    Installation_Environment(const Installation_Environment &) = delete;
    Installation_Environment &operator=(const Installation_Environment &) = delete;
    const std::string &Dram() const { return dram; }
    const std::string &Temp() const { return temp; }

private:
    struct Saved_Variable {
        const char *name;
        bool set;
        std::string value;
    };
    std::vector<Saved_Variable> saved;
    std::string dram, temp;
};

// Whole file as bytes; empty when it cannot be read.
std::string Read_Bytes(const std::string &path);

// The names in folder that a file writer's temporary would have ("NAME.tmp"
// and "NAME.tmpXXXXXX"), sorted: what a failed or cut-short write left.
std::vector<std::string> Temporaries_In(const std::string &folder);

// Everything written to an open stream (a tmpfile the test wrote its
// listing to), read from its start; the stream is left open.
std::string Read_Stream(FILE *stream);
// text with its first from replaced by to; a from that is not there fails
// the test that asks.
std::string Replaced(std::string text, const std::string &from, const std::string &to);
// The line (from 1) of the byte at offset of the text.
int Line_Of(const std::string &text, size_t offset);

// Writes the bytes, replacing the file; false when it cannot be written.
bool Write_Bytes(const std::string &path, const std::string &bytes);

// A fresh temporary stream holding the bytes, at its start, for a reader
// under test; the caller closes it.  NULL when no temporary file can be made
// or the bytes cannot all be written to it.
FILE *Stream_Of(const std::string &bytes);

// What write(stream) wrote into a fresh temporary stream, as bytes.
std::string Written_Bytes(void (*write)(FILE *stream, const void *context), const void *context);
template <typename F>
std::string Written_Bytes(F write)
{
    return Written_Bytes([](FILE *stream, const void *context) { (*static_cast<const F *>(context))(stream); }, &write);
}

// The damage marks the listing reader finds in a listing, one "[!]" line
// each; empty for a listing that renders whole.
std::string Listing_Damage_Marks(const std::string &listing);

// Scripted sheets: a dry queue inside a sheet would end the test program
// with code 0 and hide the failure, so the close function aborts instead.
void Fail_On_Dry_Queue();
// Every test program fails (exit code 3) when its run was ended by a dry
// queue, whatever close function ran and whatever code it exited with: the
// tests after the cut never ran.  A death test that checks the program's own
// dry-queue exit allows it first, in its child.
void Allow_Dry_Queue_Exit();
// A left press at the screen point and its release.
void Push_Click(int x, int y);

// A PNG file as 8-bit RGB pixels, rows top down (3 bytes a pixel); false
// when the file cannot be read.
struct Rgb_Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // The pixel at (x, y) as 0xRRGGBB; -1 outside the picture.
    long Pixel(int x, int y) const;
};
bool Read_Png(const std::string &path, Rgb_Picture *picture);

// Copies a file into the build folder's "pictures" folder under the name,
// for a person to look at; the copy's path, "" when it failed.
std::string Keep_Picture(const std::string &path, const std::string &name);

// Sets LC_NUMERIC to a German locale (decimal comma); its name, or NULL
// when none is installed (each test starts in the C locale again).
const char *Set_German_Numeric_Locale();

// True under CI (CI=true), where a test must not skip for want of
// something that scripts/install_deps.sh provides.
bool Running_Under_CI();

}  // namespace test_support

// In a test: sets the German numeric locale; without one the test fails
// under CI and is skipped elsewhere.
#define WALL_USE_GERMAN_LOCALE()                                                                                       \
    do {                                                                                                               \
        if (!test_support::Set_German_Numeric_Locale()) {                                                              \
            if (test_support::Running_Under_CI())                                                                      \
                FAIL() << "no German locale: scripts/install_deps.sh generates de_DE.UTF-8";                           \
            GTEST_SKIP() << "no German locale installed";                                                              \
        }                                                                                                              \
    } while (0)

namespace test_support {

}  // namespace test_support
