/*
 * Builds each trace event as one JSON object line stamped with the clock's time, and hands it on
 * destruction to every sink; the file sink appends it to a file. An Event given a null Trace, as
 * Trace::event makes when no sink listens, skips all formatting. Keys and values pass through
 * appendJsonString, so quotes and control bytes still give valid JSON.
 */
#include "toolkit/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "toolkit/clock.h"

namespace tornel::toolkit {

FileTraceSink::FileTraceSink(const std::string& path) {
    // Opened for append with owner-only permission; a failed open leaves fd_ negative, and write
    // then drops every line.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

FileTraceSink::~FileTraceSink() {
    if (fd_ >= 0) ::close(fd_);
}

void FileTraceSink::write(std::string_view line) {
    if (fd_ < 0) return;
    std::string buf(line);
    buf.push_back('\n');
    // O_APPEND with a single write keeps every finished line intact on a crash.
    const char* p = buf.data();
    std::size_t left = buf.size();
    // Loops on partial writes; a write that fails or writes nothing drops the rest of the line.
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n <= 0) return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

std::unique_ptr<FileTraceSink> traceFromEnvironment() {
    const char* path = std::getenv("TORNELSLOTS_TRACE");
    if (!path || !*path) return nullptr;
    return std::make_unique<FileTraceSink>(path);
}

void Trace::removeSink(TraceSink* sink) {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

std::int64_t Trace::now() const {
    // Without a clock every event is stamped 0.
    return clock_ ? clock_->now() : 0;
}

void Trace::appendJsonString(std::string& out, std::string_view s) {
    out.push_back('"');
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('"');
}

Trace::Event::Event(Trace* trace, std::string_view ev) : trace_(trace) {
    if (!trace_) return;
    // e.g. an event "sound" at time 1500 begins {"t":1500,"ev":"sound"; fields follow and the
    // destructor adds the closing brace.
    line_ = "{\"t\":" + std::to_string(trace_->now()) + ",\"ev\":";
    appendJsonString(line_, ev);
}

Trace::Event::~Event() {
    if (!trace_) return;
    line_.push_back('}');
    // Written at scope end, so every chained call on the returned temporary lands before the line
    // goes out.
    for (TraceSink* sink : trace_->sinks_) sink->write(line_);
}

void Trace::Event::keyPart(std::string_view key) {
    line_.push_back(',');
    appendJsonString(line_, key);
    line_.push_back(':');
}

Trace::Event& Trace::Event::str(std::string_view key, std::string_view value) {
    if (!trace_) return *this;
    keyPart(key);
    appendJsonString(line_, value);
    return *this;
}

Trace::Event& Trace::Event::num(std::string_view key, std::int64_t value) {
    if (!trace_) return *this;
    keyPart(key);
    line_ += std::to_string(value);
    return *this;
}

Trace::Event& Trace::Event::flag(std::string_view key, bool value) {
    if (!trace_) return *this;
    keyPart(key);
    line_ += value ? "true" : "false";
    return *this;
}

Trace::Event& Trace::Event::nums(std::string_view key, std::span<const int> values) {
    if (!trace_) return *this;
    keyPart(key);
    line_.push_back('[');
    for (std::size_t i = 0; i < values.size(); ++i) {
        // e.g. values 3 and 7 give [3,7]; an empty span gives [].
        if (i) line_.push_back(',');
        line_ += std::to_string(values[i]);
    }
    line_.push_back(']');
    return *this;
}

}  // namespace tornel::toolkit
