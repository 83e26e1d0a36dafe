#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tornel::toolkit {

class Clock;

// Receives finished trace lines, one JSON object each, without the line break.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void write(std::string_view line) = 0;
};

// Appends each line to a file with one write, so a line either reaches the file whole or not at
// all, even when the game is killed right after.
class FileTraceSink final : public TraceSink {
public:
    explicit FileTraceSink(const std::string& path);
    ~FileTraceSink() override;
    bool ok() const { return fd_ >= 0; }
    void write(std::string_view line) override;

private:
    int fd_ = -1;
};

// The trace file named by TORNELSLOTS_TRACE, or nothing when the variable is unset or empty.
std::unique_ptr<FileTraceSink> traceFromEnvironment();

class MemoryTraceSink final : public TraceSink {
public:
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// The record of what the player sees and hears. Fed by the window model, the timers, the sound
// service, the message boxes and the settings store; silent and free when no sink listens.
class Trace {
public:
    class Event {
    public:
        Event(Trace* trace, std::string_view ev);
        Event(Event&&) = delete;
        ~Event();
        Event& str(std::string_view key, std::string_view value);
        Event& num(std::string_view key, std::int64_t value);
        Event& flag(std::string_view key, bool value);
        Event& nums(std::string_view key, std::span<const int> values);

    private:
        void keyPart(std::string_view key);
        Trace* trace_;
        std::string line_;
    };

    bool active() const { return !sinks_.empty(); }
    void setClock(const Clock* clock) { clock_ = clock; }
    void addSink(TraceSink* sink) { sinks_.push_back(sink); }
    void removeSink(TraceSink* sink);
    // Starts an event; it is written when the returned object goes out of scope.
    Event event(std::string_view ev) { return Event(active() ? this : nullptr, ev); }

    static void appendJsonString(std::string& out, std::string_view s);

private:
    std::int64_t now() const;
    std::vector<TraceSink*> sinks_;
    const Clock* clock_ = nullptr;
};

}  // namespace tornel::toolkit
