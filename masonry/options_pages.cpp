// The checks page of the design options (see masonry/options_pages.h).
// Rows stand 23 pixels apart; check boxes start 40 pixels right of the
// page's left edge, symbols at +120 with their lowered index at +128, edit
// fields at +145 with their unit at +217 (clear of the field's frame), notes
// on a light band from half the page width, or further right on a row whose
// labels reach past that.
#include "masonry/options_pages.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/print_format.h"
#include "common/text_screen.h"
#include "annex/active_annex.h"
#include "annex/standards.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "masonry/options_sheet.h"
#include "material/masonry_material.h"
#include "material/masonry_values.h"
#include "material/unit_catalogue.h"
#include "platform/gui_library.h"

namespace {

enum {
    ROW = 23,
    BOX_X = 40,
    SYMBOL_X = 120,
    INDEX_X = 128,
    EDIT_X = 145,
    UNIT_X = EDIT_X + 72,   // an eight-digit field's frame ends 69 pixels right of it
    INDENT = 20,
    NOTE_GAP = 4,           // between a row's last label and a note moved right of it
};

int always_on = 1;
int buckling_mode0_on = 0;
int buckling_mode1_on = 0;
int creep_value_on = 0;

// The validators as change callbacks of the field added last.
int Cb_Non_Negative(void *v)
{
    Clamp_Non_Negative(static_cast<double *>(v));
    return 0;
}
int Cb_Pressure(void *v)
{
    Clamp_Pressure_Factor(static_cast<double *>(v));
    return 0;
}
int Cb_Zeta(void *v)
{
    Clamp_Zeta(static_cast<double *>(v));
    return 0;
}
int Cb_K0(void *v)
{
    Clamp_K0(static_cast<double *>(v));
    return 0;
}
int Cb_Slenderness(void *v)
{
    Clamp_Limit_Slenderness(static_cast<double *>(v));
    return 0;
}

struct Page {
    int view, x, y, width;
    int colour;          // labels and texts
    bool bands;          // coloured bands behind headings

    int row_right = 0;   // right end of the current row's labels, from x
    int note_x = 0;      // where the current row's note stands

    int Note_X() const { return x + (width < 451 ? 225 : width / 2); }
    // The labels of a row end here (relative to x): a note of the row
    // keeps clear of them.
    void Reach(int dx, const char *text, int font)
    {
        if (text && *text)
            row_right = std::max(row_right, dx + Text_Width_In_Font(text, font));
    }

    void Heading(const char *text, bool main_heading)
    {
        if (bands) {
            const int c = main_heading ? Nearest_RGB_Color(26, 187, 196) : Nearest_RGB_Color(203, 248, 235);
            View_Add_Rectangle(view, x, y - 15, x + width, y + 6, c);
        }
        View_Add_Text(view, x + 10, y, text, Font_Title, colour, 0);
        y += ROW;
        row_right = 0;
    }
    // A note at the right of the current row (notes are always black):
    // on the band from half the page width, or right of the row's labels
    // where a long label reaches into the band.
    void Note(const char *text)
    {
        // A note too long for the band from half the width starts further
        // left, as far as the row's labels leave room (the view ends at
        // width, the band runs on past it).
        const int room = width - 2 * NOTE_GAP - Text_Width_In_Font(text, Font_Label);
        note_x = std::max(std::min(Note_X(), room), x + row_right + NOTE_GAP);
        View_Add_Rectangle(view, note_x, y - 15, x + width, y + 6, Nearest_RGB_Color(234, 244, 215));
        View_Add_Text(view, note_x + 4, y, text, Font_Label, BLACK_CI, 0);
    }
    void Box(int dx, const char *label, int *value, int *enabled = &always_on)
    {
        View_Add_Checkbox(view, x + dx, y, label, Font_Label, colour, value, enabled);
        Reach(dx, label, Font_Label);
    }
    void Radio(int dx, const char *label, int own, int *variable)
    {
        View_Add_Radio(view, x + dx, y, label, Font_Label, colour, own, variable, &always_on);
        Reach(dx, label, Font_Label);
    }
    void Text(int dx, const char *text, int font = 0)
    {
        View_Add_Text(view, x + dx, y, text, font ? font : Font_Label, colour, 0);
        Reach(dx, text, font ? font : Font_Label);
    }
    // A lowered index at dx, a little below the row's line.
    void Index(int dx, const char *index)
    {
        View_Add_Text(view, x + dx, y + 3, index, Font_Label_2, colour, 0);
        Reach(dx, index, Font_Label_2);
    }
    // A symbol with its lowered index; a long index moves both left, clear
    // of the frame of the field at EDIT_X.
    void Symbol(const char *symbol, const char *index)
    {
        const int end = index ? INDEX_X + Text_Width_In_Font(index, Font_Label_2) : 0;
        const int shift = std::max(0, end - (EDIT_X - 7 - 2));
        Text(SYMBOL_X - shift, symbol);
        if (index)
            Index(INDEX_X - shift, index);
    }
    void Edit(int dx, double *value, const char *format, View_Change_Callback check, int *enabled = &always_on,
              int edit_colour = -1)
    {
        View_Add_Float_Edit(view, x + dx, y, value, format, RFONT_FIXED, edit_colour < 0 ? colour : edit_colour,
                            enabled);
        if (check)
            View_Set_Change_Callback(view, check);
        // The field's frame reaches 8 pixels past its digits (font 0).
        char shown[64];
        std::snprintf(shown, sizeof shown, format, *value);
        Reach(dx, shown, 0);
        row_right += 8;
    }
    // A check box followed by a text with lowered indices, each placed
    // after the given count of the text's characters.
    struct Index_Mark {
        int after;
        const char *index;
    };
    void Box_With_Tail(int dx, const char *label, int *value, const char *tail, std::initializer_list<Index_Mark> marks)
    {
        Box(dx, label, value);
        const int tx = dx + 20 + Text_Prefix_Width(label, static_cast<int>(std::strlen(label))) + 8;
        Text(tx, tail);
        for (const Index_Mark &m : marks)
            Index(tx + Text_Prefix_Width(tail, m.after), m.index);
    }
    // On the next row: the radios 1, 2 and 3 of a switch whose check box
    // stands at dx.
    void Three_Radios(int dx, std::initializer_list<const char *> labels, int *variable)
    {
        Next(21);
        assert(labels.size() == 3);
        const int offsets[3] = {20, 160, 240};
        int own = 1;
        for (const char *label : labels) {
            Radio(dx + offsets[own - 1], label, own, variable);
            ++own;
        }
    }
    // Explanatory lines under a check box, black and indented, 17 pixels
    // apart; the page goes on below them.
    void Explain(std::initializer_list<const char *> lines)
    {
        y -= 6;
        for (const char *line : lines) {
            View_Add_Text(view, x + BOX_X + 20, y, line, Font_Label_2, BLACK_CI, 0);
            Next(17);
        }
        y += 6;
    }
    // A hint after the label of the check box at dx on this row.
    void Box_Hint(int dx, const char *label, const char *hint)
    {
        const int tx = dx + 20 + Text_Prefix_Width(label, static_cast<int>(std::strlen(label))) + 8;
        View_Add_Text(view, x + tx, y, hint, Font_Label_2, colour, 0);
        Reach(tx, hint, Font_Label_2);
    }
    // A lowered index in the label of the check box at dx (the label
    // starts at dx, the box left of it), after its first n characters.
    void Box_Index(int dx, const char *label, int n, const char *index)
    {
        Index(dx + Text_Prefix_Width(label, n), index);
    }
    // A note with lowered indices, each after the given count of characters.
    void Note_With_Indices(const char *text, std::initializer_list<Index_Mark> marks)
    {
        Note(text);
        for (const Index_Mark &m : marks)
            View_Add_Text(view, note_x + 4 + Text_Prefix_Width(text, m.after), y + 3, m.index, Font_Label_2, BLACK_CI,
                          0);
    }
    // x of the gap after the first n characters of a text drawn at dx.  A
    // field goes two blanks after the word before it: its frame reaches 7
    // pixels left of it.
    int Gap(int dx, const char *text, int n) const { return dx + Text_Prefix_Width(text, n); }
    void Next(int step = ROW)
    {
        y += step;
        row_right = 0;
    }
};

// Which of the shared widgets a product's pages show.  The products of
// the family share these pages; each row names one application number, the
// last row stands for every number not listed.
enum { NO_BUCKLING_ROWS, CREEP_ROWS_ONLY, ALL_BUCKLING_ROWS };
struct Page_Layout {
    int application;
    bool unintended_horizontal;   // the indented box under compression (DIN only)
    bool bending_boxes;           // oblique bending and combined check as boxes
    bool partial_area;            // the partial-area check box
    bool flexural_tension;
    bool basement;                // the basement-wall check and its data
    bool minimum_load;            // the minimum-load check box
    bool minimum_load_data;       // the section with its wind action and bearing depth
    bool edge_strain;             // the edge-strain check and its combination
    bool location_texts;          // where each check is made, and "Zugnormalkräfte ignorieren"
    bool shear_options;           // fvk0 left out, wind-loaded shear wall
    int buckling_rows;
    bool bearing_plate;           // with the partial-area check
    bool k0_row;                  // material page, DIN 1053-100 only
    bool situation_radios;        // material page: "normal" / "außergewöhnlich"
};
const Page_Layout Page_Layouts[] = {
    // app  unint  bend   part   flex   base   minl   mdat   strn   loc    shr    buckling            plate  k0     situ
    {101, true, false, true, false, false, true, false, false, false, false, ALL_BUCKLING_ROWS, false, false, false},
    {94, false, false, false, false, false, false, false, false, true, true, NO_BUCKLING_ROWS, true, true, false},
    {100, true, true, true, true, true, true, true, true, false, false, ALL_BUCKLING_ROWS, true, true, true},
    {56, false, false, true, false, true, false, false, false, false, false, CREEP_ROWS_ONLY, true, false, false},
    {0, false, false, true, false, false, false, false, false, false, false, ALL_BUCKLING_ROWS, true, true, false},
};

const Page_Layout &Layout_Of(int application)
{
    const int n = sizeof Page_Layouts / sizeof Page_Layouts[0];
    for (int i = 0; i < n - 1; i++)
        if (Page_Layouts[i].application == application)
            return Page_Layouts[i];
    return Page_Layouts[n - 1];
}

// "Nachweis (DIN 1053-100)" and the like.
std::string With_Norm(const char *text, int ec6)
{
    char line[160];
    Format_Snprintf(line, sizeof line, "%s (%s)", text, Norm_Short_Name(ec6 ? NORM_EC6_NAD : NORM_DIN_1053_100, 0, 1));
    return line;
}

}  // namespace

