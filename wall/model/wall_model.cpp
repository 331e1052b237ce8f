// The wall of the run and the defaults of a new wall.  The defaults are
// tables of rows: one row per scalar field, naming the field and its value,
// and the default rows of each load table; the input check that closes
// Init_Wall_Model (wall/forces/input_check.cpp) may still correct them (wind
// from the wind tool, options derived from the loads).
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

// The defaults of a new wall, one row per field: the field and its value.
// Fields left out of the tables stay 0.
struct Int_Default {
    int32_t Wall_Model::*field;
    int32_t value;
};
struct Real_Default {
    double Wall_Model::*field;
    double value;
};

const Int_Default Int_Defaults[] = {
    {&Wall_Model::norm_choice, 0},  // DIN 1053-100
    {&Wall_Model::slab_material, 8},
    {&Wall_Model::situation, SITUATION_MIDDLE_MIDDLE},
    {&Wall_Model::support_kind, SUPPORT_THREE_SIDED},
    {&Wall_Model::wind_on, 1},
    {&Wall_Model::wind_kind, LOAD_KIND_VARIABLE},
    {&Wall_Model::wind_mode_transverse, 1},  // from the wind tool
    {&Wall_Model::wind_mode_longitudinal, 1},
    {&Wall_Model::wall_weight_on, 1},
    {&Wall_Model::wall_weight_kind, LOAD_KIND_PERMANENT},
    {&Wall_Model::slab_weight_on, 1},
    {&Wall_Model::slab_weight_kind, LOAD_KIND_PERMANENT},
    {&Wall_Model::beam_kind, BEAM_DOWNSTAND},
    {&Wall_Model::load_pad_on, 0},
    {&Wall_Model::perpendicular_on, 1},
    {&Wall_Model::parallel_on, 1},
    {&Wall_Model::lead_action, LEAD_NONE},  // every category leads in turn
};

const Real_Default Real_Defaults[] = {
    {&Wall_Model::wall_length, 4.8},  // m
    {&Wall_Model::slab_e_modulus, 30000},  // MN/m2
    {&Wall_Model::slab_width, 0},  // m
    {&Wall_Model::load_introduction_length, 0},  // m
    {&Wall_Model::wind_pressure_longitudinal, 0.64},  // kN/m
    {&Wall_Model::wind_suction_longitudinal, -0.4},  // kN/m
    {&Wall_Model::wind_pressure_transverse, 1.5},  // kN/m2
    {&Wall_Model::wind_suction_transverse, -1.2},  // kN/m2
    {&Wall_Model::wall_unit_weight, 18},  // kN/m3
    {&Wall_Model::slab_unit_weight, 25},  // kN/m3
    {&Wall_Model::beam_spacing, 2.5},  // m
    {&Wall_Model::beam_web_height, 14},  // cm
    {&Wall_Model::beam_width_1, 24},  // cm
    {&Wall_Model::spread_angle, 60},  // degrees
    {&Wall_Model::pad_fk, 0},  // N/mm2
    {&Wall_Model::beam_offset, 0},  // cm
    {&Wall_Model::beam_eccentricity, 0},  // cm
    {&Wall_Model::beam_width_2, 24},  // cm
};

// Per storey (upper, middle, lower): its height [m] and the thickness of its
// walls [cm], on every wall line; the bearing depth at head and foot is that
// thickness.  Per slab level 0..3 its thickness [cm]; per field its span [m].
const double Storey_Heights[3] = {2.6, 3.2, 3.6};
const double Storey_Wall_Thickness[3] = {24, 30, 36};
const double Slab_Thicknesses[4] = {25, 28, 30, 40};
const double Spans[3] = {4.2, 5.0, 2.3};

// The default rows of the load tables.
const int32_t VARIABLE = LOAD_KIND_VARIABLE;
const Load_Row Slab_Defaults[] = {
    // name     kind      category level span  q [kN/m2]
    {"Last 1", VARIABLE, 0, 0, 0, 5, 0, 0},
    {"Last 2", VARIABLE, 1, 1, 1, 6, 0, 0},
    {"Last 3", VARIABLE, 2, 2, 2, 7, 0, 0},
    {"Last 4", VARIABLE, 0, 0, 0, 8, 0, 0},
};
const Head_Load_Row Head_Defaults[] = {
    // name     kind      category p_x  p_za  p_ze [kN/m]  e_z  l_z [m]
    {"Last 1", VARIABLE, 0, 0, 60, 60, 0, 0},
    {"Last 2", VARIABLE, 1, 0, 70, 70, 0, 0},
};
const Load_Row Beam_Defaults[] = {
    // name     kind      category (slab columns)  F_z1  F_z2 [kN]
    {"Last 1", VARIABLE, 0, 0, 0, 0, 50, 0},
    {"Last 2", VARIABLE, 1, 0, 0, 0, 50, 0},
};
const Load_Row Perpendicular_Defaults[] = {
    // name     kind      category (slab columns)  p_y [kN/m]  h [m]
    {"Last 1", VARIABLE, 0, 0, 0, 0, 10, 0},
};
const Load_Row Parallel_Defaults[] = {
    // name     kind      category (slab columns)  F_x [kN]  h [m]
    {"Last 1", VARIABLE, 0, 0, 0, 0, 10, 1},
};

