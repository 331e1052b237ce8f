// The wall model: the defaults of a new wall and its input check, a failed
// allocation, the free-standing query and the release of what a record owns.
#include "platform/module_reset.h"
#include "wall/model/wall_model.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "masonry/design_options.h"
#include "material/masonry_material.h"
#include "platform/gui_library.h"
#include "wall/forces/input_check.h"
#include "wall/forces/wind_load.h"

namespace {

class WallModel : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        for (const char *library : {"wall", "masonry", "material", "platform"})
            Reset_Library(library);
    }
};

bool All_Zero(const void *p, size_t n)
{
    const unsigned char *b = static_cast<const unsigned char *>(p);
    for (size_t i = 0; i < n; i++)
        if (b[i])
            return false;
    return true;
}

TEST_F(WallModel, NewWallDefaultsBeforeTheInputCheck)
{
    Wall_Model &m = The_Wall_Model;
    Default_Wall_Model(&m);
    ASSERT_NE(m.options, nullptr);

    struct {
        const char *name;
        double got, want;
    } fields[] = {
        {"norm_choice", double(m.norm_choice), 0},
        {"storey_height[0]", m.storey_height[0], 2.6},
        {"storey_height[1]", m.storey_height[1], 3.2},
        {"storey_height[2]", m.storey_height[2], 3.6},
        {"wall_thickness[0][0]", m.wall_thickness[0][0], 24},
        {"wall_thickness[0][1]", m.wall_thickness[0][1], 24},
        {"wall_thickness[0][2]", m.wall_thickness[0][2], 24},
        {"wall_thickness[1][0]", m.wall_thickness[1][0], 30},
        {"wall_thickness[1][1]", m.wall_thickness[1][1], 30},
        {"wall_thickness[1][2]", m.wall_thickness[1][2], 30},
        {"wall_thickness[2][0]", m.wall_thickness[2][0], 36},
        {"wall_thickness[2][1]", m.wall_thickness[2][1], 36},
        {"wall_thickness[2][2]", m.wall_thickness[2][2], 36},
        {"bearing_depth[0][0]", m.bearing_depth[0][0], 24},
        {"bearing_depth[0][1]", m.bearing_depth[0][1], 24},
        {"bearing_depth[1][0]", m.bearing_depth[1][0], 30},
        {"bearing_depth[1][1]", m.bearing_depth[1][1], 30},
        {"bearing_depth[2][0]", m.bearing_depth[2][0], 36},
        {"bearing_depth[2][1]", m.bearing_depth[2][1], 36},
        {"slab_thickness[0]", m.slab_thickness[0], 25},
        {"slab_thickness[1]", m.slab_thickness[1], 28},
        {"slab_thickness[2]", m.slab_thickness[2], 30},
        {"slab_thickness[3]", m.slab_thickness[3], 40},
        {"span[0]", m.span[0], 4.2},
        {"span[1]", m.span[1], 5.0},
        {"span[2]", m.span[2], 2.3},
        {"wall_length", m.wall_length, 4.8},
        {"slab_e_modulus", m.slab_e_modulus, 30000},
        {"slab_material", double(m.slab_material), 8},
        {"situation", double(m.situation), 0},
        {"support_kind", double(m.support_kind), 2},
        {"level_index", double(m.level_index), 0},
        {"slab_loads_reach_wall", double(m.slab_loads_reach_wall), 0},
        {"slab_load_count", double(m.slab_load_count), 4},
        {"slab_width", m.slab_width, 0},
        {"head_load_count", double(m.head_load_count), 2},
        {"wind_on", double(m.wind_on), 1},
        {"wind_kind", double(m.wind_kind), 3},
        {"wind_mode_transverse", double(m.wind_mode_transverse), 1},
        {"wind_mode_longitudinal", double(m.wind_mode_longitudinal), 1},
        {"load_introduction_length", m.load_introduction_length, 0},
        {"wind_pressure_longitudinal", m.wind_pressure_longitudinal, 0.64},
        {"wind_suction_longitudinal", m.wind_suction_longitudinal, -0.4},
        {"wind_pressure_transverse", m.wind_pressure_transverse, 1.5},
        {"wind_suction_transverse", m.wind_suction_transverse, -1.2},
        {"wall_weight_on", double(m.wall_weight_on), 1},
        {"wall_weight_kind", double(m.wall_weight_kind), 2},
        {"slab_weight_on", double(m.slab_weight_on), 1},
        {"slab_weight_kind", double(m.slab_weight_kind), 2},
        {"wall_unit_weight", m.wall_unit_weight, 18},
        {"slab_unit_weight", m.slab_unit_weight, 25},
        {"beam_kind", double(m.beam_kind), 1},
        {"beam_load_count", double(m.beam_load_count), 2},
        {"load_pad_on", double(m.load_pad_on), 0},
        {"beam_spacing", m.beam_spacing, 2.5},
        {"beam_web_height", m.beam_web_height, 14},
        {"beam_width_1", m.beam_width_1, 24},
        {"spread_angle", m.spread_angle, 60},
        {"pad_fk", m.pad_fk, 0},
        {"beam_offset", m.beam_offset, 0},
        {"beam_eccentricity", m.beam_eccentricity, 0},
        {"beam_width_2", m.beam_width_2, 24},
        {"perpendicular_on", double(m.perpendicular_on), 1},
        {"perpendicular_count", double(m.perpendicular_count), 1},
        {"parallel_on", double(m.parallel_on), 1},
        {"parallel_count", double(m.parallel_count), 1},
        {"lead_action", double(m.lead_action), -1},
        // print control
        {"dimensions", double(m.print_control.dimensions), 1},
        {"material", double(m.print_control.material), 1},
        {"force_model", double(m.print_control.force_model), 1},
        {"check_parameters", double(m.print_control.check_parameters), 1},
        {"loads", double(m.print_control.loads), 1},
        {"graphic_notes", double(m.print_control.graphic_notes), 1},
        {"with_infos", double(m.print_control.with_infos), 1},
        {"extreme_design_values", double(m.print_control.extreme_design_values), 1},
        {"wind_protocol", double(m.print_control.wind_protocol), 1},
        {"per_metre", double(m.print_control.per_metre), 1},
        {"extremization_protocol", double(m.print_control.extremization_protocol), 1},
        {"check_tables", double(m.print_control.check_tables), 1},
        {"extreme_check_results", double(m.print_control.extreme_check_results), 1},
        {"preconditions", double(m.print_control.preconditions), 0},
        {"conclusion", double(m.print_control.conclusion), 1},   // on: the conclusion is what one signs
        {"wall_view", double(m.print_control.wall_view), 0},
        {"at_head", double(m.print_control.at_head), 1},
        {"at_foot", double(m.print_control.at_foot), 1},
        {"at_mid_height", double(m.print_control.at_mid_height), 1},
        {"annex_parameters", double(m.print_control.annex_parameters), 0},
        {"standards", double(m.print_control.standards), 0},
        {"view_scale", m.print_control.view_scale, 0},
    };
    for (const auto &f : fields)
        EXPECT_EQ(f.got, f.want) << f.name;
    EXPECT_EQ(m.print_control.remarks, nullptr);
    EXPECT_STREQ(m.slab_material_name, "");

    // Slab rows i: category = level = span = i mod 3, q = i + 5; all variable.
    for (int i = 0; i < 4; i++) {
        const Load_Row &r = m.slab_loads[i];
        EXPECT_EQ(std::string(r.name), "Last " + std::to_string(i + 1));
        EXPECT_EQ(r.kind, 3);
        EXPECT_EQ(r.category, i % 3);
        EXPECT_EQ(r.level, i % 3);
        EXPECT_EQ(r.span, i % 3);
        EXPECT_EQ(r.q, i + 5.0);
    }
    for (int i = 0; i < 2; i++) {
        const Head_Load_Row &r = m.head_loads[i];
        EXPECT_EQ(std::string(r.name), "Last " + std::to_string(i + 1));
        EXPECT_EQ(r.kind, 3);
        EXPECT_EQ(r.category, i % 3);
        EXPECT_EQ(r.p_x, 0.0);
        EXPECT_EQ(r.p_za, (i + 6) * 10.0);
        EXPECT_EQ(r.p_ze, (i + 6) * 10.0);
        EXPECT_EQ(r.e_z, 0.0);
        EXPECT_EQ(r.l_z, 0.0);
        const Load_Row &b = m.beam_loads[i];
        EXPECT_EQ(std::string(b.name), "Last " + std::to_string(i + 1));
        EXPECT_EQ(b.kind, 3);
        EXPECT_EQ(b.category, i % 3);
        EXPECT_EQ(b.value, 50.0);
        EXPECT_EQ(b.value_2, 0.0);
    }
    struct {
        const Load_Row *row;
        double value, value_2;
    } singles[] = {{&m.perpendicular_loads[0], 10, 0}, {&m.parallel_loads[0], 10, 1}};
    for (const auto &s : singles) {
        EXPECT_STREQ(s.row->name, "Last 1");
        EXPECT_EQ(s.row->kind, 3);
        EXPECT_EQ(s.row->category, 0);
        EXPECT_EQ(s.row->value, s.value);
        EXPECT_EQ(s.row->value_2, s.value_2);
    }

    // Everything not named is zero: rows beyond the counts, derived values,
    // labels and the whole results block.
    EXPECT_TRUE(All_Zero(&m.slab_loads[4], sizeof(Load_Row) * (WALL_LOAD_ROWS - 4)));
    EXPECT_TRUE(All_Zero(&m.head_loads[2], sizeof(Head_Load_Row) * (WALL_LOAD_ROWS - 2)));
    EXPECT_TRUE(All_Zero(&m.beam_loads[2], sizeof(Load_Row) * (WALL_LOAD_ROWS - 2)));
    EXPECT_TRUE(All_Zero(&m.perpendicular_loads[1], sizeof(Load_Row) * (WALL_LOAD_ROWS - 1)));
    EXPECT_TRUE(All_Zero(&m.parallel_loads[1], sizeof(Load_Row) * (WALL_LOAD_ROWS - 1)));
    EXPECT_TRUE(All_Zero(&m.derived, sizeof m.derived));
    EXPECT_TRUE(All_Zero(m.slab_load_label, sizeof m.slab_load_label));
    EXPECT_TRUE(All_Zero(&m.result_status, Wall_Results_Bytes(&m)));
}

