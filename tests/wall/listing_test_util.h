// Shared set-up of the wall-listing tests: a scratch job folder with the
// job's file names, the installation's annex files, and every module the
// listing and the calculation touch put back to its start state.
#pragma once

#include <cstdio>
#include <string>

namespace listing_test {

// Environment, base path and job names (W, process 1: "_01.RBL", "_01.ERR")
// for a fresh scratch folder; returns the folder (with a trailing '/').
std::string Set_Up_Job(const std::string &name);
// Every module back to its start state.
void Reset_Modules();
// The bytes written to a temporary stream by write(stream).
template <typename F>
std::string Written(F write)
{
    FILE *f = std::tmpfile();
    if (f == nullptr)
        return "<no temporary file>";
    write(f);
    std::rewind(f);
    std::string bytes;
    for (int c; (c = std::fgetc(f)) != EOF;)
        bytes += static_cast<char>(c);
    std::fclose(f);
    return bytes;
}
// Number of times needle occurs in hay.
int Count(const std::string &hay, const std::string &needle);

}  // namespace listing_test
