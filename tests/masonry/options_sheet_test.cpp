// Edit state of the design-option pages: load and store of a record (the
// creep, restraint, shear-wall, plate and plane conversions), the material
// update (catalogue slots, approved products, EC 6 without national rules,
// the gamma cache), the page settings and the field validators.
#define WALL_TEST_RECORDS_OPTIONS
#include "platform/module_reset.h"
#include "tests/test_records.h"
#include "masonry/options_sheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/active_annex.h"
#include "material/masonry_material.h"
#include "material/unit_catalogue.h"

namespace {

class OptionsSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_All();
        Init_Masonry_Options(&record);
    }
    void TearDown() override { Reset_All(); }
    static void Reset_All()
    {
        for (const char *library : {"masonry", "material", "annex"})
            Reset_Library(library);
    }
    Masonry_Design_Options record{};
};

TEST_F(OptionsSheet, ValidatorsCorrectBadValuesAndKeepGoodOnes)
{
    struct {
        const char *name;
        double *(*clamp)(double *);
        double in, want;
    } cases[] = {
        {"pressure", Clamp_Pressure_Factor, 0.5, 1.0},
        {"pressure", Clamp_Pressure_Factor, -3.0, 1.0},
        {"pressure", Clamp_Pressure_Factor, 1.4, 1.4},
        {"zeta", Clamp_Zeta, 0.5, 0.85},
        {"zeta", Clamp_Zeta, 0.849, 0.85},
        {"zeta", Clamp_Zeta, 1.0, 1.0},
        {"non-negative", Clamp_Non_Negative, -0.001, 0.0},
        {"non-negative", Clamp_Non_Negative, 0.0, 0.0},
        {"non-negative", Clamp_Non_Negative, 12.5, 12.5},
        {"k0", Clamp_K0, 0.009, 0.0},
        {"k0", Clamp_K0, -1.0, 0.0},
        {"k0", Clamp_K0, 0.01, 1.0},
        {"k0", Clamp_K0, 0.5, 1.0},
        {"k0", Clamp_K0, 1.1, 1.1},
        {"k0", Clamp_K0, 1.3, 1.25},
        {"slenderness", Clamp_Limit_Slenderness, 9.99, 10.0},
        {"slenderness", Clamp_Limit_Slenderness, -5.0, 10.0},
        {"slenderness", Clamp_Limit_Slenderness, 15.0, 15.0},
    };
    for (const auto &c : cases) {
        double v = c.in;
        EXPECT_EQ(c.clamp(&v), &v) << c.name;
        EXPECT_DOUBLE_EQ(v, c.want) << c.name << " " << c.in;
        EXPECT_EQ(c.clamp(nullptr), nullptr) << c.name;
    }
}

TEST_F(OptionsSheet, LoadedAndStoredUnchangedGivesTheSameRecord)
{
    record.gamma_situation = 3;      // typed gamma and zeta are kept
    record.gamma_m = 1.7;
    record.zeta = 0.9;
    record.wind_restraint_top = 30;
    record.plate_edge_distance = 12.0;   // cm
    record.plate_length = 20.0;
    record.plate_width = 10.0;
    record.plate_eccentricity = 2.5;
    record.load_planes = 2;
    record.head_load_foot_share = 0.25;
    Load_Options_Sheet(&record);
    const Options_Page_State *s = Options_State();
    EXPECT_DOUBLE_EQ(s->plate_a1, 0.12);   // m
    EXPECT_DOUBLE_EQ(s->plate_l1, 200.0);  // mm
    EXPECT_DOUBLE_EQ(s->plate_d1, 100.0);
    EXPECT_DOUBLE_EQ(s->head_share, 25.0); // %
    EXPECT_EQ(s->plane_perpendicular, 0);
    EXPECT_EQ(s->plane_parallel, 1);
    EXPECT_EQ(s->restraint_on, 1);

    // Nothing was edited: the store gives back the record as loaded, also
    // where the sheet shows values it derives (fk and friends from the
    // class, the library's slenderness limit).
    Masonry_Design_Options expected = record;
    Masonry_Design_Options stored = record;
    Store_Options_Sheet(&stored);
    Normalize_Masonry_Options(&expected);
    const int32_t *got_int = &stored.design_on, *want_int = &expected.design_on;
    for (int i = 0; i < MASONRY_OPTIONS_INT_COUNT; i++)
        EXPECT_EQ(got_int[i], want_int[i]) << "int " << i;
    const double *got = &stored.k0, *want = &expected.k0;
    for (int i = 0; i < MASONRY_OPTIONS_DOUBLE_COUNT; i++)
        EXPECT_NEAR(got[i], want[i], 1e-12) << "double " << i;
}

