// The sheet "Allgemeine Nachweiseinstellungen" of Global_Check_Settings
// (checks/manager/check_sheets.h): one scrollable view of sections that open and
// close by their header, rebuilt on every pass from a working copy.
#include "checks/manager/check_sheets.h"

#include <cstdint>

#include "checks/check_refresh.h"
#include "checks/check_settings.h"
#include "checks/manager/manager_settings.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

// OK and Cancel end the loop in Edit_Global_Check_Settings. CODE_VIEW belongs to the escape area
// over the view and only passes the input on to the view before the next pass.
const int CODE_OK = 1, CODE_CANCEL = 2, CODE_VIEW = 3;

// A section's number is its index in section_rows, start_open and section_open, and also its click
// code less 1. A new section therefore needs an entry at the same position in all three arrays and
// a case in Build_View.
enum Section {
    SECTION_EUROCODE,
    SECTION_SNOW,
    SECTION_TIMBER_CLASS,
    SECTION_DIN18800,
    SECTION_DIN1045,
    SECTION_DIN1052,
    SECTION_DIN1055,
    SECTION_COUNT
};

// The sections in the order shown, each with the feature of
// Check_Feature_Flags that offers it.
struct Section_Row {
    // A bit mask, tested with & against Check_Feature_Flags. Two sections may share a bit: both
    // timber sections appear or vanish together.
    int feature;
    const char *title;
};
const Section_Row section_rows[SECTION_COUNT] = {
    {FEATURE_AUTOMATIC_RULES, "Tragfähigkeitsnachweise nach Eurocode"},
    {FEATURE_SNOW_ALTITUDE, "Höhe über NN:"},
    {FEATURE_TIMBER, "Holzbau"},
    {FEATURE_STEEL, "DIN 18800 (Stahlbau):"},
    {FEATURE_CONCRETE, "DIN 1045-1 (Stahlbeton):"},
    {FEATURE_TIMBER, "DIN 1052:2008 (Holzbau)"},
    {FEATURE_GAMMA_G_CHOICE, "DIN 1055-100"},
};

// Open at the start of a run: the Eurocode, snow and service-class sections.
const int start_open[SECTION_COUNT] = {1, 1, 1, 0, 0, 0, 0};
// Kept between calls, so the sheet reopens with the sections as the user left them, even after
// Cancel. The initial values repeat start_open; if the two differ, a reset no longer matches a
// fresh start.
int section_open[SECTION_COUNT] = {1, 1, 1, 0, 0, 0, 0};

// The four automatic-rule kinds in the order of their boxes, with the grey
// explanation lines below each.
struct Automatic_Box {
    // One bit of auto_rule_situations: tested with & when the boxes are filled, joined with | when
    // they are stored.
    int kind;
    const char *label;
    // Unused places are nullptr and take no height in the sheet.
    const char *lines[3];
};
const Automatic_Box automatic_boxes[4] = {
    {AUTO_PERSISTENT,
     "ständige und vorübergeh. Bemessungssituation",
     {"Standardnachweis, unverzichtbarer Normalfall,", "Sonderlasten bleiben unberücksichtigt", nullptr}},
    {AUTO_ACCIDENTAL,
     "außergewöhnliche Bemessungssituation",
     {"nur relevant (dann aber unverzichtbar) wenn Lastfälle", "vom Typ Sonderlast definiert sind. Diese werden mit",
      "abgeminderten Sicherheitsfaktoren nachgewiesen."}},
    {AUTO_NORTH_GERMAN_PLAIN,
     "Sonderfall: Norddeutsche Tiefebene",
     {"außergewöhnliche Bemessungssituation für Orte der", "Norddeutschen Tiefebene mit 2,3-fachen Schneelasten",
      "und abgeminderten Sicherheitsfaktoren."}},
    {AUTO_EARTHQUAKE,
     "Erdbeben",
     {"nur relevant (dann aber unverzichtbar) wenn Lastfälle", "vom Typ Erdbeben definiert sind.", nullptr}},
};

