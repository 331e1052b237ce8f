// Versioned token files: a round trip of every item kind through every
// structure version (older files give the defaults of the items they lack),
// the text conversion, comments, long texts, and damaged files: cut at every
// length, over-long items, tokens of the wrong kind and versions too new.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "common/token_file.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

// A file in memory: written through a memory stream, read back from bytes.
std::string Write_To_String(int (*writer)(FILE *, double), double version)
{
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    EXPECT_EQ(writer(f, version), 0);
    std::fclose(f);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

FILE *Open_Bytes(const std::string &bytes)
{
    // fmemopen needs a buffer of at least one byte.
    static std::string keep;
    keep = bytes.empty() ? std::string(1, '\0') : bytes;
    return fmemopen(keep.data(), bytes.empty() ? 0 : keep.size(), "r");
}

// The sample record: block A with items introduced in versions 1 to 3, a
// nested block B, and a long text at the end.
struct Sample {
    char c = '?';
    double d = 0;
    int i = 0;
    char s[16] = "";
    char t[64] = "";
    int bi = 0;
    char bt[32] = "";
    char *long_text = nullptr;
    ~Sample() { Tagged_Free(__FILE__, __LINE__, "test", long_text); }
};

const char LONG_TEXT[] = "Zeile 1\nZeile 2 # kein Kommentar\n";

int Write_Sample(FILE *f, double version)
{
    int r = Write_Data_Version(f, 1);
    r |= Write_Structure_Version(version);
    const char c = 'K';
    const double d = -12.5e-3;
    const int i = 42;
    r |= Write_Versioned_Item(&c, 'c');
    r |= Write_Versioned_Item(&d, 'd');
    if (version >= 2) {
        r |= Write_Versioned_Item(&i, 'i');
        r |= Write_Versioned_Item("Wort", 's');
    }
    if (version >= 3)
        r |= Write_Versioned_Item("Nord Wand", 't');
    r |= End_Versioned_Record();
    r |= Write_Comment_Line("Block B");
    r |= Write_Structure_Version(version >= 2 ? 2 : 1);
    const int bi = -7;
    r |= Write_Versioned_Item(&bi, 'i');
    if (version >= 2)
        r |= Write_Versioned_Item("", 't');
    r |= End_Versioned_Record();
    Leave_Structure_Version();
    if (version >= 3) {
        const char *text = LONG_TEXT;
        r |= Write_Versioned_Long_Text(&text);
    }
    Leave_Structure_Version();
    return r;
}

int Read_Sample(FILE *f, Sample &out)
{
    int r;
    if ((r = Read_Data_Version(f, 1)) != 0)
        return r;
    if ((r = Push_Structure_Version(3)) != 0)
        return r;
    if (Read_Versioned_Item(&out.c, 1, 'c', 1, 0) || Read_Versioned_Item(&out.d, 0, 'd', 1, 9.5) ||
        Read_Versioned_Item(&out.i, 0, 'i', 2, 2.5) || Read_Versioned_Item(out.s, sizeof out.s, 's', 2, 0) ||
        Read_Versioned_Text(out.t, sizeof out.t, 3, "Vorgabe"))
        return 1;
    if ((r = Push_Structure_Version(2)) != 0)
        return r;
    if (Read_Versioned_Item(&out.bi, 0, 'i', 1, -2.5) || Read_Versioned_Item(out.bt, sizeof out.bt, 't', 2, 0))
        return 1;
    Pop_Structure_Version();
    if (Read_Versioned_Long_Text(&out.long_text, 3, "alt"))
        return 1;
    Pop_Structure_Version();
    return 0;
}

TEST(TokenFile, RoundTripThroughEveryVersion)
{
    for (double version : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(version);
        std::string bytes = Write_To_String(Write_Sample, version);
        FILE *f = Open_Bytes(bytes);
        Sample s;
        ASSERT_EQ(Read_Sample(f, s), 0);
        std::fclose(f);
        EXPECT_EQ(s.c, 'K');
        EXPECT_DOUBLE_EQ(s.d, -12.5e-3);  // "%e" keeps 7 digits: exact here
        // Items of version 2: the file's or the defaults (2.5 rounds to 3).
        EXPECT_EQ(s.i, version >= 2 ? 42 : 3);
        EXPECT_STREQ(s.s, version >= 2 ? "Wort" : "");
        EXPECT_STREQ(s.t, version >= 3 ? "Nord Wand" : "Vorgabe");
        EXPECT_EQ(s.bi, -7);
        EXPECT_STREQ(s.bt, "");
        if (version >= 3)
            EXPECT_STREQ(s.long_text, LONG_TEXT);
        else
            EXPECT_STREQ(s.long_text, "alt");
    }
}

// Files move between installations: a German decimal comma must change
// neither the written bytes nor what is read back.
TEST(TokenFile, GermanLocaleWritesAndReadsTheSameBytes)
{
    const std::string c_bytes = Write_To_String(Write_Sample, 3.0);
    WALL_USE_GERMAN_LOCALE();
    EXPECT_EQ(Write_To_String(Write_Sample, 3.0), c_bytes);
    FILE *f = Open_Bytes(c_bytes);
    Sample s;
    ASSERT_EQ(Read_Sample(f, s), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(s.d, -12.5e-3);
    EXPECT_EQ(s.i, 42);
}

TEST(TokenFile, TextItemsAndMarkers)
{
    std::string bytes = Write_To_String(
        [](FILE *f, double) {
            Write_Data_Version(f, 1);
            return Write_Versioned_Item("Nord Wand", 't') | Write_Versioned_Item("", 't') |
                   Write_Versioned_Item(" ", 't');
        },
        0);
    // " 1.000000  # Datenversionsnummer\n", then the three items.
    EXPECT_EQ(bytes, " 1.000000  # Datenversionsnummer\n"
                     " NordîWand "
                     " \x21\xA7\x24\x25\x26\x2F\x28\x29\x3D\x3F "
                     " î ");
    FILE *f = Open_Bytes(bytes);
    ASSERT_EQ(Read_Data_Version(f, 1), 0);
    char text[32];
    for (const char *expected : {"Nord Wand", "", ""}) {
        std::memset(text, 'x', sizeof text);
        ASSERT_EQ(Read_Versioned_Item(text, sizeof text, 't', 0, 0), 0);
        EXPECT_STREQ(text, expected);
    }
    std::fclose(f);
    char own[8] = "";
    EXPECT_EQ(Blanks_To_Markers(own), 1);
    EXPECT_STREQ(own, "î");
    EXPECT_EQ(Markers_To_Blanks(own), 1);
    EXPECT_STREQ(own, "");
    // A t item is cut to 254 characters.
    std::string long_word(300, 'w');
    bytes = Write_To_String(
        [](FILE *f, double) {
            Write_Data_Version(f, 1);
            std::string w(300, 'w');
            return Write_Versioned_Item(w.c_str(), 't');
        },
        0);
    EXPECT_NE(bytes.find(" " + std::string(254, 'w') + " "), std::string::npos);
    EXPECT_EQ(bytes.find(std::string(255, 'w')), std::string::npos);
}

TEST(TokenFile, VersionsDefaultsAndComments)
{
    FILE *f = Open_Bytes(" 2  # Datenversionsnummer\n 2 # Strukturversionsnummer\n"
                         " 11 # ein Kommentar\n 12 \n");
    ASSERT_EQ(Read_Data_Version(f, 4), 0);
    ASSERT_EQ(Push_Structure_Version(3), 0);
    EXPECT_EQ(Current_Structure_Version(), 2);
    int v = 0;
    // Introduced in version 3: the default, no token consumed.
    EXPECT_EQ(Read_Versioned_Item(&v, 0, 'i', 3, -2.5), 0);
    EXPECT_EQ(v, -3);
    EXPECT_EQ(Read_Versioned_Int(3, 2.5), 3);
    EXPECT_EQ(Read_Versioned_Int(1, 0), 11);
    long position = Tell_Input_Position();
    EXPECT_EQ(Read_Int_Item(), 12);  // the comment between the items is skipped
    EXPECT_EQ(Seek_Input_Position(position), 0);
    EXPECT_EQ(Skip_Current_Item('i'), 0);
    EXPECT_EQ(Skip_Current_Item('i'), 1);  // the end of the file
    EXPECT_EQ(Skip_Versioned_Item('x', 0), 1);
    Set_Current_Structure_Version(7);
    EXPECT_EQ(Current_Structure_Version(), 7);
    Pop_Structure_Version();
    EXPECT_EQ(Current_Structure_Version(), 2);  // the data version
    Pop_Structure_Version();
    EXPECT_EQ(Current_Structure_Version(), 2);
    std::fclose(f);
}

TEST(TokenFile, LongTexts)
{
    char *text = Tagged_Strdup(__FILE__, __LINE__, "test", "old");
    FILE *f = Open_Bytes(" 1 \n 0 \n 5 abcde\n 1048577 \n");
    ASSERT_EQ(Read_Data_Version(f, 1), 0);
    EXPECT_EQ(Read_Versioned_Long_Text(&text, 0, nullptr), 0);  // length 0: NULL
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(Read_Versioned_Long_Text(&text, 0, nullptr), 0);
    EXPECT_STREQ(text, "abcde");
    EXPECT_EQ(Read_Versioned_Long_Text(&text, 0, nullptr), 1);  // over 2^20
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(Read_Versioned_Long_Text(&text, 5, nullptr), 0);  // older file, no default
    EXPECT_EQ(text, nullptr);
    std::fclose(f);
    const char *none = nullptr;
    std::string bytes = Write_To_String(
        [](FILE *f, double) {
            Write_Data_Version(f, 1);
            const char *none = nullptr;
            return Write_Versioned_Long_Text(&none);
        },
        0);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), " 0 \n");
    (void)none;

    // The longest text the reader takes is written; one byte more is not
    // (it could not be read back), and nothing of it reaches the file.
    static std::string body;
    static int result;
    for (const size_t n : {size_t{1048576}, size_t{1048577}}) {
        SCOPED_TRACE(n);
        body.assign(n, 'x');
        result = -1;
        bytes = Write_To_String(
            [](FILE *out, double) {
                Write_Data_Version(out, 1);
                const char *t = body.c_str();
                result = Write_Versioned_Long_Text(&t);
                return 0;
            },
            0);
        EXPECT_EQ(result, n <= 1048576 ? 0 : 1);
        EXPECT_EQ(bytes.size() > n, n <= 1048576);
        if (n > 1048576)
            continue;
        FILE *in = Open_Bytes(bytes);
        ASSERT_EQ(Read_Data_Version(in, 1), 0);
        char *back = nullptr;
        EXPECT_EQ(Read_Versioned_Long_Text(&back, 0, nullptr), 0);
        EXPECT_EQ(back ? std::strlen(back) : 0, n);
        Tagged_Free(__FILE__, __LINE__, "test", back);
        std::fclose(in);
    }
}

