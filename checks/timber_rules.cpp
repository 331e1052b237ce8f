// The kmod of a load-duration class, of an action and of a collective
// (checks/timber_rules.h).
#include "checks/timber_rules.h"

#include <algorithm>

#include "annex/active_annex.h"
#include "annex/ec5_group.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/work_lists.h"

namespace {

const int PSI_CATEGORY_SNOW = 7;
const int DURATION_SHORT = 3, DURATION_VERY_SHORT = 4;

template <class Kmod>
double Max_Kmod(int member_count, const Collective_Member *members, Kmod kmod)
{
    double largest = 0.0;
    for (int i = 0; members && i < member_count; i++) {
        const Work_Load_Case_Row *lc = Find_Work_Load_Case(members[i].load_case);
        if (!lc || !lc->action_row) continue;
        largest = std::max(largest, kmod(lc->action_row));
    }
    return largest;
}

}  // namespace

double Timber_Kmod_Of_Class(int duration_class)
{
    constexpr int classes = sizeof Global_Check_Settings.kmod / sizeof Global_Check_Settings.kmod[0];
    if (duration_class < 0 || duration_class >= classes) return 0.0;
    return Global_Check_Settings.kmod[duration_class];
}

double EC5_Kmod_Of_Action(const Work_Action_Row *action)
{
    const EC5_Record *ec5 = Get_EC5_Params();
    if (!action || !ec5) return 0.0;
    const int c = action->duration_class;
    if (c < 0 || c > DURATION_VERY_SHORT) return 0.0;
    const int service = std::clamp(Global_Check_Settings.service_class, 0, 2);
    if (action->duration_auto && ec5->na1_index_b && action->type == WORK_VARIABLE &&
        action->psi_category == PSI_CATEGORY_SNOW)
        return (ec5->kmod[DURATION_SHORT][service] + ec5->kmod[DURATION_VERY_SHORT][service]) / 2;
    return ec5->kmod[c][service];
}

double Max_Kmod_Of_Collective(int member_count, const Collective_Member *members)
{
    return Max_Kmod(member_count, members,
                    [](const Work_Action_Row *a) { return Timber_Kmod_Of_Class(a->duration_class); });
}

double Max_EC5_Kmod_Of_Collective(int member_count, const Collective_Member *members)
{
    return Max_Kmod(member_count, members, EC5_Kmod_Of_Action);
}
