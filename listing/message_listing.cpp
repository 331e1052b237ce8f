// The copy of collected messages into a listing (see message_listing.h).
#include "listing/message_listing.h"

#include <string>

#include "dialog/message_channels.h"
#include "listing/registers.h"

void Copy_Messages_To_Listing(FILE *listing)
{
    Open_Note_Category(MESSAGE_NOTE_CATEGORY);
    const int channel = Current_Message_Channel();
    for (int i = 0; i < Message_Channel_Line_Count(channel); ++i) {
        std::string line(Message_Channel_Line(channel, i));
        if (!line.empty())
            line.pop_back();  // the line break
        // The leading "^" codes steer the message window; in the listing
        // the whole note is bold.
        size_t at = 0;
        while (at + 1 < line.size() && line[at] == '^')
            at += 2;
        Add_Note(MESSAGE_NOTE_CATEGORY, "╬b%s", line.c_str() + at);
    }
    List_Note_Category(listing, MESSAGE_NOTE_CATEGORY, -1.0);
}
