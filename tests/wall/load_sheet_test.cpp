// The load sheet in scripted sessions: a slab row edited and confirmed,
// edited and cancelled, a table filled to its row limit; the rows between
// model and tables (padded names, normalised kinds, heights kept).
#include "platform/module_reset.h"
#include "wall/sheets/load_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "../test_support.h"
#include "dialog/row_table.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"
#include "wall/model/wind_block.h"
#include "wall/sheets/wind_sheet.h"

namespace {

// On the 1024 x 768 screen the sheet is 732 x 621 from (146, 74); its view
// starts at (162, 144); break button at (176, 666), OK at (827, 666).
const int VIEW_X = 162, VIEW_Y = 144;

class LoadSheet : public ::testing::Test {
protected:
    Wall_Model model{};
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
        Init_Finish_Dialog();
        model.slab_width = 5;
        model.lead_action = -1;
        model.slab_load_count = 1;
        std::strcpy(model.slab_loads[0].name, "Last 1");
        model.slab_loads[0].kind = 2;
        model.slab_loads[0].level = 1;   // "Decke j": acts on a middle-storey wall
        model.slab_loads[0].q = 5;
    }
    void TearDown() override
    {
        Reset();
        unsetenv("WALL_PRIVATE_DATA");
    }
    static void Reset()
    {
        for (const char *library : {"wall", "listing", "dialog", "platform"})
            Reset_Library(library);
    }
    static void Click(int x, int y) { test_support::Push_Click(x, y); }
    static void View_Click(int x, int y) { Click(VIEW_X + x, VIEW_Y + y); }
    static void Type(const char *text)
    {
        for (const char *c = text; *c; c++)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(*c), ""});
    }
    // The q field of the first slab row (view x 5 + 377, row y 216 + 10).
    static void Edit_First_Q(const char *text)
    {
        View_Click(392, 226);
        Queue_Push({EVENT_MOUSE_MOVE, VIEW_X + 392, VIEW_Y + 226, 0, ""});
        Type(text);
    }
    static void Confirm() { Click(835, 674); }
    static void Cancel() { Click(184, 674); }
    // The run's model as a held wall of the middle storey, 4.8 m x 3.2 m
    // (situation 0), as the wind tool computes it, with the tool's start
    // values.
    static Wall_Model &Held_Middle_Storey_Wall()
    {
        Reset_Wall_Model_Module();
        Wall_Model &m = The_Wall_Model;
        Wind_Start_Sets(&m.wind);
        m.support_kind = 2;
        m.situation = 0;
        m.storey_height[1] = 3.2;
        m.wall_length = 4.8;
        return m;
    }
};

TEST_F(LoadSheet, SlabRowEditedAndConfirmed)
{
    Edit_First_Q("7.25");
    const std::string png = test_support::Scratch_Dir("load_sheet") + "/load_sheet.png";
    View_Click(650, 480);   // on no element: ends the edit, the tab is drawn
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&model, 0, 1), 1);
    ASSERT_EQ(model.slab_load_count, 1);
    EXPECT_DOUBLE_EQ(model.slab_loads[0].q, 7.25);
    // Edited padded with ten blanks, returned without them.
    EXPECT_STREQ(model.slab_loads[0].name, "Last 1");
    EXPECT_EQ(model.slab_loads[0].level, 1);
    EXPECT_DOUBLE_EQ(model.slab_width, 5);
    EXPECT_EQ(model.lead_action, -1);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "load_sheet.png"), &shot));
    const long title = shot.Pixel(500, 81), face = shot.Pixel(VIEW_X + 650, VIEW_Y + 470);
    EXPECT_TRUE((title & 0xFF) > 150 && (title >> 16) < 100) << std::hex << title;
    EXPECT_EQ(face, 0xFFFFFF) << std::hex << face;
    // The slab picture's heading "Bezeichnung" over the name column (view
    // x 52, baseline 208).
    int ink = 0;
    for (int y = VIEW_Y + 198; y <= VIEW_Y + 208; y++)
        for (int x = VIEW_X + 52; x < VIEW_X + 52 + 88; x++)
            ink += shot.Pixel(x, y) == 0;
    EXPECT_GT(ink, 40);
}

