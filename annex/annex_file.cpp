// The annex file: its frame, the table of parameter groups, reading,
// writing and loading.  The body of each section belongs to its group
// (annex/ec2_group.cpp, annex/ec6_group.cpp).
#include "annex/annex_file.h"

#include <cctype>
#include <charconv>
#include <cstring>

#include "common/number_scan.h"
#include "common/print_format.h"
#include "common/text_file.h"
#include "platform/file_replace.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

namespace {

enum { NAME_LIMIT = 259 };

// Adapters from the group operations to the annex record.
void Reset_EC0(NAD_Record *r) { Reset_EC0_Params(&r->ec0); }
void Header_EC0(NAD_Record *, int) {}  // EC 0 has no header field
int Write_EC0(FILE *f, const NAD_Record *r) { return Write_EC0_Params(f, &r->ec0); }
int Read_EC0(FILE *f, NAD_Record *r) { return Read_EC0_Params(f, &r->ec0, 1); }
int Equal_EC0(const NAD_Record *a, const NAD_Record *b) { return !Compare_EC0_Params(&a->ec0, &b->ec0); }
void Copy_EC0(NAD_Record *t, const NAD_Record *s) { Copy_EC0_Params(&t->ec0, &s->ec0); }

void Reset_EC2(NAD_Record *r) { Reset_EC2_Params(&r->ec2); }
void Header_EC2(NAD_Record *r, int v) { Set_EC2_Header(&r->ec2, v); }
int Write_EC2(FILE *f, const NAD_Record *r) { return Write_EC2_Params(f, &r->ec2); }
int Read_EC2(FILE *f, NAD_Record *r) { return Read_EC2_Params(f, &r->ec2); }
int Equal_EC2(const NAD_Record *a, const NAD_Record *b) { return !Compare_EC2_Params(&a->ec2, &b->ec2); }
void Copy_EC2(NAD_Record *t, const NAD_Record *s) { Copy_EC2_Params(&t->ec2, &s->ec2); }

void Reset_EC3(NAD_Record *r) { Reset_EC3_Params(&r->ec3); }
void Header_EC3(NAD_Record *r, int v) { Set_EC3_Header(&r->ec3, v); }
int Write_EC3(FILE *f, const NAD_Record *r) { return Write_EC3_Params(f, &r->ec3); }
int Read_EC3(FILE *f, NAD_Record *r) { return Read_EC3_Params(f, &r->ec3, 1); }
int Equal_EC3(const NAD_Record *a, const NAD_Record *b) { return !Compare_EC3_Params(&a->ec3, &b->ec3); }
void Copy_EC3(NAD_Record *t, const NAD_Record *s) { Copy_EC3_Params(&t->ec3, &s->ec3); }

void Reset_EC5(NAD_Record *r) { Reset_EC5_Params(&r->ec5); }
void Header_EC5(NAD_Record *r, int v) { Set_EC5_Header(&r->ec5, v); }
int Write_EC5(FILE *f, const NAD_Record *r) { return Write_EC5_Params(f, &r->ec5); }
int Read_EC5(FILE *f, NAD_Record *r) { return Read_EC5_Params(f, &r->ec5, 1); }
int Equal_EC5(const NAD_Record *a, const NAD_Record *b) { return !Compare_EC5_Params(&a->ec5, &b->ec5); }
void Copy_EC5(NAD_Record *t, const NAD_Record *s) { Copy_EC5_Params(&t->ec5, &s->ec5); }

void Reset_EC6(NAD_Record *r) { Reset_EC6_Params(&r->ec6); }
void Header_EC6(NAD_Record *r, int v) { Set_EC6_Header(&r->ec6, v); }
int Write_EC6(FILE *f, const NAD_Record *r) { return Write_EC6_Params(f, &r->ec6); }
int Read_EC6(FILE *f, NAD_Record *r) { return Read_EC6_Params(f, &r->ec6); }
int Equal_EC6(const NAD_Record *a, const NAD_Record *b) { return Equal_EC6_Params(&a->ec6, &b->ec6); }
void Copy_EC6(NAD_Record *t, const NAD_Record *s) { Copy_EC6_Params(&t->ec6, &s->ec6); }

void Reset_EC9(NAD_Record *r) { Reset_EC9_Params(&r->ec9); }
void Header_EC9(NAD_Record *r, int v) { Set_EC9_Header(&r->ec9, v); }
int Write_EC9(FILE *f, const NAD_Record *r) { return Write_EC9_Params(f, &r->ec9); }
int Read_EC9(FILE *f, NAD_Record *r) { return Read_EC9_Params(f, &r->ec9); }
int Equal_EC9(const NAD_Record *a, const NAD_Record *b) { return Equal_EC9_Params(&a->ec9, &b->ec9); }
void Copy_EC9(NAD_Record *t, const NAD_Record *s) { Copy_EC9_Params(&t->ec9, &s->ec9); }

// Writes record as the file name through the file writer (synced: the
// user's annex), put in place only when every write succeeded and the
// written text reads back: a value the reader would refuse (a partial
// factor the editor let through outside its range, say) must not replace a
// good file with one that the next start cannot load.  0 when saved, else
// -1 with the previous file untouched.
int Save_Checked(const std::string &name, const NAD_Record *record)
{
    FILE *f = Replace_File_Open(name.c_str(), REPLACE_SYNC | REPLACE_READABLE);
    if (!f) {
        Format_Fprintf(stderr, "annex file not saved: %s\n",
                       Replace_File_Failure_Text(Replace_File_Last_Failure()).c_str());
        return -1;
    }
    if (Write_NAD_File(f, record) < 0 || std::fflush(f) != 0) {
        std::fclose(f);  // fails with the write's reason, the temporary removed
        Format_Fprintf(stderr, "annex file not saved: %s\n",
                       Replace_File_Failure_Text(Replace_File_Last_Failure()).c_str());
        return -1;
    }
    NAD_Record scratch = *record;  // the reader leaves the EC 1 tables alone
    const char *problem = nullptr;
    std::rewind(f);
    if (!Read_NAD_File_Checked(f, &scratch, &problem)) {
        Format_Fprintf(stderr, "annex file %s not saved: %s would not read back\n", name.c_str(),
                       problem ? problem : "the file");
        Replace_File_Discard(f);
        return -1;
    }
    if (std::fclose(f) != 0) {
        Format_Fprintf(stderr, "annex file not saved: %s\n",
                       Replace_File_Failure_Text(Replace_File_Last_Failure()).c_str());
        return -1;
    }
    return 0;
}

}  // namespace

