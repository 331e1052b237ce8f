// The model file: round trip and item order, write failures, every older
// version with its defaults, numbers as scanf takes them, refused files and
// every cut of a file.
#include "platform/module_reset.h"
#include "wall/model/model_file.h"

#include <gtest/gtest.h>

#include "common/block_refusal.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "masonry/design_options.h"
#include "masonry/options_file.h"
#include "material/masonry_material.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"
#include "wall/forces/input_check.h"
#include "wall/run_mode.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"
#include "wall/model/wind_block.h"
#include "wall/sheets/wind_sheet.h"
#define WALL_TEST_RECORDS_OPTIONS
#include "tests/test_records.h"

namespace {

// These texts are compared as parts of the message log, so they must match the German wording of
// the reader's and writer's boxes letter for letter. If the wording changes, checks that a message
// is present fail, but checks that it is absent would pass without proving anything.
const char READ_ERROR_TEXT[] = "Lesefehler !!!";
const char WRITE_ERROR_TEXT[] = "Schreibfehler !!!";
const char WIND_HINT[] = "Hinweis zur Windlastermittlung:";
const char PLANES_HINT[] = "Hinweis zur Schnittgrößenextremierung:";

// Searches the whole log, not just the last message. A text from an earlier step still counts, so
// loops that read or write several times empty the log first, through Reset or Message_Log_Clear.
bool Logged(const char *text) { return Message_Log_Text().find(text) != std::string::npos; }

// Gives the stored file as raw bytes, so a test can exchange single items with Replaced, or cut or
// convert the text, before Read_Bytes feeds it to the reader.
std::string Fixture(const std::string &name)
{
    return test_support::Read_Bytes(test_support::Data_Dir() + "/model_file/" + name);
}

using test_support::Replaced;

// All tests work on the one global model, so state would leak from one to the next. Reset
// therefore runs before and after each test, and again inside a test wherever a second model is
// read.
class ModelFile : public ::testing::Test {
protected:
    // A reference to the global model, not a copy: it stays bound through every Reset, and m and
    // The_Wall_Model can be used side by side.
    Wall_Model &m = The_Wall_Model;

    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Between writing and reading this makes sure that what is found afterwards came from the file
    // and was not left over from the model that was written.
    static void Reset()
    {
        for (const char *library : {"wall", "masonry", "material", "platform"})
            Reset_Library(library);
    }

    // Reads the bytes as a model file into The_Wall_Model.
    int Read_Bytes(const std::string &bytes)
    {
        // tmpfile opens in binary update mode, so CR LF pairs and NUL bytes reach the reader
        // unchanged, and the file disappears when it is closed.
        FILE *f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        // EXPECT_NE does not leave the function, so the null stream needs its own exit. The -1
        // differs from the reader's 0 and 1, so neither kind of expectation is met by accident.
        if (!f)
            return -1;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        // Besides going back to the start, this is the positioning call that C requires between
        // writing and reading on the same update stream.
        std::rewind(f);
        int result = Read_Wall_Model(f, &m);
        std::fclose(f);
        // Only an accepted file goes through the input check, so expectations after a 0 describe
        // the checked model, and those after a 1 describe what the reader left behind. The check's
        // own result is not passed on.
        if (result == 0)
            Check_Wall_Input(&m, nullptr, 0);
        return result;
    }

    // What Write_Wall_Model writes for *model; result through *result.
    static std::string Written(const Wall_Model *model, int *result)
    {
        // If no temporary file can be had, *result stays as the caller set it. Callers start it at
        // -1 so that this cannot pass for a successful write.
        FILE *f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        if (!f)
            return "";
        *result = Write_Wall_Model(f, model);
        std::string bytes;
        std::rewind(f);
        // An int, because fgetc returns EOF outside the range of a byte. In a char, a byte 0xFF
        // could be taken for the end of the file.
        int c;
        while ((c = std::fgetc(f)) != EOF)
            bytes += char(c);
        std::fclose(f);
        return bytes;
    }
};

// --- Round trip -------------------------------------------------------------

void Set_Row(Load_Row *r, const char *name, int i)
{
    // Cuts a name that is too long and always terminates it, so the row holds a proper string
    // whatever the caller passes.
    std::snprintf(r->name, sizeof r->name, "%s", name);
    // Even i give kind 3 and odd i kind 2, so neighbouring rows differ and a row read into the
    // wrong place shows up.
    r->kind = i % 2 ? 2 : 3;
    r->category = i % 8;
    // Halves and quarters are exact in binary and in six decimals, so they survive printing and
    // reading without rounding. Row i = 26 gets 26.5 here and 0.25 + 1 = 1.25 as its second value.
    r->value = 0.5 + i;
    r->value_2 = 0.25 + i % 25;   // a height within the plausible 30 m
}

// Every stored field off its default: full tables, names with blanks, '_',
// 19 characters and none, typed wind, two girders.
void Fill_Stored_Fields(Wall_Model *m)
{
    // The third name has 19 characters, the longest the file takes: RefusedFiles shows that 20 are
    // refused. The empty name and the one holding both '_' and a blank come back changed, which
    // Read_Back allows for.
    static const char *names[] = {"", "a_b c", "Neunzehn Zeichen 19", "Last"};
    m->norm_choice = 1;
    // Each position gets its own number, so exchanged indices cannot cancel out. The thicknesses
    // run from 11.5 at [0][0] through 14.5 at [1][0] to 19.5 at [2][2].
    for (int k = 0; k < 3; k++) {
        m->storey_height[k] = 2.125 + k;
        for (int i = 0; i < 3; i++)
            m->wall_thickness[k][i] = 11.5 + 3 * k + i;
        m->bearing_depth[k][0] = 10.25 + k;
        m->bearing_depth[k][1] = 12.75 + k;
        m->span[k] = 3.5 + k;
    }
    for (int i = 0; i < 4; i++)
        m->slab_thickness[i] = 16.5 + i;
    m->wall_length = 5.25;
    m->situation = 4;
    m->support_kind = 3;
    m->slab_width = 1.75;

    // Every table is filled to its last row, which proves that the limit itself is accepted. One
    // row more must be refused.
    m->slab_load_count = m->head_load_count = m->beam_load_count = WALL_LOAD_ROWS;
    m->perpendicular_count = m->parallel_count = WALL_LOAD_ROWS;
    for (int i = 0; i < WALL_LOAD_ROWS; i++) {
        const char *name = names[i % 4];
        Load_Row &s = m->slab_loads[i];
        // Set_Row supplies name, kind and category. The two values it also sets are cleared again,
        // and the slab's own fields level, span and q follow.
        Set_Row(&s, name, i);
        s.value = s.value_2 = 0;   // not stored for slab rows
        s.level = 1 + i % 3;
        s.span = i % 3;
        s.q = 1.125 + i;
        Head_Load_Row &h = m->head_loads[i];
        std::snprintf(h.name, sizeof h.name, "%s", name);
        h.kind = 3;
        h.category = i % 8;
        h.p_x = 0.5 + i;
        h.l_z = 1.5;
        // p_za and p_ze differ by 2 in every row. A reader that filled p_ze from p_za, as is
        // expected for versions before 10, would be noticed.
        h.p_za = 10.0 + i;
        // Needs five decimals and so still fits the six the file prints: -0.031250 reads back as
        // exactly the same double.
        h.e_z = -0.03125;
        h.p_ze = 12.0 + i;
        // The shifted index keeps the three tables apart: row 0 has the value 1.5 here, 2.5 in the
        // perpendicular table and 3.5 in the parallel one. A table read into its neighbour's place
        // would fail.
        Set_Row(&m->beam_loads[i], name, i + 1);
        Set_Row(&m->perpendicular_loads[i], name, i + 2);
        Set_Row(&m->parallel_loads[i], name, i + 3);
    }
    m->beam_kind = 3;
    m->beam_spacing = 0.75;
    m->beam_web_height = 35.5;
    m->beam_width_1 = 24.5;
    m->spread_angle = 45.0;
    m->beam_width_2 = 18.25;
    m->wind_on = 1;
    m->wind_mode_transverse = 2;
    m->wind_mode_longitudinal = 2;
    m->wind_kind = 3;
    m->wind_pressure_longitudinal = 1.375;
    m->wind_pressure_transverse = 0.625;
    m->wind_suction_longitudinal = -1.125;
    m->wind_suction_transverse = -0.4375;
    m->load_introduction_length = 0.875;
    m->wall_weight_on = 0;
    m->wall_weight_kind = 4;
    m->wall_unit_weight = 19.5;
    m->perpendicular_on = 1;
    m->lead_action = 5;
    m->slab_weight_on = 0;
    m->slab_weight_kind = 3;
    m->slab_unit_weight = 23.5;
    m->parallel_on = 1;
    m->slab_material = 12;
    m->slab_e_modulus = 33500.5;
    m->load_pad_on = 1;
    m->pad_fk = 4.5;
    m->beam_offset = 37.5;
    m->beam_eccentricity = 1.25;

    // The options record must exist already. The caller creates it with Default_Wall_Model and
    // asserts the pointer before it comes here.
    Masonry_Design_Options *o = m->options;
    o->strength_class = 3;
    o->mortar_group = 2;
    o->plate_edge_distance = 7.5;
    o->centred_bearing = 1;
    o->slab_full_bearing = 0;
    o->load_planes = 2;
    o->fk = 4.25;

    Print_Control_Block &p = m->print_control;
    p.dimensions = p.material = p.force_model = p.check_parameters = p.loads = 0;
    p.graphic_notes = p.with_infos = p.extreme_design_values = 0;
    p.wind_protocol = 2;
    p.per_metre = p.extremization_protocol = p.check_tables = p.extreme_check_results = 0;
    p.preconditions = p.conclusion = p.wall_view = 1;
    p.at_head = p.at_foot = p.at_mid_height = 0;
    p.annex_parameters = p.standards = 1;
    p.view_scale = 75.5;
    // Holds each character with a special role: blank, '_' and '~' all end up as blanks after a
    // round trip, while the line feed and the tab must survive.
    const char remark[] = "Erste Zeile\nzweite_Zeile mit ~Tilde\tund Tab";
    // The buffer passes to the model and is not freed here. sizeof counts the terminating zero, so
    // the copy is a complete string.
    p.remarks = static_cast<char *>(std::malloc(sizeof remark));
    std::memcpy(p.remarks, remark, sizeof remark);
}

// A name as the file gives it back: '_' a blank, an empty name one blank.
std::string Read_Back(const char *name)
{
    // The writer puts '~' for an empty name, and that reads back as one blank. "a_b c" comes back
    // as "a b c", since the reader turns '_' into a blank as well.
    std::string s = *name ? name : " ";
    for (char &c : s)
        if (c == '_')
            c = ' ';
    return s;
}

// Compares the five fields that the beam, perpendicular and parallel tables store. level, span and
// q are left out because only slab rows carry them in the file.
void Expect_Row(const Load_Row &got, const Load_Row &want, const char *table, int i)
{
    SCOPED_TRACE(std::string(table) + " row " + std::to_string(i));
    EXPECT_EQ(std::string(got.name), Read_Back(want.name));
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.category, want.category);
    EXPECT_EQ(got.value, want.value);
    EXPECT_EQ(got.value_2, want.value_2);
}