// The DIN 1045-1 standard material factors gamma_c / gamma_s.
const double CONCRETE_STANDARD[4][2] = {{1.50, 1.15}, {1.30, 1.00}, {1.50, 1.15}, {1.50, 1.15}};
// The DIN 1052:2008 standard values: gamma_M persistent, earthquake,
// accidental; k_mod of the load-duration classes permanent .. very short for
// service classes 1 and 2, and for 3; k_def per service class; the
// recommended deflection divisors.
const double TIMBER_GAMMA_M[3] = {1.30, 1.30, 1.00};
// The first row serves service classes 1 and 2, the second class 3.
const double TIMBER_KMOD[2][5] = {{0.60, 0.70, 0.80, 0.90, 1.10}, {0.50, 0.55, 0.65, 0.70, 0.90}};
const double TIMBER_KDEF[3] = {0.60, 0.80, 2.00};
// Pairs in the order of the rows in Din1052_Section: the plain divisor at 2 * i, the one for the
// cantilever at 2 * i + 1. The first row is thus l / 300 and l / 150.
const double DEFLECTION_LIMITS[6] = {300, 150, 200, 100, 200, 100};

// All the sheet edits. The view's controls and the input ranges get addresses inside this object,
// so it must stay in place until the view is destroyed and the ranges are cleared.
struct Sheet_Work {
    Check_Settings_Record s;
    int automatic[4];
    // Has no counterpart in the settings record: it is derived from the eight factors when the
    // sheet opens. Clearing the box without changing a factor is therefore forgotten, and the next
    // opening shows it ticked again.
    int concrete_standard;
    int clicked;  // section + 1 of a header click, 0 none
};

// Gives the eight concrete factors a row and column, so that comparing, forcing, range setting and
// drawing can loop over them. Rows are persistent, accidental, fatigue, earthquake; columns are
// gamma_c, gamma_s. The indices are not checked, and the pointer leads into the record passed in.
double *Concrete_Value(Check_Settings_Record &s, int row, int column)
{
    double *values[4][2] = {{&s.gamma_c_persistent, &s.gamma_s_persistent},
                            {&s.gamma_c_accidental, &s.gamma_s_accidental},
                            {&s.gamma_c_fatigue, &s.gamma_s_fatigue},
                            {&s.gamma_c_earthquake, &s.gamma_s_earthquake}};
    return values[row][column];
}

// Exact comparison works here because forced values are copied from the same constants. A single
// differing factor, say 1.49 for 1.50, makes the whole set non-standard.
bool Concrete_Is_Standard(Check_Settings_Record &s)
{
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 2; c++)
            if (*Concrete_Value(s, r, c) != CONCRETE_STANDARD[r][c])
                return false;
    return true;
}

// Every standard box that is on overwrites its values.
void Force_Standard_Values(Sheet_Work &w)
{
    // Runs at the start of each pass and once more after OK. A box that is off leaves its values
    // alone, so after unticking, the user starts editing from the standard numbers.
    Check_Settings_Record &s = w.s;
    if (w.concrete_standard)
        for (int r = 0; r < 4; r++)
            for (int c = 0; c < 2; c++)
                *Concrete_Value(s, r, c) = CONCRETE_STANDARD[r][c];
    if (s.timber_gamma_m_standard) {
        s.gamma_m_persistent = TIMBER_GAMMA_M[0];
        s.gamma_m_earthquake = TIMBER_GAMMA_M[1];
        s.gamma_m_accidental = TIMBER_GAMMA_M[2];
    }
    // service_class counts from 0, so class 3 is stored as 2 and gets k_mod 0.50 to 0.90 with
    // k_def 2.00, while class 2 is stored as 1 and gets 0.60 to 1.10 with k_def 0.80. A number
    // outside 0 to 2 would index past TIMBER_KDEF, so it leaves k_mod and k_def unchanged.
    if (s.timber_kmod_standard && s.service_class >= 0 && s.service_class <= 2) {
        const double *kmod = TIMBER_KMOD[s.service_class == 2 ? 1 : 0];
        for (int i = 0; i < 5; i++)
            s.kmod[i] = kmod[i];
        s.k_def = TIMBER_KDEF[s.service_class];
    }
    if (s.deflection_standard)
        for (int i = 0; i < 6; i++)
            s.deflection_limits[i] = DEFLECTION_LIMITS[i];
}

