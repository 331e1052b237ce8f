// Text-file helpers: keyword lines, quoted and delimited texts, lines and
// numbers, and the text routines.  The readers get exact-size buffers on the
// heap, so that a write past a buffer shows in the sanitizer build; damaged
// input (a line of 100,000 characters, a missing closing quote, a file ending
// inside a token) must only cut a text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/text_file.h"

namespace {

// A temporary file holding the bytes, positioned at its start.
FILE *From_Bytes(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    return f;
}

std::string Rest_Of_Line(FILE *f)
{
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF && c != '\n')
        s += static_cast<char>(c);
    return s;
}

const std::string OPEN = "\xAE", CLOSE = "\xAF";
const std::string HUGE_LINE(100000, 'x');

TEST(Keyword_Line, FindsTheBlockAndStandsBehindIt)
{
    std::string text = " 17\n";
    for (int line = 2; line < 40; line++)
        text += "line " + std::to_string(line) + "\n";
    text += "#WINDSHEET\nline 41\n";
    for (bool crlf : {false, true}) {
        std::string bytes;
        for (char c : text)
            bytes += crlf && c == '\n' ? std::string("\r\n") : std::string(1, c);
        FILE *f = From_Bytes(bytes);
        for (int call = 0; call < 2; call++) {  // always from the start
            EXPECT_EQ(Keyword_Line("#WINDSHEET", f, nullptr), 1);
            std::string next = Rest_Of_Line(f);
            if (!next.empty() && next.back() == '\r')
                next.pop_back();
            EXPECT_EQ(next, "line 41");
        }
        std::fclose(f);
    }
}

TEST(Keyword_Line, VersionNumbersAreTakenWhenPresent)
{
    struct Case {
        const char *content;
        const char *keyword;
        int result;
        int number;  // after the call; starts as -7
    } cases[] = {
        {"x\n#EC6 3\n", "#EC6", 1, 3},
        {"x\r\n#EC6 3\r\n", "#EC6", 1, 3},
        {"x\n#EC6\n", "#EC6", 1, -7},
        {"x\n#EC6 abc\n", "#EC6", 1, -7},
        {"x\n#EC6 3\n", "#EC", 1, 6},  // a shorter keyword matches too
        {"x\n #EC6 3\n", "#EC6", 0, -7},  // only at the start of a line
        {"x\n#EC", "#EC6", 0, -7},       // the file ends inside the keyword
        {"", "#EC6", 0, -7},
    };
    for (const Case &c : cases) {
        FILE *f = From_Bytes(c.content);
        int number = -7;
        EXPECT_EQ(Keyword_Line(c.keyword, f, &number), c.result) << c.content;
        EXPECT_EQ(number, c.number) << c.content;
        std::fclose(f);
    }
    EXPECT_EQ(Keyword_Line("#EC6", nullptr, nullptr), 0);
}

TEST(Keyword_Line, HugeLineIsReadInPieces)
{
    FILE *f = From_Bytes(HUGE_LINE + "\n#EC6 12\n");
    int number = 0;
    EXPECT_EQ(Keyword_Line("#EC6", f, &number), 1);
    EXPECT_EQ(number, 12);
    std::fclose(f);
}

TEST(Find_Line_Prefix, ComparesTheStartOfALine)
{
    FILE *f = From_Bytes("#EN\nabc\n" + HUGE_LINE + "\n#ENDE des Blocks\r\nxyz\n");
    EXPECT_EQ(Find_Line_Prefix(f, "#ENDE", 1), 1);
    EXPECT_EQ(Rest_Of_Line(f), "xyz");
    EXPECT_EQ(Find_Line_Prefix(f, "#ENDE", 0), 0);  // not behind the position
    EXPECT_EQ(Find_Line_Prefix(f, "#ENDE", 1), 1);
    EXPECT_EQ(Find_Line_Prefix(f, "", 1), 0);
    EXPECT_EQ(Find_Line_Prefix(f, nullptr, 1), 0);
    EXPECT_EQ(Find_Line_Prefix(nullptr, "x", 1), 0);
    std::fclose(f);
}

