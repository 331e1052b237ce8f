// The load sheet "BELASTUNG": every load of the wall model on four tabs
// (slab loads, wall-head loads, wind, other loads), the five load tables as
// row tables of the dialog toolkit, and the leading action.
//
// Owns: the sheet's working copies of the scalar load fields, the five row
// tables while the sheet is open, the sheet's centre and the tab shown last
// (kept for the run), the wind request and the wind button's code.
#pragma once

#include <cstdint>

#include "wall/model/wall_model.h"

// Rows of the tables while the sheet is open (the toolkit copies them).
struct Slab_Table_Row {
    int32_t kind, category, level, span;
    char name[24];
    double q;
    int32_t situation;   // the wall's, so the painter greys what does not act
};
struct Head_Table_Row {
    int32_t kind, category;
    int32_t same_end_load;   // 1: p_ze follows p_za
    char name[20];
    double p_x, p_za, p_ze, e_z, l_z;
};
struct Load_Table_Row {
    int32_t kind, category;
    char name[24];
    double value, value_2;
    int32_t shows_value_2;   // perpendicular rows: the wall's support kind
};

// Runs the sheet on the model: 1 when confirmed (the model holds the
// edits), 0 when cancelled (the model as it was).  situation and
// support_kind are the wall's current values.
int Edit_Load_Sheet(Wall_Model *model, int situation, int support_kind);

// Brings the sheet's wind values up to date (tool sides recomputed, a side
// with both values below 0.001 switched off, a "--" lead action moved to
// the entry above) and returns the lead-action list position.
int Check_Wind_Loads();

// Change callbacks and helpers of the tables' fields.
int Clamp_Small_To_Zero(void *value);   // below 0.001 (negative too) -> 0
int Clamp_Min_Tenth(void *value);       // below 0.1 -> 0.1
// Pads text with blanks to size - 1 characters and ends it there.
void Pad_With_Blanks(char *text, int size);

// Rows between model and tables, for the sheet and its tests.
void Slab_Row_From_Model(const Load_Row &in, int situation, Slab_Table_Row *out);
void Head_Row_From_Model(const Head_Load_Row &in, Head_Table_Row *out);
void Load_Row_From_Model(const Load_Row &in, int shows_value_2, Load_Table_Row *out);
// Normalises a row after an edit: kind 1 -> 2, category 3 / 6 -> 2 / 5.
void Normalise_Kind_Category(int32_t *kind, int32_t *category);
// Perpendicular rows as they return to the model: every row keeps its own
// height (the rows are written with their counts).
void Store_Load_Rows(int table, Load_Row *rows, int32_t *count);

// For tests: the centre, tab, requests and copies forgotten.
void Load_Sheet_Reset_For_Tests();
