// Masonry unit catalogue: for each of the five unit kinds the units the
// material sheet offers (name, short code, product standard or approval
// number, unit sort, approval flag), addressed by unit kind and slot.  Owns
// the five module tables, the handed-out copy of Get_Unit_Entry and the
// (unreached) table of masonry check names.
#pragma once

// Longest texts of the catalogue, each with room for its terminator: the
// longest name has 57 bytes, the norm text of clay slot 20
// ("Z-17.1-982/Z-17.1-67") exactly 20.
enum {
    UNIT_NAME_SIZE = 60,
    UNIT_CODE_SIZE = 20,
    UNIT_NORM_SIZE = 21,
};

struct Unit_Catalogue_Entry {
    char name[UNIT_NAME_SIZE];   // unit name shown in lists
    char code[UNIT_CODE_SIZE];   // short code (HLzA, KS XL, ...)
    char norm[UNIT_NORM_SIZE];   // product standard or approval number
    int unit_sort;               // 0 "Hohlblockstein", 1 "Hochlochstein", 2 "Vollstein"
    int approval_flag;           // 1 = product with a general building approval
};

// Slots per unit kind: clay, calcium-silicate, lightweight concrete,
// concrete, autoclaved aerated concrete.
enum { UNIT_KIND_COUNT = 5, UNIT_SLOTS_MAX = 28 };
extern const int Unit_Catalogue_Slots[UNIT_KIND_COUNT];

// The entry of (unit kind 0..4, slot) copied into the module's one hand-out
// record; the first call fills the five tables.  A kind or slot outside the
// tables gives the placeholder: name "???", empty code and norm, sort 0,
// flag 0.  For kinds 2 to 4 the copy's approval flag is always 0.  Every
// call overwrites the record earlier callers hold a pointer to.
Unit_Catalogue_Entry *Get_Unit_Entry(int unit_kind, int slot);

// Approval flag of Get_Unit_Entry (kind, slot).
int Get_Unit_Flag(int unit_kind, int slot);

// 1 for a clay plan unit (kind 0, slots 13 to 26: "Planvollziegel" up to
// "Poroton-S10-Planziegel"), else 0.
int Is_Unit_In_Set(int unit_kind, int slot);

// Writes one entry into the table of a kind; a kind, slot or entry outside
// the tables is ignored.
void Fill_Unit_Entry(int unit_kind, const Unit_Catalogue_Entry *entry, int slot);

// Table of masonry check names (45 texts of up to 99 characters).
enum { MASONRY_CHECK_NAME_COUNT = 45, MASONRY_CHECK_NAME_SIZE = 100 };
extern char Masonry_Check_Names[MASONRY_CHECK_NAME_COUNT][MASONRY_CHECK_NAME_SIZE];

// Sets every check name to "???", then fills positions 31, 32, 34 (DIN
// 1053-100) and 41, 42, 44 (DIN EN 1996-1-1).  Mode 0 or below: bare names;
// 1: with the norm suffix; 2 or above: suffix and edition.
void Fill_Masonry_Check_Names(int mode);

// For tests: forget the filled tables, so the next request fills them anew.
void Reset_Unit_Catalogue();
