// Signal handling: the runtime's signals become a modal question on the main
// thread.  The handler only records the signal and raises a flag; the GUI
// library's event loop watches the flag and calls Signal_Sheet, where the
// user goes on or ends the run through the abort routine that main
// registered.
//
// Signals and floating-point sub-codes are kept in the numbering the signal
// sheet's table is written in (the Windows runtime's: SIGINT 2, SIGFPE 8,
// SIGBREAK 21, SIGABRT 22; _FPE_INVALID 129 ... _FPE_EXPLICITGEN 140); the
// POSIX signals and the si_code of a SIGFPE are mapped onto them.
//
// Module state owned here: the pending flag, the signal number, the
// floating-point sub-code and the abort routine.
#pragma once

// Signal numbers as the signal sheet knows them.
enum {
    SIGNAL_CONTROL_C = 2,   // SIGINT
    SIGNAL_FLOAT = 8,       // SIGFPE
    SIGNAL_BREAK = 21,      // SIGBREAK; on POSIX SIGQUIT (Ctrl+\)
    SIGNAL_ABORT = 22,      // SIGABRT
};

// Floating-point sub-codes of SIGNAL_FLOAT.
enum {
    FLOAT_INVALID = 129,
    FLOAT_DENORMAL = 130,
    FLOAT_ZERODIVIDE = 131,
    FLOAT_OVERFLOW = 132,
    FLOAT_UNDERFLOW = 133,
    FLOAT_INEXACT = 134,
    FLOAT_UNEMULATED = 135,
    FLOAT_SQRTNEG = 136,
    FLOAT_STACKOVERFLOW = 138,
    FLOAT_STACKUNDERFLOW = 139,
    FLOAT_EXPLICITGEN = 140,   // raised by the program itself (raise, kill)
};

typedef void (*Signal_Abort_Routine)(void);

// Installs the handler for SIGABRT, SIGQUIT (the break signal), SIGFPE and
// SIGINT, clears the flag, keeps the abort routine and hands the flag and
// Signal_Sheet to the GUI library's event loop.  SIGXFSZ is ignored: a
// write past the file-size limit (ulimit -f) then fails with EFBIG and takes
// the writers' ordinary error path (the message, the temporary removed, the
// old file kept) instead of ending the run without a word.
void Install_Signal_Handler(Signal_Abort_Routine abort_routine);

// Records a signal (sheet numbering) with its sub-code and raises the flag;
// the last of a burst of signals wins.  The handler calls it; it does nothing
// that is not safe inside a signal handler.
void On_Signal(int signal, int code);

// Floating-point reset hook: nothing to reset on this platform; returns 0.
int Float_Reset_Hook();

// The event loop's callback: the sheet "SIGNAL EMPFANGEN" with the type of
// the recorded signal.  Returns when the user goes on (OK button, or any key
// but ESC); the abort button or ESC call the abort routine.
void Signal_Sheet();

// The sheet's type line for a signal and sub-code: "TYP: ZERODIVIDE" and the
// like, "TYP:" alone for one the table does not know.
const char *Signal_Type_Text(int signal, int code);

// The sheet numbering of a POSIX signal (0 for one not handled), and the
// sub-code of a SIGFPE from its si_code (si_code 0 or below: raised by a
// program, FLOAT_EXPLICITGEN; unknown codes 0).
int Signal_From_Posix(int posix_signal);
int Float_Code_From_Posix(int si_code);

// The recorded state: flag, signal and sub-code.
int Signal_Pending();
int Signal_Number();
int Signal_Code();

// Restores the default actions, clears the recorded state and forgets the
// abort routine.  For tests.
void Signal_Reset_For_Tests();
