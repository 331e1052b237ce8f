// The EC 0 page of the annex editor sheets: the sections for buildings and
// for bridges, each under a head band with its fold switch, the tables of
// EN 1990 as pictures of the NAD folder (scripts/draw_nad_pictures.py draws
// them) and the float edits laid over their value cells.  The pixel rows of
// the edits here and the cells of the pictures must agree.  Also the sheet
// that edits a working copy of a group on this page.
#include <cassert>

#include "annex/ec0_group.h"
#include "annex/annex_page_sheet.h"
#include "annex/registry.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

// Page state kept between builds.
int Edits_Enabled = 0;
int Section_Open[2] = {1, 1};  // buildings, bridges
int Section_Enable = 1;
int Colours_Chosen = 0;
int Head_Colour, White_Colour, Black_Colour;
const int Head_Font = RFONT_TITLE | RFONT_BOLD;

// Value cells of the pictures: the upper and lower partial factor, the psi
// columns (EN 1990 Tables A1.1, A2.1 to A2.3), 22 pixels a line.
const int Pair_X[2] = {262, 321};
const int Psi_X[4] = {231, 281, 331, 381};
const int Line = 22;

// The building picture and its first value lines (page pixels).
const int Building_Top = 30, Building_Bottom = 1530;
const int Building_First[4] = {124, 369, 613, 861};  // by design situation
const int Category_First = 1113;

// Buildings: the rows of each situation's table by line; -1 a line left
// empty (the accidental row has no seismic factor), -2 past the table.
const int Building_Lines[4][7] = {
    {0, 1, 2, 3, 4, -2, -2},
    {0, 1, 2, 3, 4, 5, -2},
    {0, 1, 2, 3, 4, -1, 6},
    {0, 1, 2, 3, 4, -2, -2},
};

// Bridge pictures: each is 382 wide, its first value line 72 below its top.
struct Bridge_Picture {
    const char *file;
    int height;
};
const int Bridge_First = 72, Bridge_Gap = 8;
const Bridge_Picture Bridge_Pair_Pictures[4] = {
    {"NAD\\NAD_bridge_str_b.bmp", 325},
    {"NAD\\NAD_bridge_ausser.bmp", 347},
    {"NAD\\NAD_bridge_erdbeben.bmp", 347},
    {"NAD\\NAD_bridge_gebrauch.bmp", 325},
};
// Rows 0 to 10 and 12 in every situation; the accidental picture adds row
// 13, the seismic one row 14 (-1 ends).
const int Bridge_Lines[4][14] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, -1},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, -1},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1},
};
const Bridge_Picture Road_Picture = {"NAD\\NAD_bridge_str_psi.bmp", 369};
const Bridge_Picture Foot_Picture = {"NAD\\NAD_bridge_fuss_psi.bmp", 215};
const Bridge_Picture Rail_Picture = {"NAD\\NAD_bridge_bahn_psi.bmp", 897};
// The railway picture: a continuation line after rows 8 and 25, the three
// values of a below the table.
const int Rail_A_First = 827;


void Pair_Edit(int view, int x, int y, double *value)
{
    View_Add_Float_Edit(view, x, y, value, "%5.2f", RFONT_NORMAL, Black_Colour, &Edits_Enabled);
}
void Psi_Edit(int view, int x, int y, double *value)
{
    View_Add_Float_Edit(view, x, y, value, "%4.2f", RFONT_NORMAL, Black_Colour, &Edits_Enabled);
}

// The head band of a section with its fold box; returns the y below it.
int Section_Head(int view, int y, int section, const char *title)
{
    View_Add_Rectangle(view, 10, y, 350, y + 19, Head_Colour);
    View_Add_Checkbox(view, 30, y + 14, "                         ", Head_Font, Black_Colour, &Section_Open[section],
                      &Section_Enable);
    View_Add_Text(view, 50, y + 14, title, Head_Font, Black_Colour, 0);
    return y + 25;
}

void Building_Tables(int view, EC0_Record *g)
{
    View_Add_Bitmap(view, "NAD\\NAD-Kbws.bmp", 0, Building_Top, 519, Building_Bottom, -1);
    for (int s = 0; s < 4; ++s)
        for (int line = 0; line < 7; ++line) {
            const int row = Building_Lines[s][line];
            if (row < 0)
                continue;
            const int y = Building_First[s] + Line * line;
            double *pair = &g->value[EC0_Building(s, row)];
            Pair_Edit(view, Pair_X[0], y, &pair[0]);
            Pair_Edit(view, Pair_X[1], y, &pair[1]);
        }
    for (int c = 0, line = 0; c < EC0_CATEGORY_COUNT; ++c, ++line) {
        const int y = Category_First + Line * line;
        for (int j = 0; j < 4; ++j)
            Psi_Edit(view, Psi_X[j], y, &g->value[EC0_Category(c, j)]);
        if (c == 2 || c == 5)
            ++line;  // the empty line between the groups of categories
    }
}