namespace {

// What the checks page depends on besides the options themselves.
struct Checks_Page_Context {
    int ec6;
    int national;
    int mode;
    Page_Layout app;
    bool explain;  // the texts that say where each check is made
    bool location_note;
};

Checks_Page_Context Checks_Page_Context_Now()
{
    Checks_Page_Context c;
    c.ec6 = Get_Design_Norm_Index() == NORM_EC6_NAD;
    c.national = c.ec6 ? Get_EC6_Params()->national_rules : 0;
    c.mode = Get_Options_Sheet_Mode();
    c.app = Layout_Of(CurOb_Application_Number());
    // The texts that say where a check is made belong to number 94 alone
    // and go with every nonzero sheet mode.
    c.explain = c.app.location_texts && c.mode == 0;
    c.location_note = Get_Check_Location_Note() != 0;
    return c;
}

// The options the page settles before it draws: the checks a product or a
// norm does not offer are off, the boxes that stand for others follow
// them, and the switches that enable fields follow their radios.
void Settle_Checks_Page(Options_Page_State &s, const Checks_Page_Context &c)
{
    if (c.ec6 || c.mode != 0 || !c.app.unintended_horizontal)
        s.check_unintended_horizontal = 0;
    if (!c.app.bending_boxes) {
        s.oblique_bending = s.check_compression ? 1 : 0;
        s.combined_check = s.check_compression && s.check_buckling ? 1 : 0;
    }
    if (c.mode != 0 || !c.app.partial_area)
        s.check_partial_area = 0;
    if (!c.app.flexural_tension)
        s.check_flexural_tension = 0;
    if (!c.app.basement)
        s.check_basement = 0;
    if (c.mode != 0)
        s.check_planned_eccentricity = 0;
    if (c.mode != 0 || !c.app.edge_strain)
        s.check_edge_strain = 0;
    if (!c.explain || c.location_note)
        s.ignore_tension = 0;
    if (s.check_buckling && c.app.buckling_rows == ALL_BUCKLING_ROWS) {
        buckling_mode0_on = s.buckling_mode == 0;
        buckling_mode1_on = s.buckling_mode == 1;
    }
    if (s.check_buckling && c.app.buckling_rows != NO_BUCKLING_ROWS && s.creep_on) {
        const bool from_library = s.creep_value < 0.001;
        creep_value_on = !from_library;
        if (from_library) {
            double lambda_c = 0.0;
            Masonry_Creep_Values(s.block_kind, s.mortar_group, &lambda_c);
            s.limit_slenderness = lambda_c;
        }
    }
    if (c.app.edge_strain && s.check_edge_strain && c.ec6)
        s.strain_combination = 0;
    if (c.ec6) {
        s.node_moment_rule = 0;
        s.partial_bearing_on = 0;
    }
    if (s.centred_bearing)
        s.slab_full_bearing = 0;
}

// The check boxes under the page's first heading.
void Draw_Check_Boxes(Page &pg, Options_Page_State &s, const Checks_Page_Context &c)
{
    pg.Heading(With_Norm("Nachweis", c.ec6).c_str(), true);
    pg.Box(BOX_X, "bei zentrischer und exzentrischer Druckbeanspruchung", &s.check_compression);
    pg.Next();
    if (c.explain) {
        if (c.location_note)
            pg.Explain(
                {"Der Nachweis der Tragfähigkeit bei zentrischer und exzentrischer Druckbeanspruchung wird in der vertikalen",
                 "Wandmittelachse am Wandkopf, in Wandmitte und in der Bodenfuge geführt."});
        else
            pg.Explain(
                {"Der Nachweis der Tragfähigkeit bei zentrischer und exzentrischer Druckbeanspruchung wird in allen",
                 "Bemessungspunkten der Wand geführt. Zugnormalkräfte können ignoriert werden (s.u.)."});
    }
    if (!c.ec6 && c.mode == 0 && c.app.unintended_horizontal) {
        pg.Box(BOX_X + INDENT, "einer ungewollten Horizontallast", &s.check_unintended_horizontal,
               &s.check_compression);
        pg.Note("nicht EC 6");
        pg.Next();
    }
    if (c.app.bending_boxes) {
        pg.Box(BOX_X, "der schiefen Biegung bei zweiachsiger Beanspruchung", &s.oblique_bending);
        pg.Next();
    }
    pg.Box(BOX_X, "der Knicksicherheit", &s.check_buckling);
    pg.Next();
    if (c.explain) {
        if (c.location_note)
            pg.Explain({"Der Knicksicherheitsnachweis wird in der vertikalen Wandmittelachse in Wandmitte geführt."});
        else
            pg.Explain({"Der Knicksicherheitsnachweis in den mittleren Bemessungspunkten der Wand geführt.",
                        "Zugnormalkräfte können ignoriert werden (s.u.)."});
    }
    if (c.app.bending_boxes) {
        pg.Box(BOX_X, "bei kombinierter Beanspruchung von Biegung und Knicken", &s.combined_check);
        pg.Note(c.ec6 ? "nur NA-DE" : "nur EC 6");
        pg.Next();
    }
    const char *load_hint = "(Belastung s. 'Bemessungsgrößen' - 'Sonstiges')";
    if (c.mode == 0 && c.app.partial_area) {
        pg.Box(BOX_X, "der Teilflächenpressung", &s.check_partial_area);
        if (c.app.bending_boxes && s.check_partial_area)
            pg.Box_Hint(BOX_X, "der Teilflächenpressung", load_hint);
        pg.Next();
    }
    pg.Box(BOX_X, "bei Schubbeanspruchung", &s.check_shear);
    pg.Next();
    if (c.explain) {
        pg.Explain({c.location_note
                        ? "Der Nachweis der Tragfähigkeit bei Schubbeanspruchung (Scheibenschub) wird in der vertikalen"
                        : "Der Nachweis der Tragfähigkeit bei Schubbeanspruchung (Scheibenschub) wird in allen"});
    }
    if (c.app.flexural_tension) {
        const char *label = c.ec6 ? "bei Biegezugbeanspruchung" : "bei Zug- und Biegezugbeanspruchung";
        pg.Box(BOX_X, label, &s.check_flexural_tension);
        pg.Box_Hint(BOX_X, label, load_hint);
        pg.Next();
    }
    if (c.app.basement) {
        pg.Box(BOX_X, "der Grenzlast für Kellerwände", &s.check_basement);
        pg.Next();
    }
    if (c.app.minimum_load) {
        pg.Box(BOX_X, "der Mindestauflast für windbeanspruchte Außenwände", &s.check_minimum_load);
        pg.Next();
    }
    if (c.mode == 0) {
        pg.Box(BOX_X, "der planmäßigen Exzentrizitäten (GZG)", &s.check_planned_eccentricity);
        if (c.ec6)
            pg.Note("nur NA-DE");
        pg.Next();
        if (c.explain)
            pg.Explain(
                {"Der Nachweis der planmäßigen Exzentrizitäten wird in der vertikalen Wandmittelachse in der Bodenfuge",
                 c.ec6 ? "für die häufige Bemessungssituation geführt."
                       : "für die seltene (charakteristische) Einwirkungskombination geführt."});
    }
    if (c.mode == 0 && c.app.edge_strain) {
        pg.Box(BOX_X, "der zulässigen Randdehnungen (GZG)", &s.check_edge_strain);
        pg.Next();
    }
    if (c.explain && !c.location_note) {
        pg.Box(BOX_X, "Zugnormalkräfte ignorieren", &s.ignore_tension);
        pg.Next();
    }
}

// The unit sizes enter the shear and buckling checks under EC 6 with the
// German rules, and the flexural tension check under DIN 1053-100.
void Draw_Unit_Sizes(Page &pg, Options_Page_State &s, const Checks_Page_Context &c)
{
    if (!((c.ec6 && c.national == 1 && (s.check_shear || s.check_buckling)) ||
          (!c.ec6 && c.app.flexural_tension && s.check_flexural_tension)))
        return;
    pg.Heading("Abmessungen der Mauersteine", false);
    struct {
        const char *symbol, *index;
        double *value;
        const char *note;
    } rows[] = {
        {"l", "St", &s.block_length, "Steinlänge (lst = 0  ê  lst für 2DF)"},
        {"h", "St", &s.block_height, "Steinhöhe (hst = 0  ê  hst für 2DF)"},
        {"ü", "St", &s.bond_overlap, "Überbindemaß (üst = 0  ê  üst = 0.4 hst)"},
    };
    for (const auto &r : rows) {
        pg.Symbol(r.symbol, r.index);
        pg.Edit(EDIT_X, r.value, "%8.0f", Cb_Non_Negative);
        pg.Text(UNIT_X, "mm");
        pg.Note(r.note);
        pg.Next();
    }
}

// Buckling length or factor, and creep with its limit slenderness.
void Draw_Buckling_Rows(Page &pg, Options_Page_State &s, const Checks_Page_Context &c)
{
    if (!s.check_buckling || c.app.buckling_rows == NO_BUCKLING_ROWS)
        return;
    pg.Heading("Knicksicherheitsnachweis", false);
    if (c.app.buckling_rows == ALL_BUCKLING_ROWS) {
        if (s.buckling_value < 0.001 && !s.centred_bearing) {
            pg.Box(BOX_X,
                   c.ec6 ? "flächig aufgelagerte Massivdecke/Stahlbetondecke" : "flächig aufgelagerte Massivdecke",
                   &s.slab_full_bearing);
            pg.Next();
        }
        pg.Radio(BOX_X, "Knicklänge", 0, &s.buckling_mode);
        pg.Symbol("h", "k");
        pg.Edit(EDIT_X, &s.buckling_value, "%8.3f", Cb_Non_Negative, &buckling_mode0_on);
        pg.Text(UNIT_X, "·");  // raised dot
        pg.Text(UNIT_X + 6, "h");
        pg.Index(UNIT_X + 14, "w");
        pg.Note("Knicklänge (h  = 0  ê  h   nach Norm)");
        pg.Next(21);
        pg.Radio(BOX_X, "Knickbeiwert", 1, &s.buckling_mode);
        pg.Symbol("╗", nullptr);
        pg.Edit(EDIT_X, &s.buckling_value, "%8.3f", Cb_Non_Negative, &buckling_mode1_on);
        pg.Note("Knickbeiwert (╗  = 0  ê  ╗  nach Norm)");
        pg.Next();
    }
    pg.Box(BOX_X, "Kriechen", &s.creep_on);
    if (s.creep_on) {
        pg.Symbol("┌", "∞");
        pg.Edit(EDIT_X, &s.creep_value, "%8.3f", Cb_Non_Negative);
        pg.Note("Endkriechzahl (┌  = 0  ê  ┌   nach Norm)");
        pg.Next(21);
        pg.Symbol("┼", "c");
        pg.Edit(EDIT_X, &s.limit_slenderness, "%8.0f", Cb_Slenderness, &creep_value_on);
        pg.Note(!creep_value_on ? "Grenzschlankheit (┼   nach Norm)" : "Grenzschlankheit (┼   ≥ 10)");
    }
    pg.Next();
}

// The pressure factor and, for the products with one, the bearing plate.
void Draw_Partial_Area_Rows(Page &pg, Options_Page_State &s, const Checks_Page_Context &c)
{
    if (!s.check_partial_area)
        return;
    pg.Heading("Teilflächenpressung", false);
    pg.Box(BOX_X, "Pressungsfaktor", &s.pressure_factor_on);
    if (s.pressure_factor_on) {
        pg.Symbol("║", nullptr);
        pg.Edit(EDIT_X, &s.pressure_factor, "%8.3f", Cb_Pressure);
        pg.Note("Pressungsfaktor ≥ 1");
    } else {
        pg.Note("nach Norm");
    }
    pg.Next();
    if (!c.app.bearing_plate)
        return;
    struct {
        const char *symbol, *unit;
        double *value;
        const char *format, *note;
    } rows[] = {
        {"a", "m", &s.plate_a1, "%8.3f", "Abstand Lagerplattenrand vom Wandende"},
        {"l", "mm", &s.plate_l1, "%8.1f", "Länge der Lagerplatte"},
        {"d", "mm", &s.plate_d1, "%8.1f", "Breite der Lagerplatte"},
        {"e", "cm", &s.plate_e1, "%8.2f", "Ausmitte der Platte (senkr. z. Wandlängsachse)"},
    };
    for (const auto &r : rows) {
        pg.Symbol(r.symbol, "1");
        pg.Edit(EDIT_X, r.value, r.format, Cb_Non_Negative);
        pg.Text(UNIT_X, r.unit);
        pg.Note(r.note);
        pg.Next();
    }
    if (c.ec6) {
        pg.Box(BOX_X, "Giebelwand", &s.gable_wall, &s.check_partial_area);
        pg.Note("Giebelwand mit einer Dachneigung < 60°");
        pg.Next();
    }
}

void Draw_Shear_Rows(Page &pg, Options_Page_State &s, const Checks_Page_Context &c)
{
    const bool element_box = c.ec6 && c.national == 1;
    if (!s.check_shear || !(element_box || c.app.shear_options))
        return;
    pg.Heading("Schubnachweis", false);
    if (element_box) {
        pg.Box(BOX_X, "Elementmauerwerk", &s.element_masonry);
        pg.Next();
    }
    if (c.app.shear_options) {
        const char *label = "Haftscherfestigkeit f      nicht ansetzen";
        pg.Box(BOX_X, label, &s.ignore_fvk0);
        pg.Box_Index(BOX_X, label, 21, "vk0");
        pg.Next();
        pg.Box(BOX_X, "Wandscheibe unter Windbelastung", &s.wind_shear_wall);
        pg.Next();
        pg.Explain(
            {"Bei Aussteifungsscheiben mit vorwiegender Windbeanspruchung darf die rechnerische Wandlänge vergrößert werden."});
    }
}

void Draw_Minimum_Load_Rows(Page &pg, Options_Page_State &s, const Checks_Page_Context &c)
{
    if (!c.app.minimum_load_data || !s.check_minimum_load)
        return;
    pg.Heading("Nachweis der Mindestauflast", false);
    pg.Symbol("q", "w,Ed");
    pg.Edit(EDIT_X, &s.wind_pressure, "%8.2f", nullptr);
    pg.Text(UNIT_X, "kN/m²");
    pg.Note("Windeinwirkung");
    pg.Next();
    pg.Symbol("a", nullptr);
    pg.Edit(EDIT_X, &s.bearing_depth, "%8.1f", nullptr);
    pg.Text(UNIT_X, "cm");
    pg.Note("Deckenauflagertiefe (a = 0: Mindestwert)");
    pg.Next();
}

void Draw_Basement_Rows(Page &pg, Options_Page_State &s, const Checks_Page_Context &c)
{
    if (!c.app.basement || !s.check_basement)
        return;
    pg.Heading("Grenzlastnachweis", false);
    pg.Symbol("h", "A");
    pg.Edit(EDIT_X, &s.backfill_height, "%8.3f", Cb_Non_Negative);
    pg.Text(UNIT_X, "m");
    pg.Note_With_Indices("Höhe der Anschüttung (h  = 0  ê  h  = h       )", {{23, "A"}, {34, "A"}, {39, "A,max"}});
    pg.Next();
    pg.Symbol("└", "A");
    pg.Edit(EDIT_X, &s.soil_weight, "%8.1f", Cb_Non_Negative);
    pg.Text(UNIT_X, "kg/m·");
    if (c.ec6) {
        pg.Note("Bodenwichte");
        pg.Next();
        pg.Symbol("k", "gh");
        pg.Edit(EDIT_X, &s.earth_pressure_coefficient, "%8.2f", Cb_Non_Negative);
        pg.Note("Erddruckbeiwert   nur NA-DE");
    } else {
        pg.Note_With_Indices("Bodenwichte (└  = 0  ê                          )", {{14, "A"}});
        View_Add_Text(pg.view, pg.note_x + 4 + Text_Prefix_Width("Bodenwichte (└  = 0  ê  ", 24), pg.y - 3,
                      "Nachweis unterhalb", Font_Label_2, BLACK_CI, 0);
        View_Add_Text(pg.view, pg.note_x + 4 + Text_Prefix_Width("Bodenwichte (└  = 0  ê  ", 24), pg.y + 5,
                      "der Kellerdecke", Font_Label_2, BLACK_CI, 0);
    }
    pg.Next();
}

void Draw_Edge_Strain_Rows(Page &pg, Options_Page_State &s, const Checks_Page_Context &c)
{
    if (!c.app.edge_strain || !s.check_edge_strain)
        return;
    pg.Heading("Dehnungsnachweis", false);
    if (c.ec6)
        return;
    pg.Radio(BOX_X, "für die seltene (charakteristische) Einwirkungskombination", 0, &s.strain_combination);
    pg.Note("nicht EC 6");
    pg.Next(21);
    pg.Radio(BOX_X, "für die häufige Einwirkungskombination", 1, &s.strain_combination);
    pg.Next();
}

// The internal-force options: planes, node moments, load arrangement,
// restraint, insulation strip and the eccentric foot.
void Draw_Internal_Force_Options(Page &pg, Options_Page_State &s, const Checks_Page_Context &c)
{
    pg.Heading(With_Norm("Schnittgrößenermittlung", c.ec6).c_str(), true);
    pg.Text(BOX_X, "Berechnung");
    pg.Box(BOX_X + 100, "senkrecht", &s.plane_perpendicular);
    pg.Box(BOX_X + 200, "parallel", &s.plane_parallel);
    pg.Text(BOX_X + 290, "zur Wandebene");
    pg.Next();
    int box = BOX_X;
    if (!c.ec6) {
        pg.Radio(BOX_X, "Vereinfachte Berechnung der Knotenmomente (5%-Regel)", 1, &s.node_moment_rule);
        pg.Note("nicht EC 6");
        pg.Next(21);
        pg.Radio(BOX_X, "Genauere Berechnung der Knotenmomente aus Deckenbelastung", 0, &s.node_moment_rule);
        pg.Next();
        box += INDENT;
    }
    pg.Box_With_Tail(box, "Ständige Last stets belastend wirkend", &s.permanent_unfavourable, "(└     = └      )",
                     {{2, "G,inf"}, {10, "G,sup"}});
    if (c.ec6)
        pg.Note("nur NA-DE");
    pg.Next();
    pg.Box(box, "Halbe Nutzlast wie ständige Last ansetzen", &s.half_live_load_permanent);
    if (c.ec6)
        pg.Note("nur NA-DE");
    pg.Next();
    pg.Box(box, "Deckenauflagerung zentrieren (keine Knotenmomente)", &s.centred_bearing);
    if (s.centred_bearing)
        pg.Three_Radios(box, {"oben und unten", "oben", "unten"}, &s.centred_bearing);
    pg.Next();
    pg.Box(box, "Kein vertikaler Abtrag der Deckenlasten (keine Lagerkräfte)", &s.no_vertical_slab_transfer);
    pg.Next();
    if (s.node_moment_rule == 0) {
        pg.Box(box, "Gelenkige Deckenlagerung außen", &s.hinged_outer_bearing);
        if (s.hinged_outer_bearing) {
            pg.Three_Radios(box, {"links und rechts", "links", "rechts"}, &s.hinged_outer_bearing);
        }
        pg.Next();
    }
    pg.Box_With_Tail(box, "Veränderliche Last stets belastend wirkend", &s.variable_unfavourable, "(└   > 0)",
                     {{2, "Q"}});
    if (c.ec6)
        pg.Note("nur NA-DE");
    pg.Next();

    pg.Text(BOX_X, "Umlagerung der Windlasten senkrecht auf die oben und unten gelagerte Wand");
    pg.Next(21);
    pg.Radio(BOX_X, "standard (oben und unten gelenkig gelagert)", 0, &s.restraint_on);
    pg.Next(21);
    pg.Radio(BOX_X, "    ", 1, &s.restraint_on);
    {
        const char *text = "oben            %      unten            %  eingespannt";
        const int tx = BOX_X + 60;
        pg.Text(tx, text);
        const int field_colour = s.restraint_on ? pg.colour : DGREY_CI;
        pg.Edit(pg.Gap(tx, text, 6), &s.restraint_top, "%3.0lf", Cb_Non_Negative, &s.restraint_on, field_colour);
        pg.Edit(pg.Gap(tx, text, 30), &s.restraint_bottom, "%3.0lf", Cb_Non_Negative, &s.restraint_on, field_colour);
    }
    pg.Next();
    if (c.ec6) {
        pg.Box(BOX_X, "Außenwand: Dämmstreifen wandinnenseitig", &s.insulation_on);
        if (s.insulation_on) {
            const char *text = ", Breite                cm";
            const int tx = BOX_X + 20 + Text_Prefix_Width("Außenwand: Dämmstreifen wandinnenseitig", 39) + 8;
            pg.Text(tx, text);
            pg.Edit(pg.Gap(tx, text, 10), &s.insulation_width, "%5.1lf", Cb_Non_Negative);
        }
        pg.Next();
    }
    pg.Box(BOX_X, "Wandfuß exzentrisch lagern", &s.foot_eccentricity_on);
    if (s.foot_eccentricity_on) {
        const char *text = "um                cm";
        const int tx = BOX_X + 20 + Text_Prefix_Width("Wandfuß exzentrisch lagern", 26) + 8;
        pg.Text(tx, text);
        pg.Edit(pg.Gap(tx, text, 4), &s.foot_eccentricity, "%5.1lf", nullptr);
    }
    pg.Next();
    pg.Box(BOX_X, "Wandkopflasten: Exzentrische Lasten wirken auch am Wandfuß", &s.head_share_on);
    if (s.head_share_on) {
        pg.Next(21);
        const char *text = "zu                %";
        pg.Text(BOX_X + 20, text);
        pg.Edit(pg.Gap(BOX_X + 20, text, 4), &s.head_share, "%5.0lf", nullptr);
    }
    pg.Next();
    pg.Box(BOX_X, "Knotenmomente nicht reduzieren", &s.node_moments_unreduced);
    pg.Next();
}

}  // namespace

