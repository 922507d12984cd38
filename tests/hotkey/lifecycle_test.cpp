// The module's two lifecycle lines, read as a debug-output monitor reads them: this test is the
// debugger of a small program that loads and frees the module.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/files.h"

namespace {

struct Debuggee {
    std::vector<std::string> lines;
    DWORD exit_code = 0xFFFFFFFF;
    bool exited = false;
};

Debuggee RunUnderDebugger(const std::string& program, const std::string& arguments = "") {
    Debuggee d;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::string cmd = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    if (!::CreateProcessA(program.c_str(), &cmd[0], nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS, nullptr,
                          nullptr, &si, &pi)) {
        ADD_FAILURE() << "cannot start " << program << ": " << ::GetLastError();
        return d;
    }
    DEBUG_EVENT ev;
    while (!d.exited && ::WaitForDebugEvent(&ev, 20000)) {
        DWORD status = DBG_CONTINUE;
        switch (ev.dwDebugEventCode) {
        case OUTPUT_DEBUG_STRING_EVENT: {
            const OUTPUT_DEBUG_STRING_INFO& info = ev.u.DebugString;
            std::vector<char> buf(info.nDebugStringLength + 2u, '\0');
            SIZE_T got = 0;
            ::ReadProcessMemory(pi.hProcess, info.lpDebugStringData, buf.data(), info.nDebugStringLength,
                                &got);
            if (info.fUnicode) {
                std::wstring w(reinterpret_cast<const wchar_t*>(buf.data()));
                d.lines.push_back("(unicode) " + std::string(w.begin(), w.end()));
            } else {
                d.lines.push_back(buf.data());
            }
            break;
        }
        case EXCEPTION_DEBUG_EVENT:
            if (ev.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT)
                status = DBG_EXCEPTION_NOT_HANDLED;
            break;
        case CREATE_PROCESS_DEBUG_EVENT:
            if (ev.u.CreateProcessInfo.hFile) ::CloseHandle(ev.u.CreateProcessInfo.hFile);
            break;
        case LOAD_DLL_DEBUG_EVENT:
            if (ev.u.LoadDll.hFile) ::CloseHandle(ev.u.LoadDll.hFile);
            break;
        case EXIT_PROCESS_DEBUG_EVENT:
            d.exited = true;
            d.exit_code = ev.u.ExitProcess.dwExitCode;
            break;
        }
        ::ContinueDebugEvent(ev.dwProcessId, ev.dwThreadId, status);
    }
    if (!d.exited) {
        ADD_FAILURE() << "the debuggee did not end";
        ::TerminateProcess(pi.hProcess, 1);
    }
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return d;
}

// The program's own lines mark where loading and freeing begin and end.
struct LifecycleCase {
    const char* what;
    const char* arguments;
    std::vector<std::string> lines;
};

TEST(Lifecycle, LoadAndUnloadWriteOneLineEachAndNothingElse) {
    const LifecycleCase cases[] = {
        {"freed by the program",
         "",
         {"zo_load_free: loading\n", "ZOVazaRid_UI.dll Initial\n", "zo_load_free: loaded\n",
          "ZOVazaRid_UI.dll Uninitial\n", "zo_load_free: freed\n"}},
        // A process that ends with the module loaded still gets the unload line.
        {"still loaded at the exit",
         "--exit",
         {"zo_load_free: loading\n", "ZOVazaRid_UI.dll Initial\n", "zo_load_free: loaded\n",
          "ZOVazaRid_UI.dll Uninitial\n"}},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.what);
        Debuggee d = RunUnderDebugger(zt::BesideThisProgram("zo_load_free.exe"), c.arguments);
        ASSERT_TRUE(d.exited);
        EXPECT_EQ(d.exit_code, 0u);
        EXPECT_EQ(d.lines, c.lines);
    }
}

}  // namespace
