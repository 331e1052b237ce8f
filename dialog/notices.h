// The notices panel: drawn into a view of a host sheet, it tells how many
// of the host's four program notices ("Programmhinweise") the user switched
// off, offers one button that switches them all on again, and explains in a
// framed box what program notices are.
//
// Module state owned here: the re-enable target the button writes, and the
// two enable flags (always 1, always 0) the button is bound to.
#pragma once

enum { NOTICE_COUNT = 4 };

// The host's switches: 1 the notice is shown, 0 it is switched off.
struct Notice_Flags {
    int shown[NOTICE_COUNT];
};

// Adds the panel to the view (made the kit's current view), its texts
// centred over width pixels.  When the button was pressed in the previous
// pass, all four notices are switched on first.  The host calls it every
// time it rebuilds the view's content.
void Add_Notices_Panel(int view, Notice_Flags *flags, int width);

// The button's target (tests: a pressed button writes 1).
int *Notices_Reenable_Target();
// For tests: the target back to 0.
void Reset_Notices_Panel();
