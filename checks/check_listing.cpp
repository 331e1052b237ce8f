// The listing of the design checks (checks/check_listing.h).
#include "checks/check_listing.h"

#include <algorithm>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec5_group.h"
#include "checks/annex_factors.h"
#include "checks/check_list.h"
#include "checks/check_objects.h"
#include "checks/check_settings.h"
#include "checks/collective_tables.h"
#include "checks/generation_bound.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/host_interface.h"
#include "checks/standard_factors.h"
#include "checks/timber_rules.h"
#include "checks/work_lists.h"
#include "common/text_file.h"
#include "listing/comment_block.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

List_Check_Object_Hook object_hook = nullptr;

enum Bookmark_Level { BOOKMARK_SECTION = 0, BOOKMARK_CHECK = 16, BOOKMARK_CHECK_END = 17 };
const float HEADING_SPACE_CM = 5.0f;
const double OPTION_GAP_CM = 0.02368421052631579;  // one pixel of the options sheet
const double OPTION_LINE_CM = 0.45;
const double OPTION_BOX_CM = 0.3;

const int kTimberTypes[] = {121, 122, 123, 124, 125, 221, 222, 224, 225};
const int kSecondObjectSeries[] = {124, 214, 224};

bool One_Of(int id, const int *ids, size_t n) { return std::find(ids, ids + n, id) != ids + n; }

const char *Rule_Text(int code)
{
    switch (code) {
    case RULE_DIN1055: return "Überlagerungsregel: DIN1055-100";
    case RULE_EUROCODE: return "Überlagerungsregel: Eurocode";
    case RULE_DIN18800: return "Überlagerungsregel: DIN 18800";
    case RULE_CHARACTERISTIC: return "Überlagerungsregel: charakteristisch";
    case RULE_DIN1072: return "Überlagerungsregel: DIN 1072";
    case RULE_BRIDGES: return "Überlagerungsregel: Brückenbau";
    default: return "Überlagerungsregel: ?????????";
    }
}

// Generation modes 0..5 name the same texts as the rule codes 1..32.
const char *Mode_Text(int mode)
{
    static const int kCodes[6] = {RULE_DIN1055,        RULE_EUROCODE, RULE_DIN18800,
                                  RULE_CHARACTERISTIC, RULE_DIN1072,  RULE_BRIDGES};
    return Rule_Text(mode >= 0 && mode < 6 ? kCodes[mode] : 0);
}

void Bookmark(FILE *f, const char *text)
{
    if (Get_Check_Listing_Switches().bookmarks)
        RBL_setBookmark(f, BOOKMARK_SECTION, text);
}

void Write_Explanations(FILE *f)
{
    std::fprintf(f, "%s\n80\n\n", RBL_SETFLAGS);
    std::fprintf(f, "\n%s\n 0 1 0\n Bei Anwendung der Überlagerungsregeln nach Eurocode bedeuten:\n 0 0 -1 -1 0\n",
                 RBL_SHOWTABLE);
    std::fprintf(
        f, "  ╕╬H╬Tdom╬r   Kombinationsbeiwert für eine  führende       Verkehrslasteinwirkung    (Leiteinwirkung)\n");
    std::fprintf(
        f,
        "  ╕╬H╬Tsub╬r   Kombinationsbeiwert für eine  nichtführende  Verkehrslasteinwirkung    (Begleiteinwirkung)\n");
    std::fprintf(f, "  └╬H╬Tsup╬r   Teilsicherheitsbeiwert für    ungünstig      wirkende Laststellungen\n");
    std::fprintf(f, "  └╬H╬Tinf╬r   Teilsicherheitsbeiwert für    günstig        wirkende Laststellungen\n");
    RBL_Write_Table_End(f);
    std::fprintf(f, "\n");
    const char *annex = Get_NAD_Name();
    const bool named = annex && *annex;
    std::fprintf(f, "\n%s\n 0 %d 0\n", RBL_SHOWTABLE, named ? 5 : 2);
    std::fprintf(f, "  Überlagerungsregeln Brückenbau und DIN 1055-100 verhalten sich wie Eurocode.\n");
    std::fprintf(f, "  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unberücksichtigt\n");
    if (named) {
        std::fprintf(f, "  \n  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n");
        const std::string name = annex;
        if (name == "Deutschland")
            std::fprintf(f, "  Der nationale Anhang \"Deutschland\" wird berücksichtigt.\n");
        else if (name == "EC-Standardparameter")
            std::fprintf(f, "  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug berücksichtigt.\n");
        else
            std::fprintf(f, "  Der nationale Anhang \"%s (benutzerdefiniert)\" wird berücksichtigt.\n", annex);
    }
    std::fprintf(f, " 0 0 0 0 0\n");
    RBL_Write_Table_End(f);
}

