// The protocol of the extremization: the lines an ultimate-limit-state run
// of Extremize_Forces writes into the listing when it is given a protocol
// stream: a head explaining the method, one block per pass with a table per
// load group and one for their sum, and the table of the final extremes.
// The writers only read the sets they are given.  No state of its own.
#pragma once

#include <cstdio>

#include "wall/forces/extremes.h"

struct Wall_Model;
struct Extremize_Run;

// The head, once per run, written as a table block with plain formatted
// writes and followed by the y-position call (mode 1, -0.5 cm).
void Write_Extremize_Protocol_Head(FILE *stream);

// The block of one pass, after its groups were summed (group_sets: the
// eight sets, index GROUP_..., 7 the sum).  first: the run's first pass,
// which names the limit state ("Tragfähigkeit", or with sls set
// "Gebrauchstauglichkeit").  lead: the leading category 0..7, or -1 for the
// pass without a leading variable action ("ständige Einwirkung").  A group
// table is written only for a group the wall has (its switch on and rows
// present).  Nothing without a stream.
void Write_Extremize_Pass_Block(FILE *stream, const Wall_Model *model, const Extremize_Run *run, int first, int sls,
                                int lead, const Extreme_Set *group_sets);

// The table "Gesamt" of the run's set, after its clean-up.
void Write_Extremize_Total(FILE *stream, const Wall_Model *model, const Extremize_Run *run, const Extreme_Set *set);
