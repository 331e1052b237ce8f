// The reactions of the action panel: the duration class that follows type
// and category with and without the snow variant, the boxes for special and
// earthquake loads per display norm, the help boxes; the renumbering dialog
// driven by scripted clicks, with its edge cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/manager/action_tree.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/panel_reactions.h"
#include "actions/manager/property_panels.h"
#include "structure_fixture.h"
#include "tests/test_support.h"

namespace {

using namespace actions_test;

int snow_variant = 0;
int Snow() { return snow_variant; }
int Three_Checks() { return 3; }

class Reactions : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        snow_variant = 0;
        Install_Check_Manager_Hooks(Snow, Three_Checks);
        Set_Show_Duration_Class(1);
        Set_Show_Fatigue(1);
        Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
        Manager_Dialog.origin_x = 72;
        Define_Action_Panel(72, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        Install_Check_Manager_Hooks(nullptr, nullptr);
        Structure_Test::TearDown();
    }
};

TEST_F(Reactions, TheDurationClassFollowsTypeAndCategory)
{
    Action_Record *a = Add_Action(1, "Nutzlast", ACTION_VARIABLE, PSI_DWELLINGS);
    a->duration_auto = 1;
    a->duration_class = DURATION_MEDIUM;
    Show_Action_Panel(a);
    // (type, category) -> class, without and with the snow variant.
    struct Case {
        int type, category, plain, snow;
    } cases[] = {
        {ACTION_VARIABLE, PSI_STORAGE, DURATION_LONG, DURATION_LONG},
        {ACTION_VARIABLE, PSI_SNOW, DURATION_SHORT, DURATION_MEDIUM},
        {ACTION_VARIABLE, PSI_WIND, DURATION_SHORT, DURATION_SHORT},
        {ACTION_VARIABLE, PSI_ROOFS, DURATION_SHORT, DURATION_SHORT},
        {ACTION_VARIABLE, PSI_SETTLEMENT, DURATION_PERMANENT, DURATION_PERMANENT},
        {ACTION_VARIABLE, PSI_DWELLINGS, DURATION_MEDIUM, DURATION_MEDIUM},
        {ACTION_CONSTRAINT, PSI_SETTLEMENT, DURATION_PERMANENT, DURATION_PERMANENT},
        {ACTION_CONSTRAINT, PSI_TEMPERATURE, DURATION_MEDIUM, DURATION_MEDIUM},
        {ACTION_PERMANENT, PSI_OTHER, DURATION_PERMANENT, DURATION_PERMANENT},
        {ACTION_LIQUID_OR_MACHINE, PSI_OTHER, DURATION_PERMANENT, DURATION_PERMANENT},
        {ACTION_PRESTRESS, PSI_OTHER, DURATION_PERMANENT, DURATION_PERMANENT},
        {ACTION_ACCIDENTAL, PSI_OTHER, DURATION_INSTANTANEOUS, DURATION_INSTANTANEOUS},
        {ACTION_EARTHQUAKE, PSI_OTHER, DURATION_INSTANTANEOUS, DURATION_INSTANTANEOUS},
    };
    display_norm = 3;   // no boxes
    for (int variant : {0, 1}) {
        snow_variant = variant;
        for (const Case &c : cases) {
            // The category first (under the old type), then the type.
            Action_Panel.psi_category = c.category;
            On_Action_Category_Changed();
            Action_Panel.type_code = c.type;
            On_Action_Type_Changed();
            // A type left as it is changes nothing: derive again through
            // the category when only it changed.
            Action_Panel.psi_category = c.category == PSI_OTHER ? PSI_DWELLINGS : PSI_OTHER;
            On_Action_Category_Changed();
            Action_Panel.psi_category = c.category;
            On_Action_Category_Changed();
            EXPECT_EQ(a->type_code, c.type);
            EXPECT_EQ(a->psi_category, c.category);
            EXPECT_EQ(a->duration_class, variant ? c.snow : c.plain)
                << c.type << "/" << c.category << " snow " << variant;
            EXPECT_EQ(Action_Panel.duration_class, a->duration_class);
            EXPECT_EQ(ActivState_of_Button_PS(Action_Panel.duration_list), -1);
        }
    }
    EXPECT_EQ(Manager_Settings.last_category, a->psi_category);
    EXPECT_TRUE(Message_Log().empty());
    // Auto off: the list becomes editable and the class stays as chosen.
    Action_Panel.duration_auto = 0;
    On_Duration_Auto_Changed();
    EXPECT_EQ(a->duration_auto, 0);
    EXPECT_EQ(ActivState_of_Button_PS(Action_Panel.duration_list), 1);
    Action_Panel.duration_class = DURATION_LONG;
    On_Duration_Class_Changed();
    EXPECT_EQ(a->duration_class, DURATION_LONG);
    Action_Panel.type_code = ACTION_VARIABLE;
    On_Action_Type_Changed();
    EXPECT_EQ(a->duration_class, DURATION_LONG);
    // Auto on again: derived at once (variable, other: medium).
    Action_Panel.duration_auto = 1;
    On_Duration_Auto_Changed();
    EXPECT_EQ(a->duration_class, DURATION_MEDIUM);
    Action_Panel.fatigue_flag = 0;
    On_Fatigue_Changed();
    EXPECT_EQ(a->fatigue_flag, 0);
}

