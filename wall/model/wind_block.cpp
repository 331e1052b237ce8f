// The wind tool's "#WINDSHEET" block of the model file (see
// wall/model/wind_block.h).
//
// The block's numbers are written and read in the C locale whatever locale
// the process runs in (common/number_text.h, common/number_scan.h), so that
// a model file moves between installations unchanged.
#include "wall/model/wind_block.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "common/block_refusal.h"
#include "common/number_scan.h"
#include "common/number_text.h"
#include "common/text_file.h"
#include "platform/gui_library.h"

namespace {

// Writes " " followed by the value as printf's "%.<decimals>f" would in the
// C locale when that text gives the value back, else its shortest exact
// text (common/number_text.h).
bool Put_Fixed(FILE *file, double value, int decimals)
{
    char format[16];
    std::snprintf(format, sizeof format, " %%.%df", decimals);
    return Put_Exact_Real(file, format, value);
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
    for (int v : {s.edited, s.wind_zone, s.terrain, s.qb_from_zone, s.factor_from_altitude, s.qref_from_qb})
        ok = Put_Int(file, v) && ok;
    ok = Put_Fixed(file, s.q_b, 2) && ok;
    ok = Put_Fixed(file, s.altitude, 2) && ok;
    ok = Put_Fixed(file, s.altitude_factor, 3) && ok;
    for (double v : {s.q_ref, s.reserved_1, s.reserved_2, s.building_height, s.building_width, s.building_depth,
                     s.area_bottom, s.area_height, s.area_offset, s.area_length})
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

bool Put_Block(FILE *file, const Wall_Wind_Sets &sets)
{
    bool ok = std::fputs("\n#WINDSHEET\n", file) >= 0;
    ok = Put_Set(file, sets.transverse) && ok;
    ok = Put_Set(file, sets.longitudinal) && ok;
    ok = std::fputs(" 1\n", file) >= 0 && ok;
    ok = Put_Extension(file, sets.transverse) && ok;
    ok = Put_Extension(file, sets.longitudinal) && ok;
    return std::fputs(" 0\n", file) >= 0 && ok;
}

std::string Block_Bytes(const Wall_Wind_Sets &sets, bool *whole)
{
    bool written = true;
    const std::string bytes = Bytes_Written_By([&written, &sets](FILE *m) { written = Put_Block(m, sets); }, whole);
    if (whole)
        *whole = *whole && written;
    return bytes;
}

Block_Refusal refusal;
Kept_Block kept;

// The block's numbers through the shared scanner (common/number_scan.h):
// decimal, in the C locale, finite.  The first value that cannot be read,
// is not finite or lies outside its range is damage; nothing of the block
// is taken then.
struct Block_Reader {
    Block_Damage d;

    bool Int(int32_t *value, int low, int high, const char *what)
    {
        if (d.Found())
            return false;
        if (!Scan_Int_Token(d.file, value))
            return d.Fail(std::string(what) + ": Zahl fehlt oder ist nicht lesbar");
        if (*value < low || *value > high)
            return d.Fail(std::string(what) + " " + std::to_string(*value) + " außerhalb von " + std::to_string(low) +
                          " bis " + std::to_string(high));
        return true;
    }
    bool Real(double *value, const char *what)
    {
        if (d.Found())
            return false;
        if (!Scan_Finite_Real_Token(d.file, value))
            return d.Fail(std::string(what) + ": Zahl fehlt, ist nicht lesbar oder nicht endlich");
        return true;
    }
};

const int ANY = 2147483647;

void Read_Set(Block_Reader &in, Wind_Sheet_Data *s)
{
    in.Int(&s->edited, 0, 1, "bearbeitet");
    in.Int(&s->wind_zone, 0, 3, "Windzone");
    in.Int(&s->terrain, 0, WIND_TERRAIN_COUNT - 1, "Geländeprofil");
    in.Int(&s->qb_from_zone, 0, 1, "q_b aus der Windzone");
    in.Int(&s->factor_from_altitude, 0, 1, "Höhenfaktor aus der Höhe");
    in.Int(&s->qref_from_qb, 0, 1, "q_ref aus q_b");
    const char *names[] = {"q_b",         "Höhe über NN",   "Höhenfaktor",   "q_ref",        "Reserve 1",
                           "Reserve 2",   "Gebäudehöhe",    "Gebäudebreite", "Gebäudetiefe", "Flächenunterkante",
                           "Flächenhöhe", "Flächenversatz", "Flächenlänge"};
    double *values[] = {&s->q_b,         &s->altitude,        &s->altitude_factor, &s->q_ref,          &s->reserved_1,
                        &s->reserved_2,  &s->building_height, &s->building_width,  &s->building_depth, &s->area_bottom,
                        &s->area_height, &s->area_offset,     &s->area_length};
    for (size_t i = 0; i < std::size(values); ++i)
        in.Real(values[i], names[i]);
}

void Read_Extension(Block_Reader &in, Wind_Sheet_Data *s)
{
    in.Int(&s->surface, 0, 2, "Oberfläche");
    in.Int(&s->chosen_zone, -ANY, ANY, "gewählte Zone");
    in.Real(&s->base_height, "Sockelhöhe");
}

// The two sets hold the same values as the block gives them, the flag and
// (with areas false) the loaded area, which follows the wall, aside.
bool Same_Values(const Wind_Sheet_Data &a, const Wind_Sheet_Data &b, bool areas = true)
{
    Wind_Sheet_Data x = a, y = b;
    x.edited = y.edited = 0;
    if (!areas) {
        x.area_height = y.area_height = 0;
        x.area_length = y.area_length = 0;
    }
    return Bytes_Written_By([&x](FILE *m) { Put_Set(m, x), Put_Extension(m, x); }) ==
           Bytes_Written_By([&y](FILE *m) { Put_Set(m, y), Put_Extension(m, y); });
}

// The end of the block behind its keyword line, counted in the writer's
// tokens: 2 x 19 values, an extension number and, unless it is 0, 2 x 3
// values and a second one; the stream stands behind the last token.
void Skip_Block_Tokens(FILE *file)
{
    auto skip = [file](int tokens, std::string *last) {
        for (int t = 0; t < tokens; ++t) {
            int c;
            do
                c = std::fgetc(file);
            while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f');
            last->clear();
            while (c != EOF && !(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')) {
                last->push_back(static_cast<char>(c));
                c = std::fgetc(file);
            }
            if (c != EOF)
                std::ungetc(c, file);
            if (last->empty())
                return;
        }
    };
    std::string last;
    skip(2 * 19 + 1, &last);
    if (!last.empty() && last != "0")
        skip(2 * 3 + 1, &last);
}

// The refused block as it stood: from its keyword line to its last token,
// with what is left of that line (blanks and the line end).
std::string Kept_Text(FILE *file, long keyword_at, long end)
{
    std::string text = Stream_Bytes(file, Stream_Line_Start(file, keyword_at), end);
    const long at = std::ftell(file);
    std::fseek(file, end, SEEK_SET);
    for (int c; (c = std::fgetc(file)) != EOF;) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            std::ungetc(c, file);
            break;
        }
        text.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    std::fseek(file, at, SEEK_SET);
    return text;
}

}  // namespace

int Same_Wind_User_Values(const Wind_Sheet_Data &a, const Wind_Sheet_Data &b) { return Same_Values(a, b, false); }

int Write_Windsheet(FILE *file, const Wall_Wind_Sets *sets)
{
    if (file == nullptr || sets == nullptr)
        return 1;
    bool whole = true;
    const std::string out = Block_Or_Kept(&kept, Block_Bytes(*sets, &whole));
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return written && whole ? 0 : 1;
}

int Read_Windsheet(FILE *file, Wall_Wind_Sets *sets)
{
    refusal = Block_Refusal{};
    if (file == nullptr || sets == nullptr || !Keyword_Line("#WINDSHEET", file, nullptr))
        return 1;
    const long keyword_at = std::ftell(file) - 1;
    const long body = std::ftell(file);
    Block_Reader in{Block_Damage(file)};
    Wind_Sheet_Data transverse = sets->transverse, longitudinal = sets->longitudinal;
    Read_Set(in, &transverse);
    Read_Set(in, &longitudinal);
    int32_t extension = 0;
    bool newer = false;
    // Older writers ended the block after the two sets: at the end of the
    // file that is no damage.
    int c;
    do
        c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f');
    const bool at_end = c == EOF;
    if (!at_end)
        std::ungetc(c, file);
    if (!at_end && in.Int(&extension, -ANY, ANY, "Erweiterungsnummer") && extension != 0) {
        Read_Extension(in, &transverse);
        Read_Extension(in, &longitudinal);
        if (in.Int(&extension, -ANY, ANY, "Erweiterungsnummer") && extension != 0)
            newer = true;
    }
    if (in.d.Found()) {
        // The sets in force stay; the model reader goes on behind the block.
        const std::string in_force = Block_Bytes(*sets, nullptr);
        std::fseek(file, body, SEEK_SET);
        Skip_Block_Tokens(file);
        const long end = std::ftell(file);
        Refuse_Block(in.d, "#WINDSHEET", keyword_at, in_force, &refusal, &kept);
        kept.text = Kept_Text(file, keyword_at, end);
        sets->block_refused = 1;
        return 0;
    }
    // Each side keeps its own row: one that differs from the other holds
    // the user's values even where an older file cleared its flag, and the
    // other side's results must not be copied over it.
    if (!Same_Wind_User_Values(transverse, longitudinal))
        transverse.edited = longitudinal.edited = 1;
    sets->transverse = transverse;
    sets->longitudinal = longitudinal;
    kept = Kept_Block{};
    sets->block_refused = 0;
    if (newer) {
        Init_Message();
        Set_Message_Title("Versionskonflikt");
        Fill_Message("Der eingelesene Datensatz wurde mit einer neueren");
        Fill_Message("Programmversion erzeugt. Bitte überprüfen Sie die");
        Fill_Message("Eingabedaten gründlich!");
        Draw_Message();
    }
    return 1;
}

const Block_Refusal &Windsheet_Refusal() { return refusal; }

void Wind_Block_Reset_For_Tests()
{
    refusal = Block_Refusal{};
    kept = Kept_Block{};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Wind_Block_Reset_For_Tests);
