// The manager's args block "NACHWEISE-ARGS" and state block
// "NACHWEISE-STATE": minimal blocks read and written, the texts bounded by
// their fields, damaged blocks refused or kept as far as they were read,
// every cut read without harm; the help key and the annotation switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "checks/check_catalogue.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "checks/generation_rules.h"
#include "checks/host_interface.h"
#include "common/block_refusal.h"
#include "checks/manager/manager_settings.h"
#include "tests/test_support.h"

namespace {

// The tests change values that belong to the whole process: limits, file names, the help key and
// the annotation switch. TearDown puts them back after each test, also after a failed one, so the
// order of the tests does not matter.
class Manager_Settings_Test : public ::testing::Test {
protected:
    void TearDown() override
    {
        Reset_Manager_Settings_For_Tests();
        Reset_Generation_Rules_For_Tests();
        Reset_Host_Interface_For_Tests();
        Reset_Check_Settings();
        Set_Catalogue_File_Name(nullptr);
        Set_Factor_File_Name(nullptr);
    }
};

TEST_F(Manager_Settings_Test, ArgsBlockOfTheDefaultsAndItsOneLineForm)
{
    // Null arguments stand for the defaults: flags 0 and -1 in each of the eight numbers after
    // them.
    const std::string text =
        test_support::Written_Bytes([](FILE *f) { EXPECT_EQ(checks::Write_Manager_Args(f, nullptr), 1); });
    EXPECT_EQ(text, "\nNACHWEISE-ARGS 0\n0\n-1 -1 -1 -1\n-1 -1 -1 -1\n");
    EXPECT_EQ(checks::Write_Manager_Args(nullptr, nullptr), 0);
    // The second form has no leading line break and puts all nine numbers on one line. Both must
    // read the same, so the reader may not depend on how the numbers are spread over lines.
    for (const std::string &block : {text, std::string("NACHWEISE-ARGS 0\n0 -1 -1 -1 -1 -1 -1 -1 -1\n")}) {
        FILE *f = test_support::Stream_Of(block);
        Check_Manager_Args *args = checks::Read_Manager_Args(f);
        std::fclose(f);
        ASSERT_NE(args, nullptr);
        EXPECT_EQ(args->flags, 0u);
        EXPECT_EQ(args->check, -1);
        EXPECT_EQ(args->generation_rule, -1);
        for (int r : args->reserved)
            EXPECT_EQ(r, -1);
        EXPECT_EQ(args->type_filter, nullptr);
        Free_If_Set(args);
    }
    // Null is allowed, so a caller can release the result of a refused read without asking first.
    Free_If_Set(nullptr);
}

// Only its address matters: a filter that is set lets the test show that it is neither written nor
// read back.
int Filter(int) { return 1; }

TEST_F(Manager_Settings_Test, ArgsRoundTripWithoutTheFilterAndDamagedBlocksGiveNone)
{
    // The two flags together are written as the decimal number 2050, which is 2048 + 2.
    Check_Manager_Args args = {MANAGER_NO_NEW_CHECK | MANAGER_NO_GENERATION_RULES, 3, 1, 2, 4, {5, 6, 7, 8}, Filter};
    const std::string text = test_support::Written_Bytes([&](FILE *f) { checks::Write_Manager_Args(f, &args); });
    EXPECT_EQ(text, "\nNACHWEISE-ARGS 0\n2050\n3 1 2 4\n5 6 7 8\n");
    FILE *f = test_support::Stream_Of(text);
    Check_Manager_Args *back = checks::Read_Manager_Args(f);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->flags, 2050u);
    EXPECT_EQ(back->generation_rule, 4);
    EXPECT_EQ(back->reserved[3], 8);
    EXPECT_EQ(back->type_filter, nullptr);  // a host's function never comes from a file
    Free_If_Set(back);

