// Where the side windows appear.
#include "windows/placement.h"

#include <algorithm>

namespace tornel::windows {

void centreonscreen(toolkit::Ui& ui, toolkit::Window& w) {
    toolkit::Size screen = ui.platform().screenSize();
    const int px = toolkit::kTwipsPerPixel;
    // A window taller or wider than the screen keeps its title bar on it.
    w.move(std::max(0, (screen.width * px - w.clientWidth()) / 2),
           std::max(0, (screen.height * px - w.clientHeight()) / 2));
}

}  // namespace tornel::windows
