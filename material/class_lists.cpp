// Concrete and steel class lists.  The content of each list type is data:
// a sequence of groups (concrete) or of entries (steel), built into the
// shared module lists on demand.  The conversions between list positions
// and table indexes follow the layouts of those sequences.
#include "material/class_lists.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "common/memory.h"
#include "common/print_format.h"
#include "material/concrete.h"
#include "platform/gui_library.h"

namespace {

// ---------------------------------------------------------------------------
// Entries
// ---------------------------------------------------------------------------

enum Colour_Role { OLD_DIN, NEW_CODE, LIGHTWEIGHT, SEPARATOR, SPECIAL, AUSTRIAN, ROLE_COUNT };
// Zero until Init_Class_List_Colours has run. The builders copy these values into the entries, so
// a list built earlier keeps the colours that were set at that moment.
int Colours[ROLE_COUNT];

const char *const Separator_Text = " ------------";
const char *const Free_Text = " frei";
const char *const Same_Text = "wie Längsbew.";
const char *const Filler_Text = " ???";

// Concrete groups: the four class groups, the separator and " frei".
enum Concrete_Group { G_B, G_C, G_LC, G_AT, G_SEP, G_FREE };

// The class groups offer the names of material/concrete.h, one row per
// group: its colour and the table indexes it offers.  The LC group is the
// C classes 5..15 with the lightweight flag (LC12/13 .. LC60/66): the list
// offers neither LC70/77 nor LC80/88.
struct Class_Group_Row {
    Colour_Role colour;
    // Both ends are inclusive: 5 to 19 offers 15 classes. The positions hard-coded in the index
    // conversions below rest on these counts.
    int first, last; // concrete table indexes
    bool lightweight;
};
// Indexed directly by Concrete_Group, so the rows must keep the order of that enum.
const Class_Group_Row Class_Groups[] = {
    /* G_B  */ {OLD_DIN, 0, 4, false},
    /* G_C  */ {NEW_CODE, 5, 19, false},
    /* G_LC */ {LIGHTWEIGHT, 5, 15, true},
    /* G_AT */ {AUSTRIAN, 20, 29, false},
};
// G_SEP is 4 because exactly the four class groups stand before it. A new class group must be
// inserted before G_SEP and given a row here, otherwise the lookup by group would read the wrong
// row.
static_assert(sizeof Class_Groups / sizeof Class_Groups[0] == G_SEP, "one row per class group");

const char *Class_Text(int index, bool lightweight)
{
    // The LC names have no rows for the B classes, hence the shifted index. With the lightweight
    // flag set, index must not be below CONCRETE_B_COUNT.
    return lightweight ? Concrete_LC_Names[index - CONCRETE_B_COUNT] : Concrete_Names[index];
}

// The content of each list type.
struct Concrete_Layout {
    // An initializer_list only refers to its elements and does not own them. That works here
    // because the layout tables are static objects, whose element arrays live as long as they do.
    std::initializer_list<Concrete_Group> groups;
};
// List positions follow from the group sizes. Type 1 gives B at 0..4, a separator at 5, C at
// 6..20, a separator at 21, LC at 22..32, a separator at 33 and " frei" at 34. Map_Class_Index,
// Convert_Concrete_Class_Index, Concrete_Table_To_List_Index and Concrete_Class_Values hold such
// positions as plain numbers, so a changed row has to be carried into all of them.
const Concrete_Layout Concrete_Layouts[CLASS_LIST_TYPE_MAX + 1] = {
    /* 0 */ {{G_B}},
    /* 1 */ {{G_B, G_SEP, G_C, G_SEP, G_LC, G_SEP, G_FREE}},
    /* 2 */ {{G_B, G_SEP, G_C, G_SEP, G_LC, G_SEP, G_FREE}},
    /* 3 */ {{G_C, G_SEP, G_AT, G_SEP, G_FREE}},
    /* 4 */ {{G_B, G_SEP, G_C, G_SEP, G_FREE}},
    /* 5 */ {{G_C}},
    /* 6 */ {{G_C, G_SEP, G_FREE}},
    /* 7 */ {{G_B, G_SEP, G_C, G_SEP, G_LC}},
    /* 8 */ {{G_B, G_SEP, G_C, G_SEP, G_FREE}},
    /* 9 */ {{G_B, G_SEP, G_C, G_SEP, G_FREE}},
    /* 10 */ {{G_B, G_SEP, G_C, G_SEP, G_LC, G_SEP, G_AT, G_SEP, G_FREE}},
};

// Steel entries: text, colour and the steel table index the entry names.
enum Steel_Item {
    S_BST220,
    S_BST420,
    S_BST500,
    S_B500,
    S_B500A,
    S_B500B,
    S_OE550,
    S_OE600,
    S_B550A,
    S_B550B,
    S_B600A,
    S_B600B,
    S_B550,
    S_B600,
    S_GITTER,
    S_SEP,
    S_FREE,
    S_SAME,
};
struct Steel_Item_Row {
    const char *text;
    Colour_Role colour;
    int steel;  // steel table index; -1 = none
};
// Indexed by Steel_Item, so the rows must stay in enum order. Several entries may name the same
// steel: B500 and B500A both stand for index 3, B550 and B550A both for 7. The way back from a
// steel index therefore needs the rules in Steel_Table_To_List_Index.
const Steel_Item_Row Steel_Items[] = {
    {" BSt 220/340 ", OLD_DIN, 0},
    {" BSt 420     ", OLD_DIN, 1},
    {" BSt 500     ", OLD_DIN, 2},
    {" B500        ", NEW_CODE, 3},
    {" B500A       ", NEW_CODE, 3},
    {" B500B       ", NEW_CODE, 4},
    {" Ö-BSt 550   ", AUSTRIAN, 11},
    {" Ö-BSt 600    ", AUSTRIAN, 12},
    {" B550A       ", AUSTRIAN, 7},
    {" B550B        ", AUSTRIAN, 8},
    {" B600A       ", AUSTRIAN, 9},
    {" B600B        ", AUSTRIAN, 10},
    {" B550        ", AUSTRIAN, 7},
    {" B600         ", AUSTRIAN, 9},
    {"Gitterträger ", LIGHTWEIGHT, 6},
    {Separator_Text, SEPARATOR, -1},
    {Free_Text, SPECIAL, STEEL_USER_DEFINED},
    {Same_Text, SPECIAL, -1},
};

// A steel list: head, the extended grades (offered to some applications),
// whether the special entry closes the list, and whether the lattice-girder
// tail may follow it.
struct Steel_Layout {
    std::initializer_list<Steel_Item> head;
    // Inserted between the head and the special entry, so it moves everything behind the head.
    // Where it is not empty it ends with its own separator.
    std::initializer_list<Steel_Item> extended;
    bool special;
    // Has an effect only together with special, since the tail is appended behind the special
    // entry.
    bool lattice;
};
#define OLD3 S_BST220, S_BST420, S_BST500
#define HEAD_B500 S_BST220, S_BST420, S_B500
#define EXT_A_B S_B550A, S_B550B, S_B600A, S_B600B, S_SEP
// The index conversions walk these rows, so most changes reach them by themselves. The exceptions
// are types 3, 5 and 6, whose positions Steel_Table_To_List_Index holds as numbers, and the
// special cases by type in Map_Steel_Index and Convert_Steel_List_Index.
const Steel_Layout Longitudinal_Layouts[CLASS_LIST_TYPE_MAX + 1] = {
    /* 0 */ {{OLD3}, {}, false, false},
    /* 1 */ {{HEAD_B500, S_SEP}, {S_B550, S_B600, S_SEP}, true, true},
    /* 2 */ {{OLD3, S_SEP, S_B500A, S_B500B, S_SEP}, {EXT_A_B}, true, true},
    /* 3 */ {{S_B500, S_SEP, S_OE550, S_OE600, S_SEP}, {}, true, false},
    /* 4 */ {{HEAD_B500, S_SEP}, {}, true, true},
    /* 5 */ {{S_B500}, {}, false, false},
    /* 6 */ {{S_B500, S_SEP}, {}, true, true},
    /* 7 */ {{HEAD_B500}, {}, false, false},
    /* 8 */ {{HEAD_B500, S_SEP}, {}, true, true},
    /* 9 */ {{HEAD_B500, S_SEP}, {}, true, true},
    /* 10 */ {{OLD3, S_SEP, S_B500A, S_B500B, S_SEP, S_OE550, S_OE600, S_SEP}, {EXT_A_B}, true, true},
};
// Types 4 to 9 differ from the longitudinal rows. Type 5 has a single entry there, but here it has
// B500, a separator and the special entry. The index conversions in this module read only the
// longitudinal rows, so their positions need not fit a transverse list of these types.
const Steel_Layout Transverse_Layouts[CLASS_LIST_TYPE_MAX + 1] = {
    /* 0 */ {{OLD3}, {}, false, false},
    /* 1 */ {{HEAD_B500, S_SEP}, {S_B550, S_B600, S_SEP}, true, true},
    /* 2 */ {{OLD3, S_SEP, S_B500A, S_B500B, S_SEP}, {EXT_A_B}, true, true},
    /* 3 */ {{S_B500, S_SEP, S_OE550, S_OE600, S_SEP}, {}, true, false},
    /* 4 */ {{HEAD_B500, S_SEP}, {S_B550, S_B600, S_SEP}, true, true},
    /* 5 */ {{S_B500, S_SEP}, {S_B550, S_B600, S_SEP}, true, true},
    /* 6 */ {{S_B500, S_SEP}, {S_B550, S_B600, S_SEP}, true, true},
    /* 7 */ {{HEAD_B500, S_SEP}, {S_B550, S_B600, S_SEP}, true, true},
    /* 8 */ {{HEAD_B500, S_SEP}, {S_B550, S_B600, S_SEP}, true, true},
    /* 9 */ {{HEAD_B500, S_SEP}, {S_B550, S_B600, S_SEP}, true, true},
    /* 10 */ {{OLD3, S_SEP, S_B500A, S_B500B, S_SEP, S_OE550, S_OE600, S_SEP}, {EXT_A_B}, true, true},
};
#undef OLD3
#undef HEAD_B500
#undef EXT_A_B

bool Is_List_Type(int type) { return type >= 0 && type <= CLASS_LIST_TYPE_MAX; }

// Types outside 0..10 get the content of type 4.
int Layout_Type(int type) { return Is_List_Type(type) ? type : 4; }

// ---------------------------------------------------------------------------
// Module state
// ---------------------------------------------------------------------------

struct List_Slot {
    std::vector<Class_List_Entry> entries; // the shared list, size fixed
    // The type as requested, not the layout that replaced it. A request for type 12 is stored as
    // 12 although it shows the content of type 4, so the next request for 12 finds the list
    // already built.
    int built_type = -1;
    int built_lattice = -1;
    int special = -1;  // position of the special entry; -1 none
    // Special position per list type. The values count only once cache_filled is set, because a
    // zero left in the array would read as a real position 0.
    int cache[CLASS_LIST_TYPE_MAX + 1];
    bool cache_filled = false;
};

// One shared list per kind. Each build overwrites the previous content of its slot, so a caller
// must take what it needs from the returned entries before anything builds that kind again.
struct Class_List_State {
    List_Slot concrete, longitudinal, transverse;
    // Limits the message about mixed norms to one showing until Reset_Class_Lists.
    bool mixed_norm_shown = false;
    // One buffer per text function. A returned text holds until the same function is called again,
    // while the results of two different functions can be used side by side.
    char concrete_text[32], concrete_checks_text[32], steel_text[32], transverse_text[32];
};
Class_List_State State;

void Fill_With_Fillers(std::vector<Class_List_Entry> &entries, size_t size)
{
    // Overwrites all positions, so nothing of a longer list built before remains behind a shorter
    // one. Positions past the real entries stay readable and show the filler text.
    entries.assign(size, Class_List_Entry{0, Filler_Text});
}

// The steel items of a list type in order.
std::vector<Steel_Item> Steel_Sequence(const Steel_Layout *layouts, int type, int lattice_girder, bool transverse)
{
    // For type 1 with the extended grades and the lattice girder the result has ten items: the
    // head at 0..3, the extended part at 4..6, " frei" at 7, a separator at 8 and the lattice
    // girder at 9. Without the extended grades " frei" moves up to 4.
    const Steel_Layout &layout = layouts[Layout_Type(type)];
    std::vector<Steel_Item> items(layout.head);
    if (Is_Extended_Steel_Application())
        items.insert(items.end(), layout.extended);
    if (layout.special) {
        // The transverse list closes with the reference to the longitudinal steel in the place
        // where the longitudinal list offers the free entry.
        items.push_back(transverse ? S_SAME : S_FREE);
        if (lattice_girder && layout.lattice) {
            items.push_back(S_SEP);
            items.push_back(S_GITTER);
        }
    }
    return items;
}

const Class_List_Entry *Build_Steel(List_Slot &slot, const Steel_Layout *layouts, int type, int *count,
                                    int lattice_girder, bool transverse)
{
    Fill_With_Fillers(slot.entries, STEEL_LIST_SIZE);
    std::vector<Steel_Item> items = Steel_Sequence(layouts, type, lattice_girder, transverse);
    slot.special = -1;
    // Items beyond the fixed list size are not stored, and a special entry among them would leave
    // special at -1.
    for (size_t i = 0; i < items.size() && i < STEEL_LIST_SIZE; i++) {
        const Steel_Item_Row &row = Steel_Items[items[i]];
        slot.entries[i] = {Colours[row.colour], row.text};
        if (items[i] == S_FREE || items[i] == S_SAME)
            slot.special = (int)i;
    }
    slot.built_type = type;
    slot.built_lattice = lattice_girder;
    if (count != nullptr)
        *count = (int)items.size();
    return slot.entries.data();
}

// Cached position of a list's special entry (types 0..10 only).
template <typename Build>
int Cached_Special(List_Slot &slot, int type, Build build)
{
    // An unknown type would index outside the cache. It gets -1 even though the builders show it
    // the content of type 4.
    if (!Is_List_Type(type))
        return -1;
    if (!slot.cache_filled) {
        for (int &c : slot.cache)
            c = -1;
        slot.cache_filled = true;
    }
    // On a miss the build also replaces the shared list as a side effect. A type without a special
    // entry stays at -1 and is therefore built again on each call.
    if (slot.cache[type] < 0) {
        build();
        slot.cache[type] = slot.special;
    }
    return slot.cache[type];
}

}  // namespace

