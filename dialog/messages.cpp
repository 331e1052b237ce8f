// The message system's output modes and print calls (see messages.h).  Every
// text is formatted once into a bounded buffer; texts that are already
// formatted (the wrapped error text) are passed on as plain text and never
// used as a format again.
#include "dialog/messages.h"

#include <cstdarg>
#include <cstdio>

#include "common/memory.h"
#include "common/message_hook.h"
#include "dialog/message_channels.h"
#include "dialog/message_window.h"
#include "platform/gui_library.h"

namespace {

int messages_on = 1;
int output_mode = MESSAGE_GUI;
int console_override = 0;

// Formats into the message buffer; the text is cut, never overrun.
void Format_Text(char (&buffer)[MESSAGE_MAX + 1], const char *format, va_list args)
{
    if (std::vsnprintf(buffer, sizeof buffer, format, args) < 0)
        buffer[0] = '\0';
}

// Outputs a finished text in the current mode.
void Output_Text(const char *text)
{
    if (console_override && (output_mode == MESSAGE_GUI || output_mode == MESSAGE_WINDOW))
        output_mode = MESSAGE_CONSOLE;
    switch (output_mode) {
    case MESSAGE_CONSOLE:
        std::fprintf(stdout, "%s\n", text);
        std::fflush(stdout);
        break;
    case MESSAGE_COLLECT: Collect_Message_Text(text); break;
    case MESSAGE_DISCARD: break;
    case MESSAGE_WINDOW: Draw_Message_Window_Line(text); break;
    default: PrintMessage("%s", text); break;
    }
}

// Outputs a finished text in the mode for this one call.
void Output_In_Mode(int mode, const char *text)
{
    int previous = output_mode;
    output_mode = mode;
    if (mode == MESSAGE_WINDOW || previous == MESSAGE_WINDOW)
        Reset_Message_Window_Cursor();
    Output_Text(text);
    output_mode = previous;
    if (mode == MESSAGE_WINDOW || previous == MESSAGE_WINDOW)
        Reset_Message_Window_Cursor();
}

// Formats the text (cut to 500 characters), wraps it between prefix and
// suffix (cut to 500 characters again) and outputs it in the mode, a
// negative mode meaning the current one.  Nothing while messages are off; an
// empty (or NULL) format gives the bare wrapping.
void Output_Wrapped(int mode, const char *prefix, const char *suffix, const char *format, va_list args)
{
    if (!messages_on)
        return;
    char text[MESSAGE_MAX + 1] = "";
    if (format && *format)
        Format_Text(text, format, args);
    char wrapped[MESSAGE_MAX + 1];
    // A long text loses its end (and the closing sign) to the bound.
    if (std::snprintf(wrapped, sizeof wrapped, "%s%s%s", prefix, text, suffix) < 0)
        wrapped[0] = '\0';
    if (mode < 0)
        Output_Text(wrapped);
    else
        Output_In_Mode(mode, wrapped);
}

// The memory stop's text is finished text, never a format.
void Tell_Memory_Stop(const char *text) { Print_Message("%s", text); }

// The common helpers' messages and errors arrive as finished text.
int Tell_Common_Message(const char *text) { return Print_Message_Mode(0, "%s", text); }
int Tell_Common_Error(const char *text) { return Print_Error_Message("%s", text); }

}  // namespace

void Install_Message_Memory_Hook()
{
    Set_Memory_Stop_Hook(Tell_Memory_Stop);
    Set_Common_Message_Hooks(Tell_Common_Message, Tell_Common_Error);
}

void Set_Message_Mode(int mode)
{
    output_mode = mode;
    if (mode == MESSAGE_WINDOW)
        Reset_Message_Window_Cursor();
}

int Get_Message_Mode() { return output_mode; }

void Messages_Off() { messages_on = 0; }

void Messages_On() { messages_on = 1; }

int Messages_Are_On() { return messages_on; }

void Set_Message_Console_Override(int on) { console_override = on ? 1 : 0; }

int Print_Message(const char *format, ...)
{
    if (!messages_on || !format || !*format)
        return 0;
    char text[MESSAGE_MAX + 1];
    va_list args;
    va_start(args, format);
    Format_Text(text, format, args);
    va_end(args);
    Output_Text(text);
    return 0;
}

int Print_Message_Mode(int mode, const char *format, ...)
{
    if (!messages_on || !format || !*format)
        return 0;
    char text[MESSAGE_MAX + 1];
    va_list args;
    va_start(args, format);
    Format_Text(text, format, args);
    va_end(args);
    Output_In_Mode(mode, text);
    return 0;
}

int Collect_Message(const char *format, ...)
{
    if (!messages_on || !format || !*format)
        return 0;
    char text[MESSAGE_MAX + 1];
    va_list args;
    va_start(args, format);
    Format_Text(text, format, args);
    va_end(args);
    Output_In_Mode(MESSAGE_COLLECT, text);
    return 0;
}

int Print_Error_Message(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Output_Wrapped(-1, "^bFEHLER: ", "!", format, args);
    va_end(args);
    return 0;
}

int Print_Warning_Message(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Output_Wrapped(-1, "^bWARNUNG: ", "!", format, args);
    va_end(args);
    return 0;
}

int Print_Hint_Message(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Output_Wrapped(-1, "^bHINWEIS: ", ".", format, args);
    va_end(args);
    return 0;
}

int Print_Error_Message_Mode(int mode, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Output_Wrapped(mode, "^bFEHLER: ", "!", format, args);
    va_end(args);
    return 0;
}

int Print_Warning_Message_Mode(int mode, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Output_Wrapped(mode, "^bWARNUNG: ", "!", format, args);
    va_end(args);
    return 0;
}

int Print_Hint_Message_Mode(int mode, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Output_Wrapped(mode, "^bHINWEIS: ", ".", format, args);
    va_end(args);
    return 0;
}

void Reset_Message_State()
{
    messages_on = 1;
    output_mode = MESSAGE_GUI;
    console_override = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Reset_Message_State);
