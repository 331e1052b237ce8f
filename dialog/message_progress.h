// The message system's progress panel and wait message.  The panel is a
// small sheet with up to five progress lines (a fixed label, a variable
// text, "n von m" and a bar) that calculation code steps while it works;
// the wait message is a message box "Bitte etwas Geduld" with a busy
// animation (run in a thread of its own, common/progress.h) and one line
// of text that the caller may change.
//
// Module state owned here: the panel switch, the caller's Progress_Record
// while a panel is open, the panel's sheet, view and five progress slots,
// its remembered centre, and whether the wait message is shown.
#pragma once

enum {
    PROGRESS_LINES = 5,
    PROGRESS_TEXT_MAX = 99,   // characters of a slot's variable text
    WAIT_TEXT_MAX = 255,      // characters of the wait message's text
};

struct Progress_Entry {
    char label[200];   // fixed text of the line
    int maximum;       // the slot's maximum when the panel opens
    int maximal;       // 1: the count reads "%d von maximal %d"
};

// Owned by the caller and read while the panel is open.
struct Progress_Record {
    char title[100];   // also the sheet title
    char text[100];    // a second text
    int width;         // panel width in pixels; -1 the minimum (200)
    int count;         // progress lines (at most 5 are drawn)
    Progress_Entry entries[PROGRESS_LINES];
};

struct Progress_Line_Slot {
    char text[PROGRESS_TEXT_MAX + 1];
    int value;
    int maximum;       // <= 0 inactive, -1 after a reset
};

void Progress_Panel_On();
void Progress_Panel_Off();
// Nonzero while a panel is open and the switch is on.
int Progress_Panel_Shown();
// Title and text empty, width -1, count n (0..5), every entry empty with
// maximum 0 and flag 0.
void Init_Progress_Record(Progress_Record *record, int n);
// Opens the panel over the record (only while the switch is on; an open
// panel is closed first).  The record must live until the panel closes.
void Open_Progress_Panel(Progress_Record *record);
void Close_Progress_Panel();
// Slot operations; indexes outside 0..4 are ignored (Get: -1).  Stepping
// and setting values need a maximum above 0.  Each change redraws the
// panel while it is shown.
void Set_Progress_Text(int i, const char *text);
void Set_Progress_Maximum(int i, int maximum);  // the value becomes 0
void Step_Progress(int i);
void Step_Progress_Text(int i, const char *text);
void Set_Progress_Value(int i, int value);
int Get_Progress_Value(int i);
void Reset_Progress(int i);                     // value 0, maximum -1
// The slot (tests); NULL outside 0..4.
const Progress_Line_Slot *Progress_Slot_Record(int i);
// The filled length in pixels of slot i's bar for a bar W - 64 wide
// (rounded half away from zero); 0 for an inactive slot.
int Progress_Fill_Length(int i, int inner_width);
// The panel's view (-1 when closed), for tests.
int Progress_Panel_View();

// The wait message: the first call after End_Wait_Message (or at start)
// opens the box and starts the animation; every call draws the text.
// Show_Wait_Message works also while messages are off; the others do
// nothing then.  Texts are cut to 255 characters.
void Show_Wait_Message(const char *text);
void Wait_Message_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Only while the wait message is shown.
void Update_Wait_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
void End_Wait_Message();
int Wait_Message_Shown();

// For tests: panel closed and switched on, centre forgotten, wait message
// ended.
void Reset_Message_Progress();
