// The protocol lines of the check engine on hand-worked walls: the
// compression, buckling and shear blocks that Do_Masonry_Checks writes into
// a listing stream, under DIN 1053-100 and EC 6 with national rules (and
// the Annex G line of the recommended values).  The
// expected lines carry the values worked out by hand in the comments (the
// walls of check_engine_test.cpp), and the engine's stored results are
// checked against the same numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "masonry/check_engine.h"
#include "masonry/check_record.h"
#include "masonry/design_options.h"
#include "material/masonry_material.h"
#include "tests/check_record_support.h"
#include "tests/hand_rows.h"
#include "tests/test_support.h"

namespace {

class CheckProtocol : public test_support::Check_Record_Test {
protected:
    void Use_Norm(bool ec6) { Check_Record_Test::Use_Norm(ec6 ? test_support::EC6_NATIONAL : test_support::DIN); }

    void Wall(int support, double d_cm, double h, double l) { Typed_Wall(support, d_cm, h, l, 1, 0); }

    // Runs the engine with a listing stream; its text.
    std::string Protocol()
    {
        FILE *f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(Do_Masonry_Checks(rec.get(), nullptr, f), 0);
        const std::string text = test_support::Read_Stream(f);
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

// Partial-area pressure, DIN: plate 20 x 10 cm (A1 = 200 cm2) 10 cm from
// the wall end on the wall axis, F_1d = 50 kN.  sigma_1d = 50 x 0.001 /
// 0.02 = 2.50 MN/m2; a1 = 10 < 3 l1 and A1 = 0.02 < 2 d^2 = 0.1152 m2,
// e1 = 0 < d/6 = 4 cm: alpha = 1 + 0.1 x 10/20 = 1.050; sigma_Rd = 1.05 x
// 5.666667 = 5.95; U = 2.5/5.95 = 0.420.
// Planned eccentricity, DIN, rare rows N_k 50 kN/m: head M 2 kNm/m, e =
// 4.00 cm < d/3 = 8.00 cm; foot M -5, e = 10.00 cm > 8.00 cm fails.
TEST_F(CheckProtocol, PartialAreaAndPlannedEccentricity)
{
    Use_Norm(false);
    Wall(1, 24, 2.5, 1.0);
    Masonry_Design_Options *o = rec->options;
    o->load_planes = 0;
    o->check_compression = o->check_buckling = 0;
    o->check_partial_area = 1;
    o->plate_length = 20;
    o->plate_width = 10;
    o->plate_edge_distance = 10;
    o->plate_eccentricity = 0;
    o->pressure_factor = 0;
    rec->bearing_load = 50;
    rec->uls_row_count = 1;
    rec->uls_rows[0] = Design_Row{ROW_TAG_HEAD, -100.0, 0.0, 0.0, 0.0, 0.0};
    std::string text = Protocol();
    EXPECT_NE(text.find(" ╬H╬NNachweis der Teilflächenpressung╬r\n"
                        " Bemessungslast auf der Lagerplatte F╬\\1d╬r = 50.00 kN\n"
                        " Querschnittsfläche der Lagerplatte A╬\\1╬r = 200.0 cm²\n"
                        " Teilflächenpressung ╠╬\\1d╬r = F╬\\1d╬r/A╬\\1╬r = 2.50 N/mm²\n"
                        " Abstand des Lagerplattenrands vom Wandende a╬\\1╬r = 10.00 cm\n"
                        " Exzentrizität der Lagerplatte e╬\\1╬r = 0\n"
                        " Für Wände mit einer randnahen Einzellast (a╬\\1╬r ≤ 3╬/.╬rl╬\\1╬r) sowie\n"
                        "  A╬\\1╬r ≤ 2╬/.╬rd╬\\w╬r² = 0.115 m² und e╬\\1╬r ≤ d╬\\w╬r/6 = 4.0 cm gilt:\n"
                        "  Pressungsfaktor ║ = 1+0.1╬/.╬ra╬\\1╬r/l╬\\1╬r ≤ 1.5  ê  ║ = 1.050\n"
                        " aufnehmbare Teilflächenpressung ╠╬\\Rd╬r = ║╬/.╬rf╬\\d╬r = 5.95 N/mm²\n"
                        " Querschnittsausnutzung U╬\\1╬r = ╠╬\\1d╬r/╠╬\\Rd╬r = 0.420 ≤ 1  ê  ╬Hok\n"),
              std::string::npos)
        << text;
    EXPECT_NEAR(rec->results.area_alpha, 1.05, 1e-12);
    EXPECT_NEAR(rec->results.area_utilisation, 2.5 / (1.05 * 8.5 / 1.5), 1e-9);

    // DIN 1053-100 9.9.3 away from the end as well: a1 = 70 > 3 l1 = 60
    // gives 1 + 0.1 x 70/20 = 1.350, and the protocol names that case.
    o->plate_edge_distance = 70;
    text = Protocol();
    EXPECT_NE(text.find(" Für Wände mit einer Einzellast (a╬\\1╬r > 3╬/.╬rl╬\\1╬r) sowie\n"
                        "  A╬\\1╬r ≤ 2╬/.╬rd╬\\w╬r² = 0.115 m² und e╬\\1╬r ≤ d╬\\w╬r/6 = 4.0 cm gilt:\n"
                        "  Pressungsfaktor ║ = 1+0.1╬/.╬ra╬\\1╬r/l╬\\1╬r ≤ 1.5  ê  ║ = 1.350\n"),
              std::string::npos)
        << text;
    EXPECT_NEAR(rec->results.area_alpha, 1.35, 1e-12);

    o->check_partial_area = 0;
    o->check_planned_eccentricity = 1;
    rec->sls_row_count = 2;
    rec->sls_rows[0] = Design_Row{ROW_TAG_HEAD, -50.0, 0.0, 0.0, 2.0, 0.0};
    rec->sls_rows[1] = Design_Row{ROW_TAG_FOOT, -50.0, 0.0, 0.0, -5.0, 0.0};
    text = Protocol();
    EXPECT_NE(
        text.find(
            " ╬H╬NBegrenzung der planmäßigen Exzentrizitäten╬r\n"
            " ╬Sim Grenzzustand der Gebrauchstauglichkeit für die seltene (charakteristische) "
            "Einwirkungskombination\n"
            " ╬{╬R3840} LF 1 (oben): N╬\\k╬r = -n╬\\k╬r╬/.╬rl╬\\w╬r = 50.00 kN  M╬\\k╬r = m╬\\k╬r╬/.╬rl╬\\w╬r = 2.00 kNm \n"
            " Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r = 4.00 cm  <  d╬\\w╬r/3 = 8.00 cm  ê  ╬Hok\n"
            " ╬Hin Wandebene\n"
            " Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r = 0.000 m  <  l╬\\w╬r/3 = 0.333 m  ê  ╬Hok\n"
            " ╬{╬R3840} LF 2 (unten): N╬\\k╬r = -n╬\\k╬r╬/.╬rl╬\\w╬r = 50.00 kN  M╬\\k╬r = m╬\\k╬r╬/.╬rl╬\\w╬r = -5.00 kNm \n"
            " Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r = 10.00 cm  >  d╬\\w╬r/3 = 8.00 cm  ê  ╬HFehler !!\n"),
        std::string::npos)
        << text;
    EXPECT_NEAR(rec->results.sls_results[1].u_perp, 3.0 * 0.1 / 0.24, 1e-12);
}

// Combined bending and buckling on the interior wall with an in-plane
// moment of 20 kNm/m (check_engine_test.cpp): Phi_b = Phi_inplane = 0.60,
// Phi_k = Phi_m perpendicular = 0.912917 ("0.91"), l > d: Phi_m = 0.6 x
// 0.912917 = 0.547750 ("0.55"), N_Rd = 0.54775 x 1360 = 744.94 kN, U =
// 100/744.94 = 0.134.
TEST_F(CheckProtocol, CombinedBendingAndBuckling)
{
    Use_Norm(false);
    Wall(1, 24, 2.5, 1.0);
    rec->options->load_planes = 0;
    rec->options->combined_check = 1;
    rec->uls_row_count = 1;
    rec->uls_rows[0] = Design_Row{ROW_TAG_MID, -100.0, 20.0, 0.0, 0.0, 0.0};
    const std::string text = Protocol();
    EXPECT_NE(
        text.find(" ╬H╬NNachweis bei kombinierter Beanspruchung von Biegung und Knicken╬r\n"
                  " LF 1 (mittig): N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 100.00 kN \n"
                  " Abminderungsfaktoren aus Druck, Knicken Ñ╬\\bs╬r = 0.60,  Ñ╬\\kp╬r = 0.91\n"
                  " Abminderungsfaktor kombiniert Ñ╬\\m╬r = Ñ╬\\kp╬r╬/.╬rÑ╬\\bs╬r = 0.55\n"
                  " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬\\m╬r╬/.╬rA╬/.╬rf╬\\d╬r = 744.94 kN  >  N╬\\Ed╬r = 100.00 kN\n"
                  " Querschnittsausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = 0.134 ≤ 1  ê  ╬Hok\n"),
        std::string::npos)
        << text;
    EXPECT_NEAR(Row(0).comb_u, 0.134239, 1e-6);
    // The compression in the plane of the same row: e = 20/100 = 0.200 m
    // between l/6 and l/3 = 0.333 m, Phi = 1 - 0.4 = 0.60, N_Rd = 0.6 x 1360
    // = 816.00 kN, U = 100/816 = 0.123.
    EXPECT_NE(text.find(" ╬Hin Wandebene:\n"
                        " N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 100.00 kN  M╬\\Ed╬r = m╬\\Ed╬r╬/.╬rl╬\\w╬r = 20.00 kNm \n"
                        " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.200 m  ≤ l╬\\w╬r/3 = 0.333 m\n"
                        " Ñ = 1-2╬/.╬re/l╬\\w╬r = 0.60\n"
                        " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬/.╬rA╬/.╬rf╬\\d╬r = 816.00 kN  >  N╬\\Ed╬r = 100.00 kN\n"
                        " Querschnittsausnutzung U╬\\s╬r = N╬\\Ed╬r/N╬\\Rd╬r = 0.123 ≤ 1  ê  ╬Hok\n"),
              std::string::npos)
        << text;
    EXPECT_NEAR(Row(0).nrd_inplane, 816.0, 1e-9);
}

// The checks made once per call, DIN, hand-worked:
// - accidental action: d = 17.4 cm, h = 3.016 m, l = 1.5 m: h_k = 0.75 h =
//   2.262 m, lambda = 13.0 > 12; A = 2610 cm2, f_k = 10: erf lambda = 20 -
//   5000 / 26100 = 19.8 > 13: the check may be omitted;
// - minimum load: d = 24 cm, h = 2.5 m, q_w,Ed = 1.0, N = 50 kN/m: a =
//   max(d/2, 10 cm) = 12.0 cm, N_hm,Rd = 3 x 1.0 x 6.25 x 1 / (16 (0.12 -
//   2.5/300)) = 10.49 kN, ratio 50/10.494 = 4.764;
// - basement wall: h_A = 2.0 m, gamma_A = 19, N 100 kN/m at mid-height:
//   N_1,lim,d = 19 x 2.5 x 4 x 1 / (20 x 0.24) = 39.58 kN, t = 2.526,
//   N_1,Rd = 0.33 x 5.666667 x 0.24 x 1000 = 448.80 kN, U = 0.223;
// - flexural tension: m_xEd = 1.0 and f_xk1 = 0 under DIN: f_x1d = 0,
//   m_xRd = 0, U = 10;
// - edge strain: rare row N_k 50, M 3 kNm/m: e = 0.060 m between d/6 and
//   d/3, d_c = 1.5 (0.24 - 0.12) = 0.180 m, sigma_D = 2 x 50 x 0.001 / 0.18
//   = 0.56, E_M = 1000 f_k = 10000, eps_D = 0.056 per mille, eps_Z = eps_D
//   (0.24/0.18 - 1) = 0.019 per mille <= 0.1.
TEST_F(CheckProtocol, ChecksMadeOncePerCall)
{
    struct Block {
        const char *name;
        const char *expected;
    };
    const Block blocks[] = {
        {"accidental", " ╬H╬NAußergewöhnliche Einwirkungen auf Wände╬r\n"
                       " Voraussetzungen:\n"
                       " zweiseitig gehaltene Wand\n"
                       " Wanddicke d╬\\w╬r = 174 mm  <  175 mm\n"
                       " Schlankheit ┼ = h╬\\k╬r/d╬\\w╬r = 13.0  >  12\n"
                       " Wandbreite l╬\\w╬r = 1.500 m  <  2 m\n"
                       " Voraussetzungen erfüllt  ê  Überprüfung:\n"
                       " horizontale Einzellast H = 0.5 kN\n"
                       " erforderliche Schlankheit erf ┼ = 20 - 1000 H / (A f╬\\k╬r) = 19.8\n"
                       " ┼  <  erf ┼  ê  ╬HNachweis darf entfallen\n"},
        {"minimum load",
         " ╬H╬NVereinfachter Nachweis der Mindestauflast für windbeanspruchte Außenwände\n"
         " minimale Wandnormalkraft N╬\\hm,Ed╬r = -n╬\\hm,Ed╬r╬/.╬rl╬\\w╬r = 50.00 kN \n"
         " minimale Deckenauflagertiefe a╬\\min╬r = max(d╬\\w╬r/2, 10 cm) = 12.0 cm  >  a╬\\vorh╬r  ê  a = 12.0 cm\n"
         " Nachweis: Grenzwert der Normalkraft N╬\\hm,Rd╬r = (3╬/.╬rq╬\\Ewd╬r╬/.╬rh╬\\w╬r²╬/.╬rl╬\\w╬r)/(16╬/.╬r(a-h╬\\w╬r/300)) = 10.49 kN\n"
         " Nachweis der Mindestauflast: N╬\\hm,Ed╬r/N╬\\hm,Rd╬r = 4.764 ≥ 1  ê  ╬Hok\n"},
        {"basement",
         " ╬H╬NVereinfachter Nachweis für Kellerwände mit horizontalem Erddruck\n"
         " unterer Bemessungswert der Wandnormalkraft N╬\\Ed,inf╬r = -n╬\\Ed,inf╬r╬/.╬rl╬\\w╬r = 100.00 kN \n"
         " Ausmitte e╬\\inf╬r = M╬\\Ed,inf╬r/N╬\\Ed,inf╬r = 0.0 mm\n"
         " oberer Bemessungswert der Wandnormalkraft N╬\\Ed,sup╬r = -n╬\\Ed,sup╬r╬/.╬rl╬\\w╬r = 100.00 kN \n"
         " Ausmitte e╬\\sup╬r = M╬\\Ed,sup╬r/N╬\\Ed,sup╬r = 0.0 mm\n"
         " Nachweis nach Gln. (39) und (40) (i.A. in halber Anschütthöhe):\n"
         " Grenzwert der Normalkraft N╬\\1,lim,d╬r = (└╬\\A╬r╬/.╬rh╬\\w╬r╬/.╬rl╬\\w╬r╬/.╬rh╬\\A╬r╬/2╬r)/(20.0╬/.╬rd╬\\w╬r) = 39.58 kN \n"
         "   mit └╬\\A╬r = 19.00 kg/m·,  h╬\\A╬r = 2.00 m\n"
         " Voraussetzung für die Gültigkeit des Bogenmodells: N╬\\Ed,inf╬r/N╬\\1,lim,d╬r = 2.526 ≥ 1  ê  ╬Hok\n"
         " Bemessungswert des Tragwiderstands N╬\\1,Rd╬r = 0.33╬/.╬rf╬\\d╬r╬/.╬rd╬\\w╬r╬/.╬rl╬\\w╬r = 448.80 kN \n"
         " Querschnittsausnutzung U = N╬\\Ed,sup╬r/N╬\\1,Rd╬r = 0.223 ≤ 1  ê  ╬Hok\n"},
        {"plate bending",
         " ╬H╬NNachweis der Zug- und Biegezugbeanspruchung╬r\n"
         " aus LF 1 (mittig): N╬\\Ed╬r = -n╬\\Ed╬r╬/.╬rl╬\\w╬r = 100.00 kN  M╬\\Ed╬r = m╬\\Ed╬r╬/.╬rl╬\\w╬r = 0.00 kNm  ê  e = M╬\\Ed╬r/N╬\\Ed╬r = 0.0 mm\n"
         " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5╬/.╬r(d╬\\w╬r-2╬/.╬re) ≤ d╬\\w╬r  ê  d╬\\c╬r = 24.0 cm\n"
         " ╬_Nachweis der Zug- und Biegezugbeanspruchung╬r\n"
         " ╬SBruchebene parallel zur Lagerfuge╬r\n"
         " Biegemoment aus Horizontallast m╬\\xEd╬r = 1.00 kNm/m\n"
         " Bemessungswert der Biegezugfestigkeit f╬\\x1d╬r = 0\n"
         " Bemessungswert des aufnehmbaren Biegemoments m╬\\xRd╬r = f╬\\x1d╬r╬/.╬rd╬\\w╬r╬/2╬r/6 = 0.00 kNm/m  <  m╬\\xEd╬r\n"
         " Querschnittsausnutzung U╬\\mx╬r = m╬\\xEd╬r/m╬\\xRd╬r = 10.000 > 1  ê  ╬HFehler !!\n"},
        {"edge strain",
         " ╬H╬NNachweis der zulässigen Randdehnung╬r\n"
         " ╬Sim Grenzzustand der Gebrauchstauglichkeit für die seltene (charakteristische) Einwirkungskombination\n"
         " LF 1 (oben): N╬\\k╬r = -n╬\\k╬r╬/.╬rl╬\\w╬r = 50.00 kN  M╬\\k╬r = m╬\\k╬r╬/.╬rl╬\\w╬r = 3.00 kNm \n"
         " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.060 m > d╬\\w╬r/6 = 0.040 m\n"
         " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5╬/.╬r(d╬\\w╬r-2╬/.╬re) ≤ d╬\\w╬r  ê  d╬\\c╬r = 0.180 m\n"
         " Randdruckspannung ╠╬\\D╬r = 2╬/.╬rN╬\\Ed╬r/A╬\\c╬r = 0.56 N/mm²\n"
         " Randstauchung ╛╬\\D╬r = ╠╬\\D╬r/E╬\\M╬r = 0.056ë  mit  E╬\\M╬r = 1000╬/.╬rf╬\\k╬r = 10000.0 N/mm²\n"
         " Randdehnung ╛╬\\Z╬r = ╛╬\\D╬r╬/.╬r(l╬\\c╬r-d╬\\w╬r)/l╬\\c╬r = 0.019ë  <  ╛╬\\Z╬r = 0.100ë  ê  ╬Hok\n"},
    };
    std::string text[5];
    Use_Norm(false);
    Wall(1, 17.4, 3.016, 1.5);
    Masonry_Design_Options *o = rec->options;
    o->check_buckling = 0;
    o->check_unintended_horizontal = 1;
    rec->uls_row_count = 1;
    rec->uls_rows[0] = Design_Row{ROW_TAG_MID, -100.0, 0.0, 0.0, 0.0, 0.0};
    text[0] = Protocol();
    Init_Masonry_Check(rec.get());
    Use_Norm(false);
    Wall(1, 24, 2.5, 1.0);
    o = rec->options;
    o->check_compression = o->check_buckling = 0;
    o->check_minimum_load = 1;
    o->wind_pressure_ed = 1.0;
    o->min_load_bearing_depth = 0;
    rec->uls_row_count = 12;
    for (int i = 0; i < 12; i++)
        rec->uls_rows[i] = Design_Row{ROW_TAG_HEAD, -50.0, 0.0, 0.0, 0.0, 0.0};
    text[1] = Protocol();
    o->check_minimum_load = 0;
    o->check_basement = 1;
    o->backfill_height = 2.0;
    o->soil_weight = 19;
    rec->uls_row_count = 1;
    rec->uls_rows[0] = Design_Row{ROW_TAG_MID, -100.0, 0.0, 0.0, 0.0, 0.0};
    text[2] = Protocol();
    o->check_basement = 0;
    o->check_flexural_tension = 1;
    rec->bending_x = 1.0;
    text[3] = Protocol();
    o->check_flexural_tension = 0;
    o->check_edge_strain = 1;
    o->strain_combination = 0;
    rec->sls_row_count = 1;
    rec->sls_rows[0] = Design_Row{ROW_TAG_HEAD, -50.0, 0.0, 0.0, 3.0, 0.0};
    text[4] = Protocol();
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(blocks[i].name);
        EXPECT_NE(text[i].find(blocks[i].expected), std::string::npos) << text[i];
    }
    // sigma_D = 0.1 / 0.18 = 0.555556, eps_D = sigma_D / 10000, eps_Z = eps_D / 3.
    EXPECT_NEAR(rec->results.strain_results[0].eps_z_perp, 0.1 / 0.18 / 10000.0 / 3.0, 1e-12);
    EXPECT_NEAR(rec->results.strain_results[0].sigma_perp, 2.0 * 50.0 * 0.001 / 0.18, 1e-12);
}

// The vertical arch (EN 1996-1-1 6.3.2) carries m_xEd, the moment with its
// plane of failure parallel to the bed joints, and its resistance line
// names that moment.  German annex, d = 24 cm, h = 2.5 m, l = 1 m, the mid
// row 100 kN/m centric: h/d = 10.4 <= 20, sigma_Dd = 0.1/0.24 = 0.417 >=
// 0.1 N/mm2; q_lat,d = f_d (d/h)^2 = 5.666667 x 0.009216 = 0.052224 N/mm2,
// m_bRd = q_lat,d d^2/6 = 0.052224 x 0.0576/6 x 1000 = 0.50 kNm/m > m_xEd =
// 0.30, U_b = 0.30/0.501350 = 0.598.
TEST_F(CheckProtocol, VerticalArchComparesTheMomentItCarries)
{
    Use_Norm(true);
    Wall(1, 24, 2.5, 1.0);
    Masonry_Design_Options *o = rec->options;
    o->check_compression = o->check_buckling = 0;
    o->check_flexural_tension = 1;
    rec->bending_x = 0.3;
    rec->uls_row_count = 1;
    rec->uls_rows[0] = Design_Row{ROW_TAG_MID, -100.0, 0.0, 0.0, 0.0, 0.0};
    const std::string text = Protocol();
    EXPECT_NE(text.find(" ╬_Nachweis der vertikalen Bogentragwirkung╬r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Bemessungswert des aufnehmbaren Biegemoments m╬\\bRd╬r = q╬\\lat,d╬r╬/.╬rd╬\\w╬r╬/2╬r/6 = "
                        "0.50 kNm/m  >  m╬\\xEd╬r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("m╬\\zEd"), std::string::npos) << text;
    EXPECT_NEAR(rec->results.mbrd_x, 0.501350, 1e-6);
    EXPECT_NEAR(rec->results.u_bx, 0.3 / 0.501350, 1e-6);
}

// Annex G under the recommended values for table masonry without an E of
// its own (calcium-silicate solid units, class 12, mortar IIa: f_k = 5.0):
// the protocol names the E it used, K_E f_k = 1000 x 5.0 = 5000 MN/m2
// (EN 1996-1-1 3.7.2), and the slenderness term with it: h_ef = 0.75 x
// 3.0 = 2.25 m on d = 11.5 cm, 19.565217 x sqrt(5/5000) = 0.62.
TEST_F(CheckProtocol, AnnexGNamesTheModulusOfTheRecommendedValues)
{
    Check_Record_Test::Use_Norm(test_support::EC6_RECOMMENDED);
    Wall(1, 11.5, 3.0, 1.0);
    Masonry_Design_Options *o = rec->options;
    o->free_parameters = 0;
    o->catalogue_unit = -1;
    o->block_kind = UNIT_CALCIUM_SILICATE;
    o->block_sort = SORT_SOLID;
    o->strength_class = 5;
    o->mortar_group = MORTAR_IIa;
    o->fk = o->e_modulus = 0.0;
    o->check_compression = 0;
    const test_support::Location_Set set = {{50, 0, 0}, {50, 0, 0}, {50, 0, 0}};
    rec->uls_row_count = test_support::Make_Hand_Rows(rec->uls_rows, set, rec->support_kind, 1, o->load_planes);
    const std::string p = Protocol();
    EXPECT_NE(
        p.find("(f╬\\k╬r/E)╬/0.5╬r = 0.62,  E = K╬\\E╬r╬/.╬rf╬\\k╬r = 1000╬/.╬rf╬\\k╬r = 5000.00 MN/m² (s. 3.7.2)\n"),
        std::string::npos)
        << p;
    EXPECT_NEAR(Row(0).phim_perp, 0.626567, 1e-6);
}

}  // namespace