TEST(Quoted, TextsBetweenTheQuoteBytes)
{
    struct Case {
        std::string content;
        int quoted;            // Read_Quoted
        std::string quoted_text;
        int quoted_long;       // Read_Quoted_Text
        std::string long_text;
    } cases[] = {
        {" \t\r\n" + OPEN + "Wand EG" + CLOSE + " z", 7, "Wand EG", 7, "Wand EG"},
        {OPEN + CLOSE + " z", 0, "", 0, ""},
        {"x" + OPEN + "abc" + CLOSE, 0, "", -1, ""},
        {"", 0, "", -1, ""},
        {OPEN + "abc", 3, "abc", 3, "abc"},  // no closing byte: the end of the file ends it
        {OPEN + std::string(300, 'a') + CLOSE, 99, std::string(99, 'a'), 255, std::string(255, 'a')},
        {OPEN + HUGE_LINE, 99, std::string(99, 'x'), 255, std::string(255, 'x')},
    };
    for (const Case &c : cases) {
        FILE *f = From_Bytes(c.content);
        std::vector<char> small(100, '#'), large(256, '#');
        EXPECT_EQ(Read_Quoted(f, small.data()), c.quoted);
        EXPECT_EQ(std::string(small.data()), c.quoted_text);
        rewind(f);
        EXPECT_EQ(Read_Quoted_Text(f, large.data()), c.quoted_long);
        EXPECT_EQ(std::string(large.data()), c.long_text);
        std::fclose(f);
    }
}

TEST(Quoted, CutTextLeavesTheFileInsideIt)
{
    std::vector<char> buffer(256);
    FILE *f = From_Bytes(OPEN + std::string(255, 'a') + "bc" + CLOSE);
    EXPECT_EQ(Read_Quoted_Text(f, buffer.data()), 255);
    EXPECT_EQ(fgetc(f), 'b');
    std::fclose(f);
    // A text of exactly 255 characters is read whole with its closing byte.
    f = From_Bytes(OPEN + std::string(255, 'd') + CLOSE + " " + OPEN + "e" + CLOSE);
    EXPECT_EQ(Read_Quoted_Text(f, buffer.data()), 255);
    EXPECT_EQ(Read_Quoted_Text(f, buffer.data()), 1);
    EXPECT_STREQ(buffer.data(), "e");
    std::fclose(f);
}

TEST(Quoted, WrittenTextsReadBack)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Quoted(f, "Mauer~EG"), 0);
    EXPECT_EQ(Write_Quoted(f, nullptr), 0);
    EXPECT_EQ(Write_Delimited(f, "abc", '(', ')'), 0);
    EXPECT_EQ(Write_Quoted(nullptr, "x"), 1);
    EXPECT_EQ(Write_Delimited(nullptr, "x", '(', ')'), 1);
    rewind(f);
    EXPECT_EQ(Rest_Of_Line(f), "«Mauer~EG»«»(abc)");
    rewind(f);
    std::vector<char> buffer(256);
    EXPECT_EQ(Read_Quoted_Text(f, buffer.data()), 8);
    EXPECT_STREQ(buffer.data(), "Mauer~EG");
    EXPECT_EQ(Read_Quoted(f, buffer.data()), 0);
    EXPECT_EQ(Read_Delimited(f, buffer.data(), 10, '(', ')'), 3);
    EXPECT_STREQ(buffer.data(), "abc");
    std::fclose(f);
}

// A closing byte inside a written text would end it early on reading and
// throw every later field of the file out of step; it is left out instead.
TEST(Quoted, ClosingBytesInsideAWrittenTextAreLeftOut)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Quoted(f, "Wand »EG\n«2"), 0);
    EXPECT_EQ(Write_Quoted(f, "zweites"), 0);
    EXPECT_EQ(Write_Delimited(f, "a)b", '(', ')'), 0);
    EXPECT_EQ(Write_Delimited(f, "x", '(', ')'), 0);
    rewind(f);
    EXPECT_EQ(Rest_Of_Line(f), "«Wand EG2»«zweites»(ab)(x)");
    rewind(f);
    std::vector<char> buffer(100);
    EXPECT_EQ(Read_Quoted(f, buffer.data()), 8);
    EXPECT_STREQ(buffer.data(), "Wand EG2");
    EXPECT_EQ(Read_Quoted(f, buffer.data()), 7);
    EXPECT_STREQ(buffer.data(), "zweites");
    EXPECT_EQ(Read_Delimited(f, buffer.data(), 10, '(', ')'), 2);
    EXPECT_STREQ(buffer.data(), "ab");
    EXPECT_EQ(Read_Delimited(f, buffer.data(), 10, '(', ')'), 1);
    EXPECT_STREQ(buffer.data(), "x");
    std::fclose(f);
}