TEST_F(Reactions, SpecialAndEarthquakeLoadsAreExplainedUnderTheNewNorms)
{
    Action_Record *a = Add_Action(1, "A", ACTION_VARIABLE, PSI_OTHER);
    const std::string special = "Sonderlasten sind der Untersuchung\nvon Katastrophenzuständen vorbehalten!\n \n"
                                "Werden Sonderlasten bei Lastkollektiven\noder Extremalbildungsvorschriften auf-\n"
                                "geführt, so bewirken sie bei Anwendung\nder neuen Normen automatisch eine\n"
                                "außergewöhnliche Bemessungssituation!\n";
    const std::string quake = "Erdbebenlasten sind der Untersuchung\nvon Erdbeben vorbehalten!\n \n"
                              "Werden Erdbebenlasten bei Lastkollektiven\noder Extremalbildungsvorschriften auf-\n"
                              "geführt, so bewirken sie bei Anwendung\nder neuen Normen automatisch eine\n"
                              "Erdbebenbemessungssituation!\n";
    for (int norm = 0; norm <= 5; ++norm) {
        display_norm = norm;
        for (int type : {ACTION_ACCIDENTAL, ACTION_EARTHQUAKE}) {
            a->type_code = ACTION_VARIABLE;
            Show_Action_Panel(a);
            Message_Log_Clear();
            Action_Panel.type_code = type;
            On_Action_Type_Changed();
            const std::string expected = norm <= 2 ? (type == ACTION_ACCIDENTAL ? special : quake) : "";
            EXPECT_EQ(Message_Log_Text(), expected) << "norm " << norm << " type " << type;
            if (norm <= 2) {
                EXPECT_EQ(Message_Log()[0].title, "");
                EXPECT_EQ(Message_Log()[0].symbol, 2);
            }
        }
    }
    // Without a current action nothing happens.
    Hide_Action_Panel();
    Message_Log_Clear();
    Action_Panel.type_code = ACTION_EARTHQUAKE;
    On_Action_Type_Changed();
    EXPECT_TRUE(Message_Log().empty());
    Show_Fatigue_Help();
    Show_Duration_Class_Help();
    ASSERT_EQ(Message_Log().size(), 2u);
    EXPECT_EQ(Message_Log()[0].title, "Ermüdungsrelevanz nach Eurocode 2");
    EXPECT_EQ(Message_Log()[1].title, "Klasse der Lasteinwirkungsdauer");
    EXPECT_EQ(Message_Log()[1].lines.back(), "Klasse der Lasteinwirkungsdauer (KLED) zu.");
}

