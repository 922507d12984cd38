// Owns an image list of the common controls; destroys it when replaced or destroyed.
#pragma once
#include <windows.h>
#include <commctrl.h>

namespace ui {

class ImageList {
public:
    ImageList() = default;
    ~ImageList() { Reset(); }
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    void Reset(HIMAGELIST list = nullptr) {
        if (list_) ::ImageList_Destroy(list_);
        list_ = list;
    }
    HIMAGELIST get() const { return list_; }
    explicit operator bool() const { return list_ != nullptr; }

private:
    HIMAGELIST list_ = nullptr;
};

}  // namespace ui
