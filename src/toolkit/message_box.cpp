/*
 * Builds a modal message box out of toolkit windows and controls. It measures the text, sizes a
 * window around an optional icon, the text and one or two buttons, and places it. It then runs the
 * window modally until a button, Enter, Esc or the close button gives an answer. Every answer path
 * goes through one finish lambda, which keeps the first answer, closes the window and ignores
 * later calls.
 */
#include "toolkit/message_box.h"

#include <algorithm>
#include <string>

#include "toolkit/ui.h"

namespace tornel::toolkit {

std::string_view messageIconPicture(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return "msgicon:information";
        case MsgIcon::Exclamation:
            return "msgicon:exclamation";
        case MsgIcon::Question:
            return "msgicon:question";
        case MsgIcon::Critical:
            return "msgicon:critical";
        default:
            // MsgIcon::None and any unlisted value give an empty name; runMessageBox adds no image
            // for None.
            return "";
    }
}

MsgAnswer runMessageBox(Ui& ui, std::string_view text, std::string_view title, MsgIcon icon,
                        MsgButtons buttons) {
    constexpr int px = kTwipsPerPixel;
    Font font{"Arial", 9, false, false};
    // Trailing line breaks only add blank lines at the bottom.
    std::string body(text);
    while (!body.empty() && (body.back() == '\r' || body.back() == '\n')) body.pop_back();
    // An empty body is measured as one space, so the label still gets a real height.
    Size textSize = ui.measureText(font, body.empty() ? " " : body);

    const bool hasIcon = icon != MsgIcon::None;
    const int iconSize = 32 * px, margin = 16 * px, buttonW = 80 * px, buttonH = 26 * px;
    const bool yesNo = buttons != MsgButtons::Ok;
    const int nButtons = yesNo ? 2 : 1;
    int textLeft = margin + (hasIcon ? iconSize + margin : 0);
    int contentH = std::max(hasIcon ? iconSize : 0, textSize.height);
    // Example: a Yes/No box with no icon and short text needs 2*80 + 3*16 = 208 pixels for its
    // buttons, which is below the 240-pixel floor, so it is 240 pixels wide (times px in twips).
    int width =
        std::max(textLeft + textSize.width + margin, nButtons * buttonW + (nButtons + 1) * margin);
    width = std::max(width, 240 * px);
    int height = margin + contentH + margin + buttonH + margin;

    std::string name = "msgbox";
    while (ui.findWindow(name)) name += "+";
    Window& w = ui.createWindow(name, width, height);
    w.setCaption(std::string(title));
    w.setBackColour({240, 240, 240});
    w.setFont(font);
    w.setKeyPreview(true);
    // Centred over the window that asks, or on the screen when no window is open (the notice
    // of a second copy), and kept on the screen either way.
    Size screen = ui.platform().screenSize();
    // The screen size is in pixels and window places are in twips, hence the multiply by px.
    int left = (screen.width * px - width) / 2, top = (screen.height * px - height) / 2;
    if (Window* owner = ui.findWindow(w.owner())) {
        left = owner->left() + (owner->clientWidth() - width) / 2;
        top = owner->top() + (owner->clientHeight() - height) / 2;
        // A zero screen size skips the clamp; the max with 0 below still keeps the box off
        // negative coordinates.
        if (screen.width > 0 && screen.height > 0) {
            left = std::min(left, screen.width * px - width);
            top = std::min(top, screen.height * px - height);
        }
    }
    w.move(std::max(0, left), std::max(0, top));
    if (hasIcon) {
        Control& pic = w.add(ControlKind::Image, "icon");
        pic.setBounds({margin, margin, iconSize, iconSize});
        pic.setPicture({std::string(messageIconPicture(icon)), 0});
    }
    Control& label = w.add(ControlKind::Label, "text");
    label.setBounds(
        {textLeft, margin + (contentH - textSize.height) / 2, textSize.width, textSize.height});
    label.setTransparent(true);
    label.setCaption(body);

    // This is the answer returned if the modal loop ends without any answer: No for Yes/No boxes,
    // Ok otherwise.
    MsgAnswer answer = yesNo ? MsgAnswer::No : MsgAnswer::Ok;
    bool answered = false;
    auto finish = [&](MsgAnswer a) {
        if (answered) return;
        answered = true;
        answer = a;
        ui.closeWindow(w);
    };
    int total = nButtons * buttonW + (nButtons - 1) * margin;
    int bx = (width - total) / 2, by = height - margin - buttonH;
    const MsgAnswer answers[2] = {yesNo ? MsgAnswer::Yes : MsgAnswer::Ok, MsgAnswer::No};
    const char* captions[2] = {yesNo ? "Yes" : "OK", "No"};
    const int defaultButton = buttons == MsgButtons::YesNoDefaultNo ? 1 : 0;
    for (int i = 0; i < nButtons; ++i) {
        Control& b = w.add(ControlKind::CommandButton, "button", i + 1);
        b.setBounds({bx + i * (buttonW + margin), by, buttonW, buttonH});
        b.setCaption(captions[i]);
        MsgAnswer a = answers[i];
        b.onClick = [&finish, a] { finish(a); };
        if (i == defaultButton) b.setBorderWidth(2);  // the default button's heavier edge
    }
    w.onKeyPress = [&](int& key) {
        // Enter gives the default button's answer: No for YesNoDefaultNo, otherwise Yes or Ok. Esc
        // gives the last button's: No, or Ok when alone.
        if (key == 13) finish(answers[defaultButton]);
        if (key == 27) finish(answers[nButtons - 1]);
        key = 0;
    };
    // Closing the box with its close button answers like Esc.
    w.onCloseRequest = [&] { finish(answers[nButtons - 1]); };
    ui.runModal(w);
    if (!answered) {
        // The program is ending while the box is up.
        if (Window* still = ui.findWindow(name)) ui.closeWindow(*still);
    }
    return answer;
}

}  // namespace tornel::toolkit
