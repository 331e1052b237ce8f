// The fuzz targets (see fuzz/targets.h): for each reader of an outside file
// a function that hands it the input bytes as the file and checks its
// promises.  Readers of a stream get a temporary file holding the bytes;
// readers that open a name get the bytes under that name in the scratch
// folder.  Every target starts from the state of a fresh batch run, so that
// an input found by the fuzzing engine replays alone.
#include "fuzz/targets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "actions/action_records.h"
#include "actions/actions_file.h"
#include "actions/export_blocks.h"
#include "actions/force_sets.h"
#include "actions/host_hooks.h"
#include "annex/active_annex.h"
#include "annex/annex_file.h"
#include "annex/ec1_tables.h"
#include "annex/migration.h"
#include "annex/registry.h"
#include "common/block_refusal.h"
#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/checks_block.h"
#include "checks/manager/manager_settings.h"
#include "checks/factor_tables.h"
#include "checks/load_case_factors.h"
#include "common/errors.h"
#include "common/launchers.h"
#include "common/memory.h"
#include "common/message_hook.h"
#include "common/number_scan.h"
#include "actions/manager/load_schemes.h"
#include "common/text_file.h"
#include "common/token_file.h"
#include "dialog/text_block.h"
#include "masonry/design_options.h"
#include "masonry/options_file.h"
#include "material/masonry_material.h"
#include "material/material_codes.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/listing_render.h"
#include "platform/paths.h"
#include "wall/forces/input_check.h"
#include "wall/model/model_file.h"
#include "wall/run_mode.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"
#include "wall/model/wind_block.h"
#include "wall/sheets/wind_sheet.h"

