// The host program's interface to the design-check framework: file names,
// switches of the listing and of the calculation input, the feature flags,
// the collective limit and its warning, extra manager buttons, queries of
// the timber settings and of the checks, the translation between option
// values and calculation-input positions, the renumbering of host objects,
// the concrete factor file and the release of everything.  The factor
// file's name is set by Set_Factor_File_Name (checks/factor_tables.h), the
// catalogue's by Set_Catalogue_File_Name (checks/check_catalogue.h),
// Count_Checks_Of_Type lives with the list (checks/check_list.h).
//
// Module state owned here: the listing switches, the
// collective limit with its program name, the new-check generation-rule
// switch and the manager buttons.
#pragma once

#include "checks/calc_input.h"  // linear_calc
#include "checks/check_list.h"


// What the listing of the design checks prints.
struct Check_Listing_Switches {
    int options_part;      // the option graphic of each check (1)
    int rules_part;        // extremal rules, collectives, generation rules (1)
    int objects_part;      // the check's objects through the host's hook (1)
    int collective_table;  // a check's collectives as one table (1)
    int bookmarks;         // headings become bookmarks (0)
    char heading_prefix[44];  // at most 43 characters ("")
};
const Check_Listing_Switches &Get_Check_Listing_Switches();

void Set_Listing_Parts(int options, int rules, int objects);
void Set_Collective_Table_Listing(int flag);
// The prefix (NULL as "") is cut to 43 characters.
void Set_Listing_Bookmarks(int flag, const char *prefix);
void Set_Linear_Calculation(int flag);
void Set_Check_Feature_Flags(int flags);

enum { LIMIT_PROGRAM_NAME_MAX = 43 };
// limit -1: none.  The name (NULL as "") is cut to 43 characters.
void Set_Collective_Limit(int limit, const char *program_name);
int Get_Collective_Limit();
const char *Get_Limit_Program_Name();

void Set_New_Check_Generation_Rule(int flag);
int Get_New_Check_Generation_Rule();

// One extra button of the manager dialog.
enum { MANAGER_BUTTON_LIMIT = 4, MANAGER_BUTTON_PICTURE_MAX = 50, MANAGER_BUTTON_TOOLTIP_MAX = 87 };
struct Manager_Button {
    char picture[MANAGER_BUTTON_PICTURE_MAX + 1];
    char tooltip[MANAGER_BUTTON_TOOLTIP_MAX + 1];
    void (*callback)();
};
// Appends a button (texts cut to 50 and 87 characters, NULL as ""): 1, or
// 0 when four exist already.
int Add_Manager_Button(const char *picture, const char *tooltip, void (*callback)());
int Manager_Button_Count();
const Manager_Button *Get_Manager_Button(int index);  // NULL outside 0..count - 1

// The timber material factors of Global_Check_Settings (each out may be
// NULL): persistent, earthquake, accidental.
void Get_Timber_Gamma_M(double *persistent, double *earthquake, double *accidental);

// The places of the timber settings of Global_Check_Settings, so that the
// host reads and changes them (each out may be NULL): service class, the
// standard switches of gamma_M, kmod and the deflection limits, gamma_M
// persistent, earthquake, accidental, kmod (five values), k_def and the
// six deflection limits.
void Get_Timber_Settings(int **service_class, int **gamma_m_standard, int **kmod_standard, int **deflection_standard,
                         double **gamma_m_persistent, double **gamma_m_earthquake, double **gamma_m_accidental,
                         double **kmod, double **k_def, double **deflection_0, double **deflection_1,
                         double **deflection_2, double **deflection_3, double **deflection_4, double **deflection_5);

// Over all checks by their type's calc_mode: 1 counts linear, 2 nonlinear,
// 3 both, others (and checks without type) none.
void Count_Check_Kinds(int *linear, int *nonlinear);

// 1 when automatic extremal rules apply to the check: feature flag 32, an
// ultimate Eurocode type with linear calculation that is not 81, 82, 43 or
// 224, and automatic situations chosen; 0 otherwise (NULL, no type).
int Auto_Rules_Apply(const Design_Check_Record *check);

// Option values of a check of the type into calculation-input positions:
// out[p - 1] = the value of the first check box or radio button with id p
// among the first min(option count, value count) options; the rest 0.
// Returns the last position given a value minus one (0 for none, an
// unknown type or no catalogue).
int Option_Values_To_Positions(int type_id, const int *values, int value_count, int *out, int out_count);
// The way back: out (out_count entries) cleared, then each position p
// written to the first check box or radio button with id p among the first
// m = min(option count, out count) options.  Returns m (0 for an unknown
// type or no catalogue).
int Positions_To_Option_Values(int type_id, const int *positions, int position_count, int *out, int out_count);

// Renumbers host objects in the listed-number slots (mode 2) of every check
// whose slot is of that object kind (every slot for a negative kind):
// without finish old becomes -new, with finish every number its absolute
// value.  One call per changed number and a finishing call let a new number
// equal another object's old one.
void Renumber_Check_Objects(int old_number, int new_number, int finish, int object_kind);

// Counts the load collectives (each check's collectives, the found counts
// of its generation rules as absolute values, since a stopped run stores
// its count negated, and 1 per check) and warns with a box when the count
// exceeds the collective limit.  Nothing without a limit or checks.
// Returns the count (0 when nothing was counted).
int Check_Collective_Limit();

// With feature flag 4: writes the DIN 1045-1 factors into the file of the
// first four characters of name + "_KVO.EIN".  1 when written, 0 when not
// (no flag, NULL name, file not opened or a stream error).
int Write_Concrete_Factor_File(const char *name);

// Discards every design check and the catalogue (read again on next use).
void Release_Check_Framework();

// Every switch of this module at its start value (for tests).
void Reset_Host_Interface_For_Tests();
