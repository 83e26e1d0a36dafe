// The trace of what the player sees and hears.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/fake_platform.h"
#include "support/machine_fixture.h"
#include "toolkit/ui.h"

namespace tornel::testing {
namespace {

namespace fs = std::filesystem;
using toolkit::ControlKind;

// Reads the whole file into lines without their line ends. A file that cannot be opened yields an
// empty vector, so a missing trace file shows up as a line count of zero.
std::vector<std::string> readLines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Gives each test a fresh fake platform and Ui with an in-memory sink attached, so each traced
// event can be read back as a JSON string.
class TraceFormatTest : public ::testing::Test {
protected:
    // The sink is attached in the body, after every member is built, so events from the first call
    // onward are captured.
    TraceFormatTest() { ui.trace().addSink(&sink); }
    // Returns an empty string when nothing has been traced yet, so a missing event fails the
    // comparison instead of calling back() on an empty vector.
    std::string last() const { return sink.lines.empty() ? "" : sink.lines.back(); }
    // Declared before ui because ui takes it in its initializer; members are built in declaration
    // order.
    FakePlatform platform;
    toolkit::Ui ui{platform};
    toolkit::MemoryTraceSink sink;
};

TEST_F(TraceFormatTest, EachKindOfEventHasItsFields) {
    // The clock is moved once and never again, so every expected line carries "t":1234.
    platform.clock_.advance(1234);
    auto& w = ui.createWindow("tornel", 3000, 3000);
    // A control made with an index is traced as name(index), as in "flasher(3)".
    auto& c = w.add(ControlKind::Image, "flasher", 3);
    auto& l = w.add(ControlKind::Label, "LABWIN");
    auto& t = ui.createTimer("Timer4", 20);
    struct Case {
        std::function<void()> act;
        const char* line;
    };
    // The cases run in order on shared objects, so each one relies on the state the earlier ones
    // left. The window is shown before its caption is set, the timer is started before its
    // interval changes (so that line still says enabled true), and the window is closed last.
    const Case cases[] = {
        {[&] { ui.showWindow(w); },
         R"j({"t":1234,"ev":"window","name":"tornel","state":"opened"})j"},
        {[&] { w.setCaption("Current Player       Al"); },
         R"j({"t":1234,"ev":"caption","control":"tornel","text":"Current Player       Al"})j"},
        {[&] { l.setCaption("say \"hi\"\\"); },
         R"j({"t":1234,"ev":"caption","control":"LABWIN","text":"say \"hi\"\\"})j"},
        {[&] { c.setVisible(false); },
         R"j({"t":1234,"ev":"visible","control":"flasher(3)","value":false})j"},
        {[&] { c.setEnabled(false); },
         R"j({"t":1234,"ev":"enabled","control":"flasher(3)","value":false})j"},
        {[&] {
             // A list and an index are traced as "list" and "index".
             c.setPicture({"ImageList1", 12});
         },
         R"j({"t":1234,"ev":"picture","control":"flasher(3)","list":"ImageList1","index":12})j"},
        {[&] {
             // An overlay adds an "overlay" field next to the base index, here 1 and 12.
             c.setPicture(toolkit::ImageList{"imagelistcards", 24}.overlay(1, 12));
         },
         R"j({"t":1234,"ev":"picture","control":"flasher(3)","list":"imagelistcards","index":1,"overlay":12})j"},
        {[&] {
             // Index 0 is traced as a plain "name" with no list or index fields.
             c.setPicture({"reel1", 0});
         },
         R"j({"t":1234,"ev":"picture","control":"flasher(3)","name":"reel1"})j"},
        {[&] { c.move(100, -200); },
         R"j({"t":1234,"ev":"move","control":"flasher(3)","left":100,"top":-200})j"},
        {[&] { t.start(); },
         R"j({"t":1234,"ev":"timer","name":"Timer4","enabled":true,"interval":20})j"},
        {[&] { t.setInterval(30); },
         R"j({"t":1234,"ev":"timer","name":"Timer4","enabled":true,"interval":30})j"},
        {[&] { ui.sounds().play("RESOURCE_ID_127", true); },
         R"j({"t":1234,"ev":"sound","name":"RESOURCE_ID_127","loop":true})j"},
        {[&] { ui.sounds().stop(); }, R"j({"t":1234,"ev":"sound_stop"})j"},
        {[&] {
             ui.settings().set("tornelslot", "player1", "bank", "50");
             // Only the line written after commit is checked, so "saved" reflects the commit's
             // result.
             ui.settings().commit();
         },
         R"j({"t":1234,"ev":"store","app":"tornelslot","section":"player1","key":"bank","value":"50","saved":true})j"},
        {[&] {
             // The store alone, without the game's report of a failed save.
             platform.store.setCommitResult(false);
             // Wraps the platform's store directly with the Ui's trace, so the store line carries
             // the store's own false result.
             toolkit::TracedSettings traced(platform.store, ui.trace());
             traced.set("tornelslot", "player1", "bank", "60");
             traced.commit();
             // Restored so that later commits in this test succeed.
             platform.store.setCommitResult(true);
         },
         R"j({"t":1234,"ev":"store","app":"tornelslot","section":"player1","key":"bank","value":"60","saved":false})j"},
        {[&] {
             // Queues the answer the fake platform gives to the next message box, and it appears
             // in the trace as "yes".
             platform.answers.push_back(toolkit::MsgAnswer::Yes);
             ui.messageBox("Sure?\r\n", "Slots_tornel", toolkit::MsgIcon::Question,
                           toolkit::MsgButtons::YesNo);
         },
         R"j({"t":1234,"ev":"msgbox","title":"Slots_tornel","text":"Sure?\r\n","answer":"yes"})j"},
        {[&] { ui.pressKey(w, 32, " "); },
         R"j({"t":1234,"ev":"input","control":"tornel","event":"keypress","key":32})j"},
        {[&] { ui.closeWindow(w); },
         R"j({"t":1234,"ev":"window","name":"tornel","state":"closed"})j"},
    };
    // Each action is checked at once against the newest line only, so an extra event traced before
    // it would go unnoticed.
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(last(), c.line);
    }
}

