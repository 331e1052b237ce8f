// The new-check sheet and the global settings sheet: the check made with
// its standard rule (factors by hand from EN 1990), its automatic rules or
// its standard generation rule; the proposed number, the type filter, the
// number and name rules; scripted runs of both sheets with a picture per
// state (kept in the build's pictures), the settings stored on OK and
// nothing changed on cancel, the standard values of the timber tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/manager/check_sheets.h"
#include "checks/manager/check_tree.h"
#include "checks/factor_tables.h"
#include "checks/generation_rules.h"
#include "checks/host_interface.h"
#include "checks/work_lists.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

class Check_Sheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Data_Dir() + "/checks").c_str(), 1);
        testing::internal::CaptureStderr();
        ASSERT_EQ(Read_Check_Catalogue(), 1);
        testing::internal::GetCapturedStderr();
        // G permanent and Q variable (category 0), one load case each.
        Init_Work_Actions(2);
        Add_Work_Action(1, "G", WORK_PERMANENT, 0, 0, 0, 0);
        Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 0, 0);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(2);
        Add_Work_Load_Case(1, "Eigengewicht", 0, 0);
        Add_Work_Load_Case(2, "Nutzlast", 1, 0);
        Init_Work_Imperfections(0);
        ASSERT_EQ(Finish_Work_Lists(), 1);
    }
    void TearDown() override
    {
        Reset();
        Free_Check_Catalogue();
        Reset_Load_Factor_Tables();
        unsetenv("WALL_PRIVATE_DATA");
    }
    static void Reset()
    {
        View_Reset_For_Tests();
        Prop_Sheets_Reset();
        Gui_Reset();
        Queue_Reset();
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Check_Settings();
        Reset_Host_Interface_For_Tests();
        Reset_Generation_Rules_For_Tests();
        Reset_New_Check_Sheet();
        Reset_Settings_Sheet();
        Message_Log_Clear();
    }
    static Design_Check_Record *Numbered(int number)
    {
        Design_Check_Record *c = New_Design_Check();
        c->number = number;
        c->type = Check_Type_List.head;
        c->flags = CHECK_ACTIVE;
        return c;
    }
};

TEST_F(Check_Sheets, ProposedNumberAndFilteredTypes)
{
    EXPECT_EQ(Proposed_Check_Number(), 1);
    Numbered(3);
    Numbered(8);
    EXPECT_EQ(Proposed_Check_Number(), 9);

    // The catalogue holds 101, 202, 303 in file order.
    EXPECT_EQ(Filtered_Check_Type(1)->type_id, 202);
    Check_Type_Filter = [](int id) { return id == 202 ? 0 : 1; };
    EXPECT_EQ(Filtered_Check_Type(0)->type_id, 101);
    EXPECT_EQ(Filtered_Check_Type(1)->type_id, 303);
    EXPECT_EQ(Filtered_Check_Type(2)->type_id, 101);  // beyond the list: the first
    Check_Type_Filter = [](int) { return 0; };
    EXPECT_EQ(Filtered_Check_Type(0)->type_id, 101);
}

TEST_F(Check_Sheets, NewCheckWithItsStandardRule)
{
    Numbered(8);
    const Check_Type_Record *type = Find_Check_Type(101);
    Design_Check_Record *c = Make_New_Check(type, 4.9, "Wand 'A'");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Current_Check, c);
    EXPECT_EQ(c->number, 4);  // truncated
    EXPECT_EQ(std::string(c->name), "Wand `A`" + std::string(42, ' '));
    EXPECT_EQ(Check_List.head, c) << "sorted by number";
    EXPECT_EQ(c->flags, CHECK_ACTIVE);
    EXPECT_EQ(c->tree_flags, 2);
    for (int i = 0; i < CHECK_OPTION_SLOTS; i++)
        EXPECT_EQ(c->option_value[i], type->options[i].default_value) << i;
    for (int s = 0; s < OBJECT_KIND_SLOTS; s++) {
        EXPECT_EQ(c->object_mode[s], type->object_kinds[s].default_mode) << s;
        EXPECT_EQ(c->object_list[s], nullptr);
    }
    // Type 101 is an ultimate Eurocode type of a linear calculation; without
    // feature 32 it gets one standard rule.  EN 1990 Table A1.2(B): G
    // gamma_sup 1.35, gamma_inf 1.00; Q gamma_sup 1.50, gamma_inf 0.
    ASSERT_EQ(c->rule_count, 1);
    const Extremal_Rule_Record *r = c->rules.head;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->name), "Standardkombination" + std::string(11, ' '));
    EXPECT_EQ(r->number, 1);
    EXPECT_EQ(r->definition, DEFINITION_STANDARD);
    EXPECT_EQ(r->auto_kind, 0);
    EXPECT_EQ(r->rule, RULE_EUROCODE);
    EXPECT_EQ(r->rule_std, RULE_EUROCODE);
    EXPECT_EQ(r->kind, LIMIT_ULTIMATE);
    ASSERT_EQ(r->row_count, 2);
    EXPECT_EQ(r->rows[0].number, 1);
    EXPECT_DOUBLE_EQ(r->rows[0].gamma_sup, 1.35);
    EXPECT_DOUBLE_EQ(r->rows[0].gamma_inf, 1.00);
    EXPECT_EQ(r->rows[1].number, 2);
    EXPECT_DOUBLE_EQ(r->rows[1].gamma_sup, 1.50);
    EXPECT_DOUBLE_EQ(r->rows[1].gamma_inf, 0.0);
    EXPECT_EQ(c->collective_count + c->generation_rule_count, 0);
}

