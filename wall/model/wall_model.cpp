// The wall of the run and the defaults of a new wall.  The defaults are one
// table of values for the scalar fields and one row rule per load table; the
// input check that closes Init_Wall_Model (wall/forces/input_check.cpp) may
// still correct them (wind from the wind tool, options derived from the
// loads).
#include "wall/model/wall_model.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/print_format.h"

Wall_Model The_Wall_Model;

namespace {

void Release_Owned(Wall_Model *model)
{
    Free_Masonry_Options(model->options);
    model->options = nullptr;
    Tagged_Free(__FILE__, __LINE__, "remarks", model->print_control.remarks);
    model->print_control.remarks = nullptr;
}

void Name_Row(char *name, int i) { Format_Snprintf(name, WALL_ROW_NAME, "Last %d", i + 1); }

void Default_Print_Control(Print_Control_Block *p)
{
    p->dimensions = 1;
    p->material = 1;
    p->force_model = 1;
    p->check_parameters = 1;
    p->loads = 1;
    p->graphic_notes = 1;
    p->with_infos = 1;
    p->extreme_design_values = 1;
    p->wind_protocol = 1;
    p->per_metre = 1;
    p->extremization_protocol = 1;
    p->check_tables = 1;
    p->extreme_check_results = 1;
    p->preconditions = 0;
    // An engineer signs the conclusion: a new wall's first listing ends with
    // it, so that it is not taken for complete without one.
    p->conclusion = 1;
    p->wall_view = 0;
    p->at_head = 1;
    p->at_foot = 1;
    p->at_mid_height = 1;
    p->annex_parameters = 0;
    p->standards = 0;
    p->view_scale = 0.0;
    p->remarks = nullptr;
}

}  // namespace

void Default_Wall_Model(Wall_Model *model)
{
    assert(model);
    Release_Owned(model);
    std::memset(model, 0, sizeof *model);

    model->norm_choice = 0;
    model->options = New_Masonry_Options();

    static const double storey_height[3] = {2.6, 3.2, 3.6};
    static const double storey_wall_thickness[3] = {24, 30, 36};
    static const double slab_thickness[4] = {25, 28, 30, 40};
    static const double span[3] = {4.2, 5.0, 2.3};
    for (int k = 0; k < 3; k++) {
        model->storey_height[k] = storey_height[k];
        for (int i = 0; i < 3; i++)
            model->wall_thickness[k][i] = storey_wall_thickness[k];
        // The bearing depth on the outer wall line is that wall's thickness.
        model->bearing_depth[k][0] = storey_wall_thickness[k];
        model->bearing_depth[k][1] = storey_wall_thickness[k];
        model->span[k] = span[k];
    }
    for (int j = 0; j < 4; j++)
        model->slab_thickness[j] = slab_thickness[j];
    model->wall_length = 4.8;
    model->slab_e_modulus = 30000;
    model->slab_material = 8;
    model->situation = 0;
    model->support_kind = 2;

    model->slab_load_count = 4;
    for (int i = 0; i < model->slab_load_count; i++) {
        Load_Row *row = &model->slab_loads[i];
        Name_Row(row->name, i);
        row->kind = 3;
        row->category = row->level = row->span = i % 3;
        row->q = i + 5;
    }
    model->slab_width = 0;

    model->head_load_count = 2;
    for (int i = 0; i < model->head_load_count; i++) {
        Head_Load_Row *row = &model->head_loads[i];
        Name_Row(row->name, i);
        row->kind = 3;
        row->category = i % 3;
        row->p_x = 0;
        row->p_za = row->p_ze = (i + 6) * 10.0;
        row->e_z = 0;
        row->l_z = 0;
    }

    model->wind_on = 1;
    model->wind_kind = LOAD_KIND_VARIABLE;
    model->wind_mode_transverse = 1;
    model->wind_mode_longitudinal = 1;
    model->load_introduction_length = 0;
    model->wind_pressure_longitudinal = 0.64;
    model->wind_suction_longitudinal = -0.4;
    model->wind_pressure_transverse = 1.5;
    model->wind_suction_transverse = -1.2;
    Wind_Start_Sets(&model->wind);
    model->wall_weight_on = 1;
    model->wall_weight_kind = LOAD_KIND_PERMANENT;
    model->slab_weight_on = 1;
    model->slab_weight_kind = LOAD_KIND_PERMANENT;
    model->wall_unit_weight = 18;
    model->slab_unit_weight = 25;

    model->beam_kind = 1;
    model->beam_load_count = 2;
    model->load_pad_on = 0;
    for (int i = 0; i < model->beam_load_count; i++) {
        Load_Row *row = &model->beam_loads[i];
        Name_Row(row->name, i);
        row->kind = 3;
        row->category = i % 3;
        row->value = 50;
        row->value_2 = 0;
    }
    model->beam_spacing = 2.5;
    model->beam_web_height = 14;
    model->beam_width_1 = 24;
    model->spread_angle = 60;
    model->pad_fk = 0;
    model->beam_offset = 0;
    model->beam_eccentricity = 0;
    model->beam_width_2 = 24;

    model->perpendicular_on = 1;
    model->perpendicular_count = 1;
    Name_Row(model->perpendicular_loads[0].name, 0);
    model->perpendicular_loads[0].kind = 3;
    model->perpendicular_loads[0].category = 0;
    model->perpendicular_loads[0].value = 10;
    model->perpendicular_loads[0].value_2 = 0;

    model->parallel_on = 1;
    model->parallel_count = 1;
    Name_Row(model->parallel_loads[0].name, 0);
    model->parallel_loads[0].kind = 3;
    model->parallel_loads[0].category = 0;
    model->parallel_loads[0].value = 10;
    model->parallel_loads[0].value_2 = 1;

    model->lead_action = -1;
    Default_Print_Control(&model->print_control);
}

int Is_Free_Standing() { return The_Wall_Model.support_kind == 0 ? 1 : 0; }

void Free_Wall_Model(Wall_Model *model)
{
    if (!model)
        return;
    Release_Owned(model);
    std::memset(model, 0, sizeof *model);
}

void Reset_Wall_Model_Module() { Free_Wall_Model(&The_Wall_Model); }

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Reset_Wall_Model_Module);
