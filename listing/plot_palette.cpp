// The plot palette; see listing/plot_palette.h.

#include "listing/plot_palette.h"

#include "listing/plot_state.h"

// One row per palette entry: its colour number and its colour.
struct Palette_Row {
    int *colour_number;
    int rgb[3];
};

int Plot_Palette[PLOT_PALETTE_SIZE][3];

int Colour_Black, Colour_White, Colour_Grey, Colour_Light_Red, Colour_Red, Colour_Light_Blue, Colour_Blue,
    Colour_Dark_Blue, Colour_Light_Green, Colour_Deep_Green, Colour_Green, Colour_Dark_Green, Colour_Light_Yellow,
    Colour_Yellow, Colour_Orange, Colour_Grey_Green, Colour_Medium_Blue, Colour_Strong_Blue, Colour_Brown, Colour_Olive,
    Colour_Light_Grey, Colour_Silver, Colour_Mid_Grey, Colour_Dark_Grey, Colour_Pale_Grey, Colour_Sky_Blue,
    Colour_Steel_Blue, Colour_Navy, Colour_Ochre, Colour_Cream;
int Colour_Screen_Accent, Colour_Screen_Paper, Colour_Screen_Frame_1, Colour_Screen_Frame_2, Colour_Screen_Frame_3,
    Colour_Screen_Frame_4, Colour_Screen_Frame_5;

static const Palette_Row Palette_Table[PLOT_PALETTE_SIZE] = {
    {&Colour_Black, {0, 0, 0}},
    {&Colour_White, {255, 255, 255}},
    {&Colour_Grey, {110, 110, 110}},
    {&Colour_Light_Red, {255, 100, 100}},
    {&Colour_Red, {255, 50, 50}},
    {&Colour_Light_Blue, {125, 125, 255}},
    {&Colour_Blue, {30, 30, 255}},
    {&Colour_Dark_Blue, {30, 30, 150}},
    {&Colour_Light_Green, {100, 255, 100}},
    {&Colour_Deep_Green, {0, 98, 0}},
    {&Colour_Green, {30, 150, 30}},
    {&Colour_Dark_Green, {30, 80, 30}},
    {&Colour_Light_Yellow, {255, 255, 100}},
    {&Colour_Yellow, {255, 255, 50}},
    {&Colour_Orange, {185, 80, 0}},
    {&Colour_Grey_Green, {80, 130, 80}},
    {&Colour_Medium_Blue, {100, 100, 255}},
    {&Colour_Strong_Blue, {50, 50, 255}},
    {&Colour_Brown, {128, 64, 0}},
    {&Colour_Olive, {128, 128, 0}},
    {&Colour_Light_Grey, {224, 224, 224}},
    {&Colour_Silver, {192, 192, 192}},
    {&Colour_Mid_Grey, {138, 138, 138}},
    {&Colour_Dark_Grey, {106, 106, 106}},
    {&Colour_Pale_Grey, {233, 233, 233}},
    {&Colour_Sky_Blue, {109, 167, 231}},
    {&Colour_Steel_Blue, {55, 134, 221}},
    {&Colour_Navy, {28, 92, 164}},
    {&Colour_Ochre, {160, 115, 0}},
    {&Colour_Cream, {252, 250, 236}},
};

struct Screen_Colour_Row {
    int *colour_number;
    int value;
};
static const Screen_Colour_Row Screen_Colour_Table[] = {
    {&Colour_Screen_Accent, 26},  {&Colour_Screen_Paper, 29},   {&Colour_Screen_Frame_1, 34},
    {&Colour_Screen_Frame_2, 43}, {&Colour_Screen_Frame_3, 59}, {&Colour_Screen_Frame_4, 43},
    {&Colour_Screen_Frame_5, 34},
};

void Init_Plot_Palette()
{
    for (int i = 0; i < PLOT_PALETTE_SIZE; ++i) {
        *Palette_Table[i].colour_number = i;
        for (int c = 0; c < 3; ++c)
            Plot_Palette[i][c] = Palette_Table[i].rgb[c];
    }
    for (const Screen_Colour_Row &row : Screen_Colour_Table)
        *row.colour_number = row.value;
}

// The palette holds its values from program start as well.
static const int Palette_Ready = (Init_Plot_Palette(), 1);

int Set_Plot_Colour(int n)
{
    (void)Palette_Ready;
    if (static_cast<unsigned>(n) >= PLOT_PALETTE_SIZE)
        return n;
    const int *rgb = Plot_Palette[n];
    if (rgb[0] < 0 || rgb[1] < 0 || rgb[2] < 0)
        return rgb[0] | rgb[1] | rgb[2];
    return Plot_Pen_RGB(rgb[0], rgb[1], rgb[2]);
}
