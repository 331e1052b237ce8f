// The wizard's load scheme "Stahlbau nach DIN 18800": its input page
// (counts of load cases per kind of action, crane runways with their
// alternative positions) and its builder.
//
// Module state owned here: Steel_Inputs and the runway count the page was
// last built with.
#pragma once

enum { STEEL_RUNWAYS = 12 };  // positions[1..12]

// The page's inputs, kept for the run.  positions is indexed by runway
// number (index 0 unused); the runway count is clamped to its 12 entries,
// every other count to WIZARD_COUNT_LIMIT.
struct Steel_Scheme_Inputs {
    double permanent, traffic, runways;
    double positions[STEEL_RUNWAYS + 1];
    double roof, snow, wind;
    int altRoof, altSnow, altWind;
    double temperature, settlement, special;
    double imperfections;
};
extern Steel_Scheme_Inputs Steel_Inputs;

void Page_Scheme_Steel_DIN18800(int view, int first);
void Build_Scheme_Steel_DIN18800();

// The start values (positions 10 on runways 1..9, the three alternative
// flags set, every other input 0) and the page forgotten (for tests).
void Reset_Scheme_Steel();
