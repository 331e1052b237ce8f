// Shared pieces of the wall listing's section writers (wall/listing/listing_text.h).
#include "wall/listing/listing_text.h"

#include <string>

#include "common/print_format.h"
#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "platform/gui_library.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"
#include "wall/model/wall_model.h"

// Prints the small text pieces that the section writers of the wall listing have in common:
// caption heads, number texts, situation words and the load-case legend. The utilisation text
// hands out slots of a shared static ring, so an eleventh call overwrites the first result. The
// legend and its line count walk the same group lists, which keeps the count announced in a legend
// head equal to the lines written after it. The options view redirects the wall's options pointer
// for its own lifetime, so it must end before the wall does.
const char *Utilisation_Text(double u)
{
    static char ring[10][10];
    static int next = 0;
    char *text = ring[next];
    next = (next + 1) % 10;
    // Negative values land here too, so u = -0.2 shows as dashes, not as a number.
    if (u < 0.001) {
        Format_Snprintf(text, sizeof ring[0], "  --- ");
        return text;
    }
    char buffer[64];
    formatNumber(u, 0, 6, 0, 3, buffer);
    Format_Snprintf(text, sizeof ring[0], "%.6s", buffer);
    return text;
}

void Caption_Head(FILE *listing, int infos, int b, int c)
{
    if (infos) {
        RBL_Write_Table_Start(listing, 1, b, c);
        std::fputs(" ", listing);
    } else {
        // The second count rises by one because the title line itself becomes a heading here:
        // Check_Caption passes b = 1 and gets "1 1 c" with infos, "0 2 c" without.
        RBL_Write_Table_Start(listing, 0, b + 1, c);
        std::fputs(" ╬H", listing);
    }
}

void Check_Caption(FILE *listing, const Wall_Model &w, int c, const char *title)
{
    RBL_setFlags(listing, RBL_FLAGS_LONG_BLOCK);
    RBL_reserveSpaceCM(listing, 3.5f);
    Caption_Head(listing, w.print_control.with_infos, 1, c);
    Format_Fprintf(listing, "%s\n ", title);
}

void Check_Table_Head(FILE *listing, const char *subtitle, std::initializer_list<double> tabs)
{
    RBL_setYPositionCM(listing, 1, -0.5f);
    // The last count must match the caption lines that follow, so it is 1 only when the sub-title
    // is written below.
    RBL_Write_Table_Start(listing, 0, 0, subtitle ? 1 : 0);
    if (subtitle)
        Format_Fprintf(listing, " %s\n", subtitle);
    RBL_Write_Tab_Head(listing, 1, 1, tabs);
}

void Legend_Head(FILE *listing, int lines)
{
    RBL_setYPositionCM(listing, 1, -0.5f);
    RBL_Write_Table_Start(listing, 0, 0, lines);
}

const char *Situation_Word(uint32_t row_flags)
{
    if (row_flags & ROW_SITUATION_ACCIDENTAL)
        return "außergewöhnliche ";
    if (row_flags & ROW_SITUATION_SEISMIC)
        return "Erdbeben-";
    if (row_flags & ROW_SITUATION_NORMAL)
        return "normale ";
    return "";
}

const char *Row_Label(int k)
{
    static const char *const labels[3] = {"o", "u", "m"};
    // k must not be negative: the remainder would be negative as well and index before the array.
    // k = 7 gives 1, the foot.
    return labels[k % 3];
}

const EC6_Record *Listing_EC6_Record(const Wall_Model &wall)
{
    return wall.norm_choice == 1 ? Get_EC6_Params() : nullptr;
}

Listing_Options_View::Listing_Options_View(Wall_Model &wall) : wall_(wall), own_(wall.options)
{
    if (own_ == nullptr)
        return;
    // The copy is taken before the pointer is redirected. Changes made through wall.options while
    // the view lives go to the copy and are lost with it.
    copy_ = *own_;
    const EC6_Record *ec6 = Listing_EC6_Record(wall);
    if (ec6 != nullptr && ec6->national_rules == 0) {
        copy_.half_live_load_permanent = 0;
        copy_.permanent_unfavourable = 0;
        copy_.variable_unfavourable = 0;
        copy_.check_planned_eccentricity = 0;
        copy_.check_edge_strain = 0;
    }
    wall.options = &copy_;
}

Listing_Options_View::~Listing_Options_View() { wall_.options = own_; }

void Situation_Line(FILE *listing, uint32_t row_flags, double gamma_m)
{
    Format_Fprintf(listing, "im Grenzzustand der Tragfähigkeit für die %sBemessungssituation (└╬\\M╬r = %.2lf)\n ",
                   Situation_Word(row_flags), gamma_m);
}

uint32_t Governing_Situation_Bits(const Wall_Model &w)
{
    // The tables are asked in a fixed order and the first one with rows decides alone. If its
    // first row carries no situation bit the result is the normal situation; later tables are not
    // tried.
    uint32_t flags = 0;
    if (w.compression_table_count > 0)
        flags = static_cast<uint32_t>(w.compression_table[0].flags);
    else if (w.pad_table_count > 0)
        flags = static_cast<uint32_t>(w.pad_table[0].flags);
    else if (w.buckling_table_count > 0)
        flags = static_cast<uint32_t>(w.buckling_table[0].flags);
    else if (w.shear_table_count > 0)
        flags = static_cast<uint32_t>(w.shear_table[0].flags);
    flags &= ROW_SITUATION_NORMAL | ROW_SITUATION_ACCIDENTAL | ROW_SITUATION_SEISMIC;
    return flags ? flags : uint32_t{ROW_SITUATION_NORMAL};
}

