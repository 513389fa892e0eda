/*
 * Lines up three option buttons in the given direction and merges their clicks into one event; the
 * choice is read from the buttons themselves, so no second copy needs keeping in step.
 */
#include "toolkit/shield_options.h"

namespace brimvex {

ShieldOptions::ShieldOptions(QBoxLayout::Direction direction) {
    QBoxLayout* options = row({optNs0, OPTNs2, optNs4});
    options->setDirection(direction);
    options->setContentsMargins({});
    setLayout(options);
    for (OptionButton* option : {optNs0, OPTNs2, optNs4})
        option->onClick([this] { onClick.raise(); });
}

void ShieldOptions::reset() {
    const QSignalBlocker silence(optNs0);
    optNs0->setChecked(true);
}

Shields ShieldOptions::chosen() const {
    if (optNs4->isChecked())
        return Shields::Four;
    return OPTNs2->isChecked() ? Shields::Two : Shields::None;
}

} // namespace brimvex
