// The action manager dialog "Verwaltung der Einwirkungen": the tree of the
// load structure on the left, the command buttons along the top, the sheet
// of the chosen object on the right; modal, with every change made in the
// lists at once.
//
// Module state owned here: the dialog's centre, the tree's geometry and the
// tree colours saved while the dialog runs.
#pragma once

#include "actions/action_records.h"

// 1 when the user ended with "Bearbeitung beenden" (then the args, when
// given, receive the three current keys), 0 with "Bearbeitung abbrechen";
// the changes stay made either way.
int Manage_Actions(Action_Manager_Args *args);
int Manage_Actions_Default();

// Forgets the centre (for tests).
void Reset_Manager_Dialog();
