// Extremes of the internal forces: the extreme sets and records, their
// clean-up and sums, and the design rows in every plane mode.
#include "wall/forces/extremes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>

#include "tests/hand_forces.h"

namespace {

const double max_start = -double(FLT_MAX);
const double min_start = double(FLT_MAX);

// The kind of each state of an Extreme_Set: 'M' max, 'm' min, 'c' copy.
char State_Kind(int s)
{
    if (s >= 16 && s <= 21)
        return 'c';
    if (s >= 30 && s <= 35)
        return 'c';
    if (s >= 36 && s <= 47)   // Vx max 36-38, min 39-41; Vy max 42-44, min 45-47
        return ((s - 36) / 3) % 2 == 0 ? 'M' : 'm';
    return s % 2 == 0 ? 'M' : 'm';   // N, My, Mx: max at the even state
}

TEST(ExtremeSet, StartsAtTheSingleSentinelsAndCopiesAtZero)
{
    Extreme_Set set;
    Init_Extreme_Set(&set, 1);
    EXPECT_EQ(EXTREME_MAX_START, max_start);
    EXPECT_EQ(EXTREME_MIN_START, min_start);
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        for (int s = 0; s < EXTREME_STATES; s++) {
            double want = State_Kind(s) == 'M' ? max_start : State_Kind(s) == 'm' ? min_start : 0.0;
            EXPECT_EQ(set.value[c][s], want) << c << "/" << s;
        }
    Init_Extreme_Set(&set, 0);
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        for (int s = 0; s < EXTREME_STATES; s++)
            EXPECT_EQ(set.value[c][s], 0.0);
}

TEST(ExtremeSet, CleanUpZeroesUnreachedAndTinyStatesAndCopies)
{
    Extreme_Set set;
    Init_Extreme_Set(&set, 1);
    // Component My: a reached max, values either side of 0.001.
    set.value[FORCE_MY][8] = 12.5;
    set.value[FORCE_MY][9] = -0.0009;
    set.value[FORCE_MY][10] = 0.001;
    set.value[FORCE_MY][11] = -0.001;
    set.value[FORCE_MY][13] = -7.25;
    set.value[FORCE_MX][22] = 3.0;
    set.value[FORCE_MX][27] = -4.0;
    set.value[FORCE_VY][45] = 0.0005;
    set.value[FORCE_N][1] = -50;
    Clean_Extreme_Set(&set);
    EXPECT_EQ(set.value[FORCE_MY][8], 12.5);
    EXPECT_EQ(set.value[FORCE_MY][9], 0.0);
    EXPECT_EQ(set.value[FORCE_MY][10], 0.001);
    EXPECT_EQ(set.value[FORCE_MY][11], -0.001);
    EXPECT_EQ(set.value[FORCE_MY][12], 0.0);   // never reached: sentinel gone
    EXPECT_EQ(set.value[FORCE_MY][13], -7.25);
    EXPECT_EQ(set.value[FORCE_VY][45], 0.0);
    EXPECT_EQ(set.value[FORCE_N][0], 0.0);
    EXPECT_EQ(set.value[FORCE_N][1], -50.0);
    for (int c = 0; c < FORCE_COMPONENTS; c++) {
        for (int s = 0; s < EXTREME_STATES; s++)
            EXPECT_LT(std::fabs(set.value[c][s]), 1e30) << c << "/" << s;
        for (int k = 0; k < 6; k++) {
            EXPECT_EQ(set.value[c][16 + k], set.value[c][8 + k]) << c << "/" << k;
            EXPECT_EQ(set.value[c][30 + k], set.value[c][22 + k]) << c << "/" << k;
        }
    }
    EXPECT_EQ(set.value[FORCE_MY][16], 12.5);
    EXPECT_EQ(set.value[FORCE_MX][35], -4.0);
}

TEST(ExtremeRecord, PairsSingleValuesAndUntouchedPositions)
{
    Extreme_Record r;
    for (double &v : r.value)
        v = 7.0;
    Init_Extreme_Record(&r, 1);
    // Every max / min pair by load group, the head loads' in-plane moments
    // with the max odd; a pair the wrong way round would never be replaced.
    // clang-format off
    const int pairs[][2] = {
        {0, 1},     {2, 3},     {12, 13},   {4, 5},     {20, 21},   {6, 7},       // slab
        {62, 63},   {36, 37},   {38, 39},   {40, 41},   {42, 43},   {64, 65},     // head
        {57, 56},   {61, 60},   {59, 58},
        {66, 67},   {68, 69},   {70, 71},   {72, 73},   {74, 75},                 // self-weight
        {76, 77},   {78, 79},   {84, 85},   {86, 87},                             // wind along
        {100, 101}, {102, 103}, {106, 107}, {108, 109}, {110, 111},               // wind across
        {124, 125}, {126, 127}, {128, 129}, {156, 157}, {130, 131}, {132, 133},   // beams
        {134, 135}, {138, 139}, {136, 137}, {140, 141}, {142, 143}, {146, 147},
        {180, 181}, {182, 183}, {184, 185},                                       // parapet
        {188, 189}, {192, 193}, {186, 187}, {194, 195},                           // perpendicular
        {202, 203}, {196, 197}, {200, 201},                                       // parallel
        {178, 179},                                                               // unintended load
        {14, 15},   {22, 23},   {28, 29},   {80, 81},   {82, 83},   {104, 105},   // not listed
        {190, 191}, {198, 199}};
    // clang-format on
    for (const auto &p : pairs) {
        EXPECT_EQ(r.value[p[0]], max_start) << p[0];
        EXPECT_EQ(r.value[p[1]], min_start) << p[1];
    }
    for (int zero : {8, 11, 16, 19, 24, 27, 30, 35, 44, 55, 148, 155, 158, 160, 165, 177})
        EXPECT_EQ(r.value[zero], 0.0) << zero;
    std::set<int> untouched;
    for (int i = 88; i <= 99; i++)
        untouched.insert(i);
    for (int i = 112; i <= 123; i++)
        untouched.insert(i);
    untouched.insert(144);
    untouched.insert(145);
    std::set<int> paired;
    for (const auto &p : pairs) {
        paired.insert(p[0]);
        paired.insert(p[1]);
    }
    for (int i = 0; i < EXTREME_RECORD_SIZE; i++) {
        if (untouched.count(i)) {
            EXPECT_EQ(r.value[i], 7.0) << i;
        } else {
            EXPECT_NE(r.value[i], 7.0) << i;
        }
        if (!untouched.count(i) && !paired.count(i)) {
            EXPECT_EQ(r.value[i], 0.0) << i;   // a single value, not a sentinel
        }
    }

    // Clean-up: sentinels and tiny values of every pair, 144/145 included.
    r.value[144] = max_start;
    r.value[145] = 0.0002;
    r.value[124] = 85.0;
    r.value[125] = 0.0009;
    Clean_Extreme_Record(&r);
    EXPECT_EQ(r.value[124], 85.0);
    EXPECT_EQ(r.value[125], 0.0);
    EXPECT_EQ(r.value[144], 0.0);
    EXPECT_EQ(r.value[145], 0.0);
    EXPECT_EQ(r.value[57], 0.0);
    EXPECT_EQ(r.value[56], 0.0);
    EXPECT_EQ(r.value[88], 7.0);   // not a pair: left alone
    for (int i = 0; i < EXTREME_RECORD_SIZE; i++) {
        if (!untouched.count(i)) {
            EXPECT_EQ(r.value[i], i == 124 ? 85.0 : 0.0) << i;
        }
    }

    Init_Extreme_Record(&r, 0);
    EXPECT_EQ(r.value[0], 0.0);
    EXPECT_EQ(r.value[57], 0.0);
    EXPECT_EQ(r.value[88], 7.0);
}

TEST(ExtremeSet, SumOfTheSevenGroupsLeavesTheCopiesAtZero)
{
    Extreme_Set g[7], total;
    for (int k = 0; k < 7; k++)
        for (int c = 0; c < FORCE_COMPONENTS; c++)
            for (int s = 0; s < EXTREME_STATES; s++)
                g[k].value[c][s] = (k + 1) * 1.0 + c * 0.1;
    for (double &v : total.value[0])
        v = 99;
    Sum_Extreme_Sets(&total, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6]);
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        for (int s = 0; s < EXTREME_STATES; s++) {
            // 1 + 2 + ... + 7 = 28, plus 7 x 0.1 c
            double want = State_Kind(s) == 'c' ? 0.0 : 28.0 + 7 * c * 0.1;
            EXPECT_NEAR(total.value[c][s], want, 1e-12) << c << "/" << s;
        }
}

