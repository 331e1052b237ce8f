// The material corner of the widget kit, dialog side: choice lists of
// concrete and reinforcing-steel grades, the drop-down chooser that shows
// such a list in the kit's current view, and the numeric fields the
// material panels are made of (with a display factor, limits, a label and
// a unit).  The panels and the free-definition sheets, which need the
// material library, are material/material_panels.h.
//
// Owns the Grade_List records (the caller frees them with Grade_List_Free)
// and module state: the free-definition mode, the two enable flags the
// fields bind (always 1, always 0), and the pool of choice-item arrays the
// choosers hand to their view elements (one array per distinct chooser,
// reused by every later build of it).
//
// Field_State: an int read through a pointer (NULL counts as 1): 1 enabled,
// 0 disabled (grey text), -1 read-only (text lightened by 40, the field's
// ground light grey).
#pragma once

// Entry flags of a grade list.
enum {
    GRADE_OLD_CONCRETE = 1,      // DIN 1045 (7.88)
    GRADE_LIGHTWEIGHT = 2,
    GRADE_FREE_CONCRETE = 4,
    GRADE_OLD_STEEL = 0x10,
    GRADE_FREE_STEEL = 0x20,
    GRADE_SEPARATOR = 0x1000,
};
// Option bits of Make_Concrete_Grade_List.
enum {
    CONCRETE_LIST_OLD = 1,
    CONCRETE_LIST_LIGHTWEIGHT = 2,
    CONCRETE_LIST_FREE = 4,
    CONCRETE_LIST_ALPHA = 8,
};
// Grade ids of the free definitions.
enum { CONCRETE_ID_FREE = 20, STEEL_ID_FREE = 5 };

struct Grade_List {
    int mode;        // 0: the old grades at most; nonzero: the current grades too
    int show_alpha;  // concrete: the panel adds the alpha row
    int count;
    int text_width;  // bytes per entry text with its terminator: 9 or 13
    char *texts;     // count entries of text_width bytes
    int *colours;
    int *flags;
    int *ids;
};

// The concrete list: with option 1 the B grades (green), with mode nonzero
// a separator and C12/15 .. C100/115 (black), with option 2 a separator and
// LC12/13 .. LC60/66 (brown), with option 4 a separator and "frei" (blue);
// option 8 sets show_alpha.  Mode 0 ends after the B grades.
Grade_List *Make_Concrete_Grade_List(int mode, int options);
// The steel list: the BSt grades (green); with mode nonzero a separator,
// "BSt 500 (A)", "BSt 500 (B)" (mode 2: "B500A", "B500B"), a separator and
// "frei".
Grade_List *Make_Steel_Grade_List(int mode);
// The entry's text ("" outside the list).
const char *Grade_List_Text(const Grade_List *list, int index);
// Index of the first entry with the id (and, for a nonzero mask, a flag in
// the mask); 0 when none or for an empty list.
int Grade_List_Find(const Grade_List *list, int id, int mask);
// Writes -1 and 0 first; an index at or beyond the count leaves them;
// otherwise the index moves up off separators (down to entry 0) and that
// entry's id and flags are written (flags may be NULL).
void Grade_List_Get(const Grade_List *list, int index, int *id, int *flags);
// Frees the list; NULL is ignored.
void Grade_List_Free(Grade_List *list);

// 0: the free parameters inline under the chooser; nonzero: a link that
// opens the free-definition sheet.
void Set_Free_Definition_Mode(int flag);
int Free_Definition_Mode();

// ---- choosers and fields (x, y in view pixels, y the text's baseline) ----------

// A drop-down chooser of count texts step bytes apart (colours per entry or
// NULL for the state colour) at x; sets Last_Field_Rect.  Returns its width
// g 8 + 33 (g the widest entry in characters); 0 and nothing without a
// view, for a count below 1 or a step below 2.
int Kit_Add_Chooser(int x, int y, const char *texts, const int *colours, int step, int count, int *selection,
                    const int *state);
// The chooser of a grade list; first moves the selection up off separators.
int Kit_Add_Grade_Chooser(int x, int y, const Grade_List *list, int *selection, const int *state);

// Fields: the box is w 8 + 15 pixels wide, the edit at x + 7, the format
// "%<w>.<d>f"; each sets Last_Field_Rect (x, y - 13, x + w 8 + 15, y + 5).
// Without a view or for w <= 0 nothing is added and 0 returned.
// A factor other than 1 shows the value scaled for the rest of the sheet
// level (Kit_Register_Scaled_Value).
int Kit_Add_Scaled_Field(int x, int y, double *value, double factor, int w, int decimals, const int *state);
int Kit_Add_Float_Field(int x, int y, double *value, int w, int decimals, const int *state);
// The colour replaces the kit's text colour for this field.
int Kit_Add_Float_Field_Coloured(int x, int y, double *value, int w, int decimals, int colour, const int *state);
// An int edited through its mirror cell (Kit_Int_Mirror), the rounded cell
// written back into the int at once; the clamped form holds the cell in
// minimum .. maximum first.
int Kit_Add_Int_Field(int x, int y, int *value, int w, const int *state);
int Kit_Add_Int_Field_Clamped(int x, int y, int *value, int w, int minimum, int maximum, const int *state);
// A label before the field and a unit 3 pixels after it; the total width.
int Kit_Add_Labelled_Field(int x, int y, const char *label, double *value, int w, int decimals, const char *unit,
                           const int *state);
// A symbol with subscript before the scaled field and a unit after it.
int Kit_Add_Symbol_Field(int x, int y, const char *symbol, const char *subscript, double *value, double factor, int w,
                         int decimals, const char *unit, const int *state);
// A scaled field whose value (in display units) is held in minimum ..
// maximum: with a name, a value beyond a limit (compared at the decimals)
// gives the notice "<name> darf den Wert <limit> nicht überschreiten" (or
// "unterschreiten") through Print_Hint_Message_Mode(0, ...); then the value
// is clamped.  Tests and clamps without a view too; returns the width, 0
// when nothing was shown.
int Kit_Add_Bounded_Field(int x, int y, double *value, double factor, int w, int decimals, double minimum,
                          double maximum, const char *name, const int *state);
// A heading label on a ground of the kit's fill colour (x - 3 .. x + text
// width + 3, y - 12 .. y + 5); label width + 6, 0 without a view.
int Kit_Add_Framed_Label(int x, int y, const char *text, const int *state);

// The colour, enable flag and ground of a field state: what every field of
// the material corner uses (colour index, enable flag to bind).  In state
// -1 the rectangle is filled light grey first.
int Field_State_Colour(const int *state, int colour);
int *Field_State_Enable(const int *state);
void Field_State_Ground(const int *state, int x1, int y1, int x2, int y2);

// For tests: mode 0, the item pool emptied.
void Material_Choosers_Reset();
