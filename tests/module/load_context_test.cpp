// The module imports the common controls statically, so the loader binds them at the load, in
// the activation context active then: a host that activates its common-controls 6 context only
// around LoadLibrary (the isolation-aware pattern) gets version 6 in the module, and one without
// such a context gets the system folder's version 5. The unload gives them back. This program
// links neither the module nor the common controls: it loads the module by name and calls its
// members through their exports, as a mingw host does.
#include <windows.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "support/files.h"
#include "support/import_patch.h"

namespace {

using Member = void(__thiscall*)(void*);

template <class Fn>
Fn Export(HMODULE dll, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(dll, name)));
}

bool Loaded(const char* dll) { return ::GetModuleHandleA(dll) != nullptr; }

std::string FileOf(HMODULE library) {
    char name[MAX_PATH] = "";
    if (library == nullptr || ::GetModuleFileNameA(library, name, MAX_PATH) == 0) return "";
    return name;
}

// The file of the common controls that the module's import slot was bound to; empty when the
// slot is not bound.
std::string BoundCommonControls(HMODULE dll) {
    void* at = zt::BoundImport(dll, "comctl32.dll", "InitCommonControlsEx");
    HMODULE library = nullptr;
    if (at == nullptr || !::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                                   GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                               static_cast<const char*>(at), &library))
        return "";
    return FileOf(library);
}

// The system folder's common controls (version 5), by their full path.
std::string SystemCommonControls() {
    char dir[MAX_PATH] = "";
    ::GetSystemDirectoryA(dir, MAX_PATH);
    return std::string(dir) + "\\comctl32.dll";
}

// An activation context that asks for common controls 6, as a host's manifest does.
class CommonControls6Context {
public:
    CommonControls6Context() {
        char dir[MAX_PATH];
        ::GetTempPathA(MAX_PATH, dir);
        path_ = std::string(dir) + "zo_common_controls6.manifest";
        std::ofstream(path_)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\n"
               "<dependency><dependentAssembly><assemblyIdentity type=\"win32\"\n"
               " name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"\n"
               " processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>\n"
               "</dependentAssembly></dependency>\n</assembly>\n";
        ACTCTXA ctx;
        ::ZeroMemory(&ctx, sizeof ctx);
        ctx.cbSize = sizeof ctx;
        ctx.lpSource = path_.c_str();
        handle_ = ::CreateActCtxA(&ctx);
    }
    ~CommonControls6Context() {
        if (handle_ != INVALID_HANDLE_VALUE) ::ReleaseActCtx(handle_);
        ::DeleteFileA(path_.c_str());
    }
    HANDLE handle() const { return handle_; }

private:
    std::string path_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

class LoadContext : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Loaded("ZOVazaRid_UI.dll"));
        ASSERT_FALSE(Loaded("comctl32.dll")) << "this program must not load the common controls itself";
    }
    // A member that reads the function-key table works straight after the load, with no binding
    // step of its own.
    static void ReadsTheTable(HMODULE dll) {
        auto construct = Export<Member>(dll, "_ZN14ZoKeyboardDataC1Ev");
        auto destroy = Export<Member>(dll, "_ZN14ZoKeyboardDataD1Ev");
        ASSERT_TRUE(construct && destroy);
        alignas(8) unsigned char keyboard[sizeof(ZoKeyboardData)];
        construct(keyboard);
        EXPECT_EQ(reinterpret_cast<ZoPtrArray*>(keyboard)->GetSize(), 8);
        destroy(keyboard);
    }
    zt::CleanStore clean_;
};

TEST_F(LoadContext, TheLoaderBindsTheSystemLibrariesAtTheLoadAndGivesThemBackAtTheUnload) {
    HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    ASSERT_NE(dll, nullptr);
    for (const char* library : {"user32.dll", "gdi32.dll", "comctl32.dll", "advapi32.dll"})
        EXPECT_TRUE(Loaded(library)) << library << " is not bound by the load";
    EXPECT_EQ(::lstrcmpiA(BoundCommonControls(dll).c_str(), SystemCommonControls().c_str()), 0)
        << "without a context the system folder's, not " << BoundCommonControls(dll);
    ReadsTheTable(dll);
    ASSERT_TRUE(::FreeLibrary(dll));
    EXPECT_FALSE(Loaded("ZOVazaRid_UI.dll"));
    EXPECT_FALSE(Loaded("comctl32.dll")) << "the unload kept the common controls";
}

TEST_F(LoadContext, AHostsCommonControls6ContextAroundTheLoadReachesTheModule) {
    const CommonControls6Context context;
    ASSERT_NE(context.handle(), INVALID_HANDLE_VALUE) << "no activation context: " << ::GetLastError();
    ULONG_PTR cookie = 0;
    ASSERT_TRUE(::ActivateActCtx(context.handle(), &cookie));
    HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    // The common controls this context names (version 6, from the side-by-side store).
    HMODULE wanted = ::LoadLibraryA("comctl32.dll");
    ::DeactivateActCtx(0, cookie);
    ASSERT_NE(dll, nullptr);
    const std::string context_controls = FileOf(wanted);
    ::FreeLibrary(wanted);
    ASSERT_NE(::lstrcmpiA(context_controls.c_str(), SystemCommonControls().c_str()), 0)
        << "the context does not name other common controls than the system folder's";
    // The context is no longer active: what the module calls is what its load bound.
    EXPECT_EQ(::lstrcmpiA(BoundCommonControls(dll).c_str(), context_controls.c_str()), 0)
        << "the module's common controls are " << BoundCommonControls(dll) << ", not the context's "
        << context_controls;
    ReadsTheTable(dll);
    ASSERT_TRUE(::FreeLibrary(dll));
    EXPECT_FALSE(Loaded("ZOVazaRid_UI.dll"));
}

}  // namespace
