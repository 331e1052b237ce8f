// Which annex groups a host's design checks use, counted on the check list
// by the catalogue's type numbers, and the group listings they choose.
#include "checks/nad_group_listings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/ec2_listing.h"
#include "checks/check_list.h"
#include "tests/test_support.h"

namespace {

class NadGroupListings : public ::testing::Test {
protected:
    std::vector<Check_Type_Record> types;
    std::vector<Design_Check_Record> checks;

    void SetUp() override
    {
        setenv("EXEC", test_support::Scratch_Dir("groups_exec").c_str(), 1);  // no registry entry
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("groups_dram").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override
    {
        Check_List = {nullptr, nullptr};
        Reset_Annex_State_For_Tests();
    }
    // The host's design checks: one check of each type id; a negative id
    // gives an inactive check of that type.
    void Checks(const std::vector<int> &ids)
    {
        types.assign(ids.size(), Check_Type_Record{});
        checks.assign(ids.size(), Design_Check_Record{});
        for (size_t i = 0; i < ids.size(); ++i) {
            types[i].type_id = ids[i] < 0 ? -ids[i] : ids[i];
            checks[i].type = &types[i];
            checks[i].flags = ids[i] < 0 ? 0 : 1;
            checks[i].prev = i > 0 ? &checks[i - 1] : nullptr;
            checks[i].next = i + 1 < ids.size() ? &checks[i + 1] : nullptr;
        }
        Check_List = ids.empty() ? Check_List_Head{nullptr, nullptr} : Check_List_Head{&checks.front(), &checks.back()};
    }
};

// Counts by the catalogue's type numbers; inactive checks do not count.
TEST_F(NadGroupListings, ChecksByGroup)
{
    Checks({41, 99, 91, -42, 211, 214, 221, 225, 224, -222, 261, 262, 262, 988, 999, 7, 223, 215});
    EXPECT_EQ(EC2_Checks_Used(), 3);
    EXPECT_EQ(EC3_Checks_Used(), 2);
    EXPECT_EQ(EC5_Checks_Used(), 3);
    EXPECT_EQ(EC6_Checks_Used(), 0);
    EXPECT_EQ(EC9_Checks_Used(), 3);
    EXPECT_EQ(Count_Special_Checks(), 2);
    Checks({});
    EXPECT_EQ(EC2_Checks_Used() + EC3_Checks_Used() + EC5_Checks_Used() + EC9_Checks_Used(), 0);
    EXPECT_EQ(Count_Special_Checks(), 0);
}

// The listings of the used groups, each as its own writer writes it, in
// the order EC 2, EC 3, EC 5, EC 9; EC 6 never.
TEST_F(NadGroupListings, ListsTheUsedGroups)
{
    const std::string ec2 = test_support::Written_Bytes([](FILE *f) { List_EC2_Params(f); });
    const std::string ec3 = test_support::Written_Bytes([](FILE *f) { List_EC3_Params(f); });
    const std::string ec5 = test_support::Written_Bytes([](FILE *f) { List_EC5_Params(f); });
    const std::string ec9 = test_support::Written_Bytes([](FILE *f) { List_EC9_Params(f); });
    for (const std::string *text : {&ec2, &ec3, &ec5, &ec9})
        ASSERT_FALSE(text->empty());
    const auto used = [] { return test_support::Written_Bytes([](FILE *f) { List_Used_NAD_Groups(f); }); };

    EXPECT_EQ(used(), "");  // no design checks
    Checks({262});
    EXPECT_EQ(used(), ec9);
    Checks({261, 221, 212, 97});
    EXPECT_EQ(used(), ec2 + ec3 + ec5 + ec9);
    Checks({-221, 999, 988});
    EXPECT_EQ(used(), "");
    List_Used_NAD_Groups(nullptr);  // no stream: the writers write nothing
}

// The EC 0 listing follows any of the five groups, as its writer writes
// it, with its result; without a used group nothing and 0.
TEST_F(NadGroupListings, EC0ListingWhenAnyGroupIsUsed)
{
    int result = -99;
    const std::string ec0 = test_support::Written_Bytes([&](FILE *f) { result = List_EC0_Params(f); });
    ASSERT_FALSE(ec0.empty());
    const auto listed = [](int expected) {
        return test_support::Written_Bytes([&](FILE *f) { EXPECT_EQ(List_EC0_If_Used(f), expected); });
    };
    EXPECT_EQ(listed(0), "");
    Checks({999, 988, -41});  // special checks and an inactive one: no group
    EXPECT_EQ(listed(0), "");
    for (int type : {41, 214, 222, 261}) {
        SCOPED_TRACE(type);
        Checks({type});
        EXPECT_EQ(listed(result), ec0);
    }
}

}  // namespace
