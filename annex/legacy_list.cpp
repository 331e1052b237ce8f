// The legacy annex list (see annex/legacy_list.h).
#include "annex/legacy_list.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "annex/annex_file.h"
#include "annex/ec0_group.h"
#include "common/print_format.h"
#include "common/text_file.h"
#include "platform/paths.h"

namespace {

Legacy_NAD_Entry *Head = nullptr;
Legacy_NAD_Entry *Tail = nullptr;
Legacy_NAD_Entry *Current = nullptr;
int Count = 0;
bool Loaded = false;

// The standard factor table of a new entry: four blocks of seven pairs
// (persistent, accidental, seismic, serviceability), twelve triples.
const Legacy_Factor_Table kStandardFactors = {
    {{1.35, 1.0}, {1.5, 0},   {1.35, 0},  {1.0, 0}, {1.0, 1.0}, {0, 0},     {0, 0},   {1.0, 1.0}, {1.0, 0},   {1.0, 0},
     {1.0, 0},    {1.0, 1.0}, {1.0, 1.0}, {0, 0},   {1.0, 1.0}, {1.0, 0},   {1.0, 0}, {1.0, 0},   {1.0, 1.0}, {0, 0},
     {1.0, 1.0},  {1.0, 1.0}, {1.0, 0},   {1.0, 0}, {1.0, 0},   {1.0, 1.0}, {0, 0},   {0, 0}},
    {{0.7, 0.5, 0.3},
     {0.7, 0.7, 0.6},
     {1.0, 0.9, 0.8},
     {0.7, 0.7, 0.6},
     {0.7, 0.5, 0.3},
     {0, 0, 0},
     {0.5, 0.2, 0},
     {0.7, 0.5, 0.2},
     {0.6, 0.2, 0},
     {0.6, 0.5, 0},
     {1.0, 1.0, 1.0},
     {0.8, 0.7, 0.5}}};

void Unlink(Legacy_NAD_Entry *e)
{
    (e->previous ? e->previous->next : Head) = e->next;
    (e->next ? e->next->previous : Tail) = e->previous;
    delete e;
    --Count;
}

bool Factors_Equal(const Legacy_Factor_Table &a, const Legacy_Factor_Table &b)
{
    for (int i = 0; i < 28; ++i)
        for (int j = 0; j < 2; ++j)
            if (!(std::fabs(a.pair[i][j] - b.pair[i][j]) <= 0.0001 + 1e-12))
                return false;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 3; ++j)
            if (!(std::fabs(a.triple[i][j] - b.triple[i][j]) <= 0.0001 + 1e-12))
                return false;
    return true;
}

// EC 2, EC 3 and EC 5 bodies of the old store's layout into entry; a part
// that is not whole keeps its standard values.
void Read_Groups(FILE *f, Legacy_NAD_Entry *e)
{
    Read_EC2_Store_Params(f, &e->ec2);
    Read_EC3_Params(f, &e->ec3, 0);
    Read_EC5_Params(f, &e->ec5, 0);
}

int Read_Legacy_Active_Entry(FILE *model)
{
    Legacy_NAD_Entry *e = New_Legacy_NAD_Entry();
    if (!e)
        return 1;
    e->flag_index = 17;
    e->user_flag = 2;
    Format_Snprintf(e->name, sizeof e->name, "%s", "lokale Definitionen");
    Read_Groups(model, e);
    Read_Legacy_Load_Factors(model, &e->factors);
    for (Legacy_NAD_Entry *o = Head; o; o = o->next) {
        if (o == e)
            continue;
        const bool equal = !Compare_EC2_Params(&o->ec2, &e->ec2) && !Compare_EC3_Params(&o->ec3, &e->ec3) &&
                           !Compare_EC5_Params(&o->ec5, &e->ec5) && Factors_Equal(o->factors, e->factors);
        const bool both_national =
            (o->ec2.header && e->ec2.header) || (o->ec3.header && e->ec3.header) || (o->ec5.header && e->ec5.header);
        if (equal || both_national) {
            Current = o;
            Unlink(e);
            break;
        }
    }
    return 1;
}

