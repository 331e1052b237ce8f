// Shared drawing steps of the wall listing's drawings (see wall_drawing.h).
#include "wall/listing/wall_drawing.h"

#include "common/output.h"
#include "listing/listing_format.h"
#include "listing/plot_dimension.h"
#include "listing/plot_palette.h"
#include "listing/plot_state.h"

void Wall_Begin_Drawing(FILE *f, double w, double h, double scale)
{
    Begin_Listing_Graphic_Uniform(f, 0, 0, w, h, scale, 0, nullptr);
    Plot_Colour_Mode(1);
    Plot_Push();
    File_Printf(f, " %d %d\n", RBL_ITEM_TEXT_PRESETTING, 6);
    File_Printf(f, " %d %d\n", RBL_ITEM_TEXT_SETTING, 7);
    File_Printf(f, " %d %d\n", RBL_ITEM_CLASS, 1);
    File_Printf(f, " %d %d %s %d\n", RBL_ITEM_DASH, 0, " ", 0);
    Set_Dimension_Style(8);
    Set_Plot_Colour(0);
}

void Wall_End_Drawing(FILE *f)
{
    Plot_Pop();
    File_Printf(f, " %d\n", RBL_ITEMS_END);
}

void Wall_Line_Class(int n) { File_Printf(Get_Plot_State().listing, " %d %d\n", RBL_ITEM_CLASS, n); }

void Wall_Dimension(double x0, double y0, double x1, double y1)
{
    Set_Plot_Colour(0);
    Wall_Line_Class(1);
    Plot_Dimension(x0, y0, x1, y1, 0.1);
}
