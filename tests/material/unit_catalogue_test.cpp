// The masonry unit catalogue: entries, approval flags, the clay plan-unit
// set, the shared hand-out record and the placeholder for bad slots.
#include <gtest/gtest.h>

#include <cstring>

#include "material/unit_catalogue.h"

namespace {

TEST(Unit_Catalogue, Entries)
{
    struct Case {
        int kind, slot;
        const char *name, *code, *norm;
        int sort, flag;
    } cases[] = {
        {0, 0, "Vollziegel", "Mz", "EN 771-1", 2, 0},
        {0, 4, "Hochlochziegel mit Lochung E", "HLzE", "DIN 20000-401", 1, 0},
        {0, 11, "Höhenausgleichsziegel", "HA", "EN 771-1", 2, 0},
        {0, 19, "Poroton-Planhochlochziegel-T", "Plan-T", "Z-17.1-678", 1, 1},
        // 20 characters: the field keeps it whole, with its terminator
        {0, 20, "Poroton-T8-/T9-Planziegel", "T8/T9", "Z-17.1-982/Z-17.1-67", 1, 1},
        {0, 27, "Poroton-S11-0,9", "S11", "Z-17.1-812", 1, 1},
        {1, 0, "KS-Vollsteine (h ≤ 123 mm)", "KS", "EN 771-2", 2, 0},
        {1, 4, "KS-R-Hohlblocksteine (123 mm < h ≤ 238 mm)", "KS L-R", "EN 771-2", 0, 0},
        {1, 6, "KS-R-Plansteine (Lochsteine)", "KS L-R P", "EN 771-2", 1, 0},
        {1, 15, "KS-Bauplatten", "KS-BP", "EN 771-2", 2, 0},
        {2, 4, "Vollblöcke aus Leichtbeton mit Schlitzen und Wärmedämmung", "Vbl SW", "EN 771-3", 2, 0},
        {3, 1, "T-Hohlblöcke aus Beton (T-förmig)", "Tbn", "EN 771-3", 0, 0},
        {3, 5, "Vormauerblöcke aus Beton", "Vmb", "EN 771-3", 2, 0},
        {4, 6, "Porenbeton-Systemwandelemente", "PPSW", "EN 771-4", 2, 0},
    };
    for (const Case &c : cases) {
        const Unit_Catalogue_Entry *e = Get_Unit_Entry(c.kind, c.slot);
        EXPECT_STREQ(e->name, c.name) << c.kind << "/" << c.slot;
        EXPECT_STREQ(e->code, c.code);
        EXPECT_STREQ(e->norm, c.norm);
        EXPECT_EQ(e->unit_sort, c.sort);
        EXPECT_EQ(e->approval_flag, c.flag);
    }
    EXPECT_EQ(strlen(Get_Unit_Entry(0, 20)->norm), 20u);
}

TEST(Unit_Catalogue, SlotCounts)
{
    const int slots[5] = {28, 16, 5, 6, 7};
    for (int kind = 0; kind < 5; kind++) {
        EXPECT_EQ(Unit_Catalogue_Slots[kind], slots[kind]);
        EXPECT_STRNE(Get_Unit_Entry(kind, slots[kind] - 1)->name, "???");
        EXPECT_STREQ(Get_Unit_Entry(kind, slots[kind])->name, "???");
    }
}

TEST(Unit_Catalogue, BadKindOrSlotGivesThePlaceholder)
{
    struct Case {
        int kind, slot;
    } cases[] = {{0, 28}, {0, -1}, {1, 16}, {2, 5}, {3, 6}, {4, 7}, {4, -100}, {5, 0}, {-1, 0}, {99, 99}};
    for (const Case &c : cases) {
        const Unit_Catalogue_Entry *e = Get_Unit_Entry(c.kind, c.slot);
        EXPECT_STREQ(e->name, "???");
        EXPECT_STREQ(e->code, "");
        EXPECT_STREQ(e->norm, "");
        EXPECT_EQ(e->unit_sort, 0);
        EXPECT_EQ(e->approval_flag, 0);
        EXPECT_EQ(Get_Unit_Flag(c.kind, c.slot), 0);
    }
}

TEST(Unit_Catalogue, ApprovalFlagsAndPlanUnits)
{
    EXPECT_EQ(Get_Unit_Flag(0, 19), 1);
    EXPECT_EQ(Get_Unit_Flag(0, 18), 0);
    EXPECT_EQ(Get_Unit_Flag(1, 7), 0);
    EXPECT_EQ(Get_Unit_Flag(4, 5), 0);
    struct Case {
        int kind, slot, in_set;
    } cases[] = {{0, 12, 0}, {0, 13, 1}, {0, 16, 1}, {0, 25, 1}, {0, 26, 1},
                 {0, 27, 0}, {1, 7, 0},  {1, 15, 0}, {0, -1, 0}, {-1, 15, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(Is_Unit_In_Set(c.kind, c.slot), c.in_set) << c.kind << "/" << c.slot;
}

TEST(Unit_Catalogue, CallersShareTheHandedOutRecord)
{
    const Unit_Catalogue_Entry *first = Get_Unit_Entry(0, 2);
    const Unit_Catalogue_Entry *second = Get_Unit_Entry(1, 5);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first->code, "KS-R P");
}

TEST(Unit_Catalogue, FillUnitEntryReplacesOneSlot)
{
    Unit_Catalogue_Entry own = {"Eigener Stein", "EIG", "Z-0", 2, 1};
    Get_Unit_Entry(0, 0); // tables filled
    Fill_Unit_Entry(2, &own, 1);
    Fill_Unit_Entry(2, &own, 5);  // outside the table: ignored
    Fill_Unit_Entry(-1, &own, 0); // ignored
    Fill_Unit_Entry(0, nullptr, 0);
    const Unit_Catalogue_Entry *e = Get_Unit_Entry(2, 1);
    EXPECT_STREQ(e->name, "Eigener Stein");
    EXPECT_EQ(e->approval_flag, 0); // kinds 2 to 4 never hand out an approval
    EXPECT_STREQ(Get_Unit_Entry(2, 2)->code, "Vbl");
    Reset_Unit_Catalogue();
    EXPECT_STREQ(Get_Unit_Entry(2, 1)->code, "V");
}

TEST(Unit_Catalogue, CheckNames)
{
    Fill_Masonry_Check_Names(0);
    EXPECT_STREQ(Masonry_Check_Names[0], "???");
    EXPECT_STREQ(Masonry_Check_Names[31], "Standsicherheitsnachweise");
    EXPECT_STREQ(Masonry_Check_Names[33], "???");
    EXPECT_STREQ(Masonry_Check_Names[44], "Nachweis der planmäßigen Exzentrizität");
    Fill_Masonry_Check_Names(1);
    EXPECT_STREQ(Masonry_Check_Names[32], "Grenzlastnachweis n. DIN 1053-100");
    EXPECT_STREQ(Masonry_Check_Names[42], "Grenzlastnachweis n. DIN EN 1996-1-1");
    Fill_Masonry_Check_Names(2);
    EXPECT_STREQ(Masonry_Check_Names[31], "Standsicherheitsnachweise n. DIN 1053-100 (9.07)");
    EXPECT_STREQ(Masonry_Check_Names[41], "Standsicherheitsnachweise n. DIN EN 1996-1-1 (2.13)");
    Fill_Masonry_Check_Names(-3);
    EXPECT_STREQ(Masonry_Check_Names[41], "Standsicherheitsnachweise");
}

}  // namespace
