// Partial and combination factors of every action kind and category, as
// leading and as accompanying action, in each combination run; the kind
// mask and the factor-use flags.  Expected values are DIN 1055-100 Table A.2
// (psi), the partial factors 1.35 / 1.5 of the persistent situation and,
// in the accidental (EN 1990 6.11b, DIN 1055-100) and seismic (EN 1990
// 6.12b) combinations, gamma_GA = 1.0 and no partial factor on variable
// actions, written out per case.
#include "wall/forces/load_factors.h"

#include <gtest/gtest.h>

#include "tests/wall/forces_fixture.h"

namespace {

using forces_test::Bare_Wall;

struct Factors {
    double upper, lower, psi;
};

Factors Get(int lead, int kind, int category, Combination_Run run, int mask = 0, int off = 0, int unfavourable = 0)
{
    Factors f{-1, -1, -1};
    Get_Load_Factors(lead, kind, category, run, mask, Run_Factors_Off(run, off), unfavourable,
                     Run_Factors_Off(run, off), &f.upper, &f.lower, &f.psi);
    return f;
}

class Load_Factors : public ::testing::Test {
protected:
    void SetUp() override { Clear_Factor_Use_Flags(); }
    void TearDown() override { Clear_Factor_Use_Flags(); }
};

// psi of a variable load by category, as leading (lead = its category) and
// as accompanying action (lead = another category), per run.
struct Psi_Case {
    int category;
    double lead_persistent, other_persistent;   // 1.0 / psi0
    double lead_accidental, other_accidental;   // psi1 / psi2 with an accidental load
    double lead_frequent, other_frequent;       // psi1 / psi2
};

const Psi_Case psi_cases[] = {
    // cat  lead  psi0   psi1  psi2   psi1  psi2
    {0, 1.0, 0.7, 0.5, 0.3, 0.5, 0.3},   // A/B
    {1, 1.0, 0.7, 0.7, 0.6, 0.7, 0.6},   // C/D
    {2, 1.0, 1.0, 0.9, 0.8, 0.9, 0.8},   // E
    {4, 1.0, 0.5, 0.2, 0.0, 0.2, 0.0},   // S-
    {5, 1.0, 0.7, 0.5, 0.2, 0.5, 0.2},   // S+
    {7, 1.0, 0.6, 0.5, 0.0, 0.5, 0.0},   // W
};

TEST_F(Load_Factors, VariableLoadsByCategoryLeadingAndAccompanying)
{
    for (const Psi_Case &c : psi_cases) {
        const int other = c.category == 0 ? 1 : 0;
        // Persistent run: 1.5 / 0, psi 1.0 leading, psi0 accompanying; an
        // accidental load on the wall changes nothing there.
        for (int mask : {0, int(KIND_MASK_ACCIDENTAL)}) {
            Factors f = Get(c.category, 3, c.category, COMBINATION_PERSISTENT, mask);
            EXPECT_DOUBLE_EQ(f.upper, 1.5);
            EXPECT_DOUBLE_EQ(f.lower, 0.0);
            EXPECT_DOUBLE_EQ(f.psi, c.lead_persistent) << c.category;
            EXPECT_DOUBLE_EQ(Get(other, 3, c.category, COMBINATION_PERSISTENT, mask).psi, c.other_persistent)
                << c.category;
        }
        // Accidental run without accidental load: as persistent.
        EXPECT_DOUBLE_EQ(Get(c.category, 3, c.category, COMBINATION_ACCIDENTAL).psi, 1.0);
        EXPECT_DOUBLE_EQ(Get(other, 3, c.category, COMBINATION_ACCIDENTAL).psi, c.other_persistent);
        // With an accidental load (an accidental and a seismic one alike):
        // no partial factor, 1.0 / 0, psi1 leading, psi2 accompanying.
        for (int mask : {int(KIND_MASK_ACCIDENTAL), int(KIND_MASK_ACCIDENTAL | KIND_MASK_SEISMIC)}) {
            Factors f = Get(c.category, 3, c.category, COMBINATION_ACCIDENTAL, mask);
            EXPECT_DOUBLE_EQ(f.upper, 1.0);
            EXPECT_DOUBLE_EQ(f.lower, 0.0);
            EXPECT_DOUBLE_EQ(f.psi, c.lead_accidental) << c.category;
            EXPECT_DOUBLE_EQ(Get(other, 3, c.category, COMBINATION_ACCIDENTAL, mask).psi, c.other_accidental)
                << c.category;
        }
        // With a seismic load only: 1.0 / 0 and psi2 on every variable load,
        // the one of the pass's leading category too.
        Factors seismic = Get(c.category, 3, c.category, COMBINATION_ACCIDENTAL, KIND_MASK_SEISMIC);
        EXPECT_DOUBLE_EQ(seismic.upper, 1.0);
        EXPECT_DOUBLE_EQ(seismic.lower, 0.0);
        EXPECT_DOUBLE_EQ(seismic.psi, c.other_accidental) << c.category;
        EXPECT_DOUBLE_EQ(Get(other, 3, c.category, COMBINATION_ACCIDENTAL, KIND_MASK_SEISMIC).psi, c.other_accidental)
            << c.category;
        // The accidental run without such a load keeps the persistent 1.5.
        EXPECT_DOUBLE_EQ(Get(c.category, 3, c.category, COMBINATION_ACCIDENTAL).upper, 1.5);
        // Rare (EN 1990 (6.14b)): 1.0 / 0, psi 1.0 leading, psi0
        // accompanying (the persistent run's psi without its partial
        // factors).
        Factors rare = Get(other, 3, c.category, COMBINATION_RARE);
        EXPECT_DOUBLE_EQ(rare.upper, 1.0);
        EXPECT_DOUBLE_EQ(rare.lower, 0.0);
        EXPECT_DOUBLE_EQ(rare.psi, c.other_persistent) << c.category;
        EXPECT_DOUBLE_EQ(Get(c.category, 3, c.category, COMBINATION_RARE).psi, 1.0) << c.category;
        // Frequent: 1.0 / 0, psi1 leading, psi2 accompanying, psi2 in the
        // pass without a leading action.
        Factors freq = Get(c.category, 3, c.category, COMBINATION_FREQUENT);
        EXPECT_DOUBLE_EQ(freq.upper, 1.0);
        EXPECT_DOUBLE_EQ(freq.lower, 0.0);
        EXPECT_DOUBLE_EQ(freq.psi, c.lead_frequent) << c.category;
        EXPECT_DOUBLE_EQ(Get(other, 3, c.category, COMBINATION_FREQUENT).psi, c.other_frequent);
        EXPECT_DOUBLE_EQ(Get(LEAD_NONE, 3, c.category, COMBINATION_FREQUENT).psi, c.other_frequent);
    }
}

TEST_F(Load_Factors, CategoriesWithoutActionAndDamagedCategories)
{
    for (int c : {3, 6}) {
        EXPECT_FALSE(Is_Leading_Category(c));
        EXPECT_DOUBLE_EQ(Get(0, 3, c, COMBINATION_PERSISTENT).psi, 0.0);
        EXPECT_DOUBLE_EQ(Get(0, 3, c, COMBINATION_FREQUENT).psi, 0.0);
    }
    // A category outside 0..7 takes psi 1.0 as leading and accompanying
    // action in every run and marks no category.
    for (int c : {-1, 8, 1000}) {
        EXPECT_FALSE(Is_Leading_Category(c));
        for (Combination_Run run :
             {COMBINATION_PERSISTENT, COMBINATION_ACCIDENTAL, COMBINATION_RARE, COMBINATION_FREQUENT}) {
            EXPECT_DOUBLE_EQ(Get(0, 3, c, run, KIND_MASK_ACCIDENTAL).psi, 1.0);
            EXPECT_DOUBLE_EQ(Get(c, 3, c, run, KIND_MASK_ACCIDENTAL).psi, 1.0);
        }
    }
    EXPECT_EQ(Factor_Use_Flags.variable_used, 1);
    for (int c = 0; c < ACTION_CATEGORIES; c++)
        EXPECT_EQ(Factor_Use_Flags.category_used[c], c == 3 || c == 6) << c;
}

// A wall with both an accidental and a seismic load: EN 1990 6.11b and
// 6.12b are separate combinations.  The accidental run takes A at 1.0 and
// A_Ed at 0, the seismic run A_Ed at 1.0 and A at 0, with gamma_G 1.0, the
// variable loads without partial factor and psi2 on every one (0.3 for
// "A/B", whatever leads).  A wall with only one of the two keeps it in the
// accidental run.
TEST_F(Load_Factors, AccidentalAndSeismicLoadsNeverInOneRun)
{
    const int both = KIND_MASK_ACCIDENTAL | KIND_MASK_SEISMIC;
    struct Case {
        int kind, mask;
        Combination_Run run;
        double factor;
    } cases[] = {
        {4, both, COMBINATION_ACCIDENTAL, 1.0},
        {5, both, COMBINATION_ACCIDENTAL, 0.0},
        {4, both, COMBINATION_SEISMIC, 0.0},
        {5, both, COMBINATION_SEISMIC, 1.0},
        {4, both, COMBINATION_PERSISTENT, 0.0},
        {5, both, COMBINATION_RARE, 0.0},
        {5, KIND_MASK_SEISMIC, COMBINATION_ACCIDENTAL, 1.0},
        {4, KIND_MASK_ACCIDENTAL, COMBINATION_ACCIDENTAL, 1.0},
    };
    for (const Case &c : cases) {
        Factors f = Get(0, c.kind, 0, c.run, c.mask);
        EXPECT_DOUBLE_EQ(f.upper, c.factor) << c.kind << " run " << c.run;
        EXPECT_DOUBLE_EQ(f.lower, c.factor) << c.kind << " run " << c.run;
        EXPECT_DOUBLE_EQ(f.psi, c.factor) << c.kind << " run " << c.run;
    }
    EXPECT_EQ(Has_Separate_Seismic_Run(both), 1);
    EXPECT_EQ(Has_Separate_Seismic_Run(KIND_MASK_SEISMIC), 0);
    for (int lead : {0, 7}) {
        Factors q = Get(lead, 3, 0, COMBINATION_SEISMIC, both);
        EXPECT_DOUBLE_EQ(q.upper, 1.0);
        EXPECT_DOUBLE_EQ(q.lower, 0.0);
        EXPECT_DOUBLE_EQ(q.psi, 0.3) << lead;
        Factors g = Get(lead, 2, 0, COMBINATION_SEISMIC, both);
        EXPECT_DOUBLE_EQ(g.upper, 1.0);
        EXPECT_DOUBLE_EQ(g.lower, 1.0);
    }
    // The accidental run of such a wall: psi1 0.5 for the leading "A/B".
    EXPECT_DOUBLE_EQ(Get(0, 3, 0, COMBINATION_ACCIDENTAL, both).psi, 0.5);
}

TEST_F(Load_Factors, OtherKindsInEveryRun)
{
    struct Kind_Case {
        int kind;
        Combination_Run run;
        Factors want;
    } cases[] = {
        {0, COMBINATION_PERSISTENT, {1, 1, 1}},
        {0, COMBINATION_RARE, {1, 1, 1}},
        {0, COMBINATION_FREQUENT, {1, 1, 1}},
        {0, COMBINATION_ACCIDENTAL, {1, 1, 1}},
        // gamma_GA = 1.0 in the accidental combination.
        {2, COMBINATION_PERSISTENT, {1.35, 1, 1}},
        {2, COMBINATION_ACCIDENTAL, {1, 1, 1}},
        {2, COMBINATION_RARE, {1, 1, 1}},
        {2, COMBINATION_FREQUENT, {1, 1, 1}},
        // Accidental and seismic loads count only in the accidental run.
        {4, COMBINATION_PERSISTENT, {0, 0, 0}},
        {5, COMBINATION_PERSISTENT, {0, 0, 0}},
        {4, COMBINATION_ACCIDENTAL, {1, 1, 1}},
        {5, COMBINATION_ACCIDENTAL, {1, 1, 1}},
        {4, COMBINATION_RARE, {0, 0, 0}},
        {5, COMBINATION_FREQUENT, {0, 0, 0}},
        {1, COMBINATION_PERSISTENT, {0, 0, 0}},
        {6, COMBINATION_ACCIDENTAL, {0, 0, 0}},
        {-3, COMBINATION_RARE, {0, 0, 0}},
    };
    for (const Kind_Case &c : cases) {
        Factors f = Get(7, c.kind, 0, c.run, KIND_MASK_ACCIDENTAL);
        EXPECT_DOUBLE_EQ(f.upper, c.want.upper) << c.kind << " run " << c.run;
        EXPECT_DOUBLE_EQ(f.lower, c.want.lower) << c.kind << " run " << c.run;
        EXPECT_DOUBLE_EQ(f.psi, c.want.psi) << c.kind << " run " << c.run;
    }
}

TEST_F(Load_Factors, SwitchesOfTheOptions)
{
    // variable_unfavourable: lower 1.5; with no_partial_factors 1.0 / 0.
    Factors f = Get(0, 3, 0, COMBINATION_PERSISTENT, 0, 0, 1);
    EXPECT_DOUBLE_EQ(f.lower, 1.5);
    f = Get(0, 3, 0, COMBINATION_PERSISTENT, 0, 1, 1);
    EXPECT_DOUBLE_EQ(f.upper, 1.0);
    EXPECT_DOUBLE_EQ(f.lower, 0.0);
    // no_partial_factors also turns the combination factors off in the
    // ultimate runs: "A/B" accompanying keeps 1.0.
    EXPECT_DOUBLE_EQ(Get(7, 3, 0, COMBINATION_PERSISTENT, 0, 1).psi, 1.0);
    EXPECT_DOUBLE_EQ(Get(7, 2, 0, COMBINATION_PERSISTENT, 0, 1).upper, 1.0);
    // variable_unfavourable in the accidental and the seismic combination:
    // the variable load at 1.0 in both variants.
    for (int mask : {int(KIND_MASK_ACCIDENTAL), int(KIND_MASK_SEISMIC)}) {
        f = Get(0, 3, 0, COMBINATION_ACCIDENTAL, mask, 0, 1);
        EXPECT_DOUBLE_EQ(f.upper, 1.0);
        EXPECT_DOUBLE_EQ(f.lower, 1.0);
    }
    // The accidental run without an accidental or seismic load keeps the
    // persistent factors: a permanent load 1.35 / 1.0.
    EXPECT_DOUBLE_EQ(Get(7, 2, 0, COMBINATION_ACCIDENTAL).upper, 1.35);
    // The frequent run keeps its combination factors whatever the flags say.
    EXPECT_DOUBLE_EQ(Get(7, 3, 0, COMBINATION_FREQUENT, 0, 1).psi, 0.3);
}

TEST_F(Load_Factors, UseFlags)
{
    double u, l, p;
    Get_Load_Factors(0, 1, 0, COMBINATION_PERSISTENT, 0, 0, 0, 0, &u, &l, &p);
    Get_Load_Factors(0, 0, 0, COMBINATION_PERSISTENT, 0, 0, 0, 0, &u, &l, &p);
    EXPECT_EQ(Factor_Use_Flags.variable_used + Factor_Use_Flags.permanent_used, 0);
    Get_Load_Factors(0, 2, 4, COMBINATION_PERSISTENT, 0, 0, 0, 0, &u, &l, &p);
    EXPECT_EQ(Factor_Use_Flags.permanent_used, 1);
    EXPECT_EQ(Factor_Use_Flags.category_used[4], 0);
    Get_Load_Factors(0, 3, 5, COMBINATION_PERSISTENT, 0, 0, 0, 0, &u, &l, &p);
    EXPECT_EQ(Factor_Use_Flags.variable_used, 1);
    EXPECT_EQ(Factor_Use_Flags.category_used[5], 1);
    Clear_Factor_Use_Flags();
    EXPECT_EQ(Factor_Use_Flags.variable_used + Factor_Use_Flags.permanent_used + Factor_Use_Flags.category_used[5], 0);
}

TEST_F(Load_Factors, KindMaskOfTheLoadsActingOnTheWall)
{
    Bare_Wall w(0);   // middle storey, middle line: slab rows of level 1, fields 0 and 1 act
    Wall_Model &m = w.m;
    EXPECT_EQ(Load_Kind_Mask(&m, 0), 0);
    w.Slab_Row(4, 0, 2, 0, 3.0);   // level 2 does not act on situation 0
    w.Slab_Row(5, 0, 1, 2, 3.0);   // the cantilever field does not either
    EXPECT_EQ(Load_Kind_Mask(&m, 0), 0);
    w.Slab_Row(4, 0, 1, 1, 3.0);
    EXPECT_EQ(Load_Kind_Mask(&m, 0), KIND_MASK_ACCIDENTAL);
    w.Head_Row(0, 0, 10, 10);
    EXPECT_EQ(Load_Kind_Mask(&m, 0), KIND_MASK_ACCIDENTAL | KIND_MASK_DESIGN);
    // Beams count only with a beam kind; switched-off tables not at all.
    w.Row(m.beam_loads, &m.beam_load_count, 5, 0, 10, 0);
    w.Row(m.perpendicular_loads, &m.perpendicular_count, 5, 0, 10, 1);
    EXPECT_EQ(Load_Kind_Mask(&m, 0), KIND_MASK_ACCIDENTAL | KIND_MASK_DESIGN);
    m.perpendicular_on = 1;
    EXPECT_EQ(Load_Kind_Mask(&m, 0), 0x1c);
    // The wind and the self-weights are not looked at.
    Bare_Wall v(0);
    v.m.wind_on = 1;
    v.m.wind_kind = 4;
    v.m.wall_weight_on = 1;
    v.m.wall_weight_kind = 5;
    EXPECT_EQ(Load_Kind_Mask(&v.m, 0), 0);
}

TEST_F(Load_Factors, Names)
{
    EXPECT_STREQ(Wall_Action_Category_Names[7], "W");
    EXPECT_STREQ(Wall_Action_Category_Names[3], "--");
    EXPECT_STREQ(Wall_Load_Kind_Names[2], "ständig");          // ä is 0x84 in code page 437
    EXPECT_STREQ(Wall_Load_Kind_Names[4], "außergewöhnl");  // ß 0xE1, ö 0x94
}

}  // namespace
