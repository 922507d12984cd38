#include "base/array.h"

namespace base {
namespace detail {
namespace {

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

}  // namespace

void Block::Clear() {
    ::free(m_pData);
    m_pData = nullptr;
    m_nSize = m_nCapacity = 0;
}

void Block::Swap(Block& other) noexcept {
    std::swap(m_pData, other.m_pData);
    std::swap(m_nSize, other.m_nSize);
    std::swap(m_nCapacity, other.m_nCapacity);
}

bool Block::Reserve(std::size_t count, std::size_t size) {
    return count <= m_nCapacity || ResizeBlock(m_pData, m_nCapacity, count, size);
}

bool Block::RoomFor(std::size_t count, std::size_t size, std::size_t minimum) {
    if (count > static_cast<std::size_t>(-1) - m_nSize) return false;
    const std::size_t need = m_nSize + count;
    if (need <= m_nCapacity) return true;
    // When the doubled block cannot be had, the exact size may still fit.
    const std::size_t grown = GrownCapacity(m_nCapacity, need, size, minimum);
    return grown != 0 &&
           (ResizeBlock(m_pData, m_nCapacity, grown, size) || ResizeBlock(m_pData, m_nCapacity, need, size));
}

void* Block::Extend(std::size_t count, std::size_t size) {
    if (!RoomFor(count, size, 0)) return nullptr;
    void* at = static_cast<char*>(m_pData) + m_nSize * size;
    m_nSize += count;
    return at;
}

void* Block::PushSlot(std::size_t size) {
    if (!RoomFor(1, size, 8)) return nullptr;
    return static_cast<char*>(m_pData) + m_nSize++ * size;
}

bool Block::Append(const void* values, std::size_t count, std::size_t size) {
    if (count == 0) return true;
    const char* from = static_cast<const char*>(values);
    const char* data = static_cast<const char*>(m_pData);
    const bool own = from >= data && from < data + m_nSize * size;
    const std::size_t offset = own ? static_cast<std::size_t>(from - data) : 0;
    void* at = Extend(count, size);
    if (at == nullptr) return false;
    if (own) from = static_cast<const char*>(m_pData) + offset;
    ::memmove(at, from, count * size);
    return true;
}

}  // namespace detail
}  // namespace base
