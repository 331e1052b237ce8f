// The wizard's schemes "Straßenbrücken (EC1/FB101)" and
// "Eisenbahnbrücken (EC1/FB101)" (actions/wizard/bridge_schemes.h): one page and
// one builder for both, differing only in the traffic part, road lanes with
// tandem and LM3 positions or tracks with UIC71, SW/0 and SW/2 positions.
//
// Module state owned here: the two input sets and their page states.
#include <iterator>
#include <span>

#include "actions/wizard/bridge_schemes.h"
#include "actions/wizard/scheme_build.h"
#include "actions/wizard/wizard.h"
#include "dialog/view.h"
#include "platform/module_reset.h"

using namespace bridge_schemes;

// Page and Build take one of these by reference, which is how a single implementation serves both
// schemes. The edit fields and check boxes get addresses inside the records, so the typed values
// are what the builder reads.
Bridge_Scheme_Inputs Road_Bridge_EC_Inputs, Rail_Bridge_EC_Inputs;

namespace {

// The lane count and prestress row last laid out, one state per page, so that a change on the road
// page does not count as a change on the railway page.
Page_State Road_Page, Rail_Page;

// The road and railway start values with the footway load cases.
Bridge_Scheme_Inputs Default_Inputs()
{
    Bridge_Scheme_Inputs in = Road_Rail_Start_Inputs();
    in.footway = 1;
    return in;
}

// One group of position rows: a label format taking the lane number, and the table behind it. The
// table is not const because the edit fields write into it.
struct Position_Rows {
    const char *label;
    double *counts;
};

void Page(int view, int first, Bridge_Scheme_Inputs &in, Page_State &state, bool rail)
{
    // On false the page is unchanged and must be left alone. On true the counts have been held, so
    // n below is at most 9 and counts[l - 1] stays inside the tables.
    if (!Page_Start(view, first, in, state))
        return;
    Page_Basic_Counts(view, in);
    Page_Count_Row(view, 100, rail ? "Anzahl Gleise" : "Anzahl Spuren", 140, &in.lanes, "%2.0f",
                   BRIDGE_SCHEME_MAX_LANES);

    // Only whole lanes count here: 2.7 gives two rows, and Build makes two lanes from the same
    // value.
    const int n = Items_Whole(in.lanes);
    const Position_Rows road_rows[] = {{"Anzahl Tandem-Stellungen in Spur %d", in.positions_a},
                                       {"Anzahl LM3-Stellungen in Spur %d", in.positions_b}};
    const Position_Rows rail_rows[] = {{"Anzahl UIC71-Stellungen in Spur %d", in.positions_a},
                                       {"Anzahl SW/0-Stellungen in Spur %d", in.positions_b},
                                       {"Anzahl SW/2-Stellungen in Spur %d", in.positions_c}};
    // The span lets one loop walk the two road groups or the three railway groups. It points into
    // the local arrays above, so it must not outlive this call.
    const std::span<const Position_Rows> groups =
        rail ? std::span<const Position_Rows>(rail_rows) : std::span<const Position_Rows>(road_rows);
    // Each group of rows starts 28 below the last row of the one before; L is
    // the last row's y (114 + 36 n for roads, 124 + 54 n for railways).
    int last = 122 - 28;
    for (const Position_Rows &group : n > 0 ? groups : groups.first(0)) {
        int y = last + 28;
        for (int l = 1; l <= n; l++, y += 18)
            Page_Count_Row(view, y, Wizard_Format(group.label, l).c_str(), 235, &group.counts[l - 1], "%3.0f",
                           BRIDGE_SCHEME_MAX_POSITIONS);
        last = y - 18;
    }
    // Without lanes L takes the value of the same formulas at n = 0, which keeps the heading clear
    // of the lane count at 100.
    const int L = n > 0 ? last : rail ? 124 : 114;

    Page_Heading(view, 10, L + 28, "Folgende Lastarten werden berücksichtigt");
    const Page_Box_Item boxes[] = {
        {"Eigengewicht G1", &in.g1},
        {"Eigengewicht G2", &in.g2},
        {"Eigengewicht G3", &in.g3},
        {"hor. Erddruck aus Bodeneigengewicht", &in.earth},
        {"Vorspannung mit sofortigem Verbund", &in.bonded},
        {"Vorspannung mit nachträgl. Verbund", &in.post_tensioned},
        {"Vorspannung ohne Verbund", &in.unbonded},
        {"externe Vorspannung", &in.external},
        {"wahrscheinliche Stützensenkung", &in.probable},
        {"mögliche Stützensenkung", &in.possible},
        {"Lagerwechsel", &in.bearing_change},
        {"Temperatur", &in.temperature},
        {"Windlasten", &in.wind},
        {"Gehwegflächenlasten", &in.footway},
    };
    // The fourteen boxes end at L + 283, and the closing counts start 28 below that. A further box
    // needs the 311 in the next call raised by 18.
    Page_Boxes(view, L + 49, boxes, static_cast<int>(std::size(boxes)));
    Page_Closing_Counts(view, first, L + 311, in, &state.prestress_shown, true);
}

void Build_Road_Traffic(Scheme_Build &b, const Bridge_Scheme_Inputs &in, Action_Record *traffic, int lanes, int spans)
{
    // The lanes are children of this folder, and each lane holds three folders for overloads,
    // tandem and LM3 positions. With the start inputs that is 2 + 20 + 20 load cases per lane, 84
    // for two lanes.
    Load_Case_Folder_Record *alternatives = b.Folder("alternative Spuren", BRIDGE_ALTERNATIVE_LANES, traffic);
    for (int l = 1; l <= lanes; l++) {
        Load_Case_Folder_Record *lane =
            b.Folder(Wizard_Format("Hauptspur %d", l).c_str(), BRIDGE_MAIN_LANE, traffic, alternatives);
        Load_Case_Folder_Record *f =
            b.Folder(Wizard_Format("Flächenüberlasten HS%d", l).c_str(), BRIDGE_LANE_OVERLOAD, traffic, lane);
        for (int s = 1; s <= spans; s++)
            b.Load_Case_Format("Überlast HS%d (Feld %d)", l, s, traffic, f);
        f = b.Folder(Wizard_Format("Tandem-Laststellungen HS%d", l).c_str(), BRIDGE_TANDEM, traffic, lane);
        // The table index is the lane number less one; Build has held the lane count at the table
        // size before calling. A count below 1 leaves the folder without load cases.
        for (int k = 1, n = Items_Whole(in.positions_a[l - 1]); k <= n; k++)
            b.Load_Case_Format("HS%d (Tandem %d)", l, k, traffic, f);
        f = b.Folder(Wizard_Format("LM3-Laststellungen HS%d", l).c_str(), BRIDGE_LM3, traffic, lane);
        for (int k = 1, n = Items_Whole(in.positions_b[l - 1]); k <= n; k++)
            b.Load_Case_Format("HS%d (LM3 %d)", l, k, traffic, f);
    }
}

void Build_Rail_Traffic(Scheme_Build &b, const Bridge_Scheme_Inputs &in, Action_Record *traffic, int tracks)
{
    // Walking this table in order gives each track its folders in the sequence UIC71, SW/0, SW/2.
    // A new load model needs a row here and a matching group of rows in Page.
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
        Load_Case_Folder_Record *track =
            b.Folder(Wizard_Format("Gleis %d", t).c_str(), BRIDGE_RAIL_LOAD_TYPES, traffic);
        for (const Model &m : models) {
            // A count of 0 makes no folder; a negative one an empty folder.
            if (m.counts[t - 1] == 0)
                continue;
            Load_Case_Folder_Record *f = b.Folder(Wizard_Format(m.folder, t).c_str(), m.type, traffic, track);
            for (int k = 1, n = Items_Whole(m.counts[t - 1]); k <= n; k++)
                b.Load_Case_Format(m.load_case, t, k, traffic, f);
        }
    }
}

