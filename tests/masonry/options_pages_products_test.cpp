// The option pages as the other products of the family (application
// numbers 94, 100 and 56) draw them: each product's own widgets appear for
// it and never for the wall program (101), and an edit of them made in the
// stand-alone sheet reaches the record only when the sheet is confirmed.
#include "masonry/options_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../test_support.h"
#include "options_pages_fixture.h"
#include "annex/active_annex.h"
#include "dialog/view.h"
#include "dialog/view_internal.h"
#include "listing/finish_dialog.h"
#include "masonry/options_sheet.h"
#include "material/masonry_material.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"

namespace {

// The first element of the view whose text is the given one; none when
// the page drew no such element.
const View_Element *Find(int view, const char *text)
{
    const View_Area *area = View_Record(view);
    if (area == nullptr)
        return nullptr;
    for (const View_Element *e = area->first; e != nullptr; e = e->next) {
        const char *shown = View_Element_Text(e);
        if (shown != nullptr && std::strcmp(shown, text) == 0)
            return e;
    }
    return nullptr;
}

class ProductPages : public Options_Pages_Fixture {
protected:
    int view = -1;
    // The stand-alone page as the sheet draws it, into a view of the
    // sheet's view rectangle (265, 140) .. (759, 639).
    void Draw_Page()
    {
        if (view < 0)
            view = View_Create(265, 140, 759, 639, 0, 1);
        ASSERT_GE(view, 0);
        Draw_Options_Page(view);
    }
};

// A product's widget: its text, the kind of element, and what the edit
// state needs for the widget's section to be drawn.
struct Widget_Case {
    int application;
    int norm;
    const char *text;
    int kind;
    void (*prepare)(Options_Page_State *s);
};

void Nothing(Options_Page_State *) {}
void Location_Flag_Clear(Options_Page_State *) { Set_Check_Location_Note(0); }
void Partial_Area(Options_Page_State *s) { s->check_partial_area = 1; }
void Basement(Options_Page_State *s) { s->check_basement = 1; }
void Minimum_Load(Options_Page_State *s) { s->check_minimum_load = 1; }
void Edge_Strain(Options_Page_State *s) { s->check_edge_strain = 1; }
void Buckling_And_Creep(Options_Page_State *s)
{
    s->check_buckling = 1;
    s->creep_on = 1;
}

const int DIN = NORM_DIN_1053_100, EC6 = NORM_EC6_NAD;

const Widget_Case Product_Widgets[] = {
    // 94: where each check is made, its shear options, the tension switch
    {94, DIN, "Der Knicksicherheitsnachweis wird in der vertikalen Wandmittelachse in Wandmitte geführt.", VIEW_TEXT,
     Nothing},
    {94, DIN, "Bemessungspunkten der Wand geführt. Zugnormalkräfte können ignoriert werden (s.u.).", VIEW_TEXT,
     Location_Flag_Clear},
    {94, DIN, "Zugnormalkräfte ignorieren", VIEW_CHECKBOX, Location_Flag_Clear},
    {94, EC6, "für die häufige Bemessungssituation geführt.", VIEW_TEXT, Nothing},
    {94, DIN, "für die seltene (charakteristische) Einwirkungskombination geführt.", VIEW_TEXT, Nothing},
    {94, DIN, "Haftscherfestigkeit f      nicht ansetzen", VIEW_CHECKBOX, Nothing},
    {94, DIN, "Wandscheibe unter Windbelastung", VIEW_CHECKBOX, Nothing},
    {94, DIN, "bei kurzen Wänden:  1.0 ≤ k   ≤ 1.25", VIEW_TEXT, Nothing},
    // 100: bending and tension checks, minimum load, basement, strains,
    // the bearing plate and the design situations
    {100, DIN, "der schiefen Biegung bei zweiachsiger Beanspruchung", VIEW_CHECKBOX, Nothing},
    {100, DIN, "bei kombinierter Beanspruchung von Biegung und Knicken", VIEW_CHECKBOX, Nothing},
    {100, DIN, "bei Zug- und Biegezugbeanspruchung", VIEW_CHECKBOX, Nothing},
    {100, EC6, "bei Biegezugbeanspruchung", VIEW_CHECKBOX, Nothing},
    {100, DIN, "der Grenzlast für Kellerwände", VIEW_CHECKBOX, Nothing},
    {100, DIN, "Windeinwirkung", VIEW_TEXT, Minimum_Load},
    {100, DIN, "Deckenauflagertiefe (a = 0: Mindestwert)", VIEW_TEXT, Minimum_Load},
    {100, DIN, "der zulässigen Randdehnungen (GZG)", VIEW_CHECKBOX, Nothing},
    {100, DIN, "für die häufige Einwirkungskombination", VIEW_RADIO, Edge_Strain},
    {100, DIN, "Länge der Lagerplatte", VIEW_TEXT, Partial_Area},
    {100, DIN, "Ausmitte der Platte (senkr. z. Wandlängsachse)", VIEW_TEXT, Partial_Area},
    {100, EC6, "Giebelwand", VIEW_CHECKBOX, Partial_Area},
    {100, DIN, "außergewöhnlich", VIEW_RADIO, Nothing},
    {100, DIN, "Bei der Extremierung werden", VIEW_TEXT, Nothing},
    {100, DIN, "wenn k   = 0  ê  k   nach Norm", VIEW_TEXT, Nothing},
    // 56: the basement wall and its data, the plate
    {56, DIN, "der Grenzlast für Kellerwände", VIEW_CHECKBOX, Nothing},
    {56, DIN, "Höhe der Anschüttung (h  = 0  ê  h  = h       )", VIEW_TEXT, Basement},
    {56, DIN, "Bodenwichte (└  = 0  ê                          )", VIEW_TEXT, Basement},
    {56, EC6, "Erddruckbeiwert   nur NA-DE", VIEW_TEXT, Basement},
    {56, DIN, "Abstand Lagerplattenrand vom Wandende", VIEW_TEXT, Partial_Area},
};

TEST_F(ProductPages, EachProductsWidgetIsDrawnForItAndNotForTheWallProgram)
{
    for (const Widget_Case &c : Product_Widgets) {
        SCOPED_TRACE(std::to_string(c.application) + ": " + c.text);
        for (int application : {c.application, 101}) {
            Reset_Options_Sheet_Module();
            Set_CurOb_Application_Number(application);
            Set_Design_Norm_Index(c.norm);
            if (c.norm == EC6)
                Get_EC6_Params()->national_rules = 1;
            Load_Options_Sheet(&record);
            c.prepare(Options_State());
            Draw_Page();
            const View_Element *e = Find(view, c.text);
            if (application == 101) {
                EXPECT_EQ(e, nullptr) << "drawn for the wall program";
            } else {
                ASSERT_NE(e, nullptr) << "not drawn";
                EXPECT_EQ(e->kind, c.kind);
            }
        }
    }
}

// What a product leaves out of the wall program's layout.
TEST_F(ProductPages, ProductsLeaveOutTheWallProgramsWidgetsTheyHaveNoUseFor)
{
    struct {
        int application;
        const char *text;
        void (*prepare)(Options_Page_State *);
    } cases[] = {
        {94, "der Teilflächenpressung", Nothing},
        {94, "der Mindestauflast für windbeanspruchte Außenwände", Nothing},
        {94, "einer ungewollten Horizontallast", Nothing},
        {94, "Kriechen", Buckling_And_Creep},
        {56, "einer ungewollten Horizontallast", Nothing},
        {56, "Knicklänge", Buckling_And_Creep},
        {56, "bei kurzen Wänden:  1.0 ≤ k   ≤ 1.25", Nothing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.application) + ": " + c.text);
        Reset_Options_Sheet_Module();
        Set_CurOb_Application_Number(c.application);
        Load_Options_Sheet(&record);
        c.prepare(Options_State());
        Draw_Page();
        EXPECT_EQ(Find(view, c.text), nullptr);
    }
    // 56 keeps the creep rows of the buckling section.
    Reset_Options_Sheet_Module();
    Set_CurOb_Application_Number(56);
    Load_Options_Sheet(&record);
    Buckling_And_Creep(Options_State());
    Draw_Page();
    EXPECT_NE(Find(view, "Kriechen"), nullptr);
    // Under EC 6 no product has the k0 row (k0 is by the annex).
    Reset_Options_Sheet_Module();
    Set_CurOb_Application_Number(94);
    Set_Design_Norm_Index(EC6);
    Load_Options_Sheet(&record);
    Draw_Page();
    EXPECT_EQ(Find(view, "bei kurzen Wänden:  1.0 ≤ k   ≤ 1.25"), nullptr);
}

