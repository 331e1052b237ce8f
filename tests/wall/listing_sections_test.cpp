// The section writers of the results listing on small hand-made results:
// the utilisation text, the load-case legend, the check tables' choices of
// tables (buckling decided per table, partial-area and eccentricity margins
// popped, the centric eccentricity table), the shear texts of the two
// codes, the blocks of the checks by location (failure marks, the centric
// layout, switches off), the conclusion's faults and hints, the internal
// forces by load source, the basis, factors and minimum load of the results
// listing, and the limits of the preconditions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "tests/wall/listing_test_util.h"
#include "wall/listing/check_tables.h"
#include "wall/listing/conclusion_listing.h"
#include "wall/listing/internal_forces_listing.h"
#include "wall/listing/listing_text.h"
#include "wall/forces/load_factors.h"
#include "wall/listing/location_checks.h"
#include "wall/listing/preconditions_listing.h"
#include "wall/listing/results_listing.h"
#include "wall/model/wall_model.h"

using listing_test::Count;
using test_support::Written_Bytes;

namespace {

bool Ends_With(const std::string &s, const std::string &tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class ListingSections : public ::testing::Test {
protected:
    Wall_Model &w = The_Wall_Model;
    void SetUp() override
    {
        listing_test::Set_Up_Job("listing_sections");
        Default_Wall_Model(&w);
        std::memset(static_cast<void *>(&w.result_status), 0, Wall_Results_Bytes(&w));
        Masonry_Design_Options &o = *w.options;
        o.check_compression = o.check_buckling = o.check_shear = o.check_partial_area = 0;
        o.check_planned_eccentricity = o.check_minimum_load = o.combined_check = 0;
        o.load_planes = 0;
        w.print_control.with_infos = 1;
    }
    void TearDown() override { listing_test::Reset_Modules(); }
};

TEST_F(ListingSections, UtilisationTextAndLoadCaseLegend)
{
    EXPECT_STREQ(Utilisation_Text(0.0005), "  --- ");
    EXPECT_STREQ(Utilisation_Text(-0.2), "  --- ");
    EXPECT_STREQ(Utilisation_Text(0.64567), " 0.646");
    EXPECT_STREQ(Utilisation_Text(1.0), " 1.000");
    // The ultimate form carries one more line per plane: the rows with the
    // least normal force beside the moment (31..42).
    EXPECT_EQ(Load_Case_Legend_Lines(0, 0), 6);
    EXPECT_EQ(Load_Case_Legend_Lines(1, 0), 3);
    EXPECT_EQ(Load_Case_Legend_Lines(2, 0), 3);
    EXPECT_EQ(Load_Case_Legend_Lines(0, 1), 4);
    EXPECT_EQ(Load_Case_Legend_Lines(1, 1), 2);
    EXPECT_EQ(Load_Case_Legend_Lines(2, 1), 2);
    const std::string perpendicular = Written_Bytes([](FILE *f) { Load_Case_Legend(f, 1, 0, 0); });
    EXPECT_EQ(perpendicular,
              "  LF 1,2,3: max M╬\\s╬r + N (oben,unten,mittig),  LF 4,5,6: min M╬\\s╬r + N (oben,unten,mittig),"
              "  LF 7,8,9: max N + M (oben,unten,mittig)\n"
              "  LF 10,11,12: min N + M (oben,unten,mittig),  LF 13,14,15: aus max V╬\\s╬r (oben,unten,mittig),"
              "  LF 25,26,27: aus min V╬\\s╬r (oben,unten,mittig)\n"
              "  LF 31,32,33: max M╬\\s╬r + min N (oben,unten,mittig),"
              "  LF 34,35,36: min M╬\\s╬r + min N (oben,unten,mittig)\n");
    const std::string in_plane = Written_Bytes([](FILE *f) { Load_Case_Legend(f, 2, 0, 0); });
    EXPECT_TRUE(Ends_With(in_plane, "\n  LF 37,38,39: max M╬\\p╬r + min N (oben,unten,mittig),"
                                    "  LF 40,41,42: min M╬\\p╬r + min N (oben,unten,mittig)\n"))
        << in_plane;
    EXPECT_EQ(Count(in_plane, "+ min N"), 2);
    const std::string free_standing = Written_Bytes([](FILE *f) { Load_Case_Legend(f, 2, 1, 0); });
    EXPECT_EQ(Count(free_standing, "(oben,unten)"), 8);
    EXPECT_EQ(Count(free_standing, "mittig"), 0);
    const std::string both_sls = Written_Bytes([](FILE *f) { Load_Case_Legend(f, 0, 0, 1); });
    // The legend of both planes ends with its last group, no "," after it.
    EXPECT_TRUE(Ends_With(both_sls, "\n  LF 28,29: aus min V╬\\p╬r (oben,unten)\n")) << both_sls;
    EXPECT_EQ(Count(both_sls, "+ min N"), 0);
    const std::string both = Written_Bytes([](FILE *f) { Load_Case_Legend(f, 0, 0, 0); });
    EXPECT_TRUE(Ends_With(both, ",  LF 40,41,42: min M╬\\p╬r + min N (oben,unten,mittig)\n")) << both;
}

TEST_F(ListingSections, BucklingTablesAreDecidedOnTheirOwnRows)
{
    w.options->check_buckling = 1;
    w.buckling_table_count = 2;
    for (int k = 0; k < 2; k++) {
        Wall_Buckling_Row &r = w.buckling_table[k];
        r.buck_n_ed = 100.0;
        r.buck_m_perp = 2.0;           // moments perpendicular in every row
        r.buck_m_inplane = k ? 5.0 : 0.0;
        r.phim_perp = 0.8;
        r.buck_u_perp = 0.1;
        r.flags = 0x2;
        r.gamma_m = 1.5;
    }
    std::string l = Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); });
    EXPECT_EQ(Count(l, " senkrecht zur Wandebene\n"), 1);
    EXPECT_EQ(Count(l, " parallel zur Wandebene\n"), 1);
    EXPECT_EQ(Count(l, "Knicken in zwei Richtungen"), 0);
    w.buckling_table[1].buck_m_inplane = 0.0;
    l = Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); });
    EXPECT_EQ(Count(l, " parallel zur Wandebene\n"), 0);
    // The perpendicular row: label "m" of a held wall, number 1, e_m in cm.
    w.buckling_table[0].em_perp = 0.0325;
    w.buckling_table[0].buck_nrd_perp = 900.0;
    l = Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); });
    EXPECT_NE(l.find(" ╬sm╬r 1    100.00    2.00  3.25  0.80   900.00 0.100 \n"), std::string::npos);
    // With the slenderness exceeded only the caption and one line.
    w.result_status = 0x40;
    l = Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); });
    EXPECT_EQ(Count(l, "╬HSchlankheit ┼ überschritten  ê  Nachweis nicht zulässig\n"), 1);
    EXPECT_EQ(Count(l, "senkrecht"), 0);
}

