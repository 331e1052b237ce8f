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

// The choices of the adoption sheet: its entries 0 "Generierung jetzt
// durchführen" and 1 "Generierungsvorschrift speichern", and nothing.
enum Adoption_Choice { ADOPTION_NOW = 0, ADOPTION_STORE = 1, ADOPTION_NOTHING = 2 };

// What the adoption sheet offers for a run.
struct Found_Count_Judgement {
    int now_allowed;    // ADOPTION_NOW black: a complete run within the generate-now limit
    int store_offered;  // ADOPTION_STORE listed: a positive stored-rule limit and rules permitted
    int store_allowed;  // ADOPTION_STORE black: within the stored-rule limit
    int choice;         // the Adoption_Choice at the start; ADOPTION_NOTHING: nothing can be chosen
    int over_stop;      // the count is shown as "über <enumeration stop>"
};

// Judges the count found against the generation limits (generate-now,
// stored-rule, enumeration stop).  A run that did not end normally
// (complete 0) is never adopted: its collectives are not all there.
Found_Count_Judgement Judge_Found_Count(int found, int complete, int editing, int rules_permitted);

// Finishes the dialog with the choice of the adoption sheet: ADOPTION_NOW
// adopts the generated collectives into the check (appended, every
// collective of the check numbered 1, 2, ... in list order; an edited rule
// is given up), ADOPTION_STORE stores the settings as the rule (a new one
// for NULL), ADOPTION_NOTHING keeps nothing.
// delete_first frees the check's collectives first.  The generation
// windows are freed.  The rule stored, else NULL.
Generation_Rule_Record *Adopt_Generation(Design_Check_Record *check, Generation_Rule_Record *rule, int choice,
                                         int delete_first);

// The dialog for a new generation (rule NULL) or for the rule to edit.
void Edit_Collective_Generation(Generation_Rule_Record *rule);

// Forgets the centres.
void Reset_Generation_Dialog();
