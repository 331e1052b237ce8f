// The main screen in process: the slab material and bearing-depth rule,
// the partial-bearing switch read from a model, and scripted passes of the
// screen for a free-standing wall and an EC 6 wall with their pictures.
#include "platform/module_reset.h"
#include "wall/sheets/main_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../test_support.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "material/class_lists.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "wall/startup.h"
#include "wall/forces/input_check.h"
#include "wall/model/wall_model.h"

namespace {

class MainScreenInProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
        ASSERT_EQ(Init_Wall_Model(&The_Wall_Model), 0);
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
    // The screen on a sheet as the start-up defines it, with the "Ende"
    // button; the picture taken on the first pass; then "Ende" and OK.
    static void Run_Screen(const std::string &png)
    {
        Init_Grafik_Mode();
        Init_Finish_Dialog();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
        Add_Single_Button_to_PS(355, 4, 1, 8, 0, "Ende");
        Queue_Push({EVENT_MOUSE_MOVE, 1000, 20, 0, ""});
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
        Queue_Push({EVENT_CODE, 0, 0, 8, ""});
        Queue_Push({EVENT_CODE, 0, 0, 2, ""});
        ASSERT_EQ(Edit_Main_Screen(), 1);
        EXPECT_EQ(Prop_Sheet_Depth(), 0);
    }
};

int C20_25_Position() { return Concrete_Table_To_List_Index(7, 6, 0); }

TEST_F(MainScreenInProcess, SlabMaterialGivesItsModulusAndName)
{
    Load_Main_Screen_Copies(The_Wall_Model);
    Main_Screen.slab_material = C20_25_Position();
    // DIN 1045-1: E = (0.8 + 0.2 fcm / 88) 9500 fcm^(1/3), fcm = 28:
    // 0.863636 * 28847.60 = 24913.8 MN/m².
    Main_Screen.norm_choice = 0;
    Update_Slab_Material();
    EXPECT_NEAR(Main_Screen.slab_e_modulus, 24913.8, 0.1);
    EXPECT_STREQ(Main_Screen.slab_material_name, " C20/25");
    // EN 1992-1-1: E = 22000 (fcm / 10)^0.3 = 22000 * 2.8^0.3 = 29962.0.
    Main_Screen.norm_choice = 1;
    Update_Slab_Material();
    EXPECT_NEAR(Main_Screen.slab_e_modulus, 29962.0, 0.1);

    // " frei": the name empties, the typed modulus stays.
    Main_Screen.slab_material = Get_Free_Class_Index(6);
    Main_Screen.slab_e_modulus = 12345;
    Update_Slab_Material();
    EXPECT_STREQ(Main_Screen.slab_material_name, "");
    EXPECT_DOUBLE_EQ(Main_Screen.slab_e_modulus, 12345);
}

// A stored wall keeps its slab modulus when the screen opens on it; the
// class's modulus comes only with a class the user chooses, or for 0.
TEST_F(MainScreenInProcess, StoredSlabModulusIsKeptUntilAClassIsChosen)
{
    Wall_Model &m = The_Wall_Model;
    m.norm_choice = 0;
    m.slab_material = C20_25_Position();
    m.slab_e_modulus = 30000;   // typed by hand beside C20/25
    Load_Main_Screen_Copies(m);
    Update_Slab_Material();
    EXPECT_DOUBLE_EQ(Main_Screen.slab_e_modulus, 30000);
    EXPECT_STREQ(Main_Screen.slab_material_name, "");   // the class does not describe it
    Update_Slab_Material();                               // every later pass as well
    EXPECT_DOUBLE_EQ(Main_Screen.slab_e_modulus, 30000);
    // No modulus at all: the class's, 24913.8 (worked out above).
    Main_Screen.slab_e_modulus = 0;
    Update_Slab_Material();
    EXPECT_NEAR(Main_Screen.slab_e_modulus, 24913.8, 0.1);
    EXPECT_STREQ(Main_Screen.slab_material_name, " C20/25");
    // The user types a modulus, then chooses C25/30 (fcm = 33): DIN 1045-1
    // E = (0.8 + 0.2 x 33/88) 9500 x 33^(1/3) = 0.875 x 9500 x 3.20753 = 26662.6.
    Main_Screen.slab_e_modulus = 31000;
    Update_Slab_Material();
    EXPECT_DOUBLE_EQ(Main_Screen.slab_e_modulus, 31000);
    Main_Screen.slab_material = Concrete_Table_To_List_Index(8, 6, 0);
    Update_Slab_Material();
    EXPECT_NEAR(Main_Screen.slab_e_modulus, 26662.6, 0.1);
}