// The situation's wording in the note block of product 100 follows the
// radio chosen.
TEST_F(ProductPages, TheNoteBlockNamesTheActionsOfTheChosenSituation)
{
    Set_CurOb_Application_Number(100);
    Load_Options_Sheet(&record);
    struct {
        int situation;
        const char *wording;
    } cases[] = {
        {0, "ständige und veränderliche"},
        {1, "ständige/veränderl. und außergewöhnl."},
        {3, "sämtliche eingegebenen"},
    };
    for (const auto &c : cases) {
        Options_State()->gamma_situation = c.situation;
        Draw_Page();
        EXPECT_NE(Find(view, c.wording), nullptr) << c.situation;
    }
}

// A nonzero sheet mode takes the explanatory texts and the edge-strain box
// away and clears the request behind the box.
TEST_F(ProductPages, ANonzeroSheetModeSuppressesTextsAndTheEdgeStrainBox)
{
    Set_CurOb_Application_Number(100);
    Load_Options_Sheet(&record);
    Options_State()->check_edge_strain = 1;
    Set_Options_Sheet_Mode(1);
    Draw_Page();
    EXPECT_EQ(Find(view, "der zulässigen Randdehnungen (GZG)"), nullptr);
    EXPECT_EQ(Options_State()->check_edge_strain, 0);

    Reset_Options_Sheet_Module();
    Set_CurOb_Application_Number(94);
    Load_Options_Sheet(&record);
    Set_Options_Sheet_Mode(1);
    Draw_Page();
    EXPECT_EQ(Find(view, "Der Knicksicherheitsnachweis wird in der vertikalen Wandmittelachse in Wandmitte geführt."),
              nullptr);
}

