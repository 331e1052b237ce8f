// The listing of the design checks: an explanation block, then for each
// check whose flags are not 0 its heading, type, annotation, option
// graphic, extremal rules, load collectives, generation rules and objects,
// in the listing's markup ("#SHOWTABLE" .. "#END_OF_TEXT", the markup byte
// 0xCE).  The parts printed, bookmarks and the heading prefix are the host
// interface's switches (checks/host_interface.h).
//
// Module state owned here: the host's object hook.
#pragma once

#include <cstdio>

// The host's object hook: called per object-kind slot of a check with
// object number 0 to open it, once per object, and with check number 0 and
// object number 0 to close it.
typedef void (*List_Check_Object_Hook)(FILE *file, int type_id, int check_number, const int *option_values,
                                       int object_kind, int object_number);
// NULL: the framework's hook, which does nothing.
void Set_List_Check_Object_Hook(List_Check_Object_Hook hook);
void Hook_List_Check_Object(FILE *file, int type_id, int check_number, const int *option_values, int object_kind,
                            int object_number);

// Writes the listing (the working lists filled from the load structure
// first).  Nothing without checks or with all three parts switched off.
// A check whose flags lack the active value is listed with the mark
// "(nicht berechnet)" behind its heading: it is not calculated.
void List_Checks(FILE *file);

// The framework's hook again (for tests).
void Reset_Check_Listing_For_Tests();