namespace {

std::string Scratch;  // per process, made by Fuzz_Setup

// A broken promise: the engine records the input as a crash.
[[noreturn]] void Broken(const char *what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// A round trip that gave another text: with WALL_FUZZ_DUMP set to a folder,
// both texts are kept there (first.txt, second.txt) for the diff.
[[noreturn]] void Broken_Round_Trip(const char *what, const std::string &first, const std::string &second)
{
    if (const char *dump = std::getenv("WALL_FUZZ_DUMP")) {
        std::ofstream(std::string(dump) + "/first.txt", std::ios::binary) << first;
        std::ofstream(std::string(dump) + "/second.txt", std::ios::binary) << second;
    }
    Broken(what);
}

FILE *Open_Bytes(const uint8_t *data, size_t size)
{
    FILE *f = std::tmpfile();
    if (!f)
        Broken("no temporary file");
    if (size > 0 && std::fwrite(data, 1, size, f) != size)
        Broken("temporary file not written");
    std::rewind(f);
    return f;
}

FILE *Open_Text(const std::string &text)
{
    return Open_Bytes(reinterpret_cast<const uint8_t *>(text.data()), text.size());
}

// The whole content of f from its start.
std::string Text_Of(FILE *f)
{
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    return text;
}

// The text that write puts into a fresh temporary file; a failed write
// breaks the promise what.
template <typename Write>
std::string Written_By(Write write, const char *what)
{
    FILE *f = std::tmpfile();
    if (!f || !write(f))
        Broken(what);
    std::string text = Text_Of(f);
    std::fclose(f);
    return text;
}

// --- Record prints -------------------------------------------------------------
//
// A reader's record printed field by field, the doubles as hexadecimal
// floats: two prints are equal exactly when the records hold the same
// values.  The targets compare the record read from an input with the one
// its written text reads back as (a writer that cut a value would give the
// same text twice and hide it).

struct Print {
    std::string text;
    Print &I(long long v)
    {
        text += std::to_string(v) + " ";
        return *this;
    }
    Print &D(double v)
    {
        // No reader of these blocks lets a value be infinite or undefined.
        if (!std::isfinite(v))
            Broken("a value that is not finite was read");
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%a ", v);
        text += buffer;
        return *this;
    }
    Print &S(const char *v)
    {
        text += "<" + std::string(v ? v : "(none)") + "> ";
        return *this;
    }
    Print &End()
    {
        text += "\n";
        return *this;
    }
};

std::string Checks_Print()
{
    Print p;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next) {
        p.I(c->number).I(c->type ? c->type->type_id : 0).I(c->flags).I(c->option_stored).S(c->name).S(c->annotation);
        for (int slot = 0; slot < OBJECT_KIND_SLOTS; slot++) {
            p.I(c->object_mode[slot]);
            const int *list = c->object_list[slot];
            for (int i = 0; list && i <= list[0]; i++)
                p.I(list[i]);
        }
        for (int v : c->option_value)
            p.I(v);
        p.End();
        for (const Extremal_Rule_Record *r = c->rules.head; r; r = r->next) {
            p.I(r->number).I(r->definition).I(r->rule).I(r->rule_std).I(r->by_load_case).I(r->by_load_case_std);
            p.I(r->kind)
                .I(r->kind_std)
                .I(r->combination)
                .I(r->combination_std)
                .I(r->variant)
                .I(r->variant_std)
                .S(r->name);
            for (int i = 0; r->rows && i < r->row_count; i++)
                p.I(r->rows[i].number)
                    .D(r->rows[i].psi_dom)
                    .D(r->rows[i].psi_sub)
                    .D(r->rows[i].gamma_sup)
                    .D(r->rows[i].gamma_inf);
            p.End();
        }
        for (const Load_Collective_Record *k = c->collectives.head; k; k = k->next) {
            p.I(k->number).I(k->rule).I(k->rule_std).I(k->leading).I(k->leading_std).I(k->kind).I(k->kind_std);
            p.I(k->combination).I(k->combination_std).I(k->variant).I(k->variant_std).S(k->name);
            for (int i = 0; k->members && i < k->member_count; i++)
                p.I(k->members[i].load_case)
                    .I(k->members[i].unfavourable)
                    .D(k->members[i].psi)
                    .D(k->members[i].gamma)
                    .D(k->members[i].factor);
            p.End();
        }
        for (const Generation_Rule_Record *g = c->generation_rules.head; g; g = g->next) {
            p.I(g->number).I(g->found).I(g->mode).I(g->kind).I(g->variant).I(g->definition).I(g->situation).S(g->name);
            for (int v : g->settings)
                p.I(v);
            for (int i = 0; g->members && i < g->member_count; i++)
                p.I(g->members[i].kind).I(g->members[i].number).I(g->members[i].state).I(g->members[i].group);
            for (int t = 0; t < 3; t++)
                for (int i = 0; g->tables[t] && i < g->table_count[t]; i++) {
                    const Rule_Factor_Row &row = g->tables[t][i];
                    p.I(t).I(row.number).I(row.defined).D(row.dom).D(row.sub).D(row.sup).D(row.inf);
                }
            p.End();
        }
    }
    const Check_Settings_Record &s = Global_Check_Settings;
    p.I(s.snow_altitude).I(s.din18800_rule).I(s.gamma_g_choice).I(s.service_class).I(s.timber_gamma_m_standard);
    p.I(s.timber_kmod_standard).I(s.timber_reserve).I(s.deflection_standard).I(s.auto_rule_situations);
    for (double v : {s.gamma_c_persistent, s.gamma_s_persistent, s.gamma_c_accidental, s.gamma_s_accidental,
                     s.gamma_c_fatigue, s.gamma_s_fatigue, s.gamma_c_earthquake, s.gamma_s_earthquake,
                     s.gamma_m_persistent, s.gamma_m_earthquake, s.gamma_m_accidental, s.k_def})
        p.D(v);
    for (double v : s.kmod)
        p.D(v);
    for (double v : s.deflection_limits)
        p.D(v);
    return p.End().text;
}

std::string Actions_Print()
{
    Print p;
    p.I(Action_Key_Counter).I(Load_Case_Key_Counter).I(Imperfection_Key_Counter).I(display_norm).End();
    for (const Action_Record *a = Actions.first; a; a = a->next)
        p.I(a->host_key)
            .I(a->number)
            .I(a->type_code)
            .I(a->psi_category)
            .I(a->fatigue_flag)
            .I(a->duration_class)
            .I(a->duration_auto)
            .I(a->tree_flags)
            .S(a->name)
            .S(a->annotation)
            .End();
    for (const Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        p.I(f->kind)
            .I(f->bridge_type)
            .I(Folder_Ordinal(f->parent))
            .I(Action_Position(f->action))
            .I(f->tree_flags)
            .S(f->name)
            .S(f->annotation)
            .End();
    for (const Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        p.I(c->host_key)
            .I(c->number)
            .I(c->group_mode)
            .I(c->letter_group)
            .I(Action_Position(c->action))
            .I(Folder_Ordinal(c->folder))
            .S(c->name)
            .S(c->annotation)
            .End();
    for (const Imperfection_Record *m = Imperfections.first; m; m = m->next) {
        p.I(m->host_key).I(m->number).I(m->imperfection_type).I(m->row_count).I(m->host_value).I(m->eigenmode);
        p.D(m->extra_eccentricity).D(m->creep_coefficient).S(m->name).S(m->annotation);
        for (int i = 0; m->rows && i < m->row_count; i++)
            p.I(m->rows[i].load_case_number).D(m->rows[i].factor);
        p.End();
    }
    for (int g = 0; g < GROUP_COUNT; g++)
        p.S(Group_Name_Text(g));
    return p.End().text;
}

std::string Wind_Print()
{
    Print p;
    for (const Wind_Sheet_Data *s : {&The_Wall_Model.wind.transverse, &The_Wall_Model.wind.longitudinal}) {
        for (int v : {s->edited, s->wind_zone, s->terrain, s->qb_from_zone, s->factor_from_altitude, s->qref_from_qb,
                      s->surface, s->chosen_zone})
            p.I(v);
        for (double v : {s->q_b, s->altitude, s->altitude_factor, s->q_ref, s->reserved_1, s->reserved_2,
                         s->building_height, s->building_width, s->building_depth, s->area_bottom, s->area_height,
                         s->area_offset, s->area_length, s->base_height})
            p.D(v);
        p.End();
    }
    return p.text;
}

std::string Factor_Rows_Print(const Load_Case_Factor_Record *r)
{
    Print p;
    if (!r)
        return "(none)";
    p.I(r->count).I(r->type);
    for (int k = 0; r->rows && k < r->count; k++)
        p.I(r->rows[k].number).D(r->rows[k].psi).D(r->rows[k].gamma).D(r->rows[k].product);
    return p.End().text;
}

// A print of the record read from an input and of the record its written
// text reads back as: they must be equal.
void Same_Records(const char *what, const std::string &first, const std::string &second)
{
    if (first != second)
        Broken_Round_Trip(what, first, second);
}

void Write_File(const std::string &path, const uint8_t *data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    if (!out)
        Broken("scratch file not written");
}

// The state of a fresh batch run.
void Fresh_Run()
{
    Reset_Wall_Model_Module();
    Reset_Wall_Input_Check();
    Wind_Reset_For_Tests();
    Wind_Start_Sets(&The_Wall_Model.wind);
    Reset_Masonry_Options_Module();
    Reset_Masonry_Norm_Selection();
    Reset_Annex_State_For_Tests();
    Queue_Reset();
    Message_Log_Clear();
    Set_Batch_Run(1);
}

// --- Model file and its blocks ----------------------------------------------

std::string Written_Model()
{
    return Written_By([](FILE *f) { return Write_Wall_Model(f, &The_Wall_Model) == 0; }, "model not written");
}

// Reads text as a fresh run would; false when the reader refused it.
bool Read_Model_Text(const std::string &text, long *consumed = nullptr)
{
    Fresh_Run();
    FILE *f = Open_Text(text);
    const bool read = Read_Wall_Model(f, &The_Wall_Model) == 0;
    if (read)
        Check_Wall_Input(&The_Wall_Model, nullptr, 0);
    if (consumed)
        *consumed = std::ftell(f);
    std::fclose(f);
    return read;
}

// A model the reader took writes a file that reads back; from the second
// write on the text stays the same.  (The first write may differ from a
// second one: the "#WINDSHEET" block keeps its values to two or three
// decimals, so a hand-written value with more is rounded at the first save
// and the wind loads computed from it change with it.)
void Model_File(const uint8_t *data, size_t size)
{
    long consumed = 0;
    if (!Read_Model_Text(std::string(reinterpret_cast<const char *>(data), size), &consumed))
        return;
    // No item of the file holds a NUL byte: one that read would have cut a
    // name or the remark unseen.
    if (consumed > 0 && std::memchr(data, 0, std::min(static_cast<size_t>(consumed), size)))
        Broken("a model file with a NUL byte was read");
    const std::string first = Written_Model();
    if (!Read_Model_Text(first))
        Broken("a written model file does not read back");
    const std::string second = Written_Model();
    if (!Read_Model_Text(second))
        Broken("a written model file does not read back");
    const std::string third = Written_Model();
    if (third != second)
        Broken_Round_Trip("a written model file reads back as another model", second, third);
}

std::string Written_Options(Masonry_Design_Options *p, int id)
{
    return Written_By([&](FILE *f) { return Write_Masonry_Options(p, id, f) >= 0; }, "options not written");
}

void Options_Block(const uint8_t *data, size_t size)
{
    Fresh_Run();
    FILE *f = Open_Bytes(data, size);
    int id = 0;
    Masonry_Design_Options *p = Read_Masonry_Options(&id, f);
    std::fclose(f);
    if (!p)
        return;
    const std::string first = Written_Options(p, id);
    Free_Masonry_Options(p);
    f = Open_Text(first);
    int id_back = 0;
    p = Read_Masonry_Options(&id_back, f);
    std::fclose(f);
    if (!p || id_back != id)
        Broken("a written options block does not read back");
    const std::string second = Written_Options(p, id_back);
    Free_Masonry_Options(p);
    if (second != first)
        Broken_Round_Trip("a written options block reads back as other options", first, second);
}

std::string Written_Windsheet()
{
    return Written_By([](FILE *f) { return Write_Windsheet(f, &The_Wall_Model.wind) == 0; }, "wind block not written");
}

// A refused block leaves the sets as they were; a block taken over writes
// a text that reads back as the same sets (compared value by value) and
// writes the same text again.
void Wind_Block(const uint8_t *data, size_t size)
{
    Fresh_Run();
    const std::string before = Wind_Print();
    FILE *f = Open_Bytes(data, size);
    const int read = Read_Windsheet(f, &The_Wall_Model.wind);
    std::fclose(f);
    if (!read) {
        Same_Records("a refused wind block changed the sets", before, Wind_Print());
        return;
    }
    const std::string record = Wind_Print();
    const std::string first = Written_Windsheet();
    Fresh_Run();
    f = Open_Text(first);
    if (!Read_Windsheet(f, &The_Wall_Model.wind))
        Broken("a written wind block is refused");
    std::fclose(f);
    Same_Records("a written wind block reads back as other sets", record, Wind_Print());
    const std::string second = Written_Windsheet();
    if (second != first)
        Broken_Round_Trip("a written wind block writes another text", first, second);
}

// --- Annex file and group bodies --------------------------------------------

std::string Written_Annex(const NAD_Record &r)
{
    return Written_By([&](FILE *f) { return Write_NAD_File(f, &r) >= 0; }, "annex not written");
}

NAD_Record Standard_Record()
{
    NAD_Record r{};
    for (int i = 0; i < NAD_Group_Count; ++i)
        NAD_Groups[i].reset(&r);
    return r;
}

// An accepted annex file writes a file that reads back to the same text; a
// refused one leaves the record as it was.
void Annex_File(const uint8_t *data, size_t size)
{
    Fresh_Run();
    NAD_Record r = Standard_Record();
    const std::string before = Written_Annex(r);
    FILE *f = Open_Bytes(data, size);
    const int read = Read_NAD_File(f, &r);
    std::fclose(f);
    if (!read) {
        if (Written_Annex(r) != before)
            Broken("a refused annex file changed the record");
        return;
    }
    const std::string first = Written_Annex(r);
    NAD_Record back = Standard_Record();
    f = Open_Text(first);
    if (!Read_NAD_File(f, &back))
        Broken("a written annex file does not read back");
    std::fclose(f);
    const std::string second = Written_Annex(back);
    if (second != first)
        Broken_Round_Trip("a written annex file reads back as another annex", first, second);
}

template <typename Record, int (*Read)(FILE *, Record *), int (*Write)(FILE *, const Record *), void (*Reset)(Record *),
          int (*Compare)(const Record *, const Record *) = nullptr>
void Group_Body(const uint8_t *data, size_t size)
{
    auto written = [](const Record &r) {
        return Written_By([&](FILE *f) { return Write(f, &r) >= 0; }, "body not written");
    };
    Fresh_Run();
    Record r;
    Reset(&r);
    const std::string before = written(r);
    FILE *f = Open_Bytes(data, size);
    const int read = Read(f, &r);
    std::fclose(f);
    if (!read) {
        if (written(r) != before)
            Broken("a refused body changed the group");
        return;
    }
    const std::string first = written(r);
    Record back;
    Reset(&back);
    f = Open_Text(first);
    if (!Read(f, &back))
        Broken("a written body does not read back");
    std::fclose(f);
    const std::string second = written(back);
    if (second != first)
        Broken_Round_Trip("a written body reads back as another group", first, second);
    // The group read from the input is the group its first write gives back:
    // a value the reader took with more decimals than its place keeps would
    // come back changed.
    if (Compare && Compare(&r, &back) != 0)
        Broken_Round_Trip("a body read changes at its first write",
                          std::string(reinterpret_cast<const char *>(data), size), first);
}

// --- Files opened by name ---------------------------------------------------

// The check-type catalogue: read whole from the private data folder; every
// type keeps its counts and texts within their fields, the tree is a tree
// whose walk ends.  The reader reports damage on standard output, which the
// engine needs quiet.
void Check_Tree(const Type_Tree_Node *root, size_t limit)
{
    // Without recursion: the nesting may be as deep as the input is long.
    std::vector<const Type_Tree_Node *> pending;
    if (root->first_child)
        pending.push_back(root->first_child);
    size_t n = 0;
    while (!pending.empty()) {
        const Type_Tree_Node *node = pending.back();
        pending.pop_back();
        for (; node; node = node->next_sibling) {
            if (++n > limit)
                Broken("more tree nodes than the input could hold");
            if (node->parent == nullptr || (node->parent != root && node->parent->first_child == nullptr))
                Broken("a tree node without its group");
            if (std::memchr(node->text, 0, sizeof node->text) == nullptr)
                Broken("a tree text without its end");
            if (node->first_child) {
                if (node->first_child->parent != node)
                    Broken("a first child of another parent");
                pending.push_back(node->first_child);
            }
            if (node->next_sibling && node->next_sibling->parent != node->parent)
                Broken("siblings of two parents");
        }
    }
}

void Check_Catalogue(const uint8_t *data, size_t size)
{
    Fresh_Run();
    Free_Check_Catalogue();
    Reset_Load_Factor_Tables();
    const std::string folder = Scratch + "/catalogue";
    std::filesystem::create_directories(folder);
    Write_File(folder + "/nachweis.def", data, size);
    setenv("WALL_PRIVATE_DATA", folder.c_str(), 1);
    FILE *saved = stdout, *saved_errors = stderr;
    FILE *quiet = std::fopen("/dev/null", "w");
    if (quiet)
        stdout = stderr = quiet;  // the help file's note goes to standard error
    const int read = Read_Check_Catalogue();
    stdout = saved;
    stderr = saved_errors;
    if (quiet)
        std::fclose(quiet);
    if (read != 1)
        Broken("a catalogue that exists was not read");
    int listed = 0;
    for (const Check_Type_Record *t = Check_Type_List.head; t; t = t->next) {
        if (++listed > Check_Type_List.count)
            Broken("the type list is longer than its count");
        if (t->option_count < 0 || t->option_count > CHECK_OPTION_LIMIT)
            Broken("an option count outside 0..19");
        if (t->object_kind_count < 0 || t->object_kind_count > OBJECT_KIND_SLOTS)
            Broken("an object-kind count outside 0..3");
        if (std::strlen(t->name) != CHECK_NAME_WIDTH)
            Broken("a type name not padded to 50");
        if (!std::memchr(t->description, 0, sizeof t->description) || !std::memchr(t->help_key, 0, sizeof t->help_key))
            Broken("a type text without its end");
        for (int i = 0; i < t->option_count; i++)
            if (!std::memchr(t->options[i].label, 0, sizeof t->options[i].label))
                Broken("an option label without its end");
        for (int i = 0; i < t->object_kind_count; i++)
            if (!std::memchr(t->object_kinds[i].name, 0, sizeof t->object_kinds[i].name))
                Broken("an object-kind name without its end");
        int values[CHECK_OPTION_SLOTS];
        for (int &v : values)
            v = 1;
        for (int i = 0; i < t->option_count; i++)
            (void)Check_Option_Enabled(t, values, i);
    }
    if (listed != Check_Type_List.count)
        Broken("the type list is shorter than its count");
    if (Type_Tree_Root)
        Check_Tree(Type_Tree_Root, size + 1);
    Free_Check_Catalogue();
    Reset_Load_Factor_Tables();
    unsetenv("WALL_PRIVATE_DATA");
}

void App_Registry(const uint8_t *data, size_t size)
{
    Fresh_Run();
    const std::string exec = Scratch + "/exec";
    std::filesystem::create_directories(exec + "/R7-KTR01");
    Write_File(exec + "/R7-KTR01/APP0101.DEF", data, size);
    setenv("EXEC", exec.c_str(), 1);
    Read_App_Registry();
    if (App_Registry_Count() < 0 || App_Registry_Count() > 1)
        Broken("one registry file gave another count of entries");
    for (int group = 0; group < 12; ++group)
        for (int rule = 0; rule < 40; ++rule)
            (void)Rule_Visible(group, rule);
    Reset_App_Registry_For_Tests();
}

// The words a parsed event gives back, in the script's own spelling: a
// line read whole spells exactly these (a number cut short, given in
// another base or followed by more words does not).
bool Spelled_As_Read(const std::string &line, const Script_Event &ev)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string verb;
    in >> verb;
    if (verb == "png" || verb == "string") {
        std::string rest;
        std::getline(in >> std::ws, rest);
        return rest == ev.text;
    }
    for (std::string w; in >> w;)
        words.push_back(w);
    const std::string x = std::to_string(ev.x), y = std::to_string(ev.y), v = std::to_string(ev.value);
    if (verb == "answer")
        return words == std::vector<std::string>{ev.value ? "yes" : "no"};
    if (verb == "move")
        return words == std::vector<std::string>{x, y};
    if (verb == "press" || verb == "release" || verb == "click") {
        if (words.size() == 2)
            return words[0] == x && words[1] == y && ev.value == 1;
        return words == std::vector<std::string>{x, y, ev.value == 2 ? "right" : "left"};
    }
    if (verb == "scroll" || verb == "code")
        return words == std::vector<std::string>{v};
    if (verb == "key") {
        if (words.size() != 1)
            return false;
        const std::string &k = words[0];
        if (k.size() == 3 && k[0] == '\'' && k[2] == '\'')
            return static_cast<unsigned char>(k[1]) == ev.value;
        return k == v || (!k.empty() && std::isalpha(static_cast<unsigned char>(k[0])));
    }
    if (verb == "close")
        return words.empty();
    return false;
}

void Event_Script(const uint8_t *data, size_t size)
{
    Fresh_Run();
    const std::string path = Scratch + "/script.txt";
    Write_File(path, data, size);
    // A refused script names its line on stderr; the engine needs it quiet.
    FILE *saved = stderr;
    FILE *quiet = std::fopen("/dev/null", "w");
    if (quiet)
        stderr = quiet;
    const int events = Queue_Load_File(path.c_str());
    stderr = saved;
    if (quiet)
        std::fclose(quiet);
    // At most two events (a click) per line.
    size_t lines = 1;
    for (size_t i = 0; i < size; ++i)
        lines += data[i] == '\n';
    if (events == -1 || events < -2 || (events >= 0 && static_cast<size_t>(events) > 2 * lines) ||
        Queue_Size() != std::max(events, 0))
        Broken("the script gave more events than it has lines");
    // An accepted script was read whole: every line spells what it gave.
    if (events >= 0) {
        std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
                line.pop_back();
            Script_Event ev;
            const int r = Queue_Parse_Line(line.c_str(), &ev);
            if (r < 0)
                Broken("an accepted script holds a line that does not parse");
            if (r > 0 && !Spelled_As_Read(line, ev))
                Broken("a script line was taken in part");
        }
        if (std::memchr(data, 0, size))
            Broken("a script with a NUL byte was accepted");
    }
    Queue_Reset();
}

void Position_File(const uint8_t *data, size_t size)
{
    Fresh_Run();
    Reset_Error_State();
    const std::string path = Scratch + "/position.txt";
    Write_File(path, data, size);
    Read_Position_File(path.c_str());
    if (std::strlen(Position_Info.pos) > 6 || std::strlen(Position_Info.title) > 50)
        Broken("a position field outgrew its size");
    Reset_Error_State();
}

// The copy keeps every byte of a text error file (one without NUL bytes,
// which the writer never puts in).
void Error_File_Copy(const uint8_t *data, size_t size)
{
    Fresh_Run();
    FILE *error_file = Open_Bytes(data, size);
    const std::string copied = Written_By([&](FILE *listing) { return Copy_Error_File(listing, error_file) == 0; },
                                          "the copy refused two open files");
    std::fclose(error_file);
    const std::string input(reinterpret_cast<const char *>(data), size);
    if (input.find('\0') == std::string::npos && copied != input + "#END_OF_TEXT\n")
        Broken("the error-file copy lost or changed bytes");
}

// --- Grade records of the material code library -------------------------------

// What one record writes as, in a file of its own.
template <class R, int (*Write)(const R *)>
std::string Record_Text(const R &record)
{
    FILE *f = std::tmpfile();
    if (!f)
        Broken("no temporary file");
    Write_Data_Version(f, 1.0);
    if (Write(&record) != 0)
        Broken("an accepted record could not be written");
    std::string text = Text_Of(f);
    std::fclose(f);
    return text;
}

// Reads the record of a written text; aborts when it does not read.
template <class R, int (*Read)(R *)>
R Reread(const std::string &text)
{
    FILE *f = Open_Text(text);
    R record{};
    if (Read_Data_Version(f, 1.0) != 0 || Read(&record) != 0)
        Broken("a written record did not read back");
    std::fclose(f);
    return record;
}

// Concrete records, then steel records: every accepted record keeps its name
// inside the record, and writes, reads and writes again to the same text.
void Material_Codes(const uint8_t *data, size_t size)
{
    Fresh_Run();
    std::vector<Concrete_Grade_Record> concrete;
    std::vector<Steel_Grade_Record> steel;
    FILE *f = Open_Bytes(data, size);
    if (Read_Data_Version(f, 1.0) == 0) {
        Concrete_Grade_Record c{};
        long at = Tell_Input_Position();
        while (concrete.size() < 64 && Read_Concrete_Grade(&c) == 0) {
            concrete.push_back(c);
            at = Tell_Input_Position();
        }
        Seek_Input_Position(at);
        Steel_Grade_Record g{};
        while (steel.size() < 64 && Read_Steel_Grade(&g) == 0)
            steel.push_back(g);
    }
    std::fclose(f);
    for (const Concrete_Grade_Record &r : concrete) {
        if (std::strlen(r.name) >= sizeof r.name)
            Broken("a grade name outgrew its field");
        const std::string text = Record_Text<Concrete_Grade_Record, Write_Concrete_Grade>(r);
        const auto back = Reread<Concrete_Grade_Record, Read_Concrete_Grade>(text);
        if (Record_Text<Concrete_Grade_Record, Write_Concrete_Grade>(back) != text)
            Broken("a concrete record read back differently");
    }
    for (const Steel_Grade_Record &r : steel) {
        if (std::strlen(r.name) >= sizeof r.name)
            Broken("a steel name outgrew its field");
        const std::string text = Record_Text<Steel_Grade_Record, Write_Steel_Grade>(r);
        const auto back = Reread<Steel_Grade_Record, Read_Steel_Grade>(text);
        if (Record_Text<Steel_Grade_Record, Write_Steel_Grade>(back) != text)
            Broken("a steel record read back differently");
    }
}

// Text blocks in a row: every text read holds neither the chunk's closing
// byte nor the stored line break, stays within the declared limit, and
// writes and reads back to the same text.
void Text_Blocks(const uint8_t *data, size_t size)
{
    Fresh_Run();
    std::vector<std::string> texts;
    FILE *f = Open_Bytes(data, size);
    for (int n = 0; n < 64; ++n) {
        int damaged = 0;
        const long at = std::ftell(f);
        char *text = Read_Text_Block(f, &damaged);
        if (!text) {
            if (damaged || std::feof(f))
                break;
            continue;  // no block here: the reader passed one character
        }
        // A block read is read whole: its text has the length it declares.
        const long after = std::ftell(f);
        long declared = -1;
        std::fseek(f, at, SEEK_SET);
        if (std::fscanf(f, " TXB%ld", &declared) != 1 || declared != static_cast<long>(std::strlen(text)))
            Broken("a text block was read in part");
        std::fseek(f, after, SEEK_SET);
        texts.emplace_back(text);
        Free_Text(text);
    }
    std::fclose(f);
    for (const std::string &t : texts) {
        if (t.empty() || t.size() > TEXT_BLOCK_MAX)
            Broken("a text block outgrew its limit or came back empty");
        if (t.find('»') != std::string::npos || t.find('\x01') != std::string::npos)
            Broken("a text block kept a byte of its chunk format");
        FILE *g = std::tmpfile();
        Write_Text_Block(g, t.c_str());
        std::rewind(g);
        char *back = Read_Text_Block(g);
        std::fclose(g);
        const std::string again = back ? back : "";
        Free_Text(back);
        if (again != t)
            Broken_Round_Trip("a text block read back differently", t, again);
    }
}

// --- Text-file helpers and the path mapping ---------------------------------

void Text_Helpers(const uint8_t *data, size_t size)
{
    Fresh_Run();
    FILE *f = Open_Bytes(data, size);
    // The keyword is the input's first line, so that the engine can make
    // one that the rest holds.
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::string keyword = input.substr(0, std::min<size_t>(input.find('\n'), 40));
    int number = 0;
    Keyword_Line(keyword.c_str(), f, &number);
    Find_Line_Prefix(f, keyword.c_str(), 1);
    std::rewind(f);
    // Every reader in turn from the start, each on what the last one left.
    char buffer[512];
    for (int round = 0; round < 2; ++round) {
        std::rewind(f);
        if (Read_Quoted(f, buffer) > 99 || std::strlen(buffer) > 99)
            Broken("Read_Quoted beyond 99 characters");
        if (Read_Quoted_Text(f, buffer) > 255 || std::strlen(buffer) > 255)
            Broken("Read_Quoted_Text beyond 255 characters");
        if (Read_Delimited(f, buffer, 17, '(', ')') > 16 || std::strlen(buffer) > 16)
            Broken("Read_Delimited beyond its buffer");
        Next_Nonblank_Char(f);
        if (Read_Text_Line(buffer, 33, f) && std::strlen(buffer) > 32)
            Broken("Read_Text_Line beyond its buffer");
        if (Read_Line(f, buffer, 33) > 33 || std::strlen(buffer) > 32)
            Broken("Read_Line beyond its buffer");
        double reals[8];
        int ints[8];
        Read_Double_Line(f, reals, 8);
        Read_Int_Line(f, ints, 8);
        if (Read_Doubles(f, reals, 8) > 8 || Read_Ints(f, ints, 8) > 8)
            Broken("more numbers than asked for");
        int32_t i32 = 0;
        double real = 0.0;
        Scan_Int_Token(f, &i32);
        Scan_Real_Token(f, &real);
        Skip_Line(f);
    }
    std::fclose(f);
    // The trimming and fitting helpers on the input as a text.
    std::string text = input.substr(0, std::min<size_t>(input.find('\0'), 2000));
    (void)Trim_Blanks(text.c_str());
    if (Trimmed_Length(text.c_str()) > static_cast<int>(text.size()))
        Broken("trimmed longer than the text");
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    Trim_Text(copy.data(), 3);
    if (Copy_Text_Fitted(text.c_str(), buffer, 64, 7) > 63 || std::strlen(buffer) > 63)
        Broken("Copy_Text_Fitted beyond its buffer");
    if (std::strlen(Pad_Text(text.c_str(), 300)) != 300)
        Broken("Pad_Text gave another width");
}

// Names as the program builds them, mapped below the scratch folder: the
// mapping stays below it and keeps every component it does not match.
void Path_Mapping(const uint8_t *data, size_t size)
{
    Fresh_Run();
    std::string input(reinterpret_cast<const char *>(data), size);
    input = input.substr(0, std::min<size_t>(input.find('\0'), 600));
    const size_t split = input.find('\n');
    const std::string name = input.substr(0, split);
    const std::string other = split == std::string::npos ? "" : input.substr(split + 1);
    static bool made = false;
    if (!made) {
        std::filesystem::create_directories(Scratch + "/paths/NAD/Sub");
        std::ofstream(Scratch + "/paths/NAD/Deutschland.NAD") << "x";
        std::ofstream(Scratch + "/paths/nad/lower.nad") << "x";
        made = true;
    }
    const std::string mapped = Platform_Path((Scratch + "\\paths\\" + name).c_str());
    if (mapped.find('\\') != std::string::npos)
        Broken("a backslash survived the mapping");
    // The name as a job names its files, relative to the working folder: it
    // maps to a place inside that folder, or to nothing.
    const std::string slashed = [&] {
        std::string t = name;
        std::replace(t.begin(), t.end(), '\\', '/');
        return t;
    }();
    const bool relative = !slashed.empty() && slashed[0] != '/' && !(slashed.size() >= 2 && slashed[1] == ':');
    if (relative) {
        const std::string here = std::filesystem::current_path().string();
        std::filesystem::current_path(Scratch + "/paths");
        const std::string inside = Platform_Path(name.c_str());
        std::filesystem::current_path(here);
        long depth = 0;
        std::istringstream parts(inside);
        for (std::string part; std::getline(parts, part, '/');) {
            if (part == ".." && --depth < 0)
                Broken("a mapped name left its folder");
            if (part != ".." && !part.empty() && part != ".")
                ++depth;
        }
        if (!inside.empty() && inside[0] == '/')
            Broken("a relative name was mapped to an absolute one");
    }
    (void)Platform_Exists((Scratch + "\\paths\\" + name).c_str());
    (void)Platform_Is_Directory((Scratch + "\\paths\\" + name).c_str());
    (void)Platform_Wildcard_Match(name.c_str(), other.c_str());
    if (!Platform_Wildcard_Match("*", other.c_str()) && other.find('\0') == std::string::npos)
        Broken("'*' did not match a name");
    if (Platform_Wildcard_Match(other.c_str(), other.c_str()) == 0 && other.find_first_of("*?") == std::string::npos)
        Broken("a name without wildcards did not match itself");
}

// --- Seeds made from whole files --------------------------------------------

// The body behind each tag line of an annex file, up to the next tag.
std::vector<std::string> Bodies_After(const std::string &file, const char *tag)
{
    std::vector<std::string> bodies;
    const std::string line = std::string(tag) + "\n";
    for (size_t at = file.find(line); at != std::string::npos; at = file.find(line, at + 1)) {
        const size_t start = at + line.size();
        const size_t end = file.find("\n#", start);
        bodies.push_back(file.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start));
    }
    return bodies;
}

