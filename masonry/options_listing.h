// Listing lines of the masonry design options: the material, the safety
// factors and the calculation parameters of one Masonry_Design_Options
// record as the wall listing prints them, plus the table of selected checks
// and the safety-factor table that other hosts print.  Owns no state; every
// writer reads the record, the active annex's EC 6 group (norm code 22) and
// the application number of the platform.
#pragma once

#include <cstdio>

struct Masonry_Design_Options;

// The masonry material lines of p (typed masonry, catalogue unit or free
// strength values).  norm_code 22 is EC 6 with the active annex's EC 6
// group, anything else DIN 1053-100.  stream must be open; outside texts
// (catalogue codes and names) are written as data, cleaned of line ends and
// quote bytes.
void Print_Masonry_Material(FILE *stream, const Masonry_Design_Options *p, int norm_code);

// The safety-factor lines of p (gamma_situation names the design
// situation; 3 lists the user's values).  stream must be open.
void Print_Masonry_Safety(FILE *stream, const Masonry_Design_Options *p, int norm_code);

// The calculation parameters of p: unit sizes, buckling, partial-area
// pressure, shear, minimum load and the "Berechnungssteuerung" section.
// short_form 1 leaves out the partial-area and minimum-load values.  Under
// EC 6 without national rules the three load switches of the slab node and
// the design (half live load as permanent, permanent and variable load
// always unfavourable) are neither listed nor open the section: that rule
// set does not apply them.  stream must be open.
void Print_Masonry_Calc_Options(FILE *stream, const Masonry_Design_Options *p, int norm_code, int short_form);

// The selected checks of one group as a table block.  A NULL p returns the
// application number and writes nothing; design_on 0 returns 0 and writes
// nothing; otherwise returns 1.  unused is ignored.
int Print_Selected_Checks(FILE *stream, const void *unused, const Masonry_Design_Options *p, int group);

// The table of the masonry safety factors of the persistent, accidental and
// seismic design situations.
void Print_Safety_Factor_Table(FILE *stream, double persistent, double accidental, double seismic);
