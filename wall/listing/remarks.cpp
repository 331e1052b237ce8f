// The remarks chapter of the wall listing (wall/listing/remarks.h).
#include "wall/listing/remarks.h"

#include <algorithm>
#include <string>

#include "common/comment_wrap.h"
#include "listing/paragraph.h"
#include "platform/gui_library.h"
#include "platform/listing_words.h"

namespace {

// The user's text goes in as text: its markup bytes (from a model file
// written elsewhere, a paste) as their stand-in, never as codes.
int Paragraph_Line(FILE *stream, const char *line)
{
    std::string text = line;
    std::replace(text.begin(), text.end(), RBL_MARKUP, RBL_MARKUP_STAND_IN);
    return Paragraph_Printf(stream, "%s", text.c_str());
}

}  // namespace

void Print_Remarks(FILE *listing, const char *text)
{
    if (listing == nullptr || text == nullptr || *text == '\0')
        return;
    // The listing must not depend on the font the last sheet left selected.
    const int width = Get_Comment_Wrap_Width();
    Set_Comment_Wrap_Width(600);
    Pop_RFont(RFONT_NORMAL);
    Paragraph_Printf(listing, "%s", "╬HVorbemerkungen\n");
    Wrap_Comment_Text(listing, text, Paragraph_Line);
    Push_RFont();
    Set_Comment_Wrap_Width(width);
    Paragraph_Add_Space(0.3);
    Paragraph_End(listing);
}
