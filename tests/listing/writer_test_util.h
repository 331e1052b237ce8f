// The fixture of the listing-writer library tests: every module state of
// the library (layout, paragraph writer, graphics, value lines, tables,
// registers, combination texts) at its start before and after each test,
// and a scratch listing stream.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "listing/combination_table.h"
#include "listing/layout_state.h"
#include "listing/page_head.h"
#include "listing/paragraph.h"
#include "listing/plot_state.h"
#include "listing/registers.h"
#include "listing/table_writer.h"
#include "listing/value_lines.h"
#include "platform/module_reset.h"
#include "tests/listing/listing_test_util.h"

namespace listing_test {

// One paragraph block of the default attributes in the font around one
// text line.
inline std::string Paragraph_Block(int font, const std::string &line)
{
    return "\n#SHOWPARA\n0x0\n" + std::to_string(font) + "\n-1\n " + line + "\n#END_OF_TEXT\n0x0\n-1\n";
}

// The listing library's modules, each by the reset it registered.
inline void Reset_Writer_Library() { Reset_Library("listing"); }

class Writer_Test : public ::testing::Test {
protected:
    void SetUp() override { Reset_Writer_Library(); }
    void TearDown() override { Reset_Writer_Library(); }
    Temp_Stream out;
};

}  // namespace listing_test
