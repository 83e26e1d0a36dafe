// The options window `frmtorneloptions`.
#include "windows/options_window.h"

#include "machine/stored_values.h"
#include "windows/name_text.h"
#include "windows/options_layout.h"
#include "windows/placement.h"

namespace tornel::windows {

using machine::Ctl;
using toolkit::Colour;
using toolkit::Control;
using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

// Every control gets this colour before its look is applied, so only the entry and note looks end
// up with a different background.
constexpr Colour kFace{240, 240, 240};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kWhite{255, 255, 255};
// Caption of every message box this window shows.
constexpr const char* kTitle = "Slots_tornel";

// The settings each button of a group sets.
constexpr std::array<std::int16_t, 5> kSpeeds{1, 2, 4, 8, 10};         // setspeed(0) to (4)
// Index i is the value of Amtpayout(i); for sounds the table starts at button 1, so callers add 1:
// a stored soundonoff of 0 is found at index 1 and chooses sounds(2).
constexpr std::array<std::int16_t, 3> kPayoutLevels{5, 3, 2};          // Amtpayout(0) to (2)
constexpr std::array<std::int16_t, 2> kSoundSettings{-1, 0};           // sounds(1), (2)
// setwincounter writes one of these on the chosen button and blanks the other.
constexpr std::array<const char*, 2> kCounterCaptions{" ON", " OFF"};  // wincounter(1), (2)

// The button of a group that shows a setting, or -1 when none does.
template <std::size_t N>
int buttonOf(const std::array<std::int16_t, N>& values, std::int16_t value) {
    // The first match wins; a stored value missing from the table, such as a reelspeed of 3, gives
    // -1, and callers then choose no button in that group.
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == value) return static_cast<int>(i);
    return -1;
}

// The slot number of the record's slot text, 0 when it names none.
int slotNumber(const std::string& slot) {
    // Only a single character from '1' to '6' counts: "4" gives '4' - '0' = 4, while "7", "12" or
    // "" give 0, which callers take as no slot.
    return slot.size() == 1 && slot[0] >= '1' && slot[0] <= '6' ? slot[0] - '0' : 0;
}

}  // namespace

// Exists only while the window is open; a null f_ means closed, and each handler checks f_ before
// touching controls.
struct OptionsWindow::Form {
    explicit Form(toolkit::Window& window) : w(window) {}
    toolkit::Window& w;
    Ctl player1, lblcurrentplayer, speedlab, Btndeletedetails, btnokplayer, cmdorigonal,
        cmdlargescreen;
    Elements<1, 6> machine;
    Elements<1, 2> wincounter, sounds;
    Elements<0, 4> setspeed;
    Elements<0, 2> Amtpayout;
    // Kept in the order of kStatisticsLabels, so showstatistics can put lines.text[i] on the i-th
    // label.
    std::array<Control*, kStatisticsLabels.size()> statistics{};
};

// s refers to the game state itself, so every option chosen here takes effect at once rather than
// on OK.
OptionsWindow::OptionsWindow(machine::Machine& m) : m_(m), c_(m.c), s(m.c.s) {}

OptionsWindow::~OptionsWindow() = default;

toolkit::Window& OptionsWindow::window() const {
    if (!f_) throw std::logic_error("the options window is not open");
    return f_->w;
}

