// The print-control sheet "AUSDRUCKSTEUERUNG": the switches of the wall
// listing's sections, the scale of the wall view, the protocol of the wind
// loads and the button of the remarks that open the listing.
//
// Owns: the working copies of the 21 switches and the view scale, the
// sheet's centre on the screen (kept for the run), the remark button's
// request and the line count of the remark text shown on the sheet.
#pragma once

#include <string>

#include "wall/model/wall_model.h"

// The sheet's working copies of a Print_Control_Block, without its remark.
struct Print_Control_Copies {
    int32_t dimensions, material, force_model, check_parameters, loads, graphic_notes, with_infos,
        extreme_design_values, wind_protocol, per_metre, extremization_protocol, check_tables, extreme_check_results,
        preconditions, conclusion, wall_view, at_head, at_foot, at_mid_height, annex_parameters, standards;
    double view_scale;
};
extern Print_Control_Copies Print_Control_Work;

// Block to copies, and back; the remark text is neither read nor written.
void Load_Print_Control(const Print_Control_Block *block);
void Store_Print_Control(Print_Control_Block *block);

// The number of lines the remark text shows on the sheet: the line feeds of
// a copy of the text wrapped at 110 characters (a line longer than that
// breaks at its last blank within the first 110; a line without one stays
// whole).  The text itself is not changed.  0 for NULL.
int Remark_Line_Count(const char *text);
// What the sheet shows of the count: "(1 Zeile)", else "(%d Zeilen)".
std::string Remark_Count_Text(int lines);

// Runs the sheet on the block: 1 when confirmed (the copies are stored),
// 0 when cancelled (the switches as they were).  The remark button stores
// only the remark text, so cancelling the sheet still undoes every switch.
int Edit_Print_Control(Print_Control_Block *block);

// For tests: the copies, the centre and the request forgotten.
void Print_Control_Reset_For_Tests();