    // In turn: nothing at all, the keyword of the other block, too few numbers, a letter in place
    // of the fifth number, and a last number beyond the 2147483647 that a 32-bit int can hold.
    for (const char *damaged :
         {"", "NACHWEISE-STATE 0\n0 1 2 3 4 5 6 7 8\n", "NACHWEISE-ARGS 0\n0 1 2 3\n",
          "NACHWEISE-ARGS 0\n0 1 2 3 x 5 6 7 8\n", "NACHWEISE-ARGS 0\n0 1 2 3 4 5 6 7 99999999999\n"}) {
        SCOPED_TRACE(damaged);
        f = test_support::Stream_Of(damaged);
        EXPECT_EQ(checks::Read_Manager_Args(f), nullptr);
        std::fclose(f);
        // A refused block (one with the keyword) goes back as read while the
        // host writes the defaults it goes on with.
        const bool refused = std::string(damaged).find("NACHWEISE-ARGS") != std::string::npos;
        // The first two inputs hold no args block, so they give no arguments but do not count as
        // refused either; the other three do.
        EXPECT_EQ(Check_Manager_Block_Refusal(CHECK_MANAGER_ARGS_BLOCK).refused, refused ? 1 : 0);
        const std::string written =
            test_support::Written_Bytes([](FILE *out) { checks::Write_Manager_Args(out, nullptr); });
        if (refused) {
            // The input starts at the keyword, and the writer puts its usual line break in front
            // of the kept block.
            EXPECT_EQ(written, "\n" + std::string(damaged));
        }
        // Without this the block kept from one round would still be there in the next and be
        // written in place of the defaults.
        Forget_Kept_Check_Manager_Blocks();
    }
    EXPECT_EQ(checks::Read_Manager_Args(nullptr), nullptr);
    // The text ends in "8" and a line break. The longest cut loses only the line break and still
    // holds all the numbers; one character less ends after "7 " and must give null.
    for (size_t length = 0; length < text.size(); length++) {
        f = test_support::Stream_Of(text.substr(0, length));
        Check_Manager_Args *cut = checks::Read_Manager_Args(f);
        std::fclose(f);
        // The last number may be cut short and still read (it is "8" whole
        // only at the end); everything shorter is refused.
        if (length + 1 < text.size()) {
            EXPECT_EQ(cut, nullptr) << length;
        }
        Free_If_Set(cut);
    }
}

TEST_F(Manager_Settings_Test, HelpKeyAndAnnotationSwitch)
{
    EXPECT_STREQ(checks::Get_Manager_Help_Key(), "XNCHW_GLOBAL");
    // Null is turned down with a null result, and the key stays as it was, which the next line
    // checks.
    EXPECT_EQ(checks::Set_Manager_Help_Key(nullptr), nullptr);
    EXPECT_STREQ(checks::Get_Manager_Help_Key(), "XNCHW_GLOBAL");
    const std::string long_key(60, 'K');
    // The setter returns the key as stored, so the cut shows at once: of 60 characters 49 remain.
    EXPECT_EQ(std::string(checks::Set_Manager_Help_Key(long_key.c_str())), std::string(49, 'K'));
    EXPECT_EQ(Get_Annotation_Switch(), 0);
    // The switch keeps the number it is given; 2 is not reduced to 1.
    Set_Annotation_Switch(2);
    EXPECT_EQ(Get_Annotation_Switch(), 2);
}

// In order: the feature flags, the four limits, the annotation switch, the five generation
// defaults, the standard rule, the catalogue and factor file names, the linear calculation, the
// help key, the collective limit and the program name. Texts stand between « and », so an empty
// one still holds its place.
const char kStartState[] =
    "\nNACHWEISE-STATE 0\n31\n3000 3000 2000 100\n0\n0 0 1 1 1\n0\n«nachweis.def»\n«nachweis.val»\n1\n"
    "«XNCHW_GLOBAL»\n-1\n«»\n";

