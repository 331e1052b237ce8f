// The EC 5 (timber) page of the parameter editor: eight collapsible topic
// sections whose edit fields lie over the cells of the picture strip
// NAD\EC5FarnoNads.bmp, and a collapsible clause table of EN 1995-1-1.
// Which sections appear follows the nine rule positions of registry group
// 5, which the EC 5 listing (annex/ec5_listing.cpp) follows as well.  The
// host owns the sheet and the view and decides whether the group may be
// edited; the record is told in annex/ec5_group.h.
#include <cstdint>
#include <string>

#include "annex/annex_page_sheet.h"
#include "annex/ec5_group.h"
#include "annex/registry.h"
#include "annex/sheet_row.h"
#include "common/number_text.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

// Lays out the editable EC 5 page from top to bottom and wires its elements straight to the fields
// of one record. Build_EC5_Page first settles the rule flags, the edited group and the enable
// flags, then clears the view and walks the section table, carrying a running y from section to
// section; the clause table comes last. Elements receive addresses of record fields and of the
// page state below, so both have to outlive the view's use of them. Folding state is kept outside
// the view and therefore survives a rebuild. The kcr box of the clause table has no matching field
// and reaches the record through a callback.
int EC5_Rule_Flags[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

// Fills the nine flags from one of three sources: explicit registry rules, a known application
// number, or the default of everything shown. Setting all flags to 1 first is what gives an
// unlisted application the full page.
void Set_EC5_Rule_Flags()
{
    Read_App_Registry();  // a page may be built before any accessor ran
    for (int &flag : EC5_Rule_Flags)
        flag = 1;
    // Explicit rules win over the application number: the return below skips the cases by number,
    // so application 74 with rules given can show topics as well as the clause table.
    if (App_Rules_Given() == 1) {
        for (int i = 0; i < 9; ++i)
            EC5_Rule_Flags[i] = Rule_Visible(5, i) != 0;
        return;
    }
    const int app = Current_App_Entry();
    if (app == 220 || app == 242) {
        // Frame programs: every topic, no clause table; torsion for 242.
        EC5_Rule_Flags[7] = 0;
        // Application 242 gets 1 here and 220 gets 0; positions 0 to 6 keep the 1 set above.
        EC5_Rule_Flags[8] = app == 242;
    } else if (app >= 73 && app <= 76) {
        // Connection programs: the clause table alone.
        for (int &flag : EC5_Rule_Flags)
            flag = 0;
        // Position 0 stays off as well, and it also governs the page title, so these programs
        // start with the clause table at y 20.
        EC5_Rule_Flags[7] = 1;
    }
}

namespace {

// Cells of the picture strip, one below the other from x 0 (width,
// height, top row), numbered from 1.
struct EC5_Picture_Cell {
    // Height and top give an inclusive row range: cell 2 covers rows 142 to 142 + 95 - 1 = 236.
    // The empty entry 0 lets cell numbers index the table directly.
    int width, height, top;
};
// clang-format off
const EC5_Picture_Cell kCells[10] = {
    {0, 0, 0},
    {368, 130, 0},    // 1 kmod, Table 3.1
    {368, 95, 142},   // 2 Table NA.1 index (b)
    {368, 60, 244},   // 3 kdef, Table 3.2
    {368, 105, 310},  // 4 deflection limits, Table 7.2
    {368, 123, 418},  // 5 material factors
    {376, 157, 540},  // 6 crack factor
    {376, 129, 700},  // 7 third serviceability check
    {376, 112, 832},  // 8 material factor in fire
    {376, 109, 940},  // 9 torsion
};
// clang-format on
// The cell numbers the picture elements point at.
const int kCellNumbers[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

const int Section_Font = RFONT_NORMAL | RFONT_BOLD, Chapter_Font = RFONT_NORMAL, Text_Font = RFONT_SMALL,
          Source_Font = RFONT_SUBSCRIPT | RFONT_FAINT, Page_Title_Font = RFONT_TITLE | RFONT_SHADOW;

// Page state kept for the whole run.
int Section_Open[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};  // by rule position
// Enable flag for the section switches, kept apart from Values_Enabled so that sections can be
// folded on a page whose values are locked.
int Always_On = 1;
int Colours_Chosen = 0;
int Shade_Colour = 0, Band_Colour = 0, Black_Colour = 0;
// Not owned. EC5_Kcr_Changed receives just the new value, so it finds its record here; each build
// replaces the pointer, with null too.
EC5_Record *Edited_Group = nullptr;
int Values_Enabled = 0;
// Derived at build time: 1 when the page is editable and kcr_mode is 1, so the kcr fields stay
// locked while mode 2 is chosen.
int Kcr_Edits_Enabled = 0;
// A check box needs 0 or 1 but kcr_mode holds 1 or 2, hence this copy; the build fills it and
// EC5_Kcr_Changed translates back.
int Kcr_Mirror = 0;  // the clause table's box: kcr by the German rule

// Gives an empty string when DATA is not set, which Draw_EC5_Picture takes as "draw nothing". The
// test also keeps a null pointer out of the std::string constructor.
std::string Strip_Path()
{
    const char *data = QVSGetEnv("DATA");
    return data ? std::string(data) + "\\NAD\\EC5FarnoNads.bmp" : std::string();
}

void Picture(int view, int top, int bottom, int cell)
{
    // The callback gets a pointer, not a number. It must point into the static kCellNumbers,
    // because the address of the parameter would be dead by the time the picture is drawn.
    // Draw_EC5_Picture reads it as const, so the cast does no harm.
    View_Add_Custom(view, 16, top, 410, bottom, const_cast<int *>(&kCellNumbers[cell]), Draw_EC5_Picture);
}

// The format is worked out from the value at build time. Fields follow Values_Enabled unless the
// caller passes another flag, as the crack factor does.
void Edit(int view, int x, int y, double *value, const char *format = "%4.2f", int *enabled = &Values_Enabled)
{
    // The field shows what the annex file will hold: two decimals, or as
    // many as the value has.
    View_Add_Float_Edit(view, x, y, value, Exact_Field_Format(format, *value).c_str(), Chapter_Font, Black_Colour,
                        enabled);
}

void Source_Line(int view, int y, const char *text) { View_Add_Text(view, 16, y, text, Source_Font, Black_Colour, 0); }

// The band and switch of a section; returns its open flag.
bool Section_Head(int view, int y, int position, const char *title)
{
    View_Add_Rectangle(view, 4, y - 13, 382, y + 6, Band_Colour);
    View_Add_Checkbox(view, 26, y, title, Section_Font, Black_Colour, &Section_Open[position], &Always_On);
    // The flag is read while the page is being built, so a changed switch alters the layout at the
    // next build.
    return Section_Open[position] != 0;
}

// The contents of the topic sections, y relative to the section's line.
void Material_Factors(int view, int y, EC5_Record *g)
{
    Picture(view, y + 13, y + 153, 5);
    Edit(view, 201, y + 49, &g->gamma_M_solid);
    Edit(view, 201, y + 71, &g->gamma_M_glulam);
    Edit(view, 201, y + 125, &g->gamma_M_accidental);
    // Cell 8 is 112 px high: counted from y + 148 it ends at y + 260, inside the section's 263,
    // although the box given here runs to y + 288.
    Picture(view, y + 148, y + 288, 8);
    Edit(view, 201, y + 183, &g->gamma_M_fi);
}

void Modification_Factors(int view, int y, EC5_Record *g)
{
    Source_Line(view, y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
    Picture(view, y + 35, y + 175, 1);
    // The field grid has to match the cells drawn in the picture: columns 54 px apart, rows 18 px.
    // kmod[2][1] lands at x 94 + 54 = 148 and y + 86 + 36 = y + 122.
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s)
            Edit(view, 94 + 54 * s, y + 86 + 18 * d, &g->kmod[d][s]);
    Source_Line(view, y + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
    Picture(view, y + 195, y + 285, 2);
    // The label is 35 blanks, so the box puts no visible text over the picture. It sets
    // na1_index_b, a different field from the na1_switch of the clause table.
    View_Add_Checkbox(view, 38, y + 208, std::string(35, ' ').c_str(), Text_Font, Black_Colour, &g->na1_index_b,
                      &Values_Enabled);
}

void Deformation_Factors(int view, int y, EC5_Record *g)
{
    Source_Line(view, y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
    Picture(view, y + 35, y + 175, 3);
    // Three fields in one table row, at x 92, 146 and 200.
    for (int s = 0; s < 3; ++s)
        Edit(view, 92 + 54 * s, y + 87, &g->kdef[s]);
}

void Deflection_Limits(int view, int y, EC5_Record *g)
{
    Source_Line(view, y + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:");
    Picture(view, y + 35, y + 140, 4);
    const int rows[3] = {90, 111, 132};  // winst, wfin, wnet,fin
    for (int w = 0; w < 3; ++w) {
        // Whole numbers by default; Edit widens the format when the stored value has decimals.
        Edit(view, 106, y + rows[w], &g->deflection[w][0], "%3.0f");
        Edit(view, 170, y + rows[w], &g->deflection[w][1], "%3.0f");
    }
}

void Crack_Factor(int view, int y, EC5_Record *g)
{
    Picture(view, y + 10, y + 170, 6);
    // Both radio buttons share kcr_mode, with the values 1 and 2. The two fields below belong to
    // mode 1 and hence use Kcr_Edits_Enabled.
    View_Add_Radio(view, 114, y + 73, std::string(8, ' ').c_str(), Text_Font, Black_Colour, 1, &g->kcr_mode,
                   &Values_Enabled);
    View_Add_Radio(view, 114, y + 116, std::string(8, ' ').c_str(), Text_Font, Black_Colour, 2, &g->kcr_mode,
                   &Values_Enabled);
    Edit(view, 187, y + 72, &g->kcr_solid, "%4.2f", &Kcr_Edits_Enabled);
    Edit(view, 187, y + 90, &g->kcr_others, "%4.2f", &Kcr_Edits_Enabled);
}

void Torsion(int view, int y, EC5_Record *g)
{
    Picture(view, y + 10, y + 170, 9);
    Edit(view, 290, y + 90, &g->kshape_factor);
    Edit(view, 290, y + 108, &g->kshape_max);
}

void Third_Serviceability_Check(int view, int y, EC5_Record *g)
{
    Picture(view, y + 10, y + 140, 7);
    // Both buttons share wnet_combination, with the values 1 and 2; their labels are blanks so
    // that the picture shows through.
    View_Add_Radio(view, 160, y + 94, std::string(18, ' ').c_str(), Text_Font, Black_Colour, 1, &g->wnet_combination,
                   &Values_Enabled);
    View_Add_Radio(view, 160, y + 115, std::string(18, ' ').c_str(), Text_Font, Black_Colour, 2, &g->wnet_combination,
                   &Values_Enabled);
}

void Lateral_Torsional_Buckling(int view, int y, EC5_Record *g)
{
    View_Add_Text(view, 16, y + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)", Text_Font,
                  Black_Colour, 0);
    // The run of blanks after "Faktor" leaves room for the field at x 76; changing the text or the
    // font moves that gap.
    View_Add_Text(view, 16, y + 45, "Faktor                   (nur für Brettschichtholz)", Text_Font, Black_Colour, 0);
    Edit(view, 76, y + 45, &g->ltb_factor);
}

// The topic sections in the order of the page.
struct EC5_Section {
    // Index into both EC5_Rule_Flags and Section_Open, not the place on the page. Two entries with
    // the same position would fold together.
    int position;
    const char *title;
    // The content functions return no height, so this number alone places the next section. It
    // must grow with the content, or the next band runs into it.
    int height;  // expanded
    // Called for an open section with a non-null group, so the content functions use g without
    // testing it.
    void (*content)(int view, int y, EC5_Record *g);
};
// Array order is page order, here positions 1, 2, 3, 4, 5, 8, 6, 0. Position 7 is absent because
// Clause_Table draws its own head and goes last.
const EC5_Section kSections[] = {
    {1, "Materialsicherheitsbeiwerte", 263, Material_Factors},
    {2, "Modifikationsbeiwerte", 310, Modification_Factors},
    {3, "Verformungsbeiwerte", 120, Deformation_Factors},
    {4, "Verformungsgrenzwerte", 165, Deflection_Limits},
    {5, "Tragfähigkeit: Rissfaktor", 185, Crack_Factor},
    {8, "Tragfähigkeit: Nachweis der Torsionsspannungen", 140, Torsion},
    {6, "Gebrauchstauglichkeit: 3. Teilnachweis", 160, Third_Serviceability_Check},
    {0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", 65, Lateral_Torsional_Buckling},
};
// A band reaches from y - 13 to y + 6, so at this step the next one starts at y + 12 and a gap of
// 6 px remains.
const int COLLAPSED_HEIGHT = 25;

// Rows of the clause table of EN 1995-1-1 (with the rules of the German
// annex, DIN EN 1995-1-1/NA).
enum EC5_Row_Kind {
    ROW_CHAPTER,     // chapter and explanation, 23 px
    ROW_SWITCH,      // text and a check box of the group, 18 px
    ROW_GAMMA,       // gamma_M, an edit and the material, 18 px
    ROW_KCR,         // k with subscript cr, an edit, 18 px
    ROW_KCR_ANNEX,   // k and the box "cr nach NA-DE anwenden", 18 px
};
enum EC5_Row_Shown { SHOWN_ALWAYS, SHOWN_NATIONAL, SHOWN_STANDARD };  // header nonzero, header 0
struct EC5_Clause_Row {
    EC5_Row_Shown shown;
    EC5_Row_Kind kind;
    const char *chapter;
    // Drawn for ROW_SWITCH and ROW_KCR_ANNEX; the gamma and kcr rows draw a symbol instead.
    const char *parameter;
    const char *explanation;
    // Must be set for ROW_SWITCH, as value must be for ROW_GAMMA and ROW_KCR: Clause_Row applies
    // these member pointers without a null test.
    int EC5_Record::*flag;
    double EC5_Record::*value;
};
// Array order is page order, and an empty chapter continues the clause above. Clause 6.1.7 stands
// here twice, once for each kind of header, so one version shows at a time. Some fields, such as
// gamma_M_solid, are edited in a topic section too, and both places share the same number.
const EC5_Clause_Row kClauseRows[] = {
    {SHOWN_ALWAYS, ROW_CHAPTER, "2.3.1.2", "", "Zuordnung von Einwirkungen zu", nullptr, nullptr},
    {SHOWN_ALWAYS, ROW_SWITCH, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer",
     &EC5_Record::na1_switch, nullptr},
    {SHOWN_ALWAYS, ROW_CHAPTER, "2.4.1", "", "Teilsicherheitsbeiwerte", nullptr, nullptr},
    {SHOWN_ALWAYS, ROW_GAMMA, "Tab. 2.3", "", "Vollholz", nullptr, &EC5_Record::gamma_M_solid},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "Brettschichtholz", nullptr, &EC5_Record::gamma_M_glulam},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "Brettsperrholz", nullptr, &EC5_Record::gamma_M_clt},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "LVL, Sperrholz, OSB", nullptr, &EC5_Record::gamma_M_lvl},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "Spanplatten", nullptr, &EC5_Record::gamma_M_particle},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "Harte Faserplatten", nullptr, &EC5_Record::gamma_M_hard},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "Mittelharte Faserplatten", nullptr, &EC5_Record::gamma_M_medium},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "MDF-Faserplatten", nullptr, &EC5_Record::gamma_M_mdf},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "Weiche Faserplatten", nullptr, &EC5_Record::gamma_M_soft},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "Verbindungen", nullptr, &EC5_Record::gamma_M_connections},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "Nagelplatten", nullptr, &EC5_Record::gamma_M_plates},
    {SHOWN_ALWAYS, ROW_GAMMA, "", "", "Außergewöhnliche Kombinationen", nullptr, &EC5_Record::gamma_M_accidental},
    {SHOWN_NATIONAL, ROW_GAMMA, "", "", "Stahl in Verbindungen", nullptr, &EC5_Record::gamma_M_steel},
    {SHOWN_NATIONAL, ROW_GAMMA, "", "", "Gipskarton, etc.", nullptr, &EC5_Record::gamma_M_gypsum},
    {SHOWN_NATIONAL, ROW_CHAPTER, "3.1.3", "", "Modifikationsbeiwerte", nullptr, nullptr},
    {SHOWN_NATIONAL, ROW_SWITCH, "", "Tabelle NA.4 anwenden", "", &EC5_Record::na4_switch, nullptr},
    {SHOWN_NATIONAL, ROW_CHAPTER, "8.3.2", "", "fax, fhead für profilierte Nägel", nullptr, nullptr},
    {SHOWN_NATIONAL, ROW_SWITCH, "", "Tabelle NA.15 anwenden", "", &EC5_Record::na15_switch, nullptr},
    {SHOWN_NATIONAL, ROW_CHAPTER, "8.3.1.2", "", "Holz-Holz-Nagelverbindungen", nullptr, nullptr},
    {SHOWN_NATIONAL, ROW_SWITCH, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &EC5_Record::na11_switch, nullptr},
    {SHOWN_NATIONAL, ROW_CHAPTER, "6.1.7", "", "GZT: Schub", nullptr, nullptr},
    {SHOWN_NATIONAL, ROW_KCR_ANNEX, "(2)", "k", "", nullptr, nullptr},
    {SHOWN_NATIONAL, ROW_CHAPTER, "8.5.3", "", "Gewindestangen zulassen", nullptr, nullptr},
    {SHOWN_NATIONAL, ROW_SWITCH, "(2)", "Gewindestangen nach NA-DE", "", &EC5_Record::threaded_rods, nullptr},
    {SHOWN_NATIONAL, ROW_CHAPTER, "6.3.3", "", "Biegedrillknicknachweis", nullptr, nullptr},
    {SHOWN_NATIONAL, ROW_SWITCH, "(7)", "Biegedrillknicken nach NA-DE", "", &EC5_Record::ltb_by_annex, nullptr},
    {SHOWN_NATIONAL, ROW_CHAPTER, "8.2.4", "", "Verbindungsmittel", nullptr, nullptr},
    {SHOWN_NATIONAL, ROW_SWITCH, "(1)", "Vereinfachtes Verfahren nach NA-DE", "", &EC5_Record::simplified_fasteners,
     nullptr},
    {SHOWN_NATIONAL, ROW_CHAPTER, "9.2.4.2", "", "Wandscheiben Verfahren A", nullptr, nullptr},
    {SHOWN_NATIONAL, ROW_SWITCH, "", "NA.20 anwenden", "Abminderung d. Tragfähigkeit", &EC5_Record::na20_switch,
     nullptr},
    {SHOWN_NATIONAL, ROW_SWITCH, "", "NA.21 anwenden", "Erhöhung d. Tragfähigkeit", &EC5_Record::na21_switch, nullptr},
    {SHOWN_NATIONAL, ROW_SWITCH, "", "NA.8.1.6 anwenden", "Zugverbindungen", &EC5_Record::na816_switch, nullptr},
    {SHOWN_NATIONAL, ROW_SWITCH, "", "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &EC5_Record::na86_switch, nullptr},
    {SHOWN_STANDARD, ROW_CHAPTER, "6.1.7", "", "GZT: Schub", nullptr, nullptr},
    {SHOWN_STANDARD, ROW_KCR, "(2)", "", "Voll- und Brettschichtholz", nullptr, &EC5_Record::kcr_solid},
    {SHOWN_STANDARD, ROW_KCR, "", "", "Andere", nullptr, &EC5_Record::kcr_others},
};

