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
// Message boxes are headless: each box's lines go to standard error and into
// an in-memory log that tests read (Message_Log).  A box that only informs
// returns at once and never reads the event queue; a question takes its
// answer from the queue (platform/event_queue.h).

#include <string>
#include <vector>

// Starts a new box: forgets the title, the symbol and the lines of the last.
void Init_Message();
// The box's title line.  NULL or "" means no title.
void Set_Message_Title(const char *title);
// The box's symbol and its placement; kept in the log, drawn by nobody.
void Set_Message_Symbol(int symbol, int a, int b, int c);
// Adds one line to the box.  The text is taken as it stands (it is not a
// format); NULL adds an empty line.
void Fill_Message(const char *text);
// Shows the box that only informs and returns 0 (headless at once; in a
// window once the person has clicked its OK).
int Draw_Message();
// Shows the box without waiting for anything (a box that stays up while
// work goes on, closed by Quit_Message); returns 0.
int Show_Message();
// Closes a box opened by Show_Message; nothing when none is open.
void Quit_Message();
// Shows the box as a yes/no question.  In a window the person answers (Ja,
// Nein; Enter the default, ESC or the window's close no).  Headless the
// answer is the first event of the queue when that is an EVENT_ANSWER
// (taken from the queue: value nonzero = yes); otherwise, with the queue dry
// or another event waiting, the default (nonzero = yes).  While
// Queue_Closing() is true the answer is yes.
// Returns 1 for yes, 0 for no.
int Answer_is_Yes(int default_answer);
// The answers of Answer_Yes_No_Cancel.
enum Question_Answer { ANSWER_CANCEL = -1, ANSWER_NO = 0, ANSWER_YES = 1 };
// Shows the box as a question with three answers: Ja, Nein, Abbrechen.  In
// a window the person answers (Enter Ja, ESC or the window's close
// Abbrechen).  Headless the answer is the first event of the queue when
// that is an EVENT_ANSWER ("answer yes", "answer no", "answer cancel");
// otherwise ANSWER_YES.  While Queue_Closing() is true the answer is no: a
// run that closes for a dry queue writes nothing it was not asked to.
// Logged as a question (question 2) with the answer 1 yes, 0 no, 2 cancel.
int Answer_Yes_No_Cancel();
// A box that only informs, its text made printf-style (at most 4000
// characters kept; longer texts are cut).  Each '\n' starts a new line of the
// box; a trailing '\n' adds no empty line.  Returns 0 (in a window after
// its OK, as Draw_Message).
int PrintMessage(const char *format, ...) __attribute__((format(printf, 1, 2)));

// One box as the log keeps it.
struct Logged_Message {
    std::string title;                // "" without a title
    std::vector<std::string> lines;   // the lines as given (code page 437)
    int symbol = -1;                  // last Set_Message_Symbol, -1 none
    int question = 0;                 // 1 for Answer_is_Yes, 2 for Answer_Yes_No_Cancel
    int answer = -1;                  // question: 1 yes, 0 no, 2 cancel; else -1
    int answer_queued = 0;            // question: 1 when the queue answered
    int answer_person = 0;            // question: 1 when answered in the window
};
// Every box shown since the start or the last Message_Log_Clear, oldest first.
const std::vector<Logged_Message> &Message_Log();
// Every line of every logged box (titles not included), each followed by
// '\n': the quick form for a test that looks for a text.
std::string Message_Log_Text();
// Empties the log and forgets an unfinished box (for tests).
void Message_Log_Clear();

// The stdio function table the program hands over, so that a stream opened
// by the program can be used inside the libraries.  count is 18; the
// variadic entries are the program's adapters onto the v-functions.
struct QVS_STDIO_FCT {
    int count;
    FILE *(*fopen_fct)(const char *, const char *);
    int (*fclose_fct)(FILE *);
    size_t (*fread_fct)(void *, size_t, size_t, FILE *);
    size_t (*fwrite_fct)(const void *, size_t, size_t, FILE *);
    int (*ferror_fct)(FILE *);
    int (*fscanf_fct)(FILE *, const char *, ...);
    int (*fprintf_fct)(FILE *, const char *, ...);
    int (*fseek_fct)(FILE *, long, int);
    long (*ftell_fct)(FILE *);
    int (*fsetpos_fct)(FILE *, const fpos_t *);
    int (*fgetpos_fct)(FILE *, fpos_t *);
    char *(*fgets_fct)(char *, int, FILE *);
    int (*fgetc_fct)(FILE *);
    int (*fputs_fct)(const char *, FILE *);
    int (*fputc_fct)(int, FILE *);
    int (*ungetc_fct)(int, FILE *);
    int (*sscanf_fct)(const char *, const char *, ...);
    int (*sprintf_fct)(char *, const char *, ...);
};
// Keeps the table for the rest of the run (the table must live as long).
// Returns 0; 1 for NULL or a count other than 18 (the table is then not
// taken and the layer goes on with its own).
int QVSSetStdioFctPtr(const QVS_STDIO_FCT *table);
// The table handed over, or, before that, the layer's own table of the
// runtime library's functions.  Never NULL.
const QVS_STDIO_FCT *QVS_Stdio_Table();

// Mouse wheel on (nonzero) or off; the gui layer's event loop reads it.
void Set_MouseWheel_Activity(int on);
int Get_MouseWheel_Activity();

// Value of an environment variable of the desktop environment (the
// process environment); NULL when it is not set.
const char *QVSGetEnv(const char *name);

// Copies the file from (a regular file) to the file to, byte for byte
// (names mapped with Platform_Path), through the file writer
// (platform/file_replace.h).  flag nonzero: fail when to exists already.
// Returns 0 when done, 1 when it failed (the target then as it was).
int QVSCopyFile(const char *from, const char *to, int flag);

