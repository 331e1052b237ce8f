// The screen lock (see screen_lock.h).
#include "platform/screen_lock.h"

#include <cassert>
#include <mutex>

namespace {

std::mutex screen_mutex;
thread_local int depth = 0;

}  // namespace

void Lock_Screen()
{
    if (depth++ == 0)
        screen_mutex.lock();
}

void Unlock_Screen()
{
    assert(depth > 0);
    if (--depth == 0)
        screen_mutex.unlock();
}
