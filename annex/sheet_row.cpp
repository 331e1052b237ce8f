// The row of the annex editor pages (see annex/sheet_row.h).
#include "annex/sheet_row.h"

#include "dialog/view.h"

int Annex_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                    int font, int shade, int text_colour)
{
    if (height != 0) {
        View_Add_Rectangle(view, 4, y - 5, 56, y + height, shade);
        View_Add_Rectangle(view, 200, y - 5, 382, y + height, shade);
    }
    if (chapter && *chapter)
        View_Add_Text(view, 10, y, chapter, font, text_colour, 0);
    if (parameter && *parameter)
        View_Add_Text(view, 67, y, parameter, font, text_colour, 0);
    if (explanation && *explanation)
        View_Add_Text(view, 206, y, explanation, font, text_colour, 0);
    return y + height;
}
