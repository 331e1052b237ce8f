// Per-load-case factor sets: the two edit modes, a set kept through the
// working lists, written and read back, a table of damaged factor rows, the
// standard set of a road and of a railway structure worked by hand (gamma
// shared among the alternatives), the type switch, the notes of the
// standard page, and the dialog scripted with a PNG per state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actions/action_records.h"
#include "actions/folder_ops.h"
#include "checks/bridge_factors.h"
#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/load_case_factors.h"
#include "common/block_refusal.h"
#include "dialog/view.h"
#include "dialog/view_internal.h"
#include "checks/work_lists.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/test_support.h"

namespace {

class Factor_Set_Test : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        for (const char *library : {"actions", "checks", "platform"})
            Reset_Library(library);
        Free_Work_Lists();
    }
    static Action_Record *Action(const char *name)
    {
        Action_Record *a = New_Action();
        a->host_key = a->number = ++Action_Key_Counter;
        a->type_code = ACTION_VARIABLE;
        a->psi_category = PSI_OTHER;
        Set_Padded_Name(a->name, ACTION_NAME_WIDTH, name);
        return a;
    }
    static Load_Case_Folder_Record *Bridge_Folder(Action_Record *a, int bridge_type)
    {
        Load_Case_Folder_Record *f = New_Load_Case_Folder();
        f->kind = FOLDER_BRIDGE;
        f->bridge_type = bridge_type;
        f->action = a;
        Set_Padded_Name(f->name, FOLDER_NAME_WIDTH, Bridge_Type_Texts[bridge_type]);
        return f;
    }
    static Load_Case_Record *Load_Case(Action_Record *a, Load_Case_Folder_Record *folder, const char *name)
    {
        Load_Case_Record *c = New_Load_Case();
        c->host_key = c->number = ++Load_Case_Key_Counter;
        c->action = a;
        c->folder = folder;
        c->group_mode = GROUP_ADDITIVE;
        c->letter_group = 1;
        Set_Padded_Name(c->name, ACTION_NAME_WIDTH, name);
        return c;
    }
    static Load_Case_Factor_Record *Record(int type, std::vector<Load_Case_Factor_Row> rows)
    {
        Load_Case_Factor_Record *r = new Load_Case_Factor_Record{static_cast<int>(rows.size()), type, nullptr};
        if (!rows.empty()) {
            r->rows = new Load_Case_Factor_Row[rows.size()];
            std::copy(rows.begin(), rows.end(), r->rows);
        }
        return r;
    }
    static std::string Written(const Load_Case_Factor_Record *r)
    {
        return test_support::Written_Bytes([&](FILE *out) { Write_Load_Case_Factors(out, r); });
    }
    static Load_Case_Factor_Record *Read(const std::string &bytes)
    {
        return Read_Load_Case_Factors_From_Bytes(bytes.data(), bytes.size());
    }
    // Three load cases without folders.
    static void Three_Load_Cases()
    {
        Action_Record *a = Action("Verkehr");
        Load_Case(a, nullptr, "Feld 1");
        Load_Case(a, nullptr, "Feld 2");
        Load_Case(a, nullptr, "Feld 3");
    }
};

TEST_F(Factor_Set_Test, TheEditModesCompleteEachActivatedRow)
{
    struct Case {
        int mode;
        Load_Case_Factor_Row in, out;
    } cases[] = {
        {0, {1, 0.9, 0.0, 0.0}, {1, 0.9, 1.0, 0.9}},    // gamma 0 -> 1, product psi
        {0, {1, 0.0, 1.35, 0.0}, {1, 1.0, 1.35, 1.35}},  // psi 0 -> 1
        {0, {1, 0.7, 1.5, 0.0}, {1, 0.7, 1.5, 1.05}},    // 0.7 x 1.5
        {1, {1, 0.3, 0.3, 0.7}, {1, 0.7, 1.0, 0.7}},     // product below 1: psi
        {1, {1, 0.3, 0.3, 1.5}, {1, 1.0, 1.5, 1.5}},     // 1 or more: gamma
        {1, {1, 0.3, 0.3, 0.0}, {1, 1.0, 1.0, 1.0}},     // product 0: all 1
    };
    Three_Load_Cases();
    Fill_Work_Lists(0);
    for (const Case &c : cases) {
        Rebuild_Load_Case_Factors(nullptr);
        Active_Factor_Rows[0] = c.in;
        Active_Factor_Rows[1] = c.in;
        Work_Load_Cases.rows[0].selected = 1;  // row 2 stays deactivated
        Factor_Edit_Mode = c.mode;
        Recompute_Load_Case_Factors();
        EXPECT_DOUBLE_EQ(Active_Factor_Rows[0].psi, c.out.psi);
        EXPECT_DOUBLE_EQ(Active_Factor_Rows[0].gamma, c.out.gamma);
        EXPECT_DOUBLE_EQ(Active_Factor_Rows[0].product, c.out.product);
        EXPECT_DOUBLE_EQ(Active_Factor_Rows[1].product, c.in.product);
    }
}

