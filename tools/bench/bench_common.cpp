#include "bench_common.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace bench {
namespace {

LONGLONG Frequency() {
    static LONGLONG f = [] {
        LARGE_INTEGER q;
        ::QueryPerformanceFrequency(&q);
        return q.QuadPart;
    }();
    return f;
}

ModalWatch* g_watch = nullptr;

bool IsDialogClass(HWND hwnd) {
    char cls[16] = {};
    ::GetClassNameA(hwnd, cls, sizeof cls);
    return std::strcmp(cls, "#32770") == 0;
}

}  // namespace

const char kDeviceSections[] =
    "[ZoJoystick1]\r\nbMonopoly=1\r\nSelect=2\r\nWithZOKB=0\r\nVideoOut=1\r\nIdleTime=120\r\n"
    "[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=1\r\nVideoOut=4\r\nIdleTime=60\r\n"
    "[ZoJoystick3]\r\nbMonopoly=0\r\nSelect=1\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n"
    "[ZoJoystick4]\r\nbMonopoly=1\r\nSelect=4\r\nWithZOKB=0\r\nVideoOut=7\r\nIdleTime=600\r\n"
    "[ZoJoystick5]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=0\r\nVideoOut=3\r\nIdleTime=45\r\n"
    "[ZoJoystick6]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=0\r\nVideoOut=0\r\nIdleTime=30\r\n"
    "[ZoJoystick7]\r\nbMonopoly=1\r\nSelect=2\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n";

LONGLONG Now() {
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return t.QuadPart;
}
double Ms(LONGLONG ticks) { return 1e3 * static_cast<double>(ticks) / static_cast<double>(Frequency()); }
double Us(LONGLONG ticks) { return 1e6 * static_cast<double>(ticks) / static_cast<double>(Frequency()); }

double Min(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::string WithOtherSections(std::string file, size_t bytes) {
    char section[512];
    for (int s = 1; file.size() < bytes; ++s) {
        const int n = std::snprintf(
            section, sizeof section,
            "[Kamera%05d]\r\nName=Kamera %05d Eingang Nord\r\nAdresse=192.168.%d.%d\r\nPort=%d\r\n"
            "Benutzer=operator%d\r\nAufloesung=1920x1080\r\nBildrate=25\r\nKompression=H.264\r\n"
            "Vorschau=1\r\nAufzeichnung=%d\r\nSpeicherort=D:\\Aufnahmen\\Kamera%05d\r\n"
            "Bewegung=%d\r\nZone=%d,%d,%d,%d\r\n",
            s, s, s / 250 % 250, s % 250, 8000 + s % 1000, s % 17, s % 2, s, s % 3, s % 7, s % 11, 640, 480);
        file.append(section, static_cast<size_t>(n));
    }
    return file;
}

void PrintFigure(const char* work, double module, double bare, const char* unit, double goal,
                 const char* note) {
    std::printf("figure\t%s\t%.1f\t%.1f\t%s\t%.2f\t%.2f\t%s\n", work, module, bare, unit,
                bare > 0 ? module / bare : 0.0, goal, note);
    std::fflush(stdout);
}

void PrintNoise(const char* work, double first, double second, const char* unit) {
    std::printf("noise\t%s\t%.1f\t%.1f\t%s\t%.3f\n", work, first, second, unit,
                second > 0 ? first / second : 0.0);
    std::fflush(stdout);
}

void PrintMemory(const char* work, double module_peak, double bare_peak, double module_kept,
                 double bare_kept) {
    std::printf("memory\t%s\t%.1f\t%.1f\t%.1f\t%.1f\n", work, module_peak, bare_peak, module_kept, bare_kept);
    std::fflush(stdout);
}

void Fail(const char* fmt, ...) {
    std::fflush(stdout);
    std::fprintf(stderr, "FAILED: ");
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
    std::fprintf(stderr, "\n");
    std::fflush(stderr);
    std::exit(10);
}

std::string Beside(const char* name) {
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string p = path;
    return p.substr(0, p.rfind('\\') + 1) + name;
}

long RunCaptured(const std::string& command_line, std::string& output, bool with_errors) {
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!::CreatePipe(&read, &write, &sa, 0)) return -1;
    ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = write;
    si.hStdError = with_errors ? write : ::GetStdHandle(STD_ERROR_HANDLE);
    si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi = {};
    std::string cmd = command_line;
    const BOOL started =
        ::CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    ::CloseHandle(write);  // the child holds the only writing end now: the pipe ends with it
    DWORD code = 0;
    if (started) {
        char buf[4096];
        DWORD n = 0;
        while (::ReadFile(read, buf, sizeof buf, &n, nullptr) && n) output.append(buf, n);
        ::WaitForSingleObject(pi.hProcess, INFINITE);
        ::GetExitCodeProcess(pi.hProcess, &code);
        ::CloseHandle(pi.hProcess);
        ::CloseHandle(pi.hThread);
    }
    ::CloseHandle(read);
    return started ? static_cast<long>(code) : -1;
}

