// Saved load schemes: the user's catalogue "Einwirk.def" in the folder named
// by DRAM, each entry a "#" line (number, version, name) and an embedded
// actions block; saving appends, loading replaces the current structure,
// renaming and deleting rewrite the file through "Einwirk.de#"; and the
// dialog "Import / Export" with its four tabs.
//
// Module state owned here: the catalogue, the dialog's centre and the tab
// shown last.
#pragma once

#include <string>

enum {
    SCHEME_CATALOGUE_LIMIT = 33,
    SCHEME_NAME_WIDTH = 31,
    SCHEME_BLOCK_VERSION = 7,
};

struct Saved_Scheme_Entry {
    int number;
    int version;      // 1 when the line has no second number
    long position;    // the file offset just behind the "#"
    char name[SCHEME_NAME_WIDTH + 1];
};
extern Saved_Scheme_Entry Scheme_Catalogue[SCHEME_CATALOGUE_LIMIT];
extern int Scheme_Count;

// The path of a file in the DRAM folder with this platform's separator; ""
// without DRAM.
std::string Scheme_Folder_File(const char *name);

// Reads the catalogue: the number of entries (at most 33; 0 without DRAM
// or file).
int Read_Scheme_Catalogue();

// Appends the current structure under the name (trimmed): 0 done, 1 for an
// empty name (the box asks for a readable one), 2 when the file could not
// be rewritten (it stays as it was).
int Save_Load_Scheme(const char *name);
// Replaces the current structure by the catalogue entry: 0 loaded (the
// imperfections of types the manager flags forbid dropped), 1 when the
// scheme cannot be read whole (the structure kept as it was, a box says
// so), 2 when the file cannot be opened or the entry is unknown.
int Load_Load_Scheme(int index);
// The entry's line rewritten with the new name (trimmed, cut to 31) through
// the temporary file: 0 done, 1 for an empty name or an unknown entry, 2
// when the file could not be rewritten.
int Rename_Load_Scheme(int index, const char *name);
// The entry removed through the temporary file: 0 done, 1 unknown, 2 when
// the file could not be rewritten.
int Delete_Load_Scheme(int index);

// The modal dialog "Import / Export".
void Exchange_Load_Schemes();

// Forgets the catalogue, the centre and the tab (for tests).
void Reset_Load_Schemes();
