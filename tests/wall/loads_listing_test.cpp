// The loads section: the row form with its display names and kind texts,
// the filters of the slab loads, the trapezoidal wall-head load with its
// mean load and moment, the wind lines, and when the wind protocols follow.
#include "wall/listing/loads_listing.h"

#include "tests/wall/listing_fixture.h"
#include "wall/listing/listing_blocks.h"

namespace {

class LoadsListing : public Wall_Listing_Test {
protected:
    void SetUp() override
    {
        Wall_Listing_Test::SetUp();
        m->print_control.loads = 1;
    }
    std::string Section()
    {
        return Capture([&](FILE *f) { List_Loads(f, reinterpret_cast<intptr_t>(m)); });
    }
    // The section without the static-systems part that always opens it.
    std::string Tables()
    {
        const std::string s = Section();
        const std::string end = "#RBL_setYPositionCM 4 0.0000\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
        const size_t p = s.find(end);
        return p == std::string::npos ? s : s.substr(p + end.size());
    }
    void Held_Middle_Wall()
    {
        m->support_kind = 2;
        m->situation = 0;
        m->storey_height[0] = 2.75;
        m->storey_height[1] = 2.75;
        m->storey_height[2] = 2.75;
        m->span[0] = 4.0;
        m->span[1] = 5.0;
        m->span[2] = 1.5;
        m->wall_length = 3.0;
        m->derived.calc_length = 3.0;
    }
};

TEST_F(LoadsListing, DisplayNames)
{
    struct Case {
        const char *name, *shown;
    } cases[] = {
        {"Nutzlast_Decke_2", "Nutzlast Decke 2"},
        {"Dach", "Dach            "},
        {"Schnee__", "Schnee          "},
        {"Auflast_aus_Dach_A", "Auflast aus Dach"},   // 18 characters cut to 16
        {"          ", "                "},
        {"Last╬H\r\n1", "LastH1          "},   // markup and line ends dropped
    };
    for (const Case &c : cases) {
        char name[WALL_ROW_NAME];
        Name(name, c.name);
        EXPECT_EQ(Wall_Row_Display_Name(name, sizeof name), c.shown) << c.name;
    }
    // A name that fills its 20 bytes without terminator is read to its end.
    char full[WALL_ROW_NAME];
    std::memset(full, 'x', sizeof full);
    EXPECT_EQ(Wall_Row_Display_Name(full, sizeof full), std::string(16, 'x'));
}

TEST_F(LoadsListing, LoadsOffListsOnlyTheStaticSystems)
{
    m->print_control.loads = 0;
    m->wind_on = 1;
    m->wind_mode_transverse = 1;
    m->wind_pressure_transverse = 0.5;
    m->print_control.wind_protocol = 2;
    m->head_load_count = 1;
    m->head_loads[0].p_za = m->head_loads[0].p_ze = 10;
    EXPECT_EQ(Tables(), "");
}

TEST_F(LoadsListing, SlabLoadsOfTheSituation)
{
    Held_Middle_Wall();
    m->slab_width = 4.0;   // wider than the wall: listed
    struct Row {
        const char *name;
        int level, field, kind, category;
        double q;
    } rows[] = {
        {"Eigengewicht", 1, 0, 2, 0, 5.5},    // 1: listed
        {"Nutzlast", 1, 1, 3, 1, 2.0},        // 2: listed, category C/D
        {"Dach_Krag", 0, 2, 3, 0, 1.0},       // 3: roof cantilever: never
        {"Kragarm_j", 1, 2, 3, 0, 1.0},       // 4: situation 0 takes no cantilever
        {"", 2, 0, 0, 0, 3.25},               // 5: listed, no name
        {"Dach", 0, 0, 2, 0, 4.0},            // 6: situation 0 takes no roof
    };
    m->slab_load_count = 6;
    for (int i = 0; i < 6; ++i) {
        Load_Row &r = m->slab_loads[i];
        Name(r.name, rows[i].name);
        r.level = rows[i].level, r.span = rows[i].field, r.kind = rows[i].kind, r.category = rows[i].category;
        r.q = rows[i].q;
    }
    EXPECT_EQ(Tables(),
              " ╬HLasten auf den angrenzenden Deckenfeldern:\n"
              "  Deckenbreite 4.000 m\n"
              " ╬H 1: ╬rEigengewicht    ╬H╬r Decke j  Feld 1    q = 5.50 kN/m²   ständige Einwirkung\n"
              " ╬H 2: ╬rNutzlast        ╬H╬r Decke j  Feld 2    q = 2.00 kN/m²   veränderliche Einwirkung (Kat. C/D)\n"
              " ╬H 5:╬r Decke k  Feld 1    q = 3.25 kN/m²   Designlast (ständig)\n"
              "\n");

    // Without the partial factors no category; a field without span and a
    // storey without height drop their rows.
    m->options->no_partial_factors = 1;
    m->span[0] = 0.0;
    EXPECT_EQ(Tables(), " ╬HLasten auf den angrenzenden Deckenfeldern:\n"
                        "  Deckenbreite 4.000 m\n"
                        " ╬H 2: ╬rNutzlast        ╬H╬r Decke j  Feld 2    q = 2.00 kN/m²   veränderliche Einwirkung\n"
                        "\n");
}

TEST_F(LoadsListing, SituationEightTakesOnlyTheLowerSlab)
{
    Held_Middle_Wall();
    m->situation = 8;
    m->slab_load_count = 4;
    const int levels[4] = {0, 1, 2, 2};
    const int fields[4] = {0, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        m->slab_loads[i].level = levels[i], m->slab_loads[i].span = fields[i];
        m->slab_loads[i].kind = 2, m->slab_loads[i].q = 1.0;
    }
    const std::string s = Tables();
    EXPECT_EQ(s.find(" ╬H 1:"), std::string::npos);
    EXPECT_EQ(s.find(" ╬H 2:"), std::string::npos);
    EXPECT_NE(s.find(" ╬H 3:╬r Decke k  Kragarm"), std::string::npos);
    EXPECT_NE(s.find(" ╬H 4:╬r Decke k  Feld 2 "), std::string::npos);
}

TEST_F(LoadsListing, FreeStandingWall)
{
    m->support_kind = 0;
    m->slab_load_count = 1;
    m->slab_loads[0].level = 1;
    m->slab_loads[0].q = 3;
    m->wall_weight_on = 1;
    m->wall_weight_kind = 2;
    m->wall_unit_weight = 14.0;
    m->slab_weight_on = 1;   // no slab line for a free-standing wall
    m->slab_unit_weight = 25.0;
    m->perpendicular_on = 1;
    m->perpendicular_count = 2;
    Name(m->perpendicular_loads[0].name, "Holm");
    m->perpendicular_loads[0].kind = 3;
    m->perpendicular_loads[0].category = 0;
    m->perpendicular_loads[0].value = 0.5;
    m->perpendicular_loads[0].value_2 = 1.0;
    m->perpendicular_loads[1].value = 0.0005;   // not present
    EXPECT_EQ(Tables(), " ╬HEigengewicht:╬r ╬tder Wand:  ╬tWichte  └╬\\w╬r = 14.00 kN/m·   ständige Einwirkung\n\n"
                        " ╬HBrüstungslasten:\n"
                        " ╬H 1: ╬rHolm            ╬H╬r  p╬\\y╬r = 0.50 kN/m   veränderliche Einwirkung (Kat. A/B)\n"
                        "\n");
}

TEST_F(LoadsListing, SelfWeightOfWallAndSlab)
{
    Held_Middle_Wall();
    m->wall_weight_on = 1;
    m->wall_weight_kind = 0;
    m->wall_unit_weight = 12.0;
    m->slab_weight_on = 1;
    m->slab_weight_kind = 2;
    m->slab_unit_weight = 25.0;
    EXPECT_EQ(Tables(), " ╬HEigengewicht:╬r ╬tder Wand:  ╬tWichte  └╬\\w╬r = 12.00 kN/m·   Designlast (ständig)\n"
                        "               ╬tder Decke: ╬tWichte  └╬\\p╬r = 25.00 kN/m·   ständige Einwirkung\n\n");
    // The superscript 3 is the code-page-437 byte 0xFA.
    EXPECT_NE(Tables().find("kN/m·"), std::string::npos);
}

TEST_F(LoadsListing, TrapezoidalHeadLoad)
{
    Held_Middle_Wall();
    m->derived.calc_length = 2.0;
    m->head_load_count = 2;
    Head_Load_Row &r = m->head_loads[0];
    Name(r.name, "Auflast");
    r.kind = 2;
    r.p_za = 10.0, r.p_ze = 20.0, r.l_z = 1.5;
    Head_Load_Row &w = m->head_loads[1];
    w.kind = 4;
    w.p_x = 1.25, w.p_za = w.p_ze = 8.0, w.e_z = 0.02, w.l_z = 5.0;
    // Row 1: p_z = (10 + 20) / 2 = 15; m_x = (20 - 10) * 2.0² / (12 * 2.0) = 40 / 24 = 1.67.
    // Row 2: l_z / l = 5.0 / 2.0 = 2.5.
    EXPECT_EQ(Tables(),
              " ╬HWandkopflasten:\n"
              " ╬H 1: ╬rAuflast         ╬H╬r  p╬\\za╬r = 10.00 kN/m  p╬\\ze╬r = 20.00 kN/m   ständige Einwirkung\n"
              "      aus p╬\\za╬r,p╬\\ze╬r  ê  p╬\\z╬r = 15.00 kN/m  m╬\\x╬r = 1.67 kNm/m\n"
              " ╬H 2:╬r  p╬\\x╬r = 1.25 kN/m  p╬\\z╬r = 8.00 kN/m, e╬\\z╬r = 0.020 m, l╬\\z╬r = 5.000 m ê "
              "l╬\\z╬r/l╬\\w╬r = 2.500   außergewöhnl\n"
              "  ╬SLasteinzugslänge der Vertikallast  l╬\\z╬r╬S ≥ l╬\\w╬r\n"
              "\n");
    // With a load-introduction length beyond the wall the moment takes it:
    // m_x = (20 - 10) * 3.0² / (12 * 2.0) = 90 / 24 = 3.75.
    r.l_z = 3.0;
    EXPECT_NE(Tables().find("p╬\\z╬r = 15.00 kN/m  m╬\\x╬r = 3.75 kNm/m\n"), std::string::npos);
}

TEST_F(LoadsListing, BeamAndParallelLoads)
{
    Held_Middle_Wall();
    m->beam_kind = 1;
    m->beam_width_1 = 24.0;
    m->beam_load_count = 2;
    Name(m->beam_loads[0].name, "UZ_1");
    m->beam_loads[0].kind = 3;
    m->beam_loads[0].category = 7;
    m->beam_loads[0].value = 48.0;
    m->beam_loads[1].value_2 = 9.0;   // F2 does not count for beams of kind 1
    m->options->check_planned_eccentricity = 1;
    m->parallel_on = 1;
    m->parallel_count = 1;
    m->parallel_loads[0].kind = 5;
    m->parallel_loads[0].value = 12.5;
    m->parallel_loads[0].value_2 = 2.75;
    // F_z' = 100 * 48 / 24 = 200 kN/m.
    EXPECT_EQ(Tables(), " ╬HLasten aus Unterzügen╬r:\n"
                        "  ╬SLasten aus einzelnen Unterzügen werden beim Nachweis der planmäßigen Exzentrizitäten "
                        "in Wandlängsrichtung nicht berücksichtigt!\n"
                        " ╬H 1: ╬rUZ 1            ╬H╬r F╬\\z╬r = 48.00 kN  ê  F╬\\z╬r' = 200.00 kN/m   veränderliche "
                        "Einwirkung (Kat. W)\n"
                        "\n"
                        " ╬HHorizontallasten parallel zur Wand:\n"
                        " ╬H 1:╬r  F╬\\x╬r = 12.50 kN  bei  h = 2.75 m   Erdbeben\n"
                        "\n");
    m->beam_kind = 3;
    m->options->check_planned_eccentricity = 0;
    const std::string s = Tables();
    EXPECT_NE(s.find(" ╬HLasten aus zwei Trägern parallel zur Wand╬r:\n"
                     " ╬H 1: ╬rUZ 1            ╬H╬r F╬\\z1╬r = 48.00 kN, F╬\\z2╬r = 0.00 kN"),
              std::string::npos);
    EXPECT_NE(s.find(" ╬H 2:╬r F╬\\z1╬r = 0.00 kN, F╬\\z2╬r = 9.00 kN   Designlast (ständig)\n"), std::string::npos);
}

TEST_F(LoadsListing, WindLines)
{
    Held_Middle_Wall();
    m->wind_on = 1;
    m->wind_kind = 3;
    m->wind_mode_longitudinal = 2;
    m->wind_suction_longitudinal = -2.5;
    m->wind_mode_transverse = 2;
    m->wind_pressure_transverse = 0.62;
    m->wind_suction_transverse = -0.57;
    m->load_introduction_length = 4.5;
    m->print_control.wind_protocol = 2;   // typed values: no protocol
    // l_y / l = 4.5 / 3.0 = 1.5.
    EXPECT_EQ(Tables(), " ╬HWindlasten:╬r\n"
                        "  parallel zur Wand  Windsog    w╬\\x╬r = -2.50 kN/m   veränderliche Einwirkung (Kat. W)\n"
                        "  senkrecht zur Wand Winddruck  w╬\\y╬r =  0.62 kN/m²   veränderliche Einwirkung (Kat. W)\n"
                        "                     Windsog    w╬\\y╬r = -0.57 kN/m²   veränderliche Einwirkung (Kat. W)\n"
                        "                     Lasteinzugslänge l╬\\y╬r = 4.500 m > l╬\\w╬r  ê  Lastfaktor "
                        "l╬\\y╬r/l╬\\w╬r = 1.500\n"
                        "\n");
}

TEST_F(LoadsListing, WindProtocolsOfTheToolSides)
{
    Held_Middle_Wall();
    m->wind_on = 1;
    m->wind_kind = 0;
    m->wind_mode_transverse = 1;
    m->wind_pressure_transverse = 0.62;
    m->wind_mode_longitudinal = 1;
    m->wind_pressure_longitudinal = 3.08;
    m->print_control.wind_protocol = 1;
    std::string s = Tables();
    const size_t cross = s.find(" Protokoll der Windlastermittlung für Querbelastung\n");
    const size_t along = s.find(" Protokoll der Windlastermittlung für Längsbelastung\n");
    ASSERT_NE(cross, std::string::npos);
    ASSERT_NE(along, std::string::npos);
    EXPECT_LT(cross, along);
    EXPECT_NE(s.find("Designlast (ständig)\n#END_OF_TEXT\n#SHOWGRAFIC\n"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - std::strlen(Plain_Block) - 1), std::string(Plain_Block) + "\n");
    // Short protocols: the resultants, no zone tables.
    EXPECT_NE(s.find("ergeben sich auf der Teilfläche"), std::string::npos);
    EXPECT_EQ(s.find("Bereiche nach"), std::string::npos);

    // "kein Protokoll" (also what the driver sets for a stopped calculation).
    m->print_control.wind_protocol = 0;
    s = Tables();
    EXPECT_EQ(s.find("Protokoll"), std::string::npos);
    EXPECT_EQ(s.find("#END_OF_TEXT"), std::string::npos);
}

}  // namespace
