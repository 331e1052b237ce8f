// Driving the two factor dialogs (the extremal-rule and the collective-table
// dialog, checks/manager/factor_dialog_parts.h) from their tests: the sheet's
// corner around the screen's centre, a choice list's step buttons, the
// selection list's entries, a queued code, and the pictures saved on the
// way and kept for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace factor_dialog_driver {

// The sheet lies around the screen's centre: 592 x 344 pixels.
inline int X0() { return NPIXEL_X / 2 - 296; }
inline int Y0() { return NPIXEL_Y / 2 - 172; }

// The step buttons of a choice list whose label stands at label_y: the list
// at (x0 + 17, y0 + label_y + 7), 16 characters (136 pixels) wide and one
// line (17 pixels) high; up in its upper half, down in its lower half.
inline void Step(int label_y, int steps)
{
    const int x = X0() + 17 + 8 * 16 + 8 + 8, y = Y0() + label_y + 7;
    for (int i = 0; i < std::abs(steps); i++)
        test_support::Push_Click(x, steps > 0 ? y + 13 : y + 4);
}

// Entry k (from 1, first column) of the selection list: its text's left
// edge and baseline, and a click on it.
inline int Entry_X() { return X0() + 193 + 30; }
inline int Entry_Y(int k) { return Y0() + 68 + 21 + 16 * (k - 1); }
inline void Click_Entry(int k) { test_support::Push_Click(Entry_X() + 3, Entry_Y(k) - 3); }

inline void Code(int code) { Queue_Push({EVENT_CODE, 0, 0, code, ""}); }

// A fixture whose dialog saves pictures (in its own scratch folder) and
// keeps them in the build's pictures folder.
class Picture_Test : public ::testing::Test {
protected:
    explicit Picture_Test(const char *scratch) : scratch_(scratch) {}
    // A queued event that saves the screen as the named PNG.
    void Png_Event(const char *name)
    {
        const std::string png = test_support::Scratch_Dir(scratch_) + "/" + name;
        pngs.push_back({png, name});
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    }
    // Every picture saved so far kept (each one must have been saved).
    void Keep_Pngs()
    {
        for (auto &p : pngs)
            EXPECT_NE(test_support::Keep_Picture(p.first, p.second), "") << p.second;
        pngs.clear();
    }
    std::vector<std::pair<std::string, std::string>> pngs;

private:
    const char *scratch_;
};

}  // namespace factor_dialog_driver
