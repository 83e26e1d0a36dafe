#pragma once

namespace tornel::app {

// Opens the game on the real platform and runs it until the player leaves. Returns the exit code.
int runGame(int scale);

}  // namespace tornel::app
