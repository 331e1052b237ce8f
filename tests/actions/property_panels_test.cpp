// The property panels: the choice texts under every display norm, the
// widgets made hidden with the settings' optional rows, the group-mode and
// folder-kind lists with their first selection, the folder choice lists
// (own action only, the excluded folder and its subtree left out, a
// host-made cycle, the 2950-byte cut) and the ordering by number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/manager/property_panels.h"
#include "structure_fixture.h"

namespace {

using namespace actions_test;

class Panels : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        Reset_Property_Panels();
        Gui_Reset();
        Init_Grafik_Mode();
        Define_Prop_Sheet(0, 0, 1000, 700, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
    }
    void TearDown() override
    {
        Reset_Property_Panels();
        Gui_Reset();
        Structure_Test::TearDown();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const auto &text : Action_Choice_Texts)
            t.push_back(text);
        return t;
    }
};

TEST_F(Panels, ChoiceTextsFollowTheDisplayNorm)
{
    const std::string b = " ";
    const std::vector<std::string> types_0 = {
        "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
        "Zwang",           "Vorspannung",          "Sonderlast",
        "Erdbeben"};
    display_norm = 0;
    Set_Action_Choice_Texts(0);
    std::vector<std::string> t = Texts();
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 7), types_0);
    EXPECT_EQ(t[7], "Nutzlast: Wohn-, Büroräume");
    EXPECT_EQ(t[16], "Baugrundsetzung");
    EXPECT_EQ(t[17], "sonstige Einwirkungen");
    // Norm 1: categories 1, 2, 3, 7, 8, 11 only, the first three with "- ".
    display_norm = 1;
    Set_Action_Choice_Texts(0);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"ständige Lasten", "veränderliche Lasten", b, b, b, "Sonderlast", b,
                                        "- Wohn-, Büroräume", "- Versammlungs-, Verkaufsräume", "- Lagerräume", b, b, b,
                                        "Schneelasten", "Windlasten", b, b, "sonstige Einwirkungen"}));
    // Norm 3: permanent, variable and constraint; every category blank.
    display_norm = 3;
    Set_Action_Choice_Texts(0);
    t = Texts();
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 7),
              (std::vector<std::string>{"ständige Lasten", "veränderliche Lasten", b, "Zwang", b, b, b}));
    for (int i = 7; i < ACTION_CHOICE_COUNT; ++i)
        EXPECT_EQ(t[static_cast<size_t>(i)], b) << i;
    const std::vector<std::string> norm_3 = t;
    // Norms 2, 4, 5 by their types; a norm above 5 (or below 0) keeps the texts.
    display_norm = 2;
    Set_Action_Choice_Texts(0);
    EXPECT_EQ(Texts()[5], "Sonderlast");
    EXPECT_EQ(Texts()[3], b);
    display_norm = 4;
    Set_Action_Choice_Texts(0);
    EXPECT_EQ(Texts()[5], b);
    display_norm = 5;
    Set_Action_Choice_Texts(0);
    EXPECT_EQ(Texts()[4], "Vorspannung");
    EXPECT_EQ(Texts()[5], "Sonderlast");
    EXPECT_EQ(Texts()[13], b);
    display_norm = 3;
    Set_Action_Choice_Texts(0);
    for (int norm : {6, 7, -1}) {
        display_norm = norm;
        Set_Action_Choice_Texts(0);
        EXPECT_EQ(Texts(), norm_3) << norm;
    }
}

