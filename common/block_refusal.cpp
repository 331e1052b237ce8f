// Refused blocks and their kept text (common/block_refusal.h).
#include "common/block_refusal.h"

#include "platform/gui_library.h"

namespace {

bool Is_Capital(int c) { return (c >= 'A' && c <= 'Z'); }

// The line starting at the stream's position starts with a block keyword;
// reads that line's first word.
bool Keyword_Word(FILE *file)
{
    std::string word;
    int c = std::fgetc(file);
    if (c == '#') {
        const int next = std::fgetc(file);
        return Is_Capital(next);
    }
    while (c != EOF && (Is_Capital(c) || (c >= '0' && c <= '9') || c == '_' || c == '-') && word.size() < 64) {
        word.push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    const bool ends = c == EOF || c == ' ' || c == '\n' || c == '\r' || c == '\t';
    return ends && !word.empty() && Is_Capital(word[0]) && word.find('-') != std::string::npos;
}

}  // namespace

bool Block_Damage::Fail(const std::string &why)
{
    if (at < 0) {
        at = std::ftell(file);
        reason = why;
    }
    return false;
}

void Refuse_Block(const Block_Damage &damage, const char *keyword, long keyword_at, const std::string &snapshot,
                  Block_Refusal *refusal, Kept_Block *kept)
{
    refusal->refused = 1;
    refusal->block = keyword;
    refusal->reason = damage.reason.empty() ? "beschädigt" : damage.reason;
    refusal->line = damage.at >= 0 ? Stream_Line_At(damage.file, damage.at) : 0;
    kept->text = keyword_at >= 0 ? Refused_Block_Text(damage.file, keyword_at) : std::string();
    kept->snapshot = snapshot;
}

const char BLOCK_KEPT_NOTE[] = "Der Block bleibt unverändert und wird beim nächsten Speichern so zurückgeschrieben.";

std::vector<std::string> Block_Refusal_Lines(const Block_Refusal &refusal)
{
    std::vector<std::string> lines;
    if (!refusal.refused)
        return lines;
    std::string head = refusal.block + " abgelehnt";
    if (refusal.line > 0)
        head += " (Zeile " + std::to_string(refusal.line) + ")";
    lines.push_back(head + ": " + refusal.reason);
    lines.push_back(BLOCK_KEPT_NOTE);
    return lines;
}

int Show_Block_Refusals(const std::vector<Block_Refusal> &refusals)
{
    int refused = 0;
    for (const Block_Refusal &r : refusals)
        refused += r.refused ? 1 : 0;
    if (refused == 0)
        return 0;
    Init_Message();
    Set_Message_Title("Datenfehler");
    for (const Block_Refusal &r : refusals)
        for (const std::string &line : Block_Refusal_Lines(r))
            if (line != BLOCK_KEPT_NOTE)
                Fill_Message(line.c_str());
    Fill_Message(BLOCK_KEPT_NOTE);
    Draw_Message();
    return refused;
}

int Stream_Line_At(FILE *file, long offset)
{
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return 0;
    int line = 1;
    for (long i = 0; i < offset; ++i) {
        const int c = std::fgetc(file);
        if (c == EOF)
            break;
        line += c == '\n';
    }
    std::clearerr(file);
    std::fseek(file, at, SEEK_SET);
    return line;
}

std::string Stream_Bytes(FILE *file, long begin, long end)
{
    std::string bytes;
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, begin, SEEK_SET) != 0)
        return bytes;
    for (long i = begin; end < 0 || i < end; ++i) {
        const int c = std::fgetc(file);
        if (c == EOF)
            break;
        bytes.push_back(static_cast<char>(c));
    }
    std::clearerr(file);
    std::fseek(file, at, SEEK_SET);
    return bytes;
}

long Stream_Line_Start(FILE *file, long offset)
{
    const long at = std::ftell(file);
    long start = 0;
    if (at < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return offset;
    for (long i = 0; i < offset; ++i) {
        const int c = std::fgetc(file);
        if (c == EOF)
            break;
        if (c == '\n')
            start = i + 1;
    }
    std::clearerr(file);
    std::fseek(file, at, SEEK_SET);
    return start;
}

long Next_Block_Keyword_Line(FILE *file, long from)
{
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, from, SEEK_SET) != 0)
        return -1;
    long found = -1;
    int c;
    // To the end of the line holding from, then line by line.
    while ((c = std::fgetc(file)) != EOF && c != '\n') {}
    while (c != EOF) {
        const long line = std::ftell(file);
        if (Keyword_Word(file)) {
            found = line;
            break;
        }
        std::fseek(file, line, SEEK_SET);
        while ((c = std::fgetc(file)) != EOF && c != '\n') {}
    }
    std::clearerr(file);
    std::fseek(file, at, SEEK_SET);
    return found;
}

std::string Refused_Block_Text(FILE *file, long keyword_offset)
{
    const long begin = Stream_Line_Start(file, keyword_offset);
    const long end = Next_Block_Keyword_Line(file, begin);
    std::string text = Stream_Bytes(file, begin, end);
    if (end >= 0 && text.size() >= 2 && text[text.size() - 1] == '\n' && text[text.size() - 2] == '\n')
        text.pop_back();
    return text;
}

std::string Block_Or_Kept(Kept_Block *kept, const std::string &record_bytes)
{
    if (!kept || kept->text.empty())
        return record_bytes;
    if (record_bytes != kept->snapshot) {
        *kept = Kept_Block{};
        return record_bytes;
    }
    // The writer's own leading line end, then the block as it was read.
    const size_t lead = record_bytes.find_first_not_of('\n');
    return record_bytes.substr(0, lead == std::string::npos ? 0 : lead) + kept->text;
}
