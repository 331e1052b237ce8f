// Concrete and steel class lists: contents by list type, positions of the
// special entries, the conversions between positions and table indexes,
// the entry texts and the mixed-norm warning.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/memory.h"
#include "material/class_lists.h"
#include "platform/gui_library.h"

namespace {

class Class_Lists_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Class_Lists();
        Message_Log_Clear();
    }
    void TearDown() override { Reset_Class_Lists(); }
};

// The host's checks, as its hook counts them: the active checks of each
// type (a check with flags 0 is inactive and not counted).
struct Check_Fixture {
    static std::vector<std::pair<int, int>> defined;  // type id, flags
    Check_Fixture()
    {
        defined.clear();
        Install_Check_Type_Count_Hook(Count);
    }
    ~Check_Fixture() { defined.clear(); }
    void Add(int type_id, int flags = 1) { defined.push_back({type_id, flags}); }
    static int Count(int type_id)
    {
        int n = 0;
        for (const auto &[id, flags] : defined)
            n += id == type_id && flags != 0;
        return n;
    }
};
std::vector<std::pair<int, int>> Check_Fixture::defined;

std::string Texts(const Class_List_Entry *list, int count)
{
    std::string all;
    for (int i = 0; i < count; i++)
        all += std::string(list[i].text) + "|";
    return all;
}

TEST_F(Class_Lists_Test, ConcreteListsByType)
{
    struct Case {
        int type, count, free_at;
    } cases[] = {{0, 5, -1},  {1, 35, 34}, {2, 35, 34}, {3, 28, 27}, {4, 23, 22}, {5, 15, -1},
                 {6, 17, 16}, {7, 33, -1}, {8, 23, 22}, {9, 23, 22}, {10, 46, 45}};
    for (const Case &c : cases) {
        int count = -1;
        const Class_List_Entry *list = Build_Concrete_Class_List(c.type, &count);
        EXPECT_EQ(count, c.count) << c.type;
        if (c.free_at >= 0) {
            EXPECT_STREQ(list[c.free_at].text, " frei") << c.type;
        }
        EXPECT_STREQ(list[count].text, " ???");
        EXPECT_EQ(list[count].colour, 0);
        EXPECT_STREQ(list[49].text, " ???");
        EXPECT_EQ(Get_Free_Class_Index(c.type), c.free_at) << c.type;
    }
    for (int type : {-1, 11, 100}) {
        int count = -1;
        Build_Concrete_Class_List(type, &count);
        EXPECT_EQ(count, 23) << type; // the content of type 4
        EXPECT_EQ(Get_Free_Class_Index(type), -1) << type;
    }
}

TEST_F(Class_Lists_Test, ConcreteListContents)
{
    int count;
    const Class_List_Entry *list = Build_Concrete_Class_List(6, &count);
    EXPECT_EQ(Texts(list, count),
              " C12/15| C16/20| C20/25| C25/30| C30/37| C35/45| C40/50| C45/55| C50/60| C55/67| C60/75|"
              " C70/85| C80/95| C90/105| C100/115| ------------| frei|");
    list = Build_Concrete_Class_List(3, &count);
    EXPECT_STREQ(list[15].text, " ------------");
    EXPECT_STREQ(list[16].text, " Ö-B15");
    EXPECT_STREQ(list[20].text, " Ö-C30/37");
    EXPECT_STREQ(list[26].text, " ------------");
    list = Build_Concrete_Class_List(10, &count);
    EXPECT_STREQ(list[22].text, " LC12/13");
    EXPECT_STREQ(list[32].text, " LC60/66");
    EXPECT_STREQ(list[34].text, " Ö-B15");
    EXPECT_STREQ(list[44].text, " ------------");
}

TEST_F(Class_Lists_Test, ListColours)
{
    int grey = Init_Class_List_Colours();
    EXPECT_EQ(grey, Nearest_RGB_Color(190, 190, 190));
    int count;
    const Class_List_Entry *list = Build_Concrete_Class_List(10, &count);
    EXPECT_EQ(list[0].colour, Nearest_RGB_Color(0, 164, 0));     // B
    EXPECT_EQ(list[6].colour, Nearest_RGB_Color(0, 0, 0));       // C
    EXPECT_EQ(list[22].colour, Nearest_RGB_Color(155, 126, 66)); // LC
    EXPECT_EQ(list[5].colour, Nearest_RGB_Color(234, 0, 0));     // separator
    EXPECT_EQ(list[45].colour, Nearest_RGB_Color(0, 0, 255));    // frei
    EXPECT_EQ(list[34].colour, Nearest_RGB_Color(230, 110, 0));  // Austrian
}

