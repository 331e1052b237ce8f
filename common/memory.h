// Allocation wrappers of the whole program.
//
// Two families live here.  The tagged wrappers take the caller's source file,
// line and a tag before the usual arguments (all three are ignored) and return
// what the C library returns, NULL included.  The counted wrappers add a
// configurable reserve of bytes to every block, keep the number of blocks in
// use and never return a failed allocation: they stop the run instead.
//
// Module state owned here: the block count, the reserve (both 0 at start) and
// the hook that tells the user about exhausted memory.
#pragma once

#include <cstddef>

// --- Tagged wrappers --------------------------------------------------------

// malloc(size); NULL when the library has no memory.
void *Tagged_Malloc(const char *file, int line, const char *tag, size_t size);
// calloc(count, size).
void *Tagged_Calloc(const char *file, int line, const char *tag, size_t count, size_t size);
// realloc(block, size).
void *Tagged_Realloc(const char *file, int line, const char *tag, void *block, size_t size);
// free(block); NULL is allowed.
void Tagged_Free(const char *file, int line, const char *tag, void *block);
// A heap copy of the text (free it with Tagged_Free); NULL for a NULL text or
// when memory is exhausted.
char *Tagged_Strdup(const char *file, int line, const char *tag, const char *text);

// --- Counted wrappers -------------------------------------------------------

// Block count := 0.
void Reset_Block_Count();
// Blocks handed out by the counted wrappers minus those released by Mem_Release.
int Block_Count();
// Reserve := n (0 when n is negative); returns the new reserve.  The reserve is
// added to the size of every counted allocation.
int Set_Alloc_Reserve(int n);

// Resizes the block to size + reserve bytes.  A total of 0 (or below) returns
// NULL and leaves the block as it is.  With zero nonzero the whole new block is
// set to 0, old contents too.  A NULL block is a new block (count + 1).
// Exhausted memory ends the run (code 0) after "Speicher nicht aussreichend!".
void *Mem_Resize(void *block, int size, int zero);

// A new zeroed block of size + reserve bytes; count + 1.  Stops on failure.
void *Mem_Alloc_Zeroed(int size);

// A matrix of rows x cols doubles in one block: rows row pointers followed by
// the doubles, row i at cols * i.  Uses the given block (resized) or a new one
// (count + 1) when block is NULL; NULL when rows or cols is 0 or below.  The
// values are not cleared.  Release with Mem_Release.  Stops on failure.
double **Mem_Matrix(void *block, int rows, int cols);

// Tagged_Strdup of the text; count + 1.  A NULL text gives a copy of "".
// Stops on failure.
char *Counted_String_Copy(const char *text);

// Resizes *vector to n doubles (plus the reserve), a new block when *vector is
// NULL (count + 1), copies n values from values when n > 0 and values is not
// NULL, and stores the block in *vector.  n of 0 or below with no reserve
// leaves *vector unchanged.  Stops on failure.
void Resize_Double_Vector(int n, double **vector, const double *values);

// Frees *block when it is not NULL, count - 1, *block := NULL.
void Mem_Release(void **block);

// Typed form of Mem_Release for C++ callers (no cast to void** needed).
template <class T>
inline void Mem_Release(T **block)
{
    void *p = *block;
    Mem_Release(&p);
    *block = static_cast<T *>(p);
}

// Returns p when it is not NULL; otherwise prints "Speicher nicht
// aussreichend!" through the message system and ends the run with code 0.
void *Check_Allocation(const void *p);

// For tests: lets the next n tagged allocations succeed and refuses every
// later one (returns NULL), so that the failure paths can be run; a negative n
// lifts the limit.
void Fail_Allocations_After(int n);

// --- Stops ------------------------------------------------------------------

// What tells the user that memory ran out before a counted wrapper or
// Check_Allocation ends the run: it shows the one-line text.  The message
// system installs its own at program start (Install_Message_Memory_Hook), so
// the text goes where its output mode says; without a hook the GUI library's
// PrintMessage shows it, as the message system's default mode would.
typedef void (*Memory_Stop_Hook)(const char *text);
// Hook := hook (NULL puts the GUI library's PrintMessage back).
void Set_Memory_Stop_Hook(Memory_Stop_Hook hook);

// Shows the three-line message box about exhausted memory and ends the process
// with code 0 at once (sheets and graphics are not closed).  For callers whose
// tagged allocation returned NULL.
[[noreturn]] void Out_Of_Memory_Stop();
