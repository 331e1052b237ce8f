// The standard factor table of an extremal rule or a generation rule: one
// factor row for every selected action or load case of the working lists,
// with the design situation decided from the selected special-load and
// earthquake actions (and told in message boxes), or for bridge rules the
// factors of the bridge load categories.  Two queries tell whether an
// extremal rule holds a special-load or an earthquake action.
//
// Owns the flags Quiet_Situation_Messages and Force_Accidental_Situation and
// the values the rule queries remember.
#pragma once

struct Design_Check_Record;
struct Extremal_Rule_Record;
struct Factor_Row;
struct Work_Action_Row;

// Nonzero: no situation message of the table is shown (the bridge
// situation messages excepted); the rows are the same.
extern int Quiet_Situation_Messages;
// Nonzero: with basis actions the table is chosen as for exactly one
// special-load action and no earthquake action.
extern int Force_Accidental_Situation;
// Remembered by Rule_Has_Special_Load / Rule_Has_Earthquake_Load.
extern double Special_Situation_Kmod, Earthquake_Situation_Kmod;  // start 0.01
extern const Work_Action_Row *Situation_Action_Row;                // the caller clears it

// The standard table of the check for the superposition rule, basis (0
// actions, else load cases), limit state (1 ultimate, 2 serviceability),
// combination (1 rare, 2 frequent, 4 quasi-permanent) and DIN 1055-100
// partial-factor variant 0..2: every selected item keeps its row.  The
// situation messages come before the rows are built.  The rows (malloc, the
// caller's) or NULL with *count 0 for a rule, limit state, combination or
// variant outside the tables.  A check type whose standard rule is a bridge
// rule (16, 32) takes Build_Bridge_Factor_Rows(check, count, 1).
Factor_Row *Get_Standard_Factor_Table(const Design_Check_Record *check, int *count, int rule, int basis, int kind,
                                      int combination, int variant);

// The bridge factor rows of the selected load cases.  flags 1: every
// selected load case gets a row (four zeros outside a bridge folder), and
// the design situation is told and stored as the bridge table variant;
// flags 0: load cases of special-load and earthquake categories are
// deselected, and only bridge-folder rows with a psi and a gamma above 0
// count.  NULL with *count 0 when no load case counts.
Factor_Row *Build_Bridge_Factor_Rows(const Design_Check_Record *check, int *count, int flags);

// 1 when the rule's rows hold a special-load (earthquake) action, directly
// or through a load case; the first one found has its kmod remembered (and,
// for rows of actions, its row in Situation_Action_Row).  0 and nothing
// remembered otherwise, also for NULL or a rule without rows.
int Rule_Has_Special_Load(const Extremal_Rule_Record *rule);
int Rule_Has_Earthquake_Load(const Extremal_Rule_Record *rule);

// The situation messages that the standard tables and the factors of
// user-defined collectives share: message and block (block B1 "mehrere
// Sonderlastfälle", B2 "mehrere Erdbebenlastfälle", B3 "mehr als eine
// Sonderlasteinwirkung"); the W messages carry the title "Warnung".  Shown
// unless Quiet_Situation_Messages is set.
enum Situation_Message {
    SITUATION_MESSAGE_A,   // special load: accidental design situation
    SITUATION_MESSAGE_A4,  // special load: accidental combination (DIN 18800)
    SITUATION_MESSAGE_E,   // earthquake design situation
    SITUATION_MESSAGE_W1,  // special loads in a serviceability check
    SITUATION_MESSAGE_W2,  // special and earthquake loads in a serviceability check
    SITUATION_MESSAGE_W3,  // special and earthquake loads in a fatigue check
};
enum Situation_Block { SITUATION_BLOCK_NONE, SITUATION_BLOCK_B1, SITUATION_BLOCK_B2, SITUATION_BLOCK_B3 };
void Show_Situation_Message(int message, int block);

// The flags and remembered values at their start values (tests).
void Reset_Standard_Factors();
