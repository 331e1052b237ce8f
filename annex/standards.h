// Names of the standards by norm code (long and short, with or without the
// edition date), the literature lines that close a listing, the two edition
// switches and the reader of a program's version file.  Owns the module
// state of the switches and the static result buffers of Norm_Short_Name,
// Get_Literature_Lines and Read_Program_Version.
//
// Norm codes: 9 = DIN 1053-100 and 22 = EN 1996-1-1 (EC 6) are the wall's;
// 4 and 21 are the EN 1992 codes; the others name the concrete, steel,
// timber, aluminium, load and foundation standards of the library.
#pragma once

enum { LITERATURE_LINES_MAX = 10, LITERATURE_LINE_SIZE = 110 };

// The name of the standard code in a static buffer (overwritten by the next
// call): with_date nonzero adds the edition date, short_form nonzero gives
// the short form.  "" for a code without a name.
const char *Norm_Short_Name(unsigned int code, int with_date, int short_form);

// Fills the literature table for code and stores pointers to its lines in
// out[0..n-1] (room for LITERATURE_LINES_MAX); returns n.  Lines citing a
// national annex appear only while "Deutschland" is the active annex (this
// may activate the annex).  Codes 6 and 7: 0, out untouched; codes above
// 33: one empty line.  The lines stay valid until the next call.
int Get_Literature_Lines(unsigned int code, const char **out);

// Edition switch (initially 1): editions of DIN 1045-1 and the DIN technical
// reports in the names and the literature.
void Set_Concrete_Norm_Edition(int value);
int Get_Concrete_Norm_Edition();

// Fire prestandard (initially NULL): when set, code 10 cites ENV 1992-1-2.
void Set_Fire_Prestandard(const void *pointer);
const void *Get_Fire_Prestandard();

// The version text of the program in folder under EXEC (file
// "%EXEC%\folder\VERSION"): its first line without the line break, the last
// two characters replaced by the two behind the last "<" of the following
// lines.  A first line shorter than two characters takes the replacement
// characters in place of what it has.  NULL without EXEC, without the file
// or for an empty file.  Static buffer, overwritten by the next call.
const char *Read_Program_Version(const char *folder);
