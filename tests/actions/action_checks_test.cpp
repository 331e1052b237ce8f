// The five consistency checks on one structure per message, written into a
// view (its lines read back with their places and classes), with their
// counts; the limit warning; the action type texts under every norm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/view.h"
#include "dialog/view_internal.h"
#include "structure_fixture.h"

namespace {

using namespace actions_test;

struct Shown_Line {
    int x, y;
    std::string text;
    int font;
    bool bold;
};

class Checks : public Structure_Test {
protected:
    int view = -1;
    void SetUp() override
    {
        Structure_Test::SetUp();
        View_Reset_For_Tests();
        view = View_Reserve();
        Compute_Check_Colours();
    }
    void TearDown() override
    {
        View_Reset_For_Tests();
        Structure_Test::TearDown();
    }
    std::vector<Shown_Line> Lines() const
    {
        std::vector<Shown_Line> lines;
        for (View_Element *e = View_Record(view)->first; e; e = e->next)
            if (e->kind == VIEW_TEXT)
                lines.push_back({e->x1, e->y1, View_Element_Text(e), e->font, e->style == 1});
        return lines;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Shown_Line &l : Lines())
            texts.push_back(l.text);
        return texts;
    }
};

using Texts_Of = std::vector<std::string>;

TEST_F(Checks, AnEmptyStructureShowsEveryStatusLine)
{
    int y = 105;
    EXPECT_EQ(Run_Action_Checks(view, &y), 0);
    EXPECT_EQ(Texts(), (Texts_Of{"Numerierung der Lastobjekte  \x06", "Einwirkungen  \x06", "Lastfälle  \x06",
                                 "alternative Lastfallgruppen  \x06", "Imperfektionen  \x06"}));
    // Status lines stand at x 10 and take 20 each.
    const std::vector<Shown_Line> lines = Lines();
    EXPECT_EQ(lines[0].y, 105);
    EXPECT_EQ(lines[4].y, 185);
    EXPECT_EQ(lines[4].x, 10);
    EXPECT_EQ(y, 205);
    // Without imperfections in the structure their check writes nothing.
    View_Clear(view);
    manager_flags = 0;
    y = 105;
    EXPECT_EQ(Check_Imperfections(view, &y), 0);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(y, 105);
}

