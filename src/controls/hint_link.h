// A static control that works like a link to a help text. The pointer turns into a hand over it,
// and a click shows the help text in a pop-up beside it. It draws either a fixed icon (as on the
// device pages) or its own window text, underlined in the hover colour while the pointer is over
// it. Its texts stay wide from the resource to the screen, so umlauts show on any code page.
#pragma once
#include <windows.h>

#include "base/handle.h"
#include "base/text.h"
#include "ui/subclass.h"

namespace controls {

// Destroys the icon image the hints keep between sheets, when no hint draws it: at the module's
// unload, or when a hint needs a copy of another size.
void ReleaseKeptIcon();

class HintLink : public ui::Subclass {
public:
    enum ConfigureResult { kReady, kNotReady, kOutOfMemory };

    explicit HintLink(HWND owner = nullptr);
    ~HintLink() override;

    // Takes over control `id` of `dialog`.
    bool Bind(HWND dialog, int id) { return Attach(::GetDlgItem(dialog, id)); }

    // Call these before Configure.
    void SetOwner(HWND owner) { m_hOwner = owner; }
    void SetIconMode(bool on) { m_bIconMode = on; }
    void SetIcon(HICON icon) { m_hIcon = icon; }

    // Creates the fonts, measures the control and loads the hand cursor. Returns kReady when the
    // control is ready; kNotReady, with nothing changed, when it has no window or no device
    // context; kOutOfMemory when there was no memory to keep the texts.
    ConfigureResult Configure(const wchar_t* helpText, COLORREF hoverColour, int points, unsigned charset,
                              const wchar_t* face);

    // Shows the help text next to the control. An empty help text shows nothing.
    void ShowPopup();

    bool ready() const { return m_bReady; }
    bool pressed() const { return m_bPressed; }
    bool hover() const { return m_bHover; }
    const RECT& hotRect() const { return m_rcHot; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;

private:
    LRESULT OnMouseMove(WPARAM wp, LPARAM lp);
    LRESULT OnLButtonDown(WPARAM wp, LPARAM lp);
    LRESULT OnPaint(WPARAM wp, LPARAM lp);
    LRESULT OnLButtonUp(WPARAM wp, LPARAM lp);
    LRESULT OnSetCursor(WPARAM wp, LPARAM lp);
    LRESULT OnCaptureChanged(WPARAM wp, LPARAM lp);
    // Repaints the hot rectangle when the hover ends, so that the plain text replaces the underlined.
    void InvalidateHot();
    void ResizeTo(const SIZE& extent);
    void PaintBackground(HDC dc);
    COLORREF TextColour(HDC dc) const;
    // Draws the icon whole and centred in the control, from the icon's image that suits its size.
    void PaintIcon(HDC dc);
    // m_hIcon's image at `side`, shared with the other hints where it can be; null when none
    // could be made.
    HICON Fitted(int side);
    void LeaveShare();

    HWND m_hOwner;
    bool m_bReady = false;
    bool m_bPressed = false;
    bool m_bHover = false;
    bool m_bIconMode = false;
    HICON m_hIcon = nullptr;
    bool m_bSharesFitted = false;   // holds one use of the shared fitted image
    base::UniqueIcon m_iconFitted;  // m_hIcon at m_nFittedSide pixels, when the share held another
    HICON m_hFittedFrom = nullptr;
    int m_nFittedSide = 0;
    base::UniqueFont m_fontHover;
    base::UniqueFont m_fontPlain;
    base::WideText m_strHelp;
    base::WideText m_strLast;
    COLORREF m_crHover = RGB(0, 0, 255);
    RECT m_rcHot = {0, 0, 0, 0};
    HCURSOR m_hHandCursor = nullptr;
};

}  // namespace controls
