// The "#WINDSHEET" block of the model file: the text of both side sets, the
// round trip of two different rows, values kept whole, and what older,
// cut, damaged and newer blocks leave behind.
#include "wall/model/wind_block.h"
#include "wall/sheets/wind_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/block_refusal.h"
#include "platform/gui_library.h"
#include "wall/forces/wind_load.h"
#include "wall/model/wall_model.h"
#define WALL_TEST_RECORDS_WIND
#include "tests/test_records.h"
#include "tests/test_support.h"

namespace {

class WindBlock : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        if (file_)
            std::fclose(file_);
        Reset();
    }
    static void Reset()
    {
        Wind_Reset_For_Tests();
        Wind_Start_Sets(&The_Wall_Model.wind);
        Message_Log_Clear();
    }
    // A stream holding the text, at its start.
    FILE *With(const std::string &text)
    {
        if (file_)
            std::fclose(file_);
        file_ = test_support::Stream_Of(text);
        EXPECT_NE(file_, nullptr);
        return file_;
    }
    std::string Written()
    {
        if (file_)
            std::fclose(file_);
        file_ = std::tmpfile();
        EXPECT_EQ(Write_Windsheet(file_, &The_Wall_Model.wind), 0);
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;)
            text.push_back(static_cast<char>(c));
        std::rewind(file_);
        return text;
    }
    std::string Rest()
    {
        std::string text;
        for (int c; (c = std::fgetc(file_)) != EOF;)
            text.push_back(static_cast<char>(c));
        return text;
    }
    FILE *file_ = nullptr;
};

const char START_LINE[] = " 0 1 3 1 1 1 0.39 60.00 1.000 0.39 0.58 0.73 18.00 15.00 12.00 6.00 3.00 3.50 5.00\n";

bool Same(const Wind_Sheet_Data &a, const Wind_Sheet_Data &b) { return Same_Wind_Set(a, b); }

using test_support::Replaced;

TEST_F(WindBlock, StartValuesText)
{
    EXPECT_EQ(Written(),
              std::string("\n#WINDSHEET\n") + START_LINE + START_LINE + " 1\n 1 1 0.000000\n 1 1 0.000000\n 0\n");
}

TEST_F(WindBlock, BothSetsRoundTrip)
{
    Wind_Sheet_Data &t = The_Wall_Model.wind.transverse, &l = The_Wall_Model.wind.longitudinal;
    t.edited = 1;
    t.wind_zone = 3;
    t.terrain = 0;
    t.qb_from_zone = 0;
    t.q_b = 0.47;
    t.altitude = 1234.5;
    t.altitude_factor = 1.435;
    t.building_height = 24.25;
    t.area_length = 7.5;
    t.surface = 2;
    t.chosen_zone = 3;
    t.base_height = 1.25;
    l.terrain = 5;
    l.factor_from_altitude = 0;
    l.building_depth = 9.75;
    l.area_bottom = -1.5;
    l.surface = 0;
    l.chosen_zone = 2;
    l.base_height = 0.333333;
    const std::string text = Written();
    EXPECT_NE(text.find("\n#WINDSHEET\n 1 3 0 0 1 1 0.47 1234.50 1.435 0.39"), std::string::npos);
    EXPECT_NE(text.find(" 2 3 1.250000\n 0 2 0.333333\n 0\n"), std::string::npos);

    // Both rows come back as they were; the longitudinal one, whose flag
    // was clear, counts as edited since it holds values of its own.
    Wind_Sheet_Data want_t = t, want_l = l;
    want_l.edited = 1;
    Wind_Reset_For_Tests();
    Wind_Start_Sets(&The_Wall_Model.wind);
    std::string with_tail = "ITEM 20\n" + text + " 42\n";
    EXPECT_EQ(Read_Windsheet(With(with_tail), &The_Wall_Model.wind), 1);
    EXPECT_TRUE(Same(The_Wall_Model.wind.transverse, want_t));
    EXPECT_TRUE(Same(The_Wall_Model.wind.longitudinal, want_l));
    // The model reader goes on behind the block.
    EXPECT_EQ(Rest(), "\n 42\n");
    EXPECT_TRUE(Message_Log().empty());
    // A calculation of the transverse side leaves the longitudinal row as
    // read (it used to be overwritten by the transverse one at every save).
    double pressure = 0, suction = 0;
    Calc_Wind_Load(&The_Wall_Model, 1, &pressure, &suction);
    EXPECT_EQ(The_Wall_Model.wind.longitudinal.terrain, 5);
    EXPECT_EQ(The_Wall_Model.wind.longitudinal.building_depth, 9.75);
    // Rows of equal values keep their flags as stored.
    Wind_Reset_For_Tests();
    Wind_Start_Sets(&The_Wall_Model.wind);
    The_Wall_Model.wind.transverse.edited = 1;
    const std::string equal = Written();
    Wind_Reset_For_Tests();
    Wind_Start_Sets(&The_Wall_Model.wind);
    EXPECT_EQ(Read_Windsheet(With(equal), &The_Wall_Model.wind), 1);
    EXPECT_EQ(The_Wall_Model.wind.transverse.edited, 1);
    EXPECT_EQ(The_Wall_Model.wind.longitudinal.edited, 0);
}

