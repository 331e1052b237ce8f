// The wizard's schemes "Straßenbrücken (DIN 1072)" and "Eisenbahnbrücken
// (DIN 1072)" (actions/wizard/bridge_schemes.h): road lanes with heavy-vehicle
// positions, or tracks with UIC 71, SW/0 and SW/2 positions, on the shared
// blocks of actions/wizard/scheme_build.h.
//
// Module state owned here: the two input sets and their page states.
#include <iterator>

#include "actions/wizard/bridge_schemes.h"
#include "actions/wizard/scheme_build.h"
#include "actions/wizard/wizard.h"
#include "dialog/view.h"
#include "platform/module_reset.h"

using namespace bridge_schemes;

// The page functions pass addresses inside these records to the edit fields and check boxes, and
// the builders read the same records afterwards, so the page and the builder of one scheme must
// name the same record. Road and railway inputs are separate: a lane count typed for one leaves
// the other scheme alone.
Bridge_Scheme_Inputs Road_Bridge_Din1072_Inputs, Rail_Bridge_Din1072_Inputs;

namespace {

// The lane count and prestress row each page was last laid out for, which Page_Start compares with
// the inputs. The unnamed namespace keeps these two apart from the states of the same names in the
// EC file.
Page_State Road_Page, Rail_Page;

void Page_Basics(int view, Bridge_Scheme_Inputs &in, const char *lanes_label)
{
    Page_Basic_Counts(view, in);
    // Row 100 continues the 18 pitch of the rows at 46, 64 and 82 that Page_Basic_Counts places.
    // The limit is the number of table rows, because the lane number becomes an index into the
    // position tables.
    Page_Count_Row(view, 100, lanes_label, 140, &in.lanes, "%2.0f", BRIDGE_SCHEME_MAX_LANES);
}

// The heading and ten check boxes ending 18 above d, then the prestress
// count (while shown) and the special count from d on.
void Page_Load_Kinds(int view, int first, Bridge_Scheme_Inputs &in, Page_State &state, int d)
{
    // Heading and boxes are placed backwards from d. With two road lanes d is 369: the heading
    // lies at 168, the boxes run from 189 to 351, and the counts start at 369. An eleventh box
    // would land exactly on d, so adding one means raising both offsets and the callers' d by 18.
    Page_Heading(view, 10, d - 201, "Folgende Lastarten werden berücksichtigt");
    const Page_Box_Item boxes[] = {
        {"Eigengewicht G1", &in.g1},
        {"Eigengewicht G2", &in.g2},
        {"Eigengewicht G3", &in.g3},
        {"Vorspannung mit sofortigem Verbund", &in.bonded},
        {"Vorspannung mit nachträgl. Verbund", &in.post_tensioned},
        {"wahrscheinliche Stützensenkung", &in.probable},
        {"mögliche Stützensenkung", &in.possible},
        {"Lagerwechsel", &in.bearing_change},
        {"Temperatur", &in.temperature},
        {"Windlasten", &in.wind},
    };
    Page_Boxes(view, d - 180, boxes, static_cast<int>(std::size(boxes)));
    // This call must stay last, since it also finishes the view on a rebuild. False leaves out the
    // earthquake row, in step with the builders here, which pass 0 earthquakes.
    Page_Closing_Counts(view, first, d, in, &state.prestress_shown, false);
}

// The blocks before the traffic: permanent loads with the G1 load cases of
// the scheme, prestress, settlements, temperature and wind.
void Build_Common_Blocks(Scheme_Build &b, const Bridge_Scheme_Inputs &in, const char *girder_format, int girders,
                         const char *single_name)
{
    // A null girder_format selects the one load case called single_name; otherwise there is one
    // load case per girder. The blocks append to the wizard's lists, so the order of these calls
    // is the order of the actions in the structure.
    Build_Permanent_Block(b, in, girder_format, girders, single_name);
    Build_Prestress_Block(b, in, BLOCK_DIN1072, Items_Rounded_Up(in.prestress_count));
    Build_Settlement_Block(b, in, Items_Rounded_Up(in.axes));
    Build_Temperature_Block(b, in);
    Build_Wind_Block(b, in);
}

}  // namespace

