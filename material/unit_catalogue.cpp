// Masonry unit catalogue.  The units of each kind are constant rows below;
// the module tables that Get_Unit_Entry reads are filled from them through
// Fill_Unit_Entry on the first request, so that the tables stay replaceable
// entry by entry.  Every text field is sized for the longest text of the
// rows (checked at compile time), so each stored text keeps its terminator.
#include "material/unit_catalogue.h"
#include "common/print_format.h"

#include <cassert>
#include <cstdio>
#include <cstring>

namespace {

struct Unit_Row {
    const char *name;
    const char *code;
    const char *norm;
    int unit_sort;
    int approval_flag;
};

// Clay units ("Mauerziegel"); slots 19 to 27 are products with a general
// building approval, their strengths come from the approval table.
const Unit_Row Clay_Units[] = {
    {"Vollziegel", "Mz", "EN 771-1", 2, 0},
    {"Hochlochziegel", "HLz", "EN 771-1", 1, 0},
    {"Hochlochziegel mit Lochung A", "HLzA", "EN 771-1", 1, 0},
    {"Hochlochziegel mit Lochung B", "HLzB", "EN 771-1", 1, 0},
    {"Hochlochziegel mit Lochung E", "HLzE", "DIN 20000-401", 1, 0},
    {"Leichthochlochziegel W mit Lochung B", "HLzW", "EN 771-1", 1, 0},
    {"Mauertafelziegel", "HLzT", "EN 771-1", 1, 0},
    {"Vollklinker", "KMz", "EN 771-1", 2, 0},
    {"Hochlochklinker", "KHLz", "EN 771-1", 1, 0},
    {"Keramik-Vollklinker", "KK", "EN 771-1", 2, 0},
    {"Keramik-Hochlochklinker", "KHK", "EN 771-1", 1, 0},
    {"Höhenausgleichsziegel", "HA", "EN 771-1", 2, 0},
    {"U-Schalen", "U", "EN 771-1", 2, 0},
    {"Planvollziegel", "PMz", "EN 771-1", 2, 0},
    {"Planhochlochziegel mit Lochung A", "PHLzA", "EN 771-1", 1, 0},
    {"Planhochlochziegel mit Lochung B", "PHLzB", "DIN 20000-401", 1, 0},
    {"Planhochlochziegel mit Lochung E", "PHLzE", "EN 771-1", 1, 0},
    {"Mauertafel-Planziegel", "PHLzT", "EN 771-1", 1, 0},
    {"Planklinker", "PKMz", "EN 771-1", 2, 0},
    {"Poroton-Planhochlochziegel-T", "Plan-T", "Z-17.1-678", 1, 1},
    {"Poroton-T8-/T9-Planziegel", "T8/T9", "Z-17.1-982/Z-17.1-67", 1, 1},
    {"Poroton-Planhochlochziegel-T10", "T10", "Z-17.1-890", 1, 1},
    {"Poroton-Planhochlochziegel-T12", "T12", "Z-17.1-877", 1, 1},
    {"Poroton-T14-Planhochlochziegel", "T14", "Z-17.1-651", 1, 1},
    {"Poroton-T16-Planhochlochziegel", "T16", "Z-17.1-651", 1, 1},
    {"Poroton-S9-Planziegel", "S9", "Z-17.1-1058", 1, 1},
    {"Poroton-S10-Planziegel", "S10", "Z-17.1-1017", 1, 1},
    {"Poroton-S11-0,9", "S11", "Z-17.1-812", 1, 1},
};
static_assert(sizeof("Z-17.1-982/Z-17.1-67") <= UNIT_NORM_SIZE, "norm field too small");
static_assert(sizeof("Vollblöcke aus Leichtbeton mit Schlitzen und Wärmedämmung") <= UNIT_NAME_SIZE,
              "name field too small");

// Calcium-silicate units ("Kalksandstein").
const Unit_Row Calcium_Silicate_Units[] = {
    {"KS-Vollsteine (h ≤ 123 mm)", "KS", "EN 771-2", 2, 0},
    {"KS-Lochsteine (h ≤ 123 mm)", "KS L", "EN 771-2", 1, 0},
    {"KS-R-Steine (h ≤ 113 mm)", "KS-R", "EN 771-2", 2, 0},
    {"KS-R-Blocksteine (123 mm < h ≤ 238 mm)", "KS-R", "EN 771-2", 2, 0},
    {"KS-R-Hohlblocksteine (123 mm < h ≤ 238 mm)", "KS L-R", "EN 771-2", 0, 0},
    {"KS-R-Plansteine", "KS-R P", "EN 771-2", 2, 0},
    {"KS-R-Plansteine (Lochsteine)", "KS L-R P", "EN 771-2", 1, 0},
    {"KS-R-Planelemente", "KS XL", "EN 771-2", 2, 0},
    {"KS-ISO Kimmsteine", "KS ISO", "EN 771-2", 2, 0},
    {"KS-U-Schalen", "KS-U", "EN 771-2", 2, 0},
    {"KS-Vormauersteine (Vollsteine)", "KS Vm", "EN 771-2", 2, 0},
    {"KS-Vormauersteine (Lochsteine)", "KS Vm L", "EN 771-2", 1, 0},
    {"KS-Verblender (Vollsteine)", "KS Vb", "EN 771-2", 2, 0},
    {"KS-Verblender (Lochsteine)", "KS Vb L", "EN 771-2", 1, 0},
    {"KS-Fasensteine", "KS-F", "EN 771-2", 2, 0},
    {"KS-Bauplatten", "KS-BP", "EN 771-2", 2, 0},
};

// Lightweight-concrete units ("Leichtbetonstein").
const Unit_Row Lightweight_Units[] = {
    {"Hohlblöcke aus Leichtbeton", "Hbl", "EN 771-3", 0, 0},
    {"Vollsteine aus Leichtbeton", "V", "EN 771-3", 2, 0},
    {"Vollblöcke aus Leichtbeton", "Vbl", "EN 771-3", 2, 0},
    {"Vollblöcke aus Leichtbeton mit Schlitzen", "Vbl S", "EN 771-3", 2, 0},
    {"Vollblöcke aus Leichtbeton mit Schlitzen und Wärmedämmung", "Vbl SW", "EN 771-3", 2, 0},
};

// Concrete units ("Betonstein").
const Unit_Row Concrete_Units[] = {
    {"Hohlblöcke aus Beton", "Hbn", "EN 771-3", 0, 0},
    {"T-Hohlblöcke aus Beton (T-förmig)", "Tbn", "EN 771-3", 0, 0},
    {"Vollblöcke aus Beton", "Vbn", "EN 771-3", 2, 0},
    {"Vollsteine aus Beton", "Vn", "EN 771-3", 2, 0},
    {"Vormauersteine aus Beton", "Vm", "EN 771-3", 2, 0},
    {"Vormauerblöcke aus Beton", "Vmb", "EN 771-3", 2, 0},
};

// Autoclaved aerated concrete units ("Porenbetonstein").
const Unit_Row Aerated_Units[] = {
    {"Porenbeton-Plansteine", "PP", "EN 771-4", 2, 0},
    {"Porenbeton-Blocksteine", "PB", "EN 771-4", 2, 0},
    {"Porenbeton-Bauplatten", "Ppl", "EN 771-4", 2, 0},
    {"Porenbeton-Planbauplatten", "PPpl", "EN 771-4", 2, 0},
    {"Porenbeton-Planblöcke W", "PPW", "EN 771-4", 2, 0},
    {"Porenbeton-Planelemente", "PPEW", "EN 771-4", 2, 0},
    {"Porenbeton-Systemwandelemente", "PPSW", "EN 771-4", 2, 0},
};

template <typename T, int N>
constexpr int Count_Of(const T (&)[N])
{
    return N;
}

const Unit_Row *const Unit_Rows[UNIT_KIND_COUNT] = {
    Clay_Units, Calcium_Silicate_Units, Lightweight_Units, Concrete_Units, Aerated_Units,
};

Unit_Catalogue_Entry Unit_Tables[UNIT_KIND_COUNT][UNIT_SLOTS_MAX];
int Unit_Tables_Filled = 0;
Unit_Catalogue_Entry Handed_Out_Entry;

// Copies a text into a field; the rows are checked to fit, so nothing is cut.
void Copy_Field(char *field, size_t size, const char *text)
{
    assert(strlen(text) < size);
    Format_Snprintf(field, size, "%s", text);
}

void Fill_Unit_Tables()
{
    for (int kind = 0; kind < UNIT_KIND_COUNT; kind++) {
        for (int slot = 0; slot < Unit_Catalogue_Slots[kind]; slot++) {
            const Unit_Row &row = Unit_Rows[kind][slot];
            Unit_Catalogue_Entry entry{};
            Copy_Field(entry.name, sizeof entry.name, row.name);
            Copy_Field(entry.code, sizeof entry.code, row.code);
            Copy_Field(entry.norm, sizeof entry.norm, row.norm);
            entry.unit_sort = row.unit_sort;
            entry.approval_flag = row.approval_flag;
            Fill_Unit_Entry(kind, &entry, slot);
        }
    }
    Unit_Tables_Filled = 1;
}

bool Is_Valid_Slot(int unit_kind, int slot)
{
    return unit_kind >= 0 && unit_kind < UNIT_KIND_COUNT && slot >= 0 && slot < Unit_Catalogue_Slots[unit_kind];
}

}  // namespace