// ---------------------------------------------------------------------------
// Colours and builders
// ---------------------------------------------------------------------------

int Init_Class_List_Colours()
{
    // Must run before a list is built for display, since the entries take their colour values at
    // build time. The last colour, a grey, is not stored but handed to the caller.
    Colours[OLD_DIN] = Nearest_RGB_Color(0, 164, 0);
    Colours[NEW_CODE] = Nearest_RGB_Color(0, 0, 0);
    Colours[LIGHTWEIGHT] = Nearest_RGB_Color(155, 126, 66);
    Colours[SEPARATOR] = Nearest_RGB_Color(234, 0, 0);
    Colours[SPECIAL] = Nearest_RGB_Color(0, 0, 255);
    Colours[AUSTRIAN] = Nearest_RGB_Color(230, 110, 0);
    return Nearest_RGB_Color(190, 190, 190);
}

const Class_List_Entry *Build_Concrete_Class_List(int type, int *count)
{
    List_Slot &slot = State.concrete;
    Fill_With_Fillers(slot.entries, CONCRETE_LIST_SIZE);
    slot.special = -1;
    int n = 0;
    // Writes without a bounds check, so CONCRETE_LIST_SIZE must cover the longest layout. That is
    // type 10 with 5 + 1 + 15 + 1 + 11 + 1 + 10 + 1 + 1 = 46 entries.
    auto add = [&](Colour_Role role, const char *text) { slot.entries[n++] = {Colours[role], text}; };
    for (Concrete_Group group : Concrete_Layouts[Layout_Type(type)].groups) {
        switch (group) {
        case G_B:
        case G_C:
        case G_LC:
        case G_AT: {
            const Class_Group_Row &row = Class_Groups[group];
            for (int index = row.first; index <= row.last; index++)
                add(row.colour, Class_Text(index, row.lightweight));
            break;
        }
        case G_SEP: add(SEPARATOR, Separator_Text); break;
        case G_FREE:
            // Taken before the entry is added, while n is still its own position.
            slot.special = n;
            add(SPECIAL, Free_Text);
            break;
        }
    }
    slot.built_type = type;
    if (count != nullptr)
        *count = n;
    return slot.entries.data();
}

