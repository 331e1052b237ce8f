// What the bridge schemes' builders and pages share: the creation of
// numbered actions, bridge folders and load cases by the wizard's rules, the
// building blocks of the permanent loads, prestress, settlements,
// temperature, wind and special loads, and the holding of typed counts.
//
// No module state: a Scheme_Build lives for one build.
#pragma once

#include "actions/action_records.h"
#include "actions/wizard/bridge_schemes.h"

namespace bridge_schemes {

// The bridge types of the folders the schemes make (the action manager's
// list of bridge load types; category = type + 101).
enum Bridge_Folder_Type {
    BRIDGE_G1 = 0,
    BRIDGE_G2 = 1,
    BRIDGE_G3 = 2,
    BRIDGE_EARTH_PRESSURE = 3,
    BRIDGE_PRESTRESS_IMMEDIATE = 4,
    BRIDGE_PRESTRESS_SUBSEQUENT = 5,
    BRIDGE_PROBABLE_SETTLEMENT = 6,
    BRIDGE_POSSIBLE_SETTLEMENT = 7,
    BRIDGE_BEARING_CHANGE = 8,
    BRIDGE_UNIFORM_TEMPERATURE = 9,
    BRIDGE_NONUNIFORM_TEMPERATURE = 10,
    BRIDGE_WIND = 11,
    BRIDGE_REMAINING_AREA = 12,
    BRIDGE_FOOTWAY = 13,
    BRIDGE_ALTERNATIVE_LANES = 14,
    BRIDGE_MAIN_LANE = 15,
    BRIDGE_LANE_OVERLOAD = 16,
    BRIDGE_TANDEM = 17,
    BRIDGE_EARTHQUAKE = 18,
    BRIDGE_SPECIAL = 19,
    BRIDGE_LM3 = 20,
    BRIDGE_RAIL_LOAD_TYPES = 21,
    BRIDGE_UIC71 = 22,
    BRIDGE_SW0 = 23,
    BRIDGE_SW2 = 24,
    BRIDGE_PRESTRESS_UNBONDED = 25,
    BRIDGE_PRESTRESS_EXTERNAL = 26,
};

// The display norm every bridge scheme leaves: "DIN 1072 bzw. Brückenbau".
enum { BRIDGE_DISPLAY_NORM = 5 };

// Items a count makes: ceil(n) for n > 0 (the DIN 1072 schemes) or the
// whole part of n (the EC1/FB101 schemes, which count k = 1 ... n); 0 for
// n <= 0 and for a count that is no number.
int Items_Rounded_Up(double n);
int Items_Whole(double n);

// Holds every count of the inputs at its maximum (lanes at
// BRIDGE_SCHEME_MAX_LANES); a count that is no number becomes 0.  Counts
// below 0 stay as typed.  True when a count was changed: a page then builds
// itself again, so that its fields show the held values.
bool Hold_Counts(Bridge_Scheme_Inputs &inputs);

// One build on the wizard's shared steps (actions/wizard/wizard.h).  The
// constructor restarts the action and load-case key counters at 0.  Each
// creation appends one record; once one failed the build creates nothing
// more (the wizard's shared steps stop it).
class Scheme_Build {
public:
    Scheme_Build();
    // number = key = the next action key; tree flags 2.
    Action_Record *Action(const char *name, int type_code, int category);
    // Kind 2 with the bridge type, owned by the action, below the parent.
    Load_Case_Folder_Record *Folder(const char *name, int bridge_type, Action_Record *action,
                                    Load_Case_Folder_Record *parent = nullptr);
    // number = key = the next load-case key; group mode and letter group 1
    // unless given.
    Load_Case_Record *Load_Case(const char *name, Action_Record *action, Load_Case_Folder_Record *folder,
                                int group_mode = GROUP_ADDITIVE);
    // The name formatted with up to two numbers.
    Load_Case_Record *Load_Case_Format(const char *format, int a, int b, Action_Record *action,
                                       Load_Case_Folder_Record *folder);
};

// Which scheme the shared blocks build for.
enum Block_Variant {
    BLOCK_DIN1072,  // prestress only with immediate and subsequent bond
    BLOCK_EC,  // also unbonded and external prestress
};

// "ständige Lasten" when any of G1, G2, G3 or earth pressure: G1 holds the
// girder load cases "Eg (HT %d)" for 1 ... girders when girder_format is
// set, else the single load case single_name.
void Build_Permanent_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in, const char *girder_format, int girders,
                           const char *single_name);