// A symbol at x 67 with its subscript at x 75 two pixels lower.
void Symbol(int view, int y, const char *symbol, const char *subscript)
{
    View_Add_Text(view, 67, y, symbol, Chapter_Font, Black_Colour, 0);
    View_Add_Text(view, 75, y + 2, subscript, Text_Font, Black_Colour, 0);
}

// One clause row at y; returns the y of the next.
int Clause_Row(int view, int y, const EC5_Clause_Row &row, EC5_Record *g)
{
    const int height = row.kind == ROW_CHAPTER ? 23 : 18;
    // Two calls because one call takes one font. This one shades the cells and writes the chapter;
    // the next passes height 0, which skips the shading that would otherwise cover the chapter
    // text.
    EC5_Sheet_Row(view, y, height, row.chapter, "", "", Chapter_Font);
    const bool text_parameter = row.kind == ROW_SWITCH || row.kind == ROW_KCR_ANNEX;
    EC5_Sheet_Row(view, y, 0, "", text_parameter ? row.parameter : "", row.explanation, Text_Font);
    switch (row.kind) {
    case ROW_CHAPTER: break;
    case ROW_SWITCH:
        // The label is empty since the parameter text was already written by the row call above.
        View_Add_Checkbox(view, 62, y, "", Text_Font, Black_Colour, &(g->*row.flag), &Values_Enabled);
        break;
    case ROW_GAMMA:
        Symbol(view, y, "└", "M");
        Edit(view, 136, y, &(g->*row.value), "%5.2f");
        break;
    case ROW_KCR:
        Symbol(view, y, "k", "cr");
        Edit(view, 136, y, &(g->*row.value), "%5.2f");
        break;
    case ROW_KCR_ANNEX:
        // The three leading blanks leave room for the "k" that the row writes as its parameter
        // text, so that "cr" reads as its subscript.
        View_Add_Checkbox(view, 62, y, "   cr nach NA-DE anwenden", Text_Font, Black_Colour, &Kcr_Mirror,
                          &Values_Enabled);
        // The box changes Kcr_Mirror, not the record; without this callback the choice would not
        // reach kcr_mode.
        View_Set_Change_Callback(view, EC5_Kcr_Changed);
        break;
    }
    return y + height;
}