TEST_F(Class_Lists_Test, MapClassIndex)
{
    struct Case {
        int position, type, mapped;
    } cases[] = {{5, 1, 4}, {21, 2, 20}, {33, 1, 32},  {5, 4, 4},    {21, 4, 20}, {15, 6, 14},
                 {5, 7, 4}, {21, 7, 20}, {44, 10, 43}, {33, 10, 32}, {15, 3, 15}, {5, 8, 5},
                 {5, 9, 5}, {6, 1, 6},   {33, 4, 33},  {5, -1, 5},   {5, 11, 5},  {-3, 1, -3}};
    for (const Case &c : cases)
        EXPECT_EQ(Map_Class_Index(c.position, c.type), c.mapped) << c.position << "/" << c.type;
}

TEST_F(Class_Lists_Test, ConvertConcreteClassIndexOfEveryListType)
{
    struct Case {
        int position, type, index, lightweight;
    } cases[] = {
        {0, 0, 0, 0},    {4, 0, 4, 0},    {5, 0, 1, 0},    {-1, 0, 1, 0},  {4, 1, 4, 0},    {5, 1, 5, 0},
        {6, 1, 5, 0},    {20, 2, 19, 0},  {21, 1, 21, 0},  {22, 1, 5, 1},  {32, 2, 15, 1},  {33, 1, 33, 0},
        {34, 1, 30, 0},  {49, 1, 30, 0},  {0, 3, 5, 0},    {14, 3, 19, 0}, {15, 3, 15, 0},  {16, 3, 20, 0},
        {20, 3, 24, 0},  {25, 3, 29, 0},  {26, 3, 26, 0},  {27, 3, 30, 0}, {5, 4, 5, 0},    {6, 4, 5, 0},
        {21, 4, 21, 0},  {22, 4, 30, 0},  {0, 5, 5, 0},    {14, 5, 19, 0}, {15, 5, -1, 0},  {-1, 5, -1, 0},
        {0, 6, 5, 0},    {14, 6, 19, 0},  {15, 6, 15, 0},  {16, 6, 30, 0}, {17, 6, 17, 0},  {3, 7, 3, 0},
        {6, 7, 5, 0},    {22, 7, 5, 1},   {5, 7, -1, 0},   {33, 7, -1, 0}, {7, 8, 7, 0},    {40, 9, 40, 0},
        {7, 11, 7, 0},   {4, 10, 4, 0},   {6, 10, 5, 0},   {22, 10, 5, 1}, {33, 10, 33, 0}, {34, 10, 20, 0},
        {43, 10, 29, 0}, {44, 10, 44, 0}, {45, 10, 30, 0},
    };
    for (const Case &c : cases) {
        int lw = -1;
        EXPECT_EQ(Convert_Concrete_Class_Index(c.position, c.type, &lw), c.index) << c.position << "/" << c.type;
        EXPECT_EQ(lw, c.lightweight) << c.position << "/" << c.type;
    }
    EXPECT_EQ(Convert_Concrete_Class_Index(16, 6, nullptr), 30);
}

TEST_F(Class_Lists_Test, TableIndexToListPosition)
{
    struct Case {
        int index, type, lightweight, position;
    } cases[] = {
        {3, 0, 0, 3},    {7, 0, 0, 1},    {-1, 0, 0, 1},   {31, 0, 0, 1},  {4, 1, 0, 4},    {5, 1, 0, 6},
        {5, 1, 1, 22},   {30, 2, 0, 34},  {5, 3, 0, 0},    {24, 3, 0, 20}, {30, 3, 0, 27},  {2, 3, 0, 2},
        {7, 4, 1, 8},    {30, 4, 0, 22},  {7, 5, 0, 2},    {2, 5, 0, -1},  {30, 5, 0, -1},  {31, 5, 0, -1},
        {7, 6, 0, 2},    {30, 6, 0, 16},  {2, 6, 0, 2},    {7, 7, 0, 8},   {7, 7, 1, 24},   {20, 7, 0, -1},
        {30, 7, 0, -1},  {31, 7, 0, -1},  {7, 8, 0, 7},    {7, 9, 1, 7},   {7, 10, 0, 8},   {15, 10, 1, 32},
        {20, 10, 0, 34}, {29, 10, 0, 43}, {30, 10, 0, 45}, {-1, 4, 0, -1}, {-5, 10, 0, -1}, {31, 1, 0, 31},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Concrete_Table_To_List_Index(c.index, c.type, c.lightweight), c.position) << c.index << "/" << c.type;
    // Round trips through every entry of type 10.
    for (int p = 0; p < 46; p++) {
        int lw;
        int index = Convert_Concrete_Class_Index(p, 10, &lw);
        if (p == 5 || p == 21 || p == 33 || p == 44)
            continue; // separators
        EXPECT_EQ(Concrete_Table_To_List_Index(index, 10, lw), p) << p;
    }
}

