#include "toolkit/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

#include "toolkit/settings_file.h"

namespace tornel::toolkit {

namespace {
constexpr const char* kLockName = "tornelslots.lock";
}

InstanceLock::InstanceLock(const std::filesystem::path& folder) : path_(folder / kLockName) {
    if (!makeSettingsFolder(folder)) return;
    // Close-on-exec: a browser opened from the game must not keep the lock after the game ends.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            state_ = State::kTaken;
            char text[32] = {};
            const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
            long pid = 0;
            if (n > 0 && std::from_chars(text, text + n, pid).ec == std::errc{} && pid > 0)
                holder_ = pid;
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::kHeld;
    holder_ = static_cast<long>(::getpid());
    // The holder's process id, for the message of a later start.
    const std::string text = std::to_string(holder_) + "\n";
    const bool named = ::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, text.data(), text.size(), 0) ==
                                                       static_cast<ssize_t>(text.size());
    (void)named;  // without the id a later start is refused all the same, only not told by whom
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace tornel::toolkit