TEST_F(WallModel, NewWallPassesItsInputCheckWithTheToolsWind)
{
    Wall_Model &m = The_Wall_Model;
    ASSERT_EQ(Init_Wall_Model(&m), 0);
    ASSERT_NE(m.options, nullptr);

    // Both sides come from the wind tool's start set (Binnenland, zone 2,
    // 60 m: q_ref = 0.39 kN/m2; building h 18, b 15, d 12; wall area from
    // 6 m up) over the loaded area of the wall: width = wall length 4.8 m,
    // height = middle storey 3.2 m, so the area runs 6 .. 9.2 m high.
    //  onto the facade: h/d = 1.5 -> c_pe,10 = 0.8; strips of width b = 15:
    //   tops 15, 18 -> the area lies in the first strip, q_p(15) =
    //   1.7 * 0.39 * 1.5^0.37 = 0.770313 kN/m2; pressure = 0.8 * 0.770313
    //   = 0.616250 kN/m2.
    //  along the facade: e = min(36, 12) = 12, zones A 0..2.4, B 2.4..12;
    //   the area (x 3.5..8.3) lies in B (-0.8) both ways; strips of width
    //   d = 12: tops 12, 18, q_p(12) = 1.7 * 0.39 * 1.2^0.37 = 0.709268;
    //   suction = -0.8 * 0.709268 = -0.567415 kN/m2.
    //  longitudinal: resultant / loaded height = the transverse value times
    //   the loaded width 4.8: 2.958002 and -2.723591 kN/m.
    EXPECT_NEAR(m.wind_pressure_transverse, 0.616250, 1e-5);
    EXPECT_NEAR(m.wind_suction_transverse, -0.567415, 1e-5);
    EXPECT_NEAR(m.wind_pressure_longitudinal, 2.958002, 1e-5);
    EXPECT_NEAR(m.wind_suction_longitudinal, -2.723591, 1e-5);
    EXPECT_EQ(m.wind_on, 1);
    EXPECT_EQ(m.wind_mode_transverse, 1);
    EXPECT_EQ(m.wind_mode_longitudinal, 1);

    // Variable wind on: the shear check takes the wind-loaded shear wall.
    EXPECT_EQ(m.options->shear_alpha, -1.0);
    EXPECT_EQ(m.options->shear_factor_c, -1.0);
    // DIN 1053-100, persistent situation: gamma_M 1.5, zeta 0.85.
    EXPECT_EQ(m.options->gamma_m, 1.5);
    EXPECT_EQ(m.options->zeta, 0.85);
    EXPECT_EQ(m.options->check_basement, 0);
    EXPECT_EQ(m.options->check_flexural_tension, 0);
    // Held wall with slab self-weight.
    EXPECT_EQ(m.slab_loads_reach_wall, 1);
    // Beam input and spans were consistent: nothing changed, nothing said.
    EXPECT_EQ(m.beam_kind, 1);
    EXPECT_EQ(m.spread_angle, 60.0);
    EXPECT_TRUE(Message_Log().empty());
    EXPECT_EQ(m.material.catalogue_slot, -1);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(m.slab_loads[i].q, i + 5.0);
}

