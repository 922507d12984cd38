// ZOVazaRid_UI.dll: hot-key settings dialog, control-device settings and function-key table
// for the surveillance host. This is the one header a host includes.
//
// Object layouts are part of the interface: the host allocates the objects and reads their data
// members directly. The static_asserts at the end of the file guard them.
#ifndef ZOVAZARID_UI_H
#define ZOVAZARID_UI_H

// The release this header belongs to; the build takes its version from these three lines.
#define ZOVAZARID_UI_VERSION_MAJOR 1
#define ZOVAZARID_UI_VERSION_MINOR 1
#define ZOVAZARID_UI_VERSION_PATCH 0
#define ZOVAZARID_UI_STRINGIZE_(x) #x
#define ZOVAZARID_UI_STRINGIZE(x)  ZOVAZARID_UI_STRINGIZE_(x)
#define ZOVAZARID_UI_VERSION_STRING                                                    \
    ZOVAZARID_UI_STRINGIZE(ZOVAZARID_UI_VERSION_MAJOR)                                 \
    "." ZOVAZARID_UI_STRINGIZE(ZOVAZARID_UI_VERSION_MINOR) "." ZOVAZARID_UI_STRINGIZE( \
        ZOVAZARID_UI_VERSION_PATCH)
// One number that grows with every release: 10000 * major + 100 * minor + patch.
#define ZOVAZARID_UI_VERSION \
    (ZOVAZARID_UI_VERSION_MAJOR * 10000 + ZOVAZARID_UI_VERSION_MINOR * 100 + ZOVAZARID_UI_VERSION_PATCH)

#include <stddef.h>
// The header needs only HWND from the platform. A host without the Windows headers (a cross
// build for the Microsoft ABI, say) defines ZOVAZARID_UI_NO_WINDOWS_H, or has no <windows.h>
// at all, and gets the one declaration, which is the platform's own (so the decorated names
// match and <windows.h> may still come later).
#if !defined(ZOVAZARID_UI_NO_WINDOWS_H) && defined(__has_include)
#if !__has_include(<windows.h>)
#define ZOVAZARID_UI_NO_WINDOWS_H
#endif
#endif
#if defined(ZOVAZARID_UI_NO_WINDOWS_H) && !defined(_WINDEF_)
struct HWND__;
typedef struct HWND__* HWND;
#else
#include <windows.h>
#endif

#if defined(ZOVAZARID_UI_BUILD)
#define ZOVAZARID_UI_API __declspec(dllexport)
#elif defined(ZOVAZARID_UI_STATIC)
#define ZOVAZARID_UI_API
#else
#define ZOVAZARID_UI_API __declspec(dllimport)
#endif

// One control device's settings: five 32-bit fields, in this order and nothing else.
struct _JoystickSetting {
    int bMonopoly;          // non-zero: the device drives a dedicated monitor
    int Select;             // target 1..4: digital matrix, spot monitor, TV quad, matrix
    int VideoOut;           // zero-based output within the target
    int WithZOKB;           // non-zero: controlled with the RO-ZO keyboard; 0: ZU-Dozozuva alone
    unsigned int IdleTime;  // idle protection time in seconds, 30..600
};

// One function-key set: the three numbers of keys ZO_F1..ZO_F8, row by row.
struct _FunctionKeySet {
    int Value1[8];
    int Value2[8];
    int Value3[8];
};

// The host's hot-key reply callback: dialog name, number of strings, the strings.
typedef void(__stdcall VazaRidCallback)(const char* name, int count, char** entries);

// The pointer array's size, capacity and growth step: pointer-sized, as the class library's
// INT_PTR counts are (32 bits on 32-bit Windows, 64 bits on 64-bit Windows).
#if defined(_WIN64)
typedef ptrdiff_t ZoPtrArrayCount;  // __int64, which C++98 can only name through <stddef.h>
#else
typedef int ZoPtrArrayCount;
#endif

// Growable pointer array with the layout of the platform class library's pointer array:
// a vtable pointer, then data, size, capacity and growth step. The module allocates and frees
// the storage; a host only reads it. It grows as that array does: the function-key table holds
// 8 elements in room for 9 (m_nMaxSize 9, m_nGrowBy 0), the counts of eight appends from
// SetSize(0, -1).
class ZoPtrArray {
public:
    ZoPtrArray() : m_pData(0), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}
    virtual ~ZoPtrArray() {}
    ZoPtrArrayCount GetSize() const { return m_nSize; }
    void* GetAt(ZoPtrArrayCount i) const { return m_pData[i]; }
    void* operator[](ZoPtrArrayCount i) const { return m_pData[i]; }

    void** m_pData;
    ZoPtrArrayCount m_nSize;
    ZoPtrArrayCount m_nMaxSize;
    ZoPtrArrayCount m_nGrowBy;
};

