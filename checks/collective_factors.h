// The factors of a user-defined load collective: one member (load case or
// imperfection with its psi, its gamma and their product) for every load
// case chosen in the selection list, by the superposition rule, the leading
// action (or the DIN 18800 main or secondary combination), the limit state,
// the combination and the partial-factor variant, from the framework's
// factor tables (checks/factor_tables.h) as the standard tables of
// extremal rules take them; bridge rules take the factors of the bridge
// load categories.  They read the working lists (checks/work_lists.h).
//
// Owns Collective_Table_Check.
#pragma once

struct Check_Type_Record;
struct Collective_Member;
struct Design_Check_Record;
struct Gamma_Row;
struct Psi_Row;

// What the collective's selection shows beside the load cases: no symbols,
// the favourable/unfavourable symbols of the permanent actions, or those and
// the imperfections (the nonlinear mode: imperfections are members, the
// DIN 1055-100 rows take the nonlinear gamma_sup).
enum { SYMBOLS_NONE = 0, SYMBOLS_PERMANENT = 1, SYMBOLS_AND_IMPERFECTIONS = 2 };

// The design check whose collective the collective-table dialog builds
// (NULL otherwise); the bridge rule reads its option values.
extern const Design_Check_Record *Collective_Table_Check;

// The members for the rule (1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8
// characteristic, 16 DIN 1072, 32 bridges), lead (rules 1, 2, 16, 32: the
// 0-based position of the leading action in the action list; rule 4: 0 main,
// 1 secondary combination), limit state (1 ultimate, 2 serviceability),
// combination (1 rare, 2 frequent, 4 quasi-permanent) and DIN 1055-100
// variant 0..2 and symbol mode (SYMBOLS_), with the situation messages and,
// when a factor comes out as 0, the zero warning.  *count is set to 0 first.  The array (malloc,
// the caller's) or NULL with *count 0: a type that does not allow load
// collectives in Current_Calc_Mode, a rule, limit state, combination or
// variant outside the tables, nothing selected, a bridge rule without
// Collective_Table_Check, or memory exhausted.
Collective_Member *Get_Collective_Factor_Table(const Check_Type_Record *type, int *count, int rule, int lead, int kind,
                                               int combination, int variant, int symbol_mode);

// The members of the selected load cases (and, with the symbol mode
// SYMBOLS_AND_IMPERFECTIONS, the selected imperfections) for the given rows; gamma holds the partial
// factor times the multiplier.  A load case whose action has a working type
// other than 1..6 or above 98, or a psi category outside 0..10, gives no
// member.  Imperfection members take psi = gamma = factor = 1 and the
// unfavourable flag 1.  NULL with *count unchanged when nothing is selected
// (or memory is exhausted).
Collective_Member *Build_Collective_Members(int rule, int lead, const Gamma_Row *gamma_inf, const Gamma_Row *gamma_sup,
                                            const Psi_Row *psi_dom, const Psi_Row *psi_sub, int *count,
                                            double multiplier, int symbol_mode);

// The members of a bridge rule: one per selected load case with the factors
// of its folder's bridge load category for the type and the option values of
// Collective_Table_Check (NULL reads 0); a permanent load case marked
// favourable takes the lower factor.  A load case outside bridge folders
// gets psi = gamma = factor = 0 and the unfavourable flag 1.  NULL with
// *count unchanged when no load case is selected.
Collective_Member *Build_Bridge_Collective_Members(const Check_Type_Record *type, int *count, int lead);

// Collective_Table_Check back to NULL (tests, the host's reset).
void Reset_Collective_Factors();
