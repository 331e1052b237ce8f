// The legacy annex list: an in-memory list built straight from the old
// annex store "NADs-EC2.DEF", with which host programs map the annex block
// "ACTIV_NAD_EC2" of their old model files to a set.  Owns the doubly
// linked list of Legacy_NAD_Entry records (module state, loaded once per
// run) and its current entry.
#pragma once

#include <cstdio>

#include "annex/ec2_group.h"
#include "annex/ec3_group.h"
#include "annex/ec5_group.h"

// The old EC 0 factors: four blocks of seven (upper, lower) partial-factor
// pairs, then twelve (psi 0, psi 1, psi 2) triples.
struct Legacy_Factor_Table {
    double pair[28][2];
    double triple[12][3];
};

struct Legacy_NAD_Entry {
    int flag_index;  // 19 standard set, 18 Deutschland, 17 taken from a model file
    int user_flag;   // 0 the standard entry, 1 from the old store, 2 from a model file
    char name[32];   // at most 25 characters of the store's name
    EC2_Record ec2;
    EC3_Record ec3;
    EC5_Record ec5;
    Legacy_Factor_Table factors;
    Legacy_NAD_Entry *previous;
    Legacy_NAD_Entry *next;
};

// Builds the list from the old store in DRAM (once per run): the standard
// entry first, then one entry per "#NAD" line.  The current entry is the
// first with flag index 18, else the first.  A part of an entry that cannot
// be read whole keeps its standard values.
void Load_Legacy_NAD_List();

// Appends an entry with the standard values (flag index 19, user flag 1,
// "EC-Standardparameter"); it becomes the current entry.  NULL when memory
// runs out.
Legacy_NAD_Entry *New_Legacy_NAD_Entry();

// Reads an old EC 0 factor block ("Lastfaktoren", version, 7 or 28 pairs,
// 12 triples) into table; 1 when read whole (table changed), else 0 with
// table unchanged.  Partial factors 0 .. 3, psi 0 .. 1 (data/README.md).
int Read_Legacy_Load_Factors(FILE *stream, Legacy_Factor_Table *table);

// Loads the list when needed; when the model stream has a line starting
// "ACTIV_NAD_EC2", reads the set behind it (an equal entry of the list
// becomes current, else the set is kept as a new current entry "lokale
// Definitionen") and returns 1; else 0.  The second function serves the
// second host entry with the same behaviour.
int Read_Legacy_Active_NAD(FILE *model);
int Read_Legacy_Active_NAD_2(FILE *model);

// The name of the current entry (list loaded when needed), or
// "*** unbekannt ***" when there is none.
const char *Legacy_NAD_Name();

// Number of entries of the list (0 before it was loaded).
int Legacy_NAD_Count();

// For tests: frees the list; the next use loads it again.
void Reset_Legacy_NAD_List_For_Tests();
