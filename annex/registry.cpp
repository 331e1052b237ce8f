// Application registry: reading the registry files of the installed
// programs, the running application's entry and the rule visibility test.
// See annex/registry.h for the records.
#include "annex/registry.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "dialog/view.h"
#include "dialog/view_events.h"
#include "common/print_format.h"
#include "common/text_file.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

namespace {

enum { WORD_MAX = 99, TEXT_MAX = 54, NAME_LIMIT = 259 };

App_Registry_Entry Table[APP_REGISTRY_MAX];
int Count = 0;

int Found = 0;
int Current_Index = 0;
int Current_Mask = APP_DEFAULT_GROUP_MASK;
int Cached_Number = -1;
int All_Rules = 1;
int Read_Done = 0;

// A file name from the folder variable and parts, or "" when it would be
// longer than the subsystem's limit.
std::string Join(const std::string &a, const std::string &b)
{
    std::string s = a + "\\" + b;
    return s.size() <= NAME_LIMIT ? s : std::string();
}

// One blank-separated word, at most WORD_MAX characters kept; the rest of a
// longer word is read and dropped so that the next word stays in its place.
// false at the end of the file before any character.
bool Read_Word(FILE *f, char *word)
{
    int c;
    do
        c = std::fgetc(f);
    while (c != EOF && std::isspace(c));
    if (c == EOF)
        return false;
    int n = 0;
    while (c != EOF && !std::isspace(c)) {
        if (n < WORD_MAX)
            word[n++] = static_cast<char>(c);
        c = std::fgetc(f);
    }
    word[n] = 0;
    return true;
}

// The «quoted» text behind the keyword line, or fallback without the line.
std::string Keyword_Text(FILE *f, const char *keyword, int skip_line, const char *fallback)
{
    if (!Keyword_Line(keyword, f, nullptr))
        return fallback;
    if (skip_line)
        Skip_Line(f);
    char text[TEXT_MAX + 1];
    if (Read_Delimited(f, text, sizeof text, 0xAE, 0xAF) < 0)
        text[0] = 0;
    return text;
}

void Read_Registry_File(FILE *f, const char *folder, int number)
{
    int n = 0;
    Keyword_Line("#NADS", f, &n);
    if (n == 0 || Count >= APP_REGISTRY_MAX)
        return;
    App_Registry_Entry &e = Table[Count];
    e = App_Registry_Entry{};
    if (n < 0) {
        e.group_mask = 0;
        char word[WORD_MAX + 1];
        for (int g = 0; g < 10 && Read_Word(f, word); ++g) {
            if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {
                e.group_mask += 1 << g;
                e.rule_texts[g] = Counted_String_Copy(word);
            }
        }
        e.rules_given = 1;
    } else {
        e.group_mask = n;
        e.rules_given = 0;
    }
    std::string name = Keyword_Text(f, "#NAME", 0, folder);
    if (name.size() > TEXT_MAX)
        name.resize(TEXT_MAX);
    std::string service = Keyword_Text(f, "#SERVICE", 0, "Bauteil");
    if (Keyword_Line("#GROUP", f, nullptr))
        service = Keyword_Text(f, "#GROUP", 1, "");
    for (char &c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    e.name = Counted_String_Copy(name.c_str());
    e.service = Counted_String_Copy(service.c_str());
    e.app_number = number;
    ++Count;
}

void Scan_Folder(const std::string &exec, const char *folder)
{
    const std::string folder_path = Join(exec, folder);
    if (folder_path.empty())
        return;
    const std::string pattern = Join(folder_path, "APP*.DEF");
    if (pattern.empty())
        return;
    DOS_Find_Data file;
    for (int r = DOSFindFirstFile(pattern.c_str(), &file); r == 0; r = DOSFindNext(&file)) {
        int number = 0;
        if (std::strlen(file.name) < 4 || std::sscanf(file.name + 3, "%4d", &number) != 1 || number <= 0)
            continue;
        const std::string path = Join(folder_path, file.name);
        if (path.empty())
            continue;
        FILE *f = Platform_Fopen(path.c_str(), "r");
        if (!f)
            continue;
        Read_Registry_File(f, folder, number);
        std::fclose(f);
    }
    DOSFindClose(&file);
}

}  // namespace

void Read_App_Registry()
{
    if (Read_Done)
        return;
    const char *exec = QVSGetEnv("EXEC");
    if (!exec)
        return;
    const std::string pattern = Join(exec, "*.*");
    if (pattern.empty())
        return;
    DOS_Find_Data dir;
    if (DOSFindFirstDirectory(pattern.c_str(), &dir) != 0)
        return;
    do
        Scan_Folder(exec, dir.name);
    while (DOSFindNext(&dir) == 0);
    DOSFindClose(&dir);
    Cached_Number = -1;
    Current_App_Entry();
    Read_Done = 1;
}

int Current_App_Entry()
{
    if (Cached_Number >= 0)
        return Cached_Number;
    const int n = CurOb_Application_Number();
    if (n != 0) {
        for (int i = 0; i < Count; ++i) {
            if (Table[i].app_number == n) {
                Found = 1;
                Current_Index = i;
                Current_Mask = Table[i].group_mask;
                Cached_Number = n;
                All_Rules = 0;
                return n;
            }
        }
    }
    Found = 0;
    Current_Index = 0;
    Cached_Number = 0;
    Current_Mask = APP_DEFAULT_GROUP_MASK;
    All_Rules = 1;
    return 0;
}

int Rule_Visible(int group, int position)
{
    if (!Found || group > 9 || group < 0)
        return 1;
    const char *text = Table[Current_Index].rule_texts[group];
    if (!text)
        return 1;
    return position >= 0 && static_cast<int>(std::strlen(text)) > position && text[position] != '0';
}

int App_Rules_Given() { return Found ? Table[Current_Index].rules_given : 1; }

int App_All_Rules() { return All_Rules; }

int App_Current_Group_Mask() { return Current_Mask; }

int App_Registry_Count() { return Count; }

const App_Registry_Entry *App_Registry_At(int index) { return index >= 0 && index < Count ? &Table[index] : nullptr; }

namespace {

// Sheet state kept between calls.
int Sheet_Centre_X = -1, Sheet_Centre_Y = -1;
int Sheet_Colours_Chosen = 0;
int Grey_Colour = 0, Cream_Colour = 0, Text_Colour = 0;

}  // namespace

void Reset_App_Registry_For_Tests()
{
    for (int i = 0; i < Count; ++i) {
        Mem_Release(&Table[i].name);
        Mem_Release(&Table[i].service);
        for (char *&t : Table[i].rule_texts)
            Mem_Release(&t);
        Table[i] = App_Registry_Entry{};
    }
    Count = 0;
    Found = 0;
    Current_Index = 0;
    Current_Mask = APP_DEFAULT_GROUP_MASK;
    Cached_Number = -1;
    All_Rules = 1;
    Read_Done = 0;
    Sheet_Centre_X = Sheet_Centre_Y = -1;
    Sheet_Colours_Chosen = 0;
}

int Edit_Display_Options()
{
    if (Sheet_Centre_X < 0) {
        Sheet_Centre_X = NPIXEL_X / 2;
        Sheet_Centre_Y = NPIXEL_Y / 2;
    }
    if (!Sheet_Colours_Chosen) {
        Grey_Colour = Nearest_RGB_Color(150, 150, 150);
        Cream_Colour = Nearest_RGB_Color(255, 251, 240);
        Text_Colour = Nearest_RGB_Color(0, 0, 0);
        Sheet_Colours_Chosen = 1;
    }
    int height = 130 + 18 * Count;
    if (height >= NPIXEL_Y - 59)
        height = NPIXEL_Y;
    const int width = 320;
    int x1 = Sheet_Centre_X - width / 2, y1 = Sheet_Centre_Y - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Darstellungsoptionen", 0, 0);
    const int upper_area = Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x2 - 30, y2 - 35, 0, 1);
    Set_Escape_Area_to_MouseMoveEvent(upper_area, 1);
    const int upper = View_Create(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, 1);
    const int lower_area = Add_Escape_Area_to_PS(x1 + 10, y2 - 29, x2 - 30, y2 - 5, 0, 2);
    Set_Escape_Area_to_MouseMoveEvent(lower_area, 1);
    const int lower = View_Create(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, 0);
    View_Set_Frame(lower, 0);
    Set_Windows_Break_Button(9);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    // Working copies; only "ok" takes them over.
    int found = Count > 0 ? Found : 0;
    int index = Current_Index;
    int result = 0;
    int always = 1;
    for (bool done = false; !done;) {
        View_Clear(upper);
        View_Add_Radio(upper, 10, 16, "alle Regeln darstellen", RFONT_NORMAL, Text_Colour, 0, &found, &always);
        View_Add_Radio(upper, 10, 36, "Darstellung optimieren für", RFONT_NORMAL, Text_Colour, 1, &found, &always);
        char service[TEXT_MAX + 3];
        for (int i = 0; i < Count; ++i) {
            View_Add_Radio(upper, 50, 58 + 18 * i, Table[i].name, RFONT_NORMAL, Text_Colour, i, &index, &found);
            Format_Snprintf(service, sizeof service, "(%s)", Table[i].service);
            View_Add_Text(upper, 120, 58 + 18 * i, service, RFONT_SMALL, Grey_Colour, 0);
        }
        View_Finish(upper);
        View_Clear(lower);
        View_Add_Bitmap_Button(lower, 0, 0, 60, 20, "NAD\\Buttons.bmp", 0, Cream_Colour, 0, "abbrechen", 1, &result,
                               &always);
        View_Add_Bitmap_Button(lower, 200, 0, 60, 20, "NAD\\Buttons.bmp", 20, Cream_Colour, 0, "ok", 2, &result,
                               &always);
        View_Finish(lower);
        switch (Edit_Prop_Sheet()) {
        case 1: View_Handle_Events(upper); break;
        case 2:
            View_Handle_Events(lower);
            done = result != 0;
            break;
        case 9: done = true; break;
        default: break;
        }
    }
    // (x1 + x2 + 1) / 2 gives back the centre the frame was made from, for
    // an even and an odd size alike; (x1 + x2) / 2 moved the sheet one
    // pixel up and left at every opening.
    Sheet_Centre_X = (x1 + x2 + 1) / 2 + dx;
    Sheet_Centre_Y = (y1 + y2 + 1) / 2 + dy;
    View_Destroy(upper);
    View_Destroy(lower);
    Undefine_Prop_Sheet();
    if (result != 2)
        return 0;
    Found = found;
    if (Found && index >= 0 && index < Count) {
        Current_Index = index;
        Current_Mask = Table[index].group_mask;
        Cached_Number = Table[index].app_number;
    } else {
        Found = 0;
        Current_Mask = APP_DEFAULT_GROUP_MASK;
        Cached_Number = 0;
    }
    All_Rules = !Found;
    return 1;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_App_Registry_For_Tests);
