// Widens a drop-down list's open part so that its widest item fits.
#pragma once
#include "ui/combo_box.h"

namespace sheet {

// Sets the dropped width to the widest item text in the list's font plus a vertical scroll bar
// and the two edges, and returns it in pixels.
int FitComboDroppedWidth(const ui::ComboBox& list);

}  // namespace sheet
