#include "sheet/file_message.h"

#include <string.h>

#include "base/array.h"
#include "base/text.h"
#include "resource.h"
#include "store/checked_save.h"
#include "store/settings_file.h"
#include "ui/control.h"
#include "ui/default_owner.h"
#include "ui/dialog.h"
#include "ui/selected_object.h"
#include "ui/strings.h"
#include "ui/window_dc.h"

namespace sheet {
namespace {

// The widest a line of the message's text gets before it wraps, in dialog units.
constexpr int kTextWidth = 280;

// Appends the system's own words for `error`, in the operator's language, then its number.
bool AppendReason(base::WideText& out, DWORD error) {
    if (error == store::kFileNotAsWritten) return ui::LoadText(IDS_FILE_NOT_AS_WRITTEN, out);
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    size_t length = text ? n : 0;
    // The system's text ends with a line break, sometimes after a space. Cut them off.
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
        --length;
    bool ok = out.Append(text ? text : L"", length);
    if (text) ::LocalFree(text);
    base::WideText number;
    if (length > 0) ok = ok && out.Append(L" ");
    return ok && ui::LoadText(IDS_FILE_ERROR_NUMBER, number) && out.Append(L"(") &&
           out.Append(number.c_str(), number.size()) && out.AppendInt(error) && out.Append(L")");
}

// The message's text. Its resource holds %1 for the file and %2 for the reason.
bool BuildText(base::WideText& out, FileFault fault, DWORD error) {
    static const UINT kText[] = {IDS_FILE_NOT_READ, IDS_FILE_NOT_SAVED, IDS_FILE_NOT_UNDONE};
    base::WideText form, reason;
    wchar_t path[store::kSettingsPathRoom];
    if (!store::SettingsFilePath(path)) ::memcpy(path, L"RukFKey.ini", sizeof L"RukFKey.ini");
    if (!ui::LoadText(kText[static_cast<int>(fault)], form) || !AppendReason(reason, error)) return false;
    const DWORD_PTR inserts[] = {reinterpret_cast<DWORD_PTR>(path),
                                 reinterpret_cast<DWORD_PTR>(reason.c_str())};
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY,
        form.c_str(), 0, 0, reinterpret_cast<LPWSTR>(&text), 0,
        reinterpret_cast<va_list*>(const_cast<DWORD_PTR*>(inserts)));
    const bool ok = text != nullptr && n > 0 && out.Assign(text, n);
    if (text) ::LocalFree(text);
    return ok;
}

// The message looks and works like the platform's Retry/Cancel message box: a warning icon, the
// text, Retry as the default button (Enter), Cancel for Escape and the close box. It is centred
// over its owner and keeps the owner disabled while it shows.
class FileMessage : public ui::Dialog {
public:
    FileMessage(const base::WideText& text, const base::WideText& caption)
        : ui::Dialog(IDD_FILE_MESSAGE), m_strText(text), m_strCaption(caption) {}

protected:
    BOOL OnInitDialog() override {
        ::SetWindowTextW(hwnd(), m_strCaption.c_str());
        ::SetWindowTextW(Item(IDC_FILE_MESSAGE_TEXT), m_strText.c_str());
        ui::SendTo(Item(IDC_FILE_MESSAGE_ICON), STM_SETICON,
                   reinterpret_cast<WPARAM>(::LoadImageW(nullptr, MAKEINTRESOURCEW(32515), IMAGE_ICON, 0, 0,
                                                         LR_DEFAULTSIZE | LR_SHARED)),  // IDI_WARNING
                   0);
        Layout();
        ui::CentreWindow(hwnd(), ::GetWindow(hwnd(), GW_OWNER));
        ::SetForegroundWindow(hwnd());
        ::MessageBeep(MB_ICONWARNING);
        return TRUE;
    }