std::vector<std::string> EC2_Bodies(const std::string &file) { return Bodies_After(file, "#EC2"); }
std::vector<std::string> EC6_Bodies(const std::string &file) { return Bodies_After(file, "#EC6"); }
std::vector<std::string> EC0_Bodies(const std::string &file) { return Bodies_After(file, "#EC0"); }
std::vector<std::string> EC3_Bodies(const std::string &file) { return Bodies_After(file, "#EC3"); }
std::vector<std::string> EC5_Bodies(const std::string &file) { return Bodies_After(file, "#EC5"); }
std::vector<std::string> EC9_Bodies(const std::string &file) { return Bodies_After(file, "#EC9"); }

// The design-options block of a model file: it follows the code choice, so
// every line from the block's identifier on is offered.
std::vector<std::string> Options_Blocks(const std::string &file)
{
    std::vector<std::string> seeds;
    const size_t wind = file.find("#WINDSHEET");
    if (wind == std::string::npos)
        return seeds;
    for (size_t at = file.find('\n', wind); at != std::string::npos && seeds.size() < 40; at = file.find('\n', at + 1))
        seeds.push_back(file.substr(at + 1));
    return seeds;
}

int Read_EC2(FILE *f, EC2_Record *g) { return Read_EC2_Params(f, g); }
int Write_EC2(FILE *f, const EC2_Record *g) { return Write_EC2_Params(f, g); }
void Reset_EC2(EC2_Record *g) { Reset_EC2_Params(g); }
int Read_EC6(FILE *f, EC6_Record *r) { return Read_EC6_Params(f, r); }
int Write_EC6(FILE *f, const EC6_Record *r) { return Write_EC6_Params(f, r); }
void Reset_EC6(EC6_Record *r) { Reset_EC6_Params(r); }
int Read_EC0(FILE *f, EC0_Record *r) { return Read_EC0_Params(f, r, 1); }
int Write_EC0(FILE *f, const EC0_Record *r) { return Write_EC0_Params(f, r); }
void Reset_EC0(EC0_Record *r) { Reset_EC0_Params(r); }
int Read_EC3(FILE *f, EC3_Record *g) { return Read_EC3_Params(f, g, 1); }
int Write_EC3(FILE *f, const EC3_Record *g) { return Write_EC3_Params(f, g); }
void Reset_EC3(EC3_Record *g) { Reset_EC3_Params(g); }
int Read_EC5(FILE *f, EC5_Record *g) { return Read_EC5_Params(f, g, 1); }
int Write_EC5(FILE *f, const EC5_Record *g) { return Write_EC5_Params(f, g); }
void Reset_EC5(EC5_Record *g) { Reset_EC5_Params(g); }
int Read_EC9(FILE *f, EC9_Record *g) { return Read_EC9_Params(f, g); }
int Write_EC9(FILE *f, const EC9_Record *g) { return Write_EC9_Params(f, g); }
void Reset_EC9(EC9_Record *g) { Reset_EC9_Params(g); }

