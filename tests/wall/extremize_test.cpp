// The extremization over leading actions on walls whose every extreme is
// worked out by hand from the combination rules.
//
// The wall of most tests: middle storey, middle line, held on two sides,
// storey 3.0 m, slabs 20 cm (h' = 2.8 m), wall 24 cm, length 1 m; no slab
// loads.  Loads:
//   head row 1: permanent 50 kN/m, centric;
//   head row 2: imposed "A/B" 20 kN/m at e_z = 0.05 m (head moment -e_z N,
//               Vy = -0.05 N / 2.8);
//   wall self-weight 18 kN/m3: G = 0.24 x 18 x 2.8 = 12.096 kN/m (foot G,
//               mid-height G/2, nothing at the head);
//   wind across the wall, typed: pressure 1.0, suction -0.5 kN/m2, both
//               restraints 0 (My mid = w h'^2/8 = 0.98 w, Vy = -+1.4 w).
// "A/B" and "W" lead one pass each (0 then 7).
#include "wall/forces/extremize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/test_support.h"
#include "tests/wall/forces_fixture.h"

namespace {

using forces_test::Bare_Wall;

struct Extremize_Wall : Bare_Wall {
    explicit Extremize_Wall(bool with_wind = true) : Bare_Wall(0, 2)
    {
        for (int k = 0; k < 3; k++) {
            m.storey_height[k] = 3.0;
            for (int i = 0; i < 3; i++)
                m.wall_thickness[k][i] = 24;
        }
        for (double &t : m.slab_thickness)
            t = 20;
        m.wall_length = 1.0;
        Head_Row(2, 0, 50, 50);
        Head_Row(3, 0, 20, 20).e_z = 0.05;
        m.wall_weight_on = 1;
        m.wall_weight_kind = 2;
        m.wall_unit_weight = 18;
        if (with_wind) {
            m.wind_on = 1;
            m.wind_kind = 3;
            m.wind_mode_transverse = 2;
            m.wind_mode_longitudinal = 0;
            m.wind_pressure_transverse = 1.0;
            m.wind_suction_transverse = -0.5;
        }
    }
    int Run(Combination_Run run)
    {
        Prepare();
        return Extremize_Forces(&m, run, nullptr);
    }
};

// N, My and Vy of one state.
struct State {
    int s;
    double n, my, vy;
};

void Expect_States(const Extreme_Set &set, std::initializer_list<State> states, const char *what)
{
    for (const State &st : states) {
        EXPECT_NEAR(set.value[FORCE_N][st.s], st.n, 1e-9) << what << " state " << st.s;
        EXPECT_NEAR(set.value[FORCE_MY][st.s], st.my, 1e-9) << what << " state " << st.s;
        EXPECT_NEAR(set.value[FORCE_VY][st.s], st.vy, 1e-6) << what << " state " << st.s;
    }
}

// The low-N states of the persistent run of the same wall.  A group that
// raises the moment (same sign as the sum of all groups, both above 0.001)
// keeps its moment state; every other group with a lighter N-min state
// takes that state (permanent loads at 1.0, variable loads left out).
//   mid, max My (state 12): pass "W": head loads 67.5 with My 0 (row 2 at
//     its lower variant), wind 1.47 (1.5 x 0.98 x 1.0), self-weight 8.1648
//     with My 0; sum 1.47: only the wind raises it.  The head loads take
//     their N-min state (50, My 0), the self-weight G/2 = 6.048: N 56.048,
//     My 1.47, Vy 0 (no wind shear at mid-height with both restraints 0).
//     Pass "A/B" gives My 0.882 (wind 0.9) with the same N: "W" keeps it.
//     So e = 1.47 / 56.048 = 0.02623 m against 1.47 / 75.6648 = 0.01943 m
//     of "max My + N".
//   mid, min My (state 13): pass "A/B": head loads 80 (row 1 lower 50, row
//     2 upper 30) with My -0.75, wind -0.441; both raise; the self-weight
//     (My 0) has no lighter N-min state (6.048 both): 86.048, -1.191.  Pass
//     "W": 71 + 6.048 = 77.048 with -0.525 - 0.735 = -1.26, smaller: kept.
//   head, min My (state 9): the head loads alone carry the moment (-1.5 in
//     "A/B", row 1 at 50 already): (80, -1.5, -0.535714).
//   head, max My (state 8): sum 0, nothing raises: N-min state 50.
//   foot: no moment anywhere, so both states are the N-min state:
//     50 + 12.096 = 62.096.
TEST(Extremize_Forces, LowNormalForceStates)
{
    Extremize_Wall w;
    w.Run(COMBINATION_PERSISTENT);
    const struct {
        int k;
        double n, my, vy;
    } want[] = {
        {LOW_N_MY_MAX + 0, 50, 0, 0},        {LOW_N_MY_MIN + 0, 80, -1.5, -0.5357142857},
        {LOW_N_MY_MAX + 1, 62.096, 0, 0},    {LOW_N_MY_MIN + 1, 62.096, 0, 0},
        {LOW_N_MY_MAX + 2, 56.048, 1.47, 0}, {LOW_N_MY_MIN + 2, 77.048, -1.26, -0.375},
    };
    for (const auto &x : want) {
        EXPECT_NEAR(w.m.uls_set.low_n[FORCE_N][x.k], x.n, 1e-9) << x.k;
        EXPECT_NEAR(w.m.uls_set.low_n[FORCE_MY][x.k], x.my, 1e-9) << x.k;
        EXPECT_NEAR(w.m.uls_set.low_n[FORCE_VY][x.k], x.vy, 1e-6) << x.k;
    }
    // No moment in the wall's plane: the Mx states read 0 after the clean-up.
    for (int k = LOW_N_MX_MAX; k < LOW_N_STATES; k++)
        EXPECT_EQ(w.m.uls_set.low_n[FORCE_MX][k], 0.0) << k;
    // The 48 states are those of PersistentRun.
    EXPECT_NEAR(w.m.uls_set.value[FORCE_N][12], 75.6648, 1e-9);
    EXPECT_NEAR(w.m.uls_set.value[FORCE_MY][12], 1.47, 1e-9);

    // With permanent_unfavourable the permanent loads stay at 1.35 in the
    // low-N states too: mid-height max My + min N = 1.35 x 50 + 8.1648 =
    // 75.6648 with 1.47.
    Extremize_Wall u;
    u.m.options->permanent_unfavourable = 1;
    u.Run(COMBINATION_PERSISTENT);
    EXPECT_NEAR(u.m.uls_set.low_n[FORCE_N][LOW_N_MY_MAX + 2], 75.6648, 1e-9);
    EXPECT_NEAR(u.m.uls_set.low_n[FORCE_MY][LOW_N_MY_MAX + 2], 1.47, 1e-9);
}

TEST(Extremize_Forces, PersistentRun)
{
    Extremize_Wall w;
    EXPECT_EQ(w.Run(COMBINATION_PERSISTENT), 0);
    EXPECT_EQ(Last_Extremize_Run()->passes, 2);
    // Pass "A/B" (psi 1.0 for row 2, wind psi0 0.6 at 1.5 = 0.9):
    //   row 2 upper: N 30, My_head -1.5, mid -0.75, Vy -0.05 x 30 / 2.8 = -0.535714;
    //   row 1: 67.5 / 50; G 1.35 x 12.096 = 16.3296 / 12.096;
    //   wind 0.9: My mid 0.882, Vy head -1.26 / +0.63 (suction), foot +1.26 / -0.63.
    // Pass "W" (row 2 psi0 0.7: N 21, My_head -1.05, mid -0.525, Vy -0.375;
    //   wind 1.5: My mid 1.47 / -0.735, Vy head -2.1 / +1.05, foot +2.1 / -1.05).
    Expect_States(w.m.uls_set,
                  {
                      // N max head, A/B: 67.5 + 30.
                      {0, 97.5, -1.5, -0.5357142857},
                      // N min head: 50 in both passes, the first keeps it.
                      {1, 50, 0, 0},
                      // N max foot, A/B: 97.5 + 16.3296.
                      {2, 113.8296, 0, -0.5357142857},
                      {3, 62.096, 0, 0},
                      // N max mid, A/B: 97.5 + 8.1648; My -0.75 + 0.882.
                      {4, 105.6648, 0.132, -0.5357142857},
                      // N min mid: 50 + 6.048 in both passes; on the same
                      // least N the larger moment keeps the state: the wind
                      // suction of "W", 1.5 x -0.49 = -0.735 (-0.441 in A/B).
                      {5, 56.048, -0.735, 0},
                      // My max head 0 (row 2 lower variant), My min head A/B.
                      {8, 67.5, 0, 0},
                      {9, 80, -1.5, -0.5357142857},
                      // My max mid, W: 67.5 + 8.1648 with 1.47.
                      {12, 75.6648, 1.47, 0},
                      // My min mid, W: -0.525 - 0.735; N 71 + 6.048.
                      {13, 77.048, -1.26, -0.375},
                      // Vy max / min head, W: +1.05 and -0.375 - 2.1.
                      {42, 67.5, 0, 1.05},
                      {45, 71, -1.05, -2.475},
                      // Vy foot, W: +2.1 (N 67.5 + 16.3296) and -0.375 - 1.05.
                      {43, 83.8296, 0, 2.1},
                      {46, 83.096, 0, -1.425},
                      // Vy min mid, A/B: the head row alone.
                      {47, 86.048, -0.75, -0.5357142857},
                  },
                  "persistent");
    // The sentinels are gone everywhere; the copies follow their states.
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        for (int s = 0; s < EXTREME_STATES; s++)
            EXPECT_LT(std::fabs(w.m.uls_set.value[c][s]), 1e6) << c << "/" << s;
    for (double v : w.m.uls_extremes.value)
        EXPECT_LT(std::fabs(v), 1e6);
    EXPECT_EQ(w.m.uls_set.value[FORCE_MY][20], w.m.uls_set.value[FORCE_MY][12]);
    // Slots of groups without loads stayed at their start values through
    // both passes and read 0 after the clean-up: beams, parallel and
    // perpendicular loads, the slabs.
    for (int slot : {128, 129, 124, 196, 197, 186, 187, 0, 1, 4, 5})
        EXPECT_EQ(w.m.uls_extremes.value[slot], 0.0) << slot;
    // The rare and the frequent pair stay untouched.
    EXPECT_EQ(w.m.sls_set.value[FORCE_N][0], 0.0);
    EXPECT_EQ(w.m.sls2_set.value[FORCE_N][0], 0.0);
    // Group records: wall-head loads N 62/63, self-weight N at the foot.
    EXPECT_NEAR(w.m.uls_extremes.value[62], 97.5, 1e-9);
    EXPECT_NEAR(w.m.uls_extremes.value[63], 50, 1e-9);
    EXPECT_NEAR(w.m.uls_extremes.value[68], 16.3296, 1e-9);
    EXPECT_NEAR(w.m.uls_extremes.value[69], 12.096, 1e-9);
    EXPECT_NEAR(w.m.uls_extremes.value[108], 1.47, 1e-9);    // wind My mid
    EXPECT_NEAR(w.m.uls_extremes.value[109], -0.735, 1e-9);
}

TEST(Extremize_Forces, RareRun)
{
    // EN 1990 (6.14b): permanent 1.0 / 1.0, imposed 1.0 / 0, the leading
    // action with psi 1.0 and the other with psi0.
    //   Pass "A/B": row 2 N 20, My -1.0, mid -0.5, Vy -0.357143; wind psi0
    //     0.6: My mid 0.588 / -0.294, Vy head -0.84 / +0.42, foot +0.84 /
    //     -0.42.
    //   Pass "W": row 2 psi0 0.7: N 14, My -0.7, mid -0.35, Vy -0.25; wind
    //     1.0: My mid 0.98 / -0.49, Vy head -1.4 / +0.7, foot +1.4 / -0.7.
    // Each state keeps the pass with the more extreme value; the same least
    // N at mid-height (56.048) takes the larger moment, the wind suction of
    // pass "W".
    Extremize_Wall w;
    w.Run(COMBINATION_RARE);
    Expect_States(w.m.sls_set,
                  {
                      {0, 70, -1.0, -0.3571428571},        // A/B
                      {1, 50, 0, 0},
                      {2, 82.096, 0, -0.3571428571},       // A/B
                      {4, 76.048, 0.088, -0.3571428571},   // A/B: -0.5 + 0.588
                      {5, 56.048, -0.49, 0},               // W (tie on N)
                      {9, 70, -1.0, -0.3571428571},        // A/B
                      {12, 56.048, 0.98, 0},               // W
                      {13, 70.048, -0.84, -0.25},          // W: -0.35 - 0.49
                      {42, 50, 0, 0.7},                    // W
                      {45, 64, -0.7, -1.65},               // W: -0.25 - 1.4
                      {43, 62.096, 0, 1.4},                // W
                      {46, 76.096, 0, -0.95},              // W: -0.25 - 0.7
                  },
                  "rare");
    EXPECT_EQ(w.m.uls_set.value[FORCE_N][0], 0.0);
}

TEST(Extremize_Forces, FrequentRun)
{
    // 1.0 / 0 for the imposed loads, psi1 for the leader, psi2 otherwise.
    // Pass A/B: row 2 psi1 0.5: N 10, My -0.5, mid -0.25, Vy -0.178571;
    //           wind psi2 0: nothing.
    // Pass W:   row 2 psi2 0.3: N 6, My -0.3, mid -0.15, Vy -0.107143;
    //           wind psi1 0.5: My mid 0.49 / -0.245, Vy head -0.7 / 0.35,
    //           foot 0.7 / -0.35.
    Extremize_Wall w;
    w.Run(COMBINATION_FREQUENT);
    Expect_States(w.m.sls2_set,
                  {
                      {0, 60, -0.5, -0.1785714286},           // A/B
                      {4, 66.048, -0.25, -0.1785714286},      // A/B
                      {9, 60, -0.5, -0.1785714286},           // A/B
                      {12, 56.048, 0.49, 0},                  // W
                      {13, 62.048, -0.395, -0.1071428571},    // W: -0.15 - 0.245
                      {42, 50, 0, 0.35},                      // W
                      {45, 56, -0.3, -0.8071428571},          // W: -0.107143 - 0.7
                      {43, 62.096, 0, 0.7},                   // W
                      {46, 68.096, 0, -0.4571428571},         // W: -0.107143 - 0.35
                  },
                  "frequent");
    EXPECT_EQ(w.m.sls_set.value[FORCE_N][0], 0.0);
}

TEST(Extremize_Forces, FrequentRunWithoutLeadingAction)
{
    // Row 2 in category 3 cannot lead (and takes psi 0), so the one pass
    // without a leading action runs.  A variable wall self-weight is an
    // "A/B" action that no pass leads for it; it takes its category's
    // leading factor of the frequent combination, psi1 = 0.5 (EN 1990
    // 6.15b): N foot 50 + 0.5 x 12.096 = 56.048 (upper variant), 50 + 0
    // (lower).
    Extremize_Wall w(false);
    w.m.head_loads[1].category = 3;
    w.m.wall_weight_kind = 3;
    w.Run(COMBINATION_FREQUENT);
    EXPECT_EQ(Last_Extremize_Run()->passes, 1);
    EXPECT_NEAR(w.m.sls2_set.value[FORCE_N][2], 56.048, 1e-9);
    EXPECT_NEAR(w.m.sls2_set.value[FORCE_N][3], 50, 1e-9);
}

TEST(Extremize_Forces, AccidentalRowInBothUltimateRuns)
{
    // The head rows 1 and 2 and an accidental head row of 40 kN/m.
    Extremize_Wall w(false);
    w.Head_Row(4, 0, 40, 40);
    // Persistent: the accidental row gives 0, row 2 leads with psi 1.0:
    // N max head 67.5 + 30 = 97.5, min 50.  The mask still tells 0x4.
    EXPECT_EQ(w.Run(COMBINATION_PERSISTENT), KIND_MASK_ACCIDENTAL);
    EXPECT_NEAR(w.m.uls_set.value[FORCE_N][0], 97.5, 1e-9);
    EXPECT_NEAR(w.m.uls_set.value[FORCE_N][1], 50, 1e-9);
    // Accidental (EN 1990 6.11b): the row at 1.0 / 1.0, row 1 at gamma_GA =
    // 1.0, row 2 leading with psi1 0.5 and no partial factor (1.0 x 0.5 x
    // 20 = 10): N max 50 + 10 + 40 = 100, min 50 + 40 = 90.
    EXPECT_EQ(w.Run(COMBINATION_ACCIDENTAL), KIND_MASK_ACCIDENTAL);
    EXPECT_NEAR(w.m.uls_set.value[FORCE_N][0], 100.0, 1e-9);
    EXPECT_NEAR(w.m.uls_set.value[FORCE_N][1], 90, 1e-9);
    // ... and in the rare run nothing of it: 50 + 20 and 50.
    w.Run(COMBINATION_RARE);
    EXPECT_NEAR(w.m.sls_set.value[FORCE_N][0], 70, 1e-9);
}

TEST(Extremize_Forces, FixedLeadWithoutLoadRunsEveryCategory)
{
    Extremize_Wall all;
    all.Run(COMBINATION_PERSISTENT);
    ASSERT_EQ(Last_Extremize_Run()->lead_ignored, 0);
    for (int lead : {1, 2, 3, 6, 8, -5}) {
        Extremize_Wall w;
        w.m.lead_action = lead;
        w.Run(COMBINATION_PERSISTENT);
        EXPECT_EQ(Last_Extremize_Run()->lead_ignored, 1) << lead;
        EXPECT_EQ(Last_Extremize_Run()->passes, 2) << lead;
        for (int c = 0; c < FORCE_COMPONENTS; c++)
            for (int s = 0; s < EXTREME_STATES; s++)
                EXPECT_EQ(w.m.uls_set.value[c][s], all.m.uls_set.value[c][s]) << lead << " " << s;
    }
    // A fixed lead with its load runs that pass alone: "A/B" only, so My max
    // at mid-height is the A/B pass's 0.882 (wind 0.9 x 0.98).
    Extremize_Wall ab;
    ab.m.lead_action = 0;
    ab.Run(COMBINATION_PERSISTENT);
    EXPECT_EQ(Last_Extremize_Run()->passes, 1);
    EXPECT_EQ(Last_Extremize_Run()->lead_ignored, 0);
    EXPECT_NEAR(ab.m.uls_set.value[FORCE_MY][12], 0.882, 1e-9);
}

TEST(Extremize_Forces, PermanentLoadsOnlyRunOnePassWithoutLead)
{
    Extremize_Wall w(false);
    w.m.head_load_count = 1;
    w.Run(COMBINATION_PERSISTENT);
    EXPECT_EQ(Last_Extremize_Run()->passes, 1);
    // 1.35 x 50 + 1.35 x 12.096 at the foot; 50 + 12.096.
    EXPECT_NEAR(w.m.uls_set.value[FORCE_N][2], 83.8296, 1e-9);
    EXPECT_NEAR(w.m.uls_set.value[FORCE_N][3], 62.096, 1e-9);
    // Nothing reached the in-plane states but N: they read 0 after cleaning.
    EXPECT_EQ(w.m.uls_set.value[FORCE_MX][22], 0.0);
    EXPECT_EQ(w.m.uls_set.value[FORCE_VX][36], 0.0);
}

TEST(Extremize_Forces, FactorUseFlagsOfTheRun)
{
    Extremize_Wall w;
    w.Run(COMBINATION_PERSISTENT);
    EXPECT_EQ(Factor_Use_Flags.permanent_used, 1);
    EXPECT_EQ(Factor_Use_Flags.variable_used, 1);
    EXPECT_EQ(Factor_Use_Flags.category_used[0], 1);
    EXPECT_EQ(Factor_Use_Flags.category_used[7], 1);
    EXPECT_EQ(Factor_Use_Flags.category_used[1], 0);
}

}  // namespace

