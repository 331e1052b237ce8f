// Desktop services and current-object information of the headless layer:
// the stdio table, the mouse-wheel switch, the environment, file copies,
// DOS-style file searches, the private data folder, the application number,
// the call-sometimes function and the number format of listings.
#include "platform/file_replace.h"
#include "platform/gui_library.h"

#include <cassert>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/paths.h"
#include "platform/stdio_adapters.h"

namespace {

// Before the program hands over its table the layer opens and formats with
// the same functions as that table: names are mapped like every other open.
const QVS_STDIO_FCT own_table = {
    18,           Platform_Fopen,  std::fclose,      std::fread,       std::fwrite,
    std::ferror,  Platform_Fscanf, Platform_Fprintf, std::fseek,       std::ftell,
    std::fsetpos, std::fgetpos,    std::fgets,       std::fgetc,       std::fputs,
    std::fputc,   std::ungetc,     Platform_Sscanf,  Platform_Sprintf,
};

const QVS_STDIO_FCT *stdio_table = nullptr;
int mouse_wheel = 0;
QVS_Call_Sometimes_Fct call_sometimes = nullptr;

struct Find_State {
    std::vector<DOS_Find_Data> matches;
    size_t next = 0;
};

int Find_First(const char *pattern, DOS_Find_Data *data, bool folders)
{
    if (!data)
        return 1;
    *data = DOS_Find_Data();
    if (!pattern)
        return 1;
    std::string p = pattern;
    size_t cut = p.find_last_of("\\/");
    std::string folder = cut == std::string::npos ? std::string() : p.substr(0, cut);
    std::string name = cut == std::string::npos ? p : p.substr(cut + 1);
    if (cut == std::string::npos && name.size() >= 2 && name[1] == ':') {
        name.erase(0, 2);   // "C:*.DEF": the drive's working folder is ours
    }
    std::string dir_path = folder.empty() && cut != std::string::npos ? "/" : Platform_Path(folder.c_str());
    if (dir_path.empty())
        dir_path = ".";
    DIR *dir = opendir(dir_path.c_str());
    if (!dir)
        return 1;
    auto *state = new Find_State;
    while (struct dirent *e = readdir(dir)) {
        std::string entry = e->d_name;
        if (entry == "." || entry == ".." || entry.size() > 260)
            continue;
        if (!Platform_Wildcard_Match(name.c_str(), entry.c_str()))
            continue;
        struct stat st;
        std::string full = dir_path + "/" + entry;
        if (stat(full.c_str(), &st) != 0)
            continue;   // a dangling link is no file to offer
        bool is_dir = S_ISDIR(st.st_mode);
        if (is_dir != folders)
            continue;
        DOS_Find_Data m;
        assert(entry.size() < sizeof m.name);  // longer names are skipped above
        std::memcpy(m.name, entry.c_str(), entry.size() + 1);
        m.is_directory = is_dir ? 1 : 0;
        m.size = is_dir ? 0 : static_cast<long long>(st.st_size);
        state->matches.push_back(m);
    }
    closedir(dir);
    std::sort(state->matches.begin(), state->matches.end(),
              [](const DOS_Find_Data &a, const DOS_Find_Data &b) { return std::strcmp(a.name, b.name) < 0; });
    data->search = state;
    return DOSFindNext(data);
}

}  // namespace

int QVSSetStdioFctPtr(const QVS_STDIO_FCT *table)
{
    if (!table || table->count != 18)
        return 1;
    stdio_table = table;
    return 0;
}

const QVS_STDIO_FCT *QVS_Stdio_Table() { return stdio_table ? stdio_table : &own_table; }

void Set_MouseWheel_Activity(int on) { mouse_wheel = on ? 1 : 0; }

int Get_MouseWheel_Activity() { return mouse_wheel; }

const char *QVSGetEnv(const char *name) { return name ? std::getenv(name) : nullptr; }

int QVSCopyFile(const char *from, const char *to, int flag)
{
    if (!from || !to)
        return 1;
    if (flag && Platform_Exists(to))
        return 1;
    FILE *in = Platform_Fopen_Regular(from, "rb", nullptr);
    if (!in)
        return 1;
    // The copy is put in place whole, never written through a link.
    FILE *out = Replace_File_Open(to, 0);
    if (!out) {
        std::fclose(in);
        return 1;
    }
    char buffer[65536];
    bool ok = true;
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        if (std::fwrite(buffer, 1, n, out) != n) {
            ok = false;
            break;
        }
    if (std::ferror(in))
        ok = false;
    std::fclose(in);
    if (!ok) {
        Replace_File_Discard(out);
        return 1;
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

int DOSFindFirstFile(const char *pattern, DOS_Find_Data *data) { return Find_First(pattern, data, false); }

int DOSFindFirstDirectory(const char *pattern, DOS_Find_Data *data) { return Find_First(pattern, data, true); }

int DOSFindNext(DOS_Find_Data *data)
{
    if (!data || !data->search)
        return 1;
    auto *state = static_cast<Find_State *>(data->search);
    if (state->next >= state->matches.size()) {
        DOSFindClose(data);
        return 1;
    }
    const DOS_Find_Data &m = state->matches[state->next++];
    std::memcpy(data->name, m.name, sizeof data->name);
    data->is_directory = m.is_directory;
    data->size = m.size;
    return 0;
}

void DOSFindClose(DOS_Find_Data *data)
{
    if (!data || !data->search)
        return;
    delete static_cast<Find_State *>(data->search);
    data->search = nullptr;
}

const char *CurOb_Privat_Datapath()
{
    const char *folder = std::getenv("WALL_PRIVATE_DATA");
    return folder && *folder ? folder : nullptr;
}

namespace {
int application_number = 101;
int object_id = 0;
}  // namespace

int CurOb_Object_Id() { return object_id; }

void Set_CurOb_Object_Id(int id) { object_id = id; }

int CurOb_Application_Number() { return application_number; }

void Set_CurOb_Application_Number(int number) { application_number = number; }

void Set_CallSometimesFunc_to_PS(QVS_Call_Sometimes_Fct function) { call_sometimes = function; }

QVS_Call_Sometimes_Fct Get_CallSometimesFunc_PS() { return call_sometimes; }

char *formatNumber(double value, int flags, int width, int, int decimals, char *buffer)
{
    if (!buffer)
        return nullptr;
    const int limit = width > 0 ? width : 63;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 30)
        decimals = 30;
    std::string text;
    if (std::isnan(value)) {
        text = "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else {
        // Fewer decimals until the text fits: the number stays true, only
        // less precise, and the column keeps its width.
        for (int d = decimals; d >= 0; d--) {
            char digits[400];
            auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, d);
            if (r.ec != std::errc())
                continue;
            text.assign(digits, r.ptr);
            if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
                text.erase(0, 1);   // a rounded -0.00 is 0.00
            if ((flags & 0x20) && text.find('.') != std::string::npos) {
                size_t last = text.find_last_not_of('0');
                text.erase(text[last] == '.' ? last : last + 1);
            }
            if (static_cast<int>(text.size()) <= limit)
                break;
        }
    }
    if (static_cast<int>(text.size()) > limit)
        text.assign(limit, '*');
    if (!(flags & 0x2) && width > 0 && static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    // The caller's buffer holds width + 1 bytes (64 without a width).
    assert(static_cast<int>(text.size()) <= std::max(limit, width));
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

void Desktop_Reset()
{
    stdio_table = nullptr;
    mouse_wheel = 0;
    call_sometimes = nullptr;
    object_id = 0;
    Message_Log_Clear();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Desktop_Reset);