// Values with more decimals than the block's formats are written whole and
// read back as the same doubles; ordinary values keep their bytes.
TEST_F(WindBlock, ValuesAreKeptWhole)
{
    The_Wall_Model.wind.transverse.building_depth = 12.345;
    The_Wall_Model.wind.transverse.altitude_factor = 1.2345;
    The_Wall_Model.wind.longitudinal.base_height = 1e-7;
    const std::string text = Written();
    EXPECT_NE(text.find(" 1.2345 0.39 0.58 0.73 18.00 15.00 12.345 "), std::string::npos) << text;
    EXPECT_NE(text.find(" 1 1 1e-07\n"), std::string::npos) << text;
    Wind_Reset_For_Tests();
    Wind_Start_Sets(&The_Wall_Model.wind);
    EXPECT_EQ(Read_Windsheet(With(text), &The_Wall_Model.wind), 1);
    EXPECT_EQ(The_Wall_Model.wind.transverse.building_depth, 12.345);
    EXPECT_EQ(The_Wall_Model.wind.transverse.altitude_factor, 1.2345);
    EXPECT_EQ(The_Wall_Model.wind.longitudinal.base_height, 1e-7);
}

TEST_F(WindBlock, NoBlockReadsNothing)
{
    The_Wall_Model.wind.transverse.terrain = 4;
    const Wind_Sheet_Data t = The_Wall_Model.wind.transverse, l = The_Wall_Model.wind.longitudinal;
    Read_Windsheet(With("#OTHER\n 1 2 3\n"), &The_Wall_Model.wind);
    EXPECT_TRUE(Same(The_Wall_Model.wind.transverse, t));
    EXPECT_TRUE(Same(The_Wall_Model.wind.longitudinal, l));
}

TEST_F(WindBlock, OlderBlockWithoutExtension)
{
    The_Wall_Model.wind.transverse.surface = 2;
    The_Wall_Model.wind.transverse.chosen_zone = 3;
    The_Wall_Model.wind.transverse.base_height = 4;
    The_Wall_Model.wind.transverse.edited = 1;
    std::string line = " 1 2 0 1 1 1 0.47 60.00 1.000 0.47 0.58 0.73 20.00 15.00 12.00 6.00 3.00 3.50 5.00\n";
    // Without any extension number, and with the extension 0.
    for (const std::string &end : {std::string(""), std::string(" 0\n")}) {
        Read_Windsheet(With("\n#WINDSHEET\n" + line + line + end), &The_Wall_Model.wind);
        EXPECT_EQ(The_Wall_Model.wind.transverse.wind_zone, 2);
        EXPECT_EQ(The_Wall_Model.wind.transverse.terrain, 0);
        EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.building_height, 20);
        EXPECT_EQ(The_Wall_Model.wind.transverse.edited, 1);  // as stored
        EXPECT_EQ(The_Wall_Model.wind.transverse.surface, 2);
        EXPECT_EQ(The_Wall_Model.wind.transverse.chosen_zone, 3);
        EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.base_height, 4);
    }
    EXPECT_TRUE(Message_Log().empty());
}

TEST_F(WindBlock, NewerBlockWarnsOnceAndKeepsWhatWasRead)
{
    std::string text = Written();
    text.replace(text.size() - 3, 3, " 2\n 7 8 9\n");
    Wind_Reset_For_Tests();
    Wind_Start_Sets(&The_Wall_Model.wind);
    Read_Windsheet(With(text), &The_Wall_Model.wind);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].title, "Versionskonflikt");
    EXPECT_EQ(Message_Log_Text(), "Der eingelesene Datensatz wurde mit einer neueren\n"
                                  "Programmversion erzeugt. Bitte überprüfen Sie die\n"
                                  "Eingabedaten gründlich!\n");
    EXPECT_EQ(The_Wall_Model.wind.transverse.surface, 1);
    EXPECT_EQ(The_Wall_Model.wind.longitudinal.chosen_zone, 1);
    EXPECT_EQ(Rest(), "\n 7 8 9\n");
}

