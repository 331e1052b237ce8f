// The force-set import (actions/force_sets.h).
#include "actions/force_sets.h"

#include <cerrno>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "actions/export_blocks.h"
#include "common/launchers.h"
#include "common/memory.h"
#include "common/number_scan.h"
#include "common/screen_box.h"
#include "common/text_file.h"
#include "platform/gui_library.h"
#include "platform/paths.h"
#include "platform/windows_runtime.h"

extern char **environ;

namespace {

#define SETS_CALLOC(count, size) Tagged_Calloc(__FILE__, __LINE__, "forcesets", (count), (size))
#define SETS_FREE(block) Tagged_Free(__FILE__, __LINE__, "forcesets", (block))
#define SETS_STRDUP(text) Tagged_Strdup(__FILE__, __LINE__, "forcesets", (text))

const int QUOTE_OPEN = 0xAE, QUOTE_CLOSE = 0xAF;  // « and »
const char RESULT_FILE[] = "Selvix.res";
const char ARCHIVE_MEMBER[] = "AAAA.EX2";

Component_Choice remembered;
bool has_remembered = false;
Export_Object *objects[MULTICUT_OBJECT_LIMIT];
int object_sets[MULTICUT_OBJECT_LIMIT];
int object_count = 0;
Force_Set_Result *sets = nullptr;
int total = 0;
int values_per_set = 0;
int valid = 0;
long tool_process = -1;

void Free_Objects()
{
    for (int i = 0; i < object_count; ++i) {
        Free_Export_Object(objects[i]);
        objects[i] = nullptr;
        object_sets[i] = 0;
    }
    object_count = 0;
}

const Force_Set_Result *Valid_Set(int index)
{
    return valid && sets && index >= 0 && index < total ? &sets[index] : nullptr;
}

bool Has_Control_Character(const char *text)
{
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p)
        if (*p < 0x20 || *p == 0x7F)
            return true;
    return false;
}

// A regular file that this program may read (the path as the platform maps
// it), or "" when the name is no such file.
std::string Regular_File(const std::string &name)
{
    if (name.empty() || Has_Control_Character(name.c_str()))
        return "";
    const std::string path = Platform_Path(name.c_str());
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return "";
    return path;
}

// --- Reading the result file ----------------------------------------------------

// A «»-text of at most FORCE_SET_TEXT_MAX characters, NULL when empty.
// False when the next character is no «, or the text is longer or lacks its
// closing quote; *copy false when its copy failed.
bool Read_Set_Text(FILE *file, char **out)
{
    *out = nullptr;
    const int c = Next_Nonblank_Char(file);
    if (c != QUOTE_OPEN)
        return false;
    std::ungetc(c, file);
    char buffer[FORCE_SET_TEXT_MAX + 2];
    const int n = Read_Delimited(file, buffer, sizeof buffer, QUOTE_OPEN, QUOTE_CLOSE);
    if (n < 0 || n > FORCE_SET_TEXT_MAX || std::feof(file))
        return false;
    if (n == 0 || buffer[0] == '\0')
        return true;
    *out = SETS_STRDUP(buffer);
    return *out != nullptr;
}

bool Read_Float(FILE *file, float *value)
{
    double v = 0.0;
    if (Scan_Finite_Real_Token(file, &v) != 1 || std::fabs(v) > FLT_MAX)
        return false;
    *value = static_cast<float>(v);
    return true;
}

// Allocates the sets and reads them; the valid flag is set when all were.
void Read_Sets(FILE *file)
{
    sets = static_cast<Force_Set_Result *>(SETS_CALLOC(static_cast<size_t>(total), sizeof(Force_Set_Result)));
    if (!sets)
        return;
    for (int i = 0; i < total; ++i) {
        Force_Set_Result &s = sets[i];
        s.values = static_cast<float *>(SETS_CALLOC(static_cast<size_t>(values_per_set), sizeof(float)));
        if (!s.values)
            return;
        for (int k = 0; k < values_per_set; ++k)
            if (!Read_Float(file, &s.values[k]))
                return;
        int32_t number = 0;
        if (Scan_Int_Token(file, &number) != 1 || !Read_Float(file, &s.value))
            return;
        s.number = number;
        if (!Read_Set_Text(file, &s.text1) || !Read_Set_Text(file, &s.text2))
            return;
    }
    valid = 1;
}

