// The listed maximum utilisation and the failing check families of a
// calculated wall (wall/forces/check_summary.h).  Both read only the row tables
// that the follow-up passes fill for the requested checks, so that the
// conclusion agrees with the tables above it.
#include "wall/forces/check_summary.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>

#include "masonry/check_engine.h"
#include "wall/model/wall_model.h"

namespace {

// Location words of a full-mode row j (j mod 3), as the check tables mark
// them.
const char *const Location_Words[3] = {"oben", "unten", "mittig"};

int Rows(int count) { return std::clamp(count, 0, static_cast<int>(WALL_RESULT_ROWS)); }

bool Failed(int32_t flags) { return (flags & ROW_FAILED) != 0; }

// The failing locations of one family, collected in row order.
struct Family {
    explicit Family(const char *family) : name(family) {}
    const char *name;
    bool at[3] = {false, false, false};
    std::string extra;   // a location that is not head, foot or mid-height
    bool whole = false;  // the check has no location of its own

    void Mark(int location)
    {
        assert(location >= 0 && location < 3);
        at[location] = true;
    }
    bool Any() const { return whole || at[0] || at[1] || at[2] || !extra.empty(); }
    std::string Text() const
    {
        std::string places;
        for (int k = 0; k < 3; k++)
            if (at[k])
                places += (places.empty() ? "" : ", ") + std::string(Location_Words[k]);
        if (!extra.empty())
            places += (places.empty() ? "" : ", ") + extra;
        return places.empty() ? std::string(name) : std::string(name) + " (" + places + ")";
    }
};

// The buckling part of a failed buckling row, apart from the combined check
// that shares the row's flag.
bool Buckling_Part_Fails(const Wall_Buckling_Row &r, const Wall_Combined_Row &comb)
{
    if (!(comb.comb_u > 1.001))
        return true;
    for (double u : {r.buck_u_inplane, r.buck_u_perp, r.buck_u_biaxial})
        if (u > 1.001 || u < -0.1)
            return true;
    return false;
}

}  // namespace

double Listed_Max_Utilisation(const Wall_Model &w)
{
    assert(w.options);
    const Masonry_Design_Options &o = *w.options;
    double u = 0.0;
    const auto take = [&u](std::initializer_list<double> values) {
        for (double v : values)
            u = std::max(u, v);
    };
    if (o.check_planned_eccentricity)
        for (int k = 0; k < Rows(w.sls_table_count); k++)
            take({w.sls_table[k].u_perp, w.sls_table[k].u_inplane});
    if (o.check_compression) {
        for (int k = 0; k < Rows(w.compression_table_count); k++) {
            const Wall_Compression_Row &r = w.compression_table[k];
            take({r.u_perp, r.u_inplane, r.u_biaxial});
        }
        for (int k = 0; k < Rows(w.pad_table_count); k++) {
            const Wall_Pad_Row &r = w.pad_table[k];
            take({r.u_perp, r.u_inplane, r.u_biaxial});
        }
    }
    if (o.check_buckling)
        for (int k = 0; k < Rows(w.buckling_table_count); k++) {
            const Wall_Buckling_Row &r = w.buckling_table[k];
            take({r.buck_u_perp, r.buck_u_inplane, r.buck_u_biaxial, w.combined_table[k].comb_u});
        }
    if (o.check_shear)
        for (int k = 0; k < Rows(w.shear_table_count); k++)
            take({w.shear_table[k].shear_u_perp, w.shear_table[k].shear_u_inplane});
    if (o.check_partial_area && w.partial_area_mode > 0) {
        const Wall_Partial_Area &a = w.partial_area;
        take({a.girder[0].utilisation, a.girder[1].utilisation, a.perp.utilisation});
    }
    return u;
}

void Choose_Governing_Check(Wall_Model &w)
{
    w.governing_family = w.governing_place = -1;
    const Wall_Governing *worst = nullptr;
    for (int family = 0; family < WALL_SEARCH_FAMILIES; family++) {
        if (family == FAMILY_MINIMUM_LOAD)
            continue;
        for (int place = 0; place < WALL_SEARCH_PLACES; place++) {
            const Wall_Governing &g = w.governing[family][place];
            if (!g.searched || g.row < 0)
                continue;
            if (worst && (g.failed != worst->failed ? g.failed < worst->failed : !(g.u > worst->u)))
                continue;
            worst = &g;
            w.governing_family = family;
            w.governing_place = place;
        }
    }
}

std::vector<std::string> Failed_Check_Families(const Wall_Model &w)
{
    assert(w.options);
    const Masonry_Design_Options &o = *w.options;
    Family sls{"Planmäßige Exzentrizität"}, compression{"Druckbeanspruchung"},
        pad{"Drucknachweis unterhalb des Lastpolsters"}, buckling{"Knicksicherheit"}, combined{"Biegung und Knicken"},
        shear{"Schubbeanspruchung"}, area{"Teilflächenpressung"}, min_load{"Mindestauflast"};
    if (o.check_planned_eccentricity)
        for (int k = 0; k < Rows(w.sls_table_count); k++)
            if (Failed(w.sls_table[k].flags))
                sls.Mark(k % 3);
    if (o.check_compression) {
        for (int k = 0; k < Rows(w.compression_table_count); k++)
            if (Failed(w.compression_table[k].flags))
                compression.Mark(k % 3);
        for (int k = 0; k < Rows(w.pad_table_count); k++)
            if (Failed(w.pad_table[k].flags))
                pad.Mark(k % 3);
    }
    if (o.check_buckling) {
        // Buckling rows lie at mid-height of a held wall, at the foot of a
        // free-standing one.
        const int location = w.support_kind > SUPPORT_FREE_STANDING ? 2 : 1;
        for (int k = 0; k < Rows(w.buckling_table_count); k++) {
            const Wall_Buckling_Row &r = w.buckling_table[k];
            const Wall_Combined_Row &comb = w.combined_table[k];
            if (!Failed(r.flags))
                continue;
            if (Buckling_Part_Fails(r, comb))
                buckling.Mark(location);
            if (comb.comb_u > 1.001)
                combined.Mark(location);
        }
    }
    if (o.check_shear)
        for (int k = 0; k < Rows(w.shear_table_count); k++)
            if (Failed(w.shear_table[k].flags))
                shear.Mark(k % 3);
    if (o.check_partial_area && w.partial_area_mode > 0) {
        if (Failed(w.partial_area.flags))
            area.extra = "vertikal";
        if (Failed(w.partial_area.perp_flags))
            area.extra += std::string(area.extra.empty() ? "" : ", ") + "horizontal";
    }
    // The minimum load fails by its ratio or its preconditions.
    min_load.whole = o.check_minimum_load && (w.result_detail & DETAIL_MIN_LOAD);
    std::vector<std::string> texts;
    for (const Family *f : {&sls, &compression, &pad, &buckling, &combined, &shear, &area, &min_load})
        if (f->Any())
            texts.push_back(f->Text());
    return texts;
}
