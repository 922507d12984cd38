// A host built with the Microsoft C++ ABI, linked against ZOVazaRid_UI.lib: every export is
// called as such a host calls it, on a real RukFKey.ini and real port values, with the modal
// windows driven to OK from a thread timer. The exit code is the number of failed checks.
#include "mini_rt.h"

namespace {

const char kIni[] = "RukFKey.ini";
const char kPortKey[] = "Software\\Devovivo & Ravuroro\\Devovivo & Ravuroro\\Settings";
const UINT kCommand = 0x0111;  // WM_COMMAND
const int kOk = 1, kCancel = 2;

// --- files and registry ------------------------------------------------------------------------

void IniPath(char* path, unsigned size) {
    UINT n = GetWindowsDirectoryA(path, size);
    rt::Copy(path + n, size - n, "\\RukFKey.ini");
}

// The profile functions cache the file; this makes them see the file as it is on disk.
void FlushIni() { WritePrivateProfileStringA(nullptr, nullptr, nullptr, kIni); }

void WriteIni(const char* text) {
    char path[300];
    IniPath(path, sizeof path);
    FlushIni();
    HANDLE f =
        CreateFileA(path, 0x40000000 /* GENERIC_WRITE */, 0, nullptr, 2 /* CREATE_ALWAYS */, 0x80, nullptr);
    CHECK(f != ZO_INVALID_HANDLE);
    DWORD written = 0;
    WriteFile(f, text, rt::Length(text), &written, nullptr);
    CloseHandle(f);
    FlushIni();
}

void RemoveIni() {
    char path[300];
    IniPath(path, sizeof path);
    FlushIni();
    DeleteFileA(path);
}

// A section's keys in file order as "key=value;key=value;".
void Section(const char* name, char* out, unsigned size) {
    FlushIni();
    char raw[1024];
    DWORD n = GetPrivateProfileSectionA(name, raw, sizeof raw, kIni);
    unsigned o = 0;
    for (DWORD i = 0; i < n && o + 1 < size; ++i) out[o++] = raw[i] ? raw[i] : ';';
    out[o] = 0;
}

bool SectionIs(const char* name, const char* expected) {
    char text[1024];
    Section(name, text, sizeof text);
    if (rt::Equal(text, expected)) return true;
    rt::Out("  [");
    rt::Out(name);
    rt::Out("] holds \"");
    rt::Out(text);
    rt::Out("\", expected \"");
    rt::Out(expected);
    rt::Out("\"\n");
    return false;
}

void ClearPorts() { RegDeleteKeyA(ZO_HKEY_CURRENT_USER, kPortKey); }

// Devices whose port value holds "COM1" (five bytes with its null) count as present.
void SetPresent(const int* devices, int count) {
    ClearPorts();
    HKEY key = nullptr;
    CHECK(RegCreateKeyExA(ZO_HKEY_CURRENT_USER, kPortKey, 0, nullptr, 0, 0xF003F /* KEY_ALL_ACCESS */,
                          nullptr, &key, nullptr) == 0);
    for (int i = 0; i < count; ++i) {
        char name[] = "Port0";
        name[4] = static_cast<char>('0' + devices[i]);
        RegSetValueExA(key, name, 0, 1 /* REG_SZ */, "COM1", 5);
    }
    RegCloseKey(key);
}

// --- constructors through their exported names -------------------------------------------------

// The decorated name of a class's default constructor: __thiscall (QAE) on x86; on x64, where
// there is one calling convention, a member taking a 64-bit this (QEAA).
#if defined(_M_X64)
#define ZO_CONSTRUCTOR(cls) "??0" #cls "@@QEAA@XZ"
#else
#define ZO_CONSTRUCTOR(cls) "??0" #cls "@@QAE@XZ"
#endif

// Calls an exported constructor with the result register holding garbage and returns what the
// constructor left there: a Microsoft-ABI host takes that as the constructed object.
void* Construct(const char* decorated, void* self) {
    void* fn = GetProcAddress(GetModuleHandleA("ZOVazaRid_UI.dll"), decorated);
    CHECK(fn != nullptr);
    if (!fn) return self;
    void* result;
#if defined(_M_X64)
    // this in RCX, the result in RAX; the caller gives the callee 32 bytes of home space and keeps
    // the stack 16-byte aligned, as it is in a function body.
    __asm__ volatile("subq $32, %%rsp\n\tmovabsq $0x5A5A5A5A5A5A5A5A, %%rax\n\tcall *%%rdx\n\taddq $32, %%rsp"
                     : "=a"(result), "+c"(self), "+d"(fn)
                     :
                     : "r8", "r9", "r10", "r11", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "memory",
                       "cc");
#else
    __asm__ volatile("movl $0x5A5A5A5A, %%eax\n\tcall *%%edx"
                     : "=a"(result), "+c"(self), "+d"(fn)
                     :
                     : "memory", "cc");
#endif
    return result;
}

// --- driving the modal windows -----------------------------------------------------------------

struct Driver {
    int button = kOk;
    int ticks = 0;
    int pressed_at = -1;
    bool seen = false;
    bool stuck = false;
    UINT_PTR timer = 0;
} g_driver;

BOOL __stdcall FindDialog(HWND hwnd, LONG_PTR out) {
    char cls[16];
    if (IsWindowVisible(hwnd) && GetClassNameA(hwnd, cls, sizeof cls) && rt::Equal(cls, "#32770")) {
        *reinterpret_cast<HWND*>(out) = hwnd;
        return 0;
    }
    return 1;
}

// Runs from the modal loop of the window under test: presses the button once the window shows,
// and cancels a window that is still open five seconds later so that the test cannot hang.
void __stdcall Tick(HWND, UINT, UINT_PTR, DWORD) {
    ++g_driver.ticks;
    HWND dlg = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LONG_PTR>(&dlg));
    if (!dlg) return;
    if (g_driver.pressed_at < 0) {
        g_driver.seen = true;
        g_driver.pressed_at = g_driver.ticks;
        PostMessageA(dlg, kCommand, g_driver.button,
                     reinterpret_cast<LONG_PTR>(GetDlgItem(dlg, g_driver.button)));
    } else if (g_driver.ticks - g_driver.pressed_at > 100) {
        g_driver.stuck = true;
        PostMessageA(dlg, kCommand, kCancel, 0);
    }
}

