// The stdio table handed to the GUI library at start and the start of the GUI
// session (see stdio_table.h).  The variadic slots hold small adapters onto
// the runtime library's v-functions, because a variadic function cannot pass
// its arguments on to another one.
#include "common/stdio_table.h"

#include <cstdarg>
#include <cstdio>

#include "platform/gui_library.h"
#include "platform/paths.h"

namespace {

int Adapter_Fscanf(FILE *file, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vfscanf(file, format, args);
    va_end(args);
    return n;
}

int Adapter_Fprintf(FILE *file, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(file, format, args);
    va_end(args);
    return n;
}

int Adapter_Sscanf(const char *text, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vsscanf(text, format, args);
    va_end(args);
    return n;
}

int Adapter_Sprintf(char *buffer, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vsprintf(buffer, format, args);
    va_end(args);
    return n;
}

// Constant for the whole run: the library keeps the address.
const QVS_STDIO_FCT Stdio_Table = {
    18,
    Platform_Fopen,  // the program's names are mapped like its own opens
    std::fclose,
    std::fread,
    std::fwrite,
    std::ferror,
    Adapter_Fscanf,
    Adapter_Fprintf,
    std::fseek,
    std::ftell,
    std::fsetpos,
    std::fgetpos,
    std::fgets,
    std::fgetc,
    std::fputs,
    std::fputc,
    std::ungetc,
    Adapter_Sscanf,
    Adapter_Sprintf,
};

}  // namespace

void Hand_Over_Stdio_Table() { QVSSetStdioFctPtr(&Stdio_Table); }

void Init_GUI_Session()
{
    Hand_Over_Stdio_Table();
    Set_MouseWheel_Activity(1);
}