// A damaged block is refused whole: the sets stay as they were, the
// refusal names the reason and the line, the model reader goes on behind
// the block's tokens, the next write gives the block back as read, and
// the wind tool gives no loads from values the user never gave.
TEST_F(WindBlock, DamagedBlocksAreRefusedAndTheSetsStay)
{
    const std::string whole = Written();
    const size_t second = whole.find('\n', 12) + 1;  // the longitudinal row
    struct Case {
        const char *what;
        std::string text;
        int line;
    } cases[] = {
        {"letter in a number", Replaced(whole, " 0 1 3 1 1 1 0.39", " 0 1 x 1 1 1 0.39"), 3},
        {"cut short", whole.substr(0, 40), 4},  // " 42" read in, the end of the file next
        {"a word", Replaced(whole, " 1 1 1 0.39 60.00", " 1 1 1 nix 60.00"), 3},
        {"a word starting like one", Replaced(whole, " 1 1 1 0.39 60.00", " 1 1 1 info 60.00"), 3},
        {"too large", Replaced(whole, " 1 1 1 0.39 60.00", " 1 1 1 1e999 60.00"), 3},
        {"too long", Replaced(whole, " 1 1 1 0.39 60.00", " 1 1 1 " + std::string(450, '0') + "1 60.00"), 3},
        {"integer too large", Replaced(whole, " 0 1 3 1 1 1 0.39", " 0 1 99999999999 1 1 1 0.39"), 3},
        {"a depth of nan", whole.substr(0, second) + Replaced(whole.substr(second), " 15.00 ", " nan "), 4},
        {"an altitude of inf", Replaced(whole, " 60.00 ", " inf "), 3},
        {"a base height of -inf", Replaced(whole, " 1 1 0.000000\n 0\n", " 1 1 -inf\n 0\n"), 7},
        {"wind zone 4", Replaced(whole, " 0 1 3 1 1 1 0.39", " 0 4 3 1 1 1 0.39"), 3},
        {"terrain 6", Replaced(whole, " 0 1 3 1 1 1 0.39", " 0 1 6 1 1 1 0.39"), 3},
        {"a switch of 2", Replaced(whole, " 0 1 3 1 1 1 0.39", " 2 1 3 1 1 1 0.39"), 3},
        {"surface 3", Replaced(whole, " 1\n 1 1 0.000000\n", " 1\n 3 1 0.000000\n"), 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Wind_Reset_For_Tests();
        Wind_Start_Sets(&The_Wall_Model.wind);
        Message_Log_Clear();
        The_Wall_Model.wind.transverse.edited = 1;
        The_Wall_Model.wind.transverse.q_b = 0.5;
        The_Wall_Model.wind.longitudinal.terrain = 5;
        const Wind_Sheet_Data t = The_Wall_Model.wind.transverse, l = The_Wall_Model.wind.longitudinal;
        const std::string before = Written();
        EXPECT_EQ(Read_Windsheet(With(c.text + " 42\n"), &The_Wall_Model.wind), 0);
        EXPECT_EQ(Windsheet_Refusal().refused, 1);
        EXPECT_EQ(Windsheet_Refusal().line, c.line) << Windsheet_Refusal().reason;
        EXPECT_TRUE(Same(The_Wall_Model.wind.transverse, t));
        EXPECT_TRUE(Same(The_Wall_Model.wind.longitudinal, l));
        if (c.text.size() > 40) {
            EXPECT_EQ(Rest(), "\n 42\n");  // behind the block's last token
        }
        EXPECT_TRUE(Message_Log().empty());
        EXPECT_EQ(Written(), c.text + (c.text.size() > 40 ? "" : " 42\n"));
        double pressure = 1, suction = 1;
        EXPECT_EQ(Calc_Wind_Load(&The_Wall_Model, 1, &pressure, &suction), 0);
        EXPECT_EQ(pressure, 0);
        // Once the sets change (the sheet confirmed), the save writes them.
        The_Wall_Model.wind.block_refused = 0;
        The_Wall_Model.wind.transverse.q_b = 0.6;
        EXPECT_NE(Written(), c.text);
        EXPECT_NE(Written(), before);
    }
}

TEST_F(WindBlock, NumbersInOtherNotations)
{
    // Line breaks carry no meaning; signs and exponents are numbers too.
    Read_Windsheet(With("#WINDSHEET 5\n+0\n2\t3 1 1 1 3.9e-1 -60 1 0.39 0.58 0.73 18 15 12 6 3 3.5 5\n"
                        " 0 1 3 1 1 1 0.39 60 1 0.39 0.58 0.73 18 15 12 6 3 3.5 5 1 2 1 +2.5e0 0 2 7.\n 0\n"),
                   &The_Wall_Model.wind);
    EXPECT_EQ(The_Wall_Model.wind.transverse.wind_zone, 2);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.q_b, 0.39);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.altitude, -60);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.base_height, 2.5);
    EXPECT_EQ(The_Wall_Model.wind.longitudinal.chosen_zone, 2);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.longitudinal.base_height, 7);
}

TEST_F(WindBlock, NoFile)
{
    EXPECT_EQ(Write_Windsheet(nullptr, &The_Wall_Model.wind), 1);
    Read_Windsheet(nullptr, &The_Wall_Model.wind);
}

}  // namespace
