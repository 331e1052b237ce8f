// The design-check list and what each check owns (checks/check_list.h).  In
// the wall program no host code fills it, so it stays empty and every count
// is 0; the records are nonetheless the ones the framework's hosts rely on.
#include "checks/check_list.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "checks/member_pool.h"
#include "common/memory.h"
#include "platform/gui_library.h"

// Keeps the design checks as a doubly linked list and, inside each check, further lists of
// extremal rules, load collectives and generation rules. The creating functions allocate a record,
// link it and return it, or return NULL after a message box when memory runs out. The freeing
// functions release a record's own blocks and clear the matching Current_ pointer before the
// record itself goes. Free_Design_Check and Free_All_Checks both end in Free_Check_Record, which
// tears down one check with its lists. The sorting functions relink existing records, so pointers
// to them stay valid.
Check_List_Head Check_List = {nullptr, nullptr};
Design_Check_Record *Current_Check = nullptr;
Extremal_Rule_Record *Current_Extremal_Rule = nullptr;
Load_Collective_Record *Current_Collective = nullptr;
Generation_Rule_Record *Current_Generation_Rule = nullptr;

namespace {

// Shows object_line in an error box and returns NULL on failure, so callers need only test the
// result. Fields that a caller does not set keep the state from the allocation, and the freeing
// functions later pass pointers such as rows or members straight on.
template <class Record>
Record *Allocate(const char *object_line)
{
    auto *record = static_cast<Record *>(Tagged_Calloc(__FILE__, __LINE__, "checks", 1, sizeof(Record)));
    if (!record) {
        Init_Message();
        Set_Message_Title("Speicherallokierungsfehler");
        Fill_Message(object_line);
        Draw_Message();
    }
    return record;
}

// Links record at the tail (or head) of a doubly linked list of head/tail.
template <class List, class Record>
void Link_Last(List &list, Record *record)
{
    record->next = nullptr;
    record->prev = list.tail;
    if (list.tail)
        list.tail->next = record;
    else
        list.head = record;
    list.tail = record;
}

// On an empty list the record becomes tail as well as head, so a later Link_Last finds a valid
// end.
template <class List, class Record>
void Link_First(List &list, Record *record)
{
    record->prev = nullptr;
    record->next = list.head;
    if (list.head)
        list.head->prev = record;
    else
        list.tail = record;
    list.head = record;
}

// Head and tail move only when they really point at the record. A record with neither neighbours
// nor a place at the head or tail therefore leaves the list unchanged. The links are cleared at
// the end, so a caller walking the list must fetch next beforehand.
template <class List, class Record>
void Unlink(List &list, Record *record)
{
    if (record->prev)
        record->prev->next = record->next;
    else if (list.head == record)
        list.head = record->next;
    if (record->next)
        record->next->prev = record->prev;
    else if (list.tail == record)
        list.tail = record->prev;
    record->prev = record->next = nullptr;
}

// Relinks the list ascending by number; records with equal numbers keep
// their order.
template <class List>
void Sort_By_Number(List &list)
{
    using Record = std::remove_pointer_t<decltype(list.head)>;
    std::vector<Record *> nodes;
    for (Record *r = list.head; r; r = r->next)
        nodes.push_back(r);
    if (nodes.size() < 2)
        return;
    // The sort has to be stable to keep equal numbers in order: 3, 1, 3 becomes 1, 3, 3 with the
    // earlier 3 still first.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Record *a, const Record *b) { return a->number < b->number; });
    // The list is emptied first because Link_Last appends to whatever tail it finds; the vector
    // holds the records meanwhile.
    list.head = list.tail = nullptr;
    for (Record *r : nodes)
        Link_Last(list, r);
}

// Pointers and counts are reset along with the memory, so a second call on the same rule does no
// harm. The rule record itself stays.
void Free_Rule_Tables(Generation_Rule_Record *rule)
{
    for (int t = 0; t < 3; t++) {
        std::free(rule->tables[t]);
        rule->tables[t] = nullptr;
        rule->table_count[t] = 0;
    }
}

}  // namespace

