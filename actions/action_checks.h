// The consistency checks of the load structure (numbering, actions without
// load cases, load cases without action or load patterns, letter groups,
// imperfections) written into a view, the modal check dialog and the
// overview of all load cases and the warning about the host's limit of load
// cases.  The short text that names an action's combination behaviour under
// the display norm, Action_Type_Text, is the records' (actions/action_records.h).
//
// Module state owned here: the colours of the status and hint lines and the
// remembered centres of the two dialogs.
#pragma once

// Font and colour of each class of check lines.
enum Check_Line_Class { CHECK_WARNING, CHECK_MESSAGE, CHECK_STATUS, CHECK_HINT };

// The status and hint colours (palette indices nearest to RGB 0, 120, 0 and
// 30, 160, 180), computed before any check runs.
void Compute_Check_Colours();

// Each check writes its lines into the view from *y on and advances *y; the
// result is the number of warning and message lines (0 when it wrote its
// status line or nothing).
int Check_Object_Numbering(int view, int *y);
int Check_Actions_Without_Load_Cases(int view, int *y);
int Check_Load_Cases_Without_Action(int view, int *y);
int Check_Alternative_Groups(int view, int *y);
int Check_Imperfections(int view, int *y);

// For a host's own sheet: refreshes the load-pattern counts, computes the
// colours, runs the five checks and the limit warning; the sum of the five
// counts.
int Run_Action_Checks(int view, int *y);

// The box "Warnung" when the limit (0 or more) is below the number of load
// cases.
void Warn_Load_Case_Limit();

// The modal dialogs "Überpüfung des aktuellen Zustandes" and "Übersicht über
// alle definierten Lastfälle"; both only show and close with the window's
// break button (code 1).
void Check_Actions();
void Show_Load_Case_Overview();
// The head of such a check sheet (this one's and the checks' own): the
// picture, the four lines that explain the kinds of message in their fonts
// and colours (status and hint: the sheet's colours for them) and the rule
// below them at y 73.  The messages start at y 105.
void Add_Check_Legend(int view, int status, int hint);
// The overview's contents (head, one row per load case, the group and
// assignment columns) added to the view, as the dialog shows them.
void Add_Load_Case_Overview(int view);

// Forgets the colours and the centres.  For tests.
void Reset_Action_Checks();