// The hot-key settings dialog and its reply protocol. Holds no data: every instance works on the
// module's single dialog and callback.
class ZOVAZARID_UI_API ZoVazaRidUI {
public:
    ZoVazaRidUI();
    ~ZoVazaRidUI();
    ZoVazaRidUI& operator=(const ZoVazaRidUI&);

    void ZoUI_SetCallBack(VazaRidCallback* callback);
    bool ZoUI_IsDialog(const char* name);
    int ZoUI_Dialog(const char* name, HWND hwnd, int count, char** args);
    void ZoUI_Answer(const char* name, int count, char** args);
};

// Settings of the eight control devices, kept in RukFKey.ini, with presence from the registry.
class ZOVAZARID_UI_API ZoJoystickSetting {
public:
    ZoJoystickSetting();
    ~ZoJoystickSetting();
    ZoJoystickSetting& operator=(const ZoJoystickSetting& other);

    int ZoUI_Joystick_ReadData(int index, _JoystickSetting* out, int* present);
    int ZoUI_Joystick_DoModal(HWND parent);

    _JoystickSetting* m_pSetting[8];  // device index 0..7; owned by this object
    int m_bPresent[8];                // 1 present, 0 not present

protected:
    void ZoUI_Joystick_ReadData_All();
    void ZoUI_Joystick_SaveData_All();

private:
    ZoJoystickSetting(const ZoJoystickSetting&);  // not copyable; never defined
};

// The control keyboard's eight function-key sets, read once from RukFKey.ini.
class ZOVAZARID_UI_API ZoKeyboardData {
public:
    ZoKeyboardData();
    ~ZoKeyboardData();

    ZoPtrArray m_FunctionKeySets;  // element s-1 points to the _FunctionKeySet of set s

protected:
    void ZoUI_Keyboard_ReadData();

private:
    // Not copyable; never defined.
    ZoKeyboardData(const ZoKeyboardData&);
    ZoKeyboardData& operator=(const ZoKeyboardData&);
};

// Checked wherever the compiler has static_assert (C++11, or Microsoft's compiler since 2010); the
// header itself needs no more than C++98. The records and the int members are 32-bit on both
// architectures; pointers, and the pointer array's counts, are 8 bytes on x64.
#if (__cplusplus >= 201103L || (defined(_MSC_VER) && !defined(__clang__) && _MSC_VER >= 1600))
#if defined(_WIN64) && (defined(_M_X64) || defined(__x86_64__))
#define ZOVAZARID_UI_LAYOUT(x86, x64) (x64)
#elif defined(_WIN32) && !defined(_WIN64) && (defined(_M_IX86) || defined(__i386__))
#define ZOVAZARID_UI_LAYOUT(x86, x64) (x86)
#endif
#endif
#if defined(ZOVAZARID_UI_LAYOUT)
static_assert(sizeof(_JoystickSetting) == 20, "_JoystickSetting layout");
static_assert(offsetof(_JoystickSetting, IdleTime) == 16, "_JoystickSetting layout");
static_assert(sizeof(_FunctionKeySet) == 96, "_FunctionKeySet layout");
static_assert(offsetof(_FunctionKeySet, Value3) == 64, "_FunctionKeySet layout");
static_assert(sizeof(ZoVazaRidUI) == 1, "ZoVazaRidUI layout");
static_assert(sizeof(ZoJoystickSetting) == ZOVAZARID_UI_LAYOUT(64, 96), "ZoJoystickSetting layout");
static_assert(offsetof(ZoJoystickSetting, m_bPresent) == ZOVAZARID_UI_LAYOUT(32, 64),
              "ZoJoystickSetting layout");
// A vtable pointer, then m_pData, m_nSize, m_nMaxSize and m_nGrowBy, each pointer-sized.
static_assert(sizeof(ZoPtrArrayCount) == sizeof(void*), "pointer array layout");
static_assert(sizeof(ZoPtrArray) == ZOVAZARID_UI_LAYOUT(20, 40), "pointer array layout");
static_assert(sizeof(ZoKeyboardData) == ZOVAZARID_UI_LAYOUT(20, 40), "ZoKeyboardData layout");
#undef ZOVAZARID_UI_LAYOUT
#endif

#endif
