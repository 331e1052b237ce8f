// Message hooks of the common helpers (see message_hook.h).
#include "common/message_hook.h"

#include "platform/gui_library.h"

namespace {

Common_Message_Fct message_hook = nullptr;
Common_Message_Fct error_hook = nullptr;

}  // namespace

void Set_Common_Message_Hooks(Common_Message_Fct message, Common_Message_Fct error)
{
    message_hook = message;
    error_hook = error;
}

int Common_Message(const char *text)
{
    if (message_hook)
        return message_hook(text);
    return PrintMessage("%s", text ? text : "");
}

int Common_Error_Message(const char *text)
{
    if (error_hook)
        return error_hook(text);
    return PrintMessage("^bFEHLER: %s!", text ? text : "");
}
