// A listing fragment as the wall listing writes one when the calculation
// stopped: contents entry, layout calls, a remarks paragraph, the error file
// copied in with its note, and a check paragraph with a tab stop.  Compared
// byte for byte with tests/data/listing/stopped_fragment.rbl (code page 437).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/errors.h"
#include "common/job_path.h"
#include "common/output.h"
#include "listing/listing_format.h"
#include "listing/paragraph.h"
#include "platform/widget_library.h"
#include "tests/test_support.h"

namespace {

TEST(ListingFragment, StoppedCalculationMatchesTheReference)
{
    Paragraph_Writer_Reset_For_Tests();
    Reset_Job_Path_State();
    const std::string dir = test_support::Scratch_Dir("fragment");
    Set_Base_Path((dir + "/W1").c_str());

    FILE *err = Open_Error_File("_01.ERR");
    ASSERT_NE(err, nullptr);
    Error_File_Line(err, 1, "╬H*** EINGABEFEHLER ***╬r: Wanddicke d = 0");
    Error_File_Line(err, 1, "╬H*** PROGRAMMABBRUCH ***╬r: Wandabmessungen überprüfen");

    FILE *listing = Open_In_Base_Path("_01.RBL", "w");
    ASSERT_NE(listing, nullptr);
    RBL_Write_Contents(listing, "12", "Wand im EG");
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
    RBL_setLayout(listing, 4113);

    Paragraph_Set_Font(5);
    Paragraph_Printf(listing, "╬HBemerkungen╬r\n");
    Paragraph_Set_Font(5);
    Paragraph_Add_Space(0.3);
    Paragraph_Printf(listing, "Die Wand wurde nicht berechnet.\n");
    Paragraph_End(listing);

    RBL_setYPositionCM(listing, 1, -0.5f);
    File_Printf(listing, "%s", RBL_PLAIN_FRAME_HEAD);
    Copy_Error_File_With_Note(listing, err);
    std::fclose(err);
    RBL_Write_Set_Y_Position(listing, 257, -0.5);
    RBL_setMarginsCM(listing, 1, 0, 0);

    Paragraph_Set_Tab(2, 8);
    Paragraph_Printf(listing, "N╬\\Ed╬r╬t= %.2f kN/m\n", 12.5);
    Paragraph_Printf(listing, "Ausnutzung U = %.3f %s 1", 1.0, Relation_Sign_LE(1.0f, 1.0f));
    Paragraph_End(listing);
    std::fclose(listing);

    const std::string expected = test_support::Read_Bytes(test_support::Data_Dir() + "/listing/stopped_fragment.rbl");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(test_support::Read_Bytes(dir + "/W1_01.RBL"), expected);
    Paragraph_Writer_Reset_For_Tests();
    Reset_Job_Path_State();
}

}  // namespace
