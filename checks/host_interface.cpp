// The host interface of the design-check framework (checks/host_interface.h).
#include "checks/host_interface.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "checks/calc_input.h"
#include "checks/check_catalogue.h"
#include "checks/check_settings.h"
#include "checks/generation_rules.h"
#include "common/text_file.h"
#include "platform/file_replace.h"
#include "platform/gui_library.h"

namespace {

// Start values kept apart from the live copy, so that Reset_Host_Interface_For_Tests restores
// exactly the state the module begins with.
const Check_Listing_Switches kStartListing = {1, 1, 1, 1, 0, ""};
Check_Listing_Switches listing = kStartListing;
// Negative means no limit. Zero is a real limit: Check_Collective_Limit counts at least one for
// each check, so with 0 a single check already exceeds it.
int collective_limit = -1;
char limit_program_name[LIMIT_PROGRAM_NAME_MAX + 1] = "";
int new_check_generation_rule = 0;
Manager_Button buttons[MANAGER_BUTTON_LIMIT];
// Slots below this count are the valid ones; reading and adding both go by it, not by the contents
// of the slots.
int button_count = 0;

// Types that never get automatic rules.
const int kNoAutoRuleTypes[] = {81, 82, 43, 224};

// The first check box or radio button with this id among the first m
// options, or -1.
int Option_Of_Id(const Check_Type_Record *type, int m, int id)
{
    for (int j = 0; j < m; j++) {
        const Check_Option &o = type->options[j];
        // The kind is tested along with the id, so an option of another kind with the same id is
        // passed over. If two boxes share an id, the first one wins.
        if (o.id == id && (o.kind == OPTION_CHECK_BOX || o.kind == OPTION_RADIO))
            return j;
    }
    return -1;
}

const Check_Type_Record *Catalogue_Type(int type_id)
{
    // The catalogue is read before the search. A failed read and an unknown type both come back as
    // null, so callers treat them alike.
    if (!Read_Check_Catalogue())
        return nullptr;
    return Find_Check_Type(type_id);
}

}  // namespace

// Hands out a reference to the live switches: a caller that keeps it sees later changes by the
// setters below.
const Check_Listing_Switches &Get_Check_Listing_Switches() { return listing; }

void Set_Listing_Parts(int options, int rules, int objects)
{
    listing.options_part = options;
    listing.rules_part = rules;
    listing.objects_part = objects;
}

void Set_Collective_Table_Listing(int flag) { listing.collective_table = flag; }

void Set_Listing_Bookmarks(int flag, const char *prefix)
{
    listing.bookmarks = flag;
    Copy_Text_Fitted(prefix, listing.heading_prefix, sizeof listing.heading_prefix, 0);
}

void Set_Linear_Calculation(int flag) { linear_calc = flag; }
// These flags gate other functions here: Auto_Rules_Apply and Write_Concrete_Factor_File return 0
// while their bit is clear.
void Set_Check_Feature_Flags(int flags) { Check_Feature_Flags = flags; }

void Set_Collective_Limit(int limit, const char *program_name)
{
    collective_limit = limit;
    Copy_Text_Fitted(program_name, limit_program_name, sizeof limit_program_name, 0);
}

int Get_Collective_Limit() { return collective_limit; }
const char *Get_Limit_Program_Name() { return limit_program_name; }

void Set_New_Check_Generation_Rule(int flag) { new_check_generation_rule = flag; }
int Get_New_Check_Generation_Rule() { return new_check_generation_rule; }

int Add_Manager_Button(const char *picture, const char *tooltip, void (*callback)())
{
    // A full table refuses the button and stays unchanged; the test also keeps the index taken
    // below within the array.
    if (button_count >= MANAGER_BUTTON_LIMIT)
        return 0;
    Manager_Button &b = buttons[button_count++];
    Copy_Text_Fitted(picture, b.picture, sizeof b.picture, 0);
    Copy_Text_Fitted(tooltip, b.tooltip, sizeof b.tooltip, 0);
    b.callback = callback;
    return 1;
}

int Manager_Button_Count() { return button_count; }

// The index is the order of adding, from 0. The pointer leads into the module's own table, so the
// caller must not free it.
const Manager_Button *Get_Manager_Button(int index)
{
    return index >= 0 && index < button_count ? &buttons[index] : nullptr;
}

// Copies the current values out, and a null pointer skips its value. Get_Timber_Settings instead
// hands out addresses.
void Get_Timber_Gamma_M(double *persistent, double *earthquake, double *accidental)
{
    if (persistent)
        *persistent = Global_Check_Settings.gamma_m_persistent;
    if (earthquake)
        *earthquake = Global_Check_Settings.gamma_m_earthquake;
    if (accidental)
        *accidental = Global_Check_Settings.gamma_m_accidental;
}

