// keys: the function-key table.
#include <cstdio>
#include <string>

#include "host.h"
#include "module.h"

namespace host {

int RunKeys(const Options& o) {
    if (!o.args.empty()) return BadCommandLine("keys takes no arguments: ", o.args[0]);
    Module m;
    if (!m.Load(o.dll)) return kNoModule;
    const Module::Lifetime life = m.LifetimeOf("ZoKeyboardData");
    if (!m.Complete()) return kNoModule;

    alignas(8) unsigned char memory[sizeof(ZoKeyboardData)];
    auto* keys = static_cast<ZoKeyboardData*>(life.ctor(memory));
    const ZoPtrArray& sets = keys->m_FunctionKeySets;
    Out("function-key table: %d sets (Value1,Value2,Value3 per key)\nset ", static_cast<int>(sets.m_nSize));
    for (int k = 1; k <= 8; ++k) Out(" %-13s", ("ZO_F" + std::to_string(k)).c_str());
    Out("\n");
    for (int s = 0; s < sets.m_nSize; ++s) {
        const auto* set = static_cast<const _FunctionKeySet*>(sets.m_pData[s]);
        Out("%3d ", s + 1);
        for (int k = 0; k < 8; ++k) {
            char cell[40];
            std::snprintf(cell, sizeof cell, "%d,%d,%d", set->Value1[k], set->Value2[k], set->Value3[k]);
            Out(" %-13s", cell);
        }
        Out("\n");
    }
    std::fflush(stdout);
    life.dtor(keys);
    return kDone;
}

}  // namespace host
