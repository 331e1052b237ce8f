// The message system: one printf-style call for notes, warnings and errors
// whose output goes where the global output mode says: a message of the GUI
// library (0), the console (1), a collecting channel (2), nowhere (3) or a
// message window (4).
//
// Module state owned here: the on/off switch and the output mode.
#pragma once

enum Message_Mode {
    MESSAGE_GUI = 0,      // the GUI library's PrintMessage
    MESSAGE_CONSOLE = 1,  // a line on standard output
    MESSAGE_COLLECT = 2,  // into the current channel (not built here: dropped)
    MESSAGE_DISCARD = 3,  // nowhere
    MESSAGE_WINDOW = 4,   // into a message window (not built here: dropped)
};

// Longest message text in characters; longer texts are cut.
enum { MESSAGE_MAX = 500 };

// Sets the output mode.
void Set_Message_Mode(int mode);
// The current output mode.
int Get_Message_Mode();
// The global switch: while off, the print calls do nothing and return 0.
void Messages_Off();
void Messages_On();

// Formats the text (cut to 500 characters) and outputs it in the current mode.
// Returns 0; nothing is output when messages are off or the format is NULL or
// empty.
int Print_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The same in the given mode for this one call; the previous mode is restored.
int Print_Message_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Formats the text (cut to 500 characters), wraps it as "^bFEHLER: %s!" (cut to
// 500 characters again) and outputs it in the current mode.  Returns 0;
// nothing when messages are off.  An empty (or NULL) format still gives the
// bare "^bFEHLER: !".
int Print_Error_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));

// While on is nonzero, output in modes 0 and 4 goes to the console instead and
// the mode becomes 1 for good.
void Set_Message_Console_Override(int on);

// Lets the counted allocation wrappers (common/memory.h) tell the user about
// exhausted memory through Print_Message, in the current output mode, and the
// common helpers' messages and errors (common/message_hook.h) go through
// Print_Message_Mode(0, ...) and Print_Error_Message.  Called at program
// start and by the test support; stays for the run.
void Install_Message_Memory_Hook();

// For tests: messages on, mode 0, console override off.
void Reset_Message_State();
