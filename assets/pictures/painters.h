// The painter functions of the picture families. Each painter draws one picture
// into a cairo context whose user space is the picture's own twips, so a painter
// never cares about the scale; `index` is the list index of a list picture.
#pragma once

#include <cairo.h>

namespace tornel::assets {

struct Canvas {
    cairo_t* cr;
    double width;   // twips
    double height;  // twips
    int index;      // list index from 1; for a single picture its reel number, else 0
    int scale;      // 1..4, for the rare detail that must stay at least a pixel wide
    // Pixels per twip times 15 exactly; differs from `scale` when the picture is drawn for a
    // window fitted to a screen at a fractional scale.
    double exactScale = 0;
    // Whether whole-pixel shortcuts (copying kept symbol cells) land exactly.
    bool wholeScale() const { return exactScale <= 0 || exactScale == scale; }
};
using Painter = void (*)(const Canvas&);

// Background family.
void paintMainWindow(const Canvas& canvas);
void paintIcon(const Canvas& canvas);

// Symbols and strips.
void paintSymbol(const Canvas& canvas);         // index = symbol code 1..14
void paintPlainCell(const Canvas& canvas);      // the light-blue overlay square
void paintImageList1(const Canvas& canvas);     // map, multiplier balls, waving flag
void paintMorphing(const Canvas& canvas);       // the jackpot bell
void paintStrip(const Canvas& canvas);          // index = reel 1..5
void paintFreeSpinStrip(const Canvas& canvas);  // index = reel 2..4

// Line markers.
void paintLineMarker(const Canvas& canvas);  // index 1..25 lit, 26..50 unlit

// The button panel.
void paintPanelButton(const Canvas& canvas);  // index = row of kPanelButtons
void paintButtonPanel(const Canvas& canvas);
// The button panel's metal (without its buttons) over w x h from the origin.
void paintPanelMetal(cairo_t* cr, double w, double h);
void paintDollarCoin(const Canvas& canvas);
void paintHalfCoin(const Canvas& canvas);

// Feature banners and boards.
void paintFreeGamesBanner(const Canvas& canvas);
void paintSpinsLeftBanner(const Canvas& canvas);
void paintCompletedBanner(const Canvas& canvas);
void paintMultiplierBoard(const Canvas& canvas);
void paintNoMoneyPanel(const Canvas& canvas);
void paintTakeWin(const Canvas& canvas);
void paintReturnToGame(const Canvas& canvas);

// The pay table window.
void paintPayTable(const Canvas& canvas);

// The recall window: its picture, the small cells of its reels (index = symbol code 1..14) and
// its buttons (1 older, 2 newer, 3 close).
void paintRecallWindow(const Canvas& canvas);
void paintRecallCell(const Canvas& canvas);
void paintRecallButton(const Canvas& canvas);

// The menu.
void paintMenuPanel(const Canvas& canvas);
void paintMenuButton(const Canvas& canvas);  // 1 about, 2 pay table, 3 paylines, 4 exit

// The jackpot sequence.
void paintJackpotFrame(const Canvas& canvas);
void paintJackpotBall(const Canvas& canvas);    // index 1 plain, 2 and 3 glints
void paintJackpotBanner(const Canvas& canvas);  // jackpotwin 1..12

// The gamble panel and its cards.
void paintGamblePanel(const Canvas& canvas);
void paintGambleWin(const Canvas& canvas);
void paintGambleLose(const Canvas& canvas);
void paintGambleButton(const Canvas& canvas);  // 1 red, 2 collect, 3 black
void paintCard(const Canvas& canvas);          // imagelistcards 1..24

// Buttons and captions.
void paintExitButton(const Canvas& canvas);
void paintMenuOpener(const Canvas& canvas);
void paintLastBetTitle(const Canvas& canvas);
void paintThisWinTitle(const Canvas& canvas);

// Message box icons: index 1 information, 2 exclamation, 3 question, 4 critical.
void paintMessageIcon(const Canvas& canvas);

}  // namespace tornel::assets