// One entry of the old annex store (behind its "#NAD" line): an entry read
// whole is written as an annex file that reads back to the same text; the
// reader never goes past its buffers.
void Old_Store_Entry(const uint8_t *data, size_t size)
{
    Fresh_Run();
    NAD_Record r = Standard_Record();
    FILE *f = Open_Bytes(data, size);
    const int read = Read_Old_Store_Entry(f, &r);
    std::fclose(f);
    if (!read)
        return;
    const std::string first = Written_Annex(r);
    NAD_Record back = Standard_Record();
    f = Open_Text(first);
    if (!Read_NAD_File(f, &back))
        Broken("a converted store entry does not read back");
    std::fclose(f);
    const std::string second = Written_Annex(back);
    if (second != first)
        Broken_Round_Trip("a converted store entry reads back as another annex", first, second);
}

// The entries behind each "#NAD" line of the old store.
std::vector<std::string> Store_Entries(const std::string &file)
{
    std::vector<std::string> entries;
    for (size_t at = file.find("#NAD\n"); at != std::string::npos; at = file.find("#NAD\n", at + 1))
        entries.push_back(file.substr(at + 5));
    return entries;
}

// --- Versioned token file and the component result file ---------------------

int Quiet(const char *) { return 0; }

// Nothing the reader takes goes past its buffer: every text buffer holds its
// terminator inside its size, and blocks nest no deeper than the stack.
void Token_File(const uint8_t *data, size_t size)
{
    Set_Common_Message_Hooks(Quiet, Quiet);
    FILE *f = Open_Bytes(data, size);
    if (Read_Data_Version(f, 5) == 0) {
        for (int block = 0; block < 30 && Push_Structure_Version(5) == 0; ++block) {
            char c, word[8], text[16];
            double d;
            int i;
            char *long_text = nullptr;
            Read_Versioned_Item(&c, 1, 'c', 1, 0);
            Read_Versioned_Item(&d, 0, 'd', 1, 0);
            Read_Versioned_Item(&i, 0, 'i', 2, 2.5);
            std::memset(word, 'x', sizeof word);
            std::memset(text, 'x', sizeof text);
            if (Read_Versioned_Item(word, sizeof word, 's', 2, 0) == 0 && !std::memchr(word, '\0', sizeof word))
                Broken("a word outgrew its buffer");
            if (Read_Versioned_Text(text, sizeof text, 3, "Vorgabe") == 0 && !std::memchr(text, '\0', sizeof text))
                Broken("a text outgrew its buffer");
            if (Read_Versioned_Long_Text(&long_text, 4, nullptr) != 0 && long_text)
                Broken("a failed long text was left behind");
            Tagged_Free(__FILE__, __LINE__, "fuzz", long_text);
            if (block % 2)
                Pop_Structure_Version();
        }
    }
    std::fclose(f);

    // The input's first line as a text to write: what the writer takes as a
    // t item reads back as that text.
    std::string line(reinterpret_cast<const char *>(data), size);
    line = line.substr(0, std::min(line.find_first_of(std::string("\n\r\0", 3)), size_t{254}));
    char *written = nullptr;
    size_t length = 0;
    FILE *out = open_memstream(&written, &length);
    const bool taken = out && Write_Data_Version(out, 1) == 0 && Write_Versioned_Item(line.c_str(), 't') == 0;
    if (out)
        std::fclose(out);
    // One blank is the format's other spelling of the empty text.
    if (taken && line != " ") {
        FILE *in = Open_Bytes(reinterpret_cast<const uint8_t *>(written), length);
        char back[256];
        if (Read_Data_Version(in, 1) != 0 || Read_Versioned_Item(back, sizeof back, 't', 0, 0) != 0 || back != line)
            Broken_Round_Trip("a written text item reads back as another text", line, written ? written : "");
        std::fclose(in);
    }
    std::free(written);
    Set_Common_Message_Hooks(nullptr, nullptr);
}

