// The calculation-and-listing driver on whole walls: the order of the
// listing file, its result codes, the error table after a stopped
// calculation with the user's wind protocol kept in the model, a listing
// that cannot be opened or written, the closing chapters, and the
// extremization protocol after the results.
#include "wall/listing/listing_driver.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "common/memory.h"
#include "masonry/design_options.h"
#include "platform/file_replace.h"
#include "tests/test_support.h"
#include "tests/wall/listing_test_util.h"
#include "wall/model/wall_model.h"

using listing_test::Count;

namespace {

bool Exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class ListingDriver : public ::testing::Test {
protected:
    Wall_Model &w = The_Wall_Model;
    std::string dir;
    void SetUp() override
    {
        dir = listing_test::Set_Up_Job("listing_driver");
        Default_Wall_Model(&w);
        w.wind_mode_transverse = w.wind_mode_longitudinal = 2;   // typed: no wind tool
    }
    void TearDown() override { listing_test::Reset_Modules(); }
    std::string Listing() { return test_support::Read_Bytes(dir + "_01.RBL"); }
    std::string Errors() { return test_support::Read_Bytes(dir + "_01.ERR"); }
    // A wall whose input check stops: the middle wall line needs both spans.
    void Input_Error() { w.span[0] = w.span[1] = 0.0; }
    // The part of the listing from the results up to the closing chapters.
    static std::string Results_Part(const std::string &listing)
    {
        const size_t from = listing.find("Extremale Bemessungsgr");
        return from == std::string::npos ? std::string() : listing.substr(from);
    }
};

TEST_F(ListingDriver, ResultsListingInItsOrder)
{
    w.print_control.conclusion = 1;
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    const std::string l = Listing();
    // Continued listing: the contents line first, no new page.
    EXPECT_EQ(l.find("#NEWPAGE"), std::string::npos);
    const size_t contents = l.find("#CONTENTS\n"), title = l.find(" Bemessung einer Mauerwerkswand\n"),
                 norm = l.find(" nach DIN 1053-100 (9.07)\n"), extremes = l.find("Extremale Bemessungsgr"),
                 tables = l.find("Nachweis bei zentrischer und exzentrischer Druckbeanspruchung\n"),
                 location = l.find("Nachweise am Wandkopf\n"), conclusion = l.find(" Fazit\n");
    ASSERT_NE(contents, std::string::npos);
    EXPECT_LT(contents, title);
    EXPECT_LT(title, norm);
    EXPECT_LT(norm, extremes);
    EXPECT_LT(extremes, tables);
    EXPECT_LT(tables, location);
    ASSERT_NE(conclusion, std::string::npos);
    EXPECT_LT(location, conclusion);
    EXPECT_EQ(Count(l, "PROGRAMMABBRUCH"), 0);
    // No chapters the switches leave off (both off for a new wall).
    EXPECT_EQ(Count(l, "Vorschriften"), 0);
    EXPECT_EQ(Count(l, "Vorbemerkungen"), 0);
    EXPECT_STREQ(Norm_Title(), "nach DIN 1053-100 (9.07)");
}

TEST_F(ListingDriver, StoppedCalculationListsTheErrorTableAndKeepsTheWindProtocol)
{
    Input_Error();
    w.print_control.wind_protocol = 2;
    w.print_control.standards = 1;
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    EXPECT_EQ(w.print_control.wind_protocol, 2);
    const std::string l = Listing();
    const size_t error = l.find(" ╬H*** EINGABEFEHLER ***╬r: ");
    ASSERT_NE(error, std::string::npos);
    EXPECT_EQ(Count(l, "Extremale Bemessungsgr"), 0);
    // The error table is closed, and the standards follow it.
    const size_t end = l.find("#END_OF_TEXT\n", error), standards = l.find(" Vorschriften\n");
    EXPECT_NE(end, std::string::npos);
    EXPECT_LT(end, standards);
    // The error file keeps the findings without its end line.
    EXPECT_EQ(Count(Errors(), "#END_OF_TEXT"), 0);
}

TEST_F(ListingDriver, KeptErrorFileWritesNoListing)
{
    Input_Error();
    EXPECT_EQ(Calc_And_List_Wall(&w, 1, 0), LISTING_NONE);
    EXPECT_EQ(access((dir + "_01.RBL").c_str(), F_OK), -1);
    const std::string e = Errors();
    ASSERT_GE(e.size(), 13u);
    EXPECT_EQ(e.substr(e.size() - 13), "#END_OF_TEXT\n");
    EXPECT_EQ(Count(e, "EINGABEFEHLER"), 1);
}

TEST_F(ListingDriver, MissingErrorFileGivesItsOwnLineAndResult)
{
    // The error file cannot be created where a folder of its name stands.
    ASSERT_EQ(mkdir((dir + "_01.ERR").c_str(), 0700), 0);
    Input_Error();
    w.print_control.wind_protocol = 1;
    EXPECT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_NO_ERROR_TABLE);
    EXPECT_EQ(w.print_control.wind_protocol, 1);
    EXPECT_EQ(Count(Listing(), " ╬H*** PROGRAMMABBRUCH ***╬r: Fehlerdatei nicht verfügbar\n"), 1);
}