int Read_Active(FILE *model)
{
    if (!model)
        return 0;
    if (!Loaded)
        Load_Legacy_NAD_List();
    if (!Keyword_Line("ACTIV_NAD_EC2", model, nullptr))
        return 0;
    return Read_Legacy_Active_Entry(model);
}

}  // namespace

Legacy_NAD_Entry *New_Legacy_NAD_Entry()
{
    Legacy_NAD_Entry *e = new (std::nothrow) Legacy_NAD_Entry{};
    if (!e)
        return nullptr;
    e->flag_index = 19;
    e->user_flag = 1;
    Format_Snprintf(e->name, sizeof e->name, "%s", "EC-Standardparameter");
    Reset_EC2_Params(&e->ec2);
    Reset_EC3_Params(&e->ec3);
    Reset_EC5_Params(&e->ec5);
    e->factors = kStandardFactors;
    e->previous = Tail;
    (Tail ? Tail->next : Head) = e;
    Tail = e;
    ++Count;
    Current = e;
    return e;
}

int Read_Legacy_Load_Factors(FILE *stream, Legacy_Factor_Table *table)
{
    if (!stream || !table)
        return 0;
    const long at = std::ftell(stream);
    char word[16];
    if (std::fscanf(stream, "%15s", word) != 1 || std::strcmp(word, "Lastfaktoren") != 0) {
        std::fseek(stream, at, SEEK_SET);
        return 0;
    }
    Legacy_Factor_Table t = *table;
    int version = 0;
    if (!Scan_NAD_Int_In(stream, &version, 0, 1000000))
        return 0;
    const int pairs = version > 0 ? 28 : 7;
    for (int i = 0; i < pairs; ++i)
        if (!Scan_NAD_Reals_In(stream, t.pair[i], 2, 0.0, EC0_GAMMA_HIGH))
            return 0;
    for (int i = 0; i < 12; ++i)
        if (!Scan_NAD_Reals_In(stream, t.triple[i], 3, 0.0, 1.0))
            return 0;
    *table = t;
    return 1;
}

void Load_Legacy_NAD_List()
{
    if (Loaded)
        return;
    Loaded = true;
    if (Legacy_NAD_Entry *first = New_Legacy_NAD_Entry())
        first->user_flag = 0;
    const char *dram = std::getenv("DRAM");
    FILE *f = dram ? Platform_Fopen((std::string(dram) + "\\NADs-EC2.DEF").c_str(), "r") : nullptr;
    if (f) {
        char line[200];
        bool line_start = true;
        while (std::fgets(line, sizeof line, f)) {
            const bool at_start = line_start;
            line_start = std::strchr(line, '\n') != nullptr;
            if (!at_start || std::strncmp(line, "#NAD", 4) != 0)
                continue;
            line_start = false;
            Legacy_NAD_Entry *e = New_Legacy_NAD_Entry();
            if (!e)
                break;
            int flag = e->flag_index;
            if (Scan_NAD_Int(f, &flag))
                e->flag_index = flag;
            char name[100];
            if (Read_Delimited(f, name, sizeof name, 0xAE, 0xAF) >= 0) {
                static_assert(sizeof e->name > 25, "name field holds 25 characters");
                std::memcpy(e->name, name, 25);  // the entry keeps 25 characters
                e->name[25] = 0;
            }
            Read_Groups(f, e);
            Read_Legacy_Load_Factors(f, &e->factors);
        }
        std::fclose(f);
    }
    Current = Head;
    for (Legacy_NAD_Entry *e = Head; e; e = e->next)
        if (e->flag_index == 18) {
            Current = e;
            break;
        }
}

int Read_Legacy_Active_NAD(FILE *model) { return Read_Active(model); }
int Read_Legacy_Active_NAD_2(FILE *model) { return Read_Active(model); }

const char *Legacy_NAD_Name()
{
    if (!Loaded)
        Load_Legacy_NAD_List();
    return Current ? Current->name : "*** unbekannt ***";
}

int Legacy_NAD_Count() { return Count; }

void Reset_Legacy_NAD_List_For_Tests()
{
    while (Head)
        Unlink(Head);
    Current = nullptr;
    Loaded = false;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_Legacy_NAD_List_For_Tests);