// A set whose every value tells its place: component c, state s -> 1000 c + s
// + 1 (N takes the negative, compression as the extremization holds it).
Extreme_Set Marked_Set()
{
    Extreme_Set set;
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        for (int s = 0; s < EXTREME_STATES; s++)
            set.value[c][s] = (c == FORCE_N ? -1.0 : 1.0) * (1000 * c + s + 1);
    // The low-N states as states 48..59.
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        for (int k = 0; k < LOW_N_STATES; k++)
            set.low_n[c][k] = (c == FORCE_N ? -1.0 : 1.0) * (1000 * c + EXTREME_STATES + k + 1);
    return set;
}

double Mark(int c, int s) { return 1000 * c + s + 1; }

// The row table of the full mode: (head, foot, mid-height) states per triple.
const int full_states[10][3] = {{8, 10, 12},  {9, 11, 13},  {0, 2, 4},    {1, 3, 5},    {42, 43, 44},
                                {22, 24, 26}, {23, 25, 27}, {36, 37, 38}, {45, 46, 47}, {39, 40, 41}};

void Fill_Garbage(Design_Row *rows)
{
    for (int j = 0; j < DESIGN_ROW_TABLE; j++)
        rows[j] = Design_Row{9, 9, 9, 9, 9, 9};
}

