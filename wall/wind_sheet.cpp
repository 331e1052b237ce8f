// The wind tool's "#WINDSHEET" block of the model file, its sheet and the
// launcher of the sibling wind and snow-load program (see wall/wind_sheet.h;
// the computation itself is wall/wind_load.cpp).
//
// The block's numbers are written and read in the C locale whatever locale
// the process runs in (std::to_chars / std::from_chars), so that a model
// file moves between installations unchanged.
#include "wall/wind_sheet.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "common/text_file.h"
#include "dialog/view.h"
#include "platform/gui_library.h"
#include "platform/windows_runtime.h"
#include "wall/wind_load.h"

// --- The "#WINDSHEET" block ---------------------------------------------------

namespace {

// Writes " " followed by the value as printf's "%.<decimals>f" would in the
// C locale.
bool Put_Fixed(FILE *file, double value, int decimals)
{
    char text[400];
    text[0] = ' ';
    auto r = std::to_chars(text + 1, text + sizeof text - 1, value, std::chars_format::fixed,
                           decimals);
    if (r.ec != std::errc())
        return false;
    *r.ptr = '\0';
    return std::fputs(text, file) >= 0;
}

bool Put_Int(FILE *file, int value)
{
    char text[16];
    text[0] = ' ';
    auto r = std::to_chars(text + 1, text + sizeof text - 1, value);
    *r.ptr = '\0';
    return std::fputs(text, file) >= 0;
}

// One side set's three texts of the block.
bool Put_Set(FILE *file, const Wind_Sheet_Data &s)
{
    bool ok = true;
    for (int v : {s.edited, s.wind_zone, s.terrain, s.qb_from_zone, s.factor_from_altitude,
                  s.qref_from_qb})
        ok = Put_Int(file, v) && ok;
    ok = Put_Fixed(file, s.q_b, 2) && ok;
    ok = Put_Fixed(file, s.altitude, 2) && ok;
    ok = Put_Fixed(file, s.altitude_factor, 3) && ok;
    for (double v : {s.q_ref, s.reserved_1, s.reserved_2, s.building_height, s.building_width,
                     s.building_depth, s.area_bottom, s.area_height, s.area_offset,
                     s.area_length})
        ok = Put_Fixed(file, v, 2) && ok;
    return std::fputs("\n", file) >= 0 && ok;
}

bool Put_Extension(FILE *file, const Wind_Sheet_Data &s)
{
    bool ok = Put_Int(file, s.surface);
    ok = Put_Int(file, s.chosen_zone) && ok;
    ok = Put_Fixed(file, s.base_height, 6) && ok;
    return std::fputs("\n", file) >= 0 && ok;
}

// Reads the block's numbers the way fscanf's "%d" and "%lf" do (blanks and
// line breaks skipped, the longest number that fits taken, the character
// after it left in the stream), but in the C locale and refusing numbers
// that are not finite or do not fit.  After the first failure every further
// read fails too, as fscanf's would with the bad character still waiting:
// the values from there on keep what they held.
struct Block_Reader {
    FILE *file;
    bool failed = false;

    bool Token(bool real, std::string *token)
    {
        if (failed)
            return false;
        int c;
        do
            c = std::fgetc(file);
        while (c != EOF && std::isspace(c));
        bool digits = false, point = false, exponent = false;
        while (c != EOF && token->size() < 400) {
            const char ch = static_cast<char>(c);
            const char last = token->empty() ? '\0' : token->back();
            if (std::isdigit(c)) {
                digits = true;
            } else if ((ch == '+' || ch == '-') &&
                       (token->empty() || (real && (last == 'e' || last == 'E')))) {
            } else if (real && ch == '.' && !point && !exponent) {
                point = true;
            } else if (real && (ch == 'e' || ch == 'E') && digits && !exponent) {
                exponent = true;
            } else {
                break;
            }
            token->push_back(ch);
            c = std::fgetc(file);
        }
        if (c != EOF)
            std::ungetc(c, file);
        if (!digits)
            failed = true;
        return !failed;
    }

