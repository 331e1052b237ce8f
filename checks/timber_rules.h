// The timber combination rules of the check types: the kmod of a
// load-duration class (DIN 1052, Global_Check_Settings) and of an action
// (EC 5, the active annex's group), and the largest kmod of a load
// collective, which the collective tables print.  No records of its own:
// it reads Global_Check_Settings (checks/check_settings.h), the EC 5 group
// and the combination working lists.
#pragma once

struct Collective_Member;
struct Work_Action_Row;

// kmod[duration_class] of Global_Check_Settings for a class 0 (permanent)
// to 4 (very short), 0.0 for any other class.
double Timber_Kmod_Of_Class(int duration_class);

// The annex's kmod[class][service class] of the action's load-duration
// class (service class from Global_Check_Settings, taken as 0..2); for a
// variable snow action (psi category 7) whose class was set automatically
// and with the annex's Table NA.1 index (b) switch, the mean of the short
// and very-short values.  0.0 without a row or for a class outside 0..4.
double EC5_Kmod_Of_Action(const Work_Action_Row *action);

// The largest kmod over the members whose load case is a row of the
// working lists (DIN: Timber_Kmod_Of_Class of its action's class; EC 5:
// EC5_Kmod_Of_Action); 0.0 when none is found.
double Max_Kmod_Of_Collective(int member_count, const Collective_Member *members);
double Max_EC5_Kmod_Of_Collective(int member_count, const Collective_Member *members);
