#include "controls/hint_link.h"

#include <wchar.h>
#include <windowsx.h>

#include "controls/text_popup.h"
#include "resource.h"
#include "ui/control.h"
#include "ui/module.h"
#include "ui/paint_dc.h"
#include "ui/selected_object.h"
#include "ui/strings.h"
#include "ui/window_dc.h"

namespace controls {
namespace {

HFONT MakeFont(int height, bool underline, unsigned charset, const wchar_t* face) {
    return ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, underline ? TRUE : FALSE, FALSE,
                         static_cast<BYTE>(charset & 0xFF), 0, 0, 0, 0, face);
}

SIZE Extent(HDC dc, const base::WideText& text) {
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// The same test as PtInRect: the left and top edges are inside, the right and bottom ones are not.
bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Every hint draws the same icon at the same size, and each copy from the resource costs the
// window server a few dozen requests. So the hints share one copy, and it is kept when the last of
// them lets go, for the next sheet: it is made once for the module's life unless the size changes.
// A copy for another icon or size is never handed out. ReleaseKeptIcon destroys it when the module
// is unloaded. The module is called on one thread, one call at a time. Plain data: nothing to
// construct at load.
struct FittedShare {
    HICON from;
    int side;
    HICON image;  // made by CopyImage, so ours to destroy
    int users;
};
FittedShare g_fitted;

// `icon`'s image made for `side` pixels, or scaled from the nearest; null when none could be made.
HICON CopyFitted(HICON icon, int side) {
    return static_cast<HICON>(::CopyImage(icon, IMAGE_ICON, side, side, LR_COPYFROMRESOURCE));
}

}  // namespace

HintLink::HintLink(HWND owner) : m_hOwner(owner) {}

HintLink::~HintLink() { LeaveShare(); }

void ReleaseKeptIcon() {
    if (g_fitted.image) base::IconTraits::Close(g_fitted.image);
    g_fitted = FittedShare{};
}

void HintLink::LeaveShare() {
    if (!m_bSharesFitted) return;
    m_bSharesFitted = false;
    --g_fitted.users;
}

HICON HintLink::Fitted(int side) {
    const bool shareFits = g_fitted.image != nullptr && g_fitted.from == m_hIcon && g_fitted.side == side;
    if (m_bSharesFitted) {
        if (shareFits) return g_fitted.image;
        LeaveShare();
    }
    if (m_hFittedFrom == m_hIcon && m_nFittedSide == side) return m_iconFitted.get();
    bool fits = shareFits;
    if (!fits && g_fitted.users == 0) {
        if (HICON made = CopyFitted(m_hIcon, side)) {
            // The kept copy is of another icon or size, and no hint draws it any more.
            ReleaseKeptIcon();
            g_fitted = FittedShare{m_hIcon, side, made, 0};
            fits = true;
        }
    }
    if (fits) {
        ++g_fitted.users;
        m_bSharesFitted = true;
        m_iconFitted.reset();
        m_hFittedFrom = nullptr;
        m_nFittedSide = 0;
        return g_fitted.image;
    }
    // Another icon or size is shared now (a hint resized, say), or no copy could be made: this
    // one keeps a copy of its own, so that it looks exactly as it would alone, and a failure is
    // not tried again on every paint.
    m_iconFitted.reset(CopyFitted(m_hIcon, side));
    m_hFittedFrom = m_hIcon;
    m_nFittedSide = side;
    return m_iconFitted.get();
}

HintLink::ConfigureResult HintLink::Configure(const wchar_t* helpText, COLORREF hoverColour, int points,
                                              unsigned charset, const wchar_t* face) {
    if (!::IsWindow(hwnd())) return kNotReady;
    ui::WindowDC dc(hwnd());
    if (!dc) return kNotReady;
    base::WideText help, last;
    if (!help.Assign(helpText) || !ui::WindowText(hwnd(), last)) return kOutOfMemory;
    int height = -::MulDiv(points, ::GetDeviceCaps(dc.get(), LOGPIXELSY), 72);
    m_fontHover.reset(MakeFont(height, true, charset, face));
    m_fontPlain.reset(MakeFont(height, false, charset, face));
    bool plainMade = static_cast<bool>(m_fontPlain);
    m_crHover = hoverColour;
    m_strHelp = static_cast<base::WideText&&>(help);
    m_strLast = static_cast<base::WideText&&>(last);
    {
        ui::SelectedObject font(dc.get(), m_fontHover.get());
        SIZE extent = Extent(dc.get(), m_strLast);
        m_rcHot = RECT{0, 0, extent.cx, extent.cy};
        if (m_bIconMode) {
            RECT w = {};
            ::GetWindowRect(hwnd(), &w);
            m_rcHot = RECT{0, 0, w.right - w.left, w.bottom - w.top};
        } else {
            ResizeTo(extent);
        }
    }
    static HANDLE handCursor;  // plain data: nothing to construct at load
    m_hHandCursor = static_cast<HCURSOR>(ui::SharedImage(&handCursor, IDC_HAND_CURSOR, IMAGE_CURSOR));
    m_bReady = plainMade;
    return m_bReady ? kReady : kNotReady;
}

void HintLink::ShowPopup() {
    if (m_strHelp.empty()) return;
    RECT w = {};
    ::GetWindowRect(hwnd(), &w);
    WideHelpPopup popup = {};
    popup.cbStruct = sizeof(WideHelpPopup);
    popup.hinst = nullptr;
    popup.idString = 0;
    popup.pszText = m_strHelp.c_str();
    popup.pt.x = w.right + 5;
    popup.pt.y = w.bottom + (m_bIconMode ? 15 : 5);
    popup.clrForeground = static_cast<COLORREF>(-1);
    // In a high-contrast scheme the pop-up uses the scheme's tip colours, as the link text does.
    popup.clrBackground = HighContrast() ? static_cast<COLORREF>(-1) : RGB(255, 255, 208);
    popup.rcMargins = RECT{5, 5, 10, 10};
    popup.pszFont = nullptr;
    ShowHelpPopup(::GetParent(hwnd()), popup);
}

COLORREF HintLink::TextColour(HDC dc) const {
    COLORREF colour = m_bHover ? m_crHover : RGB(0, 0, 0);
    // Use the scheme's colours when the fixed ones would be hard to read on its background.
    if (HighContrast() || Unreadable(colour, ::GetBkColor(dc)))
        colour = ::GetSysColor(m_bHover ? COLOR_HOTLIGHT : COLOR_BTNTEXT);
    return colour;
}

void HintLink::PaintIcon(HDC dc) {
    RECT client = {};
    ::GetClientRect(hwnd(), &client);
    const int room = client.right < client.bottom ? client.right : client.bottom;
    // Take the largest usual icon size that fits. The icon is then drawn from an image made for
    // that size (or scaled from the nearest one), and the control's edge never cuts it.
    static const int kSides[] = {256, 128, 96, 64, 48, 40, 32, 24, 20, 16};
    int side = room;
    for (int s : kSides) {
        if (s <= room) {
            side = s;
            break;
        }
    }
    if (side <= 0) return;
    HICON fitted = Fitted(side);
    // Draw no background: the two hints overlap a little, and each would cover part of the other's
    // icon. The page's own background is already under both.
    ::DrawIconEx(dc, (client.right - side) / 2, (client.bottom - side) / 2, fitted ? fitted : m_hIcon, side,
                 side, 0, nullptr, DI_NORMAL);
}

void HintLink::PaintBackground(HDC dc) {
    HWND parent = ::GetParent(hwnd());
    HBRUSH brush =
        parent ? reinterpret_cast<HBRUSH>(ui::SendTo(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(hwnd())))
               : nullptr;
    RECT client;
    ::GetClientRect(hwnd(), &client);
    ::FillRect(dc, &client, brush ? brush : reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_3DFACE + 1)));
}