const int Unit_Catalogue_Slots[UNIT_KIND_COUNT] = {
    Count_Of(Clay_Units),     Count_Of(Calcium_Silicate_Units), Count_Of(Lightweight_Units),
    Count_Of(Concrete_Units), Count_Of(Aerated_Units),
};
static_assert(sizeof(Clay_Units) / sizeof(Clay_Units[0]) == 28, "clay table has 28 slots");
static_assert(sizeof(Calcium_Silicate_Units) / sizeof(Unit_Row) == 16, "calcium-silicate table has 16 slots");
static_assert(sizeof(Lightweight_Units) / sizeof(Unit_Row) == 5, "lightweight table has 5 slots");
static_assert(sizeof(Concrete_Units) / sizeof(Unit_Row) == 6, "concrete table has 6 slots");
static_assert(sizeof(Aerated_Units) / sizeof(Unit_Row) == 7, "aerated table has 7 slots");

char Masonry_Check_Names[MASONRY_CHECK_NAME_COUNT][MASONRY_CHECK_NAME_SIZE];

void Fill_Unit_Entry(int unit_kind, const Unit_Catalogue_Entry *entry, int slot)
{
    if (entry == nullptr || !Is_Valid_Slot(unit_kind, slot))
        return;
    Unit_Tables[unit_kind][slot] = *entry;
}

