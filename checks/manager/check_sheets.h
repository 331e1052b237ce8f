// Two sheets of the design-check manager: the new-check sheet, which makes
// one design check with its first extremal rule, its automatic rules or a
// standard generation rule, and the sheet "Allgemeine Nachweiseinstellungen"
// of the model-wide Global_Check_Settings (checks/check_settings.h), whose
// sections the host chooses by Check_Feature_Flags.
//
// The manager's tree, its panels and the catalogue's type sheets are the
// manager's: these sheets reach them through Check_Sheet_Hooks, which
// Manage_Checks fills while it runs; without a hook (a sheet opened outside
// the manager) the step is left out.
//
// Module state owned here: the hooks, the new-check sheet's centre and the
// open state of the settings sheet's sections (both live for the run).
#pragma once

#include "checks/check_list.h"
#include "checks/manager/check_type_sheets.h"  // Filtered_Check_Type

struct Check_Sheet_Hooks {
    // The catalogue's type tree sheet (used when the catalogue has a valid
    // "#STRUCTURE"): the chosen type, NULL for none (nothing is made).
    const Check_Type_Record *(*choose_type)();
    // Draws the description of the type into the sheet's rectangle.
    void (*describe_type)(const Check_Type_Record *type, int x1, int y1, int x2, int y2);
    // Before the checks are re-sorted: the tree lets go of its items.
    void (*detach_tree)();
    // After a check was made: the tree rebuilt with the check in view and
    // its panel open.
    void (*show_new_check)(Design_Check_Record *check);
    // After the settings changed: the open extremal-rule panel and the
    // current check's type panel redrawn.
    void (*settings_changed)();

    // The manager's flags (its args, Check_Manager_Flag).
    unsigned manager_flags;
    // The overview of the generated collectives.
    void (*show_collective_overview)();
    // After a generation was adopted or stored: the tree rebuilt with the
    // rule (or else the check) in view and its panel open.
    void (*refresh_after_generation)(Design_Check_Record *check, Generation_Rule_Record *rule);
};
extern Check_Sheet_Hooks Manager_Sheet_Hooks;

// The sheet "einen neuen Nachweis hinzufügen" (or the catalogue's tree
// sheet), then Make_New_Check; on success the new check is Current_Check.
void Add_New_Check();

// The number the sheet proposes: one more than the highest number of the
// checks, 1 without checks.
int Proposed_Check_Number();

// Filtered_Check_Type (the index-th type the host's filter lets pass) is in
// checks/manager/check_type_sheets.h.

// Makes the check of the type with the number (truncated; below 1 a box
// and 1) and the name (the type's name when it holds only blanks or is
// NULL; apostrophes become backquotes, cut to 50): options and object modes
// from the type's defaults, active, and its first rules: the automatic
// rules where they apply, else one standard extremal rule
// "Standardkombination" when the type allows rules in Current_Calc_Mode,
// else the standard generation rule, run once, when new checks get one
// (Set_New_Check_Generation_Rule).  The list is re-sorted by number.  The
// check becomes Current_Check; NULL when it cannot be allocated (after
// its box).  An extremal rule that cannot be allocated leaves the check
// without rule, after the box "Extremierung kann nicht erzeugt werden!".
Design_Check_Record *Make_New_Check(const Check_Type_Record *type, double number, const char *name);

// The sheet "Allgemeine Nachweiseinstellungen"; nothing when
// Check_Feature_Flags are 0.  The sheet works on a copy: OK stores it (and
// refreshes the checks), cancel changes nothing.
void Edit_Global_Check_Settings();

// Forget the hooks and the new-check sheet's centre; put the settings
// sheet's sections back to their open state at the start of a run.
void Reset_New_Check_Sheet();
void Reset_Settings_Sheet();
