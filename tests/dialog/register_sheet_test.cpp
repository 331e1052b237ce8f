// Register sheets, the one-page sheet and the simple sheet on scripted
// runs: a three-page sheet with buttons, status line and host callbacks that
// opens a nested sheet (a PNG of each page is kept in the build folder's
// "pictures" folder for a person to look at), the tab rules (greyed tabs,
// refused page changes), the confirm callbacks, pending codes, the five
// nesting levels, the settling of bindings and validation.
#include "tests/dialog/kit_fixture.h"

#include "dialog/kit_buttons.h"
#include "dialog/register_sheet.h"
#include "dialog/viewport.h"

#include "common/text_utils.h"

#include "tests/test_support.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace kit_test;
using sheet_test::Code;

namespace {

// Geometry of the three-page sheet of 300 x 200 with the default margins
// of 8 on the 1024 x 768 screen: tab row 30 high, pad 10, title 33, button
// row 27.  Width 300 + 20 + 16 = 336, height 200 + 40 + 10 + 33 + 16 + 27 =
// 326, centred on (512, 384).
constexpr int SX1 = 512 - 168, SY1 = 384 - 163, SX2 = SX1 + 335, SY2 = SY1 + 325;
constexpr int TAB_TOP = SY1 + 33 + 8, TAB_BOTTOM = TAB_TOP + 30;
constexpr int PAGE_X1 = SX1 + 10 + 8, PAGE_Y1 = TAB_BOTTOM + 10;
constexpr int TAB_W = (300 + 20 - 2) / 3;  // 106

// The first view of a run reads the desktop's user settings, which serves
// the "png" events at the head of the queue: done before the script is
// pushed, so that each picture shows its page.
void Read_View_Settings_First()
{
    Define_Prop_Sheet(0, 0, 100, 100, 0, 0, "", 10, 0);
    View_Destroy(View_Create(10, 10, 50, 50, 0, 0));
    Undefine_Prop_Sheet();
}

void Push_Png(const std::string &path)
{
    Script_Event e;
    e.kind = EVENT_SAVE_PNG;
    e.text = path;
    Queue_Push(e);
}

// What the callbacks saw, cleared by each test's fixture.
struct Seen {
    int draws[3] = {0, 0, 0};
    int passes = 0;
    int codes = 0;
    int nested_result = -1;
    int nested_page = -1;
    int page_after_nested = -1;
    int inits = 0;
    int validates = 0;
    int refuse_validate = 0;
    int refuse_ok = 0;
    int refuse_change = 0;
    int closes = 0;
    int view_x1 = 0, view_y1 = 0;
    int depth_results[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
};
Seen seen;

class Register_Sheet_Test : public Kit_Sheet_Test {
protected:
    void SetUp() override
    {
        Kit_Sheet_Test::SetUp();
        Register_Sheets_Reset_For_Tests();
        Viewport_Reset_For_Tests();
        seen = Seen{};
    }
    void TearDown() override
    {
        Register_Sheets_Reset_For_Tests();
        Kit_Sheet_Test::TearDown();
    }
};

// --- The three-page sheet ---------------------------------------------------------

char name_text[24] = "Wand 1";
int kind = 1;

void Draw_First(int view, int)
{
    ++seen.draws[0];
    View_Get_Screen_Origin(view, &seen.view_x1, &seen.view_y1);
    static const int on = 1;
    Kit_Set_Font(0x11000);
    Kit_Printf_Label(10, 20, "Seite %d: Angaben", Current_Page() + 1);
    Kit_Set_Font(0x1000);
    Kit_Add_Label(10, 50, "Bezeichnung", 1);
    Kit_Add_Padded_Text_Field(110, 50, name_text, 12, &on);
    Kit_Set_Comment("Name der Wand\nim Ausdruck", 1, 0);
    Kit_Add_Radio(10, 80, "Innenwand", 1, &kind, &on);
    Kit_Add_Radio(130, 80, "Außenwand", 2, &kind, &on);
}

void Draw_Second(int, int)
{
    ++seen.draws[1];
    Kit_Add_Label(10, 20, "Querschnitt", 1);
    Kit_Set_Fill_Colour(Nearest_RGB_Color(0, 0, 255));
    const double xs[4] = {20, 120, 120, 20}, ys[4] = {40, 40, 90, 90};
    Viewport_Fill_Polygon(4, xs, ys);
    Kit_Set_Fill_Colour(Nearest_RGB_Color(255, 0, 0));
    Viewport_Disc(200, 65, 25);
    Viewport_Dimension_Line(2, 20, 100, 120, 100, 10);
}

struct Row_Record {
    double value;
};
int Draw_Row(int, int view, int x, int y, void *record)
{
    View_Add_Float_Edit(view, x + 40, y + 15, &static_cast<Row_Record *>(record)->value, "%8.2f", 0x1000, 0, nullptr);
    return 0;
}
void Init_Third(int table)
{
    ++seen.inits;
    const Row_Record r{2.5};
    Row_Table_Append(table, &r);
    Row_Table_Append(table, &r);
}
void Draw_Third(int, int)
{
    ++seen.draws[2];
    Kit_Add_Label(10, 20, "Lasten", 1);
    int target = 0;
    Kit_Add_Text_Button(Kit_Get_View(), 150, 150, 80, 0, 0, "Innen", 1, &target, 1);
}

void Status(char *buffer) { std::snprintf(buffer, SHEET_STATUS_SIZE, "Seite %d von 3", Current_Page() + 1); }
void Each_Pass(int) { ++seen.passes; }

// The host's own button, in the title bar (the bottom row holds the
// sheet's buttons and status line).
void Layout(int, int y1, int x2, int) { Add_Single_Button_to_PS(x2 - 60, y1 + 6, 0, 300, 0, "Innen"); }

void Draw_Inner(int, int)
{
    seen.nested_page = Current_Page();
    Kit_Add_Label(10, 20, "Innen", 1);
}

int On_Code(int code)
{
    ++seen.codes;
    if (code != 300)
        return 0;
    Sheet_Descriptor d;
    Init_Sheet_Descriptor(&d);
    d.type = 5;
    Copy_Text_Bounded(d.title, "Innen", sizeof d.title);
    d.page_width = 200;
    d.page_height = 100;
    Sheet_Page page;
    Init_Sheet_Pages(1, &page);
    page.draw = Draw_Inner;
    seen.nested_result = Run_Register_Sheet(&d, 1, &page);
    seen.page_after_nested = Current_Page();
    return 1;
}

TEST_F(Register_Sheet_Test, Three_Pages_With_Status_Callbacks_And_A_Nested_Sheet)
{
    Sheet_Descriptor d;
    Init_Sheet_Descriptor(&d);
    Copy_Text_Bounded(d.title, "Registerblatt", sizeof d.title);
    d.page_width = 300;
    d.page_height = 200;
    d.status_text = Status;
    d.each_pass = Each_Pass;
    d.on_code = On_Code;
    d.layout = Layout;
    d.on_close = [] { ++seen.closes; };
    Copy_Text_Bounded(d.help_topic, "register", sizeof d.help_topic);
    Sheet_Page pages[3];
    Init_Sheet_Pages(3, pages);
    Copy_Text_Bounded(pages[0].text, "Angaben", sizeof pages[0].text);
    Copy_Text_Bounded(pages[1].text, "Querschnitt", sizeof pages[1].text);
    Copy_Text_Bounded(pages[2].upper_text, "Einwirkungen", sizeof pages[2].upper_text);
    Copy_Text_Bounded(pages[2].text, "Lasten", sizeof pages[2].text);
    pages[0].draw = Draw_First;
    pages[1].draw = Draw_Second;
    pages[2].draw = Draw_Third;
    pages[2].init = Init_Third;
    pages[2].record_size = sizeof(Row_Record);
    pages[2].row_draw = Draw_Row;
    pages[2].table_y = 40;

    Read_View_Settings_First();
    const std::string dir = test_support::Scratch_Dir("register_sheet");
    const std::string png[4] = {dir + "/page1.png", dir + "/page2.png", dir + "/page3.png", dir + "/nested.png"};
    const std::string comment_png = dir + "/comment.png";
    Push_Png(png[0]);
    // The mouse rests on the name field (content (117, 37) .. (223, 55)):
    // the kit's hover function shows its comment below it.
    sheet_test::Push(EVENT_MOUSE_MOVE, PAGE_X1 + 150, PAGE_Y1 + 45);
    Push_Png(comment_png);
    Code(SHEET_CODE_TAB + 1);
    Push_Png(png[1]);
    Code(SHEET_CODE_TAB + 2);
    Push_Png(png[2]);
    Code(300);          // the host's button: on_code opens the nested sheet
    Push_Png(png[3]);
    Code(SHEET_CODE_OK);  // the nested sheet's OK
    Code(SHEET_CODE_OK);

    EXPECT_EQ(Run_Register_Sheet(&d, 3, pages), 1);
    EXPECT_EQ(d.page, 2) << "the page shown last";
    EXPECT_EQ(seen.nested_result, 1);
    EXPECT_EQ(seen.nested_page, 0) << "the nested sheet sees its own pages";
    EXPECT_EQ(seen.page_after_nested, 2) << "and the outer sheet its own again";
    EXPECT_EQ(seen.inits, 1);
    EXPECT_EQ(seen.closes, 1);
    EXPECT_EQ(seen.codes, 4);  // 2000 (the move over page 1), 1001, 1002, 300
    EXPECT_GE(seen.passes, 4);
    EXPECT_EQ(seen.draws[0], 2) << "once more after the move over it";
    EXPECT_GE(seen.draws[1], 1);
    EXPECT_GE(seen.draws[2], 2) << "drawn again after the nested sheet";
    EXPECT_EQ(seen.view_x1, PAGE_X1);
    EXPECT_EQ(seen.view_y1, PAGE_Y1);
    EXPECT_EQ(Open_Sheet_Depth(), 0);
    EXPECT_EQ(Kit_Hover_View_Count(), 0);
    EXPECT_EQ(Kit_Sheet_Level(), 0);

    test_support::Rgb_Picture pic[4];
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(test_support::Read_Png(png[i], &pic[i])) << png[i];
        const char *names[4] = {"register_sheet_page1.png", "register_sheet_page2.png", "register_sheet_page3.png",
                                "register_sheet_nested.png"};
        EXPECT_NE(test_support::Keep_Picture(png[i], names[i]), "");
    }
    auto rgb = [](int index) {
        int r, g, b;
        pxQCR(index, &r, &g, &b);
        return static_cast<long>(r) << 16 | g << 8 | b;
    };
    const long face = rgb(GetQVSColor(-1)), button = rgb(GetQVSColor(-4));
    // Beside and above the tab texts: tab 1 spans 352..458, tab 2 459..565.
    const int tab_y = TAB_TOP + 4, tab1_x = SX1 + 8 + 100, tab2_x = SX1 + 8 + TAB_W + 1 + 100;
    // The selected tab is open in the sheet's face colour, the others raised.
    EXPECT_EQ(pic[0].Pixel(tab1_x, tab_y), face);
    EXPECT_EQ(pic[0].Pixel(tab2_x, tab_y), button);
    EXPECT_EQ(pic[1].Pixel(tab2_x, tab_y), face);
    EXPECT_EQ(pic[1].Pixel(tab1_x, tab_y), button);
    // Page 2 shows its blue polygon and red disc.
    EXPECT_EQ(pic[1].Pixel(PAGE_X1 + 70, PAGE_Y1 + 65), 0x0000FFL);
    EXPECT_EQ(pic[1].Pixel(PAGE_X1 + 200, PAGE_Y1 + 65), 0xFF0000L);
    EXPECT_NE(pic[0].Pixel(PAGE_X1 + 70, PAGE_Y1 + 65), 0x0000FFL) << "page 1 does not";
    // The status line: black text on the button colour in its field.
    auto ink = [&](const test_support::Rgb_Picture &p, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int x = x1; x <= x2; x++)
            for (int y = y1; y <= y2; y++)
                n += p.Pixel(x, y) == 0;
        return n;
    };
    EXPECT_GT(ink(pic[0], SX1 + 8 + 62 + 4, SY2 - 24, SX1 + 8 + 62 + 110, SY2 - 11), 30);
    EXPECT_EQ(pic[0].Pixel(SX2 - 8 - 50, SY2 - 12), rgb(BUTTON_CI)) << "status field ground";
    test_support::Rgb_Picture comment;
    ASSERT_TRUE(test_support::Read_Png(comment_png, &comment));
    test_support::Keep_Picture(comment_png, "register_sheet_comment.png");
    // The box: left edge at the field's middle 170, 5 below the field's
    // bottom 55, edges in RGB 64, 64, 64 on white.
    EXPECT_EQ(comment.Pixel(PAGE_X1 + 170, PAGE_Y1 + 60), rgb(Nearest_RGB_Color(64, 64, 64)));
    EXPECT_EQ(comment.Pixel(PAGE_X1 + 172, PAGE_Y1 + 62), 0xFFFFFFL);
    EXPECT_EQ(pic[0].Pixel(PAGE_X1 + 170, PAGE_Y1 + 60), 0xFFFFFFL) << "not there before";
    // The nested sheet (its title bar at y 310) lies over page 3, which
    // stays visible around it.
    EXPECT_NE(pic[3].Pixel(450, 310), pic[2].Pixel(450, 310));
    EXPECT_EQ(pic[2].Pixel(450, 310), 0xFFFFFFL);
    EXPECT_EQ(pic[3].Pixel(SX1 + 2, SY1 + 40), pic[2].Pixel(SX1 + 2, SY1 + 40));
}