// Writes a filled model, keeps copies of what was written, resets everything and reads the bytes
// back. The comparisons use ==, which works because every value chosen is exact in the six
// decimals of the file.
TEST_F(ModelFile, RoundTripKeepsEveryStoredField)
{
    // Defaults come first so that fields which Fill_Stored_Fields leaves alone, such as most of
    // the options and the wind data, hold valid values when they are written.
    Default_Wall_Model(&m);
    ASSERT_NE(m.options, nullptr);
    Fill_Stored_Fields(&m);
    The_Wall_Model.wind.transverse.building_height = 21.5;
    The_Wall_Model.wind.longitudinal.area_length = 4.25;
    // As the reader does before its own check.
    Select_Masonry_Norm(NORM_EC6_NAD);
    // The norm is state outside the model and has to agree with norm_choice = 1 before the check
    // runs.
    Set_Design_Norm_Index(NORM_EC6_NAD);
    // Read_Bytes runs the same check after reading. Doing it here too means that both sides of the
    // comparison are checked models, and anything the check adjusts does not look like a loss in
    // the file.
    ASSERT_EQ(Check_Wall_Input(&m, nullptr, 0), 0);

    int result = -1;
    const std::string bytes = Written(&m, &result);
    ASSERT_EQ(result, 0);
    static Wall_Model want;
    want = m;   // the options normalised by the writer
    // The options record and the remark hang on pointers in the model, so each gets a copy of its
    // own before Reset. Later comparisons use want_options and want_remarks, not the pointers
    // inside want.
    Masonry_Design_Options want_options = *m.options;
    const std::string want_remarks = m.print_control.remarks;
    Reset();

    ASSERT_EQ(Read_Bytes(bytes), 0) << Message_Log_Text();
    EXPECT_EQ(Message_Log_Text(), "");   // no hint for the current version
    ASSERT_NE(m.options, nullptr);
    {   // every field of the options record, by position
        // Relies on the record beginning with MASONRY_OPTIONS_INT_COUNT 32-bit integers in a row.
        // A field of another type put between them would shift every later comparison.
        const int32_t *a = reinterpret_cast<const int32_t *>(m.options);
        const int32_t *b = reinterpret_cast<const int32_t *>(&want_options);
        for (int i = 0; i < MASONRY_OPTIONS_INT_COUNT; i++)
            EXPECT_EQ(a[i], b[i]) << "int field " << i;
        // The second half of the record is walked in the same way, as consecutive doubles starting
        // at k0. k0 must therefore stay the first of them, and the count must follow any change to
        // the record.
        const double *x = &m.options->k0, *y = &want_options.k0;
        for (int i = 0; i < MASONRY_OPTIONS_DOUBLE_COUNT; i++)
            EXPECT_EQ(x[i], y[i]) << "double field " << i;
    }
    EXPECT_EQ(The_Wall_Model.wind.transverse.building_height, 21.5);
    EXPECT_EQ(The_Wall_Model.wind.longitudinal.area_length, 4.25);

    EXPECT_EQ(m.norm_choice, 1);
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(m.storey_height[k], want.storey_height[k]);
        EXPECT_EQ(m.span[k], want.span[k]);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(m.wall_thickness[k][i], want.wall_thickness[k][i]);
        for (int i = 0; i < 2; i++)
            EXPECT_EQ(m.bearing_depth[k][i], want.bearing_depth[k][i]);
    }
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(m.slab_thickness[i], want.slab_thickness[i]);
    // Integers are widened to double, which is exact for 32-bit values, so one loop covers both
    // types. The name tells which item failed.
    struct {
        const char *name;
        double got, want;
    } scalars[] = {
        {"wall_length", m.wall_length, want.wall_length},
        {"situation", double(m.situation), double(want.situation)},
        {"support_kind", double(m.support_kind), double(want.support_kind)},
        {"slab_width", m.slab_width, want.slab_width},
        {"beam_kind", double(m.beam_kind), double(want.beam_kind)},
        {"beam_spacing", m.beam_spacing, want.beam_spacing},
        {"beam_web_height", m.beam_web_height, want.beam_web_height},
        {"beam_width_1", m.beam_width_1, want.beam_width_1},
        {"spread_angle", m.spread_angle, want.spread_angle},
        {"beam_width_2", m.beam_width_2, want.beam_width_2},
        {"wind_on", double(m.wind_on), double(want.wind_on)},
        {"wind_mode_transverse", double(m.wind_mode_transverse), double(want.wind_mode_transverse)},
        {"wind_mode_longitudinal", double(m.wind_mode_longitudinal), double(want.wind_mode_longitudinal)},
        {"wind_kind", double(m.wind_kind), double(want.wind_kind)},
        {"wind_pressure_longitudinal", m.wind_pressure_longitudinal, want.wind_pressure_longitudinal},
        {"wind_pressure_transverse", m.wind_pressure_transverse, want.wind_pressure_transverse},
        {"wind_suction_longitudinal", m.wind_suction_longitudinal, want.wind_suction_longitudinal},
        {"wind_suction_transverse", m.wind_suction_transverse, want.wind_suction_transverse},
        {"load_introduction_length", m.load_introduction_length, want.load_introduction_length},
        {"wall_weight_on", double(m.wall_weight_on), double(want.wall_weight_on)},
        {"wall_weight_kind", double(m.wall_weight_kind), double(want.wall_weight_kind)},
        {"wall_unit_weight", m.wall_unit_weight, want.wall_unit_weight},
        {"perpendicular_on", double(m.perpendicular_on), double(want.perpendicular_on)},
        {"lead_action", double(m.lead_action), double(want.lead_action)},
        {"slab_weight_on", double(m.slab_weight_on), double(want.slab_weight_on)},
        {"slab_weight_kind", double(m.slab_weight_kind), double(want.slab_weight_kind)},
        {"slab_unit_weight", m.slab_unit_weight, want.slab_unit_weight},
        {"parallel_on", double(m.parallel_on), double(want.parallel_on)},
        {"slab_material", double(m.slab_material), double(want.slab_material)},
        {"slab_e_modulus", m.slab_e_modulus, want.slab_e_modulus},
        {"load_pad_on", double(m.load_pad_on), double(want.load_pad_on)},
        {"pad_fk", m.pad_fk, want.pad_fk},
        {"beam_offset", m.beam_offset, want.beam_offset},
        {"beam_eccentricity", m.beam_eccentricity, want.beam_eccentricity},
    };
    for (const auto &s : scalars)
        EXPECT_EQ(s.got, s.want) << s.name;

    // The counts are asserted first, since comparing rows says nothing once the number of rows is
    // wrong.
    ASSERT_EQ(m.slab_load_count, WALL_LOAD_ROWS);
    ASSERT_EQ(m.head_load_count, WALL_LOAD_ROWS);
    ASSERT_EQ(m.beam_load_count, WALL_LOAD_ROWS);
    ASSERT_EQ(m.perpendicular_count, WALL_LOAD_ROWS);
    ASSERT_EQ(m.parallel_count, WALL_LOAD_ROWS);
    for (int i = 0; i < WALL_LOAD_ROWS; i++) {
        // Slab rows are compared here and not through Expect_Row, because their level, span and q
        // are stored while value and value_2 are not.
        const Load_Row &s = m.slab_loads[i], &ws = want.slab_loads[i];
        EXPECT_EQ(std::string(s.name), Read_Back(ws.name)) << i;
        EXPECT_EQ(s.kind, ws.kind);
        EXPECT_EQ(s.category, ws.category);
        EXPECT_EQ(s.level, ws.level);
        EXPECT_EQ(s.span, ws.span);
        EXPECT_EQ(s.q, ws.q);
        const Head_Load_Row &h = m.head_loads[i], &wh = want.head_loads[i];
        EXPECT_EQ(std::string(h.name), Read_Back(wh.name)) << i;
        EXPECT_EQ(h.kind, wh.kind);
        EXPECT_EQ(h.category, wh.category);
        EXPECT_EQ(h.p_x, wh.p_x);
        EXPECT_EQ(h.l_z, wh.l_z);
        EXPECT_EQ(h.p_za, wh.p_za);
        EXPECT_EQ(h.e_z, wh.e_z);
        EXPECT_EQ(h.p_ze, wh.p_ze);
        Expect_Row(m.beam_loads[i], want.beam_loads[i], "beam", i);
        Expect_Row(m.perpendicular_loads[i], want.perpendicular_loads[i], "perpendicular", i);
        Expect_Row(m.parallel_loads[i], want.parallel_loads[i], "parallel", i);
    }

    // The order in this table only fixes the number in the failure message, counted from 0:
    // "switch 8" is wind_protocol. A new print switch has to be added by hand, or its loss goes
    // unnoticed.
    const Print_Control_Block &p = m.print_control, &wp = want.print_control;
    const int32_t switches[][2] = {{p.dimensions, wp.dimensions},
                                   {p.material, wp.material},
                                   {p.force_model, wp.force_model},
                                   {p.check_parameters, wp.check_parameters},
                                   {p.loads, wp.loads},
                                   {p.graphic_notes, wp.graphic_notes},
                                   {p.with_infos, wp.with_infos},
                                   {p.extreme_design_values, wp.extreme_design_values},
                                   {p.wind_protocol, wp.wind_protocol},
                                   {p.per_metre, wp.per_metre},
                                   {p.extremization_protocol, wp.extremization_protocol},
                                   {p.check_tables, wp.check_tables},
                                   {p.extreme_check_results, wp.extreme_check_results},
                                   {p.preconditions, wp.preconditions},
                                   {p.conclusion, wp.conclusion},
                                   {p.wall_view, wp.wall_view},
                                   {p.at_head, wp.at_head},
                                   {p.at_foot, wp.at_foot},
                                   {p.at_mid_height, wp.at_mid_height},
                                   {p.annex_parameters, wp.annex_parameters},
                                   {p.standards, wp.standards}};
    for (size_t i = 0; i < std::size(switches); i++)
        EXPECT_EQ(switches[i][0], switches[i][1]) << "switch " << i;
    EXPECT_EQ(p.view_scale, wp.view_scale);
    ASSERT_NE(p.remarks, nullptr);
    // '~' and '_' come back as blanks; line feed and tab stay.
    EXPECT_EQ(std::string(p.remarks), "Erste Zeile\nzweite Zeile mit  Tilde\tund Tab");
    // Makes sure that the remark really held characters which reading changes. Without them the
    // comparison above would not exercise the replacement.
    EXPECT_NE(want_remarks, std::string(p.remarks));
}

