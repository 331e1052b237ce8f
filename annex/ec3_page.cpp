// EC 3 page of the annex editor sheets: the rule flags of registry group 3
// that choose the rows of the page and of the EC 3 listing, and the page
// itself, a clause table (chapter, parameter, explanation) in six foldable
// sections, one per part of EN 1993 (record in annex/ec3_group.h).
#include <cstdio>
#include <string>
#include <vector>

#include "annex/annex_page_sheet.h"
#include "annex/ec3_group.h"
#include "annex/registry.h"
#include "annex/sheet_row.h"
#include "common/text_screen.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

int EC3_Rule_Flags[EC3_RULE_POSITIONS] = {};

namespace {

// The rule positions of the applications whose registry entry carries no
// rule words: the program's own choice of what its users need.
struct EC3_App_Rules {
    int app_number;
    int positions[4];  // -1 ends the list
};
const EC3_App_Rules kAppRules[] = {
    {34, {4, 0, -1, -1}}, {242, {4, 0, -1, -1}}, {150, {3, 2, 1, 0}}, {151, {5, 4, 1, 0}},
    {152, {2, 1, 0, -1}}, {153, {2, 1, 0, -1}},  {154, {6, 2, 1, 0}},
};

}  // namespace

void Set_EC3_Rule_Flags()
{
    Read_App_Registry();  // a page may be built before any accessor ran
    for (int &f : EC3_Rule_Flags)
        f = 0;
    if (App_Rules_Given() == 1) {
        for (int i = 0; i < EC3_RULE_POSITIONS; ++i)
            EC3_Rule_Flags[i] = Rule_Visible(3, i) != 0;
        return;
    }
    const int app = Current_App_Entry();
    for (const EC3_App_Rules &row : kAppRules)
        if (row.app_number == app)
            for (int p : row.positions)
                if (p >= 0)
                    EC3_Rule_Flags[p] = 1;
    if (app == 0)
        for (int &f : EC3_Rule_Flags)
            f = 1;
}

namespace {

enum { SEC_1_1, SEC_1_2, SEC_1_8, SEC_1_5, SEC_1_9, SEC_6, SECTION_COUNT };

// Expanded flags of the sections, kept for the run.
const int kOpenAtStart[SECTION_COUNT] = {1, 0, 1, 0, 0, 0};
int Section_Open[SECTION_COUNT] = {1, 0, 1, 0, 0, 0};
int Always_On = 1;

// Enable switches of the value elements, set at every build from the
// editable argument and the switches of 6.3.2.3(2).
int Edits_On = 0, F_On = 0, Kc_Pair_On = 0, Kc_On = 0;

int Colours_Chosen = 0;
int Shade_Colour = 0, Band_Colour = 0, Grey_Colour = 0, Black_Colour = 0;
const int Title_Font = RFONT_NORMAL | RFONT_BOLD, Normal_Font = RFONT_NORMAL, Small_Font = RFONT_SMALL;

// Glyphs of the symbol font.
const char kGamma[] = "\xC0", kLambda[] = "\xC5", kBeta[] = "\xBB", kChi[] = "\xBC", kEta[] = "\xC1";

// Height of a row between its shading top and the next row; two-line
// explanations stand 11 px apart.
const int Chapter_Row = 23, Clause_Row = 18, Line_Step = 11;

void Choose_Colours()
{
    if (Colours_Chosen)
        return;
    Shade_Colour = Nearest_RGB_Color(234, 255, 251);
    Band_Colour = Nearest_RGB_Color(205, 254, 244);
    Grey_Colour = Nearest_RGB_Color(192, 192, 192);
    Black_Colour = Nearest_RGB_Color(0, 0, 0);
    Colours_Chosen = 1;
}

// The shaded cells reach 10 px above the baseline (8 px for a row of small
// texts in the EN 1993-1-1 rows, whose letters are lower).
int Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation, int font,
        int top)
{
    if (height == 1)
        height = 2;
    if (height != 0) {
        View_Add_Rectangle(view, 4, y - top, 56, y + height, Shade_Colour);
        View_Add_Rectangle(view, 200, y - top, 382, y + height, Shade_Colour);
    }
    Annex_Sheet_Row(view, y, 0, chapter, parameter, explanation, font, Shade_Colour, Black_Colour);
    return y + height;
}

