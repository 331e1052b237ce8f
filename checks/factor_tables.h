// The framework's partial-safety and combination-factor tables: one global
// set Load_Factor_Tables of gamma rows (six columns, by the working type of
// an action) and psi rows (eleven columns, by its psi category), each row
// starting at its built-in default.  The rows named by a control word may be
// replaced by the factor file nachweis.val of the private data folder; the
// Eurocode rows are replaced by the national annex whenever the host
// applies it (Apply_EC0_Factors, checks/annex_factors.h).  Owns
// Load_Factor_Tables, Current_Calc_Mode and the factor-file name.
#pragma once

// Columns of a gamma row: 0 permanent, 1 variable, 2 liquid pressure and
// machine loads, 3 constraint, 4 prestress, 5 accidental, special load and
// earthquake.
enum { GAMMA_COLUMNS = 6 };
// Columns of a psi row: 0 dwellings and offices, 1 assembly and shops,
// 2 storage, 3 vehicles up to 30 kN, 4 vehicles up to 160 kN, 5 roofs,
// 6 snow and ice, 7 wind, 8 temperature, 9 settlements, 10 other actions.
enum { PSI_COLUMNS = 11, PSI_COLUMN_SNOW = 6, PSI_COLUMN_WIND = 7 };

struct Gamma_Row {
    double value[GAMMA_COLUMNS];
};
struct Psi_Row {
    double value[PSI_COLUMNS];
};

// The gamma rows, in the order of their table (and of the factor file's
// control words).  The four rows marked "no word" are changed only by the
// national annex.
enum Gamma_Row_Id {
    GAMMA_SUP_GEBRAUCH_ALLWAYS,
    GAMMA_INF_GEBRAUCH_ALLWAYS,
    GAMMA_ALTENORM_ALLWAYS_INF,
    GAMMA_ALTENORM_ALLWAYS_SUP,
    GAMMA_ALTENORM_NCHW001_SUP,
    GAMMA_ALTENORM_NCHW002_SUP,
    DIN1045_GAMMA_INF1_LINEAR_NORM,
    DIN1045_GAMMA_SUP1_LINEAR_NORM,
    DIN1045_GAMMA_SUP1_NONLIN_NORM,
    DIN1045_GAMMA_INF1_LINEAR_SPEC,
    DIN1045_GAMMA_SUP1_LINEAR_SPEC,
    DIN1045_GAMMA_INF1_LINEAR_NOR1,
    DIN1045_GAMMA_SUP1_LINEAR_NOR1,
    DIN1045_GAMMA_SUP1_NONLIN_NOR1,
    DIN1045_GAMMA_INF1_LINEAR_SPE1,
    DIN1045_GAMMA_SUP1_LINEAR_SPE1,
    DIN1045_GAMMA_INF1_LINEAR_NOR2,
    DIN1045_GAMMA_SUP1_LINEAR_NOR2,
    DIN1045_GAMMA_SUP1_NONLIN_NOR2,
    DIN1045_GAMMA_INF1_LINEAR_SPE2,
    DIN1045_GAMMA_SUP1_LINEAR_SPE2,
    DIN1045_GAMMA_SUP1_LINEAR_MUED,
    DIN1045_GAMMA_INF1_LINEAR_MUED,
    EUROCODE_GAMMA_INF1_NORM,
    EUROCODE_GAMMA_SUP1_NORM,
    EUROCODE_GAMMA_INF1_SPEC,
    EUROCODE_GAMMA_SUP1_SPEC,
    EUROCODE_GAMMA_SUP1_QUAKE,    // no word
    EUROCODE_GAMMA_INF1_QUAKE,    // no word
    EUROCODE_GAMMA_SUP_GEBRAUCH,  // no word
    EUROCODE_GAMMA_INF_GEBRAUCH,  // no word
    DIN18800_GAMMA_INF1_NORM,
    DIN18800_GAMMA_SUP1_NORM,
    DIN18800_GAMMA_INF1_SPEC,
    DIN18800_GAMMA_SUP1_SPEC,
    GAMMA_ROW_COUNT
};

// The psi rows, in the order of their table.
enum Psi_Row_Id {
    DIN1045_PSI_X,
    DIN1045_PSI_0,
    DIN1045_PSI_1,
    DIN1045_PSI_2,
    DIN1045_PSI_0SNOW,
    DIN1045_PSI_1SNOW,
    DIN1045_PSI_2SNOW,
    DIN1045_PSI_MUED,
    EUROCODE_PSI_X,
    EUROCODE_PSI_0,
    EUROCODE_PSI_1,
    EUROCODE_PSI_2,
    EUROCODE_PSI_2QUAKE,  // no word
    DIN18800_PSI_N,
    DIN18800_PSI_H,
    PSI_ROW_COUNT
};

struct Factor_Tables_Record {
    Gamma_Row gamma[GAMMA_ROW_COUNT];
    Psi_Row psi[PSI_ROW_COUNT];
};

// The tables of the run.  They start with the defaults; nothing but
// Reset_Load_Factor_Tables sets the defaults again.
extern Factor_Tables_Record Load_Factor_Tables;

// Calculation mode of the framework (bit number in a check type's mode
// sets); starts at 0 and nothing changes it.
extern int Current_Calc_Mode;
// Whether a type's mode set (rule_modes, collective_modes) holds
// Current_Calc_Mode.
inline bool Calc_Mode_In(int modes)
{
    return Current_Calc_Mode >= 0 && Current_Calc_Mode <= 30 && ((modes >> Current_Calc_Mode) & 1);
}

