// The shared creation rules and building blocks of the bridge schemes
// (actions/wizard/scheme_build.h).
#include "actions/wizard/scheme_build.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "actions/wizard/wizard.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace bridge_schemes {

namespace {

// Infinity passes as a number here; Hold and the two Items functions bring it down by their upper
// limits.
bool Is_Number(double n) { return !std::isnan(n); }

// 1 when the count had to be changed.
int Hold(double &n, double maximum)
{
    // A NaN compares false with everything, so it needs its own test before the limit. Negative
    // counts stay as typed, since the Items functions turn them into no items.
    if (!Is_Number(n))
        n = 0;
    else if (n > maximum)
        n = maximum;
    else
        return 0;
    return 1;
}

}  // namespace

// The count of the DIN 1072 road and railway schemes: a started item is a whole one, so 0.2 gives
// 1 and 2.5 gives 3. The page rows and the builder loops must use the same rounding, or a lane
// could be built that has no row.
int Items_Rounded_Up(double n)
{
    if (!Is_Number(n) || n <= 0)
        return 0;
    // Held counts are small; the guard keeps an unheld one from overflowing.
    if (n > static_cast<double>(BRIDGE_SCHEME_MAX_POSITIONS))
        n = BRIDGE_SCHEME_MAX_POSITIONS;
    return static_cast<int>(std::ceil(n));
}

// The count of the EC schemes: 0.9 gives 0 and 2.5 gives 2. The upper limit is applied before the
// cast because converting a double beyond the range of int is undefined.
int Items_Whole(double n)
{
    if (!Is_Number(n) || n < 1)
        return 0;
    if (n > static_cast<double>(BRIDGE_SCHEME_MAX_POSITIONS))
        n = BRIDGE_SCHEME_MAX_POSITIONS;
    return static_cast<int>(std::floor(n));
}

bool Hold_Counts(Bridge_Scheme_Inputs &in)
{
    // The results are added rather than joined with a logical or, which would stop at the first
    // changed count and leave the rest unheld.
    int held = Hold(in.girders, BRIDGE_SCHEME_MAX_COUNT) + Hold(in.axes, BRIDGE_SCHEME_MAX_COUNT) +
               Hold(in.spans, BRIDGE_SCHEME_MAX_COUNT) + Hold(in.lanes, BRIDGE_SCHEME_MAX_LANES);
    for (double &n : in.positions_a)
        held += Hold(n, BRIDGE_SCHEME_MAX_POSITIONS);
    // The whole table is held, including the entries past the last lane.
    for (double &n : in.positions_b)
        held += Hold(n, BRIDGE_SCHEME_MAX_POSITIONS);
    for (double &n : in.positions_c)
        held += Hold(n, BRIDGE_SCHEME_MAX_POSITIONS);
    held += Hold(in.prestress_count, BRIDGE_SCHEME_MAX_COUNT) + Hold(in.earthquake_count, BRIDGE_SCHEME_MAX_COUNT) +
            Hold(in.special_count, BRIDGE_SCHEME_MAX_COUNT);
    return held > 0;
}

// Creating the object starts a wizard build, so a builder declares it after holding its counts and
// before its first block, and ends with Finish_Build.
Scheme_Build::Scheme_Build() { Wizard_Build_Start(); }

Action_Record *Scheme_Build::Action(const char *name, int type_code, int category)
{
    return Wizard_New_Action(name, type_code, category);
}

Load_Case_Folder_Record *Scheme_Build::Folder(const char *name, int bridge_type, Action_Record *action,
                                              Load_Case_Folder_Record *parent)
{
    // The folder kind is fixed here, so a block chooses only the bridge type. An action must exist
    // before its folders, and a parent folder before its children.
    return Wizard_New_Folder(action, name, FOLDER_BRIDGE, bridge_type, parent);
}

Load_Case_Record *Scheme_Build::Load_Case(const char *name, Action_Record *action, Load_Case_Folder_Record *folder,
                                          int group_mode)
{
    // Letter 1 puts the load case into group A in group mode 2; inside a
    // folder the group does not count.
    return Wizard_New_Load_Case(action, folder, name, group_mode == GROUP_ALTERNATIVE ? 1 : 0);
}

// Formats with one number ignore b, and callers then pass 0. Both values are ints, so a format
// must not hold other conversions than %d.
Load_Case_Record *Scheme_Build::Load_Case_Format(const char *format, int a, int b, Action_Record *action,
                                                 Load_Case_Folder_Record *folder)
{
    return Load_Case(Wizard_Format(format, a, b).c_str(), action, folder);
}