void OptionsWindow::build() {
    // The window must exist before placeongame, which clamps its place to the screen using the
    // window's client size.
    toolkit::Window& w = c_.ui.createWindow("frmtorneloptions", options::kWidth, options::kHeight);
    f_ = std::make_unique<Form>(w);
    Form& f = *f_;
    w.setCaption("Tornelslots  Options");
    // Over the game, at the same place on it wherever the game stands.
    placeongame(c_.ui, c_.w.tornel, w, options::kLeft, options::kTop);
    w.setBackColour(kFace);
    w.setFont(toolkit::Font{"Arial", 8.25, false, false});
    for (const options::Piece& p : options::kPieces) {
        Control* parent = nullptr;
        if (p.parent) {
            parent = w.find(p.parent);
            // If neither lookup finds the name, parent stays null and the control goes on the
            // window itself.
            if (!parent) parent = w.find(p.parent, 1);  // payout(1)
        }
        Control& c = p.index == options::kSingle ? w.add(p.kind, p.name, 0, parent)
                                                 : w.addElement(p.kind, p.name, p.index, parent);
        c.setBounds({p.left, p.top, p.width, p.height});
        // Face colour first, so the switch below can override it for entry and note.
        c.setBackColour(kFace);
        c.setCaption(p.caption);
        switch (p.look) {
            case options::Look::plain:
                break;
            case options::Look::bordered:
                c.setBordered(true);
                c.setWordWrap(true);
                break;
            case options::Look::red:
                c.setForeColour(kRed);
                break;
            case options::Look::entry:
                c.setBackColour(kWhite);
                break;
            case options::Look::note:
                // A text box of several lines that keeps its text: a note, not an entry.
                c.setBackColour(kYellow);
                c.setForeColour(kRed);
                c.setLocked(true);
                break;
        }
    }
    // These names must match kPieces; w(name) looks up the controls the loop just created.
    f.player1.bind(w("player1"));
    f.lblcurrentplayer.bind(w("lblcurrentplayer"));
    f.speedlab.bind(w("speedlab"));
    f.Btndeletedetails.bind(w("Btndeletedetails"));
    f.btnokplayer.bind(w("btnokplayer"));
    f.cmdorigonal.bind(w("cmdorigonal"));
    f.cmdlargescreen.bind(w("cmdlargescreen"));
    for (std::size_t i = 0; i < kStatisticsLabels.size(); ++i)
        f.statistics[i] = &w(kStatisticsLabels[i]);

    // Each lambda keeps the button number it was made with, so one handler serves the whole group.
    for (int n = 1; n <= 6; ++n) {
        f.machine.bind(n, w("machine", n));
        f.machine(n).onClick = [this, n] { selectslot(n); };
    }
    for (int i = 1; i <= 2; ++i) {
        f.wincounter.bind(i, w("wincounter", i));
        f.wincounter(i).onClick = [this, i] { setwincounter(i); };
        f.sounds.bind(i, w("sounds", i));
        f.sounds(i).onClick = [this, i] { setsound(i); };
    }
    for (int i = 0; i <= 4; ++i) {
        f.setspeed.bind(i, w("setspeed", i));
        f.setspeed(i).onClick = [this, i] { setspeed(i); };
    }
    for (int i = 0; i <= 2; ++i) {
        f.Amtpayout.bind(i, w("Amtpayout", i));
        f.Amtpayout(i).onClick = [this, i] { setpayout(i); };
    }
    // The key comes by reference so the handler can swallow it by setting it to 0.
    f.player1->onKeyPress = [this](int& key) { player1keypress(key); };
    f.btnokplayer->onClick = [this] { okplayer(); };
    f.Btndeletedetails->onClick = [this] { deletedetails(); };
    f.cmdlargescreen->onClick = [this] { largescreen(); };
    f.cmdorigonal->onClick = [this] { originalscreen(); };
    // The close box takes the same closing sequence as the buttons.
    w.onCloseRequest = [this] { unload(); };
}

void OptionsWindow::load() {
    // A second call while the window is open does nothing.
    if (f_) return;
    // Coins still counting up are the player's already: the meters show them before the record
    // is saved and perhaps another slot's credit takes their place.
    m_.credit.settlecoins();
    build();
    Form& f = *f_;
    c_.ui.showWindow(f.w);
    // Saved before the slot button below is chosen, since choosing it runs selectslot, which
    // switches to that slot's record.
    m_.record.saverecord();
    // Every slot's button shows its player, read from the store.
    for (int k = 1; k <= 6; ++k) {
        std::string name =
            machine::cutName(c_.ui.settings()
                                 .get("tornelslot", "player" + std::to_string(k), "currentplayer")
                                 .value_or(""));
        // A missing stored name reads as "", which shows as "Vacant".
        f.machine(k).setCaption(name.empty() ? "Vacant" : capitals(name));
    }
    // Choosing the current slot's button loads back the record just saved.
    if (int n = slotNumber(s.playerslot)) f.machine(n).setValue(true);
    // Choosing the button runs selectslot, whose doevents can close the window.
    if (!f_) return;
    selectwincounter();
    if (int i = buttonOf(kSpeeds, s.reelspeed); i >= 0) f.setspeed(i).setValue(true);
    if (int i = buttonOf(kPayoutLevels, s.machinepay); i >= 0) f.Amtpayout(i).setValue(true);
    if (int i = buttonOf(kSoundSettings, s.soundonoff); i >= 0) f.sounds(i + 1).setValue(true);
    showstatistics(StatsMoment::opening);
}

