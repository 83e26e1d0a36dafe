#pragma once

#include <filesystem>
#include <string>

namespace tornel::toolkit {

// One copy of the game per settings folder. Two copies on one record would each save their own
// view of it and lose the other's play, so the first start holds an operating-system lock on a
// plain file in the folder for as long as it runs, and a later start learns which process holds
// it. A game that cannot hold that lock does not run at all.
class InstanceLock {
public:
    enum class State {
        kHeld,     // this copy holds the lock
        kTaken,    // another running copy holds it
        kRefused,  // no lock can be held there: something else stands in the lock file's place,
                   // or the folder cannot take one; why() says which
    };

    // Takes the lock in the folder, making the folder when it is missing.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // The process id of the copy that holds the lock, 0 when it cannot be told.
    long holder() const { return holder_; }
    // Why the lock was refused, in words for the player; empty otherwise.
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return path_; }

private:
    void take(const std::filesystem::path& folder);
    void refuse(std::string why);

    std::filesystem::path path_;
    int fd_ = -1;
    State state_ = State::kRefused;
    long holder_ = 0;
    std::string why_;
};

}  // namespace tornel::toolkit
