// The host interface of the design-check framework: its setters and
// queries as a table of cases, the option translation against the fixture
// catalogue, the renumbering of host objects, the collective limit with a
// stopped generation rule, the concrete factor file and the release.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "checks/host_interface.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

class Host_Interface_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Data_Dir() + "/checks").c_str(), 1);
        testing::internal::CaptureStderr();
        ASSERT_EQ(Read_Check_Catalogue(), 1);
        testing::internal::GetCapturedStderr();
    }
    void TearDown() override
    {
        Reset();
        Free_Check_Catalogue();
        Set_Catalogue_File_Name(nullptr);
        Reset_Load_Factor_Tables();
        unsetenv("WALL_PRIVATE_DATA");
    }
    static void Reset()
    {
        Free_All_Checks();
        Reset_Check_Settings();
        Reset_Host_Interface_For_Tests();
        Message_Log_Clear();
    }
};

int *Object_List(const std::vector<int> &numbers)
{
    auto *list = static_cast<int *>(std::malloc((numbers.size() + 1) * sizeof(int)));
    list[0] = static_cast<int>(numbers.size());
    for (size_t i = 0; i < numbers.size(); i++)
        list[i + 1] = numbers[i];
    return list;
}

Design_Check_Record *Check_Of(const Check_Type_Record *type, int collectives = 0)
{
    Design_Check_Record *c = New_Design_Check();
    c->type = type;
    for (int i = 0; i < collectives; i++) {
        New_Load_Collective(c)->owner = c;
        c->collective_count++;
    }
    return c;
}

void Button() {}

TEST_F(Host_Interface_Test, SettersAndTheirStartValues)
{
    const Check_Listing_Switches &l = Get_Check_Listing_Switches();
    EXPECT_EQ(l.options_part + l.rules_part + l.objects_part + l.collective_table, 4);
    EXPECT_EQ(l.bookmarks, 0);
    EXPECT_EQ(linear_calc, 1);
    EXPECT_EQ(Get_Collective_Limit(), -1);
    EXPECT_STREQ(Get_Catalogue_File_Name(), "nachweis.def");

    Set_Listing_Parts(0, 1, 0);
    Set_Collective_Table_Listing(0);
    Set_Listing_Bookmarks(1, std::string(50, 'p').c_str());
    Set_Linear_Calculation(0);
    Set_Check_Feature_Flags(63);
    Set_Collective_Limit(500, std::string(45, 'N').c_str());
    Set_New_Check_Generation_Rule(1);
    EXPECT_EQ(l.options_part, 0);
    EXPECT_EQ(l.rules_part, 1);
    EXPECT_EQ(l.objects_part, 0);
    EXPECT_EQ(l.collective_table, 0);
    EXPECT_EQ(l.bookmarks, 1);
    EXPECT_EQ(std::string(l.heading_prefix), std::string(43, 'p'));
    EXPECT_EQ(linear_calc, 0);
    EXPECT_EQ(Check_Feature_Flags, 63);
    EXPECT_EQ(Get_Collective_Limit(), 500);
    EXPECT_EQ(std::string(Get_Limit_Program_Name()), std::string(43, 'N'));
    EXPECT_EQ(Get_New_Check_Generation_Rule(), 1);
    Set_Listing_Bookmarks(0, nullptr);
    EXPECT_STREQ(l.heading_prefix, "");

    // Catalogue names: plain names, cut to 32; NULL the default again.
    struct Name_Case {
        const char *name;
        int result;
        std::string kept;
    };
    const std::string long_name(40, 'k');
    const std::vector<Name_Case> names = {
        {"eigene.def", 1, "eigene.def"},
        {long_name.c_str(), 1, std::string(32, 'k')},
        {"../nachweis.def", 0, std::string(32, 'k')},
        {"a/b.def", 0, std::string(32, 'k')},
        {"c:b.def", 0, std::string(32, 'k')},
        {"", 0, std::string(32, 'k')},
        {nullptr, 1, "nachweis.def"},
    };
    for (const Name_Case &n : names) {
        SCOPED_TRACE(n.name ? n.name : "NULL");
        EXPECT_EQ(Set_Catalogue_File_Name(n.name), n.result);
        EXPECT_EQ(std::string(Get_Catalogue_File_Name()), n.kept);
    }

    // Buttons: four, the fifth refused; texts cut to 50 and 87.
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(Add_Manager_Button(std::string(60, 'b').c_str(), std::string(100, 't').c_str(), Button), 1);
    EXPECT_EQ(Add_Manager_Button("x.bmp", "x", Button), 0);
    EXPECT_EQ(Manager_Button_Count(), 4);
    EXPECT_EQ(std::strlen(Get_Manager_Button(3)->picture), 50u);
    EXPECT_EQ(std::strlen(Get_Manager_Button(3)->tooltip), 87u);
    EXPECT_EQ(Get_Manager_Button(4), nullptr);
    EXPECT_EQ(Get_Manager_Button(-1), nullptr);
}

