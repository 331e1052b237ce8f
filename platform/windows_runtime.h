// The calls of the Windows C runtime that the program uses, with the same
// contracts on POSIX: file access, working folder, full paths and temporary
// names.  Names the program builds the Windows way ('\' separators) are
// turned into POSIX paths by Platform_Path (platform/paths.h) when a file is
// opened, created, removed or searched.
#pragma once

#include <cstddef>
#include <cstdio>
