// zovazarid-host: plays the surveillance host for integrators and for the demo. It loads
// ZOVazaRid_UI.dll with LoadLibrary, finds the members under the decorated names that hosts
// built with the Microsoft C++ ABI use, allocates the objects itself and calls the members
// through __thiscall pointers, exactly as such a host does.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "screen_capture.h"
#include "version.h"

namespace {

const char kUsage[] =
    "usage: zovazarid-host [--dll PATH] [--screenshot DIR] [--auto ok|cancel] COMMAND\n"
    "       zovazarid-host --version | --help\n"
    "commands:\n"
    "  hotkeys [--lock 0|1] NAME=MARK ...  open the hot-key dialog and print the reply\n"
    "  devices                            print the eight device records, run the sheet,\n"
    "                                     print them again\n"
    "  keys                               print the function-key table\n"
    "options:\n"
    "  --dll PATH         the module to load (default: ZOVazaRid_UI.dll, found as a host finds it)\n"
    "  --screenshot DIR   save a BMP image of each window that opens into DIR\n"
    "  --auto ok|cancel   end each window with OK or Cancel by itself, and answer the module's\n"
    "                     message about RukFKey.ini with Cancel\n"
    "  --version          print this program's version and the module's, then exit\n"
    "exit codes:\n"
    "  0  done: the window was confirmed with OK (and the device records are in the file)\n"
    "  1  cancelled: the user left the window with Cancel or the close box\n"
    "  2  bad command line\n"
    "  3  the module cannot be loaded or lacks a member\n"
    "  4  refused: the module showed no window (hot keys) or ran out of memory (devices)\n"
    "  5  devices: confirmed with OK, but RukFKey.ini does not hold the confirmed records\n"
    "  6  devices: RukFKey.ini could not be read or saved, and the module's message about it\n"
    "     was answered with Cancel: records and file are as they were\n";

enum Exit {
    kDone = 0,
    kCancelled = 1,
    kBadCommandLine = 2,
    kNoModule = 3,
    kRefused = 4,
    kNotSaved = 5,
    kFileFault = 6
};

const char kIni[] = "RukFKey.ini";
const char kPortKey[] = "HKEY_CURRENT_USER\\Software\\Devovivo & Ravuroro\\Devovivo & Ravuroro\\Settings";

// --- output ------------------------------------------------------------------------------------

// The module's texts and the user's hot-key names are in the ANSI code page. A console gets them
// as UTF-16; a terminal or file whose locale is UTF-8 (Wine passes the Unix locale on) as UTF-8;
// anything else as they are.
enum class Charset { kAnsi, kUtf8, kConsole };

bool LocaleIsUtf8() {
    if (::GetConsoleOutputCP() == CP_UTF8) return true;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string text(v);
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text.find("utf-8") != std::string::npos || text.find("utf8") != std::string::npos;
    }
    return false;
}

Charset CharsetOf(DWORD stdHandle) {
    DWORD mode;
    if (::GetConsoleMode(::GetStdHandle(stdHandle), &mode)) return Charset::kConsole;
    return LocaleIsUtf8() ? Charset::kUtf8 : Charset::kAnsi;
}

void WriteText(FILE* stream, DWORD stdHandle, const char* text) {
    static const Charset charsets[2] = {CharsetOf(STD_OUTPUT_HANDLE), CharsetOf(STD_ERROR_HANDLE)};
    Charset cs = charsets[stdHandle == STD_ERROR_HANDLE];
    bool ascii = true;
    for (const char* p = text; *p; ++p) ascii = ascii && static_cast<unsigned char>(*p) < 0x80;
    if (cs == Charset::kAnsi || ascii) {
        std::fputs(text, stream);
        return;
    }
    int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(n > 0 ? n : 1, L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], n);
    if (cs == Charset::kConsole) {
        std::fflush(stream);
        DWORD written;
        ::WriteConsoleW(::GetStdHandle(stdHandle), wide.c_str(), static_cast<DWORD>(wide.size() - 1), &written,
                        nullptr);
        return;
    }
    int m = ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(m > 0 ? m : 1, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, &utf8[0], m, nullptr, nullptr);
    std::fputs(utf8.c_str(), stream);
}

