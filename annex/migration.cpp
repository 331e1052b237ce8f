// The conversion of the old annex store (see annex/migration.h).  The store
// held every annex as one entry of a single file; the entries are read
// whole first, so that a damaged store leaves no half-converted set of
// annex files behind.
#include "annex/migration.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "annex/annex_file.h"
#include "common/print_format.h"
#include "common/text_file.h"
#include "platform/file_replace.h"
#include "platform/gui_library.h"
#include "platform/paths.h"
#include "platform/windows_runtime.h"

namespace {

const char kStore[] = "NADs-EC2.DEF";


// Reads every entry of the store; false when one cannot be read whole.
bool Read_Store(FILE *f, std::vector<NAD_Record> *entries)
{
    char line[300];
    // A longer line comes in pieces; only a piece at a line's start counts.
    bool line_start = true;
    while (std::fgets(line, sizeof line, f)) {
        const bool at_start = line_start;
        line_start = std::strchr(line, '\n') != nullptr;
        if (!(at_start && std::strncmp(line, "#NAD", 4) == 0))
            continue;
        line_start = false;  // the entry's reader stops inside a line
        NAD_Record work{};
        for (int i = 0; i < NAD_Group_Count; ++i)
            NAD_Groups[i].reset(&work);
        if (!Read_Old_Store_Entry(f, &work))
            return false;
        work.header_value = 0;
        work.user_flag = 1;
        entries->push_back(work);
    }
    return !std::ferror(f);
}

// Writes record as the file path, whole or not at all (synced: the user's
// annexes); true when done.
bool Write_Annex_File(const std::string &path, const NAD_Record &record)
{
    FILE *f = Replace_File_Open(path.c_str(), REPLACE_SYNC);
    if (!f)
        return false;
    if (Write_NAD_File(f, &record) < 0) {
        Replace_File_Discard(f);
        return false;
    }
    return std::fclose(f) == 0;
}

// The folder of the user's annexes that cannot be used, named with its
// variable and the reason.
void Report_Folder(const std::string &folder, const char *dram, const char *reason)
{
    Format_Fprintf(stderr, "Ordner der eigenen nationalen Anhänge %s (DRAM=%s) nicht verfügbar: %s\n",
                   Platform_Path(folder.c_str()).c_str(), dram, reason);
}

}  // namespace

int Read_Old_Store_Entry(FILE *stream, NAD_Record *record)
{
    int flag_index = 0;
    if (!Scan_NAD_Int(stream, &flag_index))
        return 0;
    char name[NAD_NAME_MAX + 1];
    if (Read_Delimited(stream, name, sizeof name, 0xAE, 0xAF) < 0)
        return 0;
    if (!Read_EC2_Store_Params(stream, &record->ec2) || !Read_EC3_Params(stream, &record->ec3, 0) ||
        !Read_EC5_Params(stream, &record->ec5, 0) || !Read_EC0_Params(stream, &record->ec0, 0))
        return 0;
    record->flag_index = flag_index;
    std::memcpy(record->name, name, sizeof name);
    return 1;
}

void Safeguard_Proper_Version()
{
    const char *dram = QVSGetEnv("DRAM");
    if (!dram) {
        Format_Fprintf(stderr, "DRAM nicht gesetzt: kein Ordner für eigene nationale Anhänge, nur die "
                               "eingebauten stehen bereit\n");
        return;
    }
    const std::string folder = std::string(dram) + "\\NADS";
    if (_access(folder.c_str(), 0) == 0)
        return;  // converted before
    errno = 0;
    if (_mkdir(folder.c_str()) != 0) {
        Report_Folder(folder, dram, std::strerror(errno ? errno : EIO));
        return;
    }
    if (_access(folder.c_str(), 0) != 0) {
        Report_Folder(folder, dram, "nach dem Anlegen nicht vorhanden");
        return;
    }
    const std::string store = std::string(dram) + "\\" + kStore;
    FILE *f = Platform_Fopen(store.c_str(), "r");
    if (!f)
        return;  // a new user has no old store
    std::vector<NAD_Record> entries;
    const bool whole = Read_Store(f, &entries);
    std::fclose(f);
    if (!whole) {
        // Without the folder the next start tries again, once the store is
        // repaired; nothing of it is lost meanwhile.
        Platform_Remove(folder.c_str());
        Format_Fprintf(stderr, "Alter Anhangspeicher %s beschädigt, keine Anhänge übernommen\n", store.c_str());
        return;
    }
    for (size_t k = 0; k < entries.size(); ++k) {
        const std::string path = folder + "\\" + std::to_string(k + 1) + ".NAD";
        if (!Write_Annex_File(path, entries[k]))
            Format_Fprintf(stderr, "Anhangdatei %s nicht geschrieben: %s\n", path.c_str(),
                           Replace_File_Failure_Text(Replace_File_Last_Failure()).c_str());
    }
}
