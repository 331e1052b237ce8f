// Desktop tool launchers (see launchers.h).
#include "common/launchers.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "common/screen_box.h"
#include "common/text_utils.h"
#include "platform/gui_library.h"
#include "platform/paths.h"
#include "platform/windows_runtime.h"

namespace {

long viewer_process = -1;
Component_Choice choice;

const unsigned char OPEN_QUOTE = 0xAE, CLOSE_QUOTE = 0xAF;  // « and »

void Show_Box(const char *title, std::initializer_list<const char *> lines)
{
    Init_Message();
    if (title)
        Set_Message_Title(title);
    for (const char *line : lines)
        Fill_Message(line);
    Draw_Message();
}

// --- Busy indicator ----------------------------------------------------------

struct Busy_Indicator {
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int square = 0;

    int Square_X(int k) const { return cx - 110 + 23 * k; }

    void Paint_Square(int k, int fill, int outline) const
    {
        pxFgc(fill);
        pxRect(Square_X(k), cy, Square_X(k) + 14, cy + 14);
        pxFgc(outline);
        int x = Square_X(k);
        pxLine(x, cy, x + 14, cy);
        pxLine(x + 14, cy, x + 14, cy + 14);
        pxLine(x + 14, cy + 14, x, cy + 14);
        pxLine(x, cy + 14, x, cy);
    }

    void Open(const char *text, int length, int text_x)
    {
        Save_Screen_Box(cx - 130, cy - 30, cx + 130, cy + 30);
        const int white = Nearest_RGB_Color(255, 255, 255), black = Nearest_RGB_Color(0, 0, 0);
        pxFgc(white);
        pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
        pxFgc(black);
        pxLine(cx - 130, cy - 30, cx + 130, cy - 30);
        pxLine(cx + 130, cy - 30, cx + 130, cy + 30);
        pxLine(cx + 130, cy + 30, cx - 130, cy + 30);
        pxLine(cx - 130, cy + 30, cx - 130, cy - 30);
        Pop_RFont(RFONT_NORMAL);
        pxText(text_x, cy - 10, text, length);
        pxText(text_x + 1, cy - 10, text, length);  // twice, for a bold look
        Push_RFont();
        const int blue = Nearest_RGB_Color(0, 128, 255);
        for (int k = 0; k < 10; ++k)
            Paint_Square(k, white, blue);
    }

