#pragma once

#include <filesystem>

namespace tornel::toolkit {

// The per-user folder of the settings files: $TORNELSLOTS_CONFIG_DIR when set and not empty, else
// $XDG_CONFIG_HOME/tornelslots when XDG_CONFIG_HOME is set and absolute, else
// $HOME/.config/tornelslots. The folder may not exist yet.
std::filesystem::path configFolder();

}  // namespace tornel::toolkit
