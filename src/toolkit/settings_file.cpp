#include "toolkit/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>

#include "toolkit/settings_text.h"

namespace tornel::toolkit {
namespace {

using settings_text::hasOuterBlank;
using settings_text::isBlank;
using settings_text::sameName;
using Section = SettingsFile::Section;
using Entry = SettingsFile::Entry;

// A settings file holds a few kilobytes; whatever lies beyond this is not ours and is ignored.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isQuoted(std::string_view s) {
    return s.size() >= 2 && s.front() == '"' && s.back() == '"';
}

std::string_view unquote(std::string_view s) {
    return isQuoted(s) ? s.substr(1, s.size() - 2) : s;
}

Section* findSection(std::vector<Section>& sections, std::string_view name) {
    for (Section& s : sections) {
        if (sameName(s.name, name)) return &s;
    }
    return nullptr;
}

Entry* findEntry(Section& section, std::string_view key) {
    for (Entry& e : section.entries) {
        if (sameName(e.key, key)) return &e;
    }
    return nullptr;
}

// Parses INI text the way the Windows profile reader sees it: the first occurrence of a section or
// key wins. Lines that could not have come from our writer (control characters, invalid UTF-8,
// a broken section header) are skipped, and so are the keys under a header that was skipped, so
// that they are not taken for keys of the section before.
std::vector<Section> parse(std::string_view text) {
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    std::vector<Section> sections;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t current = kNone;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = trim(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;

        if (line.front() == '[') {
            current = kNone;
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos) continue;
            const std::string_view name = trim(line.substr(1, close - 1));
            if (!settings_text::isStorableSection(name) || findSection(sections, name)) continue;
            sections.push_back({std::string(name), {}});
            current = sections.size() - 1;
            continue;
        }

        const std::size_t eq = line.find('=');
        if (current == kNone || eq == std::string_view::npos) continue;
        const std::string_view key = trim(line.substr(0, eq));
        const std::string_view value = unquote(trim(line.substr(eq + 1)));
        Section& section = sections[current];
        if (!settings_text::isStorableKey(key) || !settings_text::isStorableValue(value) ||
            findEntry(section, key)) {
            continue;
        }
        section.entries.push_back({std::string(key), std::string(value)});
    }
    return sections;
}

// Quotes a value whose outer spaces a reader would trim, or whose own outer quotes it would strip.
std::string format(const std::vector<Section>& sections) {
    std::string out;
    for (const Section& section : sections) {
        if (!out.empty()) out += '\n';
        out += '[';
        out += section.name;
        out += "]\n";
        for (const Entry& entry : section.entries) {
            out += entry.key;
            out += '=';
            const bool quote = hasOuterBlank(entry.value) || isQuoted(entry.value);
            if (quote) out += '"';
            out += entry.value;
            if (quote) out += '"';
            out += '\n';
        }
    }
    return out;
}

enum class ReadResult { kAbsent, kRead, kUnreadable };

// Reads at most kMaxFileBytes of a regular file. A line cut by that limit is dropped rather than
// taken for a shorter value.
ReadResult readPrefix(const std::filesystem::path& path, std::string& out, std::string& why) {
    // Non-blocking so that a FIFO in the file's place cannot hang the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::kAbsent;
        why = std::strerror(errno);
        return ReadResult::kUnreadable;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? "a folder has its name" : "it is not a plain file";
        ::close(fd);
        return ReadResult::kUnreadable;
    }
    out.assign(kMaxFileBytes + 1, '\0');
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            out.clear();
            return ReadResult::kUnreadable;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    if (got > kMaxFileBytes) {
        out.resize(kMaxFileBytes);
        const std::size_t lastEnd = out.rfind('\n');
        out.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    return ReadResult::kRead;
}

