// The row of the annex editor pages: shaded chapter and explanation cells
// and the three text columns, shared by the pages of the groups.
#pragma once

// With a height, the shaded chapter (x 4 .. 56) and explanation (x 200 ..
// 382) cells from y - 5 to y + height in shade; each non-empty text at x 10
// (chapter), 67 (parameter), 206 (explanation) in font and text_colour.
// Returns y + height.
int Annex_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                    int font, int shade, int text_colour);