    void Step()
    {
        const int white = Nearest_RGB_Color(255, 255, 255), black = Nearest_RGB_Color(0, 0, 0);
        const int blue = Nearest_RGB_Color(0, 128, 255);
        Paint_Square(square, white, blue);
        square = (square + 1) % 10;
        Paint_Square(square, blue, black);
        pxFlsh();
    }
};

// Waits for the started tool: first for its window to appear (up to 30
// pauses), then while its window is open or the program still runs, the
// indicator moving.  Headless pauses return at once; a short real sleep
// keeps the wait from spinning.
void Wait_For_Tool(const char *title, int title_length, long process, Busy_Indicator &indicator)
{
    for (int i = 0; i < 30 && !FindQVSWindow(title, title_length); ++i)
        QVSSleep(100);
    while (FindQVSWindow(title, title_length) || CheckQVSProcess(process) == 0) {
        indicator.Step();
        QVSSleep(120);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Shows the indicator with the busy cursor until the tool has ended, then
// puts the screen back.
void Wait_With_Indicator(const char *title, int title_length, long process, const char *text, int text_length,
                         int text_dx)
{
    Busy_Indicator indicator;
    indicator.Open(text, text_length, indicator.cx + text_dx);
    setMouseCursor(6);
    Wait_For_Tool(title, title_length, process, indicator);
    setMouseCursor(0);
    Restore_Screen_Box();
}

// Starts the tool after the checks every launcher makes; the process number,
// or -1 (the reason told where there is one).
long Launch_Tool(const char *title, int title_length, std::initializer_list<const char *> busy_lines,
                 const char *program_name, std::vector<const char *> arguments)
{
    if (FindQVSWindow(title, title_length)) {
        Init_Message();
        for (const char *line : busy_lines)
            Fill_Message(line);
        Draw_Message();
        return -1;
    }
    const char *exec = QVSGetEnv("EXEC");
    if (!exec)
        return -1;
    std::string program = std::string(exec) + program_name;
    _flushall();
    std::vector<const char *> argv = {program.c_str()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back(nullptr);
    return QVSSpawnv(1, program.c_str(), argv.data());
}

// Copies a « »-text from bytes at *at into field (cut to its size), the rest
// of the text passed over.  False when the next non-blank byte is not «
// (nothing is taken then).
bool Take_Quoted(const unsigned char *bytes, size_t length, size_t *at, char *field, size_t size)
{
    size_t i = *at;
    while (i < length && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    if (i >= length || bytes[i] != OPEN_QUOTE)
        return false;
    ++i;
    size_t n = 0;
    for (; i < length && bytes[i] != CLOSE_QUOTE; ++i)
        if (n + 1 < size)
            field[n++] = static_cast<char>(bytes[i]);
    field[n] = '\0';
    *at = i < length ? i + 1 : i;
    return true;
}

// A decimal integer after blanks; false when there is none (nothing taken).
bool Take_Number(const unsigned char *bytes, size_t length, size_t *at, int *value)
{
    size_t i = *at;
    while (i < length && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    std::string digits;
    if (i < length && (bytes[i] == '-' || bytes[i] == '+'))
        digits += static_cast<char>(bytes[i++]);
    while (i < length && bytes[i] >= '0' && bytes[i] <= '9' && digits.size() < 12)
        digits += static_cast<char>(bytes[i++]);
    char *end = nullptr;
    long v = std::strtol(digits.c_str(), &end, 10);
    if (end == digits.c_str() || *end != '\0' || v < -2147483647L - 1 || v > 2147483647L)
        return false;
    *value = static_cast<int>(v);
    *at = i;
    return true;
}

}  // namespace

void Show_Photo_Viewer(const char *argument)
{
    if (viewer_process != -1 && CheckQVSProcess(viewer_process) != 1) {
        ShowQVSProcessWindow(viewer_process, 4);
        return;
    }
    const char *exec = QVSGetEnv("EXEC");
    if (!exec) {
        Show_Box("Installationsfehler", {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"});
        return;
    }
    std::string program = std::string(exec) + "\\LUMIRA.EXE";
    if (_access(program.c_str(), 0) != 0) {
        Show_Box("Installationsproblem", {"Das QVS-Werkzeug", "- LUMIRA -", "ist nicht installiert!"});
        return;
    }
    const char *argv[] = {program.c_str(), argument ? argument : "", nullptr};
    viewer_process = QVSSpawnv(2, program.c_str(), argv);
}

void Parse_Component_Choice(const char *text, unsigned long length, Component_Choice *c)
{
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(text);
    size_t at = 0;
    c->archived = 0;
    c->archive_path[0] = '\0';
    if (!Take_Number(bytes, length, &at, &c->first_number) || !Take_Number(bytes, length, &at, &c->second_number))
        return;
    struct {
        char *field;
        size_t size;
    } texts[] = {
        {c->component_name, sizeof c->component_name}, {c->text2, sizeof c->text2}, {c->text3, sizeof c->text3},
        {c->component_path, sizeof c->component_path}, {c->text5, sizeof c->text5}, {c->text6, sizeof c->text6},
    };
    for (const auto &t : texts)
        Take_Quoted(bytes, length, &at, t.field, t.size);
    int archived = 0;
    if (!Take_Number(bytes, length, &at, &archived))
        return;
    c->archived = archived;
    if (archived)
        Take_Quoted(bytes, length, &at, c->archive_path, sizeof c->archive_path);
}

Component_Choice *Select_Component(int number)
{
    const char *title = "QVS - Bauteilauswahl";
    const auto launched = std::filesystem::file_time_type::clock::now();
    std::string number_text = std::to_string(number);
    long process = Launch_Tool(title, 20,
                               {"Das QVS-Werkzeug zur Auswahl von Bauteilen", "ist bereits aktiv. Bitte schließen Sie",
                                "das Fenster und versuchen es erneut."},
                               "\\Pickora.exe", {number_text.c_str()});
    if (process < 0)
        return nullptr;
    Wait_With_Indicator(title, 20, process, "Bitte wählen Sie ein Bauteil aus", 32, -110);

    const char *temp = QVSGetEnv("TEMP");
    if (!temp)
        return nullptr;
    std::string result = std::string(temp) + "\\Pickora.tmp";
    std::string path = Platform_Path(result.c_str());
    std::error_code error;
    auto written = std::filesystem::last_write_time(path, error);
    if (error)
        return nullptr;
    // A result file from an earlier run is not this choice.
    if (written < launched) {
        Platform_Remove(result.c_str());
        return nullptr;
    }
    FILE *f = Platform_Fopen(result.c_str(), "rb");
    if (!f)
        return nullptr;
    std::string bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && bytes.size() < (1u << 20))
        bytes.append(buffer, n);
    std::fclose(f);
    Platform_Remove(result.c_str());
    Parse_Component_Choice(bytes.data(), bytes.size(), &choice);
    return &choice;
}

int Edit_Plan(const char *first, const char *second)
{
    const char *title = "QVS - Planbearbeitung";
    std::vector<const char *> arguments = {first ? first : ""};
    if (second)
        arguments.push_back(second);
    long process = Launch_Tool(title, 21,
                               {"Das QVS-Werkzeug zur Planbearbeitung", "ist bereits aktiv. Bitte schließen Sie",
                                "das Fenster und versuchen es erneut."},
                               "\\DrawPage.exe", arguments);
    if (process < 0)
        return 0;
    Wait_With_Indicator(title, 21, process, "Warte auf Ende des Planerstellungsmoduls", 40, -130);
    return 1;
}

int Edit_Plan_Simple(const char *argument) { return Edit_Plan(argument, nullptr); }

int Extract_From_Archive(const char *archive, const char *member, const char *folder)
{
    // The archiver takes a member with a path part as a place outside the
    // folder, and a word starting with '-' as an option.
    if (!archive || !member || !folder || !*member || std::strstr(member, "..") || std::strpbrk(member, "/\\") ||
        member[0] == '-' || archive[0] == '-')
        return 6;
    if (_access(archive, 4) != 0)
        return 1;
    if (_access(folder, 2) != 0)
        return 2;
    const char *exec = std::getenv("EXEC");
    if (!exec)
        return 3;
    const char *temp = std::getenv("TEMP");
    if (!temp)
        return 4;
    int cursor = currentMouseCursor();
    setMouseCursor(6);
    std::string program = std::string(exec) + "\\7za";
    std::string output_option = std::string("-o") + folder;
    std::string protocol = std::string(temp) + "\\7zprot.txt";
    const char *argv[] = {program.c_str(), "e", archive, member, output_option.c_str(), "-y", nullptr};
    long code = QVSSpawnv_Output_To(program.c_str(), argv, protocol.c_str());
    setMouseCursor(cursor);
    return code == 0 ? 0 : 5;
}

void Reset_Launcher_State()
{
    viewer_process = -1;
    choice = Component_Choice{};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("common", Reset_Launcher_State);
