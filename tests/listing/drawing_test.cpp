// Three small drawings written into listing fragments and compared byte for
// byte with the references in tests/data/listing (each shows one rule: the
// scales and the window, the rotation, the mirrored window); the values are
// worked out in tests/data/listing/README.md.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/output.h"
#include "listing/plot_shapes.h"
#include "listing/plot_symbols.h"
#include "listing/plot_text.h"
#include "tests/listing/plot_test_util.h"
#include "tests/test_support.h"

namespace {

using listing_test::Graphics;

std::string Reference(const char *name)
{
    return test_support::Read_Bytes(test_support::Data_Dir() + "/listing/" + name);
}

TEST_F(Graphics, ScaledDrawingWithCaption)
{
    Plot_Colour_Mode(0);
    Graphic_Captions captions{};
    std::strcpy(captions.line[0], "Ansicht");
    Begin_Listing_Graphic(out.f, 0, 0, 4, 2, 0.5, 0.25, 0, &captions);
    Plot_Line(0, 0, 4, 2);
    Plot_Filled_Rectangle(1, 0.5, 3, 1.5);
    Plot_Text_Format(2, 1, 0, 3, "N=%d", 12);
    Plot_Text_Format(2, 1, 2, 1, "M");
    File_Printf(out.f, " -1\n");
    const std::string expected = Reference("drawing_scale.rbl");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(out.Bytes(), expected);
}

TEST_F(Graphics, RotatedDrawing)
{
    Plot_Colour_Mode(0);
    Begin_Listing_Graphic(out.f, 0, 0, 4, 2, 1, 1, M_PI / 2, nullptr);
    Plot_Line(1, 0, 3, 2);
    Plot_Text_Rotated(4, 0, "A");
    Set_Text_Angle(M_PI / 2);
    Plot_Text_Centred_Rotated(0, 2, "B");
    Plot_Filled_Rectangle(0, 0, 2, 1);
    File_Printf(out.f, " -1\n");
    const std::string expected = Reference("drawing_rotated.rbl");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(out.Bytes(), expected);
}

TEST_F(Graphics, MirroredDrawing)
{
    Plot_Colour_Mode(0);
    Begin_Listing_Graphic(out.f, 0, 3, 4, 0, 1, 1, 0, nullptr);
    Plot_Support_Symbol(1, 0, 0, 0, 0, 0, 1.0);
    Set_Text_Angle(0.5);
    Plot_Text_Rotated(2, 1, "t");
    Plot_Filled_Rectangle(2, 1, 3, 2);
    File_Printf(out.f, " -1\n");
    const std::string expected = Reference("drawing_mirrored.rbl");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(out.Bytes(), expected);
}

}  // namespace