// Copies a table's default rows and sets its count.
template <typename Row, size_t N>
void Default_Rows(Row (&rows)[WALL_LOAD_ROWS], int32_t *count, const Row (&defaults)[N])
{
    static_assert(N <= WALL_LOAD_ROWS, "the default rows fit the table");
    for (size_t i = 0; i < N; i++)
        rows[i] = defaults[i];
    *count = static_cast<int32_t>(N);
}

// The print control of a new wall, one row per switch.
struct Print_Default {
    int32_t Print_Control_Block::*field;
    int32_t value;
};
const Print_Default Print_Defaults[] = {
    {&Print_Control_Block::dimensions, 1},
    {&Print_Control_Block::material, 1},
    {&Print_Control_Block::force_model, 1},
    {&Print_Control_Block::check_parameters, 1},
    {&Print_Control_Block::loads, 1},
    {&Print_Control_Block::graphic_notes, 1},
    {&Print_Control_Block::with_infos, 1},
    {&Print_Control_Block::extreme_design_values, 1},
    {&Print_Control_Block::wind_protocol, 1},
    {&Print_Control_Block::per_metre, 1},
    {&Print_Control_Block::extremization_protocol, 1},
    {&Print_Control_Block::check_tables, 1},
    {&Print_Control_Block::extreme_check_results, 1},
    {&Print_Control_Block::preconditions, 0},
    // An engineer signs the conclusion: a new wall's first listing ends with
    // it, so that it is not taken for complete without one.
    {&Print_Control_Block::conclusion, 1},
    {&Print_Control_Block::wall_view, 0},
    {&Print_Control_Block::at_head, 1},
    {&Print_Control_Block::at_foot, 1},
    {&Print_Control_Block::at_mid_height, 1},
    {&Print_Control_Block::annex_parameters, 0},
    {&Print_Control_Block::standards, 0},
};

void Default_Print_Control(Print_Control_Block *p)
{
    for (const Print_Default &d : Print_Defaults)
        p->*d.field = d.value;
    p->view_scale = 0.0;  // the listing chooses
    p->remarks = nullptr;
}

void Default_Geometry(Wall_Model *model)
{
    for (int k = 0; k < 3; k++) {
        model->storey_height[k] = Storey_Heights[k];
        for (int i = 0; i < 3; i++)
            model->wall_thickness[k][i] = Storey_Wall_Thickness[k];
        // The bearing depth on the outer wall line is that wall's thickness.
        model->bearing_depth[k][0] = Storey_Wall_Thickness[k];
        model->bearing_depth[k][1] = Storey_Wall_Thickness[k];
        model->span[k] = Spans[k];
    }
    for (int j = 0; j < 4; j++)
        model->slab_thickness[j] = Slab_Thicknesses[j];
}

}  // namespace

void Default_Wall_Model(Wall_Model *model)
{
    assert(model);
    Release_Owned(model);
    std::memset(model, 0, sizeof *model);
    model->options = New_Masonry_Options();

    for (const Int_Default &d : Int_Defaults)
        model->*d.field = d.value;
    for (const Real_Default &d : Real_Defaults)
        model->*d.field = d.value;
    Wind_Start_Sets(&model->wind);
    Default_Geometry(model);
    Default_Rows(model->slab_loads, &model->slab_load_count, Slab_Defaults);
    Default_Rows(model->head_loads, &model->head_load_count, Head_Defaults);
    Default_Rows(model->beam_loads, &model->beam_load_count, Beam_Defaults);
    Default_Rows(model->perpendicular_loads, &model->perpendicular_count, Perpendicular_Defaults);
    Default_Rows(model->parallel_loads, &model->parallel_count, Parallel_Defaults);
    Default_Print_Control(&model->print_control);
}

int Is_Free_Standing() { return The_Wall_Model.support_kind == SUPPORT_FREE_STANDING ? 1 : 0; }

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
