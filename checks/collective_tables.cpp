// Design situations and tables of load collectives
// (checks/collective_tables.h).
#include "checks/collective_tables.h"

#include <cstring>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec5_group.h"
#include "checks/check_settings.h"
#include "checks/collective_factors.h"
#include "checks/timber_rules.h"
#include "checks/work_lists.h"
#include "platform/listing_words.h"

namespace {

// How a type's collectives are tabled.
enum Situation_Columns {
    COLUMNS_NONE,        // no design situation
    COLUMNS_SITUATION,   // "BS" (types 31, 39)
    COLUMNS_DIN_TIMBER,  // BS, kmod, gamma_M after DIN 1052 (121, 125)
    COLUMNS_EC5_TIMBER,  // BS, kmod, gamma_M after EC 5 (221, 225)
};

struct Type_Columns {
    int type_id;
    Situation_Columns columns;
};
const Type_Columns kTypeColumns[] = {
    {31, COLUMNS_SITUATION},   {39, COLUMNS_SITUATION},   {121, COLUMNS_DIN_TIMBER},
    {125, COLUMNS_DIN_TIMBER}, {221, COLUMNS_EC5_TIMBER}, {225, COLUMNS_EC5_TIMBER},
};

Situation_Columns Columns_Of(const Check_Type_Record *type)
{
    for (const Type_Columns &t : kTypeColumns)
        if (t.type_id == type->type_id)
            return t.columns;
    return COLUMNS_NONE;
}

int Has_Action_Type(const Load_Collective_Record *collective, int action_type)
{
    if (!collective || !collective->members)
        return 0;
    for (int i = 0; i < collective->member_count; i++) {
        const Work_Load_Case_Row *lc = Find_Work_Load_Case(collective->members[i].load_case);
        if (lc && lc->action_row && lc->action_row->type == action_type)
            return 1;
    }
    return 0;
}

// The member of this number, or NULL.
const Collective_Member *Member_Of(const Load_Collective_Record *collective, int number)
{
    for (int i = 0; collective->members && i < collective->member_count; i++)
        if (collective->members[i].load_case == number)
            return &collective->members[i];
    return nullptr;
}

// A five-character cell: the product with "%5.2f" cut to five characters,
// or five blanks.
std::string Cell(const Collective_Member *member)
{
    if (!member)
        return "     ";
    char text[64];
    std::snprintf(text, sizeof text, "%5.2f", member->factor);
    return std::string(text).substr(0, 5);
}

// gamma_M of the collective's situation.
double DIN_Timber_Gamma_M(const Load_Collective_Record *collective)
{
    const std::string label = Collective_Situation_Label(collective);
    if (label == "A ")
        return Global_Check_Settings.gamma_m_accidental;
    if (label == "E ")
        return Global_Check_Settings.gamma_m_earthquake;
    return Global_Check_Settings.gamma_m_persistent;
}

// The annex's material factor: its accidental value for A, the value of
// solid timber for SV and E.
double EC5_Gamma_M(const Load_Collective_Record *collective)
{
    const EC5_Record *ec5 = Get_EC5_Params();
    return std::strcmp(Collective_Situation_Label(collective), "A ") == 0 ? ec5->gamma_M_accidental
                                                                          : ec5->gamma_M_solid;
}

double Timber_Kmod(Situation_Columns columns, const Load_Collective_Record *k)
{
    return columns == COLUMNS_DIN_TIMBER ? Max_Kmod_Of_Collective(k->member_count, k->members)
                                         : Max_EC5_Kmod_Of_Collective(k->member_count, k->members);
}

void Write_Title(FILE *f, const Design_Check_Record *check, const Generation_Rule_Record *rule, bool legend)
{
    if (rule)
        std::fprintf(f, " ╬HLastkollektive der Generierungsvorschrift %d zum Nachweis %d╬r\n", rule->number,
                     check->number);
    else
        std::fprintf(f, " ╬HLastkollektive zum Nachweis %d╬r\n", check->number);
    std::fprintf(f, " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n");
    if (legend)
        std::fprintf(f, " BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben\n");
}

}  // namespace

int Collective_Has_Special_Load(const Load_Collective_Record *collective)
{
    return Has_Action_Type(collective, WORK_SPECIAL);
}

int Collective_Has_Earthquake_Load(const Load_Collective_Record *collective)
{
    return Has_Action_Type(collective, WORK_EARTHQUAKE);
}

const char *Collective_Situation_Label(const Load_Collective_Record *collective)
{
    if (Collective_Has_Special_Load(collective))
        return "A ";
    if (Collective_Has_Earthquake_Load(collective))
        return "E ";
    return "SV";
}

