// The annex file: its frame, the table of parameter groups, reading,
// writing and loading.  The body of each section belongs to its group
// (annex/ec2_group.cpp, annex/ec6_group.cpp).
#include "annex/annex_file.h"

#include <cstring>

#include "common/text_file.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

namespace {

enum { NAME_LIMIT = 259 };

// Adapters from the group operations to the annex record.
void Reset_EC2(NAD_Record* r) { Reset_EC2_Params(&r->ec2); }
void Header_EC2(NAD_Record* r, int v) { Set_EC2_Header(&r->ec2, v); }
int Write_EC2(FILE* f, const NAD_Record* r) { return Write_EC2_Params(f, &r->ec2); }
void Read_EC2(FILE* f, NAD_Record* r) { Read_EC2_Params(f, &r->ec2); }
int Equal_EC2(const NAD_Record* a, const NAD_Record* b) { return !Compare_EC2_Params(&a->ec2, &b->ec2); }
void Copy_EC2(NAD_Record* t, const NAD_Record* s) { Copy_EC2_Params(&t->ec2, &s->ec2); }

void Reset_EC6(NAD_Record* r) { Reset_EC6_Params(&r->ec6); }
void Header_EC6(NAD_Record* r, int v) { Set_EC6_Header(&r->ec6, v); }
int Write_EC6(FILE* f, const NAD_Record* r) { return Write_EC6_Params(f, &r->ec6); }
void Read_EC6(FILE* f, NAD_Record* r) { Read_EC6_Params(f, &r->ec6); }
int Equal_EC6(const NAD_Record* a, const NAD_Record* b) { return Equal_EC6_Params(&a->ec6, &b->ec6); }
void Copy_EC6(NAD_Record* t, const NAD_Record* s) { Copy_EC6_Params(&t->ec6, &s->ec6); }

}  // namespace

// File order: EC 0, EC 2, EC 3, EC 5, EC 6, EC 9.  EC 0, EC 3, EC 5 and
// EC 9 take their places here when their groups are built.
const NAD_Group_Ops NAD_Groups[] = {
    {"#EC2", Reset_EC2, Header_EC2, Write_EC2, Read_EC2, Equal_EC2, Copy_EC2},
    {"#EC6", Reset_EC6, Header_EC6, Write_EC6, Read_EC6, Equal_EC6, Copy_EC6},
};
const int NAD_Group_Count = sizeof NAD_Groups / sizeof NAD_Groups[0];

int Write_NAD_File(FILE* stream, const NAD_Record* record) {
    if (!stream || !record) return 0;
    int r = std::fprintf(stream, "NAD/Version 1\n\n");
    r = std::fprintf(stream, " %d «%s» %d\n", record->flag_index, record->name, record->header_value);
    for (int i = 0; i < NAD_Group_Count; ++i) {
        std::fprintf(stream, "\n\n%s\n", NAD_Groups[i].tag);
        r = NAD_Groups[i].write(stream, record);
    }
    return r;
}

int Read_NAD_File(FILE* stream, NAD_Record* record) {
    if (!stream || !record) return 0;
    int version = 0;
    if (std::fscanf(stream, "NAD/Version %d", &version) != 1) return 0;
    int flag_index = 0;
    if (std::fscanf(stream, "%d", &flag_index) == 1) record->flag_index = flag_index;
    // A longer name is cut to the name field; its rest up to » is skipped,
    // so that the header value behind it is still read.
    char name[NAD_NAME_MAX + 1];
    if (Read_Delimited(stream, name, sizeof name, 0xAE, 0xAF) < 0) name[0] = 0;
    std::memcpy(record->name, name, sizeof name);
    int header = 0;
    if (std::fscanf(stream, "%d", &header) == 1) record->header_value = header;
    for (int i = 0; i < NAD_Group_Count; ++i)
        if (Keyword_Line(NAD_Groups[i].tag, stream, nullptr)) NAD_Groups[i].read(stream, record);
    return 1;
}

std::string NAD_File_Name(int n, const char* file_name) {
    const char* folder = QVSGetEnv(n != 0 ? "DRAM" : "DATA");
    if (!folder) return std::string();
    std::string name(folder);
    if (n != 0)
        name += "\\NADS\\" + std::to_string(n) + ".NAD";
    else
        name += std::string("\\NAD\\") + (file_name ? file_name : "") + ".NAD";
    return name.size() <= NAME_LIMIT ? name : std::string();
}

int Load_NAD(int n, const char* file_name, NAD_Record* record) {
    if (!record) return 0;
    const std::string name = NAD_File_Name(n, file_name);
    if (name.empty()) return 0;
    FILE* f = Platform_Fopen(name.c_str(), "r");
    if (!f) return 0;
    if (!Read_NAD_File(f, record)) {
        std::fclose(f);
        return 0;
    }
    record->user_flag = n > 0 ? 1 : 0;
    // The header value rules over what a group's own body says.
    for (int i = 0; i < NAD_Group_Count; ++i) NAD_Groups[i].set_header(record, record->header_value);
    std::fclose(f);
    return 1;
}

int Save_NAD_File(int n, const NAD_Record* record) {
    if (!QVSGetEnv("DRAM")) return -1;
    const std::string name = NAD_File_Name(n, nullptr);
    if (name.empty()) return -1;
    if (!record) return Platform_Remove(name.c_str());
    FILE* f = Platform_Fopen(name.c_str(), "w");
    if (!f) return -1;
    Write_NAD_File(f, record);
    return std::fclose(f);
}

int Find_Section_Key(FILE* stream, const char* key, const char* stop, int* number) {
    if (!stream || !key) return 0;
    const long start = std::ftell(stream);
    const size_t key_len = std::strlen(key);
    const size_t stop_len = stop ? std::strlen(stop) : 0;
    char line[300];
    while (std::fgets(line, sizeof line, stream)) {
        if (std::strncmp(line, key, key_len) == 0) {
            int value = 0;
            if (number && std::sscanf(line + key_len, "%d", &value) == 1) *number = value;
            return 1;
        }
        if (stop_len > 0 && std::strncmp(line, stop, stop_len) == 0) {
            std::fseek(stream, start, SEEK_SET);
            return 2;
        }
    }
    std::clearerr(stream);
    std::fseek(stream, start, SEEK_SET);
    return 0;
}

int Export_Active_NAD(const char* path) {
    // -1, not 0, when nothing could be written: closing a written file
    // gives 0, and a failed export must not look like a done one.
    if (!path) return -1;
    if (!Has_Active_NAD_Name()) Get_NAD_Name();  // activates "Deutschland"
    const std::string name = std::string(path) + "_EC2.NAD";
    FILE* f = Platform_Fopen(name.c_str(), "w");
    if (!f) return -1;
    Write_NAD_File(f, &Active_NAD);
    return std::fclose(f);
}
