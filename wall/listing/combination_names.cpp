// The names of the listed and the added combinations (wall/listing/combination_names.h).
#include "wall/listing/combination_names.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/print_format.h"
#include "masonry/check_engine.h"
#include "wall/forces/combination_space.h"
#include "wall/listing/listing_text.h"
#include "wall/model/wall_model.h"

static_assert(int{WALL_SEARCH_FAMILIES} == int{CHECK_FAMILIES}, "the model keeps one entry per family");
static_assert(int{WALL_SEARCH_PLACES} == int{PART_PLACES}, "and per place");

namespace {

bool In_Table(int family, int place, Combination_Table table)
{
    switch (family) {
    case FAMILY_COMPRESSION_PERP:
    case FAMILY_COMPRESSION_INPLANE:
    case FAMILY_COMPRESSION_BIAXIAL: return place == PART_AT_PAD ? table == TABLE_PAD : table == TABLE_COMPRESSION;
    case FAMILY_BUCKLING_PERP:
    case FAMILY_BUCKLING_INPLANE: return table == TABLE_BUCKLING;
    case FAMILY_SHEAR_PLATE:
    case FAMILY_SHEAR_WALL: return table == TABLE_SHEAR;
    case FAMILY_ECCENTRICITY_PERP:
    case FAMILY_ECCENTRICITY_INPLANE: return table == TABLE_ECCENTRICITY;
    default: return false;
    }
}

// What the short-mode buckling rows take (the buckling legend's words).
const char *const Buckling_Phrases[10] = {
    "max M╬\\s╬r + N", "min M╬\\s╬r + N",     "max N + M╬\\s╬r",     "min N + M╬\\s╬r",     "max M╬\\p╬r + N",
    "min M╬\\p╬r + N", "max M╬\\s╬r + min N", "min M╬\\s╬r + min N", "max M╬\\p╬r + min N", "min M╬\\p╬r + min N",
};

std::string Listed_Phrase(Combination_Table table, int k)
{
    switch (table) {
    case TABLE_BUCKLING: return k >= 0 && k < 10 ? Buckling_Phrases[k] : "";
    case TABLE_ECCENTRICITY: return Load_Case_Phrase(k, 1);
    default: return Load_Case_Phrase(k, 0);
    }
}

}  // namespace

Combination_Table Family_Table(int family, int place)
{
    if (family == FAMILY_BUCKLING_PERP || family == FAMILY_BUCKLING_INPLANE)
        return TABLE_BUCKLING;
    if (family == FAMILY_SHEAR_PLATE || family == FAMILY_SHEAR_WALL)
        return TABLE_SHEAR;
    if (family == FAMILY_ECCENTRICITY_PERP || family == FAMILY_ECCENTRICITY_INPLANE)
        return TABLE_ECCENTRICITY;
    return place == PART_AT_PAD ? TABLE_PAD : TABLE_COMPRESSION;
}

std::string Check_Words(int family, int place)
{
    const char *words = "";
    switch (family) {
    case FAMILY_COMPRESSION_PERP:
        words = place == PART_AT_PAD ? "Druck unterhalb des Lastpolsters senkrecht zur Wandebene"
                                     : "Druckbeanspruchung senkrecht zur Wandebene";
        break;
    case FAMILY_COMPRESSION_INPLANE:
        words = place == PART_AT_PAD ? "Druck unterhalb des Lastpolsters parallel zur Wandebene"
                                     : "Druckbeanspruchung parallel zur Wandebene";
        break;
    case FAMILY_COMPRESSION_BIAXIAL:
        words = place == PART_AT_PAD ? "Druck unterhalb des Lastpolsters, Doppelbiegung"
                                     : "Druckbeanspruchung, Doppelbiegung";
        break;
    case FAMILY_BUCKLING_PERP:
    case FAMILY_BUCKLING_INPLANE: words = "Knicksicherheit"; break;
    case FAMILY_SHEAR_PLATE: words = "Plattenschub"; break;
    case FAMILY_SHEAR_WALL: words = "Scheibenschub"; break;
    case FAMILY_ECCENTRICITY_PERP: words = "Planmäßige Exzentrizität senkrecht zur Wandebene"; break;
    case FAMILY_ECCENTRICITY_INPLANE: words = "Planmäßige Exzentrizität parallel zur Wandebene"; break;
    case FAMILY_MINIMUM_LOAD: words = "Mindestauflast"; break;
    default: break;
    }
    static const char *const places[WALL_SEARCH_PLACES] = {"oben", "unten", "mittig", "Polster"};
    return std::string(words) + " (" + places[place >= 0 && place < WALL_SEARCH_PLACES ? place : 0] + ")";
}