TEST_F(Check_Sheets, NumberBelowOneAndBlankName)
{
    const Check_Type_Record *type = Find_Check_Type(303);
    for (double number : {0.0, -3.0, 0.99, 1e12}) {
        Message_Log_Clear();
        Design_Check_Record *c = Make_New_Check(type, number, "      ");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->number, 1) << number;
        ASSERT_EQ(Message_Log().size(), 1u) << number;
        EXPECT_EQ(Message_Log()[0].lines, (std::vector<std::string>{"Nachweisnummer muß", "größer als 0 sein!"}));
        EXPECT_STREQ(c->name, type->name);
    }
}

TEST_F(Check_Sheets, AutomaticRulesOrAGenerationRule)
{
    // Feature 32 and the persistent situation on: the automatic rules take
    // the place of the standard rule.
    Set_Check_Feature_Flags(31 | 32);
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT;
    Design_Check_Record *c = Make_New_Check(Find_Check_Type(101), 1, nullptr);
    ASSERT_NE(c, nullptr);
    ASSERT_GE(c->rule_count, 1);
    for (const Extremal_Rule_Record *r = c->rules.head; r; r = r->next)
        EXPECT_NE(r->auto_kind, 0);

    // Type 202 allows no rules in mode 0: nothing, or with the switch on
    // the standard generation rule, run once (G and Q: collectives found).
    Design_Check_Record *d = Make_New_Check(Find_Check_Type(202), 2, nullptr);
    EXPECT_EQ(d->rule_count + d->generation_rule_count, 0);
    EXPECT_EQ(d->rules.head, nullptr);
    Set_New_Check_Generation_Rule(1);
    Design_Check_Record *e = Make_New_Check(Find_Check_Type(202), 3, nullptr);
    EXPECT_EQ(e->rule_count, 0);
    ASSERT_EQ(e->generation_rule_count, 1);
    ASSERT_NE(e->generation_rules.head, nullptr);
    EXPECT_GT(e->generation_rules.head->found, 0);
    EXPECT_EQ(Generated_Collectives_Check.collectives.head, nullptr) << "the generated list is cleared";
}

// --- Scripted sheets ----------------------------------------------------------

class Sheets_On_Screen : public Check_Sheets {
protected:
    void SetUp() override
    {
        Check_Sheets::SetUp();
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void Png(const std::string &name)
    {
        const std::string png = test_support::Scratch_Dir("check_sheets") + "/" + name;
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
        pngs.push_back({png, name});
    }
    void Keep_Pictures()
    {
        for (auto &p : pngs)
            EXPECT_FALSE(test_support::Keep_Picture(p.first, p.second).empty()) << p.second;
    }
    static void Code(int code) { Queue_Push({EVENT_CODE, 0, 0, code, ""}); }
    static void Type(const std::string &text)
    {
        for (char ch : text)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
        Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    }
    std::vector<std::pair<std::string, std::string>> pngs;
};

// The new-check sheet on 1024 x 768: (340, 199) to (684, 568).
const int NEW_X0 = 512 - 172, NEW_Y0 = 384 - 185;

TEST_F(Sheets_On_Screen, NewCheckSheetOkAndCancel)
{
    Numbered(3);
    // The down step of the type list (right of the list, lower half), the
    // name typed, OK.
    Png("new_check_sheet.png");
    test_support::Push_Click(NEW_X0 + 18 + 288 + 8, NEW_Y0 + 65 + 14);
    Png("new_check_second_type.png");
    test_support::Push_Click(NEW_X0 + 74 + 10, NEW_Y0 + 130 - 5);
    Type("Decke");
    Code(11);
    Add_New_Check();
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Queue_Size(), 0);
    ASSERT_NE(Current_Check, nullptr);
    EXPECT_EQ(Current_Check->number, 4);
    EXPECT_EQ(Current_Check->type->type_id, 202);
    EXPECT_EQ(std::string(Current_Check->name).substr(0, 6), "Decke ");

