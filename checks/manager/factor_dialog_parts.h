// The parts that the user-defined extremal-rule dialog and the
// collective-table dialog share: their sheet of 592 x 344 pixels around a
// kept centre, the choice lists of superposition rule, limit state,
// combination and gamma_G variant with the type's allowed entries in black
// and the others in red, the framed selection area with the selection list
// (checks/manager/selection_list.h), the reset texts, the picture nchwexud.bmp and
// the four buttons; the sheet's opening, following and closing around the
// kept centre, and the answer to a choice the type does not allow.
// Internal to checks/.
//
// Records: Factor_Sheet_Centre and Factor_Sheet_Place, which each dialog
// keeps as its own (with its list positions).
#pragma once

struct Check_Type_Record;

// Codes of the two dialogs.
enum Factor_Dialog_Code {
    FACTOR_CODE_RULE = 1,
    FACTOR_CODE_BASIS = 2,
    FACTOR_CODE_KIND = 3,
    FACTOR_CODE_COMBINATION = 4,
    FACTOR_CODE_SELECTION = 5,
    FACTOR_CODE_MOVED = 6,
    FACTOR_CODE_STANDARD = 20,
    FACTOR_CODE_CANCEL = 30,
    FACTOR_CODE_HELP = 31,
    FACTOR_CODE_BUILD = 32,
};

enum { FACTOR_SHEET_WIDTH = 592, FACTOR_SHEET_HEIGHT = 344, FACTOR_RULE_COUNT = 6 };

// Superposition rule code <-> list position (rule = 2 to the power of the
// position; rules 0 and 1 take position 0; a code that is no power of two
// up to 32 takes position 0 too).
int Rule_Position(int rule);
int Rule_Of_Position(int position);
// Limit-state code <-> list position (LIMIT_ULTIMATE 0, LIMIT_SERVICEABILITY
// 1; a free choice and codes beyond take 1, codes below take 0) and
// combination code <-> list position (COMBINATION_RARE 0, _FREQUENT 1,
// _QUASI_PERMANENT 2; others by half their code, cut to the list).
inline int Kind_Position(int kind) { return kind < 2 ? 0 : 1; }
inline int Kind_Of_Position(int position) { return position + 1; }
inline int Combination_Position(int combination) { return combination < 2 ? 0 : combination < 4 ? 1 : 2; }
inline int Combination_Of_Position(int position) { return 1 << position; }

// Whether the type allows the rule at the position, the limit state at its
// position (0 ultimate, 1 serviceability), the combination at its position
// (0 rare, 1 frequent, 2 quasi-permanent).
bool Type_Allows_Rule(const Check_Type_Record &type, int position);
bool Type_Allows_Kind(const Check_Type_Record &type, int position);
bool Type_Allows_Combination(const Check_Type_Record &type, int position);

// The sheet's top-left corner for the kept centre (fitted to the screen,
// the centre moved with it) and the sheet defined with the title.
void Define_Factor_Sheet(int *centre_x, int *centre_y, const char *title, int *x0, int *y0);

// A dialog's kept centre: the screen's middle until the dialog first opens,
// then where the user last left the sheet.
struct Factor_Sheet_Centre {
    bool set = false;
    int x = 0, y = 0;
    void Ensure();  // the screen's middle unless set
};

// The open sheet's top-left corner as defined and the displacement that the
// layer keeps up to date while the user moves the sheet (the layer holds
// the addresses of dx and dy until the sheet is undefined: the record must
// outlive the sheet).
struct Factor_Sheet_Place {
    int base_x = 0, base_y = 0;
    int dx = 0, dy = 0;
};

