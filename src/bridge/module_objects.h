// The module-wide objects shared by every ZoVazaRidUI instance. They live from load to unload.
#pragma once
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "bridge/vazarid_module.h"
#include "hotkey/hot_key_dialog.h"

namespace bridge {

extern VazaRidCallback* ReplyCallback;
extern int CallbackSet;
extern std::vector<std::string> ReplyArray;
extern std::string ViewerPath;
extern VazaRidModule TheModule;
extern hotkey::HotKeyDialog HotKeyDlg;

}  // namespace bridge
