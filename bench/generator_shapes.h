// The structures the generator's benchmark times (bench/generator_bench.cpp)
// and its differential test compares (tests/checks/generator_differential_
// test.cpp): free load cases under several leading actions, letter groups,
// alternative folders, imperfections with both signs, combinations that
// mostly repeat, load cases fixed by their windows, and a building with its
// ultimate, rare and quasi-permanent runs.  Each Build_ function makes the
// working lists, one check of its own type, the settings, windows and
// factors, with the enumeration limit at its maximum and no key poll.
#pragma once

#include "checks/check_list.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/work_lists.h"

struct Generator_Shape {
    int free_cases;      // load cases in window 3, outside groups
    int fixed_cases;     // load cases fixed unfavourable by their window
    int leaders;         // variable actions, each may lead
    int letter_members;  // members of letter group A (0 none)
    int folders;         // alternative folders with one load case each (0 none)
    int imperfections;   // with both signs, several at once
    bool repeating;      // products 0 for all but the first load case of each action
};

inline Check_Type_Record &Generator_Shape_Type()
{
    static Check_Type_Record type;
    return type;
}

inline Design_Check_Record *Generator_Shape_Check(int calc_mode, int std_rule, int std_kind, int std_combination)
{
    Reset_Generation_Rules_For_Tests();
    Reset_Generator_For_Tests();
    Free_All_Checks();
    Check_Type_Record &type = Generator_Shape_Type();
    type = Check_Type_Record{};
    type.type_id = 500;
    type.calc_mode = calc_mode;
    type.std_rule = std_rule;
    type.std_kind = std_kind;
    type.std_combination = std_combination;
    type.characteristic_factor = 1.0;
    Design_Check_Record *check = New_Design_Check();
    check->number = 1;
    check->type = &type;
    return check;
}

inline void Build_Generator_Shape(const Generator_Shape &s)
{
    Generator_Shape_Check(s.imperfections ? CALC_NONLINEAR : CALC_LINEAR, RULE_EUROCODE, LIMIT_ULTIMATE,
                          COMBINATION_RARE);
    Init_Work_Actions(s.leaders);
    for (int a = 0; a < s.leaders; a++)
        Add_Work_Action(a + 1, "Q", WORK_VARIABLE, 0, 0, 2, 1);
    int folder_rows = s.folders ? s.folders + 1 : 0;
    Init_Work_Groups(folder_rows);
    if (s.folders) {
        Add_Work_Group("Alternativen", 0, -1, 1, 1);
        for (int f = 0; f < s.folders; f++)
            Add_Work_Group("F", 0, 1, 0, f + 2);
    }
    int total = s.free_cases + s.fixed_cases + s.letter_members + s.folders;
    Init_Work_Load_Cases(total);
    int number = 1;
    for (int i = 0; i < s.free_cases + s.fixed_cases; i++)
        Add_Work_Load_Case(number++, "lf", i % s.leaders, 0);
    for (int i = 0; i < s.letter_members; i++)
        Add_Work_Load_Case(number++, "a", i % s.leaders, 1);
    for (int f = 0; f < s.folders; f++)
        Add_Work_Load_Case(number++, "f", f % s.leaders, -(f + 3));
    Init_Work_Imperfections(s.imperfections);
    for (int i = 0; i < s.imperfections; i++)
        Add_Work_Imperfection(i + 1, "imp");
    Finish_Work_Lists();
    Generation_Settings = {};
    Generation_Settings.mode = MODE_EUROCODE;
    Generation_Settings.leading_unfavourable = 1;
    Generation_Settings.both_signs = Generation_Settings.several_imperfections = 1;
    Generation_Settings.without_imperfections = 1;
    Reset_Generated_Collectives();
    Load_Generation_Rule(nullptr);
    for (int i = s.free_cases; i < s.free_cases + s.fixed_cases; i++)
        Work_Load_Cases.rows[i].window_state = WINDOW_UNFAVOURABLE;
    Build_Rule_Factor_Tables();
    Factor_Definition.definition = DEFINITION_USER;
    Factor_Definition.basis = GENERATION_BY_LOAD_CASES;
    for (int i = 0; i < Factor_Definition.counts[FACTOR_TABLE_LOAD_CASES]; i++) {
        Work_Factor_Row &row = Factor_Definition.tables[FACTOR_TABLE_LOAD_CASES][i];
        bool zero = s.repeating && i >= s.leaders;
        row.defined = 1;
        row.dom = 1.0;
        row.sub = 0.7;
        row.sup = zero ? 0.0 : 1.5 + 0.01 * i;
        row.inf = 0.0;
    }
    for (int i = 0; i < Factor_Definition.counts[FACTOR_TABLE_IMPERFECTIONS]; i++) {
        Work_Factor_Row &row = Factor_Definition.tables[FACTOR_TABLE_IMPERFECTIONS][i];
        row.defined = 1;
        row.sup = 1.0;
    }
    Set_Generation_Limits(GENERATION_ENUMERATION_MAXIMUM, GENERATION_ENUMERATION_MAXIMUM, 2000, 100);
    Set_Generation_Escape_Poll(0);
}