// The page settles the options it depends on first, then draws; drawing
// changes no option.
void Draw_Checks_Page(int view, int *x, int *y, int width)
{
    Options_Page_State &s = *Options_State();
    const Checks_Page_Context c = Checks_Page_Context_Now();
    Settle_Checks_Page(s, c);
    Page pg{view, *x, *y, width, Get_Options_Text_Colour(), Get_Options_Text_Colour() == BLACK_CI};
    Draw_Check_Boxes(pg, s, c);
    Draw_Unit_Sizes(pg, s, c);
    Draw_Buckling_Rows(pg, s, c);
    Draw_Partial_Area_Rows(pg, s, c);
    Draw_Shear_Rows(pg, s, c);
    Draw_Minimum_Load_Rows(pg, s, c);
    Draw_Basement_Rows(pg, s, c);
    Draw_Edge_Strain_Rows(pg, s, c);
    Draw_Internal_Force_Options(pg, s, c);
    *y = pg.y;
}


// --- The material page --------------------------------------------------------

namespace {

int material_values_on = 0;  // the material fields are typed only with free parameters

const char *const Mortar_Kinds[3] = {"Normalmauermörtel", "Leichtmauermörtel", "Dünnbettmörtel   "};
// The mortar sub-lists by mortar kind (normal, lightweight, thin-bed).
const char *const Mortar_Subs[3][5] = {{"I", "II", "IIa", "III", "IIIa"}, {"LM21", "LM36"}, {"DM"}};
const int Mortar_Sub_Counts[3] = {5, 2, 1};

// The entries of a name list, all black but for the grey index given.
std::vector<View_List_Item> Name_List(const char *(*name)(int), int count, int grey = -1)
{
    std::vector<View_List_Item> items;
    for (int i = 0; i < count; i++)
        items.push_back({i == grey ? DGREY_CI : BLACK_CI, name(i)});
    return items;
}

// Lists handed to the view must outlive the page build: kept here until
// the next build.
std::vector<View_List_Item> kinds, sorts, classes, mortars, catalogue, mortar_kinds, mortar_subs;

// The material page's norm: the rows and notes differ under EC 6 and with
// its national rules.
struct Material_Page_Context {
    int ec6;
    int national;
};

Material_Page_Context Material_Page_Context_Now()
{
    Material_Page_Context c;
    c.ec6 = Get_Design_Norm_Index() == NORM_EC6_NAD;
    c.national = c.ec6 ? Get_EC6_Params()->national_rules : 0;
    return c;
}

// The entries of the page's lists, rebuilt for each build (the mortar
// sub-list follows the chosen mortar kind).
void Fill_Material_Lists(const Options_Page_State &s)
{
    kinds = Name_List(Masonry_Kind_Name, MASONRY_KIND_COUNT);
    sorts = Name_List(Masonry_Sort_Name, MASONRY_SORT_COUNT);
    classes = Name_List(Masonry_Sfk_Name, MASONRY_SFK_COUNT);
    mortars = Name_List(Masonry_Mortar_Name, MASONRY_MORTAR_COUNT, MORTAR_I);
    mortar_kinds.clear();
    for (const char *k : Mortar_Kinds)
        mortar_kinds.push_back({BLACK_CI, k});
    const int mk = s.mortar_kind >= 0 && s.mortar_kind < 3 ? s.mortar_kind : 0;
    mortar_subs.clear();
    for (int i = 0; i < Mortar_Sub_Counts[mk]; i++)
        mortar_subs.push_back({BLACK_CI, Mortar_Subs[mk][i]});
}

// The specified masonry: the catalogue unit with its strength class, and
// either the approval note or the mortar.  True when the chosen unit is
// approved.
bool Draw_Specified_Masonry(Page &pg, Options_Page_State &s, const Material_Page_Context &c)
{
    const int mk = s.mortar_kind >= 0 && s.mortar_kind < 3 ? s.mortar_kind : 0;
    bool approved = false;
    pg.Radio(10, "spezifiziertes Mauerwerk", 1, &s.masonry_mode);
    if (c.ec6 && s.masonry_mode == 1)
        pg.Note("nur für deutsche Normen verfügbar");
    pg.Next();
    if (s.masonry_mode == 1) {
        const int count = s.block_kind >= 0 && s.block_kind < UNIT_KIND_COUNT ? Unit_Catalogue_Slots[s.block_kind] : 0;
        // The entry texts are copied: Get_Unit_Entry hands out one record.
        static std::vector<std::string> codes;
        codes.clear();
        for (int i = 0; i < count; i++)
            codes.push_back(Get_Unit_Entry(s.block_kind, i)->code);
        catalogue.clear();
        for (const std::string &code : codes)
            catalogue.push_back({BLACK_CI, code.c_str()});
        // Widths in characters of font 0 that hold the entries in the
        // labels' font, so that the row with its check box fits the page.
        View_Add_List(pg.view, pg.x + 30, pg.y, kinds.data(), Font_Label, 14, MASONRY_KIND_COUNT, &s.block_kind,
                      &always_on);
        View_Add_List(pg.view, pg.x + 176, pg.y, catalogue.data(), Font_Label, 8, count, &s.catalogue_slot, &always_on);
        pg.Text(271, "SFK");
        View_Add_List(pg.view, pg.x + 300, pg.y, classes.data(), Font_Label, 2, MASONRY_SFK_COUNT, &s.strength_class,
                      &always_on);
        pg.Next(21);
        const Unit_Catalogue_Entry *entry = Get_Unit_Entry(s.block_kind, s.catalogue_slot);
        approved = entry->approval_flag != 0;
        View_Add_Text(pg.view, pg.x + 30, pg.y, entry->name, Font_Label_2, pg.colour, 0);
        pg.Next();
        if (c.ec6) {
            pg.Box(30, "Verbandsmauerwerk", &s.bonded_masonry);
            pg.Next();
            s.block_group_index = 0;
        }
        if (approved) {
            View_Add_Rectangle(pg.view, pg.x + 30, pg.y - 15, pg.x + pg.width - 10, pg.y + 27,
                               Nearest_RGB_Color(255, 255, 160));
            View_Add_Text(pg.view, pg.x + 34, pg.y, "Mauerwerk nach allgemeiner bauaufsichtlicher Zulassung",
                          Font_Label, BLUE_CI, 0);
            pg.Next(21);
            View_Add_Text(pg.view, pg.x + 34, pg.y, "Bitte überprüfen Sie die vorgeschlagenen Parameter !", Font_Label,
                          BLUE_CI, 0);
            pg.Next();
        } else {
            View_Add_List(pg.view, pg.x + 30, pg.y, mortar_kinds.data(), Font_Label, 14, 3, &s.mortar_kind, &always_on);
            View_Add_List(pg.view, pg.x + 176, pg.y, mortar_subs.data(), Font_Label, 5, Mortar_Sub_Counts[mk],
                          &s.mortar_sub_index, &always_on);
            pg.Box(265, "Stoßfuge unvermörtelt", &s.head_joint_unmortared);
            pg.Next();
            View_Add_Text(pg.view, pg.x + 30, pg.y, "Es erfolgt keine Plausibilitätsüberprüfung der Eingabewerte",
                          Font_Label, BLUE_CI, 0);
            pg.Next();
        }
    }
    return approved;
}

// The typed masonry: unit kind, sort, strength class and mortar group.
void Draw_Typed_Masonry(Page &pg, Options_Page_State &s, const Material_Page_Context &c)
{
    pg.Radio(10, "typisiertes Mauerwerk", 0, &s.masonry_mode);
    if (c.ec6 && s.masonry_mode == 0)
        pg.Note("nur für deutsche Normen verfügbar");
    pg.Next();
    if (s.masonry_mode == 0) {
        struct {
            const char *label;
            std::vector<View_List_Item> *items;
            int count, *value;
        } rows[] = {
            {"Steinsorte", &kinds, MASONRY_KIND_COUNT, &s.block_kind},
            {"Steinart", &sorts, MASONRY_SORT_COUNT, &s.block_sort},
            {"Steinfestigkeitsklasse", &classes, MASONRY_SFK_COUNT, &s.strength_class},
            {"Mörtelgruppe", &mortars, MASONRY_MORTAR_COUNT, &s.mortar_group},
        };
        for (const auto &r : rows) {
            pg.Text(30, r.label);
            // 16 characters of font 0 hold the longest name in the labels'
            // font.  A row's check box stands on a line of its own under the
            // list: beside it the label would run past a narrow page.
            View_Add_List(pg.view, pg.x + 210, pg.y, r.items->data(), Font_Label, 16, r.count, r.value, &always_on);
            pg.Next();
            if (r.value == &s.block_kind && c.ec6) {
                pg.Box(210, "Verbandsmauerwerk", &s.bonded_masonry);
                pg.Next();
            }
            if (r.value == &s.mortar_group) {
                pg.Box(210, "Stoßfuge unvermörtelt", &s.head_joint_unmortared);
                pg.Next();
            }
        }
        if (c.ec6)
            s.block_group_index = 0;
        View_Add_Text(pg.view, pg.x + 30, pg.y, "Es erfolgt keine Plausibilitätsüberprüfung der Eingabewerte",
                      Font_Label, BLUE_CI, 0);
        pg.Next();
    }
}

// The choice of free parameters; EC 6 without national rules asks for them.
void Draw_Free_Parameters_Choice(Page &pg, Options_Page_State &s, const Material_Page_Context &c)
{
    pg.Radio(10, "freie Parameter", 2, &s.masonry_mode);
    if (s.masonry_mode == 2 && c.ec6 && c.national == 0)
        pg.Note("Eingabe für nicht-deutsche Normen erforderlich !");
    pg.Next();
}

// The material values, typed only with free parameters (shown blue for an
// approved unit), and the flexural strengths of EC 6 without national
// rules (0 otherwise).
void Draw_Material_Values(Page &pg, Options_Page_State &s, const Material_Page_Context &c, bool approved)
{
    material_values_on = s.masonry_mode == 2;
    const int value_colour = approved ? BLUE_CI : pg.colour;
    struct {
        const char *label, *symbol, *index;
        double *value;
        const char *format;
    } values[] = {
        {"Mauerwerksdruckfestigkeit", "f", "k", &s.fk, "%8.2f"}, {"Elastizitätsmodul", "E", "M", &s.e_modulus, "%8.1f"},
        {"Steindruckfestigkeit", "f", "bk", &s.fbk, "%8.2f"},    {"Steinzugfestigkeit", "f", "bz", &s.fbz, "%8.2f"},
        {"Haftscherfestigkeit", "f", "vk0", &s.fvk0, "%8.2f"},
    };
    auto value_row = [&](const char *label, const char *symbol, const char *index, double *value, const char *format) {
        View_Add_Text(pg.view, pg.x + 30, pg.y, label, Font_Label, value_colour, 0);
        View_Add_Text(pg.view, pg.x + 250, pg.y, symbol, Font_Label, value_colour, 0);
        View_Add_Text(pg.view, pg.x + 258, pg.y + 3, index, Font_Label_2, value_colour, 0);
        View_Add_Float_Edit(pg.view, pg.x + 290, pg.y, value, format, RFONT_FIXED, value_colour, &material_values_on);
        View_Add_Text(pg.view, pg.x + 375, pg.y, "MN/m²", Font_Label, value_colour, 0);
    };
    for (const auto &v : values) {
        value_row(v.label, v.symbol, v.index, v.value, v.format);
        pg.Next();
    }
    if (s.masonry_mode == 2 || approved) {
        pg.Box(30, "Stoßfuge unvermörtelt", &s.head_joint_unmortared, &material_values_on);
        pg.Next();
    }
    if (c.ec6 && c.national == 0) {
        value_row("Biegefestigkeit (Bruch parallel)", "f", "xk1", &s.fxk1, "%8.2f");
        pg.Note("nicht NA-DE");
        pg.Next();
        value_row("Biegefestigkeit (Bruch senkrecht)", "f", "xk2", &s.fxk2, "%8.2f");
        pg.Note("nicht NA-DE");
        pg.Next();
    } else {
        s.fxk1 = 0.0;
        s.fxk2 = 0.0;
    }
}

// The material safety: the design situation of the partial factor, a
// self-defined factor, and the raising factor of short walls.
void Draw_Material_Safety(Page &pg, Options_Page_State &s, const Material_Page_Context &c)
{
    const Page_Layout &app = Layout_Of(CurOb_Application_Number());
    pg.Heading(With_Norm("Materialsicherheit", c.ec6).c_str(), false);
    if (app.situation_radios) {
        // The wording of each situation, 0..3, in the note block.
        static const char *const Situation_Actions[4] = {
            "ständige und veränderliche", "ständige/veränderl. und außergewöhnl.",
            "ständige/veränderliche und Erdbeben-", "sämtliche eingegebenen"};
        const int situation =
            s.gamma_situation >= MASONRY_SITUATION_PERSISTENT && s.gamma_situation <= MASONRY_SITUATION_TYPED
                ? s.gamma_situation
                : MASONRY_SITUATION_PERSISTENT;
        pg.Text(10, "Einwirkungen");
        pg.Note("Bei der Extremierung werden");
        pg.Next(17);
        pg.Radio(10, "normal", MASONRY_SITUATION_PERSISTENT, &s.gamma_situation);
        pg.Note(Situation_Actions[situation]);
        pg.Next(17);
        pg.Radio(10, "außergewöhnlich", MASONRY_SITUATION_ACCIDENTAL, &s.gamma_situation);
        pg.Note("Einwirkungen berücksichtigt");
        pg.Next();
    } else {
        pg.Radio(10, "automatisch", MASONRY_SITUATION_PERSISTENT, &s.gamma_situation);
        pg.Next();
    }
    pg.Radio(10, "selbstdefiniert", MASONRY_SITUATION_TYPED, &s.gamma_situation);
    pg.Next();
    if (s.gamma_situation == MASONRY_SITUATION_TYPED) {
        if (c.ec6 && c.national == 0) {
            pg.Symbol("└", "M");
            pg.Edit(EDIT_X, &s.gamma, "%8.2f", nullptr);
            pg.Note("Sicherheitsbeiwert");
            pg.Next();
        } else {
            pg.Symbol("└", "M0");
            pg.Edit(EDIT_X, &s.gamma, "%8.2f", nullptr);
            pg.Note("Sicherheitsbeiwert (Grundwert)");
            pg.Next();
            pg.Symbol("┴", nullptr);
            pg.Edit(EDIT_X, &s.zeta, "%8.3f", Cb_Zeta);
            pg.Note("Abminderungsbeiwert (0.85 ≤ ┴ ≤ 1.0)");
            if (c.ec6) {
                // The material page is too narrow for both on one line.
                pg.Next(17);
                pg.Note("nur NA-DE");
            }
            pg.Next();
        }
    }
    // The raising factor of short walls: DIN 1053-100 only, and not in
    // every product.
    if (!c.ec6 && app.k0_row) {
        pg.Symbol("k", "0");
        pg.Edit(EDIT_X, &s.k0, "%8.2f", Cb_K0);
        pg.Note_With_Indices("bei kurzen Wänden:  1.0 ≤ k   ≤ 1.25", {{27, "0"}});
        pg.Next(17);
        pg.Note_With_Indices("wenn k   = 0  ê  k   nach Norm", {{6, "0"}, {18, "0"}});
        pg.Next();
    }
}

}  // namespace