namespace {

// The ten groups of three design rows: what governs each, and the plane
// letter of a moment or shear group (0 for the normal-force groups).
struct Load_Case_Group {
    const char *numbers;         // ultimate form
    const char *sls_numbers;     // serviceability form
    const char *what;            // %s: the plane letter
    char letter;
};
// The position in this array is binding: Load_Case_Phrase finds a group as row / 3 and the legend
// lists name groups by index. Index 7 holds rows 21 to 23, shown as load cases 22, 23 and 24.
const Load_Case_Group Load_Case_Groups[14] = {
    {"1,2,3", "1,2", "max M╬\\%s╬r + N", 's'},
    {"4,5,6", "4,5", "min M╬\\%s╬r + N", 's'},
    {"7,8,9", "7,8", "max N + M", 0},
    {"10,11,12", "10,11", "min N + M", 0},
    {"13,14,15", "13,14", "aus max V╬\\%s╬r", 's'},
    {"16,17,18", "16,17", "max M╬\\%s╬r + N", 'p'},
    {"19,20,21", "19,20", "min M╬\\%s╬r + N", 'p'},
    {"22,23,24", "22,23", "aus max V╬\\%s╬r", 'p'},
    {"25,26,27", "25,26", "aus min V╬\\%s╬r", 's'},
    {"28,29,30", "28,29", "aus min V╬\\%s╬r", 'p'},
    // The low-N triples of the ultimate limit state only.
    {"31,32,33", nullptr, "max M╬\\%s╬r + min N", 's'},
    {"34,35,36", nullptr, "min M╬\\%s╬r + min N", 's'},
    {"37,38,39", nullptr, "max M╬\\%s╬r + min N", 'p'},
    {"40,41,42", nullptr, "min M╬\\%s╬r + min N", 'p'},
};

// The lines of the legend by planes option: group numbers, -1 ends a line,
// -2 ends the legend.
const int Legend_Both[] = {0, 1, 2, -1, 3, 4, 8, -1, 5, 6, 7, -1, 9, -1, -2};
const int Legend_Perpendicular[] = {0, 1, 2, -1, 3, 4, 8, -1, -2};
const int Legend_In_Plane[] = {2, 3, 5, -1, 6, 7, 9, -1, -2};

// The ultimate limit state adds a line per plane for the low-N triples.
const int Legend_Both_Uls[] = {0, 1, 2, -1, 3, 4, 8, -1, 5, 6, 7, -1, 9, -1, 10, 11, -1, 12, 13, -1, -2};
const int Legend_Perpendicular_Uls[] = {0, 1, 2, -1, 3, 4, 8, -1, 10, 11, -1, -2};
const int Legend_In_Plane_Uls[] = {2, 3, 5, -1, 6, 7, 9, -1, 12, 13, -1, -2};

// A planes value other than 1 or 2 gets the lists for both planes. Each list closes its last line
// with -1 before the final -2, so a loop needs to test for -2 alone.
const int *Legend_Of(int planes, int serviceability)
{
    if (serviceability)
        return planes == 1 ? Legend_Perpendicular : planes == 2 ? Legend_In_Plane : Legend_Both;
    return planes == 1 ? Legend_Perpendicular_Uls : planes == 2 ? Legend_In_Plane_Uls : Legend_Both_Uls;
}

}  // namespace

int Load_Case_Legend_Lines(int planes, int serviceability)
{
    int lines = 0;
    // Counts the -1 marks: both planes give 6 lines in the ultimate form and 4 in the
    // serviceability form, a single plane gives 3 and 2.
    for (const int *p = Legend_Of(planes, serviceability); *p != -2; p++)
        lines += *p == -1;
    return lines;
}

int Load_Case_Legend(FILE *listing, int planes, int free_standing, int serviceability)
{
    const char *positions = serviceability || free_standing ? "(oben,unten)" : "(oben,unten,mittig)";
    int lines = 0;
    bool first = true;
    for (const int *p = Legend_Of(planes, serviceability); *p != -2; p++) {
        if (*p == -1) {
            std::fputs("\n", listing);
            lines++;
            first = true;
            continue;
        }
        const Load_Case_Group &g = Load_Case_Groups[*p];
        char what[64];
        const char letter[2] = {g.letter, '\0'};
        Format_Snprintf(what, sizeof what, g.what, letter);
        Format_Fprintf(listing, "%s  LF %s: %s %s", first ? "" : ",", serviceability ? g.sls_numbers : g.numbers, what,
                       positions);
        first = false;
    }
    return lines;
}

std::string Load_Case_Phrase(int row, int serviceability)
{
    const int group = row / 3;
    // The sign needs its own test because -1 / 3 is 0 in C++ and would pass as group 0. Row 30 is
    // group 10: it has a text in the ultimate form and an empty one for serviceability.
    if (row < 0 || group >= 14 || (serviceability && group >= 10))
        return "";
    const Load_Case_Group &g = Load_Case_Groups[group];
    char what[64];
    const char letter[2] = {g.letter, '\0'};
    Format_Snprintf(what, sizeof what, g.what, letter);
    return what;
}

void Reduction_Factors_Legend_Line(FILE *listing)
{
    Format_Fprintf(listing,
                   "  Abminderungsfaktor Ñ╬\\%s╬r,Ñ╬\\%s╬r;  aufnehmbare Normalkraft N╬\\Rd╬r;  Ausnutzung U = "
                   "N╬\\Ed╬r/N╬\\Rd╬r\n",
                   "s", "p");
}
