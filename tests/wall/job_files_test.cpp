// The job's file names: patterns, the widest process numbers, refused input.
#include "wall/job_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct JobFiles : ::testing::Test {
    void TearDown() override { Reset_Job_File_Set_For_Tests(); }
};

TEST_F(JobFiles, NamesFromProcessAndPlotNumber)
{
    ASSERT_EQ(Build_Job_File_Set("WAND", 7, 12), 0);
    const Job_File_Set &f = Get_Job_File_Set();
    EXPECT_STREQ(f.model_file, "_07.INP");
    EXPECT_STREQ(f.listing, "_07.RBL");
    EXPECT_STREQ(f.error_file, "_07.ERR");
    EXPECT_STREQ(f.results, "_07.ERG");
    EXPECT_STREQ(f.position_file, "_07.TXT");
    EXPECT_STREQ(f.list_file, "~07.LST");
    EXPECT_STREQ(f.temp_file, "~07.TMP");
    EXPECT_STREQ(f.input_copy, "WAND~07.EIN");
    EXPECT_STREQ(f.output_copy, "WAND~07.AUS");
    EXPECT_STREQ(f.plot_file, "WAND0012.SPF");
    EXPECT_STREQ(f.lock_file, "_07.LCK");
}

TEST_F(JobFiles, WidestNumbersFitAndWiderAreRefused)
{
    ASSERT_EQ(Build_Job_File_Set("ABCDEFG", JOB_NN_MIN, -999), 0);
    EXPECT_STREQ(Get_Job_File_Set().listing, "_-99999.RBL");
    ASSERT_EQ(Build_Job_File_Set("ABCDEFG", JOB_NN_MAX, 2147483647), 0);
    EXPECT_STREQ(Get_Job_File_Set().error_file, "_999999.ERR");
    EXPECT_STREQ(Get_Job_File_Set().plot_file, "ABCDEFG2147483647.SPF");

  // Refused input leaves the names of the last good build.
    EXPECT_EQ(Build_Job_File_Set("ABCDEFG", JOB_NN_MAX + 1, 1), 1);
    EXPECT_EQ(Build_Job_File_Set("ABCDEFG", JOB_NN_MIN - 1, 1), 1);
    EXPECT_EQ(Build_Job_File_Set("ABCDEFGH", 1, 1), 1);
    EXPECT_STREQ(Get_Job_File_Set().error_file, "_999999.ERR");
}

TEST_F(JobFiles, EmptyBeforeTheFirstBuild)
{
    EXPECT_STREQ(Get_Job_File_Set().model_file, "");
    EXPECT_STREQ(Get_Job_File_Set().plot_file, "");
}

}  // namespace
