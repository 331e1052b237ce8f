// Masonry values beside the compressive strength: modulus of elasticity,
// unit strengths, initial shear and flexural strengths, creep values,
// partial and long-term factors, the factor for small cross-sections, the
// minimum load of a basement wall and the strengths of approved clay
// products.  Each routine reads the rule set of material/masonry_material.h
// at every call; an index outside its vocabulary gives 0.
#pragma once

// E = fk x the factor of the unit kind (DIN 1053-100, or EC 6 national
// rules); 0 under EC 6 with recommended values and for an unknown kind.
double Masonry_E_Modulus(double fk, int unit_kind);

// K_E of E = K_E fk (EN 1996-1-1 3.7.2, recommended value).
constexpr double MASONRY_K_E = 1000.0;

struct Masonry_Material;

// The modulus of elasticity that a check or a stiffness uses: the
// material's own E when it gives one (above 0), else K_E x its fk (EC 6
// with the recommended values gives no E of its own); 0 when the material
// has no fk above 0 either.  Every reader of a masonry's E goes through
// this, so that the buckling check, the node moments and the listings work
// with the same value.
double Masonry_Used_E_Modulus(const Masonry_Material &material);

// The group of masonry units (EN 1996-1-1 3.1.1) of a unit kind and sort:
// Group 1 for solid units and every aerated-concrete unit, Group 2 or 3
// for vertically perforated and hollow units; unknown for a kind or sort
// outside the vocabularies.  Only Group 1 masonry takes the enhancement of
// a concentrated load (EN 1996-1-1 6.1.3(3)).
enum { UNIT_GROUP_UNKNOWN = 0, UNIT_GROUP_1 = 1, UNIT_GROUP_2_OR_3 = 2 };
int Masonry_Unit_Group(int unit_kind, int unit_sort);

// fbk: DIN the class value 2 .. 60; national rules fb 2.5 .. 75;
// recommended values 0.
double Masonry_Unit_Strength(int sfk);

// fbt from fbk by unit sort; for aerated units under national rules
// fbk x 0.0656 / (sqrt(0.04 fbk) + 0.7).  Recommended values: 0.
double Masonry_Unit_Tensile_Strength(int unit_sort, double fbk, int unit_kind);

// Initial shear strength fvk0 by mortar group; recommended values: 0.
double Masonry_Fvk0(int mortar);

// Flexural strengths; the tabled values only under EC 6 with the record's
// national-rules flag 0, else 0.
double Masonry_Fxk1(int unit_kind, int mortar);
double Masonry_Fxk2(int unit_kind, int mortar);

// Final creep coefficient; *lambda_c (may be NULL) receives the slenderness
// up to which creep eccentricity is neglected (0 first, and for an unknown
// kind, which returns 0).
double Masonry_Creep_Values(int unit_kind, int mortar, double *lambda_c);

// Factor for small cross-sections of area A [m²]: DIN 1.25; EC 6 the larger
// of 1 and 1 / (3 A + 0.7) for A above 0.001, else 1.
double Small_Section_Factor(double area);

// The design situations of gamma_M and zeta; the numbers are those of the
// design options' gamma_situation, which the model file stores.
enum Masonry_Situation {
    MASONRY_SITUATION_PERSISTENT = 0,   // persistent and transient
    MASONRY_SITUATION_ACCIDENTAL = 1,
    MASONRY_SITUATION_SEISMIC = 2,
    MASONRY_SITUATION_TYPED = 3,        // gamma_M as the user typed it
};

// gamma_M of design situation 0 persistent, 1 accidental, 2 seismic; a
// situation above 2 returns x; a negative one the serviceability value.
double Masonry_Gamma_M(int situation, double x);

// zeta of design situation 0..2 (0.85, 1.0, 1.0; 1.0 throughout under EC 6
// with the record flag 0); any other situation returns x.
double Masonry_Long_Term_Factor(int situation, double x);

// Minimum vertical load [kN/m] of a basement wall of thickness d [mm] with
// backfill height h_e [m], interpolated in the table and held to its edges.
double Basement_Wall_Min_Load(double d, double h_e);

// fk of an approved clay product (slots 19..27) for SFK index 1..5; else 0.
double Masonry_Table_Strength(int clay_slot, int sfk);

// Coefficient by unit kind (0.1, 0.1, 0.2, 0.2, 0.25); 0 for an unknown kind.
double Masonry_Kind_Coefficient(int unit_kind);

// Unit weight [kN/m³] by density class, 1 less for thin-bed and lightweight
// mortar on classes up to "1.4"; a class outside 0..13 gives 0 (-1 for a
// negative class with such mortar).
double Masonry_Unit_Weight(int density, int mortar);