void HintLink::ResizeTo(const SIZE& extent) {
    ::SetWindowPos(hwnd(), nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER);
}

void HintLink::InvalidateHot() {
    if (!m_bIconMode && m_hOwner != nullptr) {
        // The hot rectangle is in this control's coordinates; mapping its two corners gives the
        // same area in the owner's.
        RECT r = m_rcHot;
        ::MapWindowPoints(hwnd(), m_hOwner, reinterpret_cast<POINT*>(&r), 2);
        ::InvalidateRect(m_hOwner, &r, TRUE);
    } else {
        ::InvalidateRect(hwnd(), nullptr, TRUE);
    }
}

LRESULT HintLink::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
    case WM_MOUSEMOVE:
        return OnMouseMove(wp, lp);
    case WM_LBUTTONDOWN:
        return OnLButtonDown(wp, lp);
    case WM_PAINT:
        return OnPaint(wp, lp);
    case WM_LBUTTONUP:
        return OnLButtonUp(wp, lp);
    case WM_SETCURSOR:
        return OnSetCursor(wp, lp);
    case WM_CAPTURECHANGED:
        return OnCaptureChanged(wp, lp);
    case WM_SETTEXT:
    case WM_ENABLE:
    case WM_SETFONT: {
        // The platform's static draws itself at once on these messages, without WM_PAINT. Repaint,
        // so that our own drawing shows again.
        LRESULT r = Default(message, wp, lp);
        if (m_bReady || (m_bIconMode && m_hIcon)) ::InvalidateRect(hwnd(), nullptr, TRUE);
        return r;
    }
    }
    return Default(message, wp, lp);
}

