// Error boxes, the job's error file and the position file: both forms of the
// position file with damaged and oversized input, the error file as it is
// copied into a listing, and the boxes as the GUI library logs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "common/errors.h"
#include "common/job_path.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "platform/widget_library.h"
#include "tests/test_support.h"

namespace {

using test_support::Read_Bytes;
using test_support::Scratch_Dir;
using test_support::Write_Bytes;

// Everything written to a stream so far.
std::string Stream_Bytes(FILE *f)
{
    std::fflush(f);
    const long here = std::ftell(f);
    std::rewind(f);
    std::string bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes += static_cast<char>(c);
    std::fseek(f, here, SEEK_SET);
    return bytes;
}

class Errors : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *library : {"common", "platform"})
            Reset_Library(library);
        dir = Scratch_Dir("errors");
    }
    void TearDown() override
    {
        Reset_Error_State();
        Reset_Job_Path_State();
        Widget_Reset();
    }
    // Reads a position file with these bytes; the result of the reader.
    int Read_Position(const std::string &bytes)
    {
        const std::string path = dir + "/pos.txt";
        EXPECT_TRUE(Write_Bytes(path, bytes));
        return Read_Position_File(path.c_str());
    }
    std::string dir;
};

// ---------------------------------------------------------------------------
// Position file
// ---------------------------------------------------------------------------

TEST_F(Errors, PositionFileBothFormsAndTheirLimits)
{
    struct Case {
        const char *what;
        std::string bytes;
        int result;
        const char *pos;
        std::string title;
    } cases[] = {
        {"one line", "12:Wand im EG\n", 0, "12", "Wand im EG"},
        {"one line without line feed", "12:Wand im EG", 0, "12", "Wand im EG"},
        {"one line, Windows line end", "12:Wand im EG\r\n", 0, "12", "Wand im EG"},
        {"no colon: number only", "A17\n", 0, "A17", ""},
        {"empty title", "7:\n", 0, "7", ""},
        {"number cut to 6", "123456789:Titel\n", 0, "123456", "Titel"},
        {"title cut to 50", "1:" + std::string(60, 't') + "\n", 0, "1", std::string(50, 't')},
        {"three lines", "Kopfzeile\nB3\nDecke ueber KG\n", 0, "B3", "Decke ueber KG"},
        {"three lines, number cut", "x\n1234567890\nT\n", 0, "123456", "T"},
        {"three lines, title cut", "x\n9\n" + std::string(80, 'u') + "\n", 0, "9", std::string(50, 'u')},
        {"third line missing", "x\nB3\n", 1, "B3", ""},
        {"empty file", "", 1, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::strcpy(Position_Info.pos, "old");
        std::strcpy(Position_Info.title, "old");
        EXPECT_EQ(Read_Position(c.bytes), c.result);
        EXPECT_STREQ(Position_Info.pos, c.pos);
        EXPECT_EQ(std::string(Position_Info.title), c.title);
    }
}

TEST_F(Errors, MissingPositionFileLeavesBothTextsEmpty)
{
    std::strcpy(Position_Info.pos, "old");
    std::strcpy(Position_Info.title, "old");
    EXPECT_EQ(Read_Position_File((dir + "/none.txt").c_str()), 1);
    EXPECT_STREQ(Position_Info.pos, "");
    EXPECT_STREQ(Position_Info.title, "");
    EXPECT_EQ(Read_Position_File(nullptr), 1);
}

// A damaged file with one line of 10,000 characters: the fields stay within
// their sizes, and the rest of the line does not spill into the next field.
TEST_F(Errors, OverlongPositionLinesAreCutNotSpilled)
{
    const std::string long_line(10000, 'x');
    EXPECT_EQ(Read_Position("12:" + long_line + "\n"), 0);
    EXPECT_STREQ(Position_Info.pos, "12");
    EXPECT_EQ(std::string(Position_Info.title), std::string(50, 'x'));

    EXPECT_EQ(Read_Position(long_line), 0);  // no colon, no line feed
    EXPECT_STREQ(Position_Info.pos, "xxxxxx");
    EXPECT_STREQ(Position_Info.title, "");

    // The ignored first line of the three-line form may be of any length.
    EXPECT_EQ(Read_Position(long_line + "\nB3\nDecke\n"), 0);
    EXPECT_STREQ(Position_Info.pos, "B3");
    EXPECT_STREQ(Position_Info.title, "Decke");

    // So may the number line: its rest is dropped, the title stays the title.
    EXPECT_EQ(Read_Position("x\n" + long_line + "\nDecke\n"), 0);
    EXPECT_STREQ(Position_Info.pos, "xxxxxx");
    EXPECT_STREQ(Position_Info.title, "Decke");
}

// The title is the position's own text and is kept byte for byte; where it
// is written as a quoted text, the quote bytes are taken out so that it reads
// back as one text.
TEST_F(Errors, TitleWithQuoteByteIsKeptAndCleanedWhenQuoted)
{
    EXPECT_EQ(Read_Position("12:Wand »EG\n"), 0);
    EXPECT_STREQ(Position_Info.title, "Wand »EG");

    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_Quoted_Line(f, Position_Info.title), 0);
    EXPECT_EQ(Stream_Bytes(f), "«Wand EG»\n");
    std::rewind(f);
    char back[101];
    EXPECT_EQ(Scan_Quoted_Text(f, back), 0);
    EXPECT_STREQ(back, "Wand EG");
    std::fclose(f);
}