// Ranges of the numbers typed: partial factors of materials are at least 1;
// k_mod, k_def and the deflection divisors positive.
void Set_Ranges(Check_Settings_Record &s)
{
    // Same row and column order as Concrete_Value.
    const char *const concrete_names[4][2] = {{"gamma_c ständig", "gamma_s ständig"},
                                              {"gamma_c außergewöhnlich", "gamma_s außergewöhnlich"},
                                              {"gamma_c Ermüdung", "gamma_s Ermüdung"},
                                              {"gamma_c Erdbeben", "gamma_s Erdbeben"}};
    // The ranges are tied to the addresses of the fields, not to the controls, so they are set
    // once for the sheet although the view is rebuilt on each pass. Fields of closed sections are
    // covered too.
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 2; c++)
            Set_Float_Input_Range(Concrete_Value(s, r, c), concrete_names[r][c], 1.0, 10.0, "");
    Set_Float_Input_Range(&s.gamma_m_persistent, "gamma_M ständig", 1.0, 10.0, "");
    Set_Float_Input_Range(&s.gamma_m_earthquake, "gamma_M Erdbeben", 1.0, 10.0, "");
    Set_Float_Input_Range(&s.gamma_m_accidental, "gamma_M außergewöhnlich", 1.0, 10.0, "");
    for (double &k : s.kmod)
        Set_Float_Input_Range(&k, "k_mod", 0.01, 10.0, "");
    Set_Float_Input_Range(&s.k_def, "k_def", 0.0, 10.0, "");
    for (double &d : s.deflection_limits)
        Set_Float_Input_Range(&d, "Grenzwert l /", 1.0, 100000.0, "");
}

// --- Drawing the sections ------------------------------------------------------

struct Painter {
    // The painter goes by reference through the section functions. y is the running position: each
    // function draws at y and leaves it where the next one starts, so a control added without
    // advancing y would be overdrawn.
    int view;
    int y;
    int blue, grey, band;
    int *enabled;  // always 1
};

// The open/closed marks of a header: triangles of 7 x 7.
const unsigned char open_bits[] = {0xFE, 0x7C, 0x7C, 0x38, 0x38, 0x10, 0x10};
const unsigned char closed_bits[] = {0xC0, 0xF0, 0xFC, 0xFE, 0xFC, 0xF0, 0xC0};
const View_Picture open_mark = {7, 7, 1, open_bits};
const View_Picture closed_mark = {7, 7, 1, closed_bits};

// Draws the bar 18 pixels high and moves on by 34, whether the section is open or not. The first
// header thus covers y 4 to 22 and what follows starts at 38.
void Header(Painter &p, Sheet_Work &w, int section)
{
    View_Add_Rectangle(p.view, 2, p.y, 318, p.y + 18, p.band);
    View_Add_Picture(p.view, 8, p.y + 6, section_open[section] ? &open_mark : &closed_mark, WHITE_CI);
    View_Add_Text(p.view, 22, p.y + 14, section_rows[section].title, int{RFONT_NORMAL} | VIEW_STYLE_BOLD, WHITE_CI, 0);
    // The whole bar is clickable, not just the mark. The code is section + 1 because 0 means no
    // click: a click on SECTION_DIN1045 (4) leaves 5, and the next pass toggles section_open[4].
    View_Add_Action_Area(p.view, 2, p.y, 318, p.y + 18, section + 1, &w.clicked);
    p.y += 34;
}

// A step of 0 keeps y on the same row, which Din1052_Section uses to put a "standard" box to the
// right of its heading.
void Line(Painter &p, int x, const char *text, int colour, int step = 15)
{
    View_Add_Text(p.view, x, p.y, text, RFONT_NORMAL, colour, 0);
    p.y += step;
}

