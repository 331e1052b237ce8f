// The annex listings of the groups a host's design checks use (see
// checks/nad_group_listings.h).
#include "checks/nad_group_listings.h"

#include "annex/active_annex.h"
#include "annex/ec2_listing.h"
#include "checks/check_list.h"

namespace {

// Design-check types of the framework's catalogue by Eurocode group; a
// list ends with 0.
const int kEC2Types[] = {41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99, 0};
const int kEC3Types[] = {211, 212, 213, 214, 0};
const int kEC5Types[] = {221, 222, 224, 225, 0};
const int kEC9Types[] = {261, 262, 0};
const int kSpecialTypes[] = {988, 989, 998, 999, 0};

int Count_Of_Types(const int *types)
{
    int count = 0;
    for (const int *t = types; *t; ++t)
        count += Count_Checks_Of_Type(*t);
    return count;
}

}  // namespace

int EC2_Checks_Used() { return Count_Of_Types(kEC2Types); }
int EC3_Checks_Used() { return Count_Of_Types(kEC3Types); }
int EC5_Checks_Used() { return Count_Of_Types(kEC5Types); }
int EC6_Checks_Used() { return 0; }
int EC9_Checks_Used() { return Count_Of_Types(kEC9Types); }
int Count_Special_Checks() { return Count_Of_Types(kSpecialTypes); }

int List_EC0_If_Used(FILE *listing)
{
    if (EC2_Checks_Used() || EC3_Checks_Used() || EC5_Checks_Used() || EC6_Checks_Used() || EC9_Checks_Used())
        return List_EC0_Params(listing);
    return 0;
}

void List_Used_NAD_Groups(FILE *listing)
{
    // One row per group, in the order of the listing.
    struct Group_Listing {
        int (*used)();
        void (*write)(FILE *);
    };
    static const Group_Listing kGroups[] = {
        {EC2_Checks_Used, List_EC2_Params}, {EC3_Checks_Used, List_EC3_Params}, {EC5_Checks_Used, List_EC5_Params},
        {EC6_Checks_Used, List_EC6_Params}, {EC9_Checks_Used, List_EC9_Params},
    };
    for (const Group_Listing &g : kGroups)
        if (g.used())
            g.write(listing);
}