TEST_F(Class_Lists_Test, SteelListsByType)
{
    struct Case {
        int type, lattice;
        const char *longitudinal, *transverse;
    } cases[] = {
        {0, 1, " BSt 220/340 | BSt 420     | BSt 500     |", " BSt 220/340 | BSt 420     | BSt 500     |"},
        {1, 0, " BSt 220/340 | BSt 420     | B500        | ------------| frei|",
         " BSt 220/340 | BSt 420     | B500        | ------------|wie Längsbew.|"},
        {2, 1,
         " BSt 220/340 | BSt 420     | BSt 500     | ------------| B500A       | B500B       | ------------| frei|"
         " ------------|Gitterträger |",
         " BSt 220/340 | BSt 420     | BSt 500     | ------------| B500A       | B500B       | ------------|"
         "wie Längsbew.| ------------|Gitterträger |"},
        {3, 1, " B500        | ------------| Ö-BSt 550   | Ö-BSt 600    | ------------| frei|",
         " B500        | ------------| Ö-BSt 550   | Ö-BSt 600    | ------------|wie Längsbew.|"},
        {5, 1, " B500        |", " B500        | ------------|wie Längsbew.| ------------|Gitterträger |"},
        {6, 0, " B500        | ------------| frei|", " B500        | ------------|wie Längsbew.|"},
        {7, 0, " BSt 220/340 | BSt 420     | B500        |",
         " BSt 220/340 | BSt 420     | B500        | ------------|wie Längsbew.|"},
    };
    for (const Case &c : cases) {
        int count;
        const Class_List_Entry *list = Build_Steel_Class_List(c.type, &count, c.lattice);
        EXPECT_EQ(Texts(list, count), c.longitudinal) << c.type;
        EXPECT_STREQ(list[count].text, " ???");
        list = Build_Transverse_Steel_List(c.type, &count, c.lattice);
        EXPECT_EQ(Texts(list, count), c.transverse) << c.type;
    }
    int count;
    Build_Steel_Class_List(10, &count, 1);
    EXPECT_EQ(count, 13); // application 101: no extended grades
    struct Special {
        int type, free_at, same_at;
    } specials[] = {{0, -1, -1}, {1, 4, 4},  {2, 7, 7},    {3, 5, 5},    {4, 4, 4},   {5, -1, 2},
                    {6, 2, 2},   {7, -1, 4}, {10, 10, 10}, {11, -1, -1}, {-1, -1, -1}};
    for (const Special &s : specials) {
        EXPECT_EQ(Get_Free_Steel_Index(s.type, 0), s.free_at) << s.type;
        EXPECT_EQ(Get_Same_As_Longitudinal_Index(s.type, 1), s.same_at) << s.type;
    }
    EXPECT_EQ(Is_Extended_Steel_Application(), 0);
}

