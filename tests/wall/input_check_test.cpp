// The input check of a wall: input errors and how they stop the
// calculation, the corrections it makes (girders, beams, slab loads, wind)
// and the tables it writes.
#include "platform/module_reset.h"
#include "wall/forces/input_check.h"
#include "wall/forces/input_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "masonry/design_options.h"
#include "material/masonry_material.h"
#include "platform/gui_library.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"

namespace {

// The error line as the error file holds it: " ╬H*** EINGABEFEHLER ***╬r: "
// (0xCE is the markup byte) and the finding.
std::string Error_Line(const std::string &finding) { return " ╬H*** EINGABEFEHLER ***╬r: " + finding + "\n"; }

// One value set into a plain wall and the input-error line it gives
// (nullptr: the value passes).
struct Bound_Case {
    const char *what;
    void (*set)(Wall_Model &m, double v);
    double value;
    const char *finding;
};

class InputCheck : public ::testing::Test {
protected:
    Wall_Model &m = The_Wall_Model;
    FILE *error_file = nullptr;

    void SetUp() override
    {
        Reset();
        ASSERT_EQ(Init_Wall_Model(&m), 0);
        Message_Log_Clear();
        error_file = std::tmpfile();
        ASSERT_NE(error_file, nullptr);
    }
    void TearDown() override
    {
        if (error_file)
            std::fclose(error_file);
        Reset();
    }
    static void Reset()
    {
        for (const char *library : {"wall", "masonry", "material", "platform"})
            Reset_Library(library);
    }
    // Each case on a plain wall (situation 0, the middle storey's middle
    // line of 30 cm, one slab and one head load, no wind, no beam): the
    // check's result and the error line.
    template <size_t N>
    void Expect_Findings(const Bound_Case (&cases)[N])
    {
        for (const Bound_Case &c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_EQ(Init_Wall_Model(&m), 0);
            m.situation = 0;
            m.support_kind = 2;
            m.span[0] = 4.5;
            m.span[1] = 4.0;
            m.wind_on = 0;
            m.beam_kind = 0;
            m.slab_load_count = 1;
            m.slab_loads[0] = Load_Row{"g", 2, 0, 1, 0, 1.5, 0.0, 0.0};
            m.head_load_count = 1;
            m.head_loads[0] = Head_Load_Row{"g", 2, 0, 0.0, 40.0, 40.0, 0.0, 0.0};
            ASSERT_DOUBLE_EQ(Designed_Wall_Thickness(m), 30.0);
            c.set(m, c.value);
            Take_Error_File();
            const int result = Check_Wall_Input(&m, error_file, 0);
            const std::string lines = Take_Error_File();
            if (!c.finding) {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(lines, "");
                continue;
            }
            EXPECT_EQ(result, 1);
            EXPECT_EQ(lines, Error_Line(c.finding));
        }
    }
    // What the error file holds so far; the file is emptied for the next case.
    std::string Take_Error_File()
    {
        std::fflush(error_file);
        std::rewind(error_file);
        std::string text;
        int c;
        while ((c = std::fgetc(error_file)) != EOF)
            text += char(c);
        std::fclose(error_file);
        error_file = std::tmpfile();
        return text;
    }
};

// ---------------------------------------------------------------------------
// Spans
// ---------------------------------------------------------------------------

TEST_F(InputCheck, MissingSpansAreInputErrors)
{
    const char *kragarm = "Kragarmlänge muss angegeben werden";
    const char *feld1 = "Feldlänge 1 muss angegeben werden";
    const char *feld2 = "Feldlänge 2 muss angegeben werden";
    const char *both = "Feldlängen müssen angegeben werden";
    struct Case {
        int situation, support_kind;
        double span[3];
        const char *finding;   // nullptr: the spans pass
    // clang-format off
    } cases[] = {
        {4, 2, {4.2, 0.0, 0.0}, kragarm},     // right line: only the Kragarm line
        {5, 2, {4.2, 0.0, 2.3}, feld2},
        {8, 0, {0.0, 5.0, 0.0005}, kragarm},  // below 0.001 counts as missing
        {8, 2, {0.0, 5.0, 2.3}, nullptr},     // Feld 1 is not the right wall's
        {0, 2, {0.0, 5.0, 0.0}, feld1},       // middle line: the %d text
        {2, 2, {4.2, 0.0, 0.0}, feld2},
        {7, 2, {0.0, 0.0, 2.3}, both},
        {0, 2, {-4.2, 5.0, 0.0}, feld1},      // a negative span is no span
        {7, 0, {-1.0, -1.0, 0.0}, both},
        {1, 2, {0.0, 5.0, 2.3}, feld1},       // left line, held
        {3, 1, {-0.5, 0.0, 0.0}, feld1},
        {6, 0, {0.0, 0.0, 0.0}, nullptr},     // left line, free-standing
        {0, 2, {0.001, 0.001, 0.0}, nullptr}, // exactly 0.001 is given
    };
    // clang-format on
    m.wind_on = 0;     // keep the wind tool and the beams out of the boxes
    m.beam_kind = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "situation " << c.situation << " span " << c.span[0] << "/" << c.span[1]
                                        << "/" << c.span[2]);
        for (int interactive : {0, 1}) {
            m.situation = c.situation;
            m.support_kind = c.support_kind;
            for (int k = 0; k < 3; k++)
                m.span[k] = c.span[k];
            Message_Log_Clear();
            int result = Check_Wall_Input(&m, error_file, interactive);
            std::string lines = Take_Error_File();
            if (!c.finding) {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(lines, "");
                EXPECT_EQ(Message_Log_Text(), "");
                continue;
            }
            EXPECT_EQ(result, 1);
            EXPECT_EQ(lines, Error_Line(c.finding));
            EXPECT_EQ(Message_Log_Text(), interactive ? "Fehler:\n" + std::string(c.finding) + "\n" : "");
        }
    }
}

