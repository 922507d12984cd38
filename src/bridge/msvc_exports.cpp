// One function for each member a host built with the Microsoft C++ ABI calls. This file is not
// part of the DLL. The build compiles it once for the Microsoft target and once for the module's
// own (cmake/msvc_def.cmake). Each function refers to exactly one symbol: the member's name in
// that ABI. Pairing the two names of each function gives the .def file, which exports every
// member under its decorated name. The compiler makes the names from the public header, so
// 32-bit and 64-bit (whose decorated names all differ) get their tables from this one list, and
// no member can be mapped to another one.
// A function named zo_export_ctor_<class> exports that class's constructor thunk from
// msvc_constructors.cpp, because a Microsoft-ABI constructor must return the object.
#define ZOVAZARID_UI_STATIC
#define ZOVAZARID_UI_NO_WINDOWS_H
#include "ZOVazaRid_UI.h"

inline void* operator new(size_t, void* place) noexcept { return place; }

namespace {

// The protected members, called the way a host's derived class calls them.
struct JoystickProbe : ZoJoystickSetting {
    void ReadAll() { ZoUI_Joystick_ReadData_All(); }
    void SaveAll() { ZoUI_Joystick_SaveData_All(); }
};
struct KeyboardProbe : ZoKeyboardData {
    void Read() { ZoUI_Keyboard_ReadData(); }
};

}  // namespace

extern "C" {

void zo_export_ctor_ZoVazaRidUI(void* p) { new (p) ZoVazaRidUI; }
void zo_export_dtor_ZoVazaRidUI(ZoVazaRidUI* p) { p->~ZoVazaRidUI(); }
void zo_export_assign_ZoVazaRidUI(ZoVazaRidUI* p, const ZoVazaRidUI* q) { *p = *q; }
void zo_export_SetCallBack(ZoVazaRidUI* p) { p->ZoUI_SetCallBack(0); }
void zo_export_IsDialog(ZoVazaRidUI* p) { p->ZoUI_IsDialog(0); }
void zo_export_Dialog(ZoVazaRidUI* p) { p->ZoUI_Dialog(0, 0, 0, 0); }
void zo_export_Answer(ZoVazaRidUI* p) { p->ZoUI_Answer(0, 0, 0); }

void zo_export_ctor_ZoJoystickSetting(void* p) { new (p) ZoJoystickSetting; }
void zo_export_dtor_ZoJoystickSetting(ZoJoystickSetting* p) { p->~ZoJoystickSetting(); }
void zo_export_assign_ZoJoystickSetting(ZoJoystickSetting* p, const ZoJoystickSetting* q) { *p = *q; }
void zo_export_ReadData(ZoJoystickSetting* p) { p->ZoUI_Joystick_ReadData(0, 0, 0); }
void zo_export_ReadData_All(JoystickProbe* p) { p->ReadAll(); }
void zo_export_SaveData_All(JoystickProbe* p) { p->SaveAll(); }
void zo_export_DoModal(ZoJoystickSetting* p) { p->ZoUI_Joystick_DoModal(0); }

void zo_export_ctor_ZoKeyboardData(void* p) { new (p) ZoKeyboardData; }
void zo_export_dtor_ZoKeyboardData(ZoKeyboardData* p) { p->~ZoKeyboardData(); }
void zo_export_Keyboard_ReadData(KeyboardProbe* p) { p->Read(); }

}  // extern "C"
