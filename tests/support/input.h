// Real mouse and keyboard input through SendInput, which the virtual display delivers like a
// user's hand: unlike posted messages, it honours disabled windows, capture and hit testing.
#pragma once
#include <windows.h>

namespace zt {

// Moves the pointer to a screen point and lets the windows see the move.
void MoveMouse(POINT screen);
// Left button down or up at the pointer's current position.
void LeftDown();
void LeftUp();
// Move, press and release at a screen point.
void LeftClickAt(POINT screen);
// Centre of a window, or a point given in its client coordinates, in screen coordinates.
POINT CentreOf(HWND hwnd);
POINT ClientToScreenPoint(HWND hwnd, int x, int y);
// Presses and releases one virtual key.
void PressKey(WORD vk);

}  // namespace zt