TEST_F(ListingSections, PartialAreaTablesPopTheirMargins)
{
    w.options->check_partial_area = 1;
    w.support_kind = 1;
    w.beam_kind = 1;
    w.partial_area.girder[0] = {50.0, 1.2, 1.3, 2.0, 0.6};
    w.partial_area.gamma_m = 1.5;
    std::string l = Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); });
    EXPECT_EQ(Count(l, "#RBL_pushMargins"), 1);
    EXPECT_EQ(Count(l, "#RBL_popMargins"), 1);
    // Popped right after the table, before its legend.
    EXPECT_LT(l.find("#RBL_popMargins"), l.find("  maximale Bemessungslast"));
    EXPECT_NE(l.find("   1    50.00  1.20  1.30  2.00 0.600 \n"), std::string::npos);
    EXPECT_NE(l.find("normale Bemessungssituation (└╬\\M╬r = 1.50)\n"), std::string::npos);
    // Two girders: the second table beside the first, then one pop.
    w.beam_kind = 3;
    w.partial_area.girder[1] = {40.0, 1.0, 1.3, 2.0, 0.5};
    l = Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); });
    EXPECT_EQ(Count(l, "#RBL_popMargins"), 1);
    EXPECT_EQ(Count(l, "#RBL_setMarginsChar"), 1);
    // A free-standing wall: nothing, whatever the values.
    w.support_kind = 0;
    EXPECT_EQ(Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); }), "");
}

