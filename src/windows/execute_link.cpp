// Opening a web address with the desktop's opener.
#include "windows/execute_link.h"

#include <string>

namespace tornel::windows {

void ExecuteLink(toolkit::Ui& ui, std::string_view address) {
    ui.setPointer(toolkit::Pointer::Hourglass);
    // `openUrl` reports failure by returning false, and the error number is read just after it.
    if (!ui.openUrl(address)) {
        // The hourglass goes before the message box, so the player does not wait on it. The later
        // reset covers the success path.
        ui.setPointer(toolkit::Pointer::Default);
        ui.messageBox("error Opening Link to " + std::string(address) + "\r\n\r\n" +
                          std::to_string(ui.lastOpenError()),
                      "ExecuteLink", toolkit::MsgIcon::None, toolkit::MsgButtons::Ok);
    }
    ui.setPointer(toolkit::Pointer::Default);
}

}  // namespace tornel::windows