int Get_Free_Class_Index(int type)
{
    return Cached_Special(State.concrete, type, [&] { Build_Concrete_Class_List(type, nullptr); });
}

// Moves a position that lies on a separator to the class just before it, for the types with moves
// listed. In type 10, position 44 becomes 43, the last Austrian class. Other positions and unknown
// types come back unchanged.
int Map_Class_Index(int position, int type)
{
    struct Move {
        int from, to;
    };
    static const std::initializer_list<Move> Moves[CLASS_LIST_TYPE_MAX + 1] = {
        /* 0 */ {},
        /* 1 */ {{5, 4}, {21, 20}, {33, 32}},
        /* 2 */ {{5, 4}, {21, 20}, {33, 32}},
        /* 3 */ {},
        /* 4 */ {{5, 4}, {21, 20}},
        /* 5 */ {},
        /* 6 */ {{15, 14}},
        /* 7 */ {{5, 4}, {21, 20}},
        /* 8 */ {},
        /* 9 */ {},
        /* 10 */ {{5, 4}, {21, 20}, {33, 32}, {44, 43}},
    };
    if (!Is_List_Type(type))
        return position;
    for (const Move &m : Moves[type])
        if (position == m.from)
            return m.to;
    return position;
}

// Inverts the layout by subtracting what stands before a group. In type 1, position 22 is the
// first LC entry and gives 22 - 17 = 5 with the lightweight flag, while position 6 gives the same
// index 5 without it. Positions that match no branch mostly pass through unchanged: separator 5 of
// type 1 would read as table index 5, whereas Map_Class_Index first turns it into 4.
int Convert_Concrete_Class_Index(int p, int type, int *lightweight)
{
    int lw = 0;
    int index = p;
    auto in = [p](int lo, int hi) { return p >= lo && p <= hi; };
    switch (type) {
    case 0: index = in(0, 4) ? p : 1; break;
    case 1:
    case 2:
        if (in(6, 20))
            index = p - 1;
        else if (in(22, 32))
            index = p - 17, lw = 1;
        else if (p >= 34)
            index = CONCRETE_USER_DEFINED;
        break;
    case 3:
        if (in(0, 14))
            index = p + 5;
        else if (in(16, 25))
            index = p + 4;
        else if (p >= 27)
            index = CONCRETE_USER_DEFINED;
        break;
    case 4:
        if (in(6, 20))
            index = p - 1;
        else if (p >= 22)
            index = CONCRETE_USER_DEFINED;
        break;
    // Types 5 and 7 have no " frei" entry, so a position outside their classes, or on a separator
    // of type 7, gives -1 instead of a user-defined class.
    case 5: index = in(0, 14) ? p + 5 : -1; break;
    case 6:
        if (in(0, 14))
            index = p + 5;
        else if (p == 16)
            index = CONCRETE_USER_DEFINED;
        break;
    case 7:
        if (in(0, 4))
            index = p;
        else if (in(6, 20))
            index = p - 1;
        else if (in(22, 32))
            index = p - 17, lw = 1;
        else
            index = -1;
        break;
    case 10:
        if (in(6, 20))
            index = p - 1;
        else if (in(22, 32))
            index = p - 17, lw = 1;
        else if (in(34, 43))
            index = p - 14;
        else if (p >= 45)
            index = CONCRETE_USER_DEFINED;
        break;
    default: break; // 8, 9 and the others: unchanged
    }
    if (lightweight != nullptr)
        *lightweight = lw;
    return index;
}

