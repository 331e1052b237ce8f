// The EC 2 row flags of the running application (see annex/ec2_rule_flags.h).
#include "annex/ec2_rule_flags.h"

#include "annex/registry.h"

int EC2_Rule_Flags[EC2_RULE_FLAGS] = {};

namespace {

// Character position in the rule word of registry group 2 of each flag.
const int kRulePosition[EC2_RULE_FLAGS] = {
    31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21,  // flags 0 .. 10
    20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10,  // flags 11 .. 21
    9,  8,  7,  32, 6,  5,  4,  3,  2,  1,  0,   // flags 22 .. 32
};

// Further flags of the applications whose registry entry carries no rule
// words (flags 1, 30 and 32 are set for every one).
struct EC2_App_Flags {
    int app_number;
    bool clears_buildings;  // flag 1 cleared: a bridge program
    int flags[22];          // -1 ends the list
};
const EC2_App_Flags kAppFlags[] = {
    {32, false, {2, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 21, 24, 26, 28, 29, 31, -1}},
    {33, false, {3, 4, 6, 7, 13, 14, 17, 19, 20, 21, 28, 29, 31, -1}},
    {84, false, {3, 4, 6, 7, 13, 14, 17, 19, 20, 21, 28, 29, 31, -1}},
    {50, false, {0, 2, 3, 4, 5, 6, 7, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 27, 28, 29, 31, -1}},
    {54, false, {0, 2, 3, 4, 5, 6, 7, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 27, 28, 29, 31, -1}},
    {56, false, {5, 7, 13, 17, 21, 28, 29, 31, -1}},
    {58, false, {7, 10, 13, 17, 21, 26, 28, 29, -1}},
    {94, false, {5, 6, 13, 23, 28, 29, 31, -1}},
    {103, false, {5, 6, 7, 10, 13, 14, 17, 21, 28, 29, 31, -1}},
    {104, false, {7, 10, 13, 14, 17, 19, 20, 21, 28, 29, 31, -1}},
    {105, false, {5, 6, 7, 10, 13, 14, 17, 19, 20, 21, 28, 29, 31, -1}},
    {114, true, {0, 7, 10, 13, 14, 20, 21, 29, 31, -1}},
    {115, true, {0, 5, 6, 7, 10, 13, 14, 20, 21, 29, 31, -1}},
    {121, false, {7, 10, 13, 14, 17, 21, 28, 29, 31, -1}},
    {220, false, {6, 7, 10, 13, 14, 17, 21, 22, 28, 29, 31, -1}},
    {242, false, {6, 7, 10, 13, 14, 17, 19, 20, 21, 28, 29, 31, -1}},
};

}  // namespace

void Set_EC2_Rule_Flags()
{
    Read_App_Registry();  // a page may be built before any accessor ran
    for (int &f : EC2_Rule_Flags)
        f = 0;
    if (App_Rules_Given() == 1) {
        for (int f = 0; f < EC2_RULE_FLAGS; ++f)
            EC2_Rule_Flags[f] = Rule_Visible(2, kRulePosition[f]) != 0;
        if (!EC2_Rule_Flags[0] && !EC2_Rule_Flags[1])
            EC2_Rule_Flags[1] = 1;
        return;
    }
    EC2_Rule_Flags[1] = EC2_Rule_Flags[30] = EC2_Rule_Flags[32] = 1;
    const int app = Current_App_Entry();
    for (const EC2_App_Flags &row : kAppFlags) {
        if (row.app_number != app)
            continue;
        for (int f : row.flags) {
            if (f < 0)
                break;
            EC2_Rule_Flags[f] = 1;
        }
        if (row.clears_buildings)
            EC2_Rule_Flags[1] = 0;
    }
}
