// What a desktop expects of the window, set on freeglut's own connection once the window
// exists: the smallest size that shows the whole page, the class a window manager groups
// and configures it by, the process it belongs to, and its place when no window manager
// places it. Apart from window.cpp so that GLX comes in here without GLEW in front of it.
#pragma once

namespace zephira::console::window {

// Window thread, with the window's GL context current. `position_asked`: a position came
// from freeglut's command line, and the window stays where freeglut put it.
void settle_on_desktop(bool position_asked);

}  // namespace zephira::console::window
