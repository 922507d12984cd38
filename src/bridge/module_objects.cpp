// All module-wide objects are defined in this one file. Within one file, C++ constructs them in
// the order written and destroys them in reverse, which is the order the module promises.
#include "bridge/module_objects.h"

namespace bridge {

VazaRidCallback* ReplyCallback = nullptr;
int CallbackSet = 0;

base::Text ViewerPath;
VazaRidModule TheModule;
hotkey::HotKeyList HotKeys;
bool HotKeyDialogOpen = false;

}  // namespace bridge
