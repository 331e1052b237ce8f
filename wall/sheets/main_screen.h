// The main screen of the wall program: one property sheet that shows the
// static situation of the wall as a picture over the screen's background,
// edits the wall's geometry in place and dispatches the eight buttons of
// the button bar (wall/startup.cpp) to the sheets, the calculation and the
// end dialog; and the rule that keeps the slab material and the bearing
// depths on the screen consistent.
//
// Owns: the screen copies of the geometry fields of The_Wall_Model (loaded
// when the screen starts, written back after every return of the sheet),
// the slab material name, the partial-bearing switch and the annex request.
#pragma once

#include "wall/model/wall_model.h"

// The screen's working copies of the model's geometry.
struct Main_Screen_Copies {
    int norm_choice;                  // 0 DIN 1053-100, 1 EC 6
    double storey_height[3];
    double wall_thickness[3][3];
    double bearing_depth[3][2];
    double slab_thickness[4];
    double span[3];
    double wall_length;
    double slab_e_modulus;
    int slab_material;                // position in the concrete list of type 6
    int situation;                    // 0..8
    int support_kind;                 // 0..3
    char slab_material_name[WALL_SLAB_MATERIAL_NAME];
    int partial_bearing;              // 1: the slab bears only partly on the outer wall
};
extern Main_Screen_Copies Main_Screen;

// Loads the screen copies from the model (the partial-bearing switch from
// its bearing depths).
void Load_Main_Screen_Copies(const Wall_Model &model);

// Writes the screen copies back into the model (bearing depths: the edited
// ones with the partial-bearing switch on, else each storey's outer wall
// thickness) and selects the masonry norm and design-norm index of the
// chosen code.
void Store_Main_Screen_Copies(Wall_Model *model);

// The slab material of the copies: a class of the list gives its E modulus
// when the class or the code differs from the one of the last call (or of
// Load_Main_Screen_Copies), or when the modulus is 0, so that a stored wall
// keeps its modulus until the user chooses a class; the class name is given
// only while the modulus is that class's.  " frei" keeps the typed E
// modulus and empties the name.
// With the partial-bearing switch on, a bearing depth below 0.1 cm or above
// its storey's outer wall thickness becomes that thickness.  Returns the
// partial-bearing switch.
int Update_Slab_Material();

// The slab material name of the model from its slab material (the model
// file does not store it): the class name when the model's E modulus is
// that class's (as the main screen sets it), else "" (" frei", or a file
// that pairs the class with another modulus).  The job run sets it after
// reading, so that a listing of a stored wall names its slab concrete as
// the main screen's listing does.
void Set_Slab_Material_Name(Wall_Model *model);

// Runs the main screen on The_Wall_Model until the end dialog ends it:
// 1 save and quit, 0 quit without saving.  Adds its elements to the sheet
// the start-up defined and undefines that sheet when it returns.
int Edit_Main_Screen();

// For tests: the copies zeroed, the annex request cleared.
void Main_Screen_Reset_For_Tests();
