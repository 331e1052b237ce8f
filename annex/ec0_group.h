// EC 0 group of a national annex: the values of EN 1990 the annex sets,
// partial factors of actions (upper and lower) for buildings and bridges in
// four design situations, combination factors psi for buildings (with psi 2
// of the seismic situation), road bridges, footbridges and railway
// bridges, and the railway factor a.  Owns the record EC0_Record, its
// standard rows with their listing labels, and the "#EC0" section body of
// the annex file with the old store's " Lastfaktoren" block.
#pragma once

#include <cstdio>

enum {
    EC0_VALUE_COUNT = 383,
    // First index (0-based) of each block in EC0_Record::value.
    EC0_BUILDING_PAIRS = 0,    // 4 situations x 7 rows x (upper, lower)
    EC0_CATEGORIES = 56,       // 12 categories x (psi 0, psi 1, psi 2, psi 2 seismic)
    EC0_BRIDGE_PAIRS = 104,    // 4 situations x 15 rows x (upper, lower)
    EC0_ROAD = 224,            // 14 rows x (psi 0, psi 1, psi 2)
    EC0_FOOT = 266,            // 7 rows
    EC0_RAIL = 287,            // 31 rows
    EC0_RAIL_A = 380,          // factor a for 1, 2, 3 or more tracks
    EC0_BUILDING_ROWS = 7,
    EC0_CATEGORY_COUNT = 12,
    EC0_BRIDGE_ROWS = 15,
    EC0_ROAD_ROWS = 14,
    EC0_FOOT_ROWS = 7,
    EC0_RAIL_ROWS = 31
};

// Design situations of the pair blocks.
enum { EC0_PERSISTENT = 0, EC0_ACCIDENTAL = 1, EC0_SEISMIC = 2, EC0_SERVICEABILITY = 3 };

struct EC0_Record {
    int version;                     // body version: 0 after a reset, else the version read
    double value[EC0_VALUE_COUNT];   // value k of the tables is value[k - 1]
};

// Index of the upper (lower: + 1) factor of building row 0..6 in a
// situation, of bridge row 0..14, and of psi j (0..3) of a category.
inline int EC0_Building(int situation, int row) { return EC0_BUILDING_PAIRS + 14 * situation + 2 * row; }
inline int EC0_Bridge(int situation, int row) { return EC0_BRIDGE_PAIRS + 30 * situation + 2 * row; }
inline int EC0_Category(int category, int j) { return EC0_CATEGORIES + 4 * category + j; }

// The railway rows "LM 71", "SW/0" and "Horizontaler Erddruck infolge",
// whose psi 1 is the factor a (stored as a negative mark): the listing
// prints the letter a, the page has no psi 1 field for them.
inline bool EC0_Rail_Psi1_Is_A(int row) { return row == 0 || row == 1 || row == 8; }

// Listing label of a building row, a category (with its letters, NULL
// for none), a bridge row (NULL for the unlisted rows 13, 14) and the
// combination rows of road, foot and railway bridges; NULL out of range.
const char *EC0_Building_Label(int row);
const char *EC0_Category_Label(int category);
const char *EC0_Category_Letters(int category);
const char *EC0_Bridge_Label(int row);
const char *EC0_Road_Label(int row);
const char *EC0_Foot_Label(int row);
const char *EC0_Rail_Label(int row);

// Version 0 and the standard values (EN 1990 Annex A1 and A2 as the
// tables of annex/ec0_group.cpp give them).  Nothing for NULL.
void Reset_EC0_Params(EC0_Record *record);

// Writes the "#EC0" section body (version 5, every value with two
// decimals).  The result of the last write, negative as soon as one failed;
// 0 for a NULL argument.
int Write_EC0_Params(FILE *stream, const EC0_Record *record);

// Ranges of a body's values (data/README.md): partial factors 0 .. 3,
// psi 0 .. 1, psi of railway bridges -1 .. 1 (a negative psi 1 marks
// "psi 1 = a"), the factor a 0 .. 1.
constexpr double EC0_GAMMA_HIGH = 3.0;

// Reads the group.  Mode 1, the annex file's "#EC0" section: the body at
// the stream position by its version (a body that ends behind the twelve
// category triples is of version 2; 3 reads the bridge blocks without row
// 7, which takes row 6's values; 4 lacks the seismic psi 2, which keep
// their standard values), whole, in range and ending where its version
// ends.  Mode 0, one entry of the old store: the block behind the line
// " Lastfaktoren" of the entry (its number the first version: 0 holds only
// the persistent building rows); an entry without it keeps the standard
// values, which is no damage.  1 and record filled when read; 0 with
// record unchanged for a damaged body and a NULL argument.
int Read_EC0_Params(FILE *stream, EC0_Record *record, int mode);

// 1 when any of the 383 values differs by more than 0.0001 (the version is
// not compared), else 0; 1 when either is NULL.
int Compare_EC0_Params(const EC0_Record *a, const EC0_Record *b);

// Copies the 383 values, not the version; nothing when either is NULL.
void Copy_EC0_Params(EC0_Record *target, const EC0_Record *source);

// Writes the listing section of the active annex's EC 0 group: the building
// part when rule 0 of group 0 is visible for the running application, the
// bridge part when rule 1 is (annex/registry.h); nothing for a NULL stream.
// Returns 0 (the result is not used).
int List_EC0_Params(FILE *listing);

// Fills a view area with the EC 0 page of an annex editor sheet: a foldable
// section for buildings and one for bridges (as the listing shows them),
// each over pictures of the tables from the NAD folder of DATA, with float
// edits bound to the record's values and enabled when editable is nonzero.
// The record must stay valid until the view is cleared; NULL shows the heads
// only.  Returns the result of View_Finish.
int Build_EC0_Page(int view, EC0_Record *record, int editable);

// For tests: both sections open again, the colours chosen anew.
void Reset_EC0_Page_For_Tests();

// The EC 0 page on its own sheet, over a working copy of record: 1 and the
// values stored into record when the user confirms, 0 with record as it was
// after break (or for NULL).
int Edit_EC0_Group(EC0_Record *record, int editable);
