// Text blocks: the bytes a block is written as, the round trip of texts at
// the chunk boundaries, and the damaged blocks the reader refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialog/text_block.h"
#include "tests/test_support.h"

namespace {

std::string Written(const char *text)
{
    return test_support::Written_Bytes([text](FILE *stream) { Write_Text_Block(stream, text); });
}

// Reads one block from the bytes; the text ("" for NULL) and whether it was
// NULL and refused as damaged.
struct Read_Result {
    bool null = true;
    std::string text;
    int damaged = -1;
};
Read_Result Read_From(const std::string &bytes)
{
    Read_Result result;
    FILE *stream = test_support::Stream_Of(bytes);
    EXPECT_NE(stream, nullptr);
    if (!stream)
        return result;
    char *text = Read_Text_Block(stream, &result.damaged);
    std::fclose(stream);
    if (text) {
        result.null = false;
        result.text = text;
    }
    Free_Text(text);
    return result;
}

std::string Chunk(const std::string &inside) { return "«" + inside + "»\n"; }

TEST(TextBlock, WrittenBytes)
{
    EXPECT_EQ(Written(nullptr), "TXB0\n");
    EXPECT_EQ(Written(""), "TXB0\n");
    EXPECT_EQ(Written("ab\ncd"), "TXB5\n" + Chunk("ab\x01"
                                                  "cd"));
    const std::string hundred(100, 'x');
    EXPECT_EQ(Written(hundred.c_str()), "TXB100\n" + Chunk(hundred));
    const std::string long_text = std::string(100, 'a') + std::string(100, 'b') + std::string(50, 'c');
    EXPECT_EQ(Written(long_text.c_str()),
              "TXB250\n" + Chunk(std::string(100, 'a')) + Chunk(std::string(100, 'b')) + Chunk(std::string(50, 'c')));
    // 0xAF would close its chunk early: it is left out and not counted.
    EXPECT_EQ(Written("a»b"), "TXB2\n" + Chunk("ab"));
}

TEST(TextBlock, RoundTrip)
{
    const std::vector<std::string> texts = {
        "x",
        "ab\ncd",
        std::string(100, 'q'),
        std::string(101, 'r'),
        std::string(250, 's'),
        "ends with a break\n",
        "\n\n",
        "« opens like a chunk but is data",
        std::string(99, 'k') + "\n" + std::string(5, 'm'),
    };
    for (const std::string &text : texts) {
        const Read_Result back = Read_From(Written(text.c_str()));
        EXPECT_FALSE(back.null) << text;
        EXPECT_EQ(back.text, text);
        EXPECT_EQ(back.damaged, 0);
    }
    // Empty and NULL texts both come back as NULL, not damaged.
    for (const char *text : {static_cast<const char *>(nullptr), ""}) {
        const Read_Result back = Read_From(Written(text));
        EXPECT_TRUE(back.null);
        EXPECT_EQ(back.damaged, 0);
    }
    // Blanks and empty lines before the header and between chunks.
    const Read_Result spaced = Read_From(" \n\n TXB3\n\n  \t" + Chunk("ab") + "\n\n " + Chunk("c"));
    EXPECT_EQ(spaced.text, "abc");
    // The reader stops behind its block: two blocks in a row.
    const Read_Result two = Read_From(Written("first") + Written("second"));
    EXPECT_EQ(two.text, "first");
    EXPECT_EQ(Text_Size(nullptr), 0);
    EXPECT_EQ(Text_Size(""), 1);
    EXPECT_EQ(Text_Size("abc"), 4);
    Free_Text(nullptr);
}

TEST(TextBlock, NoBlockIsNotDamaged)
{
    for (const std::string bytes : {"", "   \n", "X5\n", "TXBzz\n", "TXB-4\n", "TXB0\n"}) {
        const Read_Result back = Read_From(bytes);
        EXPECT_TRUE(back.null) << bytes;
        EXPECT_EQ(back.damaged, 0) << bytes;
    }
}

// Where the writer always writes a block, its absence is damage; the empty
// block is the empty text.
TEST(TextBlock, AWrittenBlockMustBeThere)
{
    for (const std::string bytes : {"", "   \n", "X5\n", "TXBzz\n", "TXB-4\n"}) {
        FILE *stream = test_support::Stream_Of(bytes);
        ASSERT_NE(stream, nullptr);
        int damaged = -1;
        EXPECT_EQ(Read_Written_Text_Block(stream, &damaged), nullptr) << bytes;
        std::fclose(stream);
        EXPECT_EQ(damaged, 1) << bytes;
    }
    for (const std::string &bytes : {Written(nullptr), Written("ab\ncd")}) {
        FILE *stream = test_support::Stream_Of(bytes);
        ASSERT_NE(stream, nullptr);
        int damaged = -1;
        char *text = Read_Written_Text_Block(stream, &damaged);
        std::fclose(stream);
        EXPECT_EQ(damaged, 0) << bytes;
        EXPECT_EQ(std::string(text ? text : ""), bytes == "TXB0\n" ? "" : "ab\ncd");
        Free_Text(text);
    }
}

TEST(TextBlock, DamagedBlocksAreRefused)
{
    struct Case {
        const char *what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"length beyond the limit", "TXB" + std::to_string(TEXT_BLOCK_MAX + 1) + "\n" + Chunk("a")},
        {"length far beyond int", "TXB99999999999\n" + Chunk("a")},
        {"chunk of 101 bytes", "TXB101\n" + Chunk(std::string(101, 'a'))},
        {"very long chunk", "TXB150\n" + Chunk(std::string(5000, 'a'))},
        {"chunks longer than declared", "TXB3\n" + Chunk("abcd")},
        {"second chunk beyond the length", "TXB102\n" + Chunk(std::string(100, 'a')) + Chunk("bcd")},
        {"fewer bytes than declared, end of file", "TXB10\n" + Chunk("abc")},
        {"fewer bytes than declared, other item", "TXB10\n" + Chunk("abc") + "12 34\n"},
        {"empty chunk", "TXB2\n" + Chunk("") + Chunk("ab")},
        {"chunk not closed", "TXB5\n«abc"},
        {"no chunk at all", "TXB5\n"},
        {"NUL in a chunk", "TXB3\n" + Chunk(std::string("a\0b", 3))},
        {"NUL as a whole chunk", "TXB2\n" + Chunk(std::string("\0\0", 2))},
    };
    for (const Case &c : cases) {
        const Read_Result back = Read_From(c.bytes);
        EXPECT_TRUE(back.null) << c.what;
        EXPECT_EQ(back.damaged, 1) << c.what;
    }
}

}  // namespace