// File order: EC 0, EC 2, EC 3, EC 5, EC 6, EC 9.
const NAD_Group_Ops NAD_Groups[] = {
    {"#EC0", Reset_EC0, Header_EC0, Write_EC0, Read_EC0, Equal_EC0, Copy_EC0},
    {"#EC2", Reset_EC2, Header_EC2, Write_EC2, Read_EC2, Equal_EC2, Copy_EC2},
    {"#EC3", Reset_EC3, Header_EC3, Write_EC3, Read_EC3, Equal_EC3, Copy_EC3},
    {"#EC5", Reset_EC5, Header_EC5, Write_EC5, Read_EC5, Equal_EC5, Copy_EC5},
    {"#EC6", Reset_EC6, Header_EC6, Write_EC6, Read_EC6, Equal_EC6, Copy_EC6},
    {"#EC9", Reset_EC9, Header_EC9, Write_EC9, Read_EC9, Equal_EC9, Copy_EC9},
};
const int NAD_Group_Count = sizeof NAD_Groups / sizeof NAD_Groups[0];

int Write_NAD_File(FILE *stream, const NAD_Record *record)
{
    if (!stream || !record)
        return -1;
    // A write error may only show when the buffer is flushed, so the stream's
    // error flag is asked after each section as well as each result.
    if (Format_Fprintf(stream, "NAD/Version 1\n\n") < 0)
        return -1;
    // The name goes between « and » without a » of its own, so that the
    // header value behind it reads back whatever the user typed.
    if (Format_Fprintf(stream, " %d ", record->flag_index) < 0 ||
        Write_Delimited(stream, record->name, 0xAE, 0xAF) != 0 ||
        Format_Fprintf(stream, " %d\n", record->header_value) < 0)
        return -1;
    int r = 0;
    for (int i = 0; i < NAD_Group_Count; ++i) {
        if (Format_Fprintf(stream, "\n\n%s\n", NAD_Groups[i].tag) < 0)
            return -1;
        r = NAD_Groups[i].write(stream, record);
        if (r < 0 || std::ferror(stream))
            return -1;
    }
    return r;
}