// --- Edits in the stand-alone sheet -------------------------------------------

// The sheet: (253, 84) to (771, 683), its view from (265, 140), break at
// (283, 655), OK at (721, 655).
class ProductSheet : public ProductPages {
protected:
    void SetUp() override
    {
        ProductPages::SetUp();
        test_support::Fail_On_Dry_Queue();
        Set_MouseWheel_Activity(1);   // as the desktop's settings switch it on
    }
    void TearDown() override
    {
        Set_MouseWheel_Activity(0);
        ProductPages::TearDown();
    }
    // Pushes the events that bring the widget with the text into sight and
    // operate it: check boxes and radios are clicked; an edit field (the
    // first field after the text) gets the typed number and Enter.  The
    // page is drawn from the record as the sheet will draw it; the scratch
    // view is gone before the sheet opens.
    void Operate(const char *text, const char *typed = nullptr)
    {
        Load_Options_Sheet(&record);
        Draw_Page();
        const View_Element *e = Find(view, text);
        ASSERT_NE(e, nullptr) << text;
        if (typed != nullptr) {
            // The field stands on the row before its note.
            const View_Element *field = nullptr;
            for (const View_Element *f = View_Record(view)->first; f != e; f = f->next)
                if (f->kind == VIEW_FLOAT_EDIT)
                    field = f;
            ASSERT_NE(field, nullptr);
            e = field;
        }
        int width = 0, height = 0;
        View_Get_Extent(view, &width, &height);
        // Wheel steps of 42 pixels until the row stands 200 pixels below
        // the view's top; the page must be long enough for that scroll.
        const int steps = e->y1 > 400 ? (e->y1 - 200 + 41) / 42 : 0;
        ASSERT_LE(steps * 42, height - 520) << "the page cannot be scrolled that far";
        const int sx = 265 + e->x1, sy = 140 + e->y1 - steps * 42;
        View_Destroy(view);
        view = -1;
        if (steps > 0) {
            Queue_Push({EVENT_MOUSE_MOVE, 500, 400, 0, ""});
            Queue_Push({EVENT_MOUSE_SCROLL, 0, 0, -steps, ""});
        }
        if (typed == nullptr) {
            test_support::Push_Click(sx - 13, sy - 3);
        } else {
            test_support::Push_Click(sx + 10, sy - 4);
            Queue_Push({EVENT_MOUSE_MOVE, sx + 10, sy - 4, 0, ""});
            for (const char *c = typed; *c; ++c)
                Queue_Push({EVENT_KEY, 0, 0, *c, ""});
            Queue_Push({EVENT_KEY, 0, 0, 13, ""});
        }
        Reset_Options_Sheet_Module();   // the sheet loads the record itself
        Set_Options_Sheet_Mode(0);
    }
    static void Confirm() { test_support::Push_Click(729, 663); }
    static void Cancel() { test_support::Push_Click(291, 663); }
};