std::string Situation_Words(const Wall_Model &w, int family, const Wall_Governing &g)
{
    if (family == FAMILY_ECCENTRICITY_PERP || family == FAMILY_ECCENTRICITY_INPLANE)
        return w.norm_choice == 1 && family == FAMILY_ECCENTRICITY_INPLANE
                   ? "häufige Einwirkungskombination"
                   : "seltene (charakteristische) Einwirkungskombination";
    return std::string(Situation_Word(g.situation ? g.situation : uint32_t{ROW_SITUATION_NORMAL})) +
           "Bemessungssituation";
}

int Combination_Number(Combination_Table table, int k) { return table == TABLE_PAD ? k / 3 + 1 : k + 1; }

const Wall_Governing *Added_Combination(const Wall_Model &w, Combination_Table table, int k)
{
    for (int family = 0; family < WALL_SEARCH_FAMILIES; family++)
        for (int place = 0; place < WALL_SEARCH_PLACES; place++) {
            const Wall_Governing &g = w.governing[family][place];
            if (g.searched && g.added && g.row == k && In_Table(family, place, table))
                return &g;
        }
    return nullptr;
}

std::string Combination_Name(const Wall_Model &w, Combination_Table table, int k)
{
    char number[24];
    Format_Snprintf(number, sizeof number, "LF %d: ", Combination_Number(table, k));
    if (const Wall_Governing *g = Added_Combination(w, table, k))
        return std::string(number) + (g->text[0] ? g->text : "ohne Lasten");
    return std::string(number) + Listed_Phrase(table, k);
}

int Visible_Width(const std::string &text)
{
    // The markup byte and its letter count none.
    int visible = 0;
    for (size_t i = 0; i < text.size(); i++) {
        if (static_cast<unsigned char>(text[i]) == 0xCE) {
            i++;
            continue;
        }
        visible++;
    }
    return visible;
}

std::string Cut_To_Width(const std::string &text, int width)
{
    if (Visible_Width(text) <= width)
        return text;
    std::string out;
    int kept = 0;
    bool open = false;   // a subscript or superscript still open
    for (size_t i = 0; i < text.size() && kept < width - 3; i++) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xCE && i + 1 < text.size()) {
            out += text.substr(i, 2);
            open = text[i + 1] != 'r';
            i++;
            continue;
        }
        out += text[i];
        kept++;
    }
    if (open)
        out += "╬r";
    return out + "...";
}

