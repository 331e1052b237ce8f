// The notices panel: the count of switched-off notices in words, the
// button's text and whether it is enabled, and the press that switches all
// notices on again at the next build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/notices.h"
#include "dialog/viewport.h"
#include "tests/dialog/kit_fixture.h"

namespace {

class Notices : public kit_test::Kit_Sheet_Test {
protected:
    void SetUp() override
    {
        Kit_Sheet_Test::SetUp();
        Reset_Notices_Panel();
        Viewport_Reset_For_Tests();
    }
    void TearDown() override
    {
        Reset_Notices_Panel();
        Kit_Sheet_Test::TearDown();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const auto &e : Elements(VIEW_TEXT))
            out.push_back(e.text);
        return out;
    }
    // The bitmap button's tooltip (its text) and enable flag.
    const View_Element *Button() const
    {
        const View_Area *a = View_Record(view);
        for (const View_Element *e = a ? a->first : nullptr; e; e = e->next)
            if (e->kind == VIEW_BITMAP_BUTTON)
                return e;
        return nullptr;
    }
};

bool Has(const std::vector<std::string> &texts, const std::string &t)
{
    for (const auto &s : texts)
        if (s == t)
            return true;
    return false;
}

TEST_F(Notices, CountsAndButton)
{
    struct Case {
        Notice_Flags flags;
        const char *line1, *count, *button;
        int enabled;
    };
    const std::vector<Case> cases = {
        {{{1, 1, 1, 1}},
         "Von insgesamt vier möglichen Programmhinweisen ist",
         "keiner",
         "0 Hinweis wieder aktivieren",
         0},
        {{{1, 0, 1, 1}},
         "Von insgesamt vier möglichen Programmhinweisen ist",
         "einer",
         "1 Hinweis wieder aktivieren",
         1},
        {{{0, 0, 1, 0}},
         "Von insgesamt vier möglichen Programmhinweisen sind",
         "drei",
         "3 Hinweise wieder aktivieren",
         1},
    };
    Open_Kit_Sheet();
    for (Case c : cases) {
        Clear_View();
        Add_Notices_Panel(view, &c.flags, 500);
        const auto texts = Texts();
        EXPECT_TRUE(Has(texts, c.line1)) << c.count;
        EXPECT_TRUE(Has(texts, c.count)) << c.count;
        EXPECT_TRUE(Has(texts, "deaktiviert."));
        EXPECT_TRUE(Has(texts, "Programmhinweise"));
        EXPECT_TRUE(Has(texts, "führen."));
        const View_Element *b = Button();
        ASSERT_NE(b, nullptr);
        const auto &tooltip = std::get<View_Bitmap_Button_Payload>(b->payload).tooltip;
        ASSERT_TRUE(tooltip.has_value());
        EXPECT_EQ(*tooltip, c.button);
        ASSERT_NE(b->enabled, nullptr);
        EXPECT_EQ(*b->enabled, c.enabled) << c.count;
        // The button is centred: (500 - 212) / 2 = 144.
        EXPECT_EQ(b->x1, 144);
    }
}

// A press of the button writes 1 into the target; the next build switches
// all notices on and shows "keiner".
TEST_F(Notices, PressSwitchesAllOnAtNextBuild)
{
    Open_Kit_Sheet();
    Notice_Flags flags = {{0, 1, 0, 1}};
    Add_Notices_Panel(view, &flags, 500);
    *Notices_Reenable_Target() = 1;  // what the button's click writes
    Clear_View();
    Add_Notices_Panel(view, &flags, 500);
    for (int f : flags.shown)
        EXPECT_EQ(f, 1);
    EXPECT_TRUE(Has(Texts(), "keiner"));
    EXPECT_EQ(*Notices_Reenable_Target(), 0);
}

// Without a view nothing is added, but the press still switches the
// notices on.
TEST_F(Notices, WithoutAView)
{
    Open_Kit_Sheet();
    Notice_Flags flags = {{0, 0, 0, 0}};
    *Notices_Reenable_Target() = 1;
    Add_Notices_Panel(-1, &flags, 500);
    for (int f : flags.shown)
        EXPECT_EQ(f, 1);
    EXPECT_EQ(Kit_Get_View(), -1);
    EXPECT_TRUE(Texts().empty());  // the sheet's view got nothing
}

}  // namespace
