#include "controls/text_popup.h"

#include "base/handle.h"
#include "base/memory.h"
#include "base/text.h"
#include "ui/module.h"
#include "ui/paint_dc.h"
#include "ui/selected_object.h"
#include "ui/subclass.h"
#include "ui/system_library.h"
#include "ui/window_dc.h"

namespace controls {
namespace {

// The function is looked up at run time, so its signature and calling convention have to be
// spelled out here.
typedef HWND(WINAPI* HtmlHelpWProc)(HWND, LPCWSTR, UINT, DWORD_PTR);

// The widest a line of the pop-up's text gets before it wraps, in pixels at 96 dots per inch.
constexpr int kMaxTextWidth = 360;

// A plain top-level window of the system's static class. The module registers no window class
// of its own, because a class would outlive an unloaded module.
class OwnPopup : public ui::Subclass {
public:
    explicit OwnPopup(const WideHelpPopup& popup) : m_rcMargins(Margins(popup.rcMargins)) {
        const COLORREF tipText = ::GetSysColor(COLOR_INFOTEXT), tipBackground = ::GetSysColor(COLOR_INFOBK);
        m_crForeground = popup.clrForeground == static_cast<COLORREF>(-1) ? tipText : popup.clrForeground;
        m_crBackground =
            popup.clrBackground == static_cast<COLORREF>(-1) ? tipBackground : popup.clrBackground;
        // A fixed colour next to a system one can make an unreadable pair, such as the scheme's
        // white tip text on our pale yellow. The pop-up then uses the system's tip colours.
        if (HighContrast() || Unreadable(m_crForeground, m_crBackground)) {
            m_crForeground = tipText;
            m_crBackground = tipBackground;
        }
    }

    static HWND Current;

    // False when memory ran out.
    bool SetText(const wchar_t* text) { return m_strText.Assign(text ? text : L""); }

    HWND Create(HWND owner, POINT at) {
        HWND hwnd = ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"Static", L"",
                                      WS_POPUP | WS_BORDER | SS_NOTIFY, 0, 0, 0, 0, owner, nullptr,
                                      ui::ModuleInstance(), nullptr);
        if (hwnd == nullptr) return nullptr;
        if (!Attach(hwnd)) {
            ::DestroyWindow(hwnd);
            return nullptr;
        }
        ::SetWindowTextW(hwnd, m_strText.c_str());
        RECT frame = Measure(hwnd);
        int width = frame.right - frame.left, height = frame.bottom - frame.top;
        RECT screen = WorkArea(at);
        int x = at.x - width / 2, y = at.y;
        x = Clamp(x, static_cast<int>(screen.left), static_cast<int>(screen.right) - width);
        y = Clamp(y, static_cast<int>(screen.top), static_cast<int>(screen.bottom) - height);
        Current = hwnd;
        ::SetWindowPos(hwnd, HWND_TOPMOST, x, y, width, height, SWP_SHOWWINDOW);
        ::SetForegroundWindow(hwnd);
        ::SetActiveWindow(hwnd);
        ::SetFocus(hwnd);
        return hwnd;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
        switch (message) {
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            Close();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) Close();
            break;
        case WM_NCDESTROY:
            if (Current == hwnd()) Current = nullptr;
            break;
        }
        return Default(message, wp, lp);
    }

    // The object frees itself, so it must come from base::New, and nothing may touch it after its
    // window is gone.
    void OnDetached() override { base::Delete(this); }

private:
    // `low` wins over `high`, so a pop-up larger than the screen keeps its top left on it.
    static int Clamp(int v, int low, int high) {
        // The low bound comes last and wins: 1124 pixels on a screen of 1024 make high -100, and v
        // goes from 50 to -100 and then to 0.
        if (v > high) v = high;
        return v < low ? low : v;
    }

    static RECT Margins(const RECT& m) {
        // -1 means the default margin.
        return RECT{m.left < 0 ? 5 : m.left, m.top < 0 ? 5 : m.top, m.right < 0 ? 5 : m.right,
                    m.bottom < 0 ? 5 : m.bottom};
    }

    static RECT WorkArea(POINT at) {
        MONITORINFO mi = {};
        mi.cbSize = sizeof mi;
        // The work area leaves out the taskbar. The primary screen's full size serves when the
        // monitor cannot be queried.
        if (::GetMonitorInfoW(::MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &mi)) return mi.rcWork;
        RECT r = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
        return r;
    }

