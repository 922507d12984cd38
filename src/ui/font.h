// Owns a font object; deletes it when replaced or destroyed.
#pragma once
#include <windows.h>

namespace ui {

class Font {
public:
    Font() = default;
    ~Font() { Reset(); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    void Reset(HFONT font = nullptr) {
        if (font_) ::DeleteObject(font_);
        font_ = font;
    }
    HFONT get() const { return font_; }
    explicit operator bool() const { return font_ != nullptr; }

private:
    HFONT font_ = nullptr;
};

}  // namespace ui
