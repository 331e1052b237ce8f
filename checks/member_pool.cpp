// The pool of collective member arrays (checks/member_pool.h).
#include "checks/member_pool.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <new>

#include "checks/check_list.h"

namespace {

// Members per chunk: 64 KiB, so that the bytes the generator counts per
// collective (its members) and the bytes held differ by less than a chunk.
const size_t CHUNK_MEMBERS = 65536 / sizeof(Collective_Member);

struct Chunk {
    Member_Pool *pool;  // NULL once the pool is closed
    size_t capacity, used, live;
    Collective_Member *Items() { return reinterpret_cast<Collective_Member *>(this + 1); }
};
static_assert(sizeof(Chunk) % alignof(Collective_Member) == 0, "members follow the chunk's head aligned");

// Every chunk alive by the address of its first member (as a number: the
// addresses of different blocks are compared).
std::map<uintptr_t, Chunk *> &Chunks()
{
    static std::map<uintptr_t, Chunk *> chunks;
    return chunks;
}

uintptr_t Address(const Collective_Member *members) { return reinterpret_cast<uintptr_t>(members); }

void Free_Chunk(Chunk *chunk)
{
    Chunks().erase(Address(chunk->Items()));
    std::free(chunk);
}

}  // namespace

struct Member_Pool {
    Chunk *current = nullptr;
};

Member_Pool *Open_Member_Pool() { return new (std::nothrow) Member_Pool; }

Collective_Member *Take_Pool_Members(Member_Pool *pool, size_t count)
{
    if (!pool || count == 0)
        return nullptr;
    Chunk *chunk = pool->current;
    if (!chunk || chunk->capacity - chunk->used < count) {
        size_t capacity = count > CHUNK_MEMBERS ? count : CHUNK_MEMBERS;
        void *block = std::malloc(sizeof(Chunk) + capacity * sizeof(Collective_Member));
        if (!block)
            return nullptr;
        chunk = new (block) Chunk{pool, capacity, 0, 0};
        try {
            Chunks()[Address(chunk->Items())] = chunk;
        } catch (const std::bad_alloc &) {
            std::free(block);
            return nullptr;
        }
        if (pool->current && pool->current->live == 0)
            Free_Chunk(pool->current);  // every array of it was released already
        else if (pool->current)
            pool->current->pool = nullptr;  // it goes with its last array
        pool->current = chunk;
    }
    Collective_Member *members = chunk->Items() + chunk->used;
    chunk->used += count;
    chunk->live++;
    return members;
}

void Close_Member_Pool(Member_Pool *pool)
{
    if (!pool)
        return;
    if (Chunk *chunk = pool->current) {
        if (chunk->live == 0)
            Free_Chunk(chunk);
        else
            chunk->pool = nullptr;
    }
    delete pool;
}

int Release_Pool_Members(const Collective_Member *members)
{
    if (!members)
        return 0;
    std::map<uintptr_t, Chunk *> &chunks = Chunks();
    auto after = chunks.upper_bound(Address(members));
    if (after == chunks.begin())
        return 0;
    Chunk *chunk = std::prev(after)->second;
    if (Address(members) >= Address(chunk->Items()) + chunk->capacity * sizeof(Collective_Member))
        return 0;
    if (--chunk->live == 0 && !chunk->pool)
        Free_Chunk(chunk);
    return 1;
}

int Live_Member_Chunks() { return static_cast<int>(Chunks().size()); }