void Write_Concrete_Line(FILE *f, int situation)
{
    const Check_Settings_Record &s = Global_Check_Settings;
    if (situation == SITUATION_ACCIDENTAL)
        std::fprintf(
            f, " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f (außergewöhnliche Bemessungssituation)\n",
            s.gamma_c_accidental, s.gamma_s_accidental);
    else if (situation == SITUATION_EARTHQUAKE)
        std::fprintf(f, " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f (Erdbeben-Bemessungssituation)\n",
                     s.gamma_c_earthquake, s.gamma_s_earthquake);
    else
        std::fprintf(f, " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f\n", s.gamma_c_persistent,
                     s.gamma_s_persistent);
}

int Rule_Situation(const Extremal_Rule_Record *rule)
{
    Situation_Action_Row = nullptr;
    if (Rule_Has_Special_Load(rule))
        return SITUATION_ACCIDENTAL;
    if (Rule_Has_Earthquake_Load(rule))
        return SITUATION_EARTHQUAKE;
    return SITUATION_PERSISTENT;
}

void List_Rule(FILE *f, const Design_Check_Record *check, const Extremal_Rule_Record *rule)
{
    const int id = check->type->type_id;
    if (id == 122)
        return List_Deflection_Rule_DIN(f, rule, check->number);
    if (id == 123)
        return List_Creep_Rule_DIN(f, rule, check->number);
    if (id == 222)
        return List_EC5_Deflection_Rule(f, rule, check->number, check->option_value);
    const int situation = Rule_Situation(rule);
    const Check_Settings_Record &s = Global_Check_Settings;
    RBL_Write_Table_Start(f, 0, 1, id == 31 || id == 121 ? 3 : 2);
    std::fprintf(f, " ╬H%d: %s╬r\n \n", rule->number, rule->name);
    std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d╬r, %s%s\n", check->number,
                 rule->definition == DEFINITION_STANDARD ? "Typ: standard, " : "Typ: benutzerdefiniert, ",
                 Rule_Text(rule->rule));
    if (id == 31)
        Write_Concrete_Line(f, situation);
    if (id == 121) {
        if (situation == SITUATION_ACCIDENTAL)
            std::fprintf(
                f, " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f, kmod = %.2f (außergewöhnliche Bemessungssituation)\n",
                s.gamma_m_accidental, Special_Situation_Kmod);
        else if (situation == SITUATION_EARTHQUAKE)
            std::fprintf(f, " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f, kmod = %.2f (Erdbeben-Bemessungssituation)\n",
                         s.gamma_m_earthquake, Earthquake_Situation_Kmod);
        else
            std::fprintf(
                f,
                " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f - Die aufgeführten Gruppen werden einzeln extremiert und mit dem zugeordneten k╬\\mod╬r-Wert nachgewiesen.\n",
                s.gamma_m_persistent);
    }
    const bool characteristic = rule->rule == RULE_CHARACTERISTIC;
    std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n%s%s\n", rule->by_load_case ? "  LF  " : " Einw.",
                 characteristic ? "   └╬Tsup╬r  └╬Tinf╬r" : "  ╕╬Tdom╬r  ╕╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r");
    int outside = 0;
    if (id == 121 && situation == SITUATION_PERSISTENT) {
        outside = List_Timber_Rule_Groups(f, rule);
    } else if (id == 221 && situation == SITUATION_PERSISTENT) {
        outside = List_EC5_Rule_Groups(f, rule);
    } else {
        for (int i = 0; rule->rows && i < rule->row_count; i++) {
            const Factor_Row &r = rule->rows[i];
            if (characteristic)
                std::fprintf(f, "%4d   %5.2f %5.2f\n", r.number, r.gamma_sup, r.gamma_inf);
            else
                std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup,
                             r.gamma_inf);
        }
    }
    // Rows beyond the sixth kmod group or without kmod are in no case of
    // the calculation: the engineer must see that they are not checked.
    if (outside > 0)
        std::fprintf(f, " ╬{╬R0xf00} %d Zeile(n) ohne kmod-Gruppe: im Nachweis nicht berücksichtigt╬r\n", outside);
    RBL_Write_Table_End(f);
    std::fprintf(f, "\n");
}

