#include "support/other_program.h"

#include "support/files.h"

namespace zt {

std::string UniqueEventName(const char* what) {
    static LONG counter = 0;
    return "Local\\zo-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
           std::to_string(::InterlockedIncrement(&counter)) + "-" + what;
}

HANDLE StartBeside(const std::string& program, const std::string& arguments) {
    const std::string path = BesideThisProgram(program);
    std::string line = "\"" + path + "\" " + arguments;
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION info = {};
    if (!::CreateProcessA(path.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                          &info))
        return nullptr;
    ::CloseHandle(info.hThread);
    return info.hProcess;
}

bool FileHolder::Hold(DWORD access, DWORD share, DWORD ms) {
    Release();
    const std::string ready = UniqueEventName("held"), release = UniqueEventName("release");
    HANDLE held = ::CreateEventA(nullptr, TRUE, FALSE, ready.c_str());
    release_ = ::CreateEventA(nullptr, TRUE, FALSE, release.c_str());
    process_ = StartBeside("zo_file_holder.exe", std::to_string(access) + " " + std::to_string(share) + " " +
                                                     std::to_string(ms) + " " + ready + " " + release);
    bool holds = false;
    if (process_ && held) {
        HANDLE either[2] = {held, process_};
        holds = ::WaitForMultipleObjects(2, either, FALSE, 20000) == WAIT_OBJECT_0;
    }
    if (held) ::CloseHandle(held);
    return holds;
}

void FileHolder::Release() {
    if (release_) ::SetEvent(release_);
    if (process_) {
        ::WaitForSingleObject(process_, 20000);
        ::CloseHandle(process_);
    }
    if (release_) ::CloseHandle(release_);
    process_ = release_ = nullptr;
}

}  // namespace zt