void Arm(int button) {
    g_driver = Driver();
    g_driver.button = button;
    g_driver.timer = SetTimer(nullptr, 0, 50, Tick);
}

// True when the window appeared and closed on the driver's button.
bool Disarm() {
    KillTimer(nullptr, g_driver.timer);
    return g_driver.seen && !g_driver.stuck;
}

// --- hot-key bridge ----------------------------------------------------------------------------

struct Reply {
    int calls = 0;
    const char* name = nullptr;
    int count = -1;
    char entries[12][64];
} g_reply;

void __stdcall OnReply(const char* name, int count, char** entries) {
    ++g_reply.calls;
    g_reply.name = name;
    g_reply.count = count;
    for (int i = 0; i < count && i < 12; ++i) rt::Copy(g_reply.entries[i], 64, entries[i]);
}

void TestHotKeyBridge() {
    rt::Out("hot-key bridge\n");
    alignas(8) char storage[4];
    void* self = Construct(ZO_CONSTRUCTOR(ZoVazaRidUI), storage);
    CHECK(self == storage);
    static_cast<ZoVazaRidUI*>(self)->~ZoVazaRidUI();

    ZoVazaRidUI* ui = new ZoVazaRidUI;
    ZoVazaRidUI other;
    CHECK(&(*ui = other) == ui);
    CHECK(ui->ZoUI_IsDialog("UI_DLG_VAZARID") == true);
    CHECK(ui->ZoUI_IsDialog("anything else") == true);
    ui->ZoUI_Answer("UI_DLG_VAZARID", 0, nullptr);

    // Before the host gave its callback the module refuses and shows nothing.
    const char* request[] = {"1", "3", "Alarm", "0", "", "1", "Zoom", "1"};
    Arm(kCancel);
    CHECK(ui->ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 8, const_cast<char**>(request)) == 0);
    Disarm();
    CHECK(!g_driver.seen);

    ui->ZoUI_SetCallBack(OnReply);
    // The host's own copy of the name: the callback must get the module's constant instead.
    char name[] = "UI_DLG_VAZARID";
    Arm(kOk);
    int rc = ui->ZoUI_Dialog(name, nullptr, 8, const_cast<char**>(request));
    CHECK(Disarm());
    CHECK(rc == 1);
    CHECK(g_reply.calls == 1);
    CHECK(g_reply.name != name && rt::Equal(g_reply.name, "UI_DLG_VAZARID"));
    const char* expected[] = {"VAZARID_STATUS_SAVE", "1", "2", "Alarm", "0", "Zoom", "1", "END_QUERY"};
    CHECK(g_reply.count == 8);
    for (int i = 0; i < 8 && i < g_reply.count; ++i) {
        if (!rt::Equal(g_reply.entries[i], expected[i])) {
            rt::Out("  reply string ");
            rt::OutInt(i);
            rt::Out(" is \"");
            rt::Out(g_reply.entries[i]);
            rt::Out("\"\n");
            CHECK(!"reply string as expected");
        }
    }

    // Cancel runs the dialog (1) without calling back; a wrong name is refused (0).
    Arm(kCancel);
    rc = ui->ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 0, const_cast<char**>(request));
    CHECK(Disarm());
    CHECK(rc == 1);
    CHECK(g_reply.calls == 1);
    CHECK(ui->ZoUI_Dialog("UI_DLG_VAZARI", nullptr, 8, const_cast<char**>(request)) == 0);
    delete ui;
}

