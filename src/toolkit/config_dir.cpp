#include "toolkit/config_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace tornel::toolkit {
namespace {

constexpr const char* kFolderName = "tornelslots";

const char* nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && *value != '\0') ? value : nullptr;
}

// $HOME, or the home folder of the account when HOME is not set (as under some service managers).
std::filesystem::path homeFolder() {
    if (const char* home = nonEmptyEnv("HOME")) return home;
    if (const passwd* account = ::getpwuid(::getuid());
        account != nullptr && account->pw_dir != nullptr && *account->pw_dir != '\0') {
        return account->pw_dir;
    }
    return "/";
}

}  // namespace

std::filesystem::path configFolder() {
    if (const char* dir = nonEmptyEnv("TORNELSLOTS_CONFIG_DIR")) return dir;
    // The XDG rules say a relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (const char* xdg = nonEmptyEnv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / kFolderName;
    }
    return homeFolder() / ".config" / kFolderName;
}

}  // namespace tornel::toolkit