void Component_Choice_File(const uint8_t *data, size_t size)
{
    Component_Choice choice;
    std::memset(&choice, 'x', sizeof choice);
    choice.component_name[0] = choice.text2[0] = choice.text3[0] = choice.component_path[0] = choice.text5[0] =
        choice.text6[0] = '\0';
    Parse_Component_Choice(reinterpret_cast<const char *>(data), size, &choice);
    const char *fields[] = {choice.component_name, choice.text2, choice.text3,       choice.component_path,
                            choice.text5,          choice.text6, choice.archive_path};
    const size_t sizes[] = {40, 40, 40, 260, 40, 40, 256};
    for (int k = 0; k < 7; ++k)
        if (!std::memchr(fields[k], '\0', sizes[k]))
            Broken("a component text outgrew its field");
}

// True when the text is well-formed UTF-8 (no stray or overlong sequences).
bool Is_Utf8(const std::string &text)
{
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (n < 0 || (n == 1 && c < 0xC2) || text.size() - i <= static_cast<size_t>(n))
            return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += n + 1;
    }
    return true;
}

// The value block of each entry of a value file (behind its name and
// variant lines).
std::vector<std::string> EC1_Blocks(const std::string &file)
{
    std::vector<std::string> blocks;
    for (size_t at = file.find("#NAD\n"); at != std::string::npos; at = file.find("#NAD\n", at + 1)) {
        size_t start = file.find('\n', at + 5);
        start = start == std::string::npos ? start : file.find('\n', start + 1);
        if (start == std::string::npos)
            break;
        const size_t end = file.find("#NAD\n", start);
        blocks.push_back(file.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1));
    }
    return blocks;
}

// EC 1 value blocks on ten tables of 3 x 2 values: what the reader takes,
// the writer gives back, values and texts exactly.
void EC1_Values(const uint8_t *data, size_t size)
{
    Fresh_Run();
    auto fresh = [](EC1_Table_Set *set) {
        *set = EC1_Table_Set{};
        for (EC1_Table *&t : set->tables) {
            t = new EC1_Table;
            t->columns = 3;
            t->rows = 2;
            t->values.assign(6, 0.0);
        }
    };
    EC1_Table_Set read{}, back{};
    fresh(&read);
    fresh(&back);
    FILE *saved = stderr;
    FILE *quiet = std::fopen("/dev/null", "w");
    if (quiet)
        stderr = quiet;
    FILE *f = Open_Bytes(data, size);
    Read_EC1_Values(f, &read);
    std::fclose(f);
    const std::string first =
        Written_By([&](FILE *g) { return Write_EC1_Values(g, &read) >= 0; }, "EC 1 values not written");
    f = Open_Text(first);
    Read_EC1_Values(f, &back);
    std::fclose(f);
    stderr = saved;
    if (quiet)
        std::fclose(quiet);
    for (int i = 0; i < EC1_TABLE_COUNT; ++i) {
        const EC1_Table &a = *read.tables[i], &b = *back.tables[i];
        if (a.values_present != b.values_present ||
            (a.values_present && (a.values != b.values || a.value_text != b.value_text)))
            Broken_Round_Trip("EC 1 values read back differently",
                              std::string(reinterpret_cast<const char *>(data), size), first);
    }
    Free_EC1_Tables(&read);
    Free_EC1_Tables(&back);
}

// The listing viewer's text rendering: well-formed UTF-8 whatever the
// bytes, the same text each time, and every counted damage shown marked.
void Listing_Render(const uint8_t *data, size_t size)
{
    Fresh_Run();
    std::string first, second;
    const int marks = Render_Listing_Text(data, size, first);
    if (marks < 0)
        Broken("a negative count of marks");
    if (Render_Listing_Text(data, size, second) != marks || second != first)
        Broken("the same listing rendered differently");
    if (!Is_Utf8(first))
        Broken("the rendering is not UTF-8");
    if (marks > 0 && first.find("[!] ") == std::string::npos)
        Broken("damage counted but not marked");
}

// --- The load structure's blocks ---------------------------------------------

// The load structure as a fresh run has it.
void Fresh_Structure()
{
    Fresh_Run();
    Reset_Action_Module();
    Reset_Host_Hooks();
    Set_Embedded_Actions_Mode(0, 0);
}

std::string Written_Actions()
{
    return Written_By([](FILE *f) { return Write_Actions_Block(f) == 1; }, "actions block not written");
}

// A refused block leaves the structure as it was; a block taken over writes
// a text that reads back as the same structure (compared record by record)
// and writes the same text again.  The folders' parent links form no cycle
// after any reading.
void Actions_Block(const uint8_t *data, size_t size)
{
    Fresh_Structure();
    const std::string before = Actions_Print();
    FILE *f = Open_Bytes(data, size);
    const int read = Read_Actions_Block(f);
    std::fclose(f);
    for (Load_Case_Folder_Record *folder = Load_Case_Folders.first; folder; folder = folder->next) {
        int steps = 0;
        for (Load_Case_Folder_Record *p = folder->parent; p; p = p->parent)
            if (++steps > Load_Case_Folders.count)
                Broken("the folders read hold a cycle of parents");
    }
    for (Imperfection_Record *m = Imperfections.first; m; m = m->next)
        if (m->row_count < 0 || m->row_count > IMPERFECTION_ROW_LIMIT || (m->row_count > 0 && !m->rows))
            Broken("an imperfection's rows outgrew their count");
    if (!read) {
        Same_Records("a refused actions block changed the structure", before, Actions_Print());
        Reset_Action_Module();
        return;
    }
    const std::string record = Actions_Print();
    const std::string first = Written_Actions();
    Fresh_Structure();
    f = Open_Text(first);
    if (!Read_Actions_Block(f))
        Broken("a written actions block is refused");
    std::fclose(f);
    Same_Records("a written actions block reads back as another structure", record, Actions_Print());
    const std::string second = Written_Actions();
    if (second != first)
        Broken_Round_Trip("a written actions block writes another text", first, second);
    Reset_Action_Module();
}

