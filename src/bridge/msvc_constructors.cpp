// Constructors for hosts built with the Microsoft C++ ABI. There a constructor returns the object
// in EAX and the host uses that value (e.g. as the result of its new-expression); GCC's
// constructors leave EAX undefined (on x64: RAX, and GCC's return nothing there either). The
// generated .def (msvc_exports.cpp) exports these under the decorated names.
#include <new>

#include "ZOVazaRid_UI.h"

namespace {

// Nothing in the module throws: it is built without exceptions.
template <class T>
T* ConstructAt(void* self) {
    return ::new (self) T;
}

}  // namespace

extern "C" {

__attribute__((thiscall)) ZoVazaRidUI* zo_msvc_construct_ZoVazaRidUI(void* self) {
    return ConstructAt<ZoVazaRidUI>(self);
}

__attribute__((thiscall)) ZoJoystickSetting* zo_msvc_construct_ZoJoystickSetting(void* self) {
    return ConstructAt<ZoJoystickSetting>(self);
}

__attribute__((thiscall)) ZoKeyboardData* zo_msvc_construct_ZoKeyboardData(void* self) {
    return ConstructAt<ZoKeyboardData>(self);
}

}  // extern "C"
