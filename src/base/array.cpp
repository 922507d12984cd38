/*
 * Resizes the raw block behind every Array, writing the new pointer and capacity back only once
 * realloc has succeeded.
 */
#include "base/array.h"

namespace base {
namespace detail {

bool ResizeBlock(void*& data, std::size_t& capacity, std::size_t count, std::size_t size) {
    // The division keeps count * size from wrapping to a small block that later writes would
    // overrun.
    if (count > static_cast<std::size_t>(-1) / size) return false;
    void* resized = ::realloc(data, count * size);
    if (resized == nullptr) return false;
    data = resized;
    capacity = count;
    return true;
}

bool GrowBlock(void*& data, std::size_t& capacity, std::size_t need, std::size_t size, std::size_t minimum) {
    const std::size_t grown = GrownCapacity(capacity, need, size, minimum);
    return grown != 0 && (ResizeBlock(data, capacity, grown, size) || ResizeBlock(data, capacity, need, size));
}

}  // namespace detail
}  // namespace base