// Text that is wide already (the module's message), in the same charsets.
void OutWide(const std::wstring& text) {
    static const Charset cs = CharsetOf(STD_OUTPUT_HANDLE);
    if (cs == Charset::kConsole) {
        std::fflush(stdout);
        DWORD written;
        ::WriteConsoleW(::GetStdHandle(STD_OUTPUT_HANDLE), text.c_str(), static_cast<DWORD>(text.size()), &written,
                        nullptr);
        return;
    }
    const UINT cp = cs == Charset::kUtf8 ? CP_UTF8 : CP_ACP;
    int n = ::WideCharToMultiByte(cp, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(n > 0 ? n : 1, '\0');
    ::WideCharToMultiByte(cp, 0, text.c_str(), -1, &bytes[0], n, nullptr, nullptr);
    std::fputs(bytes.c_str(), stdout);
}

void VPrint(FILE* stream, DWORD stdHandle, const char* format, va_list args) {
    char buffer[2048];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    WriteText(stream, stdHandle, buffer);
}

void Out(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Out(const char* format, ...) {
    va_list args;
    va_start(args, format);
    VPrint(stdout, STD_OUTPUT_HANDLE, format, args);
    va_end(args);
}

void Err(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Err(const char* format, ...) {
    va_list args;
    va_start(args, format);
    VPrint(stderr, STD_ERROR_HANDLE, format, args);
    va_end(args);
}

// x64 has one calling convention for members and everything else, and its decorated names say
// so (QEAA: a public member with a 64-bit this; P6A: a plain function pointer).
#if defined(_WIN64)
#define ZO_THISCALL
#define ZO_DECORATED(x86, x64) x64
#else
#define ZO_THISCALL __attribute__((thiscall))
#define ZO_DECORATED(x86, x64) x86
#endif
typedef void* (ZO_THISCALL* CtorFn)(void* self);
typedef void(ZO_THISCALL* DtorFn)(void* self);
typedef void(ZO_THISCALL* SetCallBackFn)(void* self, VazaRidCallback* callback);
typedef int(ZO_THISCALL* DialogFn)(void* self, const char* name, HWND hwnd, int count, char** args);
typedef int(ZO_THISCALL* ReadDataFn)(void* self, int index, _JoystickSetting* out, int* present);
typedef int(ZO_THISCALL* DoModalFn)(void* self, HWND parent);

// --- options -----------------------------------------------------------------------------------

struct Options {
    std::string dll = "ZOVazaRid_UI.dll";
    std::string screenshots;  // empty: none
    int autoButton = 0;       // 0: the user ends each window; else IDOK or IDCANCEL
    bool version = false;
    std::string command;
    std::vector<std::string> args;
};

int BadCommandLine(const char* what, const std::string& detail = "") {
    Err("zovazarid-host: %s%s\n\n%s", what, detail.c_str(), kUsage);
    return kBadCommandLine;
}

// --- the module --------------------------------------------------------------------------------

class Module {
public:
    bool Load(const std::string& path) {
        handle_ = ::LoadLibraryA(path.c_str());
        if (handle_) return true;
        DWORD err = ::GetLastError();
        char text[512] = "";
        ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err, 0, text,
                         sizeof text, nullptr);
        for (char* p = text + std::strlen(text); p > text && (p[-1] == '\n' || p[-1] == '\r'); --p) p[-1] = 0;
        Err("zovazarid-host: cannot load %s (error %lu%s%s)\n", path.c_str(),
                     static_cast<unsigned long>(err), text[0] ? ": " : "", text);
        return false;
    }

    // The member under its decorated name; records a missing one so that the caller can stop.
    template <class Fn>
    Fn Member(const char* decorated) {
        FARPROC p = ::GetProcAddress(handle_, decorated);
        if (!p) {
            Err("zovazarid-host: the module does not export %s\n", decorated);
            missing_ = true;
        }
        return reinterpret_cast<Fn>(reinterpret_cast<void*>(p));
    }
    bool Complete() const { return !missing_; }

private:
    HMODULE handle_ = nullptr;
    bool missing_ = false;
};

// --- the windows that the module opens ---------------------------------------------------------

// Processes this thread's messages for `ms` milliseconds.
void Pump(DWORD ms) {
    DWORD start = ::GetTickCount();
    do {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(10);
    } while (::GetTickCount() - start < ms);
}


std::string ClassOf(HWND hwnd) {
    char name[64] = "";
    ::GetClassNameA(hwnd, name, sizeof name);
    return name;
}

struct FoundWindows {
    HWND except;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM param) {
    auto* found = reinterpret_cast<FoundWindows*>(param);
    if (hwnd != found->except && ::IsWindowVisible(hwnd)) found->windows.push_back(hwnd);
    return TRUE;
}

// Visible top-level windows of this thread, without `except`.
std::vector<HWND> ThreadWindows(HWND except = nullptr) {
    FoundWindows found{except, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found.windows;
}

// The module's message about RukFKey.ini: a message box with Retry and Cancel.
bool IsFileMessage(HWND w) { return ClassOf(w) == "#32770" && ::GetDlgItem(w, IDRETRY) != nullptr; }

HWND FindThreadDialog() {
    for (HWND w : ThreadWindows())
        if (ClassOf(w) == "#32770" && !IsFileMessage(w)) return w;
    return nullptr;
}

HWND FindFileMessage() {
    for (HWND w : ThreadWindows())
        if (IsFileMessage(w)) return w;
    return nullptr;
}

std::wstring WideTextOf(HWND w) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(w, &text[0], static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK CollectStaticText(HWND w, LPARAM param) {
    if (ClassOf(w) == "Static") *reinterpret_cast<std::wstring*>(param) += WideTextOf(w);
    return TRUE;
}

// Watches for the next modal window of this thread from a thread timer, which its modal loop
// dispatches, and then runs the screenshots and the automatic ending on it.
class Watcher {
public:
    enum Kind { kHotKeys, kSheet };

    Watcher(const Options& o, Kind kind) : options_(o), kind_(kind) {
        // The sheet is watched always, for the module's message about the file.
        if (kind_ == kSheet || !options_.screenshots.empty() || options_.autoButton) {
            current_ = this;
            timer_ = ::SetTimer(nullptr, 0, 100, Tick);
        }
    }
    ~Watcher() {
        if (timer_) ::KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // How many of the module's messages about the file were shown.
    int messages() const { return messages_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (current_) current_->OnTick();
    }

    void OnTick() {
        if (busy_) return;
        if (HWND message = FindFileMessage()) {
            if (message != answered_) OnFileMessage(message);
            return;
        }
        answered_ = nullptr;
        if (done_ || (options_.screenshots.empty() && !options_.autoButton)) return;
        HWND window = FindThreadDialog();
        if (!window) return;
        busy_ = true;
        Pump(300);  // let the window finish its first paint
        if (kind_ == kSheet)
            RunSheet(window);
        else
            Shoot({window}, "hotkeys");
        if (options_.autoButton && ::IsWindow(window)) Press(window, options_.autoButton);
        done_ = true;
        busy_ = false;
    }

    // Prints the message; with --auto, answers it with Cancel: retrying on its own could go on
    // for ever.
    void OnFileMessage(HWND message) {
        busy_ = true;
        Pump(300);
        std::wstring text;
        ::EnumChildWindows(message, CollectStaticText, reinterpret_cast<LPARAM>(&text));
        Out("the module's message \"");
        OutWide(WideTextOf(message));
        Out("\":\n");
        OutWide(text + L"\n");
        std::fflush(stdout);
        Shoot({message}, "message");
        if (options_.autoButton && ::IsWindow(message)) {
            Out("answered with Cancel (--auto)\n");
            ::PostMessageA(message, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(message, IDCANCEL)));
        }
        ++messages_;
        answered_ = message;
        busy_ = false;
    }

    // Saves the area of the given windows (repainted first) as DIR\name.bmp.
    void Shoot(std::initializer_list<HWND> windows, const std::string& name) {
        if (options_.screenshots.empty()) return;
        RECT area = {0, 0, 0, 0};
        for (HWND w : windows) {
            ::RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
            RECT r;
            if (::GetWindowRect(w, &r)) ::UnionRect(&area, &area, &r);
        }
        Pump(150);
        std::string path = options_.screenshots + "\\" + name + ".bmp";
        if (capture::SaveScreenArea(area, path))
            Out("screenshot: %s.bmp\n", name.c_str());
        else
            Err("zovazarid-host: could not save %s\n", path.c_str());
        std::fflush(stdout);
    }

    // One image per device page, and one of the hint pop-up of the first page.
    void RunSheet(HWND sheet) {
        if (options_.screenshots.empty()) return;
        HWND tabs = PropSheet_GetTabControl(sheet);
        int pages = tabs ? TabCtrl_GetItemCount(tabs) : 0;
        for (int i = 0; i < pages; ++i) {
            PropSheet_SetCurSel(sheet, nullptr, i);
            Pump(200);
            Shoot({sheet}, "device-page" + std::to_string(i + 1));
        }
        if (pages > 0) {
            PropSheet_SetCurSel(sheet, nullptr, 0);
            Pump(200);
            ShootHintPopup(sheet);
        }
    }

    // Clicks the first visible hint link of the current page with real mouse input and saves the
    // pop-up window that it opens.
    void ShootHintPopup(HWND sheet) {
        HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        HWND link = nullptr;
        for (int id : {1344, 1345}) {
            HWND c = page ? ::GetDlgItem(page, id) : nullptr;
            if (c && ::IsWindowVisible(c)) {
                link = c;
                break;
            }
        }
        if (!link) return;
        RECT r;
        ::GetWindowRect(link, &r);
        POINT saved;
        ::GetCursorPos(&saved);
        ::SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        Pump(200);
        INPUT in[2] = {};
        in[0].type = in[1].type = INPUT_MOUSE;
        in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        ::SendInput(2, in, sizeof(INPUT));
        Pump(500);
        std::vector<HWND> popups = ThreadWindows(sheet);
        if (!popups.empty()) {
            Shoot({sheet, popups.front()}, "hint-popup");  // the pop-up over its page
            ::PostMessageA(popups.front(), WM_CLOSE, 0, 0);
            Pump(200);
        }
        ::SetCursorPos(saved.x, saved.y);
    }

    void Press(HWND window, int button) {
        if (kind_ == kSheet)
            ::PostMessageA(window, PSM_PRESSBUTTON, button == IDOK ? PSBTN_OK : PSBTN_CANCEL, 0);
        else
            ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, button)));
    }

    static Watcher* current_;
    const Options& options_;
    Kind kind_;
    UINT_PTR timer_ = 0;
    bool busy_ = false;
    bool done_ = false;
    HWND answered_ = nullptr;
    int messages_ = 0;
};

Watcher* Watcher::current_ = nullptr;

// --- commands ----------------------------------------------------------------------------------

int g_replies = 0;

void __stdcall PrintReply(const char* name, int count, char** entries) {
    ++g_replies;
    Out("reply for %s: %d strings\n", name ? name : "(null)", count);
    for (int i = 0; i < count; ++i) Out("  %2d  %s\n", i, entries && entries[i] ? entries[i] : "(null)");
    std::fflush(stdout);
}

bool ParseInt(const std::string& text, int* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end != 0) return false;
    *value = static_cast<int>(v);
    return true;
}