// "Vorspannung": a folder per prestress switch with prestress_items load
// cases.
void Build_Prestress_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in, Block_Variant variant, int prestress_items);
// "Stützensenkung" per bearing axis, "Temperaturlasten", "Windlasten".
void Build_Settlement_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in, int axes);
void Build_Temperature_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in);
void Build_Wind_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in);
// "außergewöhnliche Lasten" with earthquake and special load cases, when
// either count makes items.
void Build_Accidental_Block(Scheme_Build &b, int earthquakes, int specials);

// The start values of the road and railway schemes: 1 girder, 3 axes, 2
// spans, 2 lanes or tracks with 20 positions of every model in each of the
// 9 rows, G1 and G2, subsequent bond with 1 load case, probable settlement
// and temperature; no footway.
Bridge_Scheme_Inputs Road_Rail_Start_Inputs();

// Ends a build: the display norm of the bridge schemes.
void Finish_Build();

// "Gehwegflächenlasten (5.0 kN/m2)" of the road and rail schemes, when
// switched on: a left and a right load case per span.
void Build_Footway_Block(Scheme_Build &b, const Bridge_Scheme_Inputs &in, Action_Record *traffic, int spans);

// --- Page elements (view coordinates; black, font 0x1000 unless a heading) ----

// The value that enables every element but the prestress count's field.
extern int Always_Enabled;
void Page_Heading(int view, int x, int y, const char *text);
void Page_Label(int view, int x, int y, const char *text);
// A float field bound to the count, enabled while *enabled is nonzero; it
// takes 0 .. limit and refuses any other typed value with the note that
// names the field (Wizard_Count_Range).
void Page_Count(int view, int x, int y, double *count, const char *format, const char *name, double limit,
                int *enabled = &Always_Enabled);
// A labelled count: the label at x 10 (the count's name in a note), the
// field at field_x.
void Page_Count_Row(int view, int y, const char *label, int field_x, double *count, const char *format, double limit,
                    int *enabled = &Always_Enabled);
// A check box at x 30 bound to the switch.
void Page_Box(int view, int y, const char *label, int *value);
// The check boxes of a page's load kinds, one below the other from y on,
// 18 apart.
struct Page_Box_Item {
    const char *label;
    int *value;
};
void Page_Boxes(int view, int y, const Page_Box_Item *boxes, int count);

// What a road or rail page was last built for: the lane or track count and
// whether the prestress count is shown (its field is enabled by this flag).
struct Page_State {
    int lanes;
    int prestress_shown;
};
// Holds the counts and tells whether the page must be built again: always
// for first 1; for first 0 only when rebuild is asked, a count was held,
// the lane count or the prestress count's visibility changed, and then
// after clearing the view.  Remembers both.  Pages without a lane count
// (footbridges) keep lanes 0 in both.
bool Page_Start(int view, int first, Bridge_Scheme_Inputs &in, Page_State &state, bool rebuild = false);
// "Basiskennwerte der Brücke" with the girder, axis and span counts (y 25
// to 82).
void Page_Basic_Counts(int view, Bridge_Scheme_Inputs &in);
// From y on: the prestress count while *prestress_shown (its field enabled
// by that flag), the earthquake count when asked for, the special count;
// then View_Finish for first 0.
void Page_Closing_Counts(int view, int first, int y, Bridge_Scheme_Inputs &in, int *prestress_shown, bool earthquakes);

}  // namespace bridge_schemes
