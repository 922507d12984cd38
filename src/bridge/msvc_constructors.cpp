// Constructors for hosts built with the Microsoft C++ ABI. In that ABI a constructor returns the
// object in EAX (RAX on x64), and the host uses that value, for example as the result of its
// new-expression. Our compiler's constructors return nothing there. The generated .def (see
// msvc_exports.cpp) exports these functions under the constructors' decorated names.
#include <new>

#include "ZOVazaRid_UI.h"

namespace {

// No exception handling is needed: the module is built without exceptions.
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