    // Retry is the one command handled here. The dialog base handles Cancel and the close box.
    bool OnMessage(UINT message, WPARAM wp, LPARAM, LRESULT& result) override {
        if (message != WM_COMMAND || LOWORD(wp) != IDRETRY || HIWORD(wp) != BN_CLICKED) return false;
        End(IDRETRY);
        result = 0;
        return true;
    }

private:
    [[gnu::noinline]] static void Place(HWND window, int x, int y, int width, int height, UINT flags) {
        ::SetWindowPos(window, nullptr, x, y, width, height, flags | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    RECT ItemRect(int id) const {
        RECT r = {};
        ::GetWindowRect(Item(id), &r);
        ::MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // Sizes the text to its wrapped lines, and the window to hold the text, icon and buttons.
    void Layout() {
        HWND label = Item(IDC_FILE_MESSAGE_TEXT);
        RECT units = {0, 0, kTextWidth, 7};  // the widest line, and the margin below the buttons
        ::MapDialogRect(hwnd(), &units);
        RECT text = {0, 0, units.right, 0};
        {
            ui::WindowDC dc(label);
            if (!dc) return;
            ui::SelectedObject font(dc.get(),
                                    reinterpret_cast<HGDIOBJ>(ui::SendTo(hwnd(), WM_GETFONT, 0, 0)));
            ::DrawTextW(dc.get(), m_strText.c_str(), static_cast<int>(m_strText.size()), &text,
                        DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        }
        const RECT icon = ItemRect(IDC_FILE_MESSAGE_ICON), at = ItemRect(IDC_FILE_MESSAGE_TEXT);
        const RECT retry = ItemRect(IDRETRY), cancel = ItemRect(IDCANCEL);
        const int margin = units.bottom;
        const int textWidth = text.right + 2;
        const int textBottom =
            at.top + (text.bottom > icon.bottom - at.top ? text.bottom : icon.bottom - at.top);
        const int buttonGap = cancel.left - retry.right;
        const int buttonsWidth = (retry.right - retry.left) + buttonGap + (cancel.right - cancel.left);
        int clientWidth = at.left + textWidth + margin;
        if (clientWidth < buttonsWidth + 2 * margin) clientWidth = buttonsWidth + 2 * margin;
        const int buttonTop = textBottom + 2 * margin;
        const int clientHeight = buttonTop + (retry.bottom - retry.top) + margin;
        Place(label, at.left, at.top, textWidth, textBottom - at.top, 0);
        const int cancelLeft = clientWidth - margin - (cancel.right - cancel.left);
        Place(Item(IDCANCEL), cancelLeft, buttonTop, 0, 0, SWP_NOSIZE);
        Place(Item(IDRETRY), cancelLeft - buttonGap - (retry.right - retry.left), buttonTop, 0, 0,
              SWP_NOSIZE);
        RECT frame = {0, 0, clientWidth, clientHeight};
        ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongW(hwnd(), GWL_STYLE)), FALSE,
                             static_cast<DWORD>(::GetWindowLongW(hwnd(), GWL_EXSTYLE)));
        Place(hwnd(), 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE);
    }

    const base::WideText& m_strText;
    const base::WideText& m_strCaption;
};

// Without a host window, the message still disables the thread's other windows, as a task-modal
// message box does. Afterwards they are enabled again as they were.
class ThreadWindowsDisabled {
public:
    ThreadWindowsDisabled() {
        ::EnumThreadWindows(::GetCurrentThreadId(), &Disable, reinterpret_cast<LPARAM>(this));
    }
    ~ThreadWindowsDisabled() {
        for (HWND w : m_arrDisabled)
            if (::IsWindow(w)) ::EnableWindow(w, TRUE);
    }
    ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
    ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Disable(HWND w, LPARAM self) {
        auto& list = reinterpret_cast<ThreadWindowsDisabled*>(self)->m_arrDisabled;
        // If there is no memory to remember a window, leave it enabled rather than disabled for good.
        if (::IsWindowVisible(w) && ::IsWindowEnabled(w) && list.Push(w)) ::EnableWindow(w, FALSE);
        return TRUE;
    }

    base::Array<HWND> m_arrDisabled;
};

}  // namespace

bool AskRetry(FileFault fault, DWORD error) {
    base::WideText text, caption;
    if (!BuildText(text, fault, error) || !ui::LoadText(IDS_FILE_CAPTION, caption)) return false;
    HWND owner = ui::DefaultOwner();
    FileMessage message(text, caption);
    if (owner) {
        // The platform enables the owner when the message ends, even if it was disabled before.
        // Disable it again in that case.
        const bool enabled = ::IsWindowEnabled(owner) != FALSE;
        const bool retry = message.DoModal(owner) == IDRETRY;
        if (!enabled) ::EnableWindow(owner, FALSE);
        return retry;
    }
    ThreadWindowsDisabled others;
    return message.DoModal(nullptr) == IDRETRY;
}

}  // namespace sheet