void Small(int view, int x, int y, const char *text, int colour = -1)
{
    View_Add_Text(view, x, y, text, Small_Font, colour < 0 ? Black_Colour : colour, 0);
}

// Explanation lines at x 206, 11 px apart.
void Explain(int view, int y, const char *first, const char *second = nullptr, const char *third = nullptr)
{
    const char *lines[] = {first, second, third};
    for (const char *line : lines) {
        if (line && *line)
            Small(view, 206, y, line);
        y += Line_Step;
    }
}

// A symbol of the symbol font with its subscript 8 px right and 2 px lower.
void Symbol(int view, int x, int y, const char *glyph, const std::string &subscript)
{
    View_Add_Text(view, x, y, glyph, Normal_Font, Black_Colour, 0);
    if (!subscript.empty())
        Small(view, x + 8, y + 2, subscript.c_str());
}

std::string M(int n, const char *tail = "") { return "M" + std::to_string(n) + tail; }

void Edit(int view, int x, int y, double *value, const char *format, int *enabled)
{
    View_Add_Float_Edit(view, x, y, value, format, Normal_Font, Black_Colour, enabled);
}

// A value row: the clause (when given), the symbol at x 67, the edit at
// x 136, the explanation.  The cells reach 10 px above the baseline in the
// EC3-8 sections and in a clause row, else 8 px.
int Value_Row(int view, int y, const char *glyph, const std::string &subscript, double *value, const char *format,
              const char *explanation, int lines = 1, const char *clause = "", bool part8 = false)
{
    Row(view, y, Clause_Row + Line_Step * (lines - 1), clause, "", "", *clause ? Normal_Font : Small_Font,
        *clause || part8 ? 10 : 8);
    Symbol(view, 67, y, glyph, subscript);
    Edit(view, 136, y, value, format, &Edits_On);
    Explain(view, y, explanation);
    return y + Clause_Row + Line_Step * (lines - 1);
}

// A chapter row of the chapter font with a heading of one or two lines.
int Chapter(int view, int y, const char *chapter, const char *first, const char *second = nullptr, int top = 10)
{
    Row(view, y, Chapter_Row, chapter, "", "", Normal_Font, top);
    Explain(view, y, first, second);
    return y + Chapter_Row;
}

// A clause row ("(1)") whose texts take the given number of lines.
int Clause(int view, int y, const char *clause, int lines, int top = 10)
{
    const int height = Clause_Row + Line_Step * (lines - 1);
    Row(view, y, height, clause, "", "", Normal_Font, top);
    return y + height;
}

// Band and check box of a section at y; when it is open, the shaded head
// row, the column titles and their line.  Returns where the rows start.
int Section_Head(int view, int y, const char *title, int section, bool first)
{
    View_Add_Rectangle(view, 4, y - 13, 382, y + 6, Band_Colour);
    View_Add_Checkbox(view, 26, y, title, Title_Font, Black_Colour, &Section_Open[section], &Always_On);
    if (!Section_Open[section])
        return y + 30;
    if (first)
        Row(view, y + 24, 6, "", "", "", Normal_Font, 10);
    else
        Row(view, y + 19, 11, "", "", "", Normal_Font, 10);
    Row(view, y + 30, 30, "Kapitel", "Parameter", "Erläuterung", Title_Font, 10);
    View_Add_Line(view, 4, y + 36, 382, y + 36, Black_Colour);
    return y + 60;
}

const char *const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c", "Knicklinie d"};

