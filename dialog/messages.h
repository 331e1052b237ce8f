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
    MESSAGE_COLLECT = 2,  // into the current channel (dialog/message_channels.h)
    MESSAGE_DISCARD = 3,  // nowhere
    MESSAGE_WINDOW = 4,   // a line of the message window being painted
                          // (dialog/message_window.h)
};

// Longest message text in characters; longer texts are cut.
enum { MESSAGE_MAX = 500 };

// Sets the output mode; mode 4 also puts the window cursor back to (15, 20).
void Set_Message_Mode(int mode);
// The current output mode.
int Get_Message_Mode();
// The global switch: while off, the print calls do nothing and return 0.
void Messages_Off();
void Messages_On();
// 1 while messages are on.
int Messages_Are_On();

// Formats the text (cut to 500 characters) and outputs it in the current mode.
// Returns 0; nothing is output when messages are off or the format is NULL or
// empty.
int Print_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The same in the given mode for this one call; the previous mode is restored
// (the window cursor goes back to (15, 20) when either mode is 4).
int Print_Message_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Print_Message_Mode in mode 2: into the current channel.
int Collect_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Formats the text (cut to 500 characters), wraps it as "^bFEHLER: %s!" (cut to
// 500 characters again) and outputs it in the current mode.  Returns 0;
// nothing when messages are off.  An empty (or NULL) format still gives the
// bare "^bFEHLER: !".
int Print_Error_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The same wrapped as "^bWARNUNG: %s!" and "^bHINWEIS: %s.".
int Print_Warning_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Print_Hint_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The three in the given mode for this one call (a negative mode: the
// current one); the previous mode is restored.
int Print_Error_Message_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Print_Warning_Message_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Print_Hint_Message_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));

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
