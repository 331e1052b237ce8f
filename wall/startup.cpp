// The program's start-up and exit (see wall/startup.h).
#include "wall/startup.h"

#include <cassert>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/errors.h"
#include "common/print_format.h"
#include "common/signals.h"
#include "common/stdio_table.h"
#include "common/text_screen.h"
#include "listing/finish_dialog.h"
#include "platform/gui_library.h"
#include "platform/paths.h"
#include "wall/job_run.h"
#include "wall/model/wall_model.h"
#include "wall/run_mode.h"
#include "wall/sheets/unsaved_edits.h"

Main_Module_State Main_State = {};

namespace {

// ---- the built-in pictures ------------------------------------------------

// A picture drawn as a grid of cells: each row of the art is one row of
// cells, '#' a set cell; a cell is cell_w x cell_h pixels.
struct Art_Picture {
    const char *rows[6];
};

// Button bar, in the order of the table of buttons: material, loads, check
// parameters, print control, calculate, print, help, end.
const Art_Picture BUTTON_ART[8] = {
    {{"##########", "#   #   ##", "##########", "##   #   #", "##########", "          "}},
    {{" #  #  #  ", " #  #  #  ", "### # ### ", " #  #  #  ", "##########", "          "}},
    {{"  ######  ", "  #    #  ", "  ######  ", "  #  # #  ", "  #    #  ", "  ######  "}},
    {{" ######## ", " #      # ", " # #### # ", " #      # ", " # ###  # ", " ######## "}},
    {{"########  ", "#      #  ", "# #  # #  ", "#  ##  #  ", "# #  # #  ", "########  "}},
    {{"  ######  ", "  #    #  ", "##########", "#        #", "##########", "  ######  "}},
    {{"  ####    ", " #    #   ", "     #    ", "    #     ", "          ", "    #     "}},
    {{"#      #  ", " #    #   ", "  ####    ", "  ####    ", " #    #   ", "#      #  "}},
};
// Help masks: a hint sign, an arrow and a frame.
const Art_Picture HELP_ART[3] = {
    {{"   ##     ", "          ", "   ##     ", "   ##     ", "   ##     ", "  ####    "}},
    {{"    #     ", "     #    ", "#######   ", "     #    ", "    #     ", "          "}},
    {{"######    ", "#    #    ", "#    #    ", "#    #    ", "######    ", "          "}},
};

struct Picture_Store {
    unsigned char bits[30 * 5];   // 40 x 30 pixels at most, 5 bytes a row
    PS_Picture picture;
};

Picture_Store button_pictures[8];
Picture_Store help_pictures[3];

void Make_Picture(const Art_Picture &art, int cell_w, int cell_h, Picture_Store &store)
{
    const int width = 10 * cell_w, height = 6 * cell_h, row_bytes = (width + 7) / 8;
    assert(row_bytes * height <= static_cast<int>(sizeof store.bits));
    std::memset(store.bits, 0, sizeof store.bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (art.rows[y / cell_h][x / cell_w] == '#')
                store.bits[y * row_bytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    store.picture = {width, height, row_bytes, store.bits};
}

// ---- the tables of the screen set-up ----------------------------------------

struct Palette_Row {
    int index, r, g, b;
    int *variables[2];     // colour variables set to the index
};
const Palette_Row PALETTE[] = {
    {0, 0, 0, 0, {&BLACK_CI, nullptr}},           {1, 255, 255, 255, {&WHITE_CI, nullptr}},
    {2, 129, 129, 129, {&DGREY_CI, &MGREY_CI}},   {3, 129, 0, 0, {nullptr, nullptr}},
    {4, 0, 139, 0, {&GREEN_CI, nullptr}},         {5, 129, 129, 0, {nullptr, nullptr}},
    {7, 0, 0, 129, {&BLUE_CI, nullptr}},          {8, 240, 175, 0, {nullptr, nullptr}},
    {9, 194, 194, 194, {&LGREY_CI, &EDIT_BG_CI}}, {10, 255, 0, 0, {&RED_CI, nullptr}},
    {12, 255, 255, 0, {&YELLOW_CI, nullptr}},
};

// The five sheet colours that the environment may override.
struct Colour_Variable_Row {
    const char *variable;
    int index;
    int *colour;
    int fallback[3];
};
const Colour_Variable_Row COLOUR_VARIABLES[] = {
    {"BUTTON.CI", 14, &BUTTON_CI, {177, 139, 95}},   {"MENUE.CI", 13, &MENUE_CI, {148, 116, 79}},
    {"SHADOW.CI", 11, &MENUE_SHAD_CI, {97, 76, 52}}, {"SUNNY.CI", 15, &MENUE_SUN_CI, {229, 175, 113}},
    {"DARK.CI", 6, &MENUE_LIN_CI, {46, 36, 24}},
};
enum { MENUE = 13, SHADOW = 11, SUNNY = 15, DARK = 6, BUTTON = 14 };

// The button bar: position, code, tooltip (NULL: the main screen sets it).
struct Button_Row {
    int x, code;
    const char *tooltip;
};
const Button_Row BUTTONS[8] = {
    {8, 2, nullptr},
    {53, 1, nullptr},
    {98, 4, nullptr},
    {143, 3, nullptr},
    {220, 5, "Bemessung durchführen\nErgebnisse einsehen"},
    {265, 6, "Ergebnisse drucken"},
    {310, 7, "Hilfe"},
    {355, 8, "Ende"},
};

const char *Env(const char *name)
{
    const char *value = std::getenv(name);
    return value;
}

int Env_Setting(const char *name, int fallback) { return Setting_From_Variable(Env(name), fallback); }

// Step 14 to 17: colours and settings from the environment.
void Set_Sheet_Colours()
{
    for (const Colour_Variable_Row &row : COLOUR_VARIABLES) {
        *row.colour = row.index;
        int rgb[3];
        Colour_From_Variable(Env(row.variable), row.fallback, rgb);
        pxSCR(row.index, rgb[0], rgb[1], rgb[2]);
    }
    Set_Menue_Colours(MENUE, SHADOW, SUNNY, DARK, WHITE_CI, BUTTON);
    Set_Menue_Shadow(7, 7, DARK, 28);
    Set_Calc_Sheet_Screen_Base(5, 5, NPIXEL_X - 10, NPIXEL_Y - 10);
    Set_Prop_Sheet_Screen_Base(3, 3, NPIXEL_X - 10, NPIXEL_Y - 10);
    Set_Prop_Sheet_Colours(MENUE, SUNNY, DARK, BUTTON, 0, SHADOW, 1, 9, 0, SUNNY, SHADOW, 1, 0, 1);
    Set_Prop_Sheet_Shadow(7, 7, DARK, 28);
    Set_Calculator_Colours(MENUE, DARK, SUNNY, DARK, 1, BUTTON, SHADOW, DARK);
    Set_Calculator_Shadow(7, 7, DARK, 28);
    Set_Calculator_Position(50, 50);
    Set_Busy_Button_Colours(MENUE, SUNNY, DARK, BUTTON, SHADOW, 0, 5);
    Activate_Call_Allways_Function(0);

    Set_Menue_Spaces(7, 5, 9, 7, Env_Setting("MENUE.SPACE", 9));
    Set_Menue_Font(Env_Setting("MENUE.FONT", 0));
    int delay = Env_Setting("SCREENSAVE.DELAY", 120);
    if (Env_Setting("SCREENSAVE.FUNC", 1) != 0)
        Define_Screen_Care_Function(Play_Balls, delay);
    else
        Define_Screen_Care_Function(nullptr, 0);
    Activate_Screen_Care_Function(1);
    Config_Mouse_Event(Env_Setting("MOUSE.DCDT", 3) * 0.1, Env_Setting("MOUSE.CKEY", 0));
    Set_Menue_Click_Time(Env_Setting("MENUE.CLKT", 2) * 0.1);

    // From here on every drawing uses the desktop environment's colours.
    BUTTON_CI = GetQVSColor(-4);
    MENUE_CI = GetQVSColor(-1);
    MENUE_SHAD_CI = GetQVSColor(-15);
    MENUE_LIN_CI = GetQVSColor(-3);
    MENUE_SUN_CI = GetQVSColor(-2);
}

// Step 19: help, with the help-mask pictures in the entries the program
// uses (the second to fifth and the ninth to thirty-eighth).
void Set_Up_Help()
{
    Init_Helpview(Main_State.private_data, "KTR_000.HLP");
    for (int i = 0; i < 3; ++i)
        Make_Picture(HELP_ART[i], 2, 2, help_pictures[i]);
    int n = 0;
    for (int entry = 1; entry < 38; ++entry) {
        if (entry >= 5 && entry <= 7)
            continue;
        HELP_MASK_PICTURE[entry] = &help_pictures[n++ % 3].picture;
    }
    assert(n == 34);
}

// Step 22: the button bar.
void Build_Button_Bar()
{
    pxDrawTransparentDIB("mainbuts.bmp", 7, 3, 425, 43, 201, -1, 192, 192, 192);
    for (int i = 0; i < 8; ++i) {
        Make_Picture(BUTTON_ART[i], 4, 5, button_pictures[i]);
        Main_State.buttons[i] =
            Add_Single_Button_to_PS(BUTTONS[i].x, 4, 1, BUTTONS[i].code, 0, &button_pictures[i].picture, 0);
        Set_Button_Style(Main_State.buttons[i], 1, BUTTONS[i].tooltip);
    }
    pxFgc(MENUE_CI);
    pxRect(265, 3, NPIXEL_X - 7, 40);
    Change_Position_PS(Main_State.buttons[5], NPIXEL_X - 138, 4);
    Change_Position_PS(Main_State.buttons[6], NPIXEL_X - 93, 4);
    Change_Position_PS(Main_State.buttons[7], NPIXEL_X - 48, 4);
    Draw_Funny_Area_to_PS(4, 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 1);
}

// A file of the private data folder: folder + name, NULL when too long.
const char *Private_File(const char *name, char (&buffer)[300])
{
    int n = Format_Snprintf(buffer, sizeof buffer, "%s%s", Main_State.private_data, name);
    return n >= 0 && static_cast<size_t>(n) < sizeof buffer ? buffer : nullptr;
}

}  // namespace

int Read_Decimal_Argument(const char *text, long min, long max, int *value)
{
    assert(min >= INT_MIN && max <= INT_MAX && min <= max);
    if (text == nullptr)
        return 1;
    errno = 0;
    char *end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || n < min || n > max)
        return 1;
    *value = static_cast<int>(n);
    return 0;
}

int Is_Valid_Identifier(const char *text)
{
    if (text == nullptr || *text == '\0' || std::strlen(text) > JOB_IDENTIFIER_MAX)
        return 0;
    if (std::strpbrk(text, "/\\:") != nullptr || std::strstr(text, "..") != nullptr)
        return 0;
    // Control characters (a line end, an escape) would reach every file
    // name and every message of the job.
    for (const char *c = text; *c; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7F)
            return 0;
    return 1;
}

int Is_Refresh_Run(int argc, const char *const *argv)
{
    if (argc != 6 || argv[5] == nullptr)
        return 0;
    const char *word = argv[5];
    while (*word == ' ' || *word == '\t' || *word == '\n' || *word == '\r' || *word == '\v' || *word == '\f')
        ++word;
    const size_t n = std::strlen("-refresh");
    if (std::strncmp(word, "-refresh", n) != 0)
        return 0;
    char after = word[n];
    return after == '\0' || after == ' ' || after == '\t' || after == '\n' || after == '\r' || after == '\v' ||
           after == '\f';
}

namespace {

void Print_Usage(FILE *out, int argc, const char *const *argv)
{
    Format_Fprintf(out, "usage: %s Bauteilkennung Nachweistyp ProzessNr Plotfilename\n",
                   argc > 0 && argv[0] ? argv[0] : "wall");
}

}  // namespace

int Read_Start_Arguments(int argc, const char *const *argv, FILE *out)
{
    if (argc < 5) {
        Print_Usage(out, argc, argv);
        return 1;
    }
    if (!Is_Valid_Identifier(argv[1])) {
        Format_Fprintf(out, "Bauteilkennung nicht lesbar (1 bis %d Zeichen, ohne Pfad und Steuerzeichen)\n",
                       static_cast<int>(JOB_IDENTIFIER_MAX));
        Print_Usage(out, argc, argv);
        return 1;
    }
    std::memcpy(Main_State.identifier, argv[1], std::strlen(argv[1]) + 1);
    if (Read_Decimal_Argument(argv[2], INT_MIN, INT_MAX, &Main_State.nachweistyp)) {
        std::fputs("Nachweistyp nicht lesbar\n", out);
        return 1;
    }
    if (Read_Decimal_Argument(argv[3], JOB_NN_MIN, JOB_NN_MAX, &Main_State.prozess_nr)) {
        std::fputs("ProzessNr nicht lesbar\n", out);
        return 1;
    }
    if (Read_Decimal_Argument(argv[4], INT_MIN, INT_MAX, &Main_State.plot_nr)) {
        std::fputs("Plotfilename nicht lesbar\n", out);
        return 1;
    }
    int built = Build_Job_File_Set(Main_State.identifier, Main_State.prozess_nr, Main_State.plot_nr);
    assert(built == 0);   // the checks above keep every name within its capacity
    (void)built;
    Main_State.batch = Is_Refresh_Run(argc, argv);
    return 0;
}

int Check_Installation()
{
    struct Required {
        const char *variable;
        const char *value;
        char *copy;
        size_t capacity;
    };
    const Required required[] = {
        {"WALL_PRIVATE_DATA", CurOb_Privat_Datapath(), Main_State.private_data, sizeof Main_State.private_data},
        {"DATA", Env("DATA"), Main_State.data, sizeof Main_State.data},
        {"EXEC", Env("EXEC"), Main_State.exec, sizeof Main_State.exec},
        {"TEMP", Env("TEMP"), Main_State.temp, sizeof Main_State.temp},
    };
    for (const Required &r : required) {
        const size_t length = r.value ? std::strlen(r.value) : 0;
        if (r.value && length < r.capacity) {
            std::memcpy(r.copy, r.value, length + 1);
            continue;
        }
        // A value too long for its copy is named as such, not as missing.
        char reason[120] = "(DATA, EXEC oder/und TEMP unbekannt)";
        if (r.value)
            Format_Snprintf(reason, sizeof reason, "(%s zu lang: %zu Zeichen, höchstens %zu)", r.variable, length,
                            r.capacity - 1);
        Init_Message();
        Fill_Message("ABBRUCH");
        Fill_Message("QVS ist nicht korrekt installiert");
        Fill_Message(reason);
        Draw_Message();
        return 1;
    }
    // The help, the pictures and the fonts live there; the batch job's
    // listing needs none of them, so the run goes on after the sentence.
    const std::string folder = Platform_Path(Main_State.private_data);
    struct stat st;
    errno = 0;
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || access(folder.c_str(), R_OK | X_OK) != 0)
        Format_Fprintf(stderr, "wall: the private data folder %s (WALL_PRIVATE_DATA) cannot be read: %s\n",
                       Main_State.private_data, errno ? std::strerror(errno) : "not a folder");
    return 0;
}