void List_Collective(FILE *f, const Design_Check_Record *check, const Load_Collective_Record *k)
{
    const int id = check->type->type_id;
    const Check_Settings_Record &s = Global_Check_Settings;
    const int situation = Collective_Has_Special_Load(k)      ? SITUATION_ACCIDENTAL
                          : Collective_Has_Earthquake_Load(k) ? SITUATION_EARTHQUAKE
                                                              : SITUATION_PERSISTENT;
    RBL_Write_Table_Start(f, 0, 1, id == 121 || id == 125 || id == 31 ? 2 : 1);
    std::fprintf(f, " ╬H%d: %s╬r \n", k->number, k->name);
    std::fprintf(f, " Lastkollektiv zum Nachweis %d   -  negative Lastfallnummern beziehen sich auf Imperfektionen\n",
                 check->number);
    if (id == 31)
        Write_Concrete_Line(f, situation);
    if (id == 121 || id == 221) {
        const bool din = id == 121;
        const EC5_Record *ec5 = Get_EC5_Params();
        double gamma;
        if (din)
            gamma = situation == SITUATION_ACCIDENTAL   ? s.gamma_m_accidental
                    : situation == SITUATION_EARTHQUAKE ? s.gamma_m_earthquake
                                                        : s.gamma_m_persistent;
        else
            gamma = situation == SITUATION_ACCIDENTAL ? ec5->gamma_M_accidental : ec5->gamma_M_solid;
        const double kmod = din ? Max_Kmod_Of_Collective(k->member_count, k->members)
                                : Max_EC5_Kmod_Of_Collective(k->member_count, k->members);
        const char *text = situation == SITUATION_ACCIDENTAL   ? "außergewöhnliche Bemessungssituation"
                           : situation == SITUATION_EARTHQUAKE ? "Erdbeben-Bemessungssituation"
                                                               : "ständige und vorübergehende Bemessungssituation";
        std::fprintf(f, " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f (%s);  kmod = %.2f\n", gamma, text, kmod);
    }
    const bool characteristic = k->rule == RULE_CHARACTERISTIC;
    std::fprintf(f, "1 0 -1 -1 1\n6.0\n  LF  %s\n", characteristic ? "    └" : "   ╕  *  └ = Faktor");
    for (int i = 0; k->members && i < k->member_count; i++) {
        const Collective_Member &m = k->members[i];
        if (characteristic)
            std::fprintf(f, "%4d   %5.2f\n", m.load_case, m.factor);
        else
            std::fprintf(f, "%4d   %5.2f %5.2f %5.2f\n", m.load_case, m.psi, m.gamma, m.factor);
    }
    RBL_Write_Table_End(f);
    std::fprintf(f, "\n");
}