// Draws the picture at y and returns the y below it.
int Bridge_Bitmap(int view, int y, const Bridge_Picture &picture)
{
    View_Add_Bitmap(view, picture.file, 0, y, 381, y + picture.height - 1, -1);
    return y + picture.height + Bridge_Gap;
}

// The pictures come first: an element added later is painted over them.
int Bridge_Tables(int view, int y, EC0_Record *g)
{
    for (int s = 0; s < 4; ++s) {
        const int top = y;
        y = Bridge_Bitmap(view, y, Bridge_Pair_Pictures[s]);
        for (int line = 0; Bridge_Lines[s][line] >= 0; ++line) {
            double *pair = &g->value[EC0_Bridge(s, Bridge_Lines[s][line])];
            Pair_Edit(view, Pair_X[0], top + Bridge_First + Line * line, &pair[0]);
            Pair_Edit(view, Pair_X[1], top + Bridge_First + Line * line, &pair[1]);
        }
    }
    int top = y;
    y = Bridge_Bitmap(view, y, Road_Picture);
    for (int r = 0; r < EC0_ROAD_ROWS; ++r)
        for (int j = 0; j < 3; ++j)
            Psi_Edit(view, Psi_X[j], top + Bridge_First + Line * r, &g->value[EC0_ROAD + 3 * r + j]);
    top = y;
    y = Bridge_Bitmap(view, y, Foot_Picture);
    for (int r = 0; r < EC0_FOOT_ROWS; ++r)
        for (int j = 0; j < 3; ++j)
            Psi_Edit(view, Psi_X[j], top + Bridge_First + Line * r, &g->value[EC0_FOOT + 3 * r + j]);
    top = y;
    y = Bridge_Bitmap(view, y, Rail_Picture);
    for (int r = 0, line = 0; r < EC0_RAIL_ROWS; ++r, ++line) {
        for (int j = 0; j < 3; ++j)
            if (j != 1 || !EC0_Rail_Psi1_Is_A(r))
                Psi_Edit(view, Psi_X[j], top + Bridge_First + Line * line, &g->value[EC0_RAIL + 3 * r + j]);
        if (r == 8 || r == 25)
            ++line;  // the label's continuation line
    }
    for (int k = 0; k < 3; ++k)
        Psi_Edit(view, Psi_X[1], top + Rail_A_First + Line * k, &g->value[EC0_RAIL_A + k]);
    return y;
}

}  // namespace

int Build_EC0_Page(int view, EC0_Record *record, int editable)
{
    Read_App_Registry();  // a page may be built before any accessor ran
    if (!Colours_Chosen) {
        Head_Colour = Nearest_RGB_Color(83, 217, 190);
        White_Colour = Nearest_RGB_Color(255, 255, 255);
        Black_Colour = Nearest_RGB_Color(0, 0, 0);
        Colours_Chosen = 1;
    }
    Edits_Enabled = editable != 0;
    View_Clear(view);
    View_Set_Background(view, White_Colour);
    int y = 5;
    if (Rule_Visible(0, 0)) {
        y = Section_Head(view, y, 0, "Faktoren für den Hochbau");
        if (Section_Open[0] && record) {
            assert(y == Building_Top);
            Building_Tables(view, record);
            y = Building_Bottom + 10;
        }
    }
    if (Rule_Visible(0, 1)) {
        y = Section_Head(view, y, 1, "Faktoren für den Brückenbau");
        if (Section_Open[1] && record)
            y = Bridge_Tables(view, y, record);
    }
    return View_Finish(view);
}

void Reset_EC0_Page_For_Tests()
{
    Section_Open[0] = Section_Open[1] = 1;
    Section_Enable = 1;
    Colours_Chosen = 0;
}

int Edit_EC0_Group(EC0_Record *record, int editable)
{
    return Edit_Annex_Group<EC0_Record, Build_EC0_Page, Copy_EC0_Params>("EN 1990 (Eurocode 0)", record, editable);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_EC0_Page_For_Tests);
