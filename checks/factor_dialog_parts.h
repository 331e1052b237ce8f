// The parts that the user-defined extremal-rule dialog and the
// collective-table dialog share: their sheet of 592 x 344 pixels around a
// kept centre, the choice lists of superposition rule, limit state,
// combination and gamma_G variant with the type's allowed entries in black
// and the others in red, the framed selection area with the selection list
// (checks/selection_list.h), the reset texts, the picture nchwexud.bmp and
// the four buttons.  Internal to checks/.
//
// No records of its own: each dialog keeps its centre and its positions.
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

// Whether the type allows the rule at the position, the limit state at its
// position (0 ultimate, 1 serviceability), the combination at its position
// (0 rare, 1 frequent, 2 quasi-permanent).
bool Type_Allows_Rule(const Check_Type_Record &type, int position);
bool Type_Allows_Kind(const Check_Type_Record &type, int position);
bool Type_Allows_Combination(const Check_Type_Record &type, int position);

// The sheet's top-left corner for the kept centre (fitted to the screen,
// the centre moved with it) and the sheet defined with the title.
void Define_Factor_Sheet(int *centre_x, int *centre_y, const char *title, int *x0, int *y0);

// A label at (x, y) and under it a choice list of the texts at (x, y + 7),
// each text in black or, where red[i] is set, in RED_CI.  The list's handle.
int Add_Factor_Choice_List(int x0, int y0, int label_y, const char *label, int lines, int width, int code,
                           int *selection, const char *const *texts, int count, const bool *red);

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

// The list handles of the dialog being shown (0: none, or not in that
// dialog), for tests that follow the activities.
struct Factor_Dialog_Lists {
    int rule, basis, kind, combination, gamma, lead, din18800;
};
extern Factor_Dialog_Lists Factor_Dialog_Handles;

// The superposition rules, limit states, combinations and gamma_G variants
// as the lists show them.
extern const char *const Factor_Rule_Texts[FACTOR_RULE_COUNT];
extern const char *const Factor_Kind_Texts[2];
extern const char *const Factor_Combination_Texts[3];
extern const char *const Factor_Gamma_Texts[3];
