// Entry of the wall program: `wall Bauteilkennung Nachweistyp ProzessNr
// Plotfilename [-refresh]` (wall/startup.h has the whole start-up).
#include "wall/startup.h"

int main(int argc, char **argv) {
    Main_State.exit_code = Wall_Program(argc, argv);
    Exit_Program();
}