void Clause_Table(int view, int y, EC5_Record *g)
{
    // The same 19 px band as in Section_Head, but lying 15 px lower relative to y.
    View_Add_Rectangle(view, 4, y + 2, 382, y + 21, Band_Colour);
    View_Add_Checkbox(view, 26, y + 15, "EN 1995-1-1 (Eurocode 5, Grundnorm)", Section_Font, Black_Colour,
                      &Section_Open[7], &Always_On);
    // Tested after the head is drawn, so the table can be unfolded again and its band appears even
    // without a group.
    if (!Section_Open[7] || !g)
        return;
    EC5_Sheet_Row(view, y + 34, 11, "", "", "", Chapter_Font);
    EC5_Sheet_Row(view, y + 45, 30, "Kapitel", "Parameter", "Erläuterung", Section_Font);
    // Drawn after the heading row, whose shading spans y + 35 to y + 75 and would otherwise paint
    // over the line.
    View_Add_Line(view, 4, y + 51, 382, y + 51, Black_Colour);
    // Continues where the heading row ends, 45 + 30 = 75. Skipped rows below do not advance row_y,
    // so no gaps appear.
    int row_y = y + 75;
    for (const EC5_Clause_Row &row : kClauseRows) {
        if (row.shown == SHOWN_NATIONAL && g->header == 0)
            continue;
        if (row.shown == SHOWN_STANDARD && g->header != 0)
            continue;
        row_y = Clause_Row(view, row_y, row, g);
    }
}

}  // namespace

