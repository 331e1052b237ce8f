// A pool of collective member arrays for one generation run: the generator
// takes the member array of each kept collective from chunks of a pool
// instead of one allocation per collective.  A pooled array lives as long as
// its collective, also after the run and after the collective moved to a
// check of the user's: a chunk goes when its pool is closed and the last of
// its arrays is released.  Free_Collective_Members (checks/check_list.h)
// tells pooled arrays from allocated ones, so no caller frees members itself.
//
// Owns the chunks and the index of their addresses (module state).
#pragma once

#include <cstddef>

struct Collective_Member;
struct Member_Pool;

// A new, empty pool, or NULL when it cannot be allocated.
Member_Pool *Open_Member_Pool();
// count (> 0) members, uninitialised, from the pool's current chunk or a
// new one; NULL when a chunk cannot be allocated.
Collective_Member *Take_Pool_Members(Member_Pool *pool, size_t count);
// The run is done with the pool: no more arrays are taken; every chunk of
// it without a live array goes now, the others with their last array.
// NULL is allowed.
void Close_Member_Pool(Member_Pool *pool);
// 1 when members is an array of a pool (it is released: its chunk goes when
// it was the last and the pool is closed), 0 when it is none (the caller
// frees it).  NULL: 0.
int Release_Pool_Members(const Collective_Member *members);
// The chunks alive (tests).
int Live_Member_Chunks();
