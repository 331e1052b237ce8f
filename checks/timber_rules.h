// The timber combination rules of the check types: for now the kmod of a
// load-duration class, which the standard factor table reads.  No records of
// its own: it reads Global_Check_Settings (checks/check_settings.h).
#pragma once

// kmod[duration_class] of Global_Check_Settings for a class 0 (permanent)
// to 4 (very short), 0.0 for any other class.
double Timber_Kmod_Of_Class(int duration_class);