TEST_F(ListingSections, CentricEccentricityTableStandsAlone)
{
    w.options->check_planned_eccentricity = 1;
    w.derived.calc_length = 2.0;
    w.derived.calc_thickness = 24.0;
    w.sls_table_count = 2;
    w.sls_table[0].n_k = w.sls_table[0].n_inplane = 80.0;
    w.sls_table[1].n_k = w.sls_table[1].n_inplane = 70.0;
    const std::string l = Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); });
    // 200 - 0.001 > 24: the perpendicular table alone, between flags 640 and 896.
    EXPECT_EQ(Count(l, " senkrecht zur Wandebene\n"), 1);
    EXPECT_EQ(Count(l, " parallel zur Wandebene\n"), 0);
    const size_t table = l.find(" senkrecht zur Wandebene\n");
    EXPECT_LT(l.find("#RBL_setFlags 0x280"), table);
    EXPECT_LT(table, l.find("#RBL_popMargins"));
    EXPECT_LT(l.find("#RBL_popMargins"), l.find("#RBL_setFlags 0x380"));
    EXPECT_NE(l.find(" ╬so╬r 1     80.00    0.00  0.00  ---  \n"), std::string::npos);
    EXPECT_NE(l.find("#SHOWTABLE\n0 0 5\n"), std::string::npos);   // 1 + 4 legend lines
}

TEST_F(ListingSections, ShearLegendNamesTheFactorOfTheCode)
{
    w.options->check_shear = 1;
    w.shear_table_count = 1;
    w.shear_table[0].shear_n_ed = 100.0;
    w.shear_table[0].shear_v_perp = 5.0;
    w.shear_table[0].shear_u_perp = 0.1;
    std::string l = Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); });
    EXPECT_EQ(Count(l, "  Schubtragfähigkeitsbeiwert ║╬\\s╬r;  Bemessungswert der zugehörigen"), 1);
    EXPECT_EQ(Count(l, "(Scheibenschub)"), 0);
    w.norm_choice = 1;
    l = Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); });
    EXPECT_EQ(Count(l, "  rechnerische Wanddicke bzw. -länge ║╬\\s╬r;"), 1);
}

// --- checks by location ------------------------------------------------------

class LocationChecks : public ListingSections {
protected:
    void Compression_Row(int k, double n, double m_perp, double u, uint32_t flags)
    {
        Wall_Compression_Row &r = w.compression_table[k];
        r.n_ed = n;
        r.m_perp_ed = m_perp;
        r.e_perp = 0.012;
        r.phi_perp = 0.9;
        r.nrd_perp = u > 0 ? n / u : 0.0;
        r.u_perp = u;
        r.gamma_m = 1.5;
        r.flags = static_cast<int32_t>(flags);
        std::strcpy(r.perp_text, "ok");
    }
    void SetUp() override
    {
        ListingSections::SetUp();
        w.options->check_compression = 1;
        w.compression_table_count = 3;
        w.print_control.at_head = w.print_control.at_foot = w.print_control.at_mid_height = 1;
    }
};

TEST_F(LocationChecks, UtilisationOfOnePassesAboveOneFails)
{
    Compression_Row(0, 100.0, 2.0, 1.0, 0x2);
    Compression_Row(1, 100.0, 2.0, 1.2, 0x3);
    Compression_Row(2, 100.0, 2.0, 0.5, 0x2);
    const std::string l = Written_Bytes([&](FILE *f) { List_Checks_By_Location(f, w); });
    // N_Rd = N_Ed at the head in single precision: "≥", and no mark at 1.
    EXPECT_NE(l.find(" aufnehmbare Kraft N╬\\Rd╬r = 100.00 kN  ≥  N╬\\Ed╬r = 100.00 kN\n"), std::string::npos);
    EXPECT_NE(l.find(" Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = 1.000, ok\n"), std::string::npos);
    EXPECT_NE(l.find(" Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = 1.200, ok, ╬HFehler !!╬r\n"), std::string::npos);
    EXPECT_EQ(Count(l, "Nachweise am Wandkopf\n"), 1);
    EXPECT_EQ(Count(l, "Nachweise am Wandfuß\n"), 1);
    EXPECT_EQ(Count(l, "Nachweise in Wandmitte\n"), 1);
    // The listing leaves the calculation's maximum as it was.
    EXPECT_EQ(w.res_max_utilisation, 0.0);
}

