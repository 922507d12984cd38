// hotkeys [--lock 0|1] NAME=MARK ...: the hot-key dialog with the given list; prints the reply.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host.h"
#include "module.h"
#include "watcher.h"

namespace host {
namespace {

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

}  // namespace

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
    const Module::Lifetime life = m.LifetimeOf("ZoVazaRidUI");
    auto setCallBack =
        m.Member<SetCallBackFn>(ZO_DECORATED("?ZoUI_SetCallBack@ZoVazaRidUI@@QAEXP6GXPBDHPAPAD@Z@Z",
                                             "?ZoUI_SetCallBack@ZoVazaRidUI@@QEAAXP6AXPEBDHPEAPEAD@Z@Z"));
    auto dialog =
        m.Member<DialogFn>(ZO_DECORATED("?ZoUI_Dialog@ZoVazaRidUI@@QAEHPBDPAUHWND__@@HPAPAD@Z",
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
    void* ui = life.ctor(memory);
    setCallBack(ui, PrintReply);
    int rc;
    {
        Watcher watch(o, Watcher::kHotKeys);
        rc = dialog(ui, "UI_DLG_VAZARID", nullptr, static_cast<int>(request.size()), request.data());
    }
    life.dtor(ui);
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

}  // namespace host
