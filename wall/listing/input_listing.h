// The input-data section of the wall listing: the wall's dimensions with its
// kind and place in the building, the masonry material, the picture of the
// support and the data of the beams or girders on the wall with theirs.
// Written as the first section of the page head.  Owns no state.
#pragma once

#include <cstdint>
#include <cstdio>

struct Wall_Model;

// Section callback of the page head (user data: the Wall_Model's address).
// Closes the page head's block, writes the section and leaves its last
// table block open for the page head to close.  Nothing for a NULL stream
// or model.
void List_Input_Data(FILE *listing, intptr_t model);
