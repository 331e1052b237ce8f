// EC 3 (steel) group of a national annex: partial factors and national
// choices of EN 1993-1-1 and -1-2 (the EC3-1 part) and of EN 1993-1-8,
// -1-5, -1-9 and -6 (the EC3-8 part).  Owns the records EC3_Record,
// EC3_1_Record, EC3_8_Record and the "#EC3" section body of the annex file,
// with the two layouts of the old annex store.
#pragma once

#include <cstdio>

struct EC3_1_Record {
    int version;               // block version, 5 current; 0 until a block was read
    double gamma_M0;           // EN 1993-1-1 6.1(1), persistent and transient
    double gamma_M1;
    double gamma_M2;
    double gamma_M0_acc;       // accidental situation
    double gamma_M1_acc;
    double gamma_M2_acc;
    int f_modification;        // 6.3.2.2(2): 1 = factor f applied to chi_LT
    double gamma_M_fi;         // EN 1993-1-2 2.3(1)
    double lambda_LT0;         // 6.3.2.3(1), equation (6.57)
    double beta;
    int f_given;               // 6.3.2.3(2): 1 = f typed in
    double f;
    int kc_from_table;         // 1 = kc from Table 6.6, 0 = typed in
    double kc;
    double e0_elastic[5];      // 5.3.2(3)b) denominators n of e0/L = 1/n, curves a0, a, b, c, d
    double e0_plastic[5];
};

struct EC3_8_Record {
    int version;               // block version, 4 current; 0 until a block was read
    double gamma_M3;           // EN 1993-1-8 2.2(2), slip, category C
    double gamma_M4;           // injection bolts
    double gamma_M5;           // hollow-section lattice joints
    double gamma_M6_ser;       // pins, serviceability
    double gamma_M7;           // preload of high-strength bolts
    double gamma_M3_ser;       // slip, category B, serviceability
    int shear_lag_note;        // EN 1993-1-5 3.3(1): note 2 or 3
    double eta;                // EN 1993-1-5 5.1(2)
    double gamma_Mf[4];  // EN 1993-1-9 3(7): damage tolerant low, safe life low, damage tolerant high, safe life high
    double gamma_M_ser;  // EN 1993-6 7.5(1)
};

struct EC3_Record {
    int header;  // annex header value; 0 after a reset
    EC3_1_Record part1;
    EC3_8_Record part8;
};

// Standard values (recommended values of the EN 1993 parts); versions 5 and
// 4; header 0.  Nothing for NULL.
void Reset_EC3_Params(EC3_Record *group);
void Reset_EC3_1_Params(EC3_1_Record *part);
void Reset_EC3_8_Params(EC3_8_Record *part);

// The German national values: header 1, gamma_M1 1.1, gamma_M2 accidental
// 1.15, f modification on, the German bow imperfections; the EC3-8 part
// equals the standard one.
void Preset_EC3_National_Params(EC3_Record *group);
void Preset_EC3_1_National_Params(EC3_1_Record *part);
void Preset_EC3_8_National_Params(EC3_8_Record *part);

// Stores the annex header value.
void Set_EC3_Header(EC3_Record *group, int value);

// Writes the "#EC3" section body (" EC3-1 Parameter", version 5 block,
// " EC3-8 Parameter", version 4 block).  The result of the last write,
// negative as soon as one failed; 0 and nothing written for NULL.
int Write_EC3_Params(FILE *stream, const EC3_Record *group);
int Write_EC3_1_Params(FILE *stream, const EC3_1_Record *part);
int Write_EC3_8_Params(FILE *stream, const EC3_8_Record *part);

// Reads one block at the stream position, by the version it begins with
// (a version above the current one reads as the current one and keeps its
// number; what a version lacks keeps the standard value).  0 when the block
// was read whole and in range (data/README.md), 1 when it failed; part is
// then unchanged.
int Read_EC3_1_Params(FILE *stream, EC3_1_Record *part);
int Read_EC3_8_Params(FILE *stream, EC3_8_Record *part);

