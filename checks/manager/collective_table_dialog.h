// The two sheets of user-defined load collectives: the collective-table
// dialog "Programmgestütze Erzeugung von Lastkollektiv-Tabellen", in which
// the user picks the load cases (and imperfections) of one collective in the
// selection list (checks/manager/selection_list.h) with the superposition rule, the
// leading action or the DIN 18800 combination, the limit state, the
// combination and the gamma_G variant, whereupon the collective's members
// are built anew (checks/collective_factors.h); and the overview of every
// collective of a design check, the products psi x gamma of their members
// in a table of one column per load case and imperfection.
//
// Owns the two sheets' kept centres and the overview's colours.
#pragma once

struct Check_Type_Record;
struct Load_Collective_Record;

// The modal dialog on the collective of a check of the type (the working
// lists are filled).  Only the build button (code 32) changes the
// collective: its rule, leading, kind, combination and variant and its
// members (freed and built anew; none and count 0 when the factors give
// none).  Cancel and the window's close button leave the collective as it
// was; the selected flags of the working lists stay as the user left them.
// The leading field: rules 1, 2, 16, 32 the position in the whole action
// list of the chosen non-permanent action, rules 4 and 8 the DIN 18800
// combination (0 main, 1 secondary).
void Edit_Collective_Table(const Check_Type_Record *type, Load_Collective_Record *collective);

// The modal overview of the collectives of the check that owns
// Current_Collective (checks/check_list.h); nothing without a current
// collective, an owner or the owner's type.  The sheet closes on its break
// button (code 1).
void Show_Collective_Overview();

// The overview's sheet size for the check's counts (tests): width and height
// before they are cut to the screen.
void Collective_Overview_Size(int load_cases, int imperfections, int nonlinear, int widest_label, int collectives,
                              int *width, int *height);

// The kept centres back to the screen's centre, the colours to be made
// again (tests, the host's reset).
void Reset_Collective_Table_Dialog();