TEST(TokenFile, WriterRefusesItemsItCouldNotReadBack)
{
    std::string bytes = Write_To_String(
        [](FILE *f, double) {
            Write_Data_Version(f, 1);
            const char blank = ' ', hash = '#';
            const int refused = Write_Versioned_Item(&blank, 'c') + Write_Versioned_Item(&hash, 'c') +
                                Write_Versioned_Item("", 's') + Write_Versioned_Item("a b", 's') +
                                Write_Versioned_Item("#x", 's') + Write_Versioned_Item("a\tb", 't') +
                                Write_Versioned_Item("#x", 't') + Write_Versioned_Item("a", 'q') +
                                // would read back as "a b" and as the empty text
                                Write_Versioned_Item("aîb", 't') +
                                Write_Versioned_Item("\x21\xA7\x24\x25\x26\x2F\x28\x29\x3D\x3F", 't');
            EXPECT_EQ(refused, 10);
            return Write_Placeholder_Item('c') | Write_Placeholder_Item('d') | Write_Placeholder_Item('i') |
                   Write_Placeholder_Item('s') | Write_Placeholder_Item('t');
        },
        0);
    EXPECT_EQ(bytes, " 1.000000  # Datenversionsnummer\n * "
                     " -1.000000e+00  0  ***  *** ");
}

