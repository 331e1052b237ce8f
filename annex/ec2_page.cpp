// The EC 2 page of the annex editor sheets and the row flags it shares with
// the EC 2 listing: three foldable sections (EN 1992-1-1 buildings,
// EN 1992-1-2 fire, EN 1992-2 bridges) of rows "Kapitel", "Parameter",
// "Erläuterung", the rows by the registry entry of the running application.
// Rows with a value mode show the value as a constant or as the
// coefficient x of the standard's function (pictured beside the row by
// scripts/draw_nad_pictures.py).  Record in annex/ec2_group.h.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "common/print_format.h"
#include "annex/annex_page_sheet.h"
#include "annex/ec2_group.h"
#include "annex/ec2_rule_flags.h"
#include "annex/registry.h"
#include "annex/sheet_row.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

bool Flag(int f) { return EC2_Rule_Flags[f] != 0; }

// Page state kept between builds.
int EC2_Page_Fold[3] = {1, 0, 1};  // open: EN 1992-1-1, EN 1992-1-2, EN 1992-2
int Fold_Enable = 1;
int Edit_Switch = 0;
int Fixed_Switch = 0;  // inputs shown but not changeable
int Chosen = 0;
int Shade_Colour, Band_Colour, Grey_Colour, Black_Colour;
const int Title_Font = RFONT_NORMAL | RFONT_BOLD, Normal_Font = RFONT_NORMAL, Small_Font = RFONT_SMALL;

// Columns of the inputs: one value, a pair, the coefficient of a function.
// A value followed by "/γc" stands further left, so that its divisor ends
// before the explanation column.
const int X_One = 146, X_Pair[2] = {92, 142}, X_Coefficient = 150, X_Over_Gamma = 120;
const int Line = 18, Text_Line = 11;

enum Mode_Label { LONG_LABEL, SHORT_LABEL, LIMIT_LABEL };

// Rows of the page written top down into one view.
class EC2_Page {
public:
    EC2_Page(int view, EC2_Record *g, int editable) : view_(view), g_(g), editable_(editable) {}
    int y = 0;

    // A section band with its fold box; true when the section is open.
    bool Section(int top, const char *title, int *fold)
    {
        View_Add_Rectangle(view_, 4, top, 382, top + 19, Band_Colour);
        View_Add_Checkbox(view_, 26, top + 13, title, Title_Font, Black_Colour, fold, &Fold_Enable);
        y = top + 32;
        if (!*fold)
            return false;
        y = EC2_Sheet_Row(view_, y, 11, "", "", "", Normal_Font);
        y = EC2_Sheet_Row(view_, y, 24, "Kapitel", "Parameter", "Erläuterung", Title_Font);
        View_Add_Line(view_, 4, y - 18, 382, y - 18, Black_Colour);
        return true;
    }
    // A chapter line: the number, its heading in the explanation column.
    void Chapter(const char *number, std::initializer_list<const char *> heading)
    {
        const int top = y;
        y = EC2_Sheet_Row(view_, y, Height(1, static_cast<int>(heading.size())), number, "", "", Normal_Font);
        Texts(top, heading);
    }
    // A paragraph with lines content lines (inputs and symbols drawn by the
    // caller at Top() + 18 i) and its explanation; returns its top.
    int Paragraph(const char *number, std::initializer_list<const char *> explanation, int lines = 1)
    {
        const int top = y;
        y = EC2_Sheet_Row(view_, y, Height(lines, static_cast<int>(explanation.size())), number, "", "", Small_Font);
        Texts(top, explanation);
        return top;
    }
    // One 18-pixel line with a text in the explanation column; its top.
    int Row(const char *text = "")
    {
        const int top = y;
        y = EC2_Sheet_Row(view_, y, Line, "", "", text, Small_Font);
        return top;
    }
    void Note(int at, const char *text) { View_Add_Text(view_, 206, at, text, Small_Font, Black_Colour, 0); }