// Values no real wall reaches are refused, each with a line naming the
// field, its value and the bound; the bound itself is still a wall's.
// The error file is in code page 437: "\x84" a-umlaut, "\xF3" the sign <=,
// "\xFD" the superscript two.
TEST_F(InputCheck, ValuesBeyondPhysicalBoundsAreInputErrors)
{
    const Bound_Case cases[] = {
        {"wall thickness 1e9 cm", [](Wall_Model &m, double v) { m.wall_thickness[1][1] = v; }, 1e9,
         "Wanddicke (Geschoss 2, Wandachse 2) = 1e+09 cm unzulässig (Betrag ≤ 200 cm)"},
        {"wall thickness at its bound", [](Wall_Model &m, double v) { m.wall_thickness[1][1] = v; }, 200.0, nullptr},
        {"wall thickness just beyond", [](Wall_Model &m, double v) { m.wall_thickness[2][0] = v; }, 200.5,
         "Wanddicke (Geschoss 3, Wandachse 1) = 200.5 cm unzulässig (Betrag ≤ 200 cm)"},
        {"storey height", [](Wall_Model &m, double v) { m.storey_height[0] = v; }, 31.0,
         "Geschosshöhe (Geschoss 1) = 31 m unzulässig (Betrag ≤ 30 m)"},
        {"slab load 1e308", [](Wall_Model &m, double v) { m.slab_loads[0].q = v; }, 1e308,
         "Deckenlast 1: q = 1e+308 kN/m² unzulässig (Betrag ≤ 100000 kN/m²)"},
        {"head load below -1e5", [](Wall_Model &m, double v) { m.head_loads[0].p_za = v; }, -2e5,
         "Wandkopflast 1: p_za = -2e+05 kN/m unzulässig (Betrag ≤ 100000 kN/m)"},
        {"head load at -1e5", [](Wall_Model &m, double v) { m.head_loads[0].p_za = v; }, -1e5,
         "Wandkopflast 1: p_za = -1e+05 kN/m nicht plausibel (Betrag ≤ 10000 kN/m)"},
        // A value that is not a number is refused the same way (the model
        // reader refuses the words already; this is the check behind it).
        {"span not a number", [](Wall_Model &m, double v) { m.span[1] = v; }, std::nan(""),
         "Feldlänge 2 = nan m unzulässig (Betrag ≤ 100 m)"},
        {"infinite wall length", [](Wall_Model &m, double v) { m.wall_length = v; }, HUGE_VAL,
         "Wandlänge = inf m unzulässig (Betrag ≤ 1000 m)"},
    };
    Expect_Findings(cases);
}