// Defines the sheet with the title at the kept centre (the screen's middle
// the first time), registers place's displacement with the layer and
// points the selection list at the sheet's top-left corner, which comes
// back in *x0, *y0.
void Open_Factor_Sheet(Factor_Sheet_Centre *centre, const char *title, Factor_Sheet_Place *place, int *x0, int *y0);
// The sheet's top-left corner now (moved by the user), also handed to the
// selection list.
void Follow_Factor_Sheet(const Factor_Sheet_Place &place, int *x0, int *y0);
// Keeps the moved centre, undefines the sheet and clears
// Factor_Dialog_Handles.
void Close_Factor_Sheet(Factor_Sheet_Centre *centre, const Factor_Sheet_Place &place);
// The move and break codes (6 and 30), the selection list's menu, and the
// sheet activated.
void Activate_Factor_Sheet();

// A label at (x, y) and under it a choice list of the texts at (x, y + 7),
// each text in black or, where red[i] is set, in RED_CI.  The list's handle.
int Add_Factor_Choice_List(int x0, int y0, int label_y, const char *label, int lines, int width, int code,
                           int *selection, const char *const *texts, int count, const bool *red);

// The superposition rule's list at y0 + 59 with the rules the type does
// not allow in red.  The list's handle.
int Add_Factor_Rule_List(int x0, int y0, const Check_Type_Record &type, int lines, int *rule);
// The limit state's list at y0 + 157 and in one place at y0 + 206 the
// combination's and the gamma_G variant's lists, the limit states and
// combinations the type does not allow in red; their handles.
void Add_Factor_Kind_Lists(int x0, int y0, const Check_Type_Record &type, int *kind, int *combination, int *variant,
                           int *kind_list, int *combination_list, int *gamma_list);

// After the user chose a rule, limit state or combination (allowed: whether
// the type allows the entry now at *position): an allowed entry becomes
// *previous and true comes back; otherwise the note names the type, the
// list shows *previous again and false comes back.
bool Accept_Factor_Choice(const Check_Type_Record &type, bool allowed, int list, int *position, int *previous);

// The selection list's settings for a dialog being opened: the list and
// symbol modes, the rule's position, columns of 14 rows scrolled to the
// left, the column width of the list mode.
void Set_Factor_Selection_List(int list_mode, int symbol_mode, int rule_position);
// Columns of 14 rows for the number of entries.
inline int Factor_Selection_Columns(int entries) { return (entries + 13) / 14; }

// The framed selection area with the title (a text element whose handle
// comes back in *title) and the list's scrollable area, its horizontal
// slider and its escape area (code 5).  The area's handle.
int Add_Factor_Selection_Area(int x0, int y0, const char *title, int *title_element);
// The content width of the selection area for columns of the list's
// column width: columns x column_width + 195.
void Size_Factor_Selection_Area(int area, int columns);

// "first" / "auf Standard setzen" with "Standard" again, the line under
// them, the picture nchwexud.bmp and the buttons 20, 30, 31, 32 (the last
// with its tooltip).
void Add_Factor_Footer(int x0, int y0, const char *first, const char *build_tooltip);

// The list rectangle of the selection area.
inline void Factor_Selection_Rectangle(int x0, int y0, int *x1, int *y1, int *x2, int *y2)
{
    *x1 = x0 + 193, *y1 = y0 + 68, *x2 = x0 + 572, *y2 = y0 + 309;
}
// The selection list redrawn in, or the mouse handed to, the selection
// area of the sheet at x0, y0.
void Redraw_Factor_Selection(int x0, int y0);
void Factor_Selection_Mouse(int x0, int y0);

// The list handles of the dialog being shown (0: none, or not in that
// dialog), for tests that follow the activities.
struct Factor_Dialog_Lists {
    int rule, basis, kind, combination, gamma, lead, din18800;
};
extern Factor_Dialog_Lists Factor_Dialog_Handles;

// The superposition rules, limit states, combinations and gamma_G variants
// as the lists show them (the generation dialog's lists show the last
// three too; its rules differ).
extern const char *const Factor_Rule_Texts[FACTOR_RULE_COUNT];
extern const char *const Factor_Kind_Texts[2];
extern const char *const Factor_Combination_Texts[3];
extern const char *const Factor_Gamma_Texts[3];