// --- Writer layout ----------------------------------------------------------

std::string Block_Text(int (*write)(FILE *, void *), void *data)
{
    // Runs one block writer alone and returns its bytes, so the complete file can be put together
    // from its parts. The writer's own result is dropped; a failed write shows as a difference in
    // the text.
    FILE *f = std::tmpfile();
    if (!f)
        return "";
    write(f, data);
    std::string bytes;
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes += char(c);
    std::fclose(f);
    return bytes;
}

// Pins the layout of the file byte by byte: order of items, line breaks, six decimals and the
// replacement of blanks. The round trip cannot do this, as reader and writer could change their
// order together.
TEST_F(ModelFile, WriterPrintsTheItemsInOrder)
{
    // Only the options record is created. The items spelled out in the expected text are set by
    // hand, so that text does not depend on any default.
    m.options = New_Masonry_Options();
    ASSERT_NE(m.options, nullptr);
    const double heights[3] = {2.5, 3, 3.5};
    for (int k = 0; k < 3; k++) {
        m.storey_height[k] = heights[k];
        // The tens digit names the column and the units digit the storey. The expected run 10 20
        // 30 11 21 31 12 22 32 thus shows at a glance that the file goes storey by storey.
        m.wall_thickness[k][0] = 10 + k;
        m.wall_thickness[k][1] = 20 + k;
        m.wall_thickness[k][2] = 30 + k;
        m.bearing_depth[k][0] = 40 + k;
        m.bearing_depth[k][1] = 50 + k;
        m.span[k] = 4 + k;
    }
    for (int i = 0; i < 4; i++)
        m.slab_thickness[i] = 16 + i;
    m.wall_length = 3.75;
    m.situation = 6;
    m.support_kind = 2;
    m.slab_width = 1.5;
    m.slab_load_count = 2;
    // The initialiser follows the struct: name, kind, category, level, span, q, value, value_2.
    // The last two are not printed for slab rows, so the line ends with 2.500000.
    m.slab_loads[0] = {"Decke 1", 3, 1, 2, 0, 2.5, 0, 0};
    // The empty name must appear as '~'. A reader that splits at blanks would otherwise take the
    // kind for the name.
    m.slab_loads[1] = {"", 2, 0, 3, 1, -1.25, 0, 0};
    m.head_load_count = 1;
    // Struct order and file order differ: the line prints p_x, l_z, p_za, e_z, p_ze, here 0.5 1.5
    // 10 0.05 11. The tab in the name becomes '~' just as a blank does.
    m.head_loads[0] = {"K\tx", 3, 2, 0.5, 10, 11, 0.05, 1.5};   // p_x, p_za, p_ze, e_z, l_z
    m.beam_kind = 2;
    m.beam_load_count = 1;
    m.beam_loads[0] = {"T", 2, 3, 0, 0, 0, 20, 30};
    m.beam_spacing = 0.5;
    m.beam_web_height = 30;
    m.beam_width_1 = 24;
    m.spread_angle = 60;
    m.beam_width_2 = 18;
    m.wind_on = 1;
    m.wind_mode_transverse = 2;
    m.wind_mode_longitudinal = 0;
    m.wind_kind = 3;
    m.wind_pressure_longitudinal = 1;
    m.wind_pressure_transverse = 2;
    m.wind_suction_longitudinal = -3;
    m.wind_suction_transverse = -4;
    m.load_introduction_length = 0.8;
    m.wall_weight_on = 1;
    m.wall_weight_kind = 2;
    m.wall_unit_weight = 18;
    m.perpendicular_on = 1;
    m.perpendicular_count = -1;   // written as no rows
    m.lead_action = -1;
    m.slab_weight_on = 1;
    m.slab_weight_kind = 2;
    m.slab_unit_weight = 25;
    m.parallel_on = 0;
    m.parallel_count = 1;
    m.parallel_loads[0] = {"", 3, 0, 0, 0, 0, 5, 1};
    // The text has exactly 20 characters and fills the field without a terminating zero. The
    // writer has to stop by itself, and prints the first 19 as "Ein~sehr~langer~Nam".
    std::memcpy(m.parallel_loads[0].name, "Ein sehr langer Name", WALL_ROW_NAME);   // no terminator
    m.norm_choice = 1;
    m.slab_material = 8;
    m.slab_e_modulus = 30000;
    Print_Control_Block &p = m.print_control;
    // The switches are numbered in the order of the file, not of the struct, so the expected tail
    // simply counts from 1 to 22. load_pad_on continues the series as 18 and wall_view as 19.
    p.dimensions = 1, p.material = 2, p.loads = 3, p.check_parameters = 4, p.force_model = 5;
    p.graphic_notes = 6, p.with_infos = 7, p.extreme_design_values = 8, p.wind_protocol = 9;
    p.extremization_protocol = 10;
    p.check_tables = 11, p.extreme_check_results = 12, p.preconditions = 13, p.conclusion = 14;
    p.at_head = 15, p.at_foot = 16, p.per_metre = 17;
    m.load_pad_on = 18;
    m.pad_fk = 3.5;
    m.beam_offset = 45;
    m.beam_eccentricity = -2.5;
    p.wall_view = 19;
    p.view_scale = 50;
    p.annex_parameters = 20, p.standards = 21, p.at_mid_height = 22;
    // Seven characters and the terminating zero. The file states the length as 7, so the line feed
    // inside the remark is counted.
    p.remarks = static_cast<char *>(std::malloc(8));
    std::strcpy(p.remarks, "a b\nc d");

    int result = -1;
    const std::string bytes = Written(&m, &result);
    ASSERT_EQ(result, 0);

    const std::string items_1_to_20 = " 17\n"
                                      " 2.500000 3.000000 3.500000"
                                      " 10.000000 20.000000 30.000000 11.000000 21.000000 31.000000"
                                      " 12.000000 22.000000 32.000000\n"
                                      " 16.000000 17.000000 18.000000 19.000000"
                                      " 4.000000 5.000000 6.000000"
                                      " 3.750000"
                                      " 6 2\n"
                                      " 40.000000 50.000000 41.000000 51.000000 42.000000 52.000000\n"
                                      " 1.500000\n"
                                      " 2\n"
                                      " Decke~1 3 1 2 0 2.500000\n"
                                      " ~ 2 0 3 1 -1.250000\n"
                                      " 1\n"
                                      " K~x 3 2 0.500000 1.500000 10.000000 0.050000 11.000000\n"
                                      " 2 1\n"
                                      " T 2 3 20.000000 30.000000\n"
                                      " 0.500000 30.000000 24.000000 60.000000 18.000000\n"
                                      " 1 2 0 3 1.000000 2.000000 -3.000000 -4.000000\n"
                                      " 0.800000\n"
                                      " 1 2 18.000000\n"
                                      " 1 0\n"
                                      " -1\n"
                                      " 1 2 25.000000\n"
                                      " 0 1\n"
                                      " Ein~sehr~langer~Nam 3 0 5.000000 1.000000\n";
    // The two embedded blocks come from their own writers, so this test fixes where they stand in
    // the file and leaves their contents to their modules.
    const std::string wind =
        Block_Text([](FILE *f, void *) { return Write_Windsheet(f, &The_Wall_Model.wind); }, nullptr);
    // A copy, because the options writer takes a pointer to non-const and may normalise the
    // record. The model's own record stays as Write_Wall_Model left it.
    Masonry_Design_Options options = *m.options;
    // Block_Text takes a plain function pointer, to which only a lambda without captures converts.
    // The record therefore travels through the void pointer.
    const std::string options_block = Block_Text(
        [](FILE *f, void *o) { return Write_Masonry_Options(static_cast<Masonry_Design_Options *>(o), 0, f); },
        &options);
    const std::string items_24_to_29 = " 8 30000.000000\n"
                                       " 1 2 3 4 5 6 7 8 9 10\n"
                                       " 11 12 13 14 15 16 17 18 3.500000 45.000000 -2.500000\n"
                                       " 19 50.000000\n"
                                       " 20 21 22\n"
                                       " 7 a~b\nc~d\n";
    // The " 1\n" between the blocks is item 22, the norm choice. It comes before the options
    // block, so a reader knows the norm by the time it reaches the design options.
    EXPECT_EQ(bytes, items_1_to_20 + wind + " 1\n" + options_block + items_24_to_29);
    // The model keeps its blanks.
    EXPECT_STREQ(m.slab_loads[0].name, "Decke 1");
    EXPECT_STREQ(p.remarks, "a b\nc d");
}

