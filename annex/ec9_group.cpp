// EC 9 group: standard values, the "#EC9" section body, comparison and
// copy, its editor page and its listing table (record in
// annex/ec9_group.h).
#include "annex/ec9_group.h"

#include <cmath>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_listing.h"
#include "annex/annex_page_sheet.h"
#include "annex/annex_file.h"
#include "annex/registry.h"
#include "annex/sheet_row.h"
#include "annex/standards.h"
#include "common/output.h"
#include "common/print_format.h"
#include "dialog/view.h"
#include "platform/gui_library.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

// EN 1999-1-1 6.1.3(1), 8.1.1(2) Table 8.1, 6.2.1(5): recommended values.
const EC9_Record kStandard = {0, 4, 1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};

bool Near(double a, double b) { return std::fabs(a - b) <= 0.0001 + 1e-12; }

// The ten values in record order; the five joint factors of version 2
// start at kJoints.
double EC9_Record::*const kValues[10] = {&EC9_Record::gamma_M0,     &EC9_Record::gamma_M1,
                                         &EC9_Record::gamma_M2,     &EC9_Record::gamma_Mp,
                                         &EC9_Record::gamma_Mw,     &EC9_Record::gamma_Ms_ser,
                                         &EC9_Record::gamma_Ms_ult, &EC9_Record::gamma_Ma,
                                         &EC9_Record::gamma_Mp_ser, &EC9_Record::C};
const int kJoints = 4;

}  // namespace

void Reset_EC9_Params(EC9_Record *group)
{
    if (group)
        *group = kStandard;
}

EC9_Record *Preset_EC9_National_Params(EC9_Record *group)
{
    if (!group)
        return nullptr;
    *group = kStandard;
    group->header = 1;
    return group;
}

void Set_EC9_Header(EC9_Record *group, int value)
{
    if (group)
        group->header = value;
}

int Write_EC9_Params(FILE *stream, const EC9_Record *group)
{
    if (!stream || !group)
        return 0;
    int r = Format_Fprintf(stream, " %d\n %d\n", 4, group->header);
    if (r < 0)
        return r;
    r = Format_Fprintf(stream, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", group->gamma_M0, group->gamma_M1,
                       group->gamma_M2, group->gamma_Mp, group->gamma_Mw, group->gamma_Ms_ser, group->gamma_Ms_ult,
                       group->gamma_Ma, group->gamma_Mp_ser);
    if (r < 0)
        return r;
    return Format_Fprintf(stream, " %lf\n", group->C);
}

int Read_EC9_Params(FILE *stream, EC9_Record *group)
{
    if (!stream || !group)
        return 0;
    EC9_Record w = kStandard;
    int v = 0;
    if (!Scan_NAD_Int_In(stream, &v, 0, 1000000) || !Scan_NAD_Int(stream, &w.header))
        return 0;
    w.version = v;
    auto gamma = [stream](double *x) { return Scan_NAD_Real_In(stream, x, EC9_GAMMA_LOW, EC9_GAMMA_HIGH); };
    if (v > 0) {
        if (v < 4) {
            if (!gamma(&w.gamma_M0) || !gamma(&w.gamma_M2))
                return 0;
            w.gamma_M1 = w.gamma_M0;
        } else if (!gamma(&w.gamma_M0) || !gamma(&w.gamma_M1) || !gamma(&w.gamma_M2)) {
            return 0;
        }
        if (!gamma(&w.gamma_Mp))
            return 0;
        for (int i = kJoints; v >= 2 && i < kJoints + 5; ++i)
            if (!gamma(&(w.*kValues[i])))
                return 0;
        if (v >= 3 && !Scan_NAD_Real_In(stream, &w.C, EC9_C_LOW, EC9_C_HIGH))
            return 0;
    }
    // A newer body may carry more behind C.
    if (v <= 4 && !NAD_Section_Rest_Blank(stream))
        return 0;
    *group = w;
    return 1;
}