TEST_F(Checks, NumberingThatDoesNotStartAtOne)
{
    // Actions 1, 2, 2, 3: one message for that list; load cases 2, 3 too.
    for (int n : {1, 2, 2, 3})
        Add_Action(n, "A", ACTION_PERMANENT, PSI_OTHER);
    Add_Load_Case(2, "L", Actions.first, GROUP_ADDITIVE, 1, nullptr);
    Add_Load_Case(3, "L", Actions.first, GROUP_ADDITIVE, 1, nullptr);
    int y = 105;
    EXPECT_EQ(Check_Object_Numbering(view, &y), 2);
    const std::vector<Shown_Line> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
    EXPECT_EQ(lines[1].text, "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
    EXPECT_EQ(lines[1].y, 120);
    // Three hint lines at x 25, y - 2, + 10, + 22 of 135, pale; then 40 more.
    EXPECT_EQ(lines[2].x, 25);
    EXPECT_EQ(lines[2].y, 133);
    EXPECT_EQ(lines[4].y, 157);
    EXPECT_EQ(lines[2].font, 0x1002);
    EXPECT_EQ(y, 175);
}

TEST_F(Checks, ActionsAndLoadCasesWithoutTheirPartner)
{
    Small_Structure s = Build_Small_Structure();
    Add_Action(3, "  Wind ", ACTION_VARIABLE, PSI_WIND);
    int y = 105;
    EXPECT_EQ(Check_Actions_Without_Load_Cases(view, &y), 1);
    EXPECT_EQ(Texts(), (Texts_Of{"Der Einwirkung 3: \"Wind\" sind keine Lastfälle zugeordnet.",
                                 "Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei",
                                 "Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung."}));
    EXPECT_EQ(y, 150);  // one message (15) and two hint lines (30)

    View_Clear(view);
    y = 105;
    EXPECT_EQ(Check_Load_Cases_Without_Action(view, &y), 1);
    EXPECT_EQ(Texts().front(), "Der Lastfall 6: \"Montage\" ist keiner Einwirkung zugeordnet.");
    EXPECT_EQ(Texts().size(), 3u);

    // With a load-pattern callback, load cases without patterns too.
    Set_Load_Pattern_Callback([](int key) { return key == 3 ? 0 : 1; });
    Refresh_Pattern_Counts();
    View_Clear(view);
    y = 105;
    EXPECT_EQ(Check_Load_Cases_Without_Action(view, &y), 2);
    EXPECT_EQ(Texts().back(), "Dem Lastfall 3: \"Feld 2\" sind keine Lastbilder zugeordnet.");
    EXPECT_EQ(y, 105 + 15 + 30 + 15 + 5);
    (void)s;
}

TEST_F(Checks, LetterGroups)
{
    Small_Structure s = Build_Small_Structure();
    int y = 105;
    // Group A holds L2 and L3 of one action: no finding.
    EXPECT_EQ(Check_Alternative_Groups(view, &y), 0);
    EXPECT_EQ(Texts(), Texts_Of{"alternative Lastfallgruppen  \x06"});

    // One load case in group C: a message, which still counts.
    Add_Load_Case(7, "C allein", s.a2, GROUP_ALTERNATIVE, 3, nullptr);
    // Group B mixes actions: one warning however many differ.
    Add_Load_Case(8, "B1", s.a1, GROUP_ALTERNATIVE, 2, nullptr);
    Add_Load_Case(9, "B2", s.a2, GROUP_ALTERNATIVE, 2, nullptr);
    Add_Load_Case(10, "B3", s.a2, GROUP_ALTERNATIVE, 2, nullptr);
    // A letter outside A to J.
    Add_Load_Case(11, "X", s.a2, GROUP_ALTERNATIVE, 12, nullptr);
    // In a folder or without action: left out even with mode 2.
    Add_Load_Case(12, "D im Ordner", s.a2, GROUP_ALTERNATIVE, 4, s.f1);
    Add_Load_Case(13, "D ohne", nullptr, GROUP_ALTERNATIVE, 4, nullptr);
    View_Clear(view);
    y = 105;
    EXPECT_EQ(Check_Alternative_Groups(view, &y), 3);
    const std::vector<Shown_Line> lines = Lines();
    EXPECT_EQ(Texts(), (Texts_Of{"Lastfall 11: die alternative Lastgruppe ist nicht definiert.",
                                 "die alternative Lastgruppe C enthält nur einen Lastfall.",
                                 "Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält",
                                 "sich dieser (mangels Alternativen) wie ein additiver Lastfall.",
                                 "Lastfälle der alternativen Lastgruppe B gehören zu unterschiedlichen Einwirkungen.",
                                 "Lastfälle derselben alternativen Lastgruppe müssen immer",
                                 "auch derselben Einwirkung zugeordnet sein."}));
    EXPECT_TRUE(lines[0].bold);   // warnings are bold
    EXPECT_FALSE(lines[1].bold);  // messages are not
}

TEST_F(Checks, EigenvalueImperfections)
{
    Small_Structure s = Build_Small_Structure();
    int y = 105;
    EXPECT_EQ(Check_Imperfections(view, &y), 0);  // rows name load cases 1 and 4
    EXPECT_EQ(Texts(), Texts_Of{"Imperfektionen  \x06"});

    Imperfection_Record *bare = Add_Imperfection(2, "ohne", IMPERFECTION_EIGENVALUE);
    Add_Imperfection(3, "manuell", IMPERFECTION_MANUAL);  // not checked
    View_Clear(view);
    y = 105;
    EXPECT_EQ(Check_Imperfections(view, &y), 1);
    EXPECT_EQ(Texts(), Texts_Of{"Imperfektion 2: Angaben zum Lastkollektiv fehlen."});  // no hints

    Set_Rows(s.i1, {{1, 1.0}, {9, 0.5}});
    Set_Rows(bare, {{4, 1.0}});
    View_Clear(view);
    y = 105;
    EXPECT_EQ(Check_Imperfections(view, &y), 1);
    EXPECT_EQ(Texts(), (Texts_Of{"Imperfektion 1: Der im Lastkollektiv angegebene Lastfall 9 existiert nicht.",
                                 "Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
                                 "müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren."}));
}

TEST_F(Checks, TheLimitWarning)
{
    for (int i = 1; i <= 5; ++i)
        Host_Add_Load_Case(0, "L", 0);
    Set_Load_Case_Limit(5, "Deckenprogramm");
    Warn_Load_Case_Limit();
    EXPECT_TRUE(Message_Log().empty());  // exactly at the limit
    Host_Add_Load_Case(0, "L", 0);
    Warn_Load_Case_Limit();
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].title, "Warnung");
    EXPECT_EQ(Message_Log()[0].symbol, 2);
    EXPECT_EQ(Message_Log()[0].lines,
              (std::vector<std::string>{"Das Programm Deckenprogramm beschränkt die mögliche Anzahl der",
                                        "Lastfälle auf maximal 5. Es sind aktuell 6 Lastfälle definiert.",
                                        "Bitte reduzieren Sie die Anzahl der Lastfälle, um einen",
                                        "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."}));
    Message_Log_Clear();
    Set_Load_Case_Limit(-1, "Deckenprogramm");
    Warn_Load_Case_Limit();
    EXPECT_TRUE(Message_Log().empty());
    // Run_Action_Checks ends with it.
    Set_Load_Case_Limit(0, "X");
    int y = 105;
    Run_Action_Checks(view, &y);
    EXPECT_EQ(Message_Log().size(), 1u);
}

