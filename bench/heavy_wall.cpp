// Writes the model file of the benchmark's heavy wall: the DIN demo wall
// (demo/din/DEMO_01.INP) with every load table full (30 rows of slab, head,
// beam, perpendicular and parallel loads), every check and every listing
// section switched on.  Used by bench/batch_job.sh; not a test.
//
//   bench_heavy_wall DEMO_01.INP HEAVY_01.INP
//
// Ends with 0 when the file was written, 2 when the demo wall cannot be read
// or the output not written.
#include <cstdio>
#include <cstring>

#include "masonry/design_options.h"
#include "wall/model/model_file.h"
#include "wall/forces/input_check.h"
#include "wall/model/wall_model.h"

namespace {

enum { PERMANENT = 2, VARIABLE = 3 };

void Name(char (&name)[WALL_ROW_NAME], const char *stem, int i)
{
    std::snprintf(name, sizeof name, "%s%d", stem, i + 1);
}

// Thirty small horizontal loads at heights from 1 m up.
void Horizontal_Rows(Load_Row (&rows)[WALL_LOAD_ROWS], const char *stem)
{
    for (int i = 0; i < WALL_LOAD_ROWS; ++i) {
        Load_Row &r = rows[i];
        Name(r.name, stem, i);
        r.kind = i % 2 ? VARIABLE : PERMANENT, r.category = 0;
        r.value = 0.01, r.value_2 = 1.0 + 0.05 * i;
    }
}

// Thirty rows in every table, alternating permanent and variable actions
// of category A/B, small enough that the wall still carries them.
void Fill_Tables(Wall_Model *m)
{
    m->slab_load_count = WALL_LOAD_ROWS;
    for (int i = 0; i < WALL_LOAD_ROWS; ++i) {
        Load_Row &r = m->slab_loads[i];
        Name(r.name, "Decke", i);
        r.kind = i % 2 ? VARIABLE : PERMANENT, r.category = 0;
        r.level = 1, r.span = i % 2, r.q = 0.1;
    }
    m->head_load_count = WALL_LOAD_ROWS;
    for (int i = 0; i < WALL_LOAD_ROWS; ++i) {
        Head_Load_Row &r = m->head_loads[i];
        Name(r.name, "Kopf", i);
        r.kind = i % 2 ? VARIABLE : PERMANENT, r.category = 0;
        r.p_x = 0, r.p_za = r.p_ze = 1.5, r.e_z = 0, r.l_z = 0;
    }
    m->beam_kind = BEAM_DOWNSTAND, m->beam_load_count = WALL_LOAD_ROWS;
    for (int i = 0; i < WALL_LOAD_ROWS; ++i) {
        Load_Row &r = m->beam_loads[i];
        Name(r.name, "Unterzug", i);
        r.kind = i % 2 ? VARIABLE : PERMANENT, r.category = 0;
        r.value = 0.5, r.value_2 = 0.5;
    }
    m->perpendicular_on = 1, m->perpendicular_count = WALL_LOAD_ROWS;
    Horizontal_Rows(m->perpendicular_loads, "Quer");
    m->parallel_on = 1, m->parallel_count = WALL_LOAD_ROWS;
    Horizontal_Rows(m->parallel_loads, "Laengs");
}

void All_Sections_On(Print_Control_Block &p)
{
    int32_t *const flags[] = {&p.dimensions,
                              &p.material,
                              &p.force_model,
                              &p.check_parameters,
                              &p.loads,
                              &p.graphic_notes,
                              &p.with_infos,
                              &p.extreme_design_values,
                              &p.extremization_protocol,
                              &p.check_tables,
                              &p.extreme_check_results,
                              &p.preconditions,
                              &p.conclusion,
                              &p.wall_view,
                              &p.at_head,
                              &p.at_foot,
                              &p.at_mid_height,
                              &p.annex_parameters,
                              &p.standards};
    for (int32_t *f : flags)
        *f = 1;
    p.wind_protocol = 2;
}

void All_Checks_On(Masonry_Design_Options &o)
{
    int32_t *const checks[] = {
        &o.check_compression, &o.check_flexural_tension,      &o.check_shear,        &o.check_buckling,
        &o.check_basement,    &o.check_partial_area,          &o.check_minimum_load, &o.check_planned_eccentricity,
        &o.check_edge_strain, &o.check_unintended_horizontal, &o.oblique_bending,    &o.combined_check};
    for (int32_t *c : checks)
        *c = 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_heavy_wall DEMO_01.INP HEAVY_01.INP\n");
        return 2;
    }
    Wall_Model m{};
    FILE *in = std::fopen(argv[1], "r");
    if (!in || Read_Wall_Model(in, &m) != 0) {
        std::fprintf(stderr, "bench_heavy_wall: %s cannot be read\n", argv[1]);
        if (in)
            std::fclose(in);
        return 2;
    }
    std::fclose(in);
    Check_Wall_Input(&m, nullptr, 0);
    Fill_Tables(&m);
    All_Sections_On(m.print_control);
    if (m.options)
        All_Checks_On(*m.options);
    FILE *out = std::fopen(argv[2], "w");
    int written = out ? Write_Wall_Model(out, &m) : -1;
    if (out && std::fclose(out) != 0)
        written = -1;
    Free_Wall_Model(&m);
    if (written != 0) {
        std::fprintf(stderr, "bench_heavy_wall: %s cannot be written\n", argv[2]);
        return 2;
    }
    return 0;
}