// The five info texts of every set, taken only when all could be read.
void Read_Infos(FILE *file)
{
    int32_t count = 0;
    if (Scan_Int_Token(file, &count) != 1 || count != total)
        return;
    char word[5] = {};
    if (std::fscanf(file, " %4s", word) != 1 || std::strcmp(word, "Info") != 0)
        return;
    std::vector<char *> texts(static_cast<size_t>(total) * FORCE_SET_INFO_COUNT, nullptr);
    bool whole = true;
    for (size_t k = 0; whole && k < texts.size(); ++k)
        whole = Read_Set_Text(file, &texts[k]);
    for (size_t k = 0; k < texts.size(); ++k) {
        if (whole)
            sets[k / FORCE_SET_INFO_COUNT].info[k % FORCE_SET_INFO_COUNT] = texts[k];
        else
            SETS_FREE(texts[k]);
    }
}

// The MULTICUT form for n objects; the total, or 0.
int Read_Multicut(FILE *file, int n)
{
    if (!Find_Line_Prefix(file, "MULTICUT", 1))
        return 0;
    int32_t count = 0;
    if (Scan_Int_Token(file, &count) != 1 || count != n)
        return 0;
    if (n <= 0) {
        Find_Line_Prefix(file, "RESULTS", 0);
        return 0;
    }
    if (n > MULTICUT_OBJECT_LIMIT)
        return 0;
    Export_Object *read[MULTICUT_OBJECT_LIMIT] = {};
    int counts[MULTICUT_OBJECT_LIMIT] = {};
    bool ok = true;
    for (int i = 0; ok && i < n; ++i)
        ok = (read[i] = Read_Export_Object(file)) != nullptr;
    ok = ok && Find_Line_Prefix(file, "RESULTS", 1);
    long sum = 0;
    for (int i = 0; ok && i < n; ++i) {
        int32_t c = 0;
        ok = Scan_Int_Token(file, &c) == 1 && c >= 0 && c <= FORCE_SET_LIMIT;
        counts[i] = c;
        sum += c;
    }
    if (!ok || sum > FORCE_SET_LIMIT) {
        for (Export_Object *object : read)
            Free_Export_Object(object);
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        objects[i] = read[i];
        object_sets[i] = counts[i];
    }
    object_count = n;
    total = static_cast<int>(sum);
    values_per_set = 6 * n;
    if (total > 0)
        Read_Sets(file);
    return valid ? total : 0;
}

// The versioned form; the total, or 0.
int Read_Versioned(FILE *file)
{
    int32_t version = 0, count = 0, values = 0;
    if (std::fgetc(file) != 'V' || std::fgetc(file) != ':' || Scan_Int_Token(file, &version) != 1)
        return 0;
    if (Scan_Int_Token(file, &count) != 1 || Scan_Int_Token(file, &values) != 1 || count <= 0 || values <= 0 ||
        count > FORCE_SET_LIMIT || values > FORCE_SET_VALUE_LIMIT)
        return 0;
    total = count;
    values_per_set = values;
    Read_Sets(file);
    if (valid)
        Read_Infos(file);
    return valid ? total : 0;
}

// --- Starting the tool ------------------------------------------------------------

// This program's environment with TEMP set to folder.
std::vector<std::string> Tool_Environment(const char *folder)
{
    std::vector<std::string> entries;
    for (char **e = environ; e && *e; ++e)
        if (std::strncmp(*e, "TEMP=", 5) != 0)
            entries.emplace_back(*e);
    entries.push_back(std::string("TEMP=") + folder);
    return entries;
}

struct Waiting_Box {
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int black = 0, white = 0, blue = 0;
    int square = 0;

    int Square_X(int k) const { return cx - 110 + 23 * k; }
    void Frame(int x1, int y1, int x2, int y2) const
    {
        pxLine(x1, y1, x2, y1);
        pxLine(x2, y1, x2, y2);
        pxLine(x2, y2, x1, y2);
        pxLine(x1, y2, x1, y1);
    }
    void Paint_Square(int k, int fill) const
    {
        pxFgc(fill);
        pxRect(Square_X(k), cy, Square_X(k) + 14, cy + 14);
        pxFgc(blue);
        Frame(Square_X(k), cy, Square_X(k) + 14, cy + 14);
    }
    void Open()
    {
        Save_Screen_Box(cx - 130, cy - 30, cx + 130, cy + 30);
        pxFgc(white);
        pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
        pxFgc(black);
        Frame(cx - 130, cy - 30, cx + 130, cy + 30);
        const char *text = "Bitte wählen Sie Schnittgrößen aus";
        const int length = static_cast<int>(std::strlen(text));
        Pop_RFont(RFONT_NORMAL);
        pxText(cx - 110, cy - 10, text, length);
        pxText(cx - 109, cy - 10, text, length);  // once more, for a bold look
        Push_RFont();
        for (int k = 0; k < 10; ++k)
            Paint_Square(k, white);
        setMouseCursor(6);
    }
    void Step()
    {
        Paint_Square(square, white);
        square = (square + 1) % 10;
        Paint_Square(square, blue);
        pxFlsh();
    }
    void Close()
    {
        setMouseCursor(0);
        Restore_Screen_Box();
    }
};

