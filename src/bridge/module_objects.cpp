// All module-wide objects are defined in this one file: within it, C++ constructs them in the
// order written and destroys them in reverse, which is the order the module promises.
#include "bridge/module_objects.h"

namespace bridge {

VazaRidCallback* ReplyCallback = nullptr;
int CallbackSet = 0;

std::vector<std::string> ReplyArray;
std::string ViewerPath;
VazaRidModule TheModule;
hotkey::HotKeyDialog HotKeyDlg(ReplyArray, ViewerPath);

}  // namespace bridge