// --- Rules of tabs, callbacks and codes ---------------------------------------------

void Count_Draw_0(int, int) { ++seen.draws[0]; }
void Count_Draw_1(int, int) { ++seen.draws[1]; }
void Count_Draw_2(int, int) { ++seen.draws[2]; }

struct Small_Sheet {
    Sheet_Descriptor d;
    Sheet_Page pages[3];
    explicit Small_Sheet(int count = 3)
    {
        Init_Sheet_Descriptor(&d);
        d.page_width = 300;
        d.page_height = 200;
        Init_Sheet_Pages(3, pages);
        void (*draws[3])(int, int) = {Count_Draw_0, Count_Draw_1, Count_Draw_2};
        for (int i = 0; i < count; i++)
            pages[i].draw = draws[i];
    }
};

TEST_F(Register_Sheet_Test, A_Greyed_Tab_Leaves_The_Page_Shown)
{
    Small_Sheet s;
    s.pages[1].state = 0;
    s.d.each_pass = [](int page) { seen.depth_results[seen.passes++ % 8] = page; };
    Code(SHEET_CODE_TAB + 1);
    Code(SHEET_CODE_TAB + 2);
    Code(SHEET_CODE_CANCEL);
    EXPECT_EQ(Run_Register_Sheet(&s.d, 3, s.pages), 0);
    EXPECT_EQ(seen.draws[1], 0) << "the greyed page is never drawn";
    EXPECT_EQ(seen.draws[2], 1);
    EXPECT_EQ(s.d.page, 2);
    EXPECT_EQ(seen.depth_results[1], 1) << "selected for one pass";
}

