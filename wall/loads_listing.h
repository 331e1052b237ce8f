// The loads section of the wall listing: the static systems and the
// calculation parameters, then every load as the user entered it (slab
// loads, self-weights, wall-head loads, loads perpendicular and parallel to
// the wall, beam loads, wind) and the protocols of the wind tool.  Written
// as the third section of the page head.
//
// Owns one switch: whether the listing being written leaves the wind
// protocols out (after a stopped calculation).
#pragma once

#include <cstdio>

struct Wall_Model;

// Section callback of the page head (user data: the Wall_Model).  Starts
// with List_Static_Systems, then the load tables when show_loads is set.
// Leaves a table block open for the page head to close.  Nothing for a NULL
// stream or model; the result is 0.
int List_Loads(FILE *listing, void *model);

// With omit nonzero the following listings carry no wind protocol whatever
// the model's wind_protocol says; the calculation driver sets it for the
// listing of a stopped calculation and clears it afterwards, so that the
// model keeps the user's choice.
void List_Loads_Omit_Wind_Protocol(int omit);
