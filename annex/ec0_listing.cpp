// The listing section of the EC 0 group: the partial factors of actions and
// the combination factors of EN 1990 for buildings (Annex A1) and for
// bridges (Annex A2) of the active annex, each part only when the running
// application's registry entry shows it (rule 0 of group 0 buildings, rule
// 1 bridges).  Tables stand in pairs side by side; the record and its row
// labels are in annex/ec0_group.h.
#include <clocale>
#include <locale.h>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_listing.h"
#include "annex/ec0_group.h"
#include "annex/registry.h"
#include "common/output.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

// The listing's numbers have a decimal point whatever locale a host set:
// the C numeric locale for this thread while the section is written.
class C_Numbers {
public:
    C_Numbers() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0)))
    {
        if (c_)
            previous_ = uselocale(c_);
    }
    ~C_Numbers()
    {
        if (c_) {
            uselocale(previous_);
            freelocale(c_);
        }
    }
    C_Numbers(const C_Numbers &) = delete;
    C_Numbers &operator=(const C_Numbers &) = delete;

private:
    locale_t c_;
    locale_t previous_ = LC_GLOBAL_LOCALE;
};

// One table of partial factors: its design situation, the second line of
// its title and the rows it lists (-1 ends the list).
struct EC0_Factor_Table {
    int situation;
    const char *title;
    int rows[16];
};

// Buildings: EN 1990 Tables A1.2(B) and A1.3 (persistent, accidental,
// seismic) and A1.4 (serviceability); the accidental table adds the
// accidental actions, the seismic one the earthquake.
const EC0_Factor_Table kBuildingTables[4] = {
    {EC0_PERSISTENT, "  der ständigen und vorübergehenden Bemessungssituation\n", {0, 1, 2, 3, 4, -1}},
    {EC0_ACCIDENTAL, "  der außergewöhnlichen Bemessungssituation\n", {0, 1, 2, 3, 4, 5, -1}},
    {EC0_SEISMIC, "  der Erdbebenbemessungssituation\n", {0, 1, 2, 3, 4, 6, -1}},
    {EC0_SERVICEABILITY, "  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n", {0, 1, 2, 3, 4, -1}},
};

// Bridges: EN 1990 Tables A2.4(A)-(C) and A2.9; row 11 (construction) and
// the two unlabelled rows are not listed.
const EC0_Factor_Table kBridgeTables[4] = {
    {EC0_PERSISTENT,
     "  der ständigen und vorübergehenden Bemessungssituation\n",
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1}},
    {EC0_ACCIDENTAL, "  der außergewöhnlichen Bemessungssituation\n", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1}},
    {EC0_SEISMIC, "  der Erdbebenbemessungssituation\n", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1}},
    {EC0_SERVICEABILITY,
     "  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n",
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1}},
};


// Label width of a railway row: the last five carry subscript markup
// (four bytes, six for the wind row with its superscript), which takes no
// column of the printed line.
int Rail_Label_Width(int row)
{
    if (row == 27)
        return 40;
    return row >= 26 ? 38 : 34;
}

void Title_Table(FILE *listing, const char *title)
{
    RBL_Write_Table_Start(listing, 1, 1, 0);
    File_Printf(listing, "%s", title);
    File_Printf(listing, " %s\n", Get_NAD_Listing_Name().c_str());
    RBL_Write_Caption_Table_End(listing);
    RBL_setYPositionCM(listing, 1, -0.5f);
}

