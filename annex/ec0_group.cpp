// EC 0 group: the standard rows of EN 1990 Annex A1 and A2 with their
// listing labels, the "#EC0" section body and the old store's block,
// comparison and copy (record in annex/ec0_group.h).
#include "annex/ec0_group.h"

#include <cmath>

#include "common/print_format.h"
#include "annex/annex_file.h"

namespace {

struct EC0_Pair_Row {
    const char *label;
    double pair[4][2];  // per situation: upper, lower
};
struct EC0_Category_Row {
    const char *label;
    const char *letters;
    double psi[4];  // psi 0, psi 1, psi 2, psi 2 seismic
};
struct EC0_Triple_Row {
    const char *label;
    double psi[3];
};

// EN 1990 Table A1.2(A)-(C) and A1.3, buildings: (upper, lower) per situation.
const EC0_Pair_Row kBuildingRows[7] = {
    {"ständige Lasten", {{1.35, 1}, {1, 1}, {1, 1}, {1, 1}}},
    {"veränderliche Lasten", {{1.5, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"Flüssigkeitsdruck/Maschinenlasten", {{1.35, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"Zwang", {{1, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"Vorspannung", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},
    {"außergewöhnliche Einwirkungen", {{0, 0}, {1, 1}, {0, 0}, {0, 0}}},
    {"Erdbeben", {{0, 0}, {0, 0}, {1, 1}, {0, 0}}},
};
// EN 1990 Table A1.1: psi 0, psi 1, psi 2 and psi 2 of the seismic situation.
const EC0_Category_Row kCategoryRows[12] = {
    {"Wohn-, Büroräume", "A, B", {0.7, 0.5, 0.3, 0.3}},
    {"Versammlungs-, Verkaufsräume", "C, D", {0.7, 0.7, 0.6, 0.6}},
    {"Lagerräume", "  E ", {1, 0.9, 0.8, 0.8}},
    {"Fahrzeuge bis 30 kN", "  F ", {0.7, 0.7, 0.6, 0.6}},
    {"Fahrzeuge bis 160 kN", "  G ", {0.7, 0.5, 0.3, 0.3}},
    {"Dächer", "  H ", {0, 0, 0, 0}},
    {"Schnee/Eis bis 1000 m ü.NN", nullptr, {0.5, 0.2, 0, 0.5}},
    {"Schnee/Eis über 1000 m ü.NN", nullptr, {0.7, 0.5, 0.2, 0.5}},
    {"Wind", nullptr, {0.6, 0.2, 0, 0}},
    {"Temperatur", nullptr, {0.6, 0.5, 0, 0}},
    {"Baugrundsetzungen", nullptr, {1, 1, 1, 1}},
    {"sonstige Einwirkungen", nullptr, {0.8, 0.7, 0.5, 0.5}},
};
// EN 1990 Tables A2.4(A)-(C), bridges: (upper, lower) per situation.
const EC0_Pair_Row kBridgeRows[15] = {
    {"ständige Lasten", {{1.35, 1}, {1, 1}, {1, 1}, {1, 1}}},
    {"Vorspannung linear", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},
    {"Vorspannung nichtlinear", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},
    {"Vorspannung lokal", {{1.2, 1}, {1, 1}, {1, 1}, {1, 1}}},
    {"Setzung linear", {{1.2, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"Setzung nichtlinear", {{1.35, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"Straßenverkehr", {{1.5, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"Fußgängerverkehr", {{1.5, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"Schienenverkehr Lastgruppe 11 bis 31", {{1.45, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"Schienenverkehr Lastgr. 16, 17, SW/2", {{1.2, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"veränderliche Lasten", {{1.5, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"Bauausführung", {{1.5, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {"Temperatur", {{1.5, 0}, {1, 0}, {1, 0}, {1, 0}}},
    {nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
};
// EN 1990 Table A2.1 (road bridges): psi 0, psi 1, psi 2.
const EC0_Triple_Row kRoadRows[14] = {
    {"gr1a Doppelachse", {0.75, 0.75, 0}},
    {"gr1a Gleichmäßig verteilte Last", {0.4, 0.4, 0}},
    {"gr1a Geh- und Radwegbelastung", {0.4, 0.4, 0}},
    {"gr1b (Einzelachse)", {0, 0.75, 0}},
    {"gr2 (Horizontalkräfte", {0, 0, 0}},
    {"gr3 (Gehwegbelastung)", {0, 0.4, 0}},
    {"gr4 (LM4 - Menschengedränge)", {0, 0, 0}},
    {"gr5 (LM5 - Spezialfahrzeuge)", {0, 0, 0}},
    {"Wind ständige Bemessungssituation", {0.6, 0.2, 0}},
    {"Temperatur", {0.8, 0, 0}},
    {"Baugrundsetzungen", {1, 0, 0}},
    {"Temperaturlasten", {0.6, 0.6, 0.5}},
    {"Schneelasten (Bauzeit)", {0.8, 0, 0}},
    {"Lasten aus Bauausführung", {1, 0, 1}},
};
// EN 1990 Table A2.2 (footbridges): psi 0, psi 1, psi 2.
const EC0_Triple_Row kFootRows[7] = {
    {"gr1╬\\ ╬r", {0.4, 0.4, 0}}, {"Q╬\\fwk╬r", {0, 0, 0}},    {"gr2╬\\ ╬r", {0, 0, 0}}, {"F╬\\wk╬r", {0.3, 0.2, 0}},
    {"T╬\\k╬r", {0.6, 0.6, 0.5}}, {"Q╬\\Sn,k╬r", {0.8, 0, 0}}, {"Q╬\\c╬r", {1, 0, 1}},
};
// EN 1990 Table A2.3 (railway bridges): psi 0, psi 1, psi 2.
const EC0_Triple_Row kRailRows[31] = {
    {"LM 71", {0.8, -0.1, 0}},
    {"SW/0", {0.8, -0.1, 0}},
    {"SW/2", {0, 1, 0}},
    {"Unbeladener Zug", {1, 0, 0}},
    {"HSLM", {1, 1, 0}},
    {"Seitenstoß", {1, 0.8, 0}},
    {"Lasten auf Dienstwege", {0.8, 0.5, 0}},
    {"Betriebslastenzug", {1, 1, 0}},
    {"Horizontaler Erddruck infolge", {0.8, -0.2, 0}},
    {"Aerodynamische Einwirkungen", {0.8, 0.5, 0}},
    {"gr11 (LM 71 + SW/0)", {0.8, 0.8, 0}},
    {"gr12 (LM 71 + SW/0)", {0.8, 0.8, 0}},
    {"gr13 (Bremsen/Anfahren)", {0.8, 0.8, 0}},
    {"gr14 (Zentrifugalkraft/Seitenstoß)", {0.8, 0.8, 0}},
    {"gr15 (unbeladener Zug)", {0.8, 0.8, 0}},
    {"gr16 (SW/2)", {0.8, 0.8, 0}},
    {"gr17 (SW/2)", {0.8, 0.8, 0}},
    {"gr21 (LM 71 +SW/0)", {0.8, 0.7, 0}},
    {"gr22 (LM 71 +SW/0)", {0.8, 0.7, 0}},
    {"gr23 (Bremsen/Anfahren)", {0.8, 0.7, 0}},
    {"gr24 (Zentrifugalkraft/Seitenstoß)", {0.8, 0.7, 0}},
    {"gr26 (SW/2)", {0.8, 0.7, 0}},
    {"gr27 (SW/2)", {0.8, 0.7, 0}},
    {"gr31 (LM 71 +SW/0)", {0.8, 0.6, 0}},
    {"Aerodynamische Einwirkungen", {0.8, 0.5, 0}},
    {"Allgemeine Lasten aus", {0.8, 0.5, 0}},
    {"F╬\\wk╬r   ", {0.75, 0.5, 0}},
    {"F╬\\W╬/**   ╬r", {1, 0, 0}},
    {"T╬\\k╬r   ", {0.6, 0.6, 0.5}},
    {"Q╬\\Sn,k╬r (Bauausführung)   ", {0.8, 0, 0}},
    {"Q╬\\c╬r   ", {1, 0, 1}},
};

// Railway factor a for 1, 2, 3 or more loaded tracks (EN 1991-2 6.8.2).
const double kRailA[3] = {0.8, 0.7, 0.6};

struct Range {
    double low, high;
};
constexpr Range kGamma = {0.0, EC0_GAMMA_HIGH}, kPsi = {0.0, 1.0}, kRailPsi = {-1.0, 1.0};

// Range of value index i of the triple blocks (road, foot, rail, a).
Range Triple_Range(int i) { return i >= EC0_RAIL && i < EC0_RAIL_A ? kRailPsi : kPsi; }

// Every value is written with two decimals: one with more is refused.
int Real(FILE *f, double *x, Range r) { return Scan_NAD_Real_Places(f, x, r.low, r.high, 2); }

int Pairs(FILE *f, double *v, int first, int count)
{
    for (int i = 0; i < 2 * count; ++i)
        if (!Real(f, &v[first + i], kGamma))
            return 0;
    return 1;
}

// True when the body ends here (only white space up to the next tag line
// or the end of the file behind a line end); else the stream stays put.
bool Body_Ends(FILE *f)
{
    const long at = std::ftell(f);
    if (NAD_Section_Rest_Blank(f))
        return true;
    std::clearerr(f);
    std::fseek(f, at, SEEK_SET);
    return false;
}

// The body items from the first pairs on; v is the version before the
// version item (1 in the annex file, the key line's number in the store).
bool Read_Body(FILE *f, double *val, int *version, int v, int mode, bool *ended)
{
    *ended = false;
    if (!Pairs(f, val, EC0_BUILDING_PAIRS, 7))
        return false;
    if (v > 0 && !Pairs(f, val, EC0_BUILDING_PAIRS + 14, 21))
        return false;
    for (int c = 0; c < EC0_CATEGORY_COUNT; ++c)
        for (int j = 0; j < 3; ++j)
            if (!Real(f, &val[EC0_Category(c, j)], kPsi))
                return false;
    *version = 2;
    // The older bodies end behind the category triples.
    if (mode == 1 && Body_Ends(f))
        return *ended = true;
    const long at = std::ftell(f);
    int read = 0;
    if (!Scan_NAD_Int_In(f, &read, 0, 1000000)) {
        if (mode == 1)
            return false;
        std::clearerr(f);
        std::fseek(f, at, SEEK_SET);
        return true;
    }
    *version = read;
    if (read > 3) {
        if (!Pairs(f, val, EC0_BRIDGE_PAIRS, 60))
            return false;
    } else {
        for (int s = 0; s < 4; ++s) {
            if (!Pairs(f, val, EC0_Bridge(s, 0), 7) || !Pairs(f, val, EC0_Bridge(s, 8), 7))
                return false;
            // Row 7 came later: it starts from row 6.
            val[EC0_Bridge(s, 7)] = val[EC0_Bridge(s, 6)];
            val[EC0_Bridge(s, 7) + 1] = val[EC0_Bridge(s, 6) + 1];
        }
    }
    for (int i = EC0_ROAD; i < EC0_VALUE_COUNT; ++i)
        if (!Real(f, &val[i], Triple_Range(i)))
            return false;
    for (int c = 0; read >= 5 && c < EC0_CATEGORY_COUNT; ++c)
        if (!Real(f, &val[EC0_Category(c, 3)], kPsi))
            return false;
    return true;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 0.0001 + 1e-12; }

template <typename Row, int N>
const char *Label(const Row (&rows)[N], int i)
{
    return i >= 0 && i < N ? rows[i].label : nullptr;
}

}  // namespace

const char *EC0_Building_Label(int row) { return Label(kBuildingRows, row); }
const char *EC0_Category_Label(int category) { return Label(kCategoryRows, category); }
const char *EC0_Category_Letters(int category)
{
    return category >= 0 && category < EC0_CATEGORY_COUNT ? kCategoryRows[category].letters : nullptr;
}
const char *EC0_Bridge_Label(int row) { return Label(kBridgeRows, row); }
const char *EC0_Road_Label(int row) { return Label(kRoadRows, row); }
const char *EC0_Foot_Label(int row) { return Label(kFootRows, row); }
const char *EC0_Rail_Label(int row) { return Label(kRailRows, row); }

void Reset_EC0_Params(EC0_Record *record)
{
    if (!record)
        return;
    record->version = 0;
    double *v = record->value;
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < EC0_BUILDING_ROWS; ++k) {
            v[EC0_Building(s, k)] = kBuildingRows[k].pair[s][0];
            v[EC0_Building(s, k) + 1] = kBuildingRows[k].pair[s][1];
        }
        for (int k = 0; k < EC0_BRIDGE_ROWS; ++k) {
            v[EC0_Bridge(s, k)] = kBridgeRows[k].pair[s][0];
            v[EC0_Bridge(s, k) + 1] = kBridgeRows[k].pair[s][1];
        }
    }
    for (int c = 0; c < EC0_CATEGORY_COUNT; ++c)
        for (int j = 0; j < 4; ++j)
            v[EC0_Category(c, j)] = kCategoryRows[c].psi[j];
    for (int k = 0; k < EC0_ROAD_ROWS; ++k)
        for (int j = 0; j < 3; ++j)
            v[EC0_ROAD + 3 * k + j] = kRoadRows[k].psi[j];
    for (int k = 0; k < EC0_FOOT_ROWS; ++k)
        for (int j = 0; j < 3; ++j)
            v[EC0_FOOT + 3 * k + j] = kFootRows[k].psi[j];
    for (int k = 0; k < EC0_RAIL_ROWS; ++k)
        for (int j = 0; j < 3; ++j)
            v[EC0_RAIL + 3 * k + j] = kRailRows[k].psi[j];
    for (int j = 0; j < 3; ++j)
        v[EC0_RAIL_A + j] = kRailA[j];
}

int Write_EC0_Params(FILE *stream, const EC0_Record *record)
{
    if (!stream || !record)
        return 0;
    const double *v = record->value;
    int r = 0;
    for (int i = EC0_BUILDING_PAIRS; i < EC0_CATEGORIES; i += 2)
        if ((r = Format_Fprintf(stream, " %.2f %.2f\n", v[i], v[i + 1])) < 0)
            return r;
    for (int c = 0; c < EC0_CATEGORY_COUNT; ++c)
        if ((r = Format_Fprintf(stream, " %.2f %.2f %.2f\n", v[EC0_Category(c, 0)], v[EC0_Category(c, 1)],
                                v[EC0_Category(c, 2)])) < 0)
            return r;
    if ((r = Format_Fprintf(stream, " %d\n", 5)) < 0)
        return r;
    for (int i = EC0_BRIDGE_PAIRS; i < EC0_ROAD; i += 2)
        if ((r = Format_Fprintf(stream, " %.2f %.2f\n", v[i], v[i + 1])) < 0)
            return r;
    for (int i = EC0_ROAD; i < EC0_VALUE_COUNT; i += 3)
        if ((r = Format_Fprintf(stream, " %.2f %.2f %.2f\n", v[i], v[i + 1], v[i + 2])) < 0)
            return r;
    for (int c = 0; c < EC0_CATEGORY_COUNT; ++c)
        if ((r = Format_Fprintf(stream, " %.2f", v[EC0_Category(c, 3)])) < 0)
            return r;
    // A line end after the last value, so that a body read alone is not
    // taken for one cut in its last number.
    return Format_Fprintf(stream, "\n");
}

int Read_EC0_Params(FILE *stream, EC0_Record *record, int mode)
{
    if (!stream || !record)
        return 0;
    EC0_Record w = *record;
    int v = 1;
    if (mode == 0) {
        int number = 1;
        // An old-store entry without factors keeps what it has.
        if (Find_Section_Key(stream, " Lastfaktoren", "#NAD", &number) != 1)
            return 1;
        if (number < 0)
            return 0;
        v = number;
    }
    bool ended = false;
    if (!Read_Body(stream, w.value, &w.version, v, mode, &ended))
        return 0;
    // A newer body may carry more behind the seismic psi 2.
    if (mode == 1 && !ended && w.version <= 5 && !Body_Ends(stream))
        return 0;
    *record = w;
    return 1;
}

int Compare_EC0_Params(const EC0_Record *a, const EC0_Record *b)
{
    if (!a || !b)
        return 1;
    for (int i = 0; i < EC0_VALUE_COUNT; ++i)
        if (!Near(a->value[i], b->value[i]))
            return 1;
    return 0;
}

void Copy_EC0_Params(EC0_Record *target, const EC0_Record *source)
{
    if (!target || !source)
        return;
    for (int i = 0; i < EC0_VALUE_COUNT; ++i)
        target->value[i] = source->value[i];
}