// Gives the caller addresses inside Global_Check_Settings, not copies: a write through them
// changes the settings at once, and later changes show through them. A null argument skips that
// item.
void Get_Timber_Settings(int **service_class, int **gamma_m_standard, int **kmod_standard, int **deflection_standard,
                         double **gamma_m_persistent, double **gamma_m_earthquake, double **gamma_m_accidental,
                         double **kmod, double **k_def, double **deflection_0, double **deflection_1,
                         double **deflection_2, double **deflection_3, double **deflection_4, double **deflection_5)
{
    Check_Settings_Record &s = Global_Check_Settings;
    int **ints[] = {service_class, gamma_m_standard, kmod_standard, deflection_standard};
    // Paired with the array above by index, so both must keep the same order and length.
    int *int_places[] = {&s.service_class, &s.timber_gamma_m_standard, &s.timber_kmod_standard, &s.deflection_standard};
    for (int i = 0; i < 4; i++)
        if (ints[i])
            *ints[i] = int_places[i];
    double **doubles[] = {gamma_m_persistent, gamma_m_earthquake, gamma_m_accidental, kmod,         k_def,
                          deflection_0,       deflection_1,       deflection_2,       deflection_3, deflection_4,
                          deflection_5};
    // Same pairing as for the integers: 3 partial factors, kmod, k_def and 6 deflection limits
    // make the 11 of the loop below. s.kmod needs no address operator because it already yields a
    // pointer to double.
    double *double_places[] = {&s.gamma_m_persistent,
                               &s.gamma_m_earthquake,
                               &s.gamma_m_accidental,
                               s.kmod,
                               &s.k_def,
                               &s.deflection_limits[0],
                               &s.deflection_limits[1],
                               &s.deflection_limits[2],
                               &s.deflection_limits[3],
                               &s.deflection_limits[4],
                               &s.deflection_limits[5]};
    for (int i = 0; i < 11; i++)
        if (doubles[i])
            *doubles[i] = double_places[i];
}

void Count_Check_Kinds(int *linear, int *nonlinear)
{
    int l = 0, n = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next) {
        if (!c->type)
            continue;
        const int mode = c->type->calc_mode;
        // Compares the whole mode, not single bits. A type with both bits counts in both totals,
        // so one linear check and one of both kinds give linear 2 and nonlinear 1, and the sum can
        // exceed the number of checks.
        if (mode == CALC_LINEAR || mode == (CALC_LINEAR | CALC_NONLINEAR))
            l++;
        if (mode == CALC_NONLINEAR || mode == (CALC_LINEAR | CALC_NONLINEAR))
            n++;
    }
    if (linear)
        *linear = l;
    if (nonlinear)
        *nonlinear = n;
}

int Auto_Rules_Apply(const Design_Check_Record *check)
{
    if (!check || !check->type)
        return 0;
    const Check_Type_Record *t = check->type;
    // Each condition must hold. The linear bit is tested alone here, so a type that is both linear
    // and nonlinear still qualifies.
    if (!(Check_Feature_Flags & FEATURE_AUTOMATIC_RULES) || t->check_kind != LIMIT_ULTIMATE ||
        t->rule != RULE_EUROCODE || !(t->calc_mode & CALC_LINEAR) || Global_Check_Settings.auto_rule_situations == 0)
        return 0;
    for (int id : kNoAutoRuleTypes)
        if (t->type_id == id)
            return 0;
    return 1;
}

int Option_Values_To_Positions(int type_id, const int *values, int value_count, int *out, int out_count)
{
    // Cleared before any early return, so the caller finds zeros, not old contents, when the type
    // is unknown or values is null.
    for (int i = 0; out && i < out_count; i++)
        out[i] = 0;
    const Check_Type_Record *type = Catalogue_Type(type_id);
    if (!type || !values || !out)
        return 0;
    // Bounded by both lengths, so an index found by Option_Of_Id is valid in the type's options
    // and in values.
    const int m = std::min(type->option_count, value_count);
    int last = 0;
    // Option ids count from 1 and positions from 0. With ids 3 and 1 and values 7 and 9, out[2]
    // becomes 7, out[0] becomes 9, out[1] stays 0, and the result is 2, the highest position
    // filled.
    for (int p = 1; p <= out_count; p++) {
        const int j = Option_Of_Id(type, m, p);
        if (j < 0)
            continue;
        out[p - 1] = values[j];
        last = p;
    }
    // 0 stands both for "only position 0 filled" and for "nothing found".
    return last > 0 ? last - 1 : 0;
}

int Positions_To_Option_Values(int type_id, const int *positions, int position_count, int *out, int out_count)
{
    for (int i = 0; out && i < out_count; i++)
        out[i] = 0;
    const Check_Type_Record *type = Catalogue_Type(type_id);
    if (!type || !out)
        return 0;
    const int m = std::min(type->option_count, out_count);
    // The way back: positions 9, 0, 7 with option ids 3 and 1 give 7 and 9. Null positions skip
    // the loop, leaving zeros, and m is still returned. Options without a matching position also
    // keep 0.
    for (int p = 1; positions && p <= position_count; p++) {
        const int j = Option_Of_Id(type, m, p);
        if (j >= 0)
            out[j] = positions[p - 1];
    }
    return m;
}