// File search with DOS wildcards ('*' any run, '?' one character, matched
// without regard to case; "*.*" matches every name).  The folder part of
// the pattern is mapped with Platform_Path.  Matches come in byte order of
// their names; "." and ".." never match.  Searches may be nested: each
// keeps its state in its own record.
struct DOS_Find_Data {
    char name[261];      // the matched name, without its folder
    int is_directory;    // 1 for a folder
    long long size;      // bytes, 0 for a folder
    void *search;        // the layer's search state; NULL when ended
};
// First matching file (not folder).  Returns 0 and fills *data when one is
// found; 1 when none is (the search is then ended).
int DOSFindFirstFile(const char *pattern, DOS_Find_Data *data);
// The same for folders.
int DOSFindFirstDirectory(const char *pattern, DOS_Find_Data *data);
// Next match of the search: 0 and *data filled, or 1 at the end (the search
// is then ended and its state freed).
int DOSFindNext(DOS_Find_Data *data);
// Ends the search early; harmless on an ended one.
void DOSFindClose(DOS_Find_Data *data);

// The private data folder of the current object: the value of the layer's
// environment variable WALL_PRIVATE_DATA; NULL when it is unset or empty.
const char *CurOb_Privat_Datapath();
// The application number of the running program: 101, the wall program.
int CurOb_Application_Number();
// Makes CurOb_Application_Number return another product's number, so the
// shared masonry pages can be exercised for it (tests); Gui_Reset brings
// back 101.
void Set_CurOb_Application_Number(int number);
// The ID of the current object, as the desktop names the component it
// started the program for: 0 headless, where the desktop hands over none.
int CurOb_Object_Id();
// Makes CurOb_Object_Id return another ID (tests); Desktop_Reset brings
// back 0.
void Set_CurOb_Object_Id(int id);

// The function that the event loop calls now and then while a sheet waits
// for input; NULL for none.  The layer only keeps it; the gui layer's event
// loop gets it with Get_CallSometimesFunc_PS.
typedef int (*QVS_Call_Sometimes_Fct)(void);
void Set_CallSometimesFunc_to_PS(QVS_Call_Sometimes_Fct function);
QVS_Call_Sometimes_Fct Get_CallSometimesFunc_PS();

// The GUI library's number format: the value written in the C locale with
// the given decimals, right-aligned in width characters, into buffer, which
// must hold width + 1 bytes (64 when width is 0 or less); returns buffer.
// A text that would be wider than width is written with fewer decimals, and
// when even none fit, as width '*' so that a column never overflows.
// flags: 0x2 no padding (the text starts at its first character), 0x20
// trailing zeros of the decimals dropped (and a point left bare); other bits
// are accepted and do not change the text.  The argument spare is accepted
// and not used.  -0 is written as 0; NaN and infinities as "nan", "inf",
// "-inf" (or '*' when they do not fit).
char *formatNumber(double value, int flags, int width, int spare, int decimals, char *buffer);

// Forgets the stdio table, the wheel switch, the call-sometimes function and
// the message log, for tests.  Open DOS searches belong to their callers.
void Desktop_Reset();

// Windows and programs of the desktop (platform/spawn.cpp).  Headless no
// program opens a window: FindQVSWindow finds only the windows a test
// announced with QVS_Announce_Window.
typedef void *QVS_Window;
// The first window whose title starts with the first length characters of
// title (length 0 or less: the whole title); NULL when none is open.
QVS_Window FindQVSWindow(const char *title, int length);
// Brings the window to the front in the given show mode (noted for tests).
// Returns 1 for a window found before, 0 for NULL or an unknown one.
int ShowQVSWindow(QVS_Window window, int mode);
// Starts the program file (name mapped with Platform_Path) with the argument
// list argv (NULL-terminated; argv[0] the program's name), directly, never
// through a shell.  mode 0 waits and returns the program's exit code; any
// other mode returns at once with the process number, and the layer reaps
// that process once it has ended (at later starts and as events are taken;
// callers do not wait for it themselves).  A program file that is missing
// or not executable is not installed: -1, nothing started.
long QVSSpawnv(int mode, const char *program, const char *const *argv);
// As QVSSpawnv, the program getting the environment envp (NULL-terminated
// "NAME=value" entries) instead of this program's: so one start can hand a
// tool its own TEMP folder without changing TEMP for the rest of the run.
// A NULL envp passes this program's environment.  Noted in QVS_Spawn_Log.
long QVSSpawnve(int mode, const char *program, const char *const *argv, const char *const *envp);
// 0 while the program started without waiting under that process number
// runs; 1 when it has ended or was never started here (then no window of it
// is to be shown).
int CheckQVSProcess(long number);
// Brings the window of the running program with that process number to the
// front in the given show mode (noted for tests as "process N").  Returns 1
// for a running program, 0 otherwise.
int ShowQVSProcessWindow(long number, int mode);
// Starts the program file as QVSSpawnv with mode 0 does (directly, never
// through a shell), with its standard output written to the file output
// (created or emptied; name mapped with Platform_Path), and waits for it.
// Its exit code; -1 when it is not installed, the output file cannot be
// made, or it did not end normally.
long QVSSpawnv_Output_To(const char *program, const char *const *argv, const char *output);
// Tests: announces an open window; the title of the window last shown
// ("" none); the program files QVSSpawnv was asked to start, in order;
// forgets windows, the shown title and the spawn log.
void QVS_Announce_Window(const char *title);
const char *QVS_Last_Shown_Window();
const std::vector<std::string> &QVS_Spawn_Log();
void Spawn_Reset();

// ---------------------------------------------------------------------------
// Pixel screen, palette, fonts, property sheets, mouse and keys
// ---------------------------------------------------------------------------
// The gui layer: a software screen of NPIXEL_X x NPIXEL_Y pixels with a
// 256-entry palette, the layer's own bitmap fonts, property sheets and the
// mouse and keys, all fed by the scripted event queue (event_queue.h) and
// drawn into memory; "png FILE" events save the screen.  Coordinates are
// screen pixels, x to the right and y downwards, rectangles inclusive of
// both corners, corners in any order.  Colours are palette indices 0..255.
// Every call is valid before Init_Grafik_Mode: the screen then exists with
// its default size and palette.  How it works inside: platform/README.md.

// ---- screen and palette ---------------------------------------------------

// Screen size in pixels (default 1024 x 768).  Set them before
// Init_Grafik_Mode to choose another size; the layer reads them there.
extern int NPIXEL_X, NPIXEL_Y;