// The listing is written beside its place and renamed in only when whole:
// whatever fails leaves the previous listing as it was, no temporary, and
// the reason with the listing's path for the message.
TEST_F(ListingDriver, ListingThatCannotBeOpenedOrWritten)
{
    const std::string listing = dir + "_01.RBL";
    const std::string previous = "#CONTENTS\n vorige Berechnung \n";
    // A folder in the listing's place is refused, not written beside.
    ASSERT_EQ(mkdir(listing.c_str(), 0700), 0);
    EXPECT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_NONE);
    EXPECT_EQ(Last_Listing_Failures().listing, "not a regular file: " + listing);
    EXPECT_TRUE(test_support::Temporaries_In(dir).empty());
    ASSERT_EQ(rmdir(listing.c_str()), 0);

    // A file-size limit below the listing's size (SIGXFSZ ignored, as the
    // program does): a write fails midway; so does a full disk.
    ASSERT_TRUE(test_support::Write_Bytes(listing, previous));
    struct rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit small = {4096, limit.rlim_max};
    void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = Calc_And_List_Wall(&w, 0, 0);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(result, LISTING_NONE);
    EXPECT_EQ(Last_Listing_Failures().listing, "File too large: " + listing);
    EXPECT_TRUE(Listing() == previous);
    EXPECT_TRUE(test_support::Temporaries_In(dir).empty());
    Replace_File_Fail_Writes(ENOSPC, 10000);
    EXPECT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_NONE);
    Replace_File_Fail_Writes(0, 0);
    EXPECT_EQ(Last_Listing_Failures().listing, "No space left on device: " + listing);
    EXPECT_TRUE(Listing() == previous);
    EXPECT_TRUE(test_support::Temporaries_In(dir).empty());

    // A stale temporary of a killed run is no obstacle (its job removes
    // it), and a whole listing replaces the previous one, keeping its mode.
    ASSERT_TRUE(test_support::Write_Bytes(listing + ".tmp", "halb geschrieben"));
    ASSERT_EQ(chmod(listing.c_str(), 0640), 0);
    EXPECT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    EXPECT_EQ(Last_Listing_Failures().listing, "");
    EXPECT_GT(Listing().size(), 4096u);
    EXPECT_EQ(Listing().find(previous), std::string::npos);
    struct stat st{};
    ASSERT_EQ(stat(listing.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(test_support::Temporaries_In(dir), std::vector<std::string>{"_01.RBL.tmp"});
    unlink((listing + ".tmp").c_str());

    // A write-protected listing stays as it is, mode and all.
    ASSERT_TRUE(test_support::Write_Bytes(listing, previous));
    ASSERT_EQ(chmod(listing.c_str(), 0444), 0);
    EXPECT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_NONE);
    EXPECT_EQ(Last_Listing_Failures().listing, "write-protected: " + listing);
    EXPECT_TRUE(Listing() == previous);
    ASSERT_EQ(stat(listing.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_TRUE(test_support::Temporaries_In(dir).empty());
    ASSERT_EQ(chmod(listing.c_str(), 0644), 0);
}

// A symbolic link at the listing or the error file is never written
// through: the file it points to outside the job folder stays, and so does
// the link; the error file's refusal leaves the listing to be written.
TEST_F(ListingDriver, LinksAreNotWrittenThrough)
{
    const std::string outside = test_support::Scratch_Dir("listing_driver_outside") + "/kept";
    ASSERT_TRUE(test_support::Write_Bytes(outside, "fremd\n"));
    ASSERT_EQ(symlink(outside.c_str(), (dir + "_01.RBL").c_str()), 0);
    EXPECT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_NONE);
    EXPECT_EQ(Last_Listing_Failures().listing, "a symbolic link, not written through: " + dir + "_01.RBL");
    ASSERT_EQ(unlink((dir + "_01.RBL").c_str()), 0);

    ASSERT_EQ(unlink((dir + "_01.ERR").c_str()), 0);  // written by the run above
    ASSERT_EQ(symlink(outside.c_str(), (dir + "_01.ERR").c_str()), 0);
    Input_Error();
    EXPECT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_NO_ERROR_TABLE);
    EXPECT_EQ(Last_Listing_Failures().error_file, "a symbolic link, not written through: " + dir + "_01.ERR");
    EXPECT_EQ(Count(Listing(), "Fehlerdatei nicht verfügbar"), 1);
    // A dangling link makes nothing where it points.
    ASSERT_EQ(unlink((dir + "_01.ERR").c_str()), 0);
    ASSERT_EQ(symlink((outside + ".new").c_str(), (dir + "_01.ERR").c_str()), 0);
    EXPECT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_NO_ERROR_TABLE);
    EXPECT_FALSE(Exists(outside + ".new"));
    EXPECT_EQ(test_support::Read_Bytes(outside), "fremd\n");
    EXPECT_TRUE(test_support::Temporaries_In(dir).empty());
}