// Reads the group.  Mode 1, the annex file's "#EC3" section: the body must
// be as the writer gives it (both key lines, both blocks whole, nothing
// behind the current versions).  Mode 0, one entry of the old store: the
// key lines are looked for up to the next "#NAD" line; an entry without
// the EC 3 keys leaves the standard values, which is no damage.  1 and
// group filled (header, standard values for what was not read) when read;
// 0 with group unchanged for a damaged body and a NULL argument.
int Read_EC3_Params(FILE *stream, EC3_Record *group, int mode);

// 1 when the groups differ: headers, or a part that differs (a part of
// version below 2 (EC3-1) or 0 (EC3-8) compares equal); reals within
// 0.0001.
int Compare_EC3_Params(const EC3_Record *a, const EC3_Record *b);
int Compare_EC3_1_Params(const EC3_1_Record *a, const EC3_1_Record *b);
int Compare_EC3_8_Params(const EC3_8_Record *a, const EC3_8_Record *b);

// Copies both parts without header and versions; nothing for NULL.
void Copy_EC3_Params(EC3_Record *dst, const EC3_Record *src);
void Copy_EC3_1_Params(EC3_1_Record *dst, const EC3_1_Record *src);
void Copy_EC3_8_Params(EC3_8_Record *dst, const EC3_8_Record *src);

// Rule positions 0 to 10 of registry group 3 for the running application
// (what each shows: the EC 3 page's sections and rows, and the EC 3
// listing's tables and rows follow the same flags).  Set by
// Set_EC3_Rule_Flags.
enum { EC3_RULE_POSITIONS = 11 };
extern int EC3_Rule_Flags[EC3_RULE_POSITIONS];

// All flags 0; with rule words given (App_Rules_Given) flag i is
// Rule_Visible(3, i) != 0; otherwise the application number chooses (34
// and 242: 4, 0; 150: 3, 2, 1, 0; 151: 5, 4, 1, 0; 152 and 153: 2, 1, 0;
// 154: 6, 2, 1, 0), and without a registry entry all are 1.
void Set_EC3_Rule_Flags();

// One row of the EC 3 page: with a height (1 counts as 2) the shaded
// chapter (x 4 .. 56) and explanation (x 200 .. 382) cells from y - 10
// (y - 8 for font RFONT_SMALL in EC3_Sheet_Row) to y + height; each non-empty
// text at x 10, 67, 206 in black.  Returns y + height.
int EC3_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font);
int EC3_8_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                    int font);

// The sections of one part from the running *y on (the next free y comes
// back through it): EN 1993-1-1 and, with position 9, EN 1993-1-2; EN
// 1993-1-8 (positions 0, 2 and 3), -1-5 (6), -1-9 (7) and -6 (8).  The
// value elements are bound to the part (it must stay valid until the view
// is cleared) and enabled when editable is nonzero; the section check
// boxes always work.  A NULL part shows the section bands only.
void Build_EC3_1_Rows(int view, int *y, EC3_1_Record *part, int editable);
void Build_EC3_8_Rows(int view, int *y, EC3_8_Record *part, int editable);

// Fills a view area with the EC 3 page for group (View_Clear, both parts'
// rows from y 20).  Returns the result of View_Finish.
int Build_EC3_Page(int view, EC3_Record *group, int editable);

// For tests: the sections open and closed as at the start of a run, the
// colours chosen anew.
void Reset_EC3_Page_For_Tests();

// The modal sheet "Eurocode 3 - Nationale Parameter" over the EC 3 page of
// group: the page edits a working copy, which only "ok" copies into group
// (break and the window's close leave group as it was).  With editable 0
// the values are shown only.  1 when confirmed, 0 otherwise and for NULL.
int Edit_EC3_Params_Sheet(EC3_Record *group, int editable);

// The EC 3 block of the annex listing for the active annex: the title
// table, then EN 1993-1-1 (with EN 1993-1-2), -1-8, -1-5, -1-9 and -6 as
// the rule flags show them.  The stream must be open; nothing for NULL.
void List_EC3_Params(FILE *listing);
void List_EC3_1_Params(FILE *listing);
void List_EC3_Joints(FILE *listing);
void List_EC3_Plate_Buckling(FILE *listing);
void List_EC3_Fatigue(FILE *listing);
void List_EC3_Crane_Runways(FILE *listing);