void OptionsWindow::showstatistics(StatsMoment moment) {
    StatisticsLines lines = statisticslines(s, moment);
    for (std::size_t i = 0; i < lines.text.size(); ++i)
        if (lines.text[i]) f_->statistics[i]->setCaption(*lines.text[i]);
    // A return that cannot be worked out is a failing step of the slot selection.
    if (lines.returnUnworkable && moment == StatsMoment::slotchange) s.reelspeed = 1;
}

void OptionsWindow::showonmain() {
    m_.credit.showcredit();
    m_.meters.showjackpots();
    // The main window's caption shows the name in capitals, while s keeps it as typed.
    c_.w.tornel.setCaption("Current Player       " + capitals(s.currentplayer));
}

void OptionsWindow::selectslot(int n) {
    // The player never changes while a round is open.
    if (!f_ || c_.round.open()) return;
    m_.record.switchslot(n);
    f_->w.setFocus(&*f_->player1);
    // Pending messages run here; one of them may close the window, so f_ is checked again before f
    // is taken.
    c_.ui.doevents();
    if (!f_) return;  // closed meanwhile
    Form& f = *f_;
    const std::string name = capitals(s.currentplayer);
    f.lblcurrentplayer->setCaption("Current Player   " + name);
    showonmain();
    // The button now shows the name from the record just switched to.
    f.machine(n).setCaption(s.currentplayer.empty() ? "Vacant" : name);
    showstatistics(StatsMoment::slotchange);
    selectwincounter();
    selectpayoutandspeed();
    // The sound buttons show the setting of the slot now in force.
    if (int i = buttonOf(kSoundSettings, s.soundonoff); i >= 0) f.sounds(i + 1).setValue(true);
}

void OptionsWindow::selectwincounter() {
    // The caption first, then the choice; a change of choice runs the handler, whose captions
    // follow.
    const int i = s.winroll == 1 ? 1 : 2;
    f_->wincounter(i).setCaption(i == 1 ? " ON " : " OFF");
    f_->wincounter(i).setValue(true);
}

void OptionsWindow::selectpayoutandspeed() {
    if (int i = buttonOf(kPayoutLevels, s.machinepay); i >= 0) f_->Amtpayout(i).setValue(true);
    if (int i = buttonOf(kSpeeds, s.reelspeed); i >= 0) f_->setspeed(i).setValue(true);
}

void OptionsWindow::player1keypress(int& key) {
    // Only Enter (13) acts; every other key reaches the box unchanged.
    if (key != 13 || !f_) return;
    key = 0;  // Enter never reaches the box
    Form& f = *f_;
    const std::string text = f.player1->caption();
    // Characters, not bytes, are measured against kNameLength: "Zoë" counts 3 although it is 4
    // bytes.
    const char* refusal = text.empty()                                  ? "Nothing Entered"
                          : characterCount(text) > machine::kNameLength ? "Name Too Long"
                                                                        : nullptr;
    if (refusal) {
        c_.ui.messageBox(refusal, kTitle, MsgIcon::Information, MsgButtons::Ok);
        // The message box waits for the player, and the window may close meanwhile; f would then
        // refer to a destroyed form.
        if (!f_) return;
        f.player1->setCaption("");
        f.lblcurrentplayer->setCaption("Current Player  " + capitals(s.currentplayer));
        return;
    }
    s.currentplayer = text;
    f.player1->setCaption("");
    const std::string name = capitals(s.currentplayer);
    f.lblcurrentplayer->setCaption("Current Player  " + name);
    showonmain();
    // The slot's button follows the new name only when playerslot names a slot from 1 to 6.
    if (int n = slotNumber(s.playerslot)) f.machine(n).setCaption(name);
    m_.record.saverecord();
}

