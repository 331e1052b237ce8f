// The design-check manager's args, snapshot and their blocks
// (checks/manager/manager_settings.h).
#include "checks/manager/manager_settings.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "checks/block_scan.h"
#include "checks/check_catalogue.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "checks/generation_rules.h"
#include "checks/host_interface.h"
#include "common/block_refusal.h"
#include "common/text_file.h"

namespace {

namespace scan = checks_scan;

// Stores the design-check manager's arguments and settings as two keyword blocks of a text file
// and moves the settings to and from the modules that use them. A writer first produces its block
// in memory; what reaches the file is that text or, after a refused read, the text kept from the
// damaged block. A reader clears the old refusal, finds its keyword and hands over values only
// when the block was read completely. The blocks share the arrays of refusals and kept texts,
// indexed by block kind. Reading a state block changes no live setting until
// Set_Check_Manager_Settings is called with the result.
const char KEYWORD_ARGS[] = "NACHWEISE-ARGS";
const char KEYWORD_STATE[] = "NACHWEISE-STATE";
const char START_HELP_KEY[] = "XNCHW_GLOBAL";

// The live help key, with one byte more than the key width for the terminator. Its start text must
// stay equal to START_HELP_KEY, which the reset copies back.
char help_key[STATE_HELP_KEY_WIDTH + 1] = "XNCHW_GLOBAL";
int annotation_switch = 0;

// A field's text up to its terminating byte or its end.
std::string Field(const char *field, size_t size) { return std::string(field, strnlen(field, size)); }

// The field is cut to its size before cleaning, because a field filled to the last byte has no
// terminator. The text goes between the quote marks on a line of its own.
void Write_Quoted_Field(FILE *f, const char *field, size_t size)
{
    std::fprintf(f, "«%s»\n", Clean_Quoted_Text(Field(field, size).c_str()).c_str());
}

// A quoted text into its field; false without the opening byte.
bool Read_Quoted_Field(FILE *f, char *field, int size)
{
    // The zero-filled buffer is copied over the whole field, so no bytes of a longer earlier text
    // remain behind the new one. When reading fails, the field is not touched.
    std::string text(static_cast<size_t>(size), '\0');
    if (!scan::Text(f, &text[0], size))
        return false;
    std::memcpy(field, text.data(), static_cast<size_t>(size));
    return true;
}

// Indexed by block kind. A refusal tells the caller why the last read rejected a block; the kept
// block holds its text so that a later write does not lose it.
Block_Refusal refusals[CHECK_MANAGER_BLOCK_KINDS];
Kept_Block kept_blocks[CHECK_MANAGER_BLOCK_KINDS];

// The bytes the writer gives: its own, or a refused block's kept text while
// the record written is the one the refusal left.
int Put_Block_Bytes(FILE *f, int kind, const std::string &bytes, bool whole)
{
    const std::string out = Block_Or_Kept(&kept_blocks[kind], bytes);
    const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Success needs three things: the block was complete in memory, every byte was accepted, and
    // the stream carries no error, including one left from earlier writes.
    return written && whole && !std::ferror(f) ? 1 : 0;
}

void Put_Manager_Args(FILE *f, const Check_Manager_Args *args)
{
    // The defaults live in this function, so args may point to them until it returns. With NULL
    // the block holds 0 for the flags and eight times -1.
    const Check_Manager_Args defaults = Default_Check_Manager_Args();
    if (!args)
        args = &defaults;
    std::fprintf(f, "\n%s %d\n", KEYWORD_ARGS, MANAGER_ARGS_BLOCK_VERSION);
    // The flags are written as a signed number and cast back when read, so the top bit survives:
    // 0x80000000 appears as -2147483648.
    std::fprintf(f, "%d\n", static_cast<int>(args->flags));
    std::fprintf(f, "%d %d %d %d\n", args->check, args->rule, args->collective, args->generation_rule);
    std::fprintf(f, "%d %d %d %d\n", args->reserved[0], args->reserved[1], args->reserved[2], args->reserved[3]);
}

// Used by the writer and also by the reader, which needs the bytes of the default arguments when
// it refuses a block.
std::string Args_Bytes(const Check_Manager_Args *args, bool *whole = nullptr)
{
    return Bytes_Written_By([args](FILE *m) { Put_Manager_Args(m, args); }, whole);
}

// The block has no field names, so the order alone gives a value its meaning. Any change here
// needs the same change in Read_State_Fields.
void Put_Manager_State(FILE *f, const Check_Manager_Settings *s)
{
    std::fprintf(f, "\n%s %d\n", KEYWORD_STATE, MANAGER_STATE_BLOCK_VERSION);
    std::fprintf(f, "%d\n", s->feature_flags);
    std::fprintf(f, "%d %d %d %d\n", s->stored_rule_limit, s->enumeration_limit, s->second_limit,
                 s->generate_now_limit);
    std::fprintf(f, "%d\n", s->annotations_enabled);
    std::fprintf(f, "%d %d %d %d %d\n", s->generation_defaults[0], s->generation_defaults[1], s->generation_defaults[2],
                 s->generation_defaults[3], s->generation_defaults[4]);
    std::fprintf(f, "%d\n", s->standard_rule_for_new_checks);
    Write_Quoted_Field(f, s->catalogue_file_name, sizeof s->catalogue_file_name);
    Write_Quoted_Field(f, s->factor_file_name, sizeof s->factor_file_name);
    std::fprintf(f, "%d\n", s->linear_calculation);
    Write_Quoted_Field(f, s->help_key, sizeof s->help_key);
    std::fprintf(f, "%d\n", s->collective_limit);
    Write_Quoted_Field(f, s->program_name, sizeof s->program_name);
}

std::string State_Bytes(const Check_Manager_Settings *s, bool *whole = nullptr)
{
    return Bytes_Written_By([s](FILE *m) { Put_Manager_State(m, s); }, whole);
}

bool Read_State_Fields(Block_Damage &d, Check_Manager_Settings *s)
{
    FILE *f = d.file;
    // The twelve numbers that stand before the first quoted text, in the order Put_Manager_State
    // writes them. Line ends in the block group them only for the reader's eye.
    int *before_texts[] = {&s->feature_flags,          &s->stored_rule_limit,      &s->enumeration_limit,
                           &s->second_limit,           &s->generate_now_limit,     &s->annotations_enabled,
                           &s->generation_defaults[0], &s->generation_defaults[1], &s->generation_defaults[2],
                           &s->generation_defaults[3], &s->generation_defaults[4], &s->standard_rule_for_new_checks};
    for (int *field : before_texts)
        if (!scan::Int(f, field))
            return d.Fail("Zahl fehlt oder ist nicht lesbar");
    // From here on texts and numbers alternate, so they are read one by one. The first one missing
    // ends the reading, and the fields before it are already filled; the caller therefore passes a
    // copy.
    if (!Read_Quoted_Field(f, s->catalogue_file_name, sizeof s->catalogue_file_name) ||
        !Read_Quoted_Field(f, s->factor_file_name, sizeof s->factor_file_name))
        return d.Fail("Dateiname fehlt");
    if (!scan::Int(f, &s->linear_calculation))
        return d.Fail("Berechnungsart fehlt");
    if (!Read_Quoted_Field(f, s->help_key, sizeof s->help_key))
        return d.Fail("Hilfeschlüssel fehlt");
    if (!scan::Int(f, &s->collective_limit))
        return d.Fail("Kollektivgrenze fehlt");
    if (!Read_Quoted_Field(f, s->program_name, sizeof s->program_name))
        return d.Fail("Programmname fehlt");
    return true;
}

}  // namespace

