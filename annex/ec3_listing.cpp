// EC 3 block of the annex listing: the chosen steel parameters of the
// active annex as clause tables, one per part of EN 1993, with the rows the
// running application needs (EC3_Rule_Flags, as on the EC 3 page).
#include <initializer_list>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_listing.h"
#include "annex/ec3_group.h"
#include "common/output.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

// Norm codes of the EN 1993 parts (annex/standards.h).
enum { CODE_1_1 = 12, CODE_1_2 = 31, CODE_1_8 = 13, CODE_1_5 = 24, CODE_1_9 = 26, CODE_6 = 27 };

// gamma glyph, subscript markup, the subscript, reset markup.
std::string Gamma_Label(const std::string &subscript) { return "└╬\\" + subscript + "╬r"; }
std::string M(int n, const char *tail = "") { return "M" + std::to_string(n) + tail; }

void Value_Line(FILE *listing, const std::string &label, double value, const char *text)
{
    File_Printf(listing, "              %-11.11s = %-5.2lf               %-40s\n", label.c_str(), value, text);
}

bool Flag(int position) { return EC3_Rule_Flags[position] != 0; }

// The active group when the table of the norm code is to be written (a
// stream, a group, every rule position given on), after its title and the
// head of its value table; NULL otherwise, with nothing written.
const EC3_Record *Open_Table(FILE *listing, unsigned int norm_code, std::initializer_list<int> positions)
{
    const EC3_Record *g = Get_EC3_Params();
    if (!listing || !g)
        return nullptr;
    Set_EC3_Rule_Flags();
    for (int p : positions)
        if (!Flag(p))
            return nullptr;
    List_NAD_Table_Title(listing, norm_code, 1);
    List_NAD_Value_Table_Head(listing);
    return g;
}

const char *const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c", "Knicklinie d"};

}  // namespace

void List_EC3_1_Params(FILE *listing)
{
    const EC3_Record *g = Open_Table(listing, CODE_1_1, {});
    if (!g)
        return;
    const EC3_1_Record &p = g->part1;
    if (Flag(10)) {
        File_Printf(listing, " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n");
        for (int i = 0; i < 5; ++i)
            File_Printf(listing, "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n",
                        p.e0_elastic[i], p.e0_plastic[i], kCurves[i]);
    }
    if (Flag(0)) {
        if (Flag(2))
            File_Printf(listing, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n");
        else
            File_Printf(listing, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
        Value_Line(listing, Gamma_Label(M(0)), p.gamma_M0, "Querschnittsversagen");
        Value_Line(listing, Gamma_Label(M(1)), p.gamma_M1, "Stabilitätsversagen");
        if (Flag(1)) {
            Value_Line(listing, Gamma_Label(M(2)), p.gamma_M2, "Bruchversagen infolge Zug");
            if (Flag(2)) {
                File_Printf(listing,
                            "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
                File_Printf(listing,
                            "                                            Schweißnähten, Blechen auf Lochleibung\n");
            }
        }
        if (Flag(4)) {
            File_Printf(listing, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
            Value_Line(listing, Gamma_Label(M(0)), p.gamma_M0_acc, "Querschnittsversagen");
            Value_Line(listing, Gamma_Label(M(1)), p.gamma_M1_acc, "Stabilitätsversagen");
            if (Flag(1))
                Value_Line(listing, Gamma_Label(M(2)), p.gamma_M2_acc, "Bruchversagen infolge Zug");
        }
    }
    if (Flag(5)) {
        File_Printf(listing, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        if (p.f_modification)
            File_Printf(listing, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n");
        else
            File_Printf(listing, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n");
        File_Printf(listing, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n",
                    p.lambda_LT0);
        File_Printf(listing, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", p.beta);
        if (p.f_given)
            File_Printf(listing,
                        " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n",
                        p.f);
        else if (p.kc_from_table)
            File_Printf(
                listing,
                " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n");
        else
            File_Printf(
                listing,
                " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n",
                p.kc);
    }
    RBL_Write_Table_End(listing);
    if (Flag(9)) {
        List_NAD_Table_Title(listing, CODE_1_2, 1);
        List_NAD_Value_Table_Head(listing);
        File_Printf(listing, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
        Value_Line(listing, Gamma_Label("M,fi"), p.gamma_M_fi, "mechanisches Versagen");
        RBL_Write_Table_End(listing);
    }
}

void List_EC3_Joints(FILE *listing)
{
    const EC3_Record *g = Open_Table(listing, CODE_1_8, {0, 3});
    if (!g)
        return;
    const EC3_8_Record &p = g->part8;
    // EN 1993-1-8 2.2(2), Table 2.1.
    const struct {
        std::string subscript;
        double value;
        const char *text;
    } rows[] = {{M(3), p.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)"},
                {"M3,ser", p.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)"},
                {M(4), p.gamma_M4, "Injektionsschrauben"},
                {M(6, ",ser"), p.gamma_M6_ser, "Bolzen (GZG)"},
                {M(7), p.gamma_M7, "Vorspannung hochfester Schrauben"},
                {M(5), p.gamma_M5, "Hohlprofile in Fachwerken"}};
    File_Printf(listing, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
    for (const auto &row : rows)
        Value_Line(listing, Gamma_Label(row.subscript), row.value, row.text);
    RBL_Write_Table_End(listing);
}

void List_EC3_Plate_Buckling(FILE *listing)
{
    const EC3_Record *g = Open_Table(listing, CODE_1_5, {6});
    if (!g)
        return;
    // The note on shear lag belongs to EN 1993-1-5 3.3(1), as on the page.
    File_Printf(listing, " 3.3(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
                g->part8.shear_lag_note);
    File_Printf(listing, " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
                g->part8.eta);
    RBL_Write_Table_End(listing);
}

void List_EC3_Fatigue(FILE *listing)
{
    const EC3_Record *g = Open_Table(listing, CODE_1_9, {7});
    if (!g)
        return;
    const double *f = g->part8.gamma_Mf;  // damage tolerant low, safe life low, damage tolerant high, safe life high
    File_Printf(listing, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n");
    File_Printf(listing, "              niedrig        hoch           \n");
    File_Printf(listing, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n", f[0], f[2]);
    File_Printf(listing, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n",
                f[1], f[3]);
    RBL_Write_Table_End(listing);
}

void List_EC3_Crane_Runways(FILE *listing)
{
    const EC3_Record *g = Open_Table(listing, CODE_6, {8});
    if (!g)
        return;
    File_Printf(listing, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                g->part8.gamma_M_ser);
    RBL_Write_Table_End(listing);
}

void List_EC3_Params(FILE *listing)
{
    if (!listing || !Get_EC3_Params())
        return;
    Begin_NAD_Section(listing, 1);
    List_NAD_Parameter_Title(listing);
    List_EC3_1_Params(listing);
    List_EC3_Joints(listing);
    List_EC3_Plate_Buckling(listing);
    List_EC3_Fatigue(listing);
    List_EC3_Crane_Runways(listing);
}
