// The plot file: header and tables of both variants, the entity section of
// one drawing (compared byte for byte with tests/data/listing/
// plot_file.spf), the attribute setters, closing and failing streams.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "listing/plot_file.h"
#include "listing/plot_shapes.h"
#include "listing/plot_text.h"
#include "tests/listing/plot_test_util.h"
#include "tests/test_support.h"

namespace {

using listing_test::Graphics;
using listing_test::Temp_Stream;

// The number of lines from the line after head up to the next line that
// begins with '-' or '*'.
int Lines_After(const std::string &text, const std::string &head)
{
    std::istringstream lines(text.substr(text.find(head + "\n") + head.size() + 1));
    std::string line;
    int n = 0;
    while (std::getline(lines, line) && !line.empty() && line[0] != '-' && line[0] != '*')
        ++n;
    return n;
}

TEST_F(Graphics, OneDrawingMatchesTheReference)
{
    const std::string path = test_support::Scratch_Dir("plot_file") + "/W10001.SPF";
    FILE *plot = Open_Plot_File(path.c_str());
    ASSERT_NE(plot, nullptr);
    // The window (-1, -1) .. (4, 3) with the unit 2: the drawing is 10 x 8
    // plot units, the origin 1 x 2 = 2 from its lower left corner, the scale
    // text 1:(100 / 2).
    EXPECT_EQ(Begin_Plot_Entities_Colour(plot, -1, -1, 4, 3, 2, 0, "Wand %d", 1), 0);
    EXPECT_EQ(Get_Plot_State().plot, plot);
    Set_Plot_Pen(8);
    Plot_Line(0, 0, 4, 0);
    Plot_Text(1, 1, "A");
    Set_Plot_Filling(2);
    Plot_Filled_Rectangle(0, 0, 1, 1);
    EXPECT_EQ(Set_Plot_Layer(7), 4);  // clamped to the last layer
    EXPECT_EQ(Close_Plot_File(), 0);
    EXPECT_EQ(Get_Plot_State().plot, nullptr);
    EXPECT_EQ(Close_Plot_File(), 0);  // a second close does nothing
    const std::string expected = test_support::Read_Bytes(test_support::Data_Dir() + "/listing/plot_file.spf");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(test_support::Read_Bytes(path), expected);
}

TEST_F(Graphics, HeaderTableCounts)
{
    Temp_Stream colour, grey;
    Write_Plot_Header(colour.f, "T", 0, 0, 1, 1);
    const std::string c = colour.Bytes();
    EXPECT_EQ(Lines_After(c, "-pens 42"), 42);
    EXPECT_EQ(Lines_After(c, "-fillings 18"), 18);
    EXPECT_EQ(Lines_After(c, "-fonts 12"), 12);
    Write_Plot_Header_Grey(grey.f, "T", 0, 0, 1, 1);
    const std::string g = grey.Bytes();
    EXPECT_EQ(Lines_After(g, "-pens 43"), 43);
    EXPECT_EQ(Lines_After(g, "-fillings 8"), 8);
    EXPECT_EQ(Lines_After(g, "-linetypes 5"), 5);
    EXPECT_NE(g.find(" 42  0.0001 5\n\n-linetypes 5\n0 0 1\n"), std::string::npos);
    EXPECT_NE(g.find("\n  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n"), std::string::npos);
    EXPECT_NE(g.find("\n 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"), std::string::npos);
    EXPECT_NE(g.find("\n 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"
                     " 7 0.000000 1   0 10000.000000 1 4\n"),
              std::string::npos);
}

TEST_F(Graphics, AttributeSetters)
{
    EXPECT_EQ(Set_Plot_Pen(100), 41);
    EXPECT_EQ(Set_Plot_Pen(-2), 0);
    EXPECT_EQ(Set_Plot_Filling(-3), -1);
    EXPECT_EQ(Set_Plot_Filling(30), 17);
    EXPECT_EQ(Set_Plot_Linetype(4), 3);
    EXPECT_EQ(Set_Plot_Linetype(-1), 0);
    EXPECT_EQ(Set_Plot_Font(12), 11);
    EXPECT_EQ(Set_Plot_Layer(-1), 0);  // no plot stream: nothing written
}

TEST_F(Graphics, BeginWithoutAStreamOnlySetsTheUnit)
{
    EXPECT_EQ(Begin_Plot_Entities(nullptr, 0, 0, 1, 1, 5, 0, "x", Write_Plot_Header), 0);
    EXPECT_EQ(Get_Plot_State().plot, nullptr);
    EXPECT_EQ(Get_Plot_State().plot_unit, 5.0);
    EXPECT_EQ(Begin_Plot_Entities_Grey(nullptr, 0, 0, 1, 1, 1, 0, "Wand %d", 12), 7);
    // A title beyond the 255-byte buffer is cut.
    const std::string title(300, 't');
    EXPECT_EQ(Begin_Plot_Entities_Colour(nullptr, 0, 0, 1, 1, 1, 0, "%s", title.c_str()), 254);
    Temp_Stream plot;
    Begin_Plot_Entities_Colour(plot.f, 0, 0, 1, 1, 1, 0, "%s\n%s", title.c_str(), "x");
    EXPECT_EQ(plot.Bytes().substr(0, 21 + 254 + 1), "vrix-DrawPage (1.0)A\n" + std::string(254, 't') + "\n");
    Get_Plot_State().plot = nullptr;
}

TEST_F(Graphics, FailingPlotStreamIsReported)
{
    FILE *full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(Write_Plot_Header(full, "T", 0, 0, 1, 1), -1);
    EXPECT_EQ(Begin_Plot_Entities_Grey(full, 0, 0, 1, 1, 1, 0, "T"), -1);
    EXPECT_EQ(Plot_Line(0, 0, 1, 1), -1);  // the listing is absent, the plot fails
    EXPECT_EQ(Set_Plot_Layer(1), -1);
    EXPECT_EQ(Close_Plot_File(), -1);  // closes the stream
    EXPECT_EQ(Get_Plot_State().plot, nullptr);
}

}  // namespace
