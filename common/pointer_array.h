// The growable array of untyped pointers that other folders keep their
// record lists in (dimension-chain points, exported parameter objects).
//
// Owns the record Pointer_Array.  The array owns its item storage (and, when
// made by Pointer_Array_Create, the record); it never owns what the items
// point to, so clearing or destroying it frees no item.  Storage comes from
// the tagged allocator: an exhausted memory is reported by the results below
// and never stops the run.  Not safe for concurrent use.
#pragma once

struct Pointer_Array {
    void **items;   // NULL while capacity is 0
    int count;      // items in use, 0 .. capacity
    int capacity;   // slots in items; slots count .. capacity-1 hold NULL
};

// A new record with count 0 and room for capacity items (no storage for a
// capacity of 0 or below); NULL when an allocation fails (nothing kept).
Pointer_Array *Pointer_Array_Create(int capacity);
// Readies a caller's record: fields reset, storage for capacity items.
// 1 done; 0 when the allocation failed (the fields stay reset).
int Pointer_Array_Init(Pointer_Array *array, int capacity);
// Frees the storage: items NULL, count and capacity 0.
void Pointer_Array_Clear(Pointer_Array *array);
// Pointer_Array_Clear, then frees a record made by Pointer_Array_Create.
void Pointer_Array_Destroy(Pointer_Array *array);
// capacity < 1: storage freed, all fields 0, result 1.  Otherwise the
// storage gets exactly capacity slots (new ones NULL) and count is cut to it;
// 1, or 0 on an allocation failure with the array unchanged.
int Pointer_Array_Set_Capacity(Pointer_Array *array, int capacity);
int Pointer_Array_Count(const Pointer_Array *array);
int Pointer_Array_Capacity(const Pointer_Array *array);
// items[i] for 0 <= i < count, else NULL.
void *Pointer_Array_Get(const Pointer_Array *array, int i);
// Stores p at i (i >= 0) and returns the item that was there (NULL when i
// was at or beyond count); count becomes i + 1 when i >= count.  Beyond the
// capacity the storage first grows to max(capacity + 10, i + 1).  NULL and
// nothing stored for i < 0 or an allocation failure.
void *Pointer_Array_Set(Pointer_Array *array, int i, void *p);
// Inserts p at i, moving items i .. count-1 up by one; at or beyond count as
// Pointer_Array_Set (gap slots stay NULL).  p when stored, NULL for i < 0 or
// an allocation failure (the array then unchanged).
void *Pointer_Array_Insert(Pointer_Array *array, int i, void *p);
// Takes the item at i out (later items move down, the freed last slot
// becomes NULL) and returns it; NULL for an invalid i.
void *Pointer_Array_Remove(Pointer_Array *array, int i);
// Sorts the items with qsort when count >= 2: compare(a, b) gets two
// non-NULL items themselves; NULL items sort after all others.
void Pointer_Array_Sort(Pointer_Array *array, int (*compare)(const void *a, const void *b));
// The first item for which match(item, key) is not 0, *pos its position;
// none: NULL with *pos = count.  pos may be NULL.
void *Pointer_Array_Find(const Pointer_Array *array, const void *key, int (*match)(const void *item, const void *key),
                         int *pos);
// The first item for which callback(&item, &key) is 0 (both copies), *pos
// its position; none: NULL with *pos = count.
void *Pointer_Array_Search(const Pointer_Array *array, void *key,
                           int (*callback)(const void *item_address, const void *key_address), int *pos);
// Bisection in an array sorted ascending by the three-way callback (item
// against key, called as callback(&item, &key)): the item equal to the key
// with *pos its position, or NULL with *pos the insert position.
void *Pointer_Array_Sorted_Search(const Pointer_Array *array, void *key,
                                  int (*callback)(const void *item_address, const void *key_address), int *pos);
