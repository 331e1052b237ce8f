// The conclusion section "Fazit" of the results listing: the maximum
// utilisation of the calculation (or the faults of a failed design) and the
// hints that follow from the wall's status and options.
//
// Owns no state.
#pragma once

#include <cstdio>

struct Wall_Model;

// Writes the section; the stream must be open.  The maximum utilisation is
// the calculation's own (res_max_utilisation), whatever the listing showed.
void List_Conclusion(FILE *listing, const Wall_Model &wall);
