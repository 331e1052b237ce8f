// The editor of a user's free text (the remarks of the wall listing) and
// the wrapped text of such a comment in a view area.
//
// Owns: the editor's centre on the screen (kept for the run) and its two
// colours, looked up once (paper and white).
#pragma once

// Edits the heap text (Tagged_Malloc / Tagged_Strdup; NULL allowed) in a
// modal sheet with the title.  Confirmed: a new heap text with what the
// user wrote (an empty text too) is returned and the old one freed.
// Cancelled (its button or the window's close control): the old pointer
// is returned unchanged.  Exhausted memory stops the run.
char *Edit_User_Comment(char *text, const char *title);

// Adds the text wrapped at width pixels in the font as text elements of the
// view: each non-empty line at (x, *y); *y grows by step after every line,
// empty ones included.  Nothing for a NULL or empty text.
void Draw_Wrapped_Text(int view, int x, int width, int *y, const char *text, int font, int colour, int step);

// For tests: the centre and the colours forgotten.
void Comment_Editor_Reset_For_Tests();
