// Temporary backup and recovery (see backup.h).
#include "common/backup.h"

#include <string>

#include "common/job_path.h"
#include "common/message_hook.h"
#include "platform/file_replace.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

namespace {

int enabled = 1;
Backup_Reader reader = nullptr;
Backup_Writer writer = nullptr;
std::string temp_backup, calc_backup, compare_file, data_file, calc_file;
std::string job_destination, job_source;

const char *Or_Empty(const char *text) { return text ? text : ""; }

int Store_Paths(Backup_Reader r, Backup_Writer w, const std::string &stem, const std::string &data,
                const std::string &calc)
{
    reader = r;
    writer = w;
    temp_backup = stem + ".bak";
    calc_backup = stem + ".clcbak";
    compare_file = stem + ".cmp";
    data_file = data;
    calc_file = calc;
    for (const std::string *p : {&temp_backup, &calc_backup, &compare_file, &data_file, &calc_file})
        if (p->size() > BACKUP_PATH_MAX) {
            temp_backup.clear();
            calc_backup.clear();
            compare_file.clear();
            data_file.clear();
            calc_file.clear();
            return 1;
        }
    return 0;
}

void Remove_File(const std::string &path)
{
    if (!path.empty())
        Platform_Remove(path.c_str());
}

// The stream belongs to the callback from the call on: it closes it, as a
// Read_File_With callback does.
int Read_With(Backup_Reader callback, const std::string &path)
{
    if (!callback || path.empty())
        return 1;
    FILE *f = Platform_Fopen(path.c_str(), "r");
    if (!f)
        return 1;
    return callback(f);
}

}  // namespace

int Set_Backup_Files(Backup_Reader r, Backup_Writer w, const char *folder, const char *name, const char *data,
                     const char *calc)
{
    return Store_Paths(r, w, std::string(Or_Empty(folder)) + Or_Empty(name), Or_Empty(data), Or_Empty(calc));
}

int Set_Backup_Files_In(Backup_Reader r, Backup_Writer w, const char *folder, const char *name, const char *data_name,
                        const char *calc_name)
{
    std::string base = Or_Empty(folder);
    return Store_Paths(r, w, base + Or_Empty(name), data_name ? base + data_name : "",
                       calc_name ? base + calc_name : "");
}

void Disable_Backup() { enabled = 0; }

void Disable_Backup_Alias() { enabled = 0; }

int Backup_Exists() { return File_Exists(temp_backup.c_str()); }

int Write_Backup_To(const char *path)
{
    if (!enabled || !writer || !path || !*path)
        return 1;
    // Whole or not at all, synced: a backup is the user's data.
    FILE *f = Replace_File_Open(path, REPLACE_SYNC);
    if (!f)
        return 1;
    int result = writer(f);
    if (std::ferror(f) && result == 0)
        result = 1;
    if (result != 0) {
        Replace_File_Discard(f);
        return result;
    }
    return std::fclose(f) == 0 ? 0 : 1;
}

int Write_Backup() { return Write_Backup_To(temp_backup.c_str()); }

int Write_Calc_Backup() { return Write_Backup_To(calc_backup.c_str()); }

FILE *Open_Backup()
{
    if (!enabled || temp_backup.empty())
        return nullptr;
    return Platform_Fopen(temp_backup.c_str(), "r");
}

int Read_File_With(Backup_File_Reader callback, const char *path)
{
    if (!callback || !File_Exists(path))
        return 1;
    FILE *f = Platform_Fopen(path, "r");
    if (!f)
        return 1;
    return callback(f, path);
}

int Read_Backup_With(Backup_Reader callback) { return Read_With(callback, temp_backup); }

int Read_Calc_Backup_With(Backup_Reader callback) { return Read_With(callback, calc_backup); }

int Files_Differ(const char *path_a, const char *path_b)
{
    if (!enabled || !path_a || !path_b)
        return 1;
    FILE *a = Platform_Fopen(path_a, "rb");
    FILE *b = Platform_Fopen(path_b, "rb");
    int differ = 1;
    if (a && b) {
        for (;;) {
            int ca = std::fgetc(a), cb = std::fgetc(b);
            if (ca != cb)
                break;
            if (ca == EOF) {
                differ = std::ferror(a) || std::ferror(b) ? 1 : 0;
                break;
            }
        }
    }
    if (a)
        std::fclose(a);
    if (b)
        std::fclose(b);
    return differ;
}

