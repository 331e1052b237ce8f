// Shared block writers and text cleaning of the wall listing (see
// listing_blocks.h).
#include "wall/listing/listing_blocks.h"

#include <cstring>

#include "common/output.h"
#include "listing/listing_format.h"
#include "platform/widget_library.h"

void Wall_New_Text_Block(FILE *listing)
{
    if (!listing)
        return;
    RBL_Write_Table_End(listing);
    RBL_setYPositionCM(listing, 1, -0.6f);
    RBL_storeYPosition(listing, 6);
    File_Printf(listing, "%s", RBL_PLAIN_FRAME_HEAD);
}

void Wall_Begin_Beside(FILE *listing)
{
    if (!listing)
        return;
    RBL_Write_Table_End(listing);
    RBL_restoreYPosition(listing, 6);
    RBL_pushMargins(listing);
    RBL_setMarginsChar(listing, RBL_MARGINS_BESIDE, 1.0f, 0, 0, 0);
}

void Wall_End_Beside(FILE *listing)
{
    if (!listing)
        return;
    RBL_popMargins(listing, 0);
    RBL_setYPositionCM(listing, 4, 0.0f);
    RBL_setYPositionCM(listing, 1, -0.6f);
    File_Printf(listing, "%s", RBL_PLAIN_FRAME_HEAD);
}

void Wall_Picture_Block(FILE *listing, double width, double height, const char *name)
{
    if (!listing)
        return;
    File_Printf(listing, "%s\n0 0 0\n0 0 0\n%d\n0.0 %.1f 0.0 %.1f\n", RBL_SHOWGRAFIC, RBL_GRAPHIC_WINDOW_ONLY, width,
                height);
    File_Printf(listing, "%d 0.0 %.1f %%FONT%%\\%s\n%d\n", RBL_ITEM_PICTURE, height, name, RBL_ITEMS_END);
}

std::string Wall_Clean_Line_Text(const char *text)
{
    std::string out;
    if (!text)
        return out;
    for (const char *p = text; *p; ++p)
        if (*p != RBL_MARKUP && *p != '\r' && *p != '\n')
            out += *p;
    return out;
}

std::string Wall_Row_Display_Name(const char *name, size_t capacity)
{
    enum { DISPLAY_WIDTH = 16 };
    std::string raw;
    if (name)
        raw.assign(name, strnlen(name, capacity));
    for (char &c : raw)
        if (c == '_')
            c = ' ';
    std::string out = Wall_Clean_Line_Text(raw.c_str());
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    out.resize(DISPLAY_WIDTH, ' ');
    return out;
}
