// The annex list: the annexes a user can choose, the two built-in sets
// ("EC-Standardparameter", "Deutschland") followed by the user's numbered
// annex files 1.NAD, 2.NAD ... in the folder NADS under DRAM.  Owns the
// module-global NAD_List.
#pragma once

enum { NAD_LIST_MAX = 300 };  // entries kept; further user files are not listed

struct NAD_List_Table {
    int file_number[NAD_LIST_MAX];  // 0 built-in, n user annex file n
    int flag_index[NAD_LIST_MAX];   // row of the flag strip
    char *name[NAD_LIST_MAX];       // owned by the list, at most 27 characters
    int count;                      // 0 before the first build
};

extern NAD_List_Table NAD_List;

// (Re)builds NAD_List, after Safeguard_Proper_Version.  Every user file
// n.NAD of the folder NADS is listed in the order of the numbers, gaps
// and all; a file that does not open is left out; beyond NAD_LIST_MAX
// entries the further files are not listed.  A name longer than 27
// characters is cut.  Without DRAM (runtime environment) the list keeps the
// two built-in entries and no active name is set; otherwise a missing
// active name becomes "Deutschland".
void Build_NAD_List();

// For tests: frees the names and empties the list.
void Reset_NAD_List_For_Tests();
