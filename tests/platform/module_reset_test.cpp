// The registry of the modules' resets (platform/module_reset.h), and the
// check that no module forgets to register: every routine of the library
// sources named as a reset (a part Reset or Clear in its name, no
// arguments) is registered in its own file under its folder's library, is
// reached through a registered reset of the same file, or is one of the
// program's own routines listed below with the reason it is not a reset of
// the module's start.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/module_reset.h"
#include "tests/test_support.h"

namespace {

// --- The registry -------------------------------------------------------------

// Resets of made-up modules: each notes its name when it runs.
std::vector<std::string> &Ran()
{
    static std::vector<std::string> ran;
    return ran;
}
void Wall_Z() { Ran().push_back("wall/z"); }
void Common_A() { Ran().push_back("common/a"); }
void Common_B() { Ran().push_back("common/b"); }

// Registered in an order that is none of the run order.
const Module_Reset_Registration common_b("common", "tests/b.cpp", "Common_B", Common_B);
const Module_Reset_Registration wall_z("wall", "tests/z.cpp", "Wall_Z", Wall_Z);
const Module_Reset_Registration common_a("common", "tests/a.cpp", "Common_A", Common_A);

TEST(ModuleReset, AllLibrariesRunTopDownAndEachLibraryByModule)
{
    Ran().clear();
    const int ran = Reset_All_Libraries();
    EXPECT_EQ((std::vector<std::string>{"wall/z", "common/a", "common/b"}), Ran());

    int count = 0;
    const Module_Reset_Entry *entries = Registered_Module_Resets(&count);
    EXPECT_EQ(count, ran);
    // Whole libraries in the layering's order, the platform's own last.
    const char *const *libraries = Module_Reset_Libraries();
    int rank = 0;
    for (int i = 0; i < count; ++i) {
        while (libraries[rank] && std::strcmp(libraries[rank], entries[i].library) != 0)
            ++rank;
        ASSERT_NE(libraries[rank], nullptr) << entries[i].name << " of " << entries[i].library << " out of order";
        EXPECT_EQ(nullptr, std::strchr(entries[i].module, '/')) << entries[i].module;
    }
}

TEST(ModuleReset, OneLibraryRunsOnlyItsOwn)
{
    Ran().clear();
    EXPECT_EQ(1, Reset_Library("wall"));  // the platform tests link no module of the wall
    EXPECT_EQ((std::vector<std::string>{"wall/z"}), Ran());

    Ran().clear();
    const int common = Reset_Library("common");
    EXPECT_EQ(2, common);
    EXPECT_EQ((std::vector<std::string>{"common/a", "common/b"}), Ran());
    EXPECT_GT(Reset_Library("platform"), 0);  // the platform's own modules registered theirs
}

TEST(ModuleReset, UnknownLibraryIsRefusedAndNeverRun)
{
    int before = 0, after = 0;
    Registered_Module_Resets(&before);
    EXPECT_EQ(0, Register_Module_Reset("nowhere", "x.cpp", "Common_A", Common_A));
    EXPECT_EQ(0, Register_Module_Reset(nullptr, "x.cpp", "Common_A", Common_A));
    EXPECT_EQ(0, Register_Module_Reset("common", "x.cpp", "Common_A", nullptr));
    Registered_Module_Resets(&after);
    EXPECT_EQ(before, after);
    EXPECT_EQ(0, Reset_Library("nowhere"));
    EXPECT_EQ(0, Reset_Library(nullptr));
}

// --- Every reset of the library sources registered ----------------------------

// Routines whose names read as resets but that the program calls while it
// works: none puts a module back to its start, so none is registered.
struct Program_Routine {
    const char *name;
    const char *why;
};
const Program_Routine kProgramRoutines[] = {
    {"Float_Reset_Hook", "the hook the floating-point signal handler calls"},
    {"Clear_Call_Sometimes", "empties the stack of idle calls while the program runs"},
    {"Reset_Block_Count", "the count of live blocks: zeroed between tests, the frees of blocks that other modules "
                          "hold would count below zero"},
    {"Kit_Reset_Level_Colours", "resolves the level colours again for a new palette"},
    {"Clear_Table_Footnotes", "between two tables of a listing"},
    {"Paragraph_Reset", "the paragraph attributes back to the defaults, between two paragraphs"},
    {"Paragraph_Clear_Tabs", "the tabs of the current paragraph"},
    {"Clear_Tab_State", "between two tab lines of a listing"},
    {"Clear_Legend", "between two legends of a listing"},
    {"Clear_Literature", "between two literature registers of a listing"},
    {"Reset_Bounding_Box", "between two drawings of a listing"},
    {"Reset_Active_NAD", "loads the standard values into the active annex"},
    {"Clear_And_Frame", "clears and frames the object pane of the manager dialog"},
    {"Reset_Load_Cases_And_Groups", "the generator's first combination of a run"},
};

const char *const kLibraryFolders[] = {
    "platform", "common", "dialog", "listing", "actions", "annex", "checks", "material", "masonry", "wall",
};

struct Definition {
    std::string file;  // relative to the source folder
    std::string body;  // from the name to the closing brace
};

bool Names_A_Reset(const std::string &name)
{
    static const std::regex reset("(^|_)(Reset|Clear)(_|$)");
    return std::regex_search(name, reset);
}

// The body from `from` (at or before its opening brace) to its closing brace.
std::string Body_From(const std::string &text, size_t from)
{
    const size_t open = text.find('{', from);
    if (open == std::string::npos)
        return {};
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return text.substr(from, i + 1 - from);
    }
    return {};
}

