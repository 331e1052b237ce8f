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
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/module_reset.h"
#include "tests/test_support.h"
#include "wall/forces/check_summary.h"


namespace {

class GoverningSearch : public ::testing::Test {
protected:
    Wall_Model &w = The_Wall_Model;
    std::optional<test_support::Installation_Environment> environment;

    void SetUp() override
    {
        environment.emplace("search");
        Reset_All();
    }
    void TearDown() override
    {
        Reset_All();
        environment.reset();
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
    limits.max_rows = rows ? std::atoi(rows) : 3;
    test_support::Run_Differential_Walls(1, n ? std::atoi(n) : 250, limits, t, &errors);
    for (size_t i = 0; i < errors.size() && i < 40; i++)
        ADD_FAILURE() << errors[i];
    EXPECT_TRUE(errors.empty()) << errors.size() << " mismatches";
    std::printf("%s\n", test_support::Differential_Summary(t).c_str());
    EXPECT_GT(t.judged, 500);
}

// On walls of wall-head loads and self-weight, the worst over the
// combinations of the loads themselves (each load's forces from a
// calculation of it alone, the factors of the standard written out in the
// test) is that of the parts and the reported one.
TEST_F(GoverningSearch, TheCombinationsOfTheLoadsThemselvesGiveTheSameWorst)
{
    test_support::Differential_Tally t;
    std::vector<std::string> errors;
    test_support::Random_Wall_Limits limits;
    limits.max_rows = 4;
    const char *n = std::getenv("WALL_DIFFERENTIAL_WALLS");
    for (int i = 0; i < (n ? std::atoi(n) : 100); i++) {
        const uint32_t seed = static_cast<uint32_t>(1000 + i);
        const double u = test_support::Load_Level_Compare(seed, limits, 1.0, t, &errors);
        if (u > 0.01 && std::isfinite(u))
            test_support::Load_Level_Compare(seed, limits, 1.0 / u, t, &errors);
    }
    for (size_t i = 0; i < errors.size() && i < 40; i++)
        ADD_FAILURE() << errors[i];
    EXPECT_TRUE(errors.empty()) << errors.size() << " mismatches";
    std::printf("%s\n", test_support::Differential_Summary(t).c_str());
    EXPECT_GT(t.judged, 300);
}

}  // namespace