TEST_F(Host_Interface_Test, TimberQueriesHandTheSettings)
{
    double p = 0, e = 0, a = 0;
    Get_Timber_Gamma_M(&p, &e, &a);
    EXPECT_DOUBLE_EQ(p, 1.3);
    EXPECT_DOUBLE_EQ(e, 1.3);
    EXPECT_DOUBLE_EQ(a, 1.0);
    Get_Timber_Gamma_M(nullptr, nullptr, nullptr);
    int *service = nullptr, *defl_std = nullptr;
    double *kmod = nullptr, *d5 = nullptr, *gm_acc = nullptr;
    Get_Timber_Settings(&service, nullptr, nullptr, &defl_std, nullptr, nullptr, &gm_acc, &kmod, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, &d5);
    ASSERT_NE(service, nullptr);
    *service = 2;
    kmod[4] = 1.2;
    *d5 = 120;
    *gm_acc = 1.1;
    EXPECT_EQ(Global_Check_Settings.service_class, 2);
    EXPECT_DOUBLE_EQ(Global_Check_Settings.kmod[4], 1.2);
    EXPECT_DOUBLE_EQ(Global_Check_Settings.deflection_limits[5], 120);
    EXPECT_EQ(*defl_std, 1);
    Get_Timber_Gamma_M(nullptr, nullptr, &a);
    EXPECT_DOUBLE_EQ(a, 1.1);
}

TEST_F(Host_Interface_Test, CheckQueries)
{
    Check_Type_Record nonlinear = *Find_Check_Type(101), both = nonlinear, steel = nonlinear;
    nonlinear.calc_mode = CALC_NONLINEAR;
    both.calc_mode = CALC_LINEAR | CALC_NONLINEAR;
    steel.type_id = 224;
    Design_Check_Record *c101 = Check_Of(Find_Check_Type(101));
    Check_Of(Find_Check_Type(202));  // calc mode 0: no count
    Check_Of(&nonlinear);
    Check_Of(&both);
    Design_Check_Record *c224 = Check_Of(&steel);
    Check_Of(nullptr);
    int linear = -1, nonlin = -1;
    Count_Check_Kinds(&linear, &nonlin);
    EXPECT_EQ(linear, 3);  // 101, both, 224
    EXPECT_EQ(nonlin, 2);  // nonlinear, both
    c101->flags = 2;       // flags not 0 without the value 1 count
    EXPECT_EQ(Count_Checks_Of_Type(101), 1);

    // Automatic rules: type 101 is an ultimate Eurocode type with linear
    // calculation (nachweis.def: kind 1, rule 2, calc mode 1).
    struct Auto_Case {
        int flags, situations;
        const Design_Check_Record *check;
        int expected;
    };
    const std::vector<Auto_Case> cases = {
        {31, 1, c101, 0},    {63, 1, c101, 1},       {63, 0, c101, 0},
        {63, 1, c224, 0},    {63, 1, c101->next, 0}, {63, 1, Check_List.tail, 0},
        {63, 1, nullptr, 0},
    };
    for (size_t i = 0; i < cases.size(); i++) {
        SCOPED_TRACE(i);
        Check_Feature_Flags = cases[i].flags;
        Global_Check_Settings.auto_rule_situations = cases[i].situations;
        EXPECT_EQ(Auto_Rules_Apply(cases[i].check), cases[i].expected);
    }
    Free_All_Checks();
}