int Scan_NAD_Int(FILE *stream, int *value)
{
    int32_t v = 0;
    if (!Scan_Int_Token(stream, &v))
        return 0;
    const int next = std::fgetc(stream);
    if (next != EOF) {
        std::ungetc(next, stream);
        if (!std::isspace(next))
            return 0;
    }
    *value = v;
    return 1;
}

int Scan_NAD_Real(FILE *stream, double *value)
{
    double v = 0.0;
    if (!Scan_Real_Token(stream, &v))
        return 0;
    const int next = std::fgetc(stream);
    if (next != EOF) {
        std::ungetc(next, stream);
        if (!std::isspace(next))
            return 0;
    }
    *value = v;
    return 1;
}

int Scan_NAD_Int_In(FILE *stream, int *value, int low, int high)
{
    int v = 0;
    if (!Scan_NAD_Int(stream, &v) || v < low || v > high)
        return 0;
    *value = v;
    return 1;
}

int NAD_Real_Fits_Places(double value, int places)
{
    // The writers' "%.Nf" in the C locale, without touching the locale.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places);
    if (written.ec != std::errc())
        return 0;
    double back = 0.0;
    const auto read = std::from_chars(text, written.ptr, back);
    return read.ec == std::errc() && back == value ? 1 : 0;
}

int Scan_NAD_Real_Places(FILE *stream, double *value, double low, double high, int places)
{
    double v = 0.0;
    if (!Scan_NAD_Real(stream, &v) || !(v >= low && v <= high) || !NAD_Real_Fits_Places(v, places))
        return 0;
    *value = v;
    return 1;
}

int Scan_NAD_Real_Whole(FILE *stream, double *value, double low, double high)
{
    double v = 0.0;
    if (!Scan_NAD_Real(stream, &v) || !(v >= low && v <= high))
        return 0;
    *value = v;
    return 1;
}

int Scan_NAD_Real_In(FILE *stream, double *value, double low, double high)
{
    return Scan_NAD_Real_Places(stream, value, low, high, NAD_WIDEST_PLACES);
}

int Scan_NAD_Reals_In(FILE *stream, double *values, int count, double low, double high)
{
    for (int i = 0; i < count; ++i)
        if (!Scan_NAD_Real_In(stream, &values[i], low, high))
            return 0;
    return 1;
}

int Expect_NAD_Key_Line(FILE *stream, const char *key)
{
    if (!stream || !key)
        return 0;
    // Blank lines before the key are the writer's; a key's own leading
    // blank is part of it, so only whole blank lines are skipped here.
    std::string line;
    for (;;) {
        line.clear();
        int c;
        while ((c = std::fgetc(stream)) != EOF && c != '\n') {
            if (line.size() > 300)
                return 0;
            line += static_cast<char>(c);
        }
        if (c == EOF && line.empty())
            return 0;
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            break;
        if (c == EOF)
            return 0;
    }
    const size_t n = std::strlen(key);
    if (line.compare(0, n, key) != 0)
        return 0;
    return line.find_first_not_of(" \t\r", n) == std::string::npos;
}

int NAD_Section_Rest_Blank(FILE *stream)
{
    // The writer ends every body with a line end: a last number without one
    // may be cut ("1.25" read as "1.2").
    bool line_start = false, line_ended = false;
    for (int c; (c = std::fgetc(stream)) != EOF;) {
        if (c == '\n') {
            line_start = line_ended = true;
            continue;
        }
        if (line_start && c == '#') {
            std::ungetc(c, stream);
            return 1;
        }
        if (!std::isspace(c))
            return 0;
        line_start = false;
    }
    return line_ended;
}

