// Runs the test host (tests/checks/host/test_host.cpp), which drives the
// framework end to end and checks its own results, and compares its
// listing with the fixture checked by hand (tests/data/checks/host/
// listing.txt, its working in README.md there).  A changed listing is
// written beside the fixture as listing.txt.new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/test_support.h"

namespace {

TEST(Test_Host, DrivesTheFrameworkEndToEnd)
{
    const std::string out = test_support::Scratch_Dir("test_host");
    const std::string command = std::string(WALL_BINARY_DIR) + "/checks_test_host " + out + " > " + out +
                                "/stdout.txt 2> " + out + "/stderr.txt";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << test_support::Read_Bytes(out + "/stderr.txt");
    const std::string listing = test_support::Read_Bytes(out + "/listing.txt");
    ASSERT_FALSE(listing.empty());
    EXPECT_EQ(test_support::Listing_Damage_Marks(listing), "");
    const std::string fixture = test_support::Data_Dir() + "/checks/host/listing.txt";
    const std::string expected = test_support::Read_Bytes(fixture);
    if (listing != expected)
        test_support::Write_Bytes(fixture + ".new", listing);
    EXPECT_TRUE(listing == expected) << "the listing differs from the fixture: see " << fixture << ".new";
}

}  // namespace
