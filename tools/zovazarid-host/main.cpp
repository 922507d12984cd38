// zovazarid-host: plays the surveillance host for integrators and for the demo. It loads
// ZOVazaRid_UI.dll with LoadLibrary, finds the members under the decorated names that hosts
// built with the Microsoft C++ ABI use, allocates the objects itself and calls the members
// through __thiscall pointers, exactly as such a host does.
//
// main.cpp reads the command line and runs one command; each command is a file of its own.
#include <windows.h>

#include <string>

#include "host.h"
#include "version.h"

namespace host {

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

int BadCommandLine(const char* what, const std::string& detail) {
    Err("zovazarid-host: %s%s\n\n%s", what, detail.c_str(), kUsage);
    return kBadCommandLine;
}

namespace {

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
        Out("module %s %lu.%lu.%lu.%lu\n", o.dll.c_str(),
            static_cast<unsigned long>(HIWORD(fixed->dwFileVersionMS)),
            static_cast<unsigned long>(LOWORD(fixed->dwFileVersionMS)),
            static_cast<unsigned long>(HIWORD(fixed->dwFileVersionLS)),
            static_cast<unsigned long>(LOWORD(fixed->dwFileVersionLS)));
        return kDone;
    }
    Out("module %s: no version found (error %lu)\n", o.dll.c_str(),
        static_cast<unsigned long>(::GetLastError()));
    return kNoModule;
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    using namespace host;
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
