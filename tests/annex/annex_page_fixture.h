// Shared set-up of the annex page tests: a headless screen with scripted
// events, the installation's DATA, an EXEC folder without registry entries
// (Registry writes one), the page and sheet state reset around each test;
// a plain sheet with one view for looking at a page's elements, and the
// typing of a value into a field of the annex group sheet.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec0_group.h"
#include "annex/ec2_group.h"
#include "annex/annex_page_sheet.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/test_support.h"
#include "tests/annex/registry_file.h"

namespace annex_pages {

// On the 1024 x 768 screen the annex page sheet is 520 x 480 from
// (252, 144); its view starts at (262, 179); the break and OK buttons at
// (276, 595) and (743, 595).
const int VIEW_X = 262, VIEW_Y = 179;
const int BREAK_X = 276, OK_X = 743, BUTTON_Y = 595;

class Page_Test : public ::testing::Test {
protected:
    std::string exec;
    int view = -1;

    void SetUp() override
    {
        exec = test_support::Scratch_Dir("annex_page_exec");
        setenv("EXEC", exec.c_str(), 1);
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        Reset();
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void TearDown() override { Reset(); }
    // The annex's pages and state, the views and the sheets they stand on,
    // each module by its registered reset.
    static void Reset()
    {
        for (const char *library : {"annex", "dialog", "platform"})
            Reset_Library(library);
    }
    // A registry file in a program folder of EXEC; the registry is read anew.
    void Registry(const std::string &file, const std::string &text)
    {
        annex_tests::Write_Registry_File(exec, file, text);
    }
    // The page's view on a plain sheet, for its elements.
    void Page_View()
    {
        Define_Prop_Sheet(100, 50, 700, 700, 1, 0, "Seite", 0, 0);
        Add_Escape_Area_to_PS(110, 90, 690, 690, 0, 1);
        view = View_Create(110, 90, 690, 690, 0, 1);
        Activate_Prop_Sheet();
    }

public:
    // On the group sheet: clicks the field whose baseline starts at
    // content (x, y), types text and ends the edit with a click at content
    // (end_x, end_y), where no element is.
    static void Type_Into(int x, int y, const std::string &text, int end_x, int end_y)
    {
        test_support::Push_Click(VIEW_X + x + 10, VIEW_Y + y - 4);
        Queue_Push({EVENT_MOUSE_MOVE, VIEW_X + x + 10, VIEW_Y + y - 4, 0, ""});
        for (char c : text)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(c), ""});
        test_support::Push_Click(VIEW_X + end_x, VIEW_Y + end_y);
    }
    static void Confirm() { test_support::Push_Click(OK_X, BUTTON_Y); }
    static void Break_Off() { test_support::Push_Click(BREAK_X, BUTTON_Y); }
};

}  // namespace annex_pages
