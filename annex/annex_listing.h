// The frame shared by the listing sections of the annex groups: the title
// table of the chosen national parameters and the head of one clause table
// (title table with the standard's name, the value table's column line).
// Owns nothing.
#pragma once

#include <cstdio>

// The start of every group's listing section: the standard listing flags
// (RBL_FLAGS_STANDARD), with reset_margins nonzero the margins set back
// (RBL_setMarginsCM 1, 0, 0), and 6 cm reserved for the title tables.
void Begin_NAD_Section(FILE *listing, int reset_margins);

// "Ausgewählte Bemessungsparameter des nationalen Anhangs" with the active
// annex's name (Get_NAD_Listing_Name) as a title table, then the y position
// moved 0.5 cm up.  The stream must be open.
void List_NAD_Parameter_Title(FILE *listing);

// The title table " <name of the standard code>" (with ", NA <annex name>"
// when with_annex is nonzero), then the y position 0.5 cm up.  The stream
// must be open.
void List_NAD_Table_Title(FILE *listing, unsigned int norm_code, int with_annex);

// The opening of a value table with its column line " Kapitel  Wert
// Bedeutung"; the caller writes the rows and "#END_OF_TEXT".
void List_NAD_Value_Table_Head(FILE *listing);
