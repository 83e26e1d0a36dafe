// The gamble panel: its background, laid out around the controls that lie on it, and
// the WIN and LOSE pictures shown after a draw.
#include <cmath>

#include "pictures/motifs.h"
#include "pictures/paint_kit.h"
#include "pictures/painters.h"

namespace tornel::assets {
using namespace paint;
using motifs::Suit;

namespace {

// Places of the panel's controls, twips in the panel; the background frames each.
namespace gamble {
constexpr double kRiskLeft = 480, kRiskTop = 45, kRiskWidth = 2895, kRiskHeight = 540;
constexpr double kCardLeft = 1080, kCardTop = 1080, kCardWidth = 1560, kCardHeight = 2355;
constexpr double kSuitSize = 810;
constexpr struct {
    double left, top;
    Suit suit;
} kSuitButtons[] = {{240, 1080, Suit::hearts},
                    {2680, 1080, Suit::clubs},
                    {240, 2640, Suit::diamonds},
                    {2680, 2640, Suit::spades}};
constexpr double kColourTop = 3480, kColourHeight = 450;
constexpr double kHistoryTop = 3960, kHistorySize = 495;
constexpr double kHistoryLefts[] = {360, 960, 1560, 2160, 2760};
constexpr double kHistoryLabelLeft = 600, kHistoryLabelTop = 4440, kHistoryLabelWidth = 2535,
                 kHistoryLabelHeight = 300;
constexpr double kResultLeft = 700, kResultTop = 4800, kResultWidth = 2250, kResultHeight = 450;
}  // namespace gamble

void felt(cairo_t* cr, double W, double H) {
    cairo_rectangle(cr, 0, 0, W, H);
    setRadial(cr, W / 2, H * 0.4, W * 0.1, W / 2, H * 0.45, H * 0.75,
              {{0.0, hex(0x1F4FC8)}, {0.6, hex(0x12308A)}, {1.0, hex(0x081848)}});
    cairo_fill(cr);
    // The weave of the cloth: a faint diamond pattern of the four suits.
    const Suit suits[] = {Suit::hearts, Suit::clubs, Suit::diamonds, Suit::spades};
    int k = 0;
    for (double y = 300; y < H; y += 600) {
        for (double x = (static_cast<int>(y / 600) % 2) * 300 + 150; x < W; x += 600, ++k) {
            cairo_new_path(cr);
            motifs::suitPath(cr, suits[k % 4], x, y, 200);
            setColour(cr, {1, 1, 1}, 0.05);
            cairo_fill(cr);
        }
    }
}

// A pale plaque for a caption in dark text.
void plaque(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, h * 0.35);
    pathShadow(cr, 15, 30, 0.5);
    setLinear(cr, 0, y, 0, y + h, {{0.0, hex(0xFFFDF2)}, {1.0, hex(0xF0DCA0)}});
    cairo_fill(cr);
    bevelFrame(cr, x, y, w, h, h * 0.35, h * 0.1, true);
}

// A dark well with a gold rim where a control lies.
void well(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, r);
    setColour(cr, {0, 0, 0}, 0.45);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_set_line_width(cr, 18);
    setLinear(cr, 0, y, 0, y + h, {{0.0, palette::goldDark}, {1.0, palette::goldLight}});
    cairo_stroke(cr);
}

void resultPicture(const Canvas& canvas, const char* text, Rgb colour) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height, r = H * 0.45;
    cairo_new_path(cr);
    roundedRect(cr, 0, 0, W, H, r);
    setLinear(cr, 0, 0, 0, H,
              {{0.0, lighter(colour, 0.4)}, {0.5, colour}, {1.0, darker(colour, 0.55)}});
    cairo_fill(cr);
    gloss(cr, 0, 0, W, H, r, 0.4);
    bevelFrame(cr, 0, 0, W, H, r, H * 0.08, true);
    drawLettering(cr, text, Face::sans, W / 2, H * 0.53, W * 0.6, H * 0.52,
                  {{1, 1, 1}, hex(0xFFF0B0), darker(colour, 0.7), H * 0.05, H * 0.04});
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        star(cr, W / 2 + side * W * 0.38, H / 2, H * 0.28, H * 0.12, 5);
        setGold(cr, 0, H * 0.2, 0, H * 0.8);
        cairo_fill(cr);
    }
}

}  // namespace

