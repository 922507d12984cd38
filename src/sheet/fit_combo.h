// Widens a drop-down list's open part so that its widest item fits.
#pragma once
#include <windows.h>

#include "ui/combo_box.h"

namespace sheet {

// Sets the dropped width to the widest item text in the list's font plus a vertical scroll bar
// and the two edges, and returns it in pixels.
int FitComboDroppedWidth(const ui::ComboBox& list);

// The same width for a list that is being filled: each item is measured as it is added, with
// its text at hand, so that nothing is read back. `dc` may serve several lists in turn.
class DroppedWidth {
public:
    DroppedWidth(HDC dc, const ui::ComboBox& list);
    DroppedWidth(const DroppedWidth&) = delete;
    DroppedWidth& operator=(const DroppedWidth&) = delete;
    ~DroppedWidth();

    void Measure(const wchar_t* text, int length);
    // Sets the list's dropped width and returns it.
    int Apply() const;

private:
    HDC m_hDC;
    const ui::ComboBox& m_list;
    HGDIOBJ m_hPrevious;
    int m_nWidest = 0;
};

}  // namespace sheet
