// What the section writers of the wall listing share: the test of a present
// value, the utilisation text of the tables, the caption heads whose counts
// follow the "einschl. Infos" switch, the design-situation words, the row
// labels of the design rows, the EC 6 record as the listing sees it, and
// the view of the design options that the listing reads.
//
// Owns the ring of utilisation texts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <initializer_list>

#include "masonry/design_options.h"

struct Wall_Model;
struct EC6_Record;

// A value counts as present when its magnitude exceeds 0.001.
inline bool Present(double value) { return value > 0.001 || value < -0.001; }

// A utilisation or reduction factor is out of range below 0 or above 1
// (exactly 1 passes).
inline bool Out_Of_Range(double u) { return u < 0.0 || u > 1.0; }

// The six-character utilisation text of the tables: "  --- " below 0.001,
// else the number with width 6 and 3 decimals.  The texts live in a ring of
// ten buffers taken in turn, so up to ten may be used in one write.
const char *Utilisation_Text(double u);

// A caption head: "#SHOWTABLE\n1 b c\n " with the infos switch, else
// "#SHOWTABLE\n0 b+1 c\n ╬H" (the first line then a heading).
void Caption_Head(FILE *listing, int infos, int b, int c);

// The caption of a check section: the long-block flag set
// (RBL_FLAGS_LONG_BLOCK, set back by the section's end), 3.5 cm reserved,
// the caption head with one heading and c sub-titles, the title and the
// blank that opens the next caption line.
void Check_Caption(FILE *listing, const Wall_Model &w, int c, const char *title);

// The head of a result table of the checks: the y position moved up by
// 0.5 cm, "#SHOWTABLE" with the sub-title as its one caption of the third
// kind (no caption when NULL), and a head of one column-title line and one
// unit line on the tab positions.  The caller writes those two lines, the
// rows and the end.
void Check_Table_Head(FILE *listing, const char *subtitle, std::initializer_list<double> tabs);

// The head of a legend below a table: the y position moved up by 0.5 cm
// and "#SHOWTABLE" with the legend's lines as captions of the third kind.
// The caller writes the lines and closes with RBL_Write_Caption_Table_End.
void Legend_Head(FILE *listing, int lines);

// "außergewöhnliche ", "Erdbeben-", "normale " or "" by the situation bits
// ROW_SITUATION_ACCIDENTAL, _SEISMIC, _NORMAL of a row's flags, in this
// order of precedence.
const char *Situation_Word(uint32_t row_flags);

// "o", "u" or "m" for design row k (head, foot, mid-height by k mod 3).
const char *Row_Label(int k);

// Under EC 6 (norm_choice 1) the active annex's EC 6 record, else NULL.
const EC6_Record *Listing_EC6_Record(const Wall_Model &wall);

// While it lives, the wall's options pointer names a copy that the listing
// reads: under EC 6 without national rules the five switches that the
// calculation did not apply there are off in it (half live load permanent,
// permanent and variable actions always unfavourable, planned eccentricity,
// edge strain).  The wall's own record is put back on every exit.
class Listing_Options_View {
public:
    explicit Listing_Options_View(Wall_Model &wall);
    ~Listing_Options_View();
    Listing_Options_View(const Listing_Options_View &) = delete;
    Listing_Options_View &operator=(const Listing_Options_View &) = delete;

private:
    Wall_Model &wall_;
    Masonry_Design_Options *own_;
    Masonry_Design_Options copy_{};
};

// "im Grenzzustand der Tragfähigkeit für die <situation>Bemessungssituation
// (└M = γ)\n " for a check table's caption.
void Situation_Line(FILE *listing, uint32_t row_flags, double gamma_m);

// The situation bits of the governing design situation as the rows of the
// model carry them (the first row of the compression, pad, buckling or shear
// table); ROW_SITUATION_NORMAL when none of them has a row.  For the checks
// whose result records carry no situation of their own (partial-area
// pressure).
uint32_t Governing_Situation_Bits(const Wall_Model &wall);

// The load-case legend of the design rows for the planes option (0 both, 1
// perpendicular, 2 in plane): "LF 1,2,3: ..." with the positions "oben",
// "unten", "mittig" (held walls) or "oben", "unten" (free-standing walls),
// or its serviceability form "LF 1,2: ..." (always "oben", "unten").  The
// ultimate form adds the low-N triples 31..42 ("max M_s + min N", ...), one
// line per plane.  Writes its lines; returns how many.
int Load_Case_Legend(FILE *listing, int planes, int free_standing, int serviceability);
// The number of lines Load_Case_Legend writes for the planes option and
// form.
int Load_Case_Legend_Lines(int planes, int serviceability);

// What the full-mode row (0-41; 0-29 in the serviceability form) takes, as
// the load-case legend says it: "max M╬\\s╬r + N", "min N + M", ...; empty
// for another row.
std::string Load_Case_Phrase(int row, int serviceability);

// The legend line of the two reduction factors of the compression tables
// ("  Abminderungsfaktor Φs,Φp;  aufnehmbare Normalkraft ...").
void Reduction_Factors_Legend_Line(FILE *listing);
