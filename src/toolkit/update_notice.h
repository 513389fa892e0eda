#pragma once

#include "core/version.h"

#include <QString>

namespace brimvex {

/// Labels a button or menu item with whether a newer revision is out, and enables it only then.
template <typename Control>
void ShowUpdateState(Control* control, int LatestRev) {
    const bool outdated = applicationRevision < LatestRev;
    control->setText(outdated ? "当前可更新为Beta" + QString::number(LatestRev)
                              : "当前无更新，版本Beta" + QString::number(applicationRevision));
    control->setEnabled(outdated);
}

} // namespace brimvex