// Works in two phases. Calls with finish 0 store each new number negated, so a later call cannot
// match it again; a last call with finish set removes the signs. Swapping 1 and 2 in the list 1, 2
// gives -2, 2, then -2, -1, and finally 2, 1. Without the sign both entries would end as 1.
// Numbers must be positive for this.
void Renumber_Check_Objects(int old_number, int new_number, int finish, int object_kind)
{
    for (Design_Check_Record *c = Check_List.head; c; c = c->next)
        for (int slot = 0; slot < OBJECT_KIND_SLOTS; slot++) {
            int *list = c->object_list[slot];
            if (!list || c->object_mode[slot] != OBJECTS_LISTED)
                continue;
            // A negative object_kind takes every slot. Otherwise the type and the slot bound are
            // tested before kind_code is read, and a check without a type is skipped. The
            // finishing call filters the same way, so it must cover the kinds that were marked.
            if (object_kind >= 0 && (!c->type || slot >= c->type->object_kind_count ||
                                     c->type->object_kinds[slot].kind_code != object_kind))
                continue;
            // Element 0 holds the number of entries; the object numbers start at 1.
            for (int i = 1; i <= list[0]; i++) {
                if (finish)
                    list[i] = std::abs(list[i]);
                else if (list[i] == old_number)
                    list[i] = -new_number;
            }
        }
}

int Check_Collective_Limit()
{
    if (collective_limit < 0 || !Check_List.head)
        return 0;
    long long count = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next) {
        for (const Load_Collective_Record *k = c->collectives.head; k; k = k->next)
            count++;
        // The absolute value is taken because found may carry a sign; widening first keeps even
        // the smallest int representable.
        for (const Generation_Rule_Record *g = c->generation_rules.head; g; g = g->next)
            count += std::llabs(static_cast<long long>(g->found));
        // One more for the check itself: 3 collectives and a rule with found -5 make 3 + 5 + 1 =
        // 9.
        count++;
    }
    // Clamped only for display and the return value; the comparison below uses the full count. A
    // count equal to the limit draws no warning.
    const int shown = count > 2147483647LL ? 2147483647 : static_cast<int>(count);
    if (count > collective_limit) {
        char line[200];
        Init_Message();
        Set_Message_Title("Warnung");
        Set_Message_Symbol(2, 1, 10, 20);
        std::snprintf(line, sizeof line, "Das Programm %s beschränkt die mögliche Anzahl der Lastkollektive",
                      limit_program_name);
        Fill_Message(line);
        std::snprintf(line, sizeof line, "auf insgesamt %d. Es sind aktuell %d Lastkollektive definiert.",
                      collective_limit, shown);
        Fill_Message(line);
        Fill_Message("Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen");
        Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
        Draw_Message();
    }
    return shown;
}

int Write_Concrete_Factor_File(const char *name)
{
    if (!(Check_Feature_Flags & FEATURE_CONCRETE) || !name)
        return 0;
    // At most four characters of the name are used: "Bridge" gives "Brid_KVO.EIN", "AB" gives
    // "AB_KVO.EIN".
    const std::string file_name = std::string(name, strnlen(name, 4)) + "_KVO" + ".EIN";
    // Written whole or not at all, never through a link (the file writer).
    FILE *f = Replace_File_Open(file_name.c_str(), 0);
    if (!f)
        return 0;
    const Check_Settings_Record &s = Global_Check_Settings;
    const double factors[8] = {s.gamma_c_persistent, s.gamma_s_persistent, s.gamma_c_accidental, s.gamma_s_accidental,
                               s.gamma_c_fatigue,    s.gamma_s_fatigue,    s.gamma_c_earthquake, s.gamma_s_earthquake};
    std::fprintf(f, "V%d\n", 2);
    // The last factor is printed apart so that it ends the line.
    for (int i = 0; i < 7; i++)
        std::fprintf(f, " %.2f ", factors[i]);
    std::fprintf(f, " %.2f\n", factors[7]);
    // Must be asked before closing, since f is invalid afterwards. Errors that show only at the
    // final flush are caught by the result of fclose.
    if (std::ferror(f)) {
        Replace_File_Discard(f);
        return 0;
    }
    return std::fclose(f) == 0 ? 1 : 0;
}

void Release_Check_Framework()
{
    // The checks hold type pointers, so they are freed while the catalogue still exists.
    Free_All_Checks();
    // The generator's check type and its collectives' owner point into the
    // catalogue freed next: neither may outlive it.
    Reset_Generated_Collectives();
    Generated_Collectives_Check.type = nullptr;
    Free_Check_Catalogue();
}

void Reset_Host_Interface_For_Tests()
{
    linear_calc = 1;
    listing = kStartListing;
    collective_limit = -1;
    limit_program_name[0] = '\0';
    new_check_generation_rule = 0;
    // Resetting the count is enough: old slots can no longer be reached and are overwritten by the
    // next additions.
    button_count = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Host_Interface_For_Tests);