TEST_F(Manager_Settings_Test, StateBlockOfTheStartValuesReadsBack)
{
    const Check_Manager_Settings start = Start_Check_Manager_Settings();
    const std::string text =
        test_support::Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_Check_Manager_State(f, &start), 1); });
    EXPECT_EQ(text, kStartState);
    EXPECT_EQ(Write_Check_Manager_State(nullptr, &start), 0);
    FILE *f = test_support::Stream_Of(text);
    // A write without settings gives 0 and leaves the stream where it was, so the read below still
    // starts at the block.
    EXPECT_EQ(Write_Check_Manager_State(f, nullptr), 0);
    // Starts out all zero and not with the start values, so that each value checked below must
    // have come from the block.
    Check_Manager_Settings back{};
    EXPECT_EQ(Read_Check_Manager_State(f, &back), 1);
    EXPECT_EQ(Read_Check_Manager_State(f, nullptr), 0);
    EXPECT_EQ(Read_Check_Manager_State(nullptr, &back), 0);
    std::fclose(f);
    EXPECT_EQ(back.feature_flags, 31);
    EXPECT_EQ(back.stored_rule_limit, 3000);
    EXPECT_EQ(back.enumeration_limit, 3000);
    EXPECT_EQ(back.second_limit, 2000);
    EXPECT_EQ(back.generate_now_limit, 100);
    EXPECT_EQ(back.annotations_enabled, 0);
    // The five defaults stand in the block as 0 0 1 1 1, so indices 0 and 1 are off and 2 to 4 are
    // on.
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(back.generation_defaults[i], i >= 2 ? 1 : 0);  // both signs, leading unfavourable, main
    EXPECT_EQ(back.standard_rule_for_new_checks, 0);
    EXPECT_STREQ(back.catalogue_file_name, "nachweis.def");
    EXPECT_STREQ(back.factor_file_name, "nachweis.val");
    EXPECT_EQ(back.linear_calculation, 1);
    EXPECT_STREQ(back.help_key, "XNCHW_GLOBAL");
    EXPECT_EQ(back.collective_limit, -1);
    EXPECT_STREQ(back.program_name, "");
    // A block stored with one sign keeps it: the start value is not forced
    // onto a model that holds its own.
    std::string one_sign = kStartState;
    // Only the third of the five numbers changes, from 1 to 0. The record is then filled with
    // start values that hold 1 there, so a 0 after reading can come only from the block.
    one_sign.replace(one_sign.find("0 0 1 1 1"), 9, "0 0 0 1 1");
    f = test_support::Stream_Of(one_sign);
    back = Start_Check_Manager_Settings();
    ASSERT_EQ(Read_Check_Manager_State(f, &back), 1);
    std::fclose(f);
    EXPECT_EQ(back.generation_defaults[2], 0);
    // Applying the snapshot must not bring the 1 back either, so the live value is asked for as
    // well.
    ASSERT_EQ(Set_Check_Manager_Settings(&back), 1);
    int d[5];
    Get_Generation_Defaults(&d[0], &d[1], &d[2], &d[3], &d[4]);
    EXPECT_EQ(d[2], 0);
    Reset_Generation_Rules_For_Tests();
}

