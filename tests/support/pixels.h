// Pixels read back from bitmaps, from drawing into a bitmap of our own, and from the screen.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace zt {

// A read-back image, top row first.
struct Pixels {
    int width = 0, height = 0;
    std::vector<COLORREF> colours;
    COLORREF at(int x, int y) const { return colours[static_cast<size_t>(y * width + x)]; }
};

// The bitmap's pixels as 32-bit colours; empty when it cannot be read.
Pixels BitmapPixels(HBITMAP bitmap);
// What `draw` paints into a width x height bitmap filled with `background` beforehand.
Pixels DrawnPixels(int width, int height, COLORREF background, const std::function<void(HDC)>& draw);
// Fails the test for every pixel other than `want` gives (the first few named); returns how many.
int ExpectPixels(const Pixels& got, const std::function<COLORREF(int x, int y)>& want, int named = 5);

// How many screen pixels of the window have exactly this colour.
int ScreenPixelsOf(HWND hwnd, COLORREF colour);
COLORREF ScreenPixel(POINT screen);

// With ZO_SCREENSHOTS naming a folder (as Windows sees it), saves the screen area of `hwnd` there
// as `name`, for a look at it; does nothing otherwise.
void SaveScreenshot(HWND hwnd, const std::string& name);

}  // namespace zt