TEST_F(LoadSheet, EditedAndCancelledChangesNothing)
{
    model.perpendicular_on = 1;
    model.perpendicular_count = 1;
    model.perpendicular_loads[0].value = 1.5;
    model.perpendicular_loads[0].value_2 = 2;
    const Wall_Model before = model;
    Edit_First_Q("9");
    View_Click(650, 480);
    // "Sonstige Lasten", whose drawing writes its rows into the model.
    Click(146 + 10 + 360 + 60, 74 + 52);
    View_Click(125, 328);   // a row appended to the perpendicular table
    Cancel();
    ASSERT_EQ(Edit_Load_Sheet(&model, 0, 1), 0);
    EXPECT_EQ(model.slab_load_count, 1);
    EXPECT_DOUBLE_EQ(model.slab_loads[0].q, 5);
    EXPECT_STREQ(model.slab_loads[0].name, "Last 1");
    EXPECT_EQ(model.perpendicular_count, 1);
    EXPECT_STREQ(model.perpendicular_loads[0].name, before.perpendicular_loads[0].name);
    EXPECT_DOUBLE_EQ(model.perpendicular_loads[0].value_2, 2);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

// A new slab row ("neu" below the last row, view 8..24 at y 216 + 22 + 6)
// starts on the first level that acts on the wall: "Decke j" for a middle
// storey, "Decke k" for the lower one, " Dach i" for the upper one.
TEST_F(LoadSheet, NewSlabRowStartsOnALevelThatActs)
{
    const struct {
        int situation, level;
    } cases[] = {{0, 1}, {6, 2}, {2, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.situation);
        model.slab_load_count = 1;
        View_Click(19, 216 + 22 + 6);
        Confirm();
        ASSERT_EQ(Edit_Load_Sheet(&model, c.situation, 1), 1);
        ASSERT_EQ(model.slab_load_count, 2);
        EXPECT_EQ(model.slab_loads[1].level, c.level);
        Reset();
        Init_Grafik_Mode();
        Init_Finish_Dialog();
    }
}

// The slab width (view (475, 25)) refuses 1e9 (beyond the input check's
// 1000 m) and a negative width: each Enter keeps the edit open on the old
// width, ESC leaves it.
TEST_F(LoadSheet, SlabWidthTakesOnlyAPlausibleNumber)
{
    for (const char *typed : {"1e9", "-2"}) {
        View_Click(490, 21);
        Queue_Push({EVENT_MOUSE_MOVE, VIEW_X + 490, VIEW_Y + 21, 0, ""});
        Type(typed);
        Type("\r\x1b");
    }
    View_Click(650, 480);
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&model, 0, 1), 1);
    EXPECT_DOUBLE_EQ(model.slab_width, 5);
}

TEST_F(LoadSheet, SlabTableStopsAtThirtyRows)
{
    model.slab_load_count = 29;
    for (int i = 1; i < 29; i++)
        model.slab_loads[i] = model.slab_loads[0];
    model.slab_loads[0].q = 3;
    // The duplicate button of the first row (view 24..42, 214..230), twice:
    // the second click finds the table full.
    View_Click(30, 220);
    View_Click(30, 220);
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&model, 0, 1), 1);
    ASSERT_EQ(model.slab_load_count, 30);
    EXPECT_DOUBLE_EQ(model.slab_loads[0].q, 3);
    EXPECT_DOUBLE_EQ(model.slab_loads[1].q, 3);   // the copy follows its row
    EXPECT_DOUBLE_EQ(model.slab_loads[2].q, 5);
}

