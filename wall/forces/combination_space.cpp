// The combination space of an extremization run (wall/forces/combination_space.h).
#include "wall/forces/combination_space.h"

#include <cassert>
#include <cstring>

#include "wall/model/wall_model.h"

static_assert(int{PART_NAME} == int{WALL_ROW_NAME}, "a part's name is a row's");

namespace {

// The states of each place in pairs (max, min) of N, My, Mx, Vx, Vy; the
// pad has no shear states.
const int place_states[PART_PLACES][10] = {
    {STATE_N_MAX_HEAD, STATE_N_MIN_HEAD, STATE_MY_MAX_HEAD, STATE_MY_MIN_HEAD, STATE_MX_MAX_HEAD, STATE_MX_MIN_HEAD,
     STATE_VX_MAX_HEAD, STATE_VX_MIN_HEAD, STATE_VY_MAX_HEAD, STATE_VY_MIN_HEAD},
    {STATE_N_MAX_FOOT, STATE_N_MIN_FOOT, STATE_MY_MAX_FOOT, STATE_MY_MIN_FOOT, STATE_MX_MAX_FOOT, STATE_MX_MIN_FOOT,
     STATE_VX_MAX_FOOT, STATE_VX_MIN_FOOT, STATE_VY_MAX_FOOT, STATE_VY_MIN_FOOT},
    {STATE_N_MAX_MID, STATE_N_MIN_MID, STATE_MY_MAX_MID, STATE_MY_MIN_MID, STATE_MX_MAX_MID, STATE_MX_MIN_MID,
     STATE_VX_MAX_MID, STATE_VX_MIN_MID, STATE_VY_MAX_MID, STATE_VY_MIN_MID},
    {STATE_N_MAX_PAD, STATE_N_MIN_PAD, STATE_MY_MAX_PAD, STATE_MY_MIN_PAD, STATE_MX_MAX_PAD, STATE_MX_MIN_PAD, -1, -1,
     -1, -1},
};

// Which state pairs of a place a group writes whole (every force the group
// has there), by the pair's quantity in the order of place_states.
enum { TAKES_N = 0x1, TAKES_MY = 0x2, TAKES_MX = 0x4, TAKES_VX = 0x8, TAKES_VY = 0x10, TAKES_ALL = 0x1f };

int Whole_States(int group)
{
    switch (group) {
    case GROUP_HEAD_LOADS:
    case GROUP_WALL_WEIGHT: return TAKES_ALL;
    // The in-plane states of beams and slabs carry their normal force
    // alone; the loads across the wall leave the in-plane states empty.
    case GROUP_BEAMS:
    case GROUP_SLABS:
    case GROUP_PERPENDICULAR: return TAKES_N | TAKES_MY | TAKES_VY;
    // The loads along the wall leave the states across it empty.
    case GROUP_PARALLEL: return TAKES_N | TAKES_MX | TAKES_VX;
    default: return 0;
    }
}

bool Same_Forces(const double *a, const double *b)
{
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        if (a[c] != b[c])
            return false;
    return true;
}

// Builds the choices of one part at one place, each set of forces once (the
// first keeps its name).
class Choice_Builder {
public:
    Choice_Builder(Combination_Space *space, Combination_Part &part, int place)
        : space_(space), part_(part), place_(place), first_(space->choices.size())
    {
    }
    ~Choice_Builder()
    {
        part_.first[place_] = static_cast<int>(first_);
        part_.count[place_] = static_cast<int>(space_->choices.size() - first_);
    }
    Choice_Builder(const Choice_Builder &) = delete;
    Choice_Builder &operator=(const Choice_Builder &) = delete;

    void Add(const double *f, Part_Choice_Kind kind, int which, double factor)
    {
        for (size_t i = first_; i < space_->choices.size(); i++)
            if (Same_Forces(space_->choices[i].f, f))
                return;
        Part_Choice c;
        for (int k = 0; k < FORCE_COMPONENTS; k++)
            c.f[k] = f[k];
        c.kind = kind;
        c.which = static_cast<int8_t>(which);
        c.factor = static_cast<float>(factor);
        space_->choices.push_back(c);
    }