struct Sources {
    std::map<std::string, Definition> resets;                      // by routine name
    std::map<std::string, std::vector<std::string>> registrations;  // routine -> "library file"
};

Sources Scan_Sources()
{
    namespace fs = std::filesystem;
    const fs::path root(WALL_SOURCE_DIR);
    // A definition at the start of a line: return type, the name, no
    // arguments, and its brace on the line or the next one.
    static const std::regex definition(
        R"re(^(?:static\s+|inline\s+)*[A-Za-z_][\w:<>*&\s]*?\b([A-Za-z_]\w*)\s*\(\s*(?:void)?\s*\)\s*(?:\{|$))re");
    static const std::regex registration(R"re(^\s*WALL_MODULE_RESET\(\s*"(\w+)"\s*,\s*(\w+)\s*\))re");
    Sources found;
    for (const char *folder : kLibraryFolders)
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(root / folder)) {
            if (!e.is_regular_file() || e.path().extension() != ".cpp")
                continue;
            const std::string file = fs::relative(e.path(), root).generic_string();
            if (file == "platform/module_reset.cpp")  // the registry's own routines run the resets
                continue;
            const std::string text = test_support::Read_Bytes(e.path().string());
            size_t at = 0;
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line); at += line.size() + 1) {
                std::smatch m;
                if (std::regex_search(line, m, registration)) {
                    found.registrations[m[2]].push_back(std::string(m[1]) + " " + file);
                    continue;
                }
                if (line.empty() || line.back() == ';' || !std::regex_search(line, m, definition) ||
                    !Names_A_Reset(m[1]))
                    continue;
                // The brace opens the body, not a declaration's next line.
                const size_t after = text.find_first_not_of(" \t\r\n", at + line.size());
                if (line.find('{') == std::string::npos && (after == std::string::npos || text[after] != '{'))
                    continue;
                found.resets[m[1]] = Definition{file, Body_From(text, at)};
            }
        }
    return found;
}

TEST(ModuleResetScan, EveryResetOfTheLibrariesIsRegisteredInItsOwnFile)
{
    const Sources sources = Scan_Sources();
    ASSERT_GT(sources.resets.size(), 50u) << "the scan found no reset routines in " << WALL_SOURCE_DIR;

    std::map<std::string, const Program_Routine *> program;
    for (const Program_Routine &r : kProgramRoutines)
        program[r.name] = &r;

    std::vector<std::string> registered;
    for (const auto &[name, definition] : sources.resets) {
        const std::string folder = definition.file.substr(0, definition.file.find('/'));
        const auto reg = sources.registrations.find(name);
        if (reg != sources.registrations.end()) {
            EXPECT_EQ(1u, reg->second.size()) << name << " is registered more than once";
            EXPECT_EQ(folder + " " + definition.file, reg->second.front())
                << name << " (" << definition.file << ") must be registered in its own file under \"" << folder << "\"";
            EXPECT_EQ(0u, program.count(name)) << name << " is registered and listed as the program's own";
            registered.push_back(name);
            continue;
        }
        if (program.count(name))
            continue;
        // Reached through a registered reset of its own file.
        bool reached = false;
        for (const auto &[other, other_definition] : sources.resets)
            if (other != name && other_definition.file == definition.file && sources.registrations.count(other) &&
                std::regex_search(other_definition.body, std::regex("\\b" + name + "\\s*\\(")))
                reached = true;
        EXPECT_TRUE(reached) << name << " (" << definition.file
                             << ") is a reset no library registers: add WALL_MODULE_RESET(\"" << folder << "\", "
                             << name << "); at the end of its file";
    }
    for (const auto &[name, where] : sources.registrations)
        EXPECT_EQ(1u, sources.resets.count(name))
            << where.front() << " registers " << name << ", which the scan finds defined nowhere as a reset";
    for (const Program_Routine &r : kProgramRoutines)
        EXPECT_EQ(1u, sources.resets.count(r.name)) << r.name << " is listed as the program's own but is gone";

    if (std::getenv("WALL_LIST_RESETS"))
        for (const std::string &name : registered)
            std::printf("%s %s\n", sources.resets.at(name).file.c_str(), name.c_str());
}

// The scan would pass over a tree it cannot read: it must see the routines
// of each kind it sorts.
TEST(ModuleResetScan, FindsEachKindOfRoutine)
{
    const Sources sources = Scan_Sources();
    for (const char *name : {"Reset_Calc_Wall_Module", "Gui_Reset", "Reset_Group_Names", "Paragraph_Reset"})
        EXPECT_EQ(1u, sources.resets.count(name)) << name;
    EXPECT_EQ(0u, sources.registrations.count("Reset_Group_Names"));  // reached through Reset_Action_Module
    EXPECT_EQ(1u, sources.registrations.count("Gui_Reset"));
}

}  // namespace
