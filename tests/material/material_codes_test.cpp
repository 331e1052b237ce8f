// The material code library: grade records against DIN 1045-1 Tab. 9 and
// DIN 1045 (7.88) by hand, the conversion between its kN/m² and plain
// strains and the concrete library's MN/m² and per mille for every class,
// the records' round trip through the token file and damaged records.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec2_group.h"
#include "common/token_file.h"
#include "material/concrete.h"
#include "material/material_codes.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

class Material_Codes_Test : public ::testing::Test {
protected:
    void TearDown() override { setlocale(LC_NUMERIC, "C"); }
};

// A memory file with the text, opened for reading.
struct Memory_File {
    std::string text;
    FILE *f;
    explicit Memory_File(const std::string &t) : text(t), f(fmemopen(text.data(), text.size(), "r")) {}
    ~Memory_File()
    {
        if (f)
            fclose(f);
    }
};

// The file's bytes after writing with the writer.
template <class W>
std::string Written(W writer)
{
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    EXPECT_EQ(Write_Data_Version(f, 1.0), 0);
    writer();
    fclose(f);
    std::string s(buffer, size);
    free(buffer);
    return s;
}

// DIN 1045-1 Tab. 9, one row per grade: fck [MN/m²], fctm, Ecm and Ec0m
// (rounded to 100 MN/m² in the table).
struct Tab9_Row {
    double fck, fctm, ecm, ec0m;
};
const Tab9_Row Tab9[CONCRETE_GRADE_COUNT] = {
    {12, 1.6, 21800, 25800}, {16, 1.9, 23400, 27400}, {20, 2.2, 24900, 28800},  {25, 2.6, 26700, 30500},
    {30, 2.9, 28300, 31900}, {35, 3.2, 29900, 33300}, {40, 3.5, 31400, 34500},  {45, 3.8, 32800, 35700},
    {50, 4.1, 34300, 36800}, {55, 4.2, 35700, 37800}, {60, 4.4, 37000, 38800},  {70, 4.6, 39700, 40600},
    {80, 4.8, 42300, 42300}, {90, 5.0, 43800, 43800}, {100, 5.2, 45200, 45200},
};

TEST_F(Material_Codes_Test, GradesAgainstTab9AndTheConcreteLibrary)
{
    for (int g = 0; g < CONCRETE_GRADE_COUNT; g++) {
        Concrete_Grade_Record r{};
        Init_Concrete_Grade(&r, g, 0, 0);
        const Tab9_Row &t = Tab9[g];
        const int index = g + 5;
        // kN/m² = 1000 MN/m².
        EXPECT_DOUBLE_EQ(r.fck, 1000 * t.fck);
        EXPECT_DOUBLE_EQ(r.fck, 1000 * Concrete_Fck(1, index));
        // Ecm = (fcm/440 + 0.8) 9500 fcm^(1/3), within the table's rounding.
        EXPECT_NEAR(r.e / 1000, t.ecm, 50) << g;
        EXPECT_NEAR(Concrete_Ec0m(r.fck) / 1000, t.ec0m, 50) << g;
        EXPECT_NEAR(r.e, 1000 * Concrete_E_Modulus(1, index, t.fck, 2200), 1e-3) << g;
        // fctm = 0.3 fck^(2/3) (2.12 ln(1 + fcm/10) from C55/67) rounded to
        // 0.1: the table's values.
        EXPECT_NEAR(Concrete_Fctm_KN(r.fck, 2200), 1000 * t.fctm, 1e-6) << g;
        EXPECT_NEAR(Concrete_Fctk005_KN(r.fck, 2200), 700 * t.fctm, 1e-6) << g;
        // Plain strains = per mille / 1000.
        double c2u = 0, c1u = 0;
        const double c2 = Concrete_Parabola_Strains(1, index, t.fck, 2200, &c2u);
        const double c1 = Concrete_Nonlinear_Strains(1, index, t.fck, 2200, &c1u);
        EXPECT_NEAR(r.eps_c2 * 1000, c2, 1e-12) << g;
        EXPECT_NEAR(r.eps_c2u * 1000, c2u, 1e-12) << g;
        EXPECT_NEAR(r.eps_c1 * 1000, c1, 1e-12) << g;
        EXPECT_NEAR(r.eps_c1u * 1000, c1u, 1e-12) << g;
        EXPECT_DOUBLE_EQ(r.n, Concrete_Exponent_N(1, index, t.fck));
        EXPECT_STREQ(r.name, Concrete_Names[index] + 1);  // without the listing's blank
    }
}

