#pragma once
// The chart window's small window utility that sits with its monitor table.
#include <QComboBox>

namespace qv {

// Sets how far a combo box's list opens: the box with its open list spans
// about `alturaPixels` (at least one entry is shown). True when applied.
bool ChangeHeight(QComboBox* oCombo, int alturaPixels);

}  // namespace qv
