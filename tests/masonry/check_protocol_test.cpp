// The protocol lines of the check engine on hand-worked walls: the
// compression, buckling and shear blocks that Do_Masonry_Checks writes into
// a listing stream, under DIN 1053-100 and EC 6 with national rules.  The
// expected lines carry the values worked out by hand in the comments (the
// walls of check_engine_test.cpp), and the engine's stored results are
// checked against the same numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "masonry/check_engine.h"
#include "masonry/check_record.h"
#include "material/masonry_material.h"
#include "tests/hand_forces.h"
#include "wall/extremes.h"

namespace {

using test_support::Set_By_Location;

class CheckProtocol : public ::testing::Test {
protected:
    std::unique_ptr<Masonry_Check_Record> rec{new Masonry_Check_Record{}};

    void SetUp() override
    {
        Reset_Masonry_Options_Module();
        Reset_Masonry_Norm_Selection();
        ASSERT_EQ(Init_Masonry_Check(rec.get()), 0);
    }
    void TearDown() override
    {
        Free_Check_Options(rec.get());
        Reset_Masonry_Norm_Selection();
        Reset_Annex_State_For_Tests();
        Reset_Masonry_Options_Module();
    }

    void Use_Norm(bool ec6)
    {
        rec->norm = ec6 ? 1 : 0;
        if (!ec6) {
            Select_Masonry_Norm(9);
            return;
        }
        testing::internal::CaptureStderr();   // the annex files are not installed here
        EC6_Record *params = Get_EC6_Params();
        testing::internal::GetCapturedStderr();
        Preset_EC6_National_Params(params);
        Select_Masonry_Norm(22);
    }

    void Wall(int support, double d_cm, double h, double l)
    {
        rec->support_kind = support;
        rec->wall_thickness = d_cm;
        rec->clear_height = h;
        rec->wall_length = l;
        Masonry_Design_Options *o = rec->options;
        test_support::Use_Typed_Masonry(o);
        o->slab_full_bearing = 1;
        o->centred_bearing = 0;
        o->load_planes = 1;
        o->oblique_bending = 0;
        o->plate_length = o->plate_width = 0.0;
    }

    void Rows(const Extreme_Set &set, int short_mode)
    {
        rec->uls_row_count =
            Make_Design_Rows(rec->uls_rows, &set, rec->support_kind, short_mode, 0, 0, rec->options->load_planes);
    }

    // Runs the engine with a listing stream; its text.
    std::string Protocol()
    {
        FILE *f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(Do_Masonry_Checks(rec.get(), nullptr, f), 0);
        std::string text;
        std::rewind(f);
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
        return text;
    }

