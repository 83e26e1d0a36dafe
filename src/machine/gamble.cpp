// The gamble: the win at risk on a card, doubled on the right colour, four times on the right
// suit, lost on a wrong call; taken at any time between draws.
#include "machine/gamble.h"

#include <algorithm>
#include <array>
#include <string>

#include "machine/credit.h"
#include "machine/money.h"
#include "machine/presentation.h"
#include "machine/record_store.h"

namespace tornel::machine {

using engine::Call;
using engine::Card;
using toolkit::Align;
using toolkit::ControlKind;
using toolkit::Font;

namespace {

constexpr toolkit::Colour kBlue{0, 0, 255};
constexpr toolkit::Colour kRed{255, 0, 0};
constexpr toolkit::Colour kBlack{0, 0, 0};
constexpr toolkit::Colour kPanelBlue{0, 0, 192};

constexpr int kBack = 5;       // imagelistcards: the card back
constexpr int kFirstSuit = 5;  // suit k's small symbol is picture 5 + k
constexpr int kFirstPeel = 10, kLastPeel = 24;
constexpr int kPeelPause = 50;  // ms between the frames of the reveal
constexpr int kLossPause = 3000;
constexpr int kHistorySlots = 5, kHistoryWrap = 10;
constexpr std::array<int, kHistorySlots> kHistoryLefts{360, 960, 1560, 2160, 2760};
constexpr int kHistoryTop = 3960, kHistorySize = 495;
constexpr int kResultLeft = 700, kResultTop = 4800;  // where WIN or LOSE stands after a draw

// The card's pictures, each drawn at the size of the control that shows it.
constexpr const char* kCardPictures = "cardholder";      // the card, 1560 x 2355
constexpr const char* kSuitButtons = "suitbutton";       // the suit buttons, 810 x 810
constexpr const char* kHistoryPictures = "suithistory";  // the history row, 495 x 495

struct SuitButton {
    int left, top;
    const char* tooltip;
};
constexpr std::array<SuitButton, 4> kSuitButtonPlaces{{
    {240, 1080, "Bet on Hearts"},
    {2680, 1080, "Bet on Clubs"},
    {240, 2640, "Bet on Diamonds"},
    {2680, 2640, "Bet on Spades"},
}};

// The win sound of a winning call.
Sound winsoundof(Call call) {
    switch (call.kind) {
        case Call::red:
            return Sound::winLively;
        case Call::black:
            return Sound::greeting;
        case Call::suit:
            break;
    }
    switch (call.card) {
        case Card::diamonds:
            return Sound::winFanfare;
        case Card::spades:
            return Sound::winCheer;
        default:
            return Sound::greeting;
    }
}

std::string atrisk(std::int32_t amount) {
    return "At Risk  " + std::to_string(amount);
}

}  // namespace

Gamble::Gamble(Context& c, CreditAndBets& credit, RecordStore& record, Presentation& presentation)
    : c_(c), credit_(credit), record_(record), presentation_(presentation) {
    buildpanel();
    auto& w = c_.w;
    w.doublebutton->onMouseDown = [this](const toolkit::MouseArgs&) { doublebuttonmousedown(); };
    betred->onClick = [this] { betredclick(); };
    betblack->onClick = [this] { betblackclick(); };
    cancelbet->onClick = [this] { cancelbetclick(); };
    for (int k = 1; k <= 4; ++k) suitbet(k).onClick = [this, k] { suitbetclick(k); };
}

void Gamble::buildpanel() {
    auto& w = c_.w.tornel;
    auto& panel = w.add(ControlKind::PictureBox, "pandouble");
    pandouble.bind(panel);
    panel.setBounds({4080, 1000, 4080, 5880});
    panel.setBackColour(kPanelBlue);
    panel.setPicture({"pandouble", 0});
    panel.setVisible(false);

    auto label = [&](Ctl& handle, const char* name, toolkit::Rect place, Font font) {
        auto& l = w.add(ControlKind::Label, name, 0, &panel);
        handle.bind(l);
        l.setBounds(place);
        l.setAutoSize(place.width == 0);
        l.setFont(font);
        return std::ref(l);
    };
    auto& risk =
        label(risklab, "risklab", {480, 45, 2895, 540}, Font{"Times New Roman", 18, true, false})
            .get();
    risk.setAlignment(Align::Center);
    risk.setForeColour(kBlue);
    risk.setTransparent(true);
    for (auto [handle, name, top] :
         {std::tuple{&lblsuit, "lblsuit", 525}, std::tuple{&lblblackred, "lblblackred", 750}}) {
        auto& l =
            label(*handle, name, {240, top, 0, 0}, Font{"Comic Sans MS", 12, true, false}).get();
        l.setBackColour(kRed);
        l.setForeColour(kBlack);
    }
    lblsuit->setVisible(false);

    for (int k = 1; k <= 4; ++k) {
        const auto& place = kSuitButtonPlaces[k - 1];
        auto& b = w.add(ControlKind::Image, "suitbet", k, &panel);
        suitbet.bind(k, b);
        b.setBounds({place.left, place.top, 810, 810});
        b.setPicture({kSuitButtons, kFirstSuit + k});
        b.setTooltip(place.tooltip);
    }
    auto& card = w.add(ControlKind::PictureBox, "piccardholder", 0, &panel);
    piccardholder.bind(card);
    card.setBounds({1080, 1080, 1560, 2355});
    card.setPicture({kCardPictures, kBack});

    struct Button {
        Ctl* handle;
        const char* name;
        int left, width;
        const char* tooltip;
    };
    for (const Button& b : {Button{&betred, "betred", 60, 1020, "Bet on Red"},
                            Button{&cancelbet, "cancelbet", 1100, 1560, "Chicken out and take win"},
                            Button{&betblack, "betblack", 2680, 1020, "Bet on Black"}}) {
        auto& c = w.add(ControlKind::Image, b.name, 0, &panel);
        b.handle->bind(c);
        c.setBounds({b.left, 3480, b.width, 450});
        c.setPicture({b.name, 0});
        c.setTooltip(b.tooltip);
    }
    for (int i = 1; i <= kHistorySlots; ++i) {
        auto& h = w.add(ControlKind::Image, "historypic", i, &panel);
        historypic.bind(i, h);
        h.setBounds({kHistoryLefts[i - 1], kHistoryTop, kHistorySize, kHistorySize});
        h.setVisible(false);
    }
    // The caption's box is as tall as its font needs, so no letter is cut at the bottom.
    const Font pastFont{"Times New Roman", 15.75, true, false};
    const int pastHeight = std::max(300, c_.ui.measureText(pastFont, "past history").height);
    auto& past =
        label(Lblpasthistory, "Lblpasthistory", {600, 4440, 2535, pastHeight}, pastFont).get();
    past.setAlignment(Align::Center);
    past.setTransparent(true);
    past.setCaption("past history");
    for (auto [handle, name, left] :
         {std::tuple{&gamblewin, "gamblewin", 705}, std::tuple{&gamblelose, "gamblelose", 720}}) {
        auto& p = w.add(ControlKind::PictureBox, name, 0, &panel);
        handle->bind(p);
        p.setBounds({left, 5000, 2250, 450});
        p.setPicture({name, 0});
        p.setVisible(false);
    }
}

void Gamble::doublebuttonmousedown() {
    auto& w = c_.w;
    auto& s = c_.s;
    auto& g = s.gamble;
    w.doublebutton->setVisible(false);
    // The win goes into the gamble once its round is over (a jackpot sequence may still run).
    if (c_.round.open()) return;
    c_.sounds.play(Sound::click);
    piccardholder->setPicture({kCardPictures, kBack});
    for (int k = 1; k <= 4; ++k) suitbet(k).setPicture({kSuitButtons, kFirstSuit + k});
    for (int cell = 1; cell <= 15; ++cell) w.flasher(cell).setVisible(false);
    presentation_.stoppresenting();

    w.doublebutton->setEnabled(false);
    w.coinsin->setEnabled(false);
    for (const Ctl* b : {&betred, &betblack, &cancelbet}) (*b)->setEnabled(true);
    pandouble->setVisible(true);
    gamblewin->setVisible(false);
    gamblelose->setVisible(false);
    for (int i = 1; i <= 5; ++i) w.payline(i).setEnabled(false);
    for (int i = 1; i <= 6; ++i) {
        w.play(i).setEnabled(false);
        w.pplay(i).setEnabled(true);
    }

    g.riskamount = s.spin.spinwin;
    if (g.carriedwin > 0) g.riskamount = g.carriedwin;
    g.carriedwin = 0;
    g.stake = g.riskamount;
    w.LABWIN->setCaption(std::to_string(g.riskamount));
    w.lblwin->setCaption(moneytext(g.riskamount));
    risklab->setCaption(atrisk(g.riskamount));
    lblblackred->setVisible(true);
    lblsuit->setVisible(true);
    showstakes();

    // The amount at risk stays in the credit, which the meters show without it.
    g.open = true;
    credit_.showcredit();
    w.tornel.setKeyPreview(false);
    c_.ui.doevents();
}

// What a colour and a suit would pay; a product beyond the 32-bit range leaves its label as it
// was.
void Gamble::showstakes() {
    const std::int32_t risk = c_.s.gamble.riskamount;
    if (auto two = engine::timesChecked(risk, 2))
        lblblackred->setCaption("Black/Red Win = " + std::to_string(*two));
    if (auto four = engine::timesChecked(risk, 4))
        lblsuit->setCaption("Suit Win = " + std::to_string(*four));
}

void Gamble::betredclick() {
    draw({Call::red});
}

void Gamble::betblackclick() {
    draw({Call::black});
}

void Gamble::suitbetclick(int k) {
    draw(Call::onSuit(static_cast<Card>(k)));
}

void Gamble::draw(Call call) {
    auto& s = c_.s;
    auto& g = s.gamble;
    // A press that arrives while a card is turning, or once the amount is lost or taken, does
    // nothing: each draw settles before the next.
    if (drawing_ || !g.open || c_.round.open()) return;
    drawing_ = true;
    c_.sounds.play(Sound::click);
    gamblewin->setVisible(false);
    ++g.historycount;
    risklab->setCaption(atrisk(g.riskamount));
    // Drawn, booked and on disk before the card turns: the reveal only shows it.
    const Card card = engine::drawCard(c_.random);
    const bool win = engine::callWins(call, card);
    const std::int32_t before = g.riskamount;
    if (win) {
        // A raise the 32-bit amount or the credit could not hold is skipped: the amount stays.
        if (auto raised = engine::raisedStake(g.riskamount, call, s.bank - g.riskamount)) {
            c_.ledger().gambleRaised(g.riskamount, *raised);
            g.riskamount = *raised;
        }
    } else {
        c_.ledger().gambleLost(g.stake, g.riskamount);
        g.open = false;
    }
    c_.round.begingamble(call, card, before, win ? g.riskamount : 0);
    record_.saverecord();
    addtohistory(card);
    revealcard(card);
    c_.round.playended();
    // Leaving the game while the card turned settled it as its end would have: nothing is left
    // to show.
    if (c_.ui.quitting()) {
        drawing_ = false;
        return;
    }
    if (win)
        won(call);
    else
        lost();
    drawing_ = false;
}

// The row shows the last five cards, oldest on the left: once full, the slots turn round, the
// oldest slot taking the newest card at the right.
void Gamble::addtohistory(Card card) {
    auto& g = c_.s.gamble;
    if (g.historycount > kHistoryWrap) g.historycount = kHistorySlots + 1;
    const toolkit::PictureRef suit{kHistoryPictures, kFirstSuit + static_cast<int>(card)};
    if (g.historycount <= kHistorySlots) {
        auto& slot = historypic(g.historycount);
        slot.setPicture(suit);
        slot.setVisible(true);
        return;
    }
    const int k = g.historycount - kHistorySlots;
    for (int i = 1; i < kHistorySlots; ++i)
        historypic((k + i - 1) % kHistorySlots + 1).move(kHistoryLefts[i - 1], kHistoryTop);
    auto& newest = historypic(k);
    newest.move(kHistoryLefts[kHistorySlots - 1], kHistoryTop);
    newest.setPicture(suit);
}

// The back peels away from the face in fifteen frames, about 0.75 s.
void Gamble::revealcard(Card card) {
    const int face = static_cast<int>(card);
    for (int frame = kFirstPeel; frame <= kLastPeel; ++frame) {
        piccardholder->setPicture({kCardPictures, face, frame});
        c_.ui.doevents();
        c_.ui.pause(kPeelPause);
    }
    piccardholder->setPicture({kCardPictures, face});
    c_.ui.doevents();
}

void Gamble::showresult(const Ctl& result) {
    // The picture slides down from the top of the panel with no pause between its steps: it is
    // seen where it ends.
    result->move(kResultLeft, kResultTop);
    result->setVisible(true);
}

void Gamble::won(Call call) {
    auto& g = c_.s.gamble;
    c_.sounds.play(winsoundof(call));
    for (const Ctl* b : {&betred, &betblack, &cancelbet}) (*b)->setEnabled(true);
    risklab->setCaption(atrisk(g.riskamount));
    showstakes();
    showresult(gamblewin);
}

void Gamble::lost() {
    auto& w = c_.w;
    w.doublebutton->setEnabled(false);
    c_.sounds.play(Sound::gambleLost);
    showresult(gamblelose);
    lblblackred->setVisible(false);
    lblsuit->setVisible(false);
    risklab->setCaption("    No Win  ");
    for (const Ctl* b : {&betred, &betblack, &cancelbet}) (*b)->setEnabled(false);
    c_.ui.doevents();
    c_.ui.pause(kLossPause);

    pandouble->setVisible(false);
    credit_.showcredit();
    w.LABWIN->setCaption("    No Win");
    w.lblwin->setCaption(" ");
    backtoplay();
}

void Gamble::cancelbetclick() {
    auto& w = c_.w;
    auto& g = c_.s.gamble;
    if (drawing_ || !g.open) return;
    pandouble->setVisible(false);
    w.doublebutton->setEnabled(false);
    takeatrisk();
    record_.saverecord();
    c_.sounds.play(Sound::winCheer);
    credit_.showcredit();
    w.LABWIN->setCaption(std::to_string(g.riskamount));
    w.lblwin->setCaption(moneytext(g.riskamount));
    backtoplay();
}

void Gamble::takeatrisk() {
    auto& g = c_.s.gamble;
    if (!g.open) return;
    c_.ledger().gambleTaken(g.stake, g.riskamount);
    g.open = false;
}

void Gamble::backtoplay() {
    auto& w = c_.w;
    w.givebuttonsback({.spincommands = true});
    w.tornel.setFocus(nullptr);
    w.tornel.setKeyPreview(true);
}

}  // namespace tornel::machine