TEST_F(LocationChecks, CentricLayoutWithoutMomentsAndUtilisations)
{
    for (int k = 0; k < 3; k++)
        Compression_Row(k, 100.0 + k, 0.0, 0.0, 0x2);
    const std::string l = Written_Bytes([&](FILE *f) { List_Checks_By_Location(f, w); });
    EXPECT_EQ(Count(l, " minimale Lastausmitte e╬\\o╬r = 1.20 cm\n"), 1);
    EXPECT_EQ(Count(l, " maßgebende Schnittgrößenkombination N╬\\Ed╬r = 102.00 kN  M╬\\Ed╬r = 0\n"), 1);
    // The centric layout's tail has a blank of its own.
    EXPECT_EQ(Count(l, " im Grenzzustand der Tragfähigkeit für die normale  Bemessungssituation (└╬\\M╬r = 1.50)\n"),
              3);
    EXPECT_EQ(Count(l, "Nachweisergebnis"), 0);
}

TEST_F(LocationChecks, FailedRowTakesTheDoubleBendingPart)
{
    w.compression_table_count = 9;   // three head rows: 0, 3, 6
    const double u_biaxial[3] = {0.5, 0.3, 0.2};
    for (int i = 0; i < 3; i++) {
        Compression_Row(3 * i, 100.0, 2.0, 0.2, i == 1 ? 0x3 : 0x2);
        Wall_Compression_Row &r = w.compression_table[3 * i];
        r.m_inplane_ed = 1.0;
        r.u_biaxial = u_biaxial[i];
        r.nrd_biaxial = 100.0 / u_biaxial[i];
    }
    w.print_control.at_foot = w.print_control.at_mid_height = 0;
    const std::string l = Written_Bytes([&](FILE *f) { List_Checks_By_Location(f, w); });
    const size_t part = l.find(" ╬SDoppelbiegung\n");
    ASSERT_NE(part, std::string::npos);
    // The failed row (0.3) holds the part against the later 0.2.
    EXPECT_NE(l.find(" Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = 0.300", part), std::string::npos);
    EXPECT_NE(l.find(" ╬HNachweis nicht erbracht !!\n", part), std::string::npos);
}

TEST_F(LocationChecks, NothingWithTheLocationsSwitchedOff)
{
    Compression_Row(0, 100.0, 2.0, 0.3, 0x2);
    w.print_control.at_head = w.print_control.at_foot = w.print_control.at_mid_height = 0;
    EXPECT_EQ(Written_Bytes([&](FILE *f) { List_Checks_By_Location(f, w); }), "");
}

// --- conclusion ----------------------------------------------------------------

