// Real mouse and keyboard input through SendInput, which the virtual display delivers like a
// user's hand: unlike posted messages, it honours disabled windows, capture and hit testing.
#pragma once
#include <windows.h>

namespace zt {

// Moves the pointer to a screen point and lets the windows see the move.
void MoveMouse(POINT screen);
// Moves there in two steps, so that the window under the pointer also sees a move that starts
// inside it.
void MoveOnto(POINT screen);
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
// Queues the press and release of one key without pumping, so that a modal loop running when
// the caller returns reads it as a user's key (its dialog keys: Escape, Enter, Tab).
void QueueKey(WORD vk);

}  // namespace zt