    // Cancel makes nothing; the name button takes the type's name.
    Code(2);
    Png("new_check_type_name.png");
    Code(12);
    Add_New_Check();
    EXPECT_EQ(checks::Count_Checks(), 2);
    Code(2);
    Code(11);
    Add_New_Check();
    ASSERT_EQ(checks::Count_Checks(), 3);
    EXPECT_EQ(Current_Check->number, 5);
    EXPECT_EQ(std::string(Current_Check->name).substr(0, 30), std::string(Find_Check_Type(101)->name).substr(0, 30));
    Keep_Pictures();
}

TEST_F(Sheets_On_Screen, NewCheckThroughTheTypeTreeSheet)
{
    // With the catalogue's tree the manager's tree sheet chooses the type.
    ASSERT_TRUE(Type_Tree_Valid);
    Manager_Sheet_Hooks.choose_type = [] { return Find_Check_Type(303); };
    Add_New_Check();
    ASSERT_NE(Current_Check, nullptr);
    EXPECT_EQ(Current_Check->type->type_id, 303);
    Manager_Sheet_Hooks.choose_type = []() -> const Check_Type_Record * { return nullptr; };
    Add_New_Check();
    EXPECT_EQ(checks::Count_Checks(), 1);
}

// The settings sheet on 1024 x 768: (332, 134) to (691, 633); its view from
// (340, 164).  Each section's header takes content y 4 to 22, its contents
// start at 38.
const int VIEW_X = 512 - 180 + 8, VIEW_Y = 384 - 250 + 30;

void Click_In_View(int x, int y) { test_support::Push_Click(VIEW_X + x, VIEW_Y + y); }
// A radio button or check box at content (x, y): its box left of x.
void Click_Choice(int x, int y) { Click_In_View(x - 6, y - 4); }

TEST_F(Sheets_On_Screen, SettingsSheetNeedsFeatures)
{
    Set_Check_Feature_Flags(0);
    Edit_Global_Check_Settings();
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(Sheets_On_Screen, CancelChangesNothingOkStoresTheCorrections)
{
    Set_Check_Feature_Flags(63);
    Global_Check_Settings.snow_altitude = -1;
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT;
    const Check_Settings_Record before = Global_Check_Settings;
    Png("settings_sheet.png");
    Code(2);
    Edit_Global_Check_Settings();
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Global_Check_Settings.snow_altitude, -1);
    EXPECT_EQ(Global_Check_Settings.auto_rule_situations, AUTO_PERSISTENT);
    EXPECT_EQ(Global_Check_Settings.din18800_rule, before.din18800_rule);
    EXPECT_EQ(Global_Check_Settings.gamma_c_persistent, before.gamma_c_persistent);

    // OK: the altitude 0, the kinds 1 + 2 + 8 of a model without checks.
    Code(1);
    Edit_Global_Check_Settings();
    EXPECT_EQ(Global_Check_Settings.snow_altitude, 0);
    EXPECT_EQ(Global_Check_Settings.auto_rule_situations, 11);
    // With a check the kinds stay as stored; without feature 32 they are 0.
    Numbered(1);
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT | AUTO_NORTH_GERMAN_PLAIN;
    Code(1);
    Edit_Global_Check_Settings();
    EXPECT_EQ(Global_Check_Settings.auto_rule_situations, 5);
    Set_Check_Feature_Flags(31);
    Code(1);
    Edit_Global_Check_Settings();
    EXPECT_EQ(Global_Check_Settings.auto_rule_situations, 0);
    Keep_Pictures();
}

