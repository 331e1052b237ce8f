// The protocol of the wind tool with the tool's start values: a wall 5 m
// long in a storey of 3 m.  The values are those worked out by hand in the
// wind computation's tests (wind_load_test.cpp): pressure 0.8 q_p(15) =
// 0.616250 kN/m², suction -0.8 q_p(12) = -0.567415 kN/m², resultants
// 9.24376 and -8.51122 kN over 5 x 3 = 15 m²; and q_p(18) = 0.663 * 1.8^0.37
// = 0.824 kN/m², 0.8 of it 0.659.
#include "wall/listing/wind_protocol.h"

#include "tests/wall/listing_fixture.h"

namespace {

// Runs List_Wind_Protocol on the fixture's wall and checks the captured text piece by piece. SetUp
// gives each test the start sets and a held wall, so a test changes only what it is about before
// calling Protocol, and the numbers it expects follow from a 5 m x 3 m loaded area.
class WindProtocol : public Wall_Listing_Test {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, since the lines after it write through m.
        Wall_Listing_Test::SetUp();
        Wind_Start_Sets(&m->wind);
        m->support_kind = 2;
        m->situation = 0;
        // Situation 0 takes the middle storey, index 1, so this height becomes the loaded height.
        m->storey_height[1] = 3.0;
        m->wall_length = 5.0;
    }
    // Side 1 gives the transverse protocol and 0 the longitudinal one; detailed 0 drops the zone
    // tables; norm 1 cites DIN EN 1991-1-4 and 0 cites DIN 1055-4.
    std::string Protocol(int side, int detailed, int norm = 1)
    {
        return Capture([&](FILE *f) { List_Wind_Protocol(f, *m, side, detailed, norm); });
    }
    // Looks for the text anywhere, so neither order nor repetition is checked; a miss is reported
    // and the test goes on.
    void Expect_Has(const std::string &s, const std::string &what)
    {
        EXPECT_NE(s.find(what), std::string::npos) << what;
    }
};

TEST_F(WindProtocol, DetailedTransverseProtocol)
{
    const std::string s = Protocol(1, 1);
    const std::string head =
        "#SHOWGRAFIC\n1 0 0\n Protokoll der Windlastermittlung für Querbelastung\n0 0 0\n-1\n0 15.00 4.50 0\n";
    EXPECT_EQ(s.substr(0, head.size()), head);
    Expect_Has(s, " 2 0.050000 1.000000 «Windzone: 2»\n");
    Expect_Has(s, " 2 0.050000 4.000000 «\"Binnenland\"»\n");
    Expect_Has(s, "27 4.500000 0.100000 %FONT%\\DoroZeru.ocm\n");
    Expect_Has(s, " 2 10.550000 3.900000 «  5.00 m»\n");
    Expect_Has(s, " ╬HBereiche nach DIN EN 1991-1-4, 7.2.2 (Bild 7.5)╬r\n");
    Expect_Has(s, "Zug = Wind von links;");
    // The last column is h/d = 18 / 12 = 1.50, which is above 1 and so gives the full 0.80.
    Expect_Has(s, " Druck   ╬HD╬r:    0.00 ≤ x ≤ 15.00     0.80     1.50\n");
    // Here the ratio is h/b = 18 / 15 = 1.20, and 12.00m is e = min(2h, b or d rule) as the zones
    // use it: A ends at 0.2 * 12 = 2.40.
    Expect_Has(s, " ╬{╬L}Sog     ╬HA╬r:    0.00 ≤ x ≤  2.40    -1.21     1.20   12.00m\n");
    Expect_Has(s, "         ╬HB╬r:    2.40 ≤ x ≤ 12.00    -0.80\n");
    Expect_Has(s, "         ╬HC╬r:   12.00 ≤ x ≤ 15.00    -0.50\n");
    Expect_Has(s, " bis 15.00   0.616   15.00    9.24\n");
    // The wall ends at 9 m, below this strip's start at 15 m, so the strip is listed with its
    // pressure but adds no area or force.
    Expect_Has(s, " bis 18.00   0.659    0.00    0.00\n");
    Expect_Has(s, " ╬{╬L}              ▓ =   15.00    9.24\n");
    Expect_Has(s, " Wind von links,  z läuft");
    // Zone B holds the whole wall in the first strip.
    Expect_Has(s, "   -0.567   15.00   -8.51");
    Expect_Has(s, " A = ▓ úA = 15.00 m²;   R = ▓ úR = -8.51 kN\n");
    // 9.24 / 15 = 0.62 and -8.51 / 15 = -0.57.
    Expect_Has(s, " ╬HDruck:╬r  q╬\\D╬r =    9.24 / (  5.00 *  3.00) = ╬H   0.62 kN/m²╬r\n");
    Expect_Has(s, " ╬HSog:╬r    q╬\\S╬r =   -8.51 / (  5.00 *  3.00) = ╬H  -0.57 kN/m²╬r\n");
    EXPECT_EQ(s.substr(s.size() - 13), "#END_OF_TEXT\n");
}