TEST_F(Material_Codes_Test, InitConcreteGrade)
{
    Concrete_Grade_Record r;
    std::memset(&r, 0x5A, sizeof r);  // old values everywhere: all overwritten
    Init_Concrete_Grade(&r, 2, 0, 1234);
    EXPECT_STREQ(r.name, "C20/25");
    EXPECT_DOUBLE_EQ(r.fck, 20000);
    EXPECT_DOUBLE_EQ(r.alpha, 0.85);
    EXPECT_DOUBLE_EQ(r.density, 2200);
    EXPECT_EQ(r.lightweight, 0);
    EXPECT_EQ(r.flag, 1);
    EXPECT_DOUBLE_EQ(r.eps_c1, -0.0021);
    EXPECT_DOUBLE_EQ(r.eps_c1u, -0.0035);
    EXPECT_DOUBLE_EQ(r.eps_c2, -0.002);
    EXPECT_DOUBLE_EQ(r.eps_c2u, -0.0035);
    EXPECT_DOUBLE_EQ(r.n, 2.0);
    // (28/440 + 0.8) * 9500000 * 28^(1/3) = 0.863636 * 9500000 * 3.036589
    //   = 24913832.2 kN/m²
    EXPECT_NEAR(r.e, 24913832.2, 0.1);

    // LC20/22 with 1600 kg/m³: alpha 0.8, E * (1600/2200)^2 = 13177564.1,
    // eps_c1 = eps_c1u = -1.2 * 28 / (9500 * 3.036589) = -0.00116474.
    Init_Concrete_Grade(&r, 2, 1, 1600);
    EXPECT_STREQ(r.name, "LC20/22");
    EXPECT_DOUBLE_EQ(r.alpha, 0.8);
    EXPECT_DOUBLE_EQ(r.density, 1600);
    EXPECT_EQ(r.lightweight, 1);
    EXPECT_NEAR(r.e, 13177564.1, 0.1);
    EXPECT_NEAR(r.eps_c1, -0.00116474, 1e-8);
    EXPECT_DOUBLE_EQ(r.eps_c1u, r.eps_c1);
    // The lightweight grades end with LC60/66: 11..14 have no name.
    Init_Concrete_Grade(&r, 10, 1, 1600);
    EXPECT_STREQ(r.name, "LC60/66");
    Init_Concrete_Grade(&r, 11, 1, 1600);
    EXPECT_STREQ(r.name, "");
    // A grade outside 0..14: only the flag and the density.
    Init_Concrete_Grade(&r, 2, 0, 0);
    Init_Concrete_Grade(&r, 15, 1, 1500);
    EXPECT_EQ(r.lightweight, 1);
    EXPECT_DOUBLE_EQ(r.density, 1500);
    EXPECT_STREQ(r.name, "C20/25");
    EXPECT_DOUBLE_EQ(r.fck, 20000);
    Init_Concrete_Grade(&r, -1, 0, 1500);
    EXPECT_DOUBLE_EQ(r.density, 2200);
    EXPECT_DOUBLE_EQ(r.fck, 20000);

    Concrete_Grade_Record copy{};
    std::snprintf(r.name, sizeof r.name, "%s", std::string(55, 'x').c_str());
    r.flag = 7;
    EXPECT_EQ(Copy_Concrete_Grade(&copy, &r), 7);
    EXPECT_EQ(std::strlen(copy.name), 50u);
    EXPECT_DOUBLE_EQ(copy.e, r.e);
}

