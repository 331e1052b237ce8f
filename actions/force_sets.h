// The force-set import: a host that designs one member takes its internal
// forces from another component of the job.  The desktop environment's
// force-set selection tool EXEC\Selvix.exe is started on that component's
// data file; the user picks internal-force sets in its window; the tool
// writes them into its result file Selvix.res under TEMP, which the import
// reads (in the MULTICUT form with export objects, actions/export_blocks.h,
// or in the versioned form "V:").  The sets stay with the host through the
// accessors until the next import or Free_Force_Sets.
//
// Safety: the files of one import live in a folder of their own, made for
// it inside TEMP with a unique name and removed afterwards; the tool is
// started directly (no shell, one argument vector element per argument)
// with TEMP set to that folder in its own environment, so a result file
// left from an earlier run, or one another program writes into TEMP, is
// never read.  Whether the tool still runs is told by the process the
// import started.  Counts read from the result file are bounded
// (FORCE_SET_LIMIT, FORCE_SET_VALUE_LIMIT, MULTICUT_OBJECT_LIMIT): a file
// beyond them is damaged, the import gives 0 and keeps nothing of it.
//
// Owns the record Force_Set_Result.  Module state: the remembered
// component, the export objects of the last MULTICUT result with their set
// counts, the sets with their number of values, the valid flag and the
// tool's process number.
#pragma once

struct Component_Choice;
struct Export_Object;

enum {
    MULTICUT_OBJECT_LIMIT = 10,    // export objects of one MULTICUT result
    FORCE_SET_LIMIT = 100000,      // sets of one result file
    FORCE_SET_VALUE_LIMIT = 1000,  // values of one set
    FORCE_SET_TEXT_MAX = 255,      // characters of a set's text
    FORCE_SET_INFO_COUNT = 5,
};

struct Force_Set_Result {
    int number;
    float value;
    float *values;                       // owned, values-per-set entries
    char *text1, *text2;                 // owned, NULL when empty
    char *info[FORCE_SET_INFO_COUNT];    // owned, NULL when empty (versioned form)
};

// The MULTICUT import: n export objects with their sets.  component (NULL:
// the remembered one when the user confirms it, else one chosen with the
// component-selection tool) is remembered; a, b, c, d, n and the n extra
// texts go to the tool unchanged.  The number of sets read, or 0: no TEMP,
// no component, a component file that is no regular file or whose path
// holds control characters, a failed extraction, the tool not started, no
// result file written by it, a count other than n, more than
// MULTICUT_OBJECT_LIMIT objects, a damaged object, count or set.
int Import_BeamCutMultiResults0(const Component_Choice *component, int a, int b, int c, int d, int n,
                                const char *const *extra);
int Import_Force_Sets(int a, int b, int c, int d, int n, const char *const *extra);
// The versioned import ("V:%d", total and values per set, the sets, then
// optionally "%d Info" with five texts per set).
int Import_Force_Sets_Versioned(const Component_Choice *component, int a, int b, int c, int d);
int Import_Force_Sets_With_Info(int a, int b, int c, int d);

// Starts the tool on the component file with the arguments, TEMP in its
// environment set to tool_temp (NULL: this program's TEMP), and waits with
// the waiting box until its process has ended.  1 when it ran; 0 when the
// tool started before still runs (told in a message box), EXEC is missing,
// EXEC\Selvix.exe is no regular executable file, or it cannot be started.
int Run_Force_Set_Tool(const char *component_file, int a, int b, int c, int d, int n, const char *const *extra,
                       const char *tool_temp);

// Accessors: 0, 0.0 or NULL unless the last import read all its sets and
// index lies in 0 .. total - 1.
// Copies the set's values into out, which holds out_size floats: 1; 0
// (nothing copied) when the set holds more values than that.
int Get_Force_Set_Values(int index, float *out, int out_size);
// The values of each set of the last import (0 when not valid).
int Get_Force_Set_Value_Count();
int Get_Force_Set_Total();
int Get_Force_Set_Number(int index);
float Get_Force_Set_Value(int index);
const char *Get_Force_Set_Text1(int index);
const char *Get_Force_Set_Text2(int index);
const char *Get_Force_Set_Info1(int index);
const char *Get_Force_Set_Info2(int index);
const char *Get_Force_Set_Info3(int index);
const char *Get_Force_Set_Info4(int index);
const char *Get_Force_Set_Info5(int index);
// Export object i of the last MULTICUT result and its number of sets
// (NULL, 0 for i outside 0 .. n - 1).
Export_Object *Get_Force_Set_Object(int i);
int Get_Force_Set_Object_Count(int i);
// The remembered component's base path, or NULL.
const char *Get_Force_Set_Component_Path();

// Frees the sets.  Free_Force_Set_Import: the sets and the export objects,
// all counts and the valid flag 0.
void Free_Force_Sets();
void Free_Force_Set_Import();

// Reads a result file's bytes as the import does (for tests and fuzzing):
// versioned 0 the MULTICUT form for n objects, 1 the versioned form.  The
// total, or 0; the sets and objects then stand as after an import.
int Read_Force_Set_Result(const char *path, int versioned, int n);

// For tests: everything freed, the component and the tool forgotten.
void Reset_Force_Set_Import();
