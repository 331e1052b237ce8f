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
int Write_Active_NAD_Name(FILE *stream);
// Finds the keyword line "ACTIV_NADNAME" anywhere in the model file and
// reads the «quoted» name behind it (at most 99 characters; a longer one is
// cut, a name without its closing quote ends at the end of the file).  With
// a non-empty name, Select_NAD_By_Name of it and its result (an unknown
// name shows the warning sheet; "lokale Definitionen" selects
// "Deutschland" without one).  A file without the block, with an empty
// name, or a NULL stream: the annex list is built and "Deutschland"
// activated; the result of Activate_NAD.
int Read_Active_NAD_Name(FILE *stream);
