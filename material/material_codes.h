// The material code library: the older family of concrete and
// reinforcing-steel records of the engineering library, in kN/m² with
// strains as plain numbers (not per mille), compression negative.  Grade
// records of DIN 1045 (7.88) (B classes, BSt steels) and of the newer codes
// (C12/15 .. C100/115, LC12/13 .. LC60/66, B500A and B500B), their records
// in the versioned token file (common/token_file.h), moduli and tensile
// strengths in kN/m², and the partial factors of the active annex's EC 2
// group.
//
// Owns the records DIN1045_Concrete_Record, DIN1045_Steel_Record,
// Concrete_Grade_Record, Steel_Grade_Record and Annex_Factors, and the
// module copy of the annex factors (as last loaded by Load_Annex_Factors).
#pragma once

#include <cstdint>

struct DIN1045_Concrete_Record {
    char name[24];
    double beta_wn;     // nominal strength
    double beta_r;      // design strength
    double tau_011;     // shear stress limits
    double tau_012;
    double tau_02;
    double tau_1_good;      // bond stress, good bond
    double tau_1_moderate;  // bond stress, moderate bond
    double eb;
};

struct DIN1045_Steel_Record {
    char name[24];
    double beta_s;        // yield strength
    double strain_limit;  // 0.005
    double factor;        // 1.01, 1.3, 1.4; no reader of the library uses it
    double es;
};

enum { GRADE_NAME_SIZE = 56, GRADE_NAME_MAX = 50, CONCRETE_GRADE_COUNT = 15, LC_GRADE_COUNT = 11 };

struct Concrete_Grade_Record {
    char name[GRADE_NAME_SIZE];  // at most 50 characters
    double fck;
    double alpha;       // 0.85 normal, 0.8 lightweight
    double eps_c1;
    double eps_c1u;
    double eps_c2;
    double eps_c2u;
    double n;
    int32_t lightweight;
    double density;     // kg/m³
    int32_t flag;       // 1 after every initialisation; no reader uses it
    double e;           // Ecm
};

struct Steel_Grade_Record {
    char name[GRADE_NAME_SIZE];
    double fyk;
    double ftk;
    double eps_uk;
    double es;
};

// Partial factors of the active annex: index 0 persistent and transient,
// 1 accidental, 2 earthquake, 3 fatigue, 4 accidental again.
enum Annex_Situation {
    ANNEX_SITUATION_PERSISTENT = 0,
    ANNEX_SITUATION_ACCIDENTAL = 1,
    ANNEX_SITUATION_EARTHQUAKE = 2,
    ANNEX_SITUATION_FATIGUE = 3,
    ANNEX_SITUATION_ACCIDENTAL_AGAIN = 4,
};
enum { ANNEX_SITUATIONS = 5, ANNEX_FACTORS = 9 };
struct Annex_Factors {
    int32_t header;
    double gamma_c[ANNEX_SITUATIONS];
    double factor[ANNEX_FACTORS];  // gamma_s[5], gamma_c,ser, gamma_s,ser, alpha_cc, alpha_lct
};

// --- DIN 1045 (7.88) ---------------------------------------------------------

// Fills the record with class 0..4 (B15 .. B55; above 4 B55, below 0 B15)
// and returns the class + 5.
int Init_DIN1045_Concrete(DIN1045_Concrete_Record *record, int class_index);
// Tells on standard output that a free concrete is not possible and fills
// B25.  Returns 1.
int Default_DIN1045_Concrete(DIN1045_Concrete_Record *record);
int DIN1045_Concrete_Hook();
int DIN1045_Steel_Hook();
// Grade 0..2 (BSt 220/340, BSt 420 S, BSt 500 S; above 2 the last, below 0
// the first).
void Init_DIN1045_Steel(DIN1045_Steel_Record *record, int grade);
// Tells on standard output that a free steel is not possible and fills BSt
// 500 S.  Returns 1.
int Default_DIN1045_Steel(DIN1045_Steel_Record *record);