    // The states of the place that the group writes whole.
    void Add_States(const Extreme_Set &set, int group)
    {
        const int whole = Whole_States(group);
        for (int k = 0; k < 10; k++) {
            const int s = place_states[place_][k];
            if (s < 0 || !(whole & (1 << (k / 2))))
                continue;
            double f[FORCE_COMPONENTS];
            for (int c = 0; c < FORCE_COMPONENTS; c++)
                f[c] = set.value[c][s];
            Add(f, CHOICE_STATE, s, 0.0);
        }
    }

private:
    Combination_Space *space_;
    Combination_Part &part_;
    int place_;
    size_t first_;
};

Combination_Part &New_Part(Combination_Space *space, int group, int action, int kind)
{
    space->parts.emplace_back();
    Combination_Part &p = space->parts.back();
    p = Combination_Part{};
    p.group = group;
    p.action = action;
    p.kind = kind;
    return p;
}

// The name of a part of one row: the row's.
void Name_Part(Combination_Part &p, const Wall_Model *m, int group, int row)
{
    const char *name = nullptr;
    switch (group) {
    case GROUP_HEAD_LOADS: name = m->head_loads[row].name; break;
    case GROUP_BEAMS: name = m->beam_loads[row].name; break;
    case GROUP_PERPENDICULAR: name = m->perpendicular_loads[row].name; break;
    case GROUP_PARALLEL: name = m->parallel_loads[row].name; break;
    default: break;
    }
    if (!name)
        return;
    std::strncpy(p.name, name, PART_NAME - 1);
    p.name[PART_NAME - 1] = '\0';
}

// The kind of the loads of an action.
int Kind_Of_Action(int action, int group, const Wall_Model *m)
{
    if (group == GROUP_WALL_WEIGHT)
        return m->wall_weight_kind;
    if (action == PART_PERMANENT)
        return LOAD_KIND_PERMANENT;
    if (action >= PART_VARIABLE && action < PART_DESIGN)
        return LOAD_KIND_VARIABLE;
    if (action == PART_DESIGN)
        return LOAD_KIND_DESIGN;
    return action == PART_ACCIDENTAL ? LOAD_KIND_ACCIDENTAL : LOAD_KIND_SEISMIC;
}

bool Has_Forces(const Extreme_Set &set)
{
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        for (int s = 0; s < EXTREME_STATES; s++)
            if (set.value[c][s] != 0.0)
                return true;
    return false;
}

}  // namespace

void Begin_Combination_Space(Combination_Space *space, Combination_Run run, int load_planes)
{
    assert(space);
    space->filled = 1;
    space->run = run;
    space->load_planes = load_planes;
    space->passes.clear();
    space->parts.clear();
    space->choices.clear();
}

void Add_Pass_Parts(Combination_Space *space, const Wall_Model *m, int lead, int protocol_lead,
                    const Extreme_Set *group_sets, const Group_Parts *const *parts, const Wind_Parts *wind)
{
    assert(space && m && group_sets && parts);
    Combination_Pass pass;
    pass.lead = lead;
    pass.protocol_lead = protocol_lead;
    pass.first_part = static_cast<int>(space->parts.size());

    for (int g = 0; g < GROUP_SUM; g++) {
        if (g == GROUP_SLABS) {
            if (!Has_Forces(group_sets[g]))
                continue;
            Combination_Part &p = New_Part(space, g, PART_GROUP_STATES, LOAD_KIND_PERMANENT);
            for (int place = 0; place < PART_PLACES; place++) {
                Choice_Builder b(space, p, place);
                b.Add_States(group_sets[g], g);
            }
            continue;
        }
        if (g == GROUP_WIND) {
            if (!wind || wind->count == 0)
                continue;
            Combination_Part &p = New_Part(space, g, PART_WIND, m->wind_kind);
            for (int place = 0; place < PART_PLACES; place++) {
                Choice_Builder b(space, p, place);
                // No wind at all, then each case on its own.
                const double none[FORCE_COMPONENTS] = {};
                b.Add(none, CHOICE_WIND, -1, 0.0);
                for (int k = 0; k < wind->count; k++)
                    b.Add(wind->c[k].f[place], CHOICE_WIND, wind->c[k].which, wind->c[k].factor);
            }
            continue;
        }
        const Group_Parts *gp = parts[g];
        if (!gp)
            continue;
        for (int a = 0; a < PART_ACTIONS; a++) {
            if (gp->rows[a] == 0)
                continue;
            Combination_Part &p = New_Part(space, g, a, Kind_Of_Action(a, g, m));
            if (gp->rows[a] == 1 && g != GROUP_WALL_WEIGHT)
                Name_Part(p, m, g, gp->first_row[a]);
            for (int place = 0; place < PART_PLACES; place++) {
                Choice_Builder b(space, p, place);
                if (gp->uniform_known[a]) {
                    b.Add(gp->uniform[a][0][place], CHOICE_UPPER, 0, gp->upper[a]);
                    b.Add(gp->uniform[a][1][place], CHOICE_LOWER, 0, gp->lower[a]);
                }
                b.Add_States(gp->set[a], g);
            }
        }
    }
    pass.part_count = static_cast<int>(space->parts.size()) - pass.first_part;
    space->passes.push_back(pass);
}
