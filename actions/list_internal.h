// The list links shared by the files of the actions library: append and
// unlink on the four doubly linked lists of actions/action_records.h.
#pragma once

#include <cassert>

template <class List, class Record>
void List_Append(List &list, Record *record)
{
    record->previous = list.last;
    record->next = nullptr;
    if (list.last)
        list.last->next = record;
    else
        list.first = record;
    list.last = record;
    ++list.count;
}

// The record must be in the list; its links are cleared.
template <class List, class Record>
void List_Unlink(List &list, Record *record)
{
    assert(list.count > 0);
    if (record->previous)
        record->previous->next = record->next;
    else
        list.first = record->next;
    if (record->next)
        record->next->previous = record->previous;
    else
        list.last = record->previous;
    record->previous = record->next = nullptr;
    --list.count;
}
