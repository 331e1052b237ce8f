// The design-check list of the framework: the global, doubly linked
// Check_List of Design_Check_Record, and the catalogue's Check_Type_Record
// each check refers to.  Owns Check_List.  The records carry the fields the
// program reads so far, in their order; the manager's further fields
// (object selections, options, extremal rules, load collectives, generation
// rules, tree handles; the type's materials, modes, options and object
// kinds) take their places, marked below, when the manager is built.
#pragma once

// One check type of the catalogue nachweis.def.
struct Check_Type_Record {
    char name[51];         // blank-padded to 50 characters
    char description[71];  // at most 70 characters
    char help_key[30];     // at most 29 characters
    int type_id;           // the key by which checks refer to the type
    // material .. options: follow here with the catalogue reader.
    Check_Type_Record *next;
};

// One design check of the host's structure.
struct Design_Check_Record {
    char name[51];      // blank-padded to 50 characters
    char *annotation;   // owned text or NULL
    int number;         // at least 1
    int flags;          // bit 0: the check is active
    // object modes and lists, option values, list counts, tree flags:
    // follow here with the manager.
    const Check_Type_Record *type; // never NULL in a complete list
    // extremal rules, load collectives, generation rules, tree item: follow
    // here with the manager.
    Design_Check_Record *prev, *next;
};

struct Check_List_Head {
    Design_Check_Record *head, *tail;
};
extern Check_List_Head Check_List;

// Number of design checks whose type has this id and whose flags are not
// 0 (any flag bit counts); 0 for an empty list.  Reads only; a check without
// a type counts for no id.
int Count_Checks_Of_Type(int type_id);