int List_Collectives(const Design_Check_Record *check, const Generation_Rule_Record *rule, FILE *f)
{
    if (!check || !check->type || !f)
        return 0;
    const Situation_Columns columns = Columns_Of(check->type);
    const bool situation = columns != COLUMNS_NONE;
    const bool timber = columns == COLUMNS_DIN_TIMBER || columns == COLUMNS_EC5_TIMBER;
    const int n = Work_Load_Cases.count;
    const int m = Work_Imperfections.count;
    const bool imperfection_columns = check->type->calc_mode == CALC_NONLINEAR && m > 0;
    const int fields = imperfection_columns ? n + m : n;
    const int groups = situation && imperfection_columns ? 3 : 2;
    bool row_wise;
    if (columns == COLUMNS_SITUATION)
        row_wise = fields >= 25;
    else if (timber)
        row_wise = fields > 22;
    else
        row_wise = fields > 25;

    RBL_Write_Table_Start(f, 0, 1, situation ? 2 : 1);
    Write_Title(f, check, rule, situation);
    if (row_wise) {
        std::fprintf(f, "1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n");
        for (const Load_Collective_Record *k = check->collectives.head; k; k = k->next) {
            std::fprintf(f, " ╬{╬R0xf00} ╬bLK %d:", k->number);
            if (situation)
                std::fprintf(f, " (%s)", Collective_Situation_Label(k));
            std::fprintf(f, "╬r\n");
            if (timber)
                std::fprintf(f, " ╬{╬R0xf00} kmod=%.2f╬r\n", Timber_Kmod(columns, k));
            for (int i = 0; k->members && i < k->member_count; i++)
                std::fprintf(f, " %3d %5.2f\n", k->members[i].load_case, k->members[i].factor);
        }
        RBL_Write_Table_End(f);
        std::fprintf(f, "\n");
        return 1;
    }

    std::fprintf(f, "1 0 -1 -1 %d", groups);
    if (fields > 17)
        std::fprintf(f, " 0 0 0 0 0 0 0 2");
    std::fprintf(f, "\n");
    std::fprintf(f, "6.0 %.1f", n * 5 + 6.7);
    if (groups == 3)
        std::fprintf(f, " %.1f", fields * 5 + 8.0);
    std::fprintf(f, "\n");
    std::fprintf(f, "  LK  ");
    for (int i = 0; i < n; i++)
        std::fprintf(f, "%4d ", Work_Load_Cases.rows[i].number);
    if (imperfection_columns) {
        std::fprintf(f, " ");
        for (int i = 0; i < m; i++)
            std::fprintf(f, "%4d ", -Work_Imperfections.rows[i].number);
    }
    if (columns == COLUMNS_SITUATION)
        std::fprintf(f, "   BS");
    if (timber)
        std::fprintf(f, "   BS  k╬\\mod╬r  └╬\\M╬r");
    std::fprintf(f, "\n");
    for (const Load_Collective_Record *k = check->collectives.head; k; k = k->next) {
        std::fprintf(f, "%5d  ", k->number);
        for (int i = 0; i < n; i++)
            std::fputs(Cell(Member_Of(k, Work_Load_Cases.rows[i].number)).c_str(), f);
        if (imperfection_columns) {
            std::fprintf(f, " ");
            for (int i = 0; i < m; i++)
                std::fputs(Cell(Member_Of(k, -Work_Imperfections.rows[i].number)).c_str(), f);
        }
        if (situation)
            std::fprintf(f, "  %s", Collective_Situation_Label(k));
        if (columns == COLUMNS_DIN_TIMBER)
            std::fprintf(f, "  %.2f %.2f", Timber_Kmod(columns, k), DIN_Timber_Gamma_M(k));
        if (columns == COLUMNS_EC5_TIMBER)
            std::fprintf(f, "  %.2f %.2f", Timber_Kmod(columns, k), EC5_Gamma_M(k));
        std::fprintf(f, "\n");
    }
    RBL_Write_Table_End(f);
    std::fprintf(f, "\n");
    return 1;
}

int Write_Generated_Collective_Table(FILE *f)
{
    if (!f || !Current_Collective || !Current_Collective->owner)
        return 0;
    const Design_Check_Record *check = Current_Collective->owner;
    const int n = Work_Load_Cases.count;
    const int m = Work_Imperfections.count;
    const int w = n < 5 ? 24 : n * 5 + 1;
    const std::string filler(w - 5 * n > 0 ? static_cast<size_t>(w - 5 * n) : 0, ' ');
    RBL_Write_Table_Start(f, 0, 1, 0);
    std::fprintf(f, " generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n");
    std::fprintf(f, "6.0 %f\n", n < 5 ? 30.0 : static_cast<double>(w + 6));
    std::fprintf(f, " Last-  Faktoren der Lastfälle  ");
    if (m > 0) {
        if (n >= 5)
            std::fprintf(f, "%s", std::string(static_cast<size_t>(n * 5 - 23), ' ').c_str());
        std::fprintf(f, "Imperfekt.\n");
    } else {
        std::fprintf(f, "\n");
    }
    std::fprintf(f, " koll.");
    for (int i = 0; i < n; i++)
        std::fprintf(f, "%5d", Work_Load_Cases.rows[i].number);
    std::fputs(filler.c_str(), f);
    for (int i = 0; i < m; i++)
        std::fprintf(f, "%5d", Work_Imperfections.rows[i].number);
    std::fprintf(f, "\n");
    int running = 0;
    for (const Load_Collective_Record *k = check->collectives.head; k; k = k->next) {
        std::fprintf(f, "%5d  ", ++running);
        for (int i = 0; i < n; i++) {
            const Collective_Member *member = Member_Of(k, Work_Load_Cases.rows[i].number);
            if (member)
                std::fprintf(f, " %.2f", member->factor);
            else
                std::fprintf(f, "  -  ");
        }
        std::fputs(filler.c_str(), f);
        for (int i = 0; i < m; i++) {
            const Collective_Member *member = Member_Of(k, -Work_Imperfections.rows[i].number);
            if (member)
                std::fprintf(f, " %.2f", member->factor);
            else
                std::fprintf(f, "  -  ");
        }
        std::fprintf(f, "\n");
    }
    RBL_Write_Table_End(f);
    std::fprintf(f, "\n");
    return 1;
}

Collective_Member *Forward_User_Collective(const Check_Type_Record *type, int *count, int lead)
{
    if (!Collective_Table_Check)
        return nullptr;
    return Build_Bridge_Collective_Members(type, count, lead);
}
