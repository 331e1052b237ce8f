// How a wall is held along its edges: the support kind of the wall's record
// and of the check record.  The numbers are the ones the model file stores.
#pragma once

enum Support_Kind {
    SUPPORT_FREE_STANDING = 0,
    SUPPORT_TWO_SIDED = 1,     // held at head and foot
    SUPPORT_THREE_SIDED = 2,   // and at one vertical edge
    SUPPORT_FOUR_SIDED = 3,    // and at both vertical edges
};