// Opens the graphics mode: allocates the screen of NPIXEL_X x NPIXEL_Y
// (each clamped to 64..4096), clears it to colour 0, viewport = the whole
// screen, foreground 1, background 0, font RFONT_NORMAL.  With a desktop the
// screen is shown in a window that takes the mouse and keys (the choice:
// platform/README.md).  Returns 0; 1 when a window was demanded
// (WALL_GUI=window) and cannot be opened.  Calling it again starts over
// with a fresh screen (the palette is kept).
int Init_Grafik_Mode();
// Ends the graphics mode and closes the window; the screen stays readable
// for tests.
void Exit_Grafik_Mode();

// Palette entry index := r, g, b (each clamped to 0..255); index outside
// 0..255 is ignored.  The default palette: the 16 colours of the classic
// palette in 0..15, a 6x6x6 colour cube in 16..231, greys in 232..255.
void pxSCR(int index, int r, int g, int b);
// Reads a palette entry; an index outside 0..255 gives 0, 0, 0.
void pxQCR(int index, int *r, int *g, int *b);
// The palette index nearest to r, g, b (squared distance; the lowest index
// wins a tie).  The two names are the same function.
int Nearest_RGB_Color(int r, int g, int b);
int Nearest_Color_Index(int r, int g, int b);
// A colour of the desktop environment: -1 desktop/sheet background,
// -2 sunny edge, -3 dark line, -4 button, -5 button text, -6 read-only text,
// -7 highlight, -9 normal text, -15 shadow, -10000 and anything else: black.
// Returns the palette index nearest to the desktop colour.
int GetQVSColor(int which);

// Colour variables of the library, set by the program (all start at the
// nearest index of their usual colour).
extern int BLACK_CI, WHITE_CI, DGREY_CI, MGREY_CI, LGREY_CI, EDIT_BG_CI, GREEN_CI, BLUE_CI, RED_CI, YELLOW_CI,
    BUTTON_CI, MENUE_CI, MENUE_SHAD_CI, MENUE_LIN_CI, MENUE_SUN_CI;

// ---- drawing state ----------------------------------------------------------

void pxFgc(int colour);          // foreground colour
void pxQFgc(int *colour);        // reads it
void pxBgc(int colour);          // background colour (pxCls)
void pxCls();                    // fills the viewport with the background
// Viewport: every drawing call is clipped to it; it is itself clipped to
// the screen.  pxQVwp reads it.
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int *x1, int *y1, int *x2, int *y2);
// Drawing-buffer mode: 0 direct, 1 buffered (headless both draw into the
// screen at once).  Returns the mode before the call; -1 only reads it.
int pxBuff(int mode);
// Shows what was drawn (a window backend would present the screen here).
void pxFlsh();
// Drawing operation: 0 plain, 3 XOR (the pixel index becomes index ^
// foreground, so drawing the same thing twice restores the screen).
void pxSBop(int op);
// Line style: 0 or 0xFFFFFFFF solid; any other value is a 32-bit pattern,
// highest bit first, one bit per pixel along the line (set = drawn), that
// starts anew at every call of pxSLn and runs on across lines.
void pxSLn(unsigned int style);
// User fill pattern: 16 rows of 16 bits (highest bit = leftmost pixel),
// anchored at screen 0, 0; set bits drawn in the foreground, clear bits
// left.  pxSFA returns to solid filling.
void pxSUFA(const int pattern[16]);
void pxSFA();

// ---- drawing ----------------------------------------------------------------

void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);              // styled, 1 pixel
void pxTkLn(int x1, int y1, int x2, int y2, int width);   // solid, width px
void pxRect(int x1, int y1, int x2, int y2);              // filled, pattern
// Filled polygon of n corners (n >= 3; fewer draws nothing), even-odd rule,
// in the current fill pattern.
void pxFill(int n, const int xs[], const int ys[]);
// One-bit mask into the rectangle x1..x2, y1..y2 (its width and height are
// the mask's): set bits (highest bit first, rows top down) are drawn in the
// foreground colour, clear bits leave the screen.  bytes_per_row 0 means
// (width + 7) / 8.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char *mask, int bytes_per_row = 0);
// Fills the screen rectangle with a colour, ignoring viewport, operation and
// pattern (for the layer's own use and tests).
void Px_Screen_Fill(int x1, int y1, int x2, int y2, int colour);
// The palette index of a screen pixel, -1 outside the screen (tests).
int Px_Screen_Pixel(int x, int y);

// ---- pictures -----------------------------------------------------------------

// Draws a BMP file (1, 4, 8, 24 or 32 bits per pixel, uncompressed; name
// mapped with Platform_Path) scaled into the rectangle x1..x2, y1..y2
// (nearest pixel), every pixel converted to the nearest palette index.
// When r is 0 or more, pixels of exactly r, g, b are transparent.  mode and
// flag (201, -1 by the callers) are accepted and not used.  Returns 0, or
// 1 when the file cannot be read (nothing drawn).
int pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int flag, int r, int g, int b);
// As above with a part of the picture: source columns sx1..sx2 and rows
// sy1..sy2 (top row 0), scaled into the target.  A negative sx2 or sy2
// means "as large as the target"; a source beyond the picture is cut.
int pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                                int mode, int flag, int r, int g, int b);
// The whole picture, opaque, into the rectangle.
int pxDrawDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int flag);
// A picture file of the library's own vector format (".RPC", name mapped
// with Platform_Path) anchored at (x, y).  This layer does not know that
// format, so it never draws one and never claims to: an existing file is
// noted on standard error ("gui: picture FILE at X, Y not drawn: its format
// is not read here") and gives 2; a file that cannot be opened (or NULL)
// gives 1.  Nothing is drawn in either case.
int Draw_RPC_File(const char *file, int x, int y);

// One saved screen rectangle (a new save replaces the old one); restore
// puts the saved pixels back exactly, ignoring the viewport; nothing when
// none is saved.
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle();
// A saved-rectangle record of the caller's own (any number of them):
// pxQSvR gives the bytes a rectangle needs, pxSvRc saves into the buffer,
// pxStRc restores from it (the buffer holds its rectangle).
int pxQSvR(int x1, int y1, int x2, int y2);
void pxSvRc(int x1, int y1, int x2, int y2, void *buffer);
void pxStRc(const void *buffer);

// Saves the screen as an 8-bit RGB PNG file (name mapped with
// Platform_Path).  Returns 0, or 1 when the file cannot be written.
int Save_Screen_PNG(const char *file);

