// The listing's opening and page head: the contents entry, the page head of
// the wall listing (compared byte for byte with tests/data/listing/
// page_head_din.rbl), the product codes, the picture, material and third
// part variants, cleaning of outside texts, and the material lines.
#include <gtest/gtest.h>

#include <string>

#include "common/job_path.h"
#include "listing/page_head.h"
#include "tests/listing/listing_test_util.h"
#include "tests/test_support.h"

namespace {

using listing_test::Temp_Stream;

class PageHead : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Page_Head_For_Tests();
        Reset_Job_Path_State();
        asked.clear();
    }
    void TearDown() override
    {
        Reset_Page_Head_For_Tests();
        Reset_Job_Path_State();
    }
    static std::string asked;
    // The version reader of the tests: "1.00.00" for the wall program.
    static const char *Version(const char *product)
    {
        asked = product;
        return asked == "R7-KTR01" ? "1.00.00" : nullptr;
    }
    Temp_Stream out;
};
std::string PageHead::asked;

void Input_Data(FILE *stream, intptr_t) { std::fputs(" Eingabedaten\n", stream); }
void Loads(FILE *stream, intptr_t) { std::fputs(" Lasten\n", stream); }

// The page head as the wall listing fills it.
Page_Head Wall_Head(const char *subtitle)
{
    Page_Head head;
    Init_Page_Head(&head);
    head.title = "Bemessung einer Mauerwerkswand";
    head.subtitle = subtitle;
    head.picture_height = 3.0;
    head.reserved = 8.5;
    head.y_offset = -0.6;
    head.section_1 = Input_Data;
    head.section_3 = Loads;
    return head;
}

TEST_F(PageHead, OpenContinuedListing)
{
    const std::string dir = test_support::Scratch_Dir("open_listing");
    Set_Base_Path((dir + "/W1").c_str());
    FILE *listing = Open_Listing("_01.RBL", "A1", "Wand", 1);
    ASSERT_NE(listing, nullptr);
    std::fclose(listing);
    EXPECT_EQ(test_support::Read_Bytes(dir + "/W1_01.RBL"),
              "#RBL_setFlags 0x380\n#RBL_setLayout 0x1011\n#CONTENTS\n POS. A1: Wand \n");
    listing = Open_Listing("_01.RBL", "", nullptr, 0);
    ASSERT_NE(listing, nullptr);
    std::fclose(listing);
    EXPECT_EQ(test_support::Read_Bytes(dir + "/W1_01.RBL"),
              "#NEWPAGE\n#RBL_setFlags 0x380\n#RBL_setLayout 0x1011\n#CONTENTS\n \n");
    // The title comes from the position file: it cannot break the line.
    listing = Open_Listing("_01.RBL", "", "Wand\n#NEWPAGE«", 1);
    ASSERT_NE(listing, nullptr);
    std::fclose(listing);
    EXPECT_EQ(test_support::Read_Bytes(dir + "/W1_01.RBL"),
              "#RBL_setFlags 0x380\n#RBL_setLayout 0x1011\n#CONTENTS\n Wand#NEWPAGE \n");
    Set_Base_Path((dir + "/missing/W1").c_str());
    EXPECT_EQ(Open_Listing("_01.RBL", "A1", "Wand", 1), nullptr);
}

TEST_F(PageHead, WallListingHeadMatchesTheReference)
{
    Set_Program_Version_Reader(Version);
    const Page_Head head = Wall_Head("nach DIN 1053-100 (9.07)");
    EXPECT_EQ(Write_Page_Head(out.f, &head), 1);
    EXPECT_EQ(asked, "R7-KTR01");  // application number 101
    const std::string expected = test_support::Read_Bytes(test_support::Data_Dir() + "/listing/page_head_din.rbl");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(out.Bytes(), expected);
}

TEST_F(PageHead, EcSubtitleAndNoVersion)
{
    const Page_Head head = Wall_Head("nach EN 1996-1-1 (EC 6, 2.13), NA: Deutschland");
    EXPECT_EQ(Write_Page_Head(out.f, &head), 1);
    const std::string text = out.Bytes();
    EXPECT_NE(text.find("#SHOWTABLE\n1 1 0\n Bemessung einer Mauerwerkswand\n"
                        " nach EN 1996-1-1 (EC 6, 2.13), NA: Deutschland\n0 0 -1 -1\n"),
              std::string::npos);
    // Without a version reader the version line is left out.
    EXPECT_EQ(text.find("#RBL_storeYPosition 1\n"), std::string::npos);
    EXPECT_EQ(text.find('╬'), std::string::npos);
}

TEST(PageHeadCodes, ProductByApplicationNumber)
{
    const std::pair<int, const char *> rows[] = {
        {101, "R7-KTR01"}, {100, "R7-LIMES"}, {58, "R7-QLM58"}, {56, "R7-QLM56"}, {94, "R7-PRISM"}, {0, "R7-PRISM"},
    };
    for (const auto &row : rows)
        EXPECT_STREQ(Page_Head_Product_Code(row.first), row.second);
}