// Within the physical bounds but beyond what an engineer's wall holds (the
// table of input_bounds.h, which the sheets' fields take too): refused as
// not plausible, at the bound itself not.  The wall of situation 0 is the
// middle storey's middle line, 30 cm thick: its loads stay within 15 cm.
TEST_F(InputCheck, ImplausibleValuesAreInputErrors)
{
    const Bound_Case cases[] = {
        {"slab load 150", [](Wall_Model &m, double v) { m.slab_loads[0].q = v; }, 150.0,
         "Deckenlast 1: q = 150 kN/m² nicht plausibel (Betrag ≤ 100 kN/m²)"},
        {"slab load 100", [](Wall_Model &m, double v) { m.slab_loads[0].q = v; }, 100.0, nullptr},
        {"head load 12000", [](Wall_Model &m, double v) { m.head_loads[0].p_za = v; }, 12000.0,
         "Wandkopflast 1: p_za = 12000 kN/m nicht plausibel (Betrag ≤ 10000 kN/m)"},
        {"span 35", [](Wall_Model &m, double v) { m.span[0] = v; }, 35.0,
         "Feldlänge 1 = 35 m nicht plausibel (Betrag ≤ 30 m)"},
        {"head eccentricity beyond half the wall", [](Wall_Model &m, double v) { m.head_loads[0].e_z = v; }, -0.16,
         "Wandkopflast 1: e_z = -0.16 m nicht plausibel (Betrag ≤ 0.15 m)"},
        {"head eccentricity at the wall's face", [](Wall_Model &m, double v) { m.head_loads[0].e_z = v; }, 0.15,
         nullptr},
        {"beam eccentricity", [](Wall_Model &m, double v) { m.beam_eccentricity = v; }, 16.0,
         "Ausmitte des Trägers = 16 cm nicht plausibel (Betrag ≤ 15 cm)"},
        {"beam load", [](Wall_Model &m, double v) { m.beam_loads[0].value = v; }, 10001.0,
         "Trägerlast 1: F_z1 = 10001 kN nicht plausibel (Betrag ≤ 10000 kN)"},
    };
    for (int k = 0; k < PLAUSIBLE_KINDS; k++)
        EXPECT_EQ(PLAUSIBLE_BOUNDS[k].kind, k);   // the table is read by its kinds
    Expect_Findings(cases);
}

TEST_F(InputCheck, WithoutErrorFileTheFindingStillStopsTheCalculation)
{
    m.span[0] = 0;
    EXPECT_EQ(Check_Wall_Input(&m, nullptr, 0), 1);
    EXPECT_EQ(Message_Log_Text(), "");
}

TEST_F(InputCheck, MissingSpansStillClearTheResults)
{
    // The listing still shows the input of a refused wall, so the clearing
    // and the corrections happen before the result is given.
    m.span[0] = 0;
    m.derived.calc_height = 2.75;
    m.result_status = 0x3;
    m.compression_table_count = 7;
    std::strcpy(m.compression_table[3].perp_text, "ok");
    std::strcpy(m.slab_load_label[2], "q1");
    m.uls_set.value[FORCE_N][0] = -50;
    m.uls_extremes.value[124] = 12;
    m.res_max_utilisation = 0.8;
    m.level_index = 2;
    m.material.catalogue_slot = 4;
    m.spread_angle = 95;
    EXPECT_EQ(Check_Wall_Input(&m, error_file, 0), 1);
    EXPECT_EQ(m.derived.calc_height, 0.0);
    EXPECT_EQ(m.result_status, 0u);
    EXPECT_EQ(m.compression_table_count, 0);
    EXPECT_STREQ(m.compression_table[3].perp_text, "");
    EXPECT_STREQ(m.slab_load_label[2], "");
    EXPECT_EQ(m.uls_set.value[FORCE_N][0], 0.0);
    EXPECT_EQ(m.uls_extremes.value[124], 0.0);
    EXPECT_EQ(m.res_max_utilisation, 0.0);
    EXPECT_EQ(m.level_index, 0);
    EXPECT_EQ(m.material.catalogue_slot, -1);
    EXPECT_EQ(m.spread_angle, 80.0);
}

// ---------------------------------------------------------------------------
// Load-table counts
// ---------------------------------------------------------------------------

TEST_F(InputCheck, CountOutsideItsTableIsAnInputError)
{
    struct Table {
        const char *name;
        int32_t Wall_Model::*count;
    } tables[] = {
        {"slab", &Wall_Model::slab_load_count},    {"head", &Wall_Model::head_load_count},
        {"beam", &Wall_Model::beam_load_count},    {"perpendicular", &Wall_Model::perpendicular_count},
        {"parallel", &Wall_Model::parallel_count},
    };
    for (const Table &t : tables)
        for (int bad : {31, -1, 1000000}) {
            SCOPED_TRACE(testing::Message() << t.name << " count " << bad);
            ASSERT_EQ(Init_Wall_Model(&m), 0);
            m.*t.count = bad;
            Message_Log_Clear();
            EXPECT_EQ(Check_Wall_Input(&m, error_file, 1), 1);
            EXPECT_EQ(m.*t.count, bad < 0 ? 0 : 30);
            EXPECT_EQ(Take_Error_File(), Error_Line("Anzahl der Lastzeilen unzulässig"));
            EXPECT_EQ(Message_Log_Text(), "Fehler:\nAnzahl der Lastzeilen unzulässig\n");
            // Brought into range, the wall checks clean again.
            EXPECT_EQ(Check_Wall_Input(&m, error_file, 0), 0);
            EXPECT_EQ(Take_Error_File(), "");
        }
}