TEST(LoadTableRows, ModelRowsAndBack)
{
    Row_Table_Reset_For_Tests();
    View_Reset_For_Tests();
    const int view = View_Reserve();
    Load_Row in{};
    std::strcpy(in.name, "Last 1");
    in.kind = 3;
    in.value = 1;
    Load_Table_Row r;
    Load_Row_From_Model(in, 1, &r);
    EXPECT_STREQ(r.name, "Last 1          ");

    // Three perpendicular rows with the heights 1, 2 and 3 return with
    // their own heights.
    const int t = Row_Table_Create(view, 0, 110, 585, 22, sizeof(Load_Table_Row), nullptr);
    ASSERT_GE(t, 0);
    for (double h : {1.0, 2.0, 3.0}) {
        in.value_2 = h;
        Load_Row_From_Model(in, 1, &r);
        Row_Table_Append(t, &r);
    }
    Load_Row out[WALL_LOAD_ROWS]{};
    int32_t count = 0;
    Store_Load_Rows(t, out, &count);
    ASSERT_EQ(count, 3);
    EXPECT_DOUBLE_EQ(out[0].value_2, 1);
    EXPECT_DOUBLE_EQ(out[1].value_2, 2);
    EXPECT_DOUBLE_EQ(out[2].value_2, 3);
    EXPECT_STREQ(out[2].name, "Last 1");   // the padding stays in the editor
    Row_Table_Reset_For_Tests();
    View_Reset_For_Tests();

    // A 19-character name (the model's longest) is kept whole.
    std::strcpy(in.name, "abcdefghijklmnopqrs");
    Load_Row_From_Model(in, 1, &r);
    EXPECT_STREQ(r.name, "abcdefghijklmnopqrs");

    Head_Load_Row h{};
    h.p_za = 10;
    h.p_ze = 10.0005;
    Head_Table_Row hr;
    Head_Row_From_Model(h, &hr);
    EXPECT_EQ(hr.same_end_load, 1);
    h.p_ze = 12;
    Head_Row_From_Model(h, &hr);
    EXPECT_EQ(hr.same_end_load, 0);
}

TEST(LoadTableRows, KindAndCategoryNormalised)
{
    struct Case {
        int32_t kind, category, kind_after, category_after;
    } cases[] = {{1, 0, 2, 0}, {3, 3, 3, 2}, {3, 6, 3, 5}, {3, 7, 3, 7}, {0, 0, 0, 0}};
    for (Case c : cases) {
        Normalise_Kind_Category(&c.kind, &c.category);
        EXPECT_EQ(c.kind, c.kind_after);
        EXPECT_EQ(c.category, c.category_after);
    }
    double v = 0.0009;
    Clamp_Small_To_Zero(&v);
    EXPECT_EQ(v, 0);
    v = -2;
    Clamp_Small_To_Zero(&v);
    EXPECT_EQ(v, 0);
    v = 0.001;
    Clamp_Small_To_Zero(&v);
    EXPECT_EQ(v, 0.001);
    char text[8] = "ab";
    Pad_With_Blanks(text, 8);
    EXPECT_STREQ(text, "ab     ");
}

}  // namespace

namespace {

// The wind tool confirmed for the transverse side recomputes only the sides
// in tool mode: the longitudinal side typed by hand keeps its values.  A
// " --" leading action comes back as the entry above it.
TEST_F(LoadSheet, WindToolForOneSideKeepsTheTypedSide)
{
    Wall_Model &m = Held_Middle_Storey_Wall();
    m.wind_on = 1;
    m.wind_kind = 3;
    m.wind_mode_transverse = 1;
    m.wind_mode_longitudinal = 2;
    m.wind_pressure_longitudinal = 1.5;
    m.wind_suction_longitudinal = -1.25;
    m.lead_action = 3;   // list position 4, " --"
    Click(146 + 10 + 240 + 60, 74 + 52);   // "Windlasten"
    View_Click(84, 198);                   // "Windparameter\nbearbeiten", transverse
    // In the wind tool (its view at (133, 158), 757 x 482): q_b no longer
    // from the zone, 0.50 typed, then its OK.
    Click(133 + 22, 158 + 95);
    Click(133 + 135, 158 + 95);
    Queue_Push({EVENT_MOUSE_MOVE, 133 + 135, 158 + 95, 0, ""});
    Type("0.50");
    Click(133 + 757 - 40 + 15, 158 + 482 - 33 + 15);
    View_Click(650, 480);
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&m, 0, 2), 1);
    // q_ref 0.50, "Binnenland", the 4.8 m x 3.2 m wall 6..9.2 m high on the
    // 18 m building, one strip and zone each way:
    // pressure 0.8 * 1.7 * 0.50 * 1.5^0.37 = 0.8 * 0.85 * 1.161860 = 0.790065 kN/m²
    // suction -0.8 * 1.7 * 0.50 * 1.2^0.37 = -0.8 * 0.85 * 1.069786 = -0.727455 kN/m²
    EXPECT_NEAR(m.wind_pressure_transverse, 0.790065, 5e-6);
    EXPECT_NEAR(m.wind_suction_transverse, -0.727455, 5e-6);
    EXPECT_EQ(m.wind_mode_longitudinal, 2);
    EXPECT_DOUBLE_EQ(m.wind_pressure_longitudinal, 1.5);
    EXPECT_DOUBLE_EQ(m.wind_suction_longitudinal, -1.25);
    EXPECT_EQ(m.wind_on, 1);
    EXPECT_EQ(m.lead_action, 2);   // " E "
    Reset_Wall_Model_Module();
}

}  // namespace