TEST_F(Factor_Set_Test, ASetIsKeptStoredAndReadBack)
{
    Three_Load_Cases();
    // Rows of load cases 3 and 9 (gone): the refresh keeps 3 only.
    Load_Case_Factor_Record *r = Record(FACTOR_SET_USER, {{9, 0.5, 1.5, 0.0}, {3, 0.904, 1.354, 0.0}});
    r = Refresh_Load_Case_Factor_Set(r);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Factor_Set_Type, FACTOR_SET_USER);
    ASSERT_EQ(r->count, 1);
    EXPECT_EQ(r->rows[0].number, 3);
    EXPECT_DOUBLE_EQ(r->rows[0].product, 0.904 * 1.354);
    EXPECT_EQ(Work_Load_Cases.rows[2].selected, 1);
    EXPECT_EQ(Work_Load_Cases.rows[0].selected, 0);

    // A point whatever the locale; factors with three decimals are kept
    // whole (the two decimals of the format used to cut them to 0.90 and
    // 1.35, and the product then followed the cut factors).
    const std::string bytes = Written(r);
    EXPECT_EQ(bytes, " 1 0\n 3 0.904 1.354\n");
    if (test_support::Set_German_Numeric_Locale()) {
        EXPECT_EQ(Written(r), bytes);
    }
    Free_Load_Case_Factors(r);
    r = Read(bytes);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, FACTOR_SET_USER);
    ASSERT_EQ(r->count, 1);
    EXPECT_EQ(r->rows[0].number, 3);
    EXPECT_EQ(r->rows[0].psi, 0.904);
    EXPECT_EQ(r->rows[0].gamma, 1.354);
    EXPECT_DOUBLE_EQ(r->rows[0].product, 1.224016);  // computed: 0.904 x 1.354
    // Applied again, the product follows the factors.
    r = Refresh_Load_Case_Factor_Set(r);
    EXPECT_DOUBLE_EQ(Active_Factor_Rows[2].product, 1.224016);
    Free_Load_Case_Factors(r);

    // No record is written as the empty user-defined set.
    EXPECT_EQ(Written(nullptr), " 0 0\n");
    r = Read(" 0 0\n");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 0);
    EXPECT_EQ(r->rows, nullptr);
    Free_Load_Case_Factors(r);
}

