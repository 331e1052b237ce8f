// The static-systems and parameters part of the loads section: which
// systems each wall gets, with their values, and the options record left as
// it was.
#include "wall/listing/static_systems_listing.h"

#define WALL_TEST_RECORDS_OPTIONS
#include "tests/test_records.h"
#include "tests/wall/listing_fixture.h"

namespace {

class StaticSystems : public Wall_Listing_Test {
protected:
    std::string Part()
    {
        return Capture([&](FILE *f) { List_Static_Systems(f, *m); });
    }
    // The text lines of the part: directive and graphic lines dropped.
    std::string Text()
    {
        const std::string s = Part();
        std::string out;
        bool graphic = false;
        for (size_t p = 0; p < s.size();) {
            size_t e = s.find('\n', p);
            if (e == std::string::npos)
                e = s.size();
            const std::string line = s.substr(p, e - p);
            p = e + 1;
            if (line == "#SHOWGRAFIC")
                graphic = true;
            if (graphic) {
                if (line == " -1" || line == "-1 ")
                    graphic = false;
                continue;
            }
            if (line.empty() || line[0] != ' ')
                continue;
            out += line + "\n";
        }
        return out;
    }
    void Held_Wall(int situation)
    {
        m->support_kind = 2;
        m->situation = situation;
        m->level_index = situation == 2 || situation == 3 || situation == 5 ? 0 : situation >= 6 ? 2 : 1;
        m->span[0] = 4.2;
        m->span[1] = 3.6;
        m->span[2] = 1.25;
        m->derived.calc_height = 2.75;
        m->derived.clear_height = 2.55;
        m->print_control.force_model = 1;
    }
};

TEST_F(StaticSystems, FreeStandingWall)
{
    m->support_kind = 0;
    m->derived.calc_height = 2.0;
    m->derived.clear_height = 2.0;
    m->derived.head_slab_thickness = 20;   // no slab line for this wall
    m->wind_on = 1;
    m->wind_mode_transverse = 2;           // nor wind systems
    m->print_control.force_model = 1;
    m->print_control.graphic_notes = 1;
    const std::string s = Part();
    EXPECT_EQ(Text(), " ╬Hstatisches Ersatzsystem:\n unten eingespannte Kragwand der Höhe h╬\\w╬r\n");
    // The sketch beside the text is the basic system with its one title.
    EXPECT_EQ(Count(s, "#SHOWGRAFIC"), 1u);
    EXPECT_NE(s.find("«System»"), std::string::npos);
    EXPECT_EQ(s.find("y-Ri."), std::string::npos);
    EXPECT_NE(s.find("#RBL_reserveSpaceCM 8.0000\n"), std::string::npos);
}

TEST_F(StaticSystems, UpperMiddleWallWithExactNodeMoments)
{
    Held_Wall(2);
    m->slab_loads_reach_wall = 1;
    m->derived.height_below = 2.75;
    m->derived.thickness_below = 24.0;
    m->derived.head_slab_thickness = 18.0;
    m->derived.foot_slab_thickness = 20.0;
    m->slab_e_modulus = 30000;
    std::strcpy(m->slab_material_name, "C20/25");
    EXPECT_EQ(Text(), " ╬Hstatisches Ersatzsystem (für Momente aus Deckenlast):\n"
                      " Zweifeldrahmen l╬\\1╬r = 4.200 m, l╬\\2╬r = 3.600 m\n"
                      " Geschosshöhen: h = 2.750 m, h╬\\u╬r = 2.750 m\n"
                      " Wanddicke d╬\\wu╬r = 24.0 cm\n"
                      " ╬Hstatisches Ersatzsystem (für die Auflagerkraft):\n"
                      " Zweifeldträger l╬\\1╬r = 4.200 m, l╬\\2╬r = 3.600 m\n"
                      " Dicke der Massivdecken d╬\\po╬r = 18.0 cm  d╬\\pu╬r = 20.0 cm\n"
                      " E-Modul der Decken E╬\\c╬r = 30000 MN/m² (Beton C20/25)\n");
    // The simplified method: singular height line, no wall thickness, no E.
    m->options->node_moment_rule = 1;
    EXPECT_EQ(Text(), " ╬Hstatisches Ersatzsystem (für Momente aus Deckenlast):\n"
                      " Zweifeldrahmen l╬\\1╬r = 4.200 m, l╬\\2╬r = 3.600 m\n"
                      " Geschosshöhe: h = 2.750 m\n"
                      " ╬Hstatisches Ersatzsystem (für die Auflagerkraft):\n"
                      " Zweifeldträger l╬\\1╬r = 4.200 m, l╬\\2╬r = 3.600 m\n"
                      " Dicke der Massivdecken d╬\\po╬r = 18.0 cm  d╬\\pu╬r = 20.0 cm\n");
}

TEST_F(StaticSystems, SupportLineOfEachSituation)
{
    struct Case {
        int situation;
        double span_1, span_2;
        const char *line;
    } cases[] = {
        {5, 0.0, 3.6, " Einfeldträger l╬\\2╬r = 3.600 m\n"},
        {5, 4.2, 3.6, " Zweifeldträger l╬\\1╬r = 4.200 m, l╬\\2╬r = 3.600 m\n"},
        {4, 0.0, 3.6, " Einfeldträger mit Kragarm l╬\\2╬r = 3.600 m, l╬\\k╬r = 1.250 m\n"},
        {8, 4.2, 3.6, " Zweifeldträger mit Kragarm\n     l╬\\1╬r = 4.200 m, l╬\\2╬r = 3.600 m, l╬\\k╬r = 1.250 m\n"},
        {1, 4.2, 0.0, " Einfeldträger l╬\\1╬r = 4.200 m\n"},
        {7, 4.2, 3.6, " Zweifeldträger l╬\\1╬r = 4.200 m, l╬\\2╬r = 3.600 m\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        Held_Wall(c.situation);
        m->slab_loads_reach_wall = 1;
        m->options->centred_bearing = 1;
        m->span[0] = c.span_1;
        m->span[1] = c.span_2;
        EXPECT_EQ(Text(), std::string(" ╬Hstatisches Ersatzsystem (für die Auflagerkraft):\n") + c.line +
                              " E-Modul der Decken E╬\\c╬r = 0 MN/m²\n");
    }
    // No vertical transfer of the slabs: no support system.
    m->options->no_vertical_slab_transfer = 1;
    EXPECT_EQ(Text(), " E-Modul der Decken E╬\\c╬r = 0 MN/m²\n");
}

TEST_F(StaticSystems, WithoutSlabLoadsTheSystemBlock)
{
    Held_Wall(0);
    m->derived.height_above = 2.75;
    m->derived.thickness_above = 17.5;
    EXPECT_EQ(Text(), " ╬HSystem:\n Geschosshöhe h = 2.750 m\n");
}

TEST_F(StaticSystems, PartialSupportUnderEc6)
{
    Held_Wall(6);
    m->norm_choice = 1;
    m->slab_loads_reach_wall = 1;
    m->options->centred_bearing = 1;
    for (int storey = 0; storey < 3; ++storey) {
        m->wall_thickness[storey][0] = 24.0;
        m->bearing_depth[storey][0] = m->bearing_depth[storey][1] = 24.0;
    }
    m->derived.height_above = 2.75;
    m->derived.thickness_above = 24.0;
    const std::string plain = Text();
    EXPECT_EQ(plain.find("Auflagertiefen"), std::string::npos);
    EXPECT_EQ(plain.find("Teilauflagerung"), std::string::npos);

    // Only the lower wall's foot differs: one row with its a_u.
    m->bearing_depth[2][1] = 16.0;
    EXPECT_EQ(Text(), " ╬HTeilauflagerung der Deckenplatten:\n"
                      " Wanddicke d╬\\wo╬r = 24.0 cm\n"
                      " Auflagertiefen:\n"
                      " Wand unter Decke k: a╬\\u╬r = 16.0 cm\n"
                      " ╬Hstatisches Ersatzsystem (für die Auflagerkraft):\n"
                      " Zweifeldträger l╬\\1╬r = 4.200 m, l╬\\2╬r = 3.600 m\n"
                      " E-Modul der Decken E╬\\c╬r = 0 MN/m²\n");
    // A partial bearing depth of the user's takes the place of the table.
    m->options->partial_bearing_depth = 12.0;
    EXPECT_EQ(Text().find("Auflagertiefen"), std::string::npos);
}

TEST_F(StaticSystems, WindFixities)
{
    struct Case {
        int top, bottom;
        const char *text;
    } cases[] = {
        {0, 100, " teilweise eingespannter"}, {100, 100, " voll eingespannter"}, {0, 0, " gelenkig gelagerter"}};
    for (const Case &c : cases) {
        Held_Wall(0);
        m->wind_on = 1;
        m->wind_mode_transverse = 1;
        m->wind_mode_longitudinal = 2;
        m->options->wind_restraint_top = c.top;
        m->options->wind_restraint_bottom = c.bottom;
        EXPECT_EQ(Text(), std::string(" ╬HSystem:\n Geschosshöhe h = 2.750 m\n"
                                      " ╬Hstatisches Ersatzsystem (für Momente aus Windlast):\n w╬\\y╬r:") +
                              c.text +
                              " Einfeldträger der Länge h╬\\w╬r\n"
                              " w╬\\x╬r: unten eingespannte Kragwand der Höhe h╬\\w╬r\n");
    }
}

TEST_F(StaticSystems, OnlyTheParameterPart)
{
    Held_Wall(1);
    m->print_control.force_model = 0;
    m->print_control.check_parameters = 1;
    m->print_control.graphic_notes = 1;
    m->options->foot_eccentricity = 2.0;
    m->options->insulation_strip_width = 3.0;   // blanked: DIN
    EXPECT_EQ(Part(),
              "#END_OF_TEXT\n#RBL_setYPositionCM 1 -0.6000\n#RBL_setYPositionCM 1 -0.6000\n"
              "#RBL_storeYPosition 6\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
              "#END_OF_TEXT\n#RBL_storeYPosition 6\n#RBL_reserveSpaceCM 3.0000\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
                      // The options writer's lines of the foot eccentricity.
              " ╬HBerechnungssteuerung:\n Wandfuß um e╬\\f╬r = 2.0 cm exzentrisch gelagert\n"
              "#END_OF_TEXT\n#RBL_restoreYPosition 6\n#RBL_pushMargins\n#RBL_setMarginsChar 0x80001 1.0000 0 0 0\n"
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Detail Wandfuß\n#END_OF_TEXT\n#RBL_setYPositionCM 1 -0.6000\n"
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 2.5 0.0 2.5\n27 0.0 2.5 %FONT%\\fuss_exz.ocm\n-1\n"
              "#RBL_popMargins 0x0\n#RBL_setYPositionCM 4 0.0000\n#RBL_setYPositionCM 1 -0.6000\n"
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
              "#END_OF_TEXT\n#RBL_setYPositionCM 4 0.0000\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    // Under EC 6 on the left wall line the insulation strip applies.
    m->norm_choice = 1;
    EXPECT_NE(
        Part().find("Detail Wandkopf\n#END_OF_TEXT\n#RBL_setYPositionCM 1 -0.6000\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
                    "0.0 2.5 0.0 2.5\n27 0.0 2.5 %FONT%\\kopf_daemm.ocm\n"),
        std::string::npos);
    // A free-standing wall has no foot eccentricity to show.
    m->support_kind = 0;
    EXPECT_EQ(Part().find("Detail"), std::string::npos);
}

TEST_F(StaticSystems, OptionsRecordIsLeftAsItWas)
{
    Held_Wall(1);
    m->norm_choice = 1;
    m->print_control.check_parameters = 1;
    m->print_control.graphic_notes = 1;
    Masonry_Design_Options *o = m->options;
    o->check_unintended_horizontal = 1;
    o->foot_eccentricity = 1.5;
    o->node_moment_rule = 1;
    o->wind_restraint_top = 50;
    o->wind_restraint_bottom = 100;
    o->head_load_foot_share = 0.5;
    o->partial_bearing_depth = 12;
    o->insulation_strip_width = 3;
    const Masonry_Design_Options before = *o;
    for (int support : {0, 2}) {
        m->support_kind = support;
        Part();
        EXPECT_EQ(m->options, o);
        EXPECT_TRUE(Same_Options(*o, before));
    }
}

TEST_F(StaticSystems, SketchScaleIsTheSmallerOfFrameAndBeam)
{
    // Frame: width 4.2 + 3.6 = 7.8 m on 5.5 cm: 100 * 7.8 / 5.5 = 141.8,
    // height 2.75 + 2.75 / 2 = 4.125 m on 6.5 cm: 63.5; n = 142 -> 1:145,
    // 100/145 cm per m.  Beam: 7.8 m on 6.0 cm: 130 -> 1:130.
    Held_Wall(0);
    m->derived.span_left = 4.2;
    m->derived.span_right = 3.6;
    m->derived.height_above = 2.75;
    EXPECT_DOUBLE_EQ(Static_Sketch_Scale(*m), 100.0 / 145.0);
}

}  // namespace
