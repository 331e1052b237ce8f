// The consistency test of the design checks: before a calculation, and on
// request from the manager, the checks are examined for states that would
// make the calculation fail or give unexpected results (deactivated checks,
// checks without rules, collectives or objects, empty or dangling tables,
// load cases listed twice or missing, several members of one alternative
// group, several imperfections, stopped generations, object numbers that do
// not exist).  Every finding is one line of a scrollable view
// (dialog/view.h); the four tests stand on the combination working lists
// (checks/work_lists.h), which the caller fills first.
//
// Module state owned here: the colours of the status and hint lines and
// the remembered centre of the dialog.
#pragma once

// Each test writes its findings into the view from *y on (a view of -1
// takes nothing, and *y still advances) and returns their number.  The
// deactivated-check message and the message on a user table that differs
// from the standard are counted only for a real view (0 or above); every
// other finding always counts.
int Test_Checks(int view, int *y);
int Test_Extremal_Rules(int view, int *y);
// Also warns on every stored generation rule whose last run was stopped
// (negative found count).
int Test_Collectives(int view, int *y);
// Object numbers are looked up only for kinds whose list the host made.
int Test_Check_Objects(int view, int *y);

// The four tests into the host's view from *y on (advanced), then the
// collective-limit warning (Check_Collective_Limit); the sum of the four
// counts.
int Run_Check_Tests(int view, int *y);

// The modal dialog "Überpüfung des aktuellen Zustandes" with the legend and
// the four tests; it only shows and closes with its break button.
void Check_Checks();

// Forgets the colours and the dialog's centre.  For tests and a new run.
void Reset_Check_Tests();
