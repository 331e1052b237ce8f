// Concrete and reinforcing-steel values: characteristic strengths, moduli
// of elasticity, stress-strain parameters, tensile strengths, partial
// factors and names of a concrete class or a reinforcing steel, selected by
// a norm code and a table index.  Pure functions over the constant tables of
// material/concrete.cpp; no state but the name tables.
//
// Units: MN/m², strains in per mille with compression negative, densities
// in kg/m³ (below 2001 = lightweight concrete), unit weights in kN/m³.
#pragma once

#include <array>

struct EC2_Record;

// Norm codes that change results here (the standard codes of the standards
// list).  A negative code takes the EN 1992-1-1 formulas where a function
// tests for it.
enum {
    NORM_DIN_1045 = 0,    // B classes, tabulated values
    NORM_DIN_1045_1 = 1,
    NORM_ONORM_B4700 = 3,
    NORM_EN_1992_1_1 = 4,
    NORM_EC2_21 = 21,     // treated like 4 for partial factors
};

// Concrete table index: 0..4 B15 .. B55, 5..19 C12/15 .. C100/115 (with the
// lightweight flag 5..15 LC12/13 .. LC60/66), 20..29 Austrian classes,
// 30 user-defined.  Steel table index: 0..12 by name, 13 user-defined.
enum {
    CONCRETE_B_COUNT = 5,
    CONCRETE_TABLE_COUNT = 30,
    CONCRETE_USER_DEFINED = 30,
    CONCRETE_LC_NAME_COUNT = 13,
    STEEL_TABLE_COUNT = 13,
    STEEL_USER_DEFINED = 13,
};

// Name tables (leading blank as the listings print them), made from the
// class and steel rows of material/concrete.cpp; the class lists of
// material/class_lists.h offer these same texts.
extern const std::array<const char *, CONCRETE_TABLE_COUNT> Concrete_Names;      // " B15" .. " Ö-B60"
extern const std::array<const char *, CONCRETE_LC_NAME_COUNT> Concrete_LC_Names; // " LC12/13" .. " LC80/88"
extern const std::array<const char *, STEEL_TABLE_COUNT> Steel_Names;            // " BSt 220/340" .. " Ö-BSt 600"
// B classes (index 0..4): design strength beta_R and E modulus Eb of DIN
// 1045 (7.88); 0 outside.
double Concrete_B_Beta_R(int index);
double Concrete_B_Eb(int index);
// fck,cube of the LC classes by their position 0..12 in Concrete_LC_Names;
// 0 outside.
double Concrete_LC_Fck_Cube(int lc_index);
// fck,cube of table indexes 5..29 (entry index - 5); 0 outside.
double Concrete_Fck_Cube(int index);

// flag 0: beta_WN of the B classes (0..4), else 0.  Flag nonzero: the new
// strengths of the B classes, the fck table for 5..29, 0 from 30 on.
// A negative index gives 0.
double Concrete_Fck(int flag, int index);

// Mean strength fcm by the rule of the norm (fck below 12 unchanged).
double Concrete_Fcm(int norm, double fck, double density);

// Secant modulus E; *second (may be NULL) receives the tangent value.
double Concrete_E_Modulus(int norm, int index, double fck, double density, double *second = nullptr);

// Tangent modulus.
double Concrete_E_Tangent(int norm, int index, double fck, double density);

// Ratio of secant to tangent modulus.
double Concrete_Alpha_E(int norm, double fcm);

// The design situations of Concrete_Partial_Factors; any other number is
// the serviceability state.
enum Concrete_Situation {
    CONCRETE_SITUATION_PERSISTENT = 0,   // persistent and transient
    CONCRETE_SITUATION_ACCIDENTAL = 1,
    CONCRETE_SITUATION_GIVEN = 2,        // the factors handed in stay (DIN 1045-1 divides gamma_c)
};

// Partial factors gamma_c and gamma_s of design situation 0 persistent and
// transient, 1 accidental, 2 (both left as they are, DIN 1045-1 divides
// gamma_c), others serviceability.  group (may be NULL) is the EC 2 group
// for norm codes 4 and 21.
void Concrete_Partial_Factors(int norm, double fck, int situation, double *gamma_c, double *gamma_s,
                              const EC2_Record *group);

// gamma_c of plain concrete by kind (0, 1, 2, other).
double Plain_Concrete_Gamma_C(int kind, double fck, double given);

// Design shear stress tau_d: Austrian classes from the table, else
// 0.09 fck^(1/3).
double Concrete_Tau_D(int index, double fck);

// Position 0..24 (table index - 5) of the class with this fck.
int Concrete_Index_By_Fck(double fck);

// B class 0..4 of a nominal strength.
int B_Class_Index_By_Strength(double beta);

// Plasticity number k of the nonlinear stress-strain curve.
double Concrete_Plasticity_K(int norm, double fcm, double e, double eps_c1);

// Strains of the parabola-rectangle (eps_c2, *eps_c2u), bilinear (eps_c3,
// *eps_c3u) and nonlinear (eps_c1, *eps_c1u) curves; the out-parameters may
// be NULL.
double Concrete_Parabola_Strains(int norm, int index, double fck, double density, double *eps_c2u);
double Concrete_Bilinear_Strains(int norm, int index, double fck, double density, double *eps_c3u);
double Concrete_Nonlinear_Strains(int norm, int index, double fck, double density, double *eps_c1u);

// Exponent n of the parabola.
double Concrete_Exponent_N(int norm, int index, double fck);

// Mean tensile strength fctm; given is returned where the norm has none.
double Concrete_Fctm(int norm, int index, double fck, double density, double given);
double Concrete_Fctm_Scaled(int norm, int index, double fck, double density, double given);

// Further formulas of the library without a caller: 40000 (1 - e^(-x/2.7))
// and a factor chosen by two flags.
double Concrete_Exponential_Curve(double x);
double Concrete_Factor_By_Flags(int a, int b);

// Unit weight: lightweight density / 100, else 24; plus 1 unless plain.
double Concrete_Unit_Weight(int plain, int lightweight, double density);

// Steel values by steel index 0..12; outside: fyk 0, Es 0, ductility 0, and
// Steel_Ftk returns fyk with *eps_uk untouched.
double Steel_Fyk(int index);
double Steel_Ftk(int index, double fyk, double *eps_uk);
double Steel_Es(int index);
double Steel_High_Ductility(int index);

// Names: 0..29 the class names, 30 "frei", otherwise "".  Steel: 0..12 the
// names, 13 "Biegebemessung" (flag nonzero) or "frei", otherwise "".
const char *Concrete_Class_Name(int index);
const char *Steel_Name(int index, int flag);