int Concrete_Table_To_List_Index(int i, int type, int lightweight)
{
    auto in = [i](int lo, int hi) { return i >= lo && i <= hi; };
    // Tested before the check for negative indexes, so type 0 answers with 1 for these too and
    // never with -1.
    if (type == 0)
        return in(0, 4) ? i : 1;
    if (i < 0)
        return -1;
    if (i > CONCRETE_USER_DEFINED)
        return type == 5 || type == 7 ? -1 : i;
    switch (type) {
    case 1:
    case 2:
        // The C and LC entries share table indexes, and the flag decides between them. Index 5
        // goes to position 6 as C or to 22 as LC.
        if (in(5, 29))
            return lightweight ? i + 17 : i + 1;
        return i == 30 ? 34 : i;
    case 3:
        if (in(5, 19))
            return i - 5;
        if (in(20, 29))
            return i - 4;
        return i == 30 ? 27 : i;
    case 4:
        if (in(5, 29))
            return i + 1;
        return i == 30 ? 22 : i;
    case 5: return in(5, 29) ? i - 5 : -1;
    case 6:
        if (in(5, 29))
            return i - 5;
        return i == 30 ? 16 : i;
    case 7:
        if (in(5, 19))
            return lightweight ? i + 17 : i + 1;
        return in(0, 4) ? i : -1;
    case 10:
        // Three ranges with three offsets: index 19 gives position 20 as C, index 20 gives 34 as
        // the first Austrian class, and index 30 gives 45, the " frei" entry.
        if (in(5, 19))
            return lightweight ? i + 17 : i + 1;
        if (in(20, 29))
            return i + 14;
        return i == 30 ? 45 : i;
    default: return i; // 8, 9 and the others
    }
}

