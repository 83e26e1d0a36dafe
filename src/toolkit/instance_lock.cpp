#include "toolkit/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "toolkit/settings_file.h"

namespace tornel::toolkit {

namespace {
constexpr const char* kLockName = "tornelslots.lock";
// A lock file removed or replaced between our open and our lock is opened again, a few times.
constexpr int kAttempts = 5;

// What stands in the lock file's place, in the player's words.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something that is not a plain file";
}
}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder) : path_(folder / kLockName) {
    take(folder);
}

void InstanceLock::refuse(std::string why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = State::kRefused;
    why_ = std::move(why);
}

void InstanceLock::take(const std::filesystem::path& folder) {
    if (!makeSettingsFolder(folder))
        return refuse("the folder " + folder.string() + " cannot be made (" + std::strerror(errno) +
                      ")");
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Never through a link, never blocking on a pipe; close-on-exec, so that a browser opened
        // from the game does not keep the lock after the game ends.
        constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
        int error = fd_ < 0 ? errno : 0;
        // A lock file the player may only read (a read-only folder or disk) still takes a lock.
        if (fd_ < 0 && (error == EACCES || error == EROFS || error == EPERM)) {
            fd_ = ::open(path_.c_str(), O_RDONLY | kFlags);
            if (fd_ < 0 && errno != ENOENT) error = errno;
        }
        if (fd_ < 0) {
            struct stat there {};
            if (::lstat(path_.c_str(), &there) == 0 && !S_ISREG(there.st_mode))
                return refuse(kindOf(there.st_mode) + " stands where its lock file " +
                              path_.string() + " should be");
            return refuse("its lock file " + path_.string() + " cannot be made (" +
                          std::strerror(error) + ")");
        }
        struct stat opened {};
        if (::fstat(fd_, &opened) != 0)
            return refuse("its lock file " + path_.string() + " cannot be examined (" +
                          std::strerror(errno) + ")");
        if (!S_ISREG(opened.st_mode))
            return refuse(kindOf(opened.st_mode) + " stands where its lock file " + path_.string() +
                          " should be");
        // A second name of another file: writing our process id would overwrite that file.
        if (opened.st_nlink > 1)
            return refuse("a file with another name too (a hard link) stands where its lock file " +
                          path_.string() + " should be");
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error != EWOULDBLOCK)
                return refuse("the folder cannot take a lock on " + path_.string() + " (" +
                              std::strerror(error) + ")");
            state_ = State::kTaken;
            char text[32] = {};
            const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
            long pid = 0;
            if (n > 0 && std::from_chars(text, text + n, pid).ec == std::errc{} && pid > 0)
                holder_ = pid;
            ::close(fd_);
            fd_ = -1;
            return;
        }
        // The lock counts only while the name still leads to the file locked: one removed or
        // replaced meanwhile would let the next copy lock another file.
        struct stat named {};
        if (::lstat(path_.c_str(), &named) != 0 || named.st_dev != opened.st_dev ||
            named.st_ino != opened.st_ino) {
            ::close(fd_);
            fd_ = -1;
            continue;
        }
        state_ = State::kHeld;
        holder_ = static_cast<long>(::getpid());
        // The holder's process id, for the message of a later start. Without it (a lock file
        // that can only be read) a later start is refused all the same, only not told by whom.
        const std::string text = std::to_string(holder_) + "\n";
        const bool written =
            ::ftruncate(fd_, 0) == 0 &&
            ::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
        (void)written;
        return;
    }
    refuse("its lock file " + path_.string() + " keeps being replaced");
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace tornel::toolkit
