// What the checks of one calculation add up to, read from the row-result
// records of the Wall_Model (wall/model/wall_model.h) that the listing prints: the
// largest utilisation among them and the checks that failed, by family and
// location.  The calculation driver stores the first as
// res_max_utilisation; the conclusion names the second.  Owns no state.
#pragma once

#include <string>
#include <vector>

struct Wall_Model;

// The largest utilisation of the row tables of the checks the wall's options
// request: planned eccentricity, compression at head, foot and mid-height and
// under the load pad, buckling and the combined check, shear, partial-area
// pressure; only rows within each table's count.  0 when none carries one.
// A tension row (U = -1) does not count; a row whose masonry could not be
// derived (U = 10) does.  The minimum-load ratio N_hm,Ed/N_hm,Rd is not a
// utilisation and stays out.  Checks the calculation ran only for its own
// purposes (the node-moment correction before the main pass) leave nothing
// in these tables and so never count.
double Listed_Max_Utilisation(const Wall_Model &wall);

// One text per failing family of checks, in the order of the listing, each
// naming the family and its failing locations, for example
// "Knicksicherheit (mittig)" or "Druckbeanspruchung (oben, unten)".  Empty
// when no row of a requested check is marked failed.
std::vector<std::string> Failed_Check_Families(const Wall_Model &wall);

// The family and place whose worst row governs the wall (governing_family,
// governing_place): among the families the search judged (the minimum
// load, a ratio of its own, stays out) the worst by failure, then by
// utilisation (not capped); -1 when none was judged.
void Choose_Governing_Check(Wall_Model &wall);