// The scheme catalogue and its blocks: whatever the file holds, the
// catalogue stays within its limits, a scheme that cannot be read whole
// leaves the structure as it was, and renaming an entry keeps every other.
void Scheme_Catalogue_File(const uint8_t *data, size_t size)
{
    static std::string folder;
    if (folder.empty()) {
        char name[] = "/tmp/wall_fuzz_schemes_XXXXXX";
        if (!mkdtemp(name))
            return;
        folder = name;
    }
    setenv("DRAM", folder.c_str(), 1);
    Fresh_Structure();
    Reset_Load_Schemes();
    const std::string path = folder + "/Einwirk.def";
    FILE *out = std::fopen(path.c_str(), "wb");
    if (!out)
        return;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    Action_Record *a = New_Action();
    a->host_key = ++Action_Key_Counter;
    a->number = 1;
    Set_Padded_Name(a->name, ACTION_NAME_WIDTH, "Bestand");
    const std::string before = Written_Actions();
    const int count = Read_Scheme_Catalogue();
    if (count < 0 || count > SCHEME_CATALOGUE_LIMIT)
        Broken("the scheme catalogue outgrew its limit");
    for (int i = 0; i < count; ++i) {
        const Saved_Scheme_Entry &e = Scheme_Catalogue[i];
        if (e.name[0] == '\0' || std::strlen(e.name) > SCHEME_NAME_WIDTH || e.position < 1 ||
            static_cast<size_t>(e.position) > size)
            Broken("a catalogue entry outgrew its fields");
    }
    for (int i = 0; i < count && i < 3; ++i) {
        const int result = Load_Load_Scheme(i);
        if (result == 1 && Written_Actions() != before)
            Broken("a damaged scheme changed the current structure");
        if (result == 0) {
            Fresh_Structure();
            a = New_Action();
            a->host_key = ++Action_Key_Counter;
            a->number = 1;
            Set_Padded_Name(a->name, ACTION_NAME_WIDTH, "Bestand");
        }
    }
    if (count >= 2) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back(Scheme_Catalogue[i].name);
        if (Rename_Load_Scheme(0, "ein deutlich längerer neuer Name") == 0) {
            if (Scheme_Count < 2)
                Broken("renaming lost an entry of the catalogue");
            for (int i = 1; i < Scheme_Count && i < count; ++i)
                if (names[static_cast<size_t>(i)] != Scheme_Catalogue[i].name)
                    Broken("renaming changed another entry");
        }
    }
    Message_Log_Clear();
    Reset_Action_Module();
    unsetenv("DRAM");
}

std::string Written_Args(const Action_Manager_Args *args)
{
    return Written_By([&](FILE *f) { return actions::Write_Manager_Args(f, args) == 1; }, "args block not written");
}

std::string Args_Print(const Action_Manager_Args *a)
{
    Print p;
    p.I(a->flags).I(a->current_action_key).I(a->current_load_case_key).I(a->current_imperfection_key);
    p.I(a->protected_action_key).I(a->protected_load_case_key).I(a->protected_imperfection_key);
    for (int i = 0; i < a->display_norm_count; i++)
        p.I(a->display_norms[i]);
    p.End();
    for (int i = 0; i < a->group_mode_count; i++)
        p.I(a->group_modes[i]);
    p.End();
    for (int i = 0; i < a->folder_kind_count; i++)
        p.I(a->folder_kinds[i]);
    return p.End().text;
}

void Manager_Args_Block(const uint8_t *data, size_t size)
{
    Fresh_Structure();
    FILE *f = Open_Bytes(data, size);
    Action_Manager_Args *args = actions::Read_Manager_Args(f);
    std::fclose(f);
    if (!args)
        return;
    for (int n : {args->display_norm_count, args->group_mode_count, args->folder_kind_count})
        if (n < 0 || n > MANAGER_ARGS_LIST_LIMIT)
            Broken("an args list outgrew its limit");
    const std::string record = Args_Print(args);
    const std::string first = Written_Args(args);
    Free_Manager_Args(args);
    f = Open_Text(first);
    args = actions::Read_Manager_Args(f);
    std::fclose(f);
    if (!args)
        Broken("a written args block does not read back");
    Same_Records("a written args block reads back as other args", record, Args_Print(args));
    const std::string second = Written_Args(args);
    Free_Manager_Args(args);
    if (second != first)
        Broken_Round_Trip("a written args block writes another text", first, second);
}

std::string Written_State(const Action_Manager_Settings *s)
{
    return Written_By([&](FILE *f) { return Write_Manager_State(f, s) == 1; }, "state block not written");
}

std::string State_Print(const Action_Manager_Settings &s)
{
    Print p;
    p.I(s.display_norm).I(s.manager_flags).I(s.scheme_count).I(s.selected_scheme);
    for (int i = 0; i < s.scheme_count && i < SCHEME_FLAG_ROOM; i++)
        p.I(s.scheme_flags[i]);
    p.I(s.annotate_actions).I(s.annotate_folders).I(s.annotate_load_cases).I(s.annotate_imperfections);
    p.I(s.show_fatigue).I(s.show_duration_class).S(s.help_key).I(s.load_case_limit).S(s.program_name);
    return p.End().text;
}

// A refused block leaves the record as it was; one read writes a text that
// reads back as the same record and the same text.
void Manager_State_Block(const uint8_t *data, size_t size)
{
    Fresh_Structure();
    Action_Manager_Settings s = {};
    const std::string before = State_Print(s);
    FILE *f = Open_Bytes(data, size);
    const int whole = Read_Manager_State(f, &s);
    std::fclose(f);
    if (std::strlen(s.help_key) > HELP_KEY_WIDTH || std::strlen(s.program_name) > PROGRAM_NAME_READ_WIDTH)
        Broken("a state text outgrew its field");
    if (!whole) {
        Same_Records("a refused state block changed the record", before, State_Print(s));
        return;
    }
    const std::string first = Written_State(&s);
    Action_Manager_Settings back = {};
    f = Open_Text(first);
    if (!Read_Manager_State(f, &back))
        Broken("a written state block does not read back");
    std::fclose(f);
    Same_Records("a written state block reads back as other settings", State_Print(s), State_Print(back));
    const std::string second = Written_State(&back);
    if (second != first)
        Broken_Round_Trip("a written state block writes another text", first, second);
}

// The design-check block: read against a catalogue of two types (101 with
// two options, 202 without); every list within what the block could hold,
// every name padded and without an apostrophe; from the first write on the
// block reads back and writes the same bytes.
void Fresh_Checks()
{
    Fresh_Run();
    Free_All_Checks();
    Reset_Check_Settings();
    if (Check_Type_List.loaded)
        return;
    const std::string folder = Scratch + "/checks_block";
    std::filesystem::create_directories(folder);
    const std::string catalogue = "«»\n"
                                  "101 1 1 1 1 1 0 0 2 2 1 «Typ 101» «Beschreibung» «HILFE»\n1 2 3\n"
                                  "1 L 1 # 10 «a»\n2 L 0 # 10 «b»\n-1\n1 2 0 «Stäbe»\n1.0\n"
                                  "202 1 1 1 2 2 7 2 8 8 0 «Typ 202» «Beschreibung» «HILFE»\n1 2 3\n-1\n0\n1.0\n"
                                  "#STRUCTURE\n+ 101 0 0 0 0 0\n#\n";
    Write_File(folder + "/nachweis.def", reinterpret_cast<const uint8_t *>(catalogue.data()), catalogue.size());
    setenv("WALL_PRIVATE_DATA", folder.c_str(), 1);
    FILE *saved = stdout, *saved_errors = stderr;
    FILE *quiet = std::fopen("/dev/null", "w");
    if (quiet)
        stdout = stderr = quiet;
    Read_Check_Catalogue();
    stdout = saved;
    stderr = saved_errors;
    if (quiet)
        std::fclose(quiet);
}

void Check_Name(const char *name, size_t width)
{
    if (std::strlen(name) != width)
        Broken("a name not padded to its field");
    if (std::strchr(name, '\''))
        Broken("an apostrophe in a name read from a block");
}

std::string Written_Checks()
{
    return Written_By([](FILE *f) { return Write_Checks_Block(f) == 1; }, "checks block not written");
}