// A null a or b leaves that column empty; the row still advances by 20. enabled points to the flag
// that locks the fields while their standard box is on.
void Float_Row(Painter &p, const char *label, double *a, double *b, const char *format, int *enabled, int xa = 200,
               int xb = 260)
{
    View_Add_Text(p.view, 20, p.y, label, RFONT_NORMAL, BLACK_CI, 0);
    if (a)
        View_Add_Float_Edit(p.view, xa, p.y, a, format, 0, BLACK_CI, enabled);
    if (b)
        View_Add_Float_Edit(p.view, xb, p.y, b, format, 0, BLACK_CI, enabled);
    p.y += 20;
}

void Eurocode_Section(Painter &p, Sheet_Work &w)
{
    Line(p, 10, "automatische Einrichtung von Extremalbildungs-", p.blue);
    Line(p, 10, "vorschriften bei linearer Schnittgrößenermittlung:", p.blue, 22);
    for (int i = 0; i < 4; i++) {
        View_Add_Checkbox(p.view, 30, p.y, automatic_boxes[i].label, RFONT_NORMAL, BLACK_CI, &w.automatic[i],
                          p.enabled);
        p.y += 14;
        for (const char *text : automatic_boxes[i].lines)
            if (text)
                Line(p, 30, text, p.grey, 12);
        p.y += 10;
    }
}

void Snow_Section(Painter &p, Sheet_Work &w)
{
    Line(p, 10, "Zur Festlegung der Kombinationsbeiwerte für", p.blue);
    Line(p, 10, "Schneeeinwirkungen nach DIN 1055-100.", p.blue);
    Line(p, 10, "Das Bauwerk wird erstellt", p.blue, 20);
    View_Add_Radio(p.view, 30, p.y, "über NN + 1000m", RFONT_NORMAL, BLACK_CI, 1, &w.s.snow_altitude, p.enabled);
    p.y += 18;
    View_Add_Radio(p.view, 30, p.y, "bis  NN + 1000m", RFONT_NORMAL, BLACK_CI, 0, &w.s.snow_altitude, p.enabled);
    p.y += 24;
}

void Timber_Class_Section(Painter &p, Sheet_Work &w)
{
    // The position in the list is what is stored: the entry "1" gives service_class 0.
    static const View_List_Item classes[3] = {{0, "1"}, {0, "2"}, {0, "3"}};
    View_Add_Text(p.view, 10, p.y, "Nutzungsklasse des Bauwerks:", RFONT_NORMAL, BLACK_CI, 0);
    View_Add_List(p.view, 250, p.y, classes, RFONT_NORMAL, 3, 3, &w.s.service_class, p.enabled);
    p.y += 28;
}

void Din18800_Section(Painter &p, Sheet_Work &w)
{
    Line(p, 10, "Bei Nachweisen nach DIN 18800 werden die", p.blue);
    Line(p, 10, "Schnittgrößen kombiniert nach den Regeln", p.blue, 20);
    View_Add_Radio(p.view, 30, p.y, "gemäß DIN 18800", RFONT_NORMAL, BLACK_CI, RULE_DIN18800, &w.s.din18800_rule,
                   p.enabled);
    p.y += 14;
    Line(p, 30, "Prinzip: Haupt- und Nebenkombinationen", p.blue, 20);
    View_Add_Radio(p.view, 30, p.y, "gemäß DIN 1055-100", RFONT_NORMAL, BLACK_CI, RULE_DIN1055, &w.s.din18800_rule,
                   p.enabled);
    p.y += 14;
    Line(p, 30, "Prinzip: führende und nichtführ. Einwirkungen", p.blue, 24);
}

