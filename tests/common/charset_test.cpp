// The build compiles narrow literals to code page 437: the bytes of a few
// texts the system writes.
#include <gtest/gtest.h>

#include <cstring>

// Narrow literals are compiled to code page 437.
TEST(Charset, LiteralsAreCodePage437)
{
    const char *text = "ü╬«»";
    ASSERT_EQ(std::strlen(text), 4u);
    const unsigned char expected[] = {0x81, 0xCE, 0xAE, 0xAF};
    EXPECT_EQ(std::memcmp(text, expected, 4), 0);
}