TEST(DesignRows, HoldMinusNOfTheSet)
{
    Extreme_Set set;
    Init_Extreme_Set(&set, 0);
    set.value[FORCE_N][0] = -50;   // N max at the head: 50 kN/m compression
    Design_Row rows[DESIGN_ROW_TABLE];
    EXPECT_EQ(Make_Design_Rows(rows, &set, 2, 0, 0, 0, 0), 30);
    EXPECT_EQ(rows[6].n, 50.0);
    EXPECT_EQ(rows[7].n, 0.0);   // -0.0 compares equal to 0
    EXPECT_EQ(rows[6].tag, ROW_TAG_HEAD);
}

TEST(DesignRows, FullTableInEveryPlaneMode)
{
    Extreme_Set set = Marked_Set();
    Design_Row rows[DESIGN_ROW_TABLE];
    for (int shear : {0, 1})
        for (int planes : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "shear " << shear << " planes " << planes);
            Fill_Garbage(rows);
            ASSERT_EQ(Make_Design_Rows(rows, &set, 1, 0, 0, shear, planes), 30);
            for (int t = 0; t < 10; t++)
                for (int k = 0; k < 3; k++) {
                    const int j = 3 * t + k, s = full_states[t][k];
                    const Design_Row &r = rows[j];
                    // Emptied triples: the Mx and Vx ones (5, 6, 7, 9) for
                    // perpendicular only, the My and Vy ones (0, 1, 4, 8) for
                    // in-plane only.
                    bool emptied = (planes == 1 && (t == 5 || t == 6 || t == 7 || t == 9)) ||
                                   (planes == 2 && (t == 0 || t == 1 || t == 4 || t == 8));
                    // Emptied rows keep their position.
                    EXPECT_EQ(r.tag, k + 1) << j;
                    EXPECT_EQ(r.n, emptied ? 0.0 : Mark(FORCE_N, s)) << j;
                    EXPECT_EQ(r.m_inplane, emptied || planes == 1 ? 0.0 : Mark(FORCE_MX, s)) << j;
                    EXPECT_EQ(r.m_perp, emptied || planes == 2 ? 0.0 : Mark(FORCE_MY, s)) << j;
                    EXPECT_EQ(r.v_inplane, emptied || planes == 1 || !shear ? 0.0 : Mark(FORCE_VX, s)) << j;
                    EXPECT_EQ(r.v_perp, emptied || planes == 2 || !shear ? 0.0 : Mark(FORCE_VY, s)) << j;
                }
            for (int j = 30; j < DESIGN_ROW_TABLE; j++) {
                EXPECT_EQ(rows[j].tag, 0);
                EXPECT_EQ(rows[j].n, 0.0);
                EXPECT_EQ(rows[j].m_perp, 0.0);
            }
        }
    // In-plane only keeps the N max and N min rows with Mx and -N, no My.
    Make_Design_Rows(rows, &set, 1, 0, 0, 0, 2);
    for (int j = 6; j <= 11; j++) {
        EXPECT_NE(rows[j].n, 0.0);
        EXPECT_NE(rows[j].m_inplane, 0.0);
        EXPECT_EQ(rows[j].m_perp, 0.0);
    }
}

