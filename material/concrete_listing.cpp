// The concrete and reinforcement tables of a material set in the listing.
// The Greek letters and signs are single bytes of the listing font (code
// page 437 slots), handed to the formats as arguments so that no escape runs
// into the text behind it.
#include "material/concrete_listing.h"

#include <string>

#include "common/output.h"
#include "material/concrete.h"
#include "material/concrete_set.h"
#include "platform/gui_library.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

// The glyph slots of the viewer's fonts, as texts for the formats.
const char Eps[] = {RBL_GLYPH_EPSILON, '\0'};
const char Per_Mille[] = {RBL_GLYPH_PER_MILLE, '\0'};
const char Gamma[] = {RBL_GLYPH_GAMMA, '\0'};
const char Beta[] = {RBL_GLYPH_BETA, '\0'};
const char Rho[] = {RBL_GLYPH_RHO, '\0'};
const char Sigma[] = {RBL_GLYPH_SIGMA, '\0'};
const char *const At_Least = "≥";
const char Alpha[] = {RBL_GLYPH_ALPHA, '\0'};

bool Has_Density_Column(const Concrete_Class_Entry &c)
{
    return c.lightweight || c.class_index == CONCRETE_USER_DEFINED;
}

// The name a concrete is listed with: a lightweight class by its LC name.
const char *Listed_Concrete_Name(const Concrete_Class_Entry &c)
{
    if (c.lightweight && c.class_index >= 5 && c.class_index <= 17)
        return Concrete_LC_Names[c.class_index - 5];
    return c.name;
}