namespace {

// The same row appended on "Sonstige Lasten" and confirmed: the table's top
// lies at 145 + 25 + 130 below its picture without beams and parallel loads, its append button
// under the one row.  The new row is the template: "ständig", a blank name.
TEST_F(LoadSheet, PerpendicularRowAppendedAndConfirmed)
{
    model.perpendicular_on = 1;
    model.perpendicular_count = 1;
    model.perpendicular_loads[0].value_2 = 2;
    Click(146 + 10 + 360 + 60, 74 + 52);
    View_Click(125, 328);
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&model, 0, 1), 1);
    ASSERT_EQ(model.perpendicular_count, 2);
    EXPECT_DOUBLE_EQ(model.perpendicular_loads[0].value_2, 2);
    EXPECT_DOUBLE_EQ(model.perpendicular_loads[1].value_2, 0);   // its own height, not the first row's
    EXPECT_EQ(model.perpendicular_loads[1].kind, 2);
    EXPECT_STREQ(model.perpendicular_loads[1].name, " ");   // as the model file reads "~" back
}

}  // namespace

namespace {

// A girder with a load pad is stored with no eccentricity whatever the
// hidden field held; setting "Träger" while "Unterzüge" is set clears
// "Unterzüge" (kept, the first set box would win).
TEST_F(LoadSheet, BeamKindsAndTheLoadPad)
{
    model.beam_kind = 2;
    model.load_pad_on = 1;
    model.beam_eccentricity = 3;
    model.pad_fk = 4.5;
    Click(146 + 10 + 360 + 60, 74 + 52);   // "Sonstige Lasten"
    View_Click(650, 480);
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&model, 0, 1), 1);
    EXPECT_EQ(model.beam_kind, 2);
    EXPECT_EQ(model.beam_eccentricity, 3);   // stored padded, kept: the calculation uses it
    EXPECT_DOUBLE_EQ(model.pad_fk, 4.5);

    // A bare girder put on a pad here loses the eccentricity its hidden
    // field held.  "Lastpolster" lies under "Lastausbreitung" (view y 230).
    model.load_pad_on = 0;
    Click(146 + 10 + 360 + 60, 74 + 52);
    View_Click(125 - 13, 230 - 3);
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&model, 0, 1), 1);
    EXPECT_EQ(model.load_pad_on, 1);
    EXPECT_EQ(model.beam_eccentricity, 0);

    model.beam_kind = 1;
    Click(146 + 10 + 360 + 60, 74 + 52);
    View_Click(40 - 13, 100 - 3);   // "Träger"
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&model, 0, 1), 1);
    EXPECT_EQ(model.beam_kind, 2);
}

}  // namespace

namespace {

// A head row whose end load differs from its start by less than 0.001
// starts with the switch on: 60 typed as p_za sets p_ze to 60 as well.
TEST_F(LoadSheet, HeadRowEndLoadFollowsItsStart)
{
    model.head_load_count = 1;
    std::strcpy(model.head_loads[0].name, "Kopf");
    model.head_loads[0].kind = 2;
    model.head_loads[0].p_za = 20;
    model.head_loads[0].p_ze = 20.0004;
    model.head_loads[0].e_z = 0.05;
    Click(146 + 10 + 120 + 60, 74 + 52);   // "Wandkopflasten"
    // p_za of the first row (view x 5 + 259, row y 194 + 10).
    View_Click(274, 204);
    Queue_Push({EVENT_MOUSE_MOVE, VIEW_X + 274, VIEW_Y + 204, 0, ""});
    Type("60");
    View_Click(650, 480);
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&model, 0, 1), 1);
    ASSERT_EQ(model.head_load_count, 1);
    EXPECT_DOUBLE_EQ(model.head_loads[0].p_za, 60);
    EXPECT_DOUBLE_EQ(model.head_loads[0].p_ze, 60);
    EXPECT_DOUBLE_EQ(model.head_loads[0].e_z, 0.05);
    EXPECT_STREQ(model.head_loads[0].name, "Kopf");
}

}  // namespace