TEST(Read_Delimited, CutsAndSkipsToTheClosingCharacter)
{
    struct Case {
        std::string content;
        int size;
        int result;
        std::string text;
        int next;  // Next_Nonblank_Char afterwards
    } cases[] = {
        {"  (abc) x", 10, 3, "abc", 'x'},
        {"  (abcdef) x", 3, 2, "ab", 'x'},  // full buffer: rest skipped
        {"\r\n[abc] x", 10, 0, "", 'a'},    // another opening character
        {"(abc", 10, 3, "abc", EOF},        // the file ends inside the text
        {"(" + HUGE_LINE, 50, 49, std::string(49, 'x'), EOF},
        {"", 10, 0, "", EOF},
    };
    for (const Case &c : cases) {
        FILE *f = From_Bytes(c.content);
        std::vector<char> buffer(static_cast<size_t>(c.size), '#');
        EXPECT_EQ(Read_Delimited(f, buffer.data(), c.size, '(', ')'), c.result) << c.content.substr(0, 20);
        EXPECT_EQ(std::string(buffer.data()), c.text);
        EXPECT_EQ(Next_Nonblank_Char(f), c.next);
        std::fclose(f);
    }
    char b[4];
    EXPECT_EQ(Read_Delimited(nullptr, b, 4, '(', ')'), -1);
    FILE *f = From_Bytes("(a)");
    EXPECT_EQ(Read_Delimited(f, b, 0, '(', ')'), -1);
    EXPECT_EQ(Read_Delimited(f, nullptr, 4, '(', ')'), -1);
    std::fclose(f);
}

TEST(Lines, LongLinesAreCutAndCrLfIsALineEnd)
{
    FILE *f = From_Bytes(HUGE_LINE + "\r\nzwei\r\n\r\ndrei");
    std::vector<char> buffer(16, '#');
    EXPECT_EQ(Read_Line(f, buffer.data(), 16), 16);
    EXPECT_EQ(std::string(buffer.data()), std::string(15, 'x'));
    EXPECT_EQ(Read_Line(f, buffer.data(), 16), 5);
    EXPECT_STREQ(buffer.data(), "zwei");
    EXPECT_EQ(Read_Line(f, buffer.data(), 16), 1);
    EXPECT_EQ(Read_Line(f, buffer.data(), 16), 5);  // last line without its line feed
    EXPECT_STREQ(buffer.data(), "drei");
    EXPECT_EQ(Read_Line(nullptr, buffer.data(), 16), 1);
    EXPECT_STREQ(buffer.data(), "");
    EXPECT_EQ(Read_Line(f, buffer.data(), 0), -1);
    std::fclose(f);

    f = From_Bytes("eins\r\nzwei\nabcdefghij");
    EXPECT_STREQ(Read_Text_Line(buffer.data(), 16, f), "eins");
    EXPECT_STREQ(Read_Text_Line(buffer.data(), 16, f), "zwei");
    EXPECT_STREQ(Read_Text_Line(buffer.data(), 4, f), "abc");
    EXPECT_STREQ(Read_Text_Line(buffer.data(), 16, f), "defghij");
    EXPECT_EQ(Read_Text_Line(buffer.data(), 16, f), nullptr);
    EXPECT_EQ(Read_Text_Line(buffer.data(), 0, f), nullptr);
    std::fclose(f);

    f = From_Bytes(std::string("abc\r\nrest\n"));
    EXPECT_EQ(Skip_Line(f), '\n');
    EXPECT_EQ(Rest_Of_Line(f), "rest");
    EXPECT_EQ(Skip_Line(f), EOF);
    std::fclose(f);
}

