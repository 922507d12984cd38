// ZoVazaRidUI: the host's way to the hot-key dialog. Every instance works on the module-wide
// request and callback.
#include <windows.h>
#include <commctrl.h>
#include <string.h>

#include "ZOVazaRid_UI.h"
#include "base/array.h"
#include "base/string_list.h"
#include "bridge/module_objects.h"
#include "hotkey/hot_key_dialog.h"

namespace {

const char kDialogName[] = "UI_DLG_VAZARID";

// Byte by byte over the name and its terminator: case counts, prefixes and suffixes fail.
bool IsHotKeyDialogName(const char* name) { return ::strncmp(name, kDialogName, sizeof kDialogName) == 0; }

void RegisterListClass() {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&icc);
}

// Loads the request, runs the dialog and hands a confirmed reply to the host: 0 when refused,
// 1 when the dialog ran, whatever the user chose.
int RunRequest(const char* const* args) {
    using namespace bridge;
    // One dialog serves the module: a call from inside its own modal loop is refused.
    if (HotKeyDialogOpen) return 0;
    RegisterListClass();
    // A null request shows the last one again; a request that does not fit in memory is refused
    // and leaves the last one as it was.
    if (args != nullptr && !hotkey::ParseRequest(args, HotKeys)) return 0;

    hotkey::Reply reply;
    HotKeyDialogOpen = true;
    const hotkey::Outcome outcome = hotkey::RunDialog(HotKeys, ViewerPath, reply);
    HotKeyDialogOpen = false;
    // Only this call's OK made a reply; the host gets all of it or nothing.
    if (outcome != hotkey::Outcome::kConfirmed || ReplyCallback == nullptr) return 1;
    // In the room the dialog reserved for it.
    if (!reply.Add("END_QUERY")) return 1;
    // The strings and their pointers are this call's own: a host that opens the dialog again
    // from inside its callback cannot pull them away.
    ReplyCallback(kDialogName, static_cast<int>(reply.size()), reply.entries());
    return 1;
}

}  // namespace

ZoVazaRidUI::ZoVazaRidUI() {}
ZoVazaRidUI::~ZoVazaRidUI() {}
ZoVazaRidUI& ZoVazaRidUI::operator=(const ZoVazaRidUI&) { return *this; }

void ZoVazaRidUI::ZoUI_SetCallBack(VazaRidCallback* callback) {
    bridge::ReplyCallback = callback;
    bridge::CallbackSet = 1;
}

bool ZoVazaRidUI::ZoUI_IsDialog(const char*) { return true; }

int ZoVazaRidUI::ZoUI_Dialog(const char* name, HWND, int, char** args) {
    if (bridge::CallbackSet == 0) return 0;
    if (name == nullptr || !IsHotKeyDialogName(name)) return 0;
    return RunRequest(args);
}

void ZoVazaRidUI::ZoUI_Answer(const char*, int, char**) {}
