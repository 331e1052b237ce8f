// Entry of the wall program: `wall Bauteilkennung Nachweistyp ProzessNr
// Plotfilename [-refresh]` (wall/startup.h has the whole start-up).
#include "dialog/messages.h"
#include "wall/startup.h"

int main(int argc, char **argv)
{
    Install_Message_Memory_Hook();
    Main_State.exit_code = Wall_Program(argc, argv);
    Exit_Program();
}
