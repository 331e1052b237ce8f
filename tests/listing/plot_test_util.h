// The fixture of the listing graphics tests: a fresh Plot_State, a scratch
// listing stream and a way to open a graphic block on it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "listing/plot_state.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/listing/listing_test_util.h"

namespace listing_test {

// The numbers of the item lines, one vector per line (opcode first); with an
// opcode only the lines that begin with " <opcode> ", without the opcode.
inline std::vector<std::vector<double>> Item_Numbers(const std::string &text, int opcode = -1)
{
    std::vector<std::vector<double>> items;
    std::istringstream lines(text);
    std::string line;
    const std::string head = " " + std::to_string(opcode) + " ";
    while (std::getline(lines, line)) {
        if (opcode >= 0 && line.compare(0, head.size(), head) != 0)
            continue;
        std::istringstream fields(opcode >= 0 ? line.substr(head.size()) : line);
        std::vector<double> values;
        double v;
        while (fields >> v)
            values.push_back(v);
        items.push_back(values);
    }
    return items;
}

// The texts of the items (between 0xAE and 0xAF) in their order, each
// followed by "|".
inline std::string Item_Texts(const std::string &items)
{
    std::string texts;
    for (size_t p = items.find('«'); p != std::string::npos; p = items.find('«', p + 1))
        texts += items.substr(p + 1, items.find('»', p) - p - 1) + "|";
    return texts;
}

class Graphics : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *library : {"listing", "platform"})
            Reset_Library(library);
    }
    // The state forgets the scratch streams before they are closed.
    void TearDown() override { Reset_Library("listing"); }

    // A block over 0..10 x 0..10 with the given scales and rotation; its
    // head is taken, so that Take() returns the items alone.
    void Open(double x_scale = 1.0, double y_scale = 1.0, double rotation = 0.0)
    {
        Begin_Listing_Graphic(out.f, 0, 0, 10, 10, x_scale, y_scale, rotation, nullptr);
        out.Take();
    }
    std::string Take() { return out.Take(); }

    Temp_Stream out;
};

}  // namespace listing_test