void Page_Scheme_Road_Bridges_Din1072(int view, int first)
{
    Bridge_Scheme_Inputs &in = Road_Bridge_Din1072_Inputs;
    // Page_Start also holds the counts in place, so it has to run before the lane count is used as
    // an index below. When it returns false the view is still right and nothing may be added to
    // it.
    if (!Page_Start(view, first, in, Road_Page))
        return;
    Page_Basics(view, in, "Anzahl Spuren");
    const int rows = Items_Rounded_Up(in.lanes);
    for (int i = 1; i <= rows; i++)
        Page_Count_Row(view, 122 + 18 * (i - 1), Wizard_Format("Anzahl SLW-Stellungen in Spur %d", i).c_str(), 235,
                       &in.positions_a[i - 1], "%3.0f", BRIDGE_SCHEME_MAX_POSITIONS);
    // The last lane row lies at 104 + 18 rows, and this d puts the heading 28 below it. With no
    // lanes the heading moves up to 132.
    Page_Load_Kinds(view, first, in, Road_Page, 333 + 18 * rows);
}

void Page_Scheme_Rail_Bridges_Din1072(int view, int first)
{
    Bridge_Scheme_Inputs &in = Rail_Bridge_Din1072_Inputs;
    if (!Page_Start(view, first, in, Rail_Page))
        return;
    Page_Basics(view, in, "Anzahl Gleise");
    const int n = Items_Rounded_Up(in.lanes);
    for (int i = 1; i <= n; i++) {
        // The three groups follow one another with a gap of 28 between the last row of one and the
        // first of the next. For two tracks the UIC71 rows lie at 122 and 140, the SW/0 rows at
        // 168 and 186, the SW/2 rows at 214 and 232, and the heading of the load kinds at 260.
        Page_Count_Row(view, 122 + 18 * (i - 1), Wizard_Format("Anzahl UIC71-Stellungen in Spur %d", i).c_str(), 235,
                       &in.positions_a[i - 1], "%3.0f", BRIDGE_SCHEME_MAX_POSITIONS);
        Page_Count_Row(view, 132 + 18 * n + 18 * (i - 1), Wizard_Format("Anzahl SW/0-Stellungen in Spur %d", i).c_str(),
                       235, &in.positions_b[i - 1], "%3.0f", BRIDGE_SCHEME_MAX_POSITIONS);
        Page_Count_Row(view, 142 + 36 * n + 18 * (i - 1), Wizard_Format("Anzahl SW/2-Stellungen in Spur %d", i).c_str(),
                       235, &in.positions_c[i - 1], "%3.0f", BRIDGE_SCHEME_MAX_POSITIONS);
    }
    Page_Load_Kinds(view, first, in, Rail_Page, 353 + 54 * n);
}

void Build_Scheme_Road_Bridges_Din1072()
{
    Bridge_Scheme_Inputs &in = Road_Bridge_Din1072_Inputs;
    // Held again here so that the loops and the index l - 1 stay within the tables even if the
    // page has not seen the last typed values.
    Hold_Counts(in);
    const int girders = Items_Rounded_Up(in.girders), spans = Items_Rounded_Up(in.spans);
    // Counts are rounded up as on the page, so 1.5 lanes show two position rows and build two main
    // lanes.
    const int lanes = Items_Rounded_Up(in.lanes);
    Scheme_Build b;
    Build_Common_Blocks(b, in, "Eg (HT %d)", girders, nullptr);

    Action_Record *traffic = b.Action("Verkehrslasten", ACTION_VARIABLE, PSI_VEHICLES_160);
    Load_Case_Folder_Record *f = b.Folder("Restflächenlasten (3.0 kN/m2)", BRIDGE_REMAINING_AREA, traffic);
    // Two load cases per girder and span, left and right: 2 girders with 3 spans give 12.
    for (int h = 1; h <= girders; h++)
        for (int s = 1; s <= spans; s++) {
            b.Load_Case_Format("p=3.0 HT%d, Feld%d, links", h, s, traffic, f);
            b.Load_Case_Format("p=3.0 HT%d, Feld%d, rechts", h, s, traffic, f);
        }
    Build_Footway_Block(b, in, traffic, spans);
    // The main lanes hang below this folder and their load folders below the lanes, so parents are
    // created first. With the start inputs a lane gets 2 overload and 20 vehicle load cases, 44
    // for both lanes.
    Load_Case_Folder_Record *alternatives = b.Folder("alternative Spuren", BRIDGE_ALTERNATIVE_LANES, traffic);
    for (int l = 1; l <= lanes; l++) {
        Load_Case_Folder_Record *lane =
            b.Folder(Wizard_Format("Hauptspur %d", l).c_str(), BRIDGE_MAIN_LANE, traffic, alternatives);
        f = b.Folder(Wizard_Format("Flächenüberlasten HS%d", l).c_str(), BRIDGE_LANE_OVERLOAD, traffic, lane);
        for (int s = 1; s <= spans; s++)
            b.Load_Case_Format("Überlast HS%d (Feld %d)", l, s, traffic, f);
        f = b.Folder(Wizard_Format("SLW-Laststellungen HS%d", l).c_str(), BRIDGE_TANDEM, traffic, lane);
        for (int k = 1, n = Items_Rounded_Up(in.positions_a[l - 1]); k <= n; k++)
            b.Load_Case_Format("HS%d (SLW %d)", l, k, traffic, f);
    }
    Build_Accidental_Block(b, 0, Items_Rounded_Up(in.special_count));
    // Closes the build that the constructor of b began, so it has to follow the last block.
    Finish_Build();
}

