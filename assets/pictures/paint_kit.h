// Shared palette and drawing helpers of the picture bank, so every picture family
// speaks the same visual language: deep blue and purple cabinet, gold trim,
// chrome bevels, dark glass meters, bright glossy symbols.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string_view>

namespace tornel::assets::paint {

struct Rgb {
    double r, g, b;
};
// 0xRRGGBB to a cairo colour.
constexpr Rgb hex(unsigned value) {
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb lighter(Rgb c, double t);     // towards white
Rgb darker(Rgb c, double t);      // towards black
double luminance(Rgb c);

namespace palette {
inline constexpr Rgb night = hex(0x0A0826);
inline constexpr Rgb cabinetDeep = hex(0x141050);
inline constexpr Rgb cabinetBlue = hex(0x22207A);
inline constexpr Rgb cabinetPurple = hex(0x3C1978);
inline constexpr Rgb cabinetViolet = hex(0x6A2FB0);
inline constexpr Rgb goldPale = hex(0xFFF4B8);
inline constexpr Rgb goldLight = hex(0xFFD968);
inline constexpr Rgb gold = hex(0xE8A820);
inline constexpr Rgb goldDeep = hex(0xA66A0C);
inline constexpr Rgb goldDark = hex(0x5C3604);
inline constexpr Rgb chromeLight = hex(0xF6F8FC);
inline constexpr Rgb chrome = hex(0xB9C2D2);
inline constexpr Rgb chromeDark = hex(0x5D6678);
inline constexpr Rgb chromeDeep = hex(0x2B3040);
inline constexpr Rgb glassTop = hex(0x03040C);
inline constexpr Rgb glassBottom = hex(0x161A36);
inline constexpr Rgb captionGold = hex(0xFFD54A);
inline constexpr Rgb reelWhite = hex(0xFFFFFF);
inline constexpr Rgb reelEdge = hex(0xDCE0EE);
inline constexpr Rgb cellBlue = hex(0xA9DAFA);
inline constexpr Rgb ink = hex(0x1A1030);
inline constexpr Rgb red = hex(0xE0242C);
inline constexpr Rgb redDeep = hex(0x7A0A10);
// The colours of the three jackpots, wherever they are named.
inline constexpr Rgb jackpotGrand = hex(0xD0141E);
inline constexpr Rgb jackpotMajor = hex(0x1E5AD8);
inline constexpr Rgb jackpotMinor = hex(0x12965A);
// The rails the line markers sit on; markers fill their corners with it.
inline constexpr Rgb rail = hex(0x0B0A28);
}  // namespace palette

// Sets up a fresh context the way every picture of the bank is drawn: unhinted text
// outlines, so that text keeps the same shape at every scale.
void prepareContext(cairo_t* cr);

// Colours and patterns.
void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
struct Stop {
    double offset;
    Rgb colour;
    double alpha = 1.0;
};
// Sets a linear gradient from (x0,y0) to (x1,y1) as the source.
void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops);
// Sets a radial gradient (inner circle cx0,cy0,r0 to outer cx1,cy1,r1) as the source.
void setRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
               std::initializer_list<Stop> stops);
// Polished metal bands along the given direction.
void setGold(cairo_t* cr, double x0, double y0, double x1, double y1);
void setChrome(cairo_t* cr, double x0, double y0, double x1, double y1);
// The cabinet's panel colours: violet falling through purple to deep blue.
void setCabinet(cairo_t* cr, double x0, double y0, double x1, double y1);

// Paths.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
struct Point {
    double x, y;
};
// A convex polygon, its corners listed clockwise on screen, each corner rounded by radius r.
void roundedPolygon(cairo_t* cr, std::initializer_list<Point> corners, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0.0);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Adds `rays` wedges around (cx, cy) out to radius r, evenly spaced from the angle `turn`;
// each is `wedge` radians wide, by default half the spacing so that rays and gaps are equal.
void sunburstPath(cairo_t* cr, double cx, double cy, double r, int rays, double turn = 0.0);
void sunburstPath(cairo_t* cr, double cx, double cy, double r, int rays, double turn, double wedge);

// Composite pieces.
// A metal frame between the rounded outer rectangle and the inner one inset by `width`.
void bevelFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width,
                bool gold);
// A dark glass window sunk into the panel, with an inner shadow and a faint reflection.
void glassWindow(cairo_t* cr, double x, double y, double w, double h, double r);
// Faint diagonal brush strokes over the rectangle (0, 0, w, h): the brushed finish of a
// cabinet panel.
void brushedFinish(cairo_t* cr, double w, double h, double alpha);
// Strokes the current path as a white sign over a wider, dark edge in `edge`, so that the
// sign stands out from the glossy face under it; the path is used up.
void strokeWhiteSign(cairo_t* cr, double width, double edgeWidth, Rgb edge, double edgeAlpha);
// A glossy push button's face in `colour` with a gold rim, raised or pressed in; the
// captions are the caller's.
void buttonFace(cairo_t* cr, double x, double y, double w, double h, Rgb colour, bool pressed);
// Soft drop shadow of the current path (the path is kept).
void pathShadow(cairo_t* cr, double dx, double dy, double alpha);
// A small glowing light bulb.
void bulb(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// A soft coloured halo that lifts a symbol off a light ground.
void halo(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha);
// A four-point white twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 0.95);
// A white glossy highlight over the upper part of a rounded rectangle.
void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha);

// Text. All text uses the fonts of the Debian font packages the game depends on.
enum class Face { sans, serif, rounded };
void selectFace(cairo_t* cr, Face face, bool bold = true);
// Adds the outline of `text` to the path, its ink box centred on (cx, cy) and scaled
// to fit inside maxW x maxH (the height is the ink height of capitals). Returns the
// ink width used.
double textPath(cairo_t* cr, std::string_view text, Face face, double cx, double cy, double maxW,
                double maxH);
// Letters filled with a vertical gradient, outlined, over a soft shadow.
struct Lettering {
    Rgb top, bottom;
    Rgb outline;
    double outlineWidth;  // in user units; 0 = none
    double shadow = 0.0;  // shadow offset in user units; 0 = none
};
void drawLettering(cairo_t* cr, std::string_view text, Face face, double cx, double cy, double maxW,
                   double maxH, const Lettering& look);
// Gold lettering with a dark outline: the captions of the cabinet.
void drawGoldText(cairo_t* cr, std::string_view text, Face face, double cx, double cy, double maxW,
                  double maxH);
// Text set along a circle arc centred at the top (upper = true) or bottom of the circle.
void arcText(cairo_t* cr, std::string_view text, Face face, double cx, double cy, double radius,
             double size, bool upper);

}  // namespace tornel::assets::paint
