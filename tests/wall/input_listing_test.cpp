// The input-data section: dimensions with the wall's kind and place, the
// material heading, the support picture and the beam data with their
// pictures, as whole section texts.
#include "wall/listing/input_listing.h"

#include "tests/wall/listing_fixture.h"
#include "wall/listing/listing_blocks.h"

namespace {

class InputListing : public Wall_Listing_Test {
protected:
    std::string Section()
    {
        return Capture([&](FILE *f) { List_Input_Data(f, reinterpret_cast<intptr_t>(m)); });
    }
};

const std::string Opening = "#END_OF_TEXT\n#RBL_setMarginsCM 0x1 0.0000 0.0000\n#RBL_setYPositionCM 1 -0.6000\n"
                            "#RBL_storeYPosition 6\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
const std::string Beside = "#END_OF_TEXT\n#RBL_restoreYPosition 6\n#RBL_pushMargins\n"
                           "#RBL_setMarginsChar 0x80001 1.0000 0 0 0\n";
const std::string Beside_End = "#RBL_popMargins 0x0\n#RBL_setYPositionCM 4 0.0000\n#RBL_setYPositionCM 1 -0.6000\n"
                               "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
const std::string New_Block = "#END_OF_TEXT\n#RBL_setYPositionCM 1 -0.6000\n#RBL_storeYPosition 6\n"
                              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

TEST_F(InputListing, OnlyLoadsWithoutPicturesOrBeamsIsTheEmptyBlock)
{
    m->print_control.loads = 1;
    EXPECT_EQ(Section(), Opening);
}

TEST_F(InputListing, NothingWithoutStreamOrModel)
{
    List_Input_Data(nullptr, reinterpret_cast<intptr_t>(m));
    EXPECT_EQ(Capture([](FILE *f) { List_Input_Data(f, 0); }), "");
}

TEST_F(InputListing, DimensionsOfEachKindOfWall)
{
    struct Case {
        int support, situation;
        const char *kind_line;   // the line after the heading
        bool clear_height;
    } cases[] = {
        {0, 0, " freistehende Wand\n", false},
        {1, 0, " zweiseitig gehaltene Innenwand\n", true},
        {3, 1, " vierseitig gehaltene Außenwand\n", true},
        {2, 3, " dreiseitig gehaltene Außenwand im Dachgeschoss\n", true},
        {1, 5, " zweiseitig gehaltene Wand\n im Dachgeschoss mit Kragdecke\n", true},
        {2, 8, " dreiseitig gehaltene Wand im Erdgeschoss mit Kragdecke\n", true},
        // The free-standing wall takes no suffixes of its situation's row
        // but those above 1 still follow.
        {0, 7, " freistehende Wand im Erdgeschoss\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind_line);
        m->print_control.dimensions = 1;
        m->support_kind = c.support;
        m->situation = c.situation;
        m->wall_length = 4.25;
        m->derived.clear_height = 2.625;
        m->derived.calc_thickness = 17.5;
        const std::string expected =
            Opening + " ╬HAbmessungen:\n" + c.kind_line + " Wandlänge l╬\\w╬r = 4.250 m\n Wandhöhe  h╬\\w╬r = 2.625 m" +
            (c.clear_height ? " (lichte Geschosshöhe)" : "") + "\n Wanddicke d╬\\w╬r = 17.5 cm\n";
        EXPECT_EQ(Section(), expected);
    }
}

TEST_F(InputListing, SupportPictureOnlyWithDimensionsOrLoads)
{
    m->print_control.graphic_notes = 1;
    m->print_control.material = 1;
    const std::string without = Section();
    EXPECT_EQ(without.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(without.find(" ╬HMaterialdaten:\n"), std::string::npos);

    m->print_control.material = 0;
    m->print_control.loads = 1;
    m->support_kind = 2;
    EXPECT_EQ(Section(), Opening + Beside +
                             "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 8.0 0.0 4.5\n"
                             "27 0.0 4.5 %FONT%\\lasten2.ocm\n-1\n" +
                             Beside_End);
}

TEST_F(InputListing, MaterialHeadingOfUserValuesThenTheMaterialLines)
{
    m->print_control.material = 1;
    m->options->free_parameters = 1;
    const std::string s = Section();
    const std::string head = Opening + " ╬HMaterialdaten (selbst definiert):\n";
    EXPECT_EQ(s.substr(0, head.size()), head);
    EXPECT_GT(s.size(), head.size());   // the material lines of the options
}

TEST_F(InputListing, SingleDownStandBeam)
{
    m->print_control.loads = 1;
    m->print_control.graphic_notes = 1;
    m->beam_kind = 1;
    m->beam_spacing = 0.0;
    m->beam_offset = 120.0;
    m->beam_web_height = 40.0;
    m->beam_width_1 = 24.0;
    m->beam_eccentricity = 0.0;
    m->spread_angle = 60.0;
    const std::string s = Section();
    const std::string beams = New_Block +
                              " ╬HUnterzüge:\n Abstand a╬\\uz╬r = ∞ (nur 1 Unterzug)\n"
                              " Abst. vom linken Wandende a╬\\1╬r = 120.0 cm\n Steghöhe h╬\\uz╬r = 40.0 cm\n"
                              " Stegbreite b╬\\uz╬r = 24.0 cm\n keine Lastausmitte (e╬\\uz╬r = 0)\n"
                              " Lastausbreitung unter ║ = 60°\n" +
                              Beside +
                              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 9.0 0.0 4.0\n"
                              "27 0.0 4.0 %FONT%\\uzug3.ocm\n-1\n" +
                              Beside_End;
    ASSERT_GE(s.size(), beams.size());
    EXPECT_EQ(s.substr(s.size() - beams.size()), beams);
    // The infinity sign is the code-page-437 byte.
    EXPECT_NE(s.find("= ∞ (nur"), std::string::npos);
}

TEST_F(InputListing, GirdersWithPadAndEccentricity)
{
    m->print_control.loads = 1;
    m->print_control.graphic_notes = 1;
    m->beam_kind = 2;
    m->beam_spacing = 2.5;
    m->beam_offset = 50.0;
    m->beam_width_1 = 20.0;
    m->beam_eccentricity = -3.0;
    m->load_pad_on = 1;
    m->pad_fk = 6.5;
    m->beam_web_height = 2.0;
    const std::string s = Section();
    EXPECT_NE(s.find(" ╬HTräger:\n Abstand a╬\\uz╬r = 2.500 m\n Abst. vom linken Wandende a╬\\1╬r = 50.0 cm\n"
                     " Lagerbreite b╬\\uz╬r = 20.0 cm\n Lastausmitte e╬\\uz╬r = -3.0 cm\n"
                     " keine Lastausbreitung (║ = 90°)\n Lastpolster mit f╬\\k╬r = 6.50 N/mm²\n"
                     " Polsterdicke h╬\\uz╬r = 2.0 cm\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("0.0 12.0 0.0 3.5\n27 0.0 3.5 %FONT%\\uzug2a.ocm\n"), std::string::npos);
}

TEST_F(InputListing, PictureOfEveryBeamRow)
{
    struct Case {
        int kind, pad;
        double spacing;
        const char *picture;
    } cases[] = {
        {1, 0, 2.0, "uzug1.ocm"},  {1, 0, 0.0, "uzug3.ocm"}, {2, 1, 2.0, "uzug2a.ocm"},
        {2, 1, 0.0, "uzug2b.ocm"}, {2, 0, 2.0, "uzug2.ocm"}, {2, 0, 0.001, "uzug4.ocm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture);
        m->print_control.loads = 1;
        m->print_control.graphic_notes = 1;
        m->beam_kind = c.kind;
        m->load_pad_on = c.pad;
        m->beam_spacing = c.spacing;
        const std::string s = Section();
        EXPECT_NE(s.find(std::string("%FONT%\\") + c.picture + "\n"), std::string::npos);
        EXPECT_EQ(Count(s, "27 0.0"), 2u);   // the support picture and the beams' one
    }
}

TEST_F(InputListing, TwoParallelGirders)
{
    m->print_control.loads = 1;
    m->print_control.graphic_notes = 1;
    m->beam_kind = 3;
    m->beam_width_1 = 30.0;
    m->beam_width_2 = 25.0;
    m->beam_spacing = 3.0;
    m->beam_eccentricity = 5.0;
    const std::string s = Section();
    const std::string beams = New_Block +
                              " ╬HZwei Träger parallel zur Wand:\n"
                              " Lagerbreiten b╬\\1╬r = 30.0 cm  b╬\\2╬r = 25.0 cm\n"
                              " keine Lastausbreitung (║ = 90°)\n" +
                              Beside +
                              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 6.0 0.0 3.0\n"
                              "27 0.0 3.0 %FONT%\\uzug5.ocm\n-1\n" +
                              Beside_End;
    ASSERT_GE(s.size(), beams.size());
    EXPECT_EQ(s.substr(s.size() - beams.size()), beams);
}

}  // namespace
