// The table-block writer of the listing format (platform/listing_words.h).
#include "platform/listing_words.h"

// Appends the fixed lines of a table block at the stream's current position and keeps nothing
// between calls, so the caller's order of calls is the order in the listing.
int RBL_Write_Table_Start(FILE *stream, int first, int second, int third)
{
    if (!stream)
        return -1;
    return std::fprintf(stream, "%s\n%d %d %d\n", RBL_SHOWTABLE, first, second, third) < 0 ? -1 : 0;
}

int RBL_Write_Plain_Frame_Head(FILE *stream)
{
    if (!stream)
        return -1;
    return std::fputs(RBL_PLAIN_FRAME_HEAD, stream) < 0 ? -1 : 0;
}

int RBL_Write_Tab_Head(FILE *stream, int title_lines, int unit_lines, std::initializer_list<double> tabs)
{
    if (!stream)
        return -1;
    // The count is taken from the list itself, so it matches the positions on the next line.
    if (std::fprintf(stream, "%d %d -1 -1 %d\n", title_lines, unit_lines, static_cast<int>(tabs.size())) < 0)
        return -1;
    // Empty before the first position only; without tabs the line stays blank.
    const char *separator = "";
    for (double tab : tabs) {
        if (std::fprintf(stream, "%s%g", separator, tab) < 0)
            return -1;
        separator = " ";
    }
    return std::fputs("\n", stream) < 0 ? -1 : 0;
}

int RBL_Write_Table_End(FILE *stream)
{
    if (!stream)
        return -1;
    return std::fprintf(stream, "%s\n", RBL_END_OF_TEXT) < 0 ? -1 : 0;
}

// Takes the place of both RBL_Write_Tab_Head and RBL_Write_Table_End for its block.
int RBL_Write_Caption_Table_End(FILE *stream)
{
    if (!stream)
        return -1;
    return std::fprintf(stream, "%s\n%s\n", RBL_EMPTY_HEAD_LINE, RBL_END_OF_TEXT) < 0 ? -1 : 0;
}
