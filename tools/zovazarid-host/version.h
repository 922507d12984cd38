// What --version prints beyond the version numbers: the commit this program was built from, and
// the version text in a module's version resource, which names the module's commit.
#pragma once
#include <string>

namespace host {

// "<commit>" or "<commit>-dirty", from the build (cmake/build_id.cmake).
const char* BuildId();

// The FileVersion text of the version resource of `dll` ("<version>.0 (<commit>)"); empty when the
// file has none.
std::string FileVersionText(const char* dll);

}  // namespace host