// EN 1993-1-1 5.3.2(3)b): the bow imperfections e0/L = 1/n.  The field
// edits n; "1/" stands in front of it, so that a typed "1/300" cannot be
// read as the number 1.
int Imperfection_Rows(int view, int y, EC3_1_Record *p)
{
    y = Chapter(view, y, "5.3.2", "Imperfektionen für die", "Tragwerksberechnung", 8);
    // The screen font is 8 px a sign: each column word stands over its
    // column, and the explanation goes on the lines below, beside the heads.
    Row(view, y, Clause_Row, "(3)b)", "", "", Normal_Font, 10);
    Small(view, 54, y, "elastisch");
    Small(view, 134, y, "plastisch");
    y += Clause_Row;
    Row(view, y, Clause_Row + Line_Step, "", "", "", Small_Font, 8);
    Explain(view, y, "eingeprägte Vorkrümmung von", "Bauteilen");
    for (int x : {87, 146}) {
        View_Add_Text(view, x, y, "e  /L", Normal_Font, Black_Colour, 0);
        Small(view, x + 8, y + 2, "0");
    }
    y += Clause_Row + Line_Step;
    const int slash = Text_Width_In_Font("1/", Normal_Font);
    for (int i = 0; i < 5; ++i) {
        Row(view, y, Clause_Row, "", "", kCurves[i], Small_Font, 8);
        View_Add_Text(view, 76 - slash - 6, y, "1/", Normal_Font, Black_Colour, 0);
        Edit(view, 76, y, &p->e0_elastic[i], "%-3.0f", &Edits_On);
        View_Add_Text(view, 136 - slash - 6, y, "1/", Normal_Font, Black_Colour, 0);
        Edit(view, 136, y, &p->e0_plastic[i], "%-3.0f", &Edits_On);
        y += Clause_Row;
    }
    return y;
}

// EN 1993-1-1 6.1(1): persistent and, with position 4, accidental factors.
int Factor_Rows(int view, int y, EC3_1_Record *p)
{
    const bool bolts = EC3_Rule_Flags[2], tension = EC3_Rule_Flags[1];
    Row(view, y, Clause_Row + Line_Step, "(1)", "", "", Normal_Font, 10);
    if (!bolts) {  // starts left of the column so that it ends before the explanation
        Small(view, 36, y, "ständige und vorüber-");
        Small(view, 36, y + Line_Step, "gehende Situation");
    }
    Explain(view, y, "Teilsicherheitsbeiwerte für", "Baustahl");
    y += Clause_Row + Line_Step;
    y = Value_Row(view, y, kGamma, M(0), &p->gamma_M0, "%5.2f", "Querschnittsversagen");
    y = Value_Row(view, y, kGamma, M(1), &p->gamma_M1, "%5.2f", "Stabilitätsversagen");
    if (tension) {
        const int at = y;
        y = Value_Row(view, y, kGamma, M(2), &p->gamma_M2, "%5.2f", "Bruchversagen infolge Zug", bolts ? 3 : 1);
        if (bolts)
            Explain(view, at + Line_Step, "Beanspruchbarkeit von Schraube,", "Schweißnaht, Blech auf Lochleibung");
    }
    if (EC3_Rule_Flags[4]) {
        Row(view, y, Clause_Row + Line_Step, "", "", "", Small_Font, 8);
        Small(view, 67, y, "außergewöhnliche");
        Small(view, 67, y + Line_Step, "Situation");
        y += Clause_Row + Line_Step;
        y = Value_Row(view, y, kGamma, M(0), &p->gamma_M0_acc, "%5.2f", "Querschnittsversagen");
        y = Value_Row(view, y, kGamma, M(1), &p->gamma_M1_acc, "%5.2f", "Stabilitätsversagen");
        if (tension)
            y = Value_Row(view, y, kGamma, M(2), &p->gamma_M2_acc, "%5.2f", "Bruchversagen infolge Zug");
    }
    return y;
}

// A text with a symbol and its subscript behind it ("von χ LT ansetzen").
void Text_With_Symbol(int view, int x, int y, const char *before, const char *glyph, const char *subscript,
                      const char *after, int colour)
{
    Small(view, x, y, before, colour);
    const int gx = x + Text_Width_In_Font(before, Small_Font);
    View_Add_Text(view, gx, y, glyph, Normal_Font, colour, 0);
    Small(view, gx + 8, y + 2, subscript, colour);
    if (after)
        Small(view, gx + 8 + Text_Width_In_Font(subscript, Small_Font) + 8, y, after, colour);
}