void Draw_Material_Page(int view, int *x, int *y, int width)
{
    Update_Masonry_Material();
    Options_Page_State &s = *Options_State();
    const Material_Page_Context c = Material_Page_Context_Now();
    Page pg{view, *x, *y, width, Get_Options_Text_Colour(), Get_Options_Text_Colour() == BLACK_CI};
    Fill_Material_Lists(s);
    pg.Heading(With_Norm("Baustoff", c.ec6).c_str(), true);
    const bool approved = Draw_Specified_Masonry(pg, s, c);
    Draw_Typed_Masonry(pg, s, c);
    Draw_Free_Parameters_Choice(pg, s, c);
    Draw_Material_Values(pg, s, c, approved);
    Draw_Material_Safety(pg, s, c);
    *y = pg.y;
}

// --- The stand-alone sheet ----------------------------------------------------

namespace {

enum { SA_OK = 1, SA_BREAK = 2, SA_STORE_CLOSE = 3, SA_VIEW = 100, SA_TAB_BASE = 10000 };

bool sheet_placed = false;
int sheet_centre_x = 0, sheet_centre_y = 0;
int selected_tab = 1;  // kept for the run
int kept_scroll_x = 0, kept_scroll_y = 0;

}  // namespace

int Draw_Options_Page(int view)
{
    View_Clear(view);
    if (!Options_State()->design_on)
        return 0;
    const int ec6 = Get_Design_Norm_Index() == NORM_EC6_NAD;
    const int width = Get_Options_Page_Width();
    View_Add_Rectangle(view, 0, 0, width + 30, 30, Nearest_RGB_Color(26, 187, 196));
    char title[160];
    Format_Snprintf(title, sizeof title, "Nachweise nach %s",
                    Norm_Short_Name(ec6 ? NORM_EC6_NAD : NORM_DIN_1053_100, 0, 1));
    View_Add_Text(view, 10, 20, title, Font_Title, WHITE_CI, 0);
    int x = 12, y = 45;
    Draw_Material_Page(view, &x, &y, width + 15);
    Draw_Checks_Page(view, &x, &y, width + 15);
    View_Finish(view);
    return 0;
}

