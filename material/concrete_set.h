// The concrete material set: the record in which the concrete library keeps
// concrete classes and reinforcing steels with all their derived design
// values (a header with the code family and partial factors, an array of
// concrete entries, an array of steel entries and a private copy of the EC 2
// group), its allocation, copy, normalisation and fill from class and steel
// indexes, and the temporary switch of a set to other partial factors.  The
// values come from material/concrete.h; the listing of a set is in
// material/concrete_listing.h.
//
// Owns the records Concrete_Material_Set, Concrete_Class_Entry and
// Steel_Entry, and the module-wide saved state of Switch_Material_Set (one
// set at a time, kept until Restore_Material_Set).
//
// Units as in material/concrete.h: MN/m², strains in per mille with
// compression negative, densities in kg/m³.
#pragma once

#include <cstdint>

struct EC2_Record;

enum { MATERIAL_NAME_SIZE = 24 };

// One concrete of a set.  The fields marked unused are kept for the layout
// of the record; the library clears them and gives them no meaning.
struct Concrete_Class_Entry {
    int32_t class_index;   // concrete table index; 30 user-defined
    int32_t lightweight;
    double fck;
    double unused_a;
    double eps_c2;         // eps_c1 under nonlinear analysis
    double eps_c2u;        // eps_c1u under nonlinear analysis
    double n;
    double e;
    double density;
    double fctm;
    double fcm;
    double shrinkage_strain;   // negative; set by Switch_Material_Set
    double unused_b[2];
    double creep;              // creep coefficient phi, given by the caller
    double shrinkage_value;    // positive, given by the caller
    int32_t unused_ints[3];
    double unused_reals[6];
    char name[MATERIAL_NAME_SIZE];
    double fcd;
    double eta1;               // lightweight factor
    double fctk005;            // 0.7 fctm
    double unused_c[2];
    double alpha;              // long-term factor alpha_cc or alpha_lcc
    int32_t last_int;          // cleared by the fill, kept by the switch
};

// One reinforcing steel of a set.
struct Steel_Entry {
    int32_t steel_index;   // steel table index; 13 user-defined
    double fyk_first;
    double fyk;            // the one listed and used for fyd
    double ftk;
    double cleared;
    double eps_uk;         // per mille
    double eps_sd;         // design steel strain, per mille
    double es;
    double unused;
    char name[MATERIAL_NAME_SIZE];
    double fyd;
    double ftd;
};

// Design situations of a set.
enum { SET_SITUATION_PERSISTENT = 0, SET_SITUATION_ACCIDENTAL = 1, SET_SITUATION_USER = 2 };

struct Concrete_Material_Set {
    int32_t new_codes;      // 0 DIN 1045 (7.88) with B classes, 1 the newer codes
    int32_t newer_edition;  // DIN 1045-1 and the DIN reports in their newer editions
    int32_t onorm;          // ÖNORM B 4700
    int32_t en_1992_1_1;
    int32_t en_1992_2;      // bridges
    int32_t situation;      // SET_SITUATION_*
    int32_t caller_a;       // kept for the caller: cleared and copied only
    int32_t caller_b;
    double gamma_c;
    double gamma_s;
    int32_t calc_mode;      // read only by Switch_Material_Set
    double mode_value;      // modular ratio Es/E of calculation mode 3
    int32_t concrete_count;
    int32_t steel_count;
    Concrete_Class_Entry *concrete;
    Steel_Entry *steel;
    EC2_Record *ec2;        // the set's own group
    int32_t nonlinear;
    double xi_lim;          // limiting relative depth of the compression zone
};

// Norm code of the set for material/concrete.h: old codes 0, EN 1992-1-1 or
// EN 1992-2 4, ÖNORM 3, otherwise 1 (DIN 1045-1).
int Material_Set_Norm_Code(const Concrete_Material_Set *set);

// Zeroes the header's flags, ints and reals (not the counts and pointers)
// and every entry (names empty).  Returns set; NULL gives NULL.
Concrete_Material_Set *Clear_Material_Set(Concrete_Material_Set *set);

// Zeroes counts and pointers without releasing the arrays, then clears as
// Clear_Material_Set.  For a set that was copied bytewise or never
// allocated.  Returns set; NULL gives NULL.
Concrete_Material_Set *Reset_Material_Set(Concrete_Material_Set *set);

// Releases the two arrays and the EC 2 group; pointers NULL and counts 0, so
// that a later fill or listing of the set sees no entries.  NULL: nothing.
void Free_Material_Set(Concrete_Material_Set *set);

// Releases the old arrays and allocates zeroed arrays of the counts and a
// zeroed EC 2 group (Init_EC2_Params(1)); the set is then cleared.  0 done;
// 1 for a NULL set, a negative count or a failed allocation (the set then
// holds no arrays and counts 0).
int Allocate_Material_Set(Concrete_Material_Set *set, int concrete_count, int steel_count);

// Index, name and every real of one steel entry.
void Copy_Steel_Entry(const Steel_Entry *source, Steel_Entry *destination);

// Allocates destination with the source's counts and copies every header
// field, every entry and the EC 2 group.  0 done; 1 when an argument is NULL
// or the allocation failed.
int Copy_Material_Set(const Concrete_Material_Set *source, Concrete_Material_Set *destination);

// Brings flags, factors, classes, densities and steel indexes into their
// ranges (the rules of the code family) so that every table read later is
// in range.  Returns 0.
int Normalise_Material_Set(Concrete_Material_Set *set);

// x, or the limit of the relative depth of the compression zone of the first
// concrete entry when x is below 0.001 or above it.  x itself for old codes
// or a set without concrete.
double Xi_Limit(const Concrete_Material_Set *set, double x);

// Normalises the set and derives every value from the indexes and the given
// values.  take_annex nonzero (EN 1992 sets): the set's group becomes a copy
// of the active annex's, or the built-in German group while no annex is
// active.  0 done; 1 when a steel's design strain had to be limited to its
// eps_uk by more than 0.001.
int Fill_Material_Set(Concrete_Material_Set *set, int take_annex);

// kind 0: the first concrete entry gets fck a, alpha b/a (0 for a of 0),
// eps_c2 c, eps_c2u d, n e, E f, fctm g, fcd 0, fcm 0.  kind 1: steel entry
// i gets both fyk a, ftk b, eps_uk d, Es e, and fyd, ftd cleared.  Other
// kinds, missing entries and a NULL set: nothing.
void Set_Material_Entry(Concrete_Material_Set *set, int kind, int i, double a, double b, double c, double d, double e,
                        double f, double g);

// Switches the set to other partial factors (mode 1: those of the
// serviceability limit state with alpha 1.0; otherwise gamma_c_a and
// gamma_s_a) and recomputes the first concrete entry for the set's
// calculation mode.  The first switch saves the values it changes; they stay
// saved until Restore_Material_Set.  1 done; 0 when the save could not be
// allocated (the set is then unchanged).
int Switch_Material_Set(Concrete_Material_Set *set, double gamma_c_a, double gamma_s_a, int mode);

// Writes the saved values back, refills the set (Fill_Material_Set(set, 0))
// and forgets the save: 1.  0 when nothing was saved.
int Restore_Material_Set(Concrete_Material_Set *set);