void Build_Permanent_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in, const char *girder_format, int girders,
                           const char *single_name)
{
    // With no kind switched on the action itself is left out, so no empty action appears in the
    // structure.
    if (!(in.g1 || in.g2 || in.g3 || in.earth))
        return;
    Action_Record *a = b.Action("ständige Lasten", ACTION_PERMANENT, PSI_DWELLINGS);
    if (in.g1) {
        Load_Case_Folder_Record *f = b.Folder(Wizard_Format("G%d", 1).c_str(), BRIDGE_G1, a);
        // "Eg (HT %d)" with 3 girders gives "Eg (HT 1)" to "Eg (HT 3)", and with 0 girders the
        // folder stays empty. single_name is read only when there is no format.
        if (girder_format)
            for (int h = 1; h <= girders; h++)
                b.Load_Case_Format(girder_format, h, 0, a, f);
        else
            b.Load_Case(single_name, a, f);
    }
    if (in.g2) {
        Load_Case_Folder_Record *f = b.Folder(Wizard_Format("G%d", 2).c_str(), BRIDGE_G2, a);
        b.Load_Case("Eg Kappen", a, f);
        b.Load_Case("Eg Belag", a, f);
    }
    if (in.g3) {
        Load_Case_Folder_Record *f = b.Folder(Wizard_Format("G%d", 3).c_str(), BRIDGE_G3, a);
        b.Load_Case("Eg Lärmschutzwand", a, f);
    }
    if (in.earth) {
        Load_Case_Folder_Record *f = b.Folder("horizontaler Erddruck", BRIDGE_EARTH_PRESSURE, a);
        b.Load_Case("aus EG Boden + Auflast", a, f);
    }
}

void Build_Prestress_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in, Block_Variant variant, int prestress_items)
{
    struct Kind {
        // A pointer to member rather than a value, which lets the constant table serve whichever
        // input set is passed in.
        int Bridge_Scheme_Inputs::*on;
        const char *folder;
        int type;
        const char *load_case;
        bool ec_only;
    };
    static const Kind kinds[] = {
        {&Bridge_Scheme_Inputs::bonded, "mit sofortigem Verbund", BRIDGE_PRESTRESS_IMMEDIATE, "Vorsp.m.sof.Verbund %d",
         false},
        {&Bridge_Scheme_Inputs::post_tensioned, "mit nachträglichem Verbund", BRIDGE_PRESTRESS_SUBSEQUENT,
         "Vorsp.m.ntr.Verbund %d", false},
        {&Bridge_Scheme_Inputs::unbonded, "ohne Verbund", BRIDGE_PRESTRESS_UNBONDED, "Vorsp. ohne Verbund %d", true},
        {&Bridge_Scheme_Inputs::external, "Extern", BRIDGE_PRESTRESS_EXTERNAL, "Vorspannung extern %d", true},
    };
    // A first pass finds out whether a kind applies, since the action has to exist before the
    // folders. Both passes must use the same condition. With bonded and external on and 2 items,
    // BLOCK_EC gives two folders with four load cases and BLOCK_DIN1072 one folder with two.
    bool any = false;
    for (const Kind &k : kinds)
        if (in.*k.on && (variant == BLOCK_EC || !k.ec_only))
            any = true;
    if (!any)
        return;
    Action_Record *a = b.Action("Vorspannung", ACTION_PRESTRESS, PSI_SETTLEMENT);
    for (const Kind &k : kinds) {
        // The parentheses matter: the negation binds tighter than the member pointer operator.
        if (!(in.*k.on) || (variant != BLOCK_EC && k.ec_only))
            continue;
        Load_Case_Folder_Record *f = b.Folder(k.folder, k.type, a);
        for (int i = 1; i <= prestress_items; i++)
            b.Load_Case_Format(k.load_case, i, 0, a, f);
    }
}

void Build_Settlement_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in, int axes)
{
    if (!(in.probable || in.possible || in.bearing_change))
        return;
    Action_Record *a = b.Action("Stützensenkung", ACTION_VARIABLE, PSI_SETTLEMENT);
    // The byte 0xA3 before "s" is the program fonts' sign of a difference.
    struct Kind {
        // Here the switch is copied from the inputs, so the table is built anew on each call and
        // cannot be static as in the prestress block.
        int on;
        const char *folder;
        int type;
        const char *load_case;
    } kinds[] = {
        {in.probable, "wahrsch. Stützensenkung", BRIDGE_PROBABLE_SETTLEMENT, "wahrsch. ús (Achse %d)"},
        {in.possible, "mögliche Stützensenkung", BRIDGE_POSSIBLE_SETTLEMENT, "mögliche ús (Achse %d)"},
        {in.bearing_change, "Lagerwechsel", BRIDGE_BEARING_CHANGE, "Lagerwechsel (Achse %d)"},
    };
    for (const Kind &k : kinds) {
        if (!k.on)
            continue;
        Load_Case_Folder_Record *f = b.Folder(k.folder, k.type, a);
        // One load case per bearing axis for each kind switched on: 3 axes with two kinds give 6.
        // With 0 axes the folders are made but stay empty.
        for (int i = 1; i <= axes; i++)
            b.Load_Case_Format(k.load_case, i, 0, a, f);
    }
}