TEST_F(ListingSections, ConclusionFaultsAndHints)
{
    w.result_status = 0x1;
    w.result_detail = 0x40 | 0x80 | 0x8000;
    std::string l = Written_Bytes([&](FILE *f) { List_Conclusion(f, w); });
    EXPECT_NE(l.find(" ╬{╬R1280} Drucknachweis: - Schnittgrößen - Ausmitte - \n"), std::string::npos);
    EXPECT_NE(l.find(" ╬{╬R1280} Schubnachweis: - Schnittgrößen - \n"), std::string::npos);
    w.print_control.with_infos = 0;
    l = Written_Bytes([&](FILE *f) { List_Conclusion(f, w); });
    EXPECT_EQ(Count(l, "Drucknachweis"), 0);
    EXPECT_EQ(Count(l, " ╬HFehler bei der Bemessung \n"), 1);
    // Under a failure too the line gives the largest listed utilisation
    // (no table here holds one), over the checks that could be made.
    EXPECT_EQ(Count(l, "Maximale"), 1);
    EXPECT_EQ(Count(l, " Maximale Ausnutzung der geführten Nachweise U╬\\max╬r = 0.000 \n"), 1);
    // A wall calculated for one plane only gets its hint.
    w.result_status = 0;
    w.result_detail = 0;
    w.res_max_utilisation = 0.4567;
    w.options->load_planes = 1;
    w.options->slab_full_bearing = 0;
    l = Written_Bytes([&](FILE *f) { List_Conclusion(f, w); });
    EXPECT_NE(l.find(" Maximale Ausnutzung U╬\\max╬r = 0.457 \n"), std::string::npos);
    EXPECT_NE(l.find(" ╬HBeachte:\n"), std::string::npos);
    EXPECT_NE(l.find(" Die Berechnung wurde senkrecht zur Wandebene durchgeführt, \n"), std::string::npos);
    EXPECT_TRUE(Ends_With(l, "! \n ╬{╬R1792}\n#END_OF_TEXT\n"));
}

TEST_F(ListingSections, ConclusionBearingDepthUnderNationalRules)
{
    w.norm_choice = 1;
    ASSERT_NE(Get_EC6_Params(), nullptr);
    ASSERT_NE(Get_EC6_Params()->national_rules, 0);   // "Deutschland"
    w.options->slab_full_bearing = 1;
    w.options->check_buckling = 0;
    // d_w = 17.5 cm: 10 cm; d_w = 24 cm: 24/3 + 4 = 12 cm.
    w.res_thickness = 17.5;
    EXPECT_EQ(Count(Written_Bytes([&](FILE *f) { List_Conclusion(f, w); }),
                    " Stahlbetondecke: Mindestauflagertiefe a = 10.0 cm ! \n"),
              1);
    w.res_thickness = 24.0;
    EXPECT_EQ(Count(Written_Bytes([&](FILE *f) { List_Conclusion(f, w); }),
                    " Stahlbetondecke: Mindestauflagertiefe a = 12.0 cm ! \n"),
              1);
    // The buckling-length hint: a = 2/3 x 17.5 = 11.67 cm.
    w.res_thickness = 17.5;
    w.options->check_buckling = 1;
    w.result_status = 0x20;
    w.res_support_used = 1;
    w.res_height_used = 2.5;
    w.res_buckling_height = 1.875;
    EXPECT_EQ(Count(Written_Bytes([&](FILE *f) { List_Conclusion(f, w); }),
                    " Stahlbetondecke: Mindestauflagertiefe zur Berechnung der Knicklänge a = 11.7 cm ! \n"),
              1);
}

// --- internal forces -------------------------------------------------------------

