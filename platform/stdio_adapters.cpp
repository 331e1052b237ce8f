// The variadic adapters of the stdio function tables (see stdio_adapters.h).
#include "platform/stdio_adapters.h"

#include <cstdarg>

int Platform_Fscanf(FILE *file, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vfscanf(file, format, args);
    va_end(args);
    return n;
}

int Platform_Fprintf(FILE *file, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(file, format, args);
    va_end(args);
    return n;
}

int Platform_Sscanf(const char *text, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vsscanf(text, format, args);
    va_end(args);
    return n;
}

int Platform_Sprintf(char *buffer, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vsprintf(buffer, format, args);
    va_end(args);
    return n;
}