// --- device settings store and sheet -----------------------------------------------------------

// Gives the host's test access to the protected members, as a host's derived class has it.
class HostStore : public ZoJoystickSetting {
public:
    void ReadAll() { ZoUI_Joystick_ReadData_All(); }
    void SaveAll() { ZoUI_Joystick_SaveData_All(); }
};

bool RecordIs(const _JoystickSetting& r, int monopoly, int select, int out, int zokb, unsigned idle) {
    return r.bMonopoly == monopoly && r.Select == select && r.VideoOut == out && r.WithZOKB == zokb &&
           r.IdleTime == idle;
}

const char kDevices[] =
    "[ZoJoystick1]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\nIdleTime=120\r\n"
    "[ZoJoystick2]\r\nbMonopoly=0\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\nIdleTime=300\r\n"
    "[ZoJoystick3]\r\nbMonopoly=2\r\nSelect=2\r\nWithZOKB=1\r\nVideoOut=1\r\nIdleTime=300\r\n";

void TestStore() {
    rt::Out("device settings store\n");
    WriteIni(kDevices);
    const int present[] = {1, 2, 5};
    SetPresent(present, 3);

    alignas(8) char storage[sizeof(ZoJoystickSetting)];
    void* self = Construct(ZO_CONSTRUCTOR(ZoJoystickSetting), storage);
    CHECK(self == storage);
    ZoJoystickSetting* built = static_cast<ZoJoystickSetting*>(self);
    CHECK(RecordIs(*built->m_pSetting[0], 1, 3, 4, 0, 120));
    // The exported destructor is the real one: it frees the records and clears the pointers.
    built->~ZoJoystickSetting();
    for (int i = 0; i < 8; ++i) CHECK(built->m_pSetting[i] == nullptr);

    HostStore* store = new HostStore;
    struct Expected {
        int present, monopoly, select, out, zokb;
        unsigned idle;
    } const table[8] = {
        {1, 1, 3, 4, 0, 120}, {1, 0, 1, 0, 1, 60}, {0, 2, 2, 1, 1, 60}, {0, 0, 1, 0, 1, 60},
        {1, 0, 1, 0, 1, 60},  {0, 0, 1, 0, 1, 60}, {0, 0, 1, 0, 1, 60}, {0, 0, 1, 0, 1, 60},
    };
    for (int i = 0; i < 8; ++i) {
        const Expected& e = table[i];
        CHECK(store->m_pSetting[i] != nullptr);
        CHECK(store->m_bPresent[i] == e.present);
        CHECK(RecordIs(*store->m_pSetting[i], e.monopoly, e.select, e.out, e.zokb, e.idle));
        _JoystickSetting mine = {7, 7, 7, 7, 7};
        int flag = 7;
        CHECK(store->ZoUI_Joystick_ReadData(i, &mine, &flag) == 1);
        CHECK(flag == e.present);
        CHECK(RecordIs(mine, e.monopoly, e.select, e.out, e.zokb, e.idle));
    }
    int flag = 7;
    CHECK(store->ZoUI_Joystick_ReadData(0, nullptr, &flag) == 0);
    CHECK(flag == 7);

    // Assignment copies the records into the target's own records and returns the target.
    ZoJoystickSetting* copy = new ZoJoystickSetting;
    CHECK(&(*copy = *store) == copy);
    CHECK(copy->m_pSetting[0] != store->m_pSetting[0]);
    CHECK(RecordIs(*copy->m_pSetting[0], 1, 3, 4, 0, 120));
    copy->m_pSetting[0]->VideoOut = 2;
    CHECK(store->m_pSetting[0]->VideoOut == 4);
    delete copy;

    // The protected members: saving writes the present devices only, in file key order.
    store->m_pSetting[0]->VideoOut = 6;
    store->m_pSetting[2]->Select = 4;  // device 3 is absent: its section stays as it is
    store->SaveAll();
    CHECK(SectionIs("ZoJoystick1", "bMonopoly=1;Select=3;WithZOKB=0;VideoOut=6;IdleTime=120;"));
    CHECK(SectionIs("ZoJoystick3", "bMonopoly=2;Select=2;WithZOKB=1;VideoOut=1;IdleTime=300;"));
    CHECK(SectionIs("ZoJoystick5", "bMonopoly=0;Select=1;WithZOKB=1;VideoOut=0;IdleTime=60;"));
    // Reading corrects what saving wrote as it stood: a TV quad has five outputs.
    WritePrivateProfileStringA("ZoJoystick1", "IdleTime", "10", kIni);
    store->ReadAll();
    CHECK(RecordIs(*store->m_pSetting[0], 1, 3, 0, 0, 30));
    CHECK(RecordIs(*store->m_pSetting[2], 2, 2, 1, 1, 60));
    delete store;
}

