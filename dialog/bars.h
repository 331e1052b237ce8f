// Reinforcing-bar helpers: areas of bars and bundles of the standard
// diameters 6 to 32 mm, bar counts for a required area or a width, bar
// spacings, bars on a circle, the next smaller diameter, and the modal
// calculator sheet "Bew.fläche Stabstahl" (bars per diameter in, their
// areas and the total out).  Areas in m², lengths and spacings in m.
//
// Module state owned here: the calculator's nine bar counts and its window
// centre, both kept between calls.
#pragma once

enum {
    BAR_DIAMETER_COUNT = 10,
    // More bars than any section holds: a search for a count stops here.
    BAR_COUNT_MAX = 100000,
};
// 0.006 .. 0.032 m.
extern const double Bar_Diameters[BAR_DIAMETER_COUNT];

// The largest table diameter below x (0.032 above 0.032); -1 for x <= 0.006.
double Next_Smaller_Bar_Diameter(double x);
// cover + stirrup + d / 2 for layers 0 and 1, else cover + stirrup + d (a
// negative count counts as many layers).
double Bar_Axis_Distance(double cover, double stirrup, int layers, double d);
// Bars of diameter d for the area: ceil(A 4 / pi / d²); 0 for a diameter
// of 0 (the counts below alike when their division has no finite result).
int Bar_Count_For_Area(double area, double d);
// The same for the rest area A - A0 with k bars per position: ceil((A - A0)
// 4 / pi / (d² |k|)).
int Bar_Count_For_Area_Rest(double area, double d, double k, double area0);
// Spacing of bars d for the area per metre a: pi / 4 d² / a, rounded down
// to a half centimetre (within 0.0001 cm below a half, the half counts);
// 0 for |a| < 1e-8.
double Bar_Spacing_Half_Cm(double a, double d);
// pi / 4 d² / a rounded to 6 decimals; 0 for |a| < 1e-8.
double Bar_Spacing(double a, double d);
// The first diameter index whose n bars, times k, reach the area (rounded
// to 6 decimals); -1 when none.
int Smallest_Bar_Diameter_Index(double area, int n, double k);
// For counts n, n + 1, ... and within each count the indexes i_first ..
// i_last: the first pair whose k-fold area reaches A, into *n_out and
// *i_out; returns 0.  Returns 1 and leaves the outputs when no pair can
// reach A: indexes out of order or outside 0..9, A not finite, k not
// positive while A is, or a count above BAR_COUNT_MAX needed (a finite but
// huge A, a tiny k), so that the search always ends.
int Find_Bar_Count_And_Diameter(double area, int n, int i_first, int i_last, double k, int *n_out, int *i_out);
// n bars: round6(n pi / 4 d²).
double Bars_Area(int n, double d);
// n bundles of m bars: n pi / 4 (d sqrt m)², at least 0.
double Bundles_Area(double n, double m, double d);
// Bars over the width at spacing s: trunc(w / s + 1), at least 2 (also for
// a spacing of 0 or below).
int Bar_Count_For_Width(double width, double spacing);
// Gaps of at least gap between bars d over the width less the covers:
// trunc((w - d - 2 cover) / (gap + d)); 0 when gap + d exceeds that room.
int Bar_Gap_Count(double width, double cover, double gap, double d);
// Spacing of n bars on a circle of radius r: 2 r sin(pi / n); 1e100 for n < 1.
double Circle_Bar_Spacing(int n, double r);
// Spacing of n bars over the length: length / (n - 1); 1e100 for n < 2.
double Bar_Spacing_Of_Count(int n, double length);
// Bars of spacing s on a circle of radius r: trunc(pi / asin(s / 2r)); 0
// when s is not in (0, 2r].
int Circle_Bar_Count(double s, double r);

// An area in m² as the calculator shows it: "%6.2f cm²".
void Bar_Area_Text(double area, char (&text)[32]);

// The calculator sheet: the user enters the bars per diameter 6 .. 28 mm
// and reads each area and the total.  Returns the total in m² on
// "übernehmen", -1 on "abbrechen".
double Bar_Area_Sheet();
// For tests: counts 0 and the centre forgotten.
void Bar_Area_Sheet_Reset();
