// Loads the module as a host does, with LoadLibrary, and finds its members under the decorated
// names that hosts built with the Microsoft C++ ABI use.
#pragma once
#include <windows.h>

#include <cstring>
#include <string>

#include "host.h"

namespace host {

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
        Err("zovazarid-host: cannot load %s (error %lu%s%s)\n", path.c_str(), static_cast<unsigned long>(err),
            text[0] ? ": " : "", text);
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

    // The constructor and destructor of class `name`: their decorated names follow from the name.
    struct Lifetime {
        CtorFn ctor;
        DtorFn dtor;
    };
    Lifetime LifetimeOf(const std::string& name) {
        const std::string ctor = "??0" + name + ZO_DECORATED("@@QAE@XZ", "@@QEAA@XZ");
        const std::string dtor = "??1" + name + ZO_DECORATED("@@QAE@XZ", "@@QEAA@XZ");
        return {Member<CtorFn>(ctor.c_str()), Member<DtorFn>(dtor.c_str())};
    }

private:
    HMODULE handle_ = nullptr;
    bool missing_ = false;
};

}  // namespace host