TEST_F(TraceFormatTest, QuietMovesAndUnchangedValuesAreNotTraced) {
    auto& w = ui.createWindow("tornel", 3000, 3000);
    auto& c = w.add(ControlKind::Image, "reel1");
    // Taken after the window and control are made, so only the three calls below are counted.
    std::size_t before = sink.lines.size();
    // A quiet move changes the position without tracing it.
    c.moveQuietly(0, -1875);
    c.setVisible(true);  // already visible
    // A new control's caption is treated as unchanged when it is set to an empty string, so no
    // line is written.
    c.setCaption("");
    EXPECT_EQ(sink.lines.size(), before);
}

// The environment variable controls whether a file sink is made. It must be both set and
// non-empty.
TEST(TraceFile, NothingIsWrittenWithoutTheVariable) {
    ::unsetenv("TORNELSLOTS_TRACE");
    EXPECT_EQ(toolkit::traceFromEnvironment(), nullptr);
    ::setenv("TORNELSLOTS_TRACE", "", 1);
    EXPECT_EQ(toolkit::traceFromEnvironment(), nullptr);
    ::unsetenv("TORNELSLOTS_TRACE");

    FakePlatform platform;
    toolkit::Ui ui(platform);
    // Without an attached sink the Ui's trace reports itself inactive.
    EXPECT_FALSE(ui.trace().active());
}

