// EC 1 tables: the shipped definitions and values, the bounds of the
// definition file, the value files, variant, writer, compare and copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec1_tables.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;
using test_support::Install_Dir;
using test_support::Read_Bytes;
using test_support::Scratch_Dir;
using test_support::Write_Bytes;

namespace {

class EC1Tables : public ::testing::Test {
protected:
    std::string data, dram;
    EC1_Table_Set set{};

    void SetUp() override
    {
        data = Scratch_Dir("ec1_data");
        fs::copy(Install_Dir() + "/NAD", data + "/NAD", fs::copy_options::recursive);
        dram = Scratch_Dir("ec1_dram");
        setenv("DATA", data.c_str(), 1);
        setenv("EXEC", (Install_Dir() + "/exec").c_str(), 1);
        setenv("DRAM", dram.c_str(), 1);
        setenv("TEMP", Scratch_Dir("ec1_temp").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override
    {
        Free_EC1_Tables(&set);
        Reset_Annex_State_For_Tests();
    }
    void Defs(const std::string &text) { ASSERT_TRUE(Write_Bytes(data + "/NAD/TRVN-Tabs.def", text)); }
};

const char kDef[] = "#TAB3\nTitel\nText\n 1 2 3 4\n 11 12 13 14\n 2 3 Wort\n";

TEST_F(EC1Tables, ShippedTablesOfDeutschland)
{
    // The active annex "Deutschland": snow zones, wind zones and the
    // simplified velocity pressures of DIN EN 1991-1-3/NA and -1-4/NA.
    const EC1_Table_Set *ec1 = Get_EC1_Tables();
    ASSERT_NE(ec1->tables[0], nullptr);
    EXPECT_EQ(ec1->variant, 2);
    const EC1_Table *snow = ec1->tables[0];
    EXPECT_EQ(snow->columns, 4);
    EXPECT_EQ(snow->rows, 5);
    ASSERT_EQ(snow->values_present, 1);
    EXPECT_DOUBLE_EQ(snow->values[2 * 4 + 0], 0.85);  // zone 2: s_k,min
    EXPECT_DOUBLE_EQ(snow->values[2 * 4 + 2], 1.91);  // zone 2: b
    EXPECT_DOUBLE_EQ(snow->values[4 * 4 + 1], 0.31);  // zone 3: a
    EXPECT_DOUBLE_EQ(snow->values[1 * 4 + 3], 1.25);  // zone 1a
    const EC1_Table *wind = ec1->tables[1];
    EXPECT_DOUBLE_EQ(wind->values[3 * 2 + 0], 30.0);  // wind zone 4: v_b,0
    EXPECT_DOUBLE_EQ(wind->values[0 * 2 + 1], 0.32);  // wind zone 1: q_b,0
    EXPECT_DOUBLE_EQ(ec1->tables[7]->values[2 * 3 + 2], 1.10);  // WZ 3, 18 m < h <= 25 m
    EXPECT_EQ(ec1->tables[8]->values_present, 0);  // variant 2: table 9 dropped
    EXPECT_EQ(ec1->switch_a, 2);
    EXPECT_EQ(ec1->list[2], 8);
    EXPECT_EQ(ec1->tables[0]->rect2[0], 10);  // 20 - 10: relative to the first rectangle
    EXPECT_EQ(ec1->tables[0]->word, "Zone");

    // The standard set: the terrain categories of EN 1991-1-4 Table 4.1.
    Set_Active_NAD_Name("EC-Standardparameter");
    Activate_NAD();
    EXPECT_EQ(ec1->variant, 1);
    EXPECT_EQ(ec1->tables[0]->values_present, 0);  // the German values are gone
    EXPECT_DOUBLE_EQ(ec1->tables[8]->values[2 * 2 + 0], 0.05);  // category II: z_0
    EXPECT_DOUBLE_EQ(ec1->tables[8]->values[4 * 2 + 1], 10.0);  // category IV: z_min

    Load_DIN1055_EC1_Values();
    EXPECT_DOUBLE_EQ(ec1->tables[1]->values[1 * 2 + 0], 25.0);
}

TEST_F(EC1Tables, DefinitionFileBounds)
{
    Defs(std::string("#TAB11\nElf\nText\n 1 2 3 4\n 1 2 3 4\n 1 1 x\n") + kDef);
    EXPECT_EQ(Read_EC1_Table_Defs(&set), 1);  // table 11 skipped
    ASSERT_NE(set.tables[2], nullptr);
    EXPECT_EQ(set.tables[2]->title, "Titel");
    EXPECT_EQ(set.tables[2]->values.size(), 6u);
    EXPECT_EQ(set.tables[2]->rect2[1], 10);

    const std::string damaged[] = {
        "#TAB1\nTitel\nText\n 1 2 3 4\n 1 2 3 4\n 21 3 Wort\n",      // more columns than any table
        "#TAB1\nTitel\nText\n 1 2 3 4\n 1 2 3 4\n 2 100000000 Wort\n",  // rows sized from the file
        "#TAB1\nTitel\nText\n 1 2 3 4\n 1 2 3 4\n 0 3 Wort\n",
        "#TAB1\nTitel\nText\n 1 2 3 4\n 1 2 3 4\n 2 3 " + std::string(100, 'w') + "\n",
        "#TAB1\nTitel\nText\n 1 2 3\n",
    };
    for (const std::string &d : damaged) {
        SCOPED_TRACE(d);
        Defs(kDef + d + "#TAB5\nT\nT\n 1 2 3 4\n 1 2 3 4\n 1 1 w\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read_EC1_Table_Defs(&set), 1);  // the table before stays, none after
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("TRVN-Tabs.def"), std::string::npos) << err;
        EXPECT_EQ(set.tables[0], nullptr);
        EXPECT_EQ(set.tables[4], nullptr);
    }
    fs::remove(data + "/NAD/TRVN-Tabs.def");
    EXPECT_EQ(Read_EC1_Table_Defs(&set), 0);
}

void Drop_EC1_For_Test(EC1_Table_Set *set)
{
    for (EC1_Table *t : set->tables)
        if (t) {
            t->values_present = 0;
            std::fill(t->values.begin(), t->values.end(), 0.0);
        }
}

TEST_F(EC1Tables, ValueFiles)
{
    Defs(std::string(kDef) + "#TAB8\nT\nT\n 1 2 3 4\n 1 2 3 4\n 1 1 w\n#TAB9\nT\nT\n 1 2 3 4\n 1 2 3 4\n 1 1 w\n");
    ASSERT_EQ(Read_EC1_Table_Defs(&set), 3);
    const std::string file = dram + "/werte.val";
    // The entry of the name is the first whose name line is the whole name:
    // "Deutschland mit mehr Worten" before it and a second "Deutschland"
    // after it are not taken.
    ASSERT_TRUE(Write_Bytes(file, "#NAD\nAndere\n1\n~TAB3\nfalsch\n 9 9 9 9 9 9\n"
                                  "#NAD\nDeutschland mit mehr Worten\n1\n~DATA\n1 7 7\n~TAB8\nfalsch\n 7\n"
                                  "#NAD\nDeutschland\n2\n~DATA\n1 3 4\n"
                                  "~TAB4\nnicht definiert\n 1 2 3\n"
                                  "~TAB3\nunvollständig\n 1 2 x\n~TAB8\nacht\n 8\n~TAB9\nneun\n 9\n"
                                  "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n"
                                  "#NAD\nDeutschland\n1\n~DATA\n1 5 5\n~TAB8\nspäter\n 5\n"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_EC1_Value_File(file.c_str(), "Deutschland", &set), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(set.variant, 2);
    EXPECT_EQ(set.switch_a, 3);
    EXPECT_EQ(set.switch_b, 4);
    EXPECT_EQ(set.list[9], 10);  // ten of twelve taken
    // Table 3 of the entry is cut: its values are dropped, not half taken.
    EXPECT_EQ(set.tables[2]->values_present, 0);
    EXPECT_NE(err.find("Tabelle 3"), std::string::npos) << err;
    ASSERT_EQ(set.tables[7]->values_present, 1);
    EXPECT_EQ(set.tables[7]->values[0], 8);
    EXPECT_EQ(set.tables[7]->value_text, "acht");
    EXPECT_EQ(Set_EC1_Variant(&set, 1), set.tables[8]);
    EXPECT_EQ(set.tables[8]->values_present, 0);
    EXPECT_EQ(set.tables[7]->values_present, 1);
    EXPECT_EQ(Set_EC1_Variant(&set, 0), set.tables[7]);
    EXPECT_EQ(set.variant, 1);
    EXPECT_EQ(Read_EC1_Value_File((dram + "/fehlt").c_str(), "x", &set), 0);
}

// A name that begins another's takes only its own entry; an empty name
// takes none.
TEST_F(EC1Tables, EntriesAreFoundByTheirWholeName)
{
    Defs(std::string(kDef) + "#TAB8\nT\nT\n 1 2 3 4\n 1 2 3 4\n 1 1 w\n");
    ASSERT_EQ(Read_EC1_Table_Defs(&set), 2);
    const std::string file = dram + "/namen.val";
    ASSERT_TRUE(Write_Bytes(file, "#NAD\nTest\n1\n~TAB8\nalt\n 1\n#NAD\nTest neu\n1\n~TAB8\nneu\n 2\n"));
    struct Case {
        const char *name;
        int present;
        double value;
    };
    const Case cases[] = {{"Test", 1, 1}, {"Test neu", 1, 2}, {"Tes", 0, 0}, {"", 0, 0}, {"Test neu x", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Drop_EC1_For_Test(&set);
        EXPECT_EQ(Read_EC1_Value_File(file.c_str(), c.name, &set), 1);
        EXPECT_EQ(set.tables[7]->values_present, c.present);
        if (c.present) {
            EXPECT_EQ(set.tables[7]->values[0], c.value);
        }
    }
}

// What the reader takes, the writer gives back: a value with more decimals
// than the writer's three, or a value text holding a CR or a NUL, leaves
// the table without values.
TEST_F(EC1Tables, ValuesTheWriterCannotGiveBackAreRefused)
{
    Defs(std::string(kDef) + "#TAB8\nT\nT\n 1 2 3 4\n 1 2 3 4\n 1 1 w\n");
    ASSERT_EQ(Read_EC1_Table_Defs(&set), 2);
    struct Case {
        const char *what;
        std::string block;
        int present;
    };
    const Case cases[] = {
        {"three decimals", "~TAB8\nacht\n 1.125\n", 1},
        {"four decimals", "~TAB8\nacht\n 1.1255\n", 0},
        {"a tiny exponent", "~TAB8\nacht\n 1e-7\n", 0},
        {"CR inside the text", "~TAB8\nac\rht\n 1\n", 0},
        {"CR ending the text", "~TAB8\nacht\r\r\n 1\n", 0},
        {"NUL in the text", std::string("~TAB8\nac\0ht\n 1\n", 15), 0},
        {"CR LF line end", "~TAB8\r\nacht\r\n 1\r\n", 1},
    };
    const std::string file = dram + "/genau.val";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Drop_EC1_For_Test(&set);
        ASSERT_TRUE(Write_Bytes(file, "#NAD\nX\n1\n" + c.block));
        testing::internal::CaptureStderr();
        Read_EC1_Value_File(file.c_str(), "X", &set);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(set.tables[7]->values_present, c.present);
        if (!c.present)
            continue;
        // Written and read back: the same table.
        FILE *f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        ASSERT_GE(Write_EC1_Values(f, &set), 0);
        std::rewind(f);
        const double value = set.tables[7]->values[0];
        const std::string text = set.tables[7]->value_text;
        Drop_EC1_For_Test(&set);
        Read_EC1_Values(f, &set);
        std::fclose(f);
        EXPECT_EQ(set.tables[7]->values[0], value);
        EXPECT_EQ(set.tables[7]->value_text, text);
    }
}

TEST_F(EC1Tables, SavedEntryReadsBackAndCompares)
{
    Defs(kDef);
    ASSERT_EQ(Read_EC1_Table_Defs(&set), 1);
    EC1_Table *t = set.tables[2];
    for (size_t k = 0; k < t->values.size(); ++k)
        t->values[k] = 0.125 * k;
    t->values_present = 1;
    t->value_text = "eigene";
    set.switch_a = 1;
    set.list[0] = 3;
    set.variant = 2;
    ASSERT_EQ(Save_EC1_Values(0, "Nord", &set), 0);
    ASSERT_EQ(Save_EC1_Values(1, "Sued", &set), 0);
    const std::string text = Read_Bytes(dram + "/TRVN-NADs.def");
    EXPECT_EQ(text.substr(0, text.find("#NAD", 1)),
              "#NAD\nNord\n2\n\n~DATA\n1 1 0\n\n~TAB3\neigene\n  0.000  0.125\n  0.250  0.375\n  0.500  0.625\n\n"
              "~TAB99\n 10 0 3 0 0 0 0 0 0 0 0 0\n\n");

    EC1_Table_Set back{};
    Read_EC1_Table_Defs(&back);
    Load_EC1_Values(1, "Sued", &back);
    EXPECT_EQ(Compare_EC1_Values(&back, &set), 0);
    EXPECT_EQ(back.tables[2]->value_text, "eigene");
    back.tables[2]->values[5] += 0.001;
    EXPECT_EQ(Compare_EC1_Values(&back, &set), 1);
    back.tables[2]->values[5] -= 0.001;
    back.list[0] = 4;
    EXPECT_EQ(Compare_EC1_Values(&back, &set), 1);

    EC1_Table_Set copy{};
    Read_EC1_Table_Defs(&copy);
    Copy_EC1_Values(&copy, &set);
    EXPECT_EQ(Compare_EC1_Values(&copy, &set), 0);
    EXPECT_EQ(copy.tables[2]->value_text, "benutzerdefiniert, editierbar");
    // A source without values leaves the target's table without values.
    set.tables[2]->values_present = 0;
    Copy_EC1_Values(&copy, &set);
    EXPECT_EQ(copy.tables[2]->values_present, 0);
    Free_EC1_Tables(&back);
    Free_EC1_Tables(&copy);
    EXPECT_EQ(back.tables[2], nullptr);
}

}  // namespace
