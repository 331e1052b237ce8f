// The object panels, the add and delete sheets and the manager's panels:
// a rule and a collective added through their sheets (numbers highest + 1,
// default names, sorting, the tree item shown, a check whose type lacks the
// calculation-mode bit listed in red and refused), deletions of each kind
// with the object shown afterwards, the switch to standard rows, the
// collective editor's columns and buttons, the generation-rule result, the
// start panel, and the shown rule redrawn after the annex's factors
// changed.  PNGs of the panels and sheets are kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "checks/annex_factors.h"
#include "checks/check_refresh.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "checks/generation_rules.h"
#include "checks/manager/object_panels.h"
#include "checks/work_lists.h"
#include "manager_fixture.h"

namespace {

using namespace manager_test;
using Strings = std::vector<std::string>;

// The add sheets stand centred on the screen: 276 x 187 pixels.
const int ADD_X1 = 1024 / 2 - 138, ADD_Y1 = 768 / 2 - 93;

class Object_Panels : public Manager_Test {
protected:
    Design_Check_Record *c1 = nullptr, *c2 = nullptr;

    void SetUp() override
    {
        Manager_Test::SetUp();
        Read_Catalogue();
        Current_Calc_Mode = 0;
    }
    static std::string Name(const char *field)
    {
        std::string s = field;
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    static Strings Rule_List(const Design_Check_Record *c)
    {
        Strings out;
        for (const Extremal_Rule_Record *r = c->rules.head; r; r = r->next)
            out.push_back(std::to_string(r->number) + " " + Name(r->name));
        return out;
    }
    static Strings Collective_List(const Design_Check_Record *c)
    {
        Strings out;
        for (const Load_Collective_Record *l = c->collectives.head; l; l = l->next)
            out.push_back(std::to_string(l->number) + " " + Name(l->name));
        return out;
    }
    // A click on a line of the add sheet's check list (two lines shown).
    static void Click_Check_Line(int line) { test_support::Push_Click(ADD_X1 + 17 + 40, ADD_Y1 + 116 + 14 * line + 8); }
    // A click into a field at the point and the text typed with Enter.
    static void Type_Into(int x, int y, const std::string &text)
    {
        test_support::Push_Click(x, y);
        for (char ch : text)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
        Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    }
    static std::vector<double> Column(int table, int column)
    {
        std::vector<double> v(static_cast<size_t>(Inquire_Tabel_Length(table)));
        Get_Doub_Column_of_Tabel(table, column, v.data(), static_cast<int>(v.size()));
        return v;
    }
    // Two actions (permanent, and variable of category A) with one load
    // case each, in the working lists the factor rows are made from.
    static void Two_Actions()
    {
        Init_Work_Actions(2);
        Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 2, 1);
        Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 2, 1);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(2);
        Add_Work_Load_Case(11, "g", 0, 0);
        Add_Work_Load_Case(12, "q", 1, 0);
        Init_Work_Imperfections(0);
        ASSERT_EQ(Finish_Work_Lists(), 1);
    }
    bool Panel_Has_Colour(int x1, int y1, int x2, int y2, int colour) const
    {
        for (int y = ORIGIN_Y + y1; y <= ORIGIN_Y + y2; ++y)
            for (int x = ORIGIN_X + x1; x <= ORIGIN_X + x2; ++x)
                if (Px_Screen_Pixel(x, y) == colour)
                    return true;
        return false;
    }
};

