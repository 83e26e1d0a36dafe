// The sound device goes away in the middle of a game and comes back: the game plays on silent,
// says so once, asks for the device again every few seconds and is heard again once it answers,
// with the player's sound setting untouched.
#include "toolkit/sound_device.h"

#include <gtest/gtest.h>

#include "support/machine_fixture.h"

namespace tornel::testing {
namespace {

class SoundDeviceTest : public MachineTest {
protected:
    // Puts a note in and lets its sounds play out.
    void note() {
        ui->clickControl(ctl("notes"));
        ui->runFor(3100);
    }
};

TEST_F(SoundDeviceTest, LostDeviceIsHeardAgainOnceItReturns) {
    platform.store.set("tornelslot", "player1", "soundonoff", "-1");
    start();
    // Told by a removal event, or noticed by the platform on its own at the next turn.
    for (bool told : {true, false}) {
        SCOPED_TRACE(told ? "removal event" : "device stopped");
        platform.soundNotes.clear();
        platform.heard.clear();
        note();
        ASSERT_FALSE(platform.heard.empty());

        if (told)
            platform.loseSoundDevice();
        else
            platform.soundDeviceThere = false;
        platform.sounds.clear();
        platform.heard.clear();
        note();
        EXPECT_FALSE(platform.sounds.empty());  // the game plays on
        EXPECT_TRUE(platform.heard.empty());
        ASSERT_EQ(platform.soundNotes.size(), 1u);
        EXPECT_EQ(platform.soundNotes[0],
                  "the sound device (fake) went away: the game plays silent until it is back");

        // Still away after several tries: nothing more is said.
        ui->runFor(3 * toolkit::SoundKeeper::kRetryMicros / 1000);
        EXPECT_EQ(platform.soundNotes.size(), 1u);
        EXPECT_FALSE(platform.soundKeeper().present());

        platform.soundDeviceThere = true;
        ui->runFor(toolkit::SoundKeeper::kRetryMicros / 1000 + 10);
        ASSERT_EQ(platform.soundNotes.size(), 2u);
        EXPECT_EQ(platform.soundNotes[1], "the sound device (fake) is back");
        EXPECT_TRUE(platform.soundKeeper().present());
        platform.sounds.clear();
        note();
        EXPECT_FALSE(platform.heard.empty());
        EXPECT_EQ(platform.heard.front().name, platform.sounds.front().name);
        EXPECT_EQ(s().soundonoff, -1);
    }
}

}  // namespace
}  // namespace tornel::testing
