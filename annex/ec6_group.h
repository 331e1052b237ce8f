// EC 6 group of a national annex: whether the national masonry rules apply
// and the partial safety factors of masonry (ultimate limit state in three
// design situations, serviceability).  Owns the record EC6_Record; the
// active annex's copy lives in Active_NAD (annex/active_annex.h) and the
// masonry material library keeps a pointer to it as its rule set.
#pragma once

#include <cstdio>

struct EC6_Record {
    int national_rules;            // annex header value; 0 = recommended values only
    double gamma_M_persistent;     // persistent and transient design situation
    double gamma_M_accidental;     // accidental design situation
    double gamma_M_seismic;        // seismic design situation
    double gamma_M_serviceability; // serviceability limit state
};

// Standard (recommended) values: flag 0, 1.5, 1.5, 1.5, 1.0.  NULL: nothing.
void Reset_EC6_Params(EC6_Record *record);

// Preset German national values: flag 1, 1.5, 1.3, 1.2, 1.0.  Returns record
// (NULL for NULL).
EC6_Record *Preset_EC6_National_Params(EC6_Record *record);

// Stores the annex header value as the national-rules flag.
void Set_EC6_Header(EC6_Record *record, int value);

// Writes the "#EC6" section body (version 1).  Returns the result of the last
// formatted write (negative after a failed write); nothing is written and
// 0 is returned when stream or record is NULL.
int Write_EC6_Params(FILE *stream, const EC6_Record *record);

// Range of every partial factor gamma_M a body may hold (data/README.md):
// at least 1.0 (a factor below 1 would raise the characteristic strength),
// at most 3.0 (the highest value of the EN 1996-1-1 class table).
constexpr double EC6_GAMMA_M_LOW = 1.0;
constexpr double EC6_GAMMA_M_HIGH = 3.0;

// Reads a "#EC6" section body: version, flag and, from version 1 on, the
// four factors, each a whole number and a factor within the range above;
// nothing but white space may follow a version-1 body before the next tag
// line.  A version-0 body holds the flag only and keeps the standard
// factors.  1 and record filled when the body is whole; 0 with record
// unchanged for a damaged, cut or out-of-range body and a NULL argument.
int Read_EC6_Params(FILE *stream, EC6_Record *record);

// 1 when both are given, the flags are equal and all four factors differ by
// at most 0.0001; else 0.
int Equal_EC6_Params(const EC6_Record *a, const EC6_Record *b);

// Copies flag and the four factors; nothing when either is NULL.
void Copy_EC6_Params(EC6_Record *target, const EC6_Record *source);

// Fills a view area with the EC 6 page of an annex editor sheet: the float
// edits are bound to the record's four factors and enabled when editable is
// nonzero; the rows follow the registry entry of the running program.  The
// record must stay valid until the view is cleared.  Returns the result of
// View_Finish.
int Build_EC6_Page(int view, EC6_Record *record, int editable);

// For tests: the page's section switch open again, colours chosen anew.
void Reset_EC6_Page_For_Tests();

// Writes the listing section "Ausgewählte Bemessungsparameter des nationalen
// Anhangs" for the active annex; nothing for a NULL stream.
void List_EC6_Params(FILE *listing);
