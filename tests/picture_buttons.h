// The test of a button bar drawn with pictures, shared by the managers'
// tests: every button of the bar shows a picture of its own (no text) in a
// 32 x 25 place and has its tooltip.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/gui_library.h"

namespace test_support {

inline void Expect_Picture_Buttons(const std::vector<PS_Button_State> &bar)
{
    for (size_t i = 0; i < bar.size(); ++i) {
        SCOPED_TRACE(bar[i].code);
        EXPECT_TRUE(bar[i].face);
        EXPECT_TRUE(bar[i].text.empty());
        EXPECT_FALSE(bar[i].tooltip.empty());
        EXPECT_EQ(bar[i].x2 - bar[i].x1 + 1, 32);
        EXPECT_EQ(bar[i].y2 - bar[i].y1 + 1, 25);
        for (size_t j = 0; j < i; ++j)   // each its own picture
            EXPECT_NE(bar[i].face_pixels, bar[j].face_pixels) << bar[j].code;
    }
}

}  // namespace test_support
