// Slab-wall node moments.  Not built yet: every routine stops the program.
#include "wall/node_moments.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Prints the routine's name to stderr and aborts, so a call ends the process instead of handing
// back made-up moments. Being noreturn, it also lets Node_Moment_E_Modulus, which returns a
// double, end without a return statement.
[[noreturn]] void Not_Built(const char *name)
{
    std::fprintf(stderr, "%s: not built yet\n", name);
    std::abort();
}
}  // namespace

void Take_Node_Moment_Run(const Wall_Model *, Combination_Run, int, double, Node_Moment_Run *)
{
    Not_Built("Take_Node_Moment_Run");
}
double Node_Moment_E_Modulus(const Wall_Model *, int *) { Not_Built("Node_Moment_E_Modulus"); }
void Node_Moments(int, int, const Wall_Model *, const Node_Moment_Run *, Extreme_Record *)
{
    Not_Built("Node_Moments");
}
void Node_Moments_EC6(int, const Wall_Model *, const Node_Moment_Run *, Extreme_Record *)
{
    Not_Built("Node_Moments_EC6");
}
