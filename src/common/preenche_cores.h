#pragma once
// Fills a colour picker with the 20 entries of the palette.
class QComboBox;

namespace qv {

// Each entry shows a swatch of its colour and its name; the item data holds
// the name (the key) under Qt::UserRole and the 0x00BBGGRR value under
// Qt::UserRole + 1. The drop-down list is at least 150 pixels wide.
void PreencheCores(QComboBox* picker);

}  // namespace qv
