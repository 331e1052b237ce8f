// The one-time conversion of the user's old annex store "NADs-EC2.DEF" in
// DRAM into numbered annex files in the folder NADS.  Owns no state: the
// NADS folder itself marks that the conversion has been done.
#pragma once

#include <cstdio>

#include "annex/active_annex.h"

// Makes sure the folder NADS exists in DRAM and, when it had to create it,
// converts the old store: every "#NAD" entry (flag index, quoted name, the
// EC 2 body, the EC 3 and EC 5 bodies and the EC 0 factor block of the
// store's layouts) becomes the annex file n.NAD, n = 1, 2 ... in the
// store's order, with header value 0 and the standard values of the groups
// the store lacks.  Nothing is written before the whole store was read; a
// store that cannot be read whole writes no file, leaves the new folder
// removed (so that a repaired store is converted at the next start) and
// says so in one line on stderr.  Each file is written through the file
// writer (platform/file_replace.h), whole or not at all.  The store is never
// changed.  Without DRAM, or when the folder cannot be made, one sentence
// on stderr names the folder, the variable DRAM and the system's reason
// (the user's own annexes are then not there; the built-in ones are).
void Safeguard_Proper_Version();

// Reads one old-store entry from the stream positioned behind its "#NAD"
// line into record (which the caller has reset): flag index, name (cut to
// NAD_NAME_MAX characters), EC 2, EC 3, EC 5 and EC 0.  1 when read whole,
// 0 when damaged (record then partly filled).
int Read_Old_Store_Entry(FILE *stream, NAD_Record *record);
