// Widens the open part of a drop-down list so that its widest item fits.
#pragma once
#include <windows.h>

#include "ui/combo_box.h"

namespace sheet {

// Sets the width of the open list: the widest item text in the list's font, plus a vertical
// scroll bar and the two edges. Returns the width in pixels.
int FitComboDroppedWidth(const ui::ComboBox& list);

// The same width for a list that is being filled. Each item is measured when it is added, while
// its text is at hand, so nothing has to be read back. `dc` may serve several lists in turn.
class DroppedWidth {
public:
    DroppedWidth(HDC dc, const ui::ComboBox& list);
    DroppedWidth(const DroppedWidth&) = delete;
    DroppedWidth& operator=(const DroppedWidth&) = delete;
    ~DroppedWidth();

    void Measure(const wchar_t* text, int length);
    // Sets the width of the open list and returns it.
    int Apply() const;

private:
    HDC m_hDC;
    const ui::ComboBox& m_list;
    HGDIOBJ m_hPrevious;
    int m_nWidest = 0;
};

}  // namespace sheet
