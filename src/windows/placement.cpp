// Where the side windows appear.
#include "windows/placement.h"

#include <algorithm>

namespace tornel::windows {

void placeongame(toolkit::Ui& ui, const toolkit::Window& game, toolkit::Window& w, int left,
                 int top) {
    int x = game.left() + left, y = game.top() + top;
    toolkit::Size screen = ui.platform().screenSize();
    const int px = toolkit::kTwipsPerPixel;
    if (screen.width > 0 && screen.height > 0) {
        x = std::min(x, screen.width * px - w.clientWidth());
        y = std::min(y, screen.height * px - w.clientHeight());
    }
    // A window taller or wider than the screen keeps its title bar on it.
    w.move(std::max(0, x), std::max(0, y));
}

void centreongame(toolkit::Ui& ui, const toolkit::Window& game, toolkit::Window& w) {
    placeongame(ui, game, w, (game.clientWidth() - w.clientWidth()) / 2,
                (game.clientHeight() - w.clientHeight()) / 2);
}

}  // namespace tornel::windows
