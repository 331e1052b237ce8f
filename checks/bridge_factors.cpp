// The bridge load-category factors: the built-in record, the rule sets on
// it and on constants, and the query (checks/bridge_factors.h).  The rule
// sets are data (one table each, checks/bridge_rule_sets.h); the query picks
// a set by the check type and reads the row of the category.
#include "checks/bridge_factors.h"

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "actions/action_records.h"
#include "annex/ec0_group.h"
#include "checks/bridge_annex_factors.h"
#include "checks/bridge_rule_sets.h"
#include "checks/check_list.h"
#include "checks/load_case_factors.h"
#include "checks/work_lists.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

using namespace bridge_terms;

// Answers what combination and partial factors a load category gets in a given check type.
// Get_Bridge_Category_Factors copies the parameters of the current bridge kind into the shared
// Bridge_State, picks a rule set by check type, here or from the annex, finds the row of the
// category and evaluates its four terms against that state. The state must therefore be loaded
// before a term is evaluated. A second path takes a ready table of standard factors and turns it
// into a load case factor record. The rest prints rule rows, writes the dialog notes and resets
// the globals.
Bridge_Query_State Bridge_State;
// Read for check type 61 alone: 1 takes set 332, 2 takes set 333, and anything else, including the
// initial -1, takes set 331.
int Bridge_Table_Variant = -1;
// Both standard arrays are indexed by the folder's category code minus FOLDER_BRIDGE_CODE_BASE, so
// a code must be range checked before it is used here.
double Standard_Bridge_Psi[BRIDGE_STANDARD_FACTOR_COUNT];
double Standard_Bridge_Gamma[BRIDGE_STANDARD_FACTOR_COUNT];
// Tells a delivered table from the initial zeros; without it Make_Standard_Bridge_Factors would
// build a record in which the bridge loads are all zero.
int Standard_Bridge_Factors_Present = 0;