void Din1045_Section(Painter &p, Sheet_Work &w, int *free_values)
{
    Line(p, 10, "Für Tragfähigkeitsnachweise nach DIN 1045-1", p.blue, 20);
    View_Add_Checkbox(p.view, 30, p.y, "standard", RFONT_NORMAL, BLACK_CI, &w.concrete_standard, p.enabled);
    p.y += 22;
    View_Add_Text(p.view, 20, p.y, "Bemessungssituation", RFONT_NORMAL, p.blue, 0);
    // The heads stand 8 pixels to the right of Float_Row's default columns, 200 and 260. Move them
    // together.
    View_Add_Text(p.view, 208, p.y, "└c", RFONT_NORMAL, BLACK_CI, 0);
    View_Add_Text(p.view, 268, p.y, "└s", RFONT_NORMAL, BLACK_CI, 0);
    p.y += 20;
    // Only the order on screen changes. Each r is still a row of Concrete_Value, and labels is
    // indexed by r too, so labels follows the storage order and not the order shown.
    static const int row_order[4] = {0, 2, 3, 1};  // persistent, fatigue, earthquake, accidental
    static const char *const labels[4] = {"ständig u. vorübergehend", "außergewöhnlich", "Ermüdungsnachweis",
                                          "Erdbeben"};
    for (int r : row_order)
        Float_Row(p, labels[r], Concrete_Value(w.s, r, 0), Concrete_Value(w.s, r, 1), "%5.2f", free_values);
    p.y += 4;
}