// Shades the chapter and explanation columns, then writes the texts over them; height 0 writes
// texts alone. Shading starts 10 px above the text line: a row at y 100 with height 23 covers 90
// to 123, and the next row, at 123, starts at 113. Rows must therefore be drawn from top to
// bottom.
int EC5_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font)
{
    if (height > 0) {
        // A row of height 1 is shaded down to y + 2, while the returned position still advances by
        // 1.
        const int bottom = y + (height == 1 ? 2 : height);
        View_Add_Rectangle(view, 4, y - 10, 56, bottom, Shade_Colour);
        View_Add_Rectangle(view, 200, y - 10, 382, bottom, Shade_Colour);
    }
    // The texts as on every annex page; the cells above are taller here.
    Annex_Sheet_Row(view, y, 0, chapter, parameter, explanation, font, Shade_Colour, Black_Colour);
    return y + height;
}

void Draw_EC5_Picture(int x, int y, int, int, void *user)
{
    if (!user)
        return;
    const int cell = *static_cast<const int *>(user);
    // Keeps the index inside kCells and rejects the empty entry 0.
    if (cell < 1 || cell > 9)
        return;
    const std::string strip = Strip_Path();
    if (strip.empty())
        return;
    const EC5_Picture_Cell &c = kCells[cell];
    // Corners are inclusive, hence the - 1. Source and target have the same extent, so the cell is
    // drawn unscaled whatever size the callback is offered.
    pxDrawPartialTransparentDIB(strip.c_str(), 0, c.top, c.width - 1, c.top + c.height - 1, x, y, x + c.width - 1,
                                y + c.height - 1, 201, -1, 255, 251, 240);
}