TEST_F(Manager_Settings_Test, StateTextsKeepTheirFieldsAndDamageIsReported)
{
    Check_Manager_Settings s = Start_Check_Manager_Settings();
    // Both texts are longer than the live values take: the snapshot holds 45 and 40 characters,
    // while applying it cuts them to 43 and 32, as the last test shows. Reading a file and writing
    // it again therefore loses nothing.
    const std::string program(45, 'P');
    const std::string factor(40, 'f');
    std::strcpy(s.program_name, program.c_str());
    std::strcpy(s.factor_file_name, factor.c_str());
    s.collective_limit = 250;
    s.generation_defaults[0] = 1;
    const std::string text = test_support::Written_Bytes([&](FILE *f) { Write_Check_Manager_State(f, &s); });
    FILE *f = test_support::Stream_Of(text);
    Check_Manager_Settings back = Start_Check_Manager_Settings();
    ASSERT_EQ(Read_Check_Manager_State(f, &back), 1);
    std::fclose(f);
    EXPECT_EQ(std::string(back.program_name), program);  // 45 characters whole in the snapshot
    EXPECT_EQ(std::string(back.factor_file_name), factor);
    EXPECT_EQ(back.collective_limit, 250);
    EXPECT_EQ(back.generation_defaults[0], 1);

    // A help key of 60 characters in a file keeps 49.
    std::string long_key = std::string(kStartState);
    // Replaces the 12 characters between the quotes. The reader has to pass over the 11 that do
    // not fit and go on behind the closing quote, or the next number would be read from the rest
    // of the key.
    long_key.replace(long_key.find("XNCHW_GLOBAL"), 12, std::string(60, 'H'));
    f = test_support::Stream_Of(long_key);
    back = Start_Check_Manager_Settings();
    EXPECT_EQ(Read_Check_Manager_State(f, &back), 1);
    std::fclose(f);
    EXPECT_EQ(std::string(back.help_key), std::string(49, 'H'));
    EXPECT_EQ(back.collective_limit, -1);  // the fields behind stay in step

    // A text without its opening byte, a cut after the linear-calculation
    // switch, a missing number: each refuses the block, the snapshot stays
    // as it was, and the block goes back as read at the next write.
    std::string unquoted = std::string(kStartState);
    unquoted.replace(unquoted.find("«nachweis.def»"), 14, "x");
    const std::string start = kStartState;
    // The second input stops just before the help key. The third has a letter where the second
    // limit should be.
    const std::string damaged[] = {unquoted, start.substr(0, start.find("«XNCHW")),
                                   "\nNACHWEISE-STATE 0\n31\n3000 x 2000 100\n"};
    for (const std::string &bytes : damaged) {
        SCOPED_TRACE(bytes);
        f = test_support::Stream_Of(bytes);
        back = Start_Check_Manager_Settings();
        // A name that is neither the start value nor in the block: a partial read would change it,
        // and so would a fall back to the start values, and the comparison of the bytes below
        // notices both.
        std::strcpy(back.catalogue_file_name, "eigene.def");
        const Check_Manager_Settings before = back;
        EXPECT_EQ(Read_Check_Manager_State(f, &back), 0);
        std::fclose(f);
        EXPECT_EQ(std::memcmp(&back, &before, sizeof back), 0);
        EXPECT_EQ(Check_Manager_Block_Refusal(CHECK_MANAGER_STATE_BLOCK).refused, 1);
        // The snapshot is unchanged since the refusal, so the writer returns the kept bytes,
        // damage included. The user's file survives being opened and saved.
        EXPECT_EQ(test_support::Written_Bytes([&](FILE *out) { Write_Check_Manager_State(out, &back); }), bytes);
        // One changed field is enough to end that: the kept bytes no longer stand for what the
        // host holds.
        back.collective_limit = 7;  // an edit: the snapshot is written
        EXPECT_NE(test_support::Written_Bytes([&](FILE *out) { Write_Check_Manager_State(out, &back); }), bytes);
    }

    // The result of the read is left open, since this loop asks only that no cut does harm. The
    // name must end within 45 characters wherever the text stops, and strnlen does not look past
    // the field even if the end were missing.
    for (size_t length = 0; length < text.size(); length++) {
        f = test_support::Stream_Of(text.substr(0, length));
        back = Start_Check_Manager_Settings();
        Read_Check_Manager_State(f, &back);
        std::fclose(f);
        ASSERT_LE(strnlen(back.program_name, sizeof back.program_name), 45u) << length;
    }
}

