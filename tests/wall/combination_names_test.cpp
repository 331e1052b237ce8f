// The names and numbers of the combinations the search of the governing
// combination adds to the tables (wall/listing/combination_names.h,
// Number_Added_Rows of wall/forces/follow_up_passes.h): the numbering on
// after the listed rows place by place, one row for the same forces, the
// legend lines and their cut at the table's width.
#include "wall/listing/combination_names.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "masonry/check_engine.h"
#include "tests/test_support.h"
#include "wall/forces/follow_up_passes.h"
#include "wall/forces/load_groups.h"
#include "wall/model/wall_model.h"

namespace {

class CombinationNames : public ::testing::Test {
protected:
    Wall_Model &w = The_Wall_Model;
    void SetUp() override
    {
        Default_Wall_Model(&w);
        std::memset(&w.result_status, 0, Wall_Results_Bytes(&w));
    }
    void TearDown() override { Free_Wall_Model(&w); }

    // An entry of the search that added its combination at its slot, with
    // the table's row there (N as a mark).
    void Added(Check_Family family, int place, int slot, double n, const char *text)
    {
        Wall_Governing &g = w.governing[family][place];
        g = Wall_Governing{};
        g.searched = 1;
        g.added = 1;
        g.row = slot;
        g.search_found = 1;
        g.situation = ROW_SITUATION_NORMAL;
        g.forces[FORCE_N] = n;
        std::snprintf(g.text, sizeof g.text, "%s", text);
        if (family == FAMILY_SHEAR_PLATE || family == FAMILY_SHEAR_WALL) {
            w.shear_table[slot].shear_n_ed = n;
            w.shear_table_count = slot + 1;
        } else {
            w.compression_table[slot].n_ed = n;
            w.compression_table_count = slot + 1;
        }
    }
};

// Slots: compression 42 + 3 family + place, shear 51 + 3 family + place.
// The perpendicular family at the foot (slot 43) and the in-plane one at
// the foot (46) and at mid-height (47) become rows 43, 46, 44 (the foot's
// first and second, mid-height's first: "u44", "u47", "m45"); the in-plane
// one at the foot with the same forces as the perpendicular one is row 43
// too.  Plate shear at the head (slot 51) follows the compression's last
// triple: row 48 ("o49").
TEST_F(CombinationNames, AddedRowsAreNumberedOnPlaceByPlace)
{
    w.compression_table_count = 42;
    w.shear_table_count = 42;
    Added(FAMILY_COMPRESSION_PERP, PART_AT_FOOT, 43, 150.0, "1.35 G Dach + 1.50 Q Nutzlast");
    Added(FAMILY_COMPRESSION_INPLANE, PART_AT_FOOT, 46, 140.0, "1.00 G Dach + 1.50 W längs Druck");
    Added(FAMILY_COMPRESSION_INPLANE, PART_AT_MID, 47, 120.0, "1.00 G Dach + 1.50 W Sog");
    Added(FAMILY_COMPRESSION_BIAXIAL, PART_AT_FOOT, 49, 150.0, "1.35 G Dach + 1.50 Q Nutzlast");
    Added(FAMILY_SHEAR_PLATE, PART_AT_HEAD, 51, 90.0, "1.00 G Dach + 0.90 W Sog");
    Number_Added_Rows(w);
    EXPECT_EQ(w.governing[FAMILY_COMPRESSION_PERP][PART_AT_FOOT].row, 43);
    EXPECT_EQ(w.governing[FAMILY_COMPRESSION_INPLANE][PART_AT_FOOT].row, 46);
    EXPECT_EQ(w.governing[FAMILY_COMPRESSION_INPLANE][PART_AT_MID].row, 44);
    EXPECT_EQ(w.governing[FAMILY_COMPRESSION_BIAXIAL][PART_AT_FOOT].row, 43);   // the same forces as the first
    EXPECT_EQ(w.governing[FAMILY_SHEAR_PLATE][PART_AT_HEAD].row, 48);
    EXPECT_EQ(w.compression_table[43].n_ed, 150.0);
    EXPECT_EQ(w.compression_table[46].n_ed, 140.0);
    EXPECT_EQ(w.compression_table[44].n_ed, 120.0);
    EXPECT_EQ(w.compression_table[47].n_ed, 0.0);   // moved
    EXPECT_EQ(w.compression_table[49].n_ed, 0.0);   // one row for the same forces
    EXPECT_EQ(w.compression_table_count, 47);
    EXPECT_EQ(w.shear_table[48].shear_n_ed, 90.0);
    EXPECT_EQ(w.shear_table[51].shear_n_ed, 0.0);
    EXPECT_EQ(w.shear_table_count, 49);

    EXPECT_EQ(Combination_Name(w, TABLE_COMPRESSION, 43), "LF 44: 1.35 G Dach + 1.50 Q Nutzlast");
    EXPECT_EQ(Combination_Name(w, TABLE_COMPRESSION, 44), "LF 45: 1.00 G Dach + 1.50 W Sog");
    EXPECT_EQ(Combination_Name(w, TABLE_SHEAR, 48), "LF 49: 1.00 G Dach + 0.90 W Sog");
    // A listed row by its legend's words.
    EXPECT_EQ(Combination_Name(w, TABLE_COMPRESSION, 6), "LF 7: max N + M");
    EXPECT_EQ(Added_Legend_Lines(w, TABLE_COMPRESSION), 3);
    EXPECT_EQ(Added_Legend_Lines(w, TABLE_SHEAR), 1);
    EXPECT_EQ(Added_Legend_Lines(w, TABLE_BUCKLING), 0);
    const std::string legend = test_support::Written_Bytes(
        [](FILE *f, const void *wall) {
            List_Added_Legend(f, *static_cast<const Wall_Model *>(wall), TABLE_COMPRESSION);
        },
        &w);
    EXPECT_EQ(legend, "  LF 44: 1.35 G Dach + 1.50 Q Nutzlast\n  LF 45: 1.00 G Dach + 1.50 W Sog\n"
                      "  LF 47: 1.00 G Dach + 1.50 W längs Druck\n");
}

// A text beyond the width ends in "..." (the listing's code page has no
// ellipsis sign); the markup's bytes count nothing and a subscript open at
// the cut is closed.
TEST_F(CombinationNames, LongTextsAreCutAtTheWidth)
{
    EXPECT_EQ(Cut_To_Width("abcdef", 6), "abcdef");
    EXPECT_EQ(Cut_To_Width("abcdefg", 6), "abc...");
    EXPECT_EQ(Cut_To_Width("M╬\\s╬r + N", 6), "M╬\\s╬r + N");
    EXPECT_EQ(Cut_To_Width("a╬\\bcdef╬r", 5), "a╬\\b╬r...");
}

}  // namespace
