// The masonry material table of the listing (material/material_table.h).
#include "material/material_table.h"

#include <string>

#include "common/print_format.h"
#include "material/masonry_material.h"
#include "material/masonry_strength.h"
#include "material/masonry_values.h"
#include "platform/gui_library.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

// A strength column: the placeholder for "no value", else width 6 with two
// decimals.
std::string Strength_Text(double value)
{
    if (value < 0.01)
        return "  --- ";
    char buffer[16];
    return formatNumber(value, 0, 6, 0, 2, buffer);
}

std::string Modulus_Text(double value)
{
    if (value < 0.1)
        return "      --- ";
    char buffer[16];
    return formatNumber(value, 0, 10, 0, 1, buffer);
}

}  // namespace

int Print_Masonry_Material_Table(FILE *listing, const Masonry_Material *material)
{
    if (listing == nullptr || material == nullptr)
        return 0;
    const Masonry_Material &m = *material;
    const bool ec6 = Masonry_Rule_Set() != nullptr;
    const bool flexural = m.fxk1 > 0.001 || m.fxk2 > 0.001;

    RBL_Write_Table_Start(listing, 0, 0, 0);
    RBL_Write_Tab_Head(listing, 1, 1, {13.5});
    std::fputs("  SFK      MG    f╬\\k╬r    ┴    └╬\\M╬r     f╬\\d╬r       E╬\\M╬r     f╬\\bk╬r   f╬\\vk0╬r  ",
               listing);
    std::fputs(ec6 ? "f╬\\bt╬r  " : "f╬\\bz╬r  ", listing);
    if (flexural)
        std::fputs(" f╬\\xk1╬r  f╬\\xk2╬r ", listing);
    std::fputs("\n", listing);
    std::fputs("               MN/m²             MN/m²     MN/m²  MN/m² MN/m² MN/m² ", listing);
    if (flexural)
        std::fputs("MN/m² MN/m² ", listing);
    std::fputs("\n", listing);
    Format_Fprintf(listing, " %4s %8s%s%6.2lf%6.3lf%s%s ", m.sfk_text, m.mortar_text, Strength_Text(m.fk).c_str(),
                   m.zeta, m.gamma_M, Strength_Text(m.fd).c_str(), Modulus_Text(Masonry_Used_E_Modulus(m)).c_str());
    Format_Fprintf(listing, "%s%s%s", Strength_Text(m.fbk).c_str(), Strength_Text(m.fvk0).c_str(),
                   Strength_Text(m.fbt).c_str());
    if (flexural)
        Format_Fprintf(listing, "%s%s", Strength_Text(m.fxk1).c_str(), Strength_Text(m.fxk2).c_str());
    std::fputs("\n", listing);
    RBL_Write_Table_End(listing);
    RBL_setYPositionCM(listing, 1, -0.5f);

    Format_Fprintf(listing, "%s\n0 0 %d\n", RBL_SHOWTABLE, flexural ? 5 : 4);
    std::fputs("  SFK: Steinfestigkeitsklasse,  MG: Mörtelgruppe\n", listing);
    std::fputs("  charakteristische Druckfestigkeit von Mauerwerk mit Mörtel f╬\\k╬r,  Abminderungsbeiwert ┴\n",
               listing);
    Format_Fprintf(listing,
                   "  Materialsicherheit └╬\\M╬r = k╬\\0╬r%s└╬\\M0╬r,  Bemessungsdruckfestigkeit f╬\\d╬r = "
                   "┴%sf╬\\k╬r/└╬\\M╬r,  Elastizitätsmodul E╬\\M╬r\n",
                   "╬/.╬r", "╬/.╬r");
    if (ec6)
        std::fputs("  normierte Mauersteindruckfestigkeit f╬\\bk╬r,  charakteristische Haftscherfestigkeit "
                   "f╬\\vk0╬r,  rechnerische Steinzugfestigkeit f╬\\bt╬r\n",
                   listing);
    else
        std::fputs("  charakteristische Steindruckfestigkeit f╬\\bk╬r,  abgeminderte Haftscherfestigkeit "
                   "f╬\\vk0╬r,  Steinzugfestigkeit f╬\\bz╬r\n",
                   listing);
    if (flexural)
        std::fputs("  charakteristische Biegezugfestigkeiten f╬\\xk1╬r parallel zur Lagerfuge, f╬\\xk2╬r "
                   "senkrecht zur Lagerfuge\n",
                   listing);
    std::fprintf(listing, "%s\n", RBL_EMPTY_HEAD_LINE);
    if (ec6 && !m.user_defined) {
        char text[1000] = "";
        static_assert(sizeof(text) >= MASONRY_FK_TEXT_MIN, "the explanation buffer holds every text");
        int fallback = 0;
        Masonry_Fk(m.sfk, m.mortar, m.unit_kind, m.unit_sort, m.catalogue_slot, 0, m.bonded, text, &fallback);
        if (m.fk < 0.001 || text[0] != '\0')
            Format_Fprintf(listing, "%s", text);
    }
    return Format_Fprintf(listing, "%s\n", RBL_END_OF_TEXT);
}
