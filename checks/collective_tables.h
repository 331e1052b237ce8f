// Services around load collectives: whether a collective holds a load case
// of a special or of an earthquake action (its design situation), and the
// tables of collectives in the listing's table markup ("#SHOWTABLE" ..
// "#END_OF_TEXT").  They read the combination working lists
// (checks/work_lists.h), which the caller fills.
//
// No records of its own.
#pragma once

#include <cstdio>

#include "checks/check_list.h"

// 1 when a member's number is that of a load case of the working lists
// whose action has type 99 (special) / 100 (earthquake); 0 otherwise (NULL,
// no members, imperfections only, empty lists).
int Collective_Has_Special_Load(const Load_Collective_Record *collective);
int Collective_Has_Earthquake_Load(const Load_Collective_Record *collective);

// The design situation of a collective as the tables print it: "A " with
// a special load case (also together with an earthquake one, as the
// factors treat it), "E " with an earthquake load case, else "SV".
const char *Collective_Situation_Label(const Load_Collective_Record *collective);

// Writes the table of all collectives of the check (the rule, when given,
// names the generation rule in the title): in columns of the load cases
// (and of the imperfections for a nonlinear type) or, with many columns,
// row-wise; the timber types 121, 125, 221, 225 with kmod and gamma_M of
// each collective's situation, the types 31, 39 with the situation.  1; 0
// for a NULL check, a check without type or a NULL stream.
int List_Collectives(const Design_Check_Record *check, const Generation_Rule_Record *rule, FILE *stream);

// Writes the table of the collectives of the check owning
// Current_Collective, numbered from 1.  0 (nothing written) without a
// current collective or its owner, or for a NULL stream; else 1.
int Write_Generated_Collective_Table(FILE *stream);

struct Check_Type_Record;

// The guarded entry to the bridge members of a user-defined collective:
// while the collective-table dialog has set its check
// (Collective_Table_Check, checks/collective_factors.h), the three arguments
// go unchanged to Build_Bridge_Collective_Members and its result comes
// back; otherwise NULL and *count untouched.
Collective_Member *Forward_User_Collective(const Check_Type_Record *type, int *count, int lead);
