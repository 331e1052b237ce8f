// The host's object lists that design checks select from: for each object
// kind 0..8 the objects that exist (number and label), in the order the
// host added them, and the cleaning of a check's stored selection against
// them, and the selection dialog "Auswahl der %s" (object_selection.cpp).
//
// Owns the nine lists and the kind shown; the dialog owns its centre,
// colours and scroll offset.
#pragma once

struct Check_Object_Row {
    int number;
    int selected;   // 0 or 1; scratch state of the dialog and the cleaning
    char label[31]; // "%d: %s", the name trimmed, cut to 30 characters
};

enum { CHECK_OBJECT_KINDS = 9 };

// Frees the kind's rows and makes room for capacity; count 0.  The kind
// counts as initialised from now on.  Kinds outside 0..8 are ignored.
void Init_Check_Object_List(int kind, int capacity);
// Appends a row when the kind's list exists and is not full; else ignored.
void Add_Check_Object(int kind, int number, const char *name);
// 1 when the kind's list holds the number, else 0 (also outside 0..8).
int Find_Check_Object(int number, int kind);
// 1 after Init_Check_Object_List for the kind, until the lists are freed.
int Check_Object_List_Initialised(int kind);
// The rows and count of a kind (NULL / 0 outside 0..8 or before its init).
const Check_Object_Row *Check_Object_Rows(int kind, int *count);
// Makes kind the kind shown, selects the rows whose number occurs in
// selection ({n, numbers...} or NULL), frees selection and returns
// Get_Selected_Object_Numbers(): the numbers that exist, in row order,
// each once; NULL when none does.  Outside 0..8: frees selection, NULL.
int *Get_Check_Object_Selection(int *selection, int kind);
// A new {n, number 1, ..., number n} of the selected rows of the kind
// shown, NULL when none is selected or the block cannot be allocated.
int *Get_Selected_Object_Numbers();
// Makes kind the kind shown and hands its rows to the selection dialog,
// which changes their selected flags; NULL and *count 0 outside 0..8.
Check_Object_Row *Show_Check_Object_Kind(int kind, int *count);

// The dialog "Auswahl der <kind_name>" for the objects of kind 0..8, the
// rows of the given selection ({n, numbers...}, or NULL) selected.  OK:
// frees selection and returns the new list of the selected objects (NULL
// when none is).  Break: returns selection itself, unchanged.  A kind
// without objects shows "Es existieren aktuell keine" / "Nachweisobjekte
// vom Typ" / kind name and returns selection unchanged, so that the
// check's stored selection survives; a kind outside 0..8 shows nothing and
// returns selection unchanged as well.
int *Select_Check_Objects(int kind, const char *kind_name, int *selection);

// Forgets the dialog's centre, colours and scroll offset.
void Reset_Object_Selection();

// Frees every list (tests, and a new model).
void Reset_Check_Objects_For_Tests();