// A fresh folder inside TEMP for the files of one import; "" when none can
// be made.
std::string Make_Import_Folder(const char *temp)
{
    std::string pattern = Platform_Path(temp);
    if (pattern.empty())
        return "";
    pattern += "/Selvix.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        return "";
    return name.data();
}

void Remove_Import_Folder(const std::string &folder)
{
    if (folder.empty())
        return;
    std::remove((folder + "/" + RESULT_FILE).c_str());
    std::remove((folder + "/" + ARCHIVE_MEMBER).c_str());
    rmdir(folder.c_str());
}

// The component of this import: the given one, the remembered one when the
// user confirms it, or a new choice; NULL when none.
const Component_Choice *Choose_Component(const Component_Choice *given)
{
    if (given) {
        if (given != &remembered)
            remembered = *given;
        has_remembered = true;
        return &remembered;
    }
    if (has_remembered) {
        char line[64];
        std::snprintf(line, sizeof line, "(%s)", remembered.component_name);
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1))
            return &remembered;
    }
    const Component_Choice *chosen = Select_Component(3);
    if (!chosen)
        return nullptr;
    remembered = *chosen;
    has_remembered = true;
    return &remembered;
}

// The component file of this import in its folder: the component's own
// "%s.EX2", or the archived one extracted into the folder.  "" when it is
// no regular file or cannot be extracted.
std::string Component_File(const Component_Choice &component, const std::string &folder)
{
    if (component.archived) {
        if (Has_Control_Character(component.archive_path) ||
            Extract_From_Archive(component.archive_path, ARCHIVE_MEMBER, folder.c_str()) != 0)
            return "";
        return Regular_File(folder + "/" + ARCHIVE_MEMBER);
    }
    return Regular_File(std::string(component.component_path) + ".EX2");
}

int Import(const Component_Choice *component, int a, int b, int c, int d, int n, const char *const *extra,
           bool versioned)
{
    Free_Force_Sets();
    if (!versioned && n > MULTICUT_OBJECT_LIMIT)
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
    const char *temp = QVSGetEnv("TEMP");
    if (!temp)
        return 0;
    const Component_Choice *chosen = Choose_Component(component);
    if (!chosen)
        return 0;
    const std::string folder = Make_Import_Folder(temp);
    if (folder.empty())
        return 0;
    // The folder's time as its file system stamps it, before anything is
    // in it: the result file must be stamped no earlier.
    std::error_code error;
    const auto made = std::filesystem::last_write_time(folder, error);
    int result = 0;
    const std::string file = Component_File(*chosen, folder);
    const std::string result_file = folder + "/" + RESULT_FILE;
    if (!error && !file.empty() &&
        Run_Force_Set_Tool(file.c_str(), a, b, c, d, versioned ? 0 : n, versioned ? nullptr : extra, folder.c_str())) {
        const auto written = std::filesystem::last_write_time(result_file, error);
        if (!error && written >= made)
            result = Read_Force_Set_Result(result_file.c_str(), versioned ? 1 : 0, n);
    }
    Remove_Import_Folder(folder);
    return result;
}

}  // namespace

int Import_BeamCutMultiResults0(const Component_Choice *component, int a, int b, int c, int d, int n,
                                const char *const *extra)
{
    return Import(component, a, b, c, d, n, extra, false);
}

int Import_Force_Sets(int a, int b, int c, int d, int n, const char *const *extra)
{
    return Import(nullptr, a, b, c, d, n, extra, false);
}

int Import_Force_Sets_Versioned(const Component_Choice *component, int a, int b, int c, int d)
{
    return Import(component, a, b, c, d, 0, nullptr, true);
}

int Import_Force_Sets_With_Info(int a, int b, int c, int d) { return Import(nullptr, a, b, c, d, 0, nullptr, true); }

int Read_Force_Set_Result(const char *path, int versioned, int n)
{
    Free_Force_Sets();
    FILE *file = path ? Platform_Fopen(path, "r") : nullptr;
    if (!file)
        return 0;
    // The objects of an earlier result give way to those of this file,
    // which are kept only when it is read whole up to its sets.
    if (!versioned)
        Free_Objects();
    const int result = versioned ? Read_Versioned(file) : Read_Multicut(file, n);
    std::fclose(file);
    return result;
}