TEST(Lines, NumberLines)
{
    struct Case {
        std::string content;
        int result;
        double values[4];
    } doubles[] = {
        {"1.5 2 x 4\n", 1, {1.5, 2, 0, 0}},
        {"1 2\r\n9\n", 1, {1, 2, 0, 0}},
        {"\t-3e2   7 8 9 10\n", 1, {-300, 7, 8, 9}},
        {"", 0, {0, 0, 0, 0}},
    };
    for (const Case &c : doubles) {
        FILE *f = From_Bytes(c.content);
        double v[4] = {5, 5, 5, 5};
        EXPECT_EQ(Read_Double_Line(f, v, 4), c.result) << c.content;
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(v[i], c.values[i]) << c.content << " value " << i;
        std::fclose(f);
    }
    FILE *f = From_Bytes("1 2 x 4\n0x10 010 7\n" + HUGE_LINE + "\n");
    int v[4];
    EXPECT_EQ(Read_Int_Line(f, v, 4), 1);
    EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(Read_Int_Line(f, v, 4), 1);
    EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{16, 8, 7, 0}));
    EXPECT_EQ(Read_Int_Line(f, v, 4), 1);  // a piece of the huge line: no numbers
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(Read_Int_Line(nullptr, v, 4), 0);
    std::fclose(f);
}

TEST(Lines, NumbersAcrossLines)
{
    FILE *f = From_Bytes("1\n2.5\r\n 3 -");  // ends inside a token
    double d[5];
    EXPECT_EQ(Read_Doubles(f, d, 5), 3);
    EXPECT_EQ(std::vector<double>(d, d + 5), (std::vector<double>{1, 2.5, 3, 0, 0}));
    std::fclose(f);
    f = From_Bytes("4 0x1F\n");
    int i[3];
    EXPECT_EQ(Read_Ints(f, i, 3), 2);
    EXPECT_EQ(std::vector<int>(i, i + 3), (std::vector<int>{4, 31, 0}));
    EXPECT_EQ(Read_Ints(f, i, 0), 0);
    EXPECT_EQ(Read_Ints(nullptr, i, 3), 0);
    std::fclose(f);
}

TEST(Texts, TrimPadAndCopy)
{
    EXPECT_STREQ(Trim_Blanks("  ab c  "), "ab c");
    EXPECT_STREQ(Trim_Blanks("    "), "");
    EXPECT_STREQ(Trim_Blanks(nullptr), "");
    EXPECT_EQ(std::string(Trim_Blanks(std::string(600, 'q').c_str())), std::string(511, 'q'));
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Trimmed_Length("ab\t"), 3);  // only blanks count

    EXPECT_STREQ(Pad_Text("AB", 5), "AB   ");
    EXPECT_STREQ(Pad_Text("ABCDEF", 3), "ABC");
    EXPECT_EQ(std::string(Pad_Text("A", 900)).size(), 511u);

    struct Case {
        const char *text;
        int flags;
        const char *result;
    } trims[] = {
        {" \t ab \n", 1, "ab \n"},
        {" \t ab \n", 2, " \t ab"},
        {" \t ab \n", 3, "ab"},
        {"", 3, ""},
    };
    for (const Case &c : trims) {
        std::string s = c.text;
        EXPECT_EQ(Trim_Text(s.data(), c.flags), static_cast<int>(std::string(c.result).size()));
        EXPECT_STREQ(s.c_str(), c.result);
    }

    char dest[6];
    EXPECT_EQ(Copy_Text_Fitted("abcdefgh", dest, 6, 0), 5);
    EXPECT_STREQ(dest, "abcde");
    EXPECT_EQ(Copy_Text_Fitted(" ab", dest, 6, 4 | 1), 5);
    EXPECT_STREQ(dest, "ab   ");
    EXPECT_EQ(Copy_Text_Fitted(nullptr, dest, 6, 0), 0);
    EXPECT_EQ(Copy_Text_Fitted("x", nullptr, 6, 0), 0);
    EXPECT_EQ(Copy_Text_Fitted("x", dest, 0, 0), 0);
}

}  // namespace