// A rule for the current check: number highest + 1, its default name,
// the list sorted, the new item shown and selected with its panel.
TEST_F(Object_Panels, AnExtremalRuleIsAddedSortedAndShown)
{
    c1 = Check(1, "Decke", Type(101));
    Rule(c1, 4, "vier");
    Rule(c1, 1, "eins");
    Global_Check_Settings.gamma_g_choice = 2;
    Open();
    Show_Check_Panel(c1);
    const std::string sheet = Queue_Png("add_rule_sheet.png");
    Push_Code(1);
    Add_Extremal_Rule_Sheet();
    Keep(sheet, "add_rule_sheet.png");
    EXPECT_EQ(c1->rule_count, 3);
    EXPECT_EQ(Rule_List(c1), (Strings{"1 eins", "4 vier", "5 Extremierung 5"}));
    Extremal_Rule_Record *added = c1->rules.tail;
    EXPECT_EQ(std::string(added->name), "Extremierung 5" + std::string(16, ' '));   // padded to 30
    EXPECT_EQ(added->definition, DEFINITION_STANDARD);   // no automatic rules
    EXPECT_EQ(added->variant, 1);                        // the global choice - 1
    EXPECT_EQ(added->rule, RULE_EUROCODE);
    EXPECT_EQ(added->owner, c1);
    EXPECT_EQ(Current_Extremal_Rule, added);
    EXPECT_EQ(Manager_Panels.shown_rule, added);
    EXPECT_EQ(Selected_Text(), "5: Extremierung 5");
    EXPECT_EQ(Check_Tree_Selected[SELECTED_CHECK], 1);
    EXPECT_EQ(Check_Tree_Selected[SELECTED_RULE], 5);
    Png("rule_added.png");
    // With an automatic-rule setting on, a new rule is user-defined.  The
    // number and the name typed (the first key replaces the field's text):
    // the rule is sorted in, its apostrophe stored as a backquote.
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT;
    Type_Into(ADD_X1 + 27, ADD_Y1 + 75, "2");
    Type_Into(ADD_X1 + 100, ADD_Y1 + 75, "Ost's Regel");
    Push_Code(1);
    Add_Extremal_Rule_Sheet();   // preselected: the owner of the current rule
    EXPECT_EQ(Rule_List(c1), (Strings{"1 eins", "2 Ost`s Regel", "4 vier", "5 Extremierung 5"}));
    EXPECT_EQ(c1->rules.head->next->definition, DEFINITION_USER);
    EXPECT_EQ(Selected_Text(), "2: Ost`s Regel");
    // A number beyond an int fits the field's five places: the proposed
    // number (highest 5 + 1) stays.
    Type_Into(ADD_X1 + 27, ADD_Y1 + 75, "1e300");
    Push_Code(1);
    Add_Extremal_Rule_Sheet();
    EXPECT_EQ(Rule_List(c1), (Strings{"1 eins", "2 Ost`s Regel", "4 vier", "5 Extremierung 5", "6 Extremierung 6"}));
    Undefine_Prop_Sheet();
}

// The current object is a generation rule: the first check that may take
// collectives is preselected; a check whose type lacks the bit of the
// calculation mode is listed in red and refused when chosen.
TEST_F(Object_Panels, ACollectiveGoesToACheckThatMayTakeIt)
{
    Check_Type_Record *no_collectives = Type(202);
    no_collectives->collective_modes = 0x2;   // only in calculation mode 1
    c2 = Check(1, "Riss", no_collectives);
    c1 = Check(2, "Decke", Type(101));
    Collective(c1, 3, "drei");
    Collective(c1, 1, "eins");
    Generation_Rule_Record *g = Generation(c2, 1, "alle", 4);
    static Load_Collective_Record *edited = nullptr;
    static const Check_Type_Record *edited_type = nullptr;
    Edit_New_Collective_Table = [](const Check_Type_Record *type, Load_Collective_Record *l) {
        edited = l;
        edited_type = type;
        l->members = static_cast<Collective_Member *>(std::calloc(2, sizeof(Collective_Member)));
        l->members[0] = {11, 1, 1.0, 1.35, 1.35};
        l->members[1] = {12, 1, 0.7, 1.5, 1.05};
        l->member_count = 2;
    };
    Open();
    Show_Generation_Rule_Panel(g);
    const std::string sheet = Queue_Png("add_collective_sheet.png");
    Click_Check_Line(0);                    // "1: Riss": refused, back to "2: Decke"
    Push_Code(1);
    Message_Log_Clear();
    Add_Load_Collective_Sheet();
    Keep(sheet, "add_collective_sheet.png");
    EXPECT_NE(Message_Log_Text().find("kein Lastkollektiv zugeordnet werden!"), std::string::npos);
    EXPECT_EQ(c2->collective_count, 0);
    EXPECT_EQ(c1->collective_count, 3);
    EXPECT_EQ(Collective_List(c1), (Strings{"1 eins", "3 drei", "4 Lastkollektiv 4"}));
    ASSERT_EQ(edited, c1->collectives.tail);
    EXPECT_EQ(edited_type, Type(101));
    EXPECT_EQ(edited->owner, c1);
    EXPECT_EQ(Manager_Panels.shown_collective, edited);
    EXPECT_EQ(Selected_Text(), "4: Lastkollektiv 4");
    // The editor's table: number, psi, gamma and the factor psi * gamma
    // (1.0 * 1.35 = 1.35; 0.7 * 1.5 = 1.05).
    const Check_Manager_Panels &p = Manager_Panels;
    EXPECT_EQ(Column(p.collective_table, p.collective_columns[0]), (std::vector<double>{11, 12}));
    EXPECT_EQ(Column(p.collective_table, p.collective_columns[1]), (std::vector<double>{1.0, 0.7}));
    EXPECT_EQ(Column(p.collective_table, p.collective_columns[2]), (std::vector<double>{1.35, 1.5}));
    const std::vector<double> factor = Column(p.collective_table, p.collective_columns[3]);
    ASSERT_EQ(factor.size(), 2u);
    EXPECT_DOUBLE_EQ(factor[0], 1.35);
    EXPECT_DOUBLE_EQ(factor[1], 1.05);
    Png("collective_added.png");
    Edit_New_Collective_Table = nullptr;
    Undefine_Prop_Sheet();
}

