// The timber combination rules of the check types: the kmod of a
// load-duration class (DIN 1052, Global_Check_Settings) and of an action
// (EC 5, the active annex's group), the largest kmod of a load collective,
// and what the timber types write for their extremal rules and collectives
// into the calculation input and for their rules into the listing.  No records of its own:
// it reads Global_Check_Settings (checks/check_settings.h), the EC 5 group
// and the combination working lists.
#pragma once

#include <cstdio>
#include <vector>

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

// The largest kmod over the members that act (psi x gamma not 0) and whose
// load case is a row of the working lists (DIN: Timber_Kmod_Of_Class of its
// action's class; EC 5: EC5_Kmod_Of_Action); 0.0 when none is found.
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
int Write_Deflection_Rule_Calc_Input(FILE *file, const Design_Check_Record *check, const Extremal_Rule_Record *rule,
                                     int flags);
// Type 123 (DIN 1052, deflection with creep).
int Write_Creep_Rule_Calc_Input(FILE *file, const Design_Check_Record *check, const Extremal_Rule_Record *rule,
                                int flags);
// Type 222 (EC 5, deflection parts A, B, C chosen by option values 2 to 4).
int Write_EC5_Deflection_Rule_Calc_Input(FILE *file, const Design_Check_Record *check, const Extremal_Rule_Record *rule,
                                         int flags);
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

// The row numbers (actions, or load cases for a rule by load case) of a
// type 121 / 221 rule in the persistent situation that its input puts in
// no kmod case, in row order; empty for other types and situations.
std::vector<int> Rows_Outside_Kmod_Cases(const Design_Check_Record *check, const Extremal_Rule_Record *rule);

// --- Listing of the timber rules ----------------------------------------------
// Rows are written as "%4d   %5.2f %5.2f  %5.2f %5.2f" (number, psi_dom,
// psi_sub, gamma_sup, gamma_inf) under the rule's head.

// The kmod groups of a type 121 (DIN) / 221 (EC 5) rule in the persistent
// situation, for the rule's table: per group its line and the rows of the
// groups up to it.  Returns the rows in no group, as the input writers.
int List_Timber_Rule_Groups(FILE *file, const Extremal_Rule_Record *rule);
int List_EC5_Rule_Groups(FILE *file, const Extremal_Rule_Record *rule);
// The whole tables of a type 122 and a type 123 rule.
void List_Deflection_Rule_DIN(FILE *file, const Extremal_Rule_Record *rule, int check_number);
void List_Creep_Rule_DIN(FILE *file, const Extremal_Rule_Record *rule, int check_number);
// The tables of a type 222 rule: one per part chosen by option values 2
// to 4 of the check.
void List_EC5_Deflection_Rule(FILE *file, const Extremal_Rule_Record *rule, int check_number, const int *option_values);