TEST_F(Class_Lists_Test, SteelConversions)
{
    struct Map_Case {
        int position, type, mapped;
    } maps[] = {{3, 1, 2}, {5, 1, 4},   {3, 2, 2},   {6, 2, 5},      {8, 2, 7},  {3, 4, 2},    {5, 4, 4},
                {1, 6, 0}, {3, 6, 3},   {3, 10, 2},  {6, 10, 5},     {9, 10, 8}, {11, 10, 10}, {4, 3, 4},
                {1, 7, 1}, {-1, 2, -1}, {-1, 6, -1}, {100, 10, 100}, {20, 1, 20}};
    for (const Map_Case &c : maps)
        EXPECT_EQ(Map_Steel_Index(c.position, c.type), c.mapped) << c.position << "/" << c.type;

    struct Convert_Case {
        int position, type, steel;
    } converts
        [] =
            {
                {0, 0, 0},     {2, 0, 2},   {5, 0, 2},    {2, 1, 3},   {4, 1, 13},  {6, 1, 6},    {3, 1, 3},
                {-1, 1, -1},   {2, 2, 2},   {4, 2, 3},    {5, 2, 4},   {7, 2, 13},  {9, 2, 6},    {0, 3, 3},
                {2, 3, 11},    {3, 3, 12},  {5, 3, 13},   {2, 4, 3},   {4, 4, 13},  {0, 5, 4},    {1, 5, -1},
                {7, 5, -1},    {0, 6, 4},   {2, 6, 13},   {1, 6, 1},   {4, 6, 4},   {2, 7, 3},    {3, 7, -1},
                {7, 8, 7},     {7, 9, 7},   {7, 11, 7},   {7, 10, 11}, {8, 10, 12}, {10, 10, 13}, {12, 10, 6},
                {100, 2, 100}, {-1, 0, -1}, {-1, 10, -1},  // outside the list: unchanged
            };
    for (const Convert_Case &c : converts)
        EXPECT_EQ(Convert_Steel_List_Index(c.position, c.type), c.steel) << c.position << "/" << c.type;

    struct Reverse_Case {
        int steel, type, position;
    } reverses[] = {
        {1, 0, 1},   {5, 0, 2},   {-1, 0, 2},   {2, 1, 2},   {3, 1, 2},   {4, 1, 2},    {13, 1, 4},  {6, 1, 6},
        {5, 1, -1},  {7, 1, -1},  {2, 2, 2},    {3, 2, 4},   {4, 2, 5},   {13, 2, 7},   {0, 3, 0},   {4, 3, 0},
        {11, 3, 2},  {12, 3, 3},  {13, 3, 5},   {7, 3, 0},   {3, 5, 0},   {12, 5, 0},   {13, 5, -1}, {1, 5, -1},
        {1, 6, 1},   {8, 6, 0},   {13, 6, 2},   {13, 7, 13}, {4, 7, 2},   {0, 7, 0},    {9, 8, 9},   {9, 9, 9},
        {11, 10, 7}, {12, 10, 8}, {13, 10, 10}, {6, 10, 12}, {-1, 1, -1}, {-7, 10, -1},
    };
    for (const Reverse_Case &c : reverses)
        EXPECT_EQ(Steel_Table_To_List_Index(c.steel, c.type), c.position) << c.steel << "/" << c.type;
}

TEST_F(Class_Lists_Test, FillsASheetStringList)
{
    Define_Prop_Sheet(0, 0, 400, 300, 1, 0, "", 10, 0);
    int selection = 0;
    int list = Add_Stringlist_to_PS(10, 10, 8, 12, 5, &selection);
    EXPECT_EQ(Fill_Concrete_Class_Stringlist(list, 6), 17);
    EXPECT_EQ(Stringlist_Count_PS(list), 17);
    // Type 1 takes the type of the defined checks: none, so type 1 itself.
    EXPECT_EQ(Fill_Concrete_Class_Stringlist(list, 1), 35);
    EXPECT_EQ(Stringlist_Count_PS(list), 35);
    Undefine_Prop_Sheet();
}

TEST_F(Class_Lists_Test, LimitConcreteClassIndex)
{
    // No checks: list type 1, " frei" at 34.
    EXPECT_EQ(Limit_Concrete_Class_Index(20), 20);
    EXPECT_EQ(Limit_Concrete_Class_Index(40), 34);
    // DIN 1045 checks: list type 0, a position above 3 becomes B25.
    Check_Fixture f;
    f.Add(7);
    EXPECT_EQ(Limit_Concrete_Class_Index(3), 3);
    EXPECT_EQ(Limit_Concrete_Class_Index(4), 1);
}