// Covers both moments at which a stream can fail: at the write itself, and only when buffered data
// goes out. Either must give the result 1 and the box.
TEST_F(ModelFile, WriteFailureShowsTheBox)
{
    Init_Wall_Model(&m);
    const std::string scratch = test_support::Scratch_Dir("model_file");
    const std::string existing = scratch + "/read_only.inp";
    // The file has to exist, because opening with "r" would fail otherwise. Writing to a stream
    // opened for reading only is then refused.
    ASSERT_TRUE(test_support::Write_Bytes(existing, "x"));
    struct {
        const char *path, *mode;
    } streams[] = {
        {existing.c_str(), "r"},   // every write fails at once
        {"/dev/full", "w"},        // the writes fail when the buffer is flushed
    };
    for (const auto &s : streams) {
        SCOPED_TRACE(s.path);
        FILE *f = std::fopen(s.path, s.mode);
        // A system without /dev/full is reported as a failure, but the loop goes on so that the
        // other stream is still tried.
        if (!f) {
            ADD_FAILURE() << "cannot open";
            continue;
        }
        // Without this the box from the first stream would satisfy the check for the second.
        Message_Log_Clear();
        // The result is taken before fclose. Short output to /dev/full sits in the buffer without
        // an error until it is flushed, so the writer must have pushed it out itself before it
        // reports.
        EXPECT_EQ(Write_Wall_Model(f, &m), 1);
        std::fclose(f);
        EXPECT_TRUE(Logged(WRITE_ERROR_TEXT)) << Message_Log_Text();
    }
}

// A stream that refuses one write only: the chunk that lies `offset` writes
// behind the first chunk beginning with `marker` from the "#WINDSHEET" line on;
// everything else is kept.  Unbuffered, so that every formatted write of the
// writer arrives as one chunk.
struct Failing_Sink {
    // Compared with the start of a chunk, so it must be the beginning of what one formatted write
    // produces.
    const char *marker;
    // 0 refuses the marker's own chunk and 11 the eleventh chunk after it. It must not be
    // negative, since seen uses negative numbers for its waiting and finished states.
    int offset;
    bool armed = false;   // the "#WINDSHEET" line has come
    int seen = -1;        // writes since the marker, -1 before it
    int failures = 0;
    std::string bytes;

    Failing_Sink(const char *m, int o) : marker(m), offset(o) {}

    // Static, because the stream's function table holds plain function pointers. The object comes
    // back through the cookie.
    static ssize_t Write(void *cookie, const char *data, size_t size)
    {
        // The sink is not owned by the stream, so it must live until fclose has been called.
        Failing_Sink *s = static_cast<Failing_Sink *>(cookie);
        const std::string chunk(data, size);
        if (chunk.find("#WINDSHEET") != std::string::npos)
            s->armed = true;
        // rfind with position 0 tests whether the chunk starts with the marker. armed was set just
        // before, so the "#WINDSHEET" chunk can itself be the marker, which the first case uses.
        if (s->armed && s->seen == -1 && chunk.rfind(s->marker, 0) == 0)
            s->seen = 0;
        else if (s->seen >= 0)
            s->seen++;
        // With offset 11 the marker sets seen to 0 and each later chunk adds one, so the eleventh
        // is hit. It is not added to bytes.
        if (s->seen == s->offset) {
            s->failures++;
            // -2 matches neither the waiting state -1 nor the counting states from 0 up, so seen
            // never moves again and all later writes succeed.
            s->seen = -2;   // only once
            return -1;
        }
        s->bytes += chunk;
        return static_cast<ssize_t>(size);
    }
};