TEST_F(InputCheck, GirderSwapStopsAtTheLastRow)
{
    // Swapping F1 and F2 over 31 rows would write into the fields behind the
    // beam table (beam_spacing, beam_web_height lie there).
    m.beam_kind = 3;
    m.beam_width_1 = 0;
    m.beam_width_2 = 30;
    m.beam_load_count = 31;
    for (int i = 0; i < WALL_LOAD_ROWS; i++) {
        m.beam_loads[i].value = 10 + i;
        m.beam_loads[i].value_2 = 0;
    }
    m.beam_spacing = 2.5;
    m.beam_web_height = 14;
    EXPECT_EQ(Check_Wall_Input(&m, error_file, 0), 1);
    EXPECT_EQ(m.beam_load_count, 30);
    EXPECT_EQ(m.beam_spacing, 2.5);
    EXPECT_EQ(m.beam_web_height, 14.0);
    for (int i = 0; i < WALL_LOAD_ROWS; i++) {
        EXPECT_EQ(m.beam_loads[i].value, 0.0) << i;
        EXPECT_EQ(m.beam_loads[i].value_2, 10.0 + i) << i;
    }
}

TEST_F(InputCheck, WithoutOptionsOnlyTheClearingRuns)
{
    Free_Masonry_Options(m.options);
    m.options = nullptr;
    m.slab_load_count = 31;
    m.span[0] = 0;
    m.result_status = 5;
    EXPECT_EQ(Check_Wall_Input(&m, error_file, 1), 1);
    EXPECT_EQ(Take_Error_File(), "");
    EXPECT_EQ(Message_Log_Text(), "");
    EXPECT_EQ(m.result_status, 0u);
    EXPECT_EQ(m.slab_loads_reach_wall, 0);
    EXPECT_EQ(m.slab_load_count, 30);
}

// ---------------------------------------------------------------------------
// Slab loads
// ---------------------------------------------------------------------------

TEST_F(InputCheck, RoofCantileverLoadIsDropped)
{
    m.slab_loads[1].level = 0;
    m.slab_loads[1].span = 2;
    m.slab_loads[1].q = 6;
    m.slab_loads[2].level = 3;   // the cantilever of the lowest slab stays
    m.slab_loads[2].span = 2;
    m.slab_loads[2].q = 7;
    EXPECT_EQ(Check_Wall_Input(&m, nullptr, 0), 0);
    EXPECT_EQ(m.slab_loads[1].q, 0.0);
    EXPECT_EQ(m.slab_loads[2].q, 7.0);
}

TEST_F(InputCheck, HasSlabLoads)
{
    struct Case {
        int support_kind, slab_weight_on, situation, level, field, want;
    // clang-format off
    } cases[] = {
        {0, 1, 0, 1, 0, 0},    // free-standing: never
        {-1, 1, 0, 1, 0, 0},
        {2, 1, 0, 9, 9, 1},    // slab self-weight acts
        {2, 0, 0, 1, 0, 1},    // situation 0 {1,2,0,1}: level 1, Feld 1
        {2, 0, 0, 0, 2, 0},    //   the cantilever (F = b) but F not in {0,1}
        {2, 0, 0, 2, 1, 0},    //   level 2, Feld 2: L != 1 and F != 2
        {2, 0, 0, 0, 1, 0},
        {1, 0, 4, 3, 2, 1},    // situation 4 {1,2,1,2}: any level's cantilever
        {1, 0, 4, 1, 0, 0},    //   Feld 1 does not reach the right line
        {3, 0, 6, 2, 0, 1},    // situation 6 {2,2,0,0}
        {3, 0, 6, 3, 0, 0},    //   the slab under the lower storey
        {3, 0, 9, 1, 0, 0},    // no such situation
        {3, 0, -1, 1, 0, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "support " << c.support_kind << " weight " << c.slab_weight_on
                                        << " situation " << c.situation << " row " << c.level << "/" << c.field);
        m.support_kind = c.support_kind;
        m.slab_weight_on = c.slab_weight_on;
        m.situation = c.situation;
        m.slab_load_count = 1;
        m.slab_loads[0].level = c.level;
        m.slab_loads[0].span = c.field;
        EXPECT_EQ(Has_Slab_Loads(&m), c.want);
        m.slab_load_count = 0;
        EXPECT_EQ(Has_Slab_Loads(&m), c.support_kind > 0 && c.slab_weight_on ? 1 : 0);
    }
    // A count beyond the table reads no further than row 30.
    m.support_kind = 2;
    m.slab_weight_on = 0;
    m.situation = 0;
    m.slab_load_count = 31;
    for (int i = 0; i < WALL_LOAD_ROWS; i++)
        m.slab_loads[i].level = m.slab_loads[i].span = 2;
    EXPECT_EQ(Has_Slab_Loads(&m), 0);
    m.slab_load_count = -1;
    EXPECT_EQ(Has_Slab_Loads(&m), 0);
}

