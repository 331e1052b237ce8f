// The EC 5 block of the annex listings: a title table, the small topic
// tables of the EC 5 page (material factors, kmod, kdef, deflection limits,
// crack factor, torsion, net final deflection, buckling factor) and the
// clause table of EN 1995-1-1, each as far as the rule flags of
// Set_EC5_Rule_Flags (annex/ec5_page.cpp) show it.  The record is told in
// annex/ec5_group.h.
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_listing.h"
#include "annex/ec5_group.h"
#include "common/output.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

// Every block is closed by its own "#END_OF_TEXT": a block left open is cut
// short by the directive behind it, which the listing reader reports as a
// damaged listing.
void Close_Block(FILE *listing) { RBL_Write_Table_End(listing); }

// A switch of the clause table: its line format and the value texts for
// the switch on and off (the texts fill the value column to its width).
struct EC5_Switch_Line {
    const char *format;
    int EC5_Record::*field;
    const char *on;
    const char *off;
};

// Rows of the German annex, EN 1995-1-1 with DIN EN 1995-1-1/NA; each is
// followed by an empty line.
const EC5_Switch_Line kNationalSwitches[] = {
    {" 3.1.3        %s Modifikationsbeiwerte\n", &EC5_Record::na4_switch, "Tabelle NA.4 anwenden        ",
     "Tabelle NA.4 nicht anwenden  "},
    {" 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n", &EC5_Record::na15_switch,
     "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden "},
    {" 8.3.1.2      %s Einschlagtiefen > 4 d\n", &EC5_Record::na11_switch, "NA.11 anwenden               ",
     "NA.11 nicht anwenden         "},
    {" 8.5.3 (2)    %s Gewindestangen zulassen\n", &EC5_Record::threaded_rods, "Gewindestangen nach NAD      ",
     "keine Gewindestangen         "},
    {" 6.3.3 (7)    %s Biegedrillknicknachweis\n", &EC5_Record::ltb_by_annex, "Biegedrillknicken nach NAD   ",
     "Biegedrillknicken nach EC 5  "},
    {" 8.2.4 (1)    %s Verbindungsmittel\n", &EC5_Record::simplified_fasteners, "vereinfachtes Verf. nach NAD ",
     "Verfahren nach EC 5          "},
};

// Rules of the German annex written as a clause line and the annex
// reference under it in the chapter column.
struct EC5_Rule_Line {
    const char *chapter;
    int EC5_Record::*field;
    const char *on;
    const char *off;
    const char *reference;
};
const EC5_Rule_Line kNationalRules[] = {
    {" 9.2.4.2      %s\n", &EC5_Record::na20_switch, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln",
     "Keine Abminderung der Tragf.", " (NA.20)  \n"},
    {" 9.2.4.2      %s\n", &EC5_Record::na21_switch, "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%",
     "Keine Erhöhung der char. Tragf.", " (NA.21)  \n"},
    {" 6.1          %s\n", &EC5_Record::na816_switch,
     "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
     "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.", " (NA.8.1.6)  \n"},
    {" 8.6          %s\n", &EC5_Record::na86_switch, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
     "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen", " (NA.7)  \n"},
};

// gamma_M rows of EN 1995-1-1 Table 2.3 after solid timber, in the order
// of the clause table.
struct EC5_Gamma_Line {
    double EC5_Record::*field;
    const char *material;
};
const EC5_Gamma_Line kTable23[] = {
    {&EC5_Record::gamma_M_glulam, "Brettschichtholz"},  {&EC5_Record::gamma_M_clt, "Brettsperrholz"},
    {&EC5_Record::gamma_M_lvl, "LVL, Sperrholz, OSB"},  {&EC5_Record::gamma_M_particle, "Spanplatten"},
    {&EC5_Record::gamma_M_hard, "Harte Faserplatten"},  {&EC5_Record::gamma_M_medium, "Mittelharte Faserplatten"},
    {&EC5_Record::gamma_M_mdf, "MDF-Faserplatten"},     {&EC5_Record::gamma_M_soft, "Weiche Faserplatten"},
    {&EC5_Record::gamma_M_connections, "Verbindungen"}, {&EC5_Record::gamma_M_plates, "Nagelplatten"},
};
const EC5_Gamma_Line kNationalGammas[] = {
    {&EC5_Record::gamma_M_steel, "Stahl in Verbindungen"},
    {&EC5_Record::gamma_M_gypsum, "Gipskarton, etc."},
};

void Gamma_Line(FILE *listing, double value, const char *material)
{
    File_Printf(listing, "              └╬\\M╬r = %.2lf                     %s\n", value, material);
}

