// The plausible ranges of the wall's inputs: one table that the sheets and
// the calculation's input check both read.  A field refuses at once what
// lies outside its range (with the note of the gui layer: the field, what
// was typed, the range, the value that stays), and the input check refuses
// a stored value outside it with an input-error line, so that what cannot
// be typed cannot be calculated either.  The physical bounds of
// input_check.h, much wider, stay for what no wall holds: a damaged file.
//
// Owns: the table (constant data).
#pragma once

struct Wall_Model;

// What a range is for.
enum Plausible_Kind {
    PLAUSIBLE_STOREY_HEIGHT,        // storey heights
    PLAUSIBLE_THICKNESS,            // wall and slab thicknesses, bearing depths
    PLAUSIBLE_SPAN,                 // Feld 1, Feld 2, Kragarm
    PLAUSIBLE_WALL_LENGTH,          // the wall's length and the slab's width
    PLAUSIBLE_LOAD_LENGTH,          // load-introduction lengths (l_y, l_z), beam spacing
    PLAUSIBLE_LOAD_HEIGHT,          // heights h of the horizontal loads
    PLAUSIBLE_BEAM_SIZE,            // web or pad height, bearing widths
    PLAUSIBLE_BEAM_OFFSET,          // a_1, from the wall's left end
    PLAUSIBLE_UNIT_WEIGHT,          // unit weights of wall and slab
    PLAUSIBLE_PAD_STRENGTH,         // f_k of a load pad
    PLAUSIBLE_E_MODULUS,            // E of the slab
    PLAUSIBLE_AREA_LOAD,            // slab loads q, transverse wind
    PLAUSIBLE_LINE_LOAD,            // head loads, perpendicular loads, longitudinal wind
    PLAUSIBLE_POINT_LOAD,           // beam loads F_z, parallel loads F_x
    PLAUSIBLE_HEAD_ECCENTRICITY,    // e_z of a head load (m), within the wall's thickness
    PLAUSIBLE_BEAM_ECCENTRICITY,    // e_uz of a beam (cm), within the wall's thickness
    PLAUSIBLE_KINDS
};

// One row of the table.  limit is the largest magnitude in the unit; for
// an eccentricity it is the share of the designed wall's thickness
// (0.5: the load stays within the wall), in the unit by cm_to_unit.
struct Plausible_Bound {
    Plausible_Kind kind;
    const char *unit;       // code page 437
    double limit;
    int both_signs;         // 1: -limit .. limit, 0: 0 .. limit
    int of_thickness;       // 1: limit times the designed wall's thickness
    double cm_to_unit;      // of_thickness: the thickness (cm) in the unit
};
extern const Plausible_Bound PLAUSIBLE_BOUNDS[PLAUSIBLE_KINDS];

// The range of a kind for the wall (the eccentricities from the thickness
// of the wall its situation designs).
struct Plausible_Range {
    double min, max;
    const char *unit;
};
Plausible_Range Plausible(Plausible_Kind kind, const Wall_Model &model);

// The thickness (cm) of the wall that the model's situation designs; 0 for
// a situation outside 0..8.
double Designed_Wall_Thickness(const Wall_Model &model);
