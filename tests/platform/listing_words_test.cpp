// The listing format's shared words and table-block writer: the writer's
// bytes, a missing or failing stream, a block written with it read back by
// the viewer's reader without damage, and the glyph slots named for the
// writers drawn by the reader as the signs they stand for.
#include "platform/listing_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/listing_model.h"
#include "tests/test_support.h"

TEST(TableBlockWriter, WritesTheBlockOfTheFormatAndTheReaderTakesItWhole)
{
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(RBL_Write_Table_Start(f, 0, 0, 1), 0);
    std::fputs(" senkrecht zur Wandebene\n", f);
    EXPECT_EQ(RBL_Write_Tab_Head(f, 1, 1, {3.5, 21.5, 48.5}), 0);
    std::fputs("  LF      N\n          kN\n  1     12.50\n", f);
    EXPECT_EQ(RBL_Write_Table_End(f), 0);
    EXPECT_EQ(RBL_Write_Table_Start(f, 1, 0, 0), 0);
    std::fputs(" Fazit\n", f);
    EXPECT_EQ(RBL_Write_Caption_Table_End(f), 0);
    EXPECT_EQ(RBL_Write_Plain_Frame_Head(f), 0);
    std::fputs(" frei\n", f);
    EXPECT_EQ(RBL_Write_Table_End(f), 0);

    const std::string bytes = test_support::Read_Stream(f);
    std::fclose(f);
    EXPECT_EQ(bytes, "#SHOWTABLE\n0 0 1\n senkrecht zur Wandebene\n1 1 -1 -1 3\n3.5 21.5 48.5\n"
                     "  LF      N\n          kN\n  1     12.50\n#END_OF_TEXT\n"
                     "#SHOWTABLE\n1 0 0\n Fazit\n0 0 -1 -1\n#END_OF_TEXT\n"
                     "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n frei\n#END_OF_TEXT\n");

    listing_view::Document doc;
    EXPECT_EQ(listing_view::Read_Listing(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), doc), 0);
    ASSERT_EQ(doc.blocks.size(), 3u);
    const listing_view::Block &checks = doc.blocks[0];
    EXPECT_EQ(checks.kind, listing_view::Block::TABLE);
    ASSERT_EQ(checks.captions[2].size(), 1u);
    EXPECT_EQ(checks.tabs, (std::vector<double>{3.5, 21.5, 48.5}));
    EXPECT_EQ(checks.head.size(), 2u);
    EXPECT_EQ(checks.body.size(), 1u);
    EXPECT_EQ(doc.blocks[1].captions[0].size(), 1u);
    EXPECT_TRUE(doc.blocks[1].body.empty());
    EXPECT_EQ(doc.blocks[2].body.size(), 1u);
}

TEST(TableBlockWriter, MissingOrFailingStreamGivesMinusOne)
{
    EXPECT_EQ(RBL_Write_Table_Start(nullptr, 0, 0, 0), -1);
    EXPECT_EQ(RBL_Write_Tab_Head(nullptr, 1, 1, {3.5}), -1);
    EXPECT_EQ(RBL_Write_Table_End(nullptr), -1);
    EXPECT_EQ(RBL_Write_Caption_Table_End(nullptr), -1);
    EXPECT_EQ(RBL_Write_Plain_Frame_Head(nullptr), -1);

    // A stream open for reading only refuses every write.
    FILE *f = std::fopen("/dev/null", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(RBL_Write_Table_Start(f, 0, 0, 0), -1);
    EXPECT_EQ(RBL_Write_Tab_Head(f, 1, 1, {3.5}), -1);
    EXPECT_EQ(RBL_Write_Table_End(f), -1);
    EXPECT_EQ(RBL_Write_Caption_Table_End(f), -1);
    EXPECT_EQ(RBL_Write_Plain_Frame_Head(f), -1);
    std::fclose(f);
}

// The writers put the named slot bytes into their texts; the reader must
// draw each as the sign the name says (the letters 0xC1 and 0xC6 are the
// viewer fonts' eta and mu).
TEST(GlyphSlots, EveryNamedSlotIsDrawnAsItsSign)
{
    struct Slot {
        char byte;
        const char8_t *sign;
    };
    const Slot slots[] = {
        {RBL_GLYPH_CUBED, u8"³"},         {RBL_GLYPH_SQUARED, u8"²"},  {RBL_GLYPH_ARROW, u8"→"},
        {RBL_GLYPH_PER_MILLE, u8"‰"},     {RBL_GLYPH_DELTA, u8"Δ"},    {RBL_GLYPH_SIGMA_CAPITAL, u8"Σ"},
        {RBL_GLYPH_ALPHA, u8"α"},         {RBL_GLYPH_BETA, u8"β"},     {RBL_GLYPH_GAMMA, u8"γ"},
        {RBL_GLYPH_RHO, u8"ρ"},           {RBL_GLYPH_SIGMA, u8"σ"},    {RBL_GLYPH_LAMBDA, u8"λ"},
        {RBL_GLYPH_PHI_CAPITAL, u8"Φ"},   {RBL_GLYPH_PHI, u8"φ"},      {RBL_GLYPH_PSI, u8"ψ"},
        {RBL_GLYPH_EPSILON, u8"ε"},       {RBL_GLYPH_DIAMETER, u8"⌀"}, {RBL_GLYPH_COEFFICIENT_1, u8"η"},
        {RBL_GLYPH_COEFFICIENT_2, u8"μ"}, {RBL_GLYPH_NU, u8"ν"},       {RBL_GLYPH_THETA, u8"θ"},
        {RBL_GLYPH_CHI, u8"χ"},
    };
    for (const Slot &slot : slots)
        EXPECT_STREQ(listing_view::Listing_Glyph(static_cast<unsigned char>(slot.byte)), listing_view::U8(slot.sign))
            << "slot 0x" << std::hex << (static_cast<unsigned>(slot.byte) & 0xFF);
}
