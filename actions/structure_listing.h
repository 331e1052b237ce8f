// The load structure in a listing: the table of the named letter groups and
// the stripe graphic of the tree of actions, folders, load cases and
// imperfections with the combination behaviour of each object beside it.
// The pictures it names lie in the listing's picture folder (%FONT%).
//
// Owns no module state (the connector stack is actions/folder_ops.h's).
#pragma once

#include <cstdio>

// Writes both parts into the open stream; nothing for a NULL stream.  The
// stripe graphic has no closing line: the caller's next directive follows.
void List_Load_Structure(FILE *stream);