// Type 101 of nachweis.def: slots 0..5 are check box id 1, check box id 2,
// radio id 3, radio id 4, text id 5, placeholder id 6 (the spacing entry
// with id 3 is not an option).
TEST_F(Host_Interface_Test, OptionValuesAndPositionsTranslate)
{
    const int values[6] = {10, 11, 12, 13, 14, 15};
    int out[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(Option_Values_To_Positions(101, values, 6, out, 8), 3);  // position 4 last, minus one
    const int expected[8] = {10, 11, 12, 13, 0, 0, 0, 0};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(out[i], expected[i]) << i;
    // Only the first two values: m = 2.
    EXPECT_EQ(Option_Values_To_Positions(101, values, 2, out, 8), 1);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(Option_Values_To_Positions(999, values, 6, out, 8), 0);
    EXPECT_EQ(out[0], 0);

    const int positions[4] = {1, 0, 2, 7};
    int back[20];
    std::fill(back, back + 20, 9);
    EXPECT_EQ(Positions_To_Option_Values(101, positions, 4, back, 20), 6);
    const int slots[6] = {1, 0, 2, 7, 0, 0};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(back[i], slots[i]) << i;
    EXPECT_EQ(back[19], 0);
    EXPECT_EQ(Positions_To_Option_Values(101, positions, 4, back, 3), 3);  // m = out count
    EXPECT_EQ(back[2], 2);
    EXPECT_EQ(Positions_To_Option_Values(999, positions, 4, back, 20), 0);
}

// Type 101's slot 0 holds object kind 3, slot 1 kind 4.
TEST_F(Host_Interface_Test, RenumberingSwapsObjectsOfOneKind)
{
    Design_Check_Record *c = Check_Of(Find_Check_Type(101));
    c->object_mode[0] = c->object_mode[1] = OBJECTS_LISTED;
    c->object_list[0] = Object_List({3, 4, 5});
    c->object_list[1] = Object_List({3, 4});
    Design_Check_Record *all = Check_Of(Find_Check_Type(101));
    all->object_mode[0] = OBJECTS_ALL;  // not a listed slot: untouched
    all->object_list[0] = Object_List({3});
    Renumber_Check_Objects(3, 4, 0, 3);
    Renumber_Check_Objects(4, 3, 0, 3);
    Renumber_Check_Objects(0, 0, 1, 3);
    EXPECT_EQ(c->object_list[0][1], 4);
    EXPECT_EQ(c->object_list[0][2], 3);
    EXPECT_EQ(c->object_list[0][3], 5);
    EXPECT_EQ(c->object_list[1][1], 3);
    EXPECT_EQ(c->object_list[1][2], 4);
    EXPECT_EQ(all->object_list[0][1], 3);
    // A negative kind renumbers every listed slot.
    Renumber_Check_Objects(5, 6, 0, -1);
    Renumber_Check_Objects(3, 8, 0, -1);
    Renumber_Check_Objects(0, 0, 1, -1);
    EXPECT_EQ(c->object_list[0][3], 6);
    EXPECT_EQ(c->object_list[0][2], 8);
    EXPECT_EQ(c->object_list[1][1], 8);
    EXPECT_EQ(all->object_list[0][1], 3);
}

TEST_F(Host_Interface_Test, CollectiveLimitCountsEveryCheckAndStoppedRules)
{
    EXPECT_EQ(Check_Collective_Limit(), 0);  // no limit
    Set_Collective_Limit(10, "STAB");
    EXPECT_EQ(Check_Collective_Limit(), 0);  // no checks
    Design_Check_Record *a = Check_Of(Find_Check_Type(101), 4);
    Check_Of(Find_Check_Type(101), 4);
    EXPECT_EQ(Check_Collective_Limit(), 10);  // 4 + 1 + 4 + 1
    EXPECT_TRUE(Message_Log().empty());
    New_Load_Collective(a)->owner = a;
    EXPECT_EQ(Check_Collective_Limit(), 11);
    ASSERT_EQ(Message_Log().size(), 1u);
    const Logged_Message &m = Message_Log()[0];
    EXPECT_EQ(m.title, "Warnung");
    EXPECT_EQ(m.symbol, 2);
    ASSERT_EQ(m.lines.size(), 4u);
    EXPECT_EQ(m.lines[0], "Das Programm STAB beschränkt die mögliche Anzahl der Lastkollektive");
    EXPECT_EQ(m.lines[1], "auf insgesamt 10. Es sind aktuell 11 Lastkollektive definiert.");
    EXPECT_EQ(m.lines[3], "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");

    // A generation rule stopped at the limit stores its count negated: it
    // counts as 3001 collectives, not as -3001.
    Free_All_Checks();
    Message_Log_Clear();
    Design_Check_Record *c = Check_Of(Find_Check_Type(101));
    Generation_Rule_Record *g = New_Generation_Rule(c);
    g->owner = c;
    g->found = -3001;
    Set_Collective_Limit(3000, "STAB");
    EXPECT_EQ(Check_Collective_Limit(), 3002);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines[1], "auf insgesamt 3000. Es sind aktuell 3002 Lastkollektive definiert.");
}

TEST_F(Host_Interface_Test, ConcreteFactorFileOnlyWithItsFeature)
{
    const std::string folder = test_support::Scratch_Dir("concrete_factors");
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    Check_Feature_Flags = 31 & ~4;
    EXPECT_EQ(Write_Concrete_Factor_File("WandA"), 0);
    EXPECT_EQ(test_support::Read_Bytes("Wand_KVO.EIN"), "");
    Check_Feature_Flags = 31;
    Global_Check_Settings.gamma_s_earthquake = 1.0;
    EXPECT_EQ(Write_Concrete_Factor_File("WandA"), 1);
    EXPECT_EQ(Write_Concrete_Factor_File("ab"), 1);
    EXPECT_EQ(Write_Concrete_Factor_File(nullptr), 0);
    const std::string wall = test_support::Read_Bytes("Wand_KVO.EIN");
    const std::string shorter = test_support::Read_Bytes("ab_KVO.EIN");
    ASSERT_EQ(chdir(here), 0);
    EXPECT_EQ(wall, "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.50  1.00\n");
    EXPECT_EQ(shorter, wall);
}

TEST_F(Host_Interface_Test, ReleaseFreesChecksAndCatalogue)
{
    Check_Of(Find_Check_Type(101), 2);
    Release_Check_Framework();
    EXPECT_EQ(checks::Count_Checks(), 0);
    EXPECT_EQ(Check_Type_List.loaded, 0);
    EXPECT_EQ(Find_Check_Type(101), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Check_Catalogue(), 1);  // read again on next use
    testing::internal::GetCapturedStderr();
}

}  // namespace
