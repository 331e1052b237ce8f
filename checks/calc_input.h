// The "#NACHWEISE" block of the calculation input that the host hands to its
// analysis kernel: one header per design check to be calculated, its option
// line, its extremal rules, load collectives and generation rules (each
// generation rule run again, its collectives written), and the numbers of
// the objects the check is made for.  Rules and collectives go through a
// table of three handlers; the default handlers write the generic form and
// hand the timber check types to checks/timber_rules.h.
//
// Owns linear_calc (reset with the host interface's switches) and the
// default handler table.
#pragma once

#include <cstdio>

#include "checks/check_list.h"

// 1: linear calculation, the extremal rules are used; 0: nonlinear, only
// load collectives and generation rules count.  Starts at 1; the host sets
// it with Set_Linear_Calculation (checks/host_interface.h).
extern int linear_calc;

// Bits of the flags the handlers get.
enum Calc_Input_Flag {
    CALC_INPUT_ROWS_ARE_ACTIONS = 1,    // rule: by_load_case is 0
    CALC_INPUT_RULE_DIN18800 = 16,      // rule: superposition rule DIN 18800
    CALC_INPUT_SPECIAL_LOAD = 256,      // rule or collective holds a special-load action
    CALC_INPUT_EARTHQUAKE_LOAD = 512,   // rule or collective holds an earthquake action
};

// The three writers of a check's records, each called as (file, check,
// record, flags).  Their results are not read.  The generation handler gets
// the rule writable: running it stores the found count in the rule.
struct Calc_Input_Handlers {
    int (*rule)(FILE *file, const Design_Check_Record *check, const Extremal_Rule_Record *rule, int flags);
    int (*collective)(FILE *file, const Design_Check_Record *check, const Load_Collective_Record *collective,
                      int flags);
    int (*generation)(FILE *file, const Design_Check_Record *check, Generation_Rule_Record *rule, int flags);
};
// Write_Rule_Calc_Input, Write_Collective_Calc_Input, Write_Generation_Calc_Input.
extern const Calc_Input_Handlers Default_Calc_Input_Handlers;

// The words behind the '/' of a check's head line whose generation rule
// stopped at a limit: "Generierung nicht vollständig: Nachweis nicht geführt".
extern const char CHECK_NOT_DESIGNED[];

// Writes the block: the EC 0 factors of the active annex applied and the
// working lists filled from the load structure first (the generator and
// the situation flags read them), then every active check whose type's
// calc_mode is wanted (mode 1 only with for_linear, mode 2 only with
// for_nonlinear, other modes always) and that has extremal rules (counted
// only with linear_calc), collectives or generation rules.  The counts
// written are the lengths of the lists, so the kernel never reads a record
// that is not there; a check without type is left out.  handlers NULL: the
// default table.
//
// Returns 1 when every check was written whole and the stream shows no
// error; 0 for a NULL file, a stream error, a generation that stopped
// before its end (its check marked not designed, none of its collectives
// written; see Write_Generated_Collectives) and a timber rule with rows in
// no kmod case.  Each of the last two writes one
// line on standard output naming the check, the rule and what is missing.
// A generation's note (Generation_Run_Note) goes onto its line, or onto a
// line of its own after them for a complete run; it does not change the
// result.
int Write_Checks_Calc_Input(FILE *file, int for_linear, int for_nonlinear, const Calc_Input_Handlers *handlers);
int Write_Checks_Calc_Input_Default(FILE *file, int for_linear, int for_nonlinear);

// The check's option line: position p (1..99) holds the value of the last
// check box of id p, or of the first radio button of id p unless a later
// check box replaces it; " %d" for positions 1 to the highest one filled,
// then " /".  A check without type or options writes " /".
void Write_Check_Options_Calc_Input(const Design_Check_Record *check, FILE *file);

// The default handlers; each returns 1 (0 for a NULL file, check or record).
int Write_Rule_Calc_Input(FILE *file, const Design_Check_Record *check, const Extremal_Rule_Record *rule, int flags);
int Write_Collective_Calc_Input(FILE *file, const Design_Check_Record *check, const Load_Collective_Record *collective,
                                int flags);
int Write_Generation_Calc_Input(FILE *file, const Design_Check_Record *check, Generation_Rule_Record *rule, int flags);

// Runs the rule's generation, bounded as every run without the dialog is
// (checks/generation_bound.h; the rule's owner must be in Check_List), and
// writes " %d /" with the number of collectives kept and each of them as
// Write_Collective_Calc_Input writes it for the check's type.  Stores the
// found count in the rule (negated for a run that stopped early, as the
// manager stores it), its stop reason and cases, and clears the generated
// collectives.  Returns the number kept; 0, with nothing written, when one
// of the three is NULL or none was kept, and when the run stopped at a
// limit: then its part of the collectives is not handed on, and a line on
// standard output names the check, the rule, the stop and "Nachweis nicht
// geführt"; the note of a complete run (Generation_Run_Note) gets a line of
// its own.  Inside Write_Checks_Calc_Input these lines come after the
// input; a host calling this routine (or Write_Generated_Collectives_At)
// gets them at once.  The default generation handler marks the rule's line and the
// check's head line then ("... / Generierung nicht vollständig ...").
int Write_Generated_Collectives(const Design_Check_Record *check, Generation_Rule_Record *rule, FILE *file);
// The same for the check at check_position of Check_List (from 0) and its
// generation rule at rule_position; nothing for a negative or missing
// position or a NULL file.
void Write_Generated_Collectives_At(int check_position, int rule_position, FILE *file);
