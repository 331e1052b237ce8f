// The wizard's scheme flags (actions/wizard_schemes.h).
#include "actions/wizard_schemes.h"

#include "actions/wizard.h"

#include <algorithm>

int Wizard_Choice = 0;

namespace {

// The line of scheme i in the wizard's choice list: the enabled schemes up to
// i, less one; a disabled scheme shares the line of the enabled one before it.
int Position(int i)
{
    int n = 0;
    for (int k = 0; k <= i; ++k)
        n += Wizard_Schemes[k].enabled != 0;
    return n - 1;
}

}  // namespace

void Set_Wizard_Schemes(const int *flags, int selected, int count)
{
    if (flags == nullptr || count <= 0)
        return;
    const int n = std::min(count, static_cast<int>(WIZARD_SCHEME_COUNT));
    for (int i = 0; i < n; ++i)
        Wizard_Schemes[i].enabled = flags[i];
    if (selected >= 0 && selected < n)
        Wizard_Choice = Position(selected);
}

void Get_Wizard_Schemes(int *flags, int *selected, int *count, int room)
{
    if (selected)
        *selected = 0;
    const int n = std::min(room, static_cast<int>(WIZARD_SCHEME_COUNT));
    for (int i = 0; i < n; ++i) {
        if (flags)
            flags[i] = Wizard_Schemes[i].enabled;
        if (selected && Position(i) == Wizard_Choice)
            *selected = i;
    }
    if (count)
        *count = WIZARD_SCHEME_COUNT;
}

void Reset_Wizard_Schemes()
{
    for (Wizard_Scheme &s : Wizard_Schemes)
        s.enabled = 0;
    Wizard_Choice = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Wizard_Schemes);