int Read_NAD_File_Checked(FILE *stream, NAD_Record *record, const char **problem)
{
    static const char kHead[] = "Kopfzeile";
    if (problem)
        *problem = kHead;
    if (!stream || !record)
        return 0;
    int version = 0;
    if (std::fscanf(stream, "NAD/Version %d", &version) != 1)
        return 0;
    // The sections are read into a copy: a refused file leaves the record
    // as it was.
    NAD_Record work = *record;
    // The header value decides the national rules of every group, so a
    // header line without its numbers is damage, not a default.
    int flag_index = 0;
    if (!Scan_NAD_Int(stream, &flag_index))
        return 0;
    work.flag_index = flag_index;
    // A longer name is cut to the name field; its rest up to » is skipped,
    // so that the header value behind it is still read.
    char name[NAD_NAME_MAX + 1];
    if (Read_Delimited(stream, name, sizeof name, 0xAE, 0xAF) < 0)
        name[0] = 0;
    std::memcpy(work.name, name, sizeof name);
    int header = 0;
    if (!Scan_NAD_Int(stream, &header))
        return 0;
    work.header_value = header;
    for (int i = 0; i < NAD_Group_Count; ++i) {
        if (!Keyword_Line(NAD_Groups[i].tag, stream, nullptr))
            continue;
        if (!NAD_Groups[i].read(stream, &work)) {
            if (problem)
                *problem = NAD_Groups[i].tag;
            return 0;
        }
    }
    *record = work;
    if (problem)
        *problem = nullptr;
    return 1;
}

int Read_NAD_File(FILE *stream, NAD_Record *record) { return Read_NAD_File_Checked(stream, record, nullptr); }

std::string NAD_File_Name(int n, const char *file_name)
{
    const char *folder = QVSGetEnv(n != 0 ? "DRAM" : "DATA");
    if (!folder)
        return std::string();
    std::string name(folder);
    if (n != 0)
        name += "\\NADS\\" + std::to_string(n) + ".NAD";
    else
        name += std::string("\\NAD\\") + (file_name ? file_name : "") + ".NAD";
    return name.size() <= NAME_LIMIT ? name : std::string();
}

std::string NAD_File_Label(int n, const char *file_name)
{
    std::string name = NAD_File_Name(n, file_name);
    if (name.empty())
        name = n != 0 ? "%DRAM%\\NADS\\" + std::to_string(n) + ".NAD"
                      : std::string("%DATA%\\NAD\\") + (file_name ? file_name : "") + ".NAD";
    return name;
}

int Load_NAD(int n, const char *file_name, NAD_Record *record)
{
    if (!record)
        return 0;
    const std::string name = NAD_File_Name(n, file_name);
    FILE *f = name.empty() ? nullptr : Platform_Fopen(name.c_str(), "r");
    if (!f) {
        Format_Fprintf(stderr, "Anhangdatei %s nicht lesbar\n", NAD_File_Label(n, file_name).c_str());
        return 0;
    }
    const char *problem = nullptr;
    NAD_Record work = *record;
    const int read = Read_NAD_File_Checked(f, &work, &problem);
    std::fclose(f);
    if (!read) {
        // One line, so that a batch run's log says which file and where.
        Format_Fprintf(stderr, "Anhangdatei %s beschädigt (%s), Anhang nicht übernommen\n", name.c_str(),
                       problem ? problem : "");
        return 0;
    }
    work.user_flag = n > 0 ? 1 : 0;
    // The EC 1 values are looked up by the name the header line gave.
    Load_EC1_Values(n, work.name, &work.ec1);
    Set_EC1_Variant(&work.ec1, work.header_value);
    // The header value rules over what a group's own body says.
    for (int i = 0; i < NAD_Group_Count; ++i)
        NAD_Groups[i].set_header(&work, work.header_value);
    *record = work;
    return 1;
}

int Save_NAD_File(int n, const NAD_Record *record)
{
    if (!QVSGetEnv("DRAM"))
        return -1;
    const std::string name = NAD_File_Name(n, nullptr);
    if (name.empty())
        return -1;
    if (!record)
        return Platform_Remove(name.c_str());
    return Save_Checked(name, record);
}

int Find_Section_Key(FILE *stream, const char *key, const char *stop, int *number)
{
    if (!stream || !key)
        return 0;
    const long start = std::ftell(stream);
    const size_t key_len = std::strlen(key);
    const size_t stop_len = stop ? std::strlen(stop) : 0;
    char line[300];
    while (std::fgets(line, sizeof line, stream)) {
        if (std::strncmp(line, key, key_len) == 0) {
            int value = 0;
            if (number && std::sscanf(line + key_len, "%d", &value) == 1)
                *number = value;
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

int Export_Active_NAD(const char *path)
{
    // -1, not 0, when nothing could be written: closing a written file
    // gives 0, and a failed export must not look like a done one.
    if (!path)
        return -1;
    Load_Active_NAD();  // activates "Deutschland" when no annex is active
    const std::string name = std::string(path) + "_EC2.NAD";
    return Save_Checked(name, &Active_NAD);
}