TEST_F(Material_Codes_Test, OldGradesAndDin1045)
{
    DIN1045_Concrete_Record d{};
    EXPECT_EQ(Init_DIN1045_Concrete(&d, 7), 9);  // above 4: B55
    EXPECT_STREQ(d.name, "B55");
    EXPECT_DOUBLE_EQ(d.beta_wn, 55000);
    EXPECT_DOUBLE_EQ(d.beta_r, 30000);
    EXPECT_DOUBLE_EQ(d.tau_011, 550);
    EXPECT_DOUBLE_EQ(d.tau_012, 800);
    EXPECT_DOUBLE_EQ(d.tau_02, 3000);
    EXPECT_DOUBLE_EQ(d.tau_1_good, 3000);
    EXPECT_DOUBLE_EQ(d.tau_1_moderate, 1500);
    EXPECT_DOUBLE_EQ(d.eb, 39000000);
    EXPECT_EQ(Init_DIN1045_Concrete(&d, 0), 5);
    EXPECT_DOUBLE_EQ(d.beta_r, 10500);

    testing::internal::CaptureStdout();
    EXPECT_EQ(Default_DIN1045_Concrete(&d), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25.");
    EXPECT_STREQ(d.name, "B25");
    EXPECT_DOUBLE_EQ(d.beta_r, 17500);
    EXPECT_DOUBLE_EQ(d.tau_02, 1800);

    DIN1045_Steel_Record s{};
    Init_DIN1045_Steel(&s, 5);
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_DOUBLE_EQ(s.factor, 1.4);
    Init_DIN1045_Steel(&s, 0);
    EXPECT_DOUBLE_EQ(s.beta_s, 220000);
    EXPECT_DOUBLE_EQ(s.factor, 1.01);
    EXPECT_DOUBLE_EQ(s.es, 210000000);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Default_DIN1045_Steel(&s), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit BSt 500 S.");
    EXPECT_DOUBLE_EQ(s.beta_s, 500000);
    EXPECT_DOUBLE_EQ(s.strain_limit, 0.005);

    // B25 as a grade: fck = 0.78125 * 25000 = 19531.25; eps_c1 between
    // C16/20 and C20/25: t = 3531.25/4000 = 0.8828125,
    // -0.0019 - 0.8828125 * 0.0002 = -0.00207656.
    Concrete_Grade_Record g{};
    Init_Old_Concrete_Grade(&g, 1);
    EXPECT_STREQ(g.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(g.fck, 19531.25);
    EXPECT_NEAR(g.eps_c1, -0.0020765625, 1e-12);
    EXPECT_DOUBLE_EQ(g.eps_c1u, -0.0035);
    EXPECT_DOUBLE_EQ(g.e, 30000000);
    EXPECT_DOUBLE_EQ(g.alpha, 0.85);

    Steel_Grade_Record st{};
    Init_Old_Steel_Grade(&st, 0);
    EXPECT_STREQ(st.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(st.fyk, 220000);
    EXPECT_DOUBLE_EQ(st.ftk, 340000);
    EXPECT_DOUBLE_EQ(st.eps_uk, 0.005);
    EXPECT_DOUBLE_EQ(st.es, 210000000);

    // B500B: fyk 500000, ftk = 1.05 * 500000, eps_uk 0.025, Es 2e8.
    Init_Steel_Grade(&st, 1);
    EXPECT_STREQ(st.name, "BSt 500 (B)");
    EXPECT_DOUBLE_EQ(st.ftk, 525000);
    EXPECT_DOUBLE_EQ(st.eps_uk, 0.025);
    EXPECT_DOUBLE_EQ(st.es, 200000000);
    Init_Steel_Grade(&st, 2);  // no such grade: unchanged
    EXPECT_STREQ(st.name, "BSt 500 (B)");
    Init_Steel_Grade_Short(&st, 0);
    EXPECT_STREQ(st.name, "B500A");
}

TEST_F(Material_Codes_Test, FormulasInKilonewton)
{
    double c1, c1u;
    // Halfway between C16/20 and C20/25.
    Interpolate_Nonlinear_Strains(&c1, &c1u, 18000);
    EXPECT_NEAR(c1, -0.002, 1e-12);
    EXPECT_NEAR(c1u, -0.0035, 1e-12);
    // Halfway between C55/67 and C60/75: -0.002675 and -0.00335.
    Interpolate_Nonlinear_Strains(&c1, &c1u, 57500);
    EXPECT_NEAR(c1, -0.002675, 1e-12);
    EXPECT_NEAR(c1u, -0.00335, 1e-12);
    Interpolate_Nonlinear_Strains(&c1, &c1u, 10000);
    EXPECT_DOUBLE_EQ(c1, -0.0018);
    Interpolate_Nonlinear_Strains(&c1, &c1u, 100001);
    EXPECT_DOUBLE_EQ(c1, -0.003);
    EXPECT_DOUBLE_EQ(c1u, -0.003);

    // LC20/22 of 1600 kg/m³: 2.2 * 1000 * (0.4 + 0.6*1600/2200) = 1840.
    EXPECT_NEAR(Concrete_Fctm_KN(20000, 1600), 1840, 1e-9);
    EXPECT_NEAR(Lightweight_Eta1(1600), 0.836364, 1e-6);
    // beta_cc(7) = exp(s (1 - 2)): cement 2 exp(-0.25) = 0.778801, other
    // kinds exp(-0.21) = 0.810584.
    EXPECT_NEAR(Concrete_Beta_Cc(7, 2), 0.778801, 1e-6);
    EXPECT_NEAR(Concrete_Beta_Cc(7, 9), 0.810584, 1e-6);
    EXPECT_DOUBLE_EQ(Concrete_Beta_Cc(28, 1), 1.0);
    EXPECT_DOUBLE_EQ(Concrete_Beta_Cc(1, 1), 1.0);
    // C80/95: alpha_i 1.0, 9500000 * 88^(1/3) = 42255621.7.
    EXPECT_NEAR(Concrete_Ecm(80000), 42255621.7, 0.1);
    EXPECT_NEAR(Concrete_Ec0m(20000), 28847595.2, 0.1);  // 9500000 * 3.03658897
    // gamma_c: 1.5; C60/75 1.5 / (1.1 - 0.12) = 1.530612; accidental 1.3.
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C_KN(30000, 0), 1.5);
    EXPECT_NEAR(Concrete_Gamma_C_KN(60000, 0), 1.530612, 1e-6);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C_KN(30000, 1), 1.3);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C_KN(30000, 4), 1.0);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C_KN(600000, 0), 1.5);
    EXPECT_DOUBLE_EQ(Steel_Gamma_S(1), 1.0);
    EXPECT_DOUBLE_EQ(Steel_Gamma_S(0), 1.15);
    EXPECT_DOUBLE_EQ(Guarded_Negative_Ratio(2, 3, 4), -1.5);
    EXPECT_DOUBLE_EQ(Guarded_Negative_Ratio(2, 3, 0.000001), 0);
}