void TestSheet() {
    rt::Out("device sheet\n");
    WriteIni(kDevices);
    const int present[] = {1, 2, 5};
    SetPresent(present, 3);
    ZoJoystickSetting* store = new ZoJoystickSetting;

    Arm(kCancel);
    CHECK(store->ZoUI_Joystick_DoModal(nullptr) != 1);
    CHECK(Disarm());
    CHECK(SectionIs("ZoJoystick2", "bMonopoly=0;Select=3;WithZOKB=0;VideoOut=4;IdleTime=300;"));

    // OK without changes writes the present devices' records, normalised, and nothing else.
    Arm(kOk);
    CHECK(store->ZoUI_Joystick_DoModal(nullptr) == 1);
    CHECK(Disarm());
    CHECK(SectionIs("ZoJoystick1", "bMonopoly=1;Select=3;WithZOKB=0;VideoOut=4;IdleTime=120;"));
    CHECK(SectionIs("ZoJoystick2", "bMonopoly=0;Select=1;WithZOKB=1;VideoOut=0;IdleTime=60;"));
    CHECK(SectionIs("ZoJoystick3", "bMonopoly=2;Select=2;WithZOKB=1;VideoOut=1;IdleTime=300;"));
    CHECK(SectionIs("ZoJoystick5", "bMonopoly=0;Select=1;WithZOKB=1;VideoOut=0;IdleTime=60;"));
    CHECK(SectionIs("ZoJoystick4", ""));
    CHECK(RecordIs(*store->m_pSetting[1], 0, 1, 0, 1, 60));
    delete store;
}