void Alternate(int runs, const std::function<double()>& a, const std::function<double()>& b,
               std::vector<double>& ta, std::vector<double>& tb) {
    a();  // first-use costs of either side (classes, caches, pages) stay out of the figures
    b();
    for (int r = 0; r < runs; ++r) {
        if (r % 2 == 0) {
            ta.push_back(a());
            tb.push_back(b());
        } else {
            tb.push_back(b());
            ta.push_back(a());
        }
    }
}

ModalWatch::ModalWatch(std::vector<Step> steps, DWORD quiet_ms)
    : steps_(std::move(steps)), quiet_ms_(quiet_ms) {
    g_watch = this;
    hook_ = ::SetWindowsHookExA(WH_CBT, &ModalWatch::Cbt, nullptr, ::GetCurrentThreadId());
    timer_ = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &ModalWatch::Tick);
    progress_ = Now();
    stop_ = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    watchdog_ = ::CreateThread(nullptr, 0, &ModalWatch::Watchdog, this, 0, nullptr);
    if (!hook_ || !timer_ || !watchdog_) Fail("cannot watch this thread's windows");
}

DWORD WINAPI ModalWatch::Watchdog(LPVOID p) {
    ModalWatch* self = static_cast<ModalWatch*>(p);
    while (::WaitForSingleObject(self->stop_, 1000) == WAIT_TIMEOUT) {
        if (Ms(Now() - self->progress_) < 60000) continue;
        std::fprintf(
            stderr,
            "FAILED: no progress for a minute: dialog %s, %zu of %zu steps run, last paint %.0f ms ago\n",
            self->top_ ? "shown" : "never activated", self->next_, self->steps_.size(),
            self->last_paint_ ? Ms(Now() - self->last_paint_) : -1.0);
        std::fflush(stderr);
        std::fflush(stdout);
        ::ExitProcess(11);
    }
    return 0;
}

ModalWatch::~ModalWatch() {
    ::SetEvent(stop_);
    ::WaitForSingleObject(watchdog_, INFINITE);
    ::CloseHandle(watchdog_);
    ::CloseHandle(stop_);
    ::KillTimer(nullptr, timer_);
    ::UnhookWindowsHookEx(hook_);
    for (const Watched& w : watched_)
        if (::IsWindow(w.hwnd)) {
            if (w.unicode)
                ::SetWindowLongPtrW(w.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(w.proc));
            else
                ::SetWindowLongPtrA(w.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(w.proc));
        }
    g_watch = nullptr;
}

void ModalWatch::Watch(HWND hwnd) {
    for (const Watched& w : watched_)
        if (w.hwnd == hwnd) return;
    Watched w{hwnd, nullptr, ::IsWindowUnicode(hwnd) != FALSE};
    LONG_PTR mine = reinterpret_cast<LONG_PTR>(&ModalWatch::Wrapper);
    w.proc = reinterpret_cast<WNDPROC>(w.unicode ? ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, mine)
                                                 : ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, mine));
    watched_.push_back(w);
}

