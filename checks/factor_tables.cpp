// The factor tables' defaults, control words and the reader of the factor
// file (checks/factor_tables.h).
#include "checks/factor_tables.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/number_scan.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

namespace {

struct Gamma_Default {
    const char *word;  // NULL: changed only by the national annex
    double value[GAMMA_COLUMNS];
};
struct Psi_Default {
    const char *word;
    double value[PSI_COLUMNS];
};

// The framework's partial safety factors, one row per superposition rule,
// limit state and design situation (DIN 1055-100 Tables A.3/A.4, EN 1990
// Tables A1.2(A)-(C), DIN 18800-1 Table 13; the characteristic rows of the
// older codes).  0.5714 stands as written, not as 4/7.
const Gamma_Default kGammaDefaults[GAMMA_ROW_COUNT] = {
    {"gamma_sup_gebrauch_allways:", {1, 1, 1, 1, 1, 0}},
    {"gamma_inf_gebrauch_allways:", {1, 0, 0, 0, 1, 0}},
    {"gamma_altenorm_allways_inf:", {1, 0, 0, 0, 0, 0}},
    {"gamma_altenorm_allways_sup:", {1, 1, 1, 1, 1, 1}},
    {"gamma_altenorm_NCHW001_sup:", {1, 1, 1, 0.5714, 1, 1}},
    {"gamma_altenorm_NCHW002_sup:", {1, 0.8, 0.8, 1, 1, 0.8}},
    {"DIN1045_gamma_inf1_linear_norm:", {1, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_norm:", {1.35, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_sup1_nonlin_norm:", {1.35, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_inf1_linear_spec:", {1, 0, 1, 0, 1, 1}},
    {"DIN1045_gamma_sup1_linear_spec:", {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_nor1:", {0.9, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_nor1:", {1.1, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_sup1_nonlin_nor1:", {1.1, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_inf1_linear_spe1:", {1, 0, 1, 0, 1, 1}},
    {"DIN1045_gamma_sup1_linear_spe1:", {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_nor2:", {0.95, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_nor2:", {1.05, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_sup1_nonlin_nor2:", {1.05, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_inf1_linear_spe2:", {1, 0, 0, 0, 1, 1}},
    {"DIN1045_gamma_sup1_linear_spe2:", {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_sup1_linear_mued:", {1, 1, 0, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_mued:", {1, 0, 0, 1, 1, 0}},
    {"Eurocode_gamma_inf1_norm:", {1, 0, 0, 0, 1, 0}},
    {"Eurocode_gamma_sup1_norm:", {1.35, 1.5, 1.35, 1, 1, 0}},
    {"Eurocode_gamma_inf1_spec:", {1, 0, 1, 0, 1, 1}},
    {"Eurocode_gamma_sup1_spec:", {1, 1, 1, 1, 1, 1}},
    {nullptr, {1, 1, 1, 1, 1, 1}},  // Eurocode earthquake, upper
    {nullptr, {1, 0, 1, 0, 1, 1}},  // Eurocode earthquake, lower
    {nullptr, {1, 1, 1, 1, 1, 0}},  // Eurocode serviceability and fatigue, upper
    {nullptr, {1, 0, 1, 0, 1, 0}},  // Eurocode serviceability and fatigue, lower
    {"DIN18800_gamma_inf1_norm:", {1, 0, 0, 0, 1, 0}},
    {"DIN18800_gamma_sup1_norm:", {1.35, 1.5, 1.5, 1.5, 1.2, 0}},
    {"DIN18800_gamma_inf1_spec:", {1, 0, 0, 0, 1, 0}},
    {"DIN18800_gamma_sup1_spec:", {1, 1, 1, 1, 1, 1}},
};

// The combination factors (DIN 1055-100 Table A.2, EN 1990 Table A1.1,
// DIN 18800-1 combination factors); the X rows are the leading action's 1.
const Psi_Default kPsiDefaults[PSI_ROW_COUNT] = {
    {"DIN1045_psi_X:", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"DIN1045_psi_0:", {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
    {"DIN1045_psi_1:", {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1, 0.7}},
    {"DIN1045_psi_2:", {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
    {"DIN1045_psi_0snow:", {0.7, 0.7, 1, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1, 0.8}},
    {"DIN1045_psi_1snow:", {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1, 0.7}},
    {"DIN1045_psi_2snow:", {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1, 0.5}},
    {"DIN1045_psi_mued:", {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0}},
    {"Eurocode_psi_X:", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"Eurocode_psi_0:", {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
    {"Eurocode_psi_1:", {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7}},
    {"Eurocode_psi_2:", {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
    {nullptr, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5}},  // Eurocode earthquake psi 2
    {"DIN18800_psi_N:", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"DIN18800_psi_H:", {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}},
};

Factor_Tables_Record Defaults()
{
    Factor_Tables_Record tables{};
    for (int i = 0; i < GAMMA_ROW_COUNT; i++)
        std::memcpy(tables.gamma[i].value, kGammaDefaults[i].value, sizeof tables.gamma[i].value);
    for (int i = 0; i < PSI_ROW_COUNT; i++)
        std::memcpy(tables.psi[i].value, kPsiDefaults[i].value, sizeof tables.psi[i].value);
    return tables;
}

const char kDefaultFactorFile[] = "nachweis.val";
char factor_file_name[FACTOR_FILE_NAME_MAX + 1] = "nachweis.val";

// Reads n reals of text into values (all or nothing).  The numbers are read
// as the file readers read them, in the C locale.
bool Read_Reals(const char *text, double *values, int n)
{
    const size_t length = std::strlen(text);
    if (length == 0) return false;
    FILE *stream = fmemopen(const_cast<char *>(text), length, "r");
    if (stream == nullptr) return false;
    static_assert(int{PSI_COLUMNS} >= int{GAMMA_COLUMNS});
    double read[PSI_COLUMNS];
    bool whole = true;
    for (int i = 0; i < n && whole; i++) whole = Scan_Real_Token(stream, &read[i]) == 1;
    std::fclose(stream);
    if (whole)
        for (int i = 0; i < n; i++) values[i] = read[i];
    return whole;
}

void Report_Format_Error(const char *word)
{
    std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", word);
    std::fflush(stdout);
}

}  // namespace

Factor_Tables_Record Load_Factor_Tables = Defaults();
int Current_Calc_Mode = 0;

const char *Gamma_Row_Word(int row)
{
    return row >= 0 && row < GAMMA_ROW_COUNT ? kGammaDefaults[row].word : nullptr;
}

const char *Psi_Row_Word(int row)
{
    return row >= 0 && row < PSI_ROW_COUNT ? kPsiDefaults[row].word : nullptr;
}

void Reset_Load_Factor_Tables() { Load_Factor_Tables = Defaults(); }

const char *Get_Factor_File_Name() { return factor_file_name; }

int Set_Factor_File_Name(const char *name)
{
    if (name == nullptr) name = kDefaultFactorFile;
    const size_t length = std::strlen(name);
    if (length == 0 || length > FACTOR_FILE_NAME_MAX || std::strpbrk(name, "\\/:") != nullptr) return 0;
    std::memcpy(factor_file_name, name, length + 1);
    return 1;
}

int Parse_Psi_Line(const char *line, const char *word, double *values, int n)
{
    const size_t length = std::strlen(word);
    if (std::strncmp(line, word, length) != 0) return 0;
    if ((n != GAMMA_COLUMNS && n != PSI_COLUMNS) || !Read_Reals(line + length, values, n))
        Report_Format_Error(word);
    return 1;
}

int Parse_Gamma_Line(const char *line, const char *word, Gamma_Row *row)
{
    return Parse_Psi_Line(line, word, row->value, GAMMA_COLUMNS);
}

void Read_Factor_File()
{
    const char *folder = CurOb_Privat_Datapath();
    if (folder == nullptr) return;  // no private data folder: no factor file either
    const std::string path = std::string(folder) + "\\" + factor_file_name;
    FILE *file = Platform_Fopen(path.c_str(), "rt");
    if (file == nullptr) return;
    char line[299];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        // The first word with which the line begins takes it.
        int taken = 0;
        for (int i = 0; i < GAMMA_ROW_COUNT && !taken; i++)
            if (kGammaDefaults[i].word != nullptr)
                taken = Parse_Gamma_Line(line, kGammaDefaults[i].word, &Load_Factor_Tables.gamma[i]);
        for (int i = 0; i < PSI_ROW_COUNT && !taken; i++)
            if (kPsiDefaults[i].word != nullptr)
                taken = Parse_Psi_Line(line, kPsiDefaults[i].word, Load_Factor_Tables.psi[i].value,
                                       PSI_COLUMNS);
    }
    std::fclose(file);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Load_Factor_Tables);