// One switch of each product clicked in the sheet: cancelled, the record
// keeps its value; confirmed, it holds the switch's.
TEST_F(ProductSheet, ProductSwitchesConfirmedAndCancelled)
{
    struct {
        int application;
        bool location_flag_clear;   // number 94's tension switch needs it
        const char *text;
        int Masonry_Design_Options::*field;
        int confirmed;
    } cases[] = {
        {100, false, "außergewöhnlich", &Masonry_Design_Options::gamma_situation, 1},
        {56, false, "der Grenzlast für Kellerwände", &Masonry_Design_Options::check_basement, 1},
        {94, true, "Zugnormalkräfte ignorieren", &Masonry_Design_Options::ignore_tension, 1},
    };
    for (const auto &c : cases) {
        for (bool confirm : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (confirm ? ", confirmed" : ", cancelled"));
            Init_Masonry_Options(&record);
            const int before = record.*c.field;
            ASSERT_NE(before, c.confirmed);
            Set_CurOb_Application_Number(c.application);
            if (c.location_flag_clear)
                Set_Check_Location_Note(0);
            Operate(c.text);
            if (c.location_flag_clear)
                Set_Check_Location_Note(0);
            if (confirm)
                Confirm();
            else
                Cancel();
            ASSERT_EQ(Edit_Masonry_Options(&record), confirm ? 1 : 0);
            EXPECT_EQ(record.*c.field, confirm ? c.confirmed : before);
            EXPECT_EQ(Queue_Size(), 0);
        }
    }
}

// Product 100's sheet as a picture for a person to look at: the note block
// of the design situations stands on the note band (234, 244, 215) at the
// right of its radios.
TEST_F(ProductSheet, Product100SheetPicture)
{
    Set_CurOb_Application_Number(100);
    Load_Options_Sheet(&record);
    Draw_Page();
    const View_Element *note = Find(view, "Bei der Extremierung werden");
    ASSERT_NE(note, nullptr);
    const int note_y = note->y1;
    View_Destroy(view);
    view = -1;
    Reset_Options_Sheet_Module();
    const std::string png = test_support::Scratch_Dir("product_pages") + "/options_product_100.png";
    Queue_Push({EVENT_MOUSE_MOVE, 280, 120, 0, ""});   // outside the view: the sheet is drawn
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Cancel();
    ASSERT_EQ(Edit_Masonry_Options(&record), 0);

    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "options_product_100.png"), &shot));
    int r = 0, g = 0, b = 0;
    pxQCR(Nearest_RGB_Color(234, 244, 215), &r, &g, &b);
    const long band = (long(r) << 16) | (g << 8) | b;
    // Right of the note's text, inside the band (view x 735 - 265 = 470).
    EXPECT_EQ(shot.Pixel(735, 140 + note_y + 3), band) << std::hex << shot.Pixel(735, 140 + note_y + 3);
    // Left of the band, on the radios' row: the view's white.
    EXPECT_EQ(shot.Pixel(265 + 200, 140 + note_y + 3), 0xFFFFFF);
}

// The plate length is typed in mm and kept in cm: 300 mm -> 30 cm.
TEST_F(ProductSheet, BearingPlateLengthConfirmedAndCancelled)
{
    Set_CurOb_Application_Number(100);
    record.check_partial_area = 1;
    Operate("Länge der Lagerplatte", "300");
    Cancel();
    ASSERT_EQ(Edit_Masonry_Options(&record), 0);
    EXPECT_EQ(record.plate_length, 0.0);

    Operate("Länge der Lagerplatte", "300");
    Confirm();
    ASSERT_EQ(Edit_Masonry_Options(&record), 1);
    EXPECT_DOUBLE_EQ(record.plate_length, 30.0);
}

// k0 of product 94 under DIN 1053-100: 1.1 is kept; 0.5 is raised to the
// lower bound 1.0 of short walls; 0.005 means "by the norm", 0.
TEST_F(ProductSheet, K0RowConfirmedWithItsBounds)
{
    Set_CurOb_Application_Number(94);
    struct {
        const char *typed;
        double k0;
    } cases[] = {{"1.1", 1.1}, {"0.5", 1.0}, {"0.005", 0.0}};
    for (const auto &c : cases) {
        Operate("bei kurzen Wänden:  1.0 ≤ k   ≤ 1.25", c.typed);
        Confirm();
        ASSERT_EQ(Edit_Masonry_Options(&record), 1) << c.typed;
        EXPECT_DOUBLE_EQ(record.k0, c.k0) << c.typed;
    }
    Operate("bei kurzen Wänden:  1.0 ≤ k   ≤ 1.25", "1.2");
    Cancel();
    ASSERT_EQ(Edit_Masonry_Options(&record), 0);
    EXPECT_DOUBLE_EQ(record.k0, 0.0);
}

}  // namespace
