// Formatted output, the debug channel, run-time measurement and the
// call-sometimes stack (see output.h).
//
// The timers use a monotonic millisecond clock: the runtime library's clock()
// counts processor time on POSIX, at a million ticks per second, which would
// make the "ticks x 0.001" seconds of the listing wrong and blind to waits.
#include "common/output.h"

#include <cassert>
#include <chrono>
#include <cstdarg>
#include <cstring>

#include "common/memory.h"
#include "common/print_format.h"
#include "platform/gui_library.h"

namespace {

int debug_on_token;
void *debug_switch = &debug_on_token;  // debug output is on at start

void *timer_switch = nullptr;
const unsigned TIMER_SLOTS = 100;
long long start_ms[TIMER_SLOTS];
long long stop_ms[TIMER_SLOTS];
bool starts_cleared = false;

Call_Sometimes_Func *stack = nullptr;
int stack_capacity = 0;
int stack_count = 0;
int stack_active = 0;

// Counted from the start of the run, as clock() is: a slot stopped without a
// start (its start is 0) then shows the run time so far, not the time since
// the machine booted.
const std::chrono::steady_clock::time_point run_start = std::chrono::steady_clock::now();

long long Now_Ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - run_start).count();
}

Call_Sometimes_Func Stack_Top() { return stack_count > 0 ? stack[stack_count - 1] : nullptr; }

}  // namespace

long long Clock_Ms() { return Now_Ms(); }

int File_Printf(FILE *file, const char *format, ...)
{
    if (!file || !format)
        return 0;
    va_list args;
    va_start(args, format);
    int n = Format_Vfprintf(file, format, args);
    va_end(args);
    return n;
}

void *Set_Debug_Output(void *new_switch)
{
    debug_switch = new_switch;
    return debug_switch;
}

void Debug_Printf(const char *format, ...)
{
    if (!debug_switch || !format)
        return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

void Timer_Enable(void *new_switch)
{
    if (new_switch) {
        Debug_Printf("\n>> Rechenzeitmessung aktiviert\n");
        timer_switch = new_switch;
        return;
    }
    if (timer_switch)
        Debug_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    timer_switch = nullptr;
}

void Timer_Start(unsigned slot)
{
    if (!timer_switch || slot >= TIMER_SLOTS)
        return;
    if (!starts_cleared) {
        std::memset(start_ms, 0, sizeof start_ms);
        starts_cleared = true;
    }
    start_ms[slot] = Now_Ms();
}

void Timer_Stop(unsigned slot, const char *text)
{
    if (!timer_switch || slot >= TIMER_SLOTS)
        return;
    stop_ms[slot] = Now_Ms();
    double seconds = static_cast<double>(stop_ms[slot] - start_ms[slot]) * 0.001;
    if (text)
        Debug_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", static_cast<int>(slot), seconds, text);
    else
        Debug_Printf(">> Rechenzeit %2d: %10.2f sec\n", static_cast<int>(slot), seconds);
}

void Push_Call_Sometimes(Call_Sometimes_Func f)
{
    if (stack_count == stack_capacity) {
        stack_capacity += 10;
        stack =
            static_cast<Call_Sometimes_Func *>(Mem_Resize(stack, stack_capacity * static_cast<int>(sizeof *stack), 0));
    }
    assert(stack_count < stack_capacity);
    stack[stack_count++] = f;
    stack_active = 1;
    Set_CallSometimesFunc_to_PS(f);
}

void Pop_Call_Sometimes()
{
    stack_active = 1;
    if (stack_count > 0)
        stack_count--;
    Set_CallSometimesFunc_to_PS(Stack_Top());
}

void Suspend_Call_Sometimes()
{
    stack_active = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

void Resume_Call_Sometimes()
{
    stack_active = 1;
    Set_CallSometimesFunc_to_PS(Stack_Top());
}

void Clear_Call_Sometimes()
{
    stack_count = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

int Call_Sometimes_Count() { return stack_count; }

void Reset_Output_State()
{
    debug_switch = &debug_on_token;
    timer_switch = nullptr;
    std::memset(start_ms, 0, sizeof start_ms);
    std::memset(stop_ms, 0, sizeof stop_ms);
    starts_cleared = false;
    Mem_Release(&stack);
    stack_capacity = 0;
    stack_count = 0;
    stack_active = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("common", Reset_Output_State);
