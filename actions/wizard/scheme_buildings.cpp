// The wizard's load scheme "DIN 1055-100 / Eurocode" (actions/wizard/scheme_buildings.h).
#include "actions/wizard/scheme_buildings.h"

#include <string>

#include "actions/wizard/wizard.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

// Turns typed counts of load cases per kind of load into the wizard's actions, folders and load
// cases for buildings. The page binds its fields and boxes straight to this one input set, and the
// builder later reads the same set, so no values are copied in between. Both hold the counts at
// their limits first, because the lane counts serve as loop bounds over fixed lane tables. The
// page is laid out again when a lane count changes, since each lane adds a row and moves
// everything below it.
Building_Scheme_Inputs Building_Inputs;

namespace {

int built_lanes30 = -1, built_lanes160 = -1;
// The lane count fields take an enabling flag by address; static storage keeps that address valid
// after Add_Page returns.
int always = 1;

enum { HEADING = 0x11000, NORMAL = 0x1000 };

// Every count clamped to what it indexes; true when one of them changed.
bool Clamp_Inputs()
{
    Building_Scheme_Inputs &in = Building_Inputs;
    bool changed = false;
    // The |= evaluates its right side even when changed is already true, so one held count does
    // not stop the later ones from being held.
    auto clamp = [&](double *v, int limit) { changed |= Wizard_Count_Changed(v, limit); };
    for (int i = 0; i < BUILDING_COUNTS; ++i)
        clamp(&in.count[i], WIZARD_COUNT_LIMIT);
    // Must come before any loop over lanes: at the limit of 9 the highest index is lane30[9], the
    // last element of an array of 10.
    clamp(&in.lanes30, BUILDING_LANES_30);
    clamp(&in.lanes160, BUILDING_LANES_160);
    // Goes through the whole table, not just the lanes in use, so a lane that appears later
    // already has a held count.
    for (int l = 1; l <= BUILDING_LANES_30; ++l)
        clamp(&in.lane30[l], WIZARD_COUNT_LIMIT);
    for (int l = 1; l <= BUILDING_LANES_160; ++l)
        clamp(&in.lane160[l], WIZARD_COUNT_LIMIT);
    return changed;
}

void Add_Page(int view)
{
    // Expects held inputs: the lane loops below index the tables with the lane counts and check
    // nothing themselves.
    Building_Scheme_Inputs &in = Building_Inputs;
    const int black = BLACK_CI;
    const int blue = Nearest_Color_Index(0, 0, 220);
    const int green = Nearest_Color_Index(0, 170, 0);
    const int red = Nearest_Color_Index(220, 0, 0);
    auto text = [&](int x, int y, const char *t, int font, int colour) {
        View_Add_Text(view, x, y, t, font, colour, 0);
    };

    Wizard_Add_Count_Intro(view);
    text(60, 66, "ständige Lasten", HEADING, black);
    Wizard_Add_Count_Field(view, 66, &in.count[BUILDING_PERMANENT], "ständige Lasten");
    text(60, 89, "veränderliche Nutzlasten", HEADING, blue);
    static const char *const imposed[] = {"Wohn-, Büroräume", "Versammlungs-, Verkaufsräume", "Lagerräume"};
    // Row i belongs to count BUILDING_DWELLINGS + i, so the labels must keep the order of the
    // enum; the rows stand at y 107, 125 and 143.
    for (int i = 0; i < 3; ++i) {
        text(60, 107 + 18 * i, imposed[i], NORMAL, blue);
        Wizard_Add_Count_Field(view, 107 + 18 * i, &in.count[BUILDING_DWELLINGS + i], imposed[i]);
    }
    text(60, 166, "veränderliche Verkehrslasten", HEADING, blue);
    text(60, 184, "Fahrzeuge bis 30 kN", NORMAL, blue);
    text(223, 184, "Spuren", NORMAL, blue);
    View_Add_Float_Edit(view, 200, 184, &in.lanes30, "%1.0f", NORMAL, black, &always);
    Wizard_Count_Range(&in.lanes30, "Spuren (Fahrzeuge bis 30 kN)", BUILDING_LANES_30);
    // The cast drops the fraction: a typed 2.7 gives two lane rows.
    const int lanes30 = static_cast<int>(in.lanes30), lanes160 = static_cast<int>(in.lanes160);
    for (int l = 1; l <= lanes30; ++l) {
        const int y = 202 + 18 * (l - 1);
        const std::string lane = Wizard_Format("- Spur %d", l);
        Wizard_Add_Count_Field(view, y, &in.lane30[l], ("Fahrzeuge bis 30 kN, Spur " + std::to_string(l)).c_str());
        text(60, y, lane.c_str(), NORMAL, blue);
        Wizard_Add_Alternative_Box(view, 140, y, &in.alt30[l]);
    }
    // The second vehicle block starts below the last 30 kN lane: two lanes fill y 202 and 220 and
    // put it at 238; without lanes it takes 202 itself.
    const int y160 = 202 + 18 * lanes30;
    text(60, y160, "Fahrzeuge bis 160 kN", NORMAL, blue);
    text(223, y160, "Spuren", NORMAL, blue);
    // Two digits: the twelve lanes of the table must show.
    View_Add_Float_Edit(view, 200, y160, &in.lanes160, "%2.0f", NORMAL, black, &always);
    Wizard_Count_Range(&in.lanes160, "Spuren (Fahrzeuge bis 160 kN)", BUILDING_LANES_160);
    for (int l = 1; l <= lanes160; ++l) {
        const int y = y160 + 18 * l;
        const std::string lane = Wizard_Format("- Spur %d", l);
        Wizard_Add_Count_Field(view, y, &in.lane160[l], ("Fahrzeuge bis 160 kN, Spur " + std::to_string(l)).c_str());
        text(60, y, lane.c_str(), NORMAL, blue);
        Wizard_Add_Alternative_Box(view, 140, y, &in.alt160[l]);
    }
    // Base of all remaining rows, one row below the last 160 kN lane. With two 30 kN lanes and one
    // 160 kN lane, y160 is 238 and b is 274, so the roof row (dy 3) stands at 277.
    const int b = y160 + 18 + 18 * lanes160;
    struct Row {
        int dy;
        const char *label;
        int font;
        int colour;
        int count;
        int box_x;
        int *box;
    };
    // Each dy is an offset from b. A count of -1 marks a heading without a field, and a null box
    // marks a kind without the choice to act alternatively.
    const Row rows[] = {
        {3, "Dachlasten", NORMAL, blue, BUILDING_ROOF, 155, &in.altRoof},
        {26, "Schneelasten", HEADING, blue, BUILDING_SNOW, 170, &in.altSnow},
        {44, "Windlasten", HEADING, blue, BUILDING_WIND, 155, &in.altWind},
        {62, "Temperaturlasten", HEADING, blue, BUILDING_TEMPERATURE, 0, nullptr},
        {80, "Baugrundsetzungen", HEADING, blue, BUILDING_SETTLEMENT, 0, nullptr},
        {98, "sonstige veränderliche Lasten", HEADING, blue, BUILDING_OTHER, 0, nullptr},
        {121, "Flüssigkeitsdruck / Maschinenlasten", HEADING, black, BUILDING_LIQUID, 0, nullptr},
        {144, "Zwangslasten", HEADING, green, -1, 0, nullptr},
        {162, "Temperaturlasten", NORMAL, green, BUILDING_CONSTRAINT_TEMPERATURE, 0, nullptr},
        {180, "Baugrundsetzungen", NORMAL, green, BUILDING_CONSTRAINT_SETTLEMENT, 0, nullptr},
        {198, "sonstige Zwangslasten", NORMAL, green, BUILDING_CONSTRAINT_OTHER, 0, nullptr},
        {221, "Vorspannungslastfälle", HEADING, black, BUILDING_PRESTRESS, 0, nullptr},
        {244, "Sonderlasten", HEADING, red, BUILDING_ACCIDENTAL, 0, nullptr},
        {267, "Erdbeben", HEADING, red, BUILDING_EARTHQUAKE, 0, nullptr},
    };
    for (const Row &r : rows) {
        text(60, b + r.dy, r.label, r.font, r.colour);
        // Keeps the -1 of the "Zwangslasten" heading from being used as an index.
        if (r.count >= 0)
            Wizard_Add_Count_Field(view, b + r.dy, &in.count[r.count], r.label);
        if (r.box)
            Wizard_Add_Alternative_Box(view, r.box_x, b + r.dy, r.box);
    }
    if (Imperfections_Offered() && !No_New_Imperfections()) {
        View_Add_Line(view, 10, b + 279, 270, b + 279, black);
        text(60, b + 297, "Imperfektionen", HEADING, black);
        Wizard_Add_Count_Field(view, b + 297, &in.count[BUILDING_IMPERFECTIONS], "Imperfektionen");
    }
}

// A vehicle action with a folder per lane and the lane's positions.
void Lane_Step(int lanes, const double *lane, const int *alt, const char *action, int category, const char *format)
{
    // Without lanes not even the action is created. A lane with 0 positions, however, still gets
    // its folder below.
    if (lanes <= 0)
        return;
    Action_Record *a = Wizard_New_Action(action, ACTION_VARIABLE, category);
    for (int l = 1; l <= lanes; ++l) {
        // The lane's switch decides in the folder, not in the load cases, whether its positions
        // exclude each other or add up.
        Load_Case_Folder_Record *f = Wizard_New_Folder(a, Wizard_Format("Spur %d", l).c_str(),
                                                       alt[l] ? FOLDER_ALTERNATIVE : FOLDER_ADDITIVE, 0, nullptr);
        const int n = static_cast<int>(lane[l]);
        // The names carry lane and position: the third position in lane 2 becomes "30 kN Fahrzeug
        // (2/3)".
        for (int k = 1; k <= n; ++k)
            Wizard_New_Load_Case(a, f, Wizard_Format(format, l, k).c_str(), 0);
    }
}

}  // namespace

