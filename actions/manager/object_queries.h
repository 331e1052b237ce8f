// The host's lookups of load cases and imperfections by key, number and
// position, the fillers of its choice lists and the description of a load
// case.  Kind 1 names the load cases, kind 2 the imperfections; any other
// kind gives the empty answer named at each routine.
//
// Module state owned here: the entries of Action_Choice_Entries.
#pragma once

#include "actions/action_records.h"

enum Object_Kind { OBJECT_LOAD_CASE = 1, OBJECT_IMPERFECTION = 2 };

struct Action_Choice_Entry {
    int colour;
    const char *text;
};

// One entry per action (black, its name), with with_none a last entry
// "(keine Zuordnung)" in dark red; the count through count (when given).
// The array is the module's, replaced at the next call.
const Action_Choice_Entry *Action_Choice_Entries(int *count, int with_none);

// Fills the choice list with the "%3d" number texts of the kind's objects
// (black) and, with with_new, "neu" in red; sets its activity.  The number
// of objects (0 for another kind).
int Fill_Number_Choice(int kind, int list, int activity, int with_new);
// The same with the "%d: %s" labels, without "neu".
int Fill_Label_Choice(int kind, int list, int activity);

int Index_Of_Key(int kind, int key);        // -1 when none
int Key_At_Index(int kind, int index);      // -1 outside the list
int Key_Of_Number(int kind, int number);    // 0 when none
int Number_Of_Key(int kind, int key);       // 0 when none
void *Object_Of_Key(int kind, int key);     // the record, NULL when none

// The load case with the key: its number and name; group = the folder's
// kind + 1 and letter 99 in a folder, else group mode and letter group; with
// an action its number, name and Action_Type_Text, without one 0, "keine
// Zuordnung" and "wird bei den Nachweisen nicht berücksichtigt".  An unknown
// key gives 0 and empty texts.  The text outputs are the caller's buffers of
// at least 81 bytes (names of 25).
void Describe_Load_Case(int key, int *number, char *name, int *group, int *letter, int *action_number,
                        char *action_name, char *type_text);

void *Load_Case_Host_Data(int key);
void *Imperfection_Host_Data(int key);
void Get_Object_Counts(int *actions, int *load_cases, int *imperfections);
int Object_Count(int kind);