    // A symbol with its subscript; returns the x behind it.
    int Symbol(int x, int at, const char *main, const char *sub = "")
    {
        View_Add_Text(view_, x, at, main, Normal_Font, Black_Colour, 0);
        x += 8 * static_cast<int>(std::strlen(main));
        if (*sub)
            View_Add_Text(view_, x, at + 2, sub, Small_Font, Black_Colour, 0);
        return x + 8 * static_cast<int>(std::strlen(sub));
    }
    void Text(int x, int at, const char *text, int font = Normal_Font)
    {
        View_Add_Text(view_, x, at, text, font, Black_Colour, 0);
    }
    // A float edit, followed by "/γc" when over_gamma_c.
    void Input(int x, int at, double *value, const char *format, int *enable = &Edit_Switch, bool over_gamma_c = false)
    {
        View_Add_Float_Edit(view_, x, at, value, format, Normal_Font, Black_Colour, enable);
        if (over_gamma_c)
            Symbol(x + Field_Width(format) + 8, at, "/└", "c");
    }
    // A paragraph of one value: number, symbol, input, explanation.
    void Value(const char *number, const char *main, const char *sub, double *value, const char *format,
               std::initializer_list<const char *> explanation, int *enable = &Edit_Switch)
    {
        const int top = Paragraph(number, explanation);
        Symbol(67, top, main, sub);
        Input(X_One, top, value, format, enable);
    }
    // Symbols over the pair columns, a grey rule under them.
    void Pair_Symbols(int at, const char *main1, const char *sub1, const char *main2, const char *sub2)
    {
        Symbol(X_Pair[0] + 8, at, main1, sub1);
        Symbol(X_Pair[1] + 8, at, main2, sub2);
        View_Add_Line(view_, 67, at + 5, 190, at + 5, Grey_Colour);
    }
    void Pair(int at, double *a, double *b, const char *format = "%5.2f")
    {
        Input(X_Pair[0], at, a, format);
        Input(X_Pair[1], at, b, format);
    }

    // A row with a value mode: radio 1 (the value as a constant) on the
    // upper line, radio 2 (the value as coefficient x of the function on
    // the picture) on the lower.  The picture stands in the explanation
    // column below the explanation lines; the note of mode 1 below both.
    struct Mode_Row {
        const char *number;
        const char *main;
        const char *sub;
        double *value;
        int *mode;
        const char *format1;
        const char *format2;
        Mode_Label label;
        const char *picture;                       // NULL: none
        std::initializer_list<const char *> explanation;
        int *enable = &Edit_Switch;
        bool over_gamma_c = false;                 // mode 2 input followed by "/γc"
        bool national_fixed = false;               // national group, mode 2: "s. NA-DE"
    };
    void Mode(const Mode_Row &r)
    {
        // The mode-2 label of the upper line reaches into the explanation
        // column, so the explanation and the picture start a line lower; a
        // lower line that ends in "/γc" reaches in too.
        const int top = y, n = static_cast<int>(r.explanation.size());
        const int texts = top + (r.over_gamma_c ? 2 : 1) * Line;
        const int picture_top = texts - 10 + Text_Line * n + (n ? 2 : 0), picture_bottom = picture_top + 33;
        const int note =
            std::max({top + 2 * Line, n ? texts + Text_Line * (n - 1) + 14 : 0, r.picture ? picture_bottom + 12 : 0});
        const int height = note + 16 - top;  // the next row's texts clear of the note
        y = EC2_Sheet_Row(view_, y, height, r.number, "", "", Small_Font);
        Texts(texts, r.explanation);
        if (r.picture)
            View_Add_Bitmap(view_, r.picture, 206, picture_top, 381, picture_bottom, -1);
        View_Add_Radio(view_, 55, top, "", Normal_Font, Black_Colour, EC2_MODE_CONSTANT, r.mode, r.enable);
        View_Add_Radio(view_, 55, top + Line, "", Normal_Font, Black_Colour, EC2_MODE_FUNCTION, r.mode, r.enable);
        if (*r.mode != EC2_MODE_FUNCTION) {
            const int x = Symbol(67, top, r.main, r.sub);
            if (r.label == LIMIT_LABEL)
                Text(x + 6, top, "=  Grenzwert");
            else
                Input(X_One, top, r.value, r.format1, r.enable, r.over_gamma_c);
            Text(67, top + Line, r.label == SHORT_LABEL ? "   x    " : "   x");
            Text(67, note, "(Funktion wird ignoriert)", Small_Font);
        } else if (r.national_fixed) {
            Text(67, top, "(Fkt. wird ignoriert)", Small_Font);
            const int x = Symbol(67, top + Line, r.main, r.sub);
            Text(x + 6, top + Line, "s. NA-DE");
        } else {
            const int x = Symbol(67, top, r.main, r.sub);
            Text(x + 6, top, r.label == LONG_LABEL ? "= Funktion von x" : "= Funkt. von x");
            Text(67, top + Line, "   mit x =");
            Input(X_Coefficient, top + Line, r.value, r.format2, r.enable, r.over_gamma_c);
        }
    }

    bool National() const { return g_->header != 0; }
    int view() const { return view_; }
    bool Read_Only() const { return editable_ == 0; }

private:
    int view_;
    EC2_Record *g_;
    int editable_;

