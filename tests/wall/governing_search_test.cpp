// The search of the governing combination against a brute force
// (tests/governing_brute_force.h): on seeded random walls of both norms,
// every support kind and loads in every table, the utilisation and the
// verdict the calculation reports for each family of checks at each place
// (wall->governing, uncapped) equal the worst of every combination of the
// run's combination space, each checked by the row routine on the run's
// record, to 1e-9, and are never below the worst listed row.
#include "tests/governing_brute_force.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/module_reset.h"
#include "tests/test_support.h"
#include "wall/forces/check_summary.h"

using test_support::Install_Dir;
using test_support::Scratch_Dir;

namespace {

class GoverningSearch : public ::testing::Test {
protected:
    Wall_Model &w = The_Wall_Model;
    struct Saved_Variable {
        const char *name;
        bool set;
        std::string value;
    };
    std::vector<Saved_Variable> saved;

    void SetUp() override
    {
        for (const char *name : {"DATA", "EXEC", "DRAM", "TEMP"}) {
            const char *value = std::getenv(name);
            saved.push_back({name, value != nullptr, value ? value : ""});
        }
        setenv("DATA", Install_Dir().c_str(), 1);
        setenv("EXEC", (Install_Dir() + "/exec").c_str(), 1);
        setenv("DRAM", Scratch_Dir("search_dram").c_str(), 1);
        setenv("TEMP", Scratch_Dir("search_temp").c_str(), 1);
        Reset_All();
    }
    void TearDown() override
    {
        Reset_All();
        for (const Saved_Variable &v : saved) {
            if (v.set)
                setenv(v.name, v.value.c_str(), 1);
            else
                unsetenv(v.name);
        }
    }
    static void Reset_All()
    {
        for (const char *library : {"wall", "masonry", "material", "annex"})
            Reset_Library(library);
    }
};

TEST_F(GoverningSearch, ReportsTheWorstOfEveryCombinationOnRandomWalls)
{
    test_support::Differential_Tally t;
    std::vector<std::string> errors;
    // WALL_DIFFERENTIAL_WALLS=n, WALL_DIFFERENTIAL_ROWS=r: n walls of up
    // to r rows per table instead.
    const char *n = std::getenv("WALL_DIFFERENTIAL_WALLS");
    const char *rows = std::getenv("WALL_DIFFERENTIAL_ROWS");
    test_support::Random_Wall_Limits limits;
    if (rows)
        limits.max_rows = std::atoi(rows);
    test_support::Run_Differential_Walls(1, n ? std::atoi(n) : 150, limits, t, &errors);
    for (size_t i = 0; i < errors.size() && i < 40; i++)
        ADD_FAILURE() << errors[i];
    EXPECT_TRUE(errors.empty()) << errors.size() << " mismatches";
    std::printf("%s\n", test_support::Differential_Summary(t).c_str());
    EXPECT_GT(t.judged, 500);
}

}  // namespace

namespace {
TEST_F(GoverningSearch, DebugSeed)
{
    const char *s = std::getenv("DEBUG_SEED");
    if (!s)
        GTEST_SKIP();
    const uint32_t seed = std::atoi(s);
    test_support::Random_Wall_Limits limits;
    if (std::getenv("WALL_DIFFERENTIAL_ROWS"))
        limits.max_rows = std::atoi(std::getenv("WALL_DIFFERENTIAL_ROWS"));
    test_support::Random_Wall(seed, w, limits);
    if (std::getenv("DEBUG_SCALE")) {
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        const double u = w.res_max_utilisation;
        test_support::Random_Wall(seed, w, limits);
        test_support::Scale_Loads(w, 1.0 / u);
    }
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    const int family = std::atoi(std::getenv("DEBUG_FAMILY")), place = std::atoi(std::getenv("DEBUG_PLACE"));
    const Calc_Wall_Outcome &out = *Last_Calc_Wall();
    const Check_Records &records = *Last_Calc_Wall_Records();
    printf("norm %d support %d planes %d situation %d governing %d node_cut %d\n", w.norm_choice, w.support_kind,
           w.options->load_planes, w.situation, out.governing, records.node_cut);
    for (const test_support::Brute_Query &q :
         test_support::Brute_Queries(w, out.runs[out.governing].combination, records)) {
        if (q.family != family || q.place != place)
            continue;
        const Masonry_Check_Record &r = records.run[q.run];
        Row_Checker *k = New_Row_Checker(r);
        const Design_Row *rows = q.sls_rows ? r.sls_rows : q.sls2_rows ? r.sls2_rows : r.uls_rows;
        const int count = q.sls_rows ? r.sls_row_count : q.sls2_rows ? r.sls2_row_count : r.uls_row_count;
        for (int i = 0; i < count; i++) {
            if (i % 3 != place && q.family != FAMILY_BUCKLING_PERP)
                continue;
            const Design_Row &d = rows[i];
            const Row_Verdict v = Check_Row(k, q.family, d, ROW_AS_LISTED, nullptr);
            printf("listed %2d tag %d N %9.4f My %8.4f Vy %8.4f Mx %8.4f Vx %8.4f  U %.6f %d\n", i, d.tag, -d.n,
                   d.m_perp, d.v_perp, d.m_inplane, d.v_inplane, v.u, v.failed);
        }
        Free_Row_Checker(k);
        const Combination_Space *space = Extremize_Space(q.space);
        for (size_t p = 0; p < space->passes.size(); p++) {
            const Combination_Pass &pass = space->passes[p];
            printf("pass %zu lead %d\n", p, pass.lead);
            for (int j = 0; j < pass.part_count; j++) {
                const Combination_Part &part = space->parts[pass.first_part + j];
                printf("  part group %d action %d kind %d '%s':", part.group, part.action, part.kind, part.name);
                for (int i = 0; i < part.count[place]; i++) {
                    const Part_Choice &c = space->choices[part.first[place] + i];
                    printf(" [%d/%d %.2f: %.4f %.4f %.4f %.4f %.4f]", c.kind, c.which, c.factor, c.f[0], c.f[1], c.f[2],
                           c.f[3], c.f[4]);
                }
                printf("\n");
            }
        }
        const test_support::Brute_Result b = test_support::Brute_Force(w, records, q, 1000000);
        printf("brute %.6f %d listed %.6f %d\n", b.u, b.failed, b.listed_u, b.listed_failed);
        const Wall_Governing &g = w.governing[family][place];
        printf("reported %.6f %d found %d search %.6f row %d added %d: %s\n", g.u, g.failed, g.search_found, g.search_u,
               g.row, g.added, g.text);
    }
}
}  // namespace
