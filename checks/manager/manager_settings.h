// The design-check manager's host-level settings: the argument record
// Check_Manager_Args with its block "NACHWEISE-ARGS", the snapshot record
// Check_Manager_Settings with its block "NACHWEISE-STATE", the manager's
// help key and annotation switch.  Texts of the blocks stand between the
// bytes 0xAE and 0xAF; numbers are blank-separated (line breaks carry no
// meaning).
//
// Module state owned here: the help key ("XNCHW_GLOBAL") and the annotation
// switch (0).
#pragma once

#include <cstdio>

// Decides whether checks of a type are shown and offered: nonzero yes.
typedef int (*Type_Filter_Callback)(int type_id);

// Flag bits of the manager's args (word 0).
enum Check_Manager_Flag {
    MANAGER_NO_NEW_CHECK = 2,
    MANAGER_NO_NEW_RULE = 4,
    MANAGER_NO_NEW_COLLECTIVE = 8,
    MANAGER_NO_GENERATION_RULES = 0x800,
};

// The host's arguments of the manager: words 0 to 8 travel in the block,
// the filter (word 9) never does.
struct Check_Manager_Args {
    unsigned flags;
    int check, rule, collective, generation_rule;  // numbers to select, -1 none
    int reserved[4];                               // copied, not interpreted (-1)
    Type_Filter_Callback type_filter;              // NULL: every type
};

enum { MANAGER_ARGS_BLOCK_VERSION = 0, MANAGER_STATE_BLOCK_VERSION = 0 };

// Flags 0, words 1 to 8 -1, no filter.
Check_Manager_Args Default_Check_Manager_Args();

namespace checks {

// A new record (release with free or Free_If_Set) filled with the defaults
// and words 0 to 8 from the block; NULL for a NULL file, a missing keyword,
// a failed allocation or a refused block (a missing value:
// Check_Manager_Block_Refusal says why; its text is kept and written back
// while the host writes the defaults, as it does after NULL).
Check_Manager_Args *Read_Manager_Args(FILE *file);

// Writes the block of the record (NULL: the defaults).  1 when the stream
// shows no error afterwards, 0 for a NULL file or a stream error.
int Write_Manager_Args(FILE *file, const Check_Manager_Args *args);

// Copies at most 49 characters into the manager's help key and returns
// the key; NULL changes nothing and returns NULL.
const char *Set_Manager_Help_Key(const char *text);
const char *Get_Manager_Help_Key();

}  // namespace checks

// Nonzero: the manager's annotation button is active while a check is
// current.
void Set_Annotation_Switch(int value);
int Get_Annotation_Switch();

// free(pointer) when it is not NULL.
void Free_If_Set(void *pointer);

// Field widths of the snapshot (characters, without the terminating byte).
enum {
    STATE_FILE_NAME_WIDTH = 259,
    STATE_HELP_KEY_WIDTH = 49,
    STATE_PROGRAM_NAME_WIDTH = 49,
};

// A plain snapshot of the framework's host-level settings.
struct Check_Manager_Settings {
    int feature_flags;  // Check_Feature_Flags
    int stored_rule_limit, enumeration_limit, second_limit, generate_now_limit;
    int annotations_enabled;
    int generation_defaults[5];
    int standard_rule_for_new_checks;
    char catalogue_file_name[STATE_FILE_NAME_WIDTH + 1];
    char factor_file_name[STATE_FILE_NAME_WIDTH + 1];
    int linear_calculation;
    char help_key[STATE_HELP_KEY_WIDTH + 1];
    int collective_limit;  // -1 no limit
    char program_name[STATE_PROGRAM_NAME_WIDTH + 1];
};

// The snapshot of the start values.
Check_Manager_Settings Start_Check_Manager_Settings();

// Writes the block "NACHWEISE-STATE" of the snapshot: 1 when the stream
// shows no error afterwards, 0 for a NULL file or record or a stream error.
int Write_Check_Manager_State(FILE *file, const Check_Manager_Settings *settings);

// Reads the block into the snapshot (not applied): 1 when every number and
// text was read; 0 and the snapshot untouched for a NULL file or record, a
// missing keyword or a refused block (a missing number or text:
// Check_Manager_Block_Refusal says why; its text is kept and written back
// while the snapshot written is this one).  Texts are cut to their fields.
int Read_Check_Manager_State(FILE *file, Check_Manager_Settings *settings);

// The blocks of this file, for Check_Manager_Block_Refusal.
enum Check_Manager_Block {
    CHECK_MANAGER_ARGS_BLOCK = 0,   // "NACHWEISE-ARGS"
    CHECK_MANAGER_STATE_BLOCK = 1,  // "NACHWEISE-STATE"
    CHECK_MANAGER_BLOCK_KINDS = 2,
};
// Why the last reading of that block refused it (refused 0 when it did not).
struct Block_Refusal;
const Block_Refusal &Check_Manager_Block_Refusal(int block);
// Drops the kept texts of refused blocks.
void Forget_Kept_Check_Manager_Blocks();

// Fills the snapshot from the live values (texts cut to their fields): 1,
// 0 for NULL.
int Get_Check_Manager_Settings(Check_Manager_Settings *settings);
// Applies a snapshot: the generation limits and defaults through their
// setters (which normalise the limits), the file names cut to 32
// characters, the help key to 49, the program name to 43.  A file name
// that is not a plain name of the private data folder (a path, "..") keeps
// the live name, with one line on standard output.  1, 0 for NULL.
int Set_Check_Manager_Settings(const Check_Manager_Settings *settings);

// The help key and the annotation switch at their start values (for tests).
void Reset_Manager_Settings_For_Tests();
