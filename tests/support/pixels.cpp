#include "support/pixels.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/driver.h"

namespace zt {
namespace {

BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

COLORREF FromDib(DWORD v) { return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF); }
DWORD ToDib(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

}  // namespace

Pixels BitmapPixels(HBITMAP bitmap) {
    Pixels out;
    BITMAP b = {};
    if (!::GetObjectA(bitmap, sizeof b, &b)) return out;
    BITMAPINFO bi = TopDown32(b.bmWidth, b.bmHeight);
    std::vector<DWORD> raw(static_cast<size_t>(b.bmWidth) * b.bmHeight);
    HDC dc = ::GetDC(nullptr);
    int rows = ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(b.bmHeight), raw.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, dc);
    if (rows != b.bmHeight) return out;
    out.width = b.bmWidth;
    out.height = b.bmHeight;
    for (DWORD v : raw) out.colours.push_back(FromDib(v));
    return out;
}

Pixels DrawnPixels(int width, int height, COLORREF background, const std::function<void(HDC)>& draw) {
    Pixels out;
    BITMAPINFO bi = TopDown32(width, height);
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bmp = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bmp) {
        HGDIOBJ old = ::SelectObject(dc, bmp);
        DWORD* px = static_cast<DWORD*>(bits);
        const size_t n = static_cast<size_t>(width) * height;
        for (size_t i = 0; i < n; ++i) px[i] = ToDib(background);
        draw(dc);
        ::GdiFlush();
        out.width = width;
        out.height = height;
        for (size_t i = 0; i < n; ++i) out.colours.push_back(FromDib(px[i]));
        ::SelectObject(dc, old);
        ::DeleteObject(bmp);
    }
    ::DeleteDC(dc);
    return out;
}

int ExpectPixels(const Pixels& got, const std::function<COLORREF(int x, int y)>& want, int named) {
    EXPECT_FALSE(got.colours.empty()) << "no pixels were read";
    int wrong = 0;
    for (int y = 0; y < got.height; ++y) {
        for (int x = 0; x < got.width; ++x) {
            const COLORREF g = got.at(x, y), w = want(x, y);
            if (g != w && ++wrong <= named)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << g << " instead of " << w;
        }
    }
    EXPECT_EQ(wrong, 0);
    return wrong;
}

int ScreenPixelsOf(HWND hwnd, COLORREF colour) {
    RECT r = WindowRect(hwnd);
    HDC dc = ::GetDC(nullptr);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (::GetPixel(dc, x, y) == colour) ++n;
    ::ReleaseDC(nullptr, dc);
    return n;
}

COLORREF ScreenPixel(POINT p) {
    HDC dc = ::GetDC(nullptr);
    COLORREF c = ::GetPixel(dc, p.x, p.y);
    ::ReleaseDC(nullptr, dc);
    return c;
}

void SaveScreenshot(HWND hwnd, const std::string& name) {
    if (const char* dir = std::getenv("ZO_SCREENSHOTS")) SaveWindowBmp(hwnd, std::string(dir) + "\\" + name);
}

}  // namespace zt