// The two blocks of other modules can fail on their own while the writes
// around them succeed; the file is then incomplete all the same.  The
// options block's first line failing leaves its writer's own result
// positive (only the stream's error state tells); its last line failing
// gives a negative result.
TEST_F(ModelFile, FailureInsideAnEmbeddedBlockIsAWriteFailure)
{
    Init_Wall_Model(&m);
    struct {
        const char *what, *marker;
        int offset;
    } cases[] = {
        {"#WINDSHEET block (one write)", "\n#WINDSHEET\n", 0},
        {"options block header", " 0 27\n", 0},
        {"options block last line", " 0 27\n", 11},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so armed, seen and failures start from the beginning.
        Failing_Sink sink{c.marker, c.offset};
        cookie_io_functions_t io = {nullptr, &Failing_Sink::Write, nullptr, nullptr};
        FILE *f = fopencookie(&sink, "w", io);
        ASSERT_NE(f, nullptr);
        // Has to come before the first output. With a buffer, several writes would arrive as one
        // large chunk, and the marker would no longer stand at its start.
        std::setvbuf(f, nullptr, _IONBF, 0);
        Message_Log_Clear();
        EXPECT_EQ(Write_Wall_Model(f, &m), 1);
        std::fclose(f);
        // Proves that the marker was found and exactly one write was refused. If a format changed
        // and the marker no longer matched, this would show it.
        EXPECT_EQ(sink.failures, 1);
        EXPECT_TRUE(Logged(WRITE_ERROR_TEXT)) << Message_Log_Text();
    }
    // The same stream without a failure takes the whole file.
    Failing_Sink none{"no such chunk", 0};
    cookie_io_functions_t io = {nullptr, &Failing_Sink::Write, nullptr, nullptr};
    FILE *f = fopencookie(&none, "w", io);
    ASSERT_NE(f, nullptr);
    std::setvbuf(f, nullptr, _IONBF, 0);
    EXPECT_EQ(Write_Wall_Model(f, &m), 0);
    std::fclose(f);
    // No chunk starts with this marker, so seen stays at -1 and never reaches the offset 0. This
    // run shows that the stream itself does not cause the failures above.
    EXPECT_EQ(none.failures, 0);
    EXPECT_NE(none.bytes.find("#WINDSHEET"), std::string::npos);
}

// The writer keeps the remark within what the reader accepts, so that a
// long text costs its tail, never the whole file.
TEST_F(ModelFile, LongestRemarkIsWrittenReadably)
{
    Init_Wall_Model(&m);
    // One character more than the limit, the smallest text that must be cut.
    const std::string text(WALL_REMARKS_MAX + 1, 'x');
    m.print_control.remarks = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(m.print_control.remarks, text.c_str(), text.size() + 1);
    int result = -1;
    const std::string bytes = Written(&m, &result);
    ASSERT_EQ(result, 0);
    // The length in the file must already be the shortened one, 100000. A count of 100001 would
    // make the reader refuse the whole file, as RefusedFiles shows.
    EXPECT_NE(bytes.find(" 100000 xxx"), std::string::npos);
    Reset();
    ASSERT_EQ(Read_Bytes(bytes), 0) << Message_Log_Text();
    ASSERT_NE(m.print_control.remarks, nullptr);
    EXPECT_EQ(std::string(m.print_control.remarks), text.substr(0, WALL_REMARKS_MAX));
}

// A "#WINDSHEET" block holding a value that is not finite is refused: the
// wind tool's sets stay as they were, the rest of the model file is read,
// one box says why, and the next save writes the block back as read.
TEST_F(ModelFile, WindBlockWithAValueThatIsNotFiniteIsRefusedAndTheRestReads)
{
    // The damage is made in a file just written, so everything but the one exchanged number is in
    // the current format.
    Init_Wall_Model(&m);
    int result = -1;
    std::string bytes = Written(&m, &result);
    ASSERT_EQ(result, 0);
    // The search starts at the "#WINDSHEET" line, so an equal number earlier in the file cannot be
    // hit by mistake.
    const size_t at = bytes.find(" 60.00 ", bytes.find("#WINDSHEET"));
    ASSERT_NE(at, std::string::npos);
    // The blanks on both sides are kept, so the number of items stays the same and only the value
    // is wrong.
    bytes.replace(at, 7, " inf ");
    Reset();
    // A marker value set after Reset. If it is still there after reading, the refused block has
    // changed nothing, not even the items in front of the bad number.
    The_Wall_Model.wind.transverse.altitude = 123;
    EXPECT_EQ(Read_Bytes(bytes), 0) << Message_Log_Text();
    EXPECT_EQ(The_Wall_Model.wind.transverse.altitude, 123);
    EXPECT_EQ(The_Wall_Model.wind.block_refused, 1);
    // 0: the items behind the block (norm, design options, print control)
    // were read too.
    ASSERT_FALSE(Message_Log().empty());
    EXPECT_EQ(Message_Log()[0].title, "Datenfehler");
    EXPECT_NE(Message_Log_Text().find("#WINDSHEET abgelehnt (Zeile "), std::string::npos) << Message_Log_Text();
    EXPECT_NE(Message_Log_Text().find(BLOCK_KEPT_NOTE), std::string::npos) << Message_Log_Text();
    // Compares with the damaged bytes, including " inf ", so the refused block must have been kept
    // as text and not produced afresh from the wind data.
    EXPECT_EQ(Written(&m, &result), bytes);
}

// A v17 file whose line ends became CR LF on the way (a copy through another
// system) is the same model: every value, the names and the remark, whose
// length counts each line end once.  Written again it gives the LF file's
// bytes, so the next save keeps no damage.
TEST_F(ModelFile, CrLfFileReadsAsTheLfFile)
{
    const std::string lf = Fixture("v17.inp");
    // Guards the fixture on which the test rests. 7 characters, one line feed and 7 characters
    // make 15; in the CR LF copy the same text takes 16 bytes while the stated length stays 15.
    ASSERT_NE(lf.find("15 Zeile~1\nZeile_2"), std::string::npos);
    std::string crlf;
    for (char c : lf) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    ASSERT_EQ(Read_Bytes(lf), 0) << Message_Log_Text();
    // Copied into a string before Reset, because the pointer belongs to the model that is about to
    // be reset.
    const std::string remark = m.print_control.remarks;
    int result = -1;
    const std::string from_lf = Written(&m, &result);
    ASSERT_EQ(result, 0);
    Reset();

    ASSERT_EQ(Read_Bytes(crlf), 0) << Message_Log_Text();
    ASSERT_NE(m.print_control.remarks, nullptr);
    EXPECT_EQ(std::string(m.print_control.remarks), remark);
    // Comparing the two readings alone would miss an error common to both, so the remark and the
    // names are also checked against fixed texts.
    EXPECT_EQ(std::string(m.print_control.remarks), "Zeile 1\nZeile 2");
    EXPECT_EQ(std::string(m.slab_loads[0].name), "Decke j");
    EXPECT_EQ(std::string(m.slab_loads[1].name), "Dach i");
    EXPECT_EQ(Written(&m, &result), from_lf);
    EXPECT_EQ(result, 0);
}

// Every fixture version reads from CR LF as from LF (the design-options
// block of some versions takes a group from the rest of a text line).
TEST_F(ModelFile, CrLfFixturesOfEveryVersionReadAsLf)
{
    // Both line-end forms are read and written again in the current format. Equal bytes then stand
    // for equal models, without a field list for each version.
    for (const char *name : {"v00.inp", "v01.inp", "v02.inp", "v03.inp", "v04.inp", "v05.inp", "v07.inp", "v08.inp",
                             "v09.inp", "v10.inp", "v11.inp", "v12.inp", "v13.inp", "v15.inp", "v16.inp", "v17.inp"}) {
        SCOPED_TRACE(name);
        const std::string lf = Fixture(name);
        // Stops at a fixture that gives no bytes, and names it through the trace instead of
        // reporting a puzzling read error.
        ASSERT_FALSE(lf.empty());
        std::string crlf;
        for (char c : lf)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        Reset();
        ASSERT_EQ(Read_Bytes(lf), 0) << Message_Log_Text();
        int result = -1;
        const std::string from_lf = Written(&m, &result);
        Reset();
        ASSERT_EQ(Read_Bytes(crlf), 0) << Message_Log_Text();
        EXPECT_EQ(Written(&m, &result), from_lf);
    }
}