    // Pixels of the field's text: the characters its format makes of 0.
    static int Field_Width(const char *format)
    {
        char shown[32];
        const int n = Format_Snprintf(shown, sizeof shown, format, 0.0);
        return 8 * std::max(n, 0) - 3;
    }
    static int Height(int lines, int texts) { return std::max(Line * lines, Text_Line * (texts - 1) + 16); }
    void Texts(int top, std::initializer_list<const char *> texts)
    {
        int at = top;
        for (const char *t : texts) {
            if (*t)
                View_Add_Text(view_, 206, at, t, Small_Font, Black_Colour, 0);
            at += Text_Line;
        }
    }
};

// 2.4.2.4: the partial factors of concrete and steel per design situation.
void Partial_Factors(EC2_Page &p, double *gamma_c, double *gamma_s, const char *second_heading)
{
    p.Chapter("2.4.2.4", {"Teilsicherheitsbeiwerte für", second_heading});
    const int top = p.Paragraph("(1)", {"im Grenzzustand der Tragfähigkeit", "Bemessungssituation:"});
    p.Pair_Symbols(top, "└", "c", "└", "s");
    p.Pair(p.Row("ständig und vorübergehend"), &gamma_c[EC2_SIT_PERSISTENT], &gamma_s[EC2_SIT_PERSISTENT]);
    if (Flag(31)) {
        p.Pair(p.Row("Ermüdung"), &gamma_c[EC2_SIT_FATIGUE], &gamma_s[EC2_SIT_FATIGUE]);
        p.Pair(p.Row("Erdbeben"), &gamma_c[EC2_SIT_SEISMIC], &gamma_s[EC2_SIT_SEISMIC]);
        p.Pair(p.Row("außergewöhnlich"), &gamma_c[EC2_SIT_ACCIDENTAL], &gamma_s[EC2_SIT_ACCIDENTAL]);
    }
}