// The answer changes list positions as well as content. In type 2 the " frei" entry lies at 7
// without the extended grades and at 12 with them, so a stored position fits only applications
// with the same answer.
int Is_Extended_Steel_Application()
{
    int n = CurOb_Application_Number();
    return n == 32 || n == 50 || n == 56 || n == 58 ? 1 : 0;
}

const Class_List_Entry *Build_Steel_Class_List(int type, int *count, int lattice_girder)
{
    return Build_Steel(State.longitudinal, Longitudinal_Layouts, type, count, lattice_girder, false);
}

const Class_List_Entry *Build_Transverse_Steel_List(int type, int *count, int lattice_girder)
{
    return Build_Steel(State.transverse, Transverse_Layouts, type, count, lattice_girder, true);
}

int Get_Free_Steel_Index(int type, int lattice_girder)
{
    // The lattice-girder flag is not part of the cache key, because the tail stands behind the
    // special entry and cannot move it. The flag matters only for the list that a miss leaves in
    // the slot.
    return Cached_Special(State.longitudinal, type, [&] { Build_Steel_Class_List(type, nullptr, lattice_girder); });
}

int Get_Same_As_Longitudinal_Index(int type, int lattice_girder)
{
    return Cached_Special(State.transverse, type, [&] { Build_Transverse_Steel_List(type, nullptr, lattice_girder); });
}

int Map_Steel_Index(int position, int type)
{
    // The separators of the longitudinal list (with the lattice-girder tail)
    // move to the entry before them; type 6 moves only its first one.
    if (type == 6)
        return position == 1 ? 0 : position;
    if (type != 1 && type != 2 && type != 4 && type != 10)
        return position;
    // Always taken with the lattice-girder tail. The tail adds positions only at the end, so the
    // earlier ones agree with a list built without it.
    std::vector<Steel_Item> items = Steel_Sequence(Longitudinal_Layouts, type, 1, false);
    // In type 4 the separators are at 3 and 5, so 3 becomes 2 and 5 becomes 4, the " frei" entry.
    if (position > 0 && position < (int)items.size() && items[position] == S_SEP)
        return position - 1;
    return position;
}

int Convert_Steel_List_Index(int position, int type)
{
    if (!Is_List_Type(type) || type == 8 || type == 9)
        return position;
    // Only the upper side is limited here; a negative position comes back as it is.
    if (type == 0)
        return position > 2 ? 2 : position;
    std::vector<Steel_Item> items = Steel_Sequence(Longitudinal_Layouts, type, 1, false);
    if ((type == 5 || type == 7) && position >= (int)items.size())
        return -1;
    // In type 6 only B500 at 0 and " frei" at 2 are translated. The separators and the lattice
    // girder at 4 keep their position as the result.
    if (type == 6 && position != 0 && position != 2)
        return position;
    if (position < 0 || position >= (int)items.size())
        return position;
    const Steel_Item item = items[position];
    if (item == S_SEP)
        return position;
    // The same entry text means different grades: types 5 and 6 give index 4, while the other
    // types take index 3 from the entry's row.
    if (item == S_B500 && (type == 5 || type == 6))
        return 4; // B500B
    return Steel_Items[item].steel;
}