// kmod rows by load-duration class (EN 1995-1-1 Table 3.1).
const char *const kLoadDurationRows[5] = {
    " ständig    %.2f  %.2f  %.2f\n", " lange      %.2f  %.2f  %.2f\n", " mittel     %.2f  %.2f  %.2f\n",
    " kurz       %.2f  %.2f  %.2f\n", " sehr kurz  %.2f  %.2f  %.2f\n",
};

// Value lines of the crack-factor table, each list ending with NULL.  The
// texts are fixed: the kcr values of the record are not printed.  With
// kcr mode 1 the table shows the values of EN 1995-1-1 6.1.7(2) (its lines
// without the leading blank); behind the clause table of a group without
// national rows the same values with it; otherwise the German annex's rule.
const char *const kCrackValuesMode1[] = {"k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n",
                                         "k╬\\cr╬r = 1.00   sonst                         \n", nullptr};
const char *const kCrackValuesStandard[] = {" k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n",
                                            " k╬\\cr╬r = 1.00   sonst                         \n", nullptr};
const char *const kCrackValuesAnnex[] = {
    " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n", " k╬\\cr╬r = 0.67       für Laubholz\n",
    " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n", " k╬\\cr╬r = 1.0        sonst\n", nullptr};

void Crack_Factor_Table(FILE *listing, const char *const *values)
{
    RBL_Write_Table_Start(listing, 0, 1, 2);
    File_Printf(listing, " Rissfaktor\n");
    File_Printf(listing, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n");
    File_Printf(listing, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    File_Printf(listing, "0 0 -1 -1 0\n");
    for (const char *const *line = values; *line; ++line)
        File_Printf(listing, "%s", *line);
    Close_Block(listing);
}

void Clause_Table(FILE *listing, const EC5_Record *g, bool crack_table_written)
{
    RBL_Write_Table_Start(listing, 0, 0, 0);
    File_Printf(listing, "1 0 -1 -1 2\n 12 42\n");
    File_Printf(listing, " Kapitel      Wert                          Bedeutung\n");
    File_Printf(listing, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
                g->na1_switch ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
    File_Printf(listing, "\n");
    File_Printf(listing, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    File_Printf(listing, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n", g->gamma_M_solid);
    for (const EC5_Gamma_Line &row : kTable23)
        Gamma_Line(listing, g->*row.field, row.material);
    if (g->header != 0) {
        for (const EC5_Gamma_Line &row : kNationalGammas)
            Gamma_Line(listing, g->*row.field, row.material);
        File_Printf(listing, "\n");
        for (const EC5_Switch_Line &row : kNationalSwitches) {
            File_Printf(listing, row.format, g->*row.field ? row.on : row.off);
            File_Printf(listing, "\n");
        }
        for (const EC5_Rule_Line &row : kNationalRules) {
            File_Printf(listing, row.chapter, g->*row.field ? row.on : row.off);
            File_Printf(listing, "%s", row.reference);
        }
        File_Printf(listing, "\n");
        Close_Block(listing);
        if (!crack_table_written)
            Crack_Factor_Table(listing, kCrackValuesAnnex);
        File_Printf(listing, "\n");
    } else {
        File_Printf(listing, "\n");
        File_Printf(listing, "\n");
        Close_Block(listing);
        Crack_Factor_Table(listing, kCrackValuesStandard);
    }
    // Every block is closed already; an "#END_OF_TEXT" here would stand
    // outside any block.
    File_Printf(listing, "\n");
}

}  // namespace

void List_EC5_Params(FILE *listing)
{
    if (!listing)
        return;
    const EC5_Record *g = Get_EC5_Params();
    if (!g)
        return;
    Set_EC5_Rule_Flags();
    const int *on = EC5_Rule_Flags;
    Begin_NAD_Section(listing, 1);

    bool any_of_first_eight = false;
    for (int i = 0; i < 8; ++i)
        any_of_first_eight = any_of_first_eight || on[i];
    if (any_of_first_eight) {
        RBL_Write_Table_Start(listing, 1, 3, 0);
        File_Printf(listing, " Ausgewählte Nachweisparameter des nationalen Anhangs\n");
        File_Printf(listing, " %s\n", Get_NAD_Listing_Name().c_str());
        File_Printf(listing, " \n");
        File_Printf(listing, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
        File_Printf(listing, "0 0 0 0 0\n");
        Close_Block(listing);
        RBL_setYPositionCM(listing, 1, -0.5f);
        if (on[0])
            RBL_storeYPosition(listing, 4);
    }
    if (on[1]) {
        RBL_Write_Table_Start(listing, 0, 1, 0);
        File_Printf(listing, " Materialsicherheitsbeiwerte\n");
        File_Printf(listing, "1 0 -1 -1 2\n 27 45\n");
        File_Printf(listing, " Bemessungssituation         Holzart            Wert\n");
        File_Printf(listing, " ständig und vorübergehend   Vollholz           %.2f\n", g->gamma_M_solid);
        File_Printf(listing, "                             Brettschichtholz   %.2f\n", g->gamma_M_glulam);
        File_Printf(listing, " außergewöhnlich             alle Arten         %.2f\n", g->gamma_M_accidental);
        File_Printf(listing, " Brandschutz                 alle Arten         %.2f\n", g->gamma_M_fi);
        Close_Block(listing);
        if (on[0]) {
            // The tables up to the deflection limits stand in a right-hand
            // column beside the material factors.
            RBL_restoreYPosition(listing, 4);
            RBL_setMarginsCM(listing, 1, 11.0f, 0.0f);
        }
    }
    if (on[2]) {
        RBL_Write_Table_Start(listing, 0, 1, 0);
        File_Printf(listing, " Modifikationsbeiwerte\n");
        File_Printf(listing, "2 0 -1 -1 1\n 10\n");
        File_Printf(listing, "            Nutzungsklasse\n");
        File_Printf(listing, " KLED        1     2     3\n");
        for (int d = 0; d < 5; ++d)
            File_Printf(listing, kLoadDurationRows[d], g->kmod[d][0], g->kmod[d][1], g->kmod[d][2]);
        Close_Block(listing);
    }
    if (on[3]) {
        RBL_Write_Table_Start(listing, 0, 1, 0);
        File_Printf(listing, " Verformungsbeiwerte\n");
        File_Printf(listing, "2 0 -1 -1 1\n 10\n");
        File_Printf(listing, "            Nutzungsklasse\n");
        File_Printf(listing, " KLED        1     2     3\n");
        File_Printf(listing, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", g->kdef[0], g->kdef[1], g->kdef[2]);
        Close_Block(listing);
    }
    if (on[4]) {
        RBL_Write_Table_Start(listing, 0, 1, 1);
        File_Printf(listing, " Verformungsgrenzwerte\n");
        File_Printf(listing, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
        File_Printf(listing, "1 0 -1 -1 1\n 10\n");
        File_Printf(listing, " Nachweis     normal    Kragarm\n");
        File_Printf(listing, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", g->deflection[0][0], g->deflection[0][1]);
        File_Printf(listing, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", g->deflection[1][0], g->deflection[1][1]);
        File_Printf(listing, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", g->deflection[2][0], g->deflection[2][1]);
        Close_Block(listing);
        if (on[0]) {
            RBL_setMarginsCM(listing, 1, 0.0f, 0.0f);
            RBL_setYPositionCM(listing, 1, -6.2f);
        }
    } else if (on[0] && on[1]) {
        // The right-hand column ends without the deflection limits: its left
        // margin of 11 cm must not stay for the rest of the listing.
        RBL_setMarginsCM(listing, 1, 0.0f, 0.0f);
    }
    bool crack_table_written = false;
    if (on[5]) {
        Crack_Factor_Table(listing, g->kcr_mode == 1 ? kCrackValuesMode1 : kCrackValuesAnnex);
        crack_table_written = true;
    }
    if (on[8]) {
        RBL_Write_Table_Start(listing, 0, 2, 0);
        File_Printf(listing, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        File_Printf(listing, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", g->kshape_factor, g->kshape_max);
        File_Printf(listing, "0 0 0 0 0\n");
        Close_Block(listing);
    }
    if (on[6]) {
        RBL_Write_Table_Start(listing, 0, 3, 1);
        File_Printf(listing, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        File_Printf(listing, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n");
        if (g->wnet_combination == 1) {
            File_Printf(listing, " charakteristischer Kombination\n");
            File_Printf(listing, " gemäß EC5 (7.2) (2.2)...(2.5)\n");
        } else {
            File_Printf(listing, " quasiständiger Kombination\n");
            File_Printf(listing, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n");
        }
        File_Printf(listing, "0 0 0 0 0\n");
        Close_Block(listing);
    }
    if (on[0]) {
        RBL_Write_Table_Start(listing, 0, 2, 0);
        File_Printf(listing, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
                             "Brettschichtholz):\n");
        File_Printf(listing, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", g->ltb_factor);
        File_Printf(listing, "0 0 0 0 0\n");
        Close_Block(listing);
    }
    if (on[7])
        Clause_Table(listing, g, crack_table_written);
}