// EN 1993-1-1 6.3.2.2 and 6.3.2.3: lateral-torsional buckling.
int Buckling_Rows(int view, int y, EC3_1_Record *p)
{
    y = Chapter(view, y, "6.3.2.2", "Biegedrillknicken");
    Row(view, y, Clause_Row + Line_Step, "(2)", "", "", Normal_Font, 10);
    View_Add_Checkbox(view, 80, y, "Faktor f zur Modifizierung", Small_Font, Black_Colour, &p->f_modification,
                      &Edits_On);
    Text_With_Symbol(view, 80, y + Line_Step, "von ", kChi, "LT", "ansetzen", Black_Colour);
    Explain(view, y + Line_Step, "Allgemeiner Fall");  // the box's label reaches over the column
    y += Clause_Row + Line_Step;

    y = Chapter(view, y, "6.3.2.3", "Biegedrillknicken gewalzter oder", "gleichartig geschweißter Querschnitte");
    y = Value_Row(view, y, kLambda, "LT,0", &p->lambda_LT0, "%5.2f", "Schlankheitsgrad Gl. (6.57)", 1, "(1)");
    y = Value_Row(view, y, kBeta, "", &p->beta, "%5.2f", "Korrekturfaktor Gl. (6.57)");

    Row(view, y, Clause_Row, "(2)", "", "", Normal_Font, 10);
    View_Add_Checkbox(view, 62, y, "Faktor f vorgeben", Small_Font, Black_Colour, &p->f_given, &Edits_On);
    Text_With_Symbol(view, 206, y, "Abminderungsfaktor ", kChi, "LT", nullptr, Black_Colour);
    y += Clause_Row;
    Row(view, y, Clause_Row, "", "", "", Small_Font, 8);
    View_Add_Text(view, 67, y, "f", Normal_Font, Black_Colour, 0);
    Edit(view, 136, y, &p->f, "%5.3f", &F_On);
    y += Clause_Row;

    const int pair_colour = Kc_Pair_On ? Black_Colour : Grey_Colour;
    Row(view, y, Clause_Row + 14, "(2)", "", "", Normal_Font, 10);
    View_Add_Radio(view, 80, y, "aus Tabelle 6.6", Small_Font, Black_Colour, 1, &p->kc_from_table, &Kc_Pair_On);
    View_Add_Radio(view, 80, y + 14, "k   vorgeben", Small_Font, Black_Colour, 0, &p->kc_from_table, &Kc_Pair_On);
    Small(view, 80 + Text_Width_In_Font("k", Small_Font) + 1, y + 16, "c", pair_colour);
    Text_With_Symbol(view, 206, y, "Abminderungsfaktor ", kChi, "LT", nullptr, Black_Colour);
    Small(view, 206, y + 14, "Korrekturbeiwert k");
    Small(view, 206 + Text_Width_In_Font("Korrekturbeiwert k", Small_Font) + 1, y + 16, "c");
    y += Clause_Row + 14;
    Row(view, y, Clause_Row, "", "", "", Small_Font, 8);
    View_Add_Text(view, 67, y, "k", Normal_Font, Black_Colour, 0);
    Small(view, 67 + 8, y + 2, "c");
    Edit(view, 136, y, &p->kc, "%5.3f", &Kc_On);
    return y + Clause_Row;
}

void Set_Switches(int editable, const EC3_1_Record *p)
{
    Choose_Colours();
    Edits_On = editable != 0;
    const bool f_given = p && p->f_given != 0;
    F_On = Edits_On && f_given;
    Kc_Pair_On = Edits_On && !f_given;
    Kc_On = Kc_Pair_On && p && p->kc_from_table == 0;
}

}  // namespace

int EC3_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font)
{
    Choose_Colours();
    return Row(view, y, height, chapter, parameter, explanation, font, font == Small_Font ? 8 : 10);
}

