// Pointer_Array: storage growth and the list operations (see pointer_array.h).
#include "common/pointer_array.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

#include "common/memory.h"

namespace {

const char *const MODULE = "ptrarr";

// The caller's comparator while a sort runs (qsort passes no context).
int (*sort_compare)(const void *, const void *) = nullptr;

// Resizes the storage to exactly capacity slots, NULL-filling new ones.
bool Resize_Storage(Pointer_Array *array, int capacity)
{
    assert(capacity > 0);
    void **items = static_cast<void **>(
        Tagged_Realloc(__FILE__, __LINE__, MODULE, array->items, sizeof(void *) * static_cast<size_t>(capacity)));
    if (!items)
        return false;
    for (int i = array->capacity; i < capacity; ++i)
        items[i] = nullptr;
    array->items = items;
    array->capacity = capacity;
    if (array->count > capacity)
        array->count = capacity;
    return true;
}

// Makes position `needed` a slot, growing by the growth step.
bool Reserve_Slot(Pointer_Array *array, int needed)
{
    if (needed < array->capacity)
        return true;
    int grown = array->capacity + 10;
    return Resize_Storage(array, grown > needed + 1 ? grown : needed + 1);
}

int Compare_Items(const void *a, const void *b)
{
    const void *left = *static_cast<void *const *>(a);
    const void *right = *static_cast<void *const *>(b);
    if (left && right)
        return sort_compare(left, right);
    if (!left)
        return right ? 1 : 0;
    return -1;
}

}  // namespace

Pointer_Array *Pointer_Array_Create(int capacity)
{
    Pointer_Array *array = static_cast<Pointer_Array *>(Tagged_Malloc(__FILE__, __LINE__, MODULE, sizeof *array));
    if (!array)
        return nullptr;
    if (!Pointer_Array_Init(array, capacity)) {
        Tagged_Free(__FILE__, __LINE__, MODULE, array);
        return nullptr;
    }
    return array;
}

int Pointer_Array_Init(Pointer_Array *array, int capacity)
{
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
    if (capacity <= 0)
        return 1;
    return Resize_Storage(array, capacity) ? 1 : 0;
}

void Pointer_Array_Clear(Pointer_Array *array)
{
    if (!array)
        return;
    Tagged_Free(__FILE__, __LINE__, MODULE, array->items);
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
}

void Pointer_Array_Destroy(Pointer_Array *array)
{
    if (!array)
        return;
    Pointer_Array_Clear(array);
    Tagged_Free(__FILE__, __LINE__, MODULE, array);
}

int Pointer_Array_Set_Capacity(Pointer_Array *array, int capacity)
{
    if (capacity < 1) {
        Pointer_Array_Clear(array);
        return 1;
    }
    return Resize_Storage(array, capacity) ? 1 : 0;
}

int Pointer_Array_Count(const Pointer_Array *array) { return array->count; }

int Pointer_Array_Capacity(const Pointer_Array *array) { return array->capacity; }

void *Pointer_Array_Get(const Pointer_Array *array, int i)
{
    assert(array->count >= 0 && array->count <= array->capacity);
    if (i < 0 || i >= array->count)
        return nullptr;
    return array->items[i];
}

void *Pointer_Array_Set(Pointer_Array *array, int i, void *p)
{
    assert(array->count >= 0 && array->count <= array->capacity);
    if (i < 0 || !Reserve_Slot(array, i))
        return nullptr;
    void *old = i < array->count ? array->items[i] : nullptr;
    array->items[i] = p;
    if (i >= array->count)
        array->count = i + 1;
    return old;
}

void *Pointer_Array_Insert(Pointer_Array *array, int i, void *p)
{
    if (i < 0)
        return nullptr;
    if (i >= array->count) {
        if (!Reserve_Slot(array, i))
            return nullptr;
        Pointer_Array_Set(array, i, p);
        return p;
    }
    if (!Reserve_Slot(array, array->count))
        return nullptr;
    std::memmove(array->items + i + 1, array->items + i, sizeof(void *) * static_cast<size_t>(array->count - i));
    array->items[i] = p;
    ++array->count;
    return p;
}

void *Pointer_Array_Remove(Pointer_Array *array, int i)
{
    if (i < 0 || i >= array->count)
        return nullptr;
    void *item = array->items[i];
    std::memmove(array->items + i, array->items + i + 1, sizeof(void *) * static_cast<size_t>(array->count - i - 1));
    --array->count;
    array->items[array->count] = nullptr;
    return item;
}

void Pointer_Array_Sort(Pointer_Array *array, int (*compare)(const void *, const void *))
{
    if (array->count < 2)
        return;
    sort_compare = compare;
    std::qsort(array->items, static_cast<size_t>(array->count), sizeof(void *), Compare_Items);
    sort_compare = nullptr;
}

void *Pointer_Array_Find(const Pointer_Array *array, const void *key, int (*match)(const void *, const void *),
                         int *pos)
{
    for (int i = 0; i < array->count; ++i)
        if (match(array->items[i], key)) {
            if (pos)
                *pos = i;
            return array->items[i];
        }
    if (pos)
        *pos = array->count;
    return nullptr;
}

void *Pointer_Array_Search(const Pointer_Array *array, void *key, int (*callback)(const void *, const void *), int *pos)
{
    for (int i = 0; i < array->count; ++i) {
        void *item = array->items[i];
        if (callback(&item, &key) == 0) {
            if (pos)
                *pos = i;
            return array->items[i];
        }
    }
    if (pos)
        *pos = array->count;
    return nullptr;
}

void *Pointer_Array_Sorted_Search(const Pointer_Array *array, void *key, int (*callback)(const void *, const void *),
                                  int *pos)
{
    int where = 0;
    void *found = nullptr;
    auto probe = [&](int i) {
        void *item = array->items[i];
        return callback(&item, &key);
    };
    if (array->count >= 1) {
        int last = array->count - 1;
        int r = probe(last);
        if (r == 0) {
            where = last;
            found = array->items[last];
        } else if (r < 0) {
            where = array->count;
        } else if ((r = probe(0)) >= 0) {
            where = 0;
            found = r == 0 ? array->items[0] : nullptr;
        } else {
            int lo = 0, hi = array->count;
            bool hit = false;
            do {
                int mid = (lo + hi) / 2;
                r = probe(mid);
                if (r == 0) {
                    where = mid;
                    found = array->items[mid];
                    hit = true;
                    break;
                }
                if (r > 0) {
                    hi = mid;
                    if (mid <= lo)
                        break;
                } else {
                    lo = mid + 1;
                }
            } while (lo < hi);
            if (!hit)
                where = lo;
        }
    }
    if (pos)
        *pos = where;
    return found;
}
