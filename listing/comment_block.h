// The user's comment in the listing as a block of its own: with the comment
// logo beside it (List_User_Comment) or across the full width without it
// (List_Comment_Wide), word-wrapped through the paragraph writer.
//
// Owns no state (the wrap width belongs to common/comment_wrap.h).
#pragma once

#include <cstdio>

// The comment block with the logo: the picture "UserCommentLogo.ocm" of the
// listing viewer's font folder in a 1.2 x 1.2 cm frame, the text beside it
// wrapped at 600 pixels in font RFONT_NORMAL.  Nothing for a NULL stream, a NULL
// or empty text, or a text that is one blank or one line feed.
void List_User_Comment(FILE *listing, const char *text);

// The same text without logo and margins, wrapped at 675 pixels.
void List_Comment_Wide(FILE *listing, const char *text);