TEST_F(MainScreenInProcess, StoredWallNamesItsSlabConcreteOnlyWhenTheModulusIsThatClasss)
{
    Wall_Model &m = The_Wall_Model;
    m.norm_choice = 0;
    m.slab_material = C20_25_Position();
    m.slab_e_modulus = 24913.832;   // C20/25 under DIN 1045-1, worked out above
    Set_Slab_Material_Name(&m);
    EXPECT_STREQ(m.slab_material_name, " C20/25");
    m.slab_e_modulus = 30000;       // typed by hand for another concrete
    Set_Slab_Material_Name(&m);
    EXPECT_STREQ(m.slab_material_name, "");
    m.slab_material = Get_Free_Class_Index(6);
    Set_Slab_Material_Name(&m);
    EXPECT_STREQ(m.slab_material_name, "");
}

TEST_F(MainScreenInProcess, PartialBearingDepthsAreKeptWithinTheOuterWall)
{
    Wall_Model &m = The_Wall_Model;
    for (int s = 0; s < 3; s++)
        m.wall_thickness[s][0] = 24;
    for (auto &b : m.bearing_depth)
        b[0] = b[1] = 24;
    Load_Main_Screen_Copies(m);
    EXPECT_EQ(Main_Screen.partial_bearing, 0);   // every depth is the wall

    m.bearing_depth[1][0] = 17.5;                // the middle slab bears partly
    Load_Main_Screen_Copies(m);
    ASSERT_EQ(Main_Screen.partial_bearing, 1);
    Main_Screen.bearing_depth[0][0] = 0;         // replaced by the thickness
    Main_Screen.bearing_depth[0][1] = 30;        // larger than the wall: too
    Main_Screen.bearing_depth[2][1] = 0.05;
    EXPECT_EQ(Update_Slab_Material(), 1);
    EXPECT_DOUBLE_EQ(Main_Screen.bearing_depth[0][0], 24);
    EXPECT_DOUBLE_EQ(Main_Screen.bearing_depth[0][1], 24);
    EXPECT_DOUBLE_EQ(Main_Screen.bearing_depth[2][1], 24);
    EXPECT_DOUBLE_EQ(Main_Screen.bearing_depth[1][0], 17.5);
    Store_Main_Screen_Copies(&m);
    EXPECT_DOUBLE_EQ(m.bearing_depth[1][0], 17.5);

    // Switched off: every depth becomes its storey's outer wall thickness.
    Main_Screen.partial_bearing = 0;
    Main_Screen.wall_thickness[1][0] = 30;
    Store_Main_Screen_Copies(&m);
    EXPECT_DOUBLE_EQ(m.bearing_depth[1][0], 30);
    EXPECT_DOUBLE_EQ(m.bearing_depth[1][1], 30);
}

TEST_F(MainScreenInProcess, FreeStandingWallStandsLowerLeft)
{
    The_Wall_Model.support_kind = 0;
    The_Wall_Model.situation = 0;
    const std::string png = test_support::Scratch_Dir("main_free") + "/main_screen_free.png";
    Run_Screen(png);
    EXPECT_EQ(The_Wall_Model.situation, 6);
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "main_screen_free.png"), &shot));
    // The free-standing picture: the wall lower left in red, no slab above it.
    const long wall = shot.Pixel(212, 420), above = shot.Pixel(212, 290);
    EXPECT_TRUE((wall >> 16) > 150 && ((wall >> 8) & 0xFF) < 100) << std::hex << wall;
    EXPECT_TRUE((above & 0xFF) > 200) << std::hex << above;   // sky
}

TEST_F(MainScreenInProcess, Ec6ShowsItsPictureAndTheAnnex)
{
    The_Wall_Model.norm_choice = 1;
    The_Wall_Model.support_kind = 2;
    The_Wall_Model.situation = 0;
    const std::string png = test_support::Scratch_Dir("main_ec6") + "/main_screen_ec6.png";
    Run_Screen(png);
    EXPECT_EQ(The_Wall_Model.norm_choice, 1);
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "main_screen_ec6.png"), &shot));
    // The EC 6 picture draws the chosen wall in blue.
    const long wall = shot.Pixel(349, 290);
    EXPECT_TRUE((wall & 0xFF) > 150 && (wall >> 16) < 100) << std::hex << wall;
}

}  // namespace
