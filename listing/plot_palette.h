// The plot palette of the listing drawings: 30 colours, and the named colour
// numbers that hold entry numbers, so that drawing code names a colour
// rather than an index.  Set_Plot_Colour writes the pen colour of an entry
// through the listing graphics state (plot_state.h).
//
// Module state owned here: the 30 entries and the colour numbers; both are
// filled by Init_Plot_Palette (and hold the same values from program start).
#pragma once

enum { PLOT_PALETTE_SIZE = 30 };

extern int Plot_Palette[PLOT_PALETTE_SIZE][3];

// Colour numbers: entries of the palette.
extern int Colour_Black, Colour_White, Colour_Grey, Colour_Light_Red, Colour_Red, Colour_Light_Blue, Colour_Blue,
    Colour_Dark_Blue, Colour_Light_Green, Colour_Deep_Green, Colour_Green, Colour_Dark_Green, Colour_Light_Yellow,
    Colour_Yellow, Colour_Orange, Colour_Grey_Green, Colour_Medium_Blue, Colour_Strong_Blue, Colour_Brown, Colour_Olive,
    Colour_Light_Grey, Colour_Silver, Colour_Mid_Grey, Colour_Dark_Grey, Colour_Pale_Grey, Colour_Sky_Blue,
    Colour_Steel_Blue, Colour_Navy, Colour_Ochre, Colour_Cream;
// Seven further numbers of the family's screen colours: two within the
// palette (26 and 29), five outside it (34, 43, 59, 43, 34), which
// Set_Plot_Colour leaves without effect.
extern int Colour_Screen_Accent, Colour_Screen_Paper, Colour_Screen_Frame_1, Colour_Screen_Frame_2,
    Colour_Screen_Frame_3, Colour_Screen_Frame_4, Colour_Screen_Frame_5;

// Fills the 30 entries and all colour numbers.  No output.
void Init_Plot_Palette();

// For n in 0..29 with no negative component: the pen colour of entry n
// through Plot_Pen_RGB (written in colour mode with the pen lightness) and
// that call's result; a negative component gives the bitwise or of the three
// and no output.  Any other n gives n and writes nothing.
int Set_Plot_Colour(int n);
