// The name of the active annex as an annex listing prints it: the name comes
// from an annex file, so it is cleaned of the bytes that steer the listing.
#pragma once

#include <string>

// Get_NAD_Name without the listing's markup byte (0xCE, which would turn
// the letter after it into a layout code) and without control bytes (a line
// break would end the name's table line early and let the rest of the name
// stand as a directive line of its own).
std::string NAD_Name_For_Listing();