TEST_F(OptionsSheet, EditedAndStoredChangesTheRecordCancelledDoesNot)
{
    Load_Options_Sheet(&record);
    const Masonry_Design_Options before = record;
    Options_State()->soil_weight = 21.0;
    Options_State()->plane_perpendicular = 1;
    Options_State()->plane_parallel = 0;
    // Cancelled: the record is never stored.
    EXPECT_TRUE(Same_Options(record, before));
    Store_Options_Sheet(&record);
    EXPECT_DOUBLE_EQ(record.soil_weight, 21.0);
    EXPECT_EQ(record.load_planes, 1);
}

TEST_F(OptionsSheet, CatalogueSlotOutsideTheKindBecomesZero)
{
    record.block_kind = 0;
    record.catalogue_unit = Unit_Catalogue_Slots[0];   // 28: one past the clay units
    ASSERT_EQ(Unit_Catalogue_Slots[0], 28);
    Load_Options_Sheet(&record);
    EXPECT_EQ(Options_State()->masonry_mode, 1);
    EXPECT_EQ(Options_State()->catalogue_slot, 0);
}

TEST_F(OptionsSheet, CreepFromTheLibraryRoundTrips)
{
    record.creep_coefficient = -1.0;
    Load_Options_Sheet(&record);
    EXPECT_EQ(Options_State()->creep_on, 1);
    EXPECT_DOUBLE_EQ(Options_State()->creep_value, 0.0);
    Store_Options_Sheet(&record);
    EXPECT_DOUBLE_EQ(record.creep_coefficient, -1.0);
    Options_State()->creep_on = 0;
    Store_Options_Sheet(&record);
    EXPECT_DOUBLE_EQ(record.creep_coefficient, 0.0);
    Options_State()->creep_on = 1;
    Options_State()->creep_value = 1.5;
    Store_Options_Sheet(&record);
    EXPECT_DOUBLE_EQ(record.creep_coefficient, 1.5);
}

TEST_F(OptionsSheet, RestraintPercentagesAreTruncatedAfterATenth)
{
    Load_Options_Sheet(&record);
    struct {
        double top, bottom;
        int on;
        int want_top, want_bottom;
    } cases[] = {
        {49.95, 49.85, 1, 50, 49},   // 50.05 and 49.95 truncated
        {0.0, 10.0, 1, 0, 10},
        {49.95, 49.85, 0, 0, 0},     // switch off: both 0
    };
    for (const auto &c : cases) {
        Options_State()->restraint_on = c.on;
        Options_State()->restraint_top = c.top;
        Options_State()->restraint_bottom = c.bottom;
        Store_Options_Sheet(&record);
        EXPECT_EQ(record.wind_restraint_top, c.want_top) << c.top;
        EXPECT_EQ(record.wind_restraint_bottom, c.want_bottom) << c.bottom;
    }
}

TEST_F(OptionsSheet, ShearWallSwitchOffStoresZeroAlpha)
{
    record.shear_alpha = 0.4;
    Load_Options_Sheet(&record);
    EXPECT_EQ(Options_State()->wind_shear_wall, 0);
    Store_Options_Sheet(&record);   // untouched: the stored value stays
    EXPECT_DOUBLE_EQ(record.shear_alpha, 0.4);
    Options_State()->wind_shear_wall = 1;
    Store_Options_Sheet(&record);
    EXPECT_DOUBLE_EQ(record.shear_alpha, -1.0);
    EXPECT_DOUBLE_EQ(record.shear_factor_c, -1.0);
    Load_Options_Sheet(&record);
    Options_State()->wind_shear_wall = 0;
    Store_Options_Sheet(&record);
    EXPECT_DOUBLE_EQ(record.shear_alpha, 0.0);
}

TEST_F(OptionsSheet, SwitchedOffValuesAreStoredAsZero)
{
    Load_Options_Sheet(&record);
    Options_Page_State *s = Options_State();
    s->foot_eccentricity_on = 0;
    s->foot_eccentricity = 3.0;
    s->head_share_on = 0;
    s->head_share = 40.0;
    s->pressure_factor_on = 0;
    s->pressure_factor = 1.2;
    s->partial_bearing_on = 1;
    s->partial_bearing = 0.005;   // on, but too small
    s->insulation_on = 0;
    s->insulation_width = 2.0;
    Store_Options_Sheet(&record);
    EXPECT_DOUBLE_EQ(record.foot_eccentricity, 0.0);
    EXPECT_DOUBLE_EQ(record.head_load_foot_share, 0.0);
    EXPECT_DOUBLE_EQ(record.pressure_factor, 0.0);
    EXPECT_DOUBLE_EQ(record.partial_bearing_depth, 0.0);
    EXPECT_DOUBLE_EQ(record.insulation_strip_width, 0.0);
    s->head_share_on = 1;
    s->pressure_factor_on = 1;
    Store_Options_Sheet(&record);
    EXPECT_DOUBLE_EQ(record.head_load_foot_share, 0.4);
    EXPECT_DOUBLE_EQ(record.pressure_factor, 1.2);
}

