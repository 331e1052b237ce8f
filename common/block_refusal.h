// A block of a model file that its reader refused, and the text kept of it.
//
// The readers of the blocks that a host keeps in its model file (the load
// structure's "EINWIRK-..." blocks, the design checks' "NACHWEISE-..."
// blocks, the wall's "#WINDSHEET" block) read into a fresh record and take
// it over only when the block is whole and every value lies in its range.
// A damaged block changes nothing: the record in force stays, and the
// reader hands its caller a Block_Refusal, the reason and the file's line,
// which the host shows in one box (Block_Refusal_Lines gives its lines).
// The refused block's text is kept as it was read (Kept_Block) and its
// writer writes it back unchanged at the next save for as long as the
// record in force is still the one the refusal left, so that a save never
// drops what the file held; once the record is edited, the save writes the
// record.
//
// No module state: each reader keeps its own Kept_Block.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct Block_Refusal {
    int refused = 0;      // 1: the block was refused
    int line = 0;         // line of the file (from 1) where the damage lies; 0 unknown
    std::string block;    // the block's keyword ("NACHWEISE-2003")
    std::string reason;   // what is wrong ("Zahl fehlt oder ist nicht lesbar: Zeile des Nachweises")
};

struct Kept_Block {
    std::string text;      // the refused block as read, its keyword line first; empty: none kept
    std::string snapshot;  // what the writer wrote of the record in force at the refusal
};

// The first damage a reader meets: where it lies and what it is.  Fail
// returns false, so that a reader can end with "return d.Fail(...)".
struct Block_Damage {
    explicit Block_Damage(FILE *f) : file(f) {}
    FILE *file;
    long at = -1;  // offset of the stream when the damage was found; -1 none
    std::string reason;

    bool Fail(const std::string &why);
    bool Found() const { return at >= 0; }
};

// Fills the refusal (the reason, the line of the damage) and the kept
// block (the text from the line at keyword_at on, or none for -1; the
// snapshot the writer's bytes of the record in force).
void Refuse_Block(const Block_Damage &damage, const char *keyword, long keyword_at, const std::string &snapshot,
                  Block_Refusal *refusal, Kept_Block *kept);

// The text every box of a refusal ends with.
extern const char BLOCK_KEPT_NOTE[];

// The lines of a box (or of the test host's output) for one refusal:
// "NACHWEISE-2003 abgelehnt (Zeile 12): <reason>", then BLOCK_KEPT_NOTE.
// Nothing for a block that was not refused.
std::vector<std::string> Block_Refusal_Lines(const Block_Refusal &refusal);

// One box (title "Datenfehler") with the lines of every refused block of
// the list, for a host that has read its model file: nothing when none was
// refused.  The number of refused blocks.
int Show_Block_Refusals(const std::vector<Block_Refusal> &refusals);

// The line (from 1) of the byte at offset of the file, counted from its
// start; the stream's position is put back.  0 when the file cannot be read
// again from its start.
int Stream_Line_At(FILE *file, long offset);

// The bytes [begin, end) of the file; the stream's position is put back.
// end < 0: to the end of the file.
std::string Stream_Bytes(FILE *file, long begin, long end);

// The offset of the start of the line on which offset lies.
long Stream_Line_Start(FILE *file, long offset);

// The offset of the next line, from the line after the one holding from,
// that starts with a block keyword: a word of capitals, digits, '_' and '-'
// holding a '-' ("EINWIRK-ARGS", "NACHWEISE-STATE"), or '#' followed by
// capitals ("#KBF_HEADER", "#WINDSHEET").  -1 when none follows (the block
// runs to the end of the file).  The stream's position is put back.
long Next_Block_Keyword_Line(FILE *file, long from);

// The refused block's text for a Kept_Block: from the start of the line at
// keyword_offset up to the next block keyword line (or the end of the
// file), without the one blank line the next block's writer puts before
// its keyword.  The stream's position is put back.
std::string Refused_Block_Text(FILE *file, long keyword_offset);

// What a writer writes for a block whose bytes are record_bytes (its own
// text of the record in force, with the writer's leading line end): the
// kept text (after the same leading line end) while record_bytes are still
// the snapshot; otherwise record_bytes, and the kept text is dropped.
std::string Block_Or_Kept(Kept_Block *kept, const std::string &record_bytes);

// Runs write on a memory stream and returns what it wrote; false in *ok
// (when given) when the stream could not be made or showed an error.
template <class Write>
std::string Bytes_Written_By(Write write, bool *ok = nullptr)
{
    char *data = nullptr;
    size_t size = 0;
    FILE *memory = open_memstream(&data, &size);
    if (!memory) {
        if (ok)
            *ok = false;
        return std::string();
    }
    write(memory);
    const bool fine = std::fflush(memory) == 0 && !std::ferror(memory);
    std::fclose(memory);
    std::string bytes(data ? data : "", data ? size : 0);
    std::free(data);
    if (ok)
        *ok = fine;
    return bytes;
}