TEST_F(Errors, ComponentPositionUsesFirstFourCharactersOfTheIdentifier)
{
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    Write_Bytes("W1_03.TXT", "1:kurz\n");
    Write_Bytes("WAND_03.TXT", "2:lang\n");
    EXPECT_EQ(Read_Component_Position("W1", "_03.TXT"), 0);
    EXPECT_STREQ(Position_Info.title, "kurz");
    EXPECT_EQ(Read_Component_Position("WAND07", "_03.TXT"), 0);
    EXPECT_STREQ(Position_Info.title, "lang");
    EXPECT_EQ(Read_Component_Position("XY", "_03.TXT"), 1);
    EXPECT_EQ(Read_Component_Position(nullptr, "_03.TXT"), 1);
    ASSERT_EQ(chdir(cwd), 0);
}

// ---------------------------------------------------------------------------
// Error file
// ---------------------------------------------------------------------------

TEST_F(Errors, ErrorFileIsCopiedAsOneTableBlock)
{
    Set_Base_Path((dir + "/W1").c_str());
    FILE *err = Open_Error_File("_01.ERR");
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(Error_File_Line(err, 7, "erste"), 7);
    EXPECT_EQ(Error_File_Line(err, 0, "zweite %s %d"), 0);  // data, not a format
    EXPECT_EQ(Error_File_Line(err, 1, "dritte"), 1);

    FILE *listing = std::tmpfile();
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(Copy_Error_File(listing, err), 0);
    const std::string table = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n erste\n zweite %s %d\n dritte\n";
    EXPECT_EQ(Stream_Bytes(listing), table + "#END_OF_TEXT\n");
    std::fclose(err);
    EXPECT_EQ(Read_Bytes(dir + "/W1_01.ERR"), table);

    // A line longer than one read arrives whole.
    err = Open_Error_File("_01.ERR");
    ASSERT_NE(err, nullptr);
    const std::string long_text(450, 'L');
    Error_File_Line(err, 0, long_text.c_str());
    FILE *listing2 = std::tmpfile();
    EXPECT_EQ(Copy_Error_File(listing2, err), 0);
    EXPECT_EQ(Stream_Bytes(listing2), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n " + long_text + "\n#END_OF_TEXT\n");
    std::fclose(err);
    std::fclose(listing);
    std::fclose(listing2);
}

TEST_F(Errors, ErrorFileCopiedWithNote)
{
    Set_Base_Path((dir + "/W1").c_str());
    FILE *err = Open_Error_File("_01.ERR");
    ASSERT_NE(err, nullptr);
    Error_File_Line(err, 1, "╬H*** EINGABEFEHLER ***╬r: Wanddicke");
    FILE *listing = std::tmpfile();
    EXPECT_EQ(Copy_Error_File_With_Note(listing, err), 0);
    const std::string note = " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n";
    EXPECT_EQ(Stream_Bytes(listing), note + "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
                                            " ╬H*** EINGABEFEHLER ***╬r: Wanddicke\n"
                                            "#END_OF_TEXT\n");
    std::fclose(listing);

    listing = std::tmpfile();
    EXPECT_EQ(Copy_Error_File_With_Note(listing, nullptr), 0);
    EXPECT_EQ(Stream_Bytes(listing), note);
    EXPECT_EQ(Copy_Error_File_With_Note(nullptr, err), 1);
    std::fclose(listing);
    std::fclose(err);
}

// The error file cannot be made (its folder does not exist): every routine
// that takes the missing stream does nothing and gives its documented result.
TEST_F(Errors, ErrorFileThatCannotBeOpened)
{
    Set_Base_Path((dir + "/no_such_folder/W1").c_str());
    FILE *err = Open_Error_File("_01.ERR");
    EXPECT_EQ(err, nullptr);
    EXPECT_EQ(Error_File_Line(err, 42, "finding"), 42);
    FILE *listing = std::tmpfile();
    EXPECT_EQ(Copy_Error_File(listing, err), 1);
    EXPECT_EQ(Stream_Bytes(listing), "");
    EXPECT_EQ(Copy_Error_File(nullptr, nullptr), 1);
    Show_Error_File(err);  // nothing to show
    std::fclose(listing);

    // A base path at the length limit: the joined name does not fit.
    Set_Base_Path((dir + "/" + std::string(255, 'p')).c_str());
    EXPECT_EQ(Open_Error_File("_01.ERR"), nullptr);
}

TEST_F(Errors, ShowErrorFileClosesTheBlockAndSetsTheViewerUpOnce)
{
    Set_Base_Path((dir + "/W1").c_str());
    FILE *err = Open_Error_File("_01.ERR");
    ASSERT_NE(err, nullptr);
    Error_File_Line(err, 1, "Befund");
    testing::internal::CaptureStderr();
    Show_Error_File(err);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("Fehlermeldungen"), std::string::npos);
    EXPECT_NE(shown.find("Befund"), std::string::npos);
    std::fclose(err);
    EXPECT_EQ(Read_Bytes(dir + "/W1_01.ERR"), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Befund\n#END_OF_TEXT\n");

    RBL_Table_Colours colours;
    ASSERT_EQ(getRBLTableColours(&colours), 1);
    EXPECT_EQ(colours.colour[0], Nearest_RGB_Color(240, 240, 240));
    EXPECT_EQ(colours.colour[1], Nearest_RGB_Color(240, 240, 240));
    EXPECT_EQ(colours.colour[4], BUTTON_CI);
    // Later calls only report the set-up flag and leave the viewer alone.
    Widget_Reset();
    RBL_Table_Colours before, after;
    getRBLTableColours(&before);
    EXPECT_EQ(Init_RBL_Table_Colours(), 1);
    getRBLTableColours(&after);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(before.colour[i], after.colour[i]) << i;
}

TEST_F(Errors, JobListingStart)
{
    Set_Base_Path((dir + "/W1").c_str());
    FILE *listing = Open_Job_Listing("_01.RBL", "12", "Wand %s", 0);
    ASSERT_NE(listing, nullptr);
    std::fclose(listing);
    EXPECT_EQ(Read_Bytes(dir + "/W1_01.RBL"),
              "#NEWPAGE\n#RBL_setFlags 0x380\n#RBL_setLayout 0x1013\n#CONTENTS\n POS. 12: Wand %s\n");
    listing = Open_Job_Listing("_01.RBL", "12", "Wand", 1);
    ASSERT_NE(listing, nullptr);
    std::fclose(listing);
    EXPECT_EQ(Read_Bytes(dir + "/W1_01.RBL"),
              "#RBL_setFlags 0x380\n#RBL_setLayout 0x1013\n#CONTENTS\n POS. 12: Wand\n");
    Set_Base_Path((dir + "/missing/W1").c_str());
    EXPECT_EQ(Open_Job_Listing("_01.RBL", "12", "Wand", 0), nullptr);
}

TEST_F(Errors, ScanQuotedTextIsBounded)
{
    const std::string fits(100, 'a'), too_long(101, 'b');
    FILE *f = test_support::Stream_Of("  «" + fits + "» «» «" + too_long + "»");
    ASSERT_NE(f, nullptr);
    char buffer[101];
    EXPECT_EQ(Scan_Quoted_Text(f, buffer), 0);
    EXPECT_EQ(std::string(buffer), fits);
    EXPECT_EQ(Scan_Quoted_Text(f, buffer), 1);  // empty text
    std::fclose(f);

    f = test_support::Stream_Of("«" + too_long + "»");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Scan_Quoted_Text(f, buffer), 0);  // cut to 100, the rest unread
    EXPECT_EQ(std::string(buffer), std::string(100, 'b'));
    EXPECT_EQ(std::fgetc(f), 'b');
    EXPECT_EQ(Scan_Quoted_Text(nullptr, buffer), 1);
    EXPECT_EQ(Scan_Quoted_Text(f, nullptr), 1);
    EXPECT_EQ(Write_Quoted_Line(nullptr, "x"), 1);
    EXPECT_EQ(Write_Quoted_Line(f, nullptr), 1);
    std::fclose(f);
}

// ---------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------

TEST_F(Errors, BoxesShowTheirLineAndReturnTheirCode)
{
    struct {
        int (*box)();
        int code;
        const char *line;
    } boxes[] = {
        {Read_Error_Box, 101, "Lesefehler !!!"},
        {Write_Error_Box, 102, "Schreibfehler !!!"},
        {Data_Error_Box, 103, "Datenfehler !!!"},
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.line);
        Message_Log_Clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(b.box(), b.code);
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(Message_Log().size(), 1u);
        EXPECT_EQ(Message_Log()[0].lines, std::vector<std::string>{b.line});
        EXPECT_EQ(Message_Log()[0].question, 0);
    }
    Message_Log_Clear();
    testing::internal::CaptureStderr();
    Show_Message_Line("100% fertig %s");  // shown as it stands
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Message_Log_Text(), "100% fertig %s\n");
}

}  // namespace