LRESULT HintLink::OnMouseMove(WPARAM wp, LPARAM lp) {
    if (m_bReady) {
        POINT p = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        if (Inside(m_rcHot, p)) {
            if (!m_bHover) {
                ::SetCapture(hwnd());
                m_bHover = true;
                ::InvalidateRect(hwnd(), nullptr, TRUE);
            }
        } else {
            ::ReleaseCapture();
            m_bHover = false;
            InvalidateHot();
        }
    }
    return Default(WM_MOUSEMOVE, wp, lp);
}

LRESULT HintLink::OnLButtonDown(WPARAM wp, LPARAM lp) {
    m_bPressed = true;
    return Default(WM_LBUTTONDOWN, wp, lp);
}

LRESULT HintLink::OnLButtonUp(WPARAM wp, LPARAM lp) {
    POINT p = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    if (m_bPressed && m_bReady && Inside(m_rcHot, p)) ShowPopup();
    m_bPressed = false;
    return Default(WM_LBUTTONUP, wp, lp);
}

LRESULT HintLink::OnSetCursor(WPARAM wp, LPARAM lp) {
    if (!m_bReady) return Default(WM_SETCURSOR, wp, lp);
    ::SetCursor(m_hHandCursor);
    // TRUE ends the cursor handling; the default handling would put the class cursor back.
    return TRUE;
}

LRESULT HintLink::OnCaptureChanged(WPARAM wp, LPARAM lp) {
    // Reached through OnMouseMove's own ReleaseCapture as well as when another window takes the
    // capture. No further moves from outside are assured after that, so the hover has to end here.
    m_bHover = false;
    InvalidateHot();
    return Default(WM_CAPTURECHANGED, wp, lp);
}

LRESULT HintLink::OnPaint(WPARAM wp, LPARAM lp) {
    if (m_bIconMode && m_hIcon != nullptr) {
        ui::PaintDC paint(hwnd());
        PaintIcon(paint.get());
        return 0;
    }
    if (!m_bReady) return Default(WM_PAINT, wp, lp);

    ui::PaintDC paint(hwnd());
    HDC dc = paint.get();
    // The static erases nothing itself. Without a background, the text would be drawn over what
    // was there before, such as an older, longer text or the static's own drawing.
    PaintBackground(dc);
    base::WideText text;
    // If there is no memory for the text, draw the last text measured.
    const bool read = ui::WindowText(hwnd(), text);
    {
        ui::SelectedObject font(dc, m_bHover ? m_fontHover.get() : m_fontPlain.get());
        ::SetTextColor(dc, TextColour(dc));
        if (read && !base::SameText(text.c_str(), m_strLast.c_str())) {
            m_strLast = static_cast<base::WideText&&>(text);
            SIZE extent = Extent(dc, m_strLast);
            RECT r = {0, 0, extent.cx, extent.cy};
            if (::memcmp(&r, &m_rcHot, sizeof r) != 0) {
                ResizeTo(extent);
                m_rcHot = r;
            }
        }
        ::SetBkMode(dc, TRANSPARENT);
        RECT r = m_rcHot;
        ::DrawTextW(dc, m_strLast.c_str(), static_cast<int>(m_strLast.size()), &r, 0);
    }
    return 0;
}

}  // namespace controls
