// The classes as a host built with the Microsoft C++ ABI declares them: its own declarations, not
// our public header, so that the decorated names, the calling convention and the layouts a real
// host relies on are what this test proves.
#pragma once

typedef struct HWND__* HWND;

struct _JoystickSetting {
    int bMonopoly;
    int Select;
    int VideoOut;
    int WithZOKB;
    unsigned int IdleTime;
};

struct _FunctionKeySet {
    int Value1[8];
    int Value2[8];
    int Value3[8];
};

typedef void(__stdcall VazaRidCallback)(const char* name, int count, char** entries);

// The host's view of the class library's pointer array: a vtable pointer, data, size, capacity,
// growth step. The host only reads it.
// Its counts are INT_PTR, as in the class library: 8 bytes on x64.
#if defined(_M_X64)
typedef __int64 HostCount;
#else
typedef int HostCount;
#endif
class HostPtrArray {
public:
    virtual ~HostPtrArray() {}
    void** m_pData;
    HostCount m_nSize;
    HostCount m_nMaxSize;
    HostCount m_nGrowBy;
};

class __declspec(dllimport) ZoVazaRidUI {
public:
    ZoVazaRidUI();
    ~ZoVazaRidUI();
    ZoVazaRidUI& operator=(const ZoVazaRidUI&);
    void ZoUI_SetCallBack(VazaRidCallback* callback);
    bool ZoUI_IsDialog(const char* name);
    int ZoUI_Dialog(const char* name, HWND hwnd, int count, char** args);
    void ZoUI_Answer(const char* name, int count, char** args);
};

class __declspec(dllimport) ZoJoystickSetting {
public:
    ZoJoystickSetting();
    ~ZoJoystickSetting();
    ZoJoystickSetting& operator=(const ZoJoystickSetting&);
    int ZoUI_Joystick_ReadData(int index, _JoystickSetting* out, int* present);
    int ZoUI_Joystick_DoModal(HWND parent);

    _JoystickSetting* m_pSetting[8];
    int m_bPresent[8];

protected:
    void ZoUI_Joystick_ReadData_All();
    void ZoUI_Joystick_SaveData_All();
};

class __declspec(dllimport) ZoKeyboardData {
public:
    ZoKeyboardData();
    ~ZoKeyboardData();

    HostPtrArray m_FunctionKeySets;

protected:
    void ZoUI_Keyboard_ReadData();
};

static_assert(sizeof(_JoystickSetting) == 20, "record layout");
static_assert(sizeof(_FunctionKeySet) == 96, "function-key block layout");
static_assert(sizeof(ZoVazaRidUI) == 1, "bridge layout");
#if defined(_M_X64)
static_assert(sizeof(ZoJoystickSetting) == 96, "store layout");
static_assert(sizeof(ZoKeyboardData) == 40, "function-key table layout");
#else
static_assert(sizeof(ZoJoystickSetting) == 64, "store layout");
static_assert(sizeof(ZoKeyboardData) == 20, "function-key table layout");
#endif
