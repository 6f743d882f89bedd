// The start-up's splash over the page's window.
#pragma once

namespace rumona::web {

// Draws the logo and shows it for the splash's time; the window is built behind it.
void showSplash();

}  // namespace rumona::web