// Control word of a row, colon included ("Eurocode_psi_0:"); NULL for the
// rows without one and for an index out of range.
const char *Gamma_Row_Word(int row);
const char *Psi_Row_Word(int row);

// Back to the built-in defaults (for a new run in the same process, and
// for tests).
void Reset_Load_Factor_Tables();

// Longest factor-file name kept.
enum { FACTOR_FILE_NAME_MAX = 63 };

// The factor file's name inside the private data folder; "nachweis.val"
// until set.
const char *Get_Factor_File_Name();

// Sets the factor file's name: NULL restores "nachweis.val".  The name is a
// plain file name of the private data folder: one longer than 63
// characters, an empty one, "." or "..", or one with '\', '/' or ':' (which
// would reach outside that folder) is refused with 0 and the name stays; 1
// when set.
int Set_Factor_File_Name(const char *name);

// When line begins with word (exact bytes, colon included, from the first
// character): reads six reals behind it into row as a whole and returns 1;
// with fewer than six reals prints "Formatfehler in NACHWEIS.VAL bei
// Steuerwort %s\n" on standard output and leaves row unchanged (also 1).
// Text behind the last number needed is ignored.  0 when the line does not
// begin with word (row unchanged).
int Parse_Gamma_Line(const char *line, const char *word, Gamma_Row *row);

// The same for n reals into values (n is 6 or 11); any other n prints the
// format error and returns 1 with values unchanged.
int Parse_Psi_Line(const char *line, const char *word, double *values, int n);

// Reads the factor file (private data folder, factor-file name) into the
// tables: each line that begins with a control word replaces that row; other
// lines are ignored (they serve as comments); several lines of one word
// apply in file order.  Lines are read in pieces of at most 298 characters,
// each piece taken as a line.  A missing or unreadable file changes nothing
// and says nothing.
void Read_Factor_File();

// --- Factor rows -------------------------------------------------------------

struct Factor_Row;
struct Design_Check_Record;
struct Work_Action_Row;

// Bases of factor rows.
enum { BASIS_ACTIONS = 0, BASIS_LOAD_CASES = 1 };

// The factor rows of the selected actions (basis 0) or load cases (other
// basis) of the working lists, in list order: gamma from the two gamma rows
// by the governing action's working type (column 5 for types above 98),
// psi 1 for permanent, liquid, prestress and column-5 actions, else the psi
// rows at its category.  An action of working type 0 or 7..98 or with a
// category outside 0..10 gives no row.  Without keep_all a row counts only
// with a psi above 0 and, for actions, gamma_sup above 0, for load cases
// gamma_sup or gamma_inf above 0.  The array (malloc, the caller's; sized for
// every selected item) or NULL with *count 0 when nothing is selected or
// memory is exhausted.
Factor_Row *Build_Factor_Rows(int basis, const Gamma_Row *gamma_inf, const Gamma_Row *gamma_sup, const Psi_Row *psi_dom,
                              const Psi_Row *psi_sub, int *count, int keep_all);

// The factor rows of a design check by its type's standard rule, limit
// state and combination; sets the selected flags of the action rows (of the
// load-case rows for bridge rules) as it needs them and leaves them so.  On
// rows the outputs take the type's std_rule, the basis (0 actions, 1 load
// cases), std_kind and std_combination; a type that does not allow
// Current_Calc_Mode, or a rule, limit state or combination outside the
// tables gives NULL, *count 0 and the outputs unchanged.
Factor_Row *Get_Check_Factor_Rows(const Design_Check_Record *check, int *count, int *rule, int *per_load_case,
                                  int *kind, int *combination);

// The DIN 1055-100 psi row (psi 0, 1, 2), or its snow row while the site
// lies above NN + 1000 m (Global_Check_Settings.snow_altitude 1).
const Psi_Row *DIN_Psi_Row(int row);

// The working action of a factor row's number: the action row (basis
// actions) or the action of the load-case row; NULL when not found.
const Work_Action_Row *Factor_Row_Action(int basis, int number);

// The upper gamma row of the characteristic rule for a type: its own row for
// types 1 and 2, "gamma_altenorm_allways_sup:" for the rest.
int Characteristic_Upper_Row(int type_id);

// 1 when the counts differ or a row differs in number, gamma_sup, gamma_inf,
// psi_dom or psi_sub (exactly, in list order); 0 when all agree.
int Factor_Rows_Differ(const Factor_Row *a, int count_a, const Factor_Row *b, int count_b);

// psi 2 (DIN 1055-100, its snow row above NN + 1000 m), psi 2 and psi 1
// (Eurocode) of one action: 1 without action; a variable action's value at
// its category; a constraint's value at categories 8..10, 1 below; 1 for
// other types and categories outside 0..10.
double Get_Psi2_DIN(const Work_Action_Row *action);
double Get_Psi2_Eurocode(const Work_Action_Row *action);
double Get_Psi1_Eurocode(const Work_Action_Row *action);

// The national annex's choice for accidental and earthquake types: where the
// annex's EC 1 switch of the category (the second for wind, the first for the
// rest) is 2, a variable or constraint action's row leads with its psi_sub.
// Rows whose action is not in the working lists are left as they are.
void Apply_Annex_Psi_Choice(int basis, Factor_Row *rows, int count);