bool Same_Concrete(const Concrete_Grade_Record &a, const Concrete_Grade_Record &b)
{
    auto near = [](double x, double y) { return std::fabs(x - y) <= 5e-7 * std::fabs(y); };
    return std::strcmp(a.name, b.name) == 0 && near(a.fck, b.fck) && near(a.alpha, b.alpha) &&
           near(a.eps_c2, b.eps_c2) && near(a.eps_c2u, b.eps_c2u) && near(a.n, b.n) && a.lightweight == b.lightweight &&
           near(a.density, b.density) && a.flag == b.flag && near(a.e, b.e);
}

TEST_F(Material_Codes_Test, RecordsRoundTrip)
{
    // Every grade, normal and lightweight (1600 kg/m³), a name with blanks,
    // an empty name, and both steels.
    std::vector<Concrete_Grade_Record> grades;
    for (int g = 0; g < CONCRETE_GRADE_COUNT; g++) {
        Concrete_Grade_Record r{};
        Init_Concrete_Grade(&r, g, 0, 0);
        grades.push_back(r);
        if (g < LC_GRADE_COUNT) {
            Init_Concrete_Grade(&r, g, 1, 1600);
            grades.push_back(r);
        }
    }
    Concrete_Grade_Record named = grades[0];
    std::snprintf(named.name, sizeof named.name, "Beton nach Zulassung");
    named.flag = 0;
    grades.push_back(named);
    named.name[0] = '\0';
    grades.push_back(named);
    Steel_Grade_Record steels[2];
    Init_Steel_Grade(&steels[0], 0);
    Init_Steel_Grade(&steels[1], 1);

    const std::string file = Written([&] {
        for (const auto &r : grades)
            EXPECT_EQ(Write_Concrete_Grade(&r), 0);
        for (const auto &s : steels)
            EXPECT_EQ(Write_Steel_Grade(&s), 0);
    });
    // The blank of a name is written as the byte 0x8C, the empty name as the
    // marker.
    EXPECT_NE(file.find(" BetonînachîZulassung "), std::string::npos);
    EXPECT_NE(file.find(" !º$%&/()=? "), std::string::npos);
    const std::string start = " 1.000000  # Datenversionsnummer\n 1.200000 # Strukturversionsnummer\n C12/15 ";
    EXPECT_EQ(file.substr(0, start.size()), start);

    Memory_File in(file);
    ASSERT_EQ(Read_Data_Version(in.f, 1.0), 0);
    for (const auto &expected : grades) {
        Concrete_Grade_Record r{};
        ASSERT_EQ(Read_Concrete_Grade(&r), 0);
        EXPECT_TRUE(Same_Concrete(r, expected)) << expected.name;
    }
    for (const auto &expected : steels) {
        Steel_Grade_Record s{};
        ASSERT_EQ(Read_Steel_Grade(&s), 0);
        EXPECT_STREQ(s.name, expected.name);
        EXPECT_DOUBLE_EQ(s.fyk, expected.fyk);
        EXPECT_DOUBLE_EQ(s.ftk, expected.ftk);
        EXPECT_DOUBLE_EQ(s.eps_uk, expected.eps_uk);
        EXPECT_DOUBLE_EQ(s.es, expected.es);
    }
    EXPECT_DOUBLE_EQ(Current_Structure_Version(), 1.0);  // every record closed
    Concrete_Grade_Record r{};
    EXPECT_EQ(Read_Concrete_Grade(&r), 1);  // the end of the file
}