int RunHotKeys(const Options& o) {
    int lock = 0;
    std::vector<std::string> names, marks;
    for (size_t i = 0; i < o.args.size(); ++i) {
        const std::string& a = o.args[i];
        if (a == "--lock") {
            if (i + 1 >= o.args.size() || !ParseInt(o.args[i + 1], &lock) || (lock != 0 && lock != 1))
                return BadCommandLine("--lock takes 0 or 1");
            ++i;
            continue;
        }
        size_t eq = a.rfind('=');
        int mark = 0;
        if (eq == std::string::npos || !ParseInt(a.substr(eq + 1), &mark))
            return BadCommandLine("a hot key is NAME=MARK with a number as mark, not: ", a);
        names.push_back(a.substr(0, eq));
        marks.push_back(std::to_string(mark));
    }

    Module m;
    if (!m.Load(o.dll)) return kNoModule;
    auto ctor = m.Member<CtorFn>(ZO_DECORATED("??0ZoVazaRidUI@@QAE@XZ",
                                              "??0ZoVazaRidUI@@QEAA@XZ"));
    auto dtor = m.Member<DtorFn>(ZO_DECORATED("??1ZoVazaRidUI@@QAE@XZ",
                                              "??1ZoVazaRidUI@@QEAA@XZ"));
    auto setCallBack = m.Member<SetCallBackFn>(ZO_DECORATED("?ZoUI_SetCallBack@ZoVazaRidUI@@QAEXP6GXPBDHPAPAD@Z@Z",
                                                            "?ZoUI_SetCallBack@ZoVazaRidUI@@QEAAXP6AXPEBDHPEAPEAD@Z@Z"));
    auto dialog = m.Member<DialogFn>(ZO_DECORATED("?ZoUI_Dialog@ZoVazaRidUI@@QAEHPBDPAUHWND__@@HPAPAD@Z",
                                                  "?ZoUI_Dialog@ZoVazaRidUI@@QEAAHPEBDPEAUHWND__@@HPEAPEAD@Z"));
    if (!m.Complete()) return kNoModule;

    // The request: lock switch, entry count, then name and mark of each hot key.
    std::string lockText = std::to_string(lock), countText = std::to_string(names.size());
    std::vector<char*> request{&lockText[0], &countText[0]};
    for (size_t i = 0; i < names.size(); ++i) {
        request.push_back(&names[i][0]);
        request.push_back(&marks[i][0]);
    }

    alignas(8) unsigned char memory[sizeof(ZoVazaRidUI)];
    void* ui = ctor(memory);
    setCallBack(ui, PrintReply);
    int rc;
    {
        Watcher watch(o, Watcher::kHotKeys);
        rc = dialog(ui, "UI_DLG_VAZARID", nullptr, static_cast<int>(request.size()), request.data());
    }
    dtor(ui);
    if (rc != 1) {
        Out("the module refused the dialog (%d)\n", rc);
        return kRefused;
    }
    if (g_replies == 0) {
        Out("dialog cancelled: no reply\n");
        return kCancelled;
    }
    return kDone;
}

