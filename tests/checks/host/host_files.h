// The test host's file helpers: a file's bytes whole, and bytes written
// whole.  Both parts of the host use them (test_host.cpp, host_dialogs.cpp).
#pragma once

#include <cstdio>
#include <string>

namespace host_files {

// The file's bytes; "" when it cannot be read.
inline std::string Read_File(const std::string &path)
{
    std::string bytes;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

// true when every byte reached the file and it closed without error.
inline bool Write_File(const std::string &path, const std::string &bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && whole;
}

}  // namespace host_files