int Steel_Table_To_List_Index(int steel, int type)
{
    if (type == 0)
        return steel >= 0 && steel <= 2 ? steel : 2;
    if (!Is_List_Type(type) || type == 8 || type == 9)
        return steel;
    if (steel < 0)
        return -1;
    // Types 3, 5 and 6 show one B500 entry for a whole range of steels. In type 3, the indexes 3
    // to 10 give position 0, and the Austrian steels 11 and 12 give 2 and 3.
    switch (type) {
    case 3:
        if (steel <= 2)
            return steel;
        if (steel == 11)
            return 2;
        if (steel == 12)
            return 3;
        if (steel == STEEL_USER_DEFINED)
            return 5;
        return steel <= 10 ? 0 : -1;
    case 5: return steel >= 3 && steel <= 12 ? 0 : -1;
    case 6:
        if (steel <= 2)
            return steel;
        if (steel <= 12)
            return 0;
        return steel == STEEL_USER_DEFINED ? 2 : -1;
    case 7:
        if (steel == STEEL_USER_DEFINED)
            return steel;
        break;
    default: break;
    }
    // Types 1, 2, 4, 7, 10: the entry that names the steel; B500 stands for
    // BSt 500, B500A and B500B, B550 and B600 for their A and B grades.
    std::vector<Steel_Item> items = Steel_Sequence(Longitudinal_Layouts, type, 1, false);
    // The first matching entry wins. In type 4 the steels 2, 3 and 4 all give position 2, and
    // Convert_Steel_List_Index turns that position back into 3, so a round trip through the list
    // does not keep the grade. In type 2 each of them has its own entry: 2, 4 and 5.
    for (size_t p = 0; p < items.size(); p++) {
        const Steel_Item item = items[p];
        bool names = Steel_Items[item].steel == steel && item != S_SEP && item != S_SAME;
        if (item == S_B500)
            names = steel >= 2 && steel <= 4;
        if (item == S_B550)
            names = steel == 7 || steel == 8;
        if (item == S_B600)
            names = steel == 9 || steel == 10;
        if (names)
            return (int)p;
    }
    // Reached when the list does not offer the steel, for example index 7 in type 1 when the
    // application has no extended grades.
    return -1;
}

// ---------------------------------------------------------------------------
// Norm of the defined design checks
// ---------------------------------------------------------------------------

namespace {

Check_Type_Count check_type_count = nullptr;

// The host's count of its active checks of a type; none without a hook.
int Checks_Of_Type(int type_id) { return check_type_count ? check_type_count(type_id) : 0; }

}  // namespace

// Passing null takes the hook out again. Without one, each count is 0 and
// Check_Mixed_Norm_E_Modulus returns -1.
void Install_Check_Type_Count_Hook(Check_Type_Count count) { check_type_count = count; }

// Returns the norm code of the first group, in table order, that has a check. With one check of
// type 97 and one of type 31, groups 1 and 2 both count 1, group 1 decides, the result is 21, and
// a nonzero warn brings up the message. The result is -1 when no check is counted.
int Check_Mixed_Norm_E_Modulus(int warn)
{
    // Type ids of the catalogue per norm group; the second set counts only
    // when the first finds no check at all.
    static const int Codes[5] = {4, 21, 1, 2, 0};
    // The row order is the order of precedence and must match Codes and Second_Set.
    static const std::initializer_list<int> First_Set[5] = {
        {41, 47, 49, 81, 82}, {91, 97, 99}, {31, 37, 39, 71, 72}, {61, 67, 69}, {1, 7, 9}};
    static const std::initializer_list<int> Second_Set[5] = {
        {42, 43, 44, 48}, {92, 93, 94, 98}, {32, 33, 34, 35, 38}, {62, 63, 64, 68}, {2, 3, 8}};

    int sums[5] = {0, 0, 0, 0, 0};
    bool any = false;
    for (int g = 0; g < 5; g++) {
        for (int id : First_Set[g])
            sums[g] += Checks_Of_Type(id);
        any = any || sums[g] > 0;
    }
    // One hit in the first set of some group keeps the second sets of all groups out. Next to a
    // check of type 91, a check of type 32 is not counted and so does not make the norms mixed.
    if (!any)
        for (int g = 0; g < 5; g++)
            for (int id : Second_Set[g])
                sums[g] += Checks_Of_Type(id);

    int decider = -1;
    for (int g = 0; g < 5 && decider < 0; g++)
        if (sums[g] > 0)
            decider = g;
    if (decider < 0)
        return -1;

    // The last group has no later one to conflict with, so it is left out here.
    if (warn && decider <= 3 && !State.mixed_norm_shown) {
        // With warn at 2, group 1 as decider is enough for the message, even if no other group has
        // a check.
        bool later = decider == 1 && warn == 2;
        for (int g = decider + 1; g < 5; g++)
            later = later || sums[g] > 0;
        if (later) {
            Init_Message();
            Set_Message_Title("Stahlbetonbauteile *** E-Modul");
            Fill_Message("Sie haben Nachweise nach mehreren Normen definiert.");
            Fill_Message("Es kann bei der Schnittgrößenermittlung der Stahlbeton-");
            Fill_Message("bauteile jedoch nur ein einheitlicher E-Modul");
            Fill_Message("je Flächen- bzw. Stabposition verwendet werden.");
            Fill_Message("Den Zahlenwert kontrollieren Sie bitte im");
            Fill_Message("Protokoll der Rechenkennwerte (Druckliste).");
            Draw_Message();
            State.mixed_norm_shown = true;
        }
    }
    return Codes[decider];
}

