// The wizard's load scheme "Stahlbau nach DIN 18800" (actions/wizard/scheme_steel.h).
#include "actions/wizard/scheme_steel.h"

#include <string>

#include "actions/wizard/wizard.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

// Keeps the inputs of one load scheme, draws its input page into a wizard view and turns the
// counts into actions, folders and load cases. The fields are bound to members of Steel_Inputs, so
// the page callback and the builder share the typed values, and both clamp them before use. The
// runway count decides how many rows the page has; built_runways remembers the count last drawn,
// so an event that leaves it alone causes no rebuild. The builder appends its records in a fixed
// order, which also fixes their numbers and letters.
Steel_Scheme_Inputs Steel_Inputs;

namespace {

// -1 is a count no clamped input can take, so it stands for a page not built yet.
int built_runways = -1;
int always = 1;

enum { HEADING = 0x11000, NORMAL = 0x1000 };

// Every count clamped to what it indexes; true when one of them changed.
bool Clamp_Inputs()
{
    Steel_Scheme_Inputs &in = Steel_Inputs;
    bool changed = false;
    // The |= evaluates its right side each time, so the remaining counts are still clamped after
    // one has changed; a short-circuiting || would skip them.
    auto clamp = [&](double *v, int limit) { changed |= Wizard_Count_Changed(v, limit); };
    for (double *v : {&in.permanent, &in.traffic, &in.roof, &in.snow, &in.wind, &in.temperature, &in.settlement,
                      &in.special, &in.imperfections})
        clamp(v, WIZARD_COUNT_LIMIT);
    clamp(&in.runways, STEEL_RUNWAYS);
    // All twelve entries are clamped, not just those of the runways shown, so a row that appears
    // when the runway count grows already holds a usable count.
    for (int r = 1; r <= STEEL_RUNWAYS; ++r)
        clamp(&in.positions[r], WIZARD_COUNT_LIMIT);
    return changed;
}

// Draws from the inputs as they stand: the caller must have clamped them, as the runway count
// indexes positions, and the view must be empty, as nothing is cleared here.
void Add_Page(int view)
{
    Steel_Scheme_Inputs &in = Steel_Inputs;
    const int black = BLACK_CI;
    const int blue = Nearest_Color_Index(0, 0, 220);
    const int red = Nearest_Color_Index(220, 0, 0);
    auto text = [&](int x, int y, const char *t, int font, int colour) {
        View_Add_Text(view, x, y, t, font, colour, 0);
    };

    Wizard_Add_Count_Intro(view);
    text(60, 66, "ständige Lasten", HEADING, black);
    Wizard_Add_Count_Field(view, 66, &in.permanent, "ständige Lasten");
    text(60, 89, "allgemeine additive Verkehrslasten", HEADING, blue);
    Wizard_Add_Count_Field(view, 89, &in.traffic, "allgemeine additive Verkehrslasten");
    text(16, 112, "Anzahl unabhängiger Krahnbahnen", NORMAL, blue);
    // Two digits: the twelve runways of the table must show.
    View_Add_Float_Edit(view, 230, 112, &in.runways, "%2.0f", NORMAL, black, &always);
    Wizard_Count_Range(&in.runways, "Anzahl unabhängiger Kranbahnen", STEEL_RUNWAYS);
    const int runways = static_cast<int>(in.runways);
    for (int r = 1; r <= runways; ++r) {
        const int y = 133 + 18 * (r - 1);
        const std::string label = Wizard_Format("alternative Stellungen Kranbahn %d", r);
        Wizard_Add_Count_Field(view, y, &in.positions[r], label.c_str());
        text(60, y, label.c_str(), HEADING, blue);
    }
    // The rows below the runways hang on this base. With 2 runways it is 115 + 36 = 151, so the
    // roof row lies at 172, 21 below the last runway row (133 + 18 = 151); with none the roof row
    // lies at 136.
    const int lr = 115 + 18 * runways;
    struct Row {
        int dy;
        const char *label;
        int colour;
        double *count;
        int box_x;
        int *box;
    };
    // A null box means the row has no "alternativ" switch. Sonderlasten need none, because the
    // builder opens a letter group for them whenever their count is above 0.
    const Row rows[] = {
        {21, "Dachlasten", blue, &in.roof, 155, &in.altRoof},
        {39, "Schneelasten", blue, &in.snow, 170, &in.altSnow},
        {57, "Windlasten", blue, &in.wind, 155, &in.altWind},
        {75, "Temperaturlasten", blue, &in.temperature, 0, nullptr},
        {93, "Baugrundsetzungen", blue, &in.settlement, 0, nullptr},
        {111, "Sonderlasten", red, &in.special, 0, nullptr},
    };
    for (const Row &r : rows) {
        text(60, lr + r.dy, r.label, HEADING, r.colour);
        Wizard_Add_Count_Field(view, lr + r.dy, r.count, r.label);
        if (r.box)
            Wizard_Add_Alternative_Box(view, r.box_x, lr + r.dy, r.box);
    }
    if (Imperfections_Offered() && !No_New_Imperfections()) {
        View_Add_Line(view, 10, lr + 123, 270, lr + 123, black);
        text(60, lr + 141, "Imperfektionen", HEADING, black);
        Wizard_Add_Count_Field(view, lr + 141, &in.imperfections, "Imperfektionen");
    }
}

}  // namespace