TEST(DesignRows, PadHeadRowsTakeThePadStates)
{
    Extreme_Set set = Marked_Set();
    Design_Row rows[DESIGN_ROW_TABLE];
    ASSERT_EQ(Make_Design_Rows(rows, &set, 1, 0, 1, 1, 0), 30);
    const int pad_rows[][2] = {{0, 14}, {3, 15}, {6, 6}, {9, 7}, {15, 28}, {18, 29}};
    for (const auto &p : pad_rows) {
        EXPECT_EQ(rows[p[0]].n, Mark(FORCE_N, p[1])) << p[0];
        EXPECT_EQ(rows[p[0]].m_perp, Mark(FORCE_MY, p[1])) << p[0];
        EXPECT_EQ(rows[p[0]].m_inplane, Mark(FORCE_MX, p[1])) << p[0];
        EXPECT_EQ(rows[p[0]].v_perp, Mark(FORCE_VY, p[1])) << p[0];
    }
    for (int j : {12, 21, 24, 27}) {
        EXPECT_EQ(rows[j].n, 0.0) << j;
        EXPECT_EQ(rows[j].v_inplane, 0.0) << j;
        EXPECT_EQ(rows[j].v_perp, 0.0) << j;
    }
    EXPECT_EQ(rows[0].tag, ROW_TAG_HEAD);   // pad rows stand for the head
    EXPECT_EQ(rows[1].n, Mark(FORCE_N, 10));   // foot rows unchanged
    EXPECT_EQ(rows[13].v_perp, Mark(FORCE_VY, 43));
}

TEST(DesignRows, ShortModeReadsOneLocation)
{
    Extreme_Set set = Marked_Set();
    Design_Row rows[DESIGN_ROW_TABLE];
    struct Case {
        int support_kind, planes, want_count;
        int states[6];
    } cases[] = {
        {2, 0, 6, {12, 13, 4, 5, 26, 27}},   // held: mid-height
        {0, 0, 6, {10, 11, 2, 3, 24, 25}},   // free-standing: foot
        {1, 1, 4, {12, 13, 4, 5, 26, 27}},
        {0, 2, 6, {10, 11, 2, 3, 24, 25}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "support " << c.support_kind << " planes " << c.planes);
        Fill_Garbage(rows);
        EXPECT_EQ(Make_Design_Rows(rows, &set, c.support_kind, 1, 0, 1, c.planes), c.want_count);
        for (int j = 0; j < 6; j++) {
            int s = c.states[j];
            EXPECT_EQ(rows[j].n, Mark(FORCE_N, s)) << j;
            EXPECT_EQ(rows[j].m_inplane, c.planes == 1 ? 0.0 : Mark(FORCE_MX, s)) << j;
            EXPECT_EQ(rows[j].m_perp, c.planes == 2 ? 0.0 : Mark(FORCE_MY, s)) << j;
            EXPECT_EQ(rows[j].v_inplane, 0.0) << j;   // no shear in short mode
            EXPECT_EQ(rows[j].v_perp, 0.0) << j;
            // Mid-height rows of a held wall; a free-standing wall's foot rows
            // stay untagged, so that its buckling check reads them.
            EXPECT_EQ(rows[j].tag, c.support_kind > 0 ? ROW_TAG_MID : ROW_TAG_NONE) << j;
        }
        for (int j = 6; j < DESIGN_ROW_TABLE; j++)
            EXPECT_EQ(rows[j].n, 0.0) << j;
    }
}

