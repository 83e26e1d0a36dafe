// Opening a web address with the desktop's opener (no state).
#pragma once

#include <string_view>

#include "toolkit/ui.h"

namespace tornel::windows {

// Shows the hourglass while the desktop's opener takes the address; when it cannot, tells the
// player in a message box with the system's error number.
void ExecuteLink(toolkit::Ui& ui, std::string_view address);

}  // namespace tornel::windows
