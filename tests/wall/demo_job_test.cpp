// The two demo walls of demo/: built here from their input, written with
// the model writer and compared byte for byte with the committed model
// files, which must read back with their values.  To rewrite the demo
// files after a change of the walls: WALL_WRITE_DEMO=1 build/normal/test_wall
// --gtest_filter='DemoJob*'.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../test_support.h"
#include "annex/active_annex.h"
#include "masonry/design_options.h"
#include "material/class_lists.h"
#include "material/masonry_material.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "wall/model/model_file.h"
#include "wall/forces/input_check.h"
#include "wall/run_mode.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"
#include "wall/model/wind_block.h"
#include "wall/sheets/wind_sheet.h"

namespace {

enum { PERMANENT = 2, VARIABLE = 3 };
enum { CAT_AB = 0, CAT_SNOW = 4 };

void Slab_Row(Wall_Model *m, const char *name, int kind, int category, int level, int span, double q)
{
    Load_Row &r = m->slab_loads[m->slab_load_count++];
    std::snprintf(r.name, sizeof r.name, "%s", name);
    r.kind = kind, r.category = category, r.level = level, r.span = span, r.q = q;
}

void Head_Row(Wall_Model *m, const char *name, int kind, int category, double p)
{
    Head_Load_Row &r = m->head_loads[m->head_load_count++];
    std::snprintf(r.name, sizeof r.name, "%s", name);
    r.kind = kind, r.category = category, r.p_za = r.p_ze = p;
}

// The wind tool's loaded area is the wall (every storey is 2.75 m high), as
// the tool sets it when it opens on the stored wall.
void Wind_Area_Of_The_Wall(Wall_Model *m)
{
    for (Wind_Sheet_Data *set : {&m->wind.transverse, &m->wind.longitudinal}) {
        set->area_height = 2.75;
        set->area_length = m->wall_length;
    }
}

// What both walls share: a three-storey house of 2.75 m storeys, outer
// walls 36.5 cm, interior walls 17.5 cm and 24 cm, slabs of 20 cm (25 cm
// over the basement), spans 4.50 m and 4.00 m, no beams, no single loads.
void House(Wall_Model *m)
{
    Default_Wall_Model(m);
    const double line_thickness[3] = {36.5, 17.5, 24.0};
    for (int storey = 0; storey < 3; ++storey) {
        m->storey_height[storey] = 2.75;
        for (int line = 0; line < 3; ++line)
            m->wall_thickness[storey][line] = line_thickness[line];
        m->bearing_depth[storey][0] = m->bearing_depth[storey][1] = 36.5;
    }
    const double slab[4] = {20, 20, 20, 25};
    for (int j = 0; j < 4; ++j)
        m->slab_thickness[j] = slab[j];
    m->span[0] = 4.50, m->span[1] = 4.00, m->span[2] = 1.50;
    m->slab_load_count = m->head_load_count = 0;
    m->beam_kind = 0, m->beam_load_count = 0;
    m->perpendicular_on = 0, m->perpendicular_count = 0;
    m->parallel_on = 0, m->parallel_count = 0;
    m->wall_weight_on = 1, m->wall_unit_weight = 16;
    m->slab_weight_on = 1, m->slab_unit_weight = 25;
    m->lead_action = -1;
    // The listing an engineer files: with the conclusion, the
    // preconditions with the material table, the wall view and the
    // standards used.
    m->print_control.conclusion = 1;
    m->print_control.preconditions = 1;
    m->print_control.wall_view = 1;
    m->print_control.standards = 1;
    // The slab concrete is given by its modulus alone (" frei"): a class
    // beside it would have to carry the same modulus, or an interactive run
    // that chose the class would calculate another wall than the batch job.
    m->slab_material = Get_Free_Class_Index(6);
    m->slab_e_modulus = 30000;
}

// DIN 1053-100: the interior wall of the middle storey in the middle wall
// line (situation 0), held at head and foot, 3.50 m long, carrying the
// slab over the middle storey from both fields and the upper storey and
// roof as head loads; wind on its faces typed in.
void Demo_Din(Wall_Model *m)
{
    House(m);
    m->norm_choice = 0;
    m->situation = 0;
    m->support_kind = 1;
    m->wall_length = 3.50;
    Slab_Row(m, "Ausbau F1", PERMANENT, CAT_AB, 1, 0, 1.50);
    Slab_Row(m, "Ausbau F2", PERMANENT, CAT_AB, 1, 1, 1.50);
    Slab_Row(m, "Nutzlast F1", VARIABLE, CAT_AB, 1, 0, 2.00);
    Slab_Row(m, "Nutzlast F2", VARIABLE, CAT_AB, 1, 1, 2.00);
    Slab_Row(m, "Trennwände F1", VARIABLE, CAT_AB, 1, 0, 0.80);
    Head_Row(m, "OG und Dach g", PERMANENT, CAT_AB, 42.0);
    Head_Row(m, "OG Nutzlast", VARIABLE, CAT_AB, 10.5);
    Head_Row(m, "Schnee Dach", VARIABLE, CAT_SNOW, 3.5);
    m->wind_on = 1, m->wind_kind = VARIABLE;
    m->wind_mode_transverse = 2, m->wind_mode_longitudinal = 2;
    m->wind_pressure_transverse = 0.50, m->wind_suction_transverse = -0.30;
    m->wind_pressure_longitudinal = 1.20, m->wind_suction_longitudinal = -0.80;
    m->options->shear_alpha = -1;   // wind as a variable action: a wind-braced wall, as the reader derives
    Wind_Area_Of_The_Wall(m);
}

// EC 6 with the German annex: the outer wall of the lower storey (situation
// 6), held on three sides, 2.40 m long, carrying the slab over the lower
// storey from field 1 and the storeys above as head loads, wind on its face.
void Demo_Ec6(Wall_Model *m)
{
    House(m);
    m->norm_choice = 1;
    m->situation = 6;
    m->support_kind = 2;
    m->wall_length = 2.40;
    Slab_Row(m, "Ausbau", PERMANENT, CAT_AB, 2, 0, 1.60);
    Slab_Row(m, "Nutzlast", VARIABLE, CAT_AB, 2, 0, 2.00);
    Head_Row(m, "EG OG Dach g", PERMANENT, CAT_AB, 68.0);
    Head_Row(m, "EG OG Nutzlast", VARIABLE, CAT_AB, 16.0);
    Head_Row(m, "Schnee Dach", VARIABLE, CAT_SNOW, 4.0);
    m->wind_on = 1, m->wind_kind = VARIABLE;
    m->wind_mode_transverse = 2, m->wind_mode_longitudinal = 0;
    m->wind_pressure_transverse = 0.65, m->wind_suction_transverse = -0.50;
    m->wind_pressure_longitudinal = 0, m->wind_suction_longitudinal = 0;
    m->options->shear_alpha = -1;   // wind as a variable action: a wind-braced wall, as the reader derives
    m->options->k0 = 0;             // EC 6 has no k0: the options of an EC 6 wall hold 0
    Wind_Area_Of_The_Wall(m);
}

struct Demo {
    const char *folder;
    void (*build)(Wall_Model *);
};
const Demo DEMOS[] = {{"din", Demo_Din}, {"ec6", Demo_Ec6}};

struct DemoJob : ::testing::Test {
    Wall_Model model{};
    // The wind tool's start values and the default design options go into
    // the model file: each test starts from the state of a fresh run.
    static void Fresh_Run()
    {
        for (const char *library : {"wall", "masonry", "material", "annex"})
            Reset_Library(library);
    }
    void SetUp() override { Fresh_Run(); }
    void TearDown() override
    {
        Fresh_Run();
        Free_Wall_Model(&model);
        Reset_Wall_Model_Module();
        Message_Log_Clear();
    }
};

std::string Written(Wall_Model *m)
{
    const std::string file = test_support::Scratch_Dir("demo_job") + "/DEMO_01.INP";
    FILE *out = std::fopen(file.c_str(), "w");
    EXPECT_NE(out, nullptr);
    if (!out)
        return "";
    EXPECT_EQ(Write_Wall_Model(out, m), 0);
    std::fclose(out);
    return test_support::Read_Bytes(file);
}

TEST_F(DemoJob, ModelFilesAreTheWritersBytesOfTheDemoWalls)
{
    for (const Demo &d : DEMOS) {
        d.build(&model);
        const std::string bytes = Written(&model);
        const std::string path = std::string(WALL_SOURCE_DIR) + "/demo/" + d.folder + "/DEMO_01.INP";
        if (std::getenv("WALL_WRITE_DEMO")) {
            ASSERT_TRUE(test_support::Write_Bytes(path, bytes));
        }
        EXPECT_EQ(test_support::Read_Bytes(path), bytes) << path;
    }
}

TEST_F(DemoJob, ModelFilesReadBackWithTheirValues)
{
    for (const Demo &d : DEMOS) {
        Wall_Model want{};
        d.build(&want);
        const std::string path = std::string(WALL_SOURCE_DIR) + "/demo/" + d.folder + "/DEMO_01.INP";
        FILE *in = std::fopen(path.c_str(), "r");
        ASSERT_NE(in, nullptr) << path;
        EXPECT_EQ(Read_Wall_Model(in, &model), 0) << path;
        Check_Wall_Input(&model, nullptr, 0);
        std::fclose(in);
        EXPECT_TRUE(Message_Log().empty()) << Message_Log_Text();
        EXPECT_EQ(model.norm_choice, want.norm_choice);
        EXPECT_EQ(model.situation, want.situation);
        EXPECT_EQ(model.support_kind, want.support_kind);
        EXPECT_DOUBLE_EQ(model.wall_length, want.wall_length);
        EXPECT_DOUBLE_EQ(model.wall_thickness[1][1], 17.5);
        ASSERT_EQ(model.slab_load_count, want.slab_load_count);
        for (int i = 0; i < want.slab_load_count; ++i) {
            EXPECT_STREQ(model.slab_loads[i].name, want.slab_loads[i].name);
            EXPECT_DOUBLE_EQ(model.slab_loads[i].q, want.slab_loads[i].q);
            EXPECT_EQ(model.slab_loads[i].level, want.slab_loads[i].level);
        }
        ASSERT_EQ(model.head_load_count, want.head_load_count);
        for (int i = 0; i < want.head_load_count; ++i)
            EXPECT_DOUBLE_EQ(model.head_loads[i].p_za, want.head_loads[i].p_za);
        EXPECT_EQ(model.wind_on, 1);
        EXPECT_DOUBLE_EQ(model.wind_pressure_transverse, want.wind_pressure_transverse);
        const Print_Control_Block &p = model.print_control;
        EXPECT_TRUE(p.conclusion && p.preconditions && p.wall_view && p.standards) << d.folder;
        // Valid input: the reader's input check left the slab loads on the wall.
        EXPECT_EQ(model.slab_loads_reach_wall != 0, true) << d.folder;
        Free_Wall_Model(&want);
        Free_Wall_Model(&model);
    }
}

}  // namespace
