// Application registry: which parameter groups of the national annex each
// installed program of the family uses and which rules (rows) of each group
// its users see.  Owns the table of App_Registry_Entry read from the files
// APPnnnn.DEF in the sub-folders of EXEC (once per run) and the state of the
// running application's entry, and the sheet "Darstellungsoptionen".
#pragma once

enum {
    APP_REGISTRY_MAX = 300,      // entries kept; further files are ignored
    APP_DEFAULT_GROUP_MASK = 623 // EC 0, 1, 2, 3, 5, 6 and 9
};

struct App_Registry_Entry {
    char *name;           // display name, upper case (at most 54 characters)
    char *service;        // service or group text (at most 54 characters)
    char *rule_texts[10]; // per group EC 0..EC 9; NULL = every rule shown
    int group_mask;       // bit g set = group ECg used
    int app_number;       // from the file name APPnnnn.DEF
    int rules_given;      // 1 when the file carried rule words
};

// Scans every registry file once per run (later calls return at once; the
// scan is tried again while EXEC or its sub-folders are missing) and ends
// with Current_App_Entry.  A file without "#NADS", with n = 0 or without a
// number in its name is ignored.  Rule words are cut to 99 characters and the
// name and service texts to 54; a cut word still counts as one word.
void Read_App_Registry();

// Application number of the running application's entry; 0 when it has none.
int Current_App_Entry();

// 1 when rule position of group is shown for the running application: always
// without an entry, for a group above 9 or without a rule text; else when
// the rule text is longer than position and its character there is not '0'.
int Rule_Visible(int group, int position);

// The rules-given flag of the current entry; 1 without an entry.
int App_Rules_Given();

// 1 when every rule is shown (no entry, or "alle Regeln darstellen").
int App_All_Rules();

// Group mask of the current entry (623 without one).
int App_Current_Group_Mask();

// The registry table (read by the display-options sheet).
int App_Registry_Count();
const App_Registry_Entry *App_Registry_At(int index);

// The sheet "Darstellungsoptionen": show all rules, or optimise the display
// for one registered application.  Works on copies of the choice; only "ok"
// takes them over (current entry, group mask, application number and the
// all-rules flag).  1 when the user confirmed, else 0.
int Edit_Display_Options();

// For tests: forgets the table, the current entry (the next call reads
// the registry files again) and the display-options sheet's place and
// colours.
void Reset_App_Registry_For_Tests();
