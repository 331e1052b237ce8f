// Allocation wrappers: the tagged family that passes the C library's result
// on, and the counted family that adds the reserve, counts the blocks in use
// and stops the run when memory is exhausted (see memory.h).
#include "common/memory.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/gui_library.h"

namespace {

int block_count = 0;
int reserve = 0;
// Test hook: the number of tagged allocations still allowed to succeed; -1
// means no limit.
int allocations_left = -1;
// Who tells the user about exhausted memory; NULL: the GUI library directly.
Memory_Stop_Hook stop_hook = nullptr;

bool Allocation_Refused()
{
    if (allocations_left < 0)
        return false;
    if (allocations_left == 0)
        return true;
    allocations_left--;
    return false;
}

// The stop of the counted wrappers and of Check_Allocation.
[[noreturn]] void Counted_Stop()
{
    const char *text = "Speicher nicht aussreichend!";
    if (stop_hook)
        stop_hook(text);
    else
        PrintMessage("%s", text);
    std::exit(0);
}

// size + reserve without overflow of int arithmetic.
long long Total_Size(long long size) { return size + reserve; }

}  // namespace

// --- Tagged wrappers --------------------------------------------------------

void *Tagged_Malloc(const char *, int, const char *, size_t size)
{
    return Allocation_Refused() ? nullptr : std::malloc(size);
}

void *Tagged_Calloc(const char *, int, const char *, size_t count, size_t size)
{
    return Allocation_Refused() ? nullptr : std::calloc(count, size);
}

void *Tagged_Realloc(const char *, int, const char *, void *block, size_t size)
{
    return Allocation_Refused() ? nullptr : std::realloc(block, size);
}

void Tagged_Free(const char *, int, const char *, void *block) { std::free(block); }

char *Tagged_Strdup(const char *, int, const char *, const char *text)
{
    if (!text || Allocation_Refused())
        return nullptr;
    size_t n = std::strlen(text) + 1;
    char *copy = static_cast<char *>(std::malloc(n));
    if (copy)
        std::memcpy(copy, text, n);
    return copy;
}

// --- Counted wrappers -------------------------------------------------------

void Reset_Block_Count() { block_count = 0; }

int Block_Count() { return block_count; }

int Set_Alloc_Reserve(int n)
{
    reserve = n < 0 ? 0 : n;
    return reserve;
}

void *Mem_Resize(void *block, int size, int zero)
{
    long long total = Total_Size(size);
    if (total <= 0)
        return nullptr;
    void *p = Tagged_Realloc(__FILE__, __LINE__, "null", block, static_cast<size_t>(total));
    if (!p)
        Counted_Stop();
    if (zero)
        std::memset(p, 0, static_cast<size_t>(total));
    if (!block)
        block_count++;
    return p;
}

void *Mem_Alloc_Zeroed(int size)
{
    long long total = Total_Size(size);
    // A zero-sized request still yields a block, so that it counts and can be
    // released like any other.
    void *p = Tagged_Calloc(__FILE__, __LINE__, "null", total > 0 ? static_cast<size_t>(total) : 1, 1);
    if (!p)
        Counted_Stop();
    block_count++;
    return p;
}

double **Mem_Matrix(void *block, int rows, int cols)
{
    if (rows <= 0 || cols <= 0)
        return nullptr;
    size_t r = static_cast<size_t>(rows), c = static_cast<size_t>(cols);
    if (c > (SIZE_MAX / 2) / sizeof(double) / r)
        Counted_Stop();
    size_t total = r * sizeof(double *) + r * c * sizeof(double) + static_cast<size_t>(reserve);
    void *p = Tagged_Realloc(__FILE__, __LINE__, "null", block, total);
    if (!p)
        Counted_Stop();
    if (!block)
        block_count++;
    double **row = static_cast<double **>(p);
    double *values = reinterpret_cast<double *>(row + r);
    for (size_t i = 0; i < r; i++)
        row[i] = values + i * c;
    return row;
}

char *Counted_String_Copy(const char *text)
{
    char *copy = Tagged_Strdup(__FILE__, __LINE__, "null", text ? text : "");
    if (!copy)
        Counted_Stop();
    block_count++;
    return copy;
}

void Resize_Double_Vector(int n, double **vector, const double *values)
{
    assert(vector);
    if (n > static_cast<int>(INT32_MAX / sizeof(double)))
        Counted_Stop();
    const double *old = *vector;
    void *p = Mem_Resize(*vector, n > 0 ? n * static_cast<int>(sizeof(double)) : 0, 0);
    if (!p)
        return;  // nothing to hold: the vector stays as it was
    double *v = static_cast<double *>(p);
    // Values taken from the vector itself were kept by the resize.
    if (n > 0 && values && values != old)
        std::memcpy(v, values, static_cast<size_t>(n) * sizeof(double));
    *vector = v;
}

void Mem_Release(void **block)
{
    if (!block || !*block)
        return;
    Tagged_Free(__FILE__, __LINE__, "null", *block);
    block_count--;
    *block = nullptr;
}

void *Check_Allocation(const void *p)
{
    if (!p)
        Counted_Stop();
    return const_cast<void *>(p);
}

void Fail_Allocations_After(int n) { allocations_left = n < 0 ? -1 : n; }

// --- Stops ------------------------------------------------------------------

void Set_Memory_Stop_Hook(Memory_Stop_Hook hook) { stop_hook = hook; }

void Out_Of_Memory_Stop()
{
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
    Draw_Message();
    std::exit(0);
}
