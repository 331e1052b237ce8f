// The reactions of the action panel to the user's choices (the duration
// class that follows type and category, the boxes for special and
// earthquake loads), its two help boxes, and the dialog "Objekte neu
// durchnumerieren".
//
// Module state owned here: the remembered centre of the renumbering dialog.
#pragma once

// Each writes the pane's choice into the current action; nothing without
// one.
void On_Action_Type_Changed();
void On_Action_Category_Changed();
void On_Fatigue_Changed();
void On_Duration_Auto_Changed();
void On_Duration_Class_Changed();
void Show_Fatigue_Help();
void Show_Duration_Class_Help();

// The modal renumbering dialog: OK numbers the ticked kinds from 1 in the
// order of the tree and rebuilds the tree.
void Renumber_Objects();

// Forgets the dialog's centre (for tests).
void Reset_Panel_Reactions();
