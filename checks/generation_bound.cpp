// Bounded generations without the dialog (checks/generation_bound.h).
#include "checks/generation_bound.h"


#include "checks/check_list.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "common/text_utils.h"

namespace {

long long unattended_limit = UNATTENDED_CASE_LIMIT_DEFAULT;

}  // namespace

void Set_Unattended_Case_Limit(long long cases)
{
    unattended_limit = cases > 0 ? cases : UNATTENDED_CASE_LIMIT_DEFAULT;
}

long long Get_Unattended_Case_Limit() { return unattended_limit; }

int Run_Bounded_Generation(Generation_Rule_Record *rule, void (*run)())
{
    if (!run)
        run = Run_Generation_Rule;
    if (Generator_Display_Flag) {
        run();
    } else {
        const long long host = Get_Generation_Case_Limit();
        Set_Generation_Case_Limit(host > 0 && host < unattended_limit ? host : unattended_limit);
        run();
        Set_Generation_Case_Limit(host);
    }
    const int reason = Generation_Stop_Reason();
    if (rule) {
        rule->stop_reason = reason;
        rule->stop_cases = Last_Generation_Stats().cases;
    }
    return reason;
}

int Run_Bounded_Generation(Generation_Rule_Record *rule, const Generation_Input &input)
{
    const Generation_Input *run = &input;
    Generation_Input bounded;
    if (!input.display) {
        bounded = input;
        const long long limit = input.case_limit;
        bounded.case_limit = limit > 0 && limit < unattended_limit ? limit : unattended_limit;
        run = &bounded;
    }
    Generate_Collectives(*run);
    const int reason = Generation_Stop_Reason();
    if (rule) {
        rule->stop_reason = reason;
        rule->stop_cases = Last_Generation_Stats().cases;
    }
    return reason;
}

const char GENERATION_INCOMPLETE[] = "Generierung nicht vollständig";

std::string Incomplete_Generation_Text(const Generation_Rule_Record *rule, int kept)
{
    return std::string(GENERATION_INCOMPLETE) + " (" + Generation_Stop_Text(rule ? rule->stop_reason : STOP_COMPLETE) +
           ", " + Count_With_Noun(rule ? rule->stop_cases : 0, "Fall", "Fälle") + " untersucht, " +
           Count_With_Noun(kept, "Lastkollektiv", "Lastkollektive") + " gefunden)";
}

void Reset_Generation_Bound_For_Tests() { unattended_limit = UNATTENDED_CASE_LIMIT_DEFAULT; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Generation_Bound_For_Tests);
