// Object queries and choice fillers (actions/manager/object_queries.h).
#include "actions/manager/object_queries.h"

#include <cstdio>
#include <vector>

#include "common/text_file.h"
#include "platform/gui_library.h"

namespace {

// Answers lookups on the load case and imperfection lists by key, number or position, and fills
// the dialogs' choice lists from them. Most queries pass a kind and a small lambda to one
// dispatcher, which picks the list; the lambda then walks it from the front, so the first match
// wins. Nothing is cached, so positions hold just until a list changes. The vector here is the
// exception: it keeps the last action choice table alive for its caller.
std::vector<Action_Choice_Entry> choice_entries;

const int CHOICE_TRUNCATE = 15;

// The result type is taken from the call on Load_Cases, so fn must give a compatible type for both
// lists. Any other kind yields that type's zero value: 0 for an int, null for a pointer.
template <class Fn>
auto For_Kind(int kind, Fn fn) -> decltype(fn(Load_Cases))
{
    if (kind == OBJECT_LOAD_CASE)
        return fn(Load_Cases);
    if (kind == OBJECT_IMPERFECTION)
        return fn(Imperfections);
    return decltype(fn(Load_Cases))();
}

template <class List>
auto Key_Record(const List &list, int key) -> decltype(list.first)
{
    for (auto *r = list.first; r; r = r->next)
        if (r->host_key == key)
            return r;
    return nullptr;
}

// Rows follow list order, so the row at position i, counted from 0, belongs to the key
// Key_At_Index gives for i. The texts are formatted in the records' own buffers: number 7 becomes
// "  7", or "7: " and the name as a label. The returned count leaves out the "neu" row.
template <class List>
int Fill_Choice(const List &list, int choice, int activity, bool labels, bool with_new)
{
    Truncate_Stringlist_of_PS(choice, nullptr, CHOICE_TRUNCATE);
    Resize_Stringlist_of_PS(choice, list.count + (with_new ? 1 : 0));
    for (auto *r = list.first; r; r = r->next) {
        if (labels)
            std::snprintf(r->label, sizeof r->label, "%d: %s", r->number, Trim_Blanks(r->name));
        else
            std::snprintf(r->number_text, sizeof r->number_text, "%3d", r->number);
        Fill_Stringlist_of_PS(choice, BLACK_CI, labels ? r->label : r->number_text);
    }
    if (with_new)
        Fill_Stringlist_of_PS(choice, RED_CI, "neu");
    Change_Activity_PS(choice, activity);
    return list.count;
}

}  // namespace

// The returned table is valid until the next call, which clears and refills the same vector.
const Action_Choice_Entry *Action_Choice_Entries(int *count, int with_none)
{
    choice_entries.clear();
    for (Action_Record *a = Actions.first; a; a = a->next)
        choice_entries.push_back({BLACK_CI, a->name});
    // Appended last, so the positions of the actions before it stay those of the list.
    if (with_none)
        choice_entries.push_back({Nearest_Color_Index(200, 0, 0), "(keine Zuordnung)"});
    if (count)
        *count = static_cast<int>(choice_entries.size());
    return choice_entries.data();
}

int Fill_Number_Choice(int kind, int list, int activity, int with_new)
{
    return For_Kind(kind, [&](const auto &l) { return Fill_Choice(l, list, activity, false, with_new != 0); });
}

int Fill_Label_Choice(int kind, int list, int activity)
{
    return For_Kind(kind, [&](const auto &l) { return Fill_Choice(l, list, activity, true, false); });
}

int Index_Of_Key(int kind, int key)
{
    // Checked here because the dispatcher's fallback of 0 would pass for the first position.
    if (kind != OBJECT_LOAD_CASE && kind != OBJECT_IMPERFECTION)
        return -1;
    return For_Kind(kind, [&](const auto &l) {
        int i = 0;
        for (auto *r = l.first; r; r = r->next, ++i)
            if (r->host_key == key)
                return i;
        return -1;
    });
}

int Key_At_Index(int kind, int index)
{
    if (kind != OBJECT_LOAD_CASE && kind != OBJECT_IMPERFECTION)
        return -1;
    return For_Kind(kind, [&](const auto &l) {
        if (index < 0)
            return -1;
        // An index past the end, such as that of the "neu" row, falls through to -1.
        int i = 0;
        for (auto *r = l.first; r; r = r->next, ++i)
            if (i == index)
                return r->host_key;
        return -1;
    });
}

// Returns 0, not -1, when the number or the kind is unknown.
int Key_Of_Number(int kind, int number)
{
    return For_Kind(kind, [&](const auto &l) {
        for (auto *r = l.first; r; r = r->next)
            if (r->number == number)
                return r->host_key;
        return 0;
    });
}

int Number_Of_Key(int kind, int key)
{
    return For_Kind(kind, [&](const auto &l) {
        auto *r = Key_Record(l, key);
        return r ? r->number : 0;
    });
}

void *Object_Of_Key(int kind, int key)
{
    // The cast gives both record types the one return type the dispatcher needs.
    return For_Kind(kind, [&](const auto &l) { return static_cast<void *>(Key_Record(l, key)); });
}

// Null outputs are skipped. Each text buffer given must hold 81 bytes; longer texts are cut to 80
// characters and the terminator.
void Describe_Load_Case(int key, int *number, char *name, int *group, int *letter, int *action_number,
                        char *action_name, char *type_text)
{
    const Load_Case_Record *c = Key_Record(Load_Cases, key);
    auto put = [](char *to, const char *text) {
        if (to)
            std::snprintf(to, 81, "%s", text);
    };
    auto set = [](int *to, int value) {
        if (to)
            *to = value;
    };
    if (!c) {
        set(number, 0);
        set(group, 0);
        set(letter, 0);
        set(action_number, 0);
        put(name, "");
        put(action_name, "");
        put(type_text, "");
        return;
    }
    set(number, c->number);
    put(name, c->name);
    // A folder overrides the load case's own grouping: kind 1 reports group 2, with 99 in place of
    // a letter group.
    if (c->folder) {
        set(group, c->folder->kind + 1);
        set(letter, 99);
    } else {
        set(group, c->group_mode);
        set(letter, c->letter_group);
    }
    if (c->action) {
        set(action_number, c->action->number);
        put(action_name, c->action->name);
        put(type_text, Action_Type_Text(c->action->type_code, c->action->psi_category));
    } else {
        set(action_number, 0);
        // A load case without action gets these texts, while an unknown key gets empty ones; the
        // action number is 0 in both cases.
        put(action_name, "keine Zuordnung");
        put(type_text, "wird bei den Nachweisen nicht berücksichtigt");
    }
}

void *Load_Case_Host_Data(int key)
{
    // Null can mean an unknown key or a record whose host data is null.
    const Load_Case_Record *c = Key_Record(Load_Cases, key);
    return c ? c->host_data : nullptr;
}

void *Imperfection_Host_Data(int key)
{
    const Imperfection_Record *m = Key_Record(Imperfections, key);
    return m ? m->host_data : nullptr;
}

void Get_Object_Counts(int *actions, int *load_cases, int *imperfections)
{
    if (actions)
        *actions = Actions.count;
    if (load_cases)
        *load_cases = Load_Cases.count;
    if (imperfections)
        *imperfections = Imperfections.count;
}

int Object_Count(int kind)
{
    return kind == OBJECT_LOAD_CASE ? Load_Cases.count : kind == OBJECT_IMPERFECTION ? Imperfections.count : 0;
}
