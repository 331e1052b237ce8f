// The collective generation dialog "Generierung von Lastkollektiven": for
// one design check the superposition rule, check kind, combination, five
// options, the leading actions, the factors and the arrangement of load
// cases and imperfections in the generation windows; OK runs the generator
// and the sheet "Übernahmemodus" adopts the collectives found into the
// check or stores the settings as a generation rule.
//
// Module state owned here: the centres of the two sheets.
#pragma once

#include "checks/check_list.h"

// What the adoption sheet offers for a run: entry 0 "Generierung jetzt
// durchführen" and entry 1 "Generierungsvorschrift speichern".
struct Found_Count_Judgement {
    int now_allowed;    // entry 0 black: a complete run within the generate-now limit
    int store_offered;  // entry 1 listed: a positive stored-rule limit and rules permitted
    int store_allowed;  // entry 1 black: within the stored-rule limit
    int choice;         // the entry chosen at the start; 2: nothing can be chosen
    int over_stop;      // the count is shown as "über <enumeration stop>"
};

// Judges the count found against the generation limits (generate-now,
// stored-rule, enumeration stop).  A run that did not end normally
// (complete 0) is never adopted: its collectives are not all there.
Found_Count_Judgement Judge_Found_Count(int found, int complete, int editing, int rules_permitted);

// Finishes the dialog with the choice of the adoption sheet: 0 adopts the
// generated collectives into the check (appended, every collective of the
// check numbered 1, 2, ... in list order; an edited rule is given up), 1
// stores the settings as the rule (a new one for NULL), 2 keeps nothing.
// delete_first frees the check's collectives first.  The generation
// windows are freed.  The rule stored, else NULL.
Generation_Rule_Record *Adopt_Generation(Design_Check_Record *check, Generation_Rule_Record *rule, int choice,
                                         int delete_first);

// The dialog for a new generation (rule NULL) or for the rule to edit.
void Edit_Collective_Generation(Generation_Rule_Record *rule);

// Forgets the centres.
void Reset_Generation_Dialog();
