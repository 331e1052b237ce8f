// The table-block writer of the listing format (platform/listing_words.h).
#include "platform/listing_words.h"

int RBL_Write_Table_Start(FILE *stream, int first, int second, int third)
{
    if (!stream)
        return -1;
    return std::fprintf(stream, "%s\n%d %d %d\n", RBL_SHOWTABLE, first, second, third) < 0 ? -1 : 0;
}

int RBL_Write_Table_End(FILE *stream)
{
    if (!stream)
        return -1;
    return std::fprintf(stream, "%s\n", RBL_END_OF_TEXT) < 0 ? -1 : 0;
}

int RBL_Write_Caption_Table_End(FILE *stream)
{
    if (!stream)
        return -1;
    return std::fprintf(stream, "%s\n%s\n", RBL_EMPTY_HEAD_LINE, RBL_END_OF_TEXT) < 0 ? -1 : 0;
}
