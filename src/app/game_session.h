#pragma once

namespace tornel::app {

// Opens the game on the real platform and runs it until the player leaves, then ends the process
// at once. Returns the exit code only when the game cannot start.
int runGame(int scale);

}  // namespace tornel::app
