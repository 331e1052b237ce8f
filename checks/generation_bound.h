// Generations that run without the generation dialog (the calculation
// input, the refresh after changes, the listing, a new check's standard
// rule, the manager's overview of a rule's collectives): each is bounded by
// a limit on the cases the generator examines, the work it really does, so
// that a model whose rule has many free load cases ends the same way on
// every machine instead of running for years.  A run stopped by this or by
// any other limit has found part of the collectives only: the rule records
// why and how far it came, and the writers mark its check as not designed
// ("Generierung nicht vollständig") instead of handing the part on as if it
// were all.  The dialog's own run is not bounded here: there the user stops
// it with Esc.
//
// Module state owned here: the case limit of these runs.
#pragma once

#include <string>

struct Generation_Input;
struct Generation_Rule_Record;

// The generation settings' limit on the cases a run without the dialog
// examines: 10^8 unless the host sets another.  At about 25 ns a case a
// bounded run ends within seconds; a rule needing more has more free load
// cases than a check can be designed with in any case.
enum : long long { UNATTENDED_CASE_LIMIT_DEFAULT = 100000000LL };
// 0 or less restores the default.
void Set_Unattended_Case_Limit(long long cases);
long long Get_Unattended_Case_Limit();

// Runs the loaded generation rule (Run_Generation_Rule; with run given,
// that routine instead) with the generator's case limit lowered to the
// unattended limit (a smaller one the host set stays), then puts the
// host's limit back.  With the dialog's display on (Generator_Display_Flag)
// the run is the dialog's and is not bounded.  When rule is given it keeps
// the stop reason and the cases examined.  The stop reason (Generation_Stop).
int Run_Bounded_Generation(Generation_Rule_Record *rule, void (*run)() = nullptr);
// The same for a run from the input (Generate_Collectives): its case limit
// is lowered to the unattended limit unless it is the dialog's display.
int Run_Bounded_Generation(Generation_Rule_Record *rule, const Generation_Input &input);

// The text the writers give a rule whose generation stopped (its stop
// reason and cases, and the collectives kept): "Generierung nicht
// vollständig (Fallgrenze erreicht, 1000 Fälle untersucht, 12
// Lastkollektive gefunden)".
std::string Incomplete_Generation_Text(const Generation_Rule_Record *rule, int kept);

// The words that mark a check in the calculation input and the listing.
extern const char GENERATION_INCOMPLETE[];

// The default limit again (tests).
void Reset_Generation_Bound_For_Tests();