// A refused block leaves the checks and settings as they were; a block
// taken over holds every list to its count and every name to its padded
// field without an apostrophe, writes a text that reads back as the same
// checks (compared value by value) and writes the same text again.
void Checks_Block(const uint8_t *data, size_t size)
{
    Fresh_Checks();
    const std::string before = Checks_Print();
    FILE *f = Open_Bytes(data, size);
    const int read = Read_Checks_Block(f);
    std::fclose(f);
    if (!read) {
        Same_Records("a refused checks block changed the checks", before, Checks_Print());
        return;
    }
    int listed = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next) {
        if (++listed > static_cast<int>(size))
            Broken("more checks than the block has bytes");
        if (!c->type)
            Broken("a check without its type kept");
        Check_Name(c->name, CHECK_NAME_WIDTH);
        for (const int *list : c->object_list)
            if (list && (list[0] <= 0 || list[0] > CHECKS_BLOCK_ENTRY_LIMIT))
                Broken("an object list outside its limit");
        int rules = 0;
        for (const Extremal_Rule_Record *r = c->rules.head; r; r = r->next, rules++) {
            Check_Name(r->name, RULE_NAME_WIDTH);
            if (r->row_count < 0 || (r->row_count > 0) != (r->rows != nullptr))
                Broken("rule rows and their count disagree");
        }
        int collectives = 0;
        for (const Load_Collective_Record *k = c->collectives.head; k; k = k->next, collectives++) {
            Check_Name(k->name, RULE_NAME_WIDTH);
            if (k->member_count < 0 || (k->member_count > 0) != (k->members != nullptr))
                Broken("collective members and their count disagree");
        }
        int generation = 0;
        for (const Generation_Rule_Record *g = c->generation_rules.head; g; g = g->next, generation++) {
            Check_Name(g->name, RULE_NAME_WIDTH);
            if (g->member_count < 0 || (g->member_count > 0) != (g->members != nullptr))
                Broken("generation members and their count disagree");
            for (int t = 0; t < 3; t++)
                if (g->table_count[t] < 0 || (g->table_count[t] > 0) != (g->tables[t] != nullptr))
                    Broken("factor rows and their count disagree");
        }
        if (rules != c->rule_count || collectives != c->collective_count || generation != c->generation_rule_count)
            Broken("a check's counts disagree with its lists");
    }
    const std::string record = Checks_Print();
    const std::string first = Written_Checks();
    Fresh_Checks();
    f = Open_Text(first);
    if (!Read_Checks_Block(f))
        Broken("a written checks block is refused");
    std::fclose(f);
    Same_Records("a written checks block reads back as other checks", record, Checks_Print());
    const std::string second = Written_Checks();
    if (second != first)
        Broken_Round_Trip("a written checks block writes another text", first, second);
}

std::string Check_Args_Print(const Check_Manager_Args *a)
{
    Print p;
    p.I(a->flags).I(a->check).I(a->rule).I(a->collective).I(a->generation_rule);
    for (int v : a->reserved)
        p.I(v);
    return p.End().text;
}

void Check_Manager_Args_Block(const uint8_t *data, size_t size)
{
    Fresh_Run();
    FILE *f = Open_Bytes(data, size);
    Check_Manager_Args *args = checks::Read_Manager_Args(f);
    std::fclose(f);
    if (!args)
        return;
    if (args->type_filter)
        Broken("a filter read from a file");
    const std::string record = Check_Args_Print(args);
    const std::string first =
        Written_By([&](FILE *out) { return checks::Write_Manager_Args(out, args) == 1; }, "args block not written");
    Free_If_Set(args);
    f = Open_Text(first);
    args = checks::Read_Manager_Args(f);
    std::fclose(f);
    if (!args)
        Broken("a written args block does not read back");
    Same_Records("a written args block reads back as other args", record, Check_Args_Print(args));
    const std::string second =
        Written_By([&](FILE *out) { return checks::Write_Manager_Args(out, args) == 1; }, "args block not written");
    Free_If_Set(args);
    if (second != first)
        Broken_Round_Trip("a written args block writes another text", first, second);
}

// The factor rows of a per-load-case factor set as a host's model file
// holds them: a record read is within its limit, holds the rows it counts
// (no more than the bytes could give), its products are psi x gamma, and it
// writes and reads back as itself.
void Load_Case_Factor_Rows(const uint8_t *data, size_t size)
{
    Fresh_Run();
    FILE *f = Open_Bytes(data, size);
    Load_Case_Factor_Record *r = Read_Load_Case_Factors(f, nullptr);
    std::fclose(f);
    if (Load_Case_Factors_Refusal().refused) {
        // No old record: the refused rows come back in an empty one.
        if (r && (r->count != 0 || r->rows))
            Broken("refused factor rows came back as rows");
        Free_Load_Case_Factors(r);
        return;
    }
    if (!r)
        return;
    if (r->count < 0 || r->count > LOAD_CASE_FACTOR_ROW_LIMIT || (r->count > 0) != (r->rows != nullptr))
        Broken("factor rows and their count disagree");
    if (static_cast<size_t>(r->count) > size / 3)
        Broken("more factor rows than the bytes hold");
    for (int k = 0; k < r->count; ++k) {
        const Load_Case_Factor_Row &row = r->rows[k];
        if (!std::isfinite(row.psi) || !std::isfinite(row.gamma))
            Broken("a factor that is no number kept");
        if (!(row.product == row.psi * row.gamma))
            Broken("a product not computed from its factors");
    }
    auto written = [](const Load_Case_Factor_Record *record) {
        return Written_By(
            [&](FILE *out) {
                Write_Load_Case_Factors(out, record);
                return std::ferror(out) == 0;
            },
            "factor rows not written");
    };
    // The rows read write a text that reads back as the same rows, value by
    // value, and as the same text.
    const std::string record = Factor_Rows_Print(r);
    const std::string first = written(r);
    f = Open_Text(first);
    r = Read_Load_Case_Factors(f, r);
    std::fclose(f);
    if (!r || Load_Case_Factors_Refusal().refused)
        Broken("written factor rows do not read back");
    Same_Records("written factor rows read back as other rows", record, Factor_Rows_Print(r));
    const std::string second = written(r);
    Free_Load_Case_Factors(r);
    if (second != first)
        Broken_Round_Trip("written factor rows write another text", first, second);
}

std::string Check_State_Print(const Check_Manager_Settings &s)
{
    Print p;
    p.I(s.feature_flags).I(s.stored_rule_limit).I(s.enumeration_limit).I(s.second_limit).I(s.generate_now_limit);
    p.I(s.annotations_enabled).I(s.standard_rule_for_new_checks).I(s.linear_calculation).I(s.collective_limit);
    for (int v : s.generation_defaults)
        p.I(v);
    p.S(s.catalogue_file_name).S(s.factor_file_name).S(s.help_key).S(s.program_name);
    return p.End().text;
}

// A refused block leaves the snapshot as it was; one read writes a text
// that reads back as the same snapshot and the same text.
void Check_Manager_State_Block(const uint8_t *data, size_t size)
{
    Fresh_Run();
    Check_Manager_Settings s = Start_Check_Manager_Settings();
    const std::string before = Check_State_Print(s);
    FILE *f = Open_Bytes(data, size);
    const int whole = Read_Check_Manager_State(f, &s);
    std::fclose(f);
    if (strnlen(s.catalogue_file_name, sizeof s.catalogue_file_name) > STATE_FILE_NAME_WIDTH ||
        strnlen(s.factor_file_name, sizeof s.factor_file_name) > STATE_FILE_NAME_WIDTH ||
        strnlen(s.help_key, sizeof s.help_key) > STATE_HELP_KEY_WIDTH ||
        strnlen(s.program_name, sizeof s.program_name) > STATE_PROGRAM_NAME_WIDTH)
        Broken("a state text outgrew its field");
    if (!whole) {
        Same_Records("a refused state block changed the snapshot", before, Check_State_Print(s));
        return;
    }
    auto written = [](const Check_Manager_Settings *settings) {
        return Written_By([&](FILE *out) { return Write_Check_Manager_State(out, settings) == 1; },
                          "state block not written");
    };
    const std::string first = written(&s);
    Check_Manager_Settings back = Start_Check_Manager_Settings();
    f = Open_Text(first);
    if (!Read_Check_Manager_State(f, &back))
        Broken("a written state block does not read back");
    std::fclose(f);
    Same_Records("a written state block reads back as other settings", Check_State_Print(s), Check_State_Print(back));
    const std::string second = written(&back);
    if (second != first)
        Broken_Round_Trip("a written state block writes another text", first, second);
}

// --- Export blocks and the force-set result file ------------------------------

// Every count, name and text of what a reader took stays within its limit.
void Check_Arrays(const Export_Param_Arrays &a)
{
    if (a.int_count < 0 || a.int_count > EXPORT_PARAM_COUNT_LIMIT || a.double_count < 0 ||
        a.double_count > EXPORT_PARAM_COUNT_LIMIT || a.string_count < 0 || a.string_count > EXPORT_PARAM_COUNT_LIMIT ||
        (a.int_count > 0 && !a.ints) || (a.double_count > 0 && !a.doubles) || (a.string_count > 0 && !a.strings))
        Broken("parameter arrays outgrew their counts");
    for (int i = 0; i < a.string_count; ++i)
        if (a.strings[i] && std::strlen(a.strings[i]) > EXPORT_TEXT_MAX)
            Broken("a parameter text outgrew its limit");
    for (int i = 0; i < a.double_count; ++i)
        if (!std::isfinite(a.doubles[i]))
            Broken("a parameter double that is not finite was read");
}

void Check_Object(const Export_Object *o)
{
    if (o->header.name && std::strlen(o->header.name) > EXPORT_NAME_MAX)
        Broken("an object name outgrew its limit");
    Check_Arrays(o->params);
    if (o->body_type && o->body)
        Check_Arrays(static_cast<const Param_Body *>(o->body)->params);
}

