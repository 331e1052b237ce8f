// Signal handling (common/signals.h): the POSIX handler records the signal in
// the sheet's numbering and raises the flag that the GUI library's event loop
// watches; Signal_Sheet asks the user on the main thread.
#include "common/signals.h"

#include "common/text_screen.h"
#include "platform/gui_library.h"

#include <csignal>
#include <cstdlib>

namespace {

// Written by the handler, read by the event loop on the same thread.
volatile int signal_flag = 0;
volatile int signal_number = 0;
volatile int signal_code = 0;
Signal_Abort_Routine abort_routine = nullptr;

const int HANDLED_SIGNALS[] = {SIGABRT, SIGQUIT, SIGFPE, SIGINT};

struct Type_Row {
    int signal;
    int code;  // 0: any sub-code
    const char *text;
};

// The type lines of the signal sheet.
const Type_Row TYPE_TEXTS[] = {
    {SIGNAL_ABORT, 0, "TYP: ABNORMAL TERM."},
    {SIGNAL_BREAK, 0, "TYP: CONTROL BREAK"},
    {SIGNAL_CONTROL_C, 0, "TYP: CONTROL C"},
    {SIGNAL_FLOAT, FLOAT_INVALID, "TYP: INVALID FLOAT-OP"},
    {SIGNAL_FLOAT, FLOAT_DENORMAL, "TYP: DENORMAL FLOAT-OP"},
    {SIGNAL_FLOAT, FLOAT_ZERODIVIDE, "TYP: ZERODIVIDE"},
    {SIGNAL_FLOAT, FLOAT_OVERFLOW, "TYP: OVERFLOW FLOAT-OP"},
    {SIGNAL_FLOAT, FLOAT_UNDERFLOW, "TYP: UNDERFLOW FLOAT-OP"},
    {SIGNAL_FLOAT, FLOAT_INEXACT, "TYP: INEXACT FLOAT-OP"},
    {SIGNAL_FLOAT, FLOAT_UNEMULATED, "TYP: UNEMULATED FLOAT-OP"},
    {SIGNAL_FLOAT, FLOAT_SQRTNEG, "TYP: SQRTNEG FLOAT-OP"},
    {SIGNAL_FLOAT, FLOAT_STACKOVERFLOW, "TYP: STACKOVERFLOW"},
    {SIGNAL_FLOAT, FLOAT_STACKUNDERFLOW, "TYP: STACKUNDERFLOW"},
    {SIGNAL_FLOAT, FLOAT_EXPLICITGEN, "TYP: EXPLICITGEN FLOAT-OP"},
};

// si_code of a SIGFPE to the sheet's sub-code.  The POSIX codes have no
// denormal, unemulated, square-root or stack codes; an integer overflow and a
// subscript out of range have no counterpart in the sheet.
struct Code_Row {
    int si_code;
    int code;
};
const Code_Row FLOAT_CODES[] = {
    {FPE_INTDIV, FLOAT_ZERODIVIDE}, {FPE_FLTDIV, FLOAT_ZERODIVIDE}, {FPE_FLTOVF, FLOAT_OVERFLOW},
    {FPE_FLTUND, FLOAT_UNDERFLOW},  {FPE_FLTRES, FLOAT_INEXACT},    {FPE_FLTINV, FLOAT_INVALID},
};

// A SIGFPE the processor raised for the instruction that faulted: returning
// from the handler would run that instruction again, endlessly.
bool Fault_Cannot_Resume(int posix_signal, const siginfo_t *info)
{
    return posix_signal == SIGFPE && info != nullptr && info->si_code > 0 && info->si_code < SI_KERNEL;
}

void End_Through_Abort_Routine()
{
    if (abort_routine != nullptr)
        abort_routine();
    std::exit(0);
}

void Posix_Handler(int posix_signal, siginfo_t *info, void *)
{
    int code = posix_signal == SIGFPE ? Float_Code_From_Posix(info != nullptr ? info->si_code : 0) : 0;
    On_Signal(Signal_From_Posix(posix_signal), code);
    if (Fault_Cannot_Resume(posix_signal, info)) {
        // The event loop never gets control again: ask here, and end the run
        // whatever the answer, as going on is impossible.
        Signal_Sheet();
        End_Through_Abort_Routine();
    }
}

void Install(void (*handler)(int, siginfo_t *, void *))
{
    for (int posix_signal : HANDLED_SIGNALS) {
        struct sigaction action = {};
        if (handler != nullptr) {
            action.sa_sigaction = handler;
            action.sa_flags = SA_SIGINFO;
        } else {
            action.sa_handler = SIG_DFL;
        }
        sigemptyset(&action.sa_mask);
        sigaction(posix_signal, &action, nullptr);
    }
}

// A one-bit picture for the abort button: a cross in a box.
const unsigned char ABORT_BITS[] = {
    0xFF, 0xFF, 0xC0, 0x03, 0xA0, 0x05, 0x90, 0x09, 0x88, 0x11, 0x84, 0x21, 0x82, 0x41, 0x81, 0x81,
    0x81, 0x81, 0x82, 0x41, 0x84, 0x21, 0x88, 0x11, 0x90, 0x09, 0xA0, 0x05, 0xC0, 0x03, 0xFF, 0xFF,
};
const PS_Picture ABORT_PICTURE = {16, 16, 2, ABORT_BITS};

}  // namespace