TEST_F(Register_Sheet_Test, A_Refused_Page_Change_Keeps_The_Old_Page)
{
    Small_Sheet s;
    s.d.page_change = [](int old_page, int new_page) {
        EXPECT_EQ(old_page, 0);
        return new_page == 1 ? 1 : 0;
    };
    Code(SHEET_CODE_TAB + 1);
    Code(SHEET_CODE_OK);
    EXPECT_EQ(Run_Register_Sheet(&s.d, 3, s.pages), 1);
    EXPECT_EQ(seen.draws[1], 0);
    EXPECT_EQ(seen.draws[0], 2);
    EXPECT_EQ(s.d.page, 0);
}

TEST_F(Register_Sheet_Test, Confirm_Callbacks_Keep_The_Sheet_Open)
{
    Small_Sheet s;
    s.d.confirm_ok = [] { return seen.refuse_ok-- > 0 ? 1 : 0; };
    s.d.confirm_cancel = [] { return 1; };  // cancel is never accepted
    seen.refuse_ok = 1;
    Code(SHEET_CODE_CANCEL);
    Code(SHEET_CODE_OK);
    Code(SHEET_CODE_OK);
    EXPECT_EQ(Run_Register_Sheet(&s.d, 3, s.pages), 1);
    EXPECT_EQ(seen.draws[0], 3);
    EXPECT_EQ(Queue_Size(), 0);
}

