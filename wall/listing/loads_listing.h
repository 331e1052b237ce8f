// The loads section of the wall listing: the static systems and the
// calculation parameters, then every load as the user entered it (slab
// loads, self-weights, wall-head loads, loads perpendicular and parallel to
// the wall, beam loads, wind) and the protocols of the wind tool.  Written
// as the third section of the page head.
// Owns no state.
#pragma once

#include <cstdint>
#include <cstdio>

struct Wall_Model;

// Section callback of the page head (user data: the Wall_Model's address).
// Starts with List_Static_Systems, then the load tables when show_loads is
// set; the wind protocols follow when wind_protocol asks for them (the
// driver sets it to 0 for the listing of a stopped calculation).  Leaves a
// table block open for the page head to close.  Nothing for a NULL stream
// or model.
void List_Loads(FILE *listing, intptr_t model);