TEST_F(ModelFile, WritesAndReadsInTheCLocale)
{
    // Copied at once, since later setlocale calls may overwrite the string behind the returned
    // pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    WALL_USE_GERMAN_LOCALE();
    const std::string german_name = std::setlocale(LC_NUMERIC, nullptr);
    Init_Wall_Model(&m);
    m.wall_length = 4.25;
    int result = -1;
    const std::string bytes = Written(&m, &result);
    EXPECT_EQ(result, 0);
    // With a decimal comma in force, a plain printf would write 4,250000 and a plain scanf would
    // stop at the point. Both directions must switch to the C notation.
    EXPECT_NE(bytes.find(" 4.250000"), std::string::npos);
    EXPECT_EQ(bytes.find(','), std::string::npos);
    Reset();
    EXPECT_EQ(Read_Bytes(bytes), 0);
    EXPECT_EQ(m.wall_length, 4.25);
    // The writer and the reader have both run by now. Whatever they switch for their own use, the
    // caller's locale must be in force again.
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), german_name);
    // The locale belongs to the whole process, so leaving the German one set would change number
    // formats in later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// --- Older versions ---------------------------------------------------------

// What each fixture of tests/data/model_file must give (README.md there): the
// value of the file where the version has the item, else the default.
struct Old_Version_Case {
    int version;
    // Expected in bearing_depth[0][1]. From version 13 on the file has its own figure, 21, which
    // differs from the 20 of the other side, so exchanged sides show up.
    double upper_foot_bearing;   // v < 13: the upper storey's left thickness 17.5
    double slab_width;           // v < 7: 0
    double head_l_z;             // v < 2: 0
    double head_p_ze;            // v < 10: p_za 12.5
    double beam_value_2;         // v < 4: value 20.5
    double beam_width_2;         // v < 4: b_1 24
    double load_introduction;    // v < 8: 0
    // 0 or 1, and compared with perpendicular_on as well as the count, because the fixtures switch
    // the table on exactly when they hold its one row.
    int perpendicular_count;     // v < 3: 0
    double perpendicular_height; // v < 15: 0
    int lead_action;             // v < 10: -1
    int slab_weight_on;          // v < 11: off, kind 2, 25
    double slab_unit_weight;
    // Serves as the expected parallel_on too, in the same way as the perpendicular count.
    int parallel_count;          // v < 12: 0
    int extremization;           // v < 16: 0
    int per_metre;               // v < 1: 0
    int load_pad_on;             // v < 2: 0, pad 0, a_1 = plate value 12.5
    double pad_fk;
    double beam_offset;
    double beam_eccentricity;    // v < 4: left 0
    int wall_view;               // v < 5: 0 and 0
    double view_scale;
    int annex_parameters;        // v < 9: 0 and 1
    int standards;
    int at_mid_height;           // v < 10: 1
    // nullptr means that the model must have no remark at all; an empty string would not do.
    const char *remarks;         // v < 17: none
    int slab_full_bearing;       // v <= 13: slab loads reach the wall (1)
    bool wind_hint;              // v <= 5 with the wind tool
    bool planes_hint;            // v <= 15 with both planes
};

// The rows are filled by position, so a new field must be placed in the same spot in every row.
// From row 3 to row 4, for example, the second beam value goes from 20.5 to 30.5, the second width
// from 24 to 18 and the eccentricity from 0 to 2.5. Versions 6 and 14 have no row.
const Old_Version_Case old_versions[] = {
    // v  bear  width l_z  p_ze  F2    b2  l_y  pc h    lead sw  g    par ex pm pad fk   a1    e    view scale an st mid remarks full wind planes
    {0, 17.5, 0, 0, 12.5, 20.5, 24, 0, 0, 0, -1, 0, 25, 0, 0, 0, 0, 0, 12.5, 0, 0, 0, 0, 1, 1, nullptr, 1, true, true},
    {1, 17.5, 0, 0, 12.5, 20.5, 24, 0, 0, 0, -1, 0, 25, 0, 0, 1, 0, 0, 12.5, 0, 0, 0, 0, 1, 1, nullptr, 1, true, true},
    {2, 17.5, 0,   0.5,  12.5, 20.5, 24, 0, 0, 0, -1,      0, 25,   0,   0,
     1, 1,    3.5, 45.5, 0,    0,    0,  0, 1, 1, nullptr, 1, true, true},
    {3, 17.5, 0,   0.5,  12.5, 20.5, 24, 0, 1, 0, -1,      0, 25,   0,   0,
     1, 1,    3.5, 45.5, 0,    0,    0,  0, 1, 1, nullptr, 1, true, true},
    {4, 17.5, 0,   0.5,  12.5, 30.5, 18, 0, 1, 0, -1,      0, 25,   0,   0,
     1, 1,    3.5, 45.5, 2.5,  0,    0,  0, 1, 1, nullptr, 1, true, true},
    {5, 17.5, 0,   0.5,  12.5, 30.5, 18, 0, 1, 0, -1,      0, 25,   0,   0,
     1, 1,    3.5, 45.5, 2.5,  1,    50, 0, 1, 1, nullptr, 1, true, true},
    {7, 17.5, 2.25, 0.5,  12.5, 30.5, 18, 0, 1, 0, -1,      0, 25,    0,   0,
     1, 1,    3.5,  45.5, 2.5,  1,    50, 0, 1, 1, nullptr, 1, false, true},
    {8, 17.5, 2.25, 0.5,  12.5, 30.5, 18, 0.8, 1, 0, -1,      0, 25,    0,   0,
     1, 1,    3.5,  45.5, 2.5,  1,    50, 0,   1, 1, nullptr, 1, false, true},
    {9, 17.5, 2.25, 0.5,  12.5, 30.5, 18, 0.8, 1, 0, -1,      0, 25,    0,   0,
     1, 1,    3.5,  45.5, 2.5,  1,    50, 1,   0, 1, nullptr, 1, false, true},
    {10, 17.5, 2.25, 0.5,  14.5, 30.5, 18, 0.8, 1, 0, 2,       0, 25,    0,   0,
     1,  1,    3.5,  45.5, 2.5,  1,    50, 1,   0, 0, nullptr, 1, false, true},
    {11, 17.5, 2.25, 0.5,  14.5, 30.5, 18, 0.8, 1, 0, 2,       1, 24.5,  0,   0,
     1,  1,    3.5,  45.5, 2.5,  1,    50, 1,   0, 0, nullptr, 1, false, true},
    {12, 17.5, 2.25, 0.5,  14.5, 30.5, 18, 0.8, 1, 0, 2,       1, 24.5,  1,   0,
     1,  1,    3.5,  45.5, 2.5,  1,    50, 1,   0, 0, nullptr, 1, false, true},
    {13, 21, 2.25, 0.5,  14.5, 30.5, 18, 0.8, 1, 0, 2,       1, 24.5,  1,   0,
     1,  1,  3.5,  45.5, 2.5,  1,    50, 1,   0, 0, nullptr, 1, false, true},
    {15, 21, 2.25, 0.5,  14.5, 30.5, 18, 0.8, 1, 1.2, 2,       1, 24.5,  1,   0,
     1,  1,  3.5,  45.5, 2.5,  1,    50, 1,   0, 0,   nullptr, 0, false, true},
    {16, 21, 2.25, 0.5,  14.5, 30.5, 18, 0.8, 1, 1.2, 2,       1, 24.5,  1,    1,
     1,  1,  3.5,  45.5, 2.5,  1,    50, 1,   0, 0,   nullptr, 0, false, false},
    {17, 21,    2.25, 0.5, 14.5, 30.5, 18,  0.8, 1,  1.2, 2, 1, 24.5,
     1,  1,     1,    1,   3.5,  45.5, 2.5, 1,   50, 1,   0, 0, "Zeile 1\nZeile 2",
     0,  false, false},
};