// A check box of the options drawing, 0.3 cm wide with its lower left
// corner at (x, y) (the drawing's y runs downward), drawn with the line
// items the listing reader knows; ticked, a tick inside.
void Option_Box(FILE *f, double x, double y, bool ticked)
{
    const double w = OPTION_BOX_CM;
    const double edges[4][4] = {{x, y, x + w, y}, {x + w, y, x + w, y - w}, {x + w, y - w, x, y - w}, {x, y - w, x, y}};
    for (const auto &e : edges)
        std::fprintf(f, "%d  %f %f %f %f\n", RBL_ITEM_LINE, e[0], e[1], e[2], e[3]);
    if (!ticked)
        return;
    std::fprintf(f, "%d  %f %f %f %f\n", RBL_ITEM_LINE, x + 0.05, y - 0.15, x + 0.12, y - 0.05);
    std::fprintf(f, "%d  %f %f %f %f\n", RBL_ITEM_LINE, x + 0.12, y - 0.05, x + 0.27, y - 0.27);
}

void List_Options(FILE *f, const Design_Check_Record *check)
{
    const Check_Type_Record *t = check->type;
    const int n = std::min(t->option_count, static_cast<int>(CHECK_OPTION_SLOTS));
    std::fprintf(f, "%s\n0\n", RBL_SETFLAGS);
    Bookmark(f, "Nachweisoptionen");
    double run = 0.5, highest = 0.5;
    for (int i = 0; i < n; i++) {
        run += t->options[i].gap * OPTION_GAP_CM + OPTION_LINE_CM;
        highest = std::max(highest, run);
    }
    const double height = n > 0 ? highest - 0.25 : 0.25;
    std::fprintf(f, "%s\n 0 1 0\n ╬H╬_Nachweisoptionen zum Nachweis %d:╬r\n 0 0 0\n %d\n 0 16.3 %f 0\n %d %d\n",
                 RBL_SHOWGRAFIC, check->number, RBL_GRAPHIC_WINDOW_ONLY, height, RBL_ITEM_TEXT_SETTING, 4);
    double y = 0.5;
    for (int i = 0; i < n; i++) {
        const Check_Option &o = t->options[i];
        const double x = o.x / 30.0;
        y += o.gap * OPTION_GAP_CM;
        const std::string label = Clean_Quoted_Text(o.label);
        if (o.kind == OPTION_CHECK_BOX || o.kind == OPTION_RADIO) {
            bool ticked = check->option_value[i] != 0;
            if (o.kind == OPTION_RADIO) {
                // A radio group's value lives in its first option.
                int first = i;
                for (int j = 0; j < n; j++)
                    if (t->options[j].kind == OPTION_RADIO && t->options[j].group == o.group) {
                        first = j;
                        break;
                    }
                ticked = check->option_value[first] == o.value;
            }
            Option_Box(f, x + 0.1, y, ticked);
            std::fprintf(f, "%d %f %f «%s»\n", RBL_ITEM_TEXT, x + 0.7, y - 0.1, label.c_str());
        } else if (o.kind == OPTION_TEXT) {
            std::fprintf(f, "%d %f %f «%s»\n", RBL_ITEM_TEXT, x + 0.1, y - 0.1, label.c_str());
        }
        y += OPTION_LINE_CM;
    }
    std::fprintf(f, "%d\n", RBL_ITEMS_END);
}

