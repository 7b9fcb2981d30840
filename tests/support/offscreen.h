// Running as the real program runs, but without a display, on a screen of an office's size.
#pragma once

namespace quorvane {

// To be called before the application is made.
void UseOffscreenPlatform();

}  // namespace quorvane