// Reads each fixture twice, interactively and as a batch run, with the same expectations. The
// hints must therefore be logged in both, unlike the read error box, which batch runs leave out.
TEST_F(ModelFile, OlderVersionsGetTheirDefaults)
{
    for (int batch = 0; batch <= 1; batch++) {
        for (const Old_Version_Case &c : old_versions) {
            char name[16];
            // Two digits with a leading zero, so version 5 becomes "v05.inp" as the fixtures are
            // named.
            std::snprintf(name, sizeof name, "v%02d.inp", c.version);
            SCOPED_TRACE(std::string(name) + (batch ? " batch" : " interactive"));
            Reset();
            Set_Batch_Run(batch);
            const std::string bytes = Fixture(name);
            ASSERT_FALSE(bytes.empty());
            ASSERT_EQ(Read_Bytes(bytes), 0) << Message_Log_Text();
            ASSERT_NE(m.options, nullptr);

            // Items every version has.
            EXPECT_EQ(m.storey_height[2], 3.5);
            EXPECT_EQ(m.wall_thickness[2][2], 49);
            EXPECT_EQ(m.wall_length, 3.75);
            EXPECT_EQ(m.situation, 1);
            EXPECT_EQ(m.support_kind, 2);
            ASSERT_EQ(m.slab_load_count, 2);
            EXPECT_STREQ(m.slab_loads[0].name, "Decke j");
            EXPECT_STREQ(m.slab_loads[1].name, "Dach i");
            EXPECT_EQ(m.slab_loads[1].q, 4.5);
            ASSERT_EQ(m.head_load_count, 1);
            EXPECT_EQ(m.head_loads[0].p_za, 12.5);
            EXPECT_EQ(m.head_loads[0].e_z, 0.05);
            ASSERT_EQ(m.beam_load_count, 1);
            EXPECT_EQ(m.beam_kind, 2);
            EXPECT_EQ(m.beam_loads[0].value, 20.5);
            EXPECT_EQ(m.wind_pressure_longitudinal, 1.25);
            EXPECT_EQ(m.wind_suction_longitudinal, -1.5);
            EXPECT_EQ(m.wall_unit_weight, 18.5);
            EXPECT_EQ(m.norm_choice, 0);
            EXPECT_EQ(m.slab_material, 9);
            EXPECT_EQ(m.slab_e_modulus, 31000.5);
            EXPECT_EQ(m.print_control.wind_protocol, 2);
            EXPECT_EQ(m.print_control.at_foot, 1);
            EXPECT_EQ(m.options->plate_edge_distance, 12.5);

            // Items that depend on the version.
            EXPECT_EQ(m.bearing_depth[0][1], c.upper_foot_bearing);
            // Before version 13 both sides take the upper storey's thickness 17.5. After that the
            // file gives 20 on this side and 21 on the other.
            EXPECT_EQ(m.bearing_depth[0][0], c.version >= 13 ? 20 : 17.5);
            EXPECT_EQ(m.slab_width, c.slab_width);
            EXPECT_EQ(m.head_loads[0].l_z, c.head_l_z);
            EXPECT_EQ(m.head_loads[0].p_ze, c.head_p_ze);
            EXPECT_EQ(m.beam_loads[0].value_2, c.beam_value_2);
            EXPECT_EQ(m.beam_width_2, c.beam_width_2);
            EXPECT_EQ(m.load_introduction_length, c.load_introduction);
            EXPECT_EQ(m.perpendicular_on, c.perpendicular_count);
            ASSERT_EQ(m.perpendicular_count, c.perpendicular_count);
            // Without a row there is nothing to compare, so the row is looked at only when the
            // version has the table. Its height was added later still and stays 0 until version
            // 15.
            if (c.perpendicular_count) {
                EXPECT_STREQ(m.perpendicular_loads[0].name, "Anprall");
                EXPECT_EQ(m.perpendicular_loads[0].value, 2.5);
                EXPECT_EQ(m.perpendicular_loads[0].value_2, c.perpendicular_height);
            }
            EXPECT_EQ(m.lead_action, c.lead_action);
            EXPECT_EQ(m.slab_weight_on, c.slab_weight_on);
            EXPECT_EQ(m.slab_weight_kind, 2);
            EXPECT_EQ(m.slab_unit_weight, c.slab_unit_weight);
            EXPECT_EQ(m.parallel_on, c.parallel_count);
            ASSERT_EQ(m.parallel_count, c.parallel_count);
            if (c.parallel_count) {
                EXPECT_EQ(m.parallel_loads[0].value, 5.5);
                EXPECT_EQ(m.parallel_loads[0].value_2, 0.9);
            }
            const Print_Control_Block &p = m.print_control;
            EXPECT_EQ(p.extremization_protocol, c.extremization);
            EXPECT_EQ(p.per_metre, c.per_metre);
            EXPECT_EQ(m.load_pad_on, c.load_pad_on);
            EXPECT_EQ(m.pad_fk, c.pad_fk);
            EXPECT_EQ(m.beam_offset, c.beam_offset);
            EXPECT_EQ(m.beam_eccentricity, c.beam_eccentricity);
            EXPECT_EQ(p.wall_view, c.wall_view);
            EXPECT_EQ(p.view_scale, c.view_scale);
            EXPECT_EQ(p.annex_parameters, c.annex_parameters);
            EXPECT_EQ(p.standards, c.standards);
            EXPECT_EQ(p.at_mid_height, c.at_mid_height);
            if (c.remarks)
                EXPECT_STREQ(p.remarks, c.remarks);
            else
                EXPECT_EQ(p.remarks, nullptr);
            EXPECT_EQ(m.options->slab_full_bearing, c.slab_full_bearing);
            // Compares truth with truth, so a hint that appears for a version which should not
            // have it fails as well.
            EXPECT_EQ(Logged(WIND_HINT), c.wind_hint);
            EXPECT_EQ(Logged(PLANES_HINT), c.planes_hint);
            EXPECT_FALSE(Logged(READ_ERROR_TEXT));
        }
    }
}

// Files up to version 13 take the full-area option from the slab loads,
// unless the bearing is centred: then it is off whatever the block says.
TEST_F(ModelFile, CentredBearingTurnsTheFullAreaOptionOffInOldFiles)
{
    // Options block of version 11: full-area option (after the unit sizes)
    // and centred bearing (its last value) both set.
    std::string v13 = Fixture("v13.inp");
    // A lone " 0" occurs many times in the file, so the text before it is part of the pattern and
    // picks out the one switch meant.
    v13 = Replaced(v13, " 498 240 248\n 0\n", " 498 240 248\n 1\n");
    v13 = Replaced(v13, " 0 0 0\n 0\n 9 31000.5", " 0 0 0\n 1\n 9 31000.5");
    ASSERT_EQ(Read_Bytes(v13), 0) << Message_Log_Text();
    ASSERT_NE(m.options, nullptr);
    // Shows first that the change to the file took effect. Only then does the 0 below mean
    // something, as the unchanged version 13 file gives 1 there.
    EXPECT_EQ(m.options->centred_bearing, 1);
    EXPECT_EQ(m.options->slab_full_bearing, 0);
}

// Version 5 brings up both hints. The whole log is compared, so their order counts and no third
// message may be added.
TEST_F(ModelFile, HintsKeepTheirText)
{
    ASSERT_EQ(Read_Bytes(Fixture("v05.inp")), 0);
    EXPECT_EQ(Message_Log_Text(), "Hinweis zur Windlastermittlung:\n"
                                  "Zur korrekten Berechnung des Winddrucks/-sogs muss die belastete Teilfläche der "
                                  "Wandfläche entsprechen.\n"
                                  "Ist dies nicht der Fall, werden die Windlastparameter entsprechend geändert.\n"
                                  "Hinweis zur Schnittgrößenextremierung:\n"
                                  "Sind nur Lasten vorhanden, die vertikal und entweder senkrecht oder parallel zur "
                                  "Wand wirken,\n"
                                  "sollte die entsprechende Option im DIN-Fenster aktiviert werden.\n");
}

// Each spelling replaces the first storey height: "1.e1" gives 10, "-.5E+1" gives -5 and "425e-2"
// gives 4.25. The reader judges only the form of the number here, as a negative height is accepted
// too.
TEST_F(ModelFile, NumbersReadAsScanfTakesThem)
{
    const std::string v17 = Fixture("v17.inp");
    const struct {
        const char *token;
        double value;
    } numbers[] = {
        {"2", 2}, {"+2.75", 2.75}, {"1.e1", 10}, {"-.5E+1", -5}, {"425e-2", 4.25}, {"0000000000000000000003", 3},
    };
    for (const auto &n : numbers) {
        SCOPED_TRACE(n.token);
        Reset();
        ASSERT_EQ(Read_Bytes(Replaced(v17, " 2.5 3.0", std::string(" ") + n.token + " 3.0")), 0);
        EXPECT_EQ(m.storey_height[0], n.value);
        // The next number must still be 3.0, which shows that the token was consumed whole and the
        // reader did not lose its place.
        EXPECT_EQ(m.storey_height[1], 3.0);
    }
}

// --- Damaged files ----------------------------------------------------------