// Applying a snapshot: limits normalised (50 raised to the generate-now
// limit 100), a 45-character program name cut to 43, a 40-character factor
// file name cut to 32, a catalogue name with a path refused with one line.
TEST_F(Manager_Settings_Test, ApplyingASnapshotCutsAndRefusesAsTheLiveValuesAllow)
{
    Reset_Generation_Rules_For_Tests();
    Check_Manager_Settings s = Start_Check_Manager_Settings();
    // The live values are read before anything is applied, to show that they begin with the same
    // values as a fresh snapshot.
    Check_Manager_Settings live{};
    ASSERT_EQ(Get_Check_Manager_Settings(&live), 1);
    EXPECT_EQ(live.stored_rule_limit, 3000);
    EXPECT_EQ(live.second_limit, 2000);
    EXPECT_EQ(live.generation_defaults[3], 1);
    EXPECT_STREQ(live.catalogue_file_name, "nachweis.def");
    EXPECT_STREQ(live.help_key, "XNCHW_GLOBAL");
    EXPECT_EQ(live.collective_limit, -1);

    // Below the generate-now limit of 100, so applying raises it to 100. The other limits are
    // already at least 100 and come through unchanged.
    s.stored_rule_limit = 50;
    s.feature_flags = 7;
    s.generation_defaults[0] = 1;
    s.linear_calculation = 0;
    s.annotations_enabled = 1;
    s.collective_limit = 300;
    std::strcpy(s.program_name, std::string(45, 'P').c_str());
    std::strcpy(s.factor_file_name, std::string(40, 'f').c_str());
    // The folder in front of the name is what gets it refused: only a plain file name is taken.
    std::strcpy(s.catalogue_file_name, "..\\andere\\nachweis.def");
    // 49 characters are the most the live key holds, so this one must arrive whole.
    std::strcpy(s.help_key, std::string(49, 'H').c_str());
    testing::internal::CaptureStdout();
    // The result is 1 although one name is refused: that field is passed over with a line on the
    // output, and all the others are applied.
    ASSERT_EQ(Set_Check_Manager_Settings(&s), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(
        out, "NACHWEISE-STATE: Katalogdatei \"..\\andere\\nachweis.def\" nicht übernommen: kein einfacher Dateiname\n");
    // Null gives 0 in both directions. The live values are read again only after this, so they
    // also show that these calls changed nothing.
    EXPECT_EQ(Set_Check_Manager_Settings(nullptr), 0);
    EXPECT_EQ(Get_Check_Manager_Settings(nullptr), 0);

    ASSERT_EQ(Get_Check_Manager_Settings(&live), 1);
    EXPECT_EQ(live.stored_rule_limit, 100);
    EXPECT_EQ(live.enumeration_limit, 3000);
    EXPECT_EQ(live.second_limit, 2000);
    EXPECT_EQ(live.generate_now_limit, 100);
    EXPECT_EQ(live.feature_flags, 7);
    // The snapshot is spread over several places. Some values are therefore checked twice or at
    // their source, in the global variables and through the getters, and not only in the snapshot
    // read back.
    EXPECT_EQ(Check_Feature_Flags, 7);
    EXPECT_EQ(live.generation_defaults[0], 1);
    EXPECT_EQ(linear_calc, 0);
    EXPECT_EQ(Get_Annotation_Switch(), 1);
    EXPECT_EQ(live.collective_limit, 300);
    EXPECT_EQ(std::string(live.program_name), std::string(43, 'P'));
    // The cut happens when the snapshot is applied, not when it is read: the 40 characters in s
    // become 32 here, as the 45 of the program name become 43.
    EXPECT_EQ(std::string(Get_Factor_File_Name()), std::string(32, 'f'));
    EXPECT_STREQ(Get_Catalogue_File_Name(), "nachweis.def");  // kept
    EXPECT_EQ(std::string(checks::Get_Manager_Help_Key()), std::string(49, 'H'));
}

}  // namespace
