// Annex services for the host programs of the engineering library that keep
// the chosen annex in their own model file or whose design checks belong to
// several Eurocodes: the model-file block "ACTIV_NADNAME", the listings of
// the parameter groups the host's design checks use, and the counts behind
// that choice.  The wall program itself uses none of them (every run starts
// with "Deutschland" and writes its EC 6 listing directly).  Owns no state.
#pragma once

#include <cstdio>

// Writes the block "\n\nACTIV_NADNAME\n«name»\n" with the active annex's
// name; when no name is set yet, the annex list is built and "Deutschland"
// activated first.  The name is written without the quote bytes and line
// ends, so that the reader gets it back whole.  0 when written; 1 for a
// NULL stream or a failed write.
int Write_Active_NAD_Name(FILE* stream);
// Finds the keyword line "ACTIV_NADNAME" anywhere in the model file and
// reads the «quoted» name behind it (at most 99 characters; a longer one is
// cut, a name without its closing quote ends at the end of the file).  With
// a non-empty name, Select_NAD_By_Name of it and its result (an unknown
// name shows the warning sheet; "lokale Definitionen" selects
// "Deutschland" without one).  A file without the block, with an empty
// name, or a NULL stream: the annex list is built and "Deutschland"
// activated; the result of Activate_NAD.
int Read_Active_NAD_Name(FILE* stream);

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
int List_EC0_If_Used(FILE* listing);

// For every group whose count is nonzero, in the order EC 2, EC 3, EC 5,
// EC 6, EC 9, the group's listing (EC 6: never, its count being 0).
void List_Used_NAD_Groups(FILE* listing);