namespace {

// On a wall of the lower storey (situation 6) the slab "Decke j" does not
// act: its row is disabled but for the level list, so the typed load is not
// taken.
TEST_F(LoadSheet, SlabRowThatDoesNotActIsDisabled)
{
    Edit_First_Q("9");
    View_Click(650, 480);
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&model, 6, 1), 1);
    EXPECT_DOUBLE_EQ(model.slab_loads[0].q, 5);
    EXPECT_EQ(model.slab_loads[0].level, 1);
}

}  // namespace

namespace {

// A typed side with both values 0 is switched off by the check, and the wind
// with it when the other side is off too.
TEST_F(LoadSheet, TypedWindSideWithoutValuesIsSwitchedOff)
{
    model.wind_on = 1;
    model.wind_mode_longitudinal = 2;
    model.wind_pressure_longitudinal = 0.0005;
    model.wind_suction_longitudinal = -0.0009;
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&model, 0, 1), 1);
    EXPECT_EQ(model.wind_mode_longitudinal, 0);
    EXPECT_EQ(model.wind_on, 0);
}

}  // namespace

namespace {

// Switching a side's wind mode to "Werkzeug" on the wind tab: the mode list
// of the transverse side at view (72, 167), its popup rows 13 pixels apart.
class WindModeSwitch : public LoadSheet {
protected:
    void SetUp() override
    {
        LoadSheet::SetUp();
        Desktop_Reset();
        Held_Middle_Storey_Wall().lead_action = -1;
    }
    void TearDown() override
    {
        Reset_Wall_Model_Module();
        Desktop_Reset();
        LoadSheet::TearDown();
    }
    // "Windlasten", then "Werkzeug" clicked in the transverse list's popup
    // (its rows from 8 pixels below the field's baseline, 13 apart).
    static void Transverse_To_Tool()
    {
        Click(146 + 10 + 240 + 60, 74 + 52);
        View_Click(80, 163);
        Queue_Push({EVENT_MOUSE_MOVE, VIEW_X + 80, VIEW_Y + 163, 0, ""});
        View_Click(80, 167 + 8 + 13 + 6);
    }
};

// Usable tool data (the start values: Binnenland, zone 2, the 18 m
// building) fill the side at once, without the tool's dialog: a dialog
// would take the sheet's OK and leave the sheet waiting on a dry queue.
TEST_F(WindModeSwitch, ToolModeWithUsableDataFillsTheSideWithoutTheDialog)
{
    Wall_Model &m = The_Wall_Model;
    Transverse_To_Tool();
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&m, 0, 2), 1);
    EXPECT_EQ(m.wind_mode_transverse, 1);
    EXPECT_EQ(m.wind_on, 1);
    // As in the tool test above with q_ref = q_b of zone 2 = 0.39 kN/m² in
    // place of the typed 0.50 (the values are linear in q_ref):
    // pressure 0.8 * 1.7 * 0.39 * 1.5^0.37 = 0.8 * 0.663 * 1.161860 = 0.616251 kN/m²
    // suction -0.8 * 1.7 * 0.39 * 1.2^0.37 = -0.8 * 0.663 * 1.069786 = -0.567414 kN/m²
    EXPECT_NEAR(m.wind_pressure_transverse, 0.616251, 5e-6);
    EXPECT_NEAR(m.wind_suction_transverse, -0.567414, 5e-6);
    EXPECT_EQ(m.wind_mode_longitudinal, 0);
    EXPECT_STREQ(Last_Helpview_Key(), "");
}