TEST_F(Material_Codes_Test, OlderRecordVersions)
{
    // Version 0 (no version line): flag 1 and E computed, for a lightweight
    // record with (1600/2200)^2: 13177564.1; a normal record's density 2200.
    Memory_File in(" 1.0  # Datenversionsnummer\n"
                   " LC20/22 2.0e4 0.8 -0.002 -0.0035 2 1 1600 0\n"
                   " C20/25 2.0e4 0.85 -0.002 -0.0035 2 0 1800 0\n"
                   " 1.1 # Strukturversionsnummer\n C25/30 25000 0.85 -0.002 -0.0035 2 0 2200 0 3.0e7\n");
    ASSERT_EQ(Read_Data_Version(in.f, 1.0), 0);
    Concrete_Grade_Record r{};
    r.flag = 5;
    ASSERT_EQ(Read_Concrete_Grade(&r), 0);
    EXPECT_STREQ(r.name, "LC20/22");
    EXPECT_EQ(r.flag, 1);
    EXPECT_DOUBLE_EQ(r.density, 1600);
    EXPECT_NEAR(r.e, 13177564.1, 0.1);
    ASSERT_EQ(Read_Concrete_Grade(&r), 0);
    EXPECT_DOUBLE_EQ(r.density, 2200);
    EXPECT_NEAR(r.e, 24913832.2, 0.1);
    // Version 1.1: E read, no flag.
    r.flag = 5;
    ASSERT_EQ(Read_Concrete_Grade(&r), 0);
    EXPECT_STREQ(r.name, "C25/30");
    EXPECT_EQ(r.flag, 1);
    EXPECT_DOUBLE_EQ(r.e, 3.0e7);
}

TEST_F(Material_Codes_Test, DamagedRecordsAreRefused)
{
    const std::string head = " 1.0  # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n";
    const char *const bodies[] = {
        " C20/25 abc 0.85 -0.002 -0.0035 2 0 2200 0 1 2.4e7\n",     // not a number
        " C20/25 2e4 0.85 -0.002 -0.0035 2 0 2200 0 1 nan\n",       // not finite
        " C20/25 2e4 0.85 -0.002 -0.0035 2 0.5 2200 0 1 2.4e7\n",   // no integer
        " C20/25 2e4 0.85 -0.002 -0.0035 2 0 2200 0 1 2.4e7x\n",    // trailing rubbish
        " C20/25 2e4 0.85 -0.002 -0.0035 2 0 2200 0 99999999999 2.4e7\n",  // beyond 32 bits
        " C20/25 2e4 0.85 -0.002 -0.0035 2 0 2200\n",               // cut short
        "",                                                          // no name
    };
    for (const char *body : bodies) {
        Memory_File in(head + body);
        ASSERT_EQ(Read_Data_Version(in.f, 1.0), 0);
        Concrete_Grade_Record r{};
        EXPECT_EQ(Read_Concrete_Grade(&r), 1) << body;
        EXPECT_DOUBLE_EQ(Current_Structure_Version(), 1.0) << body;  // the record closed again
    }
    // A name longer than the record holds.
    Memory_File longer(head + " " + std::string(56, 'N') + " 2e4 0.85 -0.002 -0.0035 2 0 2200 0 1 2.4e7\n");
    ASSERT_EQ(Read_Data_Version(longer.f, 1.0), 0);
    Concrete_Grade_Record r{};
    EXPECT_EQ(Read_Concrete_Grade(&r), 1);

    // A newer record version is refused with the message.
    Message_Log_Clear();
    Memory_File newer(" 1.0  # Datenversionsnummer\n 1.3 # Strukturversionsnummer\n C20/25 2e4\n");
    ASSERT_EQ(Read_Data_Version(newer.f, 1.0), 0);
    EXPECT_EQ(Read_Concrete_Grade(&r), 1);
    EXPECT_NE(Message_Log_Text().find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);
    Memory_File newer_file(" 2.0  # Datenversionsnummer\n");
    EXPECT_EQ(Read_Data_Version(newer_file.f, 1.0), 2);

    // A written record cut anywhere before its last item never reads.
    Concrete_Grade_Record g{};
    Init_Concrete_Grade(&g, 3, 0, 0);
    const std::string file = Written([&] { Write_Concrete_Grade(&g); });
    const size_t last = file.rfind(' ', file.size() - 3);
    for (size_t n = 0; n < last; n++) {
        Memory_File cut(file.substr(0, n));
        if (Read_Data_Version(cut.f, 1.0) != 0)
            continue;
        Concrete_Grade_Record back{};
        EXPECT_EQ(Read_Concrete_Grade(&back), 1) << n;
    }
}