TEST_F(ListingSections, InternalForcesBySource)
{
    Extreme_Record e;
    std::memset(&e, 0, sizeof e);
    w.support_kind = 1;
    w.slab_load_count = 1;
    w.slab_weight_on = 0;
    w.beam_kind = 1;
    w.head_load_count = 0;
    w.wall_weight_on = w.wind_on = w.perpendicular_on = w.parallel_on = 0;
    e.value[0] = 40.0, e.value[1] = 30.0, e.value[2] = 45.0, e.value[3] = 35.0;   // A_o, A_u
    e.value[12] = 50.0, e.value[13] = 20.0;                                        // N
    e.value[128] = 10.0;                                                           // beam N_o
    e.value[134] = e.value[136] = 1.5, e.value[135] = e.value[137] = -1.0;         // M_o = M_u
    std::string l = Written_Bytes([&](FILE *f) { List_Internal_Forces(f, w, e, 1, 1); });
    EXPECT_NE(l.find("  min. / max. Auflagerkräfte oben  min A╬\\o╬r = 30.00 kN/m  /  max A╬\\o╬r = 40.00 kN/m\n"),
              std::string::npos);
    EXPECT_EQ(Count(l, "Normalkräfte         min N╬\\o,m,u"), 0);
    // Equal head and foot moments: one line, subscript o,m,u.
    EXPECT_NE(l.find("min M╬\\o,m,u╬r = -1.00 kNm/m  /  max M╬\\o,m,u╬r = 1.50 kNm/m\n"), std::string::npos);
    l = Written_Bytes([&](FILE *f) { List_Internal_Forces(f, w, e, 1, 0); });
    EXPECT_NE(l.find("min N╬\\o,m,u╬r = 20.00 kN/m  /  max N╬\\o,m,u╬r = 50.00 kN/m\n"), std::string::npos);
    // A free-standing wall: no slab restraint, parapet loads, "o,u".
    w.perpendicular_on = 1;
    w.head_load_count = 1;
    e.value[62] = 12.0;
    l = Written_Bytes([&](FILE *f) { List_Internal_Forces(f, w, e, 0, 0); });
    EXPECT_EQ(Count(l, "Deckeneinspannung"), 0);
    EXPECT_EQ(Count(l, " ╬Haus Brüstungslasten:\n"), 1);
    EXPECT_NE(l.find("min N╬\\o,u╬r = 0.00 kN/m  /  max N╬\\o,u╬r = 12.00 kN/m\n"), std::string::npos);
    // A magnitude of exactly 0.001 counts as zero.
    w.perpendicular_on = 0;
    w.head_load_count = 0;
    w.beam_kind = 0;
    w.wind_on = 1;
    w.wind_mode_transverse = w.wind_mode_longitudinal = 0;
    std::memset(&e, 0, sizeof e);
    e.value[100] = 0.001;
    EXPECT_EQ(Written_Bytes([&](FILE *f) { List_Internal_Forces(f, w, e, 0, 0); }), " ╬Haus Wind:\n");
}

// --- results listing ---------------------------------------------------------------

TEST_F(ListingSections, BasisFactorsAndMinimumLoad)
{
    Masonry_Design_Options &o = *w.options;
    o.check_compression = 1;
    o.check_minimum_load = 1;
    w.print_control.per_metre = 0;
    w.print_control.check_tables = 1;
    w.print_control.extreme_check_results = 0;
    w.print_control.conclusion = 0;
    w.print_control.preconditions = 0;
    w.derived.calc_length = 2.5;
    Clear_Factor_Use_Flags();
    Factor_Use_Flags.variable_used = 1;
    Factor_Use_Flags.category_used[0] = 1;
    w.lead_action = 0;
    w.min_load.gamma_m = 1.5;
    const std::string l = Written_Bytes([&](FILE *f) { List_Design_Results(f, &w); });
    EXPECT_NE(l.find("Die Bemessungsergebnisse beziehen sich auf eine Wandlänge von 2.500 m.\n"), std::string::npos);
    EXPECT_NE(l.find("  für Kategorie A/B:  ╕╬\\0╬r = 0.70  ╕╬\\1╬r = 0.50  ╕╬\\2╬r = 0.30\n"), std::string::npos);
    // One category: no lead-action line, even for the lead action.
    EXPECT_EQ(Count(l, "Leiteinwirkung"), 0);
    EXPECT_EQ(Count(l, " Bemessungslast der Windlast w╬\\Ed╬r = 0  ê  Nachweis entfällt\n"), 1);
    // Both switches off: no check table and no minimum load.
    w.print_control.check_tables = 0;
    const std::string off = Written_Bytes([&](FILE *f) { List_Design_Results(f, &w); });
    EXPECT_EQ(Count(off, "Mindestauflast"), 0);
}

TEST_F(ListingSections, EcSixWithoutNationalRulesListsNoPlannedEccentricity)
{
    w.norm_choice = 1;
    EC6_Record *ec6 = Get_EC6_Params();
    ASSERT_NE(ec6, nullptr);
    ec6->national_rules = 0;
    w.options->check_planned_eccentricity = 1;
    w.options->permanent_unfavourable = 1;
    w.sls_table_count = 1;
    w.sls_table[0].n_k = 50.0;
    w.sls_table[0].m_k = 1.0;
    w.print_control.extreme_design_values = 1;
    w.print_control.check_tables = 1;
    const std::string l = Written_Bytes([&](FILE *f) { List_Design_Results(f, &w); });
    EXPECT_EQ(Count(l, "GZG"), 0);
    EXPECT_EQ(Count(l, "Begrenzung der planmäßigen Exzentrizitäten"), 0);
    // The model keeps the user's switches.
    EXPECT_EQ(w.options->check_planned_eccentricity, 1);
    EXPECT_EQ(w.options->permanent_unfavourable, 1);
}

