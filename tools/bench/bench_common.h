// What every benchmark here shares: the clock, the figures line format that scripts/bench turns
// into one table, and a watch on the modal windows of this thread that tells when they have been
// painted for the last time and when they were destroyed.
#pragma once
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The sections of seven present devices as a settings file holds them, every path of the store's
// reading taken: all five keys, four, bMonopoly alone (the eighth device's section is missing).
extern const char kDeviceSections[];

LONGLONG Now();
double Ms(LONGLONG ticks);
double Us(LONGLONG ticks);

// Minimum of a series of runs; the minimum is the figure least disturbed by the machine.
double Min(const std::vector<double>& v);
// The median, which shows whether the minimum was one lucky run.
double Median(std::vector<double> v);

// `file` followed by other programs' sections of a dozen keys each up to `bytes`, as a host's
// settings file holds them.
std::string WithOtherSections(std::string file, size_t bytes);

// One line of the table: the module's figure, the bare platform's, the unit, the goal for their
// ratio and a remark. scripts/bench collects the lines of every benchmark.
void PrintFigure(const char* work, double module, double bare, const char* unit, double goal,
                 const char* note = "");
// The same work done twice by the bare platform side: how far apart two identical sides come
// out on this machine.
void PrintNoise(const char* work, double first, double second, const char* unit);

// Memory of one work, in KB of private bytes above what the process held before it: the most
// it held during the work and what it kept afterwards, the module's and the bare platform's.
void PrintMemory(const char* work, double module_peak, double bare_peak, double module_kept,
                 double bare_kept);

// Stops the program with a message when the two sides did not do the same work.
[[noreturn]] void Fail(const char* fmt, ...);

// The path of a file beside this program.
std::string Beside(const char* name);
// Runs a program to its end with its output (and, if `with_errors`, its error output) caught;
// returns its exit code, or -1 when it could not be started.
long RunCaptured(const std::string& command_line, std::string& output, bool with_errors);

// Runs `a` and `b` `runs` times each, alternating which goes first, after one warm-up of each.
// Each call returns its own measured time.
void Alternate(int runs, const std::function<double()>& a, const std::function<double()>& b,
               std::vector<double>& ta, std::vector<double>& tb);

// Watches the dialogs of this thread while it exists: every WM_PAINT of a dialog and its
// controls is timed at its end, and the start of the top-level dialog's destruction
// (WM_DESTROY) too. Steps run in
// the modal loop, each once the windows have settled: no paint pending and none for `quiet_ms`.
// The dialog's own messages pass through the watch all the time; the controls only between
// the dialog's activation (or a page's initialisation) and Release(), so that the many list
// messages of filling and reading back rows are not slowed by it. A window that makes no
// progress for a minute (never shown, or not closed by the last step) ends the program with an
// error instead of hanging it.
class ModalWatch {
public:
    using Step = std::function<void(HWND dialog)>;
    explicit ModalWatch(std::vector<Step> steps, DWORD quiet_ms = 40);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    // The end of the last paint before the windows first settled after the opening or the last
    // step: the end of the work that it caused.
    LONGLONG settled_paint() const { return settled_paint_; }
    // The paints up to that one: a run that needed more or fewer than the usual did other work.
    int settled_paints() const { return settled_paints_; }
    // Every paint and background erase seen so far.
    int paints() const { return paints_; }
    int erases() const { return erases_; }
    LONGLONG destroyed() const { return destroyed_; }
    size_t steps_run() const { return next_; }
    // Stops watching the controls; the top-level dialog stays watched until destroyed.
    void ReleaseControls();

private:
    static LRESULT CALLBACK Cbt(int code, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK Wrapper(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    static DWORD WINAPI Watchdog(LPVOID self);
    void Watch(HWND hwnd);
    void WatchDescendants(HWND hwnd);
    void OnTick();

    struct Watched {
        HWND hwnd;
        WNDPROC proc;
        bool unicode;
    };
    std::vector<Step> steps_;
    DWORD quiet_ms_;
    size_t next_ = 0;
    bool in_step_ = false;
    HHOOK hook_ = nullptr;
    UINT_PTR timer_ = 0;
    HWND top_ = nullptr;
    std::vector<Watched> watched_;  // the top-level dialog first: most messages are its
    bool settled_ = false;
    HANDLE stop_ = nullptr, watchdog_ = nullptr;
    volatile LONGLONG progress_ = 0;  // when the dialog was last seen or a step last ran
    LONGLONG last_paint_ = 0, settled_paint_ = 0, destroyed_ = 0;
    int paints_ = 0, settled_paints_ = 0, erases_ = 0;
};

}  // namespace bench
