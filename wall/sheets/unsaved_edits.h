// Whether the wall holds edits that are not saved: the wall's input as the
// model file would hold it, compared with the input the job started its
// main screen with, and the open editors' own edits (dialog/edit_guard.h).
// The desktop's close request asks "Änderungen speichern?" only then.
//
// Owns: the input text of the wall as the main screen first found it.
#pragma once

#include <string>

struct Wall_Model;
struct Masonry_Design_Options;

// The wall's input as Write_Wall_Model writes it (the design options and
// the wind tool's block included); "" when it cannot be written.
std::string Wall_Input_Text(const Wall_Model &model);
// The design-options block of the record as the model file holds it (of a
// copy: the record is not normalised).
std::string Options_Text(const Masonry_Design_Options &options);

// Keeps the wall's input as the state without edits: the main screen takes
// the wall as it first stores it (Note_Saved_Wall_Input_Once, once a run),
// and again after a calculation of a wall without edits, whose input check
// may bring values into order (no edit of the user's).
void Note_Saved_Wall_Input(const Wall_Model &model);
void Note_Saved_Wall_Input_Once(const Wall_Model &model);

// 1 when an open editor holds edits or the wall's input differs from the
// saved state; 0 before a saved state was noted.
int Wall_Has_Unsaved_Edits(const Wall_Model &model);

// Asks "Änderungen speichern?" with Ja, Nein and Abbrechen (Enter Ja, ESC
// Abbrechen); returns ANSWER_YES, ANSWER_NO or ANSWER_CANCEL.
int Ask_Save_Edits();

// For tests: no saved state noted.
void Unsaved_Edits_Reset_For_Tests();