int Signal_From_Posix(int posix_signal)
{
    switch (posix_signal) {
    case SIGABRT: return SIGNAL_ABORT;
    case SIGQUIT: return SIGNAL_BREAK;
    case SIGFPE: return SIGNAL_FLOAT;
    case SIGINT: return SIGNAL_CONTROL_C;
    default: return 0;
    }
}

int Float_Code_From_Posix(int si_code)
{
    if (si_code <= 0)  // SI_USER, SI_TKILL, SI_QUEUE: raised by a program
        return FLOAT_EXPLICITGEN;
    for (const Code_Row &row : FLOAT_CODES)
        if (row.si_code == si_code)
            return row.code;
    return 0;
}

int Float_Reset_Hook() { return 0; }

void On_Signal(int signal, int code)
{
    signal_number = signal;
    signal_code = code;
    signal_flag = 1;
    if (signal == SIGNAL_FLOAT)
        Float_Reset_Hook();
}

void Install_Signal_Handler(Signal_Abort_Routine routine)
{
    Float_Reset_Hook();
    signal_flag = 0;
    abort_routine = routine;
    Install(Posix_Handler);
    std::signal(SIGXFSZ, SIG_IGN);
    Put_Signal_Response_to_Event_Loop(&signal_flag, Signal_Sheet);
}

const char *Signal_Type_Text(int signal, int code)
{
    for (const Type_Row &row : TYPE_TEXTS)
        if (row.signal == signal && (row.code == 0 || row.code == code))
            return row.text;
    return "TYP:";
}

void Signal_Sheet()
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    signal_flag = 0;
    while (hitkey() != -1)
        getkey();

    Define_Prop_Sheet(cx - 149, cy - 95, cx + 149, cy + 94, 0, 0, "SIGNAL EMPFANGEN", 2, 0);
    Draw_Funny_Area_to_PS(2, cx - 102, cy + 52, cx + 104, cy + 83, 0);
    Draw_Funny_Text_to_PS(cx - 93, cy + 71, "Signal ignorieren:", RFONT_NORMAL, 0);
    static const int QUESTION_MARKS[][2] = {
        {104, -60}, {120, -55}, {129, -65}, {115, -71}, {-108, -53}, {-105, -73}, {-128, -55}, {-119, -65}, {-133, -71},
    };
    for (const auto &mark : QUESTION_MARKS)
        Draw_Funny_Text_to_PS(cx + mark[0], cy + mark[1], "?", RFONT_NORMAL, 0);
    Draw_Funny_Line_to_PS(0, cx - 148, cy - 43, cx + 147, cy - 43);
    static const char *const EXPLANATION[] = {
        "Wenn die aktuelle Sitzung",       "abgebrochen werden soll,", "klicken Sie auf den neben-",
        "stehenden Button oder betätigen", "Sie die ESC-Taste.",
    };
    for (int i = 0; i < 5; ++i)
        Draw_Funny_Text_to_PS(cx - 134, cy - 21 + 15 * i, EXPLANATION[i], RFONT_NORMAL, 0);
    Draw_Funny_Text_to_PS(cx - 85, cy - 53, "TYP:", RFONT_NORMAL, 0);
    Draw_Funny_Text_to_PS(cx - 84, cy - 52, Signal_Type_Text(signal_number, signal_code), RFONT_NORMAL, 0);
    Add_Single_Button_to_PS(cx + 72, cy + 56, 0, 1, 0, &PS_OK_PICTURE);
    int abort_button = Add_Single_Button_to_PS(cx + 88, cy - 30, 0, 2, 0, &ABORT_PICTURE);
    Set_Button_Style(abort_button, 0, nullptr);
    Activate_Prop_Sheet();

    for (;;) {
        int key = hitkey();
        if (key != -1) {
            getkey();
            Undefine_Prop_Sheet();
            if (key == 27)
                End_Through_Abort_Routine();
            return;
        }
        int code = Quick_Check_Prop_Sheet();
        if (code == 1) {
            Undefine_Prop_Sheet();
            return;
        }
        if (code == 2) {
            Undefine_Prop_Sheet();
            End_Through_Abort_Routine();
        }
    }
}

int Signal_Pending() { return signal_flag; }
int Signal_Number() { return signal_number; }
int Signal_Code() { return signal_code; }

void Signal_Reset_For_Tests()
{
    Install(nullptr);
    signal_flag = 0;
    signal_number = 0;
    signal_code = 0;
    abort_routine = nullptr;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("common", Signal_Reset_For_Tests);
