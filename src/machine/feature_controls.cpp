// The controls of the reel features, laid over the button panel's place: they lie on top of
// it, all hidden until their feature shows them.
#include "layout/feature_layout.h"
#include "machine/main_window.h"

namespace tornel::machine {

using toolkit::Align;
using toolkit::ControlKind;
using toolkit::Font;

namespace {
constexpr toolkit::Colour kYellow{255, 255, 0};
constexpr double kSpinsLeftPoints = 24, kBoardPoints = 18;
}  // namespace

void MainWindow::buildFeatureControls(toolkit::Ui& ui) {
    auto& w = tornel;

    struct Banner {
        Ctl* handle;
        const char* name;
        int width, height;
    };
    for (auto b : {Banner{&ctlfrees1, "ctlfrees1", layout::kFreeGamesBannerWidth,
                          layout::kFreeGamesBannerHeight},
                   Banner{&ctrlfreesleft1, "ctrlfreesleft1", layout::kSpinsLeftBannerWidth,
                          layout::kSpinsLeftBannerHeight},
                   Banner{&freespinscompleted1, "freespinscompleted1",
                          layout::kCompletedBannerWidth, layout::kCompletedBannerHeight}}) {
        auto& c = w.add(ControlKind::PictureBox, b.name);
        b.handle->bind(c);
        c.setBounds({layout::kBannerLeft, layout::kBannerTop, b.width, b.height});
        c.setPicture({b.name, 0});
        c.setVisible(false);
    }

    // The number of spins left, beside its banner and centred on it.
    auto& left = w.add(ControlKind::Label, "spinsleft");
    spinsleft.bind(left);
    const Font leftFont{"Arial", kSpinsLeftPoints, true, false};
    const toolkit::Size most = ui.measureText(leftFont, "10");
    left.setFont(leftFont);
    left.setForeColour(kYellow);
    left.setTransparent(true);
    left.setAlignment(Align::Center);
    left.setBounds({layout::kBannerLeft + layout::kSpinsLeftBannerWidth + layout::kSpinsLeftGap,
                    layout::kBannerTop + (layout::kSpinsLeftBannerHeight - most.height) / 2,
                    most.width, most.height});
    left.setVisible(false);

    auto& board = w.add(ControlKind::PictureBox, "multiplyer");
    multiplyer.bind(board);
    board.setBounds(
        {layout::kBoardLeft, layout::kBoardTop, layout::kBoardWidth, layout::kBoardHeight});
    board.setPicture({"multiplyer", 0});
    board.setVisible(false);
    // Each label fills the width of its window on the board, its text centred both ways.
    Ctl* labels[] = {&lblbet, &lblmultiplyer, &lbltotalxby};
    const char* names[] = {"lblbet", "lblmultiplyer", "lbltotalxby"};
    const Font boardFont{"Arial", kBoardPoints, true, false};
    const int textHeight = ui.measureText(boardFont, "0").height;
    for (int i = 0; i < 3; ++i) {
        const auto& bw = layout::kBoardWindows[i];
        auto& l = w.add(ControlKind::Label, names[i], 0, &board);
        labels[i]->bind(l);
        l.setFont(boardFont);
        l.setForeColour(kYellow);
        l.setTransparent(true);
        l.setAlignment(Align::Center);
        l.setBounds({bw.left, bw.top + (bw.height - textHeight) / 2, bw.width, textHeight});
        l.setVisible(false);
    }

    struct Button {
        Ctl* handle;
        const char* name;
        layout::ButtonPlace place;
    };
    // Picture buttons, as the gamble's are: the picture is the whole face, with no push
    // button's grey frame around it.
    for (auto b : {Button{&takewin, "takewin", layout::kTakeWinPlace},
                   Button{&Btnreturn2game, "Btnreturn2game", layout::kReturnToGamePlace}}) {
        auto& c = w.add(ControlKind::Image, b.name);
        b.handle->bind(c);
        c.setBounds({b.place.left, b.place.top, b.place.width, b.place.height});
        c.setPicture({b.name, 0});
        c.setVisible(false);
        c.setEnabled(false);
    }
    Btnreturn2game->setEnabled(true);  // shown only by the payline view, which it leaves
}

}  // namespace tornel::machine
