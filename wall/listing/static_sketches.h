// The static-system sketches of the wall listing: the basic system of a wall
// without slab loads, the frame of the node moments from slab loads and its
// simplified form, the beam of the slabs' support reaction and the wind
// systems.  Each writes one graphic block through the listing graphics.
// Owns no state.
#pragma once

#include <cstdio>

struct Wall_Model;

// Each draws its sketch of the model (after the calculation) into the
// listing at scale paper cm per metre; a scale of 0.01 or less is replaced
// by the sketch's own fit.  Nothing for a NULL stream.
void Plot_Basic_System(FILE *listing, const Wall_Model &model, double scale);
// Nothing at all (no block) when neither wind side has a mode above 0.
void Plot_Wind_System(FILE *listing, const Wall_Model &model, double scale);
void Plot_Support_System(FILE *listing, const Wall_Model &model, double scale);
void Plot_Joint_Moment_System(FILE *listing, const Wall_Model &model, double scale);
void Plot_Simplified_Node_Frame(FILE *listing, const Wall_Model &model, double scale);
