// EC 9 (aluminium) group of a national annex: the partial factors of
// EN 1999-1-1 for cross-sections, members and joints and the constant C of
// equation (6.15).  Owns the record EC9_Record and the "#EC9" section body
// of the annex file; the active annex's copy lives in Active_NAD.
#pragma once

#include <cstdio>

struct EC9_Record {
    int header;            // annex header value; 0 after a reset
    int version;           // body version; 4 after a reset, else the version read
    double gamma_M0;       // 6.1.3(1) cross-section failure
    double gamma_M1;       // 6.1.3(1) member instability
    double gamma_M2;       // 6.1.3(1) fracture in tension
    double gamma_Mp;       // 8.1.1(2) pin (bolted) connections
    double gamma_Mw;       // welded connections
    double gamma_Ms_ser;   // slip resistance, serviceability
    double gamma_Ms_ult;   // slip resistance, ultimate limit state
    double gamma_Ma;       // adhesive bonded connections
    double gamma_Mp_ser;   // pins at the serviceability limit state
    double C;              // 6.2.1(5) constant of equation (6.15)
};

// Header 0, version 4 and the recommended values of EN 1999-1-1: 1.1, 1.1,
// 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, C 1.2.  NULL: nothing.
void Reset_EC9_Params(EC9_Record *group);

// Header 1, version 4 and the same ten values (the German annex keeps the
// recommended ones).  Returns group (NULL for NULL).
EC9_Record *Preset_EC9_National_Params(EC9_Record *group);

// Stores the annex header value.
void Set_EC9_Header(EC9_Record *group, int value);

// Writes the "#EC9" section body (version 4).  The result of the last
// write, negative as soon as one failed (the rest is not written); 0 and
// nothing written for a NULL argument.
int Write_EC9_Params(FILE *stream, const EC9_Record *group);

// Ranges of a body's values (data/README.md): every partial factor 1.0 ..
// 5.0, C 1.0 .. 2.0.
constexpr double EC9_GAMMA_LOW = 1.0, EC9_GAMMA_HIGH = 5.0;
constexpr double EC9_C_LOW = 1.0, EC9_C_HIGH = 2.0;

// Reads a "#EC9" section body: version and header, then by version the
// factors (below 4 gamma_M0 and gamma_M2, gamma_M1 taken equal to gamma_M0;
// from 4 on all three), gamma_Mp, from 2 on the five joint factors, from 3
// on C.  A version-0 body holds version and header only.  What a version
// lacks keeps its standard value.  1 and group filled when the body is
// whole, in range and ends where its version ends (a newer version may
// carry more); 0 with group unchanged otherwise, and for a NULL argument.
int Read_EC9_Params(FILE *stream, EC9_Record *group);

// 1 when both are given, headers equal and the ten values within 0.0001.
int Equal_EC9_Params(const EC9_Record *a, const EC9_Record *b);

// Copies header and the ten values, not the version; nothing for NULL.
void Copy_EC9_Params(EC9_Record *target, const EC9_Record *source);

// Rule positions 0 to 2 of registry group 9 for the running application:
// 0 the factors of 6.1.3 (and, with 2, the joint factors), 1 the row of
// gamma_M2, 2 the joint factors of 8.1.1.  Set by Set_EC9_Rule_Flags.
extern int EC9_Rule_Flags[3];

// All three 0; with rule words given (App_Rules_Given), flag i is
// Rule_Visible(9, i) != 0, otherwise all three 1.
void Set_EC9_Rule_Flags();

// One row of the EC 9 page: with a height, the shaded chapter (x 4 .. 56)
// and explanation (x 200 .. 382) cells from y - 5 to y + height; each
// non-empty text at x 10, 67, 206.  Returns y + height.
int EC9_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font);

// Fills an open view area with the EC 9 page: the edits bound to group's
// fields (the group must stay valid until the view is cleared), enabled
// when editable is nonzero; the rows by the rule flags.  Returns the
// result of View_Finish.
int Build_EC9_Page(int view, EC9_Record *group, int editable);

// The modal sheet "Eurocode 9 - Nationale Parameter" over the EC 9 page of
// group: the page edits a working copy, which only "ok" copies into group
// (break and the window's close leave group as it was).  With editable 0
// the values are shown only.  1 when confirmed, 0 otherwise and for NULL.
int Edit_EC9_Params_Sheet(EC9_Record *group, int editable);

// Writes the EC 9 table of the active annex into a listing; nothing for a
// NULL stream.
void List_EC9_Params(FILE *listing);
