// The brute force of the differential test of the search of the governing
// combination (wall/forces/governing_search.h): random walls of both
// norms, every support kind and loads in every table, and for each family
// of checks at each place the worst listed verdict over every combination
// of the calculation's combination spaces, found by plain nested loops that
// sum the choices of one per part and call the check engine's row routine
// (Check_Row, masonry/check_engine.h) on the run's record, the node-moment
// correction applied as the listed rows take it.  It shares no code with
// the search: which family is checked where, on which record, with which
// rows, is written out here again from the rules of the passes.
//
// Used by tests/wall/governing_search_test.cpp (a few hundred walls) and
// bench/differential_walls.cpp (the fuzz tier: tens of thousands).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <limits>
#include <map>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "masonry/check_engine.h"
#include "masonry/check_record.h"
#include "masonry/design_row.h"
#include "wall/forces/calc_wall.h"
#include "wall/forces/combination_space.h"
#include "wall/forces/extremize.h"
#include "wall/forces/follow_up_passes.h"
#include "wall/forces/load_factors.h"
#include "wall/model/wall_model.h"

namespace test_support {

// --- random walls -----------------------------------------------------------

struct Random_Wall_Limits {
    int max_rows = 2;   // rows per load table
    // The largest number of combinations of one pass at one place that the
    // brute force accepts (a wall with more is drawn again).
};

// A random wall: both norms, every support kind and situation, loads in
// every table with random kinds, categories and eccentricities, wind
// typed, self-weights on or off, every check on or off.  The loads are of
// a size that the wall carries them or nearly (Scale_Loads brings them
// nearer U = 1).
inline void Random_Wall(uint32_t seed, Wall_Model &w, const Random_Wall_Limits &limits = {})
{
    std::mt19937 rng(seed);
    const auto uniform = [&rng](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto chance = [&](double p) { return uniform(0.0, 1.0) < p; };
    Default_Wall_Model(&w);
    w.norm_choice = pick(2);
    w.situation = pick(9);
    w.support_kind = pick(4);
    static const double thicknesses[] = {11.5, 17.5, 24.0, 30.0, 36.5};
    for (int k = 0; k < 3; k++) {
        w.storey_height[k] = uniform(2.4, 3.4);
        const double d = thicknesses[pick(5)];
        for (int i = 0; i < 3; i++)
            w.wall_thickness[k][i] = d;
        w.bearing_depth[k][0] = w.bearing_depth[k][1] = chance(0.7) ? d : uniform(0.6, 1.0) * d;
        w.span[k] = uniform(2.0, 6.0);
    }
    for (double &t : w.slab_thickness)
        t = uniform(16.0, 28.0);
    w.wall_length = uniform(0.6, 5.0);
    // A load's kind: design value, permanent, variable (a category of
    // action), accidental, seismic.
    const auto kind_of = [&](int &kind, int &category) {
        // Accidental and seismic loads seldom: a wall with them gets a
        // situation of its own, whose records replace the persistent one's.
        static const int kinds[] = {LOAD_KIND_PERMANENT, LOAD_KIND_PERMANENT, LOAD_KIND_PERMANENT,  LOAD_KIND_PERMANENT,
                                    LOAD_KIND_VARIABLE,  LOAD_KIND_VARIABLE,  LOAD_KIND_VARIABLE,   LOAD_KIND_VARIABLE,
                                    LOAD_KIND_VARIABLE,  LOAD_KIND_VARIABLE,  LOAD_KIND_DESIGN,     LOAD_KIND_DESIGN,
                                    LOAD_KIND_PERMANENT, LOAD_KIND_VARIABLE,  LOAD_KIND_ACCIDENTAL, LOAD_KIND_SEISMIC};
        kind = kinds[pick(16)];
        static const int categories[] = {0, 1, 2, 4, 5};
        category = kind == LOAD_KIND_VARIABLE ? categories[pick(5)] : 0;
    };
    const auto name = [](char(&to)[WALL_ROW_NAME], const char *stem, int i) {
        std::snprintf(to, sizeof to, "%s%d", stem, i + 1);
    };
    const double d_m = w.wall_thickness[1][1] / 100.0;
    w.head_load_count = pick(limits.max_rows + 1);
    for (int i = 0; i < w.head_load_count; i++) {
        Head_Load_Row &r = w.head_loads[i];
        name(r.name, "Kopf", i);
        kind_of(r.kind, r.category);
        r.p_za = uniform(2.0, 120.0);
        r.p_ze = chance(0.8) ? r.p_za : uniform(2.0, 120.0);
        r.e_z = chance(0.3) ? 0.0 : uniform(-0.3, 0.3) * d_m;
        r.p_x = chance(0.2) ? uniform(-3.0, 3.0) : 0.0;
        r.l_z = chance(0.2) ? uniform(0.2, 1.0) * w.wall_length : 0.0;
    }
    w.slab_load_count = pick(limits.max_rows + 1);
    for (int i = 0; i < w.slab_load_count; i++) {
        Load_Row &r = w.slab_loads[i];
        name(r.name, "Decke", i);
        kind_of(r.kind, r.category);
        r.level = pick(3);
        r.span = pick(3);
        r.q = uniform(0.5, 9.0);
    }
    w.slab_width = 0.0;
    w.wind_on = chance(0.6);
    w.wind_kind = LOAD_KIND_VARIABLE;
    w.wind_mode_transverse = w.wind_mode_longitudinal = 2;
    w.wind_pressure_transverse = uniform(0.2, 1.4);
    w.wind_suction_transverse = -uniform(0.2, 1.2);
    w.wind_pressure_longitudinal = uniform(0.0, 2.0);
    w.wind_suction_longitudinal = -uniform(0.0, 2.0);
    w.load_introduction_length = 0.0;
    w.wall_weight_on = chance(0.7);
    w.slab_weight_on = chance(0.6);
    w.beam_kind = pick(4) == 0 ? 1 + pick(2) : 0;
    w.load_pad_on = w.beam_kind == 2 && chance(0.3);
    w.beam_load_count = w.beam_kind ? 1 + pick(limits.max_rows) : 0;
    for (int i = 0; i < w.beam_load_count; i++) {
        Load_Row &r = w.beam_loads[i];
        name(r.name, "Unterzug", i);
        kind_of(r.kind, r.category);
        r.value = uniform(2.0, 60.0);
        r.value_2 = chance(0.5) ? 0.0 : uniform(0.0, 30.0);
    }
    w.perpendicular_on = chance(0.3);
    w.perpendicular_count = w.perpendicular_on ? 1 + pick(limits.max_rows) : 0;
    for (int i = 0; i < w.perpendicular_count; i++) {
        Load_Row &r = w.perpendicular_loads[i];
        name(r.name, "Quer", i);
        kind_of(r.kind, r.category);
        r.value = uniform(0.1, 3.0);
        r.value_2 = uniform(0.3, 2.2);
    }
    w.parallel_on = chance(0.3);
    w.parallel_count = w.parallel_on ? 1 + pick(limits.max_rows) : 0;
    for (int i = 0; i < w.parallel_count; i++) {
        Load_Row &r = w.parallel_loads[i];
        name(r.name, "Laengs", i);
        kind_of(r.kind, r.category);
        r.value = uniform(0.2, 8.0);
        r.value_2 = uniform(0.3, 2.2);
    }
    w.lead_action = -1;
    Masonry_Design_Options &o = *w.options;
    o.check_compression = chance(0.9);
    o.check_buckling = chance(0.9);
    o.check_shear = chance(0.7);
    o.check_planned_eccentricity = chance(0.7);
    o.check_minimum_load = chance(0.4);
    o.oblique_bending = chance(0.5);
    o.combined_check = chance(0.3);
    o.check_unintended_horizontal = chance(0.3);
    o.load_planes = pick(3);
    w.print_control.per_metre = chance(0.5);
}

// Every load of the wall times factor (the self-weights through their unit
// weights).
inline void Scale_Loads(Wall_Model &w, double factor)
{
    for (int i = 0; i < w.head_load_count; i++) {
        w.head_loads[i].p_za *= factor;
        w.head_loads[i].p_ze *= factor;
        w.head_loads[i].p_x *= factor;
    }
    for (int i = 0; i < w.slab_load_count; i++)
        w.slab_loads[i].q *= factor;
    for (int i = 0; i < w.beam_load_count; i++) {
        w.beam_loads[i].value *= factor;
        w.beam_loads[i].value_2 *= factor;
    }
    for (int i = 0; i < w.perpendicular_count; i++)
        w.perpendicular_loads[i].value *= factor;
    for (int i = 0; i < w.parallel_count; i++)
        w.parallel_loads[i].value *= factor;
    w.wind_pressure_transverse *= factor;
    w.wind_suction_transverse *= factor;
    w.wind_pressure_longitudinal *= factor;
    w.wind_suction_longitudinal *= factor;
    w.wall_unit_weight *= factor;
    w.slab_unit_weight *= factor;
}

// --- the brute force ----------------------------------------------------------

// One family at one place as the follow-up passes check it.
struct Brute_Query {
    Check_Family family;
    int place;                // PART_AT_...
    Check_Run run;            // the record it is checked on
    Combination_Run space;    // the combinations it is searched over
    int32_t tag;
    bool shear;               // the rows carry the shear forces
    bool cut;                 // the node-moment correction of the head and foot rows
    double delta_m;           // the unintended horizontal load, +- (0: none)
    bool sls_rows = false;    // the listed rows are the record's rare ones
    bool sls2_rows = false;   // ... its frequent ones
};

// The families and places the follow-up passes check on wall w, written
// out from their rules.
inline std::vector<Brute_Query> Brute_Queries(const Wall_Model &w, Combination_Run uls, const Check_Records &r)
{
    std::vector<Brute_Query> q;
    const Masonry_Design_Options &o = *w.options;
    const int planes = o.load_planes;
    const bool held = w.support_kind > 0;
    const int32_t tags[3] = {ROW_TAG_HEAD, ROW_TAG_FOOT, ROW_TAG_MID};
    if (o.check_compression) {
        const Check_Run runs[3] = {CHECK_RUN_COMPRESSION_HEAD, CHECK_RUN_COMPRESSION_FOOT, CHECK_RUN_COMPRESSION_MID};
        std::vector<Check_Family> families;
        if (planes != 2)
            families.push_back(FAMILY_COMPRESSION_PERP);
        if (planes != 1)
            families.push_back(FAMILY_COMPRESSION_INPLANE);
        if (planes == 0 && held && o.oblique_bending)
            families.push_back(FAMILY_COMPRESSION_BIAXIAL);
        for (Check_Family f : families) {
            for (int place = 0; place < 3; place++)
                q.push_back({f, place, runs[place], uls, tags[place], false, place != 2 && r.node_cut != 0, 0.0});
            if (w.beam_kind == 2 && w.load_pad_on)
                q.push_back({f, PART_AT_PAD, CHECK_RUN_PAD, uls, ROW_TAG_HEAD, false, false, 0.0});
        }
    }
    if (o.check_buckling && planes != 2) {
        const int place = held ? PART_AT_MID : PART_AT_FOOT;
        const int32_t tag = held ? ROW_TAG_MID : ROW_TAG_NONE;
        if (r.delta_m != 0.0) {
            q.push_back({FAMILY_BUCKLING_PERP, place, CHECK_RUN_BUCKLING_WITHOUT_DM, uls, tag, false, false, 0.0});
            q.push_back({FAMILY_BUCKLING_PERP, place, CHECK_RUN_BUCKLING, uls, tag, false, false, r.delta_m});
        } else {
            q.push_back({FAMILY_BUCKLING_PERP, place, CHECK_RUN_BUCKLING, uls, tag, false, false, 0.0});
        }
    }
    if (o.check_shear) {
        for (Check_Family f : {FAMILY_SHEAR_PLATE, FAMILY_SHEAR_WALL}) {
            if ((f == FAMILY_SHEAR_PLATE && planes == 2) || (f == FAMILY_SHEAR_WALL && planes == 1))
                continue;
            for (int place = 0; place < 3; place++)
                q.push_back({f, place, CHECK_RUN_SHEAR, uls, tags[place], true, place != 2 && r.node_cut != 0, 0.0});
        }
    }
    if (o.check_planned_eccentricity) {
        const Check_Run runs[2] = {CHECK_RUN_ECCENTRICITY_HEAD, CHECK_RUN_ECCENTRICITY_FOOT};
        for (int place = 0; place < 2; place++) {
            if (planes != 2)
                q.push_back({FAMILY_ECCENTRICITY_PERP, place, runs[place], COMBINATION_RARE, tags[place], false, false,
                             0.0, true, false});
            if (planes == 1)
                continue;
            if (w.norm_choice == 1) {
                if (place == PART_AT_FOOT)
                    q.push_back({FAMILY_ECCENTRICITY_INPLANE, place, runs[place], COMBINATION_FREQUENT, tags[place],
                                 false, false, 0.0, false, true});
            } else {
                q.push_back({FAMILY_ECCENTRICITY_INPLANE, place, runs[place], COMBINATION_RARE, tags[place], false,
                             false, 0.0, true, false});
            }
        }
    }
    if (o.check_minimum_load && w.min_load_row_count > 0)
        q.push_back({FAMILY_MINIMUM_LOAD, PART_AT_MID, CHECK_RUN_MINIMUM_LOAD, COMBINATION_RARE, ROW_TAG_MID, false,
                     false, 0.0});
    return q;
}

// Whether a is worse than b: the larger U, at the same U a failure.
inline bool Brute_Worse(double ua, int fa, double ub, int fb)
{
    if (ua != ub)
        return ua > ub;
    return fa && !fb;
}

struct Brute_Result {
    double u = -std::numeric_limits<double>::infinity();
    int failed = 0;
    long combinations = 0;
    double listed_u = -std::numeric_limits<double>::infinity();   // the worst listed row of the record
    int listed_failed = 0;
};

// The verdict of a row as the listed rows have it: at the head and the
// foot the pre-pass's record cuts an eccentricity across the wall beyond a
// third back to it.
inline Row_Verdict Brute_Listed(const Row_Checker *checker, const Row_Checker *cut, Check_Family family, Design_Row row)
{
    if (cut) {
        Row_Check_Output out;
        Check_Row(cut, FAMILY_COMPRESSION_PERP, row, ROW_AS_LISTED, &out);
        if (out.row.cut_perp)
            row.m_perp = out.row.m_perp_used;
    }
    return Check_Row(checker, family, row, ROW_AS_LISTED, nullptr);
}

// The worst listed verdict of query q over every combination of every
// pass of its space (nested loops over the parts' choices, an odometer),
// and over the listed rows of its record.  combinations = -1 when a pass
// has more than limit combinations (nothing judged).
inline Brute_Result Brute_Force(const Wall_Model &w, const Check_Records &records, const Brute_Query &q, long limit)
{
    Brute_Result res;
    const Combination_Space *space = Extremize_Space(q.space);
    const Masonry_Check_Record &record = records.run[q.run];
    Row_Checker *checker = New_Row_Checker(record);
    Row_Checker *cut = q.cut ? New_Row_Checker(records.run[CHECK_RUN_PRE]) : nullptr;
    const int planes = w.options->load_planes;
    // The listed rows of the record at the place.
    const Design_Row *rows = q.sls_rows ? record.sls_rows : q.sls2_rows ? record.sls2_rows : record.uls_rows;
    const int count = q.sls_rows ? record.sls_row_count : q.sls2_rows ? record.sls2_row_count : record.uls_row_count;
    for (int k = 0; k < count; k++) {
        bool here;
        if (q.family == FAMILY_BUCKLING_PERP)
            here = true;
        else if (q.family == FAMILY_MINIMUM_LOAD)
            here = rows[k].tag == ROW_TAG_MID;
        else if (q.place == PART_AT_PAD)
            here = k % 3 == 0;
        else
            here = k % 3 == q.place;
        if (!here)
            continue;
        const Row_Verdict v = Check_Row(checker, q.family, rows[k], ROW_AS_LISTED, nullptr);
        if (Brute_Worse(v.u, v.failed, res.listed_u, res.listed_failed)) {
            res.listed_u = v.u;
            res.listed_failed = v.failed;
        }
    }
    if (space && space->filled) {
        for (const Combination_Pass &pass : space->passes) {
            // The choices of each part at the place: a part without one
            // adds nothing; then the unintended horizontal load, + or -.
            std::vector<std::vector<std::vector<double>>> parts;
            long total = 1;
            for (int k = 0; k < pass.part_count; k++) {
                const Combination_Part &part = space->parts[pass.first_part + k];
                std::vector<std::vector<double>> choices;
                for (int i = 0; i < part.count[q.place]; i++) {
                    const Part_Choice &c = space->choices[part.first[q.place] + i];
                    choices.push_back(std::vector<double>(c.f, c.f + FORCE_COMPONENTS));
                }
                if (choices.empty())
                    choices.push_back(std::vector<double>(FORCE_COMPONENTS, 0.0));
                total *= static_cast<long>(choices.size());
                if (total > limit)
                    break;
                parts.push_back(choices);
            }
            if (q.delta_m != 0.0) {
                std::vector<double> plus(FORCE_COMPONENTS, 0.0), minus(FORCE_COMPONENTS, 0.0);
                plus[FORCE_MY] = q.delta_m;
                minus[FORCE_MY] = -q.delta_m;
                parts.push_back({plus, minus});
                total *= 2;
            }
            if (total > limit) {
                res.combinations = -1;
                break;
            }
            std::vector<size_t> at(parts.size(), 0);
            for (;;) {
                double f[FORCE_COMPONENTS] = {};
                for (size_t k = 0; k < parts.size(); k++)
                    for (int c = 0; c < FORCE_COMPONENTS; c++)
                        f[c] += parts[k][at[k]][c];
                Design_Row row{};
                row.tag = q.tag;
                row.n = -f[FORCE_N];
                row.m_perp = planes == 2 ? 0.0 : f[FORCE_MY];
                row.m_inplane = planes == 1 ? 0.0 : f[FORCE_MX];
                if (q.shear) {
                    row.v_perp = planes == 2 ? 0.0 : f[FORCE_VY];
                    row.v_inplane = planes == 1 ? 0.0 : f[FORCE_VX];
                }
                const Row_Verdict v = Brute_Listed(checker, cut, q.family, row);
                res.combinations++;
                if (Brute_Worse(v.u, v.failed, res.u, res.failed)) {
                    res.u = v.u;
                    res.failed = v.failed;
                }
                size_t k = 0;
                while (k < parts.size() && ++at[k] == parts[k].size())
                    at[k++] = 0;
                if (k == parts.size())
                    break;
            }
        }
    }
    Free_Row_Checker(checker);
    Free_Row_Checker(cut);
    return res;
}

// --- the comparison -------------------------------------------------------------

// What the differential test saw.
struct Differential_Tally {
    int walls = 0, stopped = 0, other_situation = 0, too_large = 0;
    int judged = 0, added = 0, near_one = 0, failed = 0, listed_outside = 0;
    long combinations = 0;
};

// The search against the brute force on the wall just calculated; the
// mismatches into *errors.
inline void Differential_Compare(const Wall_Model &w, Differential_Tally &t, std::vector<std::string> *errors,
                                 const std::string &label)
{
    const Calc_Wall_Outcome &out = *Last_Calc_Wall();
    // The records are those of the last situation: only its results are
    // the wall's when it governs.
    const int last = out.runs[CALC_RUN_SEISMIC].made ? CALC_RUN_SEISMIC
                     : out.runs[CALC_RUN_EXTRA].made ? CALC_RUN_EXTRA
                                                     : CALC_RUN_PERSISTENT;
    if (out.governing != last) {
        t.other_situation++;
        return;
    }
    const Check_Records &records = *Last_Calc_Wall_Records();
    std::map<std::pair<int, int>, Brute_Result> worst;
    for (const Brute_Query &q : Brute_Queries(w, out.runs[out.governing].combination, records)) {
        const Brute_Result r = Brute_Force(w, records, q, 200000);
        if (r.combinations < 0) {
            t.too_large++;
            return;
        }
        t.combinations += r.combinations;
        Brute_Result &to = worst[{q.family, q.place}];
        if (Brute_Worse(r.u, r.failed, to.u, to.failed)) {
            to.u = r.u;
            to.failed = r.failed;
        }
        if (Brute_Worse(r.listed_u, r.listed_failed, to.listed_u, to.listed_failed)) {
            to.listed_u = r.listed_u;
            to.listed_failed = r.listed_failed;
        }
    }
    for (const auto &[key, r] : worst) {
        const Wall_Governing &g = w.governing[key.first][key.second];
        const std::string where =
            label + " family " + std::to_string(key.first) + " place " + std::to_string(key.second);
        if (!g.searched) {
            errors->push_back(where + ": not searched");
            continue;
        }
        t.judged++;
        t.added += g.added;
        t.failed += g.failed;
        // The worst of the combinations and the listed rows (a listed row
        // is one of the combinations, but the brute force does not need to
        // know it).
        double u = r.u;
        int failed = r.failed;
        if (Brute_Worse(r.listed_u, r.listed_failed, u, failed)) {
            u = r.listed_u;
            failed = r.listed_failed;
        }
        if (std::fabs(u - 1.0) < 0.1)
            t.near_one++;
        const bool same_u = u == g.u || std::fabs(u - g.u) <= 1e-9 * std::max(1.0, std::fabs(u));
        if (!same_u || failed != g.failed)
            errors->push_back(where + ": reported U " + std::to_string(g.u) + (g.failed ? " failed" : "") +
                              ", brute force " + std::to_string(u) + (failed ? " failed" : "") + " (combinations " +
                              std::to_string(r.u) + ", listed rows " + std::to_string(r.listed_u) + ")");
        if (Brute_Worse(r.listed_u, r.listed_failed, g.u, g.failed) &&
            std::fabs(r.listed_u - g.u) > 1e-9 * std::max(1.0, std::fabs(g.u)))
            errors->push_back(where + ": reported U below the listed rows");
        // A listed row outside the combinations: a state of the slabs
        // carries their normal force alone (in the wall plane), and at
        // mid-height the node-moment correction recomputes the moment.
        if (r.u < r.listed_u - 1e-9 * std::max(1.0, std::fabs(r.listed_u)))
            t.listed_outside++;
    }
}

// The seeded random walls, each calculated as drawn and, when it carries
// its loads, once more with them scaled towards U = 1.
inline void Run_Differential_Walls(uint32_t first, int count, const Random_Wall_Limits &limits, Differential_Tally &t,
                                   std::vector<std::string> *errors)
{
    Wall_Model &w = The_Wall_Model;
    for (int i = 0; i < count; i++) {
        const uint32_t seed = first + static_cast<uint32_t>(i);
        double u_first = 0.0;
        for (int round = 0; round < 2; round++) {
            Random_Wall(seed, w, limits);
            if (round == 1) {
                if (!(u_first > 0.05) || !std::isfinite(u_first))
                    break;
                Scale_Loads(w, 1.0 / u_first);
            }
            t.walls++;
            if (Calc_Wall(&w, nullptr, nullptr, 0) != 0) {
                t.stopped++;
                break;
            }
            u_first = w.res_max_utilisation;
            Differential_Compare(w, t, errors, "seed " + std::to_string(seed) + (round ? " scaled" : ""));
        }
    }
}


// --- the second brute force, at the level of the loads -------------------------

// The wall reduced to its wall-head loads and self-weight: no slabs,
// beams, horizontal loads or wind; accidental and seismic head loads
// become permanent; no option that fixes a factor.
inline void Head_Loads_Only(Wall_Model &w)
{
    w.slab_load_count = 0;
    w.slab_weight_on = 0;
    w.beam_kind = 0;
    w.beam_load_count = 0;
    w.load_pad_on = 0;
    w.perpendicular_on = w.parallel_on = 0;
    w.perpendicular_count = w.parallel_count = 0;
    w.wind_on = 0;
    for (int i = 0; i < w.head_load_count; i++)
        if (w.head_loads[i].kind == LOAD_KIND_ACCIDENTAL || w.head_loads[i].kind == LOAD_KIND_SEISMIC)
            w.head_loads[i].kind = LOAD_KIND_PERMANENT;
    w.wall_weight_kind = LOAD_KIND_PERMANENT;
    Masonry_Design_Options &o = *w.options;
    o.permanent_unfavourable = o.variable_unfavourable = o.half_live_load_permanent = 0;
}

// One load of such a wall: its kind and category and its forces at each
// place (PART_AT_...) at the characteristic value.
struct Unit_Load {
    int kind, category;
    double f[PART_PLACES][FORCE_COMPONENTS];
};

// The loads of wall `seed' (Random_Wall, Head_Loads_Only), each from a
// calculation of the wall with that load alone, made permanent: the rare
// combination takes it at 1.0 in every state.  The self-weight, when on,
// is the last.  False when a calculation stopped.
inline bool Unit_Loads(uint32_t seed, const Random_Wall_Limits &limits, double scale, std::vector<Unit_Load> *units)
{
    Wall_Model w{};
    Random_Wall(seed, w, limits);
    Head_Loads_Only(w);
    const int count = w.head_load_count;
    const bool weight = w.wall_weight_on;
    bool ok = true;
    for (int i = 0; i <= count && ok; i++) {
        if (i == count && !weight)
            break;
        Unit_Load u{};
        // A thousand times the load, its forces then a thousandth: the
        // extremization takes forces below 0.001 as none (less where the
        // input check refuses so much).
        bool made = false;
        for (double up : {1000.0, 100.0, 10.0, 1.0}) {
            Random_Wall(seed, w, limits);
            Head_Loads_Only(w);
            Scale_Loads(w, up * scale);
            if (i < count) {
                u.kind = w.head_loads[i].kind;
                u.category = w.head_loads[i].category;
                w.head_loads[0] = w.head_loads[i];
                w.head_loads[0].kind = LOAD_KIND_PERMANENT;
                w.head_load_count = 1;
                w.wall_weight_on = 0;
            } else {
                u.kind = LOAD_KIND_PERMANENT;
                u.category = -1;   // a source of its own
                w.head_load_count = 0;
            }
            if (Calc_Wall(&w, nullptr, nullptr, 0) != 0)
                continue;
            for (int place = 0; place < PART_PLACES; place++)
                for (int c = 0; c < FORCE_COMPONENTS; c++)
                    u.f[place][c] = w.sls_set.value[c][STATE_N_MAX_HEAD + 2 * place] / up;
            made = true;
            break;
        }
        if (!made) {
            ok = false;
            break;
        }
        units->push_back(u);
    }
    Free_Wall_Model(&w);
    return ok;
}

// The factors of EN 1990 and DIN 1055-100 for buildings, written out here:
// psi0, psi1, psi2 of the categories A/B, C/D, E, -, snow up to 1000 m,
// snow above, -, wind (DIN 1055-100 Table A.2).
inline double Standard_Psi(int which, int category)
{
    static const double psi[3][8] = {{0.7, 0.7, 1.0, 0.0, 0.5, 0.7, 0.0, 0.6},
                                     {0.5, 0.7, 0.9, 0.0, 0.2, 0.5, 0.0, 0.5},
                                     {0.3, 0.6, 0.8, 0.0, 0.0, 0.2, 0.0, 0.0}};
    return psi[which][category];
}

// The worst listed verdict of q over every combination of the loads
// themselves: one pass for each variable category as the leading action
// (one without, when there is none); the permanent head loads together at
// gamma_G,sup 1.35 or gamma_G,inf 1.0, the self-weight so on its own; the
// leading category at 1.5 or absent, every other one at psi0 x 1.5 or
// absent (6.10); the rare combination with 1.0 for G, the lead at 1.0 and
// psi0 (6.14b), the frequent one with psi1 and psi2 (6.15b); design
// values as given; the unintended horizontal load + or -.  With each_load
// every load takes its factors on its own (as the groups' extreme states
// may pair them).
inline Brute_Result Load_Level_Force(const Wall_Model &w, const Check_Records &records, const Brute_Query &q,
                                     const std::vector<Unit_Load> &units, bool each_load)
{
    Brute_Result res;
    // The sources: 0 the permanent head loads, 1 the self-weight, 2 + c
    // the variable loads of category c.
    std::vector<int> categories;
    for (const Unit_Load &u : units)
        if (u.kind == LOAD_KIND_VARIABLE &&
            std::find(categories.begin(), categories.end(), u.category) == categories.end())
            categories.push_back(u.category);
    std::vector<int> leads = categories;
    if (leads.empty())
        leads.push_back(-1);
    Row_Checker *checker = New_Row_Checker(records.run[q.run]);
    const int planes = w.options->load_planes;
    for (int lead : leads) {
        // The factors each source may take: with each_load every load is
        // a source of its own.
        const bool rare = q.space == COMBINATION_RARE, frequent = q.space == COMBINATION_FREQUENT;
        const auto factors_of = [&](const Unit_Load &u) -> std::vector<double> {
            if (u.kind == LOAD_KIND_DESIGN)
                return {1.0};
            if (u.kind == LOAD_KIND_PERMANENT)
                return rare || frequent ? std::vector<double>{1.0} : std::vector<double>{1.35, 1.0};
            const int c = u.category;
            if (rare)
                return {c == lead ? 1.0 : Standard_Psi(0, c), 0.0};
            if (frequent)
                return {c == lead ? Standard_Psi(1, c) : Standard_Psi(2, c), 0.0};
            return {c == lead ? 1.5 : 1.5 * Standard_Psi(0, c), 0.0};
        };
        // The source of each load: its own, or the permanent head loads
        // (0), the self-weight (1), the category (2 + c), the design values
        // (10).
        std::vector<int> source(units.size());
        std::vector<std::vector<double>> options;
        std::vector<int> source_of_key(11, -1);
        for (size_t i = 0; i < units.size(); i++) {
            const Unit_Load &u = units[i];
            int key = u.kind == LOAD_KIND_DESIGN      ? 10
                      : u.kind == LOAD_KIND_PERMANENT ? (u.category < 0 ? 1 : 0)
                                                      : 2 + u.category;
            if (each_load || source_of_key[key] < 0) {
                options.push_back(factors_of(u));
                if (!each_load)
                    source_of_key[key] = static_cast<int>(options.size()) - 1;
                source[i] = static_cast<int>(options.size()) - 1;
            } else {
                source[i] = source_of_key[key];
            }
        }
        std::vector<size_t> at(options.size(), 0);
        for (;;) {
            double f[FORCE_COMPONENTS] = {};
            for (size_t i = 0; i < units.size(); i++) {
                const double x = options[source[i]][at[source[i]]];
                for (int c = 0; c < FORCE_COMPONENTS; c++)
                    f[c] += x * units[i].f[q.place][c];
            }
            for (int sign : {1, -1}) {
                if (sign < 0 && q.delta_m == 0.0)
                    break;
                Design_Row row{};
                row.tag = q.tag;
                row.n = -f[FORCE_N];
                row.m_perp = planes == 2 ? 0.0 : f[FORCE_MY] + sign * q.delta_m;
                row.m_inplane = planes == 1 ? 0.0 : f[FORCE_MX];
                if (q.shear) {
                    row.v_perp = planes == 2 ? 0.0 : f[FORCE_VY];
                    row.v_inplane = planes == 1 ? 0.0 : f[FORCE_VX];
                }
                const Row_Verdict v = Check_Row(checker, q.family, row, ROW_AS_LISTED, nullptr);
                res.combinations++;
                if (Brute_Worse(v.u, v.failed, res.u, res.failed)) {
                    res.u = v.u;
                    res.failed = v.failed;
                }
            }
            size_t k = 0;
            while (k < options.size() && ++at[k] == options[k].size())
                at[k++] = 0;
            if (k == options.size())
                break;
        }
    }
    Free_Row_Checker(checker);
    return res;
}

// The load-level brute force on wall `seed' reduced to its head loads,
// every load times scale: for each family and place, the worst over the
// combinations by category (the standard's) is not above the parts' worst,
// which is not above the worst over the loads one by one, and the
// reported worst is the parts' (or a worse listed row's).  Returns the
// wall's largest utilisation (0 when a calculation stopped).
inline double Load_Level_Compare(uint32_t seed, const Random_Wall_Limits &limits, double scale, Differential_Tally &t,
                                 std::vector<std::string> *errors)
{
    std::vector<Unit_Load> units;
    if (!Unit_Loads(seed, limits, scale, &units)) {
        t.stopped++;
        return 0.0;
    }
    Wall_Model &w = The_Wall_Model;
    Random_Wall(seed, w, limits);
    Head_Loads_Only(w);
    Scale_Loads(w, scale);
    t.walls++;
    if (Calc_Wall(&w, nullptr, nullptr, 0) != 0) {
        t.stopped++;
        return 0.0;
    }
    const Calc_Wall_Outcome &out = *Last_Calc_Wall();
    const Check_Records &records = *Last_Calc_Wall_Records();
    std::map<std::pair<int, int>, std::pair<Brute_Result, Brute_Result>> worst;
    std::map<std::pair<int, int>, Brute_Result> to_each;
    for (const Brute_Query &q : Brute_Queries(w, out.runs[out.governing].combination, records)) {
        if (q.family == FAMILY_MINIMUM_LOAD)
            continue;
        const Brute_Result loads = Load_Level_Force(w, records, q, units, false);
        const Brute_Result each = Load_Level_Force(w, records, q, units, true);
        const Brute_Result parts = Brute_Force(w, records, q, 200000);
        if (Brute_Worse(each.u, each.failed, to_each[{q.family, q.place}].u, to_each[{q.family, q.place}].failed))
            to_each[{q.family, q.place}] = each;
        t.combinations += loads.combinations;
        auto &to = worst[{q.family, q.place}];
        if (Brute_Worse(loads.u, loads.failed, to.first.u, to.first.failed)) {
            to.first.u = loads.u;
            to.first.failed = loads.failed;
        }
        if (Brute_Worse(parts.u, parts.failed, to.second.u, to.second.failed)) {
            to.second.u = parts.u;
            to.second.failed = parts.failed;
        }
        if (Brute_Worse(parts.listed_u, parts.listed_failed, to.second.listed_u, to.second.listed_failed)) {
            to.second.listed_u = parts.listed_u;
            to.second.listed_failed = parts.listed_failed;
        }
    }
    const auto same = [](double a, double b) {
        return a == b || std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
    };
    for (const auto &[key, r] : worst) {
        const std::string where = "loads of seed " + std::to_string(seed) + " family " + std::to_string(key.first) +
                                  " place " + std::to_string(key.second);
        const Brute_Result &loads = r.first, &parts = r.second, &each = to_each[key];
        t.judged++;
        // The combinations the standard requires are among the parts; the
        // parts take no load beyond what the loads may take one by one.
        const auto below = [&same](const Brute_Result &a, const Brute_Result &b) {
            return !Brute_Worse(a.u, a.failed, b.u, b.failed) || (same(a.u, b.u) && a.failed == b.failed);
        };
        if (!below(loads, parts))
            errors->push_back(where + ": the loads' worst by category " + std::to_string(loads.u) +
                              (loads.failed ? " failed" : "") + " above the parts' " + std::to_string(parts.u) +
                              (parts.failed ? " failed" : ""));
        if (!below(parts, each))
            errors->push_back(where + ": the parts' worst " + std::to_string(parts.u) +
                              " above the loads' one by one " + std::to_string(each.u));
        const Wall_Governing &g = w.governing[key.first][key.second];
        double u = parts.u;
        int failed = parts.failed;
        if (Brute_Worse(parts.listed_u, parts.listed_failed, u, failed)) {
            u = parts.listed_u;
            failed = parts.listed_failed;
        }
        if (!same(u, g.u) || failed != g.failed)
            errors->push_back(where + ": reported " + std::to_string(g.u) + ", the parts' worst " + std::to_string(u));
        t.failed += g.failed;
        if (std::fabs(g.u - 1.0) < 0.1)
            t.near_one++;
    }
    return w.res_max_utilisation;
}

inline std::string Differential_Summary(const Differential_Tally &t)
{
    char text[400];
    std::snprintf(text, sizeof text,
                  "walls %d (stopped %d, another situation governs %d, too large %d): %d families judged at their "
                  "places over %ld combinations, %d added rows, %d near U = 1, %d failed, %d with a listed row "
                  "outside the combinations",
                  t.walls, t.stopped, t.other_situation, t.too_large, t.judged, t.combinations, t.added, t.near_one,
                  t.failed, t.listed_outside);
    return text;
}

}  // namespace test_support