Design_Check_Record *New_Design_Check()
{
    auto *check = Allocate<Design_Check_Record>("Nachweis kann nicht erzeugt werden!");
    if (check)
        Link_Last(Check_List, check);
    return check;
}

Extremal_Rule_Record *Append_Extremal_Rule(Design_Check_Record *check)
{
    if (!check)
        return nullptr;
    auto *rule = Allocate<Extremal_Rule_Record>("Extremierung kann nicht erzeugt werden!");
    if (!rule)
        return nullptr;
    rule->owner = check;
    Link_Last(check->rules, rule);
    return rule;
}

// Differs from Append_Extremal_Rule only in the end of the list at which the rule is linked.
Extremal_Rule_Record *Prepend_Extremal_Rule(Design_Check_Record *check)
{
    if (!check)
        return nullptr;
    auto *rule = Allocate<Extremal_Rule_Record>("Extremierung kann nicht erzeugt werden!");
    if (!rule)
        return nullptr;
    rule->owner = check;
    Link_First(check->rules, rule);
    return rule;
}

Load_Collective_Record *New_Load_Collective(Design_Check_Record *check)
{
    if (!check)
        return nullptr;
    auto *collective = Allocate<Load_Collective_Record>("Lastkollektiv kann nicht erzeugt werden!");
    if (collective)
        Link_Last(check->collectives, collective);
    return collective;
}

Generation_Rule_Record *New_Generation_Rule(Design_Check_Record *check)
{
    if (!check)
        return nullptr;
    auto *rule = Allocate<Generation_Rule_Record>("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
    if (!rule)
        return nullptr;
    // These two fields get explicit starting values; the others stay as allocated.
    rule->definition = DEFINITION_STANDARD;
    rule->situation = SITUATION_ACCIDENTAL;
    Link_Last(check->generation_rules, rule);
    return rule;
}

void Free_Collective_Members(Load_Collective_Record *collective)
{
    if (!collective)
        return;
    // The member array may come from the pool or from the heap. The pool is asked first, and only
    // an array it does not take back goes to free.
    if (!Release_Pool_Members(collective->members))
        std::free(collective->members);
    collective->members = nullptr;
    collective->member_count = 0;
}

void Free_Load_Collective(Load_Collective_Record *collective)
{
    if (!collective)
        return;
    Free_Collective_Members(collective);
    // Unlinking needs the record's own prev and next, so it has to come before the free.
    if (Design_Check_Record *owner = collective->owner) {
        Unlink(owner->collectives, collective);
        owner->collective_count--;
    }
    if (Current_Collective == collective)
        Current_Collective = nullptr;
    std::free(collective);
}

void Free_Generation_Rule(Generation_Rule_Record *rule)
{
    if (!rule)
        return;
    std::free(rule->members);
    Free_Rule_Tables(rule);
    if (Design_Check_Record *owner = rule->owner) {
        Unlink(owner->generation_rules, rule);
        owner->generation_rule_count--;
    }
    if (Current_Generation_Rule == rule)
        Current_Generation_Rule = nullptr;
    std::free(rule);
}

namespace {

// Frees what the check owns and the check itself (not unlinked).
void Free_Check_Record(Design_Check_Record *check)
{
    // The rules are not unlinked one by one, since the whole list goes with the check. The next
    // pointer is saved before each free because it lies in the record being released.
    for (Extremal_Rule_Record *rule = check->rules.head; rule;) {
        Extremal_Rule_Record *next = rule->next;
        if (!rule->owner)
            std::printf("Free_Extr: keine Nachweiszuordnung\n");
        if (Current_Extremal_Rule == rule)
            Current_Extremal_Rule = nullptr;
        std::free(rule->rows);
        std::free(rule);
        rule = next;
    }
    for (Load_Collective_Record *c = check->collectives.head; c;) {
        Load_Collective_Record *next = c->next;
        if (Current_Collective == c)
            Current_Collective = nullptr;
        Free_Collective_Members(c);
        std::free(c);
        c = next;
    }
    for (Generation_Rule_Record *g = check->generation_rules.head; g;) {
        Generation_Rule_Record *next = g->next;
        if (Current_Generation_Rule == g)
            Current_Generation_Rule = nullptr;
        std::free(g->members);
        Free_Rule_Tables(g);
        std::free(g);
        g = next;
    }
    // The loop variable is a reference, so the NULL is stored in the check's array itself.
    for (int *&list : check->object_list) {
        std::free(list);
        list = nullptr;
    }
    std::free(check->annotation);
    if (Current_Check == check)
        Current_Check = nullptr;
    std::free(check);
}

}  // namespace

void Free_All_Checks()
{
    Design_Check_Record *check = Check_List.head;
    while (check) {
        Design_Check_Record *next_check = check->next;
        Free_Check_Record(check);
        check = next_check;
    }
    Check_List = {nullptr, nullptr};
    Current_Check = nullptr;
    Current_Extremal_Rule = nullptr;
    Current_Collective = nullptr;
    Current_Generation_Rule = nullptr;
}

// A rule without an owner is reported on standard output and still freed, but no list or count is
// touched.
void Free_Extremal_Rule(Extremal_Rule_Record *rule)
{
    if (!rule)
        return;
    if (Design_Check_Record *owner = rule->owner) {
        Unlink(owner->rules, rule);
        owner->rule_count--;
    } else {
        std::printf("Free_Extr: keine Nachweiszuordnung\n");
    }
    if (Current_Extremal_Rule == rule)
        Current_Extremal_Rule = nullptr;
    std::free(rule->rows);
    std::free(rule);
}

void Free_Design_Check(Design_Check_Record *check)
{
    if (!check)
        return;
    // The check is unlinked only after it was found in Check_List, so a record outside the list is
    // freed without changing head or tail.
    for (Design_Check_Record *c = Check_List.head; c; c = c->next)
        if (c == check) {
            Unlink(Check_List, check);
            break;
        }
    Free_Check_Record(check);
}

int checks::Count_Checks()
{
    int n = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next)
        n++;
    return n;
}