namespace {

// The rows the search added to table, in their order.
std::vector<int> Added_Rows(const Wall_Model &w, Combination_Table table)
{
    std::vector<int> rows;
    for (int family = 0; family < WALL_SEARCH_FAMILIES; family++)
        for (int place = 0; place < WALL_SEARCH_PLACES; place++) {
            const Wall_Governing &g = w.governing[family][place];
            if (g.searched && g.added && In_Table(family, place, table))
                rows.push_back(g.row);
        }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace

int Added_Legend_Lines(const Wall_Model &w, Combination_Table table)
{
    return static_cast<int>(Added_Rows(w, table).size());
}

void List_Added_Legend(FILE *listing, const Wall_Model &w, Combination_Table table)
{
    for (int k : Added_Rows(w, table))
        Format_Fprintf(listing, "%s\n",
                       Cut_To_Width("  " + Combination_Name(w, table, k), COMBINATION_LINE_WIDTH).c_str());
}

void Combination_Line(FILE *listing, const Wall_Model &w, Combination_Table table, int k)
{
    Format_Fprintf(
        listing, "%s\n",
        Cut_To_Width(" Einwirkungskombination " + Combination_Name(w, table, k), COMBINATION_LINE_WIDTH).c_str());
}

void Write_Governing_Combinations(FILE *protocol, const Wall_Model &w)
{
    bool any = false;
    for (int family = 0; family < WALL_SEARCH_FAMILIES; family++)
        for (int place = 0; place < WALL_SEARCH_PLACES; place++)
            any = any || w.governing[family][place].searched;
    if (!protocol || !any)
        return;
    Format_Fprintf(protocol, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Format_Fprintf(protocol, " ╬HUngünstigste Einwirkungskombinationen der Nachweise\n");
    for (int family = 0; family < WALL_SEARCH_FAMILIES; family++)
        for (int place = 0; place < WALL_SEARCH_PLACES; place++) {
            const Wall_Governing &g = w.governing[family][place];
            if (!g.searched)
                continue;
            std::string head = Check_Words(family, place);
            head.insert(0, 1, ' ');
            head += ", ";
            head += Situation_Words(w, family, g);
            Format_Fprintf(protocol, "%s\n", Cut_To_Width(head, COMBINATION_LINE_WIDTH).c_str());
            if (!g.search_found) {
                Format_Fprintf(protocol, "   Suche: keine Kombination ungünstiger als die Zeilen der Tabelle\n");
                if (g.row >= 0 && family != FAMILY_MINIMUM_LOAD)
                    Format_Fprintf(
                        protocol, "%s, U = %.3lf\n",
                        Cut_To_Width("   maßgebend: " + Combination_Name(w, Family_Table(family, place), g.row),
                                     COMBINATION_LINE_WIDTH - 11)
                            .c_str(),
                        g.listed_u);
                continue;
            }
            char u[64];
            if (g.search_failed && !std::isfinite(g.search_u))
                Format_Snprintf(u, sizeof u, "nicht erfüllt");
            else
                Format_Snprintf(u, sizeof u, "U = %.3lf%s", g.search_u, g.search_failed ? ", nicht erfüllt" : "");
            // The combination whole, its terms wrapped at the width.
            std::string line = std::string("   Suche: ") + u + ": ";
            int width = Visible_Width(line);
            const std::string text = g.text[0] ? g.text : "ohne Lasten";
            size_t at = 0;
            bool first = true;
            for (;;) {
                const size_t end = text.find(" + ", at);
                const std::string term = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
                const int term_width = Visible_Width(term);
                if (!first && width + 3 + term_width > COMBINATION_LINE_WIDTH) {
                    std::fputs(line.c_str(), protocol);
                    std::fputc('\n', protocol);
                    line = "     + " + term;
                    width = 7 + term_width;
                } else {
                    line += (first ? "" : " + ") + term;
                    width += (first ? 0 : 3) + term_width;
                }
                first = false;
                if (end == std::string::npos)
                    break;
                at = end + 3;
            }
            Format_Fprintf(protocol, "%s\n", Cut_To_Width(line, COMBINATION_LINE_WIDTH).c_str());
            if (g.row >= 0 && family != FAMILY_MINIMUM_LOAD) {
                const Combination_Table table = Family_Table(family, place);
                if (g.added)
                    Format_Fprintf(protocol, "   maßgebend: diese Kombination, ergänzt als LF %d\n",
                                   Combination_Number(table, g.row));
                else
                    Format_Fprintf(
                        protocol, "%s, U = %.3lf\n",
                        Cut_To_Width("   maßgebend: " + Combination_Name(w, table, g.row), COMBINATION_LINE_WIDTH - 11)
                            .c_str(),
                        g.listed_u);
            }
        }
    Format_Fprintf(protocol, "#END_OF_TEXT\n");
}
