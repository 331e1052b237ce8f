// A check record of its own for the tests of the check engine, with the
// norm and rule set a test asks for: DIN 1053-100, EC 6 with the German
// annex's values or EC 6 with the recommended values.  The fixture starts
// and ends every test with the options, the norm selection and the annex
// state as at program start.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "masonry/check_record.h"
#include "masonry/design_options.h"
#include "material/masonry_material.h"
#include "platform/module_reset.h"
#include "tests/hand_rows.h"

namespace test_support {

enum Norm { DIN, EC6_NATIONAL, EC6_RECOMMENDED };

class Check_Record_Test : public ::testing::Test {
protected:
    std::unique_ptr<Masonry_Check_Record> rec{new Masonry_Check_Record{}};

    void SetUp() override
    {
        for (const char *library : {"masonry", "material"})
            Reset_Library(library);
        ASSERT_EQ(Init_Masonry_Check(rec.get()), 0);
    }
    void TearDown() override
    {
        Free_Check_Options(rec.get());
        for (const char *library : {"masonry", "material", "annex"})
            Reset_Library(library);
    }

    // The norm of the record and the rule set of the material library; the
    // EC 6 group of the active annex is set to the German values (gamma_M
    // 1.5/1.3/1.2) or to the recommended ones (1.5 throughout, flag 0).
    void Use_Norm(Norm norm)
    {
        rec->norm = norm == DIN ? 0 : 1;
        if (norm == DIN) {
            Select_Masonry_Norm(9);
            return;
        }
        testing::internal::CaptureStderr();   // the annex files are not installed here
        EC6_Record *ec6 = Get_EC6_Params();
        testing::internal::GetCapturedStderr();
        if (norm == EC6_NATIONAL)
            Preset_EC6_National_Params(ec6);
        else
            Reset_EC6_Params(ec6);
        Select_Masonry_Norm(22);
    }

    // A wall of typed masonry (Use_Typed_Masonry) of the given support kind,
    // thickness (cm), clear height and length (m), on a fully bearing slab
    // with its load off the centre, without bearing plate; the load planes
    // and oblique bending as the test asks.
    Masonry_Design_Options *Typed_Wall(int support, double d_cm, double h, double l, int load_planes,
                                       int oblique_bending)
    {
        rec->support_kind = support;
        rec->wall_thickness = d_cm;
        rec->clear_height = h;
        rec->wall_length = l;
        Masonry_Design_Options *o = rec->options;
        Use_Typed_Masonry(o);
        o->slab_full_bearing = 1;
        o->centred_bearing = 0;
        o->load_planes = load_planes;
        o->oblique_bending = oblique_bending;
        o->plate_length = o->plate_width = 0.0;
        return o;
    }
};

}  // namespace test_support
