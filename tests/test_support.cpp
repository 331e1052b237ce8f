// Helpers shared by the test programs, and the one reset of every module's
// state that runs before each test of every test program, so that no test
// sees what another left behind (the suite passes shuffled and repeated).
// Each module registers its own reset (platform/module_reset.h); a test
// program runs those of the modules it links.
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>
#include <png.h>

#include "platform/event_queue.h"
#include "platform/listing_render.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"

#ifdef WALL_TEST_MESSAGES
#include "dialog/messages.h"

namespace {

// As the program does at start: the memory stops tell the user through the
// message system.  Test programs below the message system keep the default.
const bool memory_hook_installed = (Install_Message_Memory_Hook(), true);

}  // namespace
#endif

extern char **environ;

namespace {

// Returns copies of the strings, because setenv and unsetenv may move or change the array that
// environ points to while a caller walks the result.
std::map<std::string, std::string> Environment_Now()
{
    std::map<std::string, std::string> vars;
    for (char **e = environ; e && *e; ++e) {
        const char *eq = std::strchr(*e, '=');
        // Splits at the first '=', so "A=b=c" gives name "A" and value "b=c"; an entry without '='
        // is left out.
        if (eq)
            vars[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
    }
    return vars;
}

// Before each test: the environment, the working folder and the locale of
// the program's start, and every linked module back to its start.
class Fresh_State : public testing::EmptyTestEventListener {
public:
    Fresh_State() : environment_(Environment_Now()), folder_(std::filesystem::current_path()) {}

    void OnTestStart(const testing::TestInfo &) override
    {
        // First drops variables a test added, then writes back the starting values, which also
        // restores those a test changed or removed.
        for (const auto &[name, value] : Environment_Now())
            if (!environment_.count(name))
                unsetenv(name.c_str());
        for (const auto &[name, value] : environment_)
            setenv(name.c_str(), value.c_str(), 1);
        std::error_code ignored;
        // With an error code instead of an exception, a starting folder that has gone leaves the
        // test running where the last one ended.
        std::filesystem::current_path(folder_, ignored);
        std::setlocale(LC_ALL, "C");
        // Last, so that the module resets run with the starting environment, folder and locale
        // back in place.
        Reset_All_Libraries();
    }

private:
    std::map<std::string, std::string> environment_;
    std::filesystem::path folder_;
};

// Registered before main runs: every test program links this file.
const bool kRegistered = [] {
    // No test opens a window on the developer's desktop: the layer stays
    // headless whatever the display (tests that want a window start their
    // own programs under a server of their own).
    setenv("WALL_GUI", "headless", 1);
    // Must follow the setenv above: the constructor takes its snapshot here, and a variable
    // missing from it would be unset before the first test. The listener list takes ownership of
    // the object.
    testing::UnitTest::GetInstance()->listeners().Append(new Fresh_State);
    return true;
}();

}  // namespace

namespace test_support {

std::string Data_Dir() { return std::string(WALL_SOURCE_DIR) + "/tests/data"; }

std::string Install_Dir() { return std::string(WALL_SOURCE_DIR) + "/data"; }

std::string Scratch_Dir(const std::string &name)
{
    // The process id keeps test programs running side by side apart; the counter does so for calls
    // within one, as in "calc_dram_4711_0" and "calc_temp_4711_1".
    static std::atomic<int> counter{0};
    std::filesystem::path dir = std::filesystem::path(WALL_BINARY_DIR) / "scratch" /
                                (name + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    // Process ids come round again, so a folder of the same name may be left from an earlier run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

Installation_Environment::Installation_Environment(const std::string &name)
{
    for (const char *variable : {"DATA", "EXEC", "DRAM", "TEMP"}) {
        const char *value = std::getenv(variable);
        // The flag keeps an unset variable apart from one set to the empty string, since both
        // store "". The name pointer stays valid because it points to a string literal.
        saved.push_back({variable, value != nullptr, value ? value : ""});
    }
    dram = Scratch_Dir(name + "_dram");
    temp = Scratch_Dir(name + "_temp");
    setenv("DATA", Install_Dir().c_str(), 1);
    setenv("EXEC", (Install_Dir() + "/exec").c_str(), 1);
    setenv("DRAM", dram.c_str(), 1);
    setenv("TEMP", temp.c_str(), 1);
}

Installation_Environment::~Installation_Environment()
{
    // Two objects alive at once must go in reverse order of creation, or the later one puts back
    // the scratch folders of the earlier.
    for (const Saved_Variable &v : saved) {
        if (v.set)
            setenv(v.name, v.value.c_str(), 1);
        else
            unsetenv(v.name);
    }
}

std::string Read_Bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Replaced(std::string text, const std::string &from, const std::string &to)
{
    const size_t at = text.find(from);
    // A non-fatal check: the test is marked failed but carries on with the text unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

int Line_Of(const std::string &text, size_t offset)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

std::vector<std::string> Temporaries_In(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto &entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        const size_t at = name.rfind(".tmp");
        // ".tmp" is 4 characters, and 10 with a six-character suffix: "a.tmp" and "a.tmpQx12Zy"
        // match, "a.tmp.bak" does not.
        if (at != std::string::npos && (name.size() == at + 4 || name.size() == at + 10))
            names.push_back(name);
    }
    // Directory iteration has no specified order; sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Read_Stream(FILE *stream)
{
    std::string text;
    if (!stream)
        return text;
    // Pending output has to reach the file, and the position has to be set, before a stream can
    // change from writing to reading.
    std::fflush(stream);
    std::rewind(stream);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        text.append(buffer, n);
    return text;
}

bool Write_Bytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

const char *Set_German_Numeric_Locale()
{
    // Systems spell the same locale differently. A failed setlocale changes nothing, so the next
    // name can simply be tried.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (const char *set = std::setlocale(LC_NUMERIC, name))
            return set;
    return nullptr;
}

bool Running_Under_CI()
{
    const char *ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

FILE *Stream_Of(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    if (f == nullptr)
        return nullptr;
    // A stream short of some bytes would hand the reader another input.
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        std::fclose(f);
        return nullptr;
    }
    std::rewind(f);
    return f;
}

std::string Written_Bytes(void (*write)(FILE *stream, const void *context), const void *context)
{
    FILE *f = std::tmpfile();
    // A visible text instead of "", so that a comparison cannot mistake the failure for a writer
    // that wrote nothing.
    if (f == nullptr)
        return "<no temporary file>";
    write(f, context);
    std::rewind(f);
    std::string bytes;
    // c is an int so that the byte 0xFF stays distinct from EOF.
    for (int c; (c = std::fgetc(f)) != EOF;)
        bytes += static_cast<char>(c);
    std::fclose(f);
    return bytes;
}

}  // namespace test_support

namespace test_support {

long Rgb_Picture::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return -1;
    // Rows are packed without padding: in a picture 4 pixels wide, (1, 2) starts at byte (2 x 4 +
    // 1) x 3 = 27.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return static_cast<long>(rgb[at]) << 16 | static_cast<long>(rgb[at + 1]) << 8 | rgb[at + 2];
}

bool Read_Png(const std::string &path, Rgb_Picture *picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // The format must be set before PNG_IMAGE_SIZE, which works out the buffer size from it and
    // the dimensions.
    image.format = PNG_FORMAT_RGB;
    picture->width = static_cast<int>(image.width);
    picture->height = static_cast<int>(image.height);
    picture->rgb.assign(PNG_IMAGE_SIZE(image), 0);
    // Row stride 0 asks libpng for tightly packed rows, the layout Pixel counts on.
    const bool ok = png_image_finish_read(&image, nullptr, picture->rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

std::string Keep_Picture(const std::string &path, const std::string &name)
{
    const std::filesystem::path folder = std::filesystem::path(WALL_BINARY_DIR) / "pictures";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path target = folder / name;
    // Overwrites the error of create_directories; if the folder could not be made, this copy fails
    // too and reports it.
    std::filesystem::copy_file(path, target, std::filesystem::copy_options::overwrite_existing, error);
    return error ? std::string() : target.string();
}

}  // namespace test_support

namespace test_support {

namespace {
[[noreturn]] void Abort_On_Dry_Queue()
{
    std::fprintf(stderr, "test: the scripted events ran out inside a sheet\n");
    std::abort();
}
}  // namespace

std::string Listing_Damage_Marks(const std::string &listing)
{
    std::string text;
    if (Render_Listing_Text(reinterpret_cast<const unsigned char *>(listing.data()), listing.size(), text) == 0)
        return "";
    std::string marks;
    // Each mark runs to the end of its line; on a last line without a break, substr stops at the
    // end of the text.
    for (size_t at = text.find("[!]"); at != std::string::npos; at = text.find("[!]", at + 1))
        marks += text.substr(at, text.find('\n', at) - at) + "\n";
    // Damage was reported but no mark found: the result must not be empty, since empty means a
    // whole listing.
    return marks.empty() ? "marks without a [!] line" : marks;
}

void Fail_On_Dry_Queue() { QVSSetCloseFct(Abort_On_Dry_Queue); }

namespace {
bool dry_exit_allowed = false;

void Fail_If_Dry_Closed()
{
    if (!Queue_Dry_Closed() || dry_exit_allowed)
        return;
    std::fprintf(stderr, "test: the scripted events ran out: the test program was cut short\n");
    std::fflush(stderr);
    // Replaces the exit code the program was ending with. Calling std::exit again from an exit
    // handler is undefined, and _Exit need not flush, hence the fflush above.
    std::_Exit(3);
}

// Registered before main. Exit handlers run in reverse order, so those registered later have
// already run when this one ends the process.
const bool dry_queue_guard_installed = (std::atexit(Fail_If_Dry_Closed), true);
}  // namespace

// Nothing here clears the flag again, so setting it outside a death test's child would switch the
// guard off for the rest of the program.
void Allow_Dry_Queue_Exit() { dry_exit_allowed = true; }

void Push_Click(int x, int y)
{
    Queue_Push({EVENT_MOUSE_DOWN, x, y, 1, ""});
    Queue_Push({EVENT_MOUSE_UP, x, y, 1, ""});
}

}  // namespace test_support