TEST_F(Panels, EveryWidgetIsMadeHiddenAndTheSettingsAddTheOptionalRows)
{
    Define_Action_Panel(72, 0);
    EXPECT_EQ(Action_Panel.fatigue_box, 0);
    EXPECT_EQ(Action_Panel.duration_list, 0);
    for (int h : Action_Panel.type_buttons)
        EXPECT_EQ(ActivState_of_Button_PS(h), 0);
    for (int h : Action_Panel.choice_texts) {
        EXPECT_NE(h, 0);
        EXPECT_EQ(ActivState_of_Button_PS(h), 0);
    }
    EXPECT_EQ(ActivState_of_Button_PS(Action_Panel.name_field), 0);
    Undefine_Prop_Sheet();

    Define_Prop_Sheet(0, 0, 1000, 700, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
    Set_Show_Fatigue(1);
    Set_Show_Duration_Class(1);
    Define_Action_Panel(72, 0);
    EXPECT_NE(Action_Panel.fatigue_box, 0);
    EXPECT_NE(Action_Panel.fatigue_help, 0);
    EXPECT_NE(Action_Panel.duration_auto_box, 0);
    ASSERT_NE(Action_Panel.duration_list, 0);
    EXPECT_EQ(Stringlist_Count_PS(Action_Panel.duration_list), 5);
    EXPECT_EQ(ActivState_of_Button_PS(Action_Panel.duration_help), 0);
    EXPECT_STREQ(Duration_Class_Text(4), "sehr kurz");
    EXPECT_EQ(Duration_Class_Text(5), nullptr);
    EXPECT_EQ(Current_Action, nullptr);
}

TEST_F(Panels, ListsOfModesAndKindsStartAtTheLastShownValue)
{
    const int modes[4] = {1, 2, 999, 7};
    const int kinds[4] = {0, 2, 999, 5};
    Set_Panel_Choice_Lists(modes, 4, kinds, 4);
    Manager_Settings.last_group_mode = 999;
    Manager_Settings.last_folder_kind = 2;
    Define_Load_Case_Panel(72, 0);
    Define_Folder_Panel(72, 0);
    EXPECT_EQ(Stringlist_Count_PS(Load_Case_Panel.group_mode_list), 4);
    EXPECT_EQ(Load_Case_Panel.group_mode_choice, 2);
    EXPECT_EQ(Stringlist_Count_PS(Folder_Panel.kind_list), 4);
    EXPECT_EQ(Folder_Panel.kind_choice, 1);
    EXPECT_EQ(Stringlist_Count_PS(Folder_Panel.bridge_type_list), BRIDGE_TYPE_COUNT);
    // A last value not in the list selects nothing.
    Manager_Settings.last_group_mode = 3;
    Define_Load_Case_Panel(72, 0);
    EXPECT_EQ(Load_Case_Panel.group_mode_choice, -1);
    const std::vector<std::pair<int, std::string>> mode_texts = {
        {1, "additiv"}, {2, "alternativ"}, {999, "aufteilen"}, {7, "?????"}, {-1, "?????"}};
    for (const auto &[mode, text] : mode_texts)
        EXPECT_EQ(Group_Mode_Text(mode), text) << mode;
    const std::vector<std::pair<int, std::string>> kind_texts = {{0, "allgemein additiv"},
                                                                 {1, "allgemein alternativ"},
                                                                 {2, "brückenbauspezifisch"},
                                                                 {999, "aufteilen"},
                                                                 {5, "?????"}};
    for (const auto &[kind, text] : kind_texts)
        EXPECT_EQ(Folder_Kind_Choice_Text(kind), text) << kind;
    // The letter texts stand beside their radio buttons, all hidden.
    for (int h : Load_Case_Panel.letter_texts)
        EXPECT_EQ(ActivState_of_Button_PS(h), 0);
}

TEST_F(Panels, FolderChoicesOfferTheActionsFoldersOutsideTheExcludedOne)
{
    Small_Structure s = Build_Small_Structure();
    // F4 inside F2 inside F1; F3 a top folder of A2; F5 of A1.
    Load_Case_Folder_Record *f4 = Add_Folder("Spur 1a", FOLDER_ADDITIVE, s.a2, s.f2);
    Load_Case_Folder_Record *f5 = Add_Folder("Fremd", FOLDER_ADDITIVE, s.a1, nullptr);
    Define_Load_Case_Panel(72, 0);
    const int list = Load_Case_Panel.folder_list;
    Fill_Folder_Choice(list, nullptr, s.a2);
    EXPECT_EQ(Stringlist_Count_PS(list), 5);  // "kein Lastfallordner" + F1, F2, F3, F4
    EXPECT_EQ(s.f1->ordinal, 1);
    EXPECT_EQ(s.f2->ordinal, 2);
    EXPECT_EQ(s.f3->ordinal, 3);
    EXPECT_EQ(f4->ordinal, 4);
    EXPECT_EQ(f5->ordinal, 0);
    // The parent list of F2: neither F2 nor F4 inside it.
    Fill_Folder_Choice(list, s.f2, s.a2);
    EXPECT_EQ(Stringlist_Count_PS(list), 3);
    EXPECT_EQ(s.f1->ordinal, 1);
    EXPECT_EQ(s.f2->ordinal, 0);
    EXPECT_EQ(s.f3->ordinal, 2);
    EXPECT_EQ(f4->ordinal, 0);
    // A cycle a host made (F1 below F4) ends the walk up: F1, F2, F4 lie
    // inside F2's cycle and are left out, F3 stays.
    s.f1->parent = f4;
    Fill_Folder_Choice(list, s.f2, s.a2);
    EXPECT_EQ(Stringlist_Count_PS(list), 2);
    EXPECT_EQ(s.f3->ordinal, 1);
    Fill_Folder_Choice(list, f5, s.a2);  // excluded of another action: the cycle alone
    EXPECT_EQ(Stringlist_Count_PS(list), 5);
    s.f1->parent = nullptr;
}

TEST_F(Panels, FolderChoicesStopBeyond2950Bytes)
{
    Action_Record *a = Add_Action(1, "A", ACTION_VARIABLE, PSI_OTHER);
    std::vector<Load_Case_Folder_Record *> folders;
    for (int i = 0; i < 120; ++i)
        folders.push_back(Add_Folder("Ordner", FOLDER_ADDITIVE, a, nullptr));
    Define_Folder_Panel(72, 0);
    Fill_Folder_Choice(Folder_Panel.parent_list, nullptr, a);
    // Each name is 31 bytes (padded): after 95 names 2945 bytes, after the
    // 96th 2976 > 2950, so 96 folders are offered and the rest get 0.
    EXPECT_EQ(Stringlist_Count_PS(Folder_Panel.parent_list), 97);
    EXPECT_EQ(folders[95]->ordinal, 96);
    EXPECT_EQ(folders[96]->ordinal, 0);
    EXPECT_EQ(folders[119]->ordinal, 0);
}

TEST_F(Panels, SortingOrdersByNumberAndRelinksTheList)
{
    Sort_Load_Cases();  // empty stays empty
    EXPECT_EQ(Load_Cases.first, nullptr);
    EXPECT_EQ(Load_Cases.last, nullptr);
    Load_Case_Record *c3 = Add_Load_Case(3, "drei", nullptr, 1, 1, nullptr);
    Load_Case_Record *c1 = Add_Load_Case(1, "eins", nullptr, 1, 1, nullptr);
    Load_Case_Record *c2 = Add_Load_Case(2, "zwei", nullptr, 1, 1, nullptr);
    Sort_Load_Cases();
    EXPECT_EQ(Load_Cases.first, c1);
    EXPECT_EQ(c1->next, c2);
    EXPECT_EQ(c2->next, c3);
    EXPECT_EQ(c3->next, nullptr);
    EXPECT_EQ(c3->previous, c2);
    EXPECT_EQ(c1->previous, nullptr);
    EXPECT_EQ(Load_Cases.last, c3);
    EXPECT_EQ(Load_Cases.count, 3);
    Action_Record *a5 = Add_Action(5, "fünf", 1, 11);
    Action_Record *a4 = Add_Action(4, "vier", 1, 11);
    Sort_Actions();
    EXPECT_EQ(Actions.first, a4);
    EXPECT_EQ(Actions.last, a5);
    EXPECT_EQ(a5->previous, a4);
}

}  // namespace