TEST_F(Factor_Set_Test, DamagedFactorRowsAreRefused)
{
    struct Case {
        const char *what;
        std::string bytes;
        int count;  // -1: refused (none)
        int type;
    } cases[] = {
        {"empty", "", -1, 0},
        {"head of one number", " 3", -1, 0},
        {"head of letters", " zwei 0\n", -1, 0},
        {"count above the limit", " 100001 0\n 1 1.00 1.00\n", -1, 0},
        {"count far above the limit", " 2000000000 0\n", -1, 0},
        {"count at the limit but no rows", " 100000 0\n", -1, 0},
        {"row cut", " 2 0\n 1 1.00 1.00\n 2 1.00", -1, 0},
        {"row of letters", " 1 0\n 1 eins 1.00\n", -1, 0},
        {"psi nan", " 1 0\n 1 nan 1.00\n", -1, 0},
        {"gamma inf", " 1 0\n 1 1.00 inf\n", -1, 0},
        {"factor overflowing", " 1 0\n 1 1e999 1.00\n", -1, 0},
        {"number beyond int", " 1 0\n 3000000000 1.00 1.00\n", -1, 0},
        {"negative count", " -4 0\n 1 1.00 1.00\n", -1, 0},
        {"a type neither user-defined nor standard", " 1 7\n 2 0.50 2.00\n", -1, 0},
        {"more decimals than two", " 1 1\n 2 0.3625 1.354\n", 1, 1},
        {"white space of any kind", "\t1\r\n1\n\n5\t0.5\v2.0", 1, 1},
    };
    for (const Case &c : cases) {
        Load_Case_Factor_Record *r = Read(c.bytes);
        if (c.count < 0) {
            EXPECT_EQ(r, nullptr) << c.what;
        } else {
            ASSERT_NE(r, nullptr) << c.what;
            EXPECT_EQ(r->count, c.count) << c.what;
            EXPECT_EQ(r->type, c.type) << c.what;
            EXPECT_EQ(r->rows != nullptr, c.count > 0) << c.what;
        }
        Free_Load_Case_Factors(r);
    }
    // Refused rows leave the old record as it was (a refused reading used
    // to free it) and go back as read at the next write, until it changes.
    for (const char *bytes : {" 2 0\n 1 0.50 1.00\n 2 nan 1.00\n", " x"}) {
        SCOPED_TRACE(bytes);
        FILE *f = test_support::Stream_Of(bytes);
        Load_Case_Factor_Record *old = Record(FACTOR_SET_USER, {{1, 0.5, 1.5, 0.75}});
        Load_Case_Factor_Record *r = Read_Load_Case_Factors(f, old);
        std::fclose(f);
        ASSERT_EQ(r, old);
        EXPECT_EQ(r->count, 1);
        EXPECT_EQ(r->rows[0].psi, 0.5);
        EXPECT_EQ(Load_Case_Factors_Refusal().refused, 1);
        EXPECT_EQ(Load_Case_Factors_Refusal().line, bytes[1] == 'x' ? 1 : 3) << Load_Case_Factors_Refusal().reason;
        EXPECT_EQ(Written(r), bytes);
        r->rows[0].gamma = 1.35;
        EXPECT_EQ(Written(r), " 1 0\n 1 0.50 1.35\n");
        Free_Load_Case_Factors(r);
    }
}

// A factor with more decimals than the two of the file (a standard bridge
// factor 0.3625 kept when the set became user-defined) is written whole,
// read back as the same double, and shown whole in its field.
TEST_F(Factor_Set_Test, FactorsAreKeptWhole)
{
    Load_Case_Factor_Record *r = Record(FACTOR_SET_USER, {{3, 0.3625, 1.5, 0.54375}, {4, 0.9, 1.35, 1.215}});
    const std::string bytes = Written(r);
    EXPECT_EQ(bytes, " 2 0\n 3 0.3625 1.50\n 4 0.90 1.35\n");
    Free_Load_Case_Factors(r);
    r = Read(bytes);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rows[0].psi, 0.3625);
    EXPECT_EQ(r->rows[0].product, 0.3625 * 1.5);
    EXPECT_EQ(Written(r), bytes);
    // The dialog's fields show what is stored: 0.3625 whole, 1.50 as ever.
    Three_Load_Cases();
    r = Refresh_Load_Case_Factor_Set(r);
    const int view = View_Create(0, 0, 440, 400, 0, 1);
    Draw_Load_Case_Factor_Table(view);
    auto format_of = [view](const double *value) -> std::string {
        for (const View_Element *e = View_Record(view)->first; e; e = e->next)
            if (e->kind == VIEW_FLOAT_EDIT && std::get<View_Float_Edit_Payload>(e->payload).number == value)
                return std::get<View_Float_Edit_Payload>(e->payload).format;
        return "";
    };
    EXPECT_EQ(format_of(&Active_Factor_Rows[2].psi), "%4.4f");
    EXPECT_EQ(format_of(&Active_Factor_Rows[2].gamma), "%4.2f");
    EXPECT_EQ(format_of(&Active_Factor_Rows[2].product), "%4.5f");  // 0.54375
    View_Destroy(view);
    Free_Load_Case_Factors(r);
}

// Standard factors per category as a host sets them (index category - 101):
// road tandem 'v' psi 0.75, gamma 1.50; main-lane overload 'u' psi 0.40,
// gamma 1.50; railway UIC 71 '{' psi 0.80, gamma 1.45; SW/0 '|' psi 0.80,
// gamma 1.45; self weight 'e' psi 1.00, gamma 1.35.
void Set_Standard_Factors()
{
    double psi[30] = {}, gamma[30] = {};
    auto set = [&](int category, double p, double g) {
        psi[category - 101] = p;
        gamma[category - 101] = g;
    };
    set('e', 1.00, 1.35);
    set('u', 0.40, 1.50);
    set('v', 0.75, 1.50);
    set('{', 0.80, 1.45);
    set('|', 0.80, 1.45);
    EXPECT_EQ(Set_Standard_Bridge_Factors(30, psi, gamma), 60);
}

