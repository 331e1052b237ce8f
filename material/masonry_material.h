// Masonry material record and rule set.  Owns the module state
// Masonry_Norm_Selection (which rule set every masonry value is computed
// under: DIN 1053-100, EC 6 with the national rules of the active annex, or
// EC 6 with the recommended values), the record Masonry_Material that the
// design checks and listings work from, the index vocabularies and the
// routines that clear, check and derive that record.  The compressive
// strength is in material/masonry_strength.h, the other values in
// material/masonry_values.h.
#pragma once

struct EC6_Record;

// Index vocabularies (counts of each).
enum {
    MASONRY_SFK_COUNT = 12,       // strength classes "2" .. "60"
    MASONRY_MORTAR_COUNT = 8,     // "I" .. "LM36"
    MASONRY_KIND_COUNT = 5,       // unit kinds
    MASONRY_SORT_COUNT = 3,       // unit sorts
    MASONRY_DENSITY_COUNT = 14,   // density classes "0.4" .. "2.4"
};

// Mortar group indexes with rules of their own.
enum {
    MORTAR_I = 0,
    MORTAR_II = 1,
    MORTAR_IIa = 2,
    MORTAR_III = 3,
    MORTAR_IIIa = 4,
    MORTAR_DM = 5,
    MORTAR_LM21 = 6,
    MORTAR_LM36 = 7,
};
// Unit kinds and sorts.
enum {
    UNIT_CLAY = 0,
    UNIT_CALCIUM_SILICATE = 1,
    UNIT_LIGHTWEIGHT = 2,
    UNIT_CONCRETE = 3,
    UNIT_AERATED = 4,
};
enum { SORT_HOLLOW_BLOCK = 0, SORT_PERFORATED = 1, SORT_SOLID = 2 };

// Names by index; NULL for an index outside the vocabulary.
const char *Masonry_Sfk_Name(int sfk);
const char *Masonry_Mortar_Name(int mortar);
const char *Masonry_Kind_Name(int kind);
const char *Masonry_Sort_Name(int sort);
const char *Masonry_Density_Name(int density);

// Text fields of the record; every vocabulary name fits with its terminator.
enum { MASONRY_TEXT_SIZE = 20 };

struct Masonry_Material {
    int user_defined;   // nonzero: strengths given, indexes unused
    int catalogue_slot; // slot in the unit catalogue of its kind; -1 none
    int sfk;            // strength class index 0..11
    int mortar;         // mortar group index 0..7
    int unit_kind;      // 0..4
    int unit_sort;      // 0..2
    int density;        // density class index 0..13
    int bonded;         // "Verbandsmauerwerk"
    double gamma_M0;    // below 0.001: default
    double zeta;        // long-term factor; below 0.001: default
    double k0;          // factor on gamma_M0; below 0.001: default
    double phi_inf;     // final creep coefficient; below -0.001: the norm's value
    double lambda_c;    // slenderness up to which creep eccentricity is neglected
    double fk;          // characteristic compressive strength [MN/m²]
    double E;           // modulus of elasticity
    double fbk;         // unit compressive strength
    double fbt;         // unit tensile strength
    double fvk0;        // initial shear strength
    double fxk1;        // flexural strength, failure plane parallel to bed joints
    double fxk2;        // flexural strength, failure plane perpendicular to bed joints
    char sfk_text[MASONRY_TEXT_SIZE];
    char mortar_text[MASONRY_TEXT_SIZE];
    char kind_text[MASONRY_TEXT_SIZE];
    char sort_text[MASONRY_TEXT_SIZE];
    double gamma_M;     // k0 x gamma_M0
    double fd;          // zeta x fk / gamma_M
};

// Selects the rule set: code 22 selects EC 6 and keeps the active annex's
// EC 6 group (Get_EC6_Params), every other code DIN 1053-100.
void Select_Masonry_Norm(int code);

// 1: the explanation texts of Masonry_Fk are plain text for message boxes;
// 0: they carry listing markup.
void Set_Masonry_Plain_Text(int flag);

// Sets the forced-national flag: 1 when no record is selected or the
// record's national-rules flag is set, else flag.  Returns the new value.
int Force_National_Masonry_Rules(int flag);

// Clears the record (doubles 0, texts empty, ints 0, catalogue slot -1) and
// returns it; NULL for NULL.
Masonry_Material *Clear_Masonry_Material(Masonry_Material *material);

// The same clearing; 1 for a missing record, else 0.
int Reset_Masonry_Material(Masonry_Material *material);

// 1 when the record cannot be derived: a user-defined record that misses a
// value (Masonry_Missing_Values), or an indexed record with an index outside
// its range (or no record); else 0.
int Check_Masonry_Material(const Masonry_Material *material);

// The values a user-defined record lacks, as MASONRY_MISSING_ bits: f_k,
// E and f_bk must be above 0.001, except E under EC 6 with the recommended
// values, where a masonry without one takes K_E f_k (EN 1996-1-1 3.7.2,
// Masonry_Used_E_Modulus).  0 when nothing is missing.
enum { MASONRY_MISSING_FK = 0x1, MASONRY_MISSING_E = 0x2, MASONRY_MISSING_FBK = 0x4 };
int Masonry_Missing_Values(const Masonry_Material *material);

// Fills the derived values of the record from its indexes (or completes a
// user-defined one) under the rule set in force.  0 = done; 1 = refused
// (record left as it was) or fk = 0 (all other values written).
int Derive_Masonry_Material(Masonry_Material *material);

// The rule set as the value routines read it.
const EC6_Record *Masonry_Rule_Set();   // NULL = DIN 1053-100
int Masonry_Plain_Text();
int Masonry_Forced_National();
// EC 6 with national rules: a record is selected and its flag or the
// forced-national flag is set.
int Masonry_National_Rules();
// EC 6 and the record's own national-rules flag set (forced flag ignored).
int Masonry_Record_Flag();

// For tests: selects the given EC 6 group (NULL = DIN 1053-100) without
// going through the annex, so that a test can build the group itself.
void Use_Masonry_Rule_Set(const EC6_Record *record);

// For tests: back to the start of a run (DIN, both flags 0).
void Reset_Masonry_Norm_Selection();