// ---- fonts and text -----------------------------------------------------------

// The layer's two bitmap fonts, compiled in so that text metrics are the
// same everywhere and no font library is loaded.  Font code RFONT_FIXED is
// the fixed font: a character advances 8 pixels, the ink of a text of n
// characters is 8n - 3 pixels wide (0 for n = 0), glyphs reach 10 pixels
// above the baseline and 3 below, a line is 14 pixels.  Every other code is
// the proportional screen font (DejaVu Sans, platform/screen_font_glyphs.cpp):
// 10 pixels for RFONT_NORMAL and the codes without a size of their own, 9
// for RFONT_SMALL, 8 for RFONT_SUBSCRIPT; a text is as wide as its glyphs'
// advances less one (a blank advances as far as a digit); glyphs reach 10
// pixels above the baseline and 3 below; a line is 13, 11 and 10 pixels.
// The bold style (RFONT_BOLD, as in RFONT_NORMAL | RFONT_BOLD) draws every
// glyph twice one pixel apart and is one pixel wider.  A text's baseline is
// its y.
//
// These are the only definitions of the screen font codes and their style
// bits: every layer names a font by them.  The layer itself draws only the
// bold style; the two shadow styles are painted by the dialog toolkit's
// views (dialog/view.h).
enum {
    RFONT_FIXED = 0,
    RFONT_NORMAL = 0x1000,      // labels, symbols, the sheets' text
    RFONT_SMALL = 0x1002,       // small texts, hints and subscripts of the sheets
    RFONT_TEXT_AREA = 0x1003,   // a view's text areas and tables
    RFONT_TITLE = 0x1004,       // titles of pages and sections
    RFONT_SUBSCRIPT = 0x1006,   // the smallest face: subscripts of tables
    RFONT_CODE_BITS = 0xFFFF,   // the font code below the style bits
    RFONT_BOLD = 0x10000,       // style 1: drawn twice, one pixel apart
    RFONT_SHADOW = 0x20000,     // style 2 (views' plain texts): strong shadow
    RFONT_FAINT = 0x40000,      // style 3 (views' plain texts): faint shadow
    RFONT_STYLE_BITS = RFONT_BOLD | RFONT_SHADOW | RFONT_FAINT,
};
void Init_RFont();
// Selects a font and remembers the one before (a stack of 32; deeper pushes
// only replace the top).  Push_RFont goes back to the one before.
void Pop_RFont(int font);
void Push_RFont();
void pxSFnt(int font);           // selects a font without remembering
// Height of the current font's line (see above), kept current.
extern int RFONT_HEIGHT;
// Draws and measures every font code in the fixed font while on, for tests
// whose expected positions are written in the fixed metrics (8n - 3); off
// again with Init_RFont and the layer's reset.
void Gui_Fixed_Metrics_For_Tests(int on);

// Draws text at (x, y) = left end of the baseline in the current font and
// foreground colour.  length < 0: the whole text; otherwise at most length
// characters (the text ends at its zero byte in any case).
void pxText(int x, int y, const char *text, int length);
// Extent of the text in the current font as pxText would draw it: *left = 0
// and *right = its ink width (see above).  Either pointer may be NULL.
void pxQTxX(const char *text, int length, int *left, int *right);
// Text aligned in the box x1, y1, x2, y2 (box[4]): code 200 + h + v with
// h = 1 left, 2 centred, 4 right; v = 0 top, 8 centred, 16 or 24 bottom;
// plus 0x100, 0x200, 0x400 to rotate by 90, 180, 270 degrees (counter-
// clockwise).  Codes below 200 count as 201.
void pxBTxt(const int box[4], const char *text, int length, int code);
// Graphic text: settings for pxGBTt and pxQGTX.  Orientation in radians
// (second argument unused), character height in pixels (default 12),
// width factor (default 1) and extra spacing as a fraction of the height.
void pxOrnt(double angle, int unused);
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
// Graphic text of the current height, factor, spacing and orientation,
// anchored at (x1, y1) with the code of pxBTxt (h and v relative to the
// text's own box; x2, y2 are accepted and not used).
void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int length, int code);
// Width and height in pixels of a graphic text with the current settings.
void pxQGTX(const char *text, int length, double *width, double *height);

// ---- mouse and keys -----------------------------------------------------------

// The mouse: position in screen pixels, buttons (1 down, 0 up), the wheel
// steps of the last mouse event (+ up).  Current after every event the
// layer takes; callers may write them (the layer then goes on from there).
extern int M_XPOS, M_YPOS, M_LEFT, M_RIGHT, M_SCROLL;

// Takes the next mouse event (move, press, release, wheel) and brings the
// mouse variables up to date.  Returns 1 move, 2 left down, 3 left up,
// 4 right down, 5 right up, 6 wheel; 0 when the next event is not a mouse
// event (it stays queued; with a button held the buttons count as released
// first).  A dry queue ends the run (Queue_Dry_Close).
int Get_Mouse_Event();
// The next key code without taking it, -1 when the next event is no key.
int hitkey();
// The same for loops that poll between their own work: never counts as a
// stall and never sleeps, so polling it any number of times neither ends
// the run nor slows it.
int Key_Waiting();
// Takes and returns the next key; events before it (mouse) are taken on
// the way.  A dry queue ends the run.
int getkey();
// Modifier keys of the last key (bit 0 shift, 1 ctrl, 2 alt); the script
// gives none, so 0.
int getkeymask();