TEST_F(OptionsSheet, Ec6WithoutNationalRulesSwitchesToFreeParameters)
{
    Set_Design_Norm_Index(NORM_EC6_NAD);
    Get_EC6_Params()->national_rules = 0;
    Load_Options_Sheet(&record);
    EXPECT_EQ(Options_State()->masonry_mode, 2);
    Options_State()->masonry_mode = 0;
    Update_Masonry_Material();
    EXPECT_EQ(Options_State()->masonry_mode, 2);
    Options_State()->fk = 5.5;   // a typed strength: the free parameters become the record's
    Store_Options_Sheet(&record);
    EXPECT_EQ(record.free_parameters, 1);
    EXPECT_DOUBLE_EQ(record.fk, 5.5);
    EXPECT_EQ(record.strain_combination, 0);
}

TEST_F(OptionsSheet, TypedValuesSurviveOnlyWithFreeParameters)
{
    record.free_parameters = 1;
    record.fk = 4.2;
    Load_Options_Sheet(&record);
    EXPECT_DOUBLE_EQ(Options_State()->fk, 4.2);
    Options_State()->masonry_mode = 0;
    Options_State()->fk = 4.2;
    Update_Masonry_Material();
    EXPECT_NE(Options_State()->fk, 4.2);
}

TEST_F(OptionsSheet, ChoosingAnApprovedProductSetsClayDmAndItsClass)
{
    record.block_kind = 1;          // calcium-silicate, slot 0
    record.catalogue_unit = 0;
    Load_Options_Sheet(&record);
    // slots 19..27 of the clay units are approved products
    struct {
        int slot, want_class;
    } cases[] = {{20, 2}, {25, 3}};
    for (const auto &c : cases) {
        ASSERT_EQ(Get_Unit_Flag(0, c.slot), 1) << c.slot;
        Options_Page_State *s = Options_State();
        s->block_kind = 0;
        s->catalogue_slot = c.slot;
        s->strength_class = 7;
        Update_Masonry_Material();
        EXPECT_EQ(s->block_kind, 0);
        EXPECT_EQ(s->block_sort, 1);
        EXPECT_EQ(s->mortar_group, 5);
        EXPECT_EQ(s->strength_class, c.want_class) << c.slot;
        EXPECT_EQ(s->mortar_kind, 2);
        // The same product again keeps a class the user chose.
        s->strength_class = 4;
        Update_Masonry_Material();
        EXPECT_EQ(s->strength_class, 4);
    }
}

TEST_F(OptionsSheet, GammaOfASituationIsTakenOnceThenKept)
{
    record.gamma_situation = 1;     // accidental: DIN 1053-100 gamma_M 1.3, zeta 1.0
    record.gamma_m = 1.7;
    Load_Options_Sheet(&record);
    EXPECT_DOUBLE_EQ(Options_State()->gamma, 1.3);
    EXPECT_DOUBLE_EQ(Options_State()->zeta, 1.0);
    Options_State()->gamma = 1.4;
    Update_Masonry_Material();
    EXPECT_DOUBLE_EQ(Options_State()->gamma, 1.4);
}

TEST_F(OptionsSheet, NormCodeOutsideTheTwoBecomesDin)
{
    Set_Design_Norm_Index(5);
    Load_Options_Sheet(&record);
    EXPECT_EQ(Get_Design_Norm_Index(), NORM_DIN_1053_100);
}

TEST_F(OptionsSheet, Settings)
{
    EXPECT_STREQ(Get_Options_Sheet_Title(), "Stabbezogene Bemessungsoptionen");
    Set_Options_Sheet_Title(std::string(80, 'x').c_str());
    EXPECT_STREQ(Get_Options_Sheet_Title(), "Stabbezogene Bemessungsoptionen");
    const std::string t79(79, 'y');
    Set_Options_Sheet_Title(t79.c_str());
    EXPECT_EQ(Get_Options_Sheet_Title(), t79);
    EXPECT_EQ(Get_Options_Page_Width(), 450);
    Set_Options_Page_Width(300);
    EXPECT_EQ(Get_Options_Page_Width(), 450);
    Set_Options_Page_Width(600);
    EXPECT_EQ(Get_Options_Page_Width(), 600);
    EXPECT_EQ(Get_Check_Location_Note(), 1);
}

} // namespace
