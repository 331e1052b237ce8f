// The wizard's load schemes for bridges: road and railway bridges after
// EC1/FB101, road, foot and railway bridges after DIN 1072 and footbridges
// after EC1/FB101.  Each scheme has an input page drawn into the wizard's
// view and a builder that turns the inputs into actions, bridge folders
// (kind 2 with a bridge type, so that every load case gets its bridge load
// category) and load cases.
//
// Page callbacks (view, first): first 1 adds the page's elements to the
// empty view without finishing it; first 0 rebuilds and finishes the view
// only when an input that changes the page's shape changed.  Builders read
// the inputs and append the structure to the action manager's lists,
// restarting the action and load-case key counters at 0; they end with the
// display norm 5 ("DIN 1072 bzw. Brückenbau").
//
// Counts are doubles as typed.  A lane or track count indexes the tables of
// positions and is held at BRIDGE_SCHEME_MAX_LANES.  Every other count is
// held at a documented maximum far above any real bridge, so that a typed
// 1e6 cannot build millions of load cases: BRIDGE_SCHEME_MAX_COUNT for the
// basic figures and the prestress, earthquake and special load cases,
// BRIDGE_SCHEME_MAX_POSITIONS for the load positions of one lane or track.
// Page and builder both hold them, in place, so the page shows the value
// that is built.  A count of 0 or below makes no items.
//
// Module state owned here (scheme_bridges_ec.cpp, scheme_bridges_din1072.cpp,
// scheme_footbridges.cpp): the six input sets and the page states, kept for
// the life of the program (the last inputs are the next run's defaults).
#pragma once

enum {
    BRIDGE_SCHEME_MAX_LANES = 9,        // rows of the position tables
    BRIDGE_SCHEME_POSITION_ROOM = 12,   // entries of the second and third tables (10 to 12 unused)
    BRIDGE_SCHEME_MAX_COUNT = 99,       // girders, axes, spans, prestress, earthquake, special
    BRIDGE_SCHEME_MAX_POSITIONS = 999,  // load positions of one lane or track and model
};

// Inputs of one scheme.  The EC1/FB101 road scheme: positions_a tandem,
// positions_b LM3; the EC1/FB101 railway scheme: a UIC71, b SW/0, c SW/2.
struct Bridge_Scheme_Inputs {
    double girders, axes, spans, lanes;
    double positions_a[BRIDGE_SCHEME_MAX_LANES];
    double positions_b[BRIDGE_SCHEME_POSITION_ROOM];
    double positions_c[BRIDGE_SCHEME_POSITION_ROOM];
    int g1, g2, g3, earth;
    int bonded, post_tensioned, unbonded, external;
    int probable, possible, bearing_change;
    int temperature, wind, footway;
    double prestress_count, earthquake_count, special_count;
};
extern Bridge_Scheme_Inputs Road_Bridge_EC_Inputs, Rail_Bridge_EC_Inputs;

// The DIN 1072 schemes use the same record: road (positions_a heavy
// vehicles per lane), railway (a UIC 71, b SW/0, c SW/2 per track; girders
// unused) and both footbridge schemes (no lanes; unbonded, external and
// earthquake only on the EC1/FB101 footbridge).
extern Bridge_Scheme_Inputs Road_Bridge_Din1072_Inputs, Rail_Bridge_Din1072_Inputs;
extern Bridge_Scheme_Inputs Footbridge_Din1072_Inputs, Footbridge_EC_Inputs;

// "Straßenbrücken (EC1/FB101)" and "Eisenbahnbrücken (EC1/FB101)".
void Page_Scheme_Road_Bridges_EC(int view, int first);
void Page_Scheme_Rail_Bridges_EC(int view, int first);
void Build_Scheme_Road_Bridges_EC();
void Build_Scheme_Rail_Bridges_EC();

// "Straßenbrücken (DIN 1072)" and "Eisenbahnbrücken (DIN 1072)".
void Page_Scheme_Road_Bridges_Din1072(int view, int first);
void Page_Scheme_Rail_Bridges_Din1072(int view, int first);
void Build_Scheme_Road_Bridges_Din1072();
void Build_Scheme_Rail_Bridges_Din1072();

// "Gehwegbrücken (DIN 1072)" and "Gehwegbrücken (EC1/FB101)".
void Page_Scheme_Footbridges_Din1072(int view, int first);
void Page_Scheme_Footbridges_EC(int view, int first);
void Build_Scheme_Footbridges_Din1072();
void Build_Scheme_Footbridges_EC();

// The inputs and page states of each group of schemes at their start values.
void Reset_Bridge_Schemes_EC();
void Reset_Bridge_Schemes_Din1072();
void Reset_Footbridge_Schemes();
