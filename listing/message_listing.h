// The copy of the message system's current channel (dialog/message_channels.h)
// into a listing: each collected line as a bold note of note category 4
// (listing/registers.h), listed as one framed note box.  It lives in the
// listing library because the dialog toolkit stands below it.
//
// Owns no state (category 4 of the notes register is reopened and emptied
// by every copy).
#pragma once

#include <cstdio>

enum { MESSAGE_NOTE_CATEGORY = 4 };

// Opens note category 4, adds every line of the current channel as
// "╬b<line>" (its line break and its leading "^" codes of the message
// window removed; the line is taken as text, never as a format) and lists the category into the listing with an automatic width.
// A closed channel gives an empty category; nothing is written for a NULL
// listing.
void Copy_Messages_To_Listing(FILE *listing);