int Colour_From_Variable(const char *text, const int fallback[3], int rgb[3])
{
    int r, g, b;
    if (text != nullptr && std::sscanf(text, "%d%d%d", &r, &g, &b) == 3) {
        rgb[0] = r, rgb[1] = g, rgb[2] = b;
        return 1;
    }
    rgb[0] = fallback[0], rgb[1] = fallback[1], rgb[2] = fallback[2];
    return 0;
}

int Setting_From_Variable(const char *text, int fallback)
{
    int value;
    if (text != nullptr && std::sscanf(text, "%d", &value) == 1)
        return value;
    return fallback;
}

void Define_Main_Sheet()
{
    pxBgc(MENUE_CI);
    pxCls();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
    Build_Button_Bar();
}

int Set_Up_Screen()
{
    if (Init_Grafik_Mode() != 0)
        return 1;
    Main_State.graphics_open = 1;
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
    Init_RFont();
    Init_Prop_Sheets();
    for (const Palette_Row &row : PALETTE) {
        pxSCR(row.index, row.r, row.g, row.b);
        for (int *variable : row.variables)
            if (variable)
                *variable = row.index;
    }
    Set_Sheet_Colours();
    Init_Finish_Dialog();
    Set_Up_Help();

    QVSSetCloseFct(Close_Request_Handler);
    char title[80];
    Format_Snprintf(title, sizeof title, " Position %s:%s", Position_Info.pos, Position_Info.title);
    QVSSetFrameTitle(title);

    Define_Main_Sheet();
    char path[300];
    if (Private_File("\\LIMES.hlp", path))
        Append_Helpfile(path);
    return 0;
}

