// A growable array that works without exceptions. Each growth says whether memory was enough,
// and a failed growth leaves the array as it was. It holds plain values only: they move with
// their block, so no element is ever constructed or destroyed on its own.
#pragma once
#include <stdlib.h>
#include <string.h>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace base {

// The new capacity for `need` elements of `size` bytes when `capacity` is too small. It is twice
// the capacity (at least `minimum`) if that is more than `need` and fits in the address space,
// else exactly `need`. It is 0 when `need` elements do not fit in the address space at all.
inline std::size_t GrownCapacity(std::size_t capacity, std::size_t need, std::size_t size,
                                 std::size_t minimum) {
    const std::size_t limit = static_cast<std::size_t>(-1) / size;
    if (need > limit) return 0;
    std::size_t grown = capacity <= limit / 2 ? capacity * 2 : limit;
    if (grown < minimum) grown = minimum;
    return grown > need ? grown : need;
}

namespace detail {
// The byte work of every Array. It is out of line so that the DLL holds it once, not once per
// element type. The block has room for `m_nCapacity` elements of `size` bytes and `m_nSize` of
// them are in use. A failed realloc keeps the old block, so a failed growth loses nothing.
class Block {
public:
    Block() = default;
    ~Block() { ::free(m_pData); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    std::size_t size() const { return m_nSize; }
    std::size_t capacity() const { return m_nCapacity; }
    bool empty() const { return m_nSize == 0; }
    void Shrink(std::size_t size) {
        if (size < m_nSize) m_nSize = size;
    }
    void Clear();
    void Swap(Block& other) noexcept;

    // The typed Array calls these with its element size.
    const void* bytes() const { return m_pData; }
    // Room for `count` elements in all, without growing again.
    bool Reserve(std::size_t count, std::size_t size);
    // Room for `count` more elements, growing by doubling. The first block holds at least
    // `minimum` elements.
    bool RoomFor(std::size_t count, std::size_t size, std::size_t minimum);
    // `count` more elements, not yet written; null when memory ran out.
    void* Extend(std::size_t count, std::size_t size);
    // Appends copies of `count` values, which may be this block's own.
    bool Append(const void* values, std::size_t count, std::size_t size);
    // One more element, not yet written; null when memory ran out.
    void* PushSlot(std::size_t size);

protected:
    void* m_pData = nullptr;
    std::size_t m_nSize = 0;
    std::size_t m_nCapacity = 0;
};
}  // namespace detail

template <class T>
class Array : public detail::Block {
    static_assert(std::is_trivially_copyable<T>::value, "Array holds plain values only");

public:
    Array() = default;
    Array(Array&& other) noexcept { Swap(other); }
    [[gnu::always_inline]] Array& operator=(Array&& other) noexcept {
        if (this != &other) {
            Clear();
            Swap(other);
        }
        return *this;
    }

    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + m_nSize; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_nSize; }
    T* data() { return static_cast<T*>(m_pData); }
    const T* data() const { return static_cast<const T*>(m_pData); }

    [[gnu::always_inline]] bool Reserve(std::size_t count) { return Block::Reserve(count, sizeof(T)); }
    // Room for `count` elements more than there are.
    [[gnu::always_inline]] bool ReserveMore(std::size_t count) {
        return count <= static_cast<std::size_t>(-1) - m_nSize && Reserve(m_nSize + count);
    }

    [[gnu::always_inline]] bool Push(T value) {
        T* at = static_cast<T*>(PushSlot(sizeof(T)));
        if (at == nullptr) return false;
        *at = value;
        return true;
    }

    // Appends copies of `count` values, growing by doubling. The values may be this array's own.
    [[gnu::always_inline]] bool Append(const T* values, std::size_t count) {
        return Block::Append(values, count, sizeof(T));
    }

    // `count` more elements, not yet written, growing by doubling; null when memory ran out.
    // Shrink takes back what was not used.
    [[gnu::always_inline]] T* Extend(std::size_t count) {
        return static_cast<T*>(Block::Extend(count, sizeof(T)));
    }

    [[gnu::always_inline]] void Swap(Array& other) noexcept { Block::Swap(other); }
};

}  // namespace base