const char* TargetName(int select) {
    static const char* const names[] = {"Digitale Matrix", "Spot Monitor", "TV Quad", "Matrix"};
    return select >= 1 && select <= 4 ? names[select - 1] : "?";
}

void PrintDevices(const ZoJoystickSetting& s) {
    Out("device  present  bMonopoly  Select               VideoOut  WithZOKB  IdleTime\n");
    for (int i = 0; i < 8; ++i) {
        const _JoystickSetting* r = s.m_pSetting[i];
        if (!r) {
            Out("%6d  %-7s  (no record)\n", i + 1, s.m_bPresent[i] ? "yes" : "no");
            continue;
        }
        Out("%6d  %-7s  %9d  %d %-18s %8d  %8d  %8u\n", i + 1, s.m_bPresent[i] ? "yes" : "no", r->bMonopoly,
                    r->Select, TargetName(r->Select), r->VideoOut, r->WithZOKB, r->IdleTime);
    }
    std::fflush(stdout);
}

std::string IniPath() {
    char dir[MAX_PATH] = "";
    ::GetWindowsDirectoryA(dir, sizeof dir);
    return std::string(dir) + "\\" + kIni;
}

void PrintPresenceHint() {
    Out("no device is present: device n (1..8) is present when the registry value Port<n> under\n"
        "  %s\n"
        "  holds 3 to 6 bytes of data, e.g. Port1 = \"COM1\" (REG_SZ)\n",
        kPortKey);
}

