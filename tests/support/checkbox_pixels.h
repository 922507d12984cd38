// What the two images of the check-box bitmap hold, pixel by pixel.
#pragma once
#include <windows.h>

namespace zt {

// Colour at (x, y) of image `image` (0 clear, 1 ticked); red is the transparent colour.
inline COLORREF ExpectedCheckBoxPixel(int image, int x, int y) {
    const COLORREF red = RGB(255, 0, 0), grey = RGB(128, 128, 128), white = RGB(255, 255, 255),
                   blue = RGB(0, 0, 255);
    static const int tick_top[8] = {8, 9, 10, 9, 8, 7, 6, 5};  // for x = 4 .. 11
    if (x < 2 || x > 13 || y < 2 || y > 13) return red;
    if (x == 2 || x == 13 || y == 2 || y == 13) return grey;
    if (image == 1 && x >= 4 && x <= 11 && (y == tick_top[x - 4] || y == tick_top[x - 4] + 1)) return blue;
    return white;
}

}  // namespace zt
