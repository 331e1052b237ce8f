// The float short editor keeps the bound value unless the typed text gives
// a finite number: a NaN stored in a field would make every later
// comparison false, so a check could pass when it should fail.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/event_queue.h"
#include "platform/gui_library.h"

namespace {

void Type(const char *text)
{
    for (const char *p = text; *p; ++p) {
        Script_Event e;
        e.kind = EVENT_KEY;
        e.value = static_cast<unsigned char>(*p);
        Queue_Push(e);
    }
    Script_Event enter;
    enter.kind = EVENT_KEY;
    enter.value = 13;
    Queue_Push(enter);
}

TEST(FloatEdit, OnlyAFiniteNumberReplacesTheValue)
{
    struct Case {
        const char *typed;
        double expected;
    };
    // Written as "      3.00" (%10.2f), so ten characters can be typed.
    const Case cases[] = {
        {"inf", 3.0},     {"-inf", 3.0},    {"INFINITY", 3.0}, {"nan", 3.0},
        {"-nan(1)", 3.0}, {"1e999", 3.0},   {"-1e999", 3.0},   {"x", 3.0},
        {"2,5", 2.5},     {"-1e-3", -0.001}, {"12abc", 12.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Gui_Reset();
        Queue_Reset();
        double v = 3.0;
        Type(c.typed);
        EXPECT_EQ(Short_Edit_Float(0, 0, "%10.2f", &v), 1);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_DOUBLE_EQ(v, c.expected);
        EXPECT_EQ(Queue_Size(), 0);
    }
    Gui_Reset();
    Queue_Reset();
}

}  // namespace