void Build_Temperature_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in)
{
    if (!in.temperature)
        return;
    Action_Record *a = b.Action("Temperaturlasten", ACTION_VARIABLE, PSI_TEMPERATURE);
    // One switch makes both folders. The two signs in a folder are marked as alternatives, as they
    // are opposite cases of one load.
    Load_Case_Folder_Record *f = b.Folder("gleichmäßige Temperatur", BRIDGE_UNIFORM_TEMPERATURE, a);
    b.Load_Case("Temperatur T+", a, f, GROUP_ALTERNATIVE);
    b.Load_Case("Temperatur T-", a, f, GROUP_ALTERNATIVE);
    f = b.Folder("ungleichmäßige Temperatur", BRIDGE_NONUNIFORM_TEMPERATURE, a);
    b.Load_Case("Temperatur úT+", a, f, GROUP_ALTERNATIVE);
    b.Load_Case("Temperatur úT-", a, f, GROUP_ALTERNATIVE);
}

void Build_Wind_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in)
{
    if (!in.wind)
        return;
    Action_Record *a = b.Action("Windlasten", ACTION_VARIABLE, PSI_WIND);
    Load_Case_Folder_Record *f = b.Folder("alternative Windlasten", BRIDGE_WIND, a);
    b.Load_Case("Wind von links", a, f, GROUP_ALTERNATIVE);
    b.Load_Case("Wind von rechts", a, f, GROUP_ALTERNATIVE);
}

void Build_Accidental_Block(Scheme_Build &b, int earthquakes, int specials)
{
    // The counts themselves are the switches here, unlike the prestress block: a count of 0 leaves
    // out its folder, and two zeros leave out the action.
    if (earthquakes <= 0 && specials <= 0)
        return;
    Action_Record *a = b.Action("außergewöhnliche Lasten", ACTION_ACCIDENTAL, PSI_OTHER);
    if (earthquakes > 0) {
        Load_Case_Folder_Record *f = b.Folder("Lasten aus Erdbeben", BRIDGE_EARTHQUAKE, a);
        for (int i = 1; i <= earthquakes; i++)
            b.Load_Case_Format("Erdbeben (%d)", i, 0, a, f);
    }
    if (specials > 0) {
        Load_Case_Folder_Record *f = b.Folder("Sonderlasten", BRIDGE_SPECIAL, a);
        for (int i = 1; i <= specials; i++)
            b.Load_Case_Format("Sonderlast (%d)", i, 0, a, f);
    }
}

Bridge_Scheme_Inputs Road_Rail_Start_Inputs()
{
    // The braces set everything not named below to 0, so G3, earth pressure, wind, footway,
    // earthquakes and special loads start switched off or without items.
    Bridge_Scheme_Inputs in{};
    in.girders = 1, in.axes = 3, in.spans = 2, in.lanes = 2;
    // Entries 10 to 12 of the second and third tables stay 0.
    std::fill(std::begin(in.positions_a), std::end(in.positions_a), 20.0);
    std::fill(in.positions_b, in.positions_b + BRIDGE_SCHEME_MAX_LANES, 20.0);
    std::fill(in.positions_c, in.positions_c + BRIDGE_SCHEME_MAX_LANES, 20.0);
    in.g1 = 1, in.g2 = 1;
    in.post_tensioned = 1;
    in.probable = 1;
    in.temperature = 1;
    in.prestress_count = 1;
    return in;
}

void Finish_Build() { Wizard_Build_End(BRIDGE_DISPLAY_NORM); }

void Build_Footway_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in, Action_Record *traffic, int spans)
{
    if (!in.footway)
        return;
    // The folder joins the caller's traffic action instead of opening one of its own. Each span
    // gets a left and a right load case, so 2 spans give 4.
    Load_Case_Folder_Record *f = b.Folder("Gehwegflächenlasten (5.0 kN/m2)", BRIDGE_FOOTWAY, traffic);
    for (int s = 1; s <= spans; s++) {
        b.Load_Case_Format("Gehweg (Feld %d, links)", s, 0, traffic, f);
        b.Load_Case_Format("Gehweg (Feld %d, rechts)", s, 0, traffic, f);
    }
}

}  // namespace bridge_schemes