TEST_F(Object_Panels, WithoutACheckThatMayTakeARuleTheSheetSaysSo)
{
    Check_Type_Record *t = Type(202);
    t->rule_modes = 0;
    c1 = Check(1, "Riss", t);
    Open();
    Message_Log_Clear();
    Add_Extremal_Rule_Sheet();
    EXPECT_NE(Message_Log_Text().find("Extremierung zugeordnet werden kann."), std::string::npos);
    EXPECT_EQ(c1->rule_count, 0);
    // Break adds nothing.
    Check_Type_Record *u = Type(101);
    Design_Check_Record *c = Check(2, "Decke", u);
    Push_Code(2);
    Add_Load_Collective_Sheet();
    EXPECT_EQ(c->collective_count, 0);
    Undefine_Prop_Sheet();
}

// Deleting each kind: the count, the object that took its place shown; the
// last rule gives its check's panel, the only check the start panel; No
// keeps everything.
TEST_F(Object_Panels, DeletingShowsTheNextObjectOrTheOwner)
{
    c1 = Check(1, "Decke", Type(101));
    Extremal_Rule_Record *r1 = Rule(c1, 1, "eins");
    Extremal_Rule_Record *r2 = Rule(c1, 2, "zwei");
    Load_Collective_Record *l1 = Collective(c1, 1, "Wind");
    Generation_Rule_Record *g1 = Generation(c1, 1, "alle", 3);
    c2 = Check(2, "Riss", Type(202));
    Open();

    Show_Rule_Panel(r1);
    Push_Answer(0);
    checks::Delete_Current_Object();
    EXPECT_EQ(c1->rule_count, 2);

    Push_Answer(1);
    checks::Delete_Current_Object();   // r1: r2 takes its place
    EXPECT_EQ(c1->rule_count, 1);
    EXPECT_EQ(Rule_List(c1), (Strings{"2 zwei"}));
    EXPECT_EQ(Current_Extremal_Rule, r2);
    EXPECT_EQ(Selected_Text(), "2: zwei");

    Push_Answer(1);
    checks::Delete_Current_Object();   // the last rule: its check
    EXPECT_EQ(c1->rule_count, 0);
    EXPECT_EQ(Current_Check, c1);
    EXPECT_EQ(Manager_Panels.shown_check, c1);
    EXPECT_EQ(Selected_Text(), "1: Decke");
    Png("deleted_last_rule.png");

    Show_Collective_Panel(l1);
    Push_Answer(1);
    checks::Delete_Current_Object();
    EXPECT_EQ(c1->collective_count, 0);
    EXPECT_EQ(Current_Check, c1);

    Show_Generation_Rule_Panel(g1);
    Push_Answer(1);
    checks::Delete_Current_Object();
    EXPECT_EQ(c1->generation_rule_count, 0);
    EXPECT_EQ(Rows(), (Strings{"0 Nachweise", "0 1: Decke", "0 2: Riss"}));

    Show_Check_Panel(c1);
    Push_Answer(1);
    checks::Delete_Current_Object();   // the next check shown
    EXPECT_EQ(Check_List.head, c2);
    EXPECT_EQ(Current_Check, c2);
    EXPECT_EQ(Selected_Text(), "2: Riss");
    Push_Answer(1);
    checks::Delete_Current_Object();   // the only check: the start panel
    EXPECT_EQ(Check_List.head, nullptr);
    EXPECT_EQ(Current_Check, nullptr);
    EXPECT_EQ(Rows(), (Strings{"0 Nachweise"}));
    Png("deleted_only_check.png");
    Undefine_Prop_Sheet();
}