TEST_F(InputCheck, WallTypeTableIsWrittenByTheCheck)
{
    Reset_Wall_Input_Check();
    EXPECT_EQ(Wall_Type_Table[6].a, 0);
    Check_Wall_Input(&m, nullptr, 0);
    const int want[WALL_SITUATIONS][4] = {{1, 2, 0, 1}, {1, 2, 0, 0}, {0, 1, 0, 1}, {0, 1, 0, 0}, {1, 2, 1, 2},
                                          {0, 1, 1, 2}, {2, 2, 0, 0}, {2, 2, 0, 1}, {2, 2, 1, 2}};
    for (int s = 0; s < WALL_SITUATIONS; s++) {
        EXPECT_EQ(Wall_Type_Table[s].a, want[s][0]) << s;
        EXPECT_EQ(Wall_Type_Table[s].b, want[s][1]) << s;
        EXPECT_EQ(Wall_Type_Table[s].c, want[s][2]) << s;
        EXPECT_EQ(Wall_Type_Table[s].e, want[s][3]) << s;
    }
}

TEST_F(InputCheck, SlabLoadNames)
{
    Load_Row rows[WALL_LOAD_ROWS] = {};
    rows[0].level = 1;
    rows[0].span = 0;
    rows[1].level = 2;
    rows[1].span = 0;
    rows[2].level = 1;
    rows[2].span = 0;
    char out[WALL_SLAB_LABEL_SIZE] = "old";
    Slab_Load_Names(0, 1, rows, 3, out, sizeof out);
    EXPECT_STREQ(out, "q1,q3");
    Slab_Load_Names(1, 1, rows, 3, out, sizeof out);
    EXPECT_STREQ(out, "");
    std::strcpy(out, "old");
    Slab_Load_Names(2, 0, rows, 3, out, sizeof out);   // roof cantilever: untouched
    EXPECT_STREQ(out, "old");

    // All 30 rows on one level and field: "q1,...,q30", 110 characters.
    std::string all;
    for (int i = 0; i < WALL_LOAD_ROWS; i++) {
        rows[i].level = 2;
        rows[i].span = 1;
        all += (i ? ",q" : "q") + std::to_string(i + 1);
    }
    ASSERT_EQ(all.size(), 110u);
    std::memset(out, 'x', sizeof out);
    Slab_Load_Names(1, 2, rows, 31, out, sizeof out);   // count held to 30
    EXPECT_EQ(std::string(out), all);
    char small[8];
    Slab_Load_Names(1, 2, rows, 30, small, sizeof small);
    EXPECT_STREQ(small, "q1,q2,q");
}

// ---------------------------------------------------------------------------
// Beams and girders
// ---------------------------------------------------------------------------