// GetQVSMessage bits, of its mask and of its result.
enum {
    QVS_MSG_DESKTOP = 0x1,        // a message of the desktop (none headless)
    QVS_MSG_LEFT_DOWN = 0x2,
    QVS_MSG_LEFT_UP = 0x4,
    QVS_MSG_RIGHT_DOWN = 0x8,
    QVS_MSG_RIGHT_UP = 0x10,
    QVS_MSG_MOVE = 0x20,
    QVS_MSG_WHEEL = 0x4000,
    QVS_MSG_KEY = 0x10000,        // a key waits (left for getkey)
    QVS_MSG_OTHER = 0x80000,      // an event of another kind waits (code,
                                  // answer, string, close); it stays queued
    QVS_MSG_TIMER = 0x40000000,   // the interval passed
};
// The message record of GetQVSMessage; interval (ms) is read with the timer
// bit, the rest is written.
struct QVS_Message {
    int interval = 0;
    int kind = 0;                 // the bit of the result
    int x = 0, y = 0;             // mouse position
    int key = 0;                  // key code for QVS_MSG_KEY
};
void InitQVSMessage(QVS_Message *message);
// Waits for the next event whose bit is in the mask and returns its bit
// (message, if given, filled in).  Mouse events outside the mask bring the
// mouse variables up to date and are passed over; a key, or with
// QVS_MSG_OTHER another event, outside the mask is taken and dropped (a
// close request outside the mask is taken and kept: the next
// Edit_Prop_Sheet serves it);
// a key or other event inside the mask stays queued.  With the timer bit,
// QVS_MSG_TIMER comes back at once when only desktop messages are asked
// for.  Mask QVS_MSG_DESKTOP alone (as in GetQVSMessage(1, NULL)) returns
// 0 at once: headless there is never a desktop message.  A dry queue
// ends the run (Queue_Dry_Close).
int GetQVSMessage(int mask, QVS_Message *message);

// Mouse cursor shape (0 normal, 6 busy, ...): only kept (Get_Mouse_Cursor).
void setMouseCursor(int shape);
int Get_Mouse_Cursor();
// The shape last set (the library's name for Get_Mouse_Cursor).
int currentMouseCursor();
// Mouse pointer visibility, counted as mouse drivers count it, so that
// nested hides need as many shows: a negative change hides the pointer once
// more, a positive one undoes one hide (a show while visible changes
// nothing), 0 only asks.  Headless no pointer is drawn; the count is kept.
// Returns 1 when the pointer is visible after the call, else 0.
int msVisi(int change);
// Places the mouse (M_XPOS, M_YPOS) and reads its position.
void msStCu(int x, int y);
void msStat(int *x, int *y);
void Init_Mouse_Position(int x, int y);
void Restore_Mouse_Position();        // back to the position before the
                                      // last Pop_Mouse_Move_Restriction
// Mouse confinement: a stack of rectangles; positions from the queue are
// clamped into the top one.
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction();

// ---- property sheets ------------------------------------------------------------

// One modal sheet is current at a time; a sheet defined while another is
// current nests over it, and Undefine_Prop_Sheet goes back to the one below.
// Element handles are positive ints, unique over the run (0 = none).
// Coordinates are screen pixels as at definition.  A sheet defined with the
// move flag and a title is moved by a drag of its title bar (press, moves,
// release in the script); the layer then moves its elements with it and
// keeps the displacement (the sum of the moves) for the caller.

// A picture for a button: width x height one-bit pixels, highest bit first.
struct PS_Picture {
    int width, height, bytes_per_row;
    const unsigned char *bits;
};
// The library's standard pictures: break (cancel), OK and help.
extern const PS_Picture PS_BREAK_PICTURE, PS_OK_PICTURE, PS_HELP_PICTURE;

// Defines a new sheet on the rectangle, drawing its face in the sheet colour
// (GetQVSColor(-1)), its raised frame and its title bar (title NULL or ""
// for none; frame 0: the face without the frame).  move nonzero lets the user
// move it; max_elements and mode are accepted (no limit).  Returns 0.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int move, const char *title, int max_elements,
                      int mode);
// Draws the current sheet with all its elements and scrollable areas.
int Activate_Prop_Sheet();
// Removes the current sheet; the screen under it is restored, the sheet
// below becomes current.  Nothing when none is defined.
void Undefine_Prop_Sheet();
// Moves a rectangle onto the screen (within the sheet screen base), keeping
// its size where it fits.  Returns 1 when it moved, else 0.
int Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2);
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// The displacement of the current sheet; Prop_Sheet_Displacement also
// registers the two ints, which the layer keeps current while the sheet
// lives.
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);
void Prop_Sheet_Displacement(int *dx, int *dy);
// Number of sheets defined (tests); Prop_Sheets_Reset forgets them all and
// every sheet setting, for tests.
int Prop_Sheet_Depth();
void Prop_Sheets_Reset();
void Init_Prop_Sheets();
void Exit_Prop_Sheets();

// Blocks until a control of the current sheet is operated and returns its
// code (see platform/README.md for what each event does):
// - a button: its code on the release of a click on it, or "code N";
// - an escape area: its code on a press in it, on a key while the mouse is
//   in it (the key stays queued), on a move into or within it when moves
//   are on; the mouse variables say what happened (M_LEFT 1 on a press);
// - a help button opens its help itself and the wait goes on;
// - float and text fields are edited in place (the key events that follow
//   the click) and return their code, 0 codes go on waiting;
// - ESC / Enter give the keyboard-break / OK short-key code when set, else
//   the window break / OK code when set;
// - the window close ("close" in the script): the window break code when
//   set (not on an editor, Set_Prop_Sheet_Unwind_Code), else the close
//   function (QVSSetCloseFct) is called;
// - a click outside the sheet: the click-outside code when set;
// - a drag of the title bar of a movable sheet: the sheet moves, then the
//   move code (Set_MoveButton_ReturnCode) when set.
// Before each event the always-called and call-sometimes functions run and
// a recorded signal is answered (Put_Signal_Response_to_Event_Loop).  A dry
// queue ends the run (Queue_Dry_Close).  Without a sheet returns 0.
int Edit_Prop_Sheet();
// As Edit_Prop_Sheet for the next event only, without waiting: 0 when the
// queue is empty or the event operated nothing.  Headless, many polls in a row with
// nothing queued end the run as a dry queue does.
int Quick_Check_Prop_Sheet();
// The next Edit_Prop_Sheet returns this code at once (0 clears).
void Set_Forced_Next_Event_to_Prop_Sheet(int code);

