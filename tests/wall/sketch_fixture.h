// Fragments of graphic blocks for the sketch and wall-view tests: what one
// primitive writes at a given scale, to be looked for inside a drawing.
#pragma once

#include <functional>
#include <string>

#include "listing/plot_state.h"
#include "tests/wall/listing_fixture.h"

// The items fn writes inside a graphic block at the scale (paper cm per
// world unit), in colour mode, without the block's opening lines.
inline std::string Fragment(double scale, const std::function<void()> &fn)
{
    const std::string s = Wall_Listing_Test_Capture([&](FILE *f) {
        Begin_Listing_Graphic_Uniform(f, 0, 0, 1, 1, scale, 0, nullptr);
        Plot_Colour_Mode(1);
        File_Printf(f, "<start>\n");
        fn();
    });
    const size_t p = s.find("<start>\n");
    const std::string items = p == std::string::npos ? s : s.substr(p + 8);
    EXPECT_FALSE(items.empty()) << "a fragment that is empty is found everywhere";
    return items;
}
