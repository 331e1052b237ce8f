// The load-collective generator: enumerates the states of the load cases,
// the members of the alternative groups and the imperfections of the
// working lists like an odometer, filters each combination by the settings
// and windows of its input (Generation_Input, checks/generation_rules.h),
// builds the collective "LK n (auto)" of each accepted one and keeps it
// unless an earlier one has the same key (member count, member numbers,
// products rounded to 0.001).  The collectives hang on Generated_Collectives_Check.
//
// Every run first keeps the combinations in which no variable action acts
// (G alone, G + A_d, G + A_Ed, the permanent part of a serviceability
// combination) with every sup/inf pattern of the permanent load cases,
// whatever leading_unfavourable says; then the passes of its mode.  Two
// accidental actions never act in one collective (EN 1990 6.4.3.3): with
// several that can act, each pass runs once per accidental action.
//
// Cost: a load case whose window fixes its state is no digit of the
// odometer, and the odometer visits only the states that can hold the
// first occurrence of a key (checks/generator.cpp says which it skips), so
// the cost follows the collectives kept; a rejected combination allocates
// nothing; filters cost O(load cases + imperfections), keeping a collective
// O(members); each state of the slow digits (group members, imperfection
// signs and on/off values) costs O(load cases + window entries).  Cases are
// counted as a full odometer steps through them, so the case limit, the
// millions cap and the progress text fall where they fall for it; a limit
// passed inside a stretch of skipped blocks ends the run at once, and Esc
// is taken there too.  A run
// stops, with its reason, at the enumeration limit, before its memory
// would pass the budget, after the case limit, on Esc, or when a record
// cannot be allocated; every stop that is not a complete run is reported.
//
// Owns the found count, the stop reason, the budget and case limit, the
// key-poll switches and the counters of the last run.
#pragma once

#include <cstddef>

struct Generation_Input;

enum Generation_Stop {
    STOP_COMPLETE = 0,
    STOP_ENUMERATION_LIMIT = 1,
    STOP_MEMORY_BUDGET = 2,
    STOP_CASE_LIMIT = 3,
    STOP_ESCAPE = 4,
    STOP_ALLOCATION = 5,
};

// Bytes the kept collectives and the duplicate table may hold: 256 MiB by
// default.  The generator stops with STOP_MEMORY_BUDGET before a record or
// a table growth would pass it.  0 or less restores the default.
enum : long long { GENERATION_DEFAULT_MEMORY_BUDGET = 256LL * 1024 * 1024 };
void Set_Generation_Memory_Budget(long long bytes);
long long Get_Generation_Memory_Budget();
// Cases examined after which a run stops (STOP_CASE_LIMIT); 0 or less: no
// limit beyond the 2,000,000,000 millions of cases.
void Set_Generation_Case_Limit(long long cases);
long long Get_Generation_Case_Limit();

// Nonzero: a run of the windows (Do_Generate_Lkoms) is the dialog's, its
// input has the display on (progress drawn, Esc polled), and a bounded run
// of the loaded rule is not bounded.  Set by hosts and tests; the
// generator itself reads its input's display only.
extern int Generator_Display_Flag;
// Nonzero: poll for Esc without the dialog (hosts that offer a break).
void Set_Generation_Escape_Poll(int on);
int Get_Generation_Escape_Poll();

// The counters of the last run.
struct Generation_Run_Stats {
    long long cases;         // combinations counted, as a full odometer steps through them
    long long visited;       // combinations the reduced odometer examined (the others cannot keep a new key)
    long long blocks;        // states of the slow digits it stepped through, skipped or visited
    long long members;       // members held by the kept collectives
    long long bytes;         // bytes held at the end
    long long peak_bytes;    // the most held at any time
};
const Generation_Run_Stats &Last_Generation_Stats();

// One generation from the input alone (checks/generation_rules.h): its
// settings, factors, windows, leading candidates and limits.  The input's
// rows are those of the current working lists (a builder made it for them:
// the per-row lists as long as the lists, every group-window entry a row
// of its list).  Of the module state it reads the working lists only,
// whose load cases' and imperfections' current states it uses as the
// odometer.  The kept collectives are on Generated_Collectives_Check in
// the order found (the generator's check type is the input's); the found
// count is their number.  The leading-candidate flags are left as they are.
void Generate_Collectives(const Generation_Input &input);
// One generation for the current design check with the current settings,
// factor tables and windows (Generation_Input_From_Windows, then
// Generate_Collectives).  Every action's leading-candidate flag is 1
// afterwards.
void Do_Generate_Lkoms();
// The number of collectives the last run kept.
int Generated_Collective_Count();
// Why the last run ended (Generation_Stop).
int Generation_Stop_Reason();
// "vollständig", "Aufzählungsgrenze", ... for a reason.
const char *Generation_Stop_Text(int reason);
// What the last run has to say beside its stop reason, or NULL: with two or
// more accidental actions that can act, each acts in collectives of its own
// (never two in one); the report of a stopped run names it too.
const char *Generation_Run_Note();

// 1 when every assignment group acts uniformly in the current states.
int Groups_Act_Together();

// Zero the module state (tests).
void Reset_Generator_For_Tests();