// Builds the start-up record, which Reset_Bridge_Factors also restores. The record is
// value-initialised first, so a field not assigned below is zero. The per-kind tables are indexed
// by the BRIDGE_ constants, and their column positions are the indices that GP, GA and the PSI
// terms of the rule sets use, so a column can't move without changing those rows too.
Bridge_Factor_Parameters_Record Default_Bridge_Factor_Parameters()
{
    Bridge_Factor_Parameters_Record r{};
    r.bridge_kind = BRIDGE_ROAD;
    const int ints[22] = {0, 1, 2, 5, 5, 5, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    const double reals[8] = {1.5, 1.3, 1.5, 1.5, 1.15, 1.0, 1.15, 1.15};
    std::copy(std::begin(ints), std::end(ints), r.carried_ints);
    std::copy(std::begin(reals), std::end(reals), r.carried_reals);
    // Partial factors by entry: 0/1 permanent, 2/3 earth pressure, 4
    // prestress, 5 settlement, 6/7 traffic, 8/9 temperature, 10/11 wind.
    const Bridge_Gamma_Rows road = {{1.35, 1.0, 1.5, 1.0, 1.0, 1.0, 1.5, 0.0, 1.35, 0.0, 1.5, 0.0},
                                    {1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0}};
    // Differs from the road table in its first row only: settlement 1.5 instead of 1.0, traffic
    // 1.45 instead of 1.5, temperature 1.5 instead of 1.35 and wind 0 instead of 1.5.
    const Bridge_Gamma_Rows rail = {{1.35, 1.0, 1.5, 1.0, 1.0, 1.5, 1.45, 0.0, 1.5, 0.0, 0.0, 0.0},
                                    {1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0}};
    r.gamma[BRIDGE_ROAD] = road;
    // Foot bridges share the road partial factors; only their combination factors are their own.
    r.gamma[BRIDGE_FOOT] = road;
    r.gamma[BRIDGE_RAIL] = rail;
    // Combination factors by load kind (columns 0..12).
    r.psi[BRIDGE_ROAD] = {{0.75, 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.8},
                          {0.75, 0.4, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
                          {0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
                          {0.8, 0.8, 0.8, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}};
    r.psi[BRIDGE_FOOT] = {{0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                          {0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
                          {0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
                          {0.8, 0, 1.0, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}};
    r.psi[BRIDGE_RAIL] = {{0.8, 0.8, 0, 1.0, 1.0, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.8},
                          {0.8, 0.8, 0.8, 0, 0.8, 0.5, 0.8, 0.5, 0.8, 0.7, 0.6, 0.5, 0.6},
                          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
                          {1.0, 1.0, 1.0, 0, 1.0, 0.8, 1.0, 1.0, 1.0, 1.0, 1.0, 0.6, 0.8}};
    // The first value is the accompanying factor of temperature that set 331 reads as PSIT; the
    // second is the one set 350 reads as PSIT2. With 0.0 there, temperature counts in set 350 only
    // as the dominant action until the record is changed.
    for (int k = 0; k < BRIDGE_KINDS; k++)
        r.temp_psi_sub[k] = 0.8, r.temp_psi_sub_2[k] = 0.0;
    r.carried_track_int = 1;
    // Indexed by the number of loaded tracks less one, with three or more sharing the last entry:
    // one track gives 0.8, two give 0.7, five give 0.6.
    r.track_factor[0] = 0.8, r.track_factor[1] = 0.7, r.track_factor[2] = 0.6;
    // The order is r1sup, r2sup, r1inf, r2inf, so the lower partner of an upper factor lies two
    // places on: 1.05 pairs with 0.95, and 1.10 with 0.90. Load_Bridge_Parameter_Values copies the
    // four in this order.
    r.prestress_variation[0] = 1.05, r.prestress_variation[1] = 1.10;
    r.prestress_variation[2] = 0.95, r.prestress_variation[3] = 0.90;
    r.carried_int_2 = 4;
    // A multiplier on settlement. In set 301 it stands alone as the upper partial factor of 'k'
    // and 'l', so 0.4 is returned; in sets 331 to 333 it multiplies partial factor 5.
    r.settlement_factor = 0.4;
    r.temperature_factor = 0.6;
    r.carried_real_2 = 1.0;
    r.carried_ints_3[0] = 2, r.carried_ints_3[1] = 1;
    r.carried_real_3 = 10.0;
    return r;
}

// The live parameters, read afresh at each query, so a change through Set_Bridge_Factor_Parameters
// takes effect at the next one without a separate reload.
Bridge_Factor_Parameters_Record Bridge_Factor_Parameters = Default_Bridge_Factor_Parameters();

namespace {

// Rule sets with constant factors and on Bridge_Factor_Parameters, as the
// tables of the bridge load-category factors give them (GP/GA: partial
// factors of the current kind, PSI0..PSI1I: its combination factors,
// PSIT/PSIT2: accompanying temperature psi, FS/FT: settlement and
// temperature factors, R1SUP..R2INF: prestress variation factors).
const Bridge_Rule_Row kRuleSet_1[] = {
    {"efgh", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"ij", KINDS_ALL, {T(1), T(1), T(0.9), T(0.9)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"l", KINDS_ALL, {T(1), T(1), T(0.4), T(0)}},
    {"m", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"p", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"q", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"r", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"stuv", KIND_ROAD, {T(1), T(1), T(1), T(0)}},
    {"w", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"x", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"z{|}", KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"~", KINDS_ALL, {T(1), T(1), T(0.9), T(0.9)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// The four terms of a row are dominant psi, accompanying psi, upper gamma and lower gamma, in the
// order Apply_Bridge_Rule_Row writes them. A lower gamma of 0 lets a variable load drop out where
// it is favourable, while rows with 1 in both columns keep their load. This set is listed in
// Settlement_Rule, so 'k' gives zeros as soon as a load case of category 'l' exists.
const Bridge_Rule_Row kRuleSet_301[] = {
    {"efgh", KINDS_ALL, {T(1), T(1), T(1.75), T(1)}}, {"ij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"k", KINDS_ALL, {T(1), T(1), T(FS), T(0)}},      {"l", KINDS_ALL, {T(1), T(1), T(FS), T(0)}},
    {"m", KINDS_ALL, {T(1), T(1), T(0), T(0)}},       {"no", KINDS_ALL, {T(1), T(1), T(FT), T(0)}},
    {"p", KINDS_ALL, {T(1), T(1), T(1.75), T(0)}},    {"q", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1.75), T(0)}},
    {"r", KINDS_ALL, {T(1), T(1), T(1.75), T(0)}},    {"stuv", KIND_ROAD, {T(1), T(1), T(1.75), T(0)}},
    {"w", KINDS_ALL, {T(1), T(1), T(1), T(0)}},       {"x", KINDS_ALL, {T(1), T(1), T(1.75), T(0)}},
    {"z{|}", KIND_RAIL, {T(1), T(1), T(1.75), T(0)}}, {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// Categories without a row, such as 'n', 's' or 'x', get four zeros, psi included. That differs
// from the rows with gamma 0, which still return psi 1.
const Bridge_Rule_Row kRuleSet_312[] = {
    {"efgh", KINDS_ALL, {T(1), T(1), T(0), T(0)}}, {"ij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},    {"lm", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"p", KINDS_ALL, {T(1), T(1), T(0), T(0)}},    {"q", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(0), T(0)}},
    {"r", KINDS_ALL, {T(1), T(1), T(0), T(0)}},    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// Matches set 999 except for 'n', 'o' and 'p': here 'p' has gamma 0 and the other two have no row,
// while set 999 gives all three an upper gamma of 1.
const Bridge_Rule_Row kRuleSet_316[] = {
    {"efghij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"lm", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"p", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"q", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"r", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"stuv", KIND_ROAD, {T(1), T(1), T(1), T(0)}},
    {"x", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"z{|}", KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// Only 'e', the prestress codes 'i' and 'j', and the last two codes keep gamma 1; the other rows
// return psi 1 with gamma 0, so their loads add nothing.
const Bridge_Rule_Row kRuleSet_321[] = {
    {"e", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"fgh", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"ij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"nop", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"q", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(0), T(0)}},
    {"r", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"uv", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(0), T(0)}},
    {"wx", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// Like set 321 with 'f' and 'g' moved to the acting rows, but 'w' has a dominant psi of 0 and 'u'
// and 'v' have no row.
const Bridge_Rule_Row kRuleSet_322[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"h", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"ij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"nop", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"q", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(0), T(0)}},
    {"r", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"w", KINDS_ALL, {T(0), T(1), T(0), T(0)}},
    {"x", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// An accompanying psi of 0 on 'k', 'l', 'stuv' and 'z{|}' makes these loads count only when they
// are the dominant action. The categories 'q' and 'r' keep psi 1 in both roles, at half their
// load.
const Bridge_Rule_Row kRuleSet_323[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"h", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"ij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"k", KINDS_ALL, {T(1), T(0), T(1), T(0)}},
    {"l", KINDS_ALL, {T(1), T(0), T(0.4), T(0)}},
    {"p", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"q", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(0.5), T(0)}},
    {"r", KINDS_ALL, {T(1), T(1), T(0.5), T(0)}},
    {"stuv", KIND_ROAD, {T(1), T(0), T(0.5), T(0)}},
    {"x", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"z{|}", KIND_RAIL, {T(1), T(0), T(0.5), T(0)}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
const Bridge_Rule_Row kRuleSet_324[] = {
    {"efghij", KINDS_ALL, {T(1), T(1), T(1), T(1)}}, {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"l", KINDS_ALL, {T(1), T(1), T(0.4), T(0)}},    {"n", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"op", KINDS_ALL, {T(1), T(1), T(1), T(0)}},     {"q", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"r", KINDS_ALL, {T(1), T(1), T(1), T(0)}},      {"stuv", KIND_ROAD, {T(1), T(1), T(1), T(0)}},
    {"x", KINDS_ALL, {T(1), T(1), T(1), T(0)}},      {"z{|}", KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// Rows are split by bridge kind as well as by category: 's' on a rail bridge or '{' on a road
// bridge finds no row here and comes out as zero.
const Bridge_Rule_Row kRuleSet_999[] = {
    {"efghij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"lm", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"nop", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"q", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"r", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"stuv", KIND_ROAD, {T(1), T(1), T(1), T(0)}},
    {"x", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"z{|}", KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// The dominant action counts in full and accompanying ones take psi 0. Psi column 1 serves 'q' and
// 'stu' and column 0 serves 'v', while on rail bridges '{', '|' and '}' take columns 0, 1 and 2.
// The category 'r' needs one row for each kind because the column changes, and on road bridges its
// gamma is halved too: a partial factor of 1.5 gives 0.75.
const Bridge_Rule_Row kRuleSet_331[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(GP(0)), T(GP(1))}},
    {"h", KINDS_ALL, {T(1), T(1), T(GP(2)), T(GP(3))}},
    {"ij", KINDS_ALL, {T(1), T(1), T(GP(4)), T(GP(4))}},
    {"k", KINDS_ALL, {T(1), T(1), T(GP(5), FS), T(0)}},
    {"l", KINDS_ALL, {T(1), T(1), T(GP(5), FS), T(0)}},
    {"no", KINDS_ALL, {T(1), T(PSIT), T(FT, GP(8)), T(FT, GP(9))}},
    {"p", KINDS_ALL, {T(1), T(PSI0(11)), T(GP(10)), T(GP(11))}},
    {"q", KIND_ROAD, {T(1), T(PSI0(1)), T(GP(6)), T(GP(7))}},
    {"r", KIND_ROAD, {T(1), T(PSI0(1)), T(0.5, GP(6)), T(0.5, GP(7))}},
    {"r", KIND_FOOT, {T(1), T(PSI0(0)), T(GP(6)), T(GP(7))}},
    {"r", KIND_RAIL, {T(1), T(PSI0(5)), T(GP(6)), T(GP(7))}},
    {"stu", KIND_ROAD, {T(1), T(PSI0(1)), T(GP(6)), T(GP(7))}},
    {"v", KIND_ROAD, {T(1), T(PSI0(0)), T(GP(6)), T(GP(7))}},
    {"w", KINDS_ALL, {T(0), T(0), T(GP(6)), T(GP(7))}},
    {"x", KINDS_ALL, {T(0), T(0), T(GP(10)), T(GP(10))}},
    {"{", KIND_RAIL, {T(1), T(PSI0(0)), T(GP(6)), T(GP(7))}},
    {"|", KIND_RAIL, {T(1), T(PSI0(1)), T(GP(6)), T(GP(7))}},
    {"}", KIND_RAIL, {T(1), T(PSI0(2)), T(GP(6)), T(GP(7))}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(GP(4)), T(GP(4))}},
};
// The accidental partial factors with psi 1 on the dominant and psi 2 on the accompanying action.
// Since '{' and '|' read psi 1 columns 0 and 1, the number of loaded tracks reaches them: two
// tracks give a dominant psi of 0.7. The category 'x' acts with psi 1 and 'w' with 0, the reverse
// of set 333.
const Bridge_Rule_Row kRuleSet_332[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(GA(0)), T(GA(1))}},
    {"h", KINDS_ALL, {T(1), T(1), T(GA(2)), T(GA(3))}},
    {"ij", KINDS_ALL, {T(1), T(1), T(GA(4)), T(GA(4))}},
    {"k", KINDS_ALL, {T(1), T(1), T(GA(5), FS), T(0)}},
    {"l", KINDS_ALL, {T(1), T(1), T(GA(5), FS), T(0)}},
    {"no", KINDS_ALL, {T(PSI1(12)), T(PSI2(12)), T(FT, GA(8)), T(FT, GA(9))}},
    {"p", KINDS_ALL, {T(PSI1(11)), T(PSI2(11)), T(GA(10)), T(GA(11))}},
    {"q", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(GA(6)), T(GA(7))}},
    {"r", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(0.5, GA(6)), T(0.5, GA(7))}},
    {"r", KIND_FOOT, {T(PSI1(0)), T(PSI2(0)), T(GA(6)), T(GA(7))}},
    {"r", KIND_RAIL, {T(PSI1(5)), T(PSI2(5)), T(GA(6)), T(GA(7))}},
    {"stu", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(GA(6)), T(GA(7))}},
    {"v", KIND_ROAD, {T(PSI1(0)), T(PSI2(0)), T(GA(6)), T(GA(7))}},
    {"w", KINDS_ALL, {T(0), T(0), T(GA(10)), T(GA(10))}},
    {"x", KINDS_ALL, {T(1), T(1), T(GA(10)), T(GA(10))}},
    {"{", KIND_RAIL, {T(PSI1(0)), T(PSI2(0)), T(GA(6)), T(GA(7))}},
    {"|", KIND_RAIL, {T(PSI1(1)), T(PSI2(1)), T(GA(6)), T(GA(7))}},
    {"}", KIND_RAIL, {T(PSI1(2)), T(PSI2(2)), T(GA(6)), T(GA(7))}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(GA(4)), T(GA(4))}},
};
// Same gammas as set 332, but psi 2 is used in both roles, so no variable load is raised for being
// dominant and the track reduction, which touches psi 1 only, has no effect here.
const Bridge_Rule_Row kRuleSet_333[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(GA(0)), T(GA(1))}},
    {"h", KINDS_ALL, {T(1), T(1), T(GA(2)), T(GA(3))}},
    {"ij", KINDS_ALL, {T(1), T(1), T(GA(4)), T(GA(4))}},
    {"k", KINDS_ALL, {T(1), T(1), T(GA(5), FS), T(0)}},
    {"l", KINDS_ALL, {T(1), T(1), T(GA(5), FS), T(0)}},
    {"no", KINDS_ALL, {T(PSI2(12)), T(PSI2(12)), T(FT, GA(8)), T(FT, GA(9))}},
    {"p", KINDS_ALL, {T(PSI2(11)), T(PSI2(11)), T(GA(10)), T(GA(11))}},
    {"q", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(GA(6)), T(GA(7))}},
    {"r", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(0.5, GA(6)), T(0.5, GA(7))}},
    {"r", KIND_FOOT, {T(PSI2(0)), T(PSI2(0)), T(GA(6)), T(GA(7))}},
    {"r", KIND_RAIL, {T(PSI2(5)), T(PSI2(5)), T(GA(6)), T(GA(7))}},
    {"stu", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(GA(6)), T(GA(7))}},
    {"v", KIND_ROAD, {T(PSI2(0)), T(PSI2(0)), T(GA(6)), T(GA(7))}},
    {"w", KINDS_ALL, {T(1), T(1), T(GA(10)), T(GA(10))}},
    {"x", KINDS_ALL, {T(0), T(0), T(GA(10)), T(GA(10))}},
    {"{", KIND_RAIL, {T(PSI2(0)), T(PSI2(0)), T(GA(6)), T(GA(7))}},
    {"|", KIND_RAIL, {T(PSI2(1)), T(PSI2(1)), T(GA(6)), T(GA(7))}},
    {"}", KIND_RAIL, {T(PSI2(2)), T(PSI2(2)), T(GA(6)), T(GA(7))}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(GA(4)), T(GA(4))}},
};
// Prestress takes its variation factors from the record: 'i' and '~' use the first pair, 1.05 and
// 0.95 by default, and 'j' the second, 1.10 and 0.90. Traffic, wind and temperature take psi 1 as
// dominant and psi 2 as accompanying action, with gamma 1 upper and 0 lower.
const Bridge_Rule_Row kRuleSet_62[] = {
    {"efgh", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"i", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(R2SUP), T(R2INF)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI1(12)), T(PSI2(12)), T(1), T(0)}},
    {"p", KINDS_ALL, {T(PSI1(11)), T(PSI2(11)), T(1), T(0)}},
    {"q", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(1), T(0)}},
    {"r", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(0.5), T(0)}},
    {"r", KIND_FOOT, {T(PSI1(0)), T(PSI2(0)), T(1), T(0)}},
    {"r", KIND_RAIL, {T(PSI1(5)), T(PSI2(5)), T(1), T(0)}},
    {"stu", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(1), T(0)}},
    {"v", KIND_ROAD, {T(PSI1(0)), T(PSI2(0)), T(1), T(0)}},
    {"w", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"{", KIND_RAIL, {T(PSI1(0)), T(PSI2(0)), T(1), T(0)}},
    {"|", KIND_RAIL, {T(PSI1(1)), T(PSI2(1)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(PSI1(2)), T(PSI2(2)), T(1), T(0)}},
    {"~", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// Chosen for check type 372 when its first option is 2. It leaves out the traffic rows of set 62,
// so those loads come out as zero, and fixes the factors of 'j' at 1.1 and 0.95, which a changed
// parameter record does not move.
const Bridge_Rule_Row kRuleSet_372b[] = {
    {"e", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"h", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"i", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(1.1), T(0.95)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI1(12)), T(PSI2(12)), T(1), T(0)}},
    {"p", KINDS_ALL, {T(PSI1(11)), T(PSI2(11)), T(1), T(0)}},
    {"w", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"~", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// The psi pattern of set 62 with the prestress variation switched off: 'i', 'j' and '~' stay at 1
// in both gamma columns.
const Bridge_Rule_Row kRuleSet_380[] = {
    {"efghij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI1(12)), T(PSI2(12)), T(1), T(0)}},
    {"p", KINDS_ALL, {T(PSI1(11)), T(PSI2(11)), T(1), T(0)}},
    {"q", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(1), T(0)}},
    {"r", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(0.5), T(0)}},
    {"r", KIND_FOOT, {T(PSI1(0)), T(PSI2(0)), T(1), T(0)}},
    {"r", KIND_RAIL, {T(PSI1(5)), T(PSI2(5)), T(1), T(0)}},
    {"stu", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(1), T(0)}},
    {"v", KIND_ROAD, {T(PSI1(0)), T(PSI2(0)), T(1), T(0)}},
    {"w", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"{", KIND_RAIL, {T(PSI1(0)), T(PSI2(0)), T(1), T(0)}},
    {"|", KIND_RAIL, {T(PSI1(1)), T(PSI2(1)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(PSI1(2)), T(PSI2(2)), T(1), T(0)}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// The counterpart of set 62 with psi 2 in both roles. It has no 'w' row, so that category returns
// zeros for psi as well as for gamma.
const Bridge_Rule_Row kRuleSet_355[] = {
    {"efgh", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"i", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(R2SUP), T(R2INF)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI2(12)), T(PSI2(12)), T(1), T(0)}},
    {"p", KINDS_ALL, {T(PSI2(11)), T(PSI2(11)), T(1), T(0)}},
    {"q", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(1), T(0)}},
    {"r", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(0.5), T(0)}},
    {"r", KIND_FOOT, {T(PSI2(0)), T(PSI2(0)), T(1), T(0)}},
    {"r", KIND_RAIL, {T(PSI2(5)), T(PSI2(5)), T(1), T(0)}},
    {"stu", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(1), T(0)}},
    {"v", KIND_ROAD, {T(PSI2(0)), T(PSI2(0)), T(1), T(0)}},
    {"{", KIND_RAIL, {T(PSI2(0)), T(PSI2(0)), T(1), T(0)}},
    {"|", KIND_RAIL, {T(PSI2(1)), T(PSI2(1)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(PSI2(2)), T(PSI2(2)), T(1), T(0)}},
    {"~", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// Chosen for check type 373 when its first option is 2; it relates to set 355 as 372b does to 62,
// without traffic rows and with fixed factors for 'j'.
const Bridge_Rule_Row kRuleSet_373b[] = {
    {"e", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"h", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"i", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(1.1), T(0.95)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI2(12)), T(PSI2(12)), T(1), T(0)}},
    {"p", KINDS_ALL, {T(PSI2(11)), T(PSI2(11)), T(1), T(0)}},
    {"~", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// Set 355 without the prestress variation; a change to the psi 2 pattern in one of the two
// probably belongs in the other as well.
const Bridge_Rule_Row kRuleSet_362[] = {
    {"efghij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},           {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI2(12)), T(PSI2(12)), T(1), T(0)}}, {"p", KINDS_ALL, {T(PSI2(11)), T(PSI2(11)), T(1), T(0)}},
    {"q", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(1), T(0)}},    {"r", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(0.5), T(0)}},
    {"r", KIND_FOOT, {T(PSI2(0)), T(PSI2(0)), T(1), T(0)}},    {"r", KIND_RAIL, {T(PSI2(5)), T(PSI2(5)), T(1), T(0)}},
    {"stu", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(1), T(0)}},  {"v", KIND_ROAD, {T(PSI2(0)), T(PSI2(0)), T(1), T(0)}},
    {"{", KIND_RAIL, {T(PSI2(0)), T(PSI2(0)), T(1), T(0)}},    {"|", KIND_RAIL, {T(PSI2(1)), T(PSI2(1)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(PSI2(2)), T(PSI2(2)), T(1), T(0)}},    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// No row covers foot bridges, so a query for that kind gives zeros throughout. Up to 'no' the two
// gamma columns are equal, which means these loads act whether favourable or not. The upper gamma
// of 'y' is only a start value: for check types 343 and 543 the query replaces it according to the
// fourth option.
const Bridge_Rule_Row kRuleSet_63[] = {
    {"efgh", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(1)}},
    {"i", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(R1SUP), T(R1SUP)}},
    {"j", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(R2SUP), T(R2SUP)}},
    {"k", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(1)}},
    {"no", KIND_ROAD | KIND_RAIL, {T(PSI1(12)), T(PSI1(12)), T(1), T(1)}},
    {"y", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"{", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"~", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(1)}},
};
// Shares the first rows with set 63 but adds wind and traffic with psi 1 dominant and psi 2
// accompanying, and has no row for 'y'. Foot bridges again find nothing; that is why 'r' has a
// road row only.
const Bridge_Rule_Row kRuleSet_342[] = {
    {"efgh", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(1)}},
    {"i", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(R1SUP), T(R1SUP)}},
    {"j", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(R2SUP), T(R2SUP)}},
    {"k", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(1)}},
    {"no", KIND_ROAD | KIND_RAIL, {T(PSI1(12)), T(PSI1(12)), T(1), T(1)}},
    {"p", KIND_ROAD | KIND_RAIL, {T(PSI1(11)), T(PSI2(11)), T(1), T(0)}},
    {"q", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(1), T(0)}},
    {"r", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(0.5), T(0)}},
    {"stu", KIND_ROAD, {T(PSI1(1)), T(PSI2(1)), T(1), T(0)}},
    {"v", KIND_ROAD, {T(PSI1(0)), T(PSI2(0)), T(1), T(0)}},
    {"{", KIND_RAIL, {T(PSI1(0)), T(PSI2(0)), T(1), T(0)}},
    {"|", KIND_RAIL, {T(PSI1(1)), T(PSI2(1)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(PSI1(2)), T(PSI2(2)), T(1), T(0)}},
    {"~", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(1)}},
};
// Full dominant action with psi 0 on the accompanying ones, as in set 331, but with gamma 1 in
// place of the partial factors. Accompanying temperature uses PSIT2 instead of PSIT; its default
// is 0, so temperature then acts only as the dominant load.
const Bridge_Rule_Row kRuleSet_350[] = {
    {"efgh", KINDS_ALL, {T(1), T(1), T(1), T(1)}},      {"i", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(R2SUP), T(R2INF)}}, {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"m", KINDS_ALL, {T(1), T(1), T(0), T(0)}},         {"no", KINDS_ALL, {T(1), T(PSIT2), T(1), T(0)}},
    {"p", KINDS_ALL, {T(1), T(PSI0(11)), T(1), T(0)}},  {"q", KIND_ROAD, {T(1), T(PSI0(1)), T(1), T(0)}},
    {"r", KIND_ROAD, {T(1), T(PSI0(1)), T(0.5), T(0)}}, {"r", KIND_FOOT, {T(1), T(PSI0(0)), T(1), T(0)}},
    {"r", KIND_RAIL, {T(1), T(PSI0(5)), T(1), T(0)}},   {"stu", KIND_ROAD, {T(1), T(PSI0(1)), T(1), T(0)}},
    {"v", KIND_ROAD, {T(1), T(PSI0(0)), T(1), T(0)}},   {"w", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"{", KIND_RAIL, {T(1), T(PSI0(0)), T(1), T(0)}},   {"|", KIND_RAIL, {T(1), T(PSI0(1)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(1), T(PSI0(2)), T(1), T(0)}},   {"~", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// Dominant loads use the separate infrequent psi 1 and accompanying ones the ordinary psi 1.
// Temperature and traffic have gamma 0 in both columns, so of the rows with a variable psi only
// wind, 'p', contributes. These rows cover all kinds, and the kind still decides which psi table
// has been loaded.
const Bridge_Rule_Row kRuleSet_360[] = {
    {"e", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"hij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI1I(12)), T(PSI1(12)), T(0), T(0)}},
    {"p", KINDS_ALL, {T(PSI1I(11)), T(PSI1(11)), T(1), T(0)}},
    {"qrstu", KINDS_ALL, {T(PSI1I(1)), T(PSI1(1)), T(0), T(0)}},
    {"v", KINDS_ALL, {T(PSI1I(0)), T(PSI1(0)), T(0), T(0)}},
    {"w", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
// There is no 'e' row, so that category returns zeros, and 'j' is held at gamma 0, which leaves
// 'i' as the acting prestress code.
const Bridge_Rule_Row kRuleSet_364[] = {
    {"fghi", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"j", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI2(12)), T(PSI2(12)), T(1), T(0)}},
    {"p", KINDS_ALL, {T(PSI2(11)), T(PSI2(11)), T(1), T(0)}},
    {"q", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(1), T(0)}},
    {"r", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(0.5), T(0)}},
    {"r", KIND_FOOT, {T(PSI2(0)), T(PSI2(0)), T(1), T(0)}},
    {"r", KIND_RAIL, {T(PSI2(5)), T(PSI2(5)), T(1), T(0)}},
    {"stu", KIND_ROAD, {T(PSI2(1)), T(PSI2(1)), T(1), T(0)}},
    {"v", KIND_ROAD, {T(PSI2(0)), T(PSI2(0)), T(1), T(0)}},
    {"{", KIND_RAIL, {T(PSI2(0)), T(PSI2(0)), T(1), T(0)}},
    {"|", KIND_RAIL, {T(PSI2(1)), T(PSI2(1)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(PSI2(2)), T(PSI2(2)), T(1), T(0)}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};

// The registry that Set_Named searches by name. A new set needs its table, an entry here and a way
// to be chosen, either in kTypeRuleSets or in Built_Rule_Set. The row count comes from sizeof,
// which is right only while the table is a true array and not a pointer. The names are also what
// Settlement_Rule compares.
const Bridge_Rule_Set kBuiltRuleSets[] = {
    {"1", kRuleSet_1, sizeof kRuleSet_1 / sizeof kRuleSet_1[0]},
    {"301", kRuleSet_301, sizeof kRuleSet_301 / sizeof kRuleSet_301[0]},
    {"312", kRuleSet_312, sizeof kRuleSet_312 / sizeof kRuleSet_312[0]},
    {"316", kRuleSet_316, sizeof kRuleSet_316 / sizeof kRuleSet_316[0]},
    {"321", kRuleSet_321, sizeof kRuleSet_321 / sizeof kRuleSet_321[0]},
    {"322", kRuleSet_322, sizeof kRuleSet_322 / sizeof kRuleSet_322[0]},
    {"323", kRuleSet_323, sizeof kRuleSet_323 / sizeof kRuleSet_323[0]},
    {"324", kRuleSet_324, sizeof kRuleSet_324 / sizeof kRuleSet_324[0]},
    {"999", kRuleSet_999, sizeof kRuleSet_999 / sizeof kRuleSet_999[0]},
    {"331", kRuleSet_331, sizeof kRuleSet_331 / sizeof kRuleSet_331[0]},
    {"332", kRuleSet_332, sizeof kRuleSet_332 / sizeof kRuleSet_332[0]},
    {"333", kRuleSet_333, sizeof kRuleSet_333 / sizeof kRuleSet_333[0]},
    {"62", kRuleSet_62, sizeof kRuleSet_62 / sizeof kRuleSet_62[0]},
    {"372b", kRuleSet_372b, sizeof kRuleSet_372b / sizeof kRuleSet_372b[0]},
    {"380", kRuleSet_380, sizeof kRuleSet_380 / sizeof kRuleSet_380[0]},
    {"355", kRuleSet_355, sizeof kRuleSet_355 / sizeof kRuleSet_355[0]},
    {"373b", kRuleSet_373b, sizeof kRuleSet_373b / sizeof kRuleSet_373b[0]},
    {"362", kRuleSet_362, sizeof kRuleSet_362 / sizeof kRuleSet_362[0]},
    {"63", kRuleSet_63, sizeof kRuleSet_63 / sizeof kRuleSet_63[0]},
    {"342", kRuleSet_342, sizeof kRuleSet_342 / sizeof kRuleSet_342[0]},
    {"350", kRuleSet_350, sizeof kRuleSet_350 / sizeof kRuleSet_350[0]},
    {"360", kRuleSet_360, sizeof kRuleSet_360 / sizeof kRuleSet_360[0]},
    {"364", kRuleSet_364, sizeof kRuleSet_364 / sizeof kRuleSet_364[0]},
};
const int kBuiltRuleSetCount = sizeof kBuiltRuleSets / sizeof kBuiltRuleSets[0];

// Check types and the rule set each takes; the types that choose by the
// table variant or the first option value are decided in Rule_Set_Name.
const struct {
    // Several types may share one set: 331 and 336 both take "331". The name must match an entry
    // of kBuiltRuleSets exactly, for otherwise the lookup returns null and the query goes on to
    // the annex sets.
    int check_type;
    const char *rule_set;
} kTypeRuleSets[] = {
    {1, "1"},     {2, "1"},     {3, "1"},     {311, "1"},   {301, "301"}, {317, "301"}, {312, "312"}, {316, "316"},
    {321, "321"}, {322, "322"}, {323, "323"}, {324, "324"}, {999, "999"}, {331, "331"}, {336, "331"}, {332, "332"},
    {337, "332"}, {333, "333"}, {338, "333"}, {62, "62"},   {353, "62"},  {380, "380"}, {355, "355"}, {362, "362"},
    {63, "63"},   {343, "63"},  {543, "63"},  {342, "342"}, {350, "350"}, {351, "350"}, {360, "360"}, {364, "364"},
};

// Exact, case-sensitive match on the name; null if it is not there. The pointer refers to a
// constant table and stays valid for the life of the program.
const Bridge_Rule_Set *Set_Named(const char *name)
{
    for (const Bridge_Rule_Set &s : kBuiltRuleSets)
        if (std::strcmp(s.name, name) == 0)
            return &s;
    return nullptr;
}

// The built-in rule set of the type, or NULL when it has none here.
const Bridge_Rule_Set *Built_Rule_Set(int check_type, const int *options)
{
    // Missing options count as 0, which selects the ordinary set for types 372 and 373.
    const int first = options ? options[0] : 0;
    switch (check_type) {
    // These types return before the plain table is searched, so an entry for 61, 372 or 373 in
    // kTypeRuleSets would have no effect.
    case 61: return Set_Named(Bridge_Table_Variant == 1 ? "332" : Bridge_Table_Variant == 2 ? "333" : "331");
    case 372: return Set_Named(first == 2 ? "372b" : "62");
    case 373: return Set_Named(first == 2 ? "373b" : "355");
    }
    for (const auto &t : kTypeRuleSets)
        if (t.check_type == check_type)
            return Set_Named(t.rule_set);
    return nullptr;
}

// The sets whose probable settlement 'k' falls away while a possible
// settlement 'l' exists.
bool Settlement_Rule(const char *name)
{
    for (const char *n : {"331", "332", "333", "301", "531", "532", "533"})
        if (std::strcmp(n, name) == 0)
            return true;
    return false;
}

// Gives -1 for a bridge kind outside the tables. Load_Bridge_Parameter_Values then loads zeros and
// Find_Bridge_Rule_Row finds no row, so an unknown kind ends in zero factors instead of a read
// past the arrays.
int Kind_Index()
{
    const int kind = Bridge_Factor_Parameters.bridge_kind;
    return kind >= 0 && kind < BRIDGE_KINDS ? kind : -1;
}

// Reads one factor from the working state, so its result depends on the last load. The first
// switch serves sources that need no annex values, with an index outside the array giving 0. The
// rest need s.ec0, which Load_Bridge_Parameter_Values clears; while it is null they give 0 as
// well.
double Factor_Value(const Bridge_Factor &f)
{
    const Bridge_Query_State &s = Bridge_State;
    const bool in13 = f.index >= 0 && f.index < 13, in12 = f.index >= 0 && f.index < 12;
    switch (f.source) {
    case SRC_ONE: return 1.0;
    case SRC_GP: return in12 ? s.gp[f.index] : 0.0;
    case SRC_GA: return in12 ? s.ga[f.index] : 0.0;
    case SRC_PSI0: return in13 ? s.psi0[f.index] : 0.0;
    case SRC_PSI1: return in13 ? s.psi1[f.index] : 0.0;
    case SRC_PSI2: return in13 ? s.psi2[f.index] : 0.0;
    case SRC_PSI1I: return in13 ? s.psi1i[f.index] : 0.0;
    case SRC_PSIT: return s.temp_psi_sub;
    case SRC_PSIT2: return s.temp_psi_sub_2;
    case SRC_FS: return s.settlement_factor;
    case SRC_FT: return s.temperature_factor;
    case SRC_R: return f.index >= 0 && f.index < 4 ? s.r[f.index] : 0.0;
    case SRC_RAIL_A: return Bridge_Rail_A();
    default: break;
    }
    if (!s.ec0)
        return 0.0;
    const double *v = s.ec0->value;
    switch (f.source) {
    // The annex values lie in one flat array, and each group is addressed by its base plus the
    // index. The index is added as it stands, so a rule row must keep it within its group.
    case SRC_NP: return v[EC0_Bridge(EC0_PERSISTENT, 0) + f.index];
    case SRC_NA: return v[EC0_Bridge(EC0_ACCIDENTAL, 0) + f.index];
    case SRC_NE: return v[EC0_Bridge(EC0_SEISMIC, 0) + f.index];
    case SRC_NS: return v[EC0_Bridge(EC0_SERVICEABILITY, 0) + f.index];
    case SRC_NROAD: return v[EC0_ROAD + f.index];
    case SRC_NFOOT: return v[EC0_FOOT + f.index];
    case SRC_NRAIL:
        // The annex stores a mark, not a value, where psi 1 is the factor a.
        if (f.index % 3 == 1 && EC0_Rail_Psi1_Is_A(f.index / 3))
            return Bridge_Rail_A();
        return v[EC0_RAIL + f.index];
    default: return 0.0;
    }
}

const char *Source_Text(Bridge_Source s)
{
    switch (s) {
    case SRC_GP: return "GP";
    case SRC_GA: return "GA";
    case SRC_PSI0: return "╕0";
    case SRC_PSI1: return "╕1";
    case SRC_PSI2: return "╕2";
    case SRC_PSI1I: return "╕1'";
    default: return "";
    }
}

// Gives the symbol of a factor for the printed rule tables, without its value, so it needs no
// loaded state. Annex indices are split back into row and column: pairs of upper and lower for the
// situations, triples of psi 0 to 2 for the traffic groups.
std::string Factor_Text(const Bridge_Factor &f)
{
    static const char *const pair_rows[15] = {"G",         "P_lin", "",    "", "S_lin", "",    "Road", "Foot",
                                              "Rail11-31", "",      "Var", "", "Temp",  "Acc", "Eq"};
    // Linear search in a short list of row numbers; an unlisted row prints as "?" so that it shows
    // in the rendered table.
    auto row_name = [](const std::vector<std::pair<int, const char *>> &rows, int row) -> std::string {
        for (const auto &r : rows)
            if (r.first == row)
                return r.second;
        return "?";
    };
    char text[64];
    switch (f.source) {
    case SRC_GP:
    case SRC_GA:
    case SRC_PSI0:
    case SRC_PSI1:
    case SRC_PSI2:
    case SRC_PSI1I: std::snprintf(text, sizeof text, "%s[%d]", Source_Text(f.source), f.index); return text;
    case SRC_PSIT: return "╕T";
    case SRC_PSIT2: return "╕T2";
    case SRC_FS: return "fS";
    case SRC_FT: return "fT";
    case SRC_R: {
        static const char *const r[4] = {"r1sup", "r2sup", "r1inf", "r2inf"};
        return r[f.index & 3];
    }
    case SRC_RAIL_A: return "a3";
    case SRC_NP:
    case SRC_NA:
    case SRC_NE:
    case SRC_NS: {
        // Relies on SRC_NP, SRC_NA, SRC_NE and SRC_NS being consecutive and in this order. Index
        // 13 with SRC_NP, for example, is row 6 and odd, so the text becomes "NP.Road.inf".
        const char situation = "PAES"[f.source - SRC_NP];
        std::snprintf(text, sizeof text, "N%c.%s.%s", situation, pair_rows[(f.index / 2) % 15],
                      f.index % 2 ? "inf" : "sup");
        return text;
    }
    case SRC_NROAD:
    case SRC_NFOOT:
    case SRC_NRAIL: {
        std::string name;
        if (f.source == SRC_NROAD)
            name =
                "Nroad." +
                row_name(
                    {{ROAD_TS, "TS"}, {ROAD_UDL, "UDL"}, {ROAD_FOOT, "Foot"}, {ROAD_WIND, "Wind"}, {ROAD_TEMP, "Temp"}},
                    f.index / 3);
        else if (f.source == SRC_NFOOT)
            name = "Nfoot." + row_name({{FOOT_GR1, "gr1"}, {FOOT_FWK, "Fwk"}, {FOOT_TK, "Tk"}}, f.index / 3);
        else
            name = "Nrail." + row_name({{RAIL_LM71, "LM71"},
                                        {RAIL_SW0, "SW0"},
                                        {RAIL_SW2, "SW2"},
                                        {RAIL_WALKWAYS, "Walkways"},
                                        {RAIL_FWK, "Fwk"},
                                        {RAIL_TK, "Tk"}},
                                       f.index / 3);
        // The remainder is the psi number: index 4 is row 1, psi 1. The mark for the factor a is
        // not resolved here, so such an entry still prints as its psi.
        return name + ".╕" + std::to_string(f.index % 3);
    }
    default: return "";
    }
}

// A term whose first factor is SRC_ONE prints as its bare coefficient and its second factor is
// left out, so constants belong in the coefficient and a lone factor in the first place. Otherwise
// a coefficient of 1 is dropped: half of partial factor 6 prints as "0.5·GP[6]".
std::string Term_Text(const Bridge_Term &t)
{
    std::string text;
    char number[32];
    std::snprintf(number, sizeof number, "%g", t.coef);
    if (t.a.source == SRC_ONE)
        return number;
    if (t.coef != 1.0)
        text = std::string(number) + "·";
    text += Factor_Text(t.a);
    if (t.b.source != SRC_ONE)
        text += "·" + Factor_Text(t.b);
    return text;
}

}  // namespace

// Unused factor places hold SRC_ONE and multiply by 1, so a constant, one factor or a product of
// two all go through the same formula. With the temperature factor 0.6 and a partial factor of
// 1.35 the result is 0.81.
double Bridge_Term_Value(const Bridge_Term &term) { return term.coef * Factor_Value(term.a) * Factor_Value(term.b); }

// Chooses the annex value by loaded tracks: the first for one, the second for two, and the third
// for any other number, which includes zero. It gives 0 while no annex group is set.
double Bridge_Rail_A()
{
    if (!Bridge_State.ec0)
        return 0.0;
    const int tracks = Bridge_State.track_count;
    const int i = tracks == 1 ? 0 : tracks == 2 ? 1 : 2;
    return Bridge_State.ec0->value[EC0_RAIL_A + i];
}

const Bridge_Rule_Row *Find_Bridge_Rule_Row(const Bridge_Rule_Set &set, int category, int bridge_kind)
{
    // The category is checked before strchr because strchr finds the terminating zero for 0, which
    // would make the first row of the kind match, and converts its argument to char, so that 357
    // would be taken for 101, the letter 'e'.
    if (bridge_kind < 0 || bridge_kind >= BRIDGE_KINDS || category <= 0 || category > 255)
        return nullptr;
    // The first match wins. Rows that repeat a category, such as the three for 'r', must therefore
    // differ in their kinds, or the later ones are not reached.
    for (int i = 0; i < set.row_count; i++) {
        const Bridge_Rule_Row &row = set.rows[i];
        if ((row.kinds & (1 << bridge_kind)) && std::strchr(row.categories, category) != nullptr)
            return &row;
    }
    return nullptr;
}

// A null row writes zeros, which is how a load without a rule drops out of the combination. All
// four pointers must be valid, and their order in the array must follow the order of the terms in
// a row.
void Apply_Bridge_Rule_Row(const Bridge_Rule_Row *row, double *psi_dom, double *psi_sub, double *gamma_sup,
                           double *gamma_inf)
{
    double *out[4] = {psi_dom, psi_sub, gamma_sup, gamma_inf};
    for (int i = 0; i < 4; i++)
        *out[i] = row ? Bridge_Term_Value(row->terms[i]) : 0.0;
}

// Built-in sets are searched first, so a name that also occurs among the annex sets resolves to
// the built-in one.
const Bridge_Rule_Set *Find_Bridge_Rule_Set(const char *name)
{
    if (const Bridge_Rule_Set *s = Set_Named(name))
        return s;
    for (int i = 0; i < kAnnexRuleSetCount; i++)
        if (std::strcmp(kAnnexRuleSets[i].name, name) == 0)
            return &kAnnexRuleSets[i];
    return nullptr;
}

int Bridge_Rule_Set_Count() { return kBuiltRuleSetCount + kAnnexRuleSetCount; }

// Numbers both groups in one sequence, built-in sets first: with 23 of them, index 23 is the first
// annex set. The caller must stay between 0 and Bridge_Rule_Set_Count() - 1.
const Bridge_Rule_Set &Bridge_Rule_Set_At(int i)
{
    return i < kBuiltRuleSetCount ? kBuiltRuleSets[i] : kAnnexRuleSets[i - kBuiltRuleSetCount];
}

// Produces one line of a Markdown table: categories, kinds, then the four terms. Code 127 has no
// printable character and appears as a number, and the category '|' is escaped because it would
// otherwise end the cell.
std::string Render_Bridge_Rule_Row(const Bridge_Rule_Row &row)
{
    std::string text = "|";
    for (const char *c = row.categories; *c; c++) {
        const unsigned char code = static_cast<unsigned char>(*c);
        if (code == 127)
            text += " 127";
        else if (code == '|')
            text += " '\\|'";
        else
            text += std::string(" '") + static_cast<char>(code) + "'";
    }
    text += " | ";
    if (row.kinds == KINDS_ALL) {
        text += "all";
    } else {
        std::string kinds;
        for (auto k :
             {std::make_pair(KIND_ROAD, "road"), std::make_pair(KIND_FOOT, "foot"), std::make_pair(KIND_RAIL, "rail")})
            if (row.kinds & k.first)
                kinds += (kinds.empty() ? "" : ", ") + std::string(k.second);
        text += kinds;
    }
    for (const Bridge_Term &t : row.terms)
        text += " | " + Term_Text(t);
    return text + " |";
}

void Set_Bridge_Factor_Parameters(Bridge_Factor_Parameters_Record record) { Bridge_Factor_Parameters = record; }

// The situation is taken over only while application 114 or 115 is current; in others the variant
// keeps its earlier value, and type 61 goes on using it.
void Set_Bridge_Table_Variant(int situation)
{
    const int application = CurOb_Application_Number();
    if (application == 114 || application == 115)
        Bridge_Table_Variant = situation;
}

// The codes are the decimal values of the letters in the rule tables: 110 and 111 are 'n' and 'o',
// 115 is 's', and 118 to 121 are 'v' to 'y'.
int Is_Alternative_Bridge_Category(int category)
{
    switch (category) {
    case 110:
    case 111:
    case 115:
    case 118:
    case 119:
    case 120:
    case 121: return 1;
    default: return 0;
    }
}

int Bridge_Category_Situation(int category)
{
    return category == CATEGORY_EARTHQUAKE ? 2 : category == CATEGORY_SPECIAL ? 1 : 0;
}

// Counts distinct rail track folders that have at least one load case somewhere below them. Two
// load cases in the same track count once, and a track folder without load cases does not count,
// so the result stands for loaded tracks.
int Bridge_Track_Count()
{
    // Each load case marks the 'z' folders above it; a walk up ends after as
    // many steps as there are folders, whatever the parent links are.
    std::vector<const Load_Case_Folder_Record *> tracks;
    const int folders = Load_Case_Folders.count;
    for (const Load_Case_Record *c = Load_Cases.first; c; c = c->next) {
        int steps = 0;
        for (const Load_Case_Folder_Record *f = c->folder; f && steps <= folders; f = f->parent, steps++)
            if (Folder_Kind_Code(f) == CATEGORY_RAIL_LOAD_TYPES &&
                std::find(tracks.begin(), tracks.end(), f) == tracks.end())
                tracks.push_back(f);
    }
    return static_cast<int>(tracks.size());
}

// Overwrites the factor part of the working state for the current bridge kind and clears the annex
// pointer, so that no annex value from an earlier query is read. The settlement count is left
// alone. The rows are copied so that the track reduction at the end does not alter the stored
// parameters.
void Load_Bridge_Parameter_Values()
{
    const Bridge_Factor_Parameters_Record &p = Bridge_Factor_Parameters;
    Bridge_Query_State &s = Bridge_State;
    s.track_count = Bridge_Track_Count();
    std::copy(std::begin(p.prestress_variation), std::end(p.prestress_variation), s.r);
    s.settlement_factor = p.settlement_factor;
    s.temperature_factor = p.temperature_factor;
    s.ec0 = nullptr;
    const int kind = Kind_Index();
    // A kind outside 0..2 has no rows: every factor read from them is 0.
    const Bridge_Gamma_Rows gamma = kind >= 0 ? p.gamma[kind] : Bridge_Gamma_Rows{};
    const Bridge_Psi_Rows psi = kind >= 0 ? p.psi[kind] : Bridge_Psi_Rows{};
    std::copy(std::begin(gamma.persistent), std::end(gamma.persistent), s.gp);
    std::copy(std::begin(gamma.accidental), std::end(gamma.accidental), s.ga);
    std::copy(std::begin(psi.psi0), std::end(psi.psi0), s.psi0);
    std::copy(std::begin(psi.psi1), std::end(psi.psi1), s.psi1);
    std::copy(std::begin(psi.psi2), std::end(psi.psi2), s.psi2);
    std::copy(std::begin(psi.psi1_infrequent), std::end(psi.psi1_infrequent), s.psi1i);
    s.temp_psi_sub = kind >= 0 ? p.temp_psi_sub[kind] : 0.0;
    s.temp_psi_sub_2 = kind >= 0 ? p.temp_psi_sub_2[kind] : 0.0;
    // The loaded tracks reduce psi 1 of load model 71 (column 0) and SW/0
    // (column 1), in this query's copy only.
    if (kind == BRIDGE_RAIL && s.track_count >= 1) {
        // The check for at least one track keeps the index from becoming -1, and the minimum caps
        // it at 2. With no loaded track psi 1 stays as the table gives it.
        const double factor = p.track_factor[std::min(s.track_count, 3) - 1];
        s.psi1[0] = s.psi1[1] = factor;
    }
}

// Writes the four factors of one category for one check type. There are three outcomes without a
// rule: an annex type with an unhandled option leaves the outputs untouched, so the caller must
// set them beforehand; an unknown check type gives 1, 1, 1 and 0; and a known set without a row
// for the category gives four zeros.
void Get_Bridge_Category_Factors(int check_type, int category, const int *option_values, double *psi_dom,
                                 double *psi_sub, double *gamma_sup, double *gamma_inf)
{
    Bridge_State.settlement_cases = Count_Load_Cases_Of_Category(CATEGORY_POSSIBLE_SETTLEMENT);
    // Must run before a set is looked up: it loads the plain parameters on which the built-in sets
    // rely, and the annex step may then prepare the state further for its own sets.
    Load_Bridge_Parameter_Values();
    const Bridge_Rule_Set *set = Built_Rule_Set(check_type, option_values);
    if (!set) {
        const int annex = Annex_Bridge_Rule_Set(check_type, option_values, &set);
        if (annex < 0)
            return;  // no factor written
        if (annex == 0) {
            *psi_dom = 1.0, *psi_sub = 1.0, *gamma_sup = 1.0, *gamma_inf = 0.0;
            return;
        }
    }
    const Bridge_Rule_Row *row = Find_Bridge_Rule_Row(*set, category, Kind_Index());
    // With a possible settlement present, the probable one is dropped entirely in these sets, so
    // that settlement is not counted twice.
    if (category == CATEGORY_PROBABLE_SETTLEMENT && Bridge_State.settlement_cases > 0 && Settlement_Rule(set->name))
        row = nullptr;
    Apply_Bridge_Rule_Row(row, psi_dom, psi_sub, gamma_sup, gamma_inf);
    // Types 343 and 543: the fourth option chooses the LM3 vehicle's factor.
    if (row && category == 'y' && (check_type == 343 || check_type == 543)) {
        // For these two types a non-null option array must hold at least four values. Option 1
        // gives an upper gamma of 1.4, option 2 gives 1.75 and the rest give 1.0, while the lower
        // gamma stays at the 0 from the row. On a foot bridge there is no row and the zeros
        // remain.
        const int fourth = option_values ? option_values[3] : 0;
        *gamma_sup = fourth == 1 ? 1.4 : fourth == 2 ? 1.75 : 1.0;
    }
}

// Stores a delivered table and returns the amount taken in 4-byte words: 3 factors give 6. Surplus
// entries are cut off, and a short table leaves the later entries as they were. A count of zero or
// less is returned unchanged, and a positive count with a null array gives 0. The presence flags
// are set in all these cases.
int Set_Standard_Bridge_Factors(int count, const double *psi, const double *gamma)
{
    Standard_Bridge_Factors_Present = 1;
    int words = count <= 0 ? count : 0;
    if (count > 0 && psi && gamma) {
        const int n = std::min(count, static_cast<int>(BRIDGE_STANDARD_FACTOR_COUNT));
        std::copy(psi, psi + n, Standard_Bridge_Psi);
        std::copy(gamma, gamma + n, Standard_Bridge_Gamma);
        words = n * static_cast<int>(sizeof(double) / 4);
    }
    Standard_Factors_Available = 1;
    return words;
}

// Turns the standard table into a factor record, or returns null if no table has been delivered.
// The work lists and factor rows are rebuilt first because the loop pairs them by position.
// Besides the factor rows, it changes the selection marks of the work list.
Load_Case_Factor_Record *Make_Standard_Bridge_Factors()
{
    if (!Standard_Bridge_Factors_Present)
        return nullptr;
    Fill_Work_Lists(0);
    Rebuild_Load_Case_Factors(nullptr);
    // The alternatives among which one load case of the category acts; its
    // partial factor is shared among them.
    const int main_lanes = std::max(Count_Folders_Of_Category('t'), 1);
    const int tandem = std::max(Count_Load_Cases_Of_Category('v'), 1);
    const int uic = std::max(Count_Load_Cases_Of_Category('{'), 1);
    const int sw0 = std::max(Count_Load_Cases_Of_Category('|'), 1);
    const int sw2 = std::max(Count_Load_Cases_Of_Category('}'), 1);
    // Limits the loop to rows that exist in both lists; a missing work list gives 0 and leaves the
    // factor rows as rebuilt.
    const int n =
        std::min(static_cast<int>(Active_Factor_Rows.size()), Work_Load_Cases.rows ? Work_Load_Cases.count : 0);
    for (int i = 0; i < n; ++i) {
        Work_Load_Case_Row &w = Work_Load_Cases.rows[i];
        if (!w.folder_row)
            continue;
        // Codes outside the standard table are skipped before they are used as an index; those
        // load cases keep the factors and selection they already have.
        const int c = w.folder_row->kind;
        if (c < FOLDER_BRIDGE_CODE_BASE ||
            c >= FOLDER_BRIDGE_CODE_BASE + static_cast<int>(BRIDGE_STANDARD_FACTOR_COUNT))
            continue;
        const double psi = Standard_Bridge_Psi[c - FOLDER_BRIDGE_CODE_BASE];
        double gamma = Standard_Bridge_Gamma[c - FOLDER_BRIDGE_CODE_BASE];
        switch (c) {
        // The load cases of 'u' are shared by the number of 't' folders, whereas the other cases
        // divide by the load cases of their own category. A gamma of 1.5 with three main lanes
        // leaves 0.5 for each.
        case 'u': gamma /= main_lanes; break;
        case 'v': gamma /= tandem; break;
        case '{': gamma /= uic; break;
        case '|': gamma /= sw0; break;
        case '}': gamma /= sw2; break;
        default: break;
        }
        Active_Factor_Rows[static_cast<size_t>(i)] = Load_Case_Factor_Row{w.number, psi, gamma, psi * gamma};
        // A load case whose product is zero is deselected, and one with a positive product is
        // selected whatever its earlier mark was.
        w.selected = psi * gamma > 0.0;
    }
    // The record is copied only after all rows are final; the copy can be null, in which case
    // there is no type to set and null is returned.
    Load_Case_Factor_Record *record = Copy_Load_Case_Factors(nullptr);
    if (record)
        record->type = FACTOR_SET_STANDARD;
    return record;
}

namespace {

bool Any_Check_Of(std::initializer_list<int> types)
{
    for (int t : types)
        if (Count_Checks_Of_Type(t) > 0)
            return true;
    return false;
}

}  // namespace

// Adds the notes below the given y and returns the y after the last line, so that the caller can
// go on from there. Two lines always appear and three more depend on the checks present, so y
// grows by 22 or 55.
int List_Bridge_Factor_Notes(int view, int y)
{
    const int colour = Nearest_Color_Index(100, 160, 180);
    // Captures y by reference, which is what moves each further line down by 11.
    auto line = [&](const char *text) {
        View_Add_Text(view, 15, y, text, RFONT_SMALL, colour, 0);
        y += 11;
    };
    // The areal traffic loads alone, without tandems and span-wise loads,
    // where only the older bridge checks are in the structure.
    const bool newer = Any_Check_Of({531, 532, 533, 536, 537, 538, 541});
    const bool older = Any_Check_Of({331, 332, 333, 336, 337, 338, 341});
    const bool older_annex = Any_Check_Of({342, 343, 350, 351, 352, 353, 355, 360, 361, 362, 364, 371, 372, 373, 380});
    const bool newer_annex = Any_Check_Of({542, 543, 550, 551, 560, 561, 562, 564, 571, 572});
    // One check of the newer group suppresses the first note. Without one, an older check is
    // enough to show it, while an older annex check shows it only if no newer annex check is
    // present.
    if (!newer && (older || (older_annex && !newer_annex))) {
        line("Gemäß Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten");
        line("ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten");
        line("zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen.");
    }
    line("Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte");
    line("der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert.");
    return y;
}

// Returns the globals defined in this file to their start values; a new one has to be added here,
// or it would carry over a reset. Assigning an empty state also clears the annex pointer.
void Reset_Bridge_Factors()
{
    Bridge_Factor_Parameters = Default_Bridge_Factor_Parameters();
    Bridge_Table_Variant = -1;
    Bridge_State = Bridge_Query_State{};
    std::fill(std::begin(Standard_Bridge_Psi), std::end(Standard_Bridge_Psi), 0.0);
    std::fill(std::begin(Standard_Bridge_Gamma), std::end(Standard_Bridge_Gamma), 0.0);
    Standard_Bridge_Factors_Present = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Bridge_Factors);
