/*
 * Converts a point of the window's client area to screen pixels, moves the system cursor there and
 * injects a left press and release with SendInput.
 */
#include "hote/souris.h"

#include <windows.h>

namespace talve::hote::souris {

bool cliquer(void* fenetreNative, int x, int y)
{
    POINT point{x, y};
    if (!ClientToScreen(static_cast<HWND>(fenetreNative), &point))
        return false;
    // These metrics describe the primary monitor, so a point on another monitor is refused.
    if (point.x < 0 || point.y < 0 || point.x >= GetSystemMetrics(SM_CXSCREEN)
        || point.y >= GetSystemMetrics(SM_CYSCREEN))
        return false;
    if (!SetCursorPos(point.x, point.y))
        return false;
    INPUT entrees[2]{};
    entrees[0].type = INPUT_MOUSE;
    entrees[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    entrees[1].type = INPUT_MOUSE;
    entrees[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // Both events go in a single call so that no other input can slip between press and release.
    return SendInput(2, entrees, sizeof(INPUT)) == 2;
}

} // namespace talve::hote::souris