void Build_Scheme_Rail_Bridges_Din1072()
{
    Bridge_Scheme_Inputs &in = Rail_Bridge_Din1072_Inputs;
    Hold_Counts(in);
    const int spans = Items_Rounded_Up(in.spans), tracks = Items_Rounded_Up(in.lanes);
    Scheme_Build b;
    // The railway scheme has one G1 load case whatever the girder count, hence the null format and
    // 0 girders.
    Build_Common_Blocks(b, in, nullptr, 0, "Eg (HT)");

    Action_Record *traffic = b.Action("Verkehrslasten", ACTION_VARIABLE, PSI_VEHICLES_160);
    Load_Case_Folder_Record *f = b.Folder("Restflächenlasten (3.0 kN/m2)", BRIDGE_REMAINING_AREA, traffic);
    for (int s = 1; s <= spans; s++) {
        // The formats take one number; the 0 fills the second argument of Load_Case_Format.
        b.Load_Case_Format("p=3.0 (Feld %d, links)", s, 0, traffic, f);
        b.Load_Case_Format("p=3.0 (Feld %d, rechts)", s, 0, traffic, f);
    }
    Build_Footway_Block(b, in, traffic, spans);
    // Each row ties a position table to its folder name, bridge type and load-case format. Both
    // formats take the track first, and the load-case format then the position: track 2, position
    // 3 reads "Gleis 2: UIC71 (3)".
    struct Model {
        const double *counts;
        const char *folder;
        int type;
        const char *load_case;
    } models[] = {
        {in.positions_a, "UIC71-Laststellungen Gleis %d", BRIDGE_UIC71, "Gleis %d: UIC71 (%d)"},
        {in.positions_b, "SW/0-Laststellungen Gleis %d", BRIDGE_SW0, "Gleis %d: SW/0 (%d)"},
        {in.positions_c, "SW/2-Laststellungen Gleis %d", BRIDGE_SW2, "Gleis %d: SW/2 (%d)"},
    };
    for (int t = 1; t <= tracks; t++) {
        // The track folder is made even when all three of its counts are 0; the load models
        // without positions are skipped below.
        Load_Case_Folder_Record *track =
            b.Folder(Wizard_Format("Gleis %d", t).c_str(), BRIDGE_RAIL_LOAD_TYPES, traffic);
        for (const Model &m : models) {
            const int n = Items_Rounded_Up(m.counts[t - 1]);
            if (n <= 0)
                continue;
            f = b.Folder(Wizard_Format(m.folder, t).c_str(), m.type, traffic, track);
            for (int k = 1; k <= n; k++)
                b.Load_Case_Format(m.load_case, t, k, traffic, f);
        }
    }
    Build_Accidental_Block(b, 0, Items_Rounded_Up(in.special_count));
    Finish_Build();
}

void Reset_Bridge_Schemes_Din1072()
{
    // The assignment copies the whole record, so the two sets start equal and then change
    // independently. The page states match these inputs, two lanes with the prestress count shown,
    // so an unchanged page is not rebuilt.
    Road_Bridge_Din1072_Inputs = Rail_Bridge_Din1072_Inputs = Road_Rail_Start_Inputs();
    Road_Page = Rail_Page = Page_State{2, 1};
}
WALL_MODULE_RESET("actions", Reset_Bridge_Schemes_Din1072);

namespace {
// The inputs hold their start values before the first run.
const bool Inputs_Started = (Reset_Bridge_Schemes_Din1072(), true);
}  // namespace
