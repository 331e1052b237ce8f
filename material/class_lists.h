// Concrete and steel class lists: the coloured selection lists from which a
// user picks a concrete strength class or a reinforcing steel, by list type
// (the norm type of a list, 0..10), and the conversions between a position
// in such a list and the table indexes of material/concrete.h.  Owns the
// module state Class_List_State (the three lists, their last-built types,
// the positions of their special entries with their caches, the list
// colours, the flag of the mixed-norm warning and the entry-text buffers)
// and the host's count of its checks.
#pragma once

struct Class_List_Entry {
    int colour;        // palette colour; 0 for a filler entry
    const char *text;  // constant text
};

enum { CONCRETE_LIST_SIZE = 50, STEEL_LIST_SIZE = 20, CLASS_LIST_TYPE_MAX = 10 };

// Sets the six list colours from the palette; returns the grey it also
// looks up (190, 190, 190) without storing it.
int Init_Class_List_Colours();

// Builds the concrete list of the type into the module list (entries behind
// the used ones are " ???" with colour 0); *count (may be NULL) receives the
// number of used entries.  Types outside 0..10 get the content of type 4.
const Class_List_Entry *Build_Concrete_Class_List(int type, int *count);

// Position of " frei" in the concrete list of the type; -1 when the list has
// none or the type lies outside 0..10.
int Get_Free_Class_Index(int type);

// A position on a separator of the concrete list moves to the entry before.
int Map_Class_Index(int position, int type);

// Concrete table index of a list position; *lightweight (may be NULL) is 1
// for an LC entry, else 0.
int Convert_Concrete_Class_Index(int position, int type, int *lightweight);

// List position of a concrete table index (the reverse conversion).
int Concrete_Table_To_List_Index(int table_index, int type, int lightweight);

// 1 when the running application offers the extended steel grades
// (application numbers 32, 50, 56, 58), else 0.
int Is_Extended_Steel_Application();

// Longitudinal and transverse steel lists (20 entries), like the concrete
// builder; lattice_girder adds a separator and "Gitterträger " behind the
// special entry.
const Class_List_Entry *Build_Steel_Class_List(int type, int *count, int lattice_girder);
const Class_List_Entry *Build_Transverse_Steel_List(int type, int *count, int lattice_girder);

// Positions of " frei" (longitudinal) and "wie Längsbew." (transverse);
// -1 as for Get_Free_Class_Index.
int Get_Free_Steel_Index(int type, int lattice_girder);
int Get_Same_As_Longitudinal_Index(int type, int lattice_girder);

// A separator position of the longitudinal list moves to the entry before.
int Map_Steel_Index(int position, int type);

// Steel table index of a longitudinal list position, and the reverse; a
// steel the list does not offer gives -1.
int Convert_Steel_List_Index(int position, int type);
int Steel_Table_To_List_Index(int steel_index, int type);

// The number of the host's active design checks of a catalogue type.  A host
// that keeps design checks installs its count at start (the design-check
// framework's Count_Checks_Of_Type, checks/check_list.h); without one there
// are no checks, as in the wall program.  Reset_Class_Lists removes it.
typedef int (*Check_Type_Count)(int type_id);
void Install_Check_Type_Count_Hook(Check_Type_Count count);

// Norm code of the defined design checks (4, 21, 1, 2 or 0; -1 for none);
// with warn nonzero a message box, once per run, when checks of several
// norms are defined.
int Check_Mixed_Norm_E_Modulus(int warn);

// Calls Check_Mixed_Norm_E_Modulus(0) and returns x.
int Query_Norm_Family(int x);

// List type that the defined checks ask for.
int Checks_List_Type();

// Fills a string list of a sheet with the concrete list of the type (type 1:
// the type of the defined checks); returns the count.
int Fill_Concrete_Class_Stringlist(int list, int type);

// Keeps a position inside the concrete list of the defined checks.
int Limit_Concrete_Class_Index(int position);

// E modulus, Poisson's ratio and factor of a concrete list entry (see the
// contract in class_lists.cpp); returns the " frei" position when nothing is
// computed.
int Concrete_Class_Values(int norm, int position, double density, int *kind, double *e, double *nu, double *factor);
int Concrete_Class_Values_For_Checks(int position, double density, int *kind, double *e, double *nu, double *factor);

// Two blanks and the entry text, in the getter's own buffer (valid until its
// next call); "" for a position outside the list.
const char *Concrete_Class_Entry_Text(int position, int type);
const char *Concrete_Class_Entry_Text_For_Checks(int position);
const char *Steel_Entry_Text(int position, int type, int lattice_girder);
const char *Transverse_Steel_Entry_Text(int position, int type, int lattice_girder);

// fck (negative: compressive) of a list position; -user_value for " frei".
double Class_List_Fck(int position, double user_value, int type);
// fyk of a steel list position; user_value for " frei".
double Steel_List_Fyk(int position, double user_value, int type);

// Heap texts (free with Tagged_Free): text centred in width blanks, and
// text without blanks; NULL when memory is exhausted.
char *Centre_Text_Alloc(const char *text, int width);
char *Strip_Blanks_Alloc(const char *text);

// For tests: lists, caches, colours and the warning flag as at start.
void Reset_Class_Lists();
