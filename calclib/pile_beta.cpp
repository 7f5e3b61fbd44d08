#include "pile_beta.h"

#include <cmath>

namespace wtn {

double flexural_rigidity(double young, double inertia) {
    return young * 1.0e6 * inertia * 1.0e-8;
}

double pile_beta(double khb, double rigidity) {
    // The fourth root as two square roots: the same value as pow(x, 0.25)
    // to the last bit or two, at a fraction of its cost in the method-4
    // iteration, which takes β of every element in every round.
    return std::sqrt(std::sqrt(khb / 4.0 / rigidity));
}

} // namespace wtn
