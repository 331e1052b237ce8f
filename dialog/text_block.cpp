// The text block format (see text_block.h).  The reader trusts nothing of
// the file: the declared length is bounded before it sizes the text, and
// every chunk is read into a buffer of its own size, one byte beyond the
// longest chunk a writer makes, so that an overlong chunk is seen and
// refused rather than cut or written past.
#include "dialog/text_block.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int CHUNK_OPEN = 0xAE;
const int CHUNK_CLOSE = 0xAF;
const char STORED_BREAK = '\x01';

// One chunk into buffer (TEXT_BLOCK_CHUNK + 2 bytes).  Returns its length
// 1..100, 0 when there is no chunk (another character, consumed, or the end
// of the file), -1 when the chunk is damaged (empty, longer than 100 bytes,
// holding a NUL byte or not closed before the end of the file).
int Read_Chunk(FILE *stream, char (&buffer)[TEXT_BLOCK_CHUNK + 2])
{
    int c;
    do
        c = std::fgetc(stream);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != CHUNK_OPEN)
        return 0;
    int n = 0;
    while ((c = std::fgetc(stream)) != EOF && c != CHUNK_CLOSE) {
        // A NUL would end the text inside its own block: damage, not text.
        if (n > TEXT_BLOCK_CHUNK || c == '\0')
            return -1;
        buffer[n++] = static_cast<char>(c);
    }
    if (c == EOF || n == 0 || n > TEXT_BLOCK_CHUNK)
        return -1;
    buffer[n] = '\0';
    return n;
}

}  // namespace

void Write_Text_Block(FILE *stream, const char *text)
{
    if (!stream)
        return;
    std::string clean;
    for (const char *p = text ? text : ""; *p; ++p)
        if (static_cast<unsigned char>(*p) != CHUNK_CLOSE)
            clean += *p == '\n' ? STORED_BREAK : *p;
    std::fprintf(stream, "TXB%d\n", static_cast<int>(clean.size()));
    for (size_t at = 0; at < clean.size(); at += TEXT_BLOCK_CHUNK) {
        const std::string chunk = clean.substr(at, TEXT_BLOCK_CHUNK);
        std::fprintf(stream, "%c%s%c\n", CHUNK_OPEN, chunk.c_str(), CHUNK_CLOSE);
    }
}

namespace {

// Read_Text_Block; with required, no block and a header that cannot be
// read are damage too.
char *Read_Block(FILE *stream, int *damaged, bool required)
{
    int scratch;
    int &refused = damaged ? *damaged : scratch;
    refused = 0;
    if (!stream)
        return nullptr;
    int c;
    do
        c = std::fgetc(stream);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != 'T') {
        refused = required;
        return nullptr;
    }
    // Read wide, so that a length beyond int is seen as too long rather
    // than wrapped into a plausible one.
    long declared = 0;
    if (std::fscanf(stream, "XB%ld", &declared) != 1 || declared < 0) {
        refused = required;
        return nullptr;
    }
    if (declared == 0)
        return nullptr;  // the empty text
    if (declared > TEXT_BLOCK_MAX) {
        refused = 1;
        return nullptr;
    }
    const int n = static_cast<int>(declared);
    char *text = static_cast<char *>(std::malloc(static_cast<size_t>(n) + 1));
    if (!text)
        return nullptr;
    int have = 0;
    char chunk[TEXT_BLOCK_CHUNK + 2];
    while (have < n) {
        const int length = Read_Chunk(stream, chunk);
        if (length <= 0 || length > n - have) {
            std::free(text);
            refused = 1;
            return nullptr;
        }
        for (int i = 0; i < length; ++i)
            text[have + i] = chunk[i] == STORED_BREAK ? '\n' : chunk[i];
        have += length;
    }
    text[have] = '\0';
    return text;
}

}  // namespace

char *Read_Text_Block(FILE *stream, int *damaged) { return Read_Block(stream, damaged, false); }

char *Read_Written_Text_Block(FILE *stream, int *damaged) { return Read_Block(stream, damaged, true); }

int Text_Size(const char *text) { return text ? static_cast<int>(std::strlen(text)) + 1 : 0; }

void Free_Text(char *text) { std::free(text); }
