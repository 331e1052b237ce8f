// The bridge rule sets on the national annex (checks/bridge_annex_factors.h):
// their tables as data, and the choice of set and working state by check
// type.
#include "checks/bridge_annex_factors.h"

#include <cstring>

#include "annex/active_annex.h"
#include "annex/ec0_group.h"
#include "annex/ec2_group.h"
#include "checks/bridge_factors.h"
#include "checks/bridge_rule_sets.h"

using namespace bridge_terms;

namespace {

// The rule sets of the Eurocode bridge checks (NP, NA, NE, NS: the annex's
// bridge partial factors of the persistent, accidental, earthquake and
// serviceability situations; NROAD, NFOOT, NRAIL: its combination factors
// of road, foot and railway bridges; RAIL_A: the railway factor a of the
// loaded tracks; R1SUP..R2INF: prestress variation factors).
// clang-format off
const Bridge_Rule_Row kRuleSet_531[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NP(PAIR_G, SUP)), T(NP(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NP(PAIR_VAR, SUP)), T(NP(PAIR_VAR, INF))}},
    {"ij", KINDS_ALL, {T(1), T(1), T(NP(PAIR_P_LIN, SUP)), T(NP(PAIR_P_LIN, INF))}},
    {"k", KINDS_ALL, {T(1), T(1), T(FS, NP(PAIR_S_LIN, SUP)), T(FS, NP(PAIR_S_LIN, INF))}},
    {"l", KINDS_ALL, {T(1), T(1), T(FS, NP(PAIR_S_LIN, SUP)), T(FS, NP(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(1), T(NROAD(ROAD_TEMP, 0)), T(FT, NP(PAIR_TEMP, SUP)), T(FT, NP(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(1), T(NFOOT(FOOT_TK, 0)), T(FT, NP(PAIR_TEMP, SUP)), T(FT, NP(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(1), T(NRAIL(RAIL_TK, 0)), T(FT, NP(PAIR_TEMP, SUP)), T(FT, NP(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(1), T(NROAD(ROAD_TEMP, 0)), T(FT, NP(PAIR_TEMP, SUP)), T(FT, NP(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(1), T(NFOOT(FOOT_TK, 0)), T(FT, NP(PAIR_TEMP, SUP)), T(FT, NP(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(1), T(NRAIL(RAIL_TK, 0)), T(FT, NP(PAIR_TEMP, SUP)), T(FT, NP(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(1), T(NROAD(ROAD_WIND, 0)), T(NP(PAIR_VAR, SUP)), T(NP(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(1), T(NFOOT(FOOT_FWK, 0)), T(NP(PAIR_VAR, SUP)), T(NP(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(1), T(NRAIL(RAIL_FWK, 0)), T(NP(PAIR_VAR, SUP)), T(NP(PAIR_VAR, INF))}},
    {"q", KIND_ROAD, {T(1), T(NROAD(ROAD_UDL, 0)), T(NP(PAIR_ROAD, SUP)), T(NP(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD, {T(1), T(NROAD(ROAD_FOOT, 0)), T(NP(PAIR_FOOT, SUP)), T(NP(PAIR_FOOT, INF))}},
    {"r", KIND_FOOT, {T(1), T(NFOOT(FOOT_GR1, 0)), T(NP(PAIR_FOOT, SUP)), T(NP(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(1), T(NRAIL(RAIL_WALKWAYS, 0)), T(NP(PAIR_VAR, SUP)), T(NP(PAIR_VAR, INF))}},
    {"stu", KIND_ROAD, {T(1), T(NROAD(ROAD_UDL, 0)), T(NP(PAIR_ROAD, SUP)), T(NP(PAIR_ROAD, INF))}},
    {"v", KIND_ROAD, {T(1), T(NROAD(ROAD_TS, 0)), T(NP(PAIR_ROAD, SUP)), T(NP(PAIR_ROAD, INF))}},
    {"w", KINDS_ALL, {T(0), T(0), T(NP(PAIR_EQ, SUP)), T(NP(PAIR_EQ, INF))}},
    {"x", KINDS_ALL, {T(0), T(0), T(NP(PAIR_ACC, SUP)), T(NP(PAIR_ACC, INF))}},
    {"{", KIND_RAIL, {T(1), T(NRAIL(RAIL_LM71, 0)), T(NP(PAIR_RAIL_11_31, SUP)), T(NP(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_RAIL, {T(1), T(NRAIL(RAIL_SW0, 0)), T(NP(PAIR_RAIL_11_31, SUP)), T(NP(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_RAIL, {T(1), T(NRAIL(RAIL_SW2, 0)), T(NP(PAIR_RAIL_11_31, SUP)), T(NP(PAIR_RAIL_11_31, INF))}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(NP(PAIR_P_LIN, SUP)), T(NP(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_532[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NA(PAIR_G, SUP)), T(NA(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NA(PAIR_VAR, SUP)), T(NA(PAIR_VAR, INF))}},
    {"ij", KINDS_ALL, {T(1), T(1), T(NA(PAIR_P_LIN, SUP)), T(NA(PAIR_P_LIN, INF))}},
    {"k", KINDS_ALL, {T(1), T(1), T(FS, NA(PAIR_S_LIN, SUP)), T(FS, NA(PAIR_S_LIN, INF))}},
    {"l", KINDS_ALL, {T(1), T(1), T(FS, NA(PAIR_S_LIN, SUP)), T(FS, NA(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 1)), T(NROAD(ROAD_TEMP, 2)), T(FT, NA(PAIR_TEMP, SUP)), T(FT, NA(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 1)), T(NFOOT(FOOT_TK, 2)), T(FT, NA(PAIR_TEMP, SUP)), T(FT, NA(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 2)), T(FT, NA(PAIR_TEMP, SUP)), T(FT, NA(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 1)), T(NROAD(ROAD_TEMP, 2)), T(FT, NA(PAIR_TEMP, SUP)), T(FT, NA(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 1)), T(NFOOT(FOOT_TK, 2)), T(FT, NA(PAIR_TEMP, SUP)), T(FT, NA(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 2)), T(FT, NA(PAIR_TEMP, SUP)), T(FT, NA(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 1)), T(NROAD(ROAD_WIND, 2)), T(NA(PAIR_VAR, SUP)), T(NA(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 1)), T(NFOOT(FOOT_FWK, 2)), T(NA(PAIR_VAR, SUP)), T(NA(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 1)), T(NRAIL(RAIL_FWK, 2)), T(NA(PAIR_VAR, SUP)), T(NA(PAIR_VAR, INF))}},
    {"q", KIND_ROAD, {T(NROAD(ROAD_UDL, 1)), T(NROAD(ROAD_UDL, 2)), T(NA(PAIR_ROAD, SUP)), T(NA(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD, {T(NROAD(ROAD_FOOT, 1)), T(NROAD(ROAD_FOOT, 2)), T(NA(PAIR_FOOT, SUP)), T(NA(PAIR_FOOT, INF))}},
    {"r", KIND_FOOT, {T(NFOOT(FOOT_GR1, 1)), T(NFOOT(FOOT_GR1, 2)), T(NA(PAIR_FOOT, SUP)), T(NA(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(NRAIL(RAIL_WALKWAYS, 1)), T(NRAIL(RAIL_WALKWAYS, 2)), T(NA(PAIR_VAR, SUP)), T(NA(PAIR_VAR, INF))}},
    {"stu", KIND_ROAD, {T(NROAD(ROAD_UDL, 1)), T(NROAD(ROAD_UDL, 2)), T(NA(PAIR_ROAD, SUP)), T(NA(PAIR_ROAD, INF))}},
    {"v", KIND_ROAD, {T(NROAD(ROAD_TS, 1)), T(NROAD(ROAD_TS, 2)), T(NA(PAIR_ROAD, SUP)), T(NA(PAIR_ROAD, INF))}},
    {"w", KINDS_ALL, {T(1), T(1), T(NA(PAIR_EQ, SUP)), T(NA(PAIR_EQ, INF))}},
    {"x", KINDS_ALL, {T(1), T(1), T(NA(PAIR_ACC, SUP)), T(NA(PAIR_ACC, INF))}},
    {"{", KIND_RAIL, {T(NRAIL(RAIL_LM71, 1)), T(NRAIL(RAIL_LM71, 2)), T(NA(PAIR_RAIL_11_31, SUP)), T(NA(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_RAIL, {T(NRAIL(RAIL_SW0, 1)), T(NRAIL(RAIL_SW0, 2)), T(NA(PAIR_RAIL_11_31, SUP)), T(NA(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_RAIL, {T(NRAIL(RAIL_SW2, 1)), T(NRAIL(RAIL_SW2, 2)), T(NA(PAIR_RAIL_11_31, SUP)), T(NA(PAIR_RAIL_11_31, INF))}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(NA(PAIR_P_LIN, SUP)), T(NA(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_533[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NE(PAIR_G, SUP)), T(NE(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NE(PAIR_VAR, SUP)), T(NE(PAIR_VAR, INF))}},
    {"ij", KINDS_ALL, {T(1), T(1), T(NE(PAIR_P_LIN, SUP)), T(NE(PAIR_P_LIN, INF))}},
    {"k", KINDS_ALL, {T(1), T(1), T(FS, NE(PAIR_S_LIN, SUP)), T(FS, NE(PAIR_S_LIN, INF))}},
    {"l", KINDS_ALL, {T(1), T(1), T(FS, NE(PAIR_S_LIN, SUP)), T(FS, NE(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(FT, NE(PAIR_TEMP, SUP)), T(FT, NE(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(FT, NE(PAIR_TEMP, SUP)), T(FT, NE(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(FT, NE(PAIR_TEMP, SUP)), T(FT, NE(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(FT, NE(PAIR_TEMP, SUP)), T(FT, NE(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(FT, NE(PAIR_TEMP, SUP)), T(FT, NE(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(FT, NE(PAIR_TEMP, SUP)), T(FT, NE(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 2)), T(NROAD(ROAD_WIND, 2)), T(NE(PAIR_VAR, SUP)), T(NE(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 2)), T(NFOOT(FOOT_FWK, 2)), T(NE(PAIR_VAR, SUP)), T(NE(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 2)), T(NRAIL(RAIL_FWK, 2)), T(NE(PAIR_VAR, SUP)), T(NE(PAIR_VAR, INF))}},
    {"q", KIND_ROAD, {T(NROAD(ROAD_UDL, 2)), T(NROAD(ROAD_UDL, 2)), T(NE(PAIR_ROAD, SUP)), T(NE(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD, {T(NROAD(ROAD_FOOT, 2)), T(NROAD(ROAD_FOOT, 2)), T(NE(PAIR_FOOT, SUP)), T(NE(PAIR_FOOT, INF))}},
    {"r", KIND_FOOT, {T(NFOOT(FOOT_GR1, 2)), T(NFOOT(FOOT_GR1, 2)), T(NE(PAIR_FOOT, SUP)), T(NE(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(NRAIL(RAIL_WALKWAYS, 2)), T(NRAIL(RAIL_WALKWAYS, 2)), T(NE(PAIR_VAR, SUP)), T(NE(PAIR_VAR, INF))}},
    {"stu", KIND_ROAD, {T(NROAD(ROAD_UDL, 2)), T(NROAD(ROAD_UDL, 2)), T(NE(PAIR_ROAD, SUP)), T(NE(PAIR_ROAD, INF))}},
    {"v", KIND_ROAD, {T(NROAD(ROAD_TS, 2)), T(NROAD(ROAD_TS, 2)), T(NE(PAIR_ROAD, SUP)), T(NE(PAIR_ROAD, INF))}},
    {"w", KINDS_ALL, {T(1), T(1), T(NE(PAIR_EQ, SUP)), T(NE(PAIR_EQ, INF))}},
    {"x", KINDS_ALL, {T(0), T(0), T(NE(PAIR_ACC, SUP)), T(NE(PAIR_ACC, INF))}},
    {"{", KIND_RAIL, {T(NRAIL(RAIL_LM71, 2)), T(NRAIL(RAIL_LM71, 2)), T(NE(PAIR_RAIL_11_31, SUP)), T(NE(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_RAIL, {T(NRAIL(RAIL_SW0, 2)), T(NRAIL(RAIL_SW0, 2)), T(NE(PAIR_RAIL_11_31, SUP)), T(NE(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_RAIL, {T(NRAIL(RAIL_SW2, 2)), T(NRAIL(RAIL_SW2, 2)), T(NE(PAIR_RAIL_11_31, SUP)), T(NE(PAIR_RAIL_11_31, INF))}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(NE(PAIR_P_LIN, SUP)), T(NE(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_64[] = {
    {"efghij", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI1I(12)), T(PSI1(12)), T(1), T(0)}},
    {"p", KINDS_ALL, {T(PSI1I(11)), T(PSI1(11)), T(1), T(0)}},
    {"q", KIND_ROAD, {T(PSI1I(1)), T(PSI1(1)), T(1), T(0)}},
    {"r", KIND_ROAD, {T(PSI1I(1)), T(PSI1(1)), T(0.5), T(0)}},
    {"r", KIND_FOOT, {T(PSI1I(0)), T(PSI1(0)), T(1), T(0)}},
    {"r", KIND_RAIL, {T(PSI1I(5)), T(PSI1(5)), T(1), T(0)}},
    {"stu", KIND_ROAD, {T(PSI1I(1)), T(PSI1(1)), T(1), T(0)}},
    {"v", KIND_ROAD, {T(PSI1I(0)), T(PSI1(0)), T(1), T(0)}},
    {"w", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"{", KIND_RAIL, {T(PSI1I(0)), T(PSI1(0)), T(1), T(0)}},
    {"|", KIND_RAIL, {T(PSI1I(1)), T(PSI1(1)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(PSI1I(2)), T(PSI1(2)), T(1), T(0)}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
const Bridge_Rule_Row kRuleSet_352[] = {
    {"efgh", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"i", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(R2SUP), T(R2INF)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI1I(12)), T(PSI1(12)), T(1), T(0)}},
    {"p", KINDS_ALL, {T(PSI1I(11)), T(PSI1(11)), T(1), T(0)}},
    {"q", KIND_ROAD, {T(PSI1I(1)), T(PSI1(1)), T(1), T(0)}},
    {"r", KIND_ROAD, {T(PSI1I(1)), T(PSI1(1)), T(0.5), T(0)}},
    {"r", KIND_FOOT, {T(PSI1I(0)), T(PSI1(0)), T(1), T(0)}},
    {"r", KIND_RAIL, {T(PSI1I(5)), T(PSI1(5)), T(1), T(0)}},
    {"stu", KIND_ROAD, {T(PSI1I(1)), T(PSI1(1)), T(1), T(0)}},
    {"v", KIND_ROAD, {T(PSI1I(0)), T(PSI1(0)), T(1), T(0)}},
    {"w", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"{", KIND_RAIL, {T(PSI1I(0)), T(PSI1(0)), T(1), T(0)}},
    {"|", KIND_RAIL, {T(PSI1I(1)), T(PSI1(1)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(PSI1I(2)), T(PSI1(2)), T(1), T(0)}},
    {"~", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
const Bridge_Rule_Row kRuleSet_371b[] = {
    {"e", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"h", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"i", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(1.1), T(0.95)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(0)}},
    {"no", KINDS_ALL, {T(PSI1I(12)), T(PSI1(12)), T(1), T(0)}},
    {"p", KINDS_ALL, {T(PSI1I(11)), T(PSI1(11)), T(1), T(0)}},
    {"w", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"~", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
const Bridge_Rule_Row kRuleSet_94[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NS(PAIR_G, SUP)), T(NS(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"i", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R2SUP), T(NS(PAIR_P_LIN, INF), R2INF)}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(1), T(NROAD(ROAD_TEMP, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(1), T(NFOOT(FOOT_TK, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(1), T(NRAIL(RAIL_TK, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(1), T(NROAD(ROAD_TEMP, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(1), T(NFOOT(FOOT_TK, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(1), T(NRAIL(RAIL_TK, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(1), T(NROAD(ROAD_WIND, 0)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(1), T(NFOOT(FOOT_FWK, 0)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(1), T(NRAIL(RAIL_FWK, 0)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"q", KIND_ROAD, {T(1), T(NROAD(ROAD_UDL, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD, {T(1), T(NROAD(ROAD_FOOT, 0)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_FOOT, {T(1), T(NFOOT(FOOT_GR1, 0)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(1), T(NRAIL(RAIL_WALKWAYS, 0)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"stu", KIND_ROAD, {T(1), T(NROAD(ROAD_UDL, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"v", KIND_ROAD, {T(1), T(NROAD(ROAD_TS, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"{", KIND_RAIL, {T(1), T(NRAIL(RAIL_LM71, 0)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_RAIL, {T(1), T(NRAIL(RAIL_SW0, 0)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_RAIL, {T(1), T(NRAIL(RAIL_SW2, 0)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"~", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_561[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NS(PAIR_G, SUP)), T(NS(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"ij", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(1), T(NROAD(ROAD_TEMP, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(1), T(NFOOT(FOOT_TK, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(1), T(NRAIL(RAIL_TK, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(1), T(NROAD(ROAD_TEMP, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(1), T(NFOOT(FOOT_TK, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(1), T(NRAIL(RAIL_TK, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(1), T(NROAD(ROAD_WIND, 0)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(1), T(NFOOT(FOOT_FWK, 0)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(1), T(NRAIL(RAIL_FWK, 0)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"q", KIND_ROAD, {T(1), T(NROAD(ROAD_UDL, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD, {T(1), T(NROAD(ROAD_FOOT, 0)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_FOOT, {T(1), T(NFOOT(FOOT_GR1, 0)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(1), T(NRAIL(RAIL_WALKWAYS, 0)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"stu", KIND_ROAD, {T(1), T(NROAD(ROAD_UDL, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"v", KIND_ROAD, {T(1), T(NROAD(ROAD_TS, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"{", KIND_RAIL, {T(1), T(NRAIL(RAIL_LM71, 0)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_RAIL, {T(1), T(NRAIL(RAIL_SW0, 0)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_RAIL, {T(1), T(NRAIL(RAIL_SW2, 0)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_562[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NS(PAIR_G, SUP)), T(NS(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"ij", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 2)), T(NROAD(ROAD_WIND, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 2)), T(NFOOT(FOOT_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 2)), T(NRAIL(RAIL_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"q", KINDS_ALL, {T(NROAD(ROAD_UDL, 2)), T(NROAD(ROAD_UDL, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD, {T(NROAD(ROAD_FOOT, 2)), T(NROAD(ROAD_FOOT, 2)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_FOOT, {T(NFOOT(FOOT_GR1, 2)), T(NFOOT(FOOT_GR1, 2)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(NRAIL(RAIL_WALKWAYS, 2)), T(NRAIL(RAIL_WALKWAYS, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"stu", KIND_ROAD, {T(NROAD(ROAD_UDL, 2)), T(NROAD(ROAD_UDL, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"v", KIND_ROAD, {T(NROAD(ROAD_TS, 2)), T(NROAD(ROAD_TS, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"{", KIND_RAIL, {T(NRAIL(RAIL_LM71, 2)), T(NRAIL(RAIL_LM71, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_RAIL, {T(NRAIL(RAIL_SW0, 2)), T(NRAIL(RAIL_SW0, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_RAIL, {T(NRAIL(RAIL_SW2, 2)), T(NRAIL(RAIL_SW2, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"~\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_93[] = {
    {"efgh", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(1)}},
    {"i", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(R1SUP), T(R1SUP)}},
    {"j", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(R2SUP), T(R2SUP)}},
    {"k", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(1)}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 1)), T(NROAD(ROAD_TEMP, 1)), T(1), T(1)}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 1)), T(1), T(1)}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 1)), T(NROAD(ROAD_TEMP, 1)), T(1), T(1)}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 1)), T(1), T(1)}},
    {"y", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"{", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(0)}},
    {"~", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KIND_ROAD | KIND_RAIL, {T(1), T(1), T(1), T(1)}},
};
const Bridge_Rule_Row kRuleSet_542[] = {
    {"efgh", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"i", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1SUP)}},
    {"j", KINDS_ALL, {T(1), T(1), T(R2SUP), T(R2SUP)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 1)), T(NROAD(ROAD_TEMP, 1)), T(1), T(1)}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 1)), T(NFOOT(FOOT_TK, 1)), T(1), T(1)}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 1)), T(1), T(1)}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 1)), T(NROAD(ROAD_TEMP, 1)), T(1), T(1)}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 1)), T(NFOOT(FOOT_TK, 1)), T(1), T(1)}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 1)), T(1), T(1)}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 1)), T(NROAD(ROAD_WIND, 2)), T(1), T(0)}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 1)), T(NFOOT(FOOT_FWK, 2)), T(1), T(0)}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 1)), T(NRAIL(RAIL_FWK, 2)), T(1), T(0)}},
    {"q", KIND_ROAD, {T(NROAD(ROAD_UDL, 1)), T(NROAD(ROAD_UDL, 2)), T(0.3), T(0)}},
    {"r", KIND_ROAD, {T(NROAD(ROAD_FOOT, 1)), T(NROAD(ROAD_FOOT, 2)), T(0.15), T(0)}},
    {"r", KIND_FOOT, {T(NFOOT(FOOT_GR1, 1)), T(NFOOT(FOOT_GR1, 2)), T(0.3), T(0)}},
    {"r", KIND_RAIL, {T(NRAIL(RAIL_WALKWAYS, 1)), T(NRAIL(RAIL_WALKWAYS, 2)), T(0.3), T(0)}},
    {"stu", KIND_ROAD, {T(NROAD(ROAD_UDL, 1)), T(NROAD(ROAD_UDL, 2)), T(0.3), T(0)}},
    {"v", KIND_ROAD, {T(NROAD(ROAD_TS, 1)), T(NROAD(ROAD_TS, 2)), T(0.7), T(0)}},
    {"{", KIND_RAIL, {T(NRAIL(RAIL_LM71, 1)), T(NRAIL(RAIL_LM71, 2)), T(1), T(0)}},
    {"|", KIND_RAIL, {T(NRAIL(RAIL_SW0, 1)), T(NRAIL(RAIL_SW0, 2)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(NRAIL(RAIL_SW2, 1)), T(NRAIL(RAIL_SW2, 2)), T(1), T(0)}},
    {"~", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
const Bridge_Rule_Row kRuleSet_542h[] = {
    {"efgh", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"i", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1SUP)}},
    {"j", KINDS_ALL, {T(1), T(1), T(R2SUP), T(R2SUP)}},
    {"k", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 1)), T(NROAD(ROAD_TEMP, 1)), T(1), T(1)}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 1)), T(NFOOT(FOOT_TK, 1)), T(1), T(1)}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 1)), T(1), T(1)}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 1)), T(NROAD(ROAD_TEMP, 1)), T(1), T(1)}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 1)), T(NFOOT(FOOT_TK, 1)), T(1), T(1)}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 1)), T(1), T(1)}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 1)), T(NROAD(ROAD_WIND, 2)), T(1), T(0)}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 1)), T(NFOOT(FOOT_FWK, 2)), T(1), T(0)}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 1)), T(NRAIL(RAIL_FWK, 2)), T(1), T(0)}},
    {"q", KIND_ROAD, {T(NROAD(ROAD_UDL, 1)), T(NROAD(ROAD_UDL, 2)), T(1), T(0)}},
    {"r", KIND_ROAD, {T(NROAD(ROAD_FOOT, 1)), T(NROAD(ROAD_FOOT, 2)), T(0.5), T(0)}},
    {"r", KIND_FOOT, {T(NFOOT(FOOT_GR1, 1)), T(NFOOT(FOOT_GR1, 2)), T(1), T(0)}},
    {"r", KIND_RAIL, {T(NRAIL(RAIL_WALKWAYS, 1)), T(NRAIL(RAIL_WALKWAYS, 2)), T(1), T(0)}},
    {"stu", KIND_ROAD, {T(NROAD(ROAD_UDL, 1)), T(NROAD(ROAD_UDL, 2)), T(1), T(0)}},
    {"v", KIND_ROAD, {T(NROAD(ROAD_TS, 1)), T(NROAD(ROAD_TS, 2)), T(1), T(0)}},
    {"{", KIND_RAIL, {T(NRAIL(RAIL_LM71, 1)), T(NRAIL(RAIL_LM71, 2)), T(1), T(0)}},
    {"|", KIND_RAIL, {T(NRAIL(RAIL_SW0, 1)), T(NRAIL(RAIL_SW0, 2)), T(1), T(0)}},
    {"}", KIND_RAIL, {T(NRAIL(RAIL_SW2, 1)), T(NRAIL(RAIL_SW2, 2)), T(1), T(0)}},
    {"~", KINDS_ALL, {T(1), T(1), T(R1SUP), T(R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
const Bridge_Rule_Row kRuleSet_564[] = {
    {"fg", KINDS_ALL, {T(1), T(1), T(NS(PAIR_G, SUP)), T(NS(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"i", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, SUP))}},
    {"j", KINDS_ALL, {T(1), T(1), T(0), T(0)}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 2)), T(NROAD(ROAD_WIND, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 2)), T(NFOOT(FOOT_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 2)), T(NRAIL(RAIL_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"q", KIND_ROAD, {T(NROAD(ROAD_UDL, 2)), T(NROAD(ROAD_UDL, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD, {T(NROAD(ROAD_FOOT, 2)), T(NROAD(ROAD_FOOT, 2)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_FOOT, {T(NFOOT(FOOT_GR1, 2)), T(NFOOT(FOOT_GR1, 2)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(NRAIL(RAIL_WALKWAYS, 2)), T(NRAIL(RAIL_WALKWAYS, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"stu", KIND_ROAD, {T(NROAD(ROAD_UDL, 2)), T(NROAD(ROAD_UDL, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"v", KIND_ROAD, {T(NROAD(ROAD_TS, 2)), T(NROAD(ROAD_TS, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"{", KIND_RAIL, {T(NRAIL(RAIL_LM71, 2)), T(NRAIL(RAIL_LM71, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_RAIL, {T(NRAIL(RAIL_SW0, 2)), T(NRAIL(RAIL_SW0, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_RAIL, {T(NRAIL(RAIL_SW2, 2)), T(NRAIL(RAIL_SW2, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"~", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(1), T(1)}},
};
const Bridge_Rule_Row kRuleSet_92[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NS(PAIR_G, SUP)), T(NS(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"i", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R2SUP), T(NS(PAIR_P_LIN, INF), R2INF)}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 1)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 1)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 1)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 1)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 1)), T(NROAD(ROAD_WIND, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 1)), T(NFOOT(FOOT_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 1)), T(NRAIL(RAIL_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"q", KIND_ROAD, {T(NROAD(ROAD_UDL, 1)), T(NROAD(ROAD_UDL, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD, {T(NROAD(ROAD_FOOT, 1)), T(NROAD(ROAD_FOOT, 2)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_FOOT, {T(NFOOT(FOOT_GR1, 1)), T(NFOOT(FOOT_GR1, 2)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(NRAIL(RAIL_WALKWAYS, 1)), T(NRAIL(RAIL_WALKWAYS, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"stu", KIND_ROAD, {T(NROAD(ROAD_UDL, 1)), T(NROAD(ROAD_UDL, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"v", KIND_ROAD, {T(NROAD(ROAD_TS, 1)), T(NROAD(ROAD_TS, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"{", KIND_RAIL, {T(RAIL_A), T(NRAIL(RAIL_LM71, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_RAIL, {T(RAIL_A), T(NRAIL(RAIL_SW0, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_RAIL, {T(RAIL_A), T(NRAIL(RAIL_SW2, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"~", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_571_1[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NS(PAIR_G, SUP)), T(NS(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"i", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R2SUP), T(NS(PAIR_P_LIN, INF), R2INF)}},
    {"k", KIND_RAIL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"no", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 2)), T(NROAD(ROAD_WIND, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 2)), T(NFOOT(FOOT_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 2)), T(NRAIL(RAIL_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"q", KINDS_ALL, {T(0.3), T(0.3), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD | KIND_FOOT, {T(0.3), T(0.3), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(0.3), T(0.3), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"s", KIND_ROAD, {T(0.3), T(0.3), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"s", KIND_FOOT | KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"t", KIND_ROAD, {T(0.3), T(0.3), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"t", KIND_FOOT | KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"u", KIND_ROAD, {T(0.3), T(0.3), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"u", KIND_FOOT | KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"v", KIND_ROAD, {T(0.3), T(0.3), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"v", KIND_FOOT | KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"{", KIND_ROAD | KIND_FOOT, {T(0.2), T(0.2), T(0), T(0)}},
    {"{", KIND_RAIL, {T(0.2), T(0.2), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_ROAD | KIND_FOOT, {T(0.2), T(0.2), T(0), T(0)}},
    {"|", KIND_RAIL, {T(0.2), T(0.2), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_ROAD | KIND_FOOT, {T(0.2), T(0.2), T(0), T(0)}},
    {"}", KIND_RAIL, {T(0.2), T(0.2), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"~", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_571_2[] = {
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"i", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R2SUP), T(NS(PAIR_P_LIN, INF), R2INF)}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 2)), T(NROAD(ROAD_WIND, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 2)), T(NFOOT(FOOT_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 2)), T(NRAIL(RAIL_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"~", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_571_4[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NS(PAIR_G, SUP)), T(NS(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"i", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R2SUP), T(NS(PAIR_P_LIN, INF), R2INF)}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(1), T(NROAD(ROAD_TEMP, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(1), T(NFOOT(FOOT_TK, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(1), T(NROAD(ROAD_TEMP, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(1), T(NFOOT(FOOT_TK, 0)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(1), T(NROAD(ROAD_WIND, 0)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(1), T(NFOOT(FOOT_FWK, 0)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 2)), T(NRAIL(RAIL_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"q", KIND_ROAD, {T(1), T(NROAD(ROAD_UDL, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"q", KIND_RAIL, {T(0.3), T(0.3), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD, {T(1), T(NROAD(ROAD_FOOT, 0)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_FOOT, {T(1), T(NFOOT(FOOT_GR1, 0)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(0.3), T(0.3), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"s", KIND_ROAD, {T(1), T(NROAD(ROAD_UDL, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"s", KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"t", KIND_ROAD, {T(1), T(NROAD(ROAD_UDL, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"t", KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"u", KIND_ROAD, {T(1), T(NROAD(ROAD_UDL, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"u", KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"v", KIND_ROAD, {T(1), T(NROAD(ROAD_TS, 0)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"v", KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"{|}", KIND_RAIL, {T(0.2), T(0.2), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"~", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_572_1[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NS(PAIR_G, SUP)), T(NS(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"i", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R2SUP), T(NS(PAIR_P_LIN, INF), R2INF)}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 2)), T(NROAD(ROAD_WIND, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 2)), T(NFOOT(FOOT_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 1)), T(NRAIL(RAIL_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"q", KIND_ROAD | KIND_FOOT, {T(NROAD(ROAD_UDL, 2)), T(NROAD(ROAD_UDL, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD, {T(NROAD(ROAD_FOOT, 2)), T(NROAD(ROAD_FOOT, 2)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_FOOT, {T(NFOOT(FOOT_GR1, 2)), T(NFOOT(FOOT_GR1, 2)), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(NRAIL(RAIL_WALKWAYS, 1)), T(NRAIL(RAIL_WALKWAYS, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"stu", KIND_ROAD, {T(NROAD(ROAD_UDL, 2)), T(NROAD(ROAD_UDL, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"v", KIND_ROAD, {T(NROAD(ROAD_TS, 2)), T(NROAD(ROAD_TS, 2)), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"{", KIND_RAIL, {T(RAIL_A), T(NRAIL(RAIL_LM71, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_RAIL, {T(RAIL_A), T(NRAIL(RAIL_SW0, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_RAIL, {T(RAIL_A), T(NRAIL(RAIL_SW2, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"~", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_572_2[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NS(PAIR_G, SUP)), T(NS(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"i", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R2SUP), T(NS(PAIR_P_LIN, INF), R2INF)}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 2)), T(NROAD(ROAD_WIND, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 2)), T(NFOOT(FOOT_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 1)), T(NRAIL(RAIL_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"q", KIND_ROAD | KIND_FOOT, {T(0.5), T(0.5), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD | KIND_FOOT, {T(0.5), T(0.5), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(NRAIL(RAIL_WALKWAYS, 1)), T(NRAIL(RAIL_WALKWAYS, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"s", KIND_ROAD, {T(0.5), T(0.5), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"s", KIND_FOOT, {T(0.5), T(0.5), T(0), T(0)}},
    {"t", KIND_ROAD, {T(0.5), T(0.5), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"t", KIND_FOOT, {T(0.5), T(0.5), T(0), T(0)}},
    {"u", KIND_ROAD, {T(0.5), T(0.5), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"u", KIND_FOOT, {T(0.5), T(0.5), T(0), T(0)}},
    {"v", KIND_ROAD, {T(0.5), T(0.5), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"v", KIND_FOOT, {T(0.5), T(0.5), T(0), T(0)}},
    {"{", KIND_RAIL, {T(RAIL_A), T(NRAIL(RAIL_LM71, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"|", KIND_RAIL, {T(RAIL_A), T(NRAIL(RAIL_SW0, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"}", KIND_RAIL, {T(RAIL_A), T(NRAIL(RAIL_SW2, 2)), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"~", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_572_3[] = {
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"i", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"j", KIND_ROAD | KIND_FOOT, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R2SUP), T(NS(PAIR_P_LIN, INF), R2INF)}},
    {"j", KIND_RAIL, {T(1), T(1), T(1.05), T(0.95)}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 1)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 2)), T(NROAD(ROAD_WIND, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 2)), T(NFOOT(FOOT_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 1)), T(NRAIL(RAIL_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"~", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
const Bridge_Rule_Row kRuleSet_572_5[] = {
    {"efg", KINDS_ALL, {T(1), T(1), T(NS(PAIR_G, SUP)), T(NS(PAIR_G, INF))}},
    {"h", KINDS_ALL, {T(1), T(1), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"i", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"j", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R2SUP), T(NS(PAIR_P_LIN, INF), R2INF)}},
    {"k", KINDS_ALL, {T(1), T(1), T(NS(PAIR_S_LIN, SUP)), T(NS(PAIR_S_LIN, INF))}},
    {"n", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"n", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_ROAD, {T(NROAD(ROAD_TEMP, 2)), T(NROAD(ROAD_TEMP, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_FOOT, {T(NFOOT(FOOT_TK, 2)), T(NFOOT(FOOT_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"o", KIND_RAIL, {T(NRAIL(RAIL_TK, 2)), T(NRAIL(RAIL_TK, 2)), T(NS(PAIR_TEMP, SUP)), T(NS(PAIR_TEMP, INF))}},
    {"p", KIND_ROAD, {T(NROAD(ROAD_WIND, 2)), T(NROAD(ROAD_WIND, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_FOOT, {T(NFOOT(FOOT_FWK, 2)), T(NFOOT(FOOT_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"p", KIND_RAIL, {T(NRAIL(RAIL_FWK, 2)), T(NRAIL(RAIL_FWK, 2)), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"q", KIND_ROAD | KIND_FOOT, {T(0.5), T(0.5), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"q", KIND_RAIL, {T(0.3), T(0.3), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"r", KIND_ROAD | KIND_FOOT, {T(0.5), T(0.5), T(NS(PAIR_FOOT, SUP)), T(NS(PAIR_FOOT, INF))}},
    {"r", KIND_RAIL, {T(0.3), T(0.3), T(NS(PAIR_VAR, SUP)), T(NS(PAIR_VAR, INF))}},
    {"s", KIND_ROAD, {T(0.5), T(0.5), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"s", KIND_FOOT, {T(0.5), T(0.5), T(0), T(0)}},
    {"s", KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"t", KIND_ROAD, {T(0.5), T(0.5), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"t", KIND_FOOT, {T(0.5), T(0.5), T(0), T(0)}},
    {"t", KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"u", KIND_ROAD, {T(0.5), T(0.5), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"u", KIND_FOOT, {T(0.5), T(0.5), T(0), T(0)}},
    {"u", KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"v", KIND_ROAD, {T(0.5), T(0.5), T(NS(PAIR_ROAD, SUP)), T(NS(PAIR_ROAD, INF))}},
    {"v", KIND_FOOT, {T(0.5), T(0.5), T(0), T(0)}},
    {"v", KIND_RAIL, {T(0.3), T(0.3), T(0), T(0)}},
    {"{|}", KIND_RAIL, {T(0.2), T(0.2), T(NS(PAIR_RAIL_11_31, SUP)), T(NS(PAIR_RAIL_11_31, INF))}},
    {"~", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP), R1SUP), T(NS(PAIR_P_LIN, INF), R1INF)}},
    {"\x7f", KINDS_ALL, {T(1), T(1), T(NS(PAIR_P_LIN, SUP)), T(NS(PAIR_P_LIN, INF))}},
};
// clang-format on

}  // namespace

const Bridge_Rule_Set kAnnexRuleSets[] = {
    {"531", kRuleSet_531, sizeof kRuleSet_531 / sizeof kRuleSet_531[0]},
    {"532", kRuleSet_532, sizeof kRuleSet_532 / sizeof kRuleSet_532[0]},
    {"533", kRuleSet_533, sizeof kRuleSet_533 / sizeof kRuleSet_533[0]},
    {"64", kRuleSet_64, sizeof kRuleSet_64 / sizeof kRuleSet_64[0]},
    {"352", kRuleSet_352, sizeof kRuleSet_352 / sizeof kRuleSet_352[0]},
    {"371b", kRuleSet_371b, sizeof kRuleSet_371b / sizeof kRuleSet_371b[0]},
    {"94", kRuleSet_94, sizeof kRuleSet_94 / sizeof kRuleSet_94[0]},
    {"561", kRuleSet_561, sizeof kRuleSet_561 / sizeof kRuleSet_561[0]},
    {"562", kRuleSet_562, sizeof kRuleSet_562 / sizeof kRuleSet_562[0]},
    {"93", kRuleSet_93, sizeof kRuleSet_93 / sizeof kRuleSet_93[0]},
    {"542", kRuleSet_542, sizeof kRuleSet_542 / sizeof kRuleSet_542[0]},
    {"542h", kRuleSet_542h, sizeof kRuleSet_542h / sizeof kRuleSet_542h[0]},
    {"564", kRuleSet_564, sizeof kRuleSet_564 / sizeof kRuleSet_564[0]},
    {"92", kRuleSet_92, sizeof kRuleSet_92 / sizeof kRuleSet_92[0]},
    {"571/1", kRuleSet_571_1, sizeof kRuleSet_571_1 / sizeof kRuleSet_571_1[0]},
    {"571/2", kRuleSet_571_2, sizeof kRuleSet_571_2 / sizeof kRuleSet_571_2[0]},
    {"571/4", kRuleSet_571_4, sizeof kRuleSet_571_4 / sizeof kRuleSet_571_4[0]},
    {"572/1", kRuleSet_572_1, sizeof kRuleSet_572_1 / sizeof kRuleSet_572_1[0]},
    {"572/2", kRuleSet_572_2, sizeof kRuleSet_572_2 / sizeof kRuleSet_572_2[0]},
    {"572/3", kRuleSet_572_3, sizeof kRuleSet_572_3 / sizeof kRuleSet_572_3[0]},
    {"572/5", kRuleSet_572_5, sizeof kRuleSet_572_5 / sizeof kRuleSet_572_5[0]},
};
const int kAnnexRuleSetCount = sizeof kAnnexRuleSets / sizeof kAnnexRuleSets[0];

namespace {

const Bridge_Rule_Set *Set_Named(const char *name)
{
    for (const Bridge_Rule_Set &s : kAnnexRuleSets)
        if (std::strcmp(s.name, name) == 0)
            return &s;
    return nullptr;
}

// How a rule set prepares the working state.
enum Refresh { FULL_REFRESH, EC0_ONLY };

struct Type_Set {
    int check_type;
    const char *rule_set;
    Refresh refresh;
};
const Type_Set kTypeSets[] = {
    {531, "531", EC0_ONLY},     {536, "531", EC0_ONLY},     {532, "532", EC0_ONLY},     {537, "532", EC0_ONLY},
    {533, "533", EC0_ONLY},     {538, "533", EC0_ONLY},     {64, "64", FULL_REFRESH},   {341, "64", FULL_REFRESH},
    {361, "64", FULL_REFRESH},  {363, "64", FULL_REFRESH},  {541, "64", FULL_REFRESH},  {352, "352", FULL_REFRESH},
    {92, "92", FULL_REFRESH},   {551, "92", FULL_REFRESH},  {93, "93", EC0_ONLY},       {94, "94", FULL_REFRESH},
    {550, "94", FULL_REFRESH},  {542, "542", FULL_REFRESH}, {561, "561", FULL_REFRESH}, {562, "562", FULL_REFRESH},
    {564, "564", FULL_REFRESH},
};

// Check types 571 and 572 by their first option value.
const char *Option_Table(int check_type, int first)
{
    static const char *const t571[] = {nullptr, "571/1", "571/2", "94", "571/4"};
    static const char *const t572[] = {nullptr, "572/1", "572/2", "572/3", "94", "572/5"};
    if (check_type == 571 && first >= 1 && first <= 4)
        return t571[first];
    if (check_type == 572 && first >= 1 && first <= 5)
        return t572[first];
    return nullptr;
}

}  // namespace

void Load_Bridge_Annex_Values_EC()
{
    Bridge_State.track_count = Bridge_Track_Count();
    Bridge_State.ec0 = Get_EC0_Params();
    const EC2_Record *ec2 = Get_EC2_Params();
    Bridge_State.r[0] = ec2->r_sup_immediate;
    Bridge_State.r[1] = ec2->r_sup_bonded;
    Bridge_State.r[2] = ec2->r_inf_immediate;
    Bridge_State.r[3] = ec2->r_inf_bonded;
}

int Annex_Bridge_Rule_Set(int check_type, const int *option_values, const Bridge_Rule_Set **set)
{
    const int first = option_values ? option_values[0] : 0;
    const char *name = nullptr;
    Refresh refresh = FULL_REFRESH;
    if (check_type == 91) {
        name = Bridge_Table_Variant == 1 ? "532" : Bridge_Table_Variant == 2 ? "533" : "531";
        refresh = EC0_ONLY;
    } else if (check_type == 371) {
        name = first == 2 ? "371b" : "352";
    } else if (check_type == 571 || check_type == 572) {
        name = Option_Table(check_type, first);
        if (!name)
            return -1;
    } else {
        for (const Type_Set &t : kTypeSets)
            if (t.check_type == check_type)
                name = t.rule_set, refresh = t.refresh;
        if (!name)
            return 0;
    }
    if (refresh == FULL_REFRESH)
        Load_Bridge_Annex_Values_EC();
    else
        Bridge_State.ec0 = Get_EC0_Params();
    // Rule set 542 has a second table for an EC 2 group with a header value.
    if (std::strcmp(name, "542") == 0 && Get_EC2_Params()->header != 0)
        name = "542h";
    *set = Set_Named(name);
    return *set ? 1 : 0;
}
