// A full disk for chosen files, preloaded into the program by the tests
// (LD_PRELOAD): every write(2) to a descriptor whose file's path holds the
// text of WALL_TEST_ENOSPC fails with ENOSPC, as a disk without room would;
// every other write goes through.  Unset or empty: nothing fails.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" ssize_t write(int fd, const void *buffer, size_t size)
{
    using Write = ssize_t (*)(int, const void *, size_t);
    static Write next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    const char *pattern = std::getenv("WALL_TEST_ENOSPC");
    if (pattern && *pattern) {
        char link[64], path[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t n = readlink(link, path, sizeof path - 1);
        if (n > 0) {
            path[n] = '\0';
            if (std::strstr(path, pattern)) {
                errno = ENOSPC;
                return -1;
            }
        }
    }
    return next(fd, buffer, size);
}
