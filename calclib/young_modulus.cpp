/*
 * Gives the wall's Young's modulus as mantissa times a power of ten. When the given mantissa is
 * below kNoYoungModulusGiven, the steel or concrete default is used with exponent 0.
 */
#include "young_modulus.h"

#include "input_items.h"

#include <cmath>

namespace wtn {

namespace {
constexpr double kSteelYoung = 200.0;   // kN/mm2
constexpr double kConcreteYoung = 34.8; // kN/mm2, prestressed concrete sheet piles
} // namespace

YoungModulus young_modulus(const AddedConditions& tjkn1, bool steel) {
    YoungModulus e{tjkn1.young_coefficient, tjkn1.young_exponent, 0.0};
    if (e.mantissa < kNoYoungModulusGiven) {
        e.mantissa = steel ? kSteelYoung : kConcreteYoung;
        e.exponent = 0.0;
    }
    // For example, a mantissa of 2.0 with exponent 2.0 gives 200.0.
    e.value = e.mantissa * std::pow(10.0, e.exponent);
    return e;
}

} // namespace wtn
