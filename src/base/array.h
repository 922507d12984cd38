// A growable array of plain values without exceptions: growing reports whether memory sufficed,
// and a failed growth leaves the array as it was. Plain values only, so that the elements move
// with their block and nothing is constructed or destroyed one by one.
#pragma once
#include <stdlib.h>
#include <string.h>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace base {

// The capacity that makes room for `need` elements of `size` bytes when `capacity` is too small:
// twice the capacity (at least `minimum`) where that is more and fits, else exactly `need`; 0
// when `need` elements would not fit in the address space.
inline std::size_t GrownCapacity(std::size_t capacity, std::size_t need, std::size_t size,
                                 std::size_t minimum) {
    const std::size_t limit = static_cast<std::size_t>(-1) / size;
    if (need > limit) return 0;
    std::size_t grown = capacity <= limit / 2 ? capacity * 2 : limit;
    if (grown < minimum) grown = minimum;
    return grown > need ? grown : need;
}

namespace detail {
// The byte-level work of every Array, out of line so that it is there once: `data` becomes a
// block of `count` elements of `size` bytes (realloc keeps the old block when it fails), or of
// GrownCapacity's count for `need`, falling back to exactly `need`.
bool ResizeBlock(void*& data, std::size_t& capacity, std::size_t count, std::size_t size);
bool GrowBlock(void*& data, std::size_t& capacity, std::size_t need, std::size_t size, std::size_t minimum);
}  // namespace detail

template <class T>
class Array {
    static_assert(std::is_trivially_copyable<T>::value, "Array holds plain values only");

public:
    Array() = default;
    ~Array() { ::free(m_pData); }
    Array(Array&& other) noexcept { Swap(other); }
    Array& operator=(Array&& other) noexcept {
        if (this != &other) {
            Clear();
            Swap(other);
        }
        return *this;
    }
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;

    std::size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    T& operator[](std::size_t i) { return m_pData[i]; }
    const T& operator[](std::size_t i) const { return m_pData[i]; }
    T* begin() { return m_pData; }
    T* end() { return m_pData + m_nSize; }
    const T* begin() const { return m_pData; }
    const T* end() const { return m_pData + m_nSize; }
    T* data() { return m_pData; }

    // Room for `count` elements in all, without growing again.
    bool Reserve(std::size_t count) {
        if (count <= m_nCapacity) return true;
        void* data = m_pData;
        const bool made = detail::ResizeBlock(data, m_nCapacity, count, sizeof(T));
        m_pData = static_cast<T*>(data);
        return made;
    }
    // Room for `count` elements more than there are.
    bool ReserveMore(std::size_t count) {
        return count <= static_cast<std::size_t>(-1) - m_nSize && Reserve(m_nSize + count);
    }

    bool Push(T value) {
        if (!RoomFor(1, 8)) return false;
        m_pData[m_nSize++] = value;
        return true;
    }

    // Appends copies of `count` values, growing by doubling. The values may be this array's own.
    bool Append(const T* values, std::size_t count) {
        if (count == 0) return true;
        const bool own = values >= m_pData && values < m_pData + m_nSize;
        const std::size_t from = own ? static_cast<std::size_t>(values - m_pData) : 0;
        if (!RoomFor(count)) return false;
        if (own) values = m_pData + from;
        ::memmove(m_pData + m_nSize, values, count * sizeof(T));
        m_nSize += count;
        return true;
    }

    // `count` more elements, not yet written, growing by doubling; null when memory ran out.
    // Shrink takes back what was not used.
    T* Extend(std::size_t count) {
        if (!RoomFor(count)) return nullptr;
        T* at = m_pData + m_nSize;
        m_nSize += count;
        return at;
    }
    void Shrink(std::size_t size) {
        if (size < m_nSize) m_nSize = size;
    }

    // Gives the storage back.
    void Clear() {
        ::free(m_pData);
        m_pData = nullptr;
        m_nSize = m_nCapacity = 0;
    }

    void Swap(Array& other) noexcept {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nSize, other.m_nSize);
        std::swap(m_nCapacity, other.m_nCapacity);
    }

private:
    // Room for `count` more; a first block one at a time holds `minimum`.
    bool RoomFor(std::size_t count, std::size_t minimum = 0) {
        if (count > static_cast<std::size_t>(-1) - m_nSize) return false;
        const std::size_t need = m_nSize + count;
        if (need <= m_nCapacity) return true;
        void* data = m_pData;
        const bool made = detail::GrowBlock(data, m_nCapacity, need, sizeof(T), minimum);
        m_pData = static_cast<T*>(data);
        return made;
    }

    T* m_pData = nullptr;
    std::size_t m_nSize = 0;
    std::size_t m_nCapacity = 0;
};

}  // namespace base