int EC3_8_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                    int font)
{
    Choose_Colours();
    return Row(view, y, height, chapter, parameter, explanation, font, 10);
}

void Build_EC3_1_Rows(int view, int *y, EC3_1_Record *part, int editable)
{
    Set_EC3_Rule_Flags();
    Set_Switches(editable, part);
    int at = *y;
    int rows = Section_Head(view, at, "EN 1993-1-1 (Eurocode 3, Grundnorm)", SEC_1_1, true);
    if (Section_Open[SEC_1_1] && part) {
        if (EC3_Rule_Flags[10])
            rows = Imperfection_Rows(view, rows, part);
        if (EC3_Rule_Flags[0] || EC3_Rule_Flags[5])
            rows = Chapter(view, rows, "6.1", "Allgemeines");
        if (EC3_Rule_Flags[0])
            rows = Factor_Rows(view, rows, part);
        if (EC3_Rule_Flags[5])
            rows = Buckling_Rows(view, rows, part);
    }
    at = Section_Open[SEC_1_1] ? rows + 30 : rows;
    if (EC3_Rule_Flags[9]) {
        rows = Section_Head(view, at, "EN 1993-1-2 (Eurocode 3, Brandfall)", SEC_1_2, false);
        if (Section_Open[SEC_1_2] && part) {
            rows = Chapter(view, rows, "2.3", "Mechanisches Verhalten");
            rows = Value_Row(view, rows, kGamma, "M,fi", &part->gamma_M_fi, "%5.2f", "Materialsicherheit (Brandfall)",
                             1, "(1)");
        }
        at = Section_Open[SEC_1_2] ? rows + 30 : rows;
    }
    *y = at;
}

namespace {

// EN 1993-1-8 2.2(2), in the order of the page.
struct Joint_Row {
    std::string subscript;
    double EC3_8_Record::*field;
    const char *text;
};
std::vector<Joint_Row> Joint_Rows()
{
    return {{M(3), &EC3_8_Record::gamma_M3, "Gleitfestigkeit (Kat.C, GZT)"},
            {"M3,ser", &EC3_8_Record::gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)"},
            {M(4), &EC3_8_Record::gamma_M4, "Injektionsschrauben"},
            {M(6, ",ser"), &EC3_8_Record::gamma_M6_ser, "Bolzen (GZG)"},
            {M(7), &EC3_8_Record::gamma_M7, "Vorspannung hochfester Schrauben"},
            {M(5), &EC3_8_Record::gamma_M5, "Hohlprofile in Fachwerken"}};
}

int Joint_Section(int view, int y, EC3_8_Record *p)
{
    y = Chapter(view, y, "2.2", "Allgemeine Anforderungen");
    y = Clause(view, y, "(2)", 2);
    Explain(view, y - Clause_Row - Line_Step, "Teilsicherheitsbeiwerte für", "Anschlüsse");
    for (const Joint_Row &row : Joint_Rows())
        y = Value_Row(view, y, kGamma, row.subscript, &(p->*row.field), "%5.2f", row.text, 1, "", true);
    return y;
}

int Plate_Section(int view, int y, EC3_8_Record *p)
{
    y = Chapter(view, y, "3.3", "Schubverzerrungen");
    EC3_8_Sheet_Row(view, y, Clause_Row, "(1)", "", "", Normal_Font);
    Small(view, 67, y, "Anmerk.");
    View_Add_Radio(view, 145, y, "2", Normal_Font, Black_Colour, 2, &p->shear_lag_note, &Edits_On);
    View_Add_Radio(view, 180, y, "3", Normal_Font, Black_Colour, 3, &p->shear_lag_note, &Edits_On);
    Explain(view, y, "Anmerkungen");
    y += Clause_Row;
    y = Chapter(view, y, "5.1", "Schubbeulen");
    return Value_Row(view, y, kEta, "", &p->eta, "%5.2f", "Beiwert", 1, "(2)");
}

int Fatigue_Section(int view, int y, EC3_8_Record *p)
{
    y = Chapter(view, y, "3", "Bemessungskonzepte");
    EC3_8_Sheet_Row(view, y, Clause_Row + Line_Step, "(7)", "", "", Normal_Font);
    // The column heads over the two columns of edits (x 67 and 136).
    Small(view, 67, y, "Schadensfolgen");
    Small(view, 67, y + Line_Step, "niedrig");
    Small(view, 136, y + Line_Step, "hoch");
    Explain(view, y, "Teilsicherheitsbeiwerte für", "die Ermüdungsfestigkeit");
    y += Clause_Row + Line_Step;
    // Record order: damage tolerant low, safe life low, damage tolerant
    // high, safe life high.
    const struct {
        int low, high;
        const char *text;
    } rows[] = {{0, 2, "Schadenstoleranz"}, {1, 3, "Versagen ohne Vorankündigung"}};
    const int first = y;
    for (const auto &r : rows) {
        EC3_8_Sheet_Row(view, y, Clause_Row, "", "", "", Small_Font);
        Edit(view, 67, y, &p->gamma_Mf[r.low], "%5.2f", &Edits_On);
        Edit(view, 136, y, &p->gamma_Mf[r.high], "%5.2f", &Edits_On);
        Explain(view, y, r.text);
        y += Clause_Row;
    }
    Symbol(view, 10, first + Clause_Row / 2, kGamma, "Mf");  // between the two rows, over their cells
    return y;
}

int Crane_Section(int view, int y, EC3_8_Record *p)
{
    y = Chapter(view, y, "7.5", "Elastisches Verhalten");
    return Value_Row(view, y, kGamma, "M,ser", &p->gamma_M_ser, "%5.2f", "Materialsicherheit (GZG)", 1, "(1)");
}

}  // namespace