TEST_F(Material_Codes_Test, WritesThatCannotBeReadBackAreRefused)
{
    Concrete_Grade_Record r{};
    Init_Concrete_Grade(&r, 0, 0, 0);
    Written([&] {
        std::snprintf(r.name, sizeof r.name, "#C12");
        EXPECT_EQ(Write_Concrete_Grade(&r), 1);
        std::snprintf(r.name, sizeof r.name, "C\n12");
        EXPECT_EQ(Write_Concrete_Grade(&r), 1);
    });
}

class Annex_Factor_Test : public ::testing::Test {
protected:
    std::string data, dram, temp;
    void SetUp() override
    {
        data = test_support::Scratch_Dir("codes_data");
        dram = test_support::Scratch_Dir("codes_dram");
        temp = test_support::Scratch_Dir("codes_temp");
        Save("DATA");
        Save("EXEC");
        Save("DRAM");
        Save("TEMP");
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("EXEC", (test_support::Install_Dir() + "/exec").c_str(), 1);
        setenv("DRAM", dram.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override
    {
        Reset_Annex_State_For_Tests();
        for (auto &[name, value] : saved)
            if (value.first)
                setenv(name.c_str(), value.second.c_str(), 1);
            else
                unsetenv(name.c_str());
    }
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved;
    void Save(const char *name)
    {
        const char *v = getenv(name);
        saved.push_back({name, {v != nullptr, v ? v : ""}});
    }
};

TEST_F(Annex_Factor_Test, FactorsOfTheActiveAnnex)
{
    // Distinct values in the active group show where each lands: the
    // annex's situations persistent, fatigue, seismic, accidental (0..3)
    // go to the library's 0, 3, 2 and 1 (and 4).
    EC2_Record *g = Get_EC2_Params();
    const double gc[4] = {1.51, 1.52, 1.53, 1.54};
    const double gs[4] = {1.11, 1.12, 1.13, 1.14};
    for (int i = 0; i < 4; i++) {
        g->gamma_c[i] = gc[i];
        g->gamma_s[i] = gs[i];
    }
    g->gamma_c_ser = 1.01;
    g->gamma_s_ser = 1.02;
    g->alpha_cc = 0.9;
    g->alpha_lct = 0.8;
    g->header = 3;
    const Annex_Factors *f = Annex_Factor_Block();
    EXPECT_EQ(f->header, 3);
    EXPECT_EQ(Annex_Factor_Header(), 3);
    const double expect_c[5] = {1.51, 1.54, 1.53, 1.52, 1.54};
    const double expect_s[5] = {1.11, 1.14, 1.13, 1.12, 1.14};
    for (int i = 0; i < 5; i++) {
        EXPECT_DOUBLE_EQ(Annex_Gamma_C(i), expect_c[i]) << i;
        EXPECT_DOUBLE_EQ(Annex_Factor(i), expect_s[i]) << i;
    }
    EXPECT_DOUBLE_EQ(Annex_Factor(5), 1.01);
    EXPECT_DOUBLE_EQ(Annex_Factor(6), 1.02);
    EXPECT_DOUBLE_EQ(Annex_Factor(7), 0.9);
    EXPECT_DOUBLE_EQ(Annex_Factor(8), 0.8);
    EXPECT_DOUBLE_EQ(Annex_Factor(9), 0);
    EXPECT_DOUBLE_EQ(Annex_Gamma_C(-1), 0);
    // 30000 * 0.9 / 1.51 = 17880.79
    EXPECT_NEAR(Annex_Design_Strength(30000, 0), 17880.7947, 1e-3);
    EXPECT_DOUBLE_EQ(Annex_Design_Strength(30000, 5), 0);
}

}  // namespace
