// The paragraph writer: when it opens a block, when it writes a continuation
// break, how it keeps a text line open, and what it does with oversized text,
// a missing stream and failed writes; its low-level block writers, picture
// blocks and small services.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "listing/paragraph.h"
#include "tests/listing/listing_test_util.h"
#include "tests/test_support.h"

namespace {

using listing_test::Temp_Stream;

// The attribute block of the default attributes after "#SHOWPARA".
const std::string OPEN_DEFAULT = "\n#SHOWPARA\n0x0\n4\n-1\n";

class Paragraph : public ::testing::Test {
protected:
    void SetUp() override { Paragraph_Writer_Reset_For_Tests(); }
    void TearDown() override { Paragraph_Writer_Reset_For_Tests(); }
    Temp_Stream out;
};

TEST_F(Paragraph, FirstTextOpensTheBlockAndEndCloses)
{
    EXPECT_EQ(Paragraph_Writer_State(), 0);
    EXPECT_EQ(Paragraph_Printf(out.f, "Hallo %d\n", 5), 0);
    EXPECT_EQ(out.Take(), OPEN_DEFAULT + " Hallo 5\n");
    EXPECT_EQ(Paragraph_End(out.f), 0);
    EXPECT_EQ(out.Take(), "#END_OF_TEXT\n0x0\n-1\n");
    // After the end the next text opens a new block.
    EXPECT_EQ(Paragraph_Printf(out.f, "x"), 0);
    EXPECT_EQ(Paragraph_End(out.f), 0);
    EXPECT_EQ(out.Take(), OPEN_DEFAULT + " x\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, EmptyTextOnlyOpens)
{
    EXPECT_EQ(Paragraph_Printf(out.f, "%s", ""), 0);
    EXPECT_EQ(out.Take(), OPEN_DEFAULT);
    EXPECT_EQ(Paragraph_Writer_State(), 2);
    EXPECT_EQ(Paragraph_Printf(out.f, "%s", ""), 0);
    EXPECT_EQ(out.Take(), "");
}

TEST_F(Paragraph, LinesStayOpenAcrossCalls)
{
    Paragraph_Printf(out.f, "%s", "");
    out.Take();
    EXPECT_EQ(Paragraph_Printf(out.f, "a\nb"), 0);
    EXPECT_EQ(out.Take(), " a\n b");
    EXPECT_EQ(Paragraph_Writer_State(), 3);
    EXPECT_EQ(Paragraph_Printf(out.f, "c\n"), 0);
    EXPECT_EQ(out.Take(), "c\n");
    EXPECT_EQ(Paragraph_Writer_State(), 2);
    EXPECT_EQ(Paragraph_Printf(out.f, "\n"), 0);  // an empty text line
    EXPECT_EQ(out.Take(), " \n");
    Paragraph_Printf(out.f, "offen");
    EXPECT_EQ(Paragraph_End(out.f), 0);
    EXPECT_EQ(out.Take(), " offen\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, EveryTextLineGetsOneBlankWhereverItsLinesEnd)
{
    // One text of several lines against the line open or not before it: each
    // new line starts with one blank, an open line gets none, and a byte 0
    // from "%c" ends the text as the end of the string does.
    struct Case {
        bool line_open;
        const char *format;
        const char *expected;
        int state_after;
    } const cases[] = {
        {false, "a\nb", " a\n b", 3},
        {true, "a\nb", "a\n b", 3},
        {false, "a\n\nb\n", " a\n \n b\n", 2},
        {true, "\n\n", "\n \n", 2},
        {false, "eins\nzwei\ndrei", " eins\n zwei\n drei", 3},
        {true, "x%cy\nz", "x", 3},
        {false, "%cy\nz", "", 2},
        {false, "ab%c\n", " ab", 3},
    };
    for (const Case &c : cases) {
        Paragraph_Writer_Reset_For_Tests();
        Paragraph_Printf(out.f, "%s", c.line_open ? "offen" : "");
        out.Take();
        EXPECT_EQ(Paragraph_Printf(out.f, c.format, '\0'), 0) << c.format;
        EXPECT_EQ(out.Take(), c.expected) << c.format;
        EXPECT_EQ(Paragraph_Writer_State(), c.state_after) << c.format;
    }
    // The longest text taken, of short lines, the last one ending the text.
    std::string text, expected;
    while (text.size() + 4 <= PARA_TEXT_MAX - 1) {
        text += "abc\n";
        expected += " abc\n";
    }
    text.resize(PARA_TEXT_MAX - 1, 'z');
    expected += " " + text.substr(text.rfind('\n') + 1);
    Paragraph_Writer_Reset_For_Tests();
    Paragraph_Printf(out.f, "%s", "");
    out.Take();
    EXPECT_EQ(Paragraph_Printf(out.f, "%s", text.c_str()), 0);
    EXPECT_EQ(out.Take(), expected);
}

TEST_F(Paragraph, SpaceInsideAParagraphGivesAContinuationBreak)
{
    Paragraph_Printf(out.f, "eins\n");
    out.Take();
    Paragraph_Add_Space(0.3);
    EXPECT_EQ(Paragraph_Printf(out.f, "zwei\n"), 0);
    EXPECT_EQ(out.Take(), "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n zwei\n");
    // The space was consumed: the next text continues without a break.
    Paragraph_Printf(out.f, "drei\n");
    EXPECT_EQ(out.Take(), " drei\n");

    Paragraph_Add_Space(0.3);
    EXPECT_EQ(Paragraph_End(out.f), 0);
    EXPECT_EQ(out.Take(), "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
}

TEST_F(Paragraph, SpaceBeforeTheFirstTextGoesIntoTheHead)
{
    Paragraph_Add_Space(0.5);
    Paragraph_Printf(out.f, "x\n");
    EXPECT_EQ(out.Take(), "\n#SHOWPARA\n0x10\n4\n2 0.5\n-1\n x\n");
    Paragraph_Printf(out.f, "y\n");  // consumed: no break
    EXPECT_EQ(out.Take(), " y\n");
}

TEST_F(Paragraph, ChangeWithOpenLineEndsTheLineFirst)
{
    Paragraph_Printf(out.f, "links");
    out.Take();
    Paragraph_Set_Font(5);
    Paragraph_Printf(out.f, "neu\n");
    EXPECT_EQ(out.Take(), "\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n neu\n");
}

TEST_F(Paragraph, TabStops)
{
    EXPECT_EQ(Paragraph_Set_Tab(2, 8), 2);
    Paragraph_Printf(out.f, "a\n");
    EXPECT_EQ(out.Take(), "\n#SHOWPARA\n0x40\n4\n0x2\n2 8\n-1\n a\n");

    // A list; removing it later is written as an explicit empty list.
    const double positions[3] = {1.5, 3, 10.25};
    const uint32_t units[3] = {2, 1, 4};
    EXPECT_EQ(Paragraph_Set_Tabs(2, units, positions, 3), 3);
    Paragraph_Printf(out.f, "b\n");
    EXPECT_EQ(out.Take(), "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 3\n2 1.5\n1 3\n4 10.25\n-1\n b\n");
    EXPECT_EQ(Paragraph_Clear_Tabs(), 3);
    Paragraph_Printf(out.f, "c\n");
    EXPECT_EQ(out.Take(), "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n c\n");
    // Nothing to remove: no change, no break.
    EXPECT_EQ(Paragraph_Clear_Tabs(), 0);
    EXPECT_EQ(Paragraph_Set_Tab(2, 0), 0);
    Paragraph_Printf(out.f, "d\n");
    EXPECT_EQ(out.Take(), " d\n");
    // The end drops the tab stops and the tab writer.
    Paragraph_End(out.f);
    Paragraph_Printf(out.f, "e\n");
    EXPECT_EQ(out.Take(), "#END_OF_TEXT\n0x0\n-1\n" + OPEN_DEFAULT + " e\n");
}

TEST_F(Paragraph, AtMostAHundredTabStops)
{
    double positions[150];
    for (int i = 0; i < 150; ++i)
        positions[i] = i + 1;
    EXPECT_EQ(Paragraph_Set_Tabs(2, nullptr, positions, 150), 100);
    Paragraph_Printf(out.f, "x");
    std::string expected = "\n#SHOWPARA\n0x40\n4\n0x0 100\n";
    for (int i = 1; i <= 100; ++i)
        expected += "2 " + std::to_string(i) + "\n";
    EXPECT_EQ(out.Take(), expected + "-1\n x");
    EXPECT_EQ(Paragraph_Set_Tabs(2, nullptr, nullptr, 5), 100);  // removal: the old count
}

TEST_F(Paragraph, ResetInsideAParagraphCountsAsAChange)
{
    Paragraph_Printf(out.f, "a\n");
    out.Take();
    Paragraph_Reset();  // the attributes were the defaults already
    Paragraph_Printf(out.f, "b\n");
    EXPECT_EQ(out.Take(), "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n");
}

TEST_F(Paragraph, BreakWordFlags)
{
    // Both paragraphs aligned with bit 0x80, a space and the last-block flag.
    Paragraph_Set_Alignment(0x80);
    Paragraph_Printf(out.f, "a\n");
    EXPECT_EQ(out.Take(), "\n#SHOWPARA\n0x80\n4\n-1\n a\n");
    Paragraph_Set_Alignment(0x88);
    Paragraph_Printf(out.f, "b\n");
    EXPECT_EQ(out.Take(), "#END_OF_TEXT\n0x104\n0x88\n4\n-1\n b\n");
    EXPECT_EQ(Paragraph_Flag_Last_Block(), 2);
    Paragraph_Add_Space(1.25);
    EXPECT_EQ(Paragraph_End(out.f), 0);
    EXPECT_EQ(out.Take(), "#END_OF_TEXT\n0x3100\n2 1.25\n-1\n");
}

TEST_F(Paragraph, AttributeBlockInOrder)
{
    Paragraph_Attributes a = Paragraph_Defaults();
    a.flags = 0x8 | 0x1 | 0x400;  // a computed bit set by hand does not count
    a.line_writer_2 = [](FILE *s, intptr_t data) { return std::fprintf(s, "0 0 %d\n", int(data)) > 0 ? 1 : 0; };
    a.user_data = 3;
    a.font = 7;
    a.space_before = 0.25;
    a.space_unit = 17;
    a.pair_value_2 = 4.5;
    a.line_spacing = 1.2;
    a.extra_value = -2;
    a.extra_unit = 0;
    a.int_pair[1] = 9;
    EXPECT_EQ(Write_Para_Head(out.f, &a), 0);
    EXPECT_EQ(out.Take(), "\n#SHOWPARA\n0xe3a\n0 0 3\n7\n1 0.25\n2 0 2 4.5\n1.2\n4 -2\n0 9\n");
    EXPECT_EQ(Write_Para_Attributes(out.f, nullptr, 0), 0);
    EXPECT_EQ(out.Take(), "0x0\n4\n");
    // A line writer that fails fails the block.
    a.line_writer_2 = [](FILE *, intptr_t) { return 0; };
    EXPECT_EQ(Write_Para_Attributes(out.f, &a, 0), -1);
    EXPECT_EQ(Write_Para_Attributes(nullptr, &a, 0), -1);
}

TEST_F(Paragraph, LowLevelBreakWriters)
{
    Para_Break b{0x2000 | 0x4, 0.0, 2};
    EXPECT_EQ(Write_Para_End(out.f, &b), 0);  // 0x4 cleared, no space line
    EXPECT_EQ(out.Take(), "0x2000\n-1\n");
    b = Para_Break{0x1000, 0.0, 2};
    EXPECT_EQ(Write_Para_Continue(out.f, &b, nullptr), 0);  // 0x1000 only with a space
    EXPECT_EQ(out.Take(), "0x4\n0x0\n4\n");
    b = Para_Break{0, 0.7, 1};
    EXPECT_EQ(Write_Para_Break(out.f, &b, 0), 0);
    EXPECT_EQ(out.Take(), "0x1004\n1 0.7\n");
    EXPECT_EQ(Write_Minus_One(out.f), 0);
    EXPECT_EQ(Write_End_Of_Text(out.f), 0);
    EXPECT_EQ(Write_Graphic_End(out.f), 0);
    EXPECT_EQ(Write_Single_Tab(out.f, 50, 2.5), 0);
    EXPECT_EQ(out.Take(), "-1\n#END_OF_TEXT\n0\n\n0x2\n2 2.5\n");
    EXPECT_EQ(Write_Para_Break(nullptr, &b, 1), -1);
    EXPECT_EQ(Write_Minus_One(nullptr), -1);
    EXPECT_EQ(Write_Para_Tabs(nullptr), 0);
}

TEST_F(Paragraph, OversizedTextIsRefusedWhole)
{
    Paragraph_Printf(out.f, "a");
    out.Take();
    const std::string fits(999, 'f'), too_long(1000, 't');
    EXPECT_EQ(Paragraph_Printf(out.f, "%s", too_long.c_str()), -1);
    EXPECT_EQ(Paragraph_Printf(out.f, "%s%s", fits.c_str(), "x"), -1);
    EXPECT_EQ(out.Take(), "");
    EXPECT_EQ(Paragraph_Writer_State(), 3);
    EXPECT_EQ(Paragraph_Printf(out.f, "%s", fits.c_str()), 0);
    EXPECT_EQ(out.Take(), fits);
    // Nothing is written before the refusal either: the change stays pending.
    Paragraph_Set_Font(6);
    EXPECT_EQ(Paragraph_Printf(out.f, "%s", too_long.c_str()), -1);
    EXPECT_EQ(out.Take(), "");
}

TEST_F(Paragraph, MissingStreamAndFailedWrites)
{
    EXPECT_EQ(Paragraph_Printf(nullptr, "x"), -1);
    EXPECT_EQ(Paragraph_Writer_State(), 0);
    // The end without a paragraph, or without a stream, still resets.
    Paragraph_Set_Font(9);
    EXPECT_EQ(Paragraph_End(out.f), -1);
    EXPECT_EQ(Paragraph_Get_Font(), 4);
    Paragraph_Printf(out.f, "x");
    Paragraph_Set_Font(9);
    EXPECT_EQ(Paragraph_End(nullptr), -1);
    EXPECT_EQ(Paragraph_Get_Font(), 4);
    EXPECT_EQ(Paragraph_Writer_State(), 1);

    // A stream that cannot be written: -1 at once, and the state stays.
    const std::string path = test_support::Scratch_Dir("paragraph") + "/read_only.rbl";
    test_support::Write_Bytes(path, "");
    FILE *ro = std::fopen(path.c_str(), "r");
    ASSERT_NE(ro, nullptr);
    EXPECT_EQ(Paragraph_Printf(ro, "x"), -1);
    EXPECT_EQ(Paragraph_Writer_State(), 1);
    EXPECT_EQ(Write_Para_Head(ro, nullptr), -1);
    EXPECT_EQ(Write_Picture_Info(ro, nullptr), 0);
    std::fclose(ro);
}

TEST_F(Paragraph, SettersAndGetters)
{
    EXPECT_EQ(Paragraph_Set_Value(1.5), 0);  // the state before: unused
    EXPECT_EQ(Paragraph_Set_Spacing(1.1), 1);
    Paragraph_Set_Pair_First(2.5);
    EXPECT_EQ(Paragraph_Set_Pair_Second(3.5), 1);
    EXPECT_EQ(Paragraph_Set_Font(3), 3);
    EXPECT_EQ(Paragraph_Get_Value(), 1.5);
    EXPECT_EQ(Paragraph_Get_Spacing(), 1.1);
    EXPECT_EQ(Paragraph_Get_Pair_First(), 2.5);
    EXPECT_EQ(Paragraph_Get_Pair_Second(), 3.5);
    EXPECT_EQ(Paragraph_Get_Font(), 3);
    EXPECT_EQ(Paragraph_Set_Alignment(0xFFFF), 0x188u);
    EXPECT_EQ(Paragraph_Set_Alignment(0x8), 0x8u);
    Paragraph_Attributes d = Paragraph_Reset();
    EXPECT_EQ(d.font, 4);
    EXPECT_EQ(d.line_spacing, 1.0);
    EXPECT_EQ(Paragraph_Get_Value(), 0.0);
}

TEST_F(Paragraph, RelationSignsAndFormatTemp)
{
    EXPECT_STREQ(Relation_Sign_LE(1, 1), "≤");
    EXPECT_STREQ(Relation_Sign_LE(1, 2), "<");
    EXPECT_STREQ(Relation_Sign_LE(2, 1), ">");
    EXPECT_STREQ(Relation_Sign_GE(2, 1), ">");
    EXPECT_STREQ(Relation_Sign_GE(1, 2), "<");
    EXPECT_STREQ(Relation_Sign_GE(1, 1), "≥");
    // Equal in single precision counts as equal.
    EXPECT_STREQ(Relation_Sign_GE(1.0 + 1e-12, 1.0), "≥");
    EXPECT_STREQ(Relation_Sign_LE(0.1 + 0.2, 0.3), "≤");

    EXPECT_STREQ(Format_Temp("%d-%s", 7, "a"), "7-a");
    EXPECT_STREQ(Format_Temp("%s", std::string(99, 'n').c_str()), std::string(99, 'n').c_str());
    EXPECT_STREQ(Format_Temp("%s", std::string(100, 'n').c_str()), "");
}

TEST_F(Paragraph, PictureGraphicHead)
{
    EXPECT_EQ(Write_Picture_Graphic_Head(out.f, nullptr), 0);
    EXPECT_EQ(out.Take(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0.000000 10.000000 0.000000 5.000000\n");
    Picture_Graphic p = Picture_Graphic_Defaults();
    p.flags = 0x10000;
    p.mode = 3;
    p.window_2[1] = 2;
    p.line_writer_1 = [](FILE *s, intptr_t) { return std::fprintf(s, "1 0 0\n Bild\n") > 0 ? 1 : 0; };
    EXPECT_EQ(Write_Picture_Graphic_Head(out.f, &p), 0);
    EXPECT_EQ(out.Take(), "\n\n#SHOWGRAFIC\n1 0 0\n Bild\n0 0 0\n-999 65536 3\n"
                          "0.000000 2.000000 0.000000 0.000000\n0.000000 10.000000 0.000000 5.000000\n50\n");
}

TEST_F(Paragraph, EmbeddedPicture)
{
    const std::string dir = test_support::Scratch_Dir("embedded");
    std::string bytes;
    for (int i = 0; i < 70; ++i)
        bytes += static_cast<char>(i * 3);
    test_support::Write_Bytes(dir + "/bild.bmp", bytes);

    Embedded_Picture_Options o = Embedded_Picture_Defaults();
    EXPECT_EQ(Write_Embedded_Picture(out.f, 4, 3, (dir + "/bi»ld.bmp").c_str(), &o), 0);
    EXPECT_EQ(out.Take(), "75 0x0 4.000000 3.000000 «" + dir + "/bild.bmp»\n");

    o.flags = 0x1000 | 0x10 | 0x1 | 0x4;
    o.k = 2;
    o.a = 1;
    o.b = 2;
    o.c = 3;
    o.d = 4;
    EXPECT_EQ(Write_Embedded_Picture(out.f, 4, 3, (dir + "/bild.bmp").c_str(), &o), 0);
    std::string hex;
    for (int i = 0; i < 70; ++i) {
        char h[3];
        std::snprintf(h, sizeof h, "%02x", (i * 3) & 0xFF);
        hex += h;
        if (i == 63)
            hex += "\n";
    }
    EXPECT_EQ(out.Take(),
              "75 0x1015 4.000000 3.000000 2 1.000000 2.000000 3.000000 4.000000 «.bmp» {\n" + hex + "\n}\n");
    EXPECT_EQ(Write_Embedded_Picture(out.f, 4, 3, (dir + "/none.bmp").c_str(), &o), -1);
    EXPECT_EQ(out.Take(), "");
}

TEST_F(Paragraph, PictureInfoRoundTripAndDamagedInput)
{
    Picture_Info info = Picture_Info_Defaults();
    std::snprintf(info.name, sizeof info.name, "%s", "wand«.bmp");
    info.width = 640;
    info.height = 480;
    info.resolution = 96;
    info.value_1 = 16.9333;
    info.value_2 = 12.7;
    EXPECT_NE(Write_Picture_Info(out.f, &info), 0);
    EXPECT_EQ(out.Take(), "RBL_GRAPHIC_Picture_Info\n«wand.bmp»\n640 480\n96\n16.9333 12.7000\n");
    std::rewind(out.f);
    Picture_Info back;
    EXPECT_EQ(Read_Picture_Info(out.f, &back), 1);
    EXPECT_STREQ(back.name, "wand.bmp");
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.resolution, 96);
    EXPECT_DOUBLE_EQ(back.value_2, 12.7);

    struct {
        const char *what;
        std::string text;
        int result;
        const char *name;
    } cases[] = {
        {"long name cut to 20", "RBL_GRAPHIC_Picture_Info «" + std::string(30, 'n') + "» 1 2 3 4 5", 1,
         "nnnnnnnnnnnnnnnnnnnn"},
        {"wrong word", "RBL_GRAPHIC_Picture «x» 1 2 3 4 5", 0, "???"},
        {"overlong word", std::string(500, 'R') + " «x» 1 2 3 4 5", 0, "???"},
        {"name missing", "RBL_GRAPHIC_Picture_Info 1 2 3 4 5", 0, "???"},
        {"numbers missing", "RBL_GRAPHIC_Picture_Info «x» 1 2 3", 0, "x"},
        {"empty", "", 0, "???"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Temp_Stream in;
        std::fputs(c.text.c_str(), in.f);
        std::rewind(in.f);
        EXPECT_EQ(Read_Picture_Info(in.f, &back), c.result);
        EXPECT_STREQ(back.name, c.name);
    }
    EXPECT_EQ(Read_Picture_Info(nullptr, &back), 0);
    EXPECT_EQ(back.resolution, 300);
}

// The picture-information tool is a program of the installation; here a
// small script stands in for it.  The result file lives in TEMP and is gone
// afterwards, whatever the tool did.
TEST_F(Paragraph, PictureInfoFromTheTool)
{
    namespace fs = std::filesystem;
    const std::string dir = test_support::Scratch_Dir("pictrel");
    const std::string exec = dir + "/exec", temp = dir + "/temp";
    fs::create_directories(exec);
    fs::create_directories(temp);
    const std::string tool = exec + "/Pictrel.exe";
    auto Install_Tool = [&](const std::string &body) {
        test_support::Write_Bytes(tool, "#!/bin/sh\n" + body);
        fs::permissions(tool, fs::perms::owner_all);
    };
    const char *old_exec = std::getenv("EXEC");
    const char *old_temp = std::getenv("TEMP");
    const std::string saved_exec = old_exec ? old_exec : "", saved_temp = old_temp ? old_temp : "";
    setenv("EXEC", exec.c_str(), 1);
    setenv("TEMP", temp.c_str(), 1);

    Install_Tool("printf 'RBL_GRAPHIC_Picture_Info\\n\\256%s\\257\\n640 480\\n96\\n1.5 2.5\\n' "
                 "\"$(basename \"$1\")\" > \"$2\"\n");
    Picture_Info info;
    EXPECT_EQ(Get_Picture_Info("/bilder/wand 1.bmp", &info), 1);
    EXPECT_STREQ(info.name, "wand 1.bmp");
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 480);
    EXPECT_EQ(info.resolution, 96);
    EXPECT_DOUBLE_EQ(info.value_1, 1.5);
    EXPECT_TRUE(fs::is_empty(temp));

    Install_Tool("echo kaputt > \"$2\"\n");
    EXPECT_EQ(Get_Picture_Info("wand.bmp", &info), 0);
    EXPECT_STREQ(info.name, "???");
    EXPECT_TRUE(fs::is_empty(temp));

    fs::remove(tool);  // not installed
    EXPECT_EQ(Get_Picture_Info("wand.bmp", &info), 0);
    EXPECT_TRUE(fs::is_empty(temp));
    EXPECT_EQ(Get_Picture_Info(nullptr, &info), 0);
    EXPECT_EQ(Get_Picture_Info("", &info), 0);
    unsetenv("EXEC");
    EXPECT_EQ(Get_Picture_Info("wand.bmp", &info), 0);
    EXPECT_EQ(info.resolution, 300);

    if (old_exec)
        setenv("EXEC", saved_exec.c_str(), 1);
    if (old_temp)
        setenv("TEMP", saved_temp.c_str(), 1);
    else
        unsetenv("TEMP");
}

}  // namespace
