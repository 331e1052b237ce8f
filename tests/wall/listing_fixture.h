// Support of the wall-listing tests: a fresh wall model with an options
// record, plot state and wind tool at their start values, and the capture
// of what a section writer writes into a temporary stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "common/output.h"
#include "listing/plot_state.h"
#include "platform/module_reset.h"
#include "tests/wall/listing_test_util.h"
#include "masonry/design_options.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"

// Everything fn writes into a temporary stream.
inline std::string Wall_Listing_Test_Capture(const std::function<void(FILE *)> &fn)
{
    return listing_test::Written(fn);
}

class Wall_Listing_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        m = &The_Wall_Model;
        m->options = New_Masonry_Options();
        ASSERT_NE(m->options, nullptr);
        Clear_Masonry_Options(m->options);
    }
    void TearDown() override { Reset(); }
    // The wall's model and wind, and the listing's graphics state.
    static void Reset()
    {
        for (const char *library : {"wall", "listing"})
            Reset_Library(library);
    }

    // Everything fn writes into a temporary stream.
    static std::string Capture(const std::function<void(FILE *)> &fn) { return Wall_Listing_Test_Capture(fn); }

    static void Name(char (&name)[WALL_ROW_NAME], const char *text)
    {
        std::memset(name, 0, sizeof name);
        std::strncpy(name, text, sizeof name - 1);
    }

    static size_t Count(const std::string &s, const std::string &what)
    {
        size_t n = 0;
        for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
            ++n;
        return n;
    }

    Wall_Model *m = nullptr;
};

// The opening of a plain table block.
inline const char *const Plain_Block = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