// Element activity: 1 active, -1 inactive (drawn grey, never operated),
// 0 hidden; -2 (shown, not changeable) counts as -1, -3 (hidden in place)
// as 0.  Works on every element handle (buttons, areas, fields,
// scrollable areas and their sliders); an area made active is repainted.
void Change_Activity_PS(int element, int activity);
int ActivState_of_Button_PS(int element);
void Change_Position_PS(int element, int x, int y);
void Change_Action_State_PS(int element, void *state);
void Reset_Button_Frame(int element);
// The coloured layout of a picture button: the pixels the sheet shows at
// the button's place now (a strip of button pictures drawn there) become
// the button's face, drawn instead of its own picture from then on (greyed
// while inactive), also where the sheet is moved.  A text button, or a
// place of one colour only, keeps the button's own look.
void Snap_Colored_Layout_of_Single_Button(int element);
void Set_Comment_to_Button_PS(int element, const char *comment);
const char *Comment_of_Button_PS(int element);       // tests; NULL none
// The buttons of the top sheet in the order they were added, as a test
// sees them: handle, code, rectangle, activity, whether a coloured layout
// was snapped for it (face), its text and its tooltip.
struct PS_Button_State {
    int handle = 0, code = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, activity = 0;
    bool face = false;
    std::vector<unsigned char> face_pixels;
    std::string text, tooltip;
};
std::vector<PS_Button_State> Prop_Sheet_Buttons();   // tests
// Places the mouse on the element (dx, dy from its top-left corner).
void Move_Mouse_Cursor_to_Button_of_PS(int element, int dx = 10, int dy = 5);
void Set_TextStyle_of_Button_PS(int element, int a, int b, int colour1, int colour2);

// A button at (x, y) with a picture (its size plus a 2-pixel frame) or a
// text (width 8n + 10, height 22).  The flags are accepted.  Returns the
// handle.
int Add_Single_Button_to_PS(int x, int y, int flag1, int code, int flag2, const PS_Picture *picture, int flag3 = 0);
int Add_Single_Button_to_PS(int x, int y, int flag1, int code, int flag2, const char *text, int flag3 = 0);
// A button in the style of a link or a menu-bar label: the rectangle
// (either corner order) returns code on the release of a click on it, as a
// button does, but draws nothing of its own, so the text the sheet drew
// under it shows as it is.  flag is accepted.  Returns the handle.
int Add_HTMLStyle_Button_to_PS(int x1, int y1, int x2, int y2, int flag, int code);
// The help button: a click opens Helpview(key) and the sheet goes on.  A
// button without a key (NULL or "") has no topic to open: it stands greyed.
int Add_Help_to_PS(int x, int y, const char *key);
// Escape area: an invisible rectangle that returns code on a press in it
// and on a key while the mouse is in it.  flag is accepted.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int flag, int code);
// Mouse moves into or within the area return its code too (on 1, off 0).
void Set_Escape_Area_to_MouseMoveEvent(int area, int on = 1);
// Float field: the value printed with format (at most width characters) in
// a box at (x, y) = left end of the baseline; a click edits it
// (Short_Edit_Float) and returns code (the field's handle is returned).
int Add_Float_to_PS(int x, int y, int width, const char *format, int flag, int code, double *value);
// Gives the float field a range and a step: an edited value is clamped to
// minimum .. maximum (the step buttons of the library are not drawn here).
void Add_SingleStep_to_Float(int field, double minimum, double step, double maximum);
void Set_Prop_Sheet_Edit_Float_Auto_Mode();
// Text field on the caller's buffer of capacity bytes, length characters
// shown; a click edits it (Short_Edit_Text) and returns code.
int Add_Text_to_PS(int x, int y, int length, char *buffer, int capacity, int code);
// Scroll mode of a text field whose text is longer than the characters it
// shows: its editor keeps the field's width and scrolls the text with the
// caret (length: the editable length, as for Set_Short_Edit_Text_Scrollmode;
// the buffer's own length still bounds what is written).  0 switches it off;
// nothing for any other element.
void Set_Text_Button_to_ScrollMode(int field, int length);
// Check box: a click toggles *value between 0 and 1 and returns code.
int Add_Logical_Button_to_PS(int x, int y, int layout, int code, int *value);
enum { CHBOX_BUTTON_LAYOUT = 1, RADIO_BUTTON_LAYOUT = 2 };
// Radio button of a group: a click sets *variable = value and returns code.
int Add_Alternativ_Button_to_PS(int x, int y, int layout, int code, int group, int value, int *variable);
// A text tied to a button (drawn at x, y; a click on it operates the
// button).
int Add_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text, int style);
int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text, int align, int style);
// The text of a connected text element (redrawn when its sheet is shown);
// nothing for any other element or NULL.
void Set_Connected_Text_of_PS(int text_element, const char *text);
// String list: rows visible lines of width characters at (x, y); a click on
// a line sets *selection to its index and returns code.
int Add_Stringlist_to_PS(int x, int y, int rows, int width, int code, int *selection);
void Fill_Stringlist_of_PS(int list, int colour, const char *text);
void Truncate_Stringlist_of_PS(int list, const char *unused, int count);
void Resize_Stringlist_of_PS(int list, int count);
int Stringlist_Count_PS(int list);                       // tests
// Two step buttons right of the string list (16 pixels wide, the upper
// half and the lower half of its height): a click moves the selection one
// line up or down (kept within the lines, scrolled into view) and returns
// the list's code.  They are drawn and operated while the list is shown
// and active.  0 done, 1 when list is no string list.
int Add_SingleStep_to_Stringlist(int list);
// The input focus on a text field: the next Edit_Prop_Sheet of its sheet
// edits it at once (its text marked: the first character typed replaces
// it) and returns its code.  Anything but a text field clears the mark.
void Quick_Mark_Next_WinTextBuffer(int field);
// Register (tab control): the tab row from y1 to tab_bottom; members are
// tabs from x1 to x2 that return their code on a click.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom);
int Add_Member_to_Register(int reg, int x1, int x2, int code, int activity);
// Plain drawings on the sheet (kept and redrawn with it): a sunken (style
// 2, 4) or raised frame, a line, a text.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill);
void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2);
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int style);
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// Sheet events mapped to codes (0 = off): the window's close control, the
// window's OK, ESC, Enter, a click outside the sheet.
void Set_Windows_Break_Button(int code);
void Set_Windows_OK_Button(int code);
void Set_KeyboardBreakEvent_to_PS(int code);
void Set_ShortKeyOK_Returnvalue(int code);
void Set_ClickOutsideEvent_to_PS(int code);
void Set_MoveButton_ReturnCode(int code);

