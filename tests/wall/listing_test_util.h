// Shared set-up of the wall-listing tests: a scratch job folder with the
// job's file names, the installation's annex files, and every module the
// listing and the calculation touch put back to its start state.
#pragma once

#include <cstdio>
#include <string>

#include "tests/test_support.h"

namespace listing_test {

using test_support::Written_Bytes;

// The bytes written to a temporary stream by write(stream).
template <typename F>
std::string Written(F write)
{
    return Written_Bytes(write);
}

// Environment, base path and job names (W, process 1: "_01.RBL", "_01.ERR")
// for a fresh scratch folder; returns the folder (with a trailing '/').
std::string Set_Up_Job(const std::string &name);
// Every module back to its start state.
void Reset_Modules();
// Number of times needle occurs in hay.
int Count(const std::string &hay, const std::string &needle);

}  // namespace listing_test
