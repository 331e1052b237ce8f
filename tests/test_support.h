// Small helpers shared by every test program: fresh scratch folders, whole
// files as bytes, and the paths of the source tree's test data.
#pragma once

#include <string>

namespace test_support {

// The folder tests/data of the source tree.
std::string Data_Dir();

// The data/ folder of the installation in the source tree.
std::string Install_Dir();

// A new, empty folder below the build tree, unique for this process and call.
std::string Scratch_Dir(const std::string &name);

// Whole file as bytes; empty when it cannot be read.
std::string Read_Bytes(const std::string &path);

// Writes the bytes, replacing the file; false when it cannot be written.
bool Write_Bytes(const std::string &path, const std::string &bytes);

}  // namespace test_support
