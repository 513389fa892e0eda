#include "core/snubber.h"

#include "core/numbers.h"

#include <cmath>

namespace brimvex {

void CalcSnubber(Tarq& state) {
    const double fsHz = state.WorkPinlv * 1000;
    const double leakageH = state.Lk * 1e-6;

    state.Rp = Round(0.5 * leakageH * square(state.IdsPeak) * fsHz, 5);
    if (state.Rp > 0)
        state.Rsn = Round(square(state.Vc) / state.Rp / 1000, 5);

    // The capacitor that droops by the allowed ripple in one period through the resistor.
    const double resistorOhm = state.Rsn * 1000;
    const double rippleV = state.Cvp * state.Vc / 100;
    if (rippleV > 0 && resistorOhm != 0 && fsHz != 0)
        state.Csn = Round(1e9 * (state.Vc / resistorOhm / fsHz / rippleV), 5);

    // The voltage at which the resistor takes the leakage energy of the highest primary current.
    const double ohmSquared = 0.5 * resistorOhm * leakageH * fsHz;
    if (ohmSquared >= 0)
        state.Cvv = Round(state.ICImax * std::sqrt(ohmSquared), 5);

    state.MosUmax = finiteOrZero(state.DCinputVoltMax + state.Cvv);
}

} // namespace brimvex