std::string fileNameOf(std::string_view app) {
    return settings_text::foldName(app) + ".ini";
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a rename in the folder durable. Filesystems that cannot sync a directory say EINVAL;
// the rename is then as durable as they allow.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// Writes the content to a hidden temporary file beside the target and renames it over the target,
// so that a reader sees either the old file or the complete new one, never a mix. Returns 0, or
// the error of the step that failed.
int replaceFile(const std::filesystem::path& folder, const std::string& fileName,
                std::string_view content) {
    std::string temp = (folder / ("." + fileName + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    auto step = [&error](bool ok) {
        if (!ok && error == 0) error = errno != 0 ? errno : EIO;
        return ok;
    };
    errno = 0;
    bool ok =
        step(::fchmod(fd, 0600) == 0) && step(writeAll(fd, content)) && step(::fsync(fd) == 0);
    ok = step(::close(fd) == 0) && ok;
    ok = ok && step(::rename(temp.c_str(), (folder / fileName).c_str()) == 0);
    if (!ok) {
        ::unlink(temp.c_str());
        return error;
    }
    return step(syncFolder(folder)) ? 0 : error;
}

}  // namespace

bool makeSettingsFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (std::filesystem::is_directory(partial, error)) continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return std::filesystem::is_directory(folder, error);
}

SettingsFile::SettingsFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SettingsFile::pathOf(const App& a) const {
    return folder_ / fileNameOf(a.name);
}

void SettingsFile::read(App& a) {
    try {
        std::string text, why;
        const ReadResult result = readPrefix(pathOf(a), text, why);
        if (result == ReadResult::kUnreadable) {
            a.unreadable = true;
            a.whyUnreadable = why;
            return;
        }
        std::vector<Section> found;
        if (result == ReadResult::kRead) found = parse(text);
        // What the game set while the file could not be read is laid over what it holds, and a
        // copy of the file as it was is kept beside it when that replaces any of its values.
        bool replaced = false;
        for (const Section& mine : a.sections) {
            Section* there = findSection(found, mine.name);
            if (there == nullptr) {
                found.push_back(mine);
                continue;
            }
            for (const Entry& e : mine.entries) {
                Entry* old = findEntry(*there, e.key);
                if (old == nullptr) {
                    there->entries.push_back(e);
                } else if (old->value != e.value) {
                    old->value = e.value;
                    replaced = true;
                }
            }
        }
        if (replaced && a.keepText.empty()) {
            a.keepEnding = "unread";
            a.keepText = text;
        }
        a.sections = std::move(found);
        a.onDisk = std::move(text);
        a.unreadable = false;
        a.whyUnreadable.clear();
    } catch (const std::exception& e) {
        a.unreadable = true;
        a.whyUnreadable = e.what();
    }
}

SettingsFile::App& SettingsFile::appNamed(std::string_view name) {
    for (App& a : apps_) {
        if (sameName(a.name, name)) {
            if (a.unreadable) read(a);  // the fault may have been cleared meanwhile
            return a;
        }
    }
    App& a = apps_.emplace_back();
    a.name = std::string(name);
    read(a);
    return a;
}

std::optional<std::string> SettingsFile::get(std::string_view app, std::string_view section,
                                             std::string_view key) {
    // A name that is not a plain file name must not make us read outside the folder.
    if (!settings_text::isStorableApp(app)) return std::nullopt;
    Section* s = findSection(appNamed(app).sections, section);
    if (s == nullptr) return std::nullopt;
    const Entry* e = findEntry(*s, key);
    if (e == nullptr) return std::nullopt;
    return e->value;
}

bool SettingsFile::set(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view value) {
    if (!settings_text::isStorable(app, section, key, value)) return false;
    App& a = appNamed(app);
    Section* s = findSection(a.sections, section);
    if (s == nullptr) s = &a.sections.emplace_back(Section{std::string(section), {}});
    Entry* e = findEntry(*s, key);
    if (e == nullptr) {
        s->entries.push_back({std::string(key), std::string(value)});
    } else if (e->value != value) {
        e->value = std::string(value);
    } else {
        return true;
    }
    a.changed = true;
    return true;
}

std::string SettingsFile::unreadable(std::string_view app) {
    if (!settings_text::isStorableApp(app)) return {};
    const App& a = appNamed(app);
    return a.unreadable ? pathOf(a).string() + " cannot be read (" + a.whyUnreadable + ")"
                        : std::string();
}

std::string SettingsFile::keepAside(std::string_view app, std::string_view ending) {
    if (!settings_text::isStorableApp(app) || !settings_text::isStorableApp(ending)) return {};
    App& a = appNamed(app);
    if (a.keepEnding.empty()) {
        a.keepEnding = std::string(ending);
        a.keepText = a.onDisk;
    }
    return pathOf(a).string() + "." + a.keepEnding;
}

bool SettingsFile::commit() {
    const bool anyChanged =
        std::any_of(apps_.begin(), apps_.end(), [](const App& a) { return a.changed; });
    failure_.clear();
    if (!anyChanged) return true;
    if (!makeSettingsFolder(folder_)) {
        failure_ = "cannot make the folder " + folder_.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    for (App& a : apps_) {
        if (!a.changed) continue;
        // A file that could not be read is tried again; what it holds is unknown until then, so
        // it is never replaced.
        if (a.unreadable) read(a);
        const std::string fileName = fileNameOf(a.name);
        std::string why = a.unreadable ? "it could not be read: " + a.whyUnreadable : "";
        try {
            // A copy asked for is written first: the file is not replaced without it.
            if (why.empty() && !a.keepEnding.empty() && !a.keepText.empty()) {
                const std::string copy = fileName + "." + a.keepEnding;
                const int error = replaceFile(folder_, copy, a.keepText);
                if (error != 0)
                    why = "a copy of it cannot be kept as " + (folder_ / copy).string() + ": " +
                          std::strerror(error);
            }
            if (why.empty()) {
                a.keepEnding.clear();
                a.keepText.clear();
                std::string content = format(a.sections);
                const int error = replaceFile(folder_, fileName, content);
                if (error != 0)
                    why = std::strerror(error);
                else
                    a.onDisk = std::move(content);
            }
        } catch (const std::exception& e) {
            why = e.what();
        }
        if (why.empty())
            a.changed = false;
        else if (failure_.empty())
            failure_ = "cannot write " + (folder_ / fileName).string() + " (" + why + ")";
    }
    return failure_.empty();
}

std::vector<SettingsFile::Section> parseSettingsText(std::string_view text) {
    return parse(text);
}

std::string formatSettingsText(const std::vector<SettingsFile::Section>& sections) {
    return format(sections);
}

}  // namespace tornel::toolkit
