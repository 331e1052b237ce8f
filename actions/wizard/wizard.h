// The load-structuring wizard: the table of its ten load schemes, its two
// pages ("Assistent zur Laststrukturierung": the choice of a scheme, then the
// scheme's own input page) and the shared steps with which every scheme's
// builder appends actions, folders, load cases, letter groups and
// imperfections to the lists of actions/action_records.h.  The schemes'
// pages and builders live in actions/scheme_*.cpp; the host's enable flags
// and the remembered choice are the records' (Wizard_Scheme_Enabled,
// actions/action_records.h).
//
// Module state owned here: the scheme table (entries 9 and 10 named " "
// without callbacks), the registration flags of entries 1 to 8, the current
// scheme, the sheet centre and the builders' letter-group counter and
// running numbers.
#pragma once

#include <string>

#include "actions/action_records.h"

enum { WIZARD_NAME_SIZE = 52 };

// Fills the scheme's input page.  view is a scrollable view over the page's
// input area.  first 1: once, on an empty view; the callback adds every
// element and leaves View_Finish to the wizard.  first 0: after every event
// step in the view; when an input that shapes the page changed, the callback
// clears the view, adds every element again and ends with View_Finish, else
// it returns at once.  Elements bind the scheme's input variables directly.
typedef void (*Wizard_Page_Callback)(int view, int first);
// Builds the structure from the scheme's input variables; called once after
// "fertig".
typedef void (*Wizard_Builder)();

struct Wizard_Scheme {
    char name[WIZARD_NAME_SIZE];
    Wizard_Page_Callback page;  // NULL: never offered
    Wizard_Builder builder;
};
extern Wizard_Scheme Wizard_Schemes[WIZARD_SCHEME_COUNT];

// Each fills its entry (name, page, builder) on its first call only and
// leaves the enable flag alone: 1 "DIN 1055-100 / Eurocode", 2
// "Straßenbrücken (EC1/FB101)", 3 "Stahlbau nach DIN 18800", 4
// "Eisenbahnbrücken (EC1/FB101)", 5 "Straßenbrücken (DIN 1072)", 6
// "Gehwegbrücken (DIN 1072)", 7 "Gehwegbrücken (EC1/FB101)", 8
// "Eisenbahnbrücken (DIN 1072)".  The wizard calls all eight at its start.
void Register_Wizard_Scheme_1();
void Register_Wizard_Scheme_2();
void Register_Wizard_Scheme_3();
void Register_Wizard_Scheme_4();
void Register_Wizard_Scheme_5();
void Register_Wizard_Scheme_6();
void Register_Wizard_Scheme_7();
void Register_Wizard_Scheme_8();

// An entry is offered when enabled and its page callback is set.
int Wizard_Scheme_Offered(int index);

// Runs the wizard: returns at once when no scheme is offered; "abbrechen"
// on either page leaves the lists untouched; "fertig" runs the current
// scheme's builder once, then Rebuild_Action_Tree(0) and redraws the tree.
void Run_Load_Structure_Wizard();

// The table entry the second page and the build use (-1 before the first
// "weiter").
int Wizard_Current_Scheme();

// --- Shared steps of the builders ------------------------------------------
// A builder calls Wizard_Build_Start first, then checks with
// Wizard_Groups_Fit that its letter groups fit, creates its records with the
// Wizard_New_... steps in the order they shall be listed, and ends with
// Wizard_Build_End.  Existing records stay; the new ones are appended.
// Once a constructor of the action manager failed (it has shown its box)
// every later Wizard_New_... step of the build makes nothing and returns
// NULL, so that no load case is left without its action or folder.

// The action and load-case key counters and the builder's running numbers
// and letter-group counter back to 0 (the imperfection key counter goes
// on, so imperfections already made keep unique keys).
void Wizard_Build_Start();