TEST_F(InputCheck, GirderCorrections)
{
    struct Case {
        const char *name;
        int support_kind, beam_kind;
        double b1, b2;
        int want_kind;
        double want_b1, want_b2;
        bool swapped, one_girder;
        std::string boxes;
    } cases[] = {
        {"parallel girders, b1 zero", 2, 3, 0, 30, 3, 30, 0, true, false,
         "Zwei Träger parallel zur Wand:\nBreite des Lagers 1 ist Null\n"
         "ê  Lagerbreite und Lasten werden getauscht\n"},
        {"parallel girders, both zero", 2, 3, 0.0005, -2, 0, 0, 0, false, false,
         "Zwei Träger parallel zur Wand:\nLagerbreiten sind Null\nê  Last wird deaktiviert\n"},
        {"parallel girders overlapping", 2, 3, 300, 300, 2, 300, 300, false, true,
         "Zwei Träger parallel zur Wand:\nLagerbreiten überschneiden sich!\n"
         "ê  nur ein Träger wird berücksichtigt (wird geändert)\n"},
        {"free-standing with beams", 0, 1, 24, 24, 2, 24, 24, false, false,
         "Freistehende Wand mit Unterzügen?\n"
         "ê  freistehende Wand mit aufliegenden Trägern (wird geändert)\n"},
        {"free-standing with beams, no bearing", 0, 1, 0, 24, 0, 0, 24, false, false,
         "Freistehende Wand mit Unterzügen?\n"
         "ê  freistehende Wand mit aufliegenden Trägern (wird geändert)\n"
         "Träger/Unterzüge:\nLagerbreite ist Null\nê  Last wird deaktiviert\n"},
        {"girder without bearing", 2, 2, -3, 24, 0, 0, 24, false, false,
         "Träger/Unterzüge:\nLagerbreite ist Null\nê  Last wird deaktiviert\n"},
        {"beams on a held wall", 2, 1, 24, 24, 1, 24, 24, false, false, ""},
    };
    for (const Case &c : cases)
        for (int interactive : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << (interactive ? ", interactive" : ""));
            ASSERT_EQ(Init_Wall_Model(&m), 0);
            m.wall_length = 5.0;
            m.support_kind = c.support_kind;
            if (c.support_kind == 0)
                m.situation = 6;   // a free-standing wall needs no Feld 1
            m.beam_kind = c.beam_kind;
            m.beam_width_1 = c.b1;
            m.beam_width_2 = c.b2;
            m.load_pad_on = 1;
            m.beam_eccentricity = 2;
            m.beam_offset = 20;
            m.beam_loads[0].value = 50;
            m.beam_loads[0].value_2 = 20;
            m.beam_loads[1].value = 40;
            m.beam_loads[1].value_2 = 0;
            m.wind_on = 0;
            Message_Log_Clear();
            EXPECT_EQ(Check_Wall_Input(&m, error_file, interactive), 0);
            EXPECT_EQ(Take_Error_File(), "");
            EXPECT_EQ(Message_Log_Text(), interactive ? c.boxes : "");
            EXPECT_EQ(m.beam_kind, c.want_kind);
            EXPECT_EQ(m.beam_width_1, c.want_b1);
            EXPECT_EQ(m.beam_width_2, c.want_b2);
            EXPECT_EQ(m.beam_loads[0].value, c.swapped ? 20 : 50);
            EXPECT_EQ(m.beam_loads[0].value_2, c.swapped ? 50 : 20);
            EXPECT_EQ(m.beam_loads[1].value, c.swapped ? 0 : 40);
            EXPECT_EQ(m.beam_loads[1].value_2, c.swapped ? 40 : 0);
            EXPECT_EQ(m.load_pad_on, c.one_girder ? 0 : 1);
            EXPECT_EQ(m.beam_spacing, c.one_girder ? 0 : 2.5);
            EXPECT_EQ(m.beam_offset, c.one_girder ? 0 : 20);
            EXPECT_EQ(m.beam_eccentricity, c.one_girder ? 0 : 2);
        }
}

TEST_F(InputCheck, BeamLengthsAndSpreadAngleAreTidied)
{
    struct Case {
        double angle, want_angle;
    } angles[] = {{-5, 0}, {0.0009, 0}, {0.001, 0.001}, {80, 80}, {95, 80}};
    for (const Case &c : angles) {
        m.spread_angle = c.angle;
        m.beam_web_height = 0.0005;
        m.beam_width_2 = -1;
        m.beam_offset = 0.0002;
        m.beam_spacing = -0.5;
        EXPECT_EQ(Check_Wall_Input(&m, nullptr, 0), 0);
        EXPECT_EQ(m.spread_angle, c.want_angle) << c.angle;
        EXPECT_EQ(m.beam_web_height, 0.0);
        EXPECT_EQ(m.beam_width_2, 0.0);
        EXPECT_EQ(m.beam_offset, 0.0);
        EXPECT_EQ(m.beam_spacing, 0.0);
    }
    // Without beams nothing of theirs is touched.
    m.beam_kind = 0;
    m.spread_angle = 95;
    EXPECT_EQ(Check_Wall_Input(&m, nullptr, 0), 0);
    EXPECT_EQ(m.spread_angle, 95.0);
}

// ---------------------------------------------------------------------------
// Wind and the options derived from the loads
// ---------------------------------------------------------------------------

