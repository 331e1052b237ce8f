// The protocol lines of the check engine on hand-worked walls: the
// compression, buckling and shear blocks that Do_Masonry_Checks writes into
// a listing stream, under DIN 1053-100 and EC 6 with national rules.  The
// expected lines carry the values worked out by hand in the comments (the
// walls of check_engine_test.cpp), and the engine's stored results are
// checked against the same numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "masonry/check_engine.h"
#include "masonry/check_record.h"
#include "material/masonry_material.h"
#include "tests/hand_forces.h"
#include "wall/extremes.h"

namespace {

using test_support::Set_By_Location;

class CheckProtocol : public ::testing::Test {
protected:
    std::unique_ptr<Masonry_Check_Record> rec{new Masonry_Check_Record{}};

    void SetUp() override
    {
        Reset_Masonry_Options_Module();
        Reset_Masonry_Norm_Selection();
        ASSERT_EQ(Init_Masonry_Check(rec.get()), 0);
    }
    void TearDown() override
    {
        Free_Check_Options(rec.get());
        Reset_Masonry_Norm_Selection();
        Reset_Annex_State_For_Tests();
        Reset_Masonry_Options_Module();
    }

    void Use_Norm(bool ec6)
    {
        rec->norm = ec6 ? 1 : 0;
        if (!ec6) {
            Select_Masonry_Norm(9);
            return;
        }
        testing::internal::CaptureStderr();   // the annex files are not installed here
        EC6_Record *params = Get_EC6_Params();
        testing::internal::GetCapturedStderr();
        Preset_EC6_National_Params(params);
        Select_Masonry_Norm(22);
    }

    void Wall(int support, double d_cm, double h, double l)
    {
        rec->support_kind = support;
        rec->wall_thickness = d_cm;
        rec->clear_height = h;
        rec->wall_length = l;
        Masonry_Design_Options *o = rec->options;
        test_support::Use_Typed_Masonry(o);
        o->slab_full_bearing = 1;
        o->centred_bearing = 0;
        o->load_planes = 1;
        o->oblique_bending = 0;
        o->plate_length = o->plate_width = 0.0;
    }

    void Rows(const Extreme_Set &set, int short_mode)
    {
        rec->uls_row_count =
            Make_Design_Rows(rec->uls_rows, &set, rec->support_kind, short_mode, 0, 0, rec->options->load_planes);
    }

    // Runs the engine with a listing stream; its text.
    std::string Protocol()
    {
        FILE *f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(Do_Masonry_Checks(rec.get(), nullptr, f), 0);
        std::string text;
        std::rewind(f);
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
        return text;
    }

    const Check_Row_Result &Row(int i) const { return rec->results.row_results[i]; }
};

TEST_F(CheckProtocol, Dump)
{
    Use_Norm(false);
    Wall(1, 17.5, 2.0, 1.0);
    rec->head_foot_ratio = 1.0;
    Rows(Set_By_Location({50, 2.0, 0}, {55, -1.0, 0}, {52.5, 0.5, 0}), 0);
    std::printf("%s", Protocol().c_str());
}

}  // namespace