int Edit_Masonry_Options(Masonry_Design_Options *p)
{
    assert(p != nullptr);
    if (!sheet_placed) {
        sheet_centre_x = NPIXEL_X / 2;
        sheet_centre_y = NPIXEL_Y / 2;
        sheet_placed = true;
    }
    const int w = 519, h = std::min(NPIXEL_Y - 30, 600);
    int x1 = sheet_centre_x - w / 2, x2 = x1 + w - 1;
    int y1 = sheet_centre_y - h / 2, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    sheet_centre_x = x1 + w / 2;
    sheet_centre_y = y1 + h / 2;

    Set_Options_Sheet_Title("Mauerwerk");
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, Get_Options_Sheet_Title(), 10, 1);
    Load_Options_Sheet(p);
    Add_Single_Button_to_PS(x1 + 30, y2 - 28, 1, SA_BREAK, 0, &PS_BREAK_PICTURE);
    Add_Single_Button_to_PS(x2 - 50, y2 - 28, 1, SA_OK, 0, &PS_OK_PICTURE);
    Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 28, "_BEAM_1_KTROPS");
    const int reg = Add_Register_to_PS(x1 + 8, y1 + 30, x2 - 8, y2 - 40, y1 + 52);
    Add_Member_to_Register(reg, x1 + 10, x1 + 110, SA_TAB_BASE + 1, 1);
    Set_Windows_Break_Button(SA_BREAK);
    const int vx1 = x1 + 12, vy1 = y1 + 56, vx2 = x2 - 12, vy2 = y2 - 44;
    const int area = Add_Escape_Area_to_PS(vx1, vy1, vx2, vy2, 0, SA_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    const int view = View_Create(vx1, vy1, vx2, vy2, 0, 1);
    Activate_Prop_Sheet();

    selected_tab = 1;  // the one tab there is
    Draw_Options_Page(view);
    if (kept_scroll_x > 0 || kept_scroll_y > 0) {
        View_Set_Scroll_Fraction(view, 0.0, 0.0);
        View_Scroll_By(view, &kept_scroll_x, &kept_scroll_y);
        kept_scroll_x = kept_scroll_y = 0;
    }
    int result = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code > SA_TAB_BASE) {
            selected_tab = code - SA_TAB_BASE;
            Draw_Options_Page(view);
            continue;
        }
        if (code == SA_OK || code == SA_STORE_CLOSE) {
            Store_Options_Sheet(p);
            result = code == SA_OK ? 1 : 2;
            break;
        }
        if (code == SA_BREAK)
            break;
        if (code == SA_VIEW) {
            View_Handle_Events(view);
            Draw_Options_Page(view);
        }
    }
    View_Get_Scroll_Position(view, &kept_scroll_x, &kept_scroll_y);
    View_Close_Sheet(view, &sheet_centre_x, &sheet_centre_y);
    return result;
}

void Reset_Options_Pages()
{
    buckling_mode0_on = buckling_mode1_on = creep_value_on = material_values_on = 0;
    sheet_placed = false;
    sheet_centre_x = sheet_centre_y = 0;
    selected_tab = 1;
    kept_scroll_x = kept_scroll_y = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("masonry", Reset_Options_Pages);