// What RukFKey.ini holds for the present devices, against the confirmed records, read afresh
// from the file: empty when every value is there as confirmed.
std::string FileDifferences(const ZoJoystickSetting& s) {
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, kIni);  // drop the profile cache
    std::string out;
    for (int i = 0; i < 8; ++i) {
        const _JoystickSetting* r = s.m_pSetting[i];
        if (!s.m_bPresent[i] || !r) continue;
        const std::string section = "ZoJoystick" + std::to_string(i + 1);
        const struct {
            const char* key;
            std::string value;
        } fields[] = {{"bMonopoly", std::to_string(r->bMonopoly)},
                      {"Select", std::to_string(r->Select)},
                      {"WithZOKB", std::to_string(r->WithZOKB)},
                      {"VideoOut", std::to_string(r->VideoOut)},
                      {"IdleTime", std::to_string(r->IdleTime)}};
        for (const auto& f : fields) {
            char text[64] = "";
            DWORD n = ::GetPrivateProfileStringA(section.c_str(), f.key, "\x01", text, sizeof text, kIni);
            if (n == 1 && text[0] == '\x01')
                out += "  [" + section + "] " + f.key + " is missing, confirmed " + f.value + "\n";
            else if (f.value != text)
                out += "  [" + section + "] " + f.key + " = " + text + ", confirmed " + f.value + "\n";
        }
    }
    return out;
}