TEST_F(WindProtocol, ShortLongitudinalProtocol)
{
    const std::string s = Protocol(0, 0, 0);
    Expect_Has(s, " Protokoll der Windlastermittlung für Längsbelastung\n");
    Expect_Has(s, " Nach DIN 1055-4, 12.1.2 ergeben sich auf der Teilfläche die resultierenden Windkräfte:\n");
    Expect_Has(s, " ╬bDruck:╬r 9.24 kN,  ╬bSog:╬r -8.51 kN\n");
    // 9.24376 / 3 = 3.08 and -8.51122 / 3 = -2.84 kN/m.
    Expect_Has(s, " ╬HDruck:╬r  q╬\\D╬r =    9.24 /  3.00 = ╬H   3.08 kN/m╬r\n");
    Expect_Has(s, " ╬HSog:╬r    q╬\\S╬r =   -8.51 /  3.00 = ╬H  -2.84 kN/m╬r\n");
    EXPECT_EQ(s.find("Bereiche"), std::string::npos);
}

TEST_F(WindProtocol, MirroredZonesWhenTheWallIsNearerTheRightEdge)
{
    // The start offset of 3.5 m leaves 6.5 m on the right and keeps the zones unmirrored. The edit
    // reaches the protocol only because m points to The_Wall_Model.
    The_Wall_Model.wind.transverse.area_offset = 9.0;   // 9.0 left of it, 1.0 right of it
    const std::string s = Protocol(1, 1, 0);
    Expect_Has(s, " ╬HBereiche nach DIN 1055-4, 12.1.2 (Bild 4)╬r\n");
    Expect_Has(s, "Zug = Wind von rechts;");
    Expect_Has(s, " ╬{╬L}Sog     ╬HC╬r:");
    Expect_Has(s, " Wind von rechts,  z läuft");
}

TEST_F(WindProtocol, FreeStandingWallIsOnlyTheDrawingBlock)
{
    m->support_kind = 0;
    const std::string cross = Protocol(1, 1);
    Expect_Has(cross, "«Typ: freistehende Wand»");
    Expect_Has(cross, " 2 10.000000 2.650000 «0.00 < x < 0.90 m»\n");
    Expect_Has(cross, " 2 10.000000 3.050000 «2.30»\n");
    Expect_Has(cross, " 2 10.000000 3.450000 «± 0.58 kN/m²»\n");
    // 2.3 * 0.585 = 1.3455 kN/m², with 0.585 = q_p(3).
    Expect_Has(cross, " 2 10.000000 3.950000 «± 1.35 kN/m²»\n");
    EXPECT_EQ(cross.substr(cross.size() - 4), " -1\n");
    EXPECT_EQ(cross.find("#SHOWTABLE"), std::string::npos);

    const std::string along = Protocol(0, 1);
    Expect_Has(along, "«Typ: freistehende Wand, Reibung»");
    Expect_Has(along, " 2 10.000000 2.650000 «0.02»\n");
    Expect_Has(along, " 2 10.000000 3.050000 «30.00 m²»\n");   // 2 * 3 * 5
    // Friction 30 * 0.585 * 0.02 = 0.351 kN, spread over the 3 m height, gives 0.117 kN/m.
    Expect_Has(along, " 2 10.000000 3.950000 «± 0.12 kN/m»\n");
}

TEST_F(WindProtocol, LeavesTheToolAsItFoundIt)
{
    // These values differ from what a run leaves behind (offset 3.5, three zones, 9.24 kN), so a
    // missing restore would show.
    Wind_Work_Set.area_offset = 1.25;
    Wind_State.zone_count = 2;
    Wind_State.pressure_resultant = 42.0;
    Protocol(1, 1);
    Protocol(0, 0);
    EXPECT_EQ(Wind_Work_Set.area_offset, 1.25);
    EXPECT_EQ(Wind_State.zone_count, 2);
    EXPECT_EQ(Wind_State.pressure_resultant, 42.0);
    EXPECT_EQ(List_Wind_Protocol(nullptr, *m, 1, 1, 1), 0);
}

}  // namespace
