// The text block: one free text of any length inside the framework's text
// files, whose other items are blank-separated numbers.  The block is the
// line "TXB<n>" with the text's byte length n, then the text in quoted
// chunks of at most 100 bytes (opened by 0xAE, closed by 0xAF and a line
// feed), a line break of the text stored as the byte 0x01.  Two helpers for
// optional heap texts belong here.
//
// Owns no state.
#pragma once

#include <cstdio>

enum {
    TEXT_BLOCK_CHUNK = 100,  // bytes of text per chunk
    // The longest text a block may declare: 100,000 chunks.  A longer
    // declared length is refused before anything is allocated for it.
    TEXT_BLOCK_MAX = 100000 * TEXT_BLOCK_CHUNK,
};

// Writes one block of the text (NULL as the empty text) at the stream's
// position.  A text cannot hold the byte 0xAF (it would close its chunk):
// such bytes are left out, and n counts what is written.  The byte 0x01 of
// a text reads back as a line break.  Nothing for a NULL stream.
void Write_Text_Block(FILE *stream, const char *text);

// Reads one block from the stream's position and returns the text on the
// heap (the caller frees it with Free_Text), or NULL.  NULL without a
// block (the next non-blank character is no 'T', it is consumed), for a
// header that cannot be read, for n of 0 and below (the empty text) and for
// a damaged block: n above TEXT_BLOCK_MAX, a chunk longer than 100 bytes,
// an empty chunk, a chunk holding a NUL byte, a chunk cut by the end of the file, chunks that hold more
// or fewer bytes than n.  *damaged (when given) is set to 1 for a damaged
// block, else to 0.
char *Read_Text_Block(FILE *stream, int *damaged = nullptr);
// As Read_Text_Block for a file whose writer always writes a block at this
// place (the framework's blocks write "TXB0" for an empty text): no block
// (the next non-blank character, consumed, is no 'T') and a header that
// cannot be read or holds a negative n are damage as well.
char *Read_Written_Text_Block(FILE *stream, int *damaged);

// strlen + 1 (the bytes of a copy); 0 for NULL.
int Text_Size(const char *text);
// Frees a text of Read_Text_Block; NULL is ignored.
void Free_Text(char *text);
