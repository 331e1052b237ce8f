// The comment blocks of the listing (see listing/comment_block.h).
#include "listing/comment_block.h"

#include <cstring>

#include "common/comment_wrap.h"
#include "listing/paragraph.h"
#include "platform/gui_library.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

int Paragraph_Line(FILE *stream, const char *line) { return Paragraph_Printf(stream, "%s", line); }

bool Has_Comment(FILE *listing, const char *text)
{
    return listing != nullptr && text != nullptr && *text != '\0' && std::strcmp(text, " ") != 0 &&
           std::strcmp(text, "\n") != 0;
}

void Open_Block(FILE *listing)
{
    RBL_setFlags(listing, 0x1000000);
    RBL_setFlags(listing, 0x8000000);
    RBL_setFlags(listing, 512);
}

// The wrapped text as one paragraph in the listing font.  The lines are
// measured in the fixed font, the listing's columns: the screen's
// proportional font would break a remark differently from the listing's
// page.
void Write_Text(FILE *listing, const char *text, int width)
{
    Set_Comment_Wrap_Width(width);
    Pop_RFont(RFONT_FIXED);
    Paragraph_Reset();
    Wrap_Comment_Text(listing, text, Paragraph_Line);
    Paragraph_Flag_Last_Block();
    Paragraph_End(listing);
    Push_RFont();
}

}  // namespace

void List_User_Comment(FILE *listing, const char *text)
{
    if (!Has_Comment(listing, text))
        return;
    Open_Block(listing);
    RBL_storeYPosition(listing, 1);
    std::fprintf(listing, "%s\n0 0 0\n0 0 0\n%d\n0.0 1.2 1.2 0.0\n%d 0.0 0.0 %sUserCommentLogo.ocm\n%d\n",
                 RBL_SHOWGRAFIC, RBL_GRAPHIC_WINDOW_ONLY, RBL_ITEM_PICTURE, RBL_FONT_FOLDER, RBL_ITEMS_END);
    RBL_pushMargins(listing);
    RBL_setMarginsCM(listing, 1, 1.4f, 0);
    RBL_restoreYPosition(listing, 1);
    Write_Text(listing, text, 600);
    RBL_popMargins(listing, 0x100000);
    RBL_setYPositionCM(listing, 4, 0);
    RBL_setFlags(listing, 0x2000000);
}

void List_Comment_Wide(FILE *listing, const char *text)
{
    if (!Has_Comment(listing, text))
        return;
    Open_Block(listing);
    Write_Text(listing, text, 675);
    RBL_setFlags(listing, 0x2000000);
}
