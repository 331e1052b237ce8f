// Helpers shared by the test programs.
#include "tests/test_support.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#ifdef WALL_TEST_MESSAGES
#include "dialog/messages.h"

namespace {

// As the program does at start: the memory stops tell the user through the
// message system.  Test programs below the message system keep the default.
const bool memory_hook_installed = (Install_Message_Memory_Hook(), true);

}  // namespace
#endif

namespace test_support {

std::string Data_Dir() { return std::string(WALL_SOURCE_DIR) + "/tests/data"; }

std::string Install_Dir() { return std::string(WALL_SOURCE_DIR) + "/data"; }

std::string Scratch_Dir(const std::string &name)
{
    static std::atomic<int> counter{0};
    std::filesystem::path dir = std::filesystem::path(WALL_BINARY_DIR) / "scratch" /
        (name + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string Read_Bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Write_Bytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace test_support
