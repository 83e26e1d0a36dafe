// Autoplay: the on and off buttons, the notice shown once per installation, and the tick that
// collects the win and presses the spin command once the machine has rested long enough.
#include "machine/autoplay.h"

#include <array>
#include <charconv>

#include "engine/bet_table.h"
#include "machine/gamble.h"
#include "machine/spin_start.h"

namespace tornel::machine {

namespace {

// Where the notice flag is stored, beside the player records.
constexpr const char* kNoticeApp = "tornelslot";
constexpr const char* kNoticeSection = "notice";
constexpr const char* kNoticeKey = "autoplay";

constexpr std::array<const char*, 6> kNoticeLines{
    " ..............PLEASE READ.................",
    " When you use this function all other Functions are",
    "   unavailable to you until you turn the Autoplay OFF ",
    " To turn Autoplay OFF Click on the Autoplayoff button.",
    "  ",
    "  This message will not appear again",
};

// Whether the coins per line are one of the bets the buttons offer.
bool offeredbet(int coins) {
    return engine::kCoinsPerLine[engine::betIndexOf(coins)] == coins;
}

}  // namespace

std::string autoplaynoticetext() {
    // Line breaks as the desktop's message box draws them.
    std::string text;
    for (const char* line : kNoticeLines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

Autoplay::Autoplay(Context& c, SpinStart& spinstart, Gamble& gamble)
    : c_(c),
      spinstart_(spinstart),
      gamble_(gamble),
      tmrautospin_(c.ui.createTimer("tmrautospin", 400)) {
    auto& w = c_.w;
    w.autoplayon->onMouseDown = [this](const toolkit::MouseArgs&) { autoplayonmousedown(); };
    w.autoplayoff->onMouseDown = [this](const toolkit::MouseArgs&) { autoplayoffmousedown(); };
    tmrautospin_.onTick = [this] { tmrautospin(); };
}

void Autoplay::hold() {
    tmrautospin_.stop();
}

void Autoplay::resume() {
    if (running()) tmrautospin_.start();
}

void Autoplay::rest(std::int16_t ticks) {
    c_.s.play.autopause = ticks;
    c_.s.play.ticks = 0;
    tmrautospin_.start();
}

void Autoplay::readnotice() {
    // A missing or damaged flag leaves the one in memory as it is.
    std::optional<std::string> text = c_.ui.settings().get(kNoticeApp, kNoticeSection, kNoticeKey);
    if (!text) return;
    std::int16_t v = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
    if (ec == std::errc{} && end == text->data() + text->size()) c_.s.play.autoplaynotice = v;
}

void Autoplay::shownotice() {
    c_.ui.messageBox(autoplaynoticetext(), "tornelslots", toolkit::MsgIcon::Information,
                     toolkit::MsgButtons::Ok);
}

void Autoplay::autoplayonmousedown() {
    auto& w = c_.w;
    auto& p = c_.s.play;
    w.autoplayon->setVisible(false);
    // The gamble's panel keeps the win at risk until it is taken or lost: autoplay, which takes
    // win and spins, waits for it to close.
    if (gamble_.pandouble->visible()) return;
    w.tornel.setKeyPreview(false);
    readnotice();
    if (p.autoplaynotice == 0) shownotice();
    p.autoplaynotice = -1;
    auto& store = c_.ui.settings();
    store.set(kNoticeApp, kNoticeSection, kNoticeKey, "-1");
    store.commit();
    tmrautospin_.start();
    const int coins = c_.s.bet.coinsperline;
    if (!offeredbet(coins)) return;
    p.autoplaymode = AutoplayMode::running;
    w.autoplayoff->setEnabled(true);
    w.play(engine::betIndexOf(coins)).click();
}

void Autoplay::autoplayoffmousedown() {
    auto& w = c_.w;
    w.autoplayoff->setVisible(false);
    c_.ui.doevents();
    c_.s.play.autoplaymode = AutoplayMode::off;
    tmrautospin_.stop();
    w.tornel.setKeyPreview(true);
    // Turned off in the rest after a series, before autoplay took its total: the panel is still
    // away, so take win is the way back to play.
    if (offertakewin) offertakewin();
    // A spin under way keeps its buttons until it ends; its spin start gives them back then, as
    // after any spin without autoplay. Given back now, they could start a second spin inside it.
    if (spinstart_.running()) return;
    w.givebuttonsback({.options = true});
}

void Autoplay::spinsettled() {
    if (!running() || !tmrautospin_.enabled()) return;  // off, or held by a feature
    tmrautospin_.stop();
    tmrautospin_.start();
}

void Autoplay::tmrautospin() {
    auto& p = c_.s.play;
    // A tick that comes while a spin runs (the spin lets events run) waits for the next beat:
    // pressed now, it would start a spin inside the spin.
    if (spinstart_.running()) return;
    if (!running() || p.ticks < p.autopause) return;
    if (takewin) takewin();
    p.ticks = 0;
    const int index = engine::betIndexOf(c_.s.bet.coinsperline);
    if (index == 1) c_.ui.doevents();
    c_.w.play(index).click();
}

}  // namespace tornel::machine