    bool Int(int32_t *value)
    {
        std::string t;
        if (!Token(false, &t))
            return false;
        const char *p = t.c_str() + (t[0] == '+' ? 1 : 0);
        int32_t v;
        auto r = std::from_chars(p, t.c_str() + t.size(), v);
        if (r.ec != std::errc() || r.ptr != t.c_str() + t.size())
            return !(failed = true);
        *value = v;
        return true;
    }

    bool Real(double *value)
    {
        std::string t;
        if (!Token(true, &t))
            return false;
        // A dangling exponent ("1e", "1e+") reads as the mantissa in fscanf;
        // from_chars takes the longest valid prefix the same way.
        const char *p = t.c_str() + (t[0] == '+' ? 1 : 0);
        double v;
        auto r = std::from_chars(p, t.c_str() + t.size(), v);
        if (r.ec != std::errc() || !std::isfinite(v))
            return !(failed = true);
        *value = v;
        return true;
    }
};

void Read_Set(Block_Reader &in, Wind_Sheet_Data *s)
{
    for (int32_t *v : {&s->edited, &s->wind_zone, &s->terrain, &s->qb_from_zone,
                       &s->factor_from_altitude, &s->qref_from_qb})
        in.Int(v);
    for (double *v : {&s->q_b, &s->altitude, &s->altitude_factor, &s->q_ref, &s->reserved_1,
                      &s->reserved_2, &s->building_height, &s->building_width,
                      &s->building_depth, &s->area_bottom, &s->area_height, &s->area_offset,
                      &s->area_length})
        in.Real(v);
    s->edited = 0;
}

void Read_Extension(Block_Reader &in, Wind_Sheet_Data *s)
{
    in.Int(&s->surface);
    in.Int(&s->chosen_zone);
    in.Real(&s->base_height);
}

}  // namespace

int Write_Windsheet(FILE *file)
{
    if (file == nullptr)
        return 1;
    bool ok = std::fputs("\n#WINDSHEET\n", file) >= 0;
    ok = Put_Set(file, Wind_Transverse_Set) && ok;
    ok = Put_Set(file, Wind_Longitudinal_Set) && ok;
    ok = std::fputs(" 1\n", file) >= 0 && ok;
    ok = Put_Extension(file, Wind_Transverse_Set) && ok;
    ok = Put_Extension(file, Wind_Longitudinal_Set) && ok;
    ok = std::fputs(" 0\n", file) >= 0 && ok;
    return ok ? 0 : 1;
}

void Read_Windsheet(FILE *file)
{
    if (file == nullptr || !Keyword_Line("#WINDSHEET", file, nullptr))
        return;
    Block_Reader in{file};
    Read_Set(in, &Wind_Transverse_Set);
    Read_Set(in, &Wind_Longitudinal_Set);

    int32_t extension = 0;
    if (!in.Int(&extension) || extension == 0)
        return;
    Read_Extension(in, &Wind_Transverse_Set);
    Read_Extension(in, &Wind_Longitudinal_Set);

    extension = 0;
    if (in.Int(&extension) && extension != 0) {
        Init_Message();
        Set_Message_Title("Versionskonflikt");
        Fill_Message("Der eingelesene Datensatz wurde mit einer neueren");
        Fill_Message("Programmversion erzeugt. Bitte überprüfen Sie die");
        Fill_Message("Eingabedaten gründlich!");
        Draw_Message();
    }
}

// --- Launcher -------------------------------------------------------------------

void Launch_Wind_Program()
{
    if (QVS_Window window = FindQVSWindow("Wind- und Schneelasten", 22)) {
        ShowQVSWindow(window, 4);
        return;
    }
    const char *exec = QVSGetEnv("EXEC");
    if (exec == nullptr)
        return;
    const std::string program = std::string(exec) + "\\R7-TRVN\\TRVN.EXE";
    if (_access(program.c_str(), 1) != 0) {
        Init_Message();
        Set_Message_Title("R7-TRVN ist nicht korrekt installiert");
        Fill_Message("Die Anwendung kann nicht gestartet werden");
        Draw_Message();
        return;
    }
    const char *argv[] = {program.c_str(), nullptr};
    QVSSpawnv(1, program.c_str(), argv);
}