int Query_Norm_Family(int x)
{
    Check_Mixed_Norm_E_Modulus(0);
    return x;
}

namespace {

// Norm code to list type. A code that names no norm, such as -1 when no check is defined, leaves
// the choice to the application number.
int List_Type_Of_Norm_Code(int code)
{
    if (code == 0)
        return 0;
    if (code == 1 || code == 4)
        return 1;
    if (code == 2 || code == 21)
        return 4;
    int app = CurOb_Application_Number();
    if (app == 114 || app == 115)
        return 4;
    if (app == 94)
        return 7;
    return 1;
}

}  // namespace

int Checks_List_Type() { return List_Type_Of_Norm_Code(Check_Mixed_Norm_E_Modulus(0)); }

int Fill_Concrete_Class_Stringlist(int list, int type)
{
    // Type 1 does not mean list type 1 here but asks for the list that suits the defined checks,
    // which can turn out to be 0, 1, 4 or 7.
    if (type == 1)
        type = Checks_List_Type();
    // Has to come before the build, which copies the colours into the entries.
    Init_Class_List_Colours();
    int count = 0;
    const Class_List_Entry *entries = Build_Concrete_Class_List(type, &count);
    Truncate_Stringlist_of_PS(list, nullptr, 20);
    for (int i = 0; i < count; i++)
        Fill_Stringlist_of_PS(list, entries[i].colour, entries[i].text);
    return count;
}

int Limit_Concrete_Class_Index(int position)
{
    const int type = Checks_List_Type();
    // List type 0 accepts positions 0 to 3 here, and a higher one falls back to 1, the same rule
    // as in Concrete_Class_Values.
    if (type == 0 && position > 3)
        position = 1;
    // Types 0 and 7 have no " frei" entry, so the result is -1 and no upper limit applies. In type
    // 1 the entry is at 34, and a position of 40 becomes 34. Negative positions pass through.
    const int free_position = Get_Free_Class_Index(type);
    if (free_position >= 0 && position > free_position)
        position = free_position;
    return position;
}

// Values of a concrete list entry.  norm is a norm code of material/
// concrete.h; its list type is 1 for codes below 0, 1 and 4, 4 for 2 and 21,
// 0 for 0 (other codes use no list).  *kind: -1 nothing, 0 normal, 1
// lightweight, 2 the " frei" entry.  Returns the " frei" position when
// nothing is computed (a negative position, or one from the entry before
// " frei" on), else the position (no meaning).
int Concrete_Class_Values(int norm, int position, double density, int *kind, double *e, double *nu, double *factor)
{
    int list_type = -1;
    if (norm < 0 || norm == 1 || norm == 4)
        list_type = 1;
    else if (norm == 2 || norm == 21)
        list_type = 4;
    else if (norm == 0)
        list_type = 0;
    int k = -1;
    const int f = list_type >= 0 ? Get_Free_Class_Index(list_type) : -1;
    bool compute = true;
    if (list_type == 0 && position > 3) {
        position = 1; // B25
    } else if (position < 0 || (f >= 0 && position >= f - 1)) {
        if (position == f)
            k = 2;
        compute = false;
    }
    if (compute) {
        // The B classes are evaluated with norm code 0 whatever norm was passed. Their positions
        // equal their table indexes.
        if (position >= 0 && position <= 4) {
            if (e)
                *e = Concrete_E_Modulus(0, position, Concrete_Fck(0, position), 2200);
            if (factor)
                *factor = 1.0;
            k = 0;
        } else if (position >= 6 && position <= 20) {
            const int index = position - 1;
            if (e)
                *e = Concrete_E_Modulus(norm, index, Concrete_Fck(norm, index), 2200);
            if (factor)
                *factor = 1.0;
            // Positions 5 and 21 are separators and match no branch. They leave e and factor
            // untouched and the kind at -1, yet nu is still set and the position is returned, so a
            // caller should look at the kind first.
            k = 0;
        } else if (position > 21) {
            // Position 22 gives index 5 and 32 gives 15. Only this branch uses the caller's
            // density.
            const int index = position - 17;
            if (e)
                *e = Concrete_E_Modulus(norm, index, Concrete_Fck(norm, index), density);
            if (factor)
                *factor = 0.8;
            k = 1;
        }
        if (nu)
            *nu = 0.2;
    }
    if (kind)
        *kind = k;
    return compute ? position : f;
}

int Concrete_Class_Values_For_Checks(int position, double density, int *kind, double *e, double *nu, double *factor)
{
    // Passes 1, so this call may put up the message about mixed norms, unlike Checks_List_Type,
    // which asks silently.
    int norm = Check_Mixed_Norm_E_Modulus(1);
    if (norm < 0) {
        const int app = CurOb_Application_Number();
        // Fallback when no check decides: 21 leads to list type 4 and 4 to list type 1.
        // Application 94 shows list type 7, whose positions 0 to 32 are the same as those of type
        // 1.
        norm = app == 114 || app == 115 ? 21 : 4;
    }
    return Concrete_Class_Values(norm, position, density, kind, e, nu, factor);
}

// ---------------------------------------------------------------------------
// Entry texts and values
// ---------------------------------------------------------------------------

