#pragma once

#include <filesystem>
#include <string>

namespace tornel::toolkit {

// One copy of the game per settings folder. Two copies on one record would each save their own
// view of it and lose the other's play, so the first start holds a lock on a file in the folder
// for as long as it runs, and a later start learns which process holds it.
class InstanceLock {
public:
    enum class State {
        kHeld,         // this copy holds the lock
        kTaken,        // another running copy holds it
        kUnavailable,  // no lock can be made there (the folder cannot be written); play on
    };

    // Takes the lock in the folder, making the folder when it is missing.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // The process id of the copy that holds the lock, 0 when it cannot be told.
    long holder() const { return holder_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    State state_ = State::kUnavailable;
    long holder_ = 0;
};

}  // namespace tornel::toolkit
