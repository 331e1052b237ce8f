// The results listing of the wall: everything that follows the page head
// when the calculation has run through, in its fixed order (extreme design
// values and factors, preconditions, basis, check tables, checks by
// location, minimum load, conclusion).  Of the check tables the compression
// tables are here; the others are in wall/listing/check_tables.h.
//
// Owns no state (the utilisation texts are in wall/listing/listing_text.h).
#pragma once

#include <cstdio>

struct Wall_Model;

// Writes the results of *wall into the listing; nothing for a NULL stream.
// Reads the model only; while it writes, the wall's options pointer names
// the listing's view of the options (wall/listing/listing_text.h) and is put back.
void List_Design_Results(FILE *listing, Wall_Model *wall);

// The compression tables ("Nachweis bei zentrischer und exzentrischer
// Druckbeanspruchung"): caption, the tables the rows call for and the
// legend; nothing when no table is called for.
void List_Compression_Tables(FILE *listing, const Wall_Model &wall);