void ModalWatch::WatchDescendants(HWND hwnd) {
    struct Each {
        static BOOL CALLBACK Proc(HWND child, LPARAM self) {
            reinterpret_cast<ModalWatch*>(self)->Watch(child);
            return TRUE;
        }
    };
    ::EnumChildWindows(hwnd, &Each::Proc, reinterpret_cast<LPARAM>(this));
}

void ModalWatch::ReleaseControls() {
    std::vector<Watched> kept;
    for (const Watched& w : watched_) {
        LONG_PTR now =
            w.unicode ? ::GetWindowLongPtrW(w.hwnd, GWLP_WNDPROC) : ::GetWindowLongPtrA(w.hwnd, GWLP_WNDPROC);
        // Only where the watch is still the outermost procedure can it step out of the chain.
        if (w.hwnd != top_ && now == reinterpret_cast<LONG_PTR>(&ModalWatch::Wrapper)) {
            if (w.unicode)
                ::SetWindowLongPtrW(w.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(w.proc));
            else
                ::SetWindowLongPtrA(w.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(w.proc));
        } else {
            kept.push_back(w);
        }
    }
    watched_.swap(kept);
}

LRESULT CALLBACK ModalWatch::Cbt(int code, WPARAM wp, LPARAM lp) {
    ModalWatch* self = g_watch;
    HWND hwnd = reinterpret_cast<HWND>(wp);
    if (self && code == HCBT_CREATEWND && IsDialogClass(hwnd) &&
        (reinterpret_cast<CBT_CREATEWNDA*>(lp)->lpcs->style & WS_CHILD)) {
        self->Watch(hwnd);  // a property page: its controls join at its WM_INITDIALOG
    } else if (self && code == HCBT_ACTIVATE && !self->top_ && IsDialogClass(hwnd)) {
        self->top_ = hwnd;
        self->progress_ = Now();
        self->Watch(hwnd);
        self->WatchDescendants(hwnd);
    }
    return ::CallNextHookEx(nullptr, code, wp, lp);
}

LRESULT CALLBACK ModalWatch::Wrapper(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    ModalWatch* self = g_watch;
    Watched w{};
    // Destruction starts here; tearing down the controls' contents afterwards is the same
    // work for every side and stays out of the figures.
    if (msg == WM_DESTROY && hwnd == self->top_) self->destroyed_ = Now();
    for (const Watched& x : self->watched_)
        if (x.hwnd == hwnd) {
            w = x;
            break;
        }
    LRESULT r = w.unicode ? ::CallWindowProcW(w.proc, hwnd, msg, wp, lp)
                          : ::CallWindowProcA(w.proc, hwnd, msg, wp, lp);
    if (msg == WM_PAINT) {
        self->last_paint_ = Now();
        ++self->paints_;
    } else if (msg == WM_ERASEBKGND) {
        ++self->erases_;
    } else if (msg == WM_INITDIALOG) {
        self->WatchDescendants(hwnd);
    } else if (msg == WM_NCDESTROY) {
        for (size_t i = 0; i < self->watched_.size(); ++i)
            if (self->watched_[i].hwnd == hwnd) {
                self->watched_.erase(self->watched_.begin() + static_cast<long>(i));
                break;
            }
    }
    return r;
}

void CALLBACK ModalWatch::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_watch) g_watch->OnTick();
}

void ModalWatch::OnTick() {
    if (in_step_ || !top_ || !::IsWindow(top_) || next_ >= steps_.size()) return;
    if (HIWORD(::GetQueueStatus(QS_PAINT | QS_POSTMESSAGE | QS_SENDMESSAGE)) != 0 || last_paint_ == 0) return;
    // A timer comes only when nothing else is queued: the work that the last step (or the
    // opening) caused is done, and a paint after this one, such as a late redraw of the
    // platform's own, is not part of it.
    if (!settled_) {
        settled_ = true;
        settled_paint_ = last_paint_;
        settled_paints_ = paints_;
    }
    if (Ms(Now() - last_paint_) < quiet_ms_) return;
    in_step_ = true;
    steps_[next_++](top_);
    in_step_ = false;
    progress_ = Now();
    settled_ = false;
}

}  // namespace bench
