// Per-load-case factor sets: a host object's factors psi x gammaF for the
// load cases it activates, either typed by the user or the bridge standard
// factors (checks/bridge_factors.h), kept in Load_Case_Factor_Record, written
// to and read from the host's model file as text rows, matched against the
// load-case working list (checks/work_lists.h) whenever they are applied, and
// edited in the dialog of Edit_Load_Case_Factors.
//
// Module state owned here: Active_Factor_Rows, Factor_Set_Type,
// Factor_Edit_Mode, Factor_View_Filter (and its value at the last drawing),
// Standard_Factors_Available and the dialog's centre.  The records belong to
// the host; every routine that takes one frees it and hands back another.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Load_Case_Factor_Row {
    int number;      // of the load case
    double psi;
    double gamma;    // gamma F
    double product;  // psi x gamma
};

enum Factor_Set_Kind { FACTOR_SET_USER = 0, FACTOR_SET_STANDARD = 1 };

struct Load_Case_Factor_Record {
    int count;
    int type;                    // Factor_Set_Kind
    Load_Case_Factor_Row *rows;  // count rows (new[]), NULL when count is 0
    // The rows of a refused reading as they stood in the file, and the
    // writer's text of this record when they were refused: while the record
    // is unchanged, the writer writes them back as read.  Empty otherwise.
    std::string kept_text = std::string();
    std::string kept_snapshot = std::string();
};

// A count of factor rows above this in a model file is taken for damage:
// far more load cases than any structure has.
enum { LOAD_CASE_FACTOR_ROW_LIMIT = 100000 };

// One row per load-case working row, in its order; the working row's
// selected flag marks the load case activated in the set.
extern std::vector<Load_Case_Factor_Row> Active_Factor_Rows;
extern int Factor_Set_Type;     // Factor_Set_Kind of the set being edited
// 0: psi and gamma typed, the product follows; 1: the product typed.
extern int Factor_Edit_Mode;
// 0: every load case listed; 1: only the activated ones.
extern int Factor_View_Filter;
// Set to 1 by Set_Standard_Bridge_Factors; "standard" is offered only then.
extern int Standard_Factors_Available;

// Frees the rows and the record; NULL is ignored.
void Free_Load_Case_Factors(Load_Case_Factor_Record *record);

// Active_Factor_Rows and the selected flags from the record (NULL: every
// row 0, none activated): a load case takes psi and gamma of the record's
// first row with its number, the product gamma x psi, and is activated.
// Nothing while the load-case working list is empty.
void Rebuild_Load_Case_Factors(const Load_Case_Factor_Record *record);

// Frees the record and returns a new one with the activated rows (working
// list order) and Factor_Set_Type; rows NULL when none is activated.  NULL
// only when no memory could be had.
Load_Case_Factor_Record *Copy_Load_Case_Factors(Load_Case_Factor_Record *record);

// Refills the working lists (every load case) and applies the record, which
// is consumed: a user-defined record is matched against the load cases
// (rows of load cases gone are dropped) and copied back; a standard record,
// or none while standard factors are available, becomes the standard set;
// none otherwise, or for a record of any other type.
Load_Case_Factor_Record *Refresh_Load_Case_Factor_Set(Load_Case_Factor_Record *record);

// Applies Factor_Edit_Mode to every activated row.
void Recompute_Load_Case_Factors();

// Frees the record; type 1 gives the standard set (Factor_Set_Type 1), or
// none while no standard factors are present; every other type none, and
// Factor_Set_Type 0.
Load_Case_Factor_Record *Set_Load_Case_Factor_Type(Load_Case_Factor_Record *record, int type);

// Writes " count type\n" and one " number psi gamma\n" per row (two
// decimals where they show the factor exactly, the shortest exact form
// otherwise; a decimal point whatever the locale); NULL is written as the
// empty user-defined set " 0 0\n".  A record that holds the kept rows of a
// refused reading and is unchanged since writes them as read.
void Write_Load_Case_Factors(FILE *stream, const Load_Case_Factor_Record *record);

// Reads one record into a new one: the head "count type", then count rows
// "number psi gamma" (any number of decimals), each read into a growing
// array, so a count that promises more rows than the stream holds costs
// nothing.  The products are computed.  When the rows are whole, the old
// record is freed and the new one returned.
//
// Damage refuses them: the old record is returned unchanged (a new empty
// user-defined one when there was none), holding the refused rows' text
// (the head and count lines, or up to the damage) for the next write, and
// Load_Case_Factors_Refusal gives the reason and the line.  Damage is a
// head that is not two integers, a type other than 0 or 1, a count outside
// 0..LOAD_CASE_FACTOR_ROW_LIMIT, a row cut or not three numbers, a factor
// that is no finite number.
Load_Case_Factor_Record *Read_Load_Case_Factors(FILE *stream, Load_Case_Factor_Record *old);

// Why the last Read_Load_Case_Factors refused its rows (refused 0 when not).
struct Block_Refusal;
const Block_Refusal &Load_Case_Factors_Refusal();

// The same reader on bytes (the fuzz target and tests), without an old
// record: NULL when the rows are refused.
Load_Case_Factor_Record *Read_Load_Case_Factors_From_Bytes(const char *data, size_t size);

// With Factor_Set_Type 1 the bridge factor notes into the view at *y,
// which moves below them; otherwise nothing.
void Draw_Standard_Factor_Notes(int view, int *y);
// The factor table of the dialog into the view.
void Draw_Load_Case_Factor_Table(int view);
// The dialog's menu entries: the entry's id is its menu code.
int Factor_Menu_Handler(const char *id);

// The dialog (help key "kus_fb") under the title; the record passed in is
// the dialog's, the returned one the caller's.  OK returns the edited set,
// the break button the set as refreshed on opening; without load cases a
// box says so and the refreshed set comes back.
Load_Case_Factor_Record *Edit_Load_Case_Factors(const char *title, Load_Case_Factor_Record *record);

// The start state: no rows, the modes 0, no standard factors, the centre
// forgotten (tests).
void Reset_Load_Case_Factors();
