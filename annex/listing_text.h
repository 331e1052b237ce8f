// Texts from annex files as they may stand in a line of the listing: the
// annex listings print the active annex's name, which comes from a user's
// file, so it must neither start inline markup nor break its line.
#pragma once

#include <string>

// text without the markup byte 0xCE and without control bytes (below 0x20:
// line ends, tabs, form feeds), so that the text prints as one plain line;
// everything else is kept byte for byte.  NULL gives "".
std::string Annex_Listing_Text(const char* text);
