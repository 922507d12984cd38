#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "bridge/module_objects.h"

namespace {

const char kDialogName[] = "UI_DLG_VAZARID";

// Byte by byte over the name and its terminator: case counts, prefixes and suffixes fail.
bool IsHotKeyDialogName(const char* name) {
    return std::strncmp(name, kDialogName, sizeof kDialogName) == 0;
}

void RegisterListClass() {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&icc);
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
    using namespace bridge;
    if (CallbackSet == 0) return 0;
    if (name == nullptr || !IsHotKeyDialogName(name)) return 0;
    // One dialog object serves the module: a call from inside its own modal loop is refused.
    if (HotKeyDlg.IsOpen()) return 0;
    try {
        RegisterListClass();
        HotKeyDlg.LoadQuery(args);
    } catch (...) {
        return 0;
    }
    try {
        if (HotKeyDlg.DoModal(nullptr) != IDOK) return 1;
        ReplyArray.push_back("END_QUERY");
        if (ReplyCallback == nullptr) return 1;
        // The host may open the dialog again from inside its callback, and that OK refills
        // ReplyArray: the strings handed out must stay valid for this whole call.
        std::vector<std::string> reply = ReplyArray;
        const size_t n = reply.size();
        std::unique_ptr<char*[]> block(new (std::nothrow) char*[n]);
        if (!block) return 1;
        for (size_t i = 0; i < n; ++i) block[i] = &reply[i][0];
        ReplyCallback(kDialogName, static_cast<int>(n), block.get());
    } catch (...) {
    }
    return 1;
}

void ZoVazaRidUI::ZoUI_Answer(const char*, int, char**) {}
