// EC 5 (timber) group of a national annex: partial factors of EN 1995-1-1
// Table 2.3 and of the accidental and fire situations, kmod and kdef,
// deflection limits, kcr, kshape, a lateral-torsional-buckling factor and
// the switches of the German annex's rules.  Owns the record EC5_Record and
// the "#EC5" section body of the annex file (every version up to 17).
#pragma once

#include <cstdio>

struct EC5_Record {
    int header;               // annex header value; nonzero = national rows
    int version;              // body version, 17 current
    int na1_switch;           // 2.3.1.2(2)P: load-duration classes by Table NA.1
    int na11_switch;          // 8.3.1.2(2)P: NA.11 for penetration above 4 d
    double gamma_M_lvl;       // Table 2.3: LVL, plywood, OSB
    double gamma_M_particle;  // particleboards
    double gamma_M_hard;      // hard fibreboards
    double gamma_M_medium;    // medium fibreboards
    double gamma_M_mdf;       // MDF fibreboards
    double gamma_M_soft;      // soft fibreboards
    double gamma_M_connections;
    double gamma_M_plates;    // punched metal plate fasteners
    double gamma_M_steel;     // national row: steel in connections
    double gamma_M_gypsum;    // national row: gypsum boards and the like
    int na4_switch;           // 3.1.3: Table NA.4
    int na15_switch;          // 8.3.2: Table NA.15
    int threaded_rods;        // 8.5.3(2)
    int ltb_by_annex;         // 6.3.3(7)
    int simplified_fasteners; // 8.2.4(1)
    int na1_index_b;          // Table NA.1 index (b)
    int fire_flag;            // kept with gamma_M,fi; not interpreted here
    double gamma_M_solid;     // Table 2.3 solid timber
    double gamma_M_glulam;    // glued laminated timber
    double gamma_M_accidental;
    double gamma_M_fi;
    double kmod[5][3];        // 3.1.3 Table 3.1: load-duration class x service class
    double kdef[3];           // 3.1.4 Table 3.2
    double deflection[3][2];  // 7.2 Table 7.2: winst, wfin, wnet,fin x (beam, cantilever), n of l/n
    int kcr_mode;             // 6.1.7(2): 1 the two values, 2 the German rule
    int wnet_combination;     // 7.2: 1 characteristic, otherwise quasi-permanent
    double kcr_solid;         // solid timber and glulam
    double kcr_others;
    int na20_switch;          // 9.2.4.2 method A: reduce the capacity
    int na21_switch;          // 9.2.4.2: +20 % for sill compression
    int na816_switch;         // 6.1 symmetric tension joints
    int na86_switch;          // 8.6 (NA.7): hole diameter + 1 mm
    double kshape_factor;     // 6.1.8: kshape = 1 + factor h/b
    double kshape_max;
    double ltb_factor;        // 6.3.3(2) national supplement, glulam
    double gamma_M_clt;       // Table 2.3 cross-laminated timber
};

// Every field its standard value (EN 1995-1-1 recommended values, the
// German switches off), header 0, version 17.  Nothing for NULL.
void Reset_EC5_Params(EC5_Record *group);

// The German national values: header 1 and the German switches on
// (Tables NA.1, NA.4, NA.11, NA.15, threaded rods, NA.20, NA.21, NA.8.1.6,
// NA.8.6), kcr by the German rule, w_net,fin from the quasi-permanent
// combination, kshape 1 + 0.05 h/b up to 1.3 (data/README.md).
void Preset_EC5_National_Params(EC5_Record *group);

// Stores the annex header value.
void Set_EC5_Header(EC5_Record *group, int value);

// Writes the "#EC5" section body (version 17, 24 lines).  The result of the
// last write, negative as soon as one failed; 0 for a NULL argument.
int Write_EC5_Params(FILE *stream, const EC5_Record *group);