void Build(Bridge_Scheme_Inputs &in, bool rail)
{
    // The hold works in place and comes before the counts are read, so the page and the structure
    // agree on them. A typed 12 lanes is built as 9.
    Hold_Counts(in);
    Scheme_Build b;
    // These schemes have a single G1 load case for the main girders, whatever their number.
    Build_Permanent_Block(b, in, nullptr, 0, "Eg Hauptträger");
    Build_Prestress_Block(b, in, BLOCK_EC, Items_Whole(in.prestress_count));
    Build_Settlement_Block(b, in, Items_Whole(in.axes));
    Build_Temperature_Block(b, in);
    Build_Wind_Block(b, in);

    Action_Record *traffic = b.Action("Verkehrslasten", ACTION_VARIABLE, PSI_VEHICLES_160);
    const int girders = Items_Whole(in.girders), spans = Items_Whole(in.spans), lanes = Items_Whole(in.lanes);
    Load_Case_Folder_Record *f = b.Folder(rail ? "Restflächenlasten (3.0 kN/m2)" : "Restflächenlasten (2.5 kN/m2)",
                                          BRIDGE_REMAINING_AREA, traffic);
    // The girder count acts here: two load cases per girder and span, so one girder over two spans
    // gives four.
    for (int h = 1; h <= girders; h++)
        for (int s = 1; s <= spans; s++) {
            b.Load_Case_Format("p=2.5 HT%d, Feld%d, links", h, s, traffic, f);
            b.Load_Case_Format("p=2.5 HT%d, Feld%d, rechts", h, s, traffic, f);
        }
    Build_Footway_Block(b, in, traffic, spans);
    // The same lane count serves as the number of tracks. The traffic part comes after the footway
    // folder and before the accidental action, which fixes its place in the lists.
    if (rail)
        Build_Rail_Traffic(b, in, traffic, lanes);
    else
        Build_Road_Traffic(b, in, traffic, lanes, spans);

    Build_Accidental_Block(b, Items_Whole(in.earthquake_count), Items_Whole(in.special_count));
    Finish_Build();
}

}  // namespace

// The input set, the page state and the rail flag belong together, and the builders below must be
// given the same pairs of inputs and flag as the pages.
void Page_Scheme_Road_Bridges_EC(int view, int first) { Page(view, first, Road_Bridge_EC_Inputs, Road_Page, false); }
void Page_Scheme_Rail_Bridges_EC(int view, int first) { Page(view, first, Rail_Bridge_EC_Inputs, Rail_Page, true); }
void Build_Scheme_Road_Bridges_EC() { Build(Road_Bridge_EC_Inputs, false); }
void Build_Scheme_Rail_Bridges_EC() { Build(Rail_Bridge_EC_Inputs, true); }

void Reset_Bridge_Schemes_EC()
{
    // The record is copied into both sets. The states of 2 lanes and a shown prestress count fit
    // these inputs, so the page is not rebuilt before something changes.
    Road_Bridge_EC_Inputs = Rail_Bridge_EC_Inputs = Default_Inputs();
    Road_Page = Rail_Page = Page_State{2, 1};
}
WALL_MODULE_RESET("actions", Reset_Bridge_Schemes_EC);

namespace {
// The inputs hold their start values before the first run.
const bool Inputs_Started = (Reset_Bridge_Schemes_EC(), true);
}  // namespace