int EC5_Kcr_Changed(void *value)
{
    // The value arrives as a number stored in the pointer itself and must not be dereferenced:
    // nonzero selects mode 2, zero mode 1.
    if (Edited_Group)
        Edited_Group->kcr_mode = reinterpret_cast<std::intptr_t>(value) ? 2 : 1;
    return 0;
}

int Build_EC5_Page(int view, EC5_Record *group, int editable)
{
    if (!Colours_Chosen) {
        Shade_Colour = Nearest_RGB_Color(234, 255, 251);
        Band_Colour = Nearest_RGB_Color(205, 254, 244);
        Black_Colour = Nearest_RGB_Color(0, 0, 0);
        Colours_Chosen = 1;
    }
    Set_EC5_Rule_Flags();
    // Replaced before any element is added, so the kcr callback writes to the record this page
    // shows.
    Edited_Group = group;
    Values_Enabled = editable != 0;
    View_Clear(view);
    int y = 20;
    if (EC5_Rule_Flags[0]) {
        View_Add_Text(view, 6, 20, "Parameter für alle vrix-Stabwerksprogramme", Page_Title_Font, Black_Colour, 0);
        y = 45;
    }
    // Without a group the kcr flags keep their old values, which does no harm as no section
    // content is built then.
    if (group) {
        Kcr_Edits_Enabled = Values_Enabled && group->kcr_mode == 1;
        Kcr_Mirror = group->kcr_mode == 2;
    }
    for (const EC5_Section &s : kSections) {
        if (!EC5_Rule_Flags[s.position])
            continue;
        // Section_Head must stay the left operand: it draws the band, which is wanted even when
        // group is null. Such a section takes the collapsed height whatever its switch says.
        const bool open = Section_Head(view, y, s.position, s.title) && group;
        if (open)
            s.content(view, y, group);
        y += open ? s.height : COLLAPSED_HEIGHT;
    }
    if (EC5_Rule_Flags[7])
        Clause_Table(view, y, group);
    return View_Finish(view);
}

// Values_Enabled and the rule flags are left alone because each build sets them anew. Clearing
// Edited_Group stops a late callback from writing to a record of an earlier test.
void Reset_EC5_Page_For_Tests()
{
    for (int &open : Section_Open)
        open = 1;
    Colours_Chosen = 0;
    Edited_Group = nullptr;
    Kcr_Mirror = 0;
}

int Edit_EC5_Params_Sheet(EC5_Record *group, int editable)
{
    return Edit_Annex_Group<EC5_Record, Build_EC5_Page, Copy_EC5_Params>("Eurocode 5 - Nationale Parameter", group,
                                                                         editable);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_EC5_Page_For_Tests);