void OptionsWindow::hideflashers() {
    // Hides flasher cells 1 to 15 on the main window.
    for (int cell = 1; cell <= 15; ++cell) c_.w.flasher(cell).setVisible(false);
}

void OptionsWindow::okplayer() {
    if (!f_) return;
    m_.record.saverecord();
    f_->player1->setCaption("");
    c_.w.tornel.setEnabled(true);
    hideflashers();
    // A reel speed of 0 is raised to 1 before closing.
    if (s.reelspeed == 0) s.reelspeed = 1;
    unload();
}

void OptionsWindow::deletedetails() {
    if (!f_) return;
    MsgAnswer a = c_.ui.messageBox("Are you sure you want to Delete Current Player's Details ?",
                                   kTitle, MsgIcon::Question, MsgButtons::YesNoDefaultNo);
    // The window may have closed while the question was open.
    if (!f_) return;
    if (a == MsgAnswer::Yes) {
        // Only Yes clears the record; No still closes the window.
        m_.record.clearrecord();
        showstatistics(StatsMoment::deletion);
        c_.w.Lblcredit->setCaption("");
        c_.w.PANELBANK->setCaption("");
    }
    unload();
}

void OptionsWindow::setspeed(int i) {
    // at throws for a button outside 0 to 4; setspeed(3) stores 8 and the label shows 4.
    s.reelspeed = kSpeeds.at(static_cast<std::size_t>(i));
    f_->speedlab->setCaption("Current Speed =   " + std::to_string(i + 1));
}

void OptionsWindow::setsound(int i) {
    // sounds(1) stores -1 and sounds(2) stores 0.
    s.soundonoff = kSoundSettings.at(static_cast<std::size_t>(i - 1));
}

void OptionsWindow::setwincounter(int i) {
    // 3 - i is the other button of the pair: 1 gives 2 and 2 gives 1.
    s.winroll = i == 1 ? 1 : 0;
    f_->wincounter(i).setCaption(kCounterCaptions.at(static_cast<std::size_t>(i - 1)));
    f_->wincounter(3 - i).setCaption("");
}

void OptionsWindow::setpayout(int i) {
    // Amtpayout(1) stores level 3.
    s.machinepay = kPayoutLevels.at(static_cast<std::size_t>(i));
}

void OptionsWindow::largescreen() {
    if (!f_) return;
    toolkit::Size screen = c_.ui.platform().screenSize();
    // The mode is left as it is when either dimension already reads 800 or 600; the window closes
    // either way.
    if (screen.width == 800 || screen.height == 600) {
        c_.ui.messageBox("Already 800 X 600 resolution !!\r", kTitle, MsgIcon::Information,
                         MsgButtons::Ok);
    } else {
        m_.display.changescreen(800, 600);
        c_.w.tornel.move(0, 0);
    }
    unload();
}

void OptionsWindow::originalscreen() {
    if (!f_) return;
    // After restoring, the main window goes back to the top-left corner.
    m_.display.restorescreen();
    c_.w.tornel.move(0, 0);
    unload();
}

void OptionsWindow::unload() {
    if (!f_) return;
    auto& w = c_.w;
    w.tornel.setEnabled(true);
    hideflashers();
    // The main window is enabled again with flashers hidden and the double button off, and the
    // record is saved while the form still exists.
    w.doublebutton->setEnabled(false);
    if (s.reelspeed == 0) s.reelspeed = 1;
    m_.record.saverecord();
    f_->player1->setCaption("");
    w.tornel.setEnabled(true);
    hideflashers();
    if (s.reelspeed == 0) s.reelspeed = 1;
    // The window goes; its handles go with it.
    std::unique_ptr<Form> form = std::move(f_);
    c_.ui.closeWindow(form->w);
}

}  // namespace tornel::windows