void Strength_Factors(EC2_Page &p, double *alpha_cc, double *alpha_ct, const char *cc, const char *ct)
{
    p.Chapter("3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (Flag(30))
        p.Value(cc, "α", "cc", alpha_cc, "%5.2f", {"Abminderungsbeiwert für die", "Betondruckfestigkeit"});
    if (Flag(29))
        p.Value(ct, "α", "ct", alpha_ct, "%5.2f", {"Abminderungsbeiwert für die", "Betonzugfestigkeit"});
}

// 9.5.2(2): the minimum reinforcement of columns with its lower bound.
void Column_Reinforcement(EC2_Page &p, double *value, int *mode, double *lower)
{
    p.Chapter("9.5.2", {});
    p.Mode({"(2)",
            "A",
            "s,min",
            value,
            mode,
            "%5.3f",
            "%5.3f",
            SHORT_LABEL,
            "NAD\\NAD_Func3a.bmp",
            {"Mindestbewehrung für Stützen [cm²]"}});
    p.Symbol(67, p.Row(), "   min A", "s,min");
    const int at = p.Row();
    p.Input(X_One, at, lower, "%5.3f");
    p.Symbol(X_One + 48, at, "A", "c");
}

// The shear group of 6.2.2: C_Rd,c, nu_min and k1 of one family.
void Shear_Without_Links(EC2_Page &p, const char *number, double *c_rd_c, double *nu_min, int *mode_nu_min, double *k1)
{
    const int top = p.Paragraph(number, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
    p.Symbol(67, top, "C", "Rd,c");
    p.Input(X_Over_Gamma, top, c_rd_c, "%5.2f", &Edit_Switch, true);
    p.Mode({"",
            "╟",
            "min",
            nu_min,
            mode_nu_min,
            "%5.3f",
            "%6.4f",
            SHORT_LABEL,
            "NAD\\NAD_Func2a.bmp",
            {},
            &Edit_Switch,
            true});
    p.Value("", "k", "1", k1, "%5.2f", {});
}

void Strut_Limits(EC2_Page &p, double *low, double *high)
{
    const int top = p.Paragraph("(2)", {"Grenzen für die Druckstrebenneigung"});
    p.Symbol(67, top, "cot ░");
    p.Input(X_One, p.Row("untere Grenze"), low, "%5.2f");
    p.Input(X_One, p.Row("obere Grenze"), high, "%5.2f");
}

// 2.4.2.4: the partial factors, with those of the serviceability limit state.
void Building_Partial_Factors(EC2_Page &p, EC2_Record *g)
{
    Partial_Factors(p, g->gamma_c, g->gamma_s, "Beton und Betonstahl");
    const int top = p.Paragraph("(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"});
    p.Pair(top, &g->gamma_c_ser, &g->gamma_s_ser);
}

// 11.3.5: the strength factors of lightweight concrete.
void Lightweight_Strength_Factors(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("11.3.5", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    p.Value("(1)", "α", "lcc", &g->alpha_lcc, "%5.2f",
            {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "Leichtbeton"});
    p.Value("(2)", "α", "lct", &g->alpha_lct, "%5.2f",
            {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "Leichtbeton"});
}

// 12.3.1: the strength factors of plain concrete.
void Plain_Concrete_Strength_Factors(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("12.3.1", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    p.Value("(1)", "α", "cc,pl", &g->alpha_cc_pl, "%5.2f",
            {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "unbewehrtem Beton"});
    p.Value("", "α", "ct,pl", &g->alpha_ct_pl, "%5.2f",
            {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "unbewehrtem Beton"});
}

// 4.4.1.2 and 4.4.1.3: the minimum cover per exposure class and its allowances.
void Concrete_Cover(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("4.4.1.2", {"Mindestbetondeckung"});
    const int top =
        p.Read_Only() ? p.Paragraph("(5)", {"Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]",
                                            "für die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)"})
                      : p.Paragraph("(5)", {"Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]"});
    // The symbols are wider than their columns: one a line.
    p.Text(58, top, "Exp.", Small_Font);
    p.Symbol(X_Pair[0] - 6, top, "C", "min,dur");
    p.Symbol(X_Pair[1] - 6, p.Row(), "ú", "cdur,└");
    for (int i = 0; i < 12; ++i) {
        const int at = p.Row();
        const std::string name(g->exposure_names[i], strnlen(g->exposure_names[i], sizeof g->exposure_names[i]));
        p.Text(58, at, name.c_str(), Small_Font);
        p.Pair(at, &g->c_min_dur[i], &g->delta_c_dur_gamma[i]);
    }
    p.Paragraph("(6)", {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"});
    p.Value("(7)", "ú", "cdur,st", &g->delta_c_dur_st, "%5.2f",
            {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
    p.Value("(8)", "ú", "cdur,add", &g->delta_c_dur_add, "%5.2f",
            {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"});
    p.Chapter("4.4.1.3", {"Vorhaltemaß"});
    p.Value("(1)P", "ú", "cdev", &g->delta_c_dev, "%5.2f", {"Vorhaltemaß für die", "Betondeckung [cm]"});
}

// 5.2: the basic inclination of the imperfections.
void Imperfections(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("5.2", {"Imperfektionen"});
    const int top = p.Paragraph("(5)", {"Grundwert der Schiefstellung"});
    p.Symbol(67, top, "░", "0");
    p.Text(X_One - 24, top, "1/");
    p.Input(X_One, top, &g->theta0_denominator, "%5.0f");
}

// 5.5: the factors of the linear analysis with limited redistribution.
void Limited_Redistribution(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
    const int top = p.Paragraph("(4)",
                                {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte",
                                 "zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"},
                                4);
    double *values[4] = {&g->k1, &g->k3, &g->k5, &g->k6};
    const char *subs[4] = {"1", "3", "5", "6"};
    for (int i = 0; i < 4; ++i) {
        p.Symbol(67, top + Line * i, "k", subs[i]);
        p.Input(X_One, top + Line * i, values[i], "%5.2f");
    }
    p.Mode({"", "k", "2", &g->k2, &g->mode_k2, "%5.2f", "%5.2f", LONG_LABEL, "NAD\\NAD_Func1.bmp", {}});
    p.Mode({"", "k", "4", &g->k4, &g->mode_k4, "%5.2f", "%5.2f", LONG_LABEL, "NAD\\NAD_Func1.bmp", {}});
}

// 5.8.3.1: the slenderness limit of isolated members.
void Slenderness_Limit(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("5.8.3.1", {});
    if (p.National()) {
        const int top = p.Paragraph("(1)", {"Grenzwerte der Schlankheit für", "Einzeldruckglieder"});
        const int x = p.Symbol(67, top, "┼", "lim");
        p.Text(x + 6, top, "s. NA-DE");
    } else {
        p.Mode({"(1)",
                "┼",
                "lim",
                &g->lambda_lim,
                &g->mode_lambda_lim,
                "%5.2f",
                "%5.2f",
                LONG_LABEL,
                "NAD\\NAD_Func8.bmp",
                {"Grenzwerte der Schlankheit für", "Einzeldruckglieder"}});
    }
}

// 5.8.6: the factor of the modulus in the general second-order method.
void Second_Order_Method(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("5.8.6", {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
    p.Value("(3)", "└", "cE", &g->gamma_cE, "%5.2f",
            {"Sicherheitsbeiwert für den E-Modul", "zur Berechnung von Formänderungen"});
}

// 6.2.2: members not requiring shear reinforcement.
void Shear_Without_Links_Rows(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    if (Flag(1))
        Shear_Without_Links(p, "(1)", &g->c_rd_c, &g->nu_min, &g->mode_nu_min, &g->k1_shear);
    p.Mode({"(6)",
            "╟",
            "",
            &g->nu,
            &g->mode_nu,
            "%5.3f",
            "%5.3f",
            LONG_LABEL,
            "NAD\\NAD_Func2b.bmp",
            {"Festigkeitsabminderungsbeiwert", "für Querkraft"}});
}

// 6.3.2(4): the strength reduction factor for torsion (with that of shear).
void Torsion_Reduction(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("6.3.2(4)", {});
    p.Mode({"",
            "╟",
            "T",
            &g->nu_t,
            &g->mode_nu,
            "%5.3f",
            "%5.3f",
            LONG_LABEL,
            "NAD\\NAD_Func2b.bmp",
            {"Festigkeitsabminderungsbeiwert", "für Torsion"},
            &Fixed_Switch});
}

// 11.6.1: members of lightweight concrete not requiring shear reinforcement.
void Lightweight_Shear_Without_Links(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    const int top = p.Paragraph("(1)", {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"});
    p.Symbol(67, top, "C", "lRd,c");
    p.Input(X_Over_Gamma, top, &g->cl_rd_c, "%5.2f", &Edit_Switch, true);
    p.Mode({"",
            "╟",
            "l,min",
            &g->nul_min,
            &g->mode_nul_min,
            "%5.3f",
            "%6.4f",
            SHORT_LABEL,
            "NAD\\NAD_Func2c.bmp",
            {},
            &Edit_Switch,
            true});
    p.Value("", "k", "l1", &g->kl1, "%5.2f", {});
    p.Mode({"(2)",
            "╟",
            "l",
            &g->nu_l,
            &g->mode_nu_l,
            "%5.3f",
            "%5.3f",
            LONG_LABEL,
            "NAD\\NAD_Func2d.bmp",
            {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"}});
    if (Flag(19))
        p.Mode({"",
                "╟",
                "l,T",
                &g->nu_l_t,
                &g->mode_nu_l,
                "%5.3f",
                "%5.3f",
                LONG_LABEL,
                "NAD\\NAD_Func2d.bmp",
                {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"},
                &Fixed_Switch});
}

// 12.6.3: shear of plain concrete.
void Plain_Concrete_Shear(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
    if (p.National()) {
        const int top = p.Paragraph("(2)", {"Beiwert für die Bemessungs-", "spannung"});
        p.Symbol(67, top, "k", "p");
        p.Text(X_One, top, "s. NA-DE");
    } else {
        p.Value("(2)", "k", "p", &g->k_p, "%5.2f", {"Beiwert für die Bemessungs-", "spannung"});
    }
}

// 6.2.3: members requiring shear reinforcement.
void Shear_With_Links(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    Strut_Limits(p, &g->cot_theta_min, &g->cot_theta_max);
    p.Value("(3)", "α", "cw", &g->alpha_cw, "%5.2f",
            {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit", "Beiwert zur Berücksichtigung des",
             "Spannungszustands im Druckgurt"});
    p.Mode({"",
            "╟",
            "1",
            &g->nu1,
            &g->mode_nu1,
            "%5.3f",
            "%5.3f",
            LONG_LABEL,
            "NAD\\NAD_Func7a.bmp",
            {"Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton"}});
}

// 11.6.2: members of lightweight concrete requiring shear reinforcement.
void Lightweight_Shear_With_Links(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("11.6.2", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    p.Mode({"(1)",
            "╟",
            "1l",
            &g->nu1_l,
            &g->mode_nu1_l,
            "%5.3f",
            "%5.3f",
            LONG_LABEL,
            "NAD\\NAD_Func7b.bmp",
            {"Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton"}});
}

// 6.2.4: shear between web and flanges.
void Flange_Shear(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("6.2.4", {"Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)"});
    p.Value("(4)", "cot ░", "fz", &g->cot_theta_f_tension, "%5.2f", {"Druckstrebenneigung für Zuggurte"});
    p.Value("", "cot ░", "fd", &g->cot_theta_f_compression, "%5.2f", {"Druckstrebenneigung für Druckgurte"});
    p.Value("(6)", "k", "", &g->k_flange, "%5.2f",
            {"Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung"});
}

// 6.2.5: shear at the interface between concrete cast at different times.
void Joint_Shear(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("6.2.5", {"Schubkraftübertragung in Fugen"});
    const int top =
        p.Paragraph("(1)", {"Rauhigkeitsbeiwerte c, ╞ und ╟", "in Abhängigkeit von der", "Oberflächenkategorie"});
    const int x[3] = {62, 104, 146};
    p.Symbol(x[0] + 8, top, "c");
    p.Symbol(x[1] + 8, top, "╞");
    p.Symbol(x[2] + 8, top, "╟");
    for (int i = 0; i < 4; ++i) {
        const std::string name(g->surface_names[i], strnlen(g->surface_names[i], sizeof g->surface_names[i]));
        const int at = p.Row(name.c_str());
        p.Input(x[0], at, &g->c_joint[i], "%4.2f");
        p.Input(x[1], at, &g->mu_joint[i], "%4.2f");
        p.Input(x[2], at, &g->nu_joint[i], "%4.2f");
    }
}

// 6.2 to 6.3, 11.6 and 12.6: the shear and torsion groups.
void Shear_Groups(EC2_Page &p, EC2_Record *g)
{
    Shear_Without_Links_Rows(p, g);
    if (Flag(20))
        Torsion_Reduction(p, g);
    if (Flag(17))
        Lightweight_Shear_Without_Links(p, g);
    if (Flag(18))
        Plain_Concrete_Shear(p, g);
    if (Flag(1))
        Shear_With_Links(p, g);
    if (Flag(17))
        Lightweight_Shear_With_Links(p, g);
    if (Flag(16))
        Flange_Shear(p, g);
    if (Flag(15))
        Joint_Shear(p, g);
}


// 6.8.4 and 6.8.7: fatigue.
void Fatigue(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("6.8.4", {"Nachweis gegen Ermüdung für", "Beton- und Spannstahl"});
    p.Value("(1)", "└", "F,fat", &g->gamma_F_fat, "%5.2f", {"Sicherheitsbeiwert für die", "Einwirkungen"});
    if (Flag(1)) {
        p.Chapter("6.8.7", {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        p.Value("(1)", "k", "1", &g->k1_fatigue, "%5.2f",
                {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
    }
}

// 7.3.4: the factors of the maximum crack spacing.
void Crack_Width(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("7.3.4", {"Berechnung der Rissbreite"});
    const int top = p.Paragraph(
        "(3)", {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild"}, 2);
    p.Symbol(67, top, "k", "3");
    p.Input(X_One, top, &g->k3_crack, "%5.2f");
    p.Symbol(67, top + Line, "k", "4");
    p.Input(X_One, top + Line, &g->k4_crack, "%5.3f");
}

// 7.4.2: the factors of the span-to-depth ratio per structural system.
void Deflection_Limits(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
    const int top =
        p.Read_Only()
            ? p.Paragraph("(2)", {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems",
                                  "(vgl. Tabelle 7.4N)"})
            : p.Paragraph("(2)", {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems"});
    p.Symbol(67, top, "K");
    const char *systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
    for (int i = 0; i < 5; ++i)
        p.Input(X_One, p.Row(systems[i]), &g->K_system[i], "%5.2f");
}

// 8.2: the spacing of bars.
void Bar_Spacing(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("8.2", {"Stababstände von Betonstählen"});
    p.Value("(2)", "k", "1", &g->k1_bar_spacing, "%5.2f",
            {"Beiwert für den lichten Abstand zw.", "parellelen Einzelstählen od. Stahllagen"});
}

// 9.2.1.1: the minimum reinforcement of beams.
void Beam_Minimum_Reinforcement(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("9.2.1.1", {});
    p.Mode({"(1)",
            "A",
            "s,min",
            &g->as_min_beams,
            &g->mode_as_min_beams,
            "%5.2f",
            "%5.2f",
            SHORT_LABEL,
            "NAD\\NAD_Func5.bmp",
            {"Mindestbewehrung für Balken [cm²]"},
            &Edit_Switch,
            false,
            p.National()});
}

// 9.2.1.2: the minimum moment at simple end supports.
void End_Support_Moments(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("9.2.1.2", {"Mindeststützmomente", "an gelenkigen Endauflagern"});
    p.Value("(1)", "╗", "1", &g->beta1, "%5.3f", {"Anteil des größten Feldmoments", "am Stützmoment"});
}

// 9.2.1.4: the anchorage of bottom reinforcement at end supports.
void End_Support_Anchorage(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
    p.Value("(1)", "╗", "2", &g->beta2, "%5.3f", {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"});
}

// 9.2.2: the minimum shear reinforcement.
void Shear_Reinforcement(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("9.2.2", {"Querkraftbewehrung"});
    p.Mode({"(5)",
            "╦",
            "w,min",
            &g->rho_w_min,
            &g->mode_rho_w_min,
            "%5.3f",
            "%5.3f",
            SHORT_LABEL,
            "NAD\\NAD_Func6.bmp",
            {"Mindestbewehrungsgrad der", "Querkraftbewehrung"},
            &Edit_Switch,
            false,
            p.National()});
}

// 9.6.2: the minimum vertical reinforcement of walls.
void Wall_Reinforcement(EC2_Page &p, EC2_Record *g)
{
    p.Chapter("9.6.2", {});
    p.Mode({"(1)",
            "A",
            "s,vmin",
            &g->as_vmin_walls,
            &g->mode_as_vmin_walls,
            "%5.3f",
            "%5.3f",
            SHORT_LABEL,
            "NAD\\NAD_Func3b.bmp",
            {"Vertikale Mindestbewehrung", "für Wände [cm²]"},
            &Edit_Switch,
            false,
            p.National()});
}

// The EN 1992-1-1 section: one step per chapter group the rule flags show.
void Buildings_Section(EC2_Page &p, EC2_Record *g)
{
    if (Flag(32))
        Building_Partial_Factors(p, g);
    if (Flag(1) && (Flag(30) || Flag(29)))
        Strength_Factors(p, &g->alpha_cc, &g->alpha_ct, "(1)P", "(2)P");
    if (Flag(28))
        Lightweight_Strength_Factors(p, g);
    if (Flag(27))
        Plain_Concrete_Strength_Factors(p, g);
    if (Flag(26))
        Concrete_Cover(p, g);
    if (Flag(25))
        Imperfections(p, g);
    if (Flag(24))
        Limited_Redistribution(p, g);
    if (Flag(23))
        Slenderness_Limit(p, g);
    if (Flag(22))
        Second_Order_Method(p, g);
    if (Flag(21))
        Shear_Groups(p, g);
    if (Flag(14))
        Fatigue(p, g);
    if (Flag(13))
        Crack_Width(p, g);
    if (Flag(12))
        Deflection_Limits(p, g);
    if (Flag(11))
        Bar_Spacing(p, g);
    if (Flag(10))
        Beam_Minimum_Reinforcement(p, g);
    if (Flag(9))
        End_Support_Moments(p, g);
    if (Flag(8))
        End_Support_Anchorage(p, g);
    if (Flag(7))
        Shear_Reinforcement(p, g);
    if (Flag(6) && Flag(1))
        Column_Reinforcement(p, &g->as_min_columns, &g->mode_as_min_columns, &g->as_min_columns_lower);
    if (Flag(5))
        Wall_Reinforcement(p, g);
}

void Fire_Section(EC2_Page &p, EC2_Record *g)
{
    int *fire_fixed = p.National() ? &Fixed_Switch : &Edit_Switch;
    p.Chapter("2.3", {"Bemessungswerte der", "Materialeigenschaften"});
    p.Value("(2)", "└", "M,fi", &g->gamma_M_fi, "%5.2f", {"Materialsicherheitsbeiwert"}, &Fixed_Switch);
    p.Chapter("3.2.3", {"Betonstahl"});
    int top = p.Paragraph("(5)", {"Betonstahl-Klasse"}, 2);
    p.Text(67, top, "Klasse");
    View_Add_Radio(p.view(), 87, top + Line, "N", Normal_Font, Black_Colour, 0, &g->fire_steel_class, &Edit_Switch);
    View_Add_Radio(p.view(), 127, top + Line, "X", Normal_Font, Black_Colour, 1, &g->fire_steel_class, &Edit_Switch);
    p.Chapter("3.3.3", {});
    p.Mode({"(1)",
            "┼",
            "c",
            &g->lambda_c_factor,
            &g->mode_lambda_c,
            "%5.3f",
            "%5.3f",
            LIMIT_LABEL,
            "NAD\\NAD_Func4.bmp",
            {"thermische Leitfähigkeit des Betons"}});
    p.Chapter("6.1", {"Hochfester Beton"});
    top = p.Paragraph("(5)", {"Beton-Klasse für hochfesten Beton"}, 2);
    p.Text(67, top, "Klasse");
    const char *classes[3] = {"1", "2", "3"};
    for (int k = 0; k < 3; ++k)
        View_Add_Radio(p.view(), 87 + 40 * k, top + Line, classes[k], Normal_Font, Black_Colour, k + 1,
                       &g->high_strength_class, &Edit_Switch);
    if (Flag(3)) {
        p.Chapter("6.4.2.1", {"Stützen und Wände"});
        p.Value("(3)", "k", "", &g->k_fire, "%5.3f", {"Beiwert für die Querschnittsreduktion", "bei hochfestem Beton"},
                fire_fixed);
    }
    if (Flag(2)) {
        p.Chapter("6.4.2.2", {"Balken und Platten"});
        p.Value("(2)", "k", "m", &g->km_fire, "%5.3f",
                {"Beiwert für die Momententragfähigkeit", "bei hochfestem Beton"}, fire_fixed);
    }
}

void Bridge_Section(EC2_Page &p, EC2_Record *g)
{
    if (Flag(32)) {
        Partial_Factors(p, g->gamma_c_bridge, g->gamma_s_bridge, "Beton und Betonstahl nach Tab. 2.1DE");
        p.Chapter("5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"});
        const int top = p.Paragraph("(1)P", {"und der Ermüdung"});
        p.Pair_Symbols(top, "r", "sup", "r", "inf");
        p.Pair(p.Row("sofortiger oder ohne Verbund"), &g->r_sup_immediate, &g->r_inf_immediate);
        if (Flag(31))
            p.Pair(p.Row("Nachträglicher Verbund"), &g->r_sup_bonded, &g->r_inf_bonded);
    }
    if (Flag(30) || Flag(29))
        Strength_Factors(p, &g->alpha_cc_bridge, &g->alpha_ct_bridge, "(101)P", "(102)P");
    if (Flag(21)) {
        p.Chapter("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        Shear_Without_Links(p, "(101)", &g->c_rd_c_bridge, &g->nu_min_bridge, &g->mode_nu_min_bridge, &g->k1_bridge);
        p.Chapter("6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
        Strut_Limits(p, &g->cot_theta_min_bridge, &g->cot_theta_max_bridge);
        p.Value("(103)", "α", "cw", &g->alpha_cw_bridge, "%5.2f",
                {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit", "Beiwert zur Berücksichtigung des",
                 "Spannungszustands im Druckgurt"});
        p.Mode({"",
                "╟",
                "1",
                &g->nu1_bridge,
                &g->mode_nu1_bridge,
                "%5.3f",
                "%5.3f",
                LONG_LABEL,
                nullptr,
                {"Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton"}});
    }
    if (Flag(14)) {
        p.Chapter("6.8.7", {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        p.Value("(101)", "k", "1", &g->k1_fatigue_bridge, "%5.2f",
                {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
    }
    if (Flag(30)) {
        p.Chapter("7.2", {"Begrenzung der Spannungen"});
        p.Value("(102)", "k", "1", &g->k1_stress, "%5.2f", {"Faktor für zulässige", "Betondruckspannung"});
        p.Value("(3)", "k", "2", &g->k2_stress, "%5.2f", {"Faktor fü Betondruckspannung", "(lineares Kriechen)"});
        p.Value("(5)", "k", "3", &g->k3_stress, "%5.2f", {"Faktor fü Stahlspannung"});
        p.Value("", "k", "4", &g->k4_stress, "%5.2f", {"Faktor fü Stahlspannung", "(infolge indirekter Einwirkung)"});
        p.Value("", "k", "5", &g->k5_stress, "%5.2f", {"Faktor fü Spannstahlspannung"});
    }
    if (Flag(6))
        Column_Reinforcement(p, &g->as_min_columns_bridge, &g->mode_as_min_columns_bridge,
                             &g->as_min_columns_lower_bridge);
}

}  // namespace

int EC2_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font)
{
    return Annex_Sheet_Row(view, y, height, chapter, parameter, explanation, font, Shade_Colour, Black_Colour);
}

int Build_EC2_Page(int view, EC2_Record *group, int editable)
{
    Set_EC2_Rule_Flags();
    if (!Chosen) {
        Shade_Colour = Nearest_RGB_Color(234, 255, 251);
        Band_Colour = Nearest_RGB_Color(205, 254, 244);
        Grey_Colour = Nearest_RGB_Color(130, 130, 130);
        Black_Colour = Nearest_RGB_Color(0, 0, 0);
        Chosen = 1;
    }
    Edit_Switch = editable != 0;
    Fixed_Switch = 0;
    View_Clear(view);
    if (group) {
        EC2_Page p(view, group, editable);
        if (p.Section(7, "EN 1992-1-1 (Eurocode 2, Hochbau)", &EC2_Page_Fold[0]))
            Buildings_Section(p, group);
        if (Flag(4) && p.Section(p.y + 8, "EN 1992-1-2 (Eurocode 2, Brandfall)", &EC2_Page_Fold[1]))
            Fire_Section(p, group);
        if (Flag(0) && p.Section(p.y + 8, "EN 1992-2 (Eurocode 2, Betonbrücken)", &EC2_Page_Fold[2]))
            Bridge_Section(p, group);
        // The German annex fixes both fire factors of high-strength concrete.
        if (group->header != 0)
            group->k_fire = group->km_fire = 1.0;
    }
    return View_Finish(view);
}

void Reset_EC2_Page_For_Tests()
{
    EC2_Page_Fold[0] = 1;
    EC2_Page_Fold[1] = 0;
    EC2_Page_Fold[2] = 1;
    Fold_Enable = 1;
    Chosen = 0;
}

int Edit_EC2_Group(EC2_Record *group, int editable)
{
    return Edit_Annex_Group<EC2_Record, Build_EC2_Page, Copy_EC2_Params>("EN 1992 (Eurocode 2)", group, editable);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_EC2_Page_For_Tests);