TEST_F(Register_Sheet_Test, A_Pending_Code_Closes_Without_Input)
{
    Small_Sheet s;
    s.d.pending_code = SHEET_CODE_OK;
    s.d.page = 7;  // beyond the last page: the last one
    EXPECT_EQ(Run_Register_Sheet(&s.d, 3, s.pages), 1);
    EXPECT_EQ(s.d.pending_code, -1);
    EXPECT_EQ(s.d.page, 2);
    EXPECT_EQ(seen.draws[2], 1);
    EXPECT_EQ(Run_Register_Sheet(&s.d, 0, s.pages), 0) << "no pages: nothing shown";
}

TEST_F(Register_Sheet_Test, One_Page_Has_No_Tab_Row)
{
    Small_Sheet s(1);
    s.pages[0].draw = [](int view, int) { View_Get_Screen_Origin(view, &seen.view_x1, &seen.view_y1); };
    s.d.pending_code = SHEET_CODE_CANCEL;
    EXPECT_EQ(Run_Register_Sheet(&s.d, 1, s.pages), 0);
    // 300 x 200 + margins, title 33 and buttons 27: 316 x 276 around the centre
    EXPECT_EQ(seen.view_x1, 512 - 158 + 8);
    EXPECT_EQ(seen.view_y1, 384 - 138 + 33 + 8);
}