void Build_EC3_8_Rows(int view, int *y, EC3_8_Record *part, int editable)
{
    Set_EC3_Rule_Flags();
    Choose_Colours();
    Edits_On = editable != 0;
    const struct {
        bool shown;
        int section;
        const char *title;
        int (*rows)(int, int, EC3_8_Record *);
    } sections[] = {
        {EC3_Rule_Flags[0] && EC3_Rule_Flags[2] && EC3_Rule_Flags[3], SEC_1_8, "EN 1993-1-8 (Eurocode 3, Anschlüsse)",
         Joint_Section},
        {EC3_Rule_Flags[6] != 0, SEC_1_5, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", Plate_Section},
        {EC3_Rule_Flags[7] != 0, SEC_1_9, "EN 1993-1-9 (Eurocode 3, Ermüdung)", Fatigue_Section},
        {EC3_Rule_Flags[8] != 0, SEC_6, "EN 1993-6 (Eurocode 3, Kranbahnen)", Crane_Section},
    };
    int at = *y;
    bool first = true;
    for (const auto &s : sections) {
        if (!s.shown)
            continue;
        int rows = Section_Head(view, at, s.title, s.section, first);
        first = false;
        if (Section_Open[s.section] && part)
            rows = s.rows(view, rows, part);
        at = Section_Open[s.section] ? rows + 30 : rows;
    }
    *y = at;
}

int Build_EC3_Page(int view, EC3_Record *group, int editable)
{
    View_Clear(view);
    int y = 20;
    Build_EC3_1_Rows(view, &y, group ? &group->part1 : nullptr, editable);
    Build_EC3_8_Rows(view, &y, group ? &group->part8 : nullptr, editable);
    return View_Finish(view);
}

void Reset_EC3_Page_For_Tests()
{
    for (int i = 0; i < SECTION_COUNT; ++i)
        Section_Open[i] = kOpenAtStart[i];
    Colours_Chosen = 0;
}

int Edit_EC3_Params_Sheet(EC3_Record *group, int editable)
{
    return Edit_Annex_Group<EC3_Record, Build_EC3_Page, Copy_EC3_Params>("Eurocode 3 - Nationale Parameter", group,
                                                                         editable);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_EC3_Page_For_Tests);