int Count_Active_Checks()
{
    int n = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next)
        if (c->flags & CHECK_ACTIVE)
            n++;
    return n;
}

// The position counts from 0. A check that is not in the list also gives 0, the same value as the
// first one.
int Check_Index(const Design_Check_Record *check)
{
    int index = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next, index++)
        if (c == check)
            return index;
    return 0;
}

int Highest_Generation_Rule_Number(const Design_Check_Record *check)
{
    if (!check)
        return 0;
    int highest = 0;
    bool any = false;
    for (const Generation_Rule_Record *g = check->generation_rules.head; g; g = g->next) {
        // The first rule is taken whatever its number, so numbers -5 and -2 give -2 and not the
        // starting 0.
        if (!any || g->number > highest)
            highest = g->number;
        any = true;
    }
    return highest;
}

// Any nonzero flags value counts here, whereas Count_Active_Checks tests the CHECK_ACTIVE bit
// alone. Checks without a type are passed over.
int Count_Checks_Of_Type(int type_id)
{
    int count = 0;
    for (const Design_Check_Record *check = Check_List.head; check != nullptr; check = check->next)
        if (check->flags != 0 && check->type != nullptr && check->type->type_id == type_id)
            count++;
    return count;
}

void Sort_Checks_By_Number() { Sort_By_Number(Check_List); }

void Sort_Extremal_Rules_By_Number(Design_Check_Record *check)
{
    if (check)
        Sort_By_Number(check->rules);
}

void Sort_Collectives_By_Number(Design_Check_Record *check)
{
    if (check)
        Sort_By_Number(check->collectives);
}

void Sort_Generation_Rules_By_Number(Design_Check_Record *check)
{
    if (check)
        Sort_By_Number(check->generation_rules);
}

// Fills exactly width characters and a terminator, so field must hold width + 1 bytes. Longer text
// is cut, shorter text or NULL is padded with blanks, and an apostrophe becomes a backquote: with
// width 5, "a'b" is stored as "a`b" and two blanks.
void Set_Record_Name(char *field, int width, const char *text)
{
    if (!text)
        text = "";
    int n = 0;
    for (; n < width && text[n]; n++)
        field[n] = text[n] == '\'' ? '`' : text[n];
    for (; n < width; n++)
        field[n] = ' ';
    field[width] = '\0';
}