int RunDevices(const Options& o) {
    if (!o.args.empty()) return BadCommandLine("devices takes no arguments: ", o.args[0]);
    Module m;
    if (!m.Load(o.dll)) return kNoModule;
    auto ctor = m.Member<CtorFn>(ZO_DECORATED("??0ZoJoystickSetting@@QAE@XZ",
                                              "??0ZoJoystickSetting@@QEAA@XZ"));
    auto dtor = m.Member<DtorFn>(ZO_DECORATED("??1ZoJoystickSetting@@QAE@XZ",
                                              "??1ZoJoystickSetting@@QEAA@XZ"));
    auto doModal = m.Member<DoModalFn>(ZO_DECORATED("?ZoUI_Joystick_DoModal@ZoJoystickSetting@@QAEHPAUHWND__@@@Z",
                                                    "?ZoUI_Joystick_DoModal@ZoJoystickSetting@@QEAAHPEAUHWND__@@@Z"));
    if (!m.Complete()) return kNoModule;

    alignas(8) unsigned char memory[sizeof(ZoJoystickSetting)];
    auto* store = static_cast<ZoJoystickSetting*>(ctor(memory));
    Out("before:\n");
    PrintDevices(*store);
    bool presentBefore = false;
    for (int present : store->m_bPresent) presentBefore = presentBefore || present;
    if (!presentBefore) {
        PrintPresenceHint();
        Out("the sheet opens without pages; close it with OK or Cancel\n");
    }
    int rc;
    int messages;
    {
        Watcher watch(o, Watcher::kSheet);
        rc = doModal(store, nullptr);
        messages = watch.messages();
    }
    bool anyPresent = false;
    for (int present : store->m_bPresent) anyPresent = anyPresent || present;
    int result;
    if (rc == IDOK && !anyPresent) {
        Out("sheet: OK (%d), no device present, nothing to save\n", rc);
        result = kDone;
    } else if (rc == IDOK) {
        std::string differences = FileDifferences(*store);
        if (differences.empty()) {
            Out("sheet: OK (%d), records saved: %s holds what was confirmed\n", rc, IniPath().c_str());
            result = kDone;
        } else {
            Out("sheet: OK (%d), but the records were NOT saved: %s does not hold what was confirmed\n%s", rc,
                IniPath().c_str(), differences.c_str());
            result = kNotSaved;
        }
    } else if (rc == IDCANCEL && messages > 0) {
        Out("not done (%d): %s could not be read or saved, and the message was answered with Cancel;\n"
            "  the records and the file are as they were\n",
            rc, IniPath().c_str());
        result = kFileFault;
    } else if (rc == IDCANCEL) {
        Out("sheet: not confirmed (%d), nothing saved\n", rc);
        result = kCancelled;
    } else {
        Out("the module refused the sheet (%d)\n", rc);
        result = kRefused;
    }
    Out("after:\n");
    PrintDevices(*store);
    dtor(store);
    return result;
}