TEST_F(Factor_Set_Test, TheStandardSetSharesGammaAmongTheAlternatives)
{
    // Without standard factors there is no standard set.
    EXPECT_EQ(Make_Standard_Bridge_Factors(), nullptr);
    EXPECT_EQ(Standard_Factors_Available, 0);

    Action_Record *g = Action("Eigengewicht");
    Action_Record *q = Action("Verkehr");
    Load_Case(g, Bridge_Folder(g, 0), "G1");                          // 1 'e'
    Load_Case(q, nullptr, "ohne Ordner");                             // 2
    Load_Case_Folder_Record *lane1 = Bridge_Folder(q, 15);            // 't' Hauptspur
    Bridge_Folder(q, 15);                                             // a second one, empty
    Load_Case_Folder_Record *over = Bridge_Folder(q, 16);             // 'u'
    over->parent = lane1;
    Load_Case(q, over, "UDL");                                        // 3 'u'
    Load_Case_Folder_Record *tandem = Bridge_Folder(q, 17);           // 'v'
    for (const char *name : {"TS 1", "TS 2", "TS 3"})
        Load_Case(q, tandem, name);                                   // 4..6 'v'
    Load_Case_Folder_Record *uic = Bridge_Folder(q, 22);              // '{'
    for (const char *name : {"UIC 1", "UIC 2", "UIC 3", "UIC 4"})
        Load_Case(q, uic, name);                                      // 7..10
    Load_Case_Folder_Record *sw0 = Bridge_Folder(q, 23);              // '|'
    Load_Case(q, sw0, "SW0 1");                                       // 11
    Load_Case(q, sw0, "SW0 2");                                       // 12
    Load_Case(q, Bridge_Folder(q, 24), "SW2");                        // 13 '}': no factors

    Set_Standard_Factors();
    EXPECT_EQ(Standard_Factors_Available, 1);
    Load_Case_Factor_Record *r = Make_Standard_Bridge_Factors();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, FACTOR_SET_STANDARD);
    // By hand:
    //   'e' (1):      1.00 x 1.35                    = 1.35
    //   'u' (3):      gamma 1.50 / 2 main lanes = 0.75; 0.40 x 0.75 = 0.30
    //   'v' (4..6):   gamma 1.50 / 3 tandems   = 0.50; 0.75 x 0.50 = 0.375
    //   '{' (7..10):  gamma 1.45 / 4 positions = 0.3625; 0.80 x 0.3625 = 0.29
    //   '|' (11, 12): gamma 1.45 / 2 positions = 0.725; 0.80 x 0.725 = 0.58
    //   load case 2 (no folder) and 13 (product 0) are not activated.
    struct Want {
        int number;
        double psi, gamma, product;
    } want[] = {
        {1, 1.00, 1.35, 1.35},    {3, 0.40, 0.75, 0.30},   {4, 0.75, 0.50, 0.375},  {5, 0.75, 0.50, 0.375},
        {6, 0.75, 0.50, 0.375},   {7, 0.80, 0.3625, 0.29}, {8, 0.80, 0.3625, 0.29}, {9, 0.80, 0.3625, 0.29},
        {10, 0.80, 0.3625, 0.29}, {11, 0.80, 0.725, 0.58}, {12, 0.80, 0.725, 0.58},
    };
    ASSERT_EQ(r->count, 11);
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(r->rows[k].number, want[k].number) << k;
        EXPECT_DOUBLE_EQ(r->rows[k].psi, want[k].psi) << k;
        EXPECT_DOUBLE_EQ(r->rows[k].gamma, want[k].gamma) << k;
        EXPECT_DOUBLE_EQ(r->rows[k].product, want[k].product) << k;
    }
    Free_Load_Case_Factors(r);

    // A 'u' load case with no main lane keeps its full gamma.
    Delete_Folder(Load_Case_Folders.first->next->next);  // the empty second lane
    lane1->kind = FOLDER_ADDITIVE;                        // no main lane left
    r = Make_Standard_Bridge_Factors();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rows[1].number, 3);
    EXPECT_DOUBLE_EQ(r->rows[1].gamma, 1.50);
    Free_Load_Case_Factors(r);
}

