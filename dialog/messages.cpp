// The message system's output modes and print calls (see messages.h).  Every
// text is formatted once into a bounded buffer; texts that are already
// formatted (the wrapped error text) are passed on as plain text and never
// used as a format again.
#include "dialog/messages.h"

#include <cstdarg>
#include <cstdio>

#include "common/memory.h"
#include "common/message_hook.h"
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
    case MESSAGE_COLLECT:  // the channels are kept elsewhere; nothing collects yet
    case MESSAGE_DISCARD:
    case MESSAGE_WINDOW:   // only a painted message window takes this mode
        break;
    default:
        PrintMessage("%s", text);
        break;
    }
}

// The memory stop's text is finished text, never a format.
void Tell_Memory_Stop(const char *text) { Print_Message("%s", text); }

// The common helpers' messages and errors arrive as finished text.
int Tell_Common_Message(const char *text) { return Print_Message_Mode(0, "%s", text); }
int Tell_Common_Error(const char *text) { return Print_Error_Message("%s", text); }

}  // namespace

void Install_Message_Memory_Hook() {
  Set_Memory_Stop_Hook(Tell_Memory_Stop);
  Set_Common_Message_Hooks(Tell_Common_Message, Tell_Common_Error);
}

void Set_Message_Mode(int mode) { output_mode = mode; }

int Get_Message_Mode() { return output_mode; }

void Messages_Off() { messages_on = 0; }

void Messages_On() { messages_on = 1; }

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
    int previous = output_mode;
    output_mode = mode;
    Output_Text(text);
    output_mode = previous;
    return 0;
}

int Print_Error_Message(const char *format, ...)
{
    if (!messages_on)
        return 0;
    char text[MESSAGE_MAX + 1] = "";
    if (format && *format) {
        va_list args;
        va_start(args, format);
        Format_Text(text, format, args);
        va_end(args);
    }
    char wrapped[MESSAGE_MAX + 1];
    // A long text loses its end (and the '!') to the bound, as any message.
    if (std::snprintf(wrapped, sizeof wrapped, "^bFEHLER: %s!", text) < 0)
        wrapped[0] = '\0';
    Output_Text(wrapped);
    return 0;
}

void Reset_Message_State()
{
    messages_on = 1;
    output_mode = MESSAGE_GUI;
    console_override = 0;
}
