// The check-type sheets: the description's texts with their
// normalisations, the selection tree of the catalogue fixture picked by
// scripted clicks (a folder opened, a type chosen, its description), the
// options sheet with its enabling chain (check boxes, a radio group) and
// the manager's type panel.  PNGs of each sheet are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/manager/check_type_sheets.h"
#include "checks/factor_tables.h"
#include "checks/manager/object_panels.h"
#include "dialog/view.h"
#include "manager_fixture.h"

namespace {

using namespace manager_test;
using Strings = std::vector<std::string>;

class Type_Sheets : public Manager_Test {
protected:
    void SetUp() override
    {
        Manager_Test::SetUp();
        Read_Catalogue();
    }
    // The painted rows' texts.
    static Strings Painted()
    {
        Strings out;
        for (const Type_Tree_Node *n : Painted_Type_Rows()) {
            std::string text = n->text;   // a type's name keeps the blanks of its field
            text.erase(text.find_last_not_of(' ') + 1);
            out.push_back(text);
        }
        return out;
    }
    // A click on the painted row of the type-selection sheet (centred on the
    // screen): the view's content starts 39 pixels below and 8 right of the
    // sheet's corner, row i's text at content y 43 + 14 i.
    static void Click_Row(int row)
    {
        const int x1 = NPIXEL_X / 2 - 295, y1 = NPIXEL_Y / 2 - 193;
        test_support::Push_Click(x1 + 8 + 120, y1 + 39 + 43 + 14 * row - 4);
    }
};

// The description's texts; a value outside a table is normalised in the
// type as the description leaves it.
TEST_F(Type_Sheets, DescriptionTextsAndTheirNormalisations)
{
    struct Case {
        int material, rule_modes, collective_modes, kind, combination, rule, options, calc;
        Strings texts;   // material, extremal, collective, kind, combination, rule, options, calc mode
        int material_after, kind_after, combination_after;
    };
    Current_Calc_Mode = 0;   // bit 0 of the modes
    const std::vector<Case> cases = {
        {5,
         1,
         1,
         1,
         0,
         2,
         3,
         1,
         {"Stahlbeton und Holz", "Extremierungen erlaubt", "Lastkollektive erlaubt", "Tragfähigkeitsnachweis", "",
          "Eurocode", "einstellbar", "lineare Schnittgrößenberechnung"},
         5,
         1,
         0},
        {8,
         1,
         0,
         2,
         8,
         8,
         0,
         2,
         {"benutzerdefinierte Materialien", "Extremierungen erforderlich", "Lastkollektive nicht möglich",
          "Gebrauchstauglichkeitsnachweis", "nicht-häufig", "charakteristisch", "keine",
          "nichtlineare Schnittgrößenberechnung"},
         8,
         2,
         8},
        {99,
         2,
         1,
         2,
         9,
         33,
         0,
         3,
         {"alle Materialien", "Extremierungen nicht möglich", "Lastkollektive erforderlich",
          "Gebrauchstauglichkeitsnachweis", "frei wählbar", "einstellbar", "keine", "keine Angaben"},
         63,
         2,
         7},
        // A kind 7 gives no kind text and becomes 0.
        {16,
         0,
         0,
         7,
         9,
         16,
         0,
         0,
         {"Stahlbeton (Brückenbau)", "Extremierungen nicht möglich", "Lastkollektive nicht möglich", "", "", "DIN 1072",
          "keine", "keine Angaben"},
         16,
         0,
         9},
    };
    for (const Case &c : cases) {
        Check_Type_Record t{};
        t.material = c.material;
        t.rule_modes = c.rule_modes;
        t.collective_modes = c.collective_modes;
        t.check_kind = c.kind;
        t.combination = c.combination;
        t.rule = c.rule;
        t.option_count = c.options;
        t.calc_mode = c.calc;
        const Check_Type_Texts x = Describe_Type_Texts(&t);
        EXPECT_EQ(
            (Strings{x.material, x.extremal, x.collective, x.kind, x.combination, x.rule, x.options, x.calc_mode}),
            c.texts);
        EXPECT_EQ(t.material, c.material_after);
        EXPECT_EQ(t.check_kind, c.kind_after);
        EXPECT_EQ(t.combination, c.combination_after);
    }
}

TEST_F(Type_Sheets, DescribeByIndexAmongTheFilteredTypes)
{
    EXPECT_EQ(Filtered_Check_Type(1)->type_id, 202);
    EXPECT_EQ(Filtered_Check_Type(7)->type_id, 101);   // past the end: the first
    Check_Type_Filter = [](int id) { return id != 101 ? 1 : 0; };
    EXPECT_EQ(Filtered_Check_Type(0)->type_id, 202);
    EXPECT_EQ(Filtered_Check_Type(1)->type_id, 303);
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Beschreibung", 10, 1);
    Activate_Prop_Sheet();
    Describe_Check_Type(120, 120, 480, 380, 0);   // type 202: with its combination row
    Png("type_description_202.png");
    Undefine_Prop_Sheet();
}

// Every type of the catalogue: each bold label, measured by the layer,
// ends left of the value column, and on the screen the gap between them
// is background; the column stays at 75 or right of it.
TEST_F(Type_Sheets, LabelsEndLeftOfTheirValues)
{
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Beschreibung", 10, 1);
    Activate_Prop_Sheet();
    const int x1 = 120, y1 = 120, background = GetQVSColor(-1);
    int index = 0, serviceability = 0;
    for (const Check_Type_Record *t = Check_Type_List.head; t; t = t->next, index++) {
        Check_Type_Record *type = Filtered_Check_Type(index);
        ASSERT_EQ(type, t);
        const Type_Description_Layout layout = Lay_Out_Type_Description(type);
        EXPECT_GE(layout.value_x, 75);
        serviceability += type->check_kind == LIMIT_SERVICEABILITY;
        Describe_Check_Type(x1, y1, 480, 380, index);
        int labels = 0;
        for (const Type_Description_Line &l : layout.lines) {
            if (!l.label)
                continue;
            labels++;
            int right = 0;
            Pop_RFont(TYPE_LABEL_FONT);
            pxQTxX(l.label, -1, nullptr, &right);
            Push_RFont();
            EXPECT_LT(right, layout.value_x) << t->type_id << " " << l.label;
            for (int x = x1 + right + 1; x < x1 + layout.value_x; x++)
                for (int y = y1 + l.dy - 11; y <= y1 + l.dy + 3; y++)
                    ASSERT_EQ(Px_Screen_Pixel(x, y), background) << t->type_id << " " << l.label << " at " << x - x1;
        }
        EXPECT_EQ(labels, type->check_kind == LIMIT_SERVICEABILITY ? 8 : 7) << t->type_id;
    }
    EXPECT_GE(index, 3);
    EXPECT_GE(serviceability, 1);   // the KOMBINATION line is among them
    Undefine_Prop_Sheet();
}

// The selection tree: a folder opens and closes on each click and never
// enables OK; a type shows its description; OK gives the chosen type.
TEST_F(Type_Sheets, TheSelectionTreeOpensAFolderAndChoosesAType)
{
    // Rows at the start: the folders closed.
    Click_Row(1);                      // "Sonstige": opened
    Click_Row(0);                      // "Stahlbeton": opened, its types above "Sonstige"
    const std::string opened = Queue_Png("type_tree_folders_open.png");
    Click_Row(1);                      // type 101
    const std::string chosen = Queue_Png("type_tree_type_chosen.png");
    Push_Code(1);
    const Check_Type_Record *type = Choose_Check_Type();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->type_id, 101);
    EXPECT_EQ(Painted(), (Strings{"Stahlbeton", "Biegung mit Längskraft", "Rissbreite", "Sonstige", "Freier Nachweis",
                                  "????????"}));
    Keep(opened, "type_tree_folders_open.png");
    Keep(chosen, "type_tree_type_chosen.png");