TEST_F(Class_Lists_Test, ListValues)
{
    EXPECT_DOUBLE_EQ(Class_List_Fck(2, 33, 6), -20);   // C20/25
    EXPECT_DOUBLE_EQ(Class_List_Fck(16, 33, 6), -33);  // " frei"
    EXPECT_DOUBLE_EQ(Class_List_Fck(1, 33, 0), -20);   // B25: 20 under the new codes
    EXPECT_DOUBLE_EQ(Class_List_Fck(20, 33, 5), -33);  // behind the list
    EXPECT_DOUBLE_EQ(Steel_List_Fyk(2, 480, 1), 500);
    EXPECT_DOUBLE_EQ(Steel_List_Fyk(4, 480, 1), 480);  // " frei"
    EXPECT_DOUBLE_EQ(Steel_List_Fyk(7, 480, 5), 480);
    EXPECT_DOUBLE_EQ(Steel_List_Fyk(0, 480, 0), 220);
}

TEST_F(Class_Lists_Test, EntryTexts)
{
    EXPECT_STREQ(Concrete_Class_Entry_Text(2, 6), "   C20/25");
    EXPECT_STREQ(Concrete_Class_Entry_Text(16, 6), "   frei");
    EXPECT_STREQ(Concrete_Class_Entry_Text(17, 6), "   ???");
    EXPECT_STREQ(Concrete_Class_Entry_Text(49, 6), "   ???");
    EXPECT_STREQ(Concrete_Class_Entry_Text(50, 6), "");
    EXPECT_STREQ(Concrete_Class_Entry_Text(-1, 6), "");
    EXPECT_STREQ(Concrete_Class_Entry_Text(0, 0), "   B15"); // rebuilt for the other type
    EXPECT_STREQ(Concrete_Class_Entry_Text_For_Checks(6), "   C12/15"); // no checks: type 1
    EXPECT_STREQ(Steel_Entry_Text(6, 1, 1), "  Gitterträger ");
    EXPECT_STREQ(Steel_Entry_Text(6, 1, 0), "   ???");
    EXPECT_STREQ(Steel_Entry_Text(20, 1, 0), "");
    EXPECT_STREQ(Transverse_Steel_Entry_Text(4, 1, 0), "  wie Längsbew.");
    EXPECT_STREQ(Transverse_Steel_Entry_Text(-2, 1, 0), "");
}

TEST_F(Class_Lists_Test, ConcreteClassValues)
{
    int kind;
    double e = -1, nu = -1, factor = -1;
    // EN (norm 4, list type 1): position 8 = C20/25 (index 7): 22000 * 2.8^0.3 = 29961.95
    Concrete_Class_Values(4, 8, 1800, &kind, &e, &nu, &factor);
    EXPECT_EQ(kind, 0);
    EXPECT_NEAR(e, 29961.95, 0.1);
    EXPECT_DOUBLE_EQ(nu, 0.2);
    EXPECT_DOUBLE_EQ(factor, 1.0);
    // position 1 = B25: Eb 30000
    Concrete_Class_Values(4, 1, 1800, &kind, &e, &nu, &factor);
    EXPECT_DOUBLE_EQ(e, 30000);
    // position 24 = LC20/22 (index 7) at 1800: (1800/2200)^2 * 29961.95 = 20057.3
    Concrete_Class_Values(4, 24, 1800, &kind, &e, &nu, &factor);
    EXPECT_EQ(kind, 1);
    EXPECT_NEAR(e, 29961.95 * 0.669421, 0.1);
    EXPECT_DOUBLE_EQ(factor, 0.8);
    // " frei" and the separator before it compute nothing
    e = -1;
    EXPECT_EQ(Concrete_Class_Values(4, 34, 1800, &kind, &e, &nu, &factor), 34);
    EXPECT_EQ(kind, 2);
    EXPECT_DOUBLE_EQ(e, -1);
    EXPECT_EQ(Concrete_Class_Values(4, 33, 1800, &kind, &e, &nu, &factor), 34);
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(Concrete_Class_Values(4, -3, 1800, &kind, &e, &nu, &factor), 34);
    EXPECT_EQ(kind, -1);
    // List type 0: position above 3 becomes B25
    Concrete_Class_Values(0, 9, 1800, &kind, &e, &nu, &factor);
    EXPECT_DOUBLE_EQ(e, 30000);
    // Without checks: norm 4
    Concrete_Class_Values_For_Checks(8, 2200, &kind, &e, &nu, &factor);
    EXPECT_NEAR(e, 29961.95, 0.1);
}