// One partial-factor table; width is the label column (33 buildings, 37
// bridges).
void Factor_Table(FILE *listing, const EC0_Record *g, const EC0_Factor_Table &t, bool bridge)
{
    const int width = bridge ? 37 : 33;
    RBL_Write_Table_Start(listing, 0, 1, 1);
    File_Printf(listing, " ╬HTeilsicherheitsfaktoren für Einwirkungen\n");
    File_Printf(listing, "%s", t.title);
    File_Printf(listing, bridge ? "1 0 -1 -1 2\n 38 44\n" : "1 0 -1 -1 2\n 34 40\n");
    File_Printf(listing, " %-*s  └╬\\Fsup╬r └╬\\Finf╬r\n", width, "Einwirkungsart");
    for (const int *row = t.rows; *row >= 0; ++row) {
        const int at = bridge ? EC0_Bridge(t.situation, *row) : EC0_Building(t.situation, *row);
        const char *label = bridge ? EC0_Bridge_Label(*row) : EC0_Building_Label(*row);
        File_Printf(listing, " %-*s %5.2lf %5.2lf\n", width, label, g->value[at], g->value[at + 1]);
    }
    RBL_Write_Table_End(listing);
}

void Left_Column(FILE *listing)
{
    RBL_storeYPosition(listing, 4);
    RBL_setMarginsCM(listing, 1, 0.0f, 0.0f);
}
void Right_Column(FILE *listing, float left)
{
    RBL_restoreYPosition(listing, 4);
    RBL_setMarginsCM(listing, 65537, left, 0.0f);
}
void Below_Columns(FILE *listing)
{
    RBL_setYPositionCM(listing, 4, 0.0f);
    RBL_setMarginsCM(listing, 1, 0.0f, 0.0f);
}

// The four partial-factor tables in two pairs side by side.
void Factor_Tables(FILE *listing, const EC0_Record *g, const EC0_Factor_Table (&tables)[4], bool bridge)
{
    const float right = bridge ? 9.0f : 9.5f;
    Left_Column(listing);
    Factor_Table(listing, g, tables[0], bridge);
    Right_Column(listing, right);
    Factor_Table(listing, g, tables[1], bridge);
    Below_Columns(listing);
    RBL_reserveSpaceCM(listing, 5.0f);
    Left_Column(listing);
    Factor_Table(listing, g, tables[2], bridge);
    Right_Column(listing, right);
    Factor_Table(listing, g, tables[3], bridge);
    Below_Columns(listing);
}