// Runs the rule again and lists what it finds under the rule's number; a
// run that stopped early says so under its collectives, since the list is
// then not every combination the rule describes.
void List_Generated_Collectives(FILE *f, const Design_Check_Record *check, const Generation_Rule_Record *g)
{
    Generation_Input input;
    Generation_Input_From_Rule(g, &input);
    Generation_Rule_Record run = *g;  // the listing changes nothing of the rule
    const int reason = Run_Bounded_Generation(&run, input);
    Design_Check_Record view = Generated_Collectives_Check;  // read only: the collectives stay owned there
    view.type = check->type;
    view.number = check->number;
    List_Collectives(&view, g, f);
    if (reason != STOP_COMPLETE) {
        std::fprintf(f, "%s\n ╬{╬R0xf00}%s: Nachweis %d nicht geführt; nur ein Teil der Lastkollektive aufgeführt.╬r\n",
                     RBL_SHOWTEXT, Incomplete_Generation_Text(&run, Generated_Collective_Count()).c_str(),
                     check->number);
        RBL_Write_Table_End(f);
        std::fprintf(f, "\n");
    }
    Reset_Generated_Collectives(input.type);
}

void List_Generation_Rules(FILE *f, const Design_Check_Record *check)
{
    Bookmark(f, "Generierungsvorschriften");
    const int id = check->type->type_id;
    for (const Generation_Rule_Record *g = check->generation_rules.head; g; g = g->next) {
        RBL_Write_Table_Start(f, 0, 1, id == 31 ? 3 : 2);
        std::fprintf(f, " ╬H%d: %s╬r\n \n", g->number, g->name);
        std::fprintf(f, " Generierungsvorschrift zum Nachweis %d╬r, %s%s\n", check->number,
                     g->definition == DEFINITION_STANDARD ? "Typ: standard, " : "Typ: benutzerdefiniert, ",
                     Mode_Text(g->mode));
        if (id == 31)
            Write_Concrete_Line(f, SITUATION_PERSISTENT);
        std::fprintf(f, "0 0 0 0 0\n");
        RBL_Write_Table_End(f);
        std::fprintf(f, "\n");
        List_Generated_Collectives(f, check, g);
    }
}

void List_Objects(FILE *f, const Design_Check_Record *check)
{
    const Check_Type_Record *t = check->type;
    Bookmark(f, "nachzuweisende Objekte");
    const int series = One_Of(t->type_id, kSecondObjectSeries, std::size(kSecondObjectSeries)) ? 2 : 1;
    for (int s = 0; s < series; s++) {
        const int id = s == 0 ? t->type_id : -t->type_id;
        for (int slot = 0; slot < t->object_kind_count && slot < OBJECT_KIND_SLOTS; slot++) {
            const int kind = t->object_kinds[slot].kind_code;
            Hook_List_Check_Object(f, id, check->number, check->option_value, kind, 0);
            const int *list = check->object_list[slot];
            if (check->object_mode[slot] == OBJECTS_ALL) {
                int count = 0;
                const Check_Object_Row *rows = Check_Object_Rows(kind, &count);
                for (int i = 0; rows && i < count; i++)
                    Hook_List_Check_Object(f, id, check->number, check->option_value, kind, rows[i].number);
            }
            if (check->object_mode[slot] == OBJECTS_LISTED && list)
                for (int i = 1; i <= list[0]; i++)
                    Hook_List_Check_Object(f, id, check->number, check->option_value, kind, list[i]);
            Hook_List_Check_Object(f, id, 0, check->option_value, kind, 0);
        }
    }
}

