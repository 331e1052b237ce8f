// The full odometer of the load-collective generator, kept for the tests
// as the reference of the library's reduced one (checks/generator.cpp): it
// examines every state of the load cases, alternative groups and
// imperfections of every pass, in the order of the odometer, filters each,
// and keeps the first collective of each key, counting cases, members and
// bytes as the library does.  It reads the same module state (working
// lists, settings, factor tables, windows, limits, budget, case limit) and
// leaves the generated collectives alone; like the library it sets every
// action's leading-candidate flag to 1.  It neither polls a key nor draws
// and cannot fail an allocation.
#pragma once

#include <string>
#include <vector>

struct Reference_Member {
    int load_case, unfavourable;
    double psi, gamma, factor;
};

// Every field of a generated Load_Collective_Record but its links.
struct Reference_Collective {
    std::string name;
    int number;
    int rule, rule_std, leading, leading_std, kind, kind_std, combination, combination_std, variant, variant_std;
    std::vector<Reference_Member> members;
};

struct Reference_Run {
    std::vector<Reference_Collective> kept;
    int found = 0;
    int stop = 0;
    std::string note;  // empty: none
    long long cases = 0, members = 0, bytes = 0, peak_bytes = 0;
};

// One generation by the full odometer.
Reference_Run Reference_Generate();
// The library's last run (Do_Generate_Lkoms) in the same form.
Reference_Run Generated_Run();
// "" when the two agree in every field (doubles bit for bit), else the
// first difference.
std::string Compare_Runs(const Reference_Run &want, const Reference_Run &got);