const Block_Refusal &Check_Manager_Block_Refusal(int block)
{
    // An index outside the block kinds gets an empty refusal. It is static because the function
    // returns a reference that must outlive the call.
    static const Block_Refusal none;
    return block >= 0 && block < CHECK_MANAGER_BLOCK_KINDS ? refusals[block] : none;
}

// After this the writers give their own bytes again, even for a block that was refused before.
void Forget_Kept_Check_Manager_Blocks()
{
    for (Kept_Block &k : kept_blocks)
        k = Kept_Block{};
}

Check_Manager_Args Default_Check_Manager_Args()
{
    // The values go by position: flags 0, then -1 for check, rule, collective and generation rule,
    // -1 for the four reserved numbers, and NULL for the last member, which is not part of the
    // block.
    return Check_Manager_Args{0, -1, -1, -1, -1, {-1, -1, -1, -1}, nullptr};
}

Check_Manager_Args *checks::Read_Manager_Args(FILE *f)
{
    // Cleared before anything can fail, so that a missing block is not reported with the refusal
    // of an earlier file.
    refusals[CHECK_MANAGER_ARGS_BLOCK] = Block_Refusal{};
    int version = 0;
    if (!f || !Keyword_Line(KEYWORD_ARGS, f, &version))
        return nullptr;
    const long keyword_at = std::ftell(f) - 1;
    // Flags, four record numbers and four reserved ones, as Put_Manager_Args writes them. They are
    // read before the allocation, so a damaged block leaves nothing to release.
    int words[9];
    if (!scan::Ints(f, words, 9)) {
        Block_Damage d(f);
        d.Fail("Zahl fehlt oder ist nicht lesbar");
        // The host goes on with the defaults (NULL) and writes them.
        Refuse_Block(d, KEYWORD_ARGS, keyword_at, Args_Bytes(nullptr), &refusals[CHECK_MANAGER_ARGS_BLOCK],
                     &kept_blocks[CHECK_MANAGER_ARGS_BLOCK]);
        return nullptr;
    }
    // The caller owns the result and has to release it with free, not delete. NULL can mean no
    // block, a refused block or no memory; only the refused block leaves a refusal behind.
    auto *args = static_cast<Check_Manager_Args *>(std::malloc(sizeof(Check_Manager_Args)));
    if (!args)
        return nullptr;
    *args = Default_Check_Manager_Args();
    args->flags = static_cast<unsigned>(words[0]);
    args->check = words[1], args->rule = words[2], args->collective = words[3], args->generation_rule = words[4];
    for (int i = 0; i < 4; i++)
        args->reserved[i] = words[5 + i];
    // A good block replaces the damaged one, so its kept text must not be written any more.
    kept_blocks[CHECK_MANAGER_ARGS_BLOCK] = Kept_Block{};
    return args;
}

