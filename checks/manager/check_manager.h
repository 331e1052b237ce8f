// The design-check manager "Verwaltung der Nachweise": the sheet with the
// button bar, the tree of the checks and the panel area, and the command
// loop that writes the panels' edits into the records of the checks, reads
// the two factor tables back, duplicates collectives and opens the sheets
// and dialogs of the buttons.  Edits change the records at once; leaving
// with the cancel button keeps them (it only returns 0).
//
// The new-check sheet, the settings sheet, the consistency dialog, the
// object selection and the generation dialog are reached through
// Manage_Checks_Hooks, which hold those routines from the start; a host
// that takes one out sets its hook NULL, and its button then answers with
// a box saying that the function is not available and changes nothing.
// While it runs, the manager gives the sheets its tree, panels and flags
// through Manager_Sheet_Hooks (checks/manager/check_sheets.h) and puts the
// caller's hooks back when it ends.
//
// Module state owned here: the kept centre of the sheet, the hooks, the
// manager's copy of the host's arguments and the test switch that makes
// the next table read-back's allocation fail.
#pragma once

#include "checks/check_list.h"
#include "checks/manager/manager_settings.h"

// Return codes of the button bar and of the sheet (the panels' codes are in
// checks/manager/manager_panels.h).
enum Check_Manager_Code {
    CODE_NEW_CHECK = 1,
    CODE_NEW_RULE = 2,
    CODE_NEW_COLLECTIVE = 3,
    CODE_GLOBAL_SETTINGS = 4,
    CODE_GENERATE = 5,
    CODE_DELETE_OBJECT = 6,
    CODE_TEST_CHECKS = 7,
    CODE_CANCEL_CHECKS = 8,
    CODE_KEY_EVENT = 9,
    CODE_CHECKS_HELP = 10,
    CODE_END_CHECKS = 11,
    CODE_SHEET_MOVED = 12,
    CODE_ANNOTATION_BUTTON = 14,
    CODE_HOST_BUTTON_1 = 47,  // 47 .. 50
    CODE_CHECK_TREE = 51,     // above 50: events of the tree
};

// Argument flag bits of the manager not named in checks/manager/manager_settings.h.
enum {
    MANAGER_NO_GENERATION = 0x20,
    MANAGER_MASK_FEATURES = 0x40,
    MANAGER_FULL_SCREEN = 0x1000,
};

// The routines of the neighbouring dialogs the manager opens (at the start
// and after Reset_Check_Manager: the real ones, named beside each hook).
struct Manage_Checks_Hooks {
    // Add_New_Check(): the new check becomes Current_Check and is shown
    // through Manager_Sheet_Hooks.show_new_check.
    void (*new_check_sheet)();
    void (*settings_sheet)();       // Edit_Global_Check_Settings()
    void (*check_tests)();          // Check_Checks(): the consistency dialog
    // Select_Check_Objects(kind, kind name, selection): the selection list
    // ([0] count, [1..n] numbers, owned) after the dialog; on break the given
    // one unchanged.
    int *(*select_check_objects)(int kind, const char *kind_name, int *selection);
    // Edit_Collective_Generation(rule): NULL for a new generation.
    void (*generation_dialog)(Generation_Rule_Record *rule);
};
extern Manage_Checks_Hooks Check_Manager_Hooks;

// The manager on the host's arguments (NULL: the defaults).  1 when the user
// left with "Ende Nachweise" (then words 1 to 3 of the record receive the
// numbers last selected), else 0 (also when the catalogue cannot be read
// or the working lists hold no action or no load case).
int Manage_Checks(Check_Manager_Args *args);
int Manage_Checks_Default();

// The sheet's rectangle while the manager is open (scripts).
void Check_Manager_Rectangle(int *x1, int *y1, int *x2, int *y2);

// The activity a button of the bar was last given while the manager is
// open (0 when it is not).
int Check_Manager_Button_Activity(int code);

// Tests: the allocation of the next table read-back fails.
void Fail_Next_Table_Read_Back();

// The kept centre, the hooks and the switches at their start (tests).
void Reset_Check_Manager();
