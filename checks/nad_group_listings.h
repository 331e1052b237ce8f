// The annex listings of a host program whose design checks belong to
// several Eurocodes: which parameter groups its active design checks use
// (counted on the check list by the catalogue's type numbers) and the
// listings of those groups.  Owns no state.
#pragma once

#include <cstdio>

// Numbers of active design checks of the host whose groups the listings
// need, each the sum of Count_Checks_Of_Type over the types of its group.
// EC 6 has no design checks of the framework: always 0.
int EC2_Checks_Used();
int EC3_Checks_Used();
int EC5_Checks_Used();
int EC6_Checks_Used();
int EC9_Checks_Used();
// Checks of the special types 988, 989, 998 and 999, of no group.
int Count_Special_Checks();

// When any of the five group counts is nonzero, List_EC0_Params and its
// result; else 0 and nothing written.
int List_EC0_If_Used(FILE *listing);

// For every group whose count is nonzero, in the order EC 2, EC 3, EC 5,
// EC 6, EC 9, the group's listing (EC 6: never, its count being 0).
void List_Used_NAD_Groups(FILE *listing);