void Building_Part(FILE *listing, const EC0_Record *g)
{
    Begin_NAD_Section(listing, 0);
    Title_Table(listing, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    Factor_Tables(listing, g, kBuildingTables, false);

    RBL_reserveSpaceCM(listing, 8.0f);
    RBL_Write_Table_Start(listing, 0, 1, 1);
    File_Printf(listing, " ╬HKombinationsbeiwerte\n");
    File_Printf(listing,
                " Die Werte in der ╕╬\\2E╬r-Spalte sind die ╕╬\\2╬r-Werte für die Erdbebenbemessungssituation\n");
    File_Printf(listing, "1 0 -1 -1 4\n 30 41 47 53\n");
    File_Printf(listing, " %-30s %-10s  ╕╬\\0╬r    ╕╬\\1╬r    ╕╬\\2╬r    ╕╬\\2E╬r \n", "Einwirkung", "Kategorie");
    for (int c = 0; c < EC0_CATEGORY_COUNT; ++c) {
        const char *letters = EC0_Category_Letters(c);
        const int at = EC0_Category(c, 0);
        File_Printf(listing, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", EC0_Category_Label(c),
                    letters ? letters : "", g->value[at], g->value[at + 1], g->value[at + 2], g->value[at + 3]);
    }
    RBL_Write_Table_End(listing);

    RBL_Write_Plain_Frame_Head(listing);
    File_Printf(
        listing,
        " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n");
    File_Printf(listing, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    RBL_Write_Table_End(listing);
    RBL_resetMaxMargin(listing);
}

// A combination table of road or foot bridges (psi 0, 1, 2).
void Triple_Table(FILE *listing, const EC0_Record *g, const char *title, int first, int rows, const char *(*label)(int),
                  int width)
{
    RBL_Write_Table_Start(listing, 0, 1, 0);
    File_Printf(listing, "%s", title);
    File_Printf(listing, "1 0 -1 -1 3\n 34 40 46\n");
    File_Printf(listing, " %-33s   ╕╬\\0╬r    ╕╬\\1╬r    ╕╬\\2╬r \n", "Einwirkung");
    for (int r = 0; r < rows; ++r) {
        const double *psi = &g->value[first + 3 * r];
        File_Printf(listing, " %-*s %5.2lf %5.2lf %5.2lf\n", width, label(r), psi[0], psi[1], psi[2]);
    }
    RBL_Write_Table_End(listing);
}

void Rail_Table(FILE *listing, const EC0_Record *g)
{
    RBL_Write_Table_Start(listing, 0, 1, 0);
    File_Printf(listing, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n");
    File_Printf(listing, "1 0 -1 -1 3\n 35 41 47\n");
    File_Printf(listing, " %-34s   ╕╬\\0╬r    ╕╬\\1╬r    ╕╬\\2╬r \n", "Einwirkung");
    for (int r = 0; r < EC0_RAIL_ROWS; ++r) {
        const double *psi = &g->value[EC0_RAIL + 3 * r];
        if (EC0_Rail_Psi1_Is_A(r))
            File_Printf(listing, " %-34s %5.2lf   a   %5.2lf\n", EC0_Rail_Label(r), psi[0], psi[2]);
        else
            File_Printf(listing, " %-*s %5.2lf %5.2lf %5.2lf\n", Rail_Label_Width(r), EC0_Rail_Label(r), psi[0], psi[1],
                        psi[2]);
        if (r == 8)
            File_Printf(listing, " %-34s\n", "Überschreitung der Verkehrslasten");
        if (r == 25)
            File_Printf(listing, " %-34s\n", "Instandhaltung für Dienstgehwege");
    }
    RBL_Write_Table_End(listing);

    const double *a = &g->value[EC0_RAIL_A];
    RBL_Write_Plain_Frame_Head(listing);
    File_Printf(listing, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", a[0]);
    File_Printf(listing, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", a[1]);
    File_Printf(listing, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", a[2]);
    File_Printf(listing, "    belastet werden\n");
    RBL_Write_Table_End(listing);
}

void Bridge_Part(FILE *listing, const EC0_Record *g)
{
    Begin_NAD_Section(listing, 0);
    if (Current_App_Entry() != 0) {
        RBL_Write_Table_Start(listing, 1, 0, 0);
        File_Printf(listing, " Nationale Anhänge zu den Eurocodes\n");
        RBL_Write_Caption_Table_End(listing);
    }
    Title_Table(listing, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n");
    Factor_Tables(listing, g, kBridgeTables, true);

    RBL_storeYPosition(listing, 4);
    RBL_reserveSpaceCM(listing, 11.0f);
    Triple_Table(listing, g, " ╬HKombinationsbeiwerte Straßenbrücken\n", EC0_ROAD, EC0_ROAD_ROWS, EC0_Road_Label, 33);
    Triple_Table(listing, g, " ╬HKombinationsbeiwerte Fußgängerbrücken\n", EC0_FOOT, EC0_FOOT_ROWS, EC0_Foot_Label, 37);
    Right_Column(listing, 9.0f);
    RBL_reserveSpaceCM(listing, 12.0f);
    Rail_Table(listing, g);
    Below_Columns(listing);
    RBL_resetMaxMargin(listing);
}

}  // namespace

int List_EC0_Params(FILE *listing)
{
    if (!listing)
        return 0;
    Read_App_Registry();  // the listing may be the first to ask
    const EC0_Record *g = Get_EC0_Params();
    if (!g)
        return 0;
    const C_Numbers numbers;
    if (Rule_Visible(0, 0))
        Building_Part(listing, g);
    if (Rule_Visible(0, 1))
        Bridge_Part(listing, g);
    return 0;
}
