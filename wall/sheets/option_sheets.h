// The main screen's "NACHWEISPARAMETER" sheet (the checks-and-calculation
// page of the masonry design options) and "MATERIAL" sheet (the material
// page).  Both edit the design-options record the wall model owns through
// the options edit state, with the frame of the print-control sheet; each
// keeps its own centre on the screen for the run.
#pragma once

#include "masonry/design_options.h"

// The check parameters.  1 = confirmed and stored, 0 = cancelled (the
// record is left as it was).
int Edit_Check_Parameters(Masonry_Design_Options *options);

// The masonry material under norm code 22 (EC 6) or 9 (DIN 1053-100); the
// same results.  After confirming, tells the user when the compressive
// strength of the masonry cannot be determined.
int Edit_Material(Masonry_Design_Options *options, int norm_code);

// For tests: both sheets back to the screen centre.
void Option_Sheets_Reset_For_Tests();
