// The widget library of the desktop environment, as this headless platform
// layer provides it: the layout calls on a listing stream and the
// results-table viewer.  Each layout call writes a directive line into the
// listing; the line syntax is told in platform/README.md and is stable.
#pragma once

#include <cstdio>
