// The material panels of the widget kit: the concrete and steel grade
// choosers with the parameter rows the chosen grade needs, the parameter
// panels of a free concrete and a free steel, and the two sheets in which a
// user defines them ("Freie Definition des Betons", "... des Stahls").
// They draw into the kit's current view (dialog/kit.h) with the lists and
// fields of dialog/material_choosers.h and edit the grade records of
// material/material_codes.h, so they live beside the material library.
//
// Module state owned here: the panels' enable states (always 1), the state
// of the E field, the two links' tokens and targets, and for each free-
// definition sheet its descriptor, page, the record it edits and the copy
// of the caller's record taken before the sheet reset it.
//
// Units: the records hold kN/m² and plain strains; the fields show MN/m²
// and per mille while their sheet is open (scaled values, dialog/kit.h).
#pragma once

struct Concrete_Grade_Record;
struct Steel_Grade_Record;
struct Grade_List;

// Label "Betongüte" / "Stahlgüte" in the shadowed style at x and the grade
// chooser at x + 75.  Returns 0.  view and record are not used.
int Add_Concrete_Grade_Chooser(int view, int x, int y, Concrete_Grade_Record *record, const Grade_List *list,
                               int *selection);
int Add_Steel_Grade_Chooser(int view, int x, int y, Steel_Grade_Record *record, const Grade_List *list, int *selection);
// The chooser at x (labels of the rows below at x - 75) and the rows the
// chosen grade needs, 23 pixels apart: "frei" shows the free parameters
// (mode 0: returns 183) or the link "-> Betonparameter definieren" (23); a
// lightweight grade the density row; with the list's alpha flag one more
// alpha row.  Returns the height of the added rows (0, 23 or 46).  A click
// on the link opens Define_Free_Concrete at the next build.
int Add_Concrete_Grade_Panel(int view, int x, int y, Concrete_Grade_Record *record, const Grade_List *list,
                             int *selection);
// "Betongüte" at x and Add_Concrete_Grade_Panel at x + 75.
int Add_Concrete_Grade_Panel_Labelled(int view, int x, int y, Concrete_Grade_Record *record, const Grade_List *list,
                                      int *selection);
// "Stahlgüte" at x and the chooser at x + 75; "frei" shows the free
// parameters (mode 0) or the link "-> Stahlparameter definieren" (23).
// Returns the height of the added rows.
int Add_Steel_Grade_Panel(int view, int x, int y, Steel_Grade_Record *record, const Grade_List *list, int *selection);
// The parameter rows of a free concrete (density, alpha, fck, eps_c2,
// eps_c2u, n, E with its "automatisch" check box on the record's flag) and
// their picture; returns 183.  Of a free steel (fyk, ftk, eps_uk, Es);
// returns 107.
int Add_Concrete_Parameters(int view, int x, int y, Concrete_Grade_Record *record);
int Add_Steel_Parameters(int view, int x, int y, Steel_Grade_Record *record);
// The free-definition sheets: the caller's record is saved, reset to
// C25/30 (normal concrete, 2200 kg/m³) or BSt 500 (A) and edited; OK keeps
// the edit (1), cancel puts the caller's saved values back (0).
int Define_Free_Concrete(Concrete_Grade_Record *record);
int Define_Free_Steel(Steel_Grade_Record *record);
// The sheets' page callbacks: the parameters of the record being edited;
// 0, nothing drawn, when no record is set.
int Concrete_Parameters_Page(int view);
int Steel_Parameters_Page(int view);

// The links' targets (tests: a click writes the token, 1).
int *Concrete_Link_Target();
int *Steel_Link_Target();
// For tests: links reset, first-use flags set again.
void Material_Panels_Reset();
