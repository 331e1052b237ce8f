// The set-up the option-page tests share: a fresh gui layer, the finish
// dialog's settings, DIN 1053-100 and a design-options record with its
// defaults; every module the pages touch back to its start on both ends.
#pragma once

#include <gtest/gtest.h>

#include "annex/active_annex.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "masonry/options_pages.h"
#include "masonry/options_sheet.h"
#include "material/masonry_material.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"

class Options_Pages_Fixture : public ::testing::Test {
protected:
    Masonry_Design_Options record{};
    void SetUp() override
    {
        Reset();
        Init_Grafik_Mode();
        Init_Finish_Dialog();
        Set_Design_Norm_Index(NORM_DIN_1053_100);
        Init_Masonry_Options(&record);
    }
    void TearDown() override { Reset(); }
    // The options' pages and records, the norm, the annex, the finish
    // dialog and the sheets and views below them (the application number
    // back to 101 too), each module by its registered reset.
    static void Reset()
    {
        for (const char *library : {"masonry", "material", "annex", "listing", "dialog", "platform"})
            Reset_Library(library);
    }
};