struct Damaged_Case {
    const char *name;
    std::string bytes;
    int expected;  // the result of reading the sample
};

TEST(TokenFile, DamagedFilesAreRefused)
{
    const std::string good = Write_To_String(Write_Sample, 3);
    std::string long_word = good;
    long_word.replace(long_word.find("Wort"), 4, std::string(40, 'W'));  // buffer of 16
    std::string long_text = good;
    long_text.replace(long_text.find("NordîWand"), 9, std::string(100, 'T'));  // buffer of 64
    std::string wrong_kind = good;
    wrong_kind.replace(wrong_kind.find(" 42 "), 4, " 4x2 ");
    std::string huge_int = good;
    huge_int.replace(huge_int.find(" 42 "), 4, " 99999999999 ");
    std::string newer_block = good;
    newer_block.replace(newer_block.find(" 3.000000 #"), 9, " 4.000000");
    const Damaged_Case cases[] = {
        {"empty", "", 1},
        {"no number", "Hallo\n", 1},
        {"data version -1", " -1  # Datenversionsnummer\n", -1},
        {"data version too new", " 2.000000  # Datenversionsnummer\n", 2},
        {"block version too new", newer_block, 2},
        {"word longer than its buffer", long_word, 1},
        {"text longer than its buffer", long_text, 1},
        {"integer of the wrong kind", wrong_kind, 1},
        {"integer out of range", huge_int, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Message_Log_Clear();
        FILE *f = Open_Bytes(c.bytes);
        Sample s;
        EXPECT_EQ(Read_Sample(f, s), c.expected);
        std::fclose(f);
        bool told = Message_Log_Text().find("Alte Programmversion -> kann Daten nicht lesen!") != std::string::npos;
        EXPECT_EQ(told, c.expected == 2);
    }
    Message_Log_Clear();
}

TEST(TokenFile, CutAtEveryLength)
{
    const std::string good = Write_To_String(Write_Sample, 3);
    // The file's last token is the long text's raw bytes: every cut before
    // their end fails; a cut behind them still reads the whole record.
    for (size_t length = 0; length < good.size(); ++length) {
        FILE *f = Open_Bytes(good.substr(0, length));
        Sample s;
        int r = Read_Sample(f, s);
        std::fclose(f);
        if (length < good.size() - 1) {
            EXPECT_EQ(r, 1) << "cut at " << length;
        }
        if (r == 0) {
            EXPECT_STREQ(s.long_text, LONG_TEXT);
        }
    }
}

TEST(TokenFile, NestingStopsAtTheStack)
{
    std::string bytes = " 1\n";
    for (int i = 0; i < 25; ++i)
        bytes += " 1\n";
    FILE *f = Open_Bytes(bytes);
    ASSERT_EQ(Read_Data_Version(f, 1), 0);
    for (int i = 0; i < 19; ++i)
        ASSERT_EQ(Push_Structure_Version(1), 0) << i;
    EXPECT_EQ(Push_Structure_Version(1), 1);
    for (int i = 0; i < 19; ++i)
        Pop_Structure_Version();
    std::fclose(f);
}

}  // namespace
