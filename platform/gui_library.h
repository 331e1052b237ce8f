// The GUI library of the desktop environment, as this headless platform layer
// provides it: message boxes, desktop services, current-object information,
// pixel screen and palette, fonts, property sheets, mouse and keys, help and
// the listing viewer.  The calls keep the names and contracts the program
// relies on; how they work inside is this layer's own (platform/README.md).
//
// The header is one for the whole library; its sections are kept apart so
// that each group of calls can grow on its own.
#pragma once

#include <cstdio>

// ---------------------------------------------------------------------------
// Message boxes, desktop services and current-object information
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Pixel screen, palette, fonts, property sheets, mouse and keys
// ---------------------------------------------------------------------------
