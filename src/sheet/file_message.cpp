#include "sheet/file_message.h"

#include "base/array.h"
#include "resource.h"
#include "store/checked_save.h"
#include "store/settings_file.h"
#include "ui/default_owner.h"
#include "ui/module.h"

namespace sheet {
namespace {

// Wide text under construction; every step reports whether memory sufficed.
class WideText {
public:
    bool Append(const wchar_t* text, size_t n) {
        if (n == 0) return true;
        wchar_t* at = m_arrChars.Extend(n);
        if (at == nullptr) return false;
        for (size_t i = 0; i < n; ++i) at[i] = text[i];
        return true;
    }
    bool Append(const wchar_t* text) {
        size_t n = 0;
        while (text[n] != L'\0') ++n;
        return Append(text, n);
    }
    // String resource `id` of the module; a missing one adds nothing.
    bool AppendString(UINT id) {
        const wchar_t* text = nullptr;
        const int n = ::LoadStringW(ui::ModuleInstance(), id, reinterpret_cast<LPWSTR>(&text), 0);
        return n <= 0 || text == nullptr || Append(text, static_cast<size_t>(n));
    }
    bool AppendNumber(DWORD value) {
        wchar_t digits[12];
        size_t n = 0;
        do {
            digits[n++] = static_cast<wchar_t>(L'0' + value % 10);
            value /= 10;
        } while (value != 0);
        for (size_t i = 0; i < n / 2; ++i) {
            const wchar_t c = digits[i];
            digits[i] = digits[n - 1 - i];
            digits[n - 1 - i] = c;
        }
        return Append(digits, n);
    }
    // Terminated text; null when memory ran out.
    const wchar_t* c_str() {
        wchar_t* end = m_arrChars.Extend(1);
        if (end == nullptr) return nullptr;
        *end = L'\0';
        m_arrChars.Shrink(m_arrChars.size() - 1);
        return m_arrChars.begin();
    }
    const wchar_t* begin() const { return m_arrChars.begin(); }
    size_t size() const { return m_arrChars.size(); }

private:
    base::Array<wchar_t> m_arrChars;
};

// The system's own words for `error` in the operator's language, then its number.
bool AppendReason(WideText& out, DWORD error) {
    if (error == store::kFileNotAsWritten) return out.AppendString(IDS_FILE_NOT_AS_WRITTEN);
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    size_t length = text ? n : 0;
    // Its text ends with a line break, sometimes with a full stop before it.
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
        --length;
    bool ok = out.Append(text, length);
    if (text) ::LocalFree(text);
    if (length > 0) ok = ok && out.Append(L" ");
    return ok && out.Append(L"(") && out.AppendString(IDS_FILE_ERROR_NUMBER) && out.AppendNumber(error) &&
           out.Append(L")");
}

// The message's text: its resource with %1 for the file and %2 for the reason.
bool BuildText(WideText& out, FileFault fault, DWORD error) {
    static const UINT kText[] = {IDS_FILE_NOT_READ, IDS_FILE_NOT_SAVED, IDS_FILE_NOT_UNDONE};
    WideText form, reason;
    wchar_t path[store::kSettingsPathRoom];
    if (!store::SettingsFilePath(path)) lstrcpyW(path, L"RukFKey.ini");
    if (!form.AppendString(kText[static_cast<int>(fault)]) || !AppendReason(reason, error)) return false;
    const wchar_t* at = form.begin();
    const wchar_t* end = at + form.size();
    while (at < end) {
        if (at + 1 < end && at[0] == L'%' && (at[1] == L'1' || at[1] == L'2')) {
            if (!(at[1] == L'1' ? out.Append(path) : out.Append(reason.begin(), reason.size()))) return false;
            at += 2;
            continue;
        }
        if (!out.Append(at, 1)) return false;
        ++at;
    }
    return true;
}

}  // namespace

bool AskRetry(FileFault fault, DWORD error) {
    WideText text, caption;
    if (!BuildText(text, fault, error) || !caption.AppendString(IDS_FILE_CAPTION)) return false;
    const wchar_t* message = text.c_str();
    const wchar_t* title = caption.c_str();
    if (message == nullptr || title == nullptr) return false;
    HWND owner = ui::DefaultOwner();
    // Without a window of the host, the message still keeps the thread's other windows disabled.
    const UINT style = MB_RETRYCANCEL | MB_ICONWARNING | MB_SETFOREGROUND | (owner ? 0 : MB_TASKMODAL);
    return ::MessageBoxW(owner, message, title, style) == IDRETRY;
}

}  // namespace sheet
