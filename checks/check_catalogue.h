// The catalogue of check types, nachweis.def in the host's private data
// folder: the type entries with their options and object kinds, read once
// per run into Check_Type_List, the catalogue's colours and the selection
// tree of "#STRUCTURE".  Reading the catalogue also reads the factor file
// (Read_Factor_File, checks/factor_tables.h).
//
// Owns Check_Type_List, Catalogue_Colours, the tree (Type_Tree_Root) and its
// valid flag, and the catalogue's file name.
#pragma once

#include <cstdio>

#include "checks/check_list.h"

struct Check_Type_List_Head {
    Check_Type_Record *head, *tail;  // file order
    int loaded;  // 1 once read; a later Read_Check_Catalogue reads nothing
    int count;   // complete entries read
};
extern Check_Type_List_Head Check_Type_List;

enum { CATALOGUE_COLOUR_COUNT = 33 };
// Colour indices of "#COLORS", all 0 until set.
extern int Catalogue_Colours[CATALOGUE_COLOUR_COUNT];

// Kinds of a tree node as Read_Catalogue_Node reads them.
enum Tree_Node_Kind { TREE_FOLDER = 1, TREE_TYPE = 2 };

// One node of the selection tree.
struct Type_Tree_Node {
    int type_id;  // 0 for a folder
    int open;     // 1: the children are shown
    int font;
    int text_colour, marker_colour, back_colour, selected_back_colour;
    char text[51];  // folder name (at most 49), the type's name or "????????"
    Type_Tree_Node *next_sibling, *first_child, *parent;
};

// The root ("ROOT", open) once a catalogue was read, else NULL; the tree is
// valid when "#STRUCTURE" was read to its '#'.
extern Type_Tree_Node *Type_Tree_Root;
extern int Type_Tree_Valid;

// Reads the catalogue from the private data folder unless it is loaded:
// 1 when loaded (at once when it was), 0 only when the file cannot be opened
// (box "Dateieröffnungsfehler:" with the path as this platform names it;
// nothing loaded, a later call tries again).  A damaged catalogue loads what it holds: the type list
// ends at the first entry that breaks off (that entry is dropped), an
// option beyond the nineteenth is read into the spare slot and reported on
// standard output, at most three object kinds are kept (the count clamped
// to 0..3, the slots beyond read and dropped), every text is cut to its
// field (the rest up to its » skipped), a colour index outside 0..32 sets
// nothing, and a damaged "#STRUCTURE" leaves the tree invalid.  A help file
// is registered only by a plain file name (no '\', '/', ':', no ".."):
// another name is reported in one line on standard output.  Then the
// factor file is read once.
int Read_Check_Catalogue();

// Reads "#COLORS" and "#STRUCTURE" of the open catalogue into the colours
// and a new tree under a new root: 1 when "#STRUCTURE" ended with '#', 0 when
// a section is missing or the structure is damaged (reported on standard
// output; a '}' without its '{' included).  The nodes read stay in the tree.
int Read_Catalogue_Tree(FILE *file);

// Reads one node behind its '*' (kind TREE_FOLDER: «name») or '+' (kind
// TREE_TYPE: the type id, which must be positive): the two separator
// characters and the five numbers around them.  NULL (nothing allocated)
// when the node is damaged or memory is exhausted.
Type_Tree_Node *Read_Catalogue_Node(FILE *file, int kind);

// Longest catalogue file name kept.
enum { CATALOGUE_FILE_NAME_MAX = 32 };

// Sets the catalogue's file name in the private data folder, cut to 32
// characters; NULL restores "nachweis.def".  A name that is not a plain
// file name (empty, ".", with "..", '\\', '/' or ':') is refused with 0 and
// the name stays; 1 when set.  A catalogue already read stays until it is
// freed.
int Set_Catalogue_File_Name(const char *name);
const char *Get_Catalogue_File_Name();

// The type of this id in Check_Type_List, or NULL.
const Check_Type_Record *Find_Check_Type(int type_id);

// Whether option slot of the type is enabled for the values of a check
// (option_value by slot): 1 when its enabling id is 0, or names no option of
// the type, or names an option whose value is nonzero and which is itself
// enabled; 0 otherwise.  The chain is followed at most option_count steps:
// a chain that comes back to an option counts as disabled.
int Check_Option_Enabled(const Check_Type_Record *type, const int *option_value, int slot);

// Frees the type list, the tree and clears the loaded flag and the colours
// (the host's reset; for tests).
void Free_Check_Catalogue();
