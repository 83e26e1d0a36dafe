// One copy of the game per settings folder.
#include "toolkit/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace tornel::toolkit {
namespace {

namespace fs = std::filesystem;
using State = InstanceLock::State;

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/instance_lock_test.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    fs::path dir_;
};

TEST_F(InstanceLockTest, ASecondCopyIsRefusedWhileTheFirstRunsAndToldWhichItIs) {
    const fs::path folder = dir_ / "new" / "tornelslots";  // made on the way
    auto first = std::make_unique<InstanceLock>(folder);
    ASSERT_EQ(first->state(), State::kHeld);
    {
        InstanceLock second(folder);
        EXPECT_EQ(second.state(), State::kTaken);
        EXPECT_EQ(second.holder(), static_cast<long>(::getpid()));
    }
    EXPECT_EQ(InstanceLock(dir_ / "other").state(), State::kHeld);  // another folder is free
    first.reset();
    EXPECT_EQ(InstanceLock(folder).state(), State::kHeld);  // free again once the first ends
}

TEST_F(InstanceLockTest, AnythingButAPlainFileInTheLockFilesPlaceRefusesTheGame) {
    const fs::path elsewhere = dir_ / "elsewhere";
    std::ofstream(elsewhere) << "someone's file";
    struct Case {
        const char* label;
        std::function<void(const fs::path& lock)> make;
        const char* said;  // in why()
    };
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder stands where"},
        {"symlink to a file", [&](const fs::path& p) { fs::create_symlink(elsewhere, p); },
         "a symbolic link stands where"},
        {"dangling symlink", [&](const fs::path& p) { fs::create_symlink(dir_ / "nothing", p); },
         "a symbolic link stands where"},
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "a pipe stands where"},
        {"hard link", [&](const fs::path& p) { fs::create_hard_link(elsewhere, p); },
         "a hard link) stands where"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path folder = dir_ / c.label;
        fs::create_directory(folder);
        c.make(folder / "tornelslots.lock");
        // Neither the first nor a second copy runs: each is refused the same way.
        for (int copy = 0; copy < 2; ++copy) {
            InstanceLock lock(folder);
            EXPECT_EQ(lock.state(), State::kRefused);
            EXPECT_NE(lock.why().find(c.said), std::string::npos) << lock.why();
            EXPECT_NE(lock.why().find((folder / "tornelslots.lock").string()), std::string::npos)
                << lock.why();
        }
    }
    std::ifstream in(elsewhere);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "someone's file");  // nothing written through the link
    EXPECT_FALSE(fs::exists(dir_ / "nothing"));

    std::ofstream(dir_ / "plain") << "not a folder";
    const InstanceLock noFolder(dir_ / "plain" / "tornelslots");
    EXPECT_EQ(noFolder.state(), State::kRefused);
    EXPECT_NE(noFolder.why().find("cannot be made"), std::string::npos) << noFolder.why();
}

// The lock as a player without the right to write the folder gets it, in a child process that
// gives up root's rights where the test runs as root: 0 refused, 1 held, 2 anything else, 3 when
// root's rights cannot be given up here or that player cannot reach the folder.
int lockStateWithoutWriteRights(const fs::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        // A folder that player cannot even reach (a root of 0700 above it) would be refused for
        // another reason than the one tested.
        struct stat there {};
        if (::stat(folder.c_str(), &there) != 0) ::_exit(3);
        const InstanceLock lock(folder);
        ::_exit(lock.state() == State::kRefused ? 0 : lock.state() == State::kHeld ? 1 : 2);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(InstanceLockTest, AReadOnlyFolderRefusesTheGameUnlessItsLockFileIsThere) {
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    const fs::path folder = dir_ / "readonly";
    fs::create_directory(folder);
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder, readOnly);
    const int state = lockStateWithoutWriteRights(folder);
    if (state == 3) GTEST_SKIP() << "no other player can reach the folder here";
    EXPECT_EQ(state, 0);
    EXPECT_FALSE(fs::exists(folder / "tornelslots.lock"));

    // A lock file already there can be locked even where it can only be read.
    fs::permissions(folder, fs::perms::owner_all);
    std::ofstream(folder / "tornelslots.lock") << "1\n";
    fs::permissions(folder / "tornelslots.lock",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, readOnly);
    EXPECT_EQ(lockStateWithoutWriteRights(folder), 1);
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace tornel::toolkit