void Page_Scheme_Steel_DIN18800(int view, int first)
{
    const bool clamped = Clamp_Inputs();
    const int runways = static_cast<int>(Steel_Inputs.runways);
    if (!first) {
        // A clamped value forces a rebuild even when the runway count is the same, so that the
        // page shows the corrected number. Otherwise only a new runway count matters, for example
        // 2 becoming 3, which adds a row and moves all the rows below it.
        if (!clamped && runways == built_runways)
            return;
        View_Clear(view);
    }
    built_runways = runways;
    Add_Page(view);
    // On the first call the wizard finishes the view itself, after activating its sheet.
    if (!first)
        View_Finish(view);
}

void Build_Scheme_Steel_DIN18800()
{
    Steel_Scheme_Inputs &in = Steel_Inputs;
    Clamp_Inputs();
    Wizard_Build_Start();
    // Must apply the same conditions as the group calls below, since the check covers only the
    // groups counted here. Roof 3 with its flag set, snow 2 without, wind 0 and special 1 give 1 +
    // 0 + 0 + 1 = 2. The runways do not count: their alternatives are held together by a folder,
    // not a letter.
    const int groups =
        (in.roof > 0 && in.altRoof) + (in.snow > 0 && in.altSnow) + (in.wind > 0 && in.altWind) + (in.special > 0);
    if (!Wizard_Groups_Fit(groups))
        return;
    Wizard_Plain_Step(static_cast<int>(in.permanent), "ständige Lasten", ACTION_PERMANENT, PSI_DWELLINGS,
                      "Eigengewicht (%d)", 0);
    Wizard_Plain_Step(static_cast<int>(in.traffic), "allg. Verkehrslasten", ACTION_VARIABLE, PSI_STORAGE,
                      "Verkehr (%d)", 0);
    const int runways = static_cast<int>(in.runways);
    // A runway without positions is skipped but keeps its number: positions 0 and 4 give only
    // "Kranbahn 2", with load cases "Kranbahn (2/1)" to "Kranbahn (2/4)". The returned pointers
    // need no check, because after a failed constructor the later steps create nothing.
    for (int r = 1; r <= runways; ++r) {
        const int n = static_cast<int>(in.positions[r]);
        if (n <= 0)
            continue;
        Action_Record *a = Wizard_New_Action(Wizard_Format("Kranbahn %d", r).c_str(), ACTION_VARIABLE, PSI_OTHER);
        Load_Case_Folder_Record *f = Wizard_New_Folder(a, Wizard_Format("alt. Stellungen Kranbahn %d", r).c_str(),
                                                       FOLDER_ALTERNATIVE, 0, nullptr);
        for (int k = 1; k <= n; ++k)
            Wizard_New_Load_Case(a, f, Wizard_Format("Kranbahn (%d/%d)", r, k).c_str(), 0);
    }
    // Gives the next free letter, or 0 for load cases that add up. Letters go to the groups really
    // opened: without a roof group, the snow group becomes the first. Each call must therefore
    // come just before the step that uses its letter.
    auto group = [&](double count, int flag, const char *name) {
        return count > 0 && flag ? Wizard_Open_Group(name) : 0;
    };
    int letter = group(in.roof, in.altRoof, "unterschiedliche Dachlast-Stellungen");
    Wizard_Plain_Step(static_cast<int>(in.roof), "Dachlasten", ACTION_VARIABLE, PSI_ROOFS, "Dachlast (%d)", letter);
    letter = group(in.snow, in.altSnow, "unterschiedliche Schneefelder");
    Wizard_Plain_Step(static_cast<int>(in.snow), "Schneelasten", ACTION_VARIABLE, PSI_SNOW, "Schneelast (%d)", letter);
    letter = group(in.wind, in.altWind, "unterschiedliche Windrichtungen");
    Wizard_Plain_Step(static_cast<int>(in.wind), "Windlasten", ACTION_VARIABLE, PSI_WIND, "Windlast (%d)", letter);
    Wizard_Plain_Step(static_cast<int>(in.temperature), "Temperatur", ACTION_VARIABLE, PSI_TEMPERATURE,
                      "Temperatur (%d)", 0);
    Wizard_Plain_Step(static_cast<int>(in.settlement), "Baugrundsetzungen", ACTION_VARIABLE, PSI_SETTLEMENT,
                      "Baugrundsetzung (%d)", 0);
    letter = group(in.special, 1, "unterschiedliche Sonderlasten");
    Wizard_Plain_Step(static_cast<int>(in.special), "Sonderlasten", ACTION_ACCIDENTAL, PSI_OTHER, "Sonderlast (%d)",
                      letter);
    for (int k = 1; k <= static_cast<int>(in.imperfections); ++k)
        Wizard_New_Imperfection(Wizard_Format("Imperfektion (%d)", k).c_str());
    Wizard_Build_End(2);
}

void Reset_Scheme_Steel()
{
    Steel_Inputs = Steel_Scheme_Inputs{};
    // Runways 10 to 12 keep 0 positions from the line above. Ten runways with untouched positions
    // thus build nine actions with 90 load cases, and nothing for the tenth.
    for (int r = 1; r <= 9; ++r)
        Steel_Inputs.positions[r] = 10;
    Steel_Inputs.altRoof = Steel_Inputs.altSnow = Steel_Inputs.altWind = 1;
    built_runways = -1;
}

namespace {
// Its constructor runs during static initialization, so the start values are in place without a
// call from elsewhere.
struct Start_Values {
    Start_Values() { Reset_Scheme_Steel(); }
} start_values;
}  // namespace

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Scheme_Steel);