// Editors and the unwinding of the sheets.  An editor (a sheet that edits
// what the program saves) names the code that confirms it, its OK: the
// window's close on it then always goes to the program's close function
// (QVSSetCloseFct), whatever its window-break code, so that the program can
// ask about unsaved edits.  While the sheets unwind (the close function
// chose to save), every Edit_Prop_Sheet answers at once: an editor with
// its unwind code, another sheet with its window-break code, its ESC code
// or its break-picture button's code (the boxes of the window wait for
// the person as ever); a sheet with none of these waits as usual.  The
// program stops the unwinding where it takes over (its main screen).
void Set_Prop_Sheet_Unwind_Code(int code);
void Start_Prop_Sheet_Unwind();
void Stop_Prop_Sheet_Unwind();
int Prop_Sheet_Unwinding();   // 1 while unwinding
// The key (27 ESC, 13 Enter) that gave the code the last Edit_Prop_Sheet
// returned; 0 when the code came from anything else.
int Prop_Sheet_Answer_Key();

// The always-called function: run before every event the sheets take,
// while activated.
typedef void (*QVS_Call_Allways_Fct)(void);
void Define_Call_Allways_Function(QVS_Call_Allways_Fct function);
void Activate_Call_Allways_Function(int on);

// ---- scrollable areas -------------------------------------------------------

// Repaint callback of a scrollable area: area handle, scroll position,
// the area's screen rectangle, the user pointer.  The viewport is set to
// the rectangle during the call.
typedef void (*PS_Scroll_Draw_Fct)(int area, int sx, int sy, int left, int top, int right, int bottom, void *user);
// A scrollable area over x1..x2, y1..y2; the flags are accepted.  Returns
// the handle.  Content size and scroll position start at 0.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int f1, int f2, int f3, int f4, PS_Scroll_Draw_Fct draw,
                              void *user, int f5);
// Sliders: a vertical slider right of the area (17 pixels wide), a
// horizontal one below it.  Pressing the slider track or dragging its knob
// scrolls the area and repaints it; the wheel over the area scrolls it by
// 3 lines of 14 pixels.  Return the slider handle.
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double speed, int flag);
void Set_HSlider_Speed(int slider, double speed, int flag);
// Content size and the wanted scroll position; the position is clamped to
// 0..content - visible (0 where the content is smaller).  Returns 0.
int Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height, int sx, int sy);
// Sets the scroll position (clamped as above) and repaints an active area.
int Set_Scrollable_Area_PS(int area, int sx, int sy);
// The accepted scroll position.
int Inquire_Scrollable_Area_PS(int area, int *sx, int *sy);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
// Moves the area to a new screen rectangle (slider parameters accepted).
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c, int d);
// Repaints an area through its callback (when active).
void Redraw_Scrollable_Area_PS(int area);

// ---- tables in sheets ------------------------------------------------------------

// A table of number columns on the current sheet: rows lines are shown,
// 20 pixels apart, each cell a float field (Add_Float_to_PS) of its column
// at (x, y + 20 i).  The table holds its length of rows; the line below the
// last row is empty, and a value typed into it adds a row (its other cells
// take their columns' defaults).  A table whose length reaches the shown
// lines scrolls so that the empty line stays in view.  A cell of a row
// typed empty (its text removed, then Enter or Tab) deletes the row: the
// rows below move up with their values, the table scrolls back when it
// shows more than its rows and the empty line; an emptied cell left by a
// press or ESC keeps the row.  Editing a cell returns the column's return
// code (0: the sheet goes on waiting), also when it deleted its row.  A
// table's and a column's handle take Change_Activity_PS (1 active, -1
// greyed, 0 hidden; a cell shows the lower of its table's and its column's
// activity).  Every call takes the typed line into the rows first, so a
// caller sees what the user typed.  Handles come from the sheet's count and
// die with the sheet.
//
// after_element (the element the table follows in the tab order) is
// accepted.  The table's handle, 0 without a sheet.
int Add_Tabel_to_PS(int after_element, int rows, int activity);
// A column at x with its first line's baseline at y, width characters,
// each value written with format; default for the cells of added rows.  The
// column's handle, 0 for an unknown table.
int Add_Doub_Column_to_Tabel(int table, int x, int y, int width, const char *format, double default_value);
// Rows 0 .. count - 1 of the column := values (the table grows to count
// rows when shorter; its other columns take their defaults).  0 done, 1
// for an unknown table or column, NULL values or a negative count.
int Fill_Doub_Column_of_Tabel(int table, int column, const double *values, int count);
// Copies the column's first min(count, length) values; their number, -1 for
// an unknown table or column.
int Get_Doub_Column_of_Tabel(int table, int column, double *values, int count);
// The number of rows (0 for an unknown table) and the first row shown.
int Inquire_Tabel_Length(int table);
int Inquire_Tabel_Scroll(int table);
// Shows the rows from first on (kept within 0 .. length + 1 - lines shown).
// 0 done, 1 for an unknown table.
int Set_Tabel_Scroll(int table, int first);
// Takes the typed line into the rows and draws the table anew.
void Re_Check_Tabel(int table);
// Removes every row (the length becomes 0, the first row shown 0).
void Destroy_Tabel_Contents(int table);
// The colour of the values of a greyed column (palette index; -1, the
// start, the sheet's grey), drawn when the table draws its cells.
void Set_Column_Deactiv_Color(int table, int column, int colour);
// The code that an edit of a cell of the column returns.
void Set_Tabel_Column_ReturnCode(int table, int column, int code);

// ---- short editors and questions --------------------------------------------