TEST_F(PageHead, ThirdPartVariants)
{
    Page_Head head;
    Init_Page_Head(&head);
    head.title = "T";
    EXPECT_EQ(head.picture_number, -1);
    EXPECT_EQ(head.third_part, 1);
    // No heading, no third section: nothing after the closing layout lines.
    EXPECT_EQ(Write_Page_Head(out.f, &head), 1);
    const std::string plain = out.Take();
    const std::string tail = "#RBL_setYPositionCM 4 0.0000\n#RBL_setMarginsCM 0x1 0.0000 0.0000\n";
    EXPECT_EQ(plain.substr(plain.size() - tail.size()), tail);
    EXPECT_NE(plain.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n"), std::string::npos);
    head.third_part = 0;
    head.section_3 = Loads;
    EXPECT_EQ(Write_Page_Head(out.f, &head), 0);
    const std::string none = out.Take();
    EXPECT_EQ(none.substr(none.size() - tail.size()), tail);
    // A heading without a section is still a closed block.
    head.third_part = 1;
    head.section_3 = nullptr;
    head.extra_heading = "Lasten\nzwei";
    EXPECT_EQ(Write_Page_Head(out.f, &head), 1);
    const std::string heading = out.Take();
    const std::string closed = tail + "#RBL_reserveSpaceCM 3.5000\n#SHOWTABLE\n1 0 0\n"
                                      " Lastenzwei\n0 0 -1 -1\n#END_OF_TEXT\n";
    EXPECT_EQ(heading.substr(heading.size() - closed.size()), closed);
}

TEST_F(PageHead, PicturesMaterialsAndBothSections)
{
    Page_Head head;
    Init_Page_Head(&head);
    head.picture_number = 7;
    head.picture_width = 4;
    head.picture_height = 3;
    head.second_picture = "WAND«";
    head.concrete = "C20/25";
    head.exposure_class = "XC1";
    head.section_1 = Input_Data;
    head.section_2 = Loads;
    head.third_part = 0;
    Write_Page_Head(out.f, &head);
    const std::string text = out.Bytes();
    EXPECT_NE(text.find("#RBL_resetMaxMargin\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 4.0 0 3.0\n"
                        "27 0.0 3.0 %FONT%\\QLM_007.OCM\n27 3.0 3.0 %FONT%\\WAND.OCM\n-1\n"
                        "#SHOWTABLE\n0 2 0\n Beton C20/25\n Expositionsklasse XC1\n"
                        "0 0 -1 -1\n#END_OF_TEXT\n"),
              std::string::npos);
    EXPECT_NE(text.find("#RBL_restoreYPosition 0\n#RBL_setMarginsChar 0x80001 1.0000 0 0 0\n"
                        "#RBL_resetMaxMargin\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Eingabedaten\n"
                        "#END_OF_TEXT\n#RBL_restoreYPosition 0\n"
                        "#RBL_setMarginsChar 0x80001 1.0000 0 0 0\n#RBL_setFlags 0x280\n"
                        "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Lasten\n#END_OF_TEXT\n"
                        "#RBL_setFlags 0x380\n"),
              std::string::npos);
}

TEST(MaterialLines, ConcreteSteelSafetyExposure)
{
    Material_Design design{};
    design.has_concrete = 1;
    design.concrete_class = 6;
    design.lightweight = 1;
    design.alpha = 0.85;
    design.steel_name = "B500A";
    design.steel_kind = 13;
    design.upper_steel_name = "B500B";
    design.gamma_steel = 1.15;
    design.gamma_concrete = 1.5;
    design.exposure = 2;
    design.exposure_names = "X0   XC1  XC2  ";
    design.exposure_count = 3;
    std::string concrete, below, above, safety, exposure;
    Make_Material_Lines(&design, 0, 1, 1, &concrete, &below, &above, &safety, &exposure);
    EXPECT_EQ(concrete, " LC16/18 (Leichtbeton), ║ = 0.85");
    EXPECT_EQ(below, "B500A (Materialdaten s.u.)");
    EXPECT_EQ(above, "");
    EXPECT_EQ(safety, " └╬\\s╬r = 1.15, └╬\\c╬r = 1.50");
    EXPECT_EQ(exposure, " XC2  ");
    design.lightweight = 0;
    design.concrete_name = "C30/37";
    design.concrete_kind = 30;
    design.alpha_excluded[1] = 1;
    design.exposure = 3;  // beyond the table: no text
    Make_Material_Lines(&design, 1, 1, 1, &concrete, &below, &above, nullptr, &exposure);
    EXPECT_EQ(concrete, "C30/37 (Materialdaten s.u.)");
    EXPECT_EQ(below, " unten:B500A");
    EXPECT_EQ(above, " oben: B500B");
    EXPECT_EQ(exposure, "");
    Make_Material_Lines(&design, 0, 0, 1, &concrete, nullptr, nullptr, &safety, nullptr);
    EXPECT_EQ(safety, " └╬\\c╬r = 1.50");
}

}  // namespace