// Reads the group.  Mode 1, the annex file's "#EC5" section: the body at
// the stream position, every item its version holds, in range
// (data/README.md), nothing behind a body of version 17 or older.  Mode 0,
// one entry of the old store: the body behind the line " EC5 Parameter" of
// the entry (none: the standard values, which is no damage).  A version
// keeps the standard values of what it lacks; the four NA switches and
// kshape a version lacks follow the header read (1 and 0.05/1.3 for a
// national annex).  1 and group filled when read; 0 with group unchanged
// for a damaged body and a NULL argument.
int Read_EC5_Params(FILE *stream, EC5_Record *group, int mode);

// 1 when the groups differ (header and every field but version, fire flag
// and gamma_M,fi; reals within 0.0001); 0 when either version is 9 or less.
int Compare_EC5_Params(const EC5_Record *a, const EC5_Record *b);

// Copies every field but the version; nothing for NULL.
void Copy_EC5_Params(EC5_Record *dst, const EC5_Record *src);

// --- Page of the parameter editor and listing (annex/ec5_page.cpp,
// annex/ec5_listing.cpp) ---------------------------------------------------

// Rule positions 0 to 8 of registry group 5 for the running application:
// 0 the page title and lateral-torsional buckling, 1 material factors,
// 2 kmod, 3 kdef, 4 deflection limits, 5 crack factor, 6 the third
// serviceability check, 7 the clause table, 8 torsion.  Set by
// Set_EC5_Rule_Flags; the page and the listing follow them alike.
extern int EC5_Rule_Flags[9];

// All nine 1; with rule words given (App_Rules_Given) flag i is
// Rule_Visible(5, i) != 0; otherwise by the application number of the
// current registry entry: none keeps all, 220 and 242 show 0 to 6 and hide
// the clause table (242 keeps torsion, 220 hides it), 73 to 76 show only
// the clause table, every other number all.
void Set_EC5_Rule_Flags();

// Fills an open view area with the EC 5 page for group: collapsible topic
// sections over the cells of the picture strip NAD\EC5FarnoNads.bmp and
// the clause table of EN 1995-1-1, as far as the rule flags show them.
// Value widgets are bound to group's fields (the group must stay valid
// until the view is cleared) and enabled only when editable is nonzero;
// the section switches always work.  NULL group: the section heads only.
// Returns the result of View_Finish.
int Build_EC5_Page(int view, EC5_Record *group, int editable);

// One row of the clause table: with a height above 0 (1 counts as 2) the
// shaded chapter (x 4 .. 56) and explanation (x 200 .. 382) cells from
// y - 10 to y + height; each non-empty text at x 10, 67, 206 in font.
// Returns y + height.
int EC5_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font);

// Draw callback of the page's picture elements: user points at the cell
// number 1 to 9 of the strip; the cell is drawn at its own size with its
// top-left corner at (x, y), the strip's colour 255, 251, 240 transparent.
// x2 and y2 are ignored; any other cell number, or none, draws nothing.
void Draw_EC5_Picture(int x, int y, int x2, int y2, void *user);

// Change callback of the clause table's box "cr nach NA-DE anwenden": the
// group of the latest Build_EC5_Page gets kcr mode 2 when the box is now
// ticked (value nonzero), 1 when not.  Nothing before the first page.
int EC5_Kcr_Changed(void *value);

// For tests: every section open again, colours chosen anew, no group.
void Reset_EC5_Page_For_Tests();

// The modal sheet "Eurocode 5 - Nationale Parameter" over the EC 5 page of
// group: the page edits a working copy, which only "ok" copies into group
// (break and the window's close leave group as it was).  With editable 0
// the values are shown only.  1 when confirmed, 0 otherwise and for NULL.
int Edit_EC5_Params_Sheet(EC5_Record *group, int editable);

// Writes the EC 5 block of the active annex into a listing (title table,
// the topic tables, the clause table) as far as the rule flags show them;
// nothing for a NULL stream.
void List_EC5_Params(FILE *listing);