void New_Concrete_Table(FILE *f, const Concrete_Material_Set &set, const Concrete_Class_Entry &c, int nonlinear,
                        int legends)
{
    const bool density = Has_Density_Column(c);
    File_Printf(f, "%s\n0 0 0\n1 1 -1 -1 1\n8.5\n", RBL_SHOWTABLE);
    if (nonlinear)
        File_Printf(f, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r ", Eps, Eps);
    else
        File_Printf(f, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r ", set.onorm ? "╓╬\\d╬r" : "║ ",
                    Eps, Eps);
    if (density)
        File_Printf(f, "  %s╬\\c╬r ", Rho);
    File_Printf(f, "    E╬\\cm╬r   f╬\\ctm╬r \n");

    if (nonlinear)
        File_Printf(f, "          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   ", Per_Mille, Per_Mille);
    else
        File_Printf(f, "          MN/m╬/2╬r %s  %s     %s     -   ", set.onorm ? "MN/m╬/2╬r" : " -   ", Per_Mille,
                    Per_Mille);
    if (density)
        File_Printf(f, "kg/m╬/3╬r");
    File_Printf(f, "  MN/m╬/2╬r  MN/m╬/2╬r\n");

    if (nonlinear)
        File_Printf(f, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", Listed_Concrete_Name(c), c.fck, c.fcm, c.eps_c2, c.eps_c2u,
                    Format_N_Value(c.n));
    else
        File_Printf(f, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", Listed_Concrete_Name(c), c.fck,
                    set.onorm ? Concrete_Tau_D(c.class_index, c.fck) : c.alpha, c.eps_c2, c.eps_c2u,
                    Format_N_Value(c.n));
    if (density)
        File_Printf(f, "%5.0lf", c.density);
    File_Printf(f, "%9.1lf%6.3lf\n", c.e, c.fctm);

    if (legends) {
        RBL_Write_Table_End(f);
        RBL_setYPositionCM(f, 1, -0.5f);
        File_Printf(f, "%s\n0 0 %d\n", RBL_SHOWTABLE, set.onorm ? 5 : 4);
        if (nonlinear)
            File_Printf(f, " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der Zylinderdruckfestigkeit "
                           "f╬\\cm╬r\n");
        else
            File_Printf(f, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n",
                        set.onorm ? "" : "║╬\\c╬r ", Gamma);
        if (set.onorm)
            File_Printf(f, "  Rechenwert der Schubspannungen ╓╬\\d╬r\n");
        File_Printf(f, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n", Eps, Eps);
        File_Printf(f,
                    " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für 0%s%s╬\\c╬r>%s╬\\c2╬r  "
                    "und  %s╬\\c╬r = f╬\\cd╬r für %s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n",
                    Sigma, Eps, Eps, At_Least, Eps, Eps, Sigma, Eps, At_Least, Eps, Eps);
        File_Printf(f, " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r");
        if (density)
            File_Printf(f, ", Rohdichte %s╬\\c╬r", Rho);
        File_Printf(f, "\n%s\n", RBL_EMPTY_HEAD_LINE);
    }
    RBL_Write_Table_End(f);
}

void Old_Concrete_Table(FILE *f, const Concrete_Class_Entry &c, int legends)
{
    File_Printf(f, "%s\n0 0 0\n1 1 -1 -1 1\n5.5\n", RBL_SHOWTABLE);
    File_Printf(f, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n", Beta, Beta, Eps);
    File_Printf(f, "        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n", Per_Mille);
    File_Printf(f, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", c.name, c.fck, c.fcd, c.eps_c2, c.n, c.e);
    if (legends) {
        // The table is closed before its legend opens, as the other three
        // tables of the block do: a viewer takes a table cut by the next
        // "#SHOWTABLE" as incomplete.
        RBL_Write_Table_End(f);
        File_Printf(f, "%s\n0 0 3\n", RBL_SHOWTABLE);
        File_Printf(f, "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit %s╬\\R╬r\n", Beta,
                    Beta);
        File_Printf(f, "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul E╬\\b╬r\n", Eps);
        File_Printf(f,
                    "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für 0%s%s╬\\b╬r>%s╬\\b1╬r  "
                    "und  %s╬\\b╬r = %s╬\\R╬r für %s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n",
                    Sigma, Beta, Eps, Eps, At_Least, Eps, Eps, Sigma, Beta, Eps, At_Least, Eps, Eps);
        File_Printf(f, "%s\n", RBL_EMPTY_HEAD_LINE);
    }
    RBL_Write_Table_End(f);
}

// One steel row of either table.
struct Steel_Row_Values {
    std::string name;
    double fyk, ftk, eps_uk, es;
};

Steel_Row_Values Row_Of_Entry(const Steel_Entry &s, const char *mark)
{
    return {std::string(s.name) + mark, s.fyk, s.ftk, s.eps_uk, s.es};
}

Steel_Row_Values Row_Of_Table(int index)
{
    const double fyk = Steel_Fyk(index);
    double eps_uk = 0;
    const double ftk = Steel_Ftk(index, fyk, &eps_uk);
    return {Steel_Names[index], fyk, ftk, eps_uk, Steel_Es(index)};
}

void Steel_Row(FILE *f, bool new_codes, const Steel_Row_Values &r)
{
    if (new_codes)
        File_Printf(f, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", r.name.c_str(), r.fyk, r.ftk, r.eps_uk, r.es);
    else
        File_Printf(f, "%-13s %6.1lf%9.1lf\n", r.name.c_str(), r.fyk, r.es);
}

bool Set_Has_Steel(const Concrete_Material_Set &set, int index)
{
    for (int i = 0; i < set.steel_count; i++)
        if (set.steel[i].steel_index == index)
            return true;
    return false;
}

void Steel_Note(FILE *f, const char *text)
{
    RBL_setYPositionCM(f, 1, -0.6f);
    RBL_Write_Table_Start(f, 0, 0, 1);
    File_Printf(f, "%s", text);
    RBL_Write_Caption_Table_End(f);
}

void Steel_Table(FILE *f, const Concrete_Material_Set &set, int extra_steel, int two_layers, int legends)
{
    const bool new_codes = set.new_codes != 0;
    const Steel_Entry &first = set.steel[0];
    const Steel_Entry *second = set.steel_count > 1 && set.steel[1].steel_index >= 0 ? &set.steel[1] : nullptr;

    File_Printf(f, "%s\n0 0 0\n1 1 -1 -1 1\n12.5\n", RBL_SHOWTABLE);
    if (new_codes) {
        File_Printf(f, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n", Eps);
        File_Printf(f, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n", Per_Mille);
        const bool user_first = first.steel_index == STEEL_USER_DEFINED;
        Steel_Row(f, true, Row_Of_Entry(first, two_layers && user_first ? " ╬T(unten)╬r" : ""));
        if (two_layers && second != nullptr &&
            (second->steel_index != first.steel_index || (user_first && second->steel_index == STEEL_USER_DEFINED)))
            Steel_Row(f, true, Row_Of_Entry(*second, second->steel_index == STEEL_USER_DEFINED ? " ╬T(oben)╬r " : ""));
        if (extra_steel >= 0 && extra_steel <= 12 && !Set_Has_Steel(set, extra_steel))
            Steel_Row(f, true, Row_Of_Table(extra_steel));
    } else {
        File_Printf(f, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n", Beta);
        File_Printf(f, "               MN/m╬/2╬r   MN/m╬/2╬r\n");
        Steel_Row(f, false, Row_Of_Entry(first, ""));
        if (second != nullptr && second->steel_index != first.steel_index)
            Steel_Row(f, false, Row_Of_Entry(*second, ""));
        if (extra_steel >= 0 && extra_steel <= 2 && !Set_Has_Steel(set, extra_steel))
            Steel_Row(f, false, Row_Of_Table(extra_steel));
    }
    if (legends) {
        RBL_Write_Table_End(f);
        RBL_setYPositionCM(f, 1, -0.5f);
        if (new_codes) {
            File_Printf(f, "%s\n0 0 3\n", RBL_SHOWTABLE);
            File_Printf(f, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n", Gamma);
            File_Printf(f, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n", Gamma);
            File_Printf(f, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n", Eps);
        } else {
            File_Printf(f, "%s\n0 0 2\n", RBL_SHOWTABLE);
            File_Printf(f, " Streckgrenze der Bewehrung %s╬\\S╬r\n", Beta);
            File_Printf(f, " Elastizitätsmodul E╬\\s╬r\n");
        }
        File_Printf(f, "%s\n", RBL_EMPTY_HEAD_LINE);
    }
    RBL_Write_Table_End(f);

    const int combar = 5, lattice = 6;
    if (first.steel_index == combar || (second != nullptr && second->steel_index == combar))
        Steel_Note(f, " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
                      "(Zulassung Z-1.6-238 vom 8.7.2019)\n");
    if (first.steel_index == lattice || (second != nullptr && second->steel_index == lattice) || extra_steel == lattice)
        Steel_Note(f, " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere Informationen s. "
                      "Handbuch)\n");
}

char N_Buffer[64];

}  // namespace

const char *Format_N_Value(double n)
{
    if (n < 0)
        return "  --- ";
    if (n >= 100)
        return " Block";
    return formatNumber(n, 0, 6, 2, 2, N_Buffer);
}

void List_Material_Set(FILE *stream, const Concrete_Material_Set *set, int extra_steel, int two_layers, int nonlinear,
                       int legends, double margin, int margin_columns)
{
    if (stream == nullptr || set == nullptr)
        return;
    RBL_setMarginsChar(stream, 1, static_cast<float>(margin), margin_columns, 0, margin_columns);
    RBL_resetMaxMargin(stream);
    RBL_reserveSpaceCM(stream, 3.5f);

    const bool concrete = set->concrete_count > 0 && set->concrete[0].class_index >= 0;
    if (concrete) {
        RBL_storeYPosition(stream, 8);
        if (set->new_codes)
            New_Concrete_Table(stream, *set, set->concrete[0], nonlinear, legends);
        else
            Old_Concrete_Table(stream, set->concrete[0], legends);
    }
    if (set->steel_count <= 0 || set->steel[0].steel_index < 0)
        return;
    if (concrete) {
        RBL_restoreYPosition(stream, 8);
        RBL_setMarginsChar(stream, RBL_MARGINS_BESIDE, 1.5f, 7, 0, 7);
    }
    Steel_Table(stream, *set, extra_steel, two_layers, legends);
}