// Edits the buffer in place at the box whose top-left corner is (x, y):
// takes keys from the queue: printable characters overwrite and move on
// (within length characters, the buffer's string length counting when
// smaller), Backspace, Left, Right, Home, End, Del edit; Enter, Tab or
// Shift+Tab (271) ends with 1 (move on: LAST_SHEET_EDIT_KEY tells which way),
// ESC ends with 0 and the old text back, a mouse
// press ends with 0 keeping the edit (the press stays queued).  flag is
// accepted.  Returns 1 to move on to the next field, else 0.
int Short_Edit_Text(int x, int y, char *buffer, int length, int flag);
// Scroll mode for the next Short_Edit_Text: its box keeps the shown length
// and scrolls the text with the caret, and an empty buffer takes up to
// length characters (a filled one keeps its own length).
void Set_Short_Edit_Text_Scrollmode(int length);
// As Short_Edit_Text on the value written with format.  The edited text
// must be a number: blanks around, a sign, digits, a comma or a point as the
// decimal sign, an exponent; within the field's range when it has one
// (Set_Float_Input_Range).  A text left as shown keeps the value.  Enter or
// Tab on an empty text, on letters ("12abc", "inf", "nan"), on an overflow
// such as "1e999" or on a value outside the range does not end the edit: the
// old text comes back and a note beside the box names the field, the typed
// text, the range and the value that stays, until the next event; a press
// that ends the edit on such a text keeps the value.
int Short_Edit_Float(int x, int y, const char *format, double *value);
// The text of value printed with format (printf, one double) as a field of
// width characters shows it: as printed when that fits (the padding blanks
// in front given up first), else an "f" format with fewer decimals, else
// width '*': a number is never shown cut, so a field never shows a value
// other than the one it holds.  width 0 or less: as printed.
std::string Fit_Float_Text(const char *format, double value, int width);
// The plausible range of the float field bound to value (its address is
// the key: sheets, views and tables that edit the same variable share it),
// with the field's name and unit for the note (both copied).  A later call
// for the same value replaces it.
void Set_Float_Input_Range(double *value, const char *name, double min, double max, const char *unit);
// Forgets every range.
void Clear_Float_Input_Ranges();
// The key that ended the last short edit (13 Enter, 9 Tab, 27 ESC, 328 Up,
// 336 Down, ...), 0 when none; the library sets it, callers read and clear
// it.  The short editors end with 0 on Up and Down, so that a row table
// can move between its rows (platform/edit_key.cpp holds the variable).
extern int LAST_SHEET_EDIT_KEY;

// A text of the user: the layer's user setting of this name (environment
// variable QVS_<name>), or, when the next queued event is a string event,
// that event's text.  Copies at most size - 1 bytes and a zero.  Returns
// 1 when a text was given, 0 when not (buffer "").
int QVSGetUserString(const char *name, char *buffer, int size);

// ---- desktop services of the event loop -----------------------------------

// Waits ms milliseconds (at most 10 s) in a window; headless it returns at
// once.
void QVSSleep(int ms);
// The close request of the desktop (and of a dry queue): the function runs
// when the window's close control is used without a sheet mapping.
// QVSSetFrameTitle names the window (code page 437).
typedef void (*QVS_Close_Fct)(void);
void QVSSetCloseFct(QVS_Close_Fct function);
QVS_Close_Fct QVSGetCloseFct();
void QVSSetFrameTitle(const char *title);
const char *QVSGetFrameTitle();                       // tests
void QVSSetMinMaxSize(int min_x, int min_y, int max_x, int max_y);
// The layer's own clipboard (at most 5000 bytes).  Get copies at most
// size - 1 bytes and a zero, returns the length copied; Set keeps the first
// length bytes (length < 0: the whole text).
int QVSGetClipboardText(char *buffer, int size);
void QVSSetClipboardText(const char *text, int length = -1);
// Help: the help files (Init_Helpview: folder and file; Append_Helpfile: a
// path) are searched in that order for the topic of Helpview(key); with a
// window the topic is shown in the listing viewer, headless one line on
// standard error names it (platform/README.md, "Help").
void Init_Helpview(const char *folder, const char *file);
void Append_Helpfile(const char *path);
void Helpview(const char *key);
const char *Last_Helpview_Key();                        // tests; "" none
// The listing viewer.  Quick_RBL_View shows the listing file at path (the
// identifier names the job); Quick_RBL_Print prints it.  Both return 0 when
// done and 1 when the file could not be shown or printed.  With a window
// Quick_RBL_View shows it in the layer's listing viewer, and Quick_RBL_Print
// says in a box which PDF it wrote (and opens it in the desktop's viewer
// when there is one).
int Quick_RBL_View(const char *identifier, const char *path);
int Quick_RBL_Print(const char *identifier, const char *path);
// Writes the listing's PDF beside it and opens it with the desktop's viewer
// (xdg-open, started directly, not waited for) when one is installed, else
// shows its path in a box.  0 when the PDF was written, 1 when not.
int Open_Listing_On_Desktop(const char *path);
// Signal answer: when *flag is found nonzero as the layer takes an event,
// response runs on the main thread (the flag is left for it to clear).
void Put_Signal_Response_to_Event_Loop(volatile int *flag, void (*response)(void));

// A popup menu: entries with a text, an identifier and a handler called with
// the identifier when chosen; a sub-menu instead of a handler opens it.
// The hint (NULL: none) is drawn in a line under the menu while the mouse
// rests on its entry.
struct Menue;
struct Menue_Entry {
    const char *text;
    const char *id;
    int (*handler)(const char *id);
    Menue *sub;
    int active;                   // 0 greyed (not chosen)
    const char *hint;
};
struct Menue {
    int count;
    int text_width;               // in characters
    Menue_Entry *entries;
};
// Shows the menu at the mouse and takes one event: a click on an entry, or
// "code N" for entry N (1-based), chooses it (a sub-menu takes the next
// event the same way); anything else closes the menu (a key or press is
// taken, other events stay queued).  Returns the handler's result, or -1
// when nothing was chosen.
int Menue_Manager(Menue *menu);
// The hint the open menu shows now ("" none; tests).
const char *Menue_Shown_Hint();
// Connects a popup menu to the current sheet (NULL disconnects): a right
// press anywhere on the sheet opens it at the mouse (Menue_Manager takes
// the events that follow), and the sheet goes on waiting.  The menu must
// live as long as the sheet; nothing without a sheet.
void Connect_Menue_to_Property_Sheet(Menue *menu);
// The special-character chooser: the next key event gives the character
// (taken); any other event gives -1 (left queued).
int Get_UserSelected_SpecialCharacter();

// Resets the whole gui layer (screen, palette, fonts, mouse, sheets,
// clipboard, settings), for tests.
void Gui_Reset();

// The look-and-feel settings handed over at start.
#include "platform/gui_settings.h"
