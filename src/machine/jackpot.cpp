// The jackpot sequence: a bell phase of about five seconds, the ball's two fast laps and its
// slowing lap to the tile the engine draws, then six seconds of show before play resumes.
#include "machine/jackpot.h"

#include <utility>

#include "engine/jackpot.h"
#include "layout/jackpot_layout.h"
#include "machine/autoplay.h"
#include "machine/credit.h"
#include "machine/jackpot_meters.h"
#include "machine/presentation.h"
#include "machine/record_store.h"

namespace tornel::machine {

namespace {
constexpr int kBellTicks = 50;  // tmrtick's count when the ring opens: 5 s after the reels stop
constexpr int kLastBellFrame = 7;
constexpr int kPhaseInterval = 100;
constexpr int kSlowingStep = 100;  // each tile of the slow lap holds the ball 100 ms longer
constexpr int kShowTicks = 60;
constexpr int kBallPictures = 4;  // the glint's cycle: plain, glint, glint, plain

// The banners of each jackpot in the list jackpotwin: four sparkle frames each.
struct BannerFrames {
    engine::Jackpot jackpot;
    int first, last;
};
constexpr BannerFrames kBanners[] = {
    {engine::Jackpot::minor, 1, 4},
    {engine::Jackpot::major, 5, 8},
    {engine::Jackpot::grand, 9, 12},
};
}  // namespace

Jackpots::Jackpots(Context& c, CreditAndBets& credit, JackpotMeters& meters, RecordStore& record,
                   Presentation& presentation, Autoplay& autoplay)
    : c_(c),
      credit_(credit),
      meters_(meters),
      record_(record),
      presentation_(presentation),
      autoplay_(autoplay),
      tmrbell_(c.ui.createTimer("tmrbell", 100)),
      tmrdecidejackpot_(c.ui.createTimer("tmrdecidejackpot", kPhaseInterval)),
      tmrshowjackpot_(c.ui.createTimer("tmrshowjackpot", 100)) {
    using toolkit::ControlKind;
    auto& w = c_.w;
    auto& frame = w.tornel.add(ControlKind::PictureBox, "jackpotframe");
    jackpotframe.bind(frame);
    frame.setBounds({layout::kJackpotFrameLeft, layout::kJackpotFrameTop,
                     layout::kJackpotFrameWidth, layout::kJackpotFrameHeight});
    frame.setPicture({"jackpotframe", 0});
    frame.setVisible(false);
    auto& banner = w.tornel.add(ControlKind::PictureBox, "jackpotpicture", 0, &frame);
    jackpotpicture.bind(banner);
    banner.setBounds({layout::kJackpotBannerLeft, layout::kJackpotBannerTop,
                      layout::kJackpotBannerWidth, layout::kJackpotBannerHeight});
    banner.setVisible(false);
    // The ball and its two glint frames, all placed on the ball's tile by the phases.
    const std::pair<Ctl*, const char*> balls[] = {{&jackpotball11, "jackpotball11"},
                                                  {&jackpotball21, "jackpotball21"},
                                                  {&jackpotball31, "jackpotball31"}};
    for (auto [ball, name] : balls) {
        auto& b = w.tornel.add(ControlKind::Image, name, 0, &frame);
        ball->bind(b);
        b.setBounds({0, 0, layout::kJackpotBallSize, layout::kJackpotBallSize});
        b.setPicture({name, 0});
        b.setVisible(false);
    }
    tmrbell_.onTick = [this] { tmrbell(); };
    tmrdecidejackpot_.onTick = [this] { tmrdecidejackpot(); };
    tmrshowjackpot_.onTick = [this] { tmrshowjackpot(); };
}

void Jackpots::startjackpot() {
    auto& j = c_.s.jackpot;
    c_.sounds.play(Sound::jackpotBell);
    c_.round.jackpotstarted();
    c_.s.spin.outcome.jackpotsymbols = 0;
    c_.ui.doevents();
    presentation_.stoppresenting({.autoplay = true});
    tmrbell_.start();
    tmrshowjackpot_.stop();
    j.ballinterval = j.ballleft = j.balltop = j.ballstop = j.balldecided = j.ballstep = 0;
    j.jackpotprize = 0;
    j.balllaps = 0;
    j.ballstep = static_cast<std::int16_t>(engine::drawBallStart(c_.random));
    for (const Ctl* ball : {&jackpotball11, &jackpotball21, &jackpotball31})
        (*ball)->setVisible(false);
}

void Jackpots::tmrbell() {
    auto& w = c_.w;
    auto& s = c_.s;
    w.panfreespin->setVisible(false);
    std::int16_t& frame = s.scatter.morphframe;
    if (frame < 1 || frame >= kLastBellFrame) {
        frame = 1;
        c_.sounds.play(Sound::jackpotBell);
        c_.ui.doevents();
    }
    ++frame;
    // The bell or live logo standing on each of reels 1 to 3 swings.
    const auto& cells = s.spin.outcome.jackpotcell;
    for (int reel = 1; reel <= 3; ++reel) {
        const int cell = cells[reel];
        if (cell >= 3 * reel - 2 && cell <= 3 * reel) {
            auto& f = w.flasher(cell);
            f.setPicture({"morphing", frame});
            f.setVisible(true);
        }
    }
    if (s.play.tickcount >= kBellTicks) {
        jackpotframe->setVisible(true);
        s.play.tickcount = 0;
        tmrdecidejackpot_.setInterval(kPhaseInterval);
        tmrdecidejackpot_.start();
        tmrbell_.stop();
    }
}

void Jackpots::placeball(int position) {
    auto& j = c_.s.jackpot;
    const auto& tile = layout::ballPlace(position);
    j.ballleft = static_cast<std::int16_t>(tile.ballLeft);
    j.balltop = static_cast<std::int16_t>(tile.ballTop);
}

void Jackpots::tmrdecidejackpot() {
    auto& j = c_.s.jackpot;
    c_.sounds.playLooped(Sound::ballRunning);
    while (j.balldecided != 1) {
        // The fast laps, one tile a tick.
        jackpotpicture->setVisible(false);
        jackpotball11->setVisible(true);
        ++j.ballstep;
        if (j.ballstep >= 1 && j.ballstep <= engine::kRingTiles) placeball(j.ballstep);
        jackpotball11->move(j.ballleft, j.balltop);
        if (j.ballstep <= engine::kRingTiles) return;
        j.ballstep = 0;
        if (j.balllaps == 0) {
            j.balllaps = 1;
            continue;  // on to the first tile within the same tick
        }
        j.balldecided = 1;
        j.ballstop = static_cast<std::int16_t>(engine::drawBallStop(c_.random));
    }
    // The slow lap: every tile holds the ball 100 ms longer than the one before.
    j.ballinterval = static_cast<std::int16_t>(j.ballinterval + kSlowingStep);
    tmrdecidejackpot_.setInterval(j.ballinterval);
    ++j.ballstep;
    placeball(j.ballstep);
    jackpotball11->move(j.ballleft, j.balltop);
    if (j.ballstep != j.ballstop) return;
    ballstops();
}

void Jackpots::ballstops() {
    auto& s = c_.s;
    auto& j = s.jackpot;
    c_.sounds.stop();
    // The prize was owed since the three symbols landed (the round's record on disk holds it);
    // here it is booked and saved. The meters keep showing the old figures until the show ends.
    const engine::Jackpot tile = engine::ringTile(j.ballstop).prize;
    const engine::JackpotPrize prize = engine::prizeAt(s, j.ballstop);
    j.jackpotprize = prize.prize;
    j.banner = prize.banner;
    j.meterwon = prize.reset;
    j.meterbefore = s.*engine::meterOf(prize.reset);
    j.holdmeter = true;
    const std::int32_t before = s.bank;
    c_.ledger().payJackpot(tile, prize);
    j.prizeunshown = s.bank - before;
    record_.saverecord();
    c_.sounds.play(Sound::ballStops);
    tmrshowjackpot_.start();
    tmrdecidejackpot_.stop();
}

void Jackpots::tmrshowjackpot() {
    auto& j = c_.s.jackpot;
    ++j.showticks;
    if (++j.ballpic > kBallPictures) j.ballpic = 1;
    ++j.bannerpic;
    // The ball glints on its tile.
    const Ctl* shown = j.ballpic == 2   ? &jackpotball21
                       : j.ballpic == 3 ? &jackpotball31
                                        : &jackpotball11;
    for (const Ctl* ball : {&jackpotball11, &jackpotball21, &jackpotball31}) {
        if (ball == shown) {
            (*ball)->move(j.ballleft, j.balltop);
            (*ball)->setVisible(true);
        } else {
            (*ball)->setVisible(false);
        }
    }
    jackpotpicture->setVisible(true);
    for (const auto& b : kBanners)
        if (b.jackpot == j.banner) {
            if (j.bannerpic < b.first || j.bannerpic > b.last)
                j.bannerpic = static_cast<std::int16_t>(b.first);
            jackpotpicture->setPicture({"jackpotwin", j.bannerpic});
        }
    if (j.showticks < kShowTicks) return;
    endshow();
}

void Jackpots::endshow() {
    auto& w = c_.w;
    auto& s = c_.s;
    auto& j = s.jackpot;
    for (const Ctl* ball : {&jackpotball11, &jackpotball21, &jackpotball31})
        (*ball)->setVisible(false);
    tmrshowjackpot_.stop();
    jackpotframe->setVisible(false);
    jackpotpicture->setVisible(false);
    s.spin.outcome.jackpotsymbols = 0;
    // The prize was booked when the ball stopped; now the meters show it.
    j.prizeunshown = 0;
    credit_.showcredit();
    j.showticks = 0;
    w.panfreespin->setVisible(true);
    autoplay_.resume();
    j.holdmeter = false;
    meters_.showjackpots();
    // The show was the round's last part: its record is closed on disk.
    if (c_.round.open()) {
        c_.round.jackpotended();
        if (!c_.round.open()) record_.saverecord();
    }
    c_.ui.doevents();
}

}  // namespace tornel::machine
