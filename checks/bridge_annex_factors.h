// The bridge rule sets of the Eurocode design checks that take their
// factors from the active national annex: the EC 0 group's bridge partial
// factors and combination factors, its railway factor a, and the EC 2
// group's prestress variation factors.  Get_Bridge_Category_Factors
// (checks/bridge_factors.h) dispatches to them.  Owns no state: it fills
// the query's working state (checks/bridge_rule_sets.h).
#pragma once

struct Bridge_Rule_Set;

// Refreshes the working state from the active annex: the track count, the
// EC 0 group, and the prestress variation factors of the EC 2 group.
void Load_Bridge_Annex_Values_EC();

// For a check type whose factors the annex gives: prepares the working
// state as its rule set needs it and returns its rule set through set.
// 1 found; -1 an annex type with an unhandled first option value (571,
// 572: no factor is written); 0 not an annex type.
int Annex_Bridge_Rule_Set(int check_type, const int *option_values, const Bridge_Rule_Set **set);