TEST_F(Class_Lists_Test, CentreAndStripTexts)
{
    struct Case {
        const char *text;
        int width;
        const char *expected;
    } cases[] = {{"ab", 6, "  ab  "}, {"abc", 6, "  abc "}, {"abcdefgh", 4, "abcd"}, {"x", 0, ""},
                 {"", 3, "   "},      {"ab", -2, ""},       {"abcd", 5, " abcd"}};
    for (const Case &c : cases) {
        char *t = Centre_Text_Alloc(c.text, c.width);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t, c.expected) << c.text << "/" << c.width;
        Tagged_Free(__FILE__, __LINE__, "test", t);
    }
    char *s = Strip_Blanks_Alloc(" B500 A  ");
    EXPECT_STREQ(s, "B500A");
    Tagged_Free(__FILE__, __LINE__, "test", s);
}

// ---------------------------------------------------------------------------
// Mixed-norm warning on hand-built check lists
// ---------------------------------------------------------------------------

TEST_F(Class_Lists_Test, NormOfTheDefinedChecks)
{
    EXPECT_EQ(Check_Mixed_Norm_E_Modulus(1), -1); // no host's count: the wall program, no checks
    EXPECT_EQ(Checks_List_Type(), 1);
    struct Case {
        std::initializer_list<int> ids;
        int norm, list_type;
    // clang-format off
    } cases[] = {
        {{41}, 4, 1}, {{99}, 21, 4}, {{37}, 1, 1}, {{61}, 2, 4}, {{7}, 0, 0},
        {{42}, 4, 1}, {{94}, 21, 4}, {{3}, 0, 0},  {{50}, -1, 1},
        {{31, 41}, 4, 1},   // A before C
        {{1, 92}, 0, 0},    // the second set only counts without any first-set check
        {{32, 91}, 21, 4},
    };
    // clang-format on
    for (const Case &c : cases) {
        Check_Fixture f;
        for (int id : c.ids)
            f.Add(id);
        EXPECT_EQ(Check_Mixed_Norm_E_Modulus(0), c.norm);
        EXPECT_EQ(Checks_List_Type(), c.list_type);
        EXPECT_EQ(Query_Norm_Family(17), 17);
    }
    Check_Fixture inactive;
    inactive.Add(41, 0);
    EXPECT_EQ(Check_Mixed_Norm_E_Modulus(0), -1);
    EXPECT_TRUE(Message_Log().empty());
}

TEST_F(Class_Lists_Test, MixedNormWarningOncePerRun)
{
    Check_Fixture single;
    single.Add(91);
    EXPECT_EQ(Check_Mixed_Norm_E_Modulus(1), 21);
    EXPECT_TRUE(Message_Log().empty()); // one norm: no box
    EXPECT_EQ(Check_Mixed_Norm_E_Modulus(2), 21);
    ASSERT_EQ(Message_Log().size(), 1u); // warn 2 with group B warns alone
    Reset_Class_Lists();
    Message_Log_Clear();

    Check_Fixture f;
    f.Add(41);
    f.Add(1);
    EXPECT_EQ(Check_Mixed_Norm_E_Modulus(0), 4);
    EXPECT_TRUE(Message_Log().empty()); // no warning asked
    EXPECT_EQ(Check_Mixed_Norm_E_Modulus(1), 4);
    ASSERT_EQ(Message_Log().size(), 1u);
    const Logged_Message &box = Message_Log()[0];
    EXPECT_EQ(box.title, "Stahlbetonbauteile *** E-Modul");
    const std::vector<std::string> lines = {
        "Sie haben Nachweise nach mehreren Normen definiert.",
        "Es kann bei der Schnittgrößenermittlung der Stahlbeton-",
        "bauteile jedoch nur ein einheitlicher E-Modul",
        "je Flächen- bzw. Stabposition verwendet werden.",
        "Den Zahlenwert kontrollieren Sie bitte im",
        "Protokoll der Rechenkennwerte (Druckliste).",
    };
    EXPECT_EQ(box.lines, lines);
    EXPECT_EQ(Check_Mixed_Norm_E_Modulus(1), 4);
    EXPECT_EQ(Message_Log().size(), 1u); // once per run

    Reset_Class_Lists();
    Message_Log_Clear();
    Check_Fixture e_only;
    e_only.Add(1);
    e_only.Add(7);
    EXPECT_EQ(Check_Mixed_Norm_E_Modulus(2), 0);
    EXPECT_TRUE(Message_Log().empty()); // group E never warns
}

}  // namespace
