// One program that holds every library of the build whole (each linked as
// a whole archive, not only the objects a caller needs): a routine that two
// libraries both define at global scope makes this link fail, as it would
// fail for a host program that uses both.  The test LinkAllLibraries runs
// it, so that the build of the suite includes the link.
#include <cstdio>

int main()
{
    std::printf("alle Bibliotheken in einem Programm gebunden\n");
    return 0;
}