// --- function-key table ------------------------------------------------------------------------

class HostKeyboard : public ZoKeyboardData {
public:
    void Read() { ZoUI_Keyboard_ReadData(); }
};

const _FunctionKeySet* SetAt(const ZoKeyboardData& k, int s) {
    return static_cast<const _FunctionKeySet*>(k.m_FunctionKeySets.m_pData[s]);
}

void TestKeyboard() {
    rt::Out("function-key table\n");
    WriteIni(
        "[ZoFunctionKey]\r\nZO_F1=3,4,5\r\nZO_F2=7\r\nZO_F8=-1,,9,11\r\n"
        "[ZoFunctionKey3]\r\nZO_F1=9,8,7\r\n"
        "[ZoFunctionKey8]\r\nZO_F8=1,2,3\r\n");

    alignas(8) char storage[sizeof(ZoKeyboardData)];
    void* self = Construct(ZO_CONSTRUCTOR(ZoKeyboardData), storage);
    CHECK(self == storage);
    ZoKeyboardData* table = static_cast<ZoKeyboardData*>(self);
    CHECK(table->m_FunctionKeySets.m_nSize == 8);
    CHECK(table->m_FunctionKeySets.m_nMaxSize == 9 && table->m_FunctionKeySets.m_nGrowBy == 0);
    table->~ZoKeyboardData();
    CHECK(table->m_FunctionKeySets.m_nSize == 0 && table->m_FunctionKeySets.m_pData == nullptr);

    HostKeyboard* keys = new HostKeyboard;
    const HostPtrArray& sets = keys->m_FunctionKeySets;
    CHECK(sets.m_nSize == 8);
    CHECK(sets.m_pData != nullptr);
    if (sets.m_nSize == 8 && sets.m_pData) {
        struct Cell {
            int set, key, v1, v2, v3;
        } const table[] = {
            {1, 1, 3, 4, 5}, {1, 2, 7, 0, 0}, {1, 3, 0, 0, 0}, {1, 8, -1, 0, 9}, {2, 1, 3, 4, 5},
            {3, 1, 9, 8, 7}, {3, 2, 7, 0, 0}, {8, 8, 1, 2, 3}, {7, 8, -1, 0, 9},
        };
        for (const Cell& c : table) {
            const _FunctionKeySet* set = SetAt(*keys, c.set - 1);
            CHECK(set != nullptr);
            if (!set) continue;
            bool ok = set->Value1[c.key - 1] == c.v1 && set->Value2[c.key - 1] == c.v2 &&
                      set->Value3[c.key - 1] == c.v3;
            if (!ok) {
                rt::Out("  set ");
                rt::OutInt(c.set);
                rt::Out(" key ");
                rt::OutInt(c.key);
                rt::Out(" differs\n");
            }
            CHECK(ok);
        }
    }
    // The protected reader is exported too: called again by a derived class, it reads the file
    // anew into the same eight blocks.
    WritePrivateProfileStringA("ZoFunctionKey", "ZO_F1", "6,5,4", kIni);
    FlushIni();
    keys->Read();
    CHECK(sets.m_nSize == 8);
    CHECK(SetAt(*keys, 0)->Value1[0] == 6 && SetAt(*keys, 1)->Value3[0] == 4);
    delete keys;
}

}  // namespace

extern "C" void __stdcall HostMain() {
    TestHotKeyBridge();
    TestStore();
    TestSheet();
    TestKeyboard();
    RemoveIni();
    ClearPorts();
    rt::Out(rt::Failures() ? "msvc host: FAILED\n" : "msvc host: all exports work\n");
    ExitProcess(static_cast<UINT>(rt::Failures()));
}