// The engine's tests (tests/masonry) make their rows by hand, without the
// wall; on a set whose every state at a location holds that location's
// forces those rows are exactly the rows built here, field by field, in
// every mode the tests use.
TEST(DesignRows, HandRowsOfTheEngineTestsAreTheWallsRows)
{
    const test_support::Location_Set at = {{100, 2.0, 20}, {55, -1.0, -4.15}, {52.5, 0.5, 3}};
    const Extreme_Set set = test_support::Set_By_Location(at.head, at.foot, at.mid);
    Design_Row wall_rows[DESIGN_ROW_TABLE], hand_rows[CHECK_ROW_TABLE];
    static_assert(int(DESIGN_ROW_TABLE) == int(CHECK_ROW_TABLE), "one row table size");
    for (int support : {0, 1, 2})
        for (int short_mode : {0, 1})
            for (int planes : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message()
                             << "support " << support << " short " << short_mode << " planes " << planes);
                Fill_Garbage(wall_rows);
                Fill_Garbage(hand_rows);
                const int wall_count = Make_Design_Rows(wall_rows, &set, support, short_mode, 0, 0, planes);
                EXPECT_EQ(test_support::Make_Hand_Rows(hand_rows, at, support, short_mode, planes), wall_count);
                for (int j = 0; j < DESIGN_ROW_TABLE; j++) {
                    SCOPED_TRACE(j);
                    EXPECT_EQ(hand_rows[j].tag, wall_rows[j].tag);
                    EXPECT_EQ(hand_rows[j].n, wall_rows[j].n);
                    EXPECT_EQ(hand_rows[j].m_inplane, wall_rows[j].m_inplane);
                    EXPECT_EQ(hand_rows[j].v_inplane, wall_rows[j].v_inplane);
                    EXPECT_EQ(hand_rows[j].m_perp, wall_rows[j].m_perp);
                    EXPECT_EQ(hand_rows[j].v_perp, wall_rows[j].v_perp);
                }
            }
}

// The ultimate rows: the 30 rows, then the low-N triples 30-41 in the
// order of the low-N states (My max, My min, Mx max, Mx min), each (head,
// foot, mid-height); the plane filter empties the other plane's triples and
// clears the other plane's moment and shear in the rest; the pad-head mode
// leaves their head rows empty.  42 rows in every full mode.
TEST(DesignRows, UltimateRowsCarryTheLowNormalForceTriples)
{
    Extreme_Set set = Marked_Set();
    Design_Row rows[DESIGN_ROW_TABLE];
    for (int pad : {0, 1})
        for (int planes : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "pad " << pad << " planes " << planes);
            Fill_Garbage(rows);
            ASSERT_EQ(Make_Uls_Design_Rows(rows, &set, 1, 0, pad, 1, planes), 42);
            EXPECT_EQ(rows[0].m_perp, planes == 2 ? 0.0 : Mark(FORCE_MY, pad ? 14 : 8));
            for (int k = 0; k < LOW_N_STATES; k++) {
                SCOPED_TRACE(k);
                const Design_Row &r = rows[30 + k];
                const int s = EXTREME_STATES + k;
                const bool perp = k < 6;
                const bool empty = (pad && k % 3 == 0) || (planes == 1 && !perp) || (planes == 2 && perp);
                EXPECT_EQ(r.tag, k % 3 == 0 ? ROW_TAG_HEAD : k % 3 == 1 ? ROW_TAG_FOOT : ROW_TAG_MID);
                EXPECT_EQ(Design_Row_State(30 + k), s);
                EXPECT_EQ(r.n, empty ? 0.0 : Mark(FORCE_N, s));
                EXPECT_EQ(r.m_perp, empty || planes == 2 ? 0.0 : Mark(FORCE_MY, s));
                EXPECT_EQ(r.v_perp, empty || planes == 2 ? 0.0 : Mark(FORCE_VY, s));
                EXPECT_EQ(r.m_inplane, empty || planes == 1 ? 0.0 : Mark(FORCE_MX, s));
                EXPECT_EQ(r.v_inplane, empty || planes == 1 ? 0.0 : Mark(FORCE_VX, s));
            }
            for (int j = 42; j < DESIGN_ROW_TABLE; j++)
                EXPECT_EQ(rows[j].n, 0.0) << j;
        }
}

