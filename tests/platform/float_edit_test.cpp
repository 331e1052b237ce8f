// The float short editor takes only a number that can stand: a NaN stored in
// a field would make every later comparison false, so a check could pass
// when it should fail; letters, an empty field or a value outside the
// field's range keep the value, and a note beside the box says why while
// the edit goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

void Push_Key(int key)
{
    Script_Event e;
    e.kind = EVENT_KEY;
    e.value = key;
    Queue_Push(e);
}

void Type(const char *text)
{
    for (const char *p = text; *p; ++p)
        Push_Key(static_cast<unsigned char>(*p));
    Push_Key(13);
}

// Whether a box of the note's pale paper is on the screen right of the
// editor box at (0, 20) of a "%10.2f" field (ten characters: 86 wide).
bool Note_Shown() { return Px_Screen_Pixel(95, 25) == Nearest_Color_Index(255, 255, 225); }

class FloatEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        Init_Grafik_Mode();
        // Placements worked out by hand in the fixed metrics (8n - 3); the
        // proportional font is checked in tests/platform/screen_test.cpp.
        Gui_Fixed_Metrics_For_Tests(1);
        test_support::Fail_On_Dry_Queue();  // an edit left waiting is a fault
    }
    void TearDown() override
    {
        Gui_Reset();
        Queue_Reset();
    }
};

TEST_F(FloatEdit, OnlyAFiniteNumberReplacesTheValue)
{
    struct Case {
        const char *typed;
        double expected;
    };
    // Written as "      3.00" (%10.2f), so ten characters can be typed.  A
    // refused text leaves the edit open: ESC ends it then.
    const Case cases[] = {
        {"inf", 3.0},   {"-inf", 3.0},   {"INFINITY", 3.0}, {"nan", 3.0},   {"-nan(1)", 3.0},
        {"1e999", 3.0}, {"-1e999", 3.0}, {"x", 3.0},        {"2,5", 2.5},   {"-1e-3", -0.001},
        {"12abc", 3.0}, {"0x10", 3.0},   {" 4.5 ", 4.5},    {"1,2,3", 3.0}, {"+7", 7.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Gui_Reset();
        Queue_Reset();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        double v = 3.0;
        Type(c.typed);
        const bool refused = c.expected == 3.0;
        if (refused)
            Push_Key(27);
        EXPECT_EQ(Short_Edit_Float(0, 20, "%10.2f", &v), refused ? 0 : 1);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_DOUBLE_EQ(v, c.expected);
        EXPECT_EQ(Queue_Size(), 0);
    }
}

// A field with a range: the value outside it, letters and an empty field
// each keep the old value and show the note; the next key takes the note
// down and edits on, a value within the range ends the edit.
TEST_F(FloatEdit, ARangedFieldRefusesWhatCannotBeTheFieldsValue)
{
    double t = 17.5;
    Set_Float_Input_Range(&t, "Wanddicke (Geschoss 2, Wandachse 2)", 0, 200, "cm");
    const std::string png = ::testing::TempDir() + "float_note.png";
    for (const char *typed : {"1e9", "abc", "", "-5", "200.1"}) {
        SCOPED_TRACE(typed);
        Type(typed);
        if (!*typed) {  // emptied with Backspace
            Queue_Reset();
            Push_Key(8);
            Push_Key(13);
        }
        // The note is on the screen while the editor waits for the next key.
        Script_Event shot;
        shot.kind = EVENT_SAVE_PNG;
        shot.text = png;
        Queue_Push(shot);
        Push_Key(27);
        EXPECT_EQ(Short_Edit_Float(0, 20, "%10.2f", &t), 0);
        EXPECT_DOUBLE_EQ(t, 17.5);
        EXPECT_FALSE(Note_Shown());  // the ESC took it down
        test_support::Rgb_Picture picture;
        ASSERT_TRUE(test_support::Read_Png(png, &picture));
        const long paper = picture.Pixel(95, 25), frame = picture.Pixel(90, 25);
        EXPECT_TRUE(paper > 0 && (paper >> 16) > 240 && ((paper >> 8) & 0xFF) > 240 && (paper & 0xFF) < 230)
            << std::hex << paper;
        EXPECT_TRUE((frame >> 16) > 150 && ((frame >> 8) & 0xFF) < 60) << std::hex << frame;  // red
        int ink = 0;  // four lines of text
        for (int y = 20; y < 20 + 4 * 14; ++y)
            for (int x = 95; x < 300; ++x)
                ink += picture.Pixel(x, y) == 0;
        EXPECT_GT(ink, 200);
    }
    // Bounds belong to the range; a good value after a refused one ends it.
    Type("200");
    EXPECT_EQ(Short_Edit_Float(0, 20, "%10.2f", &t), 1);
    EXPECT_DOUBLE_EQ(t, 200.0);
    Type("-1");
    Type("0");
    EXPECT_EQ(Short_Edit_Float(0, 20, "%10.2f", &t), 1);
    EXPECT_DOUBLE_EQ(t, 0.0);

    // Forgotten ranges: any finite number again.
    Clear_Float_Input_Ranges();
    Type("1e9");
    EXPECT_EQ(Short_Edit_Float(0, 20, "%10.2f", &t), 1);
    EXPECT_DOUBLE_EQ(t, 1e9);
}

}  // namespace

// A field shows the value it holds or says that it cannot: padding goes
// first, then decimals, then the field is filled with '*'; never are
// digits cut off (1e9 in "%6.2f" would read "100000").
TEST(FitFloatText, NeverShowsAnotherNumber)
{
    const struct {
        const char *format;
        double value;
        int width;
        const char *shown;
    } cases[] = {
        {"%6.2f", 5.0, 6, "  5.00"},     {"%6.2f", 1234.5, 6, "1234.5"},  {"%6.2f", 12345.678, 6, " 12346"},
        {"%6.2f", 1e9, 6, "******"},     {"%6.2f", -99.999, 6, "-100.0"}, {"%8.3f", 2.75, 0, "   2.750"},
        {"%5.2e", 123456.0, 5, "*****"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Fit_Float_Text(c.format, c.value, c.width), c.shown) << c.format << " " << c.value;
}