int Wall_Program(int argc, const char *const *argv)
{
    if (Read_Start_Arguments(argc, argv, stdout))
        return 0;
    Set_Batch_Run(Main_State.batch);
    Init_GUI_Session();
    Read_Component_Position(Main_State.identifier, Get_Job_File_Set().position_file);
    Install_Signal_Handler(Exit_Program);
    if (Check_Installation())
        return 0;

    if (Main_State.batch) {
        if (Main_State.nachweistyp == 1)
            return Run_Wall_Job();
        Format_Fprintf(stderr,
                       "wall: a -refresh run recalculates only with Nachweistyp 1 (given: %d): "
                       "nothing done\n",
                       Main_State.nachweistyp);
        return 0;
    }

    if (Set_Up_Screen())
        return 0;
    if (Main_State.nachweistyp == 2) {
        char path[300];
        if (Private_File("\\KTR_101.hlp", path))
            Append_Helpfile(path);
        Main_State.exit_code = Run_Wall_Job();
    } else {
        // The screen was set up and nothing else: say so, and how to run.
        Format_Fprintf(stderr,
                       "wall: run mode %d without -refresh sets up the screen and runs no job (run mode 2 edits "
                       "the wall, run mode 1 with -refresh as the fifth argument calculates it): nothing done\n",
                       Main_State.nachweistyp);
        Print_Usage(stdout, argc, argv);
        Main_State.exit_code = 0;
    }
    return Main_State.exit_code;
}