// The windows and leading candidates by default and the standard factors
// of the settings' mode, kind and combination in the persistent situation.
inline void Use_Standard_Generation_Factors()
{
    Reset_Generated_Collectives();
    Load_Generation_Rule(nullptr);
    Build_Rule_Factor_Tables();
    Factor_Definition.definition = DEFINITION_STANDARD;
    Factor_Definition.situation = SITUATION_PERSISTENT;
    Fill_Standard_Rule_Factors();
}

// The runs of the building: 6.10, 6.14b, 6.16b.
enum Building_Run { BUILDING_ULTIMATE, BUILDING_RARE, BUILDING_QUASI_PERMANENT };

// A building as an engineer models it: the permanent action (self-weight
// and finishes, two load cases), the imposed loads of category A with one
// load case per storey field (imposed), snow (one load case) and wind from
// the left or the right (an alternative folder), under Eurocode with the
// standard factors of the run, every variable action a leading candidate.
inline void Build_Generator_Building(int imposed, int run)
{
    const bool ultimate = run == BUILDING_ULTIMATE;
    Generator_Shape_Check(CALC_LINEAR, RULE_EUROCODE, ultimate ? LIMIT_ULTIMATE : LIMIT_SERVICEABILITY,
                          run == BUILDING_QUASI_PERMANENT ? COMBINATION_QUASI_PERMANENT : COMBINATION_RARE);
    Init_Work_Actions(4);
    Add_Work_Action(1, "ständige Lasten", WORK_PERMANENT, 10, 0, 0, 0);
    Add_Work_Action(2, "Nutzlast", WORK_VARIABLE, 0, 0, 2, 0);
    Add_Work_Action(3, "Schnee", WORK_VARIABLE, 6, 0, 3, 0);
    Add_Work_Action(4, "Wind", WORK_VARIABLE, 7, 0, 3, 0);
    Init_Work_Groups(1);
    Add_Work_Group("Windrichtungen", 3, -1, 1, 0);
    Init_Work_Load_Cases(2 + imposed + 1 + 2);
    Add_Work_Load_Case(1, "Eigengewicht", 0, 0);
    Add_Work_Load_Case(2, "Ausbau", 0, 0);
    for (int i = 0; i < imposed; i++)
        Add_Work_Load_Case(10 + i, "Nutzlast Feld", 1, 0);
    Add_Work_Load_Case(30, "Schnee", 2, 0);
    Add_Work_Load_Case(40, "Wind von links", 3, -1);
    Add_Work_Load_Case(41, "Wind von rechts", 3, -1);
    Init_Work_Imperfections(0);
    Finish_Work_Lists();
    Generation_Settings = {};
    Generation_Settings.mode = MODE_EUROCODE;
    Generation_Settings.check_kind = ultimate ? 0 : 1;
    Generation_Settings.combination = run == BUILDING_QUASI_PERMANENT ? 2 : 0;
    Generation_Settings.leading_unfavourable = 1;
    Generation_Settings.both_signs = 1;
    Generation_Settings.main_combinations = 1;
    Use_Standard_Generation_Factors();
    Set_Generation_Limits(GENERATION_ENUMERATION_MAXIMUM, GENERATION_ENUMERATION_MAXIMUM, 2000, 100);
    Set_Generation_Escape_Poll(0);
}