TEST_F(Sheets_On_Screen, SnowAndDin18800Radios)
{
    // Snow alone: three lines from 38 (15, 15, 20): the radios at 88 and 106.
    Set_Check_Feature_Flags(1);
    Global_Check_Settings.snow_altitude = 1;
    Click_Choice(30, 106);
    Png("settings_snow_below.png");
    Code(1);
    Edit_Global_Check_Settings();
    EXPECT_EQ(Global_Check_Settings.snow_altitude, 0);
    Click_Choice(30, 88);
    Code(1);
    Edit_Global_Check_Settings();
    EXPECT_EQ(Global_Check_Settings.snow_altitude, 1);

    // DIN 18800 alone: its section opens by its header; two lines (15, 20)
    // from 38, the radio at 73, its principle line, the second radio at 107.
    Set_Check_Feature_Flags(2);
    Click_In_View(100, 12);
    Click_Choice(30, 107);
    Png("settings_din18800.png");
    Code(1);
    Edit_Global_Check_Settings();
    EXPECT_EQ(Global_Check_Settings.din18800_rule, RULE_DIN1055);
    // The section stays open for the next call.
    Click_Choice(30, 73);
    Code(1);
    Edit_Global_Check_Settings();
    EXPECT_EQ(Global_Check_Settings.din18800_rule, RULE_DIN18800);
    Keep_Pictures();
}

TEST_F(Sheets_On_Screen, StandardBoxesForceTheirValues)
{
    // DIN 1045-1: a changed gamma_c; the box "standard" (line at 38, the box
    // at 58) brings back 1.50 / 1.15, 1.30 / 1.00, 1.50 / 1.15, 1.50 / 1.15.
    Set_Check_Feature_Flags(4);
    Global_Check_Settings.gamma_c_persistent = 1.60;
    Global_Check_Settings.gamma_s_accidental = 1.10;
    Click_In_View(100, 12);
    Png("settings_din1045_changed.png");
    Click_Choice(30, 58);
    Png("settings_din1045_standard.png");
    Code(1);
    Edit_Global_Check_Settings();
    const Check_Settings_Record &s = Global_Check_Settings;
    EXPECT_DOUBLE_EQ(s.gamma_c_persistent, 1.50);
    EXPECT_DOUBLE_EQ(s.gamma_s_persistent, 1.15);
    EXPECT_DOUBLE_EQ(s.gamma_c_accidental, 1.30);
    EXPECT_DOUBLE_EQ(s.gamma_s_accidental, 1.00);
    EXPECT_DOUBLE_EQ(s.gamma_c_fatigue, 1.50);
    EXPECT_DOUBLE_EQ(s.gamma_s_earthquake, 1.15);

    // Timber, service class 3 with every standard box on: DIN 1052:2008
    // k_mod 0.50, 0.55, 0.65, 0.70, 0.90 and k_def 2.00; gamma_M 1.30,
    // 1.30, 1.00; deflection limits l/300, 150, 200, 100, 200, 100.
    Set_Check_Feature_Flags(16);
    Global_Check_Settings.service_class = 2;
    Global_Check_Settings.timber_kmod_standard = 1;
    Global_Check_Settings.timber_gamma_m_standard = 1;
    Global_Check_Settings.deflection_standard = 1;
    Global_Check_Settings.kmod[0] = 0.2;
    Global_Check_Settings.gamma_m_accidental = 1.7;
    Global_Check_Settings.deflection_limits[3] = 77;
    // The timber section (second header: the class section is open, 4 to
    // 22 and 38 to 66, so the second header starts at 66).
    Click_In_View(100, 74);
    Png("settings_timber.png");
    Code(1);
    Edit_Global_Check_Settings();
    const double kmod[5] = {0.50, 0.55, 0.65, 0.70, 0.90};
    for (int i = 0; i < 5; i++)
        EXPECT_DOUBLE_EQ(s.kmod[i], kmod[i]) << i;
    EXPECT_DOUBLE_EQ(s.k_def, 2.00);
    EXPECT_DOUBLE_EQ(s.gamma_m_persistent, 1.30);
    EXPECT_DOUBLE_EQ(s.gamma_m_earthquake, 1.30);
    EXPECT_DOUBLE_EQ(s.gamma_m_accidental, 1.00);
    const double limits[6] = {300, 150, 200, 100, 200, 100};
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(s.deflection_limits[i], limits[i]) << i;
    // Service class 1 takes 0.60 ... 1.10 and k_def 0.60.
    Global_Check_Settings.service_class = 0;
    Code(1);
    Edit_Global_Check_Settings();
    EXPECT_DOUBLE_EQ(s.kmod[4], 1.10);
    EXPECT_DOUBLE_EQ(s.k_def, 0.60);
    Keep_Pictures();
}

}  // namespace
