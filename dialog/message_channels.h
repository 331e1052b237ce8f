// The collecting side of the message system (dialog/messages.h): ten
// message channels into which output mode 2 collects texts, and the ways of
// showing what a channel collected: on the console, in a message box, as a
// yes/no question, or in a message window painted line by line (mode 4;
// the window itself is in dialog/message_window.h).  The listing copy of a
// channel is listing/message_listing.h.
//
// Module state owned here: the ten Message_Channel records and the current
// channel index.
#pragma once

enum {
    MESSAGE_CHANNELS = 10,
    MESSAGE_SLOT = 500,          // bytes of one collected line
    MESSAGE_TITLE_MAX = 199,     // characters of a channel title
    MESSAGE_CHANNEL_GROWTH = 10, // slots added when a channel is full
};

struct Message_Channel {
    int closed = 1;
    char title[MESSAGE_TITLE_MAX + 1] = "";
    int line_count = 0;
    int line_capacity = 0;
    char (*lines)[MESSAGE_SLOT] = nullptr;  // each text followed by "\n"
    int symbol = -1;                        // message-box symbol, -1 none
};

// The first closed channel, opened empty without symbol and made current;
// -1 when all ten are open (nothing changes).
int Open_Message_Channel();
// 0 and the channel becomes current; 2 for an index above 9 (or below 0),
// 1 for a closed channel (the current channel stays).
int Select_Message_Channel(int index);
// The current channel's index.
int Current_Message_Channel();
// 0, 2 (index outside 0..9) or 1 (closed); copies at most 199 characters.
int Set_Message_Channel_Title(int index, const char *text);
// The symbol of the channel's message box (Set_Message_Symbol); index 0..9.
void Set_Message_Channel_Symbol(int index, int symbol);
// Collected lines; 0 for a closed channel or an index outside 0..9.
int Message_Channel_Line_Count(int index);
int Current_Message_Line_Count();
// Line i of the channel (its text and the "\n"); NULL outside the lines.
const char *Message_Channel_Line(int index, int i);
// The channel record (read only), NULL for an index outside 0..9.
const Message_Channel *Message_Channel_Record(int index);
// Empties the title, frees the lines and closes the channel; nothing for a
// closed one or an index outside 0..9.
void Close_Message_Channel(int index);

// Output mode 2: stores the text in the current channel.  Nothing when the
// channel is closed.  A text of more than 2 characters that equals a line
// already collected is a repeat and is dropped; every other text is kept
// (a longer text that starts like an earlier one, or a shorter one that an
// earlier one starts with, is a message of its own).  The text is cut so
// that it, its "\n" and the terminator fit the 500-byte slot; a full
// channel grows by 10 slots.
void Collect_Message_Text(const char *text);

// Showing the channel (index) or the current channel in a mode, which also
// becomes the output mode: 4 a message window (the result of its sheet),
// 1 every line on the console (0), any other a message box of the lines
// (the result of Draw_Message).  0 at once when messages are off or the
// channel is closed.
int Show_Message_Channel(int index, int mode);
int Show_Current_Messages(int mode);
// The current channel in a window with the check box "Diesen Hinweis nicht
// nochmal anzeigen" (mode 4): 0 when the user ticked it, else 1 (also when
// nothing was shown).
int Show_Messages_Dont_Repeat();
// The current channel in a window with a check box labelled text: 1 when
// ticked, else 0 (also when nothing was shown).
int Show_Messages_With_Checkbox(const char *text);
// A yes/no box of the current channel's lines with the default answer;
// 1 yes, 0 no.  0 without asking when messages are off, the channel is
// closed or the output mode is the console.
int Ask_Messages_Default_Yes();
int Ask_Messages_Default_No();

// For tests: every channel closed and freed, channel 0 current.
void Reset_Message_Channels();
