// Entry of the wall program.
#include "dialog/messages.h"

int main()
{
    Install_Message_Memory_Hook();
    return 0;
}
