// Export blocks: the text format in which a host program and the desktop
// environment's tools exchange objects.  A block consists of sections
// introduced by tag lines ("#KBF_HEADER", ...), export objects (a header and
// parameter arrays, actions/export_params.h, optionally a typed body and a
// comment) and "<KBF" result records of internal forces with their key
// line.  The force-set import (actions/force_sets.h) reads a tool's result
// file with these readers.
//
// Owns the records Export_Object, Param_Body, Body_Type_Entry,
// Export_Record, Export_Record_Key, Result_Component_Table and
// Bar_Body_Data, the body-type table and the two component tables.  Module
// state: the end object, made on the first Write_Export_End_Object and kept
// for the run.
//
// Readers: whatever the file holds, an object or record is read whole or
// refused (NULL or 0, nothing kept); counts and texts are bounded as in
// actions/export_params.h; a comment or body that does not close with its
// "#KBF_OBJECT_EOC" or "#KBF_OBJECT_EOD" line refuses the object.
#pragma once

#include <cstdio>

#include "actions/export_params.h"

struct Pointer_Array;

enum {
    EXPORT_END_OBJECT = 1,     // header types
    EXPORT_HEADER_OBJECT = 2,
    EXPORT_BAR_OBJECT = 3,     // the two kinds Get_Object_Axes understands
    EXPORT_MATRIX_OBJECT = 4,
    EXPORT_PARAM_BODY = 1,     // the one body type of the table
    EXPORT_COMMENT_FLAG = 0x10000000,  // added to the body type line
    EXPORT_SECTION_HEADER = 1,         // section indexes
    EXPORT_SECTION_ACTIONS_CHECKS = 2,
    EXPORT_SECTION_OBJECTS = 3,
    EXPORT_SECTION_PARAM = 4,
    EXPORT_RECORD_KEY_COUNT = 7,
    EXPORT_RESULT_KIND = 6,            // the key value that holds the result kind
    RESULT_COMPONENT_COUNT = 13,
};

struct Export_Object;
struct Body_Type_Entry {
    int code;
    void *(*create)(Export_Object *object);
    void (*destroy)(void *body, const Body_Type_Entry *entry);
    void *(*read)(FILE *file, Export_Object *object);
    int (*write)(FILE *file, const void *body, const Body_Type_Entry *entry);
};

struct Export_Object {
    Export_Object_Header header;
    Export_Param_Arrays params;
    const Body_Type_Entry *body_type;  // NULL: no typed body
    void *body;                        // owned through body_type, else the caller's
    char *comment;                     // owned, or NULL
};

// Bit of Param_Body::flags: the body's arrays follow in the file.
enum { PARAM_BODY_HAS_ARRAYS = 1 };

struct Param_Body {
    int flags;  // PARAM_BODY_HAS_ARRAYS
    Export_Param_Arrays params;
};

struct Export_Record_Key {
    int values[EXPORT_RECORD_KEY_COUNT];  // -1 "any" in a filter; [6] the result kind 0..3
};

struct Result_Component_Row {
    const char *name;
    const char *unit;
    int code;
};
struct Result_Component_Table {
    int count;
    Result_Component_Row rows[RESULT_COMPONENT_COUNT];
};

struct Export_Record {
    Export_Record_Key key;
    Export_Param_Arrays params;
    int extra[3];                         // the host's; 0 when created
    const Result_Component_Table *table;  // NULL: the table of the kind
};

struct Bar_Body_Data {
    int ints[5];
    double doubles[8];
    char text[EXPORT_TEXT_MAX + 1];
};

struct Export_Object_Key {
    int id;
    int type;
};

// --- Sections ---------------------------------------------------------------

// The tag of a section index; "#KBF_??????" for an unknown one.
const char *Export_Section_Name(int index);
// "\n<tag>\n".  1 when written; 0 for a NULL file or a failed write.
int Write_Export_Section_Tag(FILE *file, int index);
// The next line beginning with the tag, from the start when asked; 1 with
// the file behind that line, 0 when there is none.
int Find_Export_Section(FILE *file, int index, int from_start);

// --- Objects ----------------------------------------------------------------

// A new object; body type code 1 takes the table entry and body (a new
// Param_Body when body is NULL), any other code no body type while keeping
// body (the caller's).  NULL when an allocation fails (nothing kept).
Export_Object *New_Export_Object(int type, int number, int id, const char *name, int body_code, void *body);
// Frees the body through its entry, header, arrays, comment and object.
void Free_Export_Object(Export_Object *object);
// Writes the object: an empty line, the header, the body type line, the
// arrays, the comment with "#KBF_OBJECT_EOC", the body and, when the code
// is not 0, "#KBF_OBJECT_EOD".  1 when written; 0 for NULL or a failed write.
int Write_Export_Object(FILE *file, const Export_Object *object);
// Reads an object written so; a body type without a table entry is passed
// over up to its "#KBF_OBJECT_EOD" and the object has no body.  NULL for a
// NULL file and for a damaged object (see above).
Export_Object *Read_Export_Object(FILE *file);
// The header object "QVSExportObject_Header" of type 2: ints {1, the
// application number, the object ID} and the six texts of the current
// object (NULL where the layer supplies none: written as «»).
Export_Object *New_Export_Header_Object();
// Writes the object (NULL: a fresh header object, freed afterwards).
int Write_Export_Header_Object(FILE *file, const Export_Object *object);
// An object of header type 2 whose arrays take 3 ints, 0 doubles and 6
// texts; NULL otherwise (the object read is freed).
Export_Object *Read_Export_Header_Object(FILE *file);
// Writes the end object "End_Of_QVSExportBlock" (type 1, ID -1, empty
// arrays) with that number.
int Write_Export_End_Object(FILE *file, int number);
// The comment := a copy of text (NULL or "" clears it).  0 for NULL object
// or a failed copy (the old comment stays then).
int Set_Export_Object_Comment(Export_Object *object, const char *text);
const char *Get_Export_Object_Comment(const Export_Object *object);