TEST_F(ModelFile, RefusedFiles)
{
    // Each case changes one item of a file that reads without error, so the refusal can only come
    // from that item.
    const std::string v17 = Fixture("v17.inp");
    ASSERT_FALSE(v17.empty());
    const std::string long_token(5000, '7');
    // Several cases sit right at a border. 4294967313 is 2^32 + 17 and would pass as version 17 if
    // cut to 32 bits. A remark length of 17 asks for one byte more than the 15 characters and the
    // final line feed supply. Texts with a NUL need the explicit length 7, or the string would end
    // at the NUL.
    struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"version 18", Replaced(v17, " 17\n", " 18\n")},
        {"version -1", Replaced(v17, " 17\n", " -1\n")},
        {"version too long for an int", Replaced(v17, " 17\n", " 4294967313\n")},
        {"5000-digit number", Replaced(v17, " 2.5 3.0", " " + long_token + " 3.0")},
        {"5000-character name", Replaced(v17, "Decke_j", std::string(5000, 'x'))},
        {"20-character name", Replaced(v17, "Decke_j", std::string(20, 'x'))},
        {"letters for a number", Replaced(v17, " 2.5 3.0", " zwei 3.0")},
        {"number beyond a double", Replaced(v17, " 2.5 3.0", " 1e999 3.0")},
        // What printf writes for values that are not finite is damage here:
        // no editor lets a wall value be one.
        {"nan for a number", Replaced(v17, " 2.5 3.0", " nan 3.0")},
        {"inf for a number", Replaced(v17, " 2.5 3.0", " inf 3.0")},
        {"-inf for a number", Replaced(v17, " 2.5 3.0", " -inf 3.0")},
        {"-nan for a number", Replaced(v17, " 2.5 3.0", " -nan 3.0")},
        {"options value inf", Replaced(v17, " 0 27\n 1 7 5 1\n 1.250000", " 0 27\n 1 7 5 1\n inf")},
        {"options number beyond an int", Replaced(v17, " 0 27\n 1 7 5 1", " 0 27\n 1 7777777777 5 1")},
        {"slab count 31", Replaced(v17, " 2\n Decke_j", " 31\n Decke_j")},
        {"slab count -1", Replaced(v17, " 2\n Decke_j", " -1\n Decke_j")},
        {"head count 31", Replaced(v17, " 1\n Kopf", " 31\n Kopf")},
        {"beam count -1", Replaced(v17, " 2 1\n Traeger", " 2 -1\n Traeger")},
        {"perpendicular count 31", Replaced(v17, " 1 1\n Anprall", " 1 31\n Anprall")},
        {"parallel count -1", Replaced(v17, " 1 1\n Schub", " 1 -1\n Schub")},
        {"remark length 2^31-1", Replaced(v17, " 15 Zeile", " 2147483647 Zeile")},
        {"remark length 100001", Replaced(v17, " 15 Zeile", " 100001 Zeile")},
        {"remark length -1", Replaced(v17, " 15 Zeile", " -1 Zeile")},
        {"remark longer than the file", Replaced(v17, " 15 Zeile", " 17 Zeile")},
        {"NUL in the remark", Replaced(v17, "Zeile~1", std::string("Zei\0e~1", 7))},
        {"NUL ending the remark", Replaced(v17, "Zeile_2", std::string("Zeile_\0", 7))},
        {"newer options block", Replaced(v17, " 0 27\n", " 0 28\n")},
        {"no #WINDSHEET line", Replaced(v17, "#WINDSHEET", "#WINDBLATT")},
    };
    for (int batch = 0; batch <= 1; batch++) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (batch ? " batch" : " interactive"));
            Reset();
            Set_Batch_Run(batch);
            m.norm_choice = 7;  // item 22 not read leaves it
            EXPECT_EQ(Read_Bytes(c.bytes), 1);
            // The box is left out in batch runs only.
            EXPECT_EQ(Logged(READ_ERROR_TEXT), batch == 0) << Message_Log_Text();
            // Even after a refusal the count must lie within the table, so that code which loops
            // over the rows stays inside the array.
            EXPECT_LE(m.slab_load_count, WALL_LOAD_ROWS);
            EXPECT_GE(m.slab_load_count, 0);
            // A remark that was refused halfway must not remain in the model, neither in part nor
            // as an unfilled buffer.
            EXPECT_EQ(m.print_control.remarks, nullptr);
        }
    }
    // Without the block the reader stops at item 22, after the tables.
    Reset();
    m.norm_choice = 7;
    EXPECT_EQ(Read_Bytes(Replaced(v17, "#WINDSHEET", "#WINDBLATT")), 1);
    EXPECT_EQ(m.norm_choice, 7);
    // What was read before the stop stays in the model; the reader does not undo it. A caller must
    // go by the result 1 and not by the contents.
    EXPECT_EQ(m.parallel_count, 1);
    EXPECT_EQ(m.options, nullptr);
}


// A refused file names the line it stopped at, in the box and for the
// batch run's message.
TEST_F(ModelFile, RefusedFilesNameTheirLine)
{
    const std::string v17 = Fixture("v17.inp");
    ASSERT_FALSE(v17.empty());
    struct {
        const char *what;
        std::string bytes;
        // Counted from 1, with each line feed beginning a new line. By the file layout the first
        // slab row follows six lines, hence 7. The second line of the remark gives 49 after 48, so
        // line feeds inside the remark count as well.
        int line;
    } cases[] = {
        {"20-character name in line 7", Replaced(v17, "Decke_j", std::string(20, 'x')), 7},
        {"NUL in the remark's first line", Replaced(v17, "Zeile~1", std::string("Zei\0e~1", 7)), 48},
        {"NUL in the remark's second line", Replaced(v17, "Zeile_2", std::string("Zei\0e_2", 7)), 49},
        {"version 18", Replaced(v17, " 17\n", " 18\n"), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Set_Batch_Run(0);
        EXPECT_EQ(Read_Bytes(c.bytes), 1);
        // Asked after the reader has returned and the file is closed, so the number must outlast
        // the reading.
        EXPECT_EQ(Model_File_Damage_Line(), c.line);
        EXPECT_TRUE(Logged(READ_ERROR_TEXT)) << Message_Log_Text();
        EXPECT_TRUE(Logged(("Modelldatei, Zeile " + std::to_string(c.line)).c_str())) << Message_Log_Text();
    }
    Reset();
    EXPECT_EQ(Read_Bytes(v17), 0);
    // 0 stands for no damage, which is free for this use because the lines start at 1.
    EXPECT_EQ(Model_File_Damage_Line(), 0);
}
TEST_F(ModelFile, EveryCutOfAFileIsRefused)
{
    Init_Wall_Model(&m);
    // Eleven characters and the terminating zero.
    m.print_control.remarks = static_cast<char *>(std::malloc(12));
    std::strcpy(m.print_control.remarks, "Bemerkung 1");
    int result = -1;
    const std::string bytes = Written(&m, &result);
    ASSERT_EQ(result, 0);
    // Pins the end of the file on which the loop bound rests: the remark comes last and is
    // followed by exactly one line feed.
    ASSERT_EQ(bytes.substr(bytes.size() - 16), " 11 Bemerkung~1\n");
    // Only the final line feed may go: the remark's last character ends the
    // data.
    for (size_t length = 0; length + 1 < bytes.size(); length++) {
        Reset();
        // Alternates between interactive and batch reading, so both ways of refusing are covered
        // without reading every cut twice.
        Set_Batch_Run(length % 2);
        // Stops at the first cut that is accepted and names its length, instead of reporting a
        // long row of failures from one cause.
        ASSERT_EQ(Read_Bytes(bytes.substr(0, length)), 1) << "cut at " << length;
    }
    Reset();
    // The stated length of 11 is already satisfied without the closing line feed, so this one cut
    // has to be accepted.
    EXPECT_EQ(Read_Bytes(bytes.substr(0, bytes.size() - 1)), 0);
    EXPECT_STREQ(m.print_control.remarks, "Bemerkung 1");

    // The same with rows in every table and a version-27 options block:
    // every cut through a row, the wind block or the options block.
    const std::string v17 = Fixture("v17.inp");
    // Again the condition for the loop: the last remark character stands directly before the final
    // line feed, so every shorter cut loses data.
    ASSERT_EQ(v17.substr(v17.size() - 9), "\nZeile_2\n");
    for (size_t length = 0; length + 1 < v17.size(); length++) {
        Reset();
        // Batch only: no box is logged for the many refusals, and the result alone is checked.
        Set_Batch_Run(1);
        ASSERT_EQ(Read_Bytes(v17.substr(0, length)), 1) << "cut at " << length;
    }
}

}  // namespace