// -a b / c when |c| >= 0.00001, else 0.
double Guarded_Negative_Ratio(double a, double b, double c);

// --- Grades of the newer codes -----------------------------------------------

// Overwrites the record with grade 0..14 (C12/15 .. C100/115, with
// lightweight nonzero LC12/13 .. LC60/66 and the density given; empty names
// for lightweight grades 11..14).  A grade outside 0..14 sets only the
// lightweight flag and the density.  A caller that needs the old values
// keeps a copy.
void Init_Concrete_Grade(Concrete_Grade_Record *record, int grade, int lightweight, double density);
// Name (at most 50 characters) and every value; returns the source's flag.
int Copy_Concrete_Grade(Concrete_Grade_Record *destination, const Concrete_Grade_Record *source);
// eps_c1 and eps_c1u of DIN 1045-1 Tab. 9 interpolated linearly in fck.
void Interpolate_Nonlinear_Strains(double *eps_c1, double *eps_c1u, double fck);
// A B class (0..4, clamped) as a grade record: "B25 (nicht mehr genormt!)",
// fck = 0.78125 beta_WN.
void Init_Old_Concrete_Grade(Concrete_Grade_Record *record, int class_index);
// A BSt steel (0..2, clamped) as a grade record.
void Init_Old_Steel_Grade(Steel_Grade_Record *record, int grade);
// Overwrites the record with steel grade 0 (B500A) or 1 (B500B); other
// grades leave it unchanged.  The short form names them "B500A", "B500B".
void Init_Steel_Grade(Steel_Grade_Record *record, int grade);
void Init_Steel_Grade_Short(Steel_Grade_Record *record, int grade);

// Records in the versioned token file.  The writers write one record at the
// token file's output stream (Write_Data_Version; structure version 1.2 for
// concrete, 1 for steel); 0 done, 1 when a write failed or the name could
// not be read back (a leading '#', a control byte).  The readers read one
// record at its input stream (Read_Data_Version), of any version up to the
// newest; a record without a version line is version 0.  1 when an item is
// missing, is not a whole finite number (nan and inf are refused) or integer,
// the name is longer than 55 bytes, or the version is refused (with the
// token file's message); the record is then partly filled and closed again,
// and the caller abandons the file.  0 done.
int Write_Concrete_Grade(const Concrete_Grade_Record *record);
int Read_Concrete_Grade(Concrete_Grade_Record *record);
int Write_Steel_Grade(const Steel_Grade_Record *record);
int Read_Steel_Grade(Steel_Grade_Record *record);

// --- Values in kN/m² -----------------------------------------------------------

double Lightweight_Eta1(double density);
double Concrete_Fctm_KN(double fck, double density);
double Concrete_Fctk005_KN(double fck, double density);
// Strength development factor exp(s (1 - sqrt(28 / t))) of cement kind
// 1, 2, 3 (s 0.38, 0.25, 0.2; other kinds 0.21); 1.0 for t up to 1.
double Concrete_Beta_Cc(double t, int cement);
double Concrete_Ec0m(double fck);
double Concrete_Ecm(double fck);
// gamma_c of situation 1 (1.3), 4 (1.0) or any other (1.5), raised for
// high-strength concrete.
double Concrete_Gamma_C_KN(double fck, int situation);
double Steel_Gamma_S(int situation);

// --- Partial factors of the active annex ---------------------------------------

// Copies the factors of the active annex's EC 2 group into the module copy.
void Load_Annex_Factors();
// The module copy as last loaded; an index outside the table gives 0.
double Annex_Gamma_C(int i);
double Annex_Factor(int i);
// Both load the factors first.
const Annex_Factors *Annex_Factor_Block();
int Annex_Factor_Header();
// x alpha_cc / gamma_c[i] after loading; 0 for an index outside 0..4.
double Annex_Design_Strength(double x, int i);