// Letter groups are A to J: a build never lets two groups share a letter.
// 1 when that many more groups fit; else the box "Laststrukturierung" says the
// scheme needs too many alternative groups and 0 (the builder then creates
// nothing).
int Wizard_Groups_Fit(int groups);

// Opens the next letter group under the name (padded to 41 characters) and
// returns its letter 1..10; 0 when all ten are open (Wizard_Groups_Fit
// prevents that).
int Wizard_Open_Group(const char *name);

// The action numbered and keyed by the next action number, its name padded
// to 24, the type and psi category, tree flags 2.  NULL when it could not
// be made (the constructor has shown its box).
Action_Record *Wizard_New_Action(const char *name, int type_code, int category);

// A folder of the kind (and bridge type for kind 2) owned by the action,
// under the parent (NULL: none), its name padded to 31, tree flags 2.
Load_Case_Folder_Record *Wizard_New_Folder(Action_Record *action, const char *name, int kind, int bridge_type,
                                           Load_Case_Folder_Record *parent);

// A load case keyed and numbered by the next load-case number, its name
// padded to 24, of the action, in the folder (NULL: none); letter 0 gives
// group mode 1 and group 1, letter 1..10 group mode 2 in that group.
Load_Case_Record *Wizard_New_Load_Case(Action_Record *action, Load_Case_Folder_Record *folder, const char *name,
                                       int letter);

// An imperfection numbered by the builder's next imperfection number, keyed
// by the next imperfection key: type 1, no rows, eigenmode and the further
// value 1, extra eccentricity 0.0 m, creep coefficient 2.5.
Imperfection_Record *Wizard_New_Imperfection(const char *name);

// Sets the display rule of the scheme (0 buildings, 2 DIN 18800, 5 bridges).
void Wizard_Build_End(int display_rule);

// The width of the first n characters of the text in the pages' normal
// font, so that a word drawn once more in the heading font lands on itself.
int Wizard_Text_Width(const char *text, int n);

// The opening lines of a page that asks for counts of load cases (view
// coordinates from y 25 to 41): "Anzahl der Lastfälle" drawn once more over
// itself in the heading font.
void Wizard_Add_Count_Intro(int view);
// A count page's field for a count at x 16 ("%3.0f", 0 .. WIZARD_COUNT_LIMIT,
// name the count in a note) and its "alternativ" switch (blue); both always
// enabled.
void Wizard_Add_Count_Field(int view, int y, double *count, const char *name);
void Wizard_Add_Alternative_Box(int view, int x, int y, int *value);

// The load cases of one kind: when n > 0, an action and its load cases 1 ...
// n, named by the format with k, in the letter group (0: none).
void Wizard_Plain_Step(int n, const char *action, int type, int category, const char *format, int letter);

// Counts typed on the pages.  Counts that index a table of the scheme are
// clamped to the table; every other count to WIZARD_COUNT_LIMIT, far above
// any real structure, so that a typed 1e6 cannot build a million load
// cases.  A negative count (or a value that is no number) gives 0.
enum { WIZARD_COUNT_LIMIT = 999 };
// The typed value rounded and clamped to 0..limit; the variable is set to
// the result, so the page shows what the build uses.  The fields take only
// a count within their range (Wizard_Count_Range), so the clamp holds
// for values that came in another way.
int Wizard_Count(double *typed, int limit);
// The range of a count's field: a typed value outside 0 .. limit is
// refused where it is typed, with the note that names the count (name),
// what was typed and the range, and the count keeps its value.
void Wizard_Count_Range(double *count, const char *name, double limit);
// Wizard_Count for a page that builds itself again when a held value
// differs from the typed one: true when the variable was changed (a value
// that is no number always is).
bool Wizard_Count_Changed(double *typed, int limit);

// The format with up to two numbers, as a text (not padded): the names the
// builders number and the page lines that count lanes or runways.
std::string Wizard_Format(const char *format, int a, int b = 0);

// Forgets the current scheme, the centre and the builders' counters; the
// table keeps its registered entries (for tests).
void Reset_Wizard();
