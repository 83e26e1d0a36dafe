// Winning-line presentation on `tmrlineflash`: every paying line in turn, five ticks each,
// blinking against its marker; the last tick of a line hides it, so the next starts clean.
#include "machine/line_flash.h"

#include "engine/cells.h"
#include "engine/paylines.h"
#include "layout/line_shapes.h"
#include "machine/free_spins.h"
#include "machine/wild_wave.h"

namespace tornel::machine {

namespace {
constexpr int kTicksPerLine = 5;
constexpr int kTickHold = 150;  // ms: with the 100 ms interval a blink lasts 250 ms

int cellOf(int line, int reel) {
    return engine::kCellNumber[reel][engine::kPaylineRows[line][reel]];
}
}  // namespace

void drawsegments(const MainWindow& w, int line, bool shown) {
    const layout::LineShape& shape = layout::kLineShapes.at(line);
    const auto colour = toolkit::Colour::rgb(shape.colour);
    for (int k = 1; k <= layout::kMaxSegments; ++k) {
        auto& seg = w.Lineflash(k);
        if (k > shape.count) {
            seg.setVisible(false);
            continue;
        }
        const layout::Segment& s = shape.segments[k - 1];
        seg.setLine(s.x1, s.y1, s.x2, s.y2);
        seg.setForeColour(colour);
        seg.setVisible(shown);
    }
}

LineFlash::LineFlash(Context& c, WildWave& wildwave, FreeSpins& freespins)
    : c_(c),
      wildwave_(wildwave),
      freespins_(freespins),
      tmrlineflash_(c.ui.createTimer("tmrlineflash", 100)) {
    tmrlineflash_.onTick = [this] { tmrlineflash(); };
}

void LineFlash::start() {
    tmrlineflash_.start();
}

void LineFlash::stop() {
    tmrlineflash_.stop();
}

void LineFlash::tmrlineflash() {
    auto& s = c_.s;
    auto& w = c_.w;
    auto& f = s.flash;
    if (freespins_.playing()) wildwave_.start();
    bool anyPaid = false;
    for (int line = 1; line <= s.bet.linesplayed; ++line)
        if (s.spin.linewon[line] >= 1) anyPaid = true;
    if (!anyPaid) {
        tmrlineflash_.stop();
        return;
    }
    ++f.flashdwell;
    ++f.blinkphase;
    if (!chooseline()) return;
    if (f.blinkphase > 1) f.blinkphase = 0;
    if (f.flashdwell == kTicksPerLine) f.blinkphase = 0;

    const int line = s.spin.linecursor;
    const bool shown = f.blinkphase != 0;
    drawsegments(w, line, shown);
    w.lin(line).setVisible(f.blinkphase != 1);
    if (line == 1) w.lin(26).setVisible(f.blinkphase != 1);
    blinkrun(line, shown);

    c_.ui.doevents();
    // The blink stays up until the next tick; the other clocks run on meanwhile.
    tmrlineflash_.holdNextTick(kTickHold);
}

bool LineFlash::chooseline() {
    auto& s = c_.s;
    auto& cursor = s.spin.linecursor;
    auto& dwell = s.flash.flashdwell;
    // At most one pass over the played lines and back to the first paying one.
    for (int guard = 0; guard <= 2 * engine::kLines + 2; ++guard) {
        if (cursor > s.bet.linesplayed || cursor < 1) {
            cursor = 1;
            dwell = 1;
        }
        if (s.spin.linewon[cursor] == 0 || dwell > kTicksPerLine) {
            ++cursor;
            dwell = 1;
            continue;
        }
        return true;
    }
    return false;
}

void LineFlash::blinkrun(int line, bool shown) {
    auto& s = c_.s;
    auto& w = c_.w;
    const int kind = s.spin.linekind[line];
    const bool series = s.free.freespinsplayed > 0;  // reels 1 and 5 stand wild and wave
    for (int reel = 1; reel <= kind && reel <= 5; ++reel) {
        const int cell = cellOf(line, reel);
        if (reel == 1) {
            if (series) continue;
            // The wild keeps waving steadily; the others blink with the line.
            w.flasher(cell).setVisible(cell == s.spin.outcome.wildcell[1] || shown);
        } else if (reel == 5) {
            if (!series) w.flasher(cell).setVisible(shown);
        } else {
            w.flasher(cell).setVisible(shown);
        }
    }
}

}  // namespace tornel::machine
