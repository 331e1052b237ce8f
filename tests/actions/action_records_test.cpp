// The records and lists of the load structure: constructor presets, keys
// and numbers of host load cases, the counting and the object queries on
// the small structure, the letter-group names, the settings round trip,
// the duration classes and the host hooks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "structure_fixture.h"

namespace {

using namespace actions_test;

TEST_F(Structure_Test, ConstructorsPresetTheirRecords)
{
    Action_Record *first = New_Action();
    Action_Record *second = New_Action();
    // The first action of an empty list is permanent until derived, every
    // later one medium.
    EXPECT_EQ(first->duration_class, DURATION_PERMANENT);
    EXPECT_EQ(second->duration_class, DURATION_MEDIUM);
    EXPECT_EQ(first->fatigue_flag, 1);
    EXPECT_EQ(first->duration_auto, 1);
    EXPECT_EQ(first->number, 0);
    EXPECT_EQ(first->annotation, nullptr);
    Load_Case_Folder_Record *f = New_Load_Case_Folder();
    EXPECT_EQ(f->kind, FOLDER_ADDITIVE);
    EXPECT_EQ(f->bridge_type, 0);
    EXPECT_EQ(f->parent, nullptr);
    Load_Case_Record *c = New_Load_Case();
    EXPECT_EQ(c->host_mark, 0);
    EXPECT_EQ(c->pattern_count, 0);
    EXPECT_EQ(c->folder, nullptr);
    EXPECT_EQ(c->host_data, nullptr);  // the framework's hook attaches none
    EXPECT_EQ(Actions.count, 2);
    EXPECT_EQ(Actions.first, first);
    EXPECT_EQ(Actions.last, second);
    EXPECT_EQ(Load_Case_Folders.count, 1);
    EXPECT_EQ(Load_Cases.count, 1);
}

TEST_F(Structure_Test, AConstructorWithoutMemoryShowsItsBox)
{
    struct Case {
        void *(*make)();
        const char *line;
    } cases[] = {
        {[]() -> void * { return New_Action(); }, "Einwirkung kann nicht erzeugt werden"},
        {[]() -> void * { return New_Load_Case_Folder(); }, "Ordner kann nicht erzeugt werden"},
        {[]() -> void * { return New_Load_Case(); }, "Lastfall kann nicht erzeugt werden"},
        {[]() -> void * { return New_Imperfection(); }, "Imperfektion kann nicht erzeugt werden"},
    };
    for (const Case &c : cases) {
        Message_Log_Clear();
        Fail_Allocations_After(0);
        EXPECT_EQ(c.make(), nullptr) << c.line;
        Fail_Allocations_After(-1);
        ASSERT_EQ(Message_Log().size(), 1u);
        EXPECT_EQ(Message_Log()[0].title, "Speicherallokierungsfehler");
        EXPECT_EQ(Message_Log()[0].lines, (std::vector<std::string>{"Sorry", c.line}));
    }
    EXPECT_EQ(Actions.count + Load_Case_Folders.count + Load_Cases.count + Imperfections.count, 0);
    Fail_Allocations_After(0);
    EXPECT_EQ(Host_Add_Load_Case(0, "x", 1), 0);
    Fail_Allocations_After(-1);
    EXPECT_EQ(Load_Cases.count, 0);
}

TEST_F(Structure_Test, HostLoadCasesTakeTheNextKeyAndNumber)
{
    // An empty list: key 1, number 1, no action behind the list.
    EXPECT_EQ(Host_Add_Load_Case(0, "Wind", 3), 1);
    Load_Case_Record *c = Load_Cases.first;
    EXPECT_EQ(c->number, 1);
    EXPECT_EQ(c->action, nullptr);
    EXPECT_EQ(c->host_mark, 1);
    EXPECT_EQ(c->pattern_count, 3);
    EXPECT_EQ(c->group_mode, GROUP_ADDITIVE);
    EXPECT_EQ(c->letter_group, 1);
    EXPECT_STREQ(c->name, "Wind                    ");
    Reset_All();

    Small_Structure s = Build_Small_Structure();
    s.l6->number = 40;  // the highest number, not the last one, counts
    const int key = Host_Add_Load_Case(1, "Bremsen", 0);
    EXPECT_EQ(key, 7);
    EXPECT_EQ(Load_Cases.last->number, 41);
    EXPECT_EQ(Load_Cases.last->action, s.a2);
    EXPECT_EQ(Load_Case_Key_Counter, 7);
    Host_Add_Load_Case(2, "x", 0);
    EXPECT_EQ(Load_Cases.last->action, nullptr);  // index 2 lies beyond the two actions
}

TEST_F(Structure_Test, ReleasingAHostLoadCase)
{
    Small_Structure s = Build_Small_Structure();
    // Mode 1 on a load case never marked leaves it as it is.
    Host_Release_Load_Case(s.l2->host_key, 1);
    EXPECT_EQ(s.l2->host_mark, 0);
    EXPECT_EQ(Load_Cases.count, 6);
    Host_Mark_Load_Case(s.l2->host_key);
    EXPECT_EQ(s.l2->host_mark, 1);
    Host_Release_Load_Case(s.l2->host_key, 1);
    EXPECT_EQ(s.l2->host_mark, 0);
    Host_Mark_Load_Case(99);  // unknown keys change nothing
    Host_Release_Load_Case(99, 0);
    EXPECT_EQ(Load_Cases.count, 6);
    // Mode 0 removes it even as the current load case.
    Set_Current_Load_Case_Key(s.l3->host_key);
    Current_Load_Case = s.l3;
    Host_Release_Load_Case(s.l3->host_key, 0);
    EXPECT_EQ(Load_Cases.count, 5);
    EXPECT_EQ(Current_Load_Case, nullptr);
    EXPECT_EQ(Current_Load_Case_Key(), -1);
    EXPECT_EQ(s.l2->next, s.l4);
}

TEST_F(Structure_Test, CountingFoldersAndLoadCasesByKind)
{
    Build_Small_Structure();
    // Codes: F1 1, F2 0, F3 (kind 999, bridge type 0) 101 + 0.
    struct Case {
        int code, folders, load_cases;
    } cases[] = {{0, 1, 1}, {1, 1, 1}, {101, 1, 0}, {2, 0, 0}, {-1, 0, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(Count_Folders_Of_Kind(c.code), c.folders) << c.code;
        EXPECT_EQ(Count_Folders_Of_Category(c.code), c.folders) << c.code;
        EXPECT_EQ(Count_Load_Cases_Of_Kind(c.code), c.load_cases) << c.code;
        EXPECT_EQ(Count_Load_Cases_Of_Category(c.code), c.load_cases) << c.code;
    }
    // A bridge folder of type 0 shares code 101 with the split folder.
    Add_Folder("Eigengewicht", FOLDER_BRIDGE, nullptr, nullptr);
    EXPECT_EQ(Count_Folders_Of_Kind(101), 2);
}

TEST_F(Structure_Test, ObjectQueries)
{
    Small_Structure s = Build_Small_Structure();
    int number = -7, type = -7, category = -7;
    EXPECT_EQ(Query_Action(2, &number, &type, &category), 1);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(type, ACTION_VARIABLE);
    EXPECT_EQ(category, PSI_DWELLINGS);
    number = type = category = -7;
    EXPECT_EQ(Query_Action(9, &number, &type, &category), 0);
    EXPECT_EQ(number, -7);

    struct Case {
        int key;
        const char *label;
        int mode, group;
    } cases[] = {
        {2, "2: Feld 1", GROUP_ALTERNATIVE, 1},   // letter group A outside folders
        {4, "4: Spur links", FOLDER_ALTERNATIVE, 0},  // the folder's kind
        {5, "5: Spur rechts", FOLDER_ADDITIVE, 0},
        {6, "6: Montage", GROUP_ADDITIVE, 1},
    };
    for (const Case &c : cases) {
        const char *label = nullptr;
        int mode = -7, group = -7;
        EXPECT_STREQ(Query_Load_Case(c.key, &label, &number, &mode, &group), c.label);
        EXPECT_STREQ(label, c.label);
        EXPECT_EQ(number, c.key);
        EXPECT_EQ(mode, c.mode) << c.key;
        EXPECT_EQ(group, c.group) << c.key;
    }
    // A bridge folder gives its bridge type as the group.
    s.f2->kind = FOLDER_BRIDGE;
    s.f2->bridge_type = 15;
    int mode = 0, group = 0;
    Query_Load_Case(5, nullptr, nullptr, &mode, &group);
    EXPECT_EQ(mode, FOLDER_BRIDGE);
    EXPECT_EQ(group, 15);
    mode = -7;
    EXPECT_EQ(Query_Load_Case(99, nullptr, &number, &mode, nullptr), nullptr);
    EXPECT_EQ(mode, -7);

    const char *label = nullptr;
    Query_Imperfection(1, &label, &number, &type);
    EXPECT_STREQ(label, "1: Schiefstellung");
    EXPECT_EQ(type, IMPERFECTION_EIGENVALUE);
    Query_Imperfection(42, &label, &number, &type);
    EXPECT_STREQ(label, " ??? ");
    EXPECT_EQ(number, 0);
    EXPECT_EQ(type, 0);

    EXPECT_EQ(Load_Case_Action_Key(4), 2);
    EXPECT_EQ(Load_Case_Action_Key(6), 0);
    EXPECT_EQ(Load_Case_Action_Key(99), 0);
    EXPECT_EQ(Action_At(0), s.a1);
    EXPECT_EQ(Action_At(1), s.a2);
    EXPECT_EQ(Action_At(2), nullptr);  // an index equal to the count
    EXPECT_EQ(Action_At(-1), nullptr);
    EXPECT_EQ(Folder_Ordinal(s.f2), 2);
    EXPECT_EQ(Folder_Ordinal(nullptr), 0);
    EXPECT_EQ(Folder_By_Ordinal(3), s.f3);
    EXPECT_EQ(Folder_By_Ordinal(0), nullptr);
    EXPECT_EQ(Folder_By_Ordinal(4), nullptr);
    s.l4->annotation = static_cast<char *>(std::malloc(5));
    std::strcpy(s.l4->annotation, "Spur");
    EXPECT_STREQ(Load_Case_Annotation(4), "Spur");
    EXPECT_EQ(Load_Case_Annotation(3), nullptr);
    EXPECT_EQ(Action_Annotation(9), nullptr);
    EXPECT_EQ(Imperfection_Annotation(1), nullptr);
}

TEST_F(Structure_Test, EmptyListsAnswerNone)
{
    EXPECT_EQ(Action_At(0), nullptr);
    EXPECT_EQ(Count_Folders_Of_Kind(0), 0);
    const char *label = nullptr;
    int number = 5, type = 5;
    Query_Imperfection(1, &label, &number, &type);
    EXPECT_STREQ(label, " ??? ");
    EXPECT_EQ(number, 0);
}

TEST_F(Structure_Test, LetterGroupNames)
{
    EXPECT_EQ(Set_Group_Name(10, "zu weit"), 0);
    EXPECT_EQ(Set_Group_Name(-1, "zu weit"), 0);
    const std::string fifty(50, 'x');
    EXPECT_EQ(Set_Group_Name(0, fifty.c_str()), 1);
    EXPECT_EQ(std::string(Group_Name_Text(0)), std::string(41, 'x'));
    EXPECT_STREQ(Group_Name_Text(1), "");
    EXPECT_STREQ(Alternative_Group_Names[1], "B: ");
    EXPECT_STREQ(Group_Name_Text(10), "");
    EXPECT_EQ(std::string(Alternative_Group_Names[0]), "A: " + std::string(41, 'x'));
}

TEST_F(Structure_Test, SettingsRoundTripAndCutTexts)
{
    Action_Manager_Settings start;
    ASSERT_EQ(Get_Manager_Settings(&start), 1);
    EXPECT_EQ(start.display_norm, 0);
    EXPECT_EQ(start.manager_flags, 3);
    EXPECT_EQ(start.scheme_count, 10);
    EXPECT_STREQ(start.help_key, "XEINW_GLOBAL");
    EXPECT_EQ(start.load_case_limit, -1);
    EXPECT_STREQ(start.program_name, "");
    EXPECT_EQ(Get_Manager_Settings(nullptr), 0);
    EXPECT_EQ(Set_Manager_Settings(nullptr), 0);

    Action_Manager_Settings set = start;
    set.display_norm = 2;
    set.manager_flags = 1;
    set.scheme_flags[0] = 1;
    set.scheme_flags[2] = 1;
    set.selected_scheme = 2;
    set.annotate_load_cases = 1;
    set.annotate_folders = 5;  // any nonzero value reads back as it was set
    set.show_fatigue = 1;
    std::memset(set.help_key, 'h', sizeof set.help_key);  // not terminated in its field
    std::memset(set.program_name, 'p', sizeof set.program_name);
    set.load_case_limit = 200;
    ASSERT_EQ(Set_Manager_Settings(&set), 1);
    EXPECT_EQ(display_norm, 2);
    EXPECT_EQ(Imperfections_Offered(), 1);
    EXPECT_EQ(std::string(Manager_Settings.help_key), std::string(49, 'h'));
    EXPECT_EQ(std::string(Manager_Settings.program_name), std::string(43, 'p'));
    Action_Manager_Settings back;
    ASSERT_EQ(Get_Manager_Settings(&back), 1);
    EXPECT_EQ(back.display_norm, 2);
    EXPECT_EQ(back.scheme_flags[2], 1);
    EXPECT_EQ(back.selected_scheme, 9);  // the last scheme at the chosen position
    EXPECT_EQ(Wizard_Choice, 1);
    EXPECT_EQ(back.annotate_load_cases, 1);
    EXPECT_EQ(back.annotate_folders, 5);
    EXPECT_EQ(back.show_fatigue, 1);
    EXPECT_EQ(back.load_case_limit, 200);
    EXPECT_EQ(std::string(back.program_name), std::string(43, 'p'));

    Set_Display_Norm(4, 0);
    EXPECT_EQ(display_norm, 4);
    EXPECT_EQ(Imperfections_Offered(), 0);
    actions::Set_Manager_Help_Key(nullptr);  // keeps the key
    EXPECT_EQ(std::string(Manager_Settings.help_key), std::string(49, 'h'));
    EXPECT_EQ(No_New_Imperfections(), 0);
    Action_Manager_Args args = Default_Manager_Args();
    args.flags = ARGS_FIXED_IMPERFECTIONS;
    Set_Args_In_Force(&args);
    EXPECT_EQ(No_New_Imperfections(), 1);
    EXPECT_EQ(Set_Current_Action_Key(5), -1);
    EXPECT_EQ(Set_Current_Action_Key(6), 5);
    EXPECT_EQ(Current_Action_Key(), 6);
}

int Snow_Above_1000() { return 1; }

TEST_F(Structure_Test, DurationClassesFollowTypeAndCategory)
{
    struct Case {
        int type, category, expected;
    } cases[] = {
        {ACTION_PERMANENT, PSI_OTHER, DURATION_PERMANENT},
        {ACTION_LIQUID_OR_MACHINE, PSI_OTHER, DURATION_PERMANENT},
        {ACTION_PRESTRESS, PSI_OTHER, DURATION_PERMANENT},
        {ACTION_VARIABLE, PSI_STORAGE, DURATION_LONG},
        {ACTION_VARIABLE, PSI_ROOFS, DURATION_SHORT},
        {ACTION_VARIABLE, PSI_WIND, DURATION_SHORT},
        {ACTION_VARIABLE, PSI_SNOW, DURATION_SHORT},
        {ACTION_VARIABLE, PSI_SETTLEMENT, DURATION_PERMANENT},
        {ACTION_VARIABLE, PSI_DWELLINGS, DURATION_MEDIUM},
        {ACTION_CONSTRAINT, PSI_SETTLEMENT, DURATION_PERMANENT},
        {ACTION_CONSTRAINT, PSI_TEMPERATURE, DURATION_MEDIUM},
        {ACTION_ACCIDENTAL, PSI_OTHER, DURATION_INSTANTANEOUS},
        {ACTION_EARTHQUAKE, PSI_OTHER, DURATION_INSTANTANEOUS},
        {0, PSI_OTHER, DURATION_MEDIUM},
        {8, PSI_OTHER, DURATION_MEDIUM},
    };
    for (const Case &c : cases) {
        Action_Record *a = Add_Action(1, "a", c.type, c.category);
        a->duration_class = -1;
    }
    Action_Record *fixed = Add_Action(1, "fest", ACTION_PERMANENT, PSI_OTHER);
    fixed->duration_auto = 0;
    fixed->duration_class = DURATION_SHORT;
    Derive_Duration_Classes();
    int i = 0;
    for (Action_Record *a = Actions.first; a != fixed; a = a->next, ++i)
        EXPECT_EQ(a->duration_class, cases[i].expected) << "type " << cases[i].type << " cat " << cases[i].category;
    EXPECT_EQ(fixed->duration_class, DURATION_SHORT);  // not derived

    // Snow above NN + 1000 m lasts longer: medium instead of short.
    Install_Check_Manager_Hooks(Snow_Above_1000, nullptr);
    EXPECT_EQ(Default_Duration_Class(ACTION_VARIABLE, PSI_SNOW), DURATION_MEDIUM);
    EXPECT_EQ(Count_Checks(), 0);
    Install_Check_Manager_Hooks(nullptr, nullptr);
    EXPECT_EQ(Default_Duration_Class(ACTION_VARIABLE, PSI_SNOW), DURATION_SHORT);
}

TEST_F(Structure_Test, ApostrophesBecomeBackquotes)
{
    char text[] = "Kran's Last'";
    Replace_Apostrophes(text);
    EXPECT_STREQ(text, "Kran`s Last`");
    EXPECT_EQ(static_cast<unsigned char>(text[4]), 0x60);
    Replace_Apostrophes(nullptr);
}

int made = 0, freed = 0;
void *Make_Data()
{
    ++made;
    return std::malloc(8);
}
void Free_Data(void *data)
{
    ++freed;
    std::free(data);
}

TEST_F(Structure_Test, HostHooksGetAndReleaseTheData)
{
    made = freed = 0;
    Set_Load_Case_Data_Hooks(Make_Data, Free_Data);
    Set_Imperfection_Data_Hooks(Make_Data, Free_Data);
    Build_Small_Structure();
    EXPECT_EQ(made, 7);  // six load cases, one imperfection
    EXPECT_NE(Load_Cases.first->host_data, nullptr);
    Free_All_Action_Objects();
    EXPECT_EQ(freed, 7);
    EXPECT_EQ(Load_Cases.count + Imperfections.count + Actions.count + Load_Case_Folders.count, 0);
    EXPECT_EQ(Load_Cases.first, nullptr);
    EXPECT_EQ(Actions.last, nullptr);
    EXPECT_EQ(Action_Key_Counter + Load_Case_Key_Counter + Imperfection_Key_Counter, 0);
    // The framework's hooks accept what they get.
    Reset_Host_Hooks();
    Hook_Free_Data(nullptr);
    Hook_Free_Data_2(nullptr);
    EXPECT_EQ(Hook_No_Data(), nullptr);
    EXPECT_EQ(Hook_No_Data_2(), nullptr);
}

TEST(WizardSchemes, ChoiceFollowsThePositionAmongEnabledSchemes)
{
    Reset_Wizard_Schemes();
    const int flags[10] = {1, 0, 1};
    Set_Wizard_Schemes(flags, 2, 10);
    EXPECT_EQ(Wizard_Choice, 1);
    int out[20] = {}, selected = -1, count = 0;
    Get_Wizard_Schemes(out, &selected, &count, 20);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(out[2], 1);
    // The disabled schemes 3 to 9 share the position of scheme 2: the last wins.
    EXPECT_EQ(selected, 9);
    Set_Wizard_Schemes(out, selected, count);
    EXPECT_EQ(Wizard_Choice, 1);
    Reset_Wizard_Schemes();
}

}  // namespace
