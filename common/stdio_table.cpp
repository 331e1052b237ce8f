// The stdio table handed to the GUI library at start and the start of the GUI
// session (see stdio_table.h).  The variadic slots hold the platform layer's
// adapters onto the runtime library's v-functions (platform/stdio_adapters.h),
// the ones its own table holds.
#include "common/stdio_table.h"

#include <cstdio>

#include "platform/gui_library.h"
#include "platform/paths.h"
#include "platform/stdio_adapters.h"

namespace {

// Constant for the whole run: the library keeps the address.
const QVS_STDIO_FCT Stdio_Table = {
    18,
    Platform_Fopen,  // the program's names are mapped like its own opens
    std::fclose,
    std::fread,
    std::fwrite,
    std::ferror,
    Platform_Fscanf,
    Platform_Fprintf,
    std::fseek,
    std::ftell,
    std::fsetpos,
    std::fgetpos,
    std::fgets,
    std::fgetc,
    std::fputs,
    std::fputc,
    std::ungetc,
    Platform_Sscanf,
    Platform_Sprintf,
};

}  // namespace

void Hand_Over_Stdio_Table() { QVSSetStdioFctPtr(&Stdio_Table); }

void Init_GUI_Session()
{
    Hand_Over_Stdio_Table();
    Set_MouseWheel_Activity(1);
}
