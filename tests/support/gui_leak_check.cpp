// The GoogleTest side of the object counts; the counts themselves need no test framework, so
// that the soak program can count too.
#include <gtest/gtest.h>

#include "support/gui_objects.h"

namespace zt {

void ExpectNoGuiObjectsLeak(const std::function<void()>& once, int times) {
    once();
    const DWORD gdi = GdiObjectsInUse();
    const DWORD user = UserObjectsInUse();
    for (int i = 0; i < times; ++i) once();
    EXPECT_LE(GdiObjectsInUse(), gdi + 2) << "GDI objects after " << times << " more runs";
    EXPECT_LE(UserObjectsInUse(), user + 2) << "USER objects after " << times << " more runs";
}

}  // namespace zt
