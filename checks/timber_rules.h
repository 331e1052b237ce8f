// The timber combination rules of the check types: the kmod of a
// load-duration class (DIN 1052, Global_Check_Settings) and of an action
// (EC 5, the active annex's group), and the largest kmod of a load
// collective, which the collective tables print.  No records of its own:
// it reads Global_Check_Settings (checks/check_settings.h), the EC 5 group
// and the combination working lists.
#pragma once

#include <cstdio>

#include "checks/check_list.h"

struct Collective_Member;
struct Work_Action_Row;

// kmod[duration_class] of Global_Check_Settings for a class 0 (permanent)
// to 4 (very short), 0.0 for any other class.
double Timber_Kmod_Of_Class(int duration_class);

// The annex's kmod[class][service class] of the action's load-duration
// class (service class from Global_Check_Settings, taken as 0..2); for a
// variable snow action (the working lists' snow column, the load
// structure's category 7) whose class was set automatically
// and with the annex's Table NA.1 index (b) switch, the mean of the short
// and very-short values.  0.0 without a row or for a class outside 0..4.
double EC5_Kmod_Of_Action(const Work_Action_Row *action);

// The largest kmod over the members whose load case is a row of the
// working lists (DIN: Timber_Kmod_Of_Class of its action's class; EC 5:
// EC5_Kmod_Of_Action); 0.0 when none is found.
double Max_Kmod_Of_Collective(int member_count, const Collective_Member *members);
double Max_EC5_Kmod_Of_Collective(int member_count, const Collective_Member *members);

// --- Calculation input of the timber check types ------------------------------
// Each writes one extremal rule or load collective of the check into the
// "#NACHWEISE" input (names between apostrophes, each apostrophe of a name
// written as a backquote).  The working lists must be filled.  A row's
// action is the action of its number (rules by action) or of its load
// case (rules by load case).
//
// The rule writers return the number of rows that lie in no kmod case (a
// kmod of 0.0, or a value beyond the sixth group) of a rule written in kmod
// cases, else 0: the caller tells the engineer which load cases the
// ultimate check does not see.

// Type 121 (DIN 1052, ultimate): in the persistent situation one case per
// kmod group (at most six), else the accidental or earthquake parameters.
int Write_Timber_Rule_Calc_Input(FILE *file, const Design_Check_Record *check, const Extremal_Rule_Record *rule,
                                 int flags);
// Type 221 (EC 5, ultimate): as type 121 with the annex's kmod and gamma_M.
int Write_EC5_Rule_Calc_Input(FILE *file, const Design_Check_Record *check, const Extremal_Rule_Record *rule,
                              int flags);
// Type 122 (DIN 1052, deflection parts A and B).
int Write_Deflection_Rule_Calc_Input(FILE *file, const Design_Check_Record *check,
                                     const Extremal_Rule_Record *rule, int flags);
// Type 123 (DIN 1052, deflection with creep).
int Write_Creep_Rule_Calc_Input(FILE *file, const Design_Check_Record *check, const Extremal_Rule_Record *rule,
                                int flags);
// Type 222 (EC 5, deflection parts A, B, C chosen by option values 2 to 4).
int Write_EC5_Deflection_Rule_Calc_Input(FILE *file, const Design_Check_Record *check,
                                         const Extremal_Rule_Record *rule, int flags);
// Type 224 (EC 5, the fixed factor gamma_M,steel of the annex).
int Write_EC5_Fixed_Rule_Calc_Input(FILE *file, const Design_Check_Record *check, const Extremal_Rule_Record *rule,
                                    int flags);

// Collectives of types 121 / 125, 221 / 225 and 224.
void Write_Timber_Collective_Calc_Input(FILE *file, const Design_Check_Record *check,
                                        const Load_Collective_Record *collective, int flags);
void Write_EC5_Collective_Calc_Input(FILE *file, const Design_Check_Record *check,
                                     const Load_Collective_Record *collective, int flags);
void Write_EC5_Fixed_Collective_Calc_Input(FILE *file, const Design_Check_Record *check,
                                           const Load_Collective_Record *collective, int flags);