TEST_F(ListingDriver, ExtremizationProtocolRunLeavesTheResultsAsTheyWere)
{
    w.print_control.extremization_protocol = 0;
    w.print_control.conclusion = 1;
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    const std::string without = Results_Part(Listing());
    const double u = w.res_max_utilisation;
    w.print_control.extremization_protocol = 1;
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    const std::string with = Results_Part(Listing());
    ASSERT_FALSE(without.empty());
    // The protocol follows the results, which are the same; writing it left
    // the model's results as they were.
    ASSERT_GT(with.size(), without.size());
    EXPECT_EQ(with.substr(0, without.size()), without);
    EXPECT_NE(with.find(" Protokoll der Schnittgrößenextremierung\n", without.size()), std::string::npos);
    EXPECT_DOUBLE_EQ(w.res_max_utilisation, u);
}

TEST_F(ListingDriver, ConclusionShowsTheCalculationsMaximumWhateverIsListed)
{
    // The new wall's horizontal load of 10 kN (variable, leading at 1.5)
    // with every vertical load but the permanent slab and self-weight left
    // out gives N_Ed 48.35 kN with M_Ed 10.07 kNm at mid-height: its
    // buckling fails ("max M_s + min N").  Without it the wall passes and
    // the conclusion shows its maximum.
    w.perpendicular_on = 0;
    w.print_control.conclusion = 1;
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    const size_t at = Listing().find("Maximale Ausnutzung");
    ASSERT_NE(at, std::string::npos);
    const std::string with_tables = Listing().substr(at, 40);
    w.print_control.check_tables = 0;
    w.print_control.extreme_check_results = 0;
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    const std::string l = Listing();
    EXPECT_EQ(Count(l, "Nachweise am Wandkopf"), 0);
    EXPECT_EQ(l.substr(l.find("Maximale Ausnutzung"), 40), with_tables);
    char expected[64];
    std::snprintf(expected, sizeof expected, "U╬\\max╬r = %.3lf \n", w.res_max_utilisation);
    EXPECT_EQ(Count(l, expected), 1);
    EXPECT_GT(w.res_max_utilisation, 0.1);
}

