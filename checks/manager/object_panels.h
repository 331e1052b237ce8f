// The object panels of the design-check manager: the panel of a design
// check (with the type panel and the object-mode lists), of an extremal
// rule (with its factor table and its switch between standard and
// user-defined rows) and of a generation rule; the small sheets that add an
// extremal rule or a load collective to a check; the deletion of the
// current object.  The load-collective panel and the start panel are in
// checks/manager/manager_panels.h.
//
// Module state owned here: the kept centres of the two add sheets and the
// collective-table seam.
#pragma once

#include "checks/check_list.h"

void Show_Check_Panel(Design_Check_Record *check);
void Show_Rule_Panel(Extremal_Rule_Record *rule);
// The shown extremal rule's panel drawn again from its rows, or hidden when
// no check owns the rule any more (the manager installs it as the refresh's
// redraw, Install_Shown_Rule_Redraw).
void Redraw_Shown_Rule();
// For the current extremal rule: 1 standard rows (asking before rows that
// differ from the standard are replaced), 2 user-defined.
void Set_Rule_Definition(int definition);
void Show_Generation_Rule_Panel(Generation_Rule_Record *rule);

// The sheets "eine neue Extremierung hinzufügen" and "ein neues
// Lastkollektiv hinzufügen".
void Add_Extremal_Rule_Sheet();
void Add_Load_Collective_Sheet();
// Deletes the first of current check, rule, collective, generation rule
// that is set, after asking.  In a namespace: the action manager has its own
// delete command of the same name, and a host links both.
namespace checks {
void Delete_Current_Object();
}  // namespace checks

// 1 when the check's type allows extremal rules (collectives) in the
// current calculation mode.
int Check_Takes_Rules(const Design_Check_Record *check);
int Check_Takes_Collectives(const Design_Check_Record *check);

// The editor that fills the members of a new collective: the collective
// table dialog, Edit_Collective_Table(check type, collective).  NULL (the
// start) leaves a new collective without members until the program joins
// the dialog here.
typedef void (*Collective_Table_Editor)(const Check_Type_Record *type, Load_Collective_Record *collective);
extern Collective_Table_Editor Edit_New_Collective_Table;

// The screen rectangle of the add sheet while it is shown (scripts).
void Add_Sheet_Rectangle(int *x1, int *y1, int *x2, int *y2);

// Forgets the centres (tests); the seam is the program's and stays.
void Reset_Object_Panels();
