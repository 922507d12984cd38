// ZoVazaRidUI: how the host opens the hot-key dialog. Every object of the class works on the same
// module-wide request and callback.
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

// Compares the name and its terminator byte by byte. Case counts, and a longer or shorter name
// does not match.
bool IsHotKeyDialogName(const char* name) { return ::strncmp(name, kDialogName, sizeof kDialogName) == 0; }

void RegisterListClass() {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&icc);
}

// Loads the request, runs the dialog and hands a confirmed reply to the host. Returns 0 when the
// request is refused, and 1 when the dialog ran, whatever the user chose.
int RunRequest(const char* const* args) {
    using namespace bridge;
    // The module has one dialog, so a call from inside its own modal loop is refused.
    if (HotKeyDialogOpen) return 0;
    RegisterListClass();
    // A null request shows the last one again. A request that does not fit in memory is refused,
    // and the last one stays as it was.
    if (args != nullptr && !hotkey::ParseRequest(args, HotKeys)) return 0;

    hotkey::Reply reply;
    HotKeyDialogOpen = true;
    const hotkey::Outcome outcome = hotkey::RunDialog(HotKeys, ViewerPath, reply);
    HotKeyDialogOpen = false;
    // Only an OK in this call makes a reply. The host gets all of it or nothing.
    if (outcome != hotkey::Outcome::kConfirmed || ReplyCallback == nullptr) return 1;
    // The dialog reserved room for this line, so it fails only if that reservation did.
    if (!reply.Add("END_QUERY")) return 1;
    // The strings and their pointers belong to this call. A host that opens the dialog again from
    // inside its callback cannot free them under us.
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
