// The protocol of the wind tool in the wall listing: for one wall side in
// tool mode, the basic data and geometry as a drawing block, the zones and
// the tables of the resultant pressure and suction (detailed) or the two
// resultants (short), and the load per area or per length the wall gets.
// It recomputes what it shows from a copy of the wall's side set
// (wall/forces/wind_load.h) and touches neither the set nor the tool's
// display state.
#pragma once

#include <cstdio>

// Writes the protocol of side 1 (transverse) or 0 (longitudinal) of the
// wall, from its side set and loaded area, detailed when detailed is
// nonzero; norm_choice 1 cites DIN EN
// 1991-1-4, any other value DIN 1055-4.  Called outside any open table block,
// returns with none open.  The result of the last write (negative on a
// failed write); 0 and nothing written for a NULL stream.
struct Wall_Model;
int List_Wind_Protocol(FILE *listing, const Wall_Model &wall, int side, int detailed, int norm_choice);