    const Check_Row_Result &Row(int i) const { return rec->results.row_results[i]; }
};

// Interior wall d = 24 cm, h = 2.5 m, l = 1 m (A = 2400 cm2), typed
// masonry f_k = 10, two rows: the head with 100 kN/m and mid-height with
// 1300 kN/m, both centric.  f_d = 0.85 x 10 / 1.5 = 5.666667 MN/m2 (DIN and
// the German annex).
// Buckling length: head e = 0 <= d/6 = 4 cm: rho2 = 0.75, h_k = 1.875 m,
// lambda = 7.8125 (below lambda_c: 10 under DIN, 15 under the annex).
// Compression: e = 0 raised to 0.05 d = 1.20 cm < d/6; Phi = 1 - 2 x
// 1.2/24 = 0.90; N_Rd = 0.9 x 5.666667 x 2400 x 0.1 = 1224.00 kN; head U =
// 100/1224 = 0.082 (ok), mid U = 1300/1224 = 1.062 (fails).
// Buckling (mid row): e_a = h_k/450 = 0.41667 cm.  DIN: e_m = 0.42 cm,
// Phi0 = 1 - 2 x 0.41667/24 = 0.965 ("0.97"), Phi_m = 1.14 x 0.965278 -
// 0.024 x 7.8125 = 0.9129 ("0.91"), N_Rd = 0.912917 x 1360 = 1241.57 kN,
// U = 1300/1241.567 = 1.047.  Annex: e_m raised to 0.05 d = 1.20 cm,
// Phi0 = 0.90, Phi_m = 1.026 - 0.1875 = 0.8385 ("0.84"), N_Rd = 0.8385 x
// 1360 = 1140.36 kN, U = 1300/1140.36 = 1.140.
const char DIN_COMPRESSION[] =
        " ╬H╬NErmittlung des Knicklängenbeiwerts einer flächig aufgelagerten Massivdecke\n"
        " ╦╬\\2╬r = 0.75 für e╬\\d╬r = 0.00 cm ≤ d╬\\w╬r/6 = 4.00 cm mit e╬\\d╬r: maximale Ausmitte im GZT am Wandkopf\n"
        " zweiseitig gehaltene Wand: ╗╬\\k╬r = ╗╬\\k1╬r = 0.750\n"
        " ╬H╬NNachweis der zentrischen und exzentrischen Druckbeanspruchung╬r\n"
        " ╬Sim Grenzzustand der Tragfähigkeit\n"
        " ╬{╬R3840} LF 1 (oben): N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 100.00 kN  M╬\\Ed╬r = m╬\\Ed╬r╬/.╬rl╬\\w╬r = 0.00 kNm \n"
        " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.00 cm  <  0.05╬/.╬rd╬\\w╬r = 1.20 cm  ê  e = 1.20 cm  < d╬\\w╬r/6 = 4.00 cm\n"
        " Ñ = 1-2╬/.╬re/d╬\\w╬r = 0.90\n"
        " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬/.╬rA╬/.╬rf╬\\d╬r = 1224.00 kN  >  N╬\\Ed╬r = 100.00 kN\n"
        " Querschnittsausnutzung U╬\\p╬r = N╬\\Ed╬r/N╬\\Rd╬r = 0.082 ≤ 1  ê  ╬Hok\n"
        " ╬{╬R3840} LF 2 (mittig): N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 1300.00 kN  M╬\\Ed╬r = m╬\\Ed╬r╬/.╬rl╬\\w╬r = 0.00 kNm \n"
        " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.00 cm  <  0.05╬/.╬rd╬\\w╬r = 1.20 cm  ê  e = 1.20 cm  < d╬\\w╬r/6 = 4.00 cm\n"
        " Ñ = 1-2╬/.╬re/d╬\\w╬r = 0.90\n"
        " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬/.╬rA╬/.╬rf╬\\d╬r = 1224.00 kN  <  N╬\\Ed╬r = 1300.00 kN\n"
        " Querschnittsausnutzung U╬\\p╬r = N╬\\Ed╬r/N╬\\Rd╬r = 1.062 > 1  ê  ╬HFehler !!\n"
        " ╬H╬NNachweis der Knicksicherheit╬r\n"
        " ╬{╬R3840} LF 2f (mittig): N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 1300.00 kN  M╬\\Ed╬r = m╬\\Ed╬r╬/.╬rl╬\\w╬r = 0.00 kNm \n"
        " Lastausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.00 cm\n"
        " Kriechausmitte e╬\\mk╬r = 0, da ┼ = 7.81 ≤ ┼╬\\c╬r = 10\n"
        " Gesamtausmitte e╬\\m╬r = e+e╬\\mk╬r+e╬\\init╬r = 0.42 cm\n"
        " Ñ╬\\0╬r = 1-2╬/.╬re╬\\m╬r/d╬\\w╬r = 0.97\n"
        " Ñ╬\\m╬r = 1.14╬/.╬rÑ╬\\0╬r-0.024╬/.╬r┼ = 0.91\n"
        " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬\\m╬r╬/.╬rA╬/.╬rf╬\\d╬r = 1241.57 kN  <  N╬\\Ed╬r = 1300.00 kN\n"
        " Querschnittsausnutzung U╬\\p╬r = N╬\\Ed╬r/N╬\\Rd╬r = 1.047 > 1  ê  ╬HFehler !!\n";

const char NATIONAL_COMPRESSION[] =
        " ╬H╬NErmittlung des Knicklängenbeiwerts einer flächig aufgelagerten Massivdecke\n"
        " ╦╬\\2╬r = 0.75 für e╬\\d╬r = 0.00 cm ≤ d╬\\w╬r/6 = 4.00 cm mit e╬\\d╬r: maximale Ausmitte im GZT am Wandkopf\n"
        " zweiseitig gehaltene Wand: ╗╬\\k╬r = ╦╬\\2╬r = 0.750\n"
        " ╬H╬NNachweis der zentrischen und exzentrischen Druckbeanspruchung╬r\n"
        " ╬Sim Grenzzustand der Tragfähigkeit\n"
        " ╬{╬R3840} LF 1 (oben): N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 100.00 kN  M╬\\Ed╬r = m╬\\Ed╬r╬/.╬rl╬\\w╬r = 0.00 kNm \n"
        " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.00 cm  <  0.05╬/.╬rd╬\\w╬r = 1.20 cm  ê  e = 1.20 cm  < d╬\\w╬r/6 = 4.00 cm\n"
        " Ñ = 1-2╬/.╬re/d╬\\w╬r = 0.90\n"
        " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬/.╬rA╬/.╬rf╬\\d╬r = 1224.00 kN  >  N╬\\Ed╬r = 100.00 kN\n"
        " Querschnittsausnutzung U╬\\p╬r = N╬\\Ed╬r/N╬\\Rd╬r = 0.082 ≤ 1  ê  ╬Hok\n"
        " ╬{╬R3840} LF 2 (mittig): N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 1300.00 kN  M╬\\Ed╬r = m╬\\Ed╬r╬/.╬rl╬\\w╬r = 0.00 kNm \n"
        " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.00 cm  <  0.05╬/.╬rd╬\\w╬r = 1.20 cm  ê  e = 1.20 cm  < d╬\\w╬r/6 = 4.00 cm\n"
        " Ñ = 1-2╬/.╬re/d╬\\w╬r = 0.90\n"
        " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬/.╬rA╬/.╬rf╬\\d╬r = 1224.00 kN  <  N╬\\Ed╬r = 1300.00 kN\n"
        " Querschnittsausnutzung U╬\\p╬r = N╬\\Ed╬r/N╬\\Rd╬r = 1.062 > 1  ê  ╬HFehler !!\n"
        " ╬H╬NNachweis der Knicksicherheit╬r\n"
        " ╬{╬R3840} LF 2f (mittig): N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 1300.00 kN  M╬\\Ed╬r = m╬\\Ed╬r╬/.╬rl╬\\w╬r = 0.00 kNm \n"
        " Lastausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.00 cm\n"
        " Kriechausmitte e╬\\mk╬r = 0, da ┼ = 7.81 ≤ ┼╬\\c╬r = 15\n"
        " Gesamtausmitte e╬\\m╬r = e+e╬\\mk╬r+e╬\\init╬r = 0.42 cm  <  0.05╬/.╬rd╬\\w╬r = 1.20 cm  ê  e╬\\m╬r = 1.20 cm\n"
        " Ñ╬\\0╬r = 1-2╬/.╬re╬\\m╬r/d╬\\w╬r = 0.90\n"
        " Ñ╬\\m╬r = 1.14╬/.╬rÑ╬\\0╬r-0.024╬/.╬r┼ = 0.84\n"
        " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬\\m╬r╬/.╬rA╬/.╬rf╬\\d╬r = 1140.36 kN  <  N╬\\Ed╬r = 1300.00 kN\n"
        " Querschnittsausnutzung U╬\\p╬r = N╬\\Ed╬r/N╬\\Rd╬r = 1.140 > 1  ê  ╬HFehler !!\n";

const char DIN_SHEAR[] =
        " ╬H╬NNachweis bei Schubbeanspruchung╬r\n"
        " LF 1 (unten):\n"
        " ╬Hsenkrecht zur Wandebene (Plattenschub):\n"
        " N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 100.00 kN  M╬\\Ed╬r = m╬\\Ed╬r╬/.╬rl╬\\w╬r = 0.00 kNm  V╬\\Ed╬r = |v╬\\Ed╬r|╬/.╬rl╬\\w╬r = 10.00 kN \n"
        " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.0 mm\n"
        " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5╬/.╬r(d╬\\w╬r-2╬/.╬re) ≤ d╬\\w╬r  ê  d╬\\c╬r = 24.00 cm\n"
        " rechnerische Wanddicke ║╬\\s╬r = d╬\\c╬r = 24.0 cm\n"
        " Fläche des überdrückten Querschnitts A╬\\c╬r = d╬\\c╬r╬/.╬rl╬\\w╬r = 0.240 m²\n"
        " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = 0.42 N/mm²\n"
        " Haftscherfestigkeit f╬\\vk0╬r = 0.20 N/mm² (Stoßfugen vermörtelt)\n"
        " charakteristische Schubfestigkeit f╬\\vk╬r = f╬\\vk0╬r+╞╬/.╬r╠╬\\Dd╬r = 0.45 N/mm²  mit  ╞ = 0.6\n"
        " Bemessungswert der Schubfestigkeit f╬\\vd╬r = f╬\\vk╬r/└╬\\M╬r = 0.30 N/mm²\n"
        " Faktor für die Schubspannungsverteilung c = 1.50\n"
        " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r╬/.╬rf╬\\vd╬r╬/.╬rl╬\\w╬r/c = 48.00 kN  >  V╬\\Ed╬r = 10.00 kN\n"
        " Querschnittsausnutzung U╬\\p╬r = V╬\\Ed╬r/V╬\\Rd╬r = 0.208 ≤ 1  ê  ╬Hok\n";

const char NATIONAL_SHEAR[] =
        " ╬H╬NNachweis bei Schubbeanspruchung╬r\n"
        " LF 1 (unten):\n"
        " ╬Hsenkrecht zur Wandebene (Plattenschub):\n"
        " N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 100.00 kN  M╬\\Ed╬r = m╬\\Ed╬r╬/.╬rl╬\\w╬r = 0.00 kNm  V╬\\Ed╬r = |v╬\\Ed╬r|╬/.╬rl╬\\w╬r = 10.00 kN \n"
        " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.0 mm\n"
        " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5╬/.╬r(d╬\\w╬r-2╬/.╬re) ≤ d╬\\w╬r  ê  d╬\\c╬r = 24.00 cm\n"
        " rechnerische Wanddicke (Wandfuß) ║╬\\s╬r = min(d╬\\w╬r,1.25╬/.╬rd╬\\c╬r) = 24.00 cm\n"
        " Fläche des überdrückten Querschnitts A╬\\c╬r = d╬\\c╬r╬/.╬rl╬\\w╬r = 0.240 m²\n"
        " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = 0.42 N/mm²\n"
        " Haftscherfestigkeit f╬\\vk0╬r = 0.20 N/mm² (Stoßfugen vermörtelt)\n"
        " charakteristische Schubfestigkeit f╬\\vk╬r = f╬\\vk0╬r+╞╬/.╬r╠╬\\Dd╬r = 0.45 N/mm²  mit  ╞ = 0.6\n"
        " Bemessungswert der Schubfestigkeit f╬\\vd╬r = f╬\\vk╬r/└╬\\M╬r = 0.30 N/mm²\n"
        " Faktor für die Schubspannungsverteilung c = 1.50\n"
        " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r╬/.╬rf╬\\vd╬r╬/.╬rl╬\\w╬r/c = 48.00 kN  >  V╬\\Ed╬r = 10.00 kN\n"
        " Querschnittsausnutzung U╬\\p╬r = V╬\\Ed╬r/V╬\\Rd╬r = 0.208 ≤ 1  ê  ╬Hok\n";

// The shear row: the foot, N 100 kN/m, V_perp 10 kN/m, centric.  d_c =
// min(1.5 x 24, 24) = 24 cm; alpha_s = d_c (DIN) or min(1.25 d_c, d) = 24
// cm (annex, foot row); A_c = 0.24 x 1 = 0.240 m2; sigma = 100 x 0.001 /
// 0.24 = 0.4167 ("0.42"); f_vk = 0.2 + 0.6 x 0.41667 = 0.45; f_vd = 0.45 /
// 1.5 = 0.30; c = 1.5 (not given); V_Rd = 0.24 x 0.30 x 1.0 / 1.5 x 1000
// = 48.00 kN; U = 10/48 = 0.208.

void Interior_Wall(Masonry_Check_Record *rec)
{
    rec->uls_row_count = 2;
    rec->uls_rows[0] = Design_Row{ROW_TAG_HEAD, -100.0, 0.0, 0.0, 0.0, 0.0};
    rec->uls_rows[1] = Design_Row{ROW_TAG_MID, -1300.0, 0.0, 0.0, 0.0, 0.0};
}

struct Protocol_Case {
    const char *name;
    bool ec6;
    bool shear;
    const char *expected;
    double u[2];   // the stored utilisations of the case's check, rows 0 and 1
};

const Protocol_Case Protocol_Cases[] = {
    {"compression and buckling, DIN", false, false, DIN_COMPRESSION, {100.0 / 1224.0, 1300.0 / 1241.567}},
    {"compression and buckling, EC 6 national", true, false, NATIONAL_COMPRESSION, {100.0 / 1224.0, 1300.0 / 1140.36}},
    {"shear, DIN", false, true, DIN_SHEAR, {10.0 / 48.0, 0.0}},
    {"shear, EC 6 national", true, true, NATIONAL_SHEAR, {10.0 / 48.0, 0.0}},
};

TEST_F(CheckProtocol, HandWorkedBlocks)
{
    for (const Protocol_Case &k : Protocol_Cases) {
        SCOPED_TRACE(k.name);
        Init_Masonry_Check(rec.get());
        Use_Norm(k.ec6);
        Wall(1, 24, 2.5, 1.0);
        Masonry_Design_Options *o = rec->options;
        if (k.shear) {
            o->check_compression = o->check_buckling = 0;
            o->check_shear = 1;
            o->shear_alpha = 0.0;
            o->shear_factor_c = 0.0;
            o->ignore_fvk0 = 0;
            o->head_joint_unmortared = 0;
            rec->uls_row_count = 1;
            rec->uls_rows[0] = Design_Row{ROW_TAG_FOOT, -100.0, 0.0, 0.0, 0.0, 10.0};
        } else {
            Interior_Wall(rec.get());
        }
        EXPECT_EQ(Protocol(), k.expected);
        // The lines show what the engine stored.
        if (k.shear) {
            EXPECT_NEAR(Row(0).shear_u_perp, k.u[0], 1e-6);
            EXPECT_NEAR(Row(0).vrd_perp, 48.0, 1e-9);
            EXPECT_NEAR(Row(0).fvd_perp, 0.30, 1e-12);
        } else {
            EXPECT_NEAR(Row(0).u_perp, k.u[0], 1e-6);
            EXPECT_NEAR(Row(1).nrd_perp, 1224.0, 1e-6);
            EXPECT_NEAR(Row(1).u_perp, 1300.0 / 1224.0, 1e-6);
            EXPECT_STREQ(Row(1).perp_text, "╬HU>1╬r");
            EXPECT_NEAR(Row(1).buck_u_perp, k.u[1], 1e-5);
        }
    }
}

// Without a listing stream the engine stores the same results.
TEST_F(CheckProtocol, ResultsDoNotDependOnTheStream)
{
    Use_Norm(false);
    Wall(1, 24, 2.5, 1.0);
    Interior_Wall(rec.get());
    rec->options->check_shear = 1;
    rec->uls_rows[0].v_perp = 10.0;
    const std::string text = Protocol();
    EXPECT_FALSE(text.empty());
    const Masonry_Check_Results with = rec->results;
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    const Masonry_Check_Results &without = rec->results;
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(with.row_results[i].u_perp, without.row_results[i].u_perp);
        EXPECT_EQ(with.row_results[i].buck_u_perp, without.row_results[i].buck_u_perp);
        EXPECT_EQ(with.row_results[i].shear_u_perp, without.row_results[i].shear_u_perp);
    }
    EXPECT_EQ(with.status, without.status);
    EXPECT_EQ(with.max_utilisation, without.max_utilisation);
}

// One row: no box before its label; a check without rows writes its
// heading and the line of the missing loads.
TEST_F(CheckProtocol, SingleRowAndNoRows)
{
    Use_Norm(false);
    Wall(1, 24, 2.5, 1.0);
    rec->options->check_buckling = 0;
    rec->uls_row_count = 1;
    rec->uls_rows[0] = Design_Row{ROW_TAG_HEAD, -100.0, 0.0, 0.0, 0.0, 0.0};
    std::string text = Protocol();
    EXPECT_EQ(text.find("╬{"), std::string::npos);
    EXPECT_NE(text.find(" LF 1 (oben): N"), std::string::npos);

    rec->uls_row_count = 0;
    text = Protocol();
    EXPECT_NE(text.find(" ╬Sim Grenzzustand der Tragfähigkeit\n keine Bemessungslasten vorhanden ?? \n"),
              std::string::npos);
}

}  // namespace