// Standard rows for a user-defined rule: rows equal to the standard ask
// nothing; differing rows ask, No keeps them user-defined, Yes replaces
// them.  EN 1990 Table A1.2(B) with the tables' start values: gamma_G,sup
// 1.35, gamma_G,inf 1.00, gamma_Q 1.50 (inf 0); psi_0 of category A 0.7.
TEST_F(Object_Panels, SwitchingToStandardRowsAsksOnlyWhenTheyDiffer)
{
    Two_Actions();
    c1 = Check(1, "Decke", Type(101));
    Extremal_Rule_Record *r = Rule(c1, 1, "eigene");
    int count = 0, rule = 0, by = 0, kind = 0, combination = 0;
    r->rows = Get_Check_Factor_Rows(c1, &count, &rule, &by, &kind, &combination);
    ASSERT_EQ(count, 2);
    r->row_count = count;
    Open();
    Show_Rule_Panel(r);
    Message_Log_Clear();
    Set_Rule_Definition(DEFINITION_STANDARD);   // equal rows
    EXPECT_EQ(Message_Log_Text().find("Soll der Tabelleninhalt"), std::string::npos);
    EXPECT_EQ(r->definition, DEFINITION_STANDARD);

    Set_Rule_Definition(DEFINITION_USER);
    r->rows[1].gamma_sup = 1.2;
    r->variant = 2;
    Push_Answer(0);
    Set_Rule_Definition(DEFINITION_STANDARD);
    EXPECT_EQ(r->definition, DEFINITION_USER);
    EXPECT_EQ(r->rows[1].gamma_sup, 1.2);

    Push_Answer(1);
    Set_Rule_Definition(DEFINITION_STANDARD);
    EXPECT_EQ(r->definition, DEFINITION_STANDARD);
    EXPECT_EQ(r->variant, 0);
    const Check_Manager_Panels &p = Manager_Panels;
    EXPECT_EQ(Column(p.rule_table, p.rule_columns[0]), (std::vector<double>{1, 2}));
    EXPECT_EQ(Column(p.rule_table, p.rule_columns[3]), (std::vector<double>{1.35, 1.5}));
    EXPECT_EQ(Column(p.rule_table, p.rule_columns[4]), (std::vector<double>{1.0, 0.0}));
    EXPECT_EQ(Column(p.rule_table, p.rule_columns[2])[1], 0.7);
    Png("rule_standard_rows.png");
    Undefine_Prop_Sheet();
}

// A characteristic rule: no psi heads, its psi columns crossed out in grey
// (140, 140, 140); a DIN 18800 rule's psi heads carry NK and HK.
TEST_F(Object_Panels, ACharacteristicRuleCrossesOutItsPsiColumns)
{
    c1 = Check(1, "Decke", Type(101));
    Extremal_Rule_Record *r = Rule(c1, 1, "charakteristisch");
    r->rule = RULE_CHARACTERISTIC;
    r->by_load_case = 1;
    r->rows = static_cast<Factor_Row *>(std::calloc(2, sizeof(Factor_Row)));
    r->rows[0] = {11, 1.0, 1.0, 1.0, 1.0};
    r->rows[1] = {12, 1.0, 1.0, 1.0, 0.0};
    r->row_count = 2;
    Open();
    Show_Rule_Panel(r);
    EXPECT_TRUE(Panel_Has_Colour(341, 267, 440, 267, Nearest_Color_Index(140, 140, 140)));
    Png("rule_characteristic.png");
    r->rule = RULE_DIN18800;
    Show_Rule_Panel(r);
    EXPECT_FALSE(Panel_Has_Colour(341, 267, 440, 267, Nearest_Color_Index(140, 140, 140)));
    Png("rule_din18800.png");
    Undefine_Prop_Sheet();
}

