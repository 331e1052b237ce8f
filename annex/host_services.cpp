// Annex services for host programs (see annex/host_services.h): the
// model-file block of the active annex name and the listings of the groups
// the host's design checks use.
#include "annex/host_services.h"

#include <cstring>

#include "annex/active_annex.h"
#include "annex/annex_list.h"
#include "annex/nad_selection.h"
#include "checks/check_list.h"
#include "common/text_file.h"

namespace {

const char kKeyword[] = "ACTIV_NADNAME";

// Design-check types of the framework's catalogue by Eurocode group; a
// list ends with 0.
const int kEC2Types[] = {41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99, 0};
const int kEC3Types[] = {211, 212, 213, 214, 0};
const int kEC5Types[] = {221, 222, 224, 225, 0};
const int kEC9Types[] = {261, 262, 0};
const int kSpecialTypes[] = {988, 989, 998, 999, 0};

int Count_Of_Types(const int* types) {
    int count = 0;
    for (const int* t = types; *t; ++t) count += Count_Checks_Of_Type(*t);
    return count;
}

// The listings of EC 0, EC 2 and EC 3 belong to modules this program does
// not hold yet: a host that needs one is told so, and gets -1.
int Listing_Not_Built(const char* group) {
    std::fprintf(stderr, "annex: the %s listing is not built into this program\n", group);
    return -1;
}

// Step 2 of the accessors' activation: the list, "Deutschland", its file.
int Activate_Deutschland() {
    Build_NAD_List();
    Set_Active_NAD_Name("Deutschland");
    return Activate_NAD();
}

}  // namespace

int Write_Active_NAD_Name(FILE* stream) {
    if (!stream) return 1;
    if (!Has_Active_NAD_Name()) Activate_Deutschland();
    if (std::fprintf(stream, "\n\n%s\n", kKeyword) < 0) return 1;
    if (Write_Quoted(stream, Get_NAD_Name())) return 1;
    return std::fprintf(stream, "\n") < 0 ? 1 : 0;
}

int Read_Active_NAD_Name(FILE* stream) {
    char name[100] = "";
    if (stream && Keyword_Line(kKeyword, stream, nullptr)) Read_Quoted(stream, name);
    if (name[0]) return Select_NAD_By_Name(name);
    return Activate_Deutschland();
}

int EC2_Checks_Used() { return Count_Of_Types(kEC2Types); }
int EC3_Checks_Used() { return Count_Of_Types(kEC3Types); }
int EC5_Checks_Used() { return Count_Of_Types(kEC5Types); }
int EC6_Checks_Used() { return 0; }
int EC9_Checks_Used() { return Count_Of_Types(kEC9Types); }
int Count_Special_Checks() { return Count_Of_Types(kSpecialTypes); }

int List_EC0_If_Used(FILE* listing) {
    (void)listing;  // written by the EC 0 listing once it is part of the program
    if (EC2_Checks_Used() || EC3_Checks_Used() || EC5_Checks_Used() || EC6_Checks_Used() || EC9_Checks_Used())
        return Listing_Not_Built("EC 0");
    return 0;
}

void List_Used_NAD_Groups(FILE* listing) {
    // One row per group, in the order of the listing.
    struct Group_Listing {
        int (*used)();
        void (*write)(FILE*);
    };
    static const Group_Listing kGroups[] = {
        {EC2_Checks_Used, [](FILE*) { Listing_Not_Built("EC 2"); }},
        {EC3_Checks_Used, [](FILE*) { Listing_Not_Built("EC 3"); }},
        {EC5_Checks_Used, List_EC5_Params},
        {EC6_Checks_Used, List_EC6_Params},
        {EC9_Checks_Used, List_EC9_Params},
    };
    for (const Group_Listing& g : kGroups)
        if (g.used()) g.write(listing);
}