namespace {

std::string Protocol_Of(Extremize_Wall &w, Combination_Run run)
{
    w.Prepare();
    FILE *f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    Extremize_Forces(&w.m, run, f);
    const std::string text = test_support::Read_Stream(f);
    std::fclose(f);
    return text;
}

// The lines of the protocol that are not table rows ("max ..."/"min ...").
std::string Frame_Lines(const std::string &text)
{
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
        if (line.rfind(" max ", 0) != 0 && line.rfind(" min ", 0) != 0)
            out += line;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

const char PARAGRAPH_HEAD[] = "#SHOWPARA\n0x40\n4\n0x2\n2 8\n-1\n";
const char PARAGRAPH_END[] = "#END_OF_TEXT\n0x0\n-1\n\n";
const char LOCATIONS[] = " oben ╬tN ╬tM╬\\y╬r ╬tV╬\\y╬r\n unten\n mittig\n";

// The wall of the file's head with the protocol perpendicular to the wall
// only (load_planes 1: three columns N, My, Vy and no Mx, Vx rows).  The
// persistent run has two passes, "A/B" and "W", each with the tables of the
// wall-head loads, the wind, the self-weight and their sum; then the total.
TEST(Extremize_Protocol, PermanentImposedAndWind)
{
    Extremize_Wall w;
    w.m.options->load_planes = 1;
    const std::string text = Protocol_Of(w, COMBINATION_PERSISTENT);
    const std::string groups = std::string(" Schnittgrößen aus Wandkopflasten\n") + LOCATIONS +
                               " Schnittgrößen aus Wind\n" + LOCATIONS + " Schnittgrößen aus Wandeigengewicht\n" +
                               LOCATIONS + " Summe der Schnittgrößenanteile\n" + LOCATIONS;
    const std::string frame =
        std::string("#SHOWTABLE\n1 0 3\n"
                    " Protokoll der Schnittgrößenextremierung\n"
                    " Die Lastanteile werden einzeln extremiert, diese Werte werden anschließend je "
                    "Einwirkungsblock aufsummiert.\n"
                    " Schlussendlich werden die Summen für das Gesamtergebnis extremiert.\n"
                    " Kräfte in kN/m, Momente in kNm/m, Druckkräfte positiv.\n"
                    "0 0 -1 -1\n#END_OF_TEXT\n#RBL_setYPositionCM 1 -0.5000\n\n") +
        PARAGRAPH_HEAD + " ╬HTragfähigkeit\n ╬HEinwirkung 'A/B' führend\n" + groups + PARAGRAPH_END + PARAGRAPH_HEAD +
        " ╬HEinwirkung 'W' führend\n" + groups + PARAGRAPH_END + PARAGRAPH_HEAD + " ╬HGesamt\n" + LOCATIONS +
        "#END_OF_TEXT\n0x1000\n2 0.5\n-1\n";
    EXPECT_EQ(Frame_Lines(text), frame);

    // The total table: the states worked out in PersistentRun (N, My, Vy):
    //   head  0 (97.5, -1.5, -0.535714), 1 (50, 0, 0), 9 (80, -1.5, -0.535714),
    //         8 (67.5, 0, 0), 45 (71, -1.05, -2.475), 42 (67.5, 0, 1.05);
    //   foot  2 (113.8296, 0, -0.535714), 3 (62.096, 0, 0), 11 and 10: My is 0
    //         everywhere at the foot, so the pair takes the lower and the upper
    //         variants of N: 62.096 and 113.8296; 46 (83.096, 0, -1.425),
    //         43 (83.8296, 0, 2.1);
    //   mid   4 (105.6648, 0.132, -0.535714), 5 (56.048, -0.735, 0: the
    //         same least N in both passes, the larger moment of "W"; -0.735
    //         prints as -0.73, 1.5 x -0.49 lying just above it in binary),
    //         13 (77.048, -1.26, -0.375), 12 (75.6648, 1.47, 0),
    //         47 (86.048, -0.75, -0.535714), 44: the largest Vy at mid-height is
    //         0 (the head row's lower variant and no wind shear there), N 67.5
    //         + 8.1648 = 75.6648.
    // The low-N states (Extremize_Forces.LowNormalForceStates works them):
    //   head  max My + min N (50, 0, 0), min My + min N (80, -1.5, -0.535714);
    //   foot  both (62.096, 0, 0);
    //   mid   max My + min N (56.048, 1.47, 0), min My + min N (77.048,
    //         -1.26, -0.375).
    // -2.475, -1.425 and -0.375 are not exact in binary and print rounded
    // down in magnitude.
    const char total[] = " ╬HGesamt\n"
                         " oben ╬tN ╬tM╬\\y╬r ╬tV╬\\y╬r\n"
                         " max N ╬t97.50 ╬t-1.50 ╬t-0.54\n"
                         " min N ╬t50.00 ╬t0.00 ╬t0.00\n"
                         " min M╬\\y╬r ╬t80.00 ╬t-1.50 ╬t-0.54\n"
                         " max M╬\\y╬r ╬t67.50 ╬t0.00 ╬t0.00\n"
                         " min V╬\\y╬r ╬t71.00 ╬t-1.05 ╬t-2.47\n"
                         " max V╬\\y╬r ╬t67.50 ╬t0.00 ╬t1.05\n"
                         " max M╬\\y╬r + min N ╬t50.00 ╬t0.00 ╬t0.00\n"
                         " min M╬\\y╬r + min N ╬t80.00 ╬t-1.50 ╬t-0.54\n"
                         " unten\n"
                         " max N ╬t113.83 ╬t0.00 ╬t-0.54\n"
                         " min N ╬t62.10 ╬t0.00 ╬t0.00\n"
                         " min M╬\\y╬r ╬t62.10 ╬t0.00 ╬t0.00\n"
                         " max M╬\\y╬r ╬t113.83 ╬t0.00 ╬t-0.54\n"
                         " min V╬\\y╬r ╬t83.10 ╬t0.00 ╬t-1.42\n"
                         " max V╬\\y╬r ╬t83.83 ╬t0.00 ╬t2.10\n"
                         " max M╬\\y╬r + min N ╬t62.10 ╬t0.00 ╬t0.00\n"
                         " min M╬\\y╬r + min N ╬t62.10 ╬t0.00 ╬t0.00\n"
                         " mittig\n"
                         " max N ╬t105.66 ╬t0.13 ╬t-0.54\n"
                         " min N ╬t56.05 ╬t-0.73 ╬t0.00\n"
                         " min M╬\\y╬r ╬t77.05 ╬t-1.26 ╬t-0.37\n"
                         " max M╬\\y╬r ╬t75.66 ╬t1.47 ╬t0.00\n"
                         " min V╬\\y╬r ╬t86.05 ╬t-0.75 ╬t-0.54\n"
                         " max V╬\\y╬r ╬t75.66 ╬t0.00 ╬t0.00\n"
                         " max M╬\\y╬r + min N ╬t56.05 ╬t1.47 ╬t0.00\n"
                         " min M╬\\y╬r + min N ╬t77.05 ╬t-1.26 ╬t-0.37\n"
                         "#END_OF_TEXT\n";
    EXPECT_NE(text.find(total), std::string::npos);
    // The self-weight's pass table: G 1.35 x 12.096 = 16.3296 and 12.096 at
    // the foot, half of each at mid-height.
    EXPECT_NE(text.find(" Schnittgrößen aus Wandeigengewicht\n oben ╬tN ╬tM╬\\y╬r ╬tV╬\\y╬r\n"), std::string::npos);
    EXPECT_NE(text.find(" unten\n max N ╬t16.33 ╬t0.00 ╬t0.00\n min N ╬t12.10 ╬t0.00 ╬t0.00\n"), std::string::npos);
    EXPECT_NE(text.find(" mittig\n max N ╬t8.16 ╬t0.00 ╬t0.00\n min N ╬t6.05 ╬t0.00 ╬t0.00\n"), std::string::npos);
    EXPECT_EQ(text.find("-0.00"), std::string::npos);
    // The forces are those of a run without a stream.
    Extremize_Wall plain;
    plain.m.options->load_planes = 1;
    plain.Run(COMBINATION_PERSISTENT);
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        for (int s = 0; s < EXTREME_STATES; s++)
            EXPECT_EQ(plain.m.uls_set.value[c][s], w.m.uls_set.value[c][s]) << c << "/" << s;
}

// Only permanent loads: one pass, "ständige Einwirkung"; both planes: five
// columns and the Mx, Vx rows.  The serviceability runs write nothing.
TEST(Extremize_Protocol, PermanentOnlyAndServiceability)
{
    Extremize_Wall w(false);
    w.m.head_load_count = 1;
    w.m.options->load_planes = 0;
    const std::string text = Protocol_Of(w, COMBINATION_PERSISTENT);
    EXPECT_NE(text.find(" ╬HTragfähigkeit\n ╬Hständige Einwirkung\n Schnittgrößen aus Wandkopflasten\n"
                        " oben ╬tN ╬tM╬\\y╬r ╬tV╬\\y╬r ╬tM╬\\x╬r ╬tV╬\\x╬r\n"
                        " max N ╬t67.50 ╬t0.00 ╬t0.00 ╬t0.00 ╬t0.00\n"),
              std::string::npos);
    EXPECT_EQ(text.find("führend"), std::string::npos);
    EXPECT_NE(text.find(" max V╬\\x╬r ╬t"), std::string::npos);
    EXPECT_EQ(text.find("Wind"), std::string::npos);
    EXPECT_EQ(text.find("Polster"), std::string::npos);

    for (Combination_Run run : {COMBINATION_RARE, COMBINATION_FREQUENT}) {
        Extremize_Wall s;
        EXPECT_EQ(Protocol_Of(s, run), "");
    }
}

// load_planes 2: five columns, no My or Vy rows at head, foot and
// mid-height; a girder with a pad prints the pad rows (N and My) whether
// the beam table has rows or not.
TEST(Extremize_Protocol, InPlaneColumnsAndPadRows)
{
    Extremize_Wall w(false);
    w.m.options->load_planes = 2;
    w.m.beam_kind = 2;
    w.m.load_pad_on = 1;
    w.m.beam_web_height = 10;
    const std::string text = Protocol_Of(w, COMBINATION_PERSISTENT);
    EXPECT_EQ(text.find(" min V╬\\y╬r"), std::string::npos);
    EXPECT_NE(text.find(" max M╬\\x╬r"), std::string::npos);
    // Pad: N max, N min, My min, My max, nothing else.
    const size_t pad = text.find("Polster\n");
    ASSERT_NE(pad, std::string::npos);
    const std::string rows = text.substr(pad, text.find(" Schnitt", pad) - pad);
    EXPECT_EQ(Frame_Lines(rows), "Polster\n");
    EXPECT_NE(rows.find(" max N ╬t"), std::string::npos);
    EXPECT_NE(rows.find(" min M╬\\y╬r ╬t"), std::string::npos);
    EXPECT_EQ(rows.find("x╬r ╬t"), std::string::npos);
}

}  // namespace
