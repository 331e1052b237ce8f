// Test helpers of the group bodies: the text a writer makes of a group and
// a group read from a text, both through a temporary stream.
#pragma once

#include <cstdio>
#include <string>

namespace body_text {

// The stream's whole text after write(stream) ran.
template <typename Write>
std::string Written(Write write)
{
    FILE *f = std::tmpfile();
    write(f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// read(stream) on a stream holding text; its result.
template <typename Read>
int Read_Text(const std::string &text, Read read)
{
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const int r = read(f);
    std::fclose(f);
    return r;
}

}  // namespace body_text