// --- preconditions -----------------------------------------------------------------

// The material lines name the design situation whose gamma_M and zeta they
// show: that of the governing rows (an accidental run governing: gamma_M
// 1.3, zeta 1.0 of DIN 1053-100), or the one the options fix.
TEST_F(ListingSections, PreconditionsNameTheSituationOfTheMaterial)
{
    w.compression_table_count = 1;
    struct Case {
        int gamma_situation;
        uint32_t row_flags;
        const char *line;
    } cases[] = {
        {0, 0x2, " Materialparameter für die normale Bemessungssituation\n"},
        {0, 0x4, " Materialparameter für die außergewöhnliche Bemessungssituation\n"},
        {0, 0x8, " Materialparameter für die Erdbeben-Bemessungssituation\n"},
        {1, 0x2, " Materialparameter für die außergewöhnliche Bemessungssituation\n"},
        {2, 0x2, " Materialparameter für die Erdbeben-Bemessungssituation\n"},
        {3, 0x4, " Materialparameter für die außergewöhnliche Bemessungssituation\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        w.options->gamma_situation = c.gamma_situation;
        w.compression_table[0].flags = static_cast<int32_t>(c.row_flags);
        const std::string l = Written_Bytes([&](FILE *f) { List_Preconditions(f, w); });
        EXPECT_EQ(Count(l, " Materialparameter für die "), 1);
        EXPECT_NE(l.find(c.line), std::string::npos) << l;
    }
}

TEST_F(ListingSections, PreconditionLimits)
{
    w.print_control.with_infos = 0;
    w.result_checks = 0x400 | 0x200;
    w.res_support_used = 1;
    w.support_kind = 1;
    w.res_height_used = 2.8;
    w.res_thickness = 24.0;   // limit 0.12 x 24 = 2.88 m
    std::string l = Written_Bytes([&](FILE *f) { List_Preconditions(f, w); });
    EXPECT_NE(l.find(" Lichte Höhe der Außenwand h╬\\w╬r ≤ 2.88 m, ok\n"), std::string::npos);
    w.res_thickness = 23.9;   // 2.75 m
    l = Written_Bytes([&](FILE *f) { List_Preconditions(f, w); });
    EXPECT_NE(l.find(" > 2.75 m  ê  ╬Hnicht zulässig !!\n"), std::string::npos);
    // Exactly 17.5 cm and exactly 2 m: "≤".
    w.res_thickness = 17.5;
    w.res_length_used = 2.0;
    l = Written_Bytes([&](FILE *f) { List_Preconditions(f, w); });
    EXPECT_NE(l.find("  Wanddicke d╬\\w╬r = 175 mm  ≤  175 mm\n"), std::string::npos);
    EXPECT_NE(l.find("  Wandbreite l╬\\w╬r = 2.000 m  ≤  2 m\n"), std::string::npos);
    EXPECT_NE(l.find("  Voraussetzungen nicht erfüllt  ê  Nachweis nicht erforderlich\n"), std::string::npos);
    // A three-sided wall beyond its length limit: 15.0 d_w.
    w.result_checks = 0;
    w.result_status = 0x800;
    w.support_kind = 2;
    l = Written_Bytes([&](FILE *f) { List_Preconditions(f, w); });
    EXPECT_NE(l.find(" dreiseitig gehaltene Wand mit l╬\\w╬r > 15.0╬/.╬rd╬\\w╬r  ê  ╬HBerechnung einer zweiseitig "
                     "gehaltenen Wand mit l╬\\w╬r╬H = 2.000 m\n"),
              std::string::npos);
}

}  // namespace