namespace {

const char *Entry_Text(const List_Slot &slot, int position, char *buffer, size_t size)
{
    // The limit is the fixed list size, not the number of real entries, so a position behind the
    // last entry returns the filler text and only one outside the list returns an empty string.
    if (position < 0 || position >= (int)slot.entries.size())
        return "";
    Format_Snprintf(buffer, size, "  %s", slot.entries[position].text);
    return buffer;
}

}  // namespace

const char *Concrete_Class_Entry_Text(int position, int type)
{
    if (position < 0)
        return "";
    // The test for an empty list is needed besides the type, because a fresh slot holds built_type
    // -1 and would otherwise seem to match a request for type -1.
    if (State.concrete.built_type != type || State.concrete.entries.empty())
        Build_Concrete_Class_List(type, nullptr);
    return Entry_Text(State.concrete, position, State.concrete_text, sizeof State.concrete_text);
}

const char *Concrete_Class_Entry_Text_For_Checks(int position)
{
    if (position < 0)
        return "";
    const int type = Checks_List_Type();
    if (State.concrete.built_type != type || State.concrete.entries.empty())
        Build_Concrete_Class_List(type, nullptr);
    return Entry_Text(State.concrete, position, State.concrete_checks_text, sizeof State.concrete_checks_text);
}

const char *Steel_Entry_Text(int position, int type, int lattice_girder)
{
    if (position < 0)
        return "";
    List_Slot &slot = State.longitudinal;
    // The lattice-girder flag is compared too, since it decides whether the entries behind the
    // special one exist.
    if (slot.built_type != type || slot.built_lattice != lattice_girder || slot.entries.empty())
        Build_Steel_Class_List(type, nullptr, lattice_girder);
    return Entry_Text(slot, position, State.steel_text, sizeof State.steel_text);
}

const char *Transverse_Steel_Entry_Text(int position, int type, int lattice_girder)
{
    if (position < 0)
        return "";
    List_Slot &slot = State.transverse;
    if (slot.built_type != type || slot.built_lattice != lattice_girder || slot.entries.empty())
        Build_Transverse_Steel_List(type, nullptr, lattice_girder);
    return Entry_Text(slot, position, State.transverse_text, sizeof State.transverse_text);
}

double Class_List_Fck(int position, double user_value, int type)
{
    // The lightweight flag is dropped, so in type 1 the LC entry at 22 and the C entry at 6 both
    // read the strength of index 5. The result is returned with a negative sign, for the user's
    // value as well.
    const int index = Convert_Concrete_Class_Index(position, type, nullptr);
    if (index < 0 || index >= CONCRETE_USER_DEFINED)
        return -user_value;
    return -Concrete_Fck(1, index);
}

double Steel_List_Fyk(int position, double user_value, int type)
{
    const int index = Convert_Steel_List_Index(position, type);
    // Table indexes run from 0 to 12; anything outside, such as the result for an unknown entry,
    // takes the user's value. Unlike in Class_List_Fck, the sign is kept.
    if (index < 0 || index > 12)
        return user_value;
    return Steel_Fyk(index);
}

// Returns a new string of exactly width bytes that the caller owns, or null when the allocation
// fails. Longer text is cut at the end. An odd blank goes to the left: width 10 and length 3 give
// (10 - 3 + 1) / 2 = 4 blanks before and 3 after.
char *Centre_Text_Alloc(const char *text, int width)
{
    if (width < 0)
        width = 0;
    char *result = (char *)Tagged_Malloc(__FILE__, __LINE__, "Centre_Text_Alloc", (size_t)width + 1);
    if (result == nullptr)
        return nullptr;
    memset(result, ' ', (size_t)width);
    result[width] = '\0';
    const int length = text != nullptr ? (int)strlen(text) : 0;
    const int n = length < width ? length : width;
    // (width - n + 1) / 2 + n never exceeds width.
    if (n > 0)
        memcpy(result + (width - n + 1) / 2, text, (size_t)n);
    return result;
}

// Removes blanks inside the text too, not just at its ends; tabs stay. The result can only be
// shorter than the input, so a buffer of the input's length is enough. Null gives an empty string,
// and the caller owns the result.
char *Strip_Blanks_Alloc(const char *text)
{
    if (text == nullptr)
        text = "";
    char *result = (char *)Tagged_Malloc(__FILE__, __LINE__, "Strip_Blanks_Alloc", strlen(text) + 1);
    if (result == nullptr)
        return nullptr;
    char *out = result;
    for (const char *c = text; *c; c++)
        if (*c != ' ')
            *out++ = *c;
    *out = '\0';
    return result;
}

// Releases the lists, so entry pointers handed out earlier must not be used afterwards. The
// colours are zero and the check count hook is gone until Init_Class_List_Colours and
// Install_Check_Type_Count_Hook are called again.
void Reset_Class_Lists()
{
    State.concrete = List_Slot{};
    State.longitudinal = List_Slot{};
    State.transverse = List_Slot{};
    State.mixed_norm_shown = false;
    for (int &c : Colours)
        c = 0;
    check_type_count = nullptr;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("material", Reset_Class_Lists);