int Files_Differ_Alias(const char *path_a, const char *path_b) { return Files_Differ(path_a, path_b); }

int Data_Differs_From(const char *path)
{
    if (!enabled || Write_Backup_To(compare_file.c_str()) != 0)
        return 1;
    return Files_Differ(path, compare_file.c_str());
}

int Data_Differs_From_Backup() { return Data_Differs_From(temp_backup.c_str()); }

int Data_Differs_From_Data_File() { return Data_Differs_From(data_file.c_str()); }

int Data_Differs_From_Calc_Backup()
{
    if (!calc_file.empty() && !File_Exists(calc_file.c_str()))
        return 1;
    return Data_Differs_From(calc_backup.c_str()) ? 1 : 0;
}

int Remove_Backup()
{
    if (enabled)
        Remove_File(temp_backup);
    return 0;
}

int Remove_Calc_Backup()
{
    if (enabled)
        Remove_File(calc_backup);
    return 0;
}

int Remove_All_Backups()
{
    if (enabled) {
        Remove_File(temp_backup);
        Remove_File(calc_backup);
        Remove_File(compare_file);
    }
    return 0;
}

int Recover_Temp_Backup()
{
    if (!Backup_Exists())
        return 0;
    int result = 0;
    bool equal = enabled && Data_Differs_From_Backup() == 0;
    if (!equal) {
        // An empty sheet makes the screen ready for the question.
        Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
        Init_Message();
        for (const char *line :
             {"Es existiert noch eine temporäre Sicherung, die während",
              "der letzten Bearbeitung der Position angelegt wurde.",
              "Dies läßt auf einen irregulären Abbruch schließen.", "", "Soll die temporäre Sicherung anstelle der",
              "älteren regulären Sicherung geladen werden?"})
            Fill_Message(line);
        Set_Message_Symbol(3, 1, 0, 0);
        if (Answer_is_Yes(1)) {
            FILE *f = enabled ? Open_Backup() : nullptr;
            int read = f && reader ? reader(f) : 1;
            if (f)
                std::fclose(f);
            if (read != 0) {
                Common_Error_Message("Datensatz der temporären Sicherung nicht lesbar!");
                result = 1;
            }
        }
    }
    Remove_All_Backups();
    return result;
}

int File_Exists(const char *path) { return path && *path && Platform_Exists(path) ? 1 : 0; }

int Copy_File(const char *destination, const char *source)
{
    if (!destination || !source)
        return 1;
    // Opening the target would empty a file copied onto itself.
    if (Platform_Path(destination) == Platform_Path(source))
        return File_Exists(source) ? 0 : 1;
    FILE *in = Platform_Fopen_Regular(source, "r", nullptr);
    if (!in)
        return 1;
    FILE *out = Replace_File_Open(destination, REPLACE_SYNC);
    if (!out) {
        std::fclose(in);
        return 1;
    }
    int failed = 0;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        if (std::fwrite(buffer, 1, n, out) != n) {
            failed = 1;
            break;
        }
    if (std::ferror(in))
        failed = 1;
    std::fclose(in);
    // A copy cut short by a read error must not replace the destination.
    if (failed)
        Replace_File_Discard(out);
    else if (std::fclose(out) != 0)
        failed = 1;
    return failed;
}

int Copy_Job_File(const char *destination_name, const char *source_name)
{
    const char *destination = Join_Base_Path(destination_name);
    job_destination = destination ? destination : "";
    const char *source = destination ? Join_Base_Path(source_name) : nullptr;
    job_source = source ? source : "";
    if (!destination || !source)
        return 1;
    return Copy_File(job_destination.c_str(), job_source.c_str());
}

void Reset_Backup_State()
{
    enabled = 1;
    Store_Paths(nullptr, nullptr, "", "", "");
    temp_backup.clear();
    calc_backup.clear();
    compare_file.clear();
    job_destination.clear();
    job_source.clear();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("common", Reset_Backup_State);
