// A growable array without exceptions: growing reports whether memory sufficed, and a failed
// growth leaves the array as it was.
#pragma once
#include <stdlib.h>

#include <string.h>

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace base {

template <class T>
class Array {
public:
    Array() = default;
    ~Array() { Clear(); }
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
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) return false;
        if constexpr (kTrivial) {
            // Plain values move with their block, in place where the heap can.
            T* data = static_cast<T*>(::realloc(m_pData, count * sizeof(T)));
            if (data == nullptr) return false;
            m_pData = data;
            m_nCapacity = count;
            return true;
        }
        T* data = static_cast<T*>(::malloc(count * sizeof(T)));
        if (data == nullptr) return false;
        for (std::size_t i = 0; i < m_nSize; ++i) {
            ::new (data + i) T(std::move(m_pData[i]));
            m_pData[i].~T();
        }
        ::free(m_pData);
        m_pData = data;
        m_nCapacity = count;
        return true;
    }

    bool Push(T&& value) {
        if (!Grow()) return false;
        ::new (m_pData + m_nSize) T(std::move(value));
        ++m_nSize;
        return true;
    }
    bool Push(const T& value) {
        if (!Grow()) return false;
        ::new (m_pData + m_nSize) T(value);
        ++m_nSize;
        return true;
    }

    // Appends copies of `count` values, growing by doubling.
    bool Append(const T* values, std::size_t count) {
        if (!RoomFor(count)) return false;
        T* at = m_pData + m_nSize;
        if constexpr (kTrivial) {
            if (count) ::memcpy(at, values, count * sizeof(T));
        } else {
            for (std::size_t i = 0; i < count; ++i) ::new (at + i) T(values[i]);
        }
        m_nSize += count;
        return true;
    }

    // Plain values only: `count` more elements, not yet written, growing by doubling; null when
    // memory ran out. Shrink takes back what was not used.
    T* Extend(std::size_t count) {
        static_assert(kTrivial, "only plain values may be left unwritten");
        if (!RoomFor(count)) return nullptr;
        T* at = m_pData + m_nSize;
        m_nSize += count;
        return at;
    }
    void Shrink(std::size_t size) {
        static_assert(kTrivial, "only plain values are dropped without destruction");
        if (size < m_nSize) m_nSize = size;
    }

    // Destroys the elements and gives the storage back.
    void Clear() {
        for (std::size_t i = 0; i < m_nSize; ++i) m_pData[i].~T();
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
    static constexpr bool kTrivial = std::is_trivially_copyable<T>::value;

    bool RoomFor(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) - m_nSize) return false;
        const std::size_t need = m_nSize + count;
        if (need <= m_nCapacity) return true;
        const std::size_t doubled = m_nCapacity * 2;
        return (doubled > need && Reserve(doubled)) || Reserve(need);
    }

    bool Grow() {
        if (m_nSize < m_nCapacity) return true;
        return Reserve(m_nCapacity < 8 ? 8 : m_nCapacity * 2);
    }

    T* m_pData = nullptr;
    std::size_t m_nSize = 0;
    std::size_t m_nCapacity = 0;
};

}  // namespace base