TEST_F(Factor_Set_Test, TheTypeSwitchGivesTheStandardSetOnlyWhenPresent)
{
    Three_Load_Cases();
    Load_Case_Factor_Record *r = Set_Load_Case_Factor_Type(Record(0, {{1, 1, 1, 1}}), FACTOR_SET_STANDARD);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(Factor_Set_Type, FACTOR_SET_USER);
    // No record and no standard factors: nothing to refresh.
    EXPECT_EQ(Refresh_Load_Case_Factor_Set(nullptr), nullptr);

    Set_Standard_Factors();  // none of the three lies in a bridge folder
    r = Set_Load_Case_Factor_Type(nullptr, FACTOR_SET_STANDARD);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Factor_Set_Type, FACTOR_SET_STANDARD);
    EXPECT_EQ(r->count, 0);
    Free_Load_Case_Factors(r);
    // With standard factors present no record means the standard set.
    r = Refresh_Load_Case_Factor_Set(nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, FACTOR_SET_STANDARD);
    r = Set_Load_Case_Factor_Type(r, 5);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(Factor_Set_Type, FACTOR_SET_USER);
    // A record of an unknown type is refreshed to none.
    EXPECT_EQ(Refresh_Load_Case_Factor_Set(Record(7, {})), nullptr);
}

TEST_F(Factor_Set_Test, TheNotesNameTheAreaLoadsOnlyForTheOlderChecks)
{
    Init_Grafik_Mode();
    Define_Prop_Sheet(10, 10, 500, 500, 1, 0, "Notizen", 10, 1);
    const int view = View_Create(20, 40, 480, 480, 0, 1);
    // Two lines always, 11 pixels each.
    EXPECT_EQ(List_Bridge_Factor_Notes(view, 44), 44 + 22);
    static Check_Type_Record older{}, newer{};
    older.type_id = 331;
    newer.type_id = 531;
    Design_Check_Record *c = New_Design_Check();
    c->type = &older;
    c->flags = CHECK_ACTIVE;
    EXPECT_EQ(List_Bridge_Factor_Notes(view, 44), 44 + 55);
    Design_Check_Record *d = New_Design_Check();
    d->type = &newer;
    d->flags = CHECK_ACTIVE;
    EXPECT_EQ(List_Bridge_Factor_Notes(view, 44), 44 + 22);
    // Only the standard type draws them.
    int y = 10;
    Factor_Set_Type = FACTOR_SET_USER;
    Draw_Standard_Factor_Notes(view, &y);
    EXPECT_EQ(y, 10);
    Factor_Set_Type = FACTOR_SET_STANDARD;
    Draw_Standard_Factor_Notes(view, &y);
    EXPECT_EQ(y, 32);
    View_Destroy(view);
    Undefine_Prop_Sheet();
    Free_All_Checks();
}

class Factor_Dialog_Test : public Factor_Set_Test {
protected:
    void SetUp() override
    {
        Factor_Set_Test::SetUp();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        Message_Log_Clear();
        dir = test_support::Scratch_Dir("factor_sets");
        x1 = NPIXEL_X / 2 - 225;
        y1 = NPIXEL_Y / 2 - 220;
    }
    void Code(int code) { Queue_Push({EVENT_CODE, 0, 0, code, ""}); }
    void Answer(bool yes) { Queue_Push({EVENT_ANSWER, 0, 0, yes ? 1 : 0, ""}); }
    void Png(const std::string &name)
    {
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, dir + "/" + name});
        pictures.push_back(name);
    }
    void Keep_Pictures()
    {
        for (const std::string &name : pictures)
            EXPECT_NE(test_support::Keep_Picture(dir + "/" + name, name), "") << name;
    }
    // A click at the view content point of the dialog (not scrolled).
    void Click(int x, int y) { test_support::Push_Click(x1 + 12 + x, y1 + 63 + y); }
    void Type_Field(int x, int y, const std::string &value)
    {
        Click(x + 5, y - 4);
        Queue_Push({EVENT_MOUSE_MOVE, x1 + 12 + x + 5, y1 + 63 + y - 4, 0, ""});
        for (char ch : value)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
        Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    }
    std::string dir;
    std::vector<std::string> pictures;
    int x1 = 0, y1 = 0;
};

enum { OK = 1, BREAK = 2, VIEW_MENU = 11, EDIT_MENU = 12, SELECTION_MENU = 13, TYPE_MENU = 14 };
// Rows of the user-defined table: the first at y 84, 18 apart.
constexpr int ROW_Y = 84;

