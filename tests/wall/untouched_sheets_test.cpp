// Every sheet of the program opened on a stored wall and confirmed without
// an edit leaves the wall as it was read, field by field: the load sheet
// with each of its tabs shown, print control, the remarks editor, material,
// check parameters, the annex selection and the wind tool, on every model
// fixture and both demo walls.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../test_support.h"
#include "annex/active_annex.h"
#include "annex/nad_selection.h"
#include "common/memory.h"
#include "dialog/comment_editor.h"
#include "dialog/row_table.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "masonry/design_options.h"
#include "masonry/options_pages.h"
#include "masonry/options_sheet.h"
#include "material/masonry_material.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "wall/sheets/load_sheet.h"
#include "wall/model/model_file.h"
#include "wall/forces/input_check.h"
#include "wall/sheets/option_sheets.h"
#include "wall/sheets/print_control.h"
#include "wall/run_mode.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"
#include "wall/model/wind_block.h"
#include "wall/sheets/wind_sheet.h"
#define WALL_TEST_RECORDS_OPTIONS
#define WALL_TEST_RECORDS_WIND
#define WALL_TEST_RECORDS_MODEL
#include "tests/test_records.h"

namespace {

std::vector<std::string> Stored_Walls()
{
    std::vector<std::string> paths = {std::string(WALL_SOURCE_DIR) + "/demo/din/DEMO_01.INP",
                                      std::string(WALL_SOURCE_DIR) + "/demo/ec6/DEMO_01.INP"};
    for (const char *v :
         {"00", "01", "02", "03", "04", "05", "07", "08", "09", "10", "11", "12", "13", "15", "16", "17"})
        paths.push_back(std::string(WALL_SOURCE_DIR) + "/tests/data/model_file/v" + v + ".inp");
    return paths;
}

// A deep copy of a model: its own options record and remark text.
struct Model_Copy {
    std::unique_ptr<Wall_Model> m{new Wall_Model{}};
    explicit Model_Copy(const Wall_Model &source)
    {
        *m = source;
        m->options = Dup_Masonry_Options(source.options, nullptr);
        m->print_control.remarks = source.print_control.remarks
                                       ? Tagged_Strdup(__FILE__, __LINE__, "copy", source.print_control.remarks)
                                       : nullptr;
    }
    ~Model_Copy() { Free_Wall_Model(m.get()); }
};

class UntouchedSheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("untouched_dram").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
    }
    void TearDown() override
    {
        Reset();
        unsetenv("WALL_PRIVATE_DATA");
        unsetenv("DATA");
        unsetenv("DRAM");
    }
    static void Reset()
    {
        for (const char *library : {"wall", "masonry", "material", "annex", "listing", "dialog", "platform"})
            Reset_Library(library);
    }
    // A fresh run with the stored wall read into The_Wall_Model.
    static bool Open(const std::string &path)
    {
        Reset();
        Init_Grafik_Mode();
        Init_Finish_Dialog();
        FILE *file = std::fopen(path.c_str(), "r");
        if (!file)
            return false;
        const int failed = Read_Wall_Model(file, &The_Wall_Model);
        std::fclose(file);
        if (!failed)
            Check_Wall_Input(&The_Wall_Model, nullptr, 0);
        return failed == 0;
    }
    static void Click(int x, int y) { test_support::Push_Click(x, y); }
};

// The load sheet (146, 74) on the 1024 x 768 screen: its four tabs 120
// pixels wide from x 156 at y 126, OK at (835, 674).
void Show_Every_Tab_And_Confirm()
{
    for (int tab = 0; tab < 4; ++tab)
        test_support::Push_Click(146 + 10 + 120 * tab + 60, 74 + 52);
    test_support::Push_Click(835, 674);
}

// Print control (view from (262, 132)): OK at (730, 656); its remark button
// at view (150, 18) opens the editor, whose OK sits at (784, 251).
void Confirm_Print_Control() { test_support::Push_Click(730, 656); }
void Open_Remarks_And_Confirm()
{
    test_support::Push_Click(262 + 150, 132 + 18);
    test_support::Push_Click(217 + 469 + 18 + 80, 218 + 15 + 18);
}

TEST_F(UntouchedSheets, ConfirmedWithoutEditsKeepEveryField)
{
    for (const std::string &path : Stored_Walls()) {
        SCOPED_TRACE(path);
        struct Sheet {
            const char *name;
            void (*events)();
            int (*run)();   // the sheet's result; every one is confirmed
        };
        const Sheet sheets[] = {
            {"load sheet", Show_Every_Tab_And_Confirm,
             [] { return Edit_Load_Sheet(&The_Wall_Model, The_Wall_Model.situation, The_Wall_Model.support_kind); }},
            {"print control", Confirm_Print_Control, [] { return Edit_Print_Control(&The_Wall_Model.print_control); }},
            {"remarks",
             [] {
                 Open_Remarks_And_Confirm();
                 Confirm_Print_Control();
             },
             [] { return Edit_Print_Control(&The_Wall_Model.print_control); }},
            {"material", [] { test_support::Push_Click(730, 656); },
             [] { return Edit_Material(The_Wall_Model.options, Norm_Code(The_Wall_Model.norm_choice)); }},
            {"check parameters", [] { test_support::Push_Click(755, 656); },
             [] { return Edit_Check_Parameters(The_Wall_Model.options); }},
            {"annex selection", [] { test_support::Push_Click(625, 508); }, [] { return Run_NAD_Selection(); }},
            // The wind tool's view from (133, 158), 757 x 482: OK 40 left
            // of its right edge, 33 above its lower edge.
            {"wind tool", [] { test_support::Push_Click(133 + 757 - 40 + 15, 158 + 482 - 33 + 15); },
             []() -> int {
                 double p = 0, s = 0;
                 return Edit_Wind_Tool(1, &p, &s) >= 0;
             }},
        };
        for (const Sheet &sheet : sheets) {
            SCOPED_TRACE(sheet.name);
            ASSERT_TRUE(Open(path));
            const Model_Copy read(The_Wall_Model);
            const Wind_Sheet_Data transverse = The_Wall_Model.wind.transverse,
                                  longitudinal = The_Wall_Model.wind.longitudinal;
            const std::string annex = Get_NAD_Name();
            sheet.events();
            EXPECT_TRUE(sheet.run());
            EXPECT_EQ(Queue_Size(), 0);   // every event was taken: the sheet was confirmed
            EXPECT_EQ(Wall_Input_Difference(*read.m, The_Wall_Model), "");
            EXPECT_TRUE(Same_Wind_Set(The_Wall_Model.wind.transverse, transverse));
            EXPECT_TRUE(Same_Wind_Set(The_Wall_Model.wind.longitudinal, longitudinal));
            EXPECT_EQ(Get_NAD_Name(), annex);
        }
    }
}

}  // namespace