// Short mode: rows 6-9 from the low-N states of the location (mid-height of
// a held wall: 2, 5, 8, 11; the foot of a free-standing one: 1, 4, 7, 10).
// Perpendicular only: rows 4, 5 (Mx) and 8, 9 (low-N Mx) empty, 8 rows;
// in-plane only: rows 6, 7 (low-N My) empty, 10 rows.
TEST(DesignRows, ShortUltimateRowsAddFourLowNormalForceRows)
{
    Extreme_Set set = Marked_Set();
    Design_Row rows[DESIGN_ROW_TABLE];
    struct Case {
        int support_kind, planes, want_count;
        int low_n[4];
        bool empty[10];
    } cases[] = {
        {2, 0, 10, {2, 5, 8, 11}, {}},
        {0, 0, 10, {1, 4, 7, 10}, {}},
        {1, 1, 8, {2, 5, 8, 11}, {false, false, false, false, true, true, false, false, true, true}},
        {1, 2, 10, {2, 5, 8, 11}, {false, false, false, false, false, false, true, true, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "support " << c.support_kind << " planes " << c.planes);
        Fill_Garbage(rows);
        EXPECT_EQ(Make_Uls_Design_Rows(rows, &set, c.support_kind, 1, 0, 0, c.planes), c.want_count);
        for (int j = 0; j < 10; j++) {
            SCOPED_TRACE(j);
            EXPECT_EQ(rows[j].tag, c.support_kind > 0 ? ROW_TAG_MID : ROW_TAG_NONE);
            if (c.empty[j]) {
                EXPECT_EQ(rows[j].n, 0.0);
                EXPECT_EQ(rows[j].m_perp, 0.0);
                EXPECT_EQ(rows[j].m_inplane, 0.0);
            } else if (j >= 6) {
                const int s = EXTREME_STATES + c.low_n[j - 6];
                EXPECT_EQ(rows[j].n, Mark(FORCE_N, s));
                EXPECT_EQ(rows[j].m_perp, c.planes == 2 ? 0.0 : Mark(FORCE_MY, s));
                EXPECT_EQ(rows[j].m_inplane, c.planes == 1 ? 0.0 : Mark(FORCE_MX, s));
                EXPECT_EQ(rows[j].v_perp, 0.0);
            }
        }
    }
}

// Three groups at mid-height, My max (state 12) and the N-min state 5:
//   group A raises the moment: My 2.0 with N 30 (its N-min state 20): kept;
//   group B opposes it: My -0.5 with N 50, N-min state N 40 My -0.2: lighter,
//     so it takes its N-min state;
//   group C has no moment and no lighter state (N 10 both): kept.
// Sum My = 1.5: N = 30 + 40 + 10 = 80, My = 2.0 - 0.2 = 1.8.  The min state
// (13) with My -3 of group B alone: B raises (same sign), A (My 1, N-min
// lighter) takes its N-min state; a sum within 0.001 of zero lets every
// group take its lighter state.
TEST(ExtremeSet, LowNormalForceStatesFromTheGroups)
{
    Extreme_Set g[3];
    for (Extreme_Set &x : g)
        Init_Extreme_Set(&x, 0);
    auto put = [&](int group, int state, double n, double my) {
        g[group].value[FORCE_N][state] = n;
        g[group].value[FORCE_MY][state] = my;
    };
    put(0, 12, 30, 2.0);
    put(0, 5, 20, 0.3);
    put(1, 12, 50, -0.5);
    put(1, 5, 40, -0.2);
    put(2, 12, 10, 0.0);
    put(2, 5, 10, 0.7);
    put(0, 13, 30, 1.0);
    put(1, 13, 50, -3.0);
    // Head: a moment sum of zero.
    put(0, 8, 30, 0.0005);
    put(0, 1, 20, 0.0);
    Form_Low_N_States(g, 3);
    const int mid_max = LOW_N_MY_MAX + 2, mid_min = LOW_N_MY_MIN + 2;
    EXPECT_EQ(g[0].low_n[FORCE_N][mid_max], 30);
    EXPECT_EQ(g[1].low_n[FORCE_N][mid_max], 40);
    EXPECT_EQ(g[1].low_n[FORCE_MY][mid_max], -0.2);
    EXPECT_EQ(g[2].low_n[FORCE_MY][mid_max], 0.0);
    Extreme_Set sum;
    Sum_Extreme_Sets(&sum, &g[0], &g[1], &g[2], &g[2], &g[2], &g[2], &g[2]);
    // Groups 2..6 of the sum are the same set C: N 10 x 5, My 0.
    EXPECT_NEAR(sum.low_n[FORCE_N][mid_max], 30 + 40 + 50, 1e-12);
    EXPECT_NEAR(sum.low_n[FORCE_MY][mid_max], 2.0 - 0.2, 1e-12);
    EXPECT_EQ(g[0].low_n[FORCE_N][mid_min], 20);     // A opposes: its N-min state
    EXPECT_EQ(g[0].low_n[FORCE_MY][mid_min], 0.3);
    EXPECT_EQ(g[1].low_n[FORCE_MY][mid_min], -3.0);  // B raises: kept
    EXPECT_EQ(g[0].low_n[FORCE_N][LOW_N_MY_MAX], 20);   // sum 0.0005: nothing raises
    // Extreme_State_Value reads both kinds of state.
    EXPECT_EQ(&Extreme_State_Value(g[1], FORCE_MY, 12), &g[1].value[FORCE_MY][12]);
    EXPECT_EQ(&Extreme_State_Value(g[1], FORCE_MY, EXTREME_STATES + mid_max), &g[1].low_n[FORCE_MY][mid_max]);
}

// Start values and clean-up of the low-N states follow their moment: max
// states at the max sentinel, min states at the min sentinel, both 0 after
// the clean-up when no pass reached them.
TEST(ExtremeSet, LowNormalForceStatesStartAndCleanByTheirMoment)
{
    Extreme_Set set;
    Init_Extreme_Set(&set, 1);
    for (int k = 0; k < LOW_N_STATES; k++) {
        const bool is_max = (k / 3) % 2 == 0;
        EXPECT_EQ(Low_N_Source_Of(k).is_max, is_max ? 1 : 0) << k;
        EXPECT_EQ(Low_N_Source_Of(k).quantity, k < 6 ? FORCE_MY : FORCE_MX) << k;
        EXPECT_EQ(set.low_n[FORCE_N][k], is_max ? max_start : min_start) << k;
    }
    set.low_n[FORCE_MY][2] = 1.25;
    set.low_n[FORCE_N][2] = 0.0004;
    Clean_Extreme_Set(&set);
    EXPECT_EQ(set.low_n[FORCE_MY][2], 1.25);
    EXPECT_EQ(set.low_n[FORCE_N][2], 0.0);
    EXPECT_EQ(set.low_n[FORCE_MX][9], 0.0);
}

}  // namespace