int Equal_EC9_Params(const EC9_Record *a, const EC9_Record *b)
{
    if (!a || !b || a->header != b->header)
        return 0;
    for (double EC9_Record::*field : kValues)
        if (!Near(a->*field, b->*field))
            return 0;
    return 1;
}

void Copy_EC9_Params(EC9_Record *target, const EC9_Record *source)
{
    if (!target || !source)
        return;
    target->header = source->header;
    for (double EC9_Record::*field : kValues)
        target->*field = source->*field;
}

int EC9_Rule_Flags[3] = {0, 0, 0};

void Set_EC9_Rule_Flags()
{
    Read_App_Registry();  // a page may be built before any accessor ran
    const bool given = App_Rules_Given() == 1;
    for (int i = 0; i < 3; ++i)
        EC9_Rule_Flags[i] = given ? Rule_Visible(9, i) != 0 : 1;
}

namespace {

// One factor of the page and the listing: its subscript, field and meaning.
struct EC9_Factor_Row {
    const char *subscript;
    double EC9_Record::*field;
    const char *meaning;
};

// EN 1999-1-1 6.1.3(1).
const EC9_Factor_Row kSectionRows[] = {
    {"M0", &EC9_Record::gamma_M0, "Querschnittsversagen"},
    {"M1", &EC9_Record::gamma_M1, "Stabilitätsversagen"},
    {"M2", &EC9_Record::gamma_M2, "Bruchversagen infolge Zug"},
};
// EN 1999-1-1 8.1.1(2), Table 8.1.
const EC9_Factor_Row kJointRows[] = {
    {"Mp", &EC9_Record::gamma_Mp, "Bolzenverbindungen"},
    {"Mw", &EC9_Record::gamma_Mw, "Schweißverbindungen"},
    {"Ms,ser", &EC9_Record::gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
    {"Ms,ult", &EC9_Record::gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf."},
    {"Ma", &EC9_Record::gamma_Ma, "Geklebte Verbindungen"},
    {"Mp,ser", &EC9_Record::gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst."},
};

// gamma glyph, subscript markup, the subscript, reset markup.
std::string Symbol_Label(const char *subscript) { return std::string("└╬\\") + subscript + "╬r"; }

void Factor_Line(FILE *listing, const EC9_Record *g, const EC9_Factor_Row &row)
{
    File_Printf(listing, "              %-11.11s = %-5.2lf               %-40s\n", Symbol_Label(row.subscript).c_str(),
                g->*row.field, row.meaning);
}

const int Title_Font = RFONT_NORMAL | RFONT_BOLD, Normal_Font = RFONT_NORMAL, Small_Font = RFONT_SMALL;
int Shade_Colour = 0, Black_Colour = 0, Colours_Chosen = 0;
int Edits_Enabled = 0;

// A value row of the page: gamma with its subscript, the edit, the text.
int Value_Row(int view, int y, EC9_Record *g, const EC9_Factor_Row &row)
{
    EC9_Sheet_Row(view, y, 18, "", "", row.meaning, Small_Font);
    View_Add_Text(view, 67, y, "└", Normal_Font, Black_Colour, 0);
    View_Add_Text(view, 75, y + 2, row.subscript, Small_Font, Black_Colour, 0);
    View_Add_Float_Edit(view, 136, y, &(g->*row.field), "%5.2f", Normal_Font, Black_Colour, &Edits_Enabled);
    return y + 18;
}

}  // namespace

void List_EC9_Params(FILE *listing)
{
    if (!listing)
        return;
    const EC9_Record *g = Get_EC9_Params();
    if (!g)
        return;
    Set_EC9_Rule_Flags();
    Begin_NAD_Section(listing, 0);
    List_NAD_Table_Title(listing, 29, 0);
    RBL_Write_Table_Start(listing, 0, 0, 0);
    File_Printf(listing, "1 0 -1 -1 2\n 12 42\n");
    File_Printf(listing, " Kapitel      Wert                          Bedeutung\n");
    if (EC9_Rule_Flags[0]) {
        File_Printf(listing, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n");
        Factor_Line(listing, g, kSectionRows[0]);
        Factor_Line(listing, g, kSectionRows[1]);
        if (EC9_Rule_Flags[1])
            Factor_Line(listing, g, kSectionRows[2]);
    }
    File_Printf(listing, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    File_Printf(listing, "              %-7.7s = %-5.2lf               %-40s\n", "C", g->C, "Konstante, ANMERKUNG 2");
    if (EC9_Rule_Flags[0] && EC9_Rule_Flags[2]) {
        File_Printf(listing, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n");
        for (const EC9_Factor_Row &row : kJointRows)
            Factor_Line(listing, g, row);
    }
    File_Printf(listing, "\n");
    RBL_Write_Table_End(listing);
}

int EC9_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font)
{
    return Annex_Sheet_Row(view, y, height, chapter, parameter, explanation, font, Shade_Colour, Black_Colour);
}

int Build_EC9_Page(int view, EC9_Record *group, int editable)
{
    Set_EC9_Rule_Flags();
    if (!Colours_Chosen) {
        Shade_Colour = Nearest_RGB_Color(234, 255, 251);
        Black_Colour = Nearest_RGB_Color(0, 0, 0);
        Colours_Chosen = 1;
    }
    Edits_Enabled = editable != 0;
    View_Clear(view);
    EC9_Sheet_Row(view, 24, 6, "", "", "", Normal_Font);
    EC9_Sheet_Row(view, 30, 30, "Kapitel", "Parameter", "Erläuterung", Title_Font);
    View_Add_Line(view, 4, 36, 382, 36, Black_Colour);
    int y = EC9_Sheet_Row(view, 60, 18, "6.1.3", "", "Teilsicherheitsbeiwerte", Normal_Font);
    if (group && EC9_Rule_Flags[0]) {
        EC9_Sheet_Row(view, y, 34, "(1)", "", "Teilsicherheitsbeiwerte für", Small_Font);
        View_Add_Text(view, 206, y + 12, "Querschnitte / Bauteile", Small_Font, Black_Colour, 0);
        y = 112;
        y = Value_Row(view, y, group, kSectionRows[0]);
        y = Value_Row(view, y, group, kSectionRows[1]);
        if (EC9_Rule_Flags[1])
            y = Value_Row(view, y, group, kSectionRows[2]);
    }
    y = EC9_Sheet_Row(view, y, 18, "6.2", "", "Beanspruchbarkeit der Querschnitte", Normal_Font);
    if (group) {
        EC9_Sheet_Row(view, y, 18, "(5)", "C", "Konstante C, Gleichnung 6.15", Small_Font);
        View_Add_Float_Edit(view, 136, y, &group->C, "%5.2f", Normal_Font, Black_Colour, &Edits_Enabled);
        y += 18;
    }
    if (group && EC9_Rule_Flags[0] && EC9_Rule_Flags[2]) {
        y = EC9_Sheet_Row(view, y, 18, "8", "", "Bemessung von Anschlüssen", Normal_Font);
        y = EC9_Sheet_Row(view, y, 18, "8.1.1", "", "Einführung", Normal_Font);
        EC9_Sheet_Row(view, y, 34, "(2)", "", "Teilsicherheitsbeiwerte für", Small_Font);
        View_Add_Text(view, 206, y + 12, "Anschlüsse", Small_Font, Black_Colour, 0);
        y += 34;
        for (const EC9_Factor_Row &row : kJointRows)
            y = Value_Row(view, y, group, row);
    }
    return View_Finish(view);
}

int Edit_EC9_Params_Sheet(EC9_Record *group, int editable)
{
    return Edit_Annex_Group<EC9_Record, Build_EC9_Page, Copy_EC9_Params>("Eurocode 9 - Nationale Parameter", group,
                                                                         editable);
}