void Din1052_Section(Painter &p, Sheet_Work &w, int *free_gamma, int *free_kmod, int *free_limits)
{
    Check_Settings_Record &s = w.s;
    Line(p, 10, "Materialsicherheitsbeiwerte:", p.blue, 0);
    View_Add_Checkbox(p.view, 250, p.y, "standard", RFONT_NORMAL, BLACK_CI, &s.timber_gamma_m_standard, p.enabled);
    p.y += 20;
    Float_Row(p, "└M ständig u. vorübergehend", &s.gamma_m_persistent, nullptr, "%5.2f", free_gamma);
    Float_Row(p, "└M Erdbeben", &s.gamma_m_earthquake, nullptr, "%5.2f", free_gamma);
    Float_Row(p, "└M außergewöhnlich", &s.gamma_m_accidental, nullptr, "%5.2f", free_gamma);
    p.y += 6;
    Line(p, 10, "Modifikationsbeiwerte:", p.blue, 0);
    View_Add_Checkbox(p.view, 250, p.y, "standard", RFONT_NORMAL, BLACK_CI, &s.timber_kmod_standard, p.enabled);
    p.y += 20;
    Line(p, 20, "Lasteinwirkungsdauer", p.blue, 18);
    static const char *const durations[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
    for (int i = 0; i < 5; i++)
        Float_Row(p, durations[i], &s.kmod[i], nullptr, "%5.2f", free_kmod);
    Float_Row(p, "Verform.-beiwert:", &s.k_def, nullptr, "%5.2f", free_kmod);
    p.y += 6;
    Line(p, 10, "Grenzwerte für Gebrauchstauglichkeitsnachweise:", p.blue, 18);
    View_Add_Checkbox(p.view, 30, p.y, "nach Norm empfohlene Richtwerte verwenden", RFONT_NORMAL, BLACK_CI,
                      &s.deflection_standard, p.enabled);
    p.y += 22;
    struct Limit_Row {
        const char *heading;
        const char *label;
    };
    static const Limit_Row limits[3] = {{"für seltene Bemessungssituation:", "w_Q,inst"},
                                        {nullptr, "w_fin - w_G,inst"},
                                        {"für quasiständige Bemessungssituation:", "w_fin - w_0"}};
    for (int i = 0; i < 3; i++) {
        if (limits[i].heading)
            Line(p, 10, limits[i].heading, p.blue, 18);
        View_Add_Text(p.view, 20, p.y, limits[i].label, RFONT_NORMAL, BLACK_CI, 0);
        View_Add_Text(p.view, 138, p.y, "l /", RFONT_NORMAL, BLACK_CI, 0);
        View_Add_Float_Edit(p.view, 162, p.y, &s.deflection_limits[2 * i], "%3.0f", 0, BLACK_CI, free_limits);
        View_Add_Text(p.view, 198, p.y, "Kragarm: l  /", RFONT_NORMAL, BLACK_CI, 0);
        View_Add_Float_Edit(p.view, 288, p.y, &s.deflection_limits[2 * i + 1], "%3.0f", 0, BLACK_CI, free_limits);
        p.y += 20;
    }
    p.y += 4;
}

void Din1055_Section(Painter &p, Sheet_Work &w)
{
    View_Add_Text(p.view, 10, p.y, "Teilsicherheitsbeiwerte └", RFONT_NORMAL, p.blue, 0);
    // The G is set as an index: smaller, 3 pixels lower and 1 pixel behind the text above. The 25
    // is the length of that text in characters, so a change of wording must change both strings
    // and the number.
    View_Add_Text(p.view, 10 + Text_Prefix_Width("Teilsicherheitsbeiwerte └", 25) + 1, p.y + 3, "G", RFONT_HINT, p.blue,
                  0);
    p.y += 15;
    Line(p, 10, "für die Standardkombination nach DIN 1055-100", p.blue, 20);
    Line(p, 30, "└G,sup / └G,inf", BLACK_CI, 18);
    static const char *const choices[3] = {"1.35 / 1.00", "1.10 / 0.90", "1.05 / 0.95"};
    for (int i = 0; i < 3; i++) {
        // The choice is stored counting from 1: "1.10 / 0.90" is gamma_g_choice 2.
        View_Add_Radio(p.view, 30, p.y, choices[i], RFONT_NORMAL, BLACK_CI, i + 1, &w.s.gamma_g_choice, p.enabled);
        p.y += 18;
    }
    p.y += 6;
}

void Build_View(int view, Sheet_Work &w, int *enabled, int *free_concrete, int *free_gamma, int *free_kmod,
                int *free_limits)
{
    // Filled in member order: view, the starting y of 4, blue, grey, band, enabled.
    Painter p{view,
              4,
              Nearest_Color_Index(0, 128, 255),
              Nearest_Color_Index(100, 100, 100),
              Nearest_Color_Index(0, 128, 255),
              enabled};
    for (int section = 0; section < SECTION_COUNT; section++) {
        // A section not offered takes no space, and its open state is kept for when the feature is
        // on again.
        if (!(Check_Feature_Flags & section_rows[section].feature))
            continue;
        Header(p, w, section);
        if (!section_open[section])
            continue;
        switch (section) {
        case SECTION_EUROCODE: Eurocode_Section(p, w); break;
        case SECTION_SNOW: Snow_Section(p, w); break;
        case SECTION_TIMBER_CLASS: Timber_Class_Section(p, w); break;
        case SECTION_DIN18800: Din18800_Section(p, w); break;
        case SECTION_DIN1045: Din1045_Section(p, w, free_concrete); break;
        case SECTION_DIN1052: Din1052_Section(p, w, free_gamma, free_kmod, free_limits); break;
        case SECTION_DIN1055: Din1055_Section(p, w); break;
        }
    }
}

}  // namespace

