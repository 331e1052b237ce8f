// Every block of the framework and its catalogue under a German locale (a
// decimal comma for the C library): read from the same bytes and written
// again, each gives what it gives in the C locale, so a model file moves
// between installations unchanged.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "actions/action_records.h"
#include "actions/actions_file.h"
#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/checks_block.h"
#include "checks/factor_tables.h"
#include "checks/load_case_factors.h"
#include "checks/manager/manager_settings.h"
#include "common/number_text.h"
#include "tests/test_support.h"

namespace {

// Both passes take their input through this, byte for byte, so a difference in the output can come
// only from reading or writing the numbers.
std::string Fixture(const std::string &name) { return test_support::Read_Bytes(test_support::Data_Dir() + "/" + name); }

// What each block reads from its fixture and writes again, in turn.
std::string Read_And_Write_Everything()
{
    std::string out;
    // Runs one block through a read and a write and appends the written bytes to out. The stream
    // is closed before write runs, so the writer can work only from what the reader left in
    // memory. If no stream can be made, the failure is recorded and that block is missing from the
    // result.
    auto through = [&out](const std::string &bytes, auto read, auto write) {
        FILE *f = test_support::Stream_Of(bytes);
        EXPECT_NE(f, nullptr);
        if (!f)
            return;
        read(f);
        std::fclose(f);
        out += test_support::Written_Bytes(write);
    };
    // The catalogue: its decimal-only numbers and its factors.
    Free_Check_Catalogue();
    // The catalogue is freed just before, so the second pass has to parse the file again under its
    // own locale.
    EXPECT_EQ(Read_Check_Catalogue(), 1);
    for (int id : {101, 202, 303}) {
        const Check_Type_Record *t = Find_Check_Type(id);
        EXPECT_NE(t, nullptr) << id;
        if (t)
            out += std::to_string(t->material) + " " + Shortest_Real_Text(t->characteristic_factor) + "\n";
    }
    through(
        Fixture("checks/checks_v5.txt"), [](FILE *f) { EXPECT_EQ(Read_Checks_Block(f), 1); },
        [](FILE *f) { Write_Checks_Block(f); });
    through(
        Fixture("actions/v7.txt"), [](FILE *f) { EXPECT_EQ(Read_Actions_Block(f), 1); },
        [](FILE *f) { Write_Actions_Block(f); });
    // The reader lambda sets this pointer and the writer lambda takes it up, which works because
    // through finishes the read before it writes.
    Action_Manager_Args *args = nullptr;
    through(
        Fixture("actions/args.txt"), [&args](FILE *f) { EXPECT_NE(args = actions::Read_Manager_Args(f), nullptr); },
        [&args](FILE *f) { actions::Write_Manager_Args(f, args); });
    Free_Manager_Args(args);
    Action_Manager_Settings state{};
    through(
        Fixture("actions/state.txt"), [&state](FILE *f) { EXPECT_EQ(Read_Manager_State(f, &state), 1); },
        [&state](FILE *f) { Write_Manager_State(f, &state); });
    // This block has no fixture: its input is written from the start settings under the locale of
    // the pass, then read back into the same record and written once more.
    Check_Manager_Settings settings = Start_Check_Manager_Settings();
    through(
        test_support::Written_Bytes([&settings](FILE *f) { Write_Check_Manager_State(f, &settings); }),
        [&settings](FILE *f) { EXPECT_EQ(Read_Check_Manager_State(f, &settings), 1); },
        [&settings](FILE *f) { Write_Check_Manager_State(f, &settings); });
    Load_Case_Factor_Record *factors = nullptr;
    // Under a decimal comma the C library's strtod stops at the point and would make 0 of 0.3625;
    // the exact comparison below catches that in the pass where it happens.
    through(
        " 2 0\n 3 0.3625 1.50\n 4 0.90 1.354\n", [&factors](FILE *f) { factors = Read_Load_Case_Factors(f, nullptr); },
        [&factors](FILE *f) { Write_Load_Case_Factors(f, factors); });
    EXPECT_NE(factors, nullptr);
    if (factors) {
        EXPECT_EQ(factors->rows[0].psi, 0.3625);
    }
    Free_Load_Case_Factors(factors);
    return out;
}

TEST(Locale_Blocks, EveryBlockAndTheCatalogueReadTheSameUnderAGermanLocale)
{
    // Has to stand before the first pass, since both passes read the catalogue through this
    // folder.
    setenv("WALL_PRIVATE_DATA", (test_support::Data_Dir() + "/checks").c_str(), 1);
    testing::internal::CaptureStderr();  // the catalogue's help-file line
    testing::internal::CaptureStdout();
    const std::string in_c = Read_And_Write_Everything();
    // Clears what the first pass loaded, so that the second cannot write out records left over
    // from the first.
    Free_All_Checks();
    Reset_Action_Module();
    Reset_Check_Settings();
    bool german = test_support::Set_German_Numeric_Locale() != nullptr;
    const std::string in_german = german ? Read_And_Write_Everything() : in_c;
    // Put back before any check can leave the test, because the locale belongs to the whole
    // process and later tests would inherit it.
    std::setlocale(LC_NUMERIC, "C");
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    Free_All_Checks();
    Reset_Action_Module();
    Reset_Check_Settings();
    Free_Check_Catalogue();
    Reset_Load_Factor_Tables();
    unsetenv("WALL_PRIVATE_DATA");
    // FAIL and GTEST_SKIP both return from the test, so they stand after the captures have ended
    // and the clean-up is done.
    if (!german) {
        if (test_support::Running_Under_CI())
            FAIL() << "no German locale: scripts/install_deps.sh generates de_DE.UTF-8";
        GTEST_SKIP() << "no German locale installed";
    }
    // Equality alone would also hold if both passes read nothing, so known numbers are looked for
    // first. The leading line break places these two lines after the one of type 101: they belong
    // to 202 and 303.
    EXPECT_NE(in_c.find("\n16 1\n63 0.9\n"), std::string::npos) << in_c;  // "016" is sixteen; a factor 0.9
    EXPECT_NE(in_c.find(" 3 0.3625 1.50\n"), std::string::npos) << in_c;
    EXPECT_EQ(in_german, in_c);
}

}  // namespace