void Page_Scheme_Buildings(int view, int first)
{
    // Runs before the lane counts are read, so the comparison and the layout both see held values.
    const bool clamped = Clamp_Inputs();
    const int lanes30 = static_cast<int>(Building_Inputs.lanes30);
    const int lanes160 = static_cast<int>(Building_Inputs.lanes160);
    if (!first) {
        // Other counts need no new layout, as their fields do not move. A held count does, so that
        // its field shows the new value; going from 2 to 3 lanes does because of the extra row.
        if (!clamped && lanes30 == built_lanes30 && lanes160 == built_lanes160)
            return;
        View_Clear(view);
    }
    // Remembered on each build, so the next step with unchanged lane counts returns early.
    built_lanes30 = lanes30;
    built_lanes160 = lanes160;
    Add_Page(view);
    if (!first)
        View_Finish(view);
}

void Build_Scheme_Buildings()
{
    Building_Scheme_Inputs &in = Building_Inputs;
    // Holds the counts again, so the builder does not depend on a page step having run since the
    // last input.
    Clamp_Inputs();
    auto n = [&](int i) { return static_cast<int>(in.count[i]); };
    Wizard_Build_Start();
    // Number of letter groups the steps below will open; each term must match the condition of its
    // group() call. Two roof loads with altRoof set, four wind loads without altWind and one
    // earthquake load give 2.
    const int groups = (n(BUILDING_ROOF) > 0 && in.altRoof) + (n(BUILDING_SNOW) > 0 && in.altSnow) +
                       (n(BUILDING_WIND) > 0 && in.altWind) + (n(BUILDING_ACCIDENTAL) > 0) +
                       (n(BUILDING_EARTHQUAKE) > 0);
    // Asked before the first action is created, so a refusal does not leave part of the scheme's
    // actions behind.
    if (!Wizard_Groups_Fit(groups))
        return;
    Wizard_Plain_Step(n(BUILDING_PERMANENT), "ständige Lasten", ACTION_PERMANENT, PSI_DWELLINGS, "Eigengewicht (%d)",
                      0);
    // Here i is the count's index, the action's category and the number in the names at once, so
    // renumbering the enum would change all three. Three load cases of kind 2 are named
    // "Nutzlasten (2/1)" to "Nutzlasten (2/3)".
    for (int i = 1; i <= 3; ++i) {
        if (n(i) <= 0)
            continue;
        Action_Record *a = Wizard_New_Action(Wizard_Format("Nutzlasten (%d) ", i).c_str(), ACTION_VARIABLE, i);
        for (int k = 1; k <= n(i); ++k)
            Wizard_New_Load_Case(a, nullptr, Wizard_Format("Nutzlasten (%d/%d)", i, k).c_str(), 0);
    }
    Lane_Step(static_cast<int>(in.lanes30), in.lane30, in.alt30, "Verkehr 30 kN Fahrzeuge", PSI_VEHICLES_30,
              "30 kN Fahrzeug (%d/%d)");
    Lane_Step(static_cast<int>(in.lanes160), in.lane160, in.alt160, "Verkehr 160 kN Fahrzeuge", PSI_VEHICLES_160,
              "160 kN Fahrzeug (%d/%d)");
    // A kind of load that acts alternatively opens its letter group only when
    // it has load cases.
    auto group = [&](int count, int flag, const char *name) { return count > 0 && flag ? Wizard_Open_Group(name) : 0; };
    // The group has to be opened first, because the step hands its letter to the load cases. The
    // letter is 0 when the kind has no load cases or its switch is off.
    int letter = group(n(BUILDING_ROOF), in.altRoof, "Dachlast-Stellungen");
    Wizard_Plain_Step(n(BUILDING_ROOF), "Dachlasten", ACTION_VARIABLE, PSI_ROOFS, "Dachlast (%d)", letter);
    letter = group(n(BUILDING_SNOW), in.altSnow, "unterschiedliche Schneefelder");
    Wizard_Plain_Step(n(BUILDING_SNOW), "Schneelasten", ACTION_VARIABLE, PSI_SNOW, "Schneelast (%d)", letter);
    letter = group(n(BUILDING_WIND), in.altWind, "unterschiedliche Windrichtungen");
    Wizard_Plain_Step(n(BUILDING_WIND), "Windlasten", ACTION_VARIABLE, PSI_WIND, "Windlast (%d)", letter);
    // The kinds from here to prestress have no alternative switch and pass 0, the same value
    // group() gives when it opens nothing.
    Wizard_Plain_Step(n(BUILDING_TEMPERATURE), "Temperaturlasten", ACTION_VARIABLE, PSI_TEMPERATURE, "Temperatur (%d)",
                      0);
    Wizard_Plain_Step(n(BUILDING_SETTLEMENT), "Baugrundsetzungen", ACTION_VARIABLE, PSI_SETTLEMENT, "Setzung (%d)", 0);
    Wizard_Plain_Step(n(BUILDING_OTHER), "Sonst. veränderl. Lasten", ACTION_VARIABLE, PSI_OTHER, "Sonstige (%d)", 0);
    Wizard_Plain_Step(n(BUILDING_LIQUID), "Flüssigkeit, Maschinen", ACTION_LIQUID_OR_MACHINE, PSI_DWELLINGS,
                      "Flüssigkeit (%d)", 0);
    // The asterisk tells the constraint load cases from the variable ones: "Temperatur* (1)"
    // beside "Temperatur (1)".
    Wizard_Plain_Step(n(BUILDING_CONSTRAINT_TEMPERATURE), "Temperatur (Zwang)", ACTION_CONSTRAINT, PSI_TEMPERATURE,
                      "Temperatur* (%d)", 0);
    Wizard_Plain_Step(n(BUILDING_CONSTRAINT_SETTLEMENT), "Setzungen (Zwang)", ACTION_CONSTRAINT, PSI_SETTLEMENT,
                      "Setzung* (%d)", 0);
    Wizard_Plain_Step(n(BUILDING_CONSTRAINT_OTHER), "Sonstige Zwangslasten", ACTION_CONSTRAINT, PSI_OTHER,
                      "Sonstige* (%d)", 0);
    Wizard_Plain_Step(n(BUILDING_PRESTRESS), "Vorspannung", ACTION_PRESTRESS, PSI_DWELLINGS, "Vorspannung (%d)", 0);
    // Special and earthquake loads have no switch on the page: the fixed 1 opens their group
    // whenever they have load cases, as the sum for Wizard_Groups_Fit assumes.
    letter = group(n(BUILDING_ACCIDENTAL), 1, "unterschiedliche Sonderlasten");
    Wizard_Plain_Step(n(BUILDING_ACCIDENTAL), "Sonderlasten", ACTION_ACCIDENTAL, PSI_DWELLINGS, "Sonderlast (%d)",
                      letter);
    letter = group(n(BUILDING_EARTHQUAKE), 1, "unterschiedliche Erdbebenlasten");
    Wizard_Plain_Step(n(BUILDING_EARTHQUAKE), "Erdbeben", ACTION_EARTHQUAKE, PSI_DWELLINGS, "Erdbebenlast (%d)",
                      letter);
    for (int k = 1; k <= n(BUILDING_IMPERFECTIONS); ++k)
        Wizard_New_Imperfection(Wizard_Format("Imperfektion (%d)", k).c_str());
    Wizard_Build_End(0);
}

void Reset_Scheme_Buildings()
{
    Building_Inputs = Building_Scheme_Inputs{};
    // One loop serves both tables, so lanes 10 to 12 of alt160 keep the 0 from the line above and
    // start as additive.
    for (int l = 1; l <= BUILDING_LANES_30; ++l)
        Building_Inputs.alt30[l] = Building_Inputs.alt160[l] = 1;
    Building_Inputs.altRoof = Building_Inputs.altSnow = Building_Inputs.altWind = 1;
    // The reset lane counts are 0 and differ from -1, so the next page step builds the page again
    // even with first 0.
    built_lanes30 = built_lanes160 = -1;
}

namespace {
// Its constructor sets the start values during static initialization. It must stay below
// Building_Inputs, since objects within one source file are initialized in the order of their
// definitions.
struct Start_Values {
    Start_Values() { Reset_Scheme_Buildings(); }
} start_values;
}  // namespace

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Scheme_Buildings);
