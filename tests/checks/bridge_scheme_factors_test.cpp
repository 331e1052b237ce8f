// The structures of the railway bridge schemes meet the bridge factors:
// built with one, two and three tracks (after EC1/FB101 and after DIN 1072),
// their working lists hold one folder of category 'z' per track with the
// position folders below it, the loaded tracks give psi 1 of load model 71
// and SW/0 (0.8, 0.7, 0.6) and, on the German annex, the railway factor a;
// a track without positions is no loaded track, and 12 tracks typed are 9.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "actions/action_records.h"
#include "actions/wizard/bridge_schemes.h"
#include "actions/folder_ops.h"
#include "annex/active_annex.h"
#include "checks/bridge_factors.h"
#include "checks/work_lists.h"
#include "tests/test_support.h"

namespace {

class Bridge_Scheme_Factors_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Bridge_Factors();
        Free_All_Action_Objects();
        Reset_Bridge_Schemes_EC();
        Reset_Bridge_Schemes_Din1072();
        Bridge_Factor_Parameters_Record r = Default_Bridge_Factor_Parameters();
        r.bridge_kind = BRIDGE_RAIL;
        Set_Bridge_Factor_Parameters(r);
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("EXEC", test_support::Scratch_Dir("bridge_scheme_exec").c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("bridge_scheme_dram").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override
    {
        Reset_Annex_State_For_Tests();
        unsetenv("DATA");
        unsetenv("EXEC");
        unsetenv("DRAM");
        Free_Work_Lists();
        Reset_Bridge_Factors();
        Free_All_Action_Objects();
        Reset_Bridge_Schemes_EC();
        Reset_Bridge_Schemes_Din1072();
    }
    struct Factors {
        double dom, sub, sup, inf;
    };
    static Factors Query(int type, int category, int first_option = 0)
    {
        int values[20] = {first_option};
        Factors f{-9, -9, -9, -9};
        Get_Bridge_Category_Factors(type, category, values, &f.dom, &f.sub, &f.sup, &f.inf);
        return f;
    }
    static void Expect(const Factors &f, Factors want, const std::string &what)
    {
        EXPECT_DOUBLE_EQ(f.dom, want.dom) << what;
        EXPECT_DOUBLE_EQ(f.sub, want.sub) << what;
        EXPECT_DOUBLE_EQ(f.sup, want.sup) << what;
        EXPECT_DOUBLE_EQ(f.inf, want.inf) << what;
    }
};

struct Rail_Scheme {
    const char *name;
    Bridge_Scheme_Inputs *inputs;
    void (*build)();
};
const Rail_Scheme rail_schemes[] = {
    {"EC1/FB101", &Rail_Bridge_EC_Inputs, Build_Scheme_Rail_Bridges_EC},
    {"DIN 1072", &Rail_Bridge_Din1072_Inputs, Build_Scheme_Rail_Bridges_Din1072},
};

// Rule set 332 (accidental) on the built-in record, railway kind: '{' and
// '|' lead with psi 1 of columns 0 and 1, which the loaded tracks set to the
// track factor 0.8 (1 track), 0.7 (2), 0.6 (3 and more); they accompany with
// psi 2 = 0; gamma GA[6] = 1.0, GA[7] = 0.
// Check type 572 with first option 1 (table 572/1) on the German annex
// (DIN EN 1990/NA/A1): '{' leads with the railway factor a of the loaded
// tracks, a1 0.80, a2 0.70, a3 0.60, accompanies with LM 71 psi 2 = 0, and
// takes NS.Rail11-31 = 1.00 / 0.
TEST_F(Bridge_Scheme_Factors_Test, RailwaySchemesWithOneTwoAndThreeTracks)
{
    const double by_tracks[] = {0, 0.8, 0.7, 0.6};
    for (const Rail_Scheme &s : rail_schemes)
        for (int tracks = 1; tracks <= 3; tracks++) {
            const std::string what = std::string(s.name) + ", tracks " + std::to_string(tracks);
            Free_All_Action_Objects();
            Reset_Bridge_Schemes_EC();
            Reset_Bridge_Schemes_Din1072();
            s.inputs->lanes = tracks;
            s.build();

            // The working lists: one 'z' folder per track, three position
            // folders below each, 20 load cases in every position folder and
            // none in a track folder itself.
            ASSERT_EQ(Fill_Work_Lists(0), 1) << what;
            int track_rows = 0, position_rows = 0;
            for (int i = 0; i < Work_Groups.count; i++) {
                const Work_Group_Row &g = Work_Groups.rows[i];
                if (g.kind == CATEGORY_RAIL_LOAD_TYPES) {
                    track_rows++;
                    EXPECT_EQ(g.parent_row, nullptr) << what;
                }
                if (g.kind == '{' || g.kind == '|' || g.kind == '}') {
                    position_rows++;
                    ASSERT_NE(g.parent_row, nullptr) << what;
                    EXPECT_EQ(g.parent_row->kind, CATEGORY_RAIL_LOAD_TYPES) << what;
                }
            }
            EXPECT_EQ(track_rows, tracks) << what;
            EXPECT_EQ(position_rows, 3 * tracks) << what;
            int positions = 0;
            for (int i = 0; i < Work_Load_Cases.count; i++) {
                const Work_Group_Row *f = Work_Load_Cases.rows[i].folder_row;
                ASSERT_NE(f, nullptr) << what;
                EXPECT_NE(f->kind, CATEGORY_RAIL_LOAD_TYPES) << what;
                if (f->kind == '{' || f->kind == '|' || f->kind == '}')
                    positions++;
            }
            EXPECT_EQ(positions, 60 * tracks) << what;

            EXPECT_EQ(Bridge_Track_Count(), tracks) << what;
            Expect(Query(332, '{'), {by_tracks[tracks], 0, 1.0, 0}, what + ", 332 LM 71");
            Expect(Query(332, '|'), {by_tracks[tracks], 0, 1.0, 0}, what + ", 332 SW/0");
            Expect(Query(572, '{', 1), {by_tracks[tracks], 0, 1.0, 0}, what + ", 572/1 factor a");
            // The record keeps its own psi 1.
            EXPECT_EQ(Bridge_Factor_Parameters.psi[BRIDGE_RAIL].psi1[0], 0.8) << what;
        }
}

// Three tracks, the third without positions (all counts 0): after EC1/FB101
// its "Gleis 3" folder is made empty, after DIN 1072 likewise; two loaded
// tracks, psi 1 = 0.7 and a = a2 = 0.70.  Twelve tracks typed are the nine
// of the tables: a3 = 0.60, psi 1 = 0.6.
TEST_F(Bridge_Scheme_Factors_Test, AnEmptyTrackIsNotLoadedAndTwelveTracksAreNine)
{
    for (const Rail_Scheme &s : rail_schemes) {
        Free_All_Action_Objects();
        Reset_Bridge_Schemes_EC();
        Reset_Bridge_Schemes_Din1072();
        s.inputs->lanes = 3;
        s.inputs->positions_a[2] = s.inputs->positions_b[2] = s.inputs->positions_c[2] = 0;
        s.build();
        EXPECT_EQ(Count_Folders_Of_Category(CATEGORY_RAIL_LOAD_TYPES), 3) << s.name;
        EXPECT_EQ(Bridge_Track_Count(), 2) << s.name;
        Expect(Query(332, '{'), {0.7, 0, 1.0, 0}, std::string(s.name) + ", empty third track");
        Expect(Query(572, '{', 1), {0.7, 0, 1.0, 0}, std::string(s.name) + ", a2");

        Free_All_Action_Objects();
        Reset_Bridge_Schemes_EC();
        Reset_Bridge_Schemes_Din1072();
        s.inputs->lanes = 12;
        s.build();
        EXPECT_EQ(s.inputs->lanes, 9.0) << s.name;
        EXPECT_EQ(Bridge_Track_Count(), 9) << s.name;
        Expect(Query(332, '|'), {0.6, 0, 1.0, 0}, std::string(s.name) + ", nine tracks");
        Expect(Query(572, '{', 1), {0.6, 0, 1.0, 0}, std::string(s.name) + ", a3");
    }
}

}  // namespace
