#pragma once

#include <string_view>

namespace tornel::sdl {

// Drivers that draw nowhere a player can see.
bool unseenVideoDriver(std::string_view driver);

// Whether a video start is worth another try: a display is there, yet the start failed or landed
// on an unseen driver that nobody asked for. A bare X server that resets as its last client
// leaves drops a connection it has just accepted; the next try meets the server up again.
bool videoStartWorthRetry(bool displaySet, std::string_view askedDriver, bool started,
                          std::string_view driver);

// Starts SDL's video and events, trying again a few times (under a second in all) where that is
// worth it. Throws when the video system cannot start at all.
void startVideo();

}  // namespace tornel::sdl
