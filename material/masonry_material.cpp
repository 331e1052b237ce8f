// Masonry rule set and material record.  The rule set is a pointer into
// the active annex's EC 6 group, so a change of the active annex is seen by
// the next value computed; NULL stands for DIN 1053-100.
#include "material/masonry_material.h"

#include <cstdio>
#include <cstring>

#include "common/print_format.h"
#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "material/masonry_strength.h"
#include "material/masonry_values.h"

namespace {

struct Masonry_Norm_Selection {
    const EC6_Record *rule_set; // NULL = DIN 1053-100
    int plain_text;
    int forced_national;
};
Masonry_Norm_Selection Selection = {nullptr, 0, 0};

const char *const Sfk_Names[MASONRY_SFK_COUNT] = {"2", "4", "6", "8", "10", "12", "16", "20", "28", "36", "48", "60"};
const char *const Mortar_Names[MASONRY_MORTAR_COUNT] = {"I", "II", "IIa", "III", "IIIa", "DM", "LM21", "LM36"};
const char *const Kind_Names[MASONRY_KIND_COUNT] = {"Mauerziegel", "Kalksandstein", "Leichtbetonstein", "Betonstein",
                                                    "Porenbetonstein"};
const char *const Sort_Names[MASONRY_SORT_COUNT] = {"Hohlblockstein", "Hochlochstein", "Vollstein"};
const char *const Density_Names[MASONRY_DENSITY_COUNT] = {"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0",
                                                          "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4"};
static_assert(sizeof("Leichtbetonstein") <= MASONRY_TEXT_SIZE, "unit-kind text too small");

bool In_Range(int index, int count) { return index >= 0 && index < count; }

void Set_Text(char *field, const char *text) { Format_Snprintf(field, MASONRY_TEXT_SIZE, "%s", text); }

}  // namespace

const char *Masonry_Sfk_Name(int sfk) { return In_Range(sfk, MASONRY_SFK_COUNT) ? Sfk_Names[sfk] : nullptr; }
const char *Masonry_Mortar_Name(int mortar)
{
    return In_Range(mortar, MASONRY_MORTAR_COUNT) ? Mortar_Names[mortar] : nullptr;
}
const char *Masonry_Kind_Name(int kind) { return In_Range(kind, MASONRY_KIND_COUNT) ? Kind_Names[kind] : nullptr; }
const char *Masonry_Sort_Name(int sort) { return In_Range(sort, MASONRY_SORT_COUNT) ? Sort_Names[sort] : nullptr; }
const char *Masonry_Density_Name(int density)
{
    return In_Range(density, MASONRY_DENSITY_COUNT) ? Density_Names[density] : nullptr;
}

void Select_Masonry_Norm(int code) { Selection.rule_set = code == 22 ? Get_EC6_Params() : nullptr; }

void Set_Masonry_Plain_Text(int flag) { Selection.plain_text = flag; }

int Force_National_Masonry_Rules(int flag)
{
    if (Selection.rule_set == nullptr || Selection.rule_set->national_rules != 0)
        Selection.forced_national = 1;
    else
        Selection.forced_national = flag;
    return Selection.forced_national;
}

const EC6_Record *Masonry_Rule_Set() { return Selection.rule_set; }
int Masonry_Plain_Text() { return Selection.plain_text; }
int Masonry_Forced_National() { return Selection.forced_national; }

int Masonry_National_Rules()
{
    return Selection.rule_set != nullptr && (Selection.rule_set->national_rules != 0 || Selection.forced_national != 0);
}

int Masonry_Record_Flag() { return Selection.rule_set != nullptr && Selection.rule_set->national_rules != 0; }

void Use_Masonry_Rule_Set(const EC6_Record *record) { Selection.rule_set = record; }

void Reset_Masonry_Norm_Selection() { Selection = {nullptr, 0, 0}; }

Masonry_Material *Clear_Masonry_Material(Masonry_Material *material)
{
    if (material == nullptr)
        return nullptr;
    *material = Masonry_Material{};
    material->catalogue_slot = -1;
    return material;
}

int Reset_Masonry_Material(Masonry_Material *material)
{
    if (material == nullptr)
        return 1;
    Clear_Masonry_Material(material);
    return 0;
}

