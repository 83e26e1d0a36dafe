#pragma once

#include <string_view>

#include "toolkit/platform.h"

namespace tornel::toolkit {

class Ui;

// A modal message box drawn by the toolkit itself as a small window: icon, title, text and OK or
// Yes/No. Enter answers with the default button (the first unless
// the buttons say otherwise), Esc with the last. Returns when answered.
MsgAnswer runMessageBox(Ui& ui, std::string_view text, std::string_view title, MsgIcon icon,
                        MsgButtons buttons);

// The picture name of a message box icon ("msgicon:information", ...), empty for none.
std::string_view messageIconPicture(MsgIcon icon);

}  // namespace tornel::toolkit