void Edit_Global_Check_Settings()
{
    // Without features the sheet would have no section to show.
    if (Check_Feature_Flags == 0)
        return;
    // 360 by 500 pixels around the middle of the screen. Check_Prop_Sheet_Frames gets the
    // addresses and may change the corners, so everything placed on the sheet is computed after
    // it.
    int x1 = NPIXEL_X / 2 - 180, y1 = NPIXEL_Y / 2 - 250;
    int x2 = NPIXEL_X / 2 + 179, y2 = NPIXEL_Y / 2 + 249;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Allgemeine Nachweiseinstellungen", 10, 1);
    Add_Single_Button_to_PS(x1 + 10, y2 - 32, 1, CODE_CANCEL, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 32, checks::Get_Manager_Help_Key());
    Add_Single_Button_to_PS(x2 - 30, y2 - 32, 1, CODE_OK, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(CODE_CANCEL);
    const int view = View_Create(x1 + 8, y1 + 30, x2 - 8, y2 - 42, 0, 1);
    Add_Escape_Area_to_PS(x1 + 8, y1 + 30, x2 - 8, y2 - 42, 0, CODE_VIEW);

    // The sheet works on a copy: what it corrects (an altitude of -1, the
    // kinds of a model without checks) reaches the live values only with OK.
    Sheet_Work w{};
    w.s = Global_Check_Settings;
    // The two radio buttons stand for 1 and 0, so -1 would match neither.
    if (w.s.snow_altitude == -1)
        w.s.snow_altitude = 0;
    // With an empty check list the stored kinds are not taken over: the sheet proposes all but the
    // North German case.
    if ((Check_Feature_Flags & FEATURE_AUTOMATIC_RULES) && !Check_List.head)
        w.s.auto_rule_situations = AUTO_PERSISTENT | AUTO_ACCIDENTAL | AUTO_EARTHQUAKE;
    for (int i = 0; i < 4; i++)
        w.automatic[i] = (w.s.auto_rule_situations & automatic_boxes[i].kind) ? 1 : 0;
    w.concrete_standard = Concrete_Is_Standard(w.s) ? 1 : 0;
    Set_Ranges(w.s);

    // Declared outside the loop because the controls keep pointers to these flags. The values are
    // renewed on each pass before the view is built.
    int enabled = 1, free_concrete = 1, free_gamma = 1, free_kmod = 1, free_limits = 1;
    int code = 0;
    bool first = true;
    for (;;) {
        View_Clear(view);
        // Handled before building, so a click from the previous pass already shows its section
        // opened or closed. Resetting clicked afterwards keeps the section from toggling again on
        // later passes.
        if (w.clicked >= 1 && w.clicked <= SECTION_COUNT)
            section_open[w.clicked - 1] ^= 1;
        w.clicked = 0;
        Force_Standard_Values(w);
        // A standard box that is on locks its fields, since anything typed there would be
        // overwritten on the next pass.
        free_concrete = !w.concrete_standard;
        free_gamma = !w.s.timber_gamma_m_standard;
        free_kmod = !w.s.timber_kmod_standard;
        free_limits = !w.s.deflection_standard;
        Build_View(view, w, &enabled, &free_concrete, &free_gamma, &free_kmod, &free_limits);
        // Activated once, when the view has its first content; later passes only refill the view.
        if (first) {
            Activate_Prop_Sheet();
            first = false;
        }
        View_Finish(view);
        code = Edit_Prop_Sheet();
        if (code == CODE_CANCEL || code == CODE_OK)
            break;
        if (code == CODE_VIEW)
            View_Handle_Events(view);
    }
    View_Destroy(view);
    Undefine_Prop_Sheet();
    // Comes before the return on Cancel because the ranges refer to fields of the local w, which
    // ends with this function.
    Clear_Float_Input_Ranges();
    if (code != CODE_OK)
        return;

    // Input may have changed w since the last pass began, so the standard boxes are applied again
    // before the values go live.
    Force_Standard_Values(w);
    // The mask is built anew from the four boxes, so a bit without a box is not carried over. If
    // the feature is off, 0 is stored.
    int kinds = 0;
    if (Check_Feature_Flags & FEATURE_AUTOMATIC_RULES)
        for (int i = 0; i < 4; i++)
            if (w.automatic[i])
                kinds |= automatic_boxes[i].kind;
    w.s.auto_rule_situations = kinds;
    // Must precede Refresh_Checks, which takes no argument and so cannot see the working copy. The
    // hook, which may be unset, is called last, after the checks are refreshed.
    Global_Check_Settings = w.s;
    Refresh_Checks();
    if (Manager_Sheet_Hooks.settings_changed)
        Manager_Sheet_Hooks.settings_changed();
}

void Reset_Settings_Sheet()
{
    // Resets only the open state; the check settings themselves are not touched.
    for (int i = 0; i < SECTION_COUNT; i++)
        section_open[i] = start_open[i];
}

#include "platform/module_reset.h"
// Registers the function above under "checks", so that the module reset also covers this sheet.
WALL_MODULE_RESET("checks", Reset_Settings_Sheet);