// Each level's draw opens the next sheet until six are asked for.
int depth = 0;
void Nest_Draw(int, int)
{
    if (depth >= 6)
        return;
    const int mine = depth++;
    Sheet_Descriptor d;
    Init_Sheet_Descriptor(&d);
    d.pending_code = SHEET_CODE_OK;
    Sheet_Page page;
    Init_Sheet_Pages(1, &page);
    page.draw = Nest_Draw;
    seen.depth_results[mine] = Run_Register_Sheet(&d, 1, &page);
}

TEST_F(Register_Sheet_Test, A_Sixth_Nested_Sheet_Is_Refused)
{
    depth = 0;
    Nest_Draw(0, 0);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(seen.depth_results[i], 1) << "level " << i + 1;
    EXPECT_EQ(seen.depth_results[5], 0) << "the sixth sheet does not open";
    EXPECT_NE(Message_Log_Text().find("schon 5"), std::string::npos);
    EXPECT_EQ(Open_Sheet_Depth(), 0);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

double scaled_value = 0.5;
int counted = 3;
void Draw_Bound(int, int)
{
    static const int on = 1;
    Kit_Register_Scaled_Value(&scaled_value, 1000);
    seen.draws[0] += scaled_value == 500.0;
    double *cell = Kit_Int_Mirror(&counted);
    Kit_Add_Label(10, 20, "n", on);
    *cell = 6.5;  // as if the user had typed it
}

TEST_F(Register_Sheet_Test, Bindings_Are_Settled_On_Ok_And_Cancel)
{
    Small_Sheet s(1);
    s.pages[0].draw = Draw_Bound;
    s.pages[0].validate = [](int) {
        ++seen.validates;
        EXPECT_EQ(scaled_value, 0.5) << "validation sees stored units";
        return seen.refuse_validate-- > 0 ? 1 : 0;
    };
    scaled_value = 0.5;
    counted = 3;
    seen.refuse_validate = 1;
    Code(SHEET_CODE_OK);  // refused by validate: the sheet stays
    Code(SHEET_CODE_OK);
    EXPECT_EQ(Run_Register_Sheet(&s.d, 1, s.pages), 1);
    EXPECT_EQ(seen.draws[0], 2) << "scaled once on every opening of the level";
    EXPECT_EQ(seen.validates, 2);
    EXPECT_DOUBLE_EQ(scaled_value, 0.5);
    EXPECT_EQ(counted, 7);
    EXPECT_EQ(Kit_Scaled_Count() + Kit_Int_Mirror_Count() + Kit_Range_Count(), 0);

    counted = 3;
    s.d.pending_code = SHEET_CODE_CANCEL;
    EXPECT_EQ(Run_Register_Sheet(&s.d, 1, s.pages), 0);
    EXPECT_DOUBLE_EQ(scaled_value, 0.5) << "cancel converts back too";
    EXPECT_EQ(seen.validates, 2) << "cancel validates nothing";
}

TEST_F(Register_Sheet_Test, Requests_From_Host_Callbacks)
{
    Small_Sheet s;
    s.d.layout = Layout;
    s.d.on_code = [](int code) {
        if (code == 300)
            Request_Sheet_Confirm();
        return 1;
    };
    s.pages[0].draw = [](int, int) {
        if (seen.draws[0]++ == 0)
            Request_Page_Redraw();
    };
    Code(300);
    EXPECT_EQ(Run_Register_Sheet(&s.d, 3, s.pages), 1);
    EXPECT_EQ(seen.draws[0], 2) << "drawn twice in the first pass, once in none other";
}

TEST_F(Register_Sheet_Test, Layout_Types_Have_Their_Buttons)
{
    // The script offers cancel, then OK, then the host's button, whose
    // on_code asks for a cancel: the first one the type answers ends it.
    struct Case {
        int type;
        int result;
        int host_codes;   // 1: only the host's button ended the sheet
        int whole_screen;
    } cases[] = {
        {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 1, 0}, {3, 1, 0, 0}, {4, 0, 1, 1},  {5, 0, 0, 0},
        {6, 1, 0, 0}, {7, 0, 0, 0}, {8, 1, 0, 1}, {9, 1, 0, 0}, {12, 0, 0, 0},
    };
    for (const Case &c : cases) {
        Queue_Reset();
        seen = Seen{};
        Small_Sheet s(1);
        s.d.type = c.type;
        s.d.layout = Layout;
        s.d.on_code = [](int code) {
            if (code == 300) {
                ++seen.codes;
                Request_Sheet_Cancel();
            }
            return 1;
        };
        s.pages[0].draw = [](int, int) { Sheet_Origin(&seen.view_x1, &seen.view_y1); };
        Code(SHEET_CODE_CANCEL);
        Code(SHEET_CODE_OK);
        Code(300);
        EXPECT_EQ(Run_Register_Sheet(&s.d, 1, s.pages), c.result) << "type " << c.type;
        EXPECT_EQ(seen.codes, c.host_codes) << "type " << c.type;
        EXPECT_EQ(seen.view_x1 == 0 && seen.view_y1 == 0, c.whole_screen != 0) << "type " << c.type;
    }
}

int inner_answer = 0;
double inner_value = 2.0;

TEST_F(Register_Sheet_Test, Validate_Open_Sheets_Asks_The_Innermost_First)
{
    Small_Sheet outer(1);
    outer.pages[0].validate = [](int) { return 7; };
    outer.pages[0].draw = [](int, int) {
        Sheet_Descriptor d;
        Init_Sheet_Descriptor(&d);
        d.pending_code = SHEET_CODE_CANCEL;
        Sheet_Page page;
        Init_Sheet_Pages(1, &page);
        page.validate = [](int) { return inner_answer; };
        page.draw = [](int, int) {
            Kit_Register_Scaled_Value(&inner_value, 10);
            seen.depth_results[0] = Validate_Open_Sheets();
            seen.depth_results[1] = inner_value == 2.0;  // converted back for validation
            inner_answer = 3;
            seen.depth_results[2] = Validate_Open_Sheets();
        };
        Run_Register_Sheet(&d, 1, &page);
    };
    inner_answer = 0;
    inner_value = 2.0;
    outer.d.pending_code = SHEET_CODE_CANCEL;
    EXPECT_EQ(Run_Register_Sheet(&outer.d, 1, outer.pages), 0);
    EXPECT_EQ(seen.depth_results[0], 7) << "the inner page answers 0: the outer one is asked";
    EXPECT_EQ(seen.depth_results[1], 1);
    EXPECT_EQ(seen.depth_results[2], 3);
    EXPECT_EQ(inner_value, 2.0);
    EXPECT_EQ(Validate_Open_Sheets(), 0) << "no sheet open";
    EXPECT_EQ(Current_Page(), -1);
}

// --- The one-page sheet ----------------------------------------------------------------

TEST_F(Register_Sheet_Test, Paged_Sheet_With_A_Hidden_Page_Shows_Buttons_Only)
{
    Small_Sheet s(1);
    s.pages[0].state = -2;
    s.pages[0].validate = [](int) { return ++seen.validates; };
    s.d.pending_code = SHEET_CODE_OK;
    EXPECT_EQ(Run_Paged_Sheet(&s.d, s.pages), 1);
    EXPECT_EQ(seen.draws[0], 0);
    EXPECT_EQ(seen.validates, 0);
}

TEST_F(Register_Sheet_Test, Paged_Sheet_Without_Buttons_Ends_On_A_Request)
{
    Small_Sheet s(1);
    s.d.type = 2;
    s.d.layout = Layout;
    s.d.on_code = [](int code) {
        EXPECT_EQ(Current_Page(), 0);
        if (code == 300)
            Request_Sheet_Cancel();
        return 0;
    };
    Code(SHEET_CODE_OK);  // there is no OK button: passed over
    Code(300);
    EXPECT_EQ(Run_Paged_Sheet(&s.d, s.pages), 0);
    EXPECT_EQ(seen.draws[0], 1);
}

TEST_F(Register_Sheet_Test, Paged_Sheet_Opened_From_A_Page_Nests)
{
    Small_Sheet s(2);
    s.pages[1].draw = [](int, int) {
        Sheet_Descriptor inner;
        Init_Sheet_Descriptor(&inner);
        inner.pending_code = SHEET_CODE_OK;
        Sheet_Page page;
        Init_Sheet_Pages(1, &page);
        page.draw = [](int, int) { seen.nested_page = Current_Page(); };
        seen.nested_result = Run_Paged_Sheet(&inner, &page);
        seen.page_after_nested = Current_Page();
    };
    s.d.page = 1;
    s.d.pending_code = SHEET_CODE_OK;
    EXPECT_EQ(Run_Register_Sheet(&s.d, 2, s.pages), 1);
    EXPECT_EQ(seen.nested_result, 1);
    EXPECT_EQ(seen.nested_page, 0);
    EXPECT_EQ(seen.page_after_nested, 1);
}

// --- The simple sheet --------------------------------------------------------------------

TEST_F(Register_Sheet_Test, Simple_Sheet_Hands_A_Greyed_Page_To_The_One_Before)
{
    Sheet_Page pages[3];
    Init_Sheet_Pages(3, pages);
    pages[0].draw = Count_Draw_0;
    pages[1].draw = [](int, int) {
        ++seen.draws[1];
        Set_Page_State(1, 0);  // greys itself while drawn: the examination repeats
    };
    pages[2].draw = Count_Draw_2;
    Code(SHEET_CODE_TAB + 1);
    Code(2);
    EXPECT_EQ(Run_Simple_Register_Sheet(200, 300, "Einfach", 3, pages, Status, nullptr), 1);
    EXPECT_EQ(seen.draws[1], 1);
    EXPECT_EQ(seen.draws[0], 2) << "first, then back from the page that greyed itself";
}

TEST_F(Register_Sheet_Test, Simple_Sheet_Leaves_Int_Bindings_On_Cancel)
{
    Sheet_Page pages[1];
    Init_Sheet_Pages(1, pages);
    pages[0].draw = Draw_Bound;
    counted = 3;
    scaled_value = 0.5;
    Code(1);
    EXPECT_EQ(Run_Simple_Register_Sheet(200, 300, "Einfach", 1, pages, nullptr, ""), 0);
    EXPECT_EQ(counted, 3) << "the int is not touched";
    EXPECT_DOUBLE_EQ(scaled_value, 0.5);
    EXPECT_EQ(Kit_Int_Mirror_Count(), 0);
}

}  // namespace
