// Small helpers of the listing tests: a scratch stream and its bytes.
#pragma once

#include <cstdio>
#include <string>

namespace listing_test {

// Everything written to the stream so far; the stream position is kept.
inline std::string Stream_Bytes(FILE *f)
{
    std::fflush(f);
    const long here = std::ftell(f);
    std::rewind(f);
    std::string bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes += static_cast<char>(c);
    std::fseek(f, here, SEEK_SET);
    return bytes;
}

// A temporary stream that closes itself.
struct Temp_Stream {
    FILE *f = std::tmpfile();
    ~Temp_Stream()
    {
        if (f)
            std::fclose(f);
    }
    std::string Bytes() const { return Stream_Bytes(f); }
    // Bytes written since the last call of Take.
    std::string Take()
    {
        const std::string all = Bytes();
        const std::string fresh = all.substr(taken);
        taken = all.size();
        return fresh;
    }
    size_t taken = 0;
};

}  // namespace listing_test