// This program's version and commit, and the module's from its version resource.
int RunVersion(const Options& o) {
    Out("zovazarid-host %s (%s)\n", ZOVAZARID_UI_VERSION_STRING, host::BuildId());
    DWORD ignored = 0;
    DWORD size = ::GetFileVersionInfoSizeA(o.dll.c_str(), &ignored);
    std::vector<char> info(size ? size : 1);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (size && ::GetFileVersionInfoA(o.dll.c_str(), 0, size, info.data()) &&
        ::VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedSize) && fixed) {
        const std::string text = host::FileVersionText(o.dll.c_str());
        if (!text.empty()) {
            Out("module %s %s\n", o.dll.c_str(), text.c_str());
            return kDone;
        }
        Out("module %s %lu.%lu.%lu.%lu\n", o.dll.c_str(), static_cast<unsigned long>(HIWORD(fixed->dwFileVersionMS)),
            static_cast<unsigned long>(LOWORD(fixed->dwFileVersionMS)),
            static_cast<unsigned long>(HIWORD(fixed->dwFileVersionLS)),
            static_cast<unsigned long>(LOWORD(fixed->dwFileVersionLS)));
        return kDone;
    }
    Out("module %s: no version found (error %lu)\n", o.dll.c_str(), static_cast<unsigned long>(::GetLastError()));
    return kNoModule;
}

int RunKeys(const Options& o) {
    if (!o.args.empty()) return BadCommandLine("keys takes no arguments: ", o.args[0]);
    Module m;
    if (!m.Load(o.dll)) return kNoModule;
    auto ctor = m.Member<CtorFn>(ZO_DECORATED("??0ZoKeyboardData@@QAE@XZ",
                                              "??0ZoKeyboardData@@QEAA@XZ"));
    auto dtor = m.Member<DtorFn>(ZO_DECORATED("??1ZoKeyboardData@@QAE@XZ",
                                              "??1ZoKeyboardData@@QEAA@XZ"));
    if (!m.Complete()) return kNoModule;

    alignas(8) unsigned char memory[sizeof(ZoKeyboardData)];
    auto* keys = static_cast<ZoKeyboardData*>(ctor(memory));
    const ZoPtrArray& sets = keys->m_FunctionKeySets;
    Out("function-key table: %d sets (Value1,Value2,Value3 per key)\nset ", static_cast<int>(sets.m_nSize));
    for (int k = 1; k <= 8; ++k) Out(" %-13s", ("ZO_F" + std::to_string(k)).c_str());
    Out("\n");
    for (int s = 0; s < sets.m_nSize; ++s) {
        const auto* set = static_cast<const _FunctionKeySet*>(sets.m_pData[s]);
        Out("%3d ", s + 1);
        for (int k = 0; k < 8; ++k) {
            char cell[40];
            std::snprintf(cell, sizeof cell, "%d,%d,%d", set->Value1[k], set->Value2[k], set->Value3[k]);
            Out(" %-13s", cell);
        }
        Out("\n");
    }
    std::fflush(stdout);
    dtor(keys);
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            Out("%s", kUsage);
            return kDone;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--dll" || a == "--screenshot" || a == "--auto") {
            if (!hasValue) return BadCommandLine("missing value after ", a);
            std::string v = argv[++i];
            if (a == "--dll") {
                o.dll = v;
            } else if (a == "--screenshot") {
                DWORD attr = ::GetFileAttributesA(v.c_str());
                if (attr == INVALID_FILE_ATTRIBUTES || !(attr & FILE_ATTRIBUTE_DIRECTORY))
                    return BadCommandLine("not a directory: ", v);
                o.screenshots = v;
            } else if (v == "ok") {
                o.autoButton = IDOK;
            } else if (v == "cancel") {
                o.autoButton = IDCANCEL;
            } else {
                return BadCommandLine("--auto takes ok or cancel, not: ", v);
            }
        } else if (o.command.empty() && a.compare(0, 2, "--") != 0) {
            o.command = a;
        } else if (!o.command.empty()) {
            o.args.push_back(a);
        } else {
            return BadCommandLine("unknown option: ", a);
        }
    }
    if (o.version) return RunVersion(o);
    if (o.command == "hotkeys") return RunHotKeys(o);
    if (o.command == "devices") return RunDevices(o);
    if (o.command == "keys") return RunKeys(o);
    if (o.command.empty()) return BadCommandLine("no command given");
    return BadCommandLine("unknown command: ", o.command);
}