Unit_Catalogue_Entry *Get_Unit_Entry(int unit_kind, int slot)
{
    if (!Unit_Tables_Filled)
        Fill_Unit_Tables();
    Unit_Catalogue_Entry &out = Handed_Out_Entry;
    out = Unit_Catalogue_Entry{};
    if (!Is_Valid_Slot(unit_kind, slot)) {
        Copy_Field(out.name, sizeof out.name, "???");
        return &out;
    }
    const Unit_Catalogue_Entry &entry = Unit_Tables[unit_kind][slot];
    Copy_Field(out.name, sizeof out.name, entry.name);
    Copy_Field(out.code, sizeof out.code, entry.code);
    Copy_Field(out.norm, sizeof out.norm, entry.norm);
    out.unit_sort = entry.unit_sort;
    // Only clay and calcium-silicate products carry building approvals.
    out.approval_flag = unit_kind <= 1 ? entry.approval_flag : 0;
    return &out;
}

int Get_Unit_Flag(int unit_kind, int slot) { return Get_Unit_Entry(unit_kind, slot)->approval_flag; }

int Is_Unit_In_Set(int unit_kind, int slot) { return unit_kind == 0 && slot >= 13 && slot <= 26 ? 1 : 0; }

void Fill_Masonry_Check_Names(int mode)
{
    static const char *const Names[3] = {
        "Standsicherheitsnachweise",
        "Grenzlastnachweis",
        "Nachweis der planmäßigen Exzentrizität",
    };
    static const int Din_Positions[3] = {31, 32, 34};
    static const int Ec6_Positions[3] = {41, 42, 44};

    for (auto &name : Masonry_Check_Names)
        Format_Snprintf(name, sizeof name, "???");
    const char *din_suffix = mode >= 1 ? " n. DIN 1053-100" : "";
    const char *ec6_suffix = mode >= 1 ? " n. DIN EN 1996-1-1" : "";
    const char *din_edition = mode >= 2 ? " (9.07)" : "";
    const char *ec6_edition = mode >= 2 ? " (2.13)" : "";
    for (int i = 0; i < 3; i++) {
        Format_Snprintf(Masonry_Check_Names[Din_Positions[i]], MASONRY_CHECK_NAME_SIZE, "%s%s%s", Names[i], din_suffix,
                        din_edition);
        Format_Snprintf(Masonry_Check_Names[Ec6_Positions[i]], MASONRY_CHECK_NAME_SIZE, "%s%s%s", Names[i], ec6_suffix,
                        ec6_edition);
    }
}

void Reset_Unit_Catalogue()
{
    for (auto &table : Unit_Tables)
        for (auto &entry : table)
            entry = Unit_Catalogue_Entry{};
    Unit_Tables_Filled = 0;
    Handed_Out_Entry = Unit_Catalogue_Entry{};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("material", Reset_Unit_Catalogue);