TEST_F(WallModel, NoMemoryForOptionsFailsTheNewWall)
{
    // The options record is what the check needs; without it the new wall
    // is refused (the job run then shows "Datenfehler !!!").
    Wall_Model &m = The_Wall_Model;
    Fail_Allocations_After(0);
    int result = Init_Wall_Model(&m);
    Fail_Allocations_After(-1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.options, nullptr);
    EXPECT_EQ(m.wall_length, 4.8);   // the input defaults are there all the same

    Default_Wall_Model(&m);
    Free_Masonry_Options(m.options);
    m.options = nullptr;
    EXPECT_EQ(Check_Wall_Input(&m, nullptr, 0), 1);
    EXPECT_EQ(m.slab_loads_reach_wall, 0);
}

TEST_F(WallModel, FreeStandingQueryReadsTheWallOfTheRun)
{
    EXPECT_EQ(Is_Free_Standing(), 1);   // zero record: support kind 0
    for (int kind : {1, 2, 3, -1}) {
        The_Wall_Model.support_kind = kind;
        EXPECT_EQ(Is_Free_Standing(), 0) << kind;
    }
    The_Wall_Model.support_kind = 0;
    EXPECT_EQ(Is_Free_Standing(), 1);
}

TEST_F(WallModel, InitReleasesWhatTheRecordOwned)
{
    // A second initialisation (and the reset) must not leak the options
    // record and remark text of the first; the sanitizer build checks it.
    Wall_Model &m = The_Wall_Model;
    Init_Wall_Model(&m);
    m.print_control.remarks = static_cast<char *>(std::malloc(8));
    std::strcpy(m.print_control.remarks, "Notiz");
    Init_Wall_Model(&m);
    EXPECT_EQ(m.print_control.remarks, nullptr);
    EXPECT_NE(m.options, nullptr);
}

}  // namespace