TEST(TraceFile, LinesWrittenBeforeAKillSurviveWhole) {
    // The process id in the name keeps runs that happen at the same time apart. The earlier remove
    // stops lines left over from an old run from being counted.
    fs::path file = fs::temp_directory_path() / ("tornel-trace-" + std::to_string(::getpid()));
    fs::remove(file);
    ::setenv("TORNELSLOTS_TRACE", file.c_str(), 1);
    // A separate process is needed because SIGKILL ends it at once, without unwinding, so only
    // lines already written reach the file.
    pid_t child = ::fork();
    // fork returns -1 on failure; 0 is the child and any positive value is the parent.
    ASSERT_GE(child, 0);
    // The child never returns into the test runner, because it kills itself after the loop.
    if (child == 0) {
        auto sink = toolkit::traceFromEnvironment();
        FakePlatform platform;
        toolkit::Ui ui(platform);
        ui.trace().addSink(sink.get());
        // No loop argument is given, so each line says "loop":false. The child's clock is never
        // moved, so "t" stays 0.
        for (int i = 0; i < 500; ++i) ui.sounds().play("RESOURCE_ID_" + std::to_string(i));
        ::kill(::getpid(), SIGKILL);  // no destructor, no flush at exit
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::unsetenv("TORNELSLOTS_TRACE");
    // Proves the child ended by a signal rather than by a normal exit that might have flushed
    // buffers.
    EXPECT_TRUE(WIFSIGNALED(status));
    auto lines = readLines(file);
    // Exactly 500 lines means each line was fully written as it was traced. A buffered tail would
    // be missing and a torn line would be counted wrongly.
    ASSERT_EQ(lines.size(), 500u);
    EXPECT_EQ(lines[499], R"j({"t":0,"ev":"sound","name":"RESOURCE_ID_499","loop":false})j");
    fs::remove(file);
}

using TracedSession = MachineTest;

TEST_F(TracedSession, StartUpAndExitAreTracedEndToEnd) {
    // A stored soundonoff of -1 lets the machine play sounds, so sound events appear in the trace.
    platform.store.set("tornelslot", "player1", "soundonoff", "-1");
    // A bank of 350 is shown as "350" on PANELBANK and as "$ 3.5" on Lblcredit, that is 350 / 100.
    platform.store.set("tornelslot", "player1", "bank", "350");
    start();
    // Moves the clock to 450, so every line caused by the click carries "t":450.
    ui->runFor(450);
    // This click leads to the record being stored, as the store lines at t 450 show.
    ui->clickControl(ctl("Image2"));
    // Searches the whole trace for an exact match, so the order of the lines is not checked.
    auto has = [&](const std::string& line) {
        return std::find(trace.lines.begin(), trace.lines.end(), line) != trace.lines.end();
    };
    EXPECT_TRUE(has(R"j({"t":0,"ev":"window","name":"tornel","state":"opened"})j"));
    EXPECT_TRUE(
        has(R"j({"t":0,"ev":"timer","name":"tmrshowbuttons","enabled":true,"interval":200})j"));
    EXPECT_TRUE(has(R"j({"t":0,"ev":"caption","control":"PANELBANK","text":"350"})j"));
    EXPECT_TRUE(has(R"j({"t":0,"ev":"caption","control":"Lblcredit","text":"$ 3.5"})j"));
    EXPECT_TRUE(has(R"j({"t":0,"ev":"caption","control":"lblgrand","text":"$ 0"})j"));
    EXPECT_TRUE(has(R"j({"t":0,"ev":"sound","name":"RESOURCE_ID_117","loop":false})j"));
    EXPECT_TRUE(has(R"j({"t":450,"ev":"input","control":"Image2","event":"click"})j"));
    EXPECT_TRUE(has(R"j({"t":450,"ev":"sound","name":"RESOURCE_ID_130","loop":false})j"));
    EXPECT_TRUE(has(
        R"j({"t":450,"ev":"store","app":"tornelslot","section":"player1","key":"bank","value":"350","saved":true})j"));
    EXPECT_TRUE(has(
        R"j({"t":450,"ev":"store","app":"allslot","section":"player1","key":"minor","value":"0","saved":true})j"));
    // Pins the total number of store lines. Adding a key to the record, or changing how often the
    // exit runs, changes this count.
    EXPECT_EQ(traced("store").size(), 36u);  // the record, written by both runs of the exit
}

}  // namespace
}  // namespace tornel::testing
