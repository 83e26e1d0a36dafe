// One copy of the game per settings folder.
#include "toolkit/instance_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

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

TEST_F(InstanceLockTest, AFolderThatCannotHoldALockLetsTheGamePlayOn) {
    std::ofstream(dir_ / "plain") << "not a folder";
    EXPECT_EQ(InstanceLock(dir_ / "plain" / "tornelslots").state(), State::kUnavailable);
}

}  // namespace
}  // namespace tornel::toolkit