// The four operations of the Param_Body entry.
void *New_Param_Body(Export_Object *object);
void Free_Param_Body(void *body, const Body_Type_Entry *entry);
void *Read_Param_Body(FILE *file, Export_Object *object);
int Write_Param_Body(FILE *file, const void *body, const Body_Type_Entry *entry);

// The first object of the container (a Pointer_Array of Export_Object)
// whose header type and ID equal the key; NULL, with the line
// "Find_QVSExportParam_Obj: (type=%d, ID=%d) nicht gefunden" on standard
// output, when there is none.  Find_Param_Object: the same without the line.
Export_Object *Find_QVSExportParam_Obj(const Export_Object_Key *key, const Pointer_Array *container);
Export_Object *Find_Param_Object(int type, int id, const Pointer_Array *container);
int Match_Param_Object(const void *item, const void *key);

// Entry index of the object's own arrays when its header type is type and
// it has a body; else 0, 0.0 or the empty text.
int Get_Object_Int(const Export_Object *object, int type, int index);
double Get_Object_Double(const Export_Object *object, int type, int index);
const char *Get_Object_String(const Export_Object *object, int type, int index);
// Int 2 of an object of header type 3 or 4; else 0.
int Get_Object_Third_Int(const Export_Object *object);
// Origin and axes e1, e2, e3 (twelve doubles) of an object of header type 3
// (rotation mode 2: the angle in double 13 about the first axis; other
// modes: the axes stored, mode 1 turned by that angle) or 4 (the twelve
// stored values); transpose 1 transposes the axes' 3 x 3 matrix.  Starts
// from origin 0 and the unit axes; 0 with those for a NULL object or
// another type.
int Get_Object_Axes(const Export_Object *object, double out[12], int rotation_mode, int transpose);
// The bar data of a type-3 object's Param_Body when its flag bit 0 is set
// (zeros otherwise).  1 when the object has a body.
int Get_Bar_Body_Data(const Export_Object *object, Bar_Body_Data *out);
// Stores data into the body of a type-3 object (flag bit 0 set), or, for
// NULL data, zeros and no text (bit 0 cleared).  0 for another object or a
// failed allocation.
int Set_Bar_Body_Data(Export_Object *object, const Bar_Body_Data *data);

// --- Records ----------------------------------------------------------------

Export_Record *New_Export_Record();
// Key all -1, no arrays, further ints 0, no table.
void Init_Export_Record(Export_Record *record);
void Init_Record_Key(Export_Record *record);
// Frees the arrays and the record (of New_Export_Record).
void Free_Export_Record(Export_Record *record);
int Resize_Record_Params(Export_Record *record, int ints, int doubles, int strings);
void Free_Record_Params(Export_Record *record);
int Write_Record_Marker(FILE *file);
int Write_Record_Key(FILE *file, const Export_Record_Key *key);
// The marker "<KBF", the key line "v0|v1|...|v6" and the arrays.
int Write_Export_Record(FILE *file, const Export_Record *record);
int Find_Record_Marker(FILE *file, int from_start);
// Reads a key line: values "%d" joined by '|' and ended by the line end;
// values not given stay -1; a '|' behind the seventh skips the rest of the
// line.  0 for another character or a missing value.
int Read_Record_Key(FILE *file, Export_Record_Key *key);
// The next record behind the position that matches the filter (NULL: any),
// its arrays sized from the file (the record's old arrays freed first).
// 0 when there is none or it is damaged.
int Read_Export_Record(FILE *file, const Export_Record_Key *filter, Export_Record *record);
int Record_Key_Matches(const Export_Record *record, const Export_Record_Key *filter);
// Key value index; 0 for a NULL key or an index outside 0..6.
int Get_Key_Value(const Export_Record_Key *key, int index);
int Get_Record_Int(const Export_Record *record, int index);
double Get_Record_Double(const Export_Record *record, int index);
const char *Get_Record_String(const Export_Record *record, int index);
// Bar table for kinds 0 and 2, node table for 1 and 3, else NULL.
const Result_Component_Table *Component_Table_Of_Kind(int kind);
// The record's own table, else that of its kind.
const Result_Component_Table *Component_Table_Of_Record(const Export_Record *record);
int Component_Index(const Result_Component_Table *table, int code);
const Result_Component_Row *Component_Row(const Result_Component_Table *table, int code);
// out[i] := the double at the row of codes[i] (0 when not in the table or
// no table), or double i without codes.  A NULL record zeroes out.
int Get_Record_Components(const Export_Record *record, const int *codes, int count, double *out);
// Double 12 / int 0 of a record of kind 2 or 3; else 0.
double Get_Record_Kmod(const Export_Record *record);
int Get_Record_First_Int(const Export_Record *record);

// For tests: the end object freed.
void Reset_Export_Blocks();