TEST_F(InputCheck, TypedWindIsOriented)
{
    m.wind_mode_transverse = 2;
    m.wind_pressure_transverse = -0.5;
    m.wind_suction_transverse = 0.3;
    m.wind_mode_longitudinal = 2;
    m.wind_pressure_longitudinal = 0.64;
    m.wind_suction_longitudinal = -0.4;
    EXPECT_EQ(Check_Wall_Input(&m, nullptr, 0), 0);
    EXPECT_EQ(m.wind_pressure_transverse, 0.5);
    EXPECT_EQ(m.wind_suction_transverse, -0.3);
    EXPECT_EQ(m.wind_pressure_longitudinal, 0.64);
    EXPECT_EQ(m.wind_suction_longitudinal, -0.4);
    EXPECT_EQ(m.wind_on, 1);

    // The longitudinal side is turned the same way.
    m.wind_pressure_longitudinal = -0.64;
    m.wind_suction_longitudinal = 0.4;
    EXPECT_EQ(Check_Wall_Input(&m, nullptr, 0), 0);
    EXPECT_EQ(m.wind_pressure_longitudinal, 0.64);
    EXPECT_EQ(m.wind_suction_longitudinal, -0.4);
    EXPECT_EQ(m.wind_pressure_transverse, 0.5);
    EXPECT_EQ(m.wind_suction_transverse, -0.3);
}

TEST_F(InputCheck, WindToolGivingNothingSwitchesTheWindOff)
{
    // A terrain outside the profiles gives q_p = 0: usable input, loads 0.
    The_Wall_Model.wind.transverse.terrain = 9;
    The_Wall_Model.wind.longitudinal.terrain = 9;
    EXPECT_EQ(Check_Wall_Input(&m, error_file, 1), 0);
    EXPECT_EQ(m.wind_mode_transverse, 0);
    EXPECT_EQ(m.wind_mode_longitudinal, 0);
    EXPECT_EQ(m.wind_on, 0);
    EXPECT_EQ(Message_Log_Text(), "");
    // No wind left and no "W" row: the shear check takes no wind.
    EXPECT_EQ(m.options->shear_alpha, 0.0);
    EXPECT_EQ(m.options->shear_factor_c, -1.0);
}

TEST_F(InputCheck, WindToolFailureIgnoresThatSide)
{
    // The wall area (6 m + 3.2 m) reaches above a 5 m building.
    The_Wall_Model.wind.transverse.building_height = 5;
    The_Wall_Model.wind.transverse.edited = 1;
    m.wind_mode_longitudinal = 2;
    m.wind_pressure_longitudinal = 0.64;
    m.wind_suction_longitudinal = -0.4;
    EXPECT_EQ(Check_Wall_Input(&m, error_file, 1), 0);
    EXPECT_EQ(Take_Error_File(), "");
    EXPECT_EQ(Message_Log_Text(), "automatische Windlastermittlung:\nFehler in den Eingabedaten\n"
                                  "Windlast in Querrichtung wird ignoriert\n");
    EXPECT_EQ(m.wind_mode_transverse, 0);
    EXPECT_EQ(m.wind_pressure_transverse, 0.0);
    EXPECT_EQ(m.wind_suction_transverse, 0.0);
    EXPECT_EQ(m.wind_on, 1);   // the typed longitudinal side remains

    // The same in a batch run: the correction without a box.
    m.wind_mode_transverse = 1;
    Message_Log_Clear();
    EXPECT_EQ(Check_Wall_Input(&m, error_file, 0), 0);
    EXPECT_EQ(Message_Log_Text(), "");
    EXPECT_EQ(m.wind_mode_transverse, 0);
}

TEST_F(InputCheck, WindToolFailureOnTheLongitudinalSideAndOnBoth)
{
    // The longitudinal set alone reaches above a 5 m building.
    The_Wall_Model.wind.longitudinal.building_height = 5;
    The_Wall_Model.wind.longitudinal.edited = 1;
    m.wind_mode_transverse = 2;
    m.wind_pressure_transverse = 1.5;
    m.wind_suction_transverse = -1.2;
    EXPECT_EQ(Check_Wall_Input(&m, error_file, 1), 0);
    EXPECT_EQ(Take_Error_File(), "");
    EXPECT_EQ(Message_Log_Text(), "automatische Windlastermittlung:\nFehler in den Eingabedaten\n"
                                  "Windlast in Längsrichtung wird ignoriert\n");
    EXPECT_EQ(m.wind_mode_longitudinal, 0);
    EXPECT_EQ(m.wind_pressure_longitudinal, 0.0);
    EXPECT_EQ(m.wind_suction_longitudinal, 0.0);
    EXPECT_EQ(m.wind_mode_transverse, 2);
    EXPECT_EQ(m.wind_on, 1);

    // Both sides from the tool and both unusable: two boxes, and the wind
    // is off; the shear check then takes no wind either.
    The_Wall_Model.wind.transverse.building_height = 5;
    The_Wall_Model.wind.transverse.edited = 1;
    m.wind_mode_transverse = 1;
    m.wind_mode_longitudinal = 1;
    Message_Log_Clear();
    EXPECT_EQ(Check_Wall_Input(&m, error_file, 1), 0);
    EXPECT_EQ(Take_Error_File(), "");
    EXPECT_EQ(Message_Log_Text(), "automatische Windlastermittlung:\nFehler in den Eingabedaten\n"
                                  "Windlast in Querrichtung wird ignoriert\n"
                                  "automatische Windlastermittlung:\nFehler in den Eingabedaten\n"
                                  "Windlast in Längsrichtung wird ignoriert\n");
    EXPECT_EQ(m.wind_mode_transverse, 0);
    EXPECT_EQ(m.wind_mode_longitudinal, 0);
    EXPECT_EQ(m.wind_on, 0);
    EXPECT_EQ(m.options->shear_alpha, 0.0);
}