// The objects in a row from the start of f, and the "<KBF" records of f;
// written, both as one text.  *objects and *records receive their numbers.
std::string Read_Export_Text(FILE *f, int *objects, int *records)
{
    std::string text;
    *objects = *records = 0;
    for (int n = 0; n < 64; ++n) {
        Export_Object *o = Read_Export_Object(f);
        // Behind a refused object (or a section's tag line) the next line
        // of the format's own, "#KBF_...", may start the next objects.
        if (!o) {
            if (Find_Line_Prefix(f, "#KBF_", 0))
                continue;
            break;
        }
        Check_Object(o);
        text += Written_By([&](FILE *g) { return Write_Export_Object(g, o) == 1; }, "object not written");
        Free_Export_Object(o);
        ++*objects;
    }
    std::rewind(f);
    Export_Record r;
    Init_Export_Record(&r);
    for (int n = 0; n < 64 && Read_Export_Record(f, nullptr, &r); ++n) {
        Check_Arrays(r.params);
        text += Written_By([&](FILE *g) { return Write_Export_Record(g, &r) == 1; }, "record not written");
        ++*records;
    }
    Free_Record_Params(&r);
    return text;
}

// What the readers take from the bytes writes a text that reads back as
// the same objects and records.
void Export_Block(const uint8_t *data, size_t size)
{
    Fresh_Run();
    Reset_Export_Blocks();
    FILE *f = Open_Bytes(data, size);
    int objects = 0, records = 0;
    const std::string first = Read_Export_Text(f, &objects, &records);
    std::fclose(f);
    f = Open_Text(first);
    int objects_back = 0, records_back = 0;
    const std::string second = Read_Export_Text(f, &objects_back, &records_back);
    std::fclose(f);
    if (objects_back != objects || records_back != records)
        Broken("written objects or records do not read back");
    f = Open_Text(second);
    int objects_third = 0, records_third = 0;
    const std::string third = Read_Export_Text(f, &objects_third, &records_third);
    std::fclose(f);
    if (third != second)
        Broken_Round_Trip("written objects read back as others", second, third);
}

// The result file in both forms: the sets read stay within their limits,
// the accessors answer for every set and refuse a short buffer, and no
// MULTICUT result keeps more than its ten objects.
void Force_Set_Result_File(const uint8_t *data, size_t size)
{
    Fresh_Run();
    const std::string path = Scratch + "/Selvix.res";
    Write_File(path, data, size);
    // The MULTICUT count the file names, so that its objects are read.
    int n = 0;
    const std::string text(reinterpret_cast<const char *>(data), size);
    const size_t at = text.find("MULTICUT");
    if (at != std::string::npos) {
        const size_t line = text.find('\n', at);
        if (line != std::string::npos) {
            const long count = std::strtol(text.c_str() + line + 1, nullptr, 10);
            n = static_cast<int>(std::clamp(count, -1L, static_cast<long>(MULTICUT_OBJECT_LIMIT) + 1));
        }
    }
    for (int versioned = 0; versioned <= 1; ++versioned) {
        const int total = Read_Force_Set_Result(path.c_str(), versioned, n);
        if (total != Get_Force_Set_Total() || total < 0 || total > FORCE_SET_LIMIT)
            Broken("a force-set total outside its limit");
        const int values = Get_Force_Set_Value_Count();
        if (total > 0 && (values <= 0 || values > FORCE_SET_VALUE_LIMIT))
            Broken("values per set outside their limit");
        std::vector<float> buffer(static_cast<size_t>(values) + 1);
        for (int i = 0; i < total; ++i) {
            if (Get_Force_Set_Values(i, buffer.data(), values) != 1 ||
                Get_Force_Set_Values(i, buffer.data(), values - 1) != 0)
                Broken("a set's values not given to a buffer of their size alone");
            for (const char *t :
                 {Get_Force_Set_Text1(i), Get_Force_Set_Text2(i), Get_Force_Set_Info1(i), Get_Force_Set_Info5(i)})
                if (t && (!*t || std::strlen(t) > FORCE_SET_TEXT_MAX))
                    Broken("a set's text empty or beyond its limit");
        }
        if (Get_Force_Set_Object(MULTICUT_OBJECT_LIMIT) != nullptr)
            Broken("more than ten MULTICUT objects kept");
        for (int i = 0; Get_Force_Set_Object(i); ++i)
            Check_Object(Get_Force_Set_Object(i));
    }
    Free_Force_Set_Import();
}

}  // namespace

const Fuzz_Target Fuzz_Targets[] = {
    {"model_file", Model_File, "tests/data/model_file/*.inp", nullptr},
    {"options_block", Options_Block, "tests/data/model_file/*.inp", Options_Blocks},
    {"wind_block", Wind_Block, "tests/data/model_file/*.inp", nullptr},
    {"annex_file", Annex_File, "data/NAD/*.NAD", nullptr},
    {"ec1_values", EC1_Values, "data/NAD/TRVN-Tabs.val", EC1_Blocks},
    {"ec2_body", Group_Body<EC2_Record, Read_EC2, Write_EC2, Reset_EC2, Compare_EC2_Params>, "data/NAD/*.NAD",
     EC2_Bodies},
    {"ec6_body", Group_Body<EC6_Record, Read_EC6, Write_EC6, Reset_EC6>, "data/NAD/*.NAD", EC6_Bodies},
    {"ec0_body", Group_Body<EC0_Record, Read_EC0, Write_EC0, Reset_EC0, Compare_EC0_Params>, "data/NAD/*.NAD",
     EC0_Bodies},
    {"ec3_body", Group_Body<EC3_Record, Read_EC3, Write_EC3, Reset_EC3, Compare_EC3_Params>, "data/NAD/*.NAD",
     EC3_Bodies},
    {"ec5_body", Group_Body<EC5_Record, Read_EC5, Write_EC5, Reset_EC5, Compare_EC5_Params>, "data/NAD/*.NAD",
     EC5_Bodies},
    {"ec9_body", Group_Body<EC9_Record, Read_EC9, Write_EC9, Reset_EC9>, "data/NAD/*.NAD", EC9_Bodies},
    {"old_store_entry", Old_Store_Entry, "tests/data/annex/*.DEF", Store_Entries},
    {"check_catalogue", Check_Catalogue, "tests/data/checks/*.def;tests/data/fuzz/check_catalogue/*", nullptr},
    {"app_registry", App_Registry, "data/exec/R7-KTR01/*.DEF", nullptr},
    {"event_script", Event_Script, "tests/data/fuzz/event_script/*", nullptr},
    {"position_file", Position_File, "tests/data/fuzz/position_file/*", nullptr},
    {"error_file_copy", Error_File_Copy, "tests/data/listing/*.rbl;tests/data/annex/*.rbl", nullptr},
    {"text_helpers", Text_Helpers, "tests/data/model_file/*.inp;data/NAD/*.NAD;data/exec/R7-KTR01/*.DEF", nullptr},
    {"path_mapping", Path_Mapping, "tests/data/fuzz/path_mapping/*", nullptr},
    {"material_codes", Material_Codes, "tests/data/fuzz/material_codes/*", nullptr},
    {"token_file", Token_File, "tests/data/fuzz/token_file/*", nullptr},
    {"text_block", Text_Blocks, "tests/data/fuzz/text_block/*", nullptr},
    {"component_choice", Component_Choice_File, "tests/data/fuzz/component_choice/*", nullptr},
    {"actions_block", Actions_Block, "tests/data/actions/v*.txt;tests/data/fuzz/actions_block/*", nullptr},
    {"manager_args", Manager_Args_Block, "tests/data/actions/args.txt;tests/data/fuzz/manager_args/*", nullptr},
    {"scheme_catalogue", Scheme_Catalogue_File, "tests/data/fuzz/scheme_catalogue/*", nullptr},
    {"manager_state", Manager_State_Block, "tests/data/actions/state.txt;tests/data/fuzz/manager_state/*", nullptr},
    {"checks_block", Checks_Block, "tests/data/checks/checks_v*.txt;tests/data/fuzz/checks_block/*", nullptr},
    {"check_manager_args", Check_Manager_Args_Block, "tests/data/fuzz/check_manager_args/*", nullptr},
    {"check_manager_state", Check_Manager_State_Block, "tests/data/fuzz/check_manager_state/*", nullptr},
    {"export_block", Export_Block, "tests/data/fuzz/export_block/*", nullptr},
    {"force_set_result", Force_Set_Result_File, "tests/data/fuzz/force_set_result/*", nullptr},
    {"load_case_factors", Load_Case_Factor_Rows, "tests/data/fuzz/load_case_factors/*", nullptr},
    {"listing_render", Listing_Render,
     "tests/data/listing/*.rbl;tests/data/annex/*.rbl;tests/data/fuzz/listing_render/*", nullptr},
};
const int Fuzz_Target_Count = sizeof Fuzz_Targets / sizeof Fuzz_Targets[0];

const Fuzz_Target *Find_Fuzz_Target(const char *name)
{
    for (int i = 0; name && i < Fuzz_Target_Count; ++i)
        if (std::strcmp(Fuzz_Targets[i].name, name) == 0)
            return &Fuzz_Targets[i];
    return nullptr;
}

void Fuzz_Setup(const char *source)
{
    // scripts/fuzz.sh names one folder for the engine's many runs; a replay
    // makes its own and removes it at the end.
    const char *given = std::getenv("WALL_FUZZ_SCRATCH");
    if (given && *given) {
        Scratch = given;
    } else {
        const char *base = std::getenv("TMPDIR");
        Scratch = std::string(base && *base ? base : "/tmp") + "/wall_fuzz_" + std::to_string(getpid());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Scratch, ignored);
        });
    }
    std::filesystem::create_directories(Scratch);
    const std::string data = std::string(source) + "/data";
    setenv("DATA", data.c_str(), 1);
    setenv("EXEC", (data + "/exec").c_str(), 1);
    setenv("DRAM", Scratch.c_str(), 1);
    setenv("TEMP", Scratch.c_str(), 1);
}
