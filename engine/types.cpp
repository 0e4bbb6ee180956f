#include "types.h"

#include <algorithm>
#include <cmath>

namespace engine {

Money saturateMoney(long long value) {
    return static_cast<Money>(std::clamp<long long>(value, kMoneyMin, kMoneyMax));
}

Money roundMoney(double amount) {
    // nearbyint honours the default rounding mode, which is round-half-to-even.
    const double rounded = std::nearbyint(amount);
    if (rounded <= kMoneyMin) return kMoneyMin;
    if (rounded >= kMoneyMax) return kMoneyMax;
    return static_cast<Money>(rounded);
}

}  // namespace engine
