// Watches for the next modal window of this thread from a thread timer, which its modal loop
// dispatches, and then runs the screenshots and the automatic ending on it (--screenshot,
// --auto); on the sheet it also prints and, with --auto, cancels the module's message about
// RukFKey.ini.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>

#include "host.h"

namespace host {

class Watcher {
public:
    enum Kind { kHotKeys, kSheet };

    Watcher(const Options& o, Kind kind);
    ~Watcher();
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // How many of the module's messages about the file were shown.
    int messages() const { return messages_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void OnTick();
    void OnFileMessage(HWND message);
    void Shoot(std::initializer_list<HWND> windows, const std::string& name);
    void RunSheet(HWND sheet);
    void ShootHintPopup(HWND sheet);
    void Press(HWND window, int button);

    static Watcher* current_;
    const Options& options_;
    Kind kind_;
    UINT_PTR timer_ = 0;
    bool busy_ = false;
    bool done_ = false;
    HWND answered_ = nullptr;
    int messages_ = 0;
};

}  // namespace host