void Exit_Program()
{
    if (Main_State.graphics_open) {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
    std::fflush(nullptr);
    std::exit(Main_State.exit_code);
}

void Close_Request_Handler()
{
    // With unsaved edits the close asks to save them: yes confirms every
    // open sheet and saves as "speichern und beenden" does, no ends
    // without saving, cancel goes back to where the user was.
    if (Wall_Has_Unsaved_Edits(The_Wall_Model)) {
        const int answer = Ask_Save_Edits();
        if (answer == ANSWER_YES)
            Start_Prop_Sheet_Unwind();
        if (answer != ANSWER_NO)
            return;
        Main_State.exit_code = 0;
        Exit_Program();
    }
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (Answer_is_Yes(1)) {
        Main_State.exit_code = 0;
        Exit_Program();
    }
}

void Wipe_Screen_Grid(int colour)
{
    pxFgc(colour);
    for (int i = 0; i < 15; ++i) {
        for (int y = i; y < NPIXEL_Y; y += 15)
            pxLine(0, y, NPIXEL_X - 1, y);
        for (int x = i; x < NPIXEL_X; x += 15)
            pxLine(x, 0, x, NPIXEL_Y - 1);
        pxFlsh();
    }
}

void Wipe_Screen_Diagonal()
{
    pxFgc(DGREY_CI);
    const int steps = NPIXEL_X / 10;
    for (int s = 0; s < steps; ++s) {
        int d = 5 * s;
        pxLine(d, 0, d, NPIXEL_Y - 1);
        pxLine(NPIXEL_X - 1 - d, 0, NPIXEL_X - 1 - d, NPIXEL_Y - 1);
        pxFlsh();
    }
    pxBgc(DGREY_CI);
    pxCls();
}

void Show_Global_Help() { Helpview("GLOBAL_HELP"); }

void Reset_Main_State() { Main_State = {}; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Reset_Main_State);