int checks::Write_Manager_Args(FILE *f, const Check_Manager_Args *args)
{
    if (!f)
        return 0;
    bool whole = true;
    // NULL for args is allowed and writes the defaults; only a missing file makes the function
    // return 0 at once.
    const std::string bytes = Args_Bytes(args, &whole);
    return Put_Block_Bytes(f, CHECK_MANAGER_ARGS_BLOCK, bytes, whole);
}

const char *checks::Set_Manager_Help_Key(const char *text)
{
    // NULL keeps the present key. Otherwise the result points to the module's own buffer, whose
    // text changes with the next call.
    if (!text)
        return nullptr;
    Copy_Text_Fitted(text, help_key, sizeof help_key, 0);
    return help_key;
}

const char *checks::Get_Manager_Help_Key() { return help_key; }

void Set_Annotation_Switch(int value) { annotation_switch = value; }
int Get_Annotation_Switch() { return annotation_switch; }

void Free_If_Set(void *pointer)
{
    // The caller's pointer keeps its old value and must not be used afterwards.
    if (pointer)
        std::free(pointer);
}

Check_Manager_Settings Start_Check_Manager_Settings()
{
    // Members not named below stay zero: annotations off, standard rule 0 and an empty program
    // name.
    Check_Manager_Settings s{};
    // 31 sets the five lowest feature bits.
    s.feature_flags = 31;
    s.stored_rule_limit = 3000, s.enumeration_limit = 3000, s.second_limit = 2000, s.generate_now_limit = 100;
    // The generator's start defaults; a stored block keeps its own values.
    static_assert(sizeof s.generation_defaults == sizeof GENERATION_START_DEFAULTS);
    // Copied as raw bytes, which relies on the size check above; a default added on one side only
    // stops the build.
    std::memcpy(s.generation_defaults, GENERATION_START_DEFAULTS, sizeof s.generation_defaults);
    std::strcpy(s.catalogue_file_name, "nachweis.def");
    std::strcpy(s.factor_file_name, "nachweis.val");
    s.linear_calculation = 1;
    std::strcpy(s.help_key, START_HELP_KEY);
    s.collective_limit = -1;
    return s;
}

int Write_Check_Manager_State(FILE *f, const Check_Manager_Settings *s)
{
    // Unlike the arguments, the state has no defaults to fall back on: without settings nothing is
    // written.
    if (!f || !s)
        return 0;
    bool whole = true;
    const std::string bytes = State_Bytes(s, &whole);
    return Put_Block_Bytes(f, CHECK_MANAGER_STATE_BLOCK, bytes, whole);
}

int Read_Check_Manager_State(FILE *f, Check_Manager_Settings *s)
{
    refusals[CHECK_MANAGER_STATE_BLOCK] = Block_Refusal{};
    int version = 0;
    if (!f || !s || !Keyword_Line(KEYWORD_STATE, f, &version))
        return 0;
    const long keyword_at = std::ftell(f) - 1;
    Block_Damage d(f);
    // Reading goes into a copy, so damage in the middle of the block leaves the caller's settings
    // as they were.
    Check_Manager_Settings read = *s;
    if (!Read_State_Fields(d, &read)) {
        // The bytes of the unchanged settings are recorded with the refusal. While a later write
        // produces the same bytes, the kept text goes out instead; once the settings differ, the
        // new block is written.
        Refuse_Block(d, KEYWORD_STATE, keyword_at, State_Bytes(s), &refusals[CHECK_MANAGER_STATE_BLOCK],
                     &kept_blocks[CHECK_MANAGER_STATE_BLOCK]);
        return 0;
    }
    *s = read;
    kept_blocks[CHECK_MANAGER_STATE_BLOCK] = Kept_Block{};
    return 1;
}