int Run_Force_Set_Tool(const char *component_file, int a, int b, int c, int d, int n, const char *const *extra,
                       const char *tool_temp)
{
    if (!component_file)
        return 0;
    Waiting_Box box;
    box.black = Nearest_RGB_Color(0, 0, 0);
    box.white = Nearest_RGB_Color(255, 255, 255);
    box.blue = Nearest_RGB_Color(0, 128, 255);
    if (tool_process != -1 && CheckQVSProcess(tool_process) == 0) {
        Init_Message();
        Fill_Message("Das QVS-Werkzeug zur Auswahl von Schnittgrößen-");
        Fill_Message("sätzen ist bereits aktiv. Bitte schließen Sie");
        Fill_Message("das Fenster und versuchen es erneut.");
        Draw_Message();
        return 0;
    }
    tool_process = -1;
    const char *exec = QVSGetEnv("EXEC");
    if (!exec)
        return 0;
    const std::string program = std::string(exec) + "\\Selvix.exe";
    const std::string program_path = Platform_Path(program.c_str());
    struct stat st;
    if (program_path.empty() || stat(program_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        _access(program.c_str(), 1) != 0)
        return 0;

    std::vector<std::string> words = {program,           component_file,    std::to_string(a),
                                      std::to_string(b), std::to_string(c), std::to_string(d)};
    if (n != 0) {
        words.push_back(std::to_string(n));
        for (int i = 0; extra && i < n; ++i)
            words.emplace_back(extra[i] ? extra[i] : "");
    }
    std::vector<const char *> argv;
    for (const std::string &w : words)
        argv.push_back(w.c_str());
    argv.push_back(nullptr);
    std::vector<const char *> envp;
    std::vector<std::string> environment;
    if (tool_temp) {
        environment = Tool_Environment(tool_temp);
        for (const std::string &e : environment)
            envp.push_back(e.c_str());
        envp.push_back(nullptr);
    }

    _flushall();
    const long process = QVSSpawnve(1, program.c_str(), argv.data(), tool_temp ? envp.data() : nullptr);
    if (process < 0)
        return 0;
    tool_process = process;
    box.Open();
    // The tool has ended when its process has: its window may close before
    // it has written the result file.
    while (CheckQVSProcess(process) == 0) {
        box.Step();
        QVSSleep(120);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    tool_process = -1;
    box.Close();
    return 1;
}

int Get_Force_Set_Values(int index, float *out, int out_size)
{
    const Force_Set_Result *s = Valid_Set(index);
    if (!s || !out || values_per_set > out_size)
        return 0;
    std::memcpy(out, s->values, sizeof(float) * static_cast<size_t>(values_per_set));
    return 1;
}

int Get_Force_Set_Value_Count() { return valid ? values_per_set : 0; }
int Get_Force_Set_Total() { return valid ? total : 0; }

int Get_Force_Set_Number(int index)
{
    const Force_Set_Result *s = Valid_Set(index);
    return s ? s->number : 0;
}

float Get_Force_Set_Value(int index)
{
    const Force_Set_Result *s = Valid_Set(index);
    return s ? s->value : 0.0f;
}

namespace {
const char *Info(int index, int k)
{
    const Force_Set_Result *s = Valid_Set(index);
    return s ? s->info[k] : nullptr;
}
}  // namespace

const char *Get_Force_Set_Text1(int index)
{
    const Force_Set_Result *s = Valid_Set(index);
    return s ? s->text1 : nullptr;
}

const char *Get_Force_Set_Text2(int index)
{
    const Force_Set_Result *s = Valid_Set(index);
    return s ? s->text2 : nullptr;
}

const char *Get_Force_Set_Info1(int index) { return Info(index, 0); }
const char *Get_Force_Set_Info2(int index) { return Info(index, 1); }
const char *Get_Force_Set_Info3(int index) { return Info(index, 2); }
const char *Get_Force_Set_Info4(int index) { return Info(index, 3); }
const char *Get_Force_Set_Info5(int index) { return Info(index, 4); }

Export_Object *Get_Force_Set_Object(int i) { return i >= 0 && i < object_count ? objects[i] : nullptr; }

int Get_Force_Set_Object_Count(int i) { return i >= 0 && i < object_count ? object_sets[i] : 0; }

const char *Get_Force_Set_Component_Path() { return has_remembered ? remembered.component_path : nullptr; }

void Free_Force_Sets()
{
    for (int i = 0; sets && i < total; ++i) {
        SETS_FREE(sets[i].values);
        SETS_FREE(sets[i].text1);
        SETS_FREE(sets[i].text2);
        for (char *info : sets[i].info)
            SETS_FREE(info);
    }
    SETS_FREE(sets);
    sets = nullptr;
    valid = 0;
}

void Free_Force_Set_Import()
{
    Free_Force_Sets();
    Free_Objects();
    total = values_per_set = 0;
}

void Reset_Force_Set_Import()
{
    Free_Force_Set_Import();
    remembered = Component_Choice{};
    has_remembered = false;
    tool_process = -1;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Force_Set_Import);