    // A folder selected: OK is not enabled (the code operates nothing), the
    // folder closes again.
    Click_Row(3);                      // "Sonstige" closed
    Push_Code(1);
    Push_Code(2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Choose_Check_Type(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("code 1 operates no control"), std::string::npos);
    EXPECT_EQ(Painted(), (Strings{"Stahlbeton", "Biegung mit Längskraft", "Rissbreite", "Sonstige"}));
    EXPECT_EQ(Selected_Type_Node->type_id, 0);
    // The node 999 has no type: OK gives nothing; break gives nothing.
    Click_Row(3);
    Click_Row(5);
    Push_Code(1);
    EXPECT_EQ(Choose_Check_Type(), nullptr);
    EXPECT_EQ(Selected_Type_Node->type_id, 999);
    Click_Row(1);
    Push_Code(2);
    EXPECT_EQ(Choose_Check_Type(), nullptr);
}

// The enabling chain of type 101: option 2 is enabled by option 1, the
// second radio button by option 2; an enabler naming no option enables,
// a cycle disables.
TEST_F(Type_Sheets, OptionActivitiesFollowTheEnablingChain)
{
    const Check_Type_Record *t = Type(101);
    ASSERT_EQ(t->option_count, 6);
    struct Case {
        std::vector<int> values;
        std::vector<int> activity;
    };
    const std::vector<Case> cases = {
        {{1, 0, 1, 1, 0, 0}, {1, 1, 1, -1, 1, 1}},
        {{1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 1}},
        {{0, 1, 1, 1, 0, 0}, {1, -1, 1, -1, 1, 1}},   // the chain: off with its first link
    };
    for (const Case &c : cases) {
        int values[CHECK_OPTION_SLOTS] = {};
        for (size_t i = 0; i < c.values.size(); ++i)
            values[i] = c.values[i];
        EXPECT_EQ(Option_Activities(t, values), c.activity);
    }
    EXPECT_EQ(Option_Activities(Type(303), Type(303)->options[0].default_value ? nullptr : nullptr),
              (std::vector<int>{1}));   // its enabler 9 names no option
    Check_Type_Record cycle = *t;
    cycle.options[0].enabled_by = 4;   // 1 -> 4 -> 2 -> 1
    int values[CHECK_OPTION_SLOTS] = {1, 1, 1, 1};
    EXPECT_EQ(Option_Activities(&cycle, values)[0], -1);
    EXPECT_EQ(Radio_Group_Slot(t, 3), 2);
}

// The options sheet of a check of type 101 scripted: the chain switched
// on and off, a radio chosen; OK keeps what was changed and nothing else,
// break keeps everything.
TEST_F(Type_Sheets, TheOptionsSheetEditsTheChainAndKeepsTheRest)
{
    const Check_Type_Record *t = Type(101);
    int values[CHECK_OPTION_SLOTS] = {1, 0, 1, 7, 0, 0};   // slot 3 holds a value of its own
    const std::string start = Queue_Png("options_start.png");
    Push_Code(2);                       // option 2 on: the second radio button active
    const std::string chain = Queue_Png("options_chain_on.png");
    Push_Code(4);                       // the second radio button: the group's value 2
    Push_Code(1);                       // option 1 off: option 2 and the second radio greyed
    const std::string off = Queue_Png("options_chain_off.png");
    Push_Code(999);
    Edit_Check_Options(t, values);
    EXPECT_EQ((std::vector<int>(values, values + 6)), (std::vector<int>{0, 1, 2, 2, 0, 0}));
    Keep(start, "options_start.png");
    Keep(chain, "options_chain_on.png");
    Keep(off, "options_chain_off.png");

    // An unedited sheet confirmed keeps every value, slot 3's own too.
    int kept[CHECK_OPTION_SLOTS] = {1, 0, 1, 7, 0, 0};
    Push_Code(999);
    Edit_Check_Options(t, kept);
    EXPECT_EQ((std::vector<int>(kept, kept + 6)), (std::vector<int>{1, 0, 1, 7, 0, 0}));
    // Break keeps everything.
    Push_Code(1);
    Push_Code(1000);
    Edit_Check_Options(t, kept);
    EXPECT_EQ(kept[0], 1);

    // A type without options says so.
    Message_Log_Clear();
    Edit_Check_Options(Type(202), kept);
    EXPECT_NE(Message_Log_Text().find("Nachweis sind keine optionalen"), std::string::npos);
}

// The type panel of the manager for an active and an inactive check.
TEST_F(Type_Sheets, TheTypePanelOfTheCurrentCheck)
{
    Design_Check_Record *c = Check(1, "Decke", Type(101));
    c->option_value[1] = 1;
    c->option_value[2] = 2;   // the second radio button selected
    Design_Check_Record *d = Check(2, "Riss", Type(202));
    d->flags = 0;
    Open();
    Show_Check_Panel(c);
    Png("type_panel_101.png");
    View_Set_Scroll_Fraction(Manager_Panels.type_view, 0.0, 1.0);
    View_Finish(Manager_Panels.type_view);
    Png("type_panel_101_options.png");
    Show_Check_Panel(d);
    Png("type_panel_inactive_202.png");
    // The deactivation line in red: some red pixel in the view's first rows.
    bool red = false;
    for (int y = ORIGIN_Y + 198; y < ORIGIN_Y + 215 && !red; ++y)
        for (int x = ORIGIN_X + 280; x < ORIGIN_X + 500 && !red; ++x)
            red = Px_Screen_Pixel(x, y) == RED_CI;
    EXPECT_TRUE(red);
    Undefine_Prop_Sheet();
}

}  // namespace