    static HFONT PopupFont() { return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)); }

    // Shared by Measure and Paint, because other flags in one of them would wrap the text
    // differently from the space reserved. DT_NOPREFIX shows an ampersand as it is.
    static UINT TextFormat() { return DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS; }

    // The window rectangle that holds the wrapped text and its margins.
    RECT Measure(HWND hwnd) const {
        RECT text = {0, 0, kMaxTextWidth, 0};
        ui::WindowDC dc(hwnd);
        if (dc) {
            // The width grows with the font, so the text wraps into the same lines at any DPI.
            text.right = ::MulDiv(kMaxTextWidth, ::GetDeviceCaps(dc.get(), LOGPIXELSX), 96);
            ui::SelectedObject font(dc.get(), PopupFont());
            ::DrawTextW(dc.get(), m_strText.c_str(), static_cast<int>(m_strText.size()), &text,
                        TextFormat() | DT_CALCRECT);
        }
        RECT frame = {0, 0, text.right + m_rcMargins.left + m_rcMargins.right,
                      text.bottom + m_rcMargins.top + m_rcMargins.bottom};
        ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_EXSTYLE)));
        return frame;
    }

    void Paint() {
        ui::PaintDC paint(hwnd());
        HDC dc = paint.get();
        RECT client;
        ::GetClientRect(hwnd(), &client);
        const base::UniqueBrush brush(::CreateSolidBrush(m_crBackground));
        ::FillRect(dc, &client, brush ? brush.get() : static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ui::SelectedObject font(dc, PopupFont());
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, m_crForeground);
        // Undoes the sum in Measure: a client area of 215 by 41 with margins 5, 5, 10, 10 leaves
        // 5, 5, 205, 31, again 200 by 26.
        RECT text = {client.left + m_rcMargins.left, client.top + m_rcMargins.top,
                     client.right - m_rcMargins.right, client.bottom - m_rcMargins.bottom};
        ::DrawTextW(dc, m_strText.c_str(), static_cast<int>(m_strText.size()), &text, TextFormat());
    }

    // Posted, so that the window is not destroyed in the middle of a change of activation.
    void Close() { ::PostMessageW(hwnd(), WM_CLOSE, 0, 0); }

    base::WideText m_strText;
    COLORREF m_crForeground;
    COLORREF m_crBackground;
    RECT m_rcMargins;
};

HWND OwnPopup::Current = nullptr;

// Perceived brightness, 0..255 (ITU-R BT.601 weights).
int Brightness(COLORREF c) { return (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c)) / 1000; }

}  // namespace

bool Unreadable(COLORREF text, COLORREF background) {
    const int d = Brightness(text) - Brightness(background);
    return (d < 0 ? -d : d) < 96;
}

bool HighContrast() {
    HIGHCONTRASTW hc = {};
    hc.cbSize = sizeof hc;
    if (::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) && (hc.dwFlags & HCF_HIGHCONTRASTON))
        return true;
    return Unreadable(::GetSysColor(COLOR_INFOTEXT), RGB(255, 255, 208));
}

HWND HtmlHelpTextPopup(HWND caller, const WideHelpPopup& popup) {
    // Loaded once and never freed: its pop-up windows run its code for as long as they are open.
    static HMODULE library = nullptr;
    if (library == nullptr) library = ui::LoadSystemLibrary(L"hhctrl.ocx");
    if (library == nullptr) return nullptr;
    HtmlHelpWProc proc =
        reinterpret_cast<HtmlHelpWProc>(reinterpret_cast<void*>(::GetProcAddress(library, "HtmlHelpW")));
    if (proc == nullptr) return nullptr;
    WideHelpPopup copy = popup;
    return proc(caller, nullptr, HH_DISPLAY_TEXT_POPUP, reinterpret_cast<DWORD_PTR>(&copy));
}

HWND ShowOwnTextPopup(HWND caller, const WideHelpPopup& popup) {
    if (OwnPopup::Current != nullptr) ::DestroyWindow(OwnPopup::Current);
    HWND owner = caller ? ::GetAncestor(caller, GA_ROOT) : nullptr;
    OwnPopup* window = base::New<OwnPopup>(popup);
    if (window == nullptr) return nullptr;
    HWND hwnd = window->SetText(popup.pszText) ? window->Create(owner, popup.pt) : nullptr;
    if (hwnd == nullptr) base::Delete(window);
    return hwnd;
}

HWND ShowHelpPopup(HWND caller, const WideHelpPopup& popup) {
    if (HWND shown = HtmlHelpTextPopup(caller, popup)) return shown;
    return ShowOwnTextPopup(caller, popup);
}

}  // namespace controls
