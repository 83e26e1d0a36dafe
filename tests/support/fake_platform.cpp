/*
 * Stands in for the real platform in tests, with no devices behind it. `waitInput` moves the
 * virtual clock to the next scripted input or to the deadline. Sounds are logged twice: `sounds`
 * holds every request, and `heard` holds what reached `Device` through the keeper. Message boxes
 * take their answers from a queue.
 */
#include "support/fake_platform.h"

#include <algorithm>

#include "toolkit/ui.h"
#include "toolkit/window.h"

namespace tornel::testing {

// The deadline is in microseconds, and a negative one means no limit. Scripted times are in
// milliseconds: an event at 500 falls within a deadline of 1,000,000 because 500 × 1000 ≤
// 1,000,000.
void FakePlatform::waitInput(std::int64_t deadline, std::vector<toolkit::InputEvent>& out) {
    keeper_.tick(clock_.nowMicros());
    // A lost sound device is asked for again even while the game waits, as on the real one.
    if (std::int64_t retry = keeper_.nextTry(); retry >= 0 && (deadline < 0 || retry < deadline))
        deadline = retry;
    if (!scripted_.empty() && (deadline < 0 || scripted_.front().first * 1000 <= deadline)) {
        clock_.advanceTo(scripted_.front().first);
        // Every event due at that same moment is delivered in a single call, in the order it was
        // scheduled.
        while (!scripted_.empty() && scripted_.front().first * 1000 <= clock_.nowMicros()) {
            out.push_back(std::move(scripted_.front().second));
            scripted_.pop_front();
        }
        return;
    }
    // With no deadline and no scripted input, the clock stays put and nothing is returned.
    if (deadline >= 0) clock_.advanceToMicros(deadline);
}

void FakePlatform::present(toolkit::Ui& ui) {
    ++presents;
    for (auto& w : ui.windows()) w->takeDirty();
    if (onPresent) onPresent();
}

void FakePlatform::windowClosed(toolkit::Window& w) {
    closedWindows.push_back(w.name());
}

// For example, at 12 points px is 16, so "abc" measures 3 × 16 / 2 × 15 = 360 wide and (16 + 4) ×
// 15 = 300 high.
toolkit::Size FakePlatform::measureText(const toolkit::Font& f, std::string_view text) {
    // Roughly a proportional font: half the height per character, 15 twips to the pixel.
    int px = static_cast<int>(f.points * 96.0 / 72.0 + 0.5);
    int lines = 1, longest = 0, current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if (c != '\r') {
            longest = std::max(longest, ++current);
        }
    }
    return {longest * px / 2 * 15, lines * (px + px / 4) * 15};
}

// Ids start at 1, and 0 means failure. Pending `failSoundLoads` are used up before the size check,
// and data shorter than 44 bytes fails.
int FakePlatform::loadSound(std::string_view name, std::span<const std::uint8_t> wav) {
    if (failSoundLoads > 0) {
        --failSoundLoads;
        return 0;
    }
    if (wav.size() < 44) return 0;
    soundNames_.emplace_back(name);
    return static_cast<int>(soundNames_.size());
}

void FakePlatform::playSound(int id, bool loop) {
    // An unknown id goes unrecorded here but is still passed to the keeper.
    if (id >= 1 && id <= static_cast<int>(soundNames_.size()))
        sounds.push_back({soundNames_[id - 1], loop});
    keeper_.play(id, loop);
}

void FakePlatform::stopSound() {
    sounds.push_back({"", false});
    keeper_.stop();
}

void FakePlatform::loseSoundDevice() {
    soundDeviceThere = false;
    keeper_.lost(clock_.nowMicros());
}

void FakePlatform::Device::play(int id, bool loop) {
    // A device that went away plays nothing, whether or not anyone has noticed yet.
    if (p_.soundDeviceThere && id >= 1 && id <= static_cast<int>(p_.soundNames_.size()))
        p_.heard.push_back({p_.soundNames_[id - 1], loop});
}

toolkit::MsgAnswer FakePlatform::messageBox(toolkit::Ui&, std::string_view text,
                                            std::string_view title, toolkit::MsgIcon icon,
                                            toolkit::MsgButtons buttons) {
    messages.push_back({std::string(text), std::string(title), icon, buttons});
    // The first queued answer is taken first.
    if (answers.empty()) return toolkit::MsgAnswer::Ok;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

bool FakePlatform::changeDisplayMode(int width, int height) {
    if (!modeSwitchWorks) return false;
    mode = {width, height};
    return true;
}

bool FakePlatform::restoreDisplayMode() {
    ++restoreRequests;
    mode = screen;
    return true;
}

bool FakePlatform::openUrl(std::string_view url) {
    urls.emplace_back(url);
    return urlOpens;
}

}  // namespace tornel::testing