TEST_F(Factor_Dialog_Test, AUserSetIsEditedOnAScriptedRun)
{
    Three_Load_Cases();
    Png("factor_set_empty.png");
    Click(35 - 15, ROW_Y + 18 - 5);   // activate load case 2: 1.00 x 1.00
    Type_Field(232, ROW_Y + 18, "0.7");  // psi
    Type_Field(292, ROW_Y + 18, "1.5");  // gamma
    Png("factor_set_row_typed.png");
    Code(EDIT_MENU);
    Code(2);  // "Faktoren editieren"
    Type_Field(352, ROW_Y + 18, "0.6");  // the product: psi 0.6, gamma 1
    Code(VIEW_MENU);
    Code(2);  // "nur aktivierte Lastfälle anzeigen"
    Png("factor_set_only_activated.png");
    Code(OK);
    Load_Case_Factor_Record *r = Edit_Load_Case_Factors("Faktoren Lager 1", nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Queue_Size(), 0);
    EXPECT_EQ(r->type, FACTOR_SET_USER);
    ASSERT_EQ(r->count, 1);
    EXPECT_EQ(r->rows[0].number, 2);
    EXPECT_DOUBLE_EQ(r->rows[0].psi, 0.6);
    EXPECT_DOUBLE_EQ(r->rows[0].gamma, 1.0);
    EXPECT_DOUBLE_EQ(r->rows[0].product, 0.6);

    // The break button gives the set as it came in; "alle aktivieren" is
    // undone with it.
    Code(SELECTION_MENU);
    Code(1);  // "alle Lastfälle aktivieren"
    Png("factor_set_all_activated.png");
    Code(BREAK);
    r = Edit_Load_Case_Factors("Faktoren Lager 1", r);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 1);
    Free_Load_Case_Factors(r);
    Keep_Pictures();
}

TEST_F(Factor_Dialog_Test, ResetToStandardShowsTheNotesAndLocksTheTable)
{
    Action_Record *q = Action("Verkehr");
    Load_Case_Folder_Record *tandem = Bridge_Folder(q, 17);
    Load_Case(q, tandem, "TS 1");
    Load_Case(q, tandem, "TS 2");
    Load_Case(q, nullptr, "frei");

    // Without standard factors "standard" asks nothing.
    Code(TYPE_MENU);
    Code(1);
    Code(OK);
    Load_Case_Factor_Record *r = Edit_Load_Case_Factors("Faktoren", nullptr);
    EXPECT_EQ(Factor_Set_Type, FACTOR_SET_USER);
    EXPECT_TRUE(Message_Log().empty());
    Free_Load_Case_Factors(r);

    Set_Standard_Factors();
    r = Record(FACTOR_SET_USER, {{3, 0.5, 1.0, 0.5}});
    test_support::Push_Click(x1 + 20, y1 + 44);  // "Typ" of the menu line
    Code(1);  // "standard"
    Answer(true);
    Png("factor_set_standard.png");
    Click(35 - 15, 200);  // a click in the standard table changes nothing
    Code(SELECTION_MENU);
    Code(2);  // greyed "alle Lastfälle deaktivieren": not chosen
    Png("factor_set_standard_menu.png");
    Code(OK);
    r = Edit_Load_Case_Factors("Faktoren", r);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].question, 1);
    EXPECT_EQ(Message_Log()[0].lines[0], "Auf \"standard\" zurücksetzen?");
    EXPECT_EQ(r->type, FACTOR_SET_STANDARD);
    // 'v': gamma 1.50 / 2 tandems = 0.75, 0.75 x 0.75 = 0.5625.
    ASSERT_EQ(r->count, 2);
    EXPECT_DOUBLE_EQ(r->rows[1].gamma, 0.75);
    EXPECT_DOUBLE_EQ(r->rows[1].product, 0.5625);
    Free_Load_Case_Factors(r);
    Keep_Pictures();
}

TEST_F(Factor_Dialog_Test, WithoutLoadCasesABoxSaysSo)
{
    Load_Case_Factor_Record *r = Edit_Load_Case_Factors("Faktoren", Record(0, {{1, 1, 1, 1}}));
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines[0], "Es sind zur Zeit keine Lastfälle definiert!");
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 0);
    Free_Load_Case_Factors(r);
}

}  // namespace