int Get_Check_Manager_Settings(Check_Manager_Settings *s)
{
    if (!s)
        return 0;
    // Collects the values from the modules that hold them; help key and annotation switch are the
    // two kept here. Each value has its counterpart in Set_Check_Manager_Settings, so a new
    // setting has to be added in both.
    s->feature_flags = Check_Feature_Flags;
    Get_Generation_Limits(&s->stored_rule_limit, &s->enumeration_limit, &s->second_limit, &s->generate_now_limit);
    s->annotations_enabled = annotation_switch;
    Get_Generation_Defaults(&s->generation_defaults[0], &s->generation_defaults[1], &s->generation_defaults[2],
                            &s->generation_defaults[3], &s->generation_defaults[4]);
    s->standard_rule_for_new_checks = Get_New_Check_Generation_Rule();
    Copy_Text_Fitted(Get_Catalogue_File_Name(), s->catalogue_file_name, sizeof s->catalogue_file_name, 0);
    Copy_Text_Fitted(Get_Factor_File_Name(), s->factor_file_name, sizeof s->factor_file_name, 0);
    s->linear_calculation = linear_calc;
    Copy_Text_Fitted(help_key, s->help_key, sizeof s->help_key, 0);
    s->collective_limit = Get_Collective_Limit();
    Copy_Text_Fitted(Get_Limit_Program_Name(), s->program_name, sizeof s->program_name, 0);
    return 1;
}

int Set_Check_Manager_Settings(const Check_Manager_Settings *s)
{
    if (!s)
        return 0;
    // The settings take effect one after the other, and nothing is undone if a file name is turned
    // down further on.
    Check_Feature_Flags = s->feature_flags;
    Set_Generation_Limits(s->stored_rule_limit, s->enumeration_limit, s->second_limit, s->generate_now_limit);
    annotation_switch = s->annotations_enabled;
    Set_Generation_Defaults(s->generation_defaults[0], s->generation_defaults[1], s->generation_defaults[2],
                            s->generation_defaults[3], s->generation_defaults[4]);
    Set_New_Check_Generation_Rule(s->standard_rule_for_new_checks);
    // Names from a model file reach the private data folder only as plain
    // names; the live names keep 32 characters.
    char name[CATALOGUE_FILE_NAME_MAX + 1];
    // Field cuts the text at the end of its array, since a field read from a block may be full and
    // lack a terminator.
    Copy_Text_Fitted(Field(s->catalogue_file_name, sizeof s->catalogue_file_name).c_str(), name, sizeof name, 0);
    // A rejected name is only reported: the remaining settings are still applied, and the function
    // still returns 1.
    if (!Set_Catalogue_File_Name(name))
        std::printf("NACHWEISE-STATE: Katalogdatei \"%s\" nicht übernommen: kein einfacher Dateiname\n", name);
    // The same buffer serves the second name, so the catalogue name must have been handed over by
    // now.
    Copy_Text_Fitted(Field(s->factor_file_name, sizeof s->factor_file_name).c_str(), name, sizeof name, 0);
    if (!Set_Factor_File_Name(name))
        std::printf("NACHWEISE-STATE: Beiwertdatei \"%s\" nicht übernommen: kein einfacher Dateiname\n", name);
    linear_calc = s->linear_calculation;
    Copy_Text_Fitted(Field(s->help_key, sizeof s->help_key).c_str(), help_key, sizeof help_key, 0);
    // Limit and program name are passed on together in one call.
    Set_Collective_Limit(s->collective_limit, Field(s->program_name, sizeof s->program_name).c_str());
    return 1;
}

void Reset_Manager_Settings_For_Tests()
{
    // Puts back only what this module owns. Limits, file names and other values handed to
    // different modules keep their state.
    std::strcpy(help_key, START_HELP_KEY);
    annotation_switch = 0;
    Forget_Kept_Check_Manager_Blocks();
    for (Block_Refusal &r : refusals)
        r = Block_Refusal{};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Manager_Settings_For_Tests);
