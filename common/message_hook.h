// The road by which the common helpers show a message or an error without
// calling the message system above them: the upper layer installs its own
// routines as hooks; until it does, the texts go to the GUI library's message
// box, worded as the message system words them.
//
// Module state owned here: the two hooks (NULL: the defaults).
#pragma once

// Shows the text as a message (mode 0 of the message system).  Returns 0.
typedef int (*Common_Message_Fct)(const char *text);

// Installs the routines for messages and for errors; NULL puts the default
// back.  The error routine receives the bare text and words it itself.
void Set_Common_Message_Hooks(Common_Message_Fct message, Common_Message_Fct error);
// The text as a message: the hook, or PrintMessage of the text.
int Common_Message(const char *text);
// The text as an error: the hook, or PrintMessage of "^bFEHLER: <text>!".
int Common_Error_Message(const char *text);