void paintGamblePanel(const Canvas& canvas) {
    using namespace gamble;
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height;
    felt(cr, W, H);
    bevelFrame(cr, 0, 0, W, H, 120, 70, true);
    // The amount at risk is shown in blue letters on a pale plaque.
    plaque(cr, kRiskLeft - 60, kRiskTop + 20, kRiskWidth + 120, kRiskHeight - 10);
    // Card table: the place of the card, and the suit buttons in the corners around it.
    cairo_new_path(cr);
    roundedRect(cr, kCardLeft - 90, kCardTop - 90, kCardWidth + 180, kCardHeight + 180, 150);
    setRadial(cr, kCardLeft + kCardWidth / 2, kCardTop + kCardHeight / 2, 200,
              kCardLeft + kCardWidth / 2, kCardTop + kCardHeight / 2, kCardHeight * 0.7,
              {{0.0, hex(0xFFF2A0), 0.35}, {1.0, hex(0xFFF2A0), 0.0}});
    cairo_fill(cr);
    well(cr, kCardLeft - 14, kCardTop - 14, kCardWidth + 28, kCardHeight + 28, 90);
    for (const auto& b : kSuitButtons) {
        well(cr, b.left - 14, b.top - 14, kSuitSize + 28, kSuitSize + 28, 130);
    }
    // Between the suit buttons: what a correct suit pays.
    for (double x : {240.0, 2680.0}) {
        drawGoldText(cr, "SUIT", Face::sans, x + kSuitSize / 2, 2150, 700, 170);
        drawGoldText(cr, "\u00D74", Face::sans, x + kSuitSize / 2, 2420, 500, 220);
    }
    // The row of the colour buttons.
    well(cr, 75, kColourTop - 30, W - 150, kColourHeight + 50, 110);
    // The history row and its caption.
    for (double left : kHistoryLefts) {
        well(cr, left - 10, kHistoryTop, kHistorySize + 20, kHistorySize + 10, 80);
    }
    plaque(cr, kHistoryLabelLeft - 40, kHistoryLabelTop - 20, kHistoryLabelWidth + 80,
           kHistoryLabelHeight + 40);
    // Where WIN or LOSE appears.
    well(cr, kResultLeft - 60, kResultTop - 60, kResultWidth + 120, kResultHeight + 120, 260);
}

// The gamble's push buttons: index 1 the red call, 2 collect (cancelbet), 3 the black call.
void paintGambleButton(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double W = canvas.width, H = canvas.height, m = H * 0.06;
    struct Look {
        Rgb face;
        const char* caption;
        Lettering letters;
    };
    const Look looks[] = {
        {hex(0xC8101C), "RED", {{1, 1, 1}, hex(0xFFE0E0), hex(0x3A0004), H * 0.04, 0}},
        {hex(0xE8B020), "COLLECT", {{1, 1, 1}, hex(0xFFF4C0), hex(0x402400), H * 0.04, 0}},
        {hex(0x202028), "BLACK", {{1, 1, 1}, hex(0xD8D8E0), hex(0x000000), H * 0.04, 0}},
    };
    const Look& look = looks[(canvas.index >= 1 && canvas.index <= 3 ? canvas.index : 1) - 1];
    buttonFace(cr, m, m, W - 2 * m, H - 2 * m, look.face, false);
    drawLettering(cr, look.caption, Face::sans, W / 2, H / 2, W * 0.72, H * 0.42, look.letters);
}

void paintGambleWin(const Canvas& canvas) {
    resultPicture(canvas, "WIN", hex(0x1FA24A));
}
void paintGambleLose(const Canvas& canvas) {
    resultPicture(canvas, "LOSE", hex(0xC01822));
}

}  // namespace tornel::assets