namespace bridge_schemes {

namespace {
enum { FONT_NORMAL = 0x1000, FONT_HEADING = 0x11000 };
}

// The check boxes take the address of their enabled flag, and they all share this one. It must
// stay nonzero: a write to it would reach every box on the pages.
int Always_Enabled = 1;

void Page_Heading(int view, int x, int y, const char *text)
{
    View_Add_Text(view, x, y, text, FONT_HEADING, BLACK_CI, 0);
}

void Page_Label(int view, int x, int y, const char *text) { View_Add_Text(view, x, y, text, FONT_NORMAL, BLACK_CI, 0); }

void Page_Count(int view, int x, int y, double *count, const char *format, const char *name, double limit, int *enabled)
{
    // The view and the range rule get the same count address, so limit applies to the field just
    // added. Callers pass the limit that Hold_Counts uses for that count.
    View_Add_Float_Edit(view, x, y, count, format, FONT_NORMAL, BLACK_CI, enabled);
    Wizard_Count_Range(count, name, limit);
}

void Page_Count_Row(int view, int y, const char *label, int field_x, double *count, const char *format, double limit,
                    int *enabled)
{
    // The label doubles as the name given to the range rule.
    Page_Label(view, 10, y, label);
    Page_Count(view, field_x, y, count, format, label, limit, enabled);
}

void Page_Box(int view, int y, const char *label, int *value)
{
    View_Add_Checkbox(view, 30, y, label, FONT_NORMAL, BLACK_CI, value, &Always_Enabled);
}

void Page_Boxes(int view, int y, const Page_Box_Item *boxes, int count)
{
    for (int i = 0; i < count; i++)
        Page_Box(view, y + 18 * i, boxes[i].label, boxes[i].value);
}

bool Page_Start(int view, int first, Bridge_Scheme_Inputs &in, Page_State &state, bool rebuild)
{
    // Holding comes first, since the comparison needs the final values. A changed count forces a
    // rebuild by itself: if 9 lanes are shown and 12 is typed, the hold brings it back to 9, which
    // equals the stored state, yet the field has to be drawn again.
    const bool held = Hold_Counts(in);
    const int shown = in.bonded || in.post_tensioned ? 1 : 0;
    if (!first && !rebuild && !held && in.lanes == state.lanes && shown == state.prestress_shown)
        return false;
    // On the first call the view is still empty and is neither cleared here nor finished in
    // Page_Closing_Counts. Both ends must keep to this same test of first.
    if (!first)
        View_Clear(view);
    state.lanes = static_cast<int>(in.lanes);
    state.prestress_shown = shown;
    return true;
}

void Page_Basic_Counts(int view, Bridge_Scheme_Inputs &in)
{
    Page_Heading(view, 10, 25, "Basiskennwerte der Brücke");
    Page_Count_Row(view, 46, "Anzahl Hauptträger", 140, &in.girders, "%2.0f", BRIDGE_SCHEME_MAX_COUNT);
    Page_Count_Row(view, 64, "Anzahl Lagerachsen", 140, &in.axes, "%2.0f", BRIDGE_SCHEME_MAX_COUNT);
    Page_Count_Row(view, 82, "Anzahl Felder", 140, &in.spans, "%2.0f", BRIDGE_SCHEME_MAX_COUNT);
}

// Draws the last rows of a page and moves y down by 18 for each optional row present, so the
// special count closes up. From y = 369 without prestress and earthquakes it lies at 369, with
// both at 405.
void Page_Closing_Counts(int view, int first, int y, Bridge_Scheme_Inputs &in, int *prestress_shown, bool earthquakes)
{
    if (*prestress_shown) {
        // The state field also serves as the enabled flag of the edit field, which is why a
        // pointer is passed in rather than a value.
        Page_Count_Row(view, y, "Anzahl Vorspannungslastfälle", 199, &in.prestress_count, "%2.0f",
                       BRIDGE_SCHEME_MAX_COUNT, prestress_shown);
        y += 18;
    }
    if (earthquakes) {
        Page_Count_Row(view, y, "Anzahl Erdbebenlastfälle", 199, &in.earthquake_count, "%2.0f",
                       BRIDGE_SCHEME_MAX_COUNT);
        y += 18;
    }
    Page_Count_Row(view, y, "Anzahl Sonderlastfälle", 199, &in.special_count, "%2.0f", BRIDGE_SCHEME_MAX_COUNT);
    if (!first)
        View_Finish(view);
}

}  // namespace bridge_schemes