TEST_F(ListingDriver, RemarksBeforeThePageHead)
{
    // Only blanks: not empty, so its chapter is written.
    w.print_control.remarks = Tagged_Strdup(__FILE__, __LINE__, "remarks", "   ");
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    std::string l = Listing();
    const size_t remarks = l.find("╬HVorbemerkungen\n");
    ASSERT_NE(remarks, std::string::npos);
    EXPECT_LT(remarks, l.find(" Bemessung einer Mauerwerkswand\n"));
    EXPECT_NE(l.find("   \n", remarks), std::string::npos);
    Tagged_Free(__FILE__, __LINE__, "remarks", w.print_control.remarks);
    w.print_control.remarks = Tagged_Strdup(__FILE__, __LINE__, "remarks", "");
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    EXPECT_EQ(Count(Listing(), "Vorbemerkungen"), 0);
    Tagged_Free(__FILE__, __LINE__, "remarks", w.print_control.remarks);

    // The listing's markup byte in a remark is the user's text, not a code:
    // it is written as its stand-in, and the rest of the listing keeps its
    // styles (no heading begun by the remark).
    w.print_control.remarks = Tagged_Strdup(__FILE__, __LINE__, "remarks", "Wand ╬H laut Plan ╬r");
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    l = Listing();
    EXPECT_EQ(Count(l, "Wand ╫H laut Plan ╫r"), 1);
    EXPECT_EQ(Count(l, "Wand ╬"), 0);
}

TEST_F(ListingDriver, StandardsAndAnnexParametersByDesignCode)
{
    w.print_control.standards = 1;
    w.print_control.annex_parameters = 1;
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    std::string l = Listing();
    // Under DIN 1053-100: no annex parameters, the two DIN standards.
    EXPECT_EQ(Count(l, "Parameter des nationalen Anhangs"), 0);
    const size_t table = l.find("#SHOWTABLE\n1 0 0\n Vorschriften\n0 0 -1 -1\n");
    ASSERT_NE(table, std::string::npos);
    const std::string body = l.substr(table);
    EXPECT_NE(body.find("DIN 1055-100"), std::string::npos);
    EXPECT_LT(body.find("DIN 1055-100"), body.find("DIN 1053-100"));
    EXPECT_EQ(Count(body, "\n\n"), 2);

    w.norm_choice = 1;
    w.situation = 1;
    ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), LISTING_WRITTEN);
    l = Listing();
    EXPECT_STREQ(Norm_Title(), "nach EN 1996-1-1 (EC 6, 2.13), NA: Deutschland");
    EXPECT_EQ(Count(l, " nach EN 1996-1-1 (EC 6, 2.13), NA: Deutschland\n"), 1);
    EXPECT_EQ(Count(l, "Parameter des nationalen Anhangs"), 1);
    EXPECT_LT(l.find("Parameter des nationalen Anhangs"), l.find(" Vorschriften\n"));
}

TEST_F(ListingDriver, NormTitleIsBoundedWhateverTheAnnexName)
{
    w.norm_choice = 1;
    w.situation = 1;
    ASSERT_NE(Get_EC6_Params(), nullptr);   // the annex list and "Deutschland"
    const std::string long_name(400, 'N');
    Set_Active_NAD_Name(long_name.c_str());
    Calc_And_List_Wall(&w, 0, 0);
    const std::string title = Norm_Title();
    EXPECT_EQ(title.rfind("nach EN 1996-1-1 (EC 6, 2.13), NA: NNN", 0), 0u) << title;
    EXPECT_LT(title.size(), 160u);
}

}  // namespace
