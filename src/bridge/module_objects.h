// The module-wide objects that every ZoVazaRidUI object shares. They live from load to unload.
#pragma once
#include "ZOVazaRid_UI.h"
#include "base/text.h"
#include "bridge/vazarid_module.h"
#include "hotkey/hot_key_rules.h"

namespace bridge {

extern VazaRidCallback* ReplyCallback;
extern int CallbackSet;
extern base::Text ViewerPath;  // built at the first start of the viewer
extern VazaRidModule TheModule;
extern hotkey::HotKeyList HotKeys;  // the last request, as the user left it
extern bool HotKeyDialogOpen;

}  // namespace bridge