void List_Check(FILE *f, const Design_Check_Record *check, int *count)
{
    const Check_Listing_Switches &sw = Get_Check_Listing_Switches();
    const Check_Type_Record *t = check->type;
    const char *mark = check->flags & CHECK_ACTIVE ? "" : " (nicht berechnet)";
    if (sw.bookmarks) {
        const std::string heading = std::string(sw.heading_prefix) + std::to_string(++*count) + " Nachweis " +
                                    std::to_string(check->number) + ": " + check->name + mark;
        RBL_reserveSpaceCM(f, HEADING_SPACE_CM);
        RBL_setBookmark(f, BOOKMARK_CHECK, heading.c_str());
        std::fprintf(f, "%s\n 1 2 0\n %s\n", RBL_SHOWTABLE, heading.c_str());
    } else {
        std::fprintf(f, "%s\n 1 2 0\n Nachweis %d: %s%s\n", RBL_SHOWTABLE, check->number, check->name, mark);
    }
    std::fprintf(f, " \n");
    std::fprintf(f, " ╬H╬_%s:╬r %s\n 0 0 0 0 0\n", Trim_Blanks(t->name), t->description);
    RBL_Write_Table_End(f);
    if (One_Of(t->type_id, kTimberTypes, std::size(kTimberTypes))) {
        std::fprintf(f, "%s\n 0 1 0\n Das gesamte Bauwerk ist der Nutzungsklasse %d zugeordnet\n 0 0 0 0 0\n",
                     RBL_SHOWTABLE, Global_Check_Settings.service_class + 1);
        RBL_Write_Table_End(f);
    }
    if (check->annotation)
        List_User_Comment(f, check->annotation);
    const int rules = linear_calc ? check->rule_count : 0;
    if (rules <= 0 && check->collective_count <= 0 && check->generation_rule_count <= 0) {
        std::fprintf(f, "%s\n Bemerkung:\n", RBL_SHOWTEXT);
        if (linear_calc)
            std::fprintf(f, " der Nachweis wird nicht geführt, da ihm weder Extremalbildungsvorschriften\n"
                            " noch Lastkollektive zugeordnet sind.\n");
        else
            std::fprintf(f, " der Nachweis wird nicht geführt, da ihm keine Lastkollektive zugeordnet sind.\n");
        RBL_Write_Table_End(f);
        std::fprintf(f, "\n");
    } else if (t->type_id == 33) {
        std::fprintf(f, "%s\n 0 1 0\n Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f\n 0 0 0 0 0\n",
                     RBL_SHOWTABLE, Global_Check_Settings.gamma_c_fatigue, Global_Check_Settings.gamma_s_fatigue);
        RBL_Write_Table_End(f);
    }
    if (sw.options_part && t->option_count > 0)
        List_Options(f, check);
    if (sw.rules_part && rules > 0) {
        Bookmark(f, "Extremalbildungsvorschriften");
        int listed = 0;
        for (const Extremal_Rule_Record *r = check->rules.head; r && listed < rules; r = r->next, listed++)
            List_Rule(f, check, r);
    }
    if (sw.rules_part) {
        if (check->collectives.head && sw.collective_table && List_Collectives(check, nullptr, f)) {
        } else if (check->collective_count > 0) {
            Bookmark(f, "Lastkollektive");
            int listed = 0;
            for (const Load_Collective_Record *k = check->collectives.head; k && listed < check->collective_count;
                 k = k->next, listed++)
                List_Collective(f, check, k);
        }
    }
    if (sw.rules_part && check->generation_rule_count > 0)
        List_Generation_Rules(f, check);
    if (sw.objects_part && t->object_kind_count > 0)
        List_Objects(f, check);
    if (sw.bookmarks)
        RBL_setBookmark(f, BOOKMARK_CHECK_END, nullptr);
}

}  // namespace

void Set_List_Check_Object_Hook(List_Check_Object_Hook hook) { object_hook = hook; }

void Hook_List_Check_Object(FILE *f, int type_id, int check_number, const int *option_values, int object_kind,
                            int object_number)
{
    if (object_hook)
        object_hook(f, type_id, check_number, option_values, object_kind, object_number);
}

void List_Checks(FILE *f)
{
    const Check_Listing_Switches &sw = Get_Check_Listing_Switches();
    if (!f || !Check_List.head || (!sw.options_part && !sw.rules_part && !sw.objects_part))
        return;
    Apply_EC0_Factors();
    Fill_Work_Lists(0);
    Bookmark(f, "Erläuterungen");
    Write_Explanations(f);
    int count = 0;
    for (const Design_Check_Record *check = Check_List.head; check; check = check->next)
        if (check->flags != 0 && check->type)
            List_Check(f, check, &count);
}

void Reset_Check_Listing_For_Tests() { object_hook = nullptr; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Check_Listing_For_Tests);
