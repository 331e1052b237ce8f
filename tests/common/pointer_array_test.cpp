// The pointer array: growth steps, insert and remove at the ends, the sort
// with NULL items, the three searches, and that it never owns its items
// (the items here live on the stack; the sanitizer build catches any free).
#include <gtest/gtest.h>

#include <cstring>

#include "common/memory.h"
#include "common/pointer_array.h"

namespace {

struct Array_Fixture : ::testing::Test {
    Pointer_Array a{};
    void SetUp() override { ASSERT_EQ(Pointer_Array_Init(&a, 0), 1); }
    void TearDown() override
    {
        Pointer_Array_Clear(&a);
        Fail_Allocations_After(-1);
    }
};

int Compare_Text(const void *x, const void *y)
{
    return std::strcmp(static_cast<const char *>(x), static_cast<const char *>(y));
}

// Three-way callback for the searches: items and key are ints behind pointers.
int Compare_Int_Addresses(const void *item_address, const void *key_address)
{
    int item = **static_cast<int *const *>(item_address);
    int key = **static_cast<int *const *>(key_address);
    return item < key ? -1 : item > key ? 1 : 0;
}

TEST_F(Array_Fixture, SetBeyondCapacityGrowsByStepOrToPosition)
{
    int x = 1;
    // Capacity 0, position 25: max(0 + 10, 26) = 26.
    EXPECT_EQ(Pointer_Array_Set(&a, 25, &x), nullptr);
    EXPECT_EQ(Pointer_Array_Capacity(&a), 26);
    EXPECT_EQ(Pointer_Array_Count(&a), 26);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(Pointer_Array_Get(&a, i), nullptr) << i;
    EXPECT_EQ(Pointer_Array_Get(&a, 25), &x);
    EXPECT_EQ(Pointer_Array_Get(&a, 26), nullptr);
    EXPECT_EQ(Pointer_Array_Get(&a, -1), nullptr);

    // Capacity 8, position 8: max(8 + 10, 9) = 18.
    ASSERT_EQ(Pointer_Array_Set_Capacity(&a, 8), 1);
    EXPECT_EQ(Pointer_Array_Count(&a), 8);
    EXPECT_EQ(Pointer_Array_Set(&a, 8, &x), nullptr);
    EXPECT_EQ(Pointer_Array_Capacity(&a), 18);
    // Replacing hands back the old item.
    int y = 2;
    EXPECT_EQ(Pointer_Array_Set(&a, 8, &y), &x);
    EXPECT_EQ(Pointer_Array_Set(&a, -1, &y), nullptr);
}

TEST_F(Array_Fixture, InsertAndRemove)
{
    int A = 1, B = 2, p = 3;
    EXPECT_EQ(Pointer_Array_Insert(&a, 0, &A), &A);  // at count: append
    EXPECT_EQ(Pointer_Array_Insert(&a, 1, &B), &B);
    EXPECT_EQ(Pointer_Array_Insert(&a, 0, &p), &p);  // [p, A, B]
    ASSERT_EQ(Pointer_Array_Count(&a), 3);
    EXPECT_EQ(Pointer_Array_Get(&a, 0), &p);
    EXPECT_EQ(Pointer_Array_Get(&a, 1), &A);
    EXPECT_EQ(Pointer_Array_Get(&a, 2), &B);
    EXPECT_EQ(Pointer_Array_Insert(&a, -1, &p), nullptr);

    EXPECT_EQ(Pointer_Array_Remove(&a, 2), &B);  // the last: its slot is NULL
    EXPECT_EQ(Pointer_Array_Count(&a), 2);
    EXPECT_EQ(a.items[2], nullptr);
    EXPECT_EQ(Pointer_Array_Remove(&a, 0), &p);
    EXPECT_EQ(Pointer_Array_Get(&a, 0), &A);
    EXPECT_EQ(a.items[1], nullptr);
    EXPECT_EQ(Pointer_Array_Remove(&a, 1), nullptr);
    EXPECT_EQ(Pointer_Array_Remove(&a, -1), nullptr);
}

TEST_F(Array_Fixture, ShrinkCutsCountAndZeroFreesStorage)
{
    int v[5] = {};
    for (int i = 0; i < 5; ++i)
        Pointer_Array_Set(&a, i, &v[i]);
    ASSERT_EQ(Pointer_Array_Set_Capacity(&a, 2), 1);
    EXPECT_EQ(Pointer_Array_Count(&a), 2);
    EXPECT_EQ(Pointer_Array_Capacity(&a), 2);
    EXPECT_EQ(Pointer_Array_Get(&a, 1), &v[1]);
    // Growing again gives NULL slots, not the cut items.
    ASSERT_EQ(Pointer_Array_Set_Capacity(&a, 5), 1);
    EXPECT_EQ(a.items[2], nullptr);
    EXPECT_EQ(a.items[4], nullptr);
    ASSERT_EQ(Pointer_Array_Set_Capacity(&a, 0), 1);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(Pointer_Array_Count(&a), 0);
    EXPECT_EQ(Pointer_Array_Capacity(&a), 0);
}

TEST_F(Array_Fixture, AllocationFailuresLeaveTheArrayAsItWas)
{
    int x = 1;
    Pointer_Array_Set(&a, 0, &x);
    void **before = a.items;
    int capacity = a.capacity;
    Fail_Allocations_After(0);
    EXPECT_EQ(Pointer_Array_Set(&a, capacity, &x), nullptr);
    EXPECT_EQ(Pointer_Array_Insert(&a, capacity + 3, &x), nullptr);
    EXPECT_EQ(Pointer_Array_Set_Capacity(&a, capacity + 50), 0);
    EXPECT_EQ(a.items, before);
    EXPECT_EQ(a.capacity, capacity);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(Pointer_Array_Create(4), nullptr);
    Fail_Allocations_After(1);  // the record succeeds, the storage fails
    EXPECT_EQ(Pointer_Array_Create(4), nullptr);
    Fail_Allocations_After(-1);
}

TEST_F(Array_Fixture, SortPutsNullItemsLast)
{
    char A[] = "A", C[] = "C", B[] = "B";
    Pointer_Array_Set(&a, 0, nullptr);
    Pointer_Array_Set(&a, 1, C);
    Pointer_Array_Set(&a, 2, A);
    Pointer_Array_Sort(&a, Compare_Text);
    EXPECT_EQ(Pointer_Array_Get(&a, 0), A);
    EXPECT_EQ(Pointer_Array_Get(&a, 1), C);
    EXPECT_EQ(Pointer_Array_Get(&a, 2), nullptr);
    Pointer_Array_Set(&a, 5, B);  // NULLs at 2..4 between the texts
    Pointer_Array_Sort(&a, Compare_Text);
    EXPECT_EQ(Pointer_Array_Get(&a, 0), A);
    EXPECT_EQ(Pointer_Array_Get(&a, 1), B);
    EXPECT_EQ(Pointer_Array_Get(&a, 2), C);
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(Pointer_Array_Get(&a, i), nullptr);
}

TEST_F(Array_Fixture, Searches)
{
    int values[] = {10, 20, 30, 40, 50};
    for (int i = 0; i < 5; ++i)
        Pointer_Array_Set(&a, i, &values[i]);
    struct {
        int key;
        int found;  // index into values, -1 none
        int pos;
    } cases[] = {
        {60, -1, 5}, {5, -1, 0}, {10, 0, 0},  {50, 4, 4},  {30, 2, 2},
        {20, 1, 1},  {40, 3, 3}, {25, -1, 2}, {45, -1, 4}, {15, -1, 1},
    };
    for (const auto &c : cases) {
        int key = c.key;
        int pos = -7;
        void *item = Pointer_Array_Sorted_Search(&a, &key, Compare_Int_Addresses, &pos);
        EXPECT_EQ(item, c.found < 0 ? nullptr : &values[c.found]) << c.key;
        EXPECT_EQ(pos, c.pos) << c.key;
        pos = -7;
        item = Pointer_Array_Search(&a, &key, Compare_Int_Addresses, &pos);
        EXPECT_EQ(item, c.found < 0 ? nullptr : &values[c.found]) << c.key;
        EXPECT_EQ(pos, c.found < 0 ? 5 : c.found) << c.key;
    }
    auto is_40 = [](const void *item, const void *) { return *static_cast<const int *>(item) == 40 ? 1 : 0; };
    int pos = -1;
    EXPECT_EQ(Pointer_Array_Find(&a, nullptr, is_40, &pos), &values[3]);
    EXPECT_EQ(pos, 3);
    Pointer_Array empty{};
    Pointer_Array_Init(&empty, 0);
    int key = 3;
    EXPECT_EQ(Pointer_Array_Sorted_Search(&empty, &key, Compare_Int_Addresses, &pos), nullptr);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(Pointer_Array_Find(&empty, nullptr, is_40, &pos), nullptr);
    EXPECT_EQ(pos, 0);
}

TEST(PointerArray, CreatedRecordIsDestroyedWithoutTouchingItems)
{
    int *owned_elsewhere = new int(7);
    Pointer_Array *a = Pointer_Array_Create(3);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Pointer_Array_Capacity(a), 3);
    for (int i = 0; i < 40; ++i)  // several growth steps
        Pointer_Array_Insert(a, 0, owned_elsewhere);
    EXPECT_EQ(Pointer_Array_Count(a), 40);
    Pointer_Array_Destroy(a);
    EXPECT_EQ(*owned_elsewhere, 7);
    delete owned_elsewhere;
    Pointer_Array *none = Pointer_Array_Create(0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->items, nullptr);
    Pointer_Array_Destroy(none);
}

}  // namespace