TEST_F(InputCheck, WindRowsAndSupportSetTheDerivedOptions)
{
    struct Case {
        const char *name;
        int support_kind, situation;
        void (*setup)(Wall_Model &);
        double want_alpha;
        int want_full_bearing;
    } cases[] = {
        {"no wind at all", 2, 0, [](Wall_Model &w) { w.wind_on = 0; }, 0.0, 1},
        {"wind on as a permanent load", 2, 0,
         [](Wall_Model &w) {
             w.wind_mode_transverse = w.wind_mode_longitudinal = 2;
             w.wind_kind = 2;
         },
         0.0, 1},
        {"variable W head load, table count only", 2, 0,
         [](Wall_Model &w) {
             w.wind_on = 0;
             w.head_loads[1].category = 7;
         },
         -1.0, 1},
        {"variable W parallel row, table off", 2, 0,
         [](Wall_Model &w) {
             w.wind_on = 0;
             w.parallel_on = 0;
             w.parallel_loads[0].category = 7;
         },
         -1.0, 1},
        {"permanent W row", 2, 0,
         [](Wall_Model &w) {
             w.wind_on = 0;
             w.beam_loads[0].category = 7;
             w.beam_loads[0].kind = 2;
         },
         0.0, 1},
        {"W slab row acting", 2, 0,
         [](Wall_Model &w) {
             w.wind_on = 0;
             w.slab_loads[1].category = 7;
         },
         -1.0, 1},
        {"W slab row not acting", 2, 0,
         [](Wall_Model &w) {
             w.wind_on = 0;
             w.slab_loads[2].category = 7;
         },
         0.0, 1},
        {"W row beyond the count", 2, 0,
         [](Wall_Model &w) {
             w.wind_on = 0;
             w.head_loads[2].kind = 3;
             w.head_loads[2].category = 7;
         },
         0.0, 1},
        {"free-standing", 0, 6, [](Wall_Model &w) { w.wind_on = 0; }, 0.0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Init_Wall_Model(&m), 0);
        m.support_kind = c.support_kind;
        m.situation = c.situation;
        c.setup(m);
        m.options->check_basement = 1;
        m.options->check_flexural_tension = 1;
        m.options->slab_full_bearing = 1;
        m.options->shear_factor_c = 0.5;
        EXPECT_EQ(Check_Wall_Input(&m, nullptr, 0), 0);
        EXPECT_EQ(m.options->shear_alpha, c.want_alpha);
        EXPECT_EQ(m.options->shear_factor_c, -1.0);
        EXPECT_EQ(m.options->slab_full_bearing, c.want_full_bearing);
        EXPECT_EQ(m.options->check_basement, 0);
        EXPECT_EQ(m.options->check_flexural_tension, 0);
        EXPECT_EQ(m.slab_loads_reach_wall, c.support_kind > 0 ? 1 : 0);
    }
}

TEST_F(InputCheck, PartialFactorsFollowTheSituation)
{
    // Accidental situation under DIN 1053-100: gamma_M 1.3, zeta 1.0; a
    // typed situation (3) keeps the typed values.
    m.options->gamma_situation = 1;
    EXPECT_EQ(Check_Wall_Input(&m, nullptr, 0), 0);
    EXPECT_EQ(m.options->gamma_m, 1.3);
    EXPECT_EQ(m.options->zeta, 1.0);
    m.options->gamma_situation = 3;
    m.options->gamma_m = 1.7;
    m.options->zeta = 0.9;
    EXPECT_EQ(Check_Wall_Input(&m, nullptr, 0), 0);
    EXPECT_EQ(m.options->gamma_m, 1.7);
    EXPECT_EQ(m.options->zeta, 0.9);
}

}  // namespace