// The renumbering dialog: 313 x 232 around the screen centre, top-left
// (355, 268); its boxes at (104, 123 + 19 i).
const int RX = 512 - 157, RY = 384 - 116;
void Untick(int i) { test_support::Push_Click(RX + 104 + 4, RY + 123 + 19 * i); }

TEST_F(Reactions, RenumberingFollowsTheTreeOrder)
{
    // A1 with folder F (sub-folder G), L1 in F, L2 in G, L3 without folder;
    // A2 numbered 7 with L4; L5 without action; two imperfections.
    Action_Record *a1 = Add_Action(5, "A1", ACTION_PERMANENT, PSI_OTHER);
    Action_Record *a2 = Add_Action(7, "A2", ACTION_VARIABLE, PSI_OTHER);
    Load_Case_Folder_Record *f = Add_Folder("F", FOLDER_ADDITIVE, a1, nullptr);
    Load_Case_Folder_Record *g = Add_Folder("G", FOLDER_ADDITIVE, a1, f);
    Load_Case_Record *l1 = Add_Load_Case(11, "L1", a1, 1, 1, f);
    Load_Case_Record *l2 = Add_Load_Case(12, "L2", a1, 1, 1, g);
    Load_Case_Record *l3 = Add_Load_Case(13, "L3", a1, 1, 1, nullptr);
    Load_Case_Record *l4 = Add_Load_Case(3, "L4", a2, 1, 1, nullptr);
    Load_Case_Record *l5 = Add_Load_Case(2, "L5", nullptr, 1, 1, nullptr);
    Imperfection_Record *m1 = Add_Imperfection(9, "M1", IMPERFECTION_MANUAL);
    Imperfection_Record *m2 = Add_Imperfection(4, "M2", IMPERFECTION_MANUAL);
    Build_Action_Tree(1);
    // Only the load cases: the action and imperfection numbers stay.
    Untick(0);
    Untick(2);
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, test_support::Scratch_Dir("reactions") + "/renumber.png"});
    Queue_Push({EVENT_CODE, 0, 0, 1, ""});
    Renumber_Objects();
    EXPECT_EQ(l2->number, 1);
    EXPECT_EQ(l1->number, 2);
    EXPECT_EQ(l3->number, 3);
    EXPECT_EQ(l4->number, 4);
    EXPECT_EQ(l5->number, 5);
    EXPECT_EQ(a1->number, 5);
    EXPECT_EQ(a2->number, 7);
    EXPECT_EQ(m1->number, 9);
    // The load-case list is sorted by the new numbers; the tree rebuilt.
    EXPECT_EQ(Load_Cases.first, l2);
    EXPECT_EQ(Load_Cases.last, l5);
    ASSERT_NE(Action_Tree_View, nullptr);
    EXPECT_NE(l5->tree_item, nullptr);
    // Everything ticked.
    Queue_Push({EVENT_CODE, 0, 0, 1, ""});
    Renumber_Objects();
    EXPECT_EQ(a1->number, 1);
    EXPECT_EQ(a2->number, 2);
    EXPECT_EQ(m1->number, 1);
    EXPECT_EQ(m2->number, 2);
    EXPECT_EQ(l2->number, 1);
    // Cancelled: nothing changes.
    a1->number = 30;
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});
    Renumber_Objects();
    EXPECT_EQ(a1->number, 30);
}

TEST_F(Reactions, AnEmptyKindCannotBeTicked)
{
    Action_Record *a = Add_Action(4, "A", ACTION_PERMANENT, PSI_OTHER);
    // No load cases and no imperfections: their boxes are greyed and
    // unticked; a click on them changes nothing.
    Untick(1);
    Queue_Push({EVENT_CODE, 0, 0, 1, ""});
    Renumber_Objects();
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(Load_Cases.count, 0);
}

}  // namespace