TEST_F(Checks, TheOverviewRows)
{
    Small_Structure s = Build_Small_Structure();
    s.l3->letter_group = 3;
    for (int norm = 0; norm <= 5; ++norm) {
        SCOPED_TRACE(norm);
        display_norm = norm;
        View_Clear(view);
        Add_Load_Case_Overview(view);
        const std::vector<Shown_Line> lines = Lines();
        auto at = [&](int x, int y) {
            for (const Shown_Line &l : lines)
                if (l.x == x && l.y == y)
                    return l.text;
            return std::string("(none)");
        };
        // Rows from y 42 every 17; the widest name "Spur rechts" (85 pixels)
        // puts the group column at 135, the assignment at 168.
        // The bold number stands right-aligned at 22 on its row.
        bool number_shown = false;
        for (const Shown_Line &l : lines)
            number_shown = number_shown || (l.text == "  1" && l.y == 42 && l.bold);
        EXPECT_TRUE(number_shown);
        EXPECT_EQ(at(35, 42), "Ausbau");
        EXPECT_EQ(at(143, 42), "-");      // additive
        EXPECT_EQ(at(143, 59), "A");      // L2, group A
        EXPECT_EQ(at(143, 76), "C");      // L3, group C
        EXPECT_EQ(at(168, 42), "1: Eigengewicht (ständige Lasten)");
        EXPECT_EQ(at(168, 127), "keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)");
        EXPECT_EQ(at(113, 22), "Gruppe");
        const char *labels[] = {"(DIN 1055-100)", "(Eurocode)",     "(DIN 18800)",
                                "(DIN 1045 '88)", "(DIN 1052 '88)", "(none)"};
        EXPECT_EQ(at(135 + 343, 22), labels[norm]);
    }
}

TEST_F(Checks, ActionTypeTexts)
{
    struct Case {
        int norm, type, category;
        const char *text;
    } cases[] = {
        {0, 2, 1, "veränderliche Nutzlasten in Wohn-, Büroräumen"},
        {0, 2, 11, "sonstige veränderliche Einwirkungen"},
        {0, 2, 0, "????????"},
        {0, 3, 1, "Flüssigkeitsdruck/Maschinenlasten (└=1.35)"},
        {0, 4, 9, "Zwang aus Temperatur"},
        {0, 4, 10, "Zwang aus Baugrundsetzungen"},
        {0, 4, 11, "Zwang aus sonstigen Einwirkungen"},
        {0, 4, 1, "????????"},
        {0, 5, 1, "Vorspannung"},
        {0, 6, 1, "Sonderlast für außergewöhnliche Bemessungssituation"},
        {0, 7, 1, "Erdbebenlast"},
        {0, 8, 1, "????????"},
        {1, 3, 8, "veränderliche Windlasten"},
        {1, 2, 4, "sonstige veränderliche Einwirkungen"},
        {1, 7, 1, "????????"},
        {2, 5, 3, "veränderliche Lasten"},
        {2, 7, 1, "????????"},
        {3, 4, 9, "Zwangslasten"},
        {3, 3, 1, "veränderliche Lasten"},
        {3, 7, 1, "????????"},
        {4, 6, 1, "veränderliche Lasten"},
        {4, 7, 1, "????????"},
        // The bridge norm and values outside 0..4 speak as norm 0.
        {5, 2, 7, "veränderliche Schneelasten"},
        {-1, 4, 10, "Zwang aus Baugrundsetzungen"},
        {7, 1, 1, "ständige Lasten"},
    };
    for (const Case &c : cases) {
        display_norm = c.norm;
        EXPECT_STREQ(Action_Type_Text(c.type, c.category), c.text) << c.norm << " " << c.type << " " << c.category;
    }
    for (int norm = 0; norm <= 4; ++norm) {
        display_norm = norm;
        EXPECT_STREQ(Action_Type_Text(ACTION_PERMANENT, PSI_OTHER), "ständige Lasten") << norm;
    }
}

}  // namespace