// Unusable tool data (a building of 8 m, below the wall area's top at
// 9.2 m) open the tool's dialog: its help button, which the load sheet has
// no element under, is noted; cancelled, the side keeps no values and the
// check on confirming switches it back to "keine".
TEST_F(WindModeSwitch, ToolModeWithUnusableDataOpensTheDialog)
{
    Wall_Model &m = The_Wall_Model;
    The_Wall_Model.wind.transverse.building_height = 8;
    The_Wall_Model.wind.transverse.edited = 1;
    Transverse_To_Tool();
    // The tool's sheet: view at (133, 158), 757 x 482; help 75 and break
    // 110 pixels left of its right edge, 33 above its lower edge.
    Click(133 + 757 - 75 + 15, 158 + 482 - 33 + 15);
    Click(133 + 757 - 110 + 15, 158 + 482 - 33 + 15);
    Confirm();
    ASSERT_EQ(Edit_Load_Sheet(&m, 0, 2), 1);
    EXPECT_STREQ(Last_Helpview_Key(), "ktr101_last");
    EXPECT_EQ(m.wind_mode_transverse, 0);
    EXPECT_EQ(m.wind_pressure_transverse, 0.0);
    EXPECT_EQ(m.wind_suction_transverse, 0.0);
    EXPECT_EQ(m.wind_on, 0);
}

}  // namespace

namespace {

// Slab rows on a wall of the lower storey (situation 6): " Dach i" and
// "Decke j" do not act there, nor does "Kragarm".  Row 0 on "Decke j" is
// disabled but for its level list, whose entry is drawn in the grey
// (192, 192, 192) (the palette's nearest: the default palette's greys step
// by 10, so 188); its other fields keep black text on the disabled
// fields' face.  Row 1 on "Decke k" acts: its level in black, its span
// "Kragarm" in the grey, its fields on white.  Rows from view y 216, 22
// apart, the table at view x 5: the name at + 47, the level list at + 193,
// the span list at + 285, the load at + 377.
TEST_F(LoadSheet, SlabRowsThatDoNotActAreGreyed)
{
    model.slab_load_count = 2;
    model.slab_loads[0].level = 1;
    model.slab_loads[0].q = 5;
    model.slab_loads[1] = model.slab_loads[0];
    model.slab_loads[1].level = 2;
    model.slab_loads[1].span = 2;
    model.slab_loads[1].q = 6;
    const std::string png = test_support::Scratch_Dir("load_sheet_grey") + "/slab_rows_greyed.png";
    View_Click(650, 480);
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Cancel();
    ASSERT_EQ(Edit_Load_Sheet(&model, 6, 1), 0);
    int r = 0, g = 0, b = 0;
    pxQCR(Nearest_RGB_Color(192, 192, 192), &r, &g, &b);
    const long GREY = (long(r) << 16) | (g << 8) | b, BLACK = 0x000000, WHITE = 0xFFFFFF;
    EXPECT_LE(std::abs(r - 192), 5);

    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "slab_rows_greyed.png"), &shot));
    // Counts the pixels of a colour in a field's text box (50 x 11 pixels
    // above the baseline at view (x, y)).
    auto count = [&](int x, int y, long colour) {
        int n = 0;
        for (int py = VIEW_Y + y - 10; py <= VIEW_Y + y; py++)
            for (int px = VIEW_X + x; px < VIEW_X + x + 50; px++)
                n += shot.Pixel(px, py) == colour;
        return n;
    };
    const int row0 = 216 + 10, row1 = 216 + 22 + 10;
    EXPECT_GT(count(5 + 193, row0, GREY), 10);     // "Decke j": greyed entry
    EXPECT_EQ(count(5 + 193, row0, BLACK), 0);
    EXPECT_GT(count(5 + 193, row1, BLACK), 10);    // "Decke k" acts
    EXPECT_GT(count(5 + 285, row1, GREY), 10);     // "Kragarm"
    EXPECT_EQ(count(5 + 285, row1, BLACK), 0);
    for (int x : {5 + 47, 5 + 377}) {
        EXPECT_GT(count(x, row0, BLACK), 10) << x;   // disabled: black on the face
        EXPECT_EQ(count(x, row0, WHITE), 0) << x;
        EXPECT_GT(count(x, row1, WHITE), 300) << x;  // acting: on white
    }
}

}  // namespace