// The collective editor: buttons 33/34 by the neighbours, the columns by
// the table mode (mode 0: only number and name).
TEST_F(Object_Panels, TheCollectiveEditorsButtonsAndColumnsFollowTheMode)
{
    c1 = Check(1, "Decke", Type(101));
    Load_Collective_Record *first = Collective(c1, 1, "eins", {{11, 1, 1.0, 1.35, 1.35}});
    Load_Collective_Record *last = Collective(c1, 2, "zwei", {{11, 1, 1.0, 1.0, 1.0}, {12, 1, 0.5, 1.5, 0.75}});
    Open();
    const Check_Manager_Panels &p = Manager_Panels;
    auto state = [](int element) { return ActivState_of_Button_PS(element); };
    Show_Collective_Panel(first);
    EXPECT_EQ(state(p.collective_buttons[0]), 1);    // 33 next
    EXPECT_EQ(state(p.collective_buttons[1]), -1);   // 34 previous
    EXPECT_EQ(state(p.collective_number), 1);
    EXPECT_EQ(state(p.collective_name), 1);
    for (int activity : p.collective_column_activity)
        EXPECT_EQ(activity, -1);
    EXPECT_EQ(state(p.collective_buttons[5]), -1);   // 37: the mode in force
    Collective_Table_Mode = TABLE_PSI_GAMMA;
    Show_Collective_Panel(last);
    EXPECT_EQ(state(p.collective_buttons[0]), -1);
    EXPECT_EQ(state(p.collective_buttons[1]), 1);
    const std::vector<int> mode1 = {1, 1, 1, -1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p.collective_column_activity[k], mode1[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(state(p.collective_buttons[6]), -1);   // 39
    EXPECT_EQ(state(p.collective_buttons[5]), 1);    // 37
    Png("collective_panel_mode1.png");
    Collective_Table_Mode = TABLE_FACTOR_GAMMA;
    Show_Collective_Panel(last);
    const std::vector<int> mode3 = {1, -1, -1, 1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p.collective_column_activity[k], mode3[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(state(p.collective_buttons[8]), -1);   // 41
    EXPECT_EQ(Comment_of_Button_PS(p.collective_buttons[3]),
              std::string("Übersicht über alle\nLastkollektive zum\naktuellen Nachweis"));
    Undefine_Prop_Sheet();
}

// The check panel's controls: the options button only for a type with
// options, the object-mode lists per object kind (none with the argument
// flag 0x80), the selection button only for listed objects; hiding
// switches them all off.
TEST_F(Object_Panels, TheCheckPanelsControlsFollowTheType)
{
    c1 = Check(1, "Decke", Type(101));   // two object kinds: all bars, listed areas
    c2 = Check(2, "Riss", Type(202));    // no options, no object kinds
    Open();
    const Check_Manager_Panels &p = Manager_Panels;
    auto state = [](int element) { return ActivState_of_Button_PS(element); };
    Show_Check_Panel(c1);
    EXPECT_EQ(state(p.check_options), 1);
    EXPECT_EQ(state(p.object_mode_list[0]), 1);
    EXPECT_EQ(state(p.object_mode_list[1]), 1);
    EXPECT_EQ(state(p.object_mode_list[2]), 0);
    EXPECT_EQ(state(p.object_select[0]), -1);
    EXPECT_EQ(state(p.object_select[1]), 1);
    EXPECT_EQ(Stringlist_Count_PS(p.object_mode_list[1]), 3);
    EXPECT_EQ(p.object_mode[1], OBJECTS_LISTED);
    EXPECT_EQ(Check_Tree_Selected[SELECTED_CHECK], 1);
    Show_Check_Panel(c2);
    EXPECT_EQ(state(p.check_options), -1);
    EXPECT_EQ(state(p.object_mode_list[0]), 0);
    Manager_Panels.args_flags = MANAGER_ARGS_NO_OBJECT_KINDS;
    Show_Check_Panel(c1);
    EXPECT_EQ(state(p.object_mode_list[0]), 0);
    EXPECT_EQ(state(p.check_number), 1);
    Hide_Check_Panel();
    for (int element : {p.check_number, p.check_name, p.check_active, p.check_options, p.check_annotation})
        EXPECT_EQ(state(element), 0);
    EXPECT_EQ(Current_Check, nullptr);
    EXPECT_EQ(p.shown_check, nullptr);
    Undefine_Prop_Sheet();
}

// The generation rule's result line and the start panel's lines.
TEST_F(Object_Panels, GenerationResultAndTheStartPanel)
{
    Open();
    Show_Instruction_Panel();
    EXPECT_FALSE(Panel_Has_Colour(340, 210, 590, 252, BLACK_CI));   // no checks: three lines only
    Png("start_panel_empty.png");
    Undefine_Prop_Sheet();

    c1 = Check(1, "Decke", Type(101));
    Generation_Rule_Record *none = Generation(c1, 1, "leer", 0);
    Generation_Rule_Record *many = Generation(c1, 2, "viele", 0);
    int limit = 0;
    Get_Generation_Limits(&limit, nullptr, nullptr, nullptr);
    ASSERT_GT(limit, 0);
    many->found = -(limit + 1);
    Open();
    Show_Instruction_Panel();
    EXPECT_TRUE(Panel_Has_Colour(340, 210, 590, 252, BLACK_CI));
    Png("start_panel.png");
    Show_Generation_Rule_Panel(none);
    EXPECT_FALSE(Panel_Has_Colour(413, 259, 600, 275, RED_CI));
    Png("generation_rule_none_found.png");
    Show_Generation_Rule_Panel(many);
    EXPECT_TRUE(Panel_Has_Colour(413, 259, 600, 275, RED_CI));
    EXPECT_EQ(Check_Tree_Selected[SELECTED_GENERATION], 2);
    Png("generation_rule_too_many.png");
    Undefine_Prop_Sheet();
}

// The annex applied while a rule is shown: its panel shows the rows the
// refresh made.  The tables are first raised to gamma_G,sup 1.5, the
// German annex brings DIN EN 1990/NA Table NA.A.1.2(B) back: 1.35 / 1.00,
// gamma_Q 1.5.  With no rule shown nothing is drawn.  The redraw is the
// manager's, installed as the manager installs it on entry.
TEST_F(Object_Panels, TheShownRuleIsRedrawnAfterTheAnnexApplied)
{
    Install_Shown_Rule_Redraw(Redraw_Shown_Rule);
    Two_Actions();
    c1 = Check(1, "Decke", Type(101));
    Extremal_Rule_Record *r = Rule(c1, 1, "Standard");
    r->definition = DEFINITION_STANDARD;
    for (Gamma_Row &row : Load_Factor_Tables.gamma)
        for (double &v : row.value)
            if (v == 1.35)
                v = 1.5;
    Refresh_Checks();
    ASSERT_EQ(r->row_count, 2);
    Open();
    Show_Rule_Panel(r);
    const Check_Manager_Panels &p = Manager_Panels;
    EXPECT_EQ(Column(p.rule_table, p.rule_columns[3]), (std::vector<double>{1.5, 1.5}));
    setenv("DATA", test_support::Install_Dir().c_str(), 1);
    setenv("EXEC", test_support::Scratch_Dir("panels_exec").c_str(), 1);
    setenv("DRAM", test_support::Scratch_Dir("panels_dram").c_str(), 1);
    Reset_Annex_State_For_Tests();
    Apply_EC0_Factors();
    EXPECT_EQ(Column(p.rule_table, p.rule_columns[3]), (std::vector<double>{1.35, 1.5}));
    EXPECT_EQ(Column(p.rule_table, p.rule_columns[4]), (std::vector<double>{1.0, 0.0}));
    EXPECT_EQ(Manager_Panels.shown_rule, r);
    Png("rule_after_annex.png");

    // No rule shown: the start panel stays as it is.
    Show_Instruction_Panel();
    const int before = Px_Screen_Pixel(ORIGIN_X + 300, ORIGIN_Y + 300);
    for (Gamma_Row &row : Load_Factor_Tables.gamma)
        for (double &v : row.value)
            if (v == 1.35)
                v = 1.5;
    Apply_EC0_Factors();
    EXPECT_EQ(Manager_Panels.shown_rule, nullptr);
    EXPECT_EQ(Current_Extremal_Rule, nullptr);
    EXPECT_FALSE(Panel_Has_Colour(270, 262, 590, 420, BLACK_CI));   // below the start panel's hints
    EXPECT_EQ(Px_Screen_Pixel(ORIGIN_X + 300, ORIGIN_Y + 300), before);
    Redraw_Current_Extremal_Rule();
    EXPECT_EQ(Current_Extremal_Rule, nullptr);
    Reset_Annex_State_For_Tests();
    Undefine_Prop_Sheet();
}

}  // namespace