namespace {

bool Indexes_In_Range(const Masonry_Material &m)
{
    return In_Range(m.sfk, MASONRY_SFK_COUNT) && In_Range(m.mortar, MASONRY_MORTAR_COUNT) &&
           In_Range(m.unit_kind, MASONRY_KIND_COUNT) && In_Range(m.unit_sort, MASONRY_SORT_COUNT) &&
           In_Range(m.density, MASONRY_DENSITY_COUNT);
}

}  // namespace

int Masonry_Missing_Values(const Masonry_Material *material)
{
    const Masonry_Material &m = *material;
    int missing = 0;
    if (m.fk < 0.001)
        missing |= MASONRY_MISSING_FK;
    // EC 6 with the recommended values takes E = K_E fk where a masonry
    // gives none (EN 1996-1-1 3.7.2); DIN 1053-100 and the national annexes
    // have no such rule for masonry of typed values.
    if (m.E < 0.001 && (Selection.rule_set == nullptr || Masonry_National_Rules()))
        missing |= MASONRY_MISSING_E;
    if (m.fbk < 0.001)
        missing |= MASONRY_MISSING_FBK;
    return missing;
}

namespace {

bool User_Values_Missing(const Masonry_Material &m) { return Masonry_Missing_Values(&m) != 0; }

}  // namespace

int Check_Masonry_Material(const Masonry_Material *material)
{
    if (material == nullptr)
        return 1;
    if (material->user_defined)
        return User_Values_Missing(*material) ? 1 : 0;
    return Indexes_In_Range(*material) ? 0 : 1;
}

int Derive_Masonry_Material(Masonry_Material *material)
{
    if (material == nullptr)
        return 1;
    Masonry_Material &m = *material;
    const EC6_Record *rule_set = Selection.rule_set;

    if (m.user_defined) {
        if (User_Values_Missing(m))
            return 1;
        Set_Text(m.sfk_text, "---");
        Set_Text(m.mortar_text, "---");
        Set_Text(m.kind_text, "---");
        Set_Text(m.sort_text, "---");
        // The creep values the user typed are the masonry's.  Without a
        // typed phi_inf (0, or below 0 for "nach Norm") both are the norm's
        // for masonry of no known kind: the lambda_c that stands beside it
        // then is the one the sheet showed for the unit kind, not one typed.
        const double lambda_c_norm = rule_set == nullptr ? 10 : 15;
        if (m.phi_inf < 0.001) {
            m.phi_inf = 1.5;
            m.lambda_c = lambda_c_norm;
        } else if (m.lambda_c < 0.001) {
            m.lambda_c = lambda_c_norm;
        }
    } else {
        // Negative indexes are refused like those beyond the vocabularies:
        // both would read outside the tables.
        if (!Indexes_In_Range(m))
            return 1;
        Set_Text(m.sfk_text, Sfk_Names[m.sfk]);
        Set_Text(m.mortar_text, Mortar_Names[m.mortar]);
        Set_Text(m.kind_text, Kind_Names[m.unit_kind]);
        Set_Text(m.sort_text, Sort_Names[m.unit_sort]);

        m.fk = Masonry_Fk(m.sfk, m.mortar, m.unit_kind, m.unit_sort, m.catalogue_slot, 0, m.bonded, nullptr, nullptr);
        m.E = Masonry_E_Modulus(m.fk, m.unit_kind);
        m.fbk = Masonry_Unit_Strength(m.sfk);
        m.fbt = Masonry_Unit_Tensile_Strength(m.unit_sort, m.fbk, m.unit_kind);
        m.fvk0 = Masonry_Fvk0(m.mortar);
        m.fxk1 = Masonry_Fxk1(m.unit_kind, m.mortar);
        m.fxk2 = Masonry_Fxk2(m.unit_kind, m.mortar);
        if (m.phi_inf < -0.001)
            m.phi_inf = Masonry_Creep_Values(m.unit_kind, m.mortar, &m.lambda_c);
    }

    if (m.k0 < 0.001)
        m.k0 = rule_set == nullptr ? 1.25 : 1.0;
    if (m.gamma_M0 < 0.001)
        m.gamma_M0 = rule_set == nullptr ? 1.5 : rule_set->gamma_M_persistent;
    if (m.zeta < 0.001)
        m.zeta = rule_set == nullptr || rule_set->national_rules != 0 ? 0.85 : 1.0;
    m.gamma_M = m.k0 * m.gamma_M0;
    m.fd = m.gamma_M > 0 ? m.zeta * m.fk / m.gamma_M : 0;
    return m.fk == 0 ? 1 : 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("material", Reset_Masonry_Norm_Selection);
