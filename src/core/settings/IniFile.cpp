#include "core/settings/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/AtomicFile.h"

// Only the narrow-character flavour is used; the wide converters need headers Debian does not ship.
// Debian's header keeps the template bodies behind SI_IMPLEMENTATION; this file instantiates
// them, so nothing links against the packaged library and its ICU dependency.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace {

// The settings file keeps its text in UTF-8, the 8-bit code page of Linux systems: on Windows a
// path narrowed to the local code page would lose every character it lacks (a Japanese folder
// under a Western one). A value that is no UTF-8 is read in the local code page, as a file
// written there by an earlier program holds it.
std::string ToStore(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromStore(const char* text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(QByteArrayView(text));
    return utf8.hasError() ? QString::fromLocal8Bit(text) : decoded;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool HasLineBreakOrNul(const std::string& text) {
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool HasOuterBlanks(const std::string& text) {
    return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()));
}

// A name that the parser would read back as another name, or as another line, is refused.
bool CanStoreSection(const std::string& section) {
    return !HasLineBreakOrNul(section) && section.find(']') == std::string::npos &&
           !HasOuterBlanks(section);
}

bool CanStoreKey(const std::string& key) {
    return !key.empty() && !HasLineBreakOrNul(key) && key.find('=') == std::string::npos &&
           !HasOuterBlanks(key) && key.front() != '[' && key.front() != ';' && key.front() != '#';
}

// The parser drops blanks around a value and one pair of enclosing double quotes; wrapping such
// a value in quotes of its own makes it come back exactly as written.
std::string QuotedForStore(const std::string& value) {
    const bool outerBlanks = HasOuterBlanks(value);
    const bool enclosedInQuotes = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return (outerBlanks || enclosedInQuotes) ? '"' + value + '"' : value;
}

void ConfigureParser(CSimpleIniA& ini) {
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetQuotes(true);
    ini.SetSpaces(false);
}

// ---- The file as the parser reads it, kept between calls ------------------------------------

// The window reads several values at start and writes several at close: the file is parsed
// once for all of them, as long as its bytes stay the same.
struct ParsedFile {
    QString fileName;
    QByteArray bytes;
    std::unique_ptr<CSimpleIniA> ini;
};

std::mutex CacheLock;
ParsedFile Cache;

// Ignored: a file that is no settings file (not a regular file, or far too large), which is
// neither read nor replaced; the program runs as without settings.
enum class LoadResult { Loaded, NoFile, Failed, Ignored };

// Far larger than any settings file this program writes (a few hundred bytes).
constexpr qint64 MaximumSettingsFileSize = 1024 * 1024;

// Says once per file why it is ignored, on standard error.
LoadResult Ignore(const QString& fileName, const QString& why) {
    static QStringList told;
    if (!told.contains(fileName)) {
        told.append(fileName);
        const QByteArray line = QStringLiteral("navarune: the settings file %1 %2; it is ignored\n")
                                    .arg(fileName, why)
                                    .toLocal8Bit();
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
    }
    return LoadResult::Ignored;
}

LoadResult ReadFileBytes(const QString& fileName, QByteArray& bytes) {
    const QFileInfo info(fileName);
    if (!info.exists()) return LoadResult::NoFile;
    // A pipe or a device would never end, or never start.
    if (!info.isFile()) return Ignore(fileName, QStringLiteral("is not a regular file"));
    if (info.size() > MaximumSettingsFileSize)
        return Ignore(fileName,
                      QStringLiteral("is larger than %1 bytes").arg(MaximumSettingsFileSize));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return LoadResult::Failed;
    bytes = file.read(MaximumSettingsFileSize + 1);
    if (file.error() != QFileDevice::NoError) return LoadResult::Failed;
    if (bytes.size() > MaximumSettingsFileSize) {
        bytes.clear();
        return Ignore(fileName,
                      QStringLiteral("is larger than %1 bytes").arg(MaximumSettingsFileSize));
    }
    return LoadResult::Loaded;
}

std::unique_ptr<CSimpleIniA> Parse(const QByteArray& bytes) {
    auto ini = std::make_unique<CSimpleIniA>();
    ConfigureParser(*ini);
    if (ini->LoadData(bytes.constData(), static_cast<std::size_t>(bytes.size())) < 0) return {};
    return ini;
}

// The parsed file (the cache's, under CacheLock), or null when it cannot be read or parsed.
// A missing file parses as an empty one.
const CSimpleIniA* Load(const QString& fileName, LoadResult& result) {
    QByteArray bytes;
    result = ReadFileBytes(fileName, bytes);
    if (result == LoadResult::Failed || result == LoadResult::Ignored) return nullptr;
    if (Cache.ini && Cache.fileName == fileName && Cache.bytes == bytes) return Cache.ini.get();
    Cache = {};
    std::unique_ptr<CSimpleIniA> ini = Parse(bytes);
    if (!ini) {
        result = LoadResult::Failed;
        return nullptr;
    }
    Cache = {fileName, bytes, std::move(ini)};
    return Cache.ini.get();
}

// ---- Editing the text in place -----------------------------------------------------------------

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// One line of the file and what the editor makes of it. Only a section header that is
// "[name]" alone, and "key=value" below such a header, are understood; everything else (an
// unterminated header, a line without "=", anything below a line not understood until the next
// header) is kept as it is and never changed. Comments and empty lines are kept too.
struct Line {
    enum Kind { Kept, Section, Key } kind = Kept;
    std::string_view text;    // without its line break
    std::string_view ending;  // "\n", "\r\n" or "" for a last line without one
    std::string_view name;    // the section's or the key's
    std::string rewritten;    // the new text, when written is set
    bool written = false;
};

struct SplitText {
    std::vector<Line> lines;
    bool allUnderstood = true;  // no line kept only because the editor does not understand it
};

SplitText SplitLines(std::string_view text) {
    SplitText split;
    bool sure = true;  // whether the lines read now belong to the last understood header
    bool inSection = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        Line line;
        std::string_view body = end == std::string_view::npos ? text : text.substr(0, end);
        std::size_t ending = end == std::string_view::npos ? 0 : 1;
        if (!body.empty() && body.back() == '\r') {
            body.remove_suffix(1);
            ++ending;
        }
        line.text = body;
        line.ending = text.substr(body.size(), ending);
        const std::string_view trimmed = Trimmed(body);
        if (!trimmed.empty() && trimmed.front() == '[') {
            const std::string_view inner = trimmed.substr(1);
            const std::size_t close = inner.find(']');
            if (close != std::string_view::npos && close + 1 == inner.size()) {
                line.kind = Line::Section;
                line.name = Trimmed(inner.substr(0, close));
                sure = inSection = true;
            } else {
                sure = false;
            }
        } else if (!trimmed.empty() && trimmed.front() != ';' && trimmed.front() != '#') {
            const std::size_t equals = trimmed.find('=');
            const std::string_view key = equals == std::string_view::npos
                                             ? std::string_view()
                                             : Trimmed(trimmed.substr(0, equals));
            if (sure && inSection && !key.empty()) {
                line.kind = Line::Key;
                line.name = key;
            } else {
                sure = false;
            }
        }
        if (line.kind == Line::Kept && !sure) split.allUnderstood = false;
        split.lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return split;
}

// The text with key=value stored in section: every understood line of that key in a section of
// that name gets the value; without one the key goes after the last understood line of the
// last such section; without such a section, one is added at the end. Lines the editor does
// not understand are kept as they are; the other values are written as the parser reads them.
// allUnderstood receives whether the editor understood every line.
std::string EditedText(std::string_view text, const std::string& section, const std::string& key,
                       const std::string& value, bool& allUnderstood) {
    SplitText split = SplitLines(text);
    std::vector<Line>& lines = split.lines;
    allUnderstood = split.allUnderstood;
    const std::string_view newline =
        !lines.empty() && lines.front().ending == "\r\n" ? "\r\n" : SI_NEWLINE_A;
    bool replaced = false;
    std::optional<std::size_t> lastOfSection;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (line.kind == Line::Section) {
            inSection = EqualNoCase(line.name, section);
            if (inSection) lastOfSection = i;
        } else if (line.kind == Line::Key) {
            if (inSection) lastOfSection = i;
            const bool target = inSection && EqualNoCase(line.name, key);
            const std::string_view stored =
                target ? std::string_view(value)
                       : Trimmed(line.text.substr(line.text.find('=') + 1));
            // Written as the parser reads it: no blanks around "=".
            if (line.text.size() != line.name.size() + 1 + stored.size() ||
                !line.text.starts_with(line.name) || !line.text.ends_with(stored) ||
                line.text[line.name.size()] != '=') {
                line.rewritten = std::string(line.name) + "=" + std::string(stored);
                line.written = true;
            }
            replaced = replaced || target;
        }
    }
    std::string tail;
    const std::string stored = key + "=" + value + std::string(newline);
    if (!replaced) {
        if (lastOfSection) {
            Line& last = lines[*lastOfSection];
            if (last.ending.empty()) last.ending = newline;
            last.rewritten =
                std::string(last.written ? std::string_view(last.rewritten) : last.text) +
                std::string(last.ending) + stored;
            last.written = true;
            last.ending = {};
        } else {
            if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = newline;
            // Sections are set apart by two empty lines.
            if (!lines.empty()) tail = std::string(newline) + std::string(newline);
            tail += "[" + section + "]" + std::string(newline) + stored;
        }
    }
    std::string result;
    result.reserve(text.size() + tail.size() + 64);
    for (const Line& line : lines) {
        result += line.written ? std::string_view(line.rewritten) : line.text;
        result += line.ending;
    }
    return result + tail;
}

// Whether after holds value under section/key and every other value of before unchanged.
bool HoldsOnlyTheChange(const CSimpleIniA& before, const CSimpleIniA& after,
                        const std::string& section, const std::string& key,
                        const std::string& value) {
    const char* now = after.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!now || std::string(now) != value) return false;
    const auto sameEverywhere = [&](const CSimpleIniA& from, const CSimpleIniA& to) {
        CSimpleIniA::TNamesDepend sections;
        from.GetAllSections(sections);
        for (const auto& s : sections) {
            CSimpleIniA::TNamesDepend keys;
            from.GetAllKeys(s.pItem, keys);
            for (const auto& k : keys) {
                if (EqualNoCase(s.pItem, section) && EqualNoCase(k.pItem, key)) continue;
                const char* a = from.GetValue(s.pItem, k.pItem, nullptr);
                const char* b = to.GetValue(s.pItem, k.pItem, nullptr);
                if (!a || !b || std::string(a) != std::string(b)) return false;
            }
        }
        return true;
    };
    return sameEverywhere(before, after) && sameEverywhere(after, before);
}

bool WriteWhole(const QString& fileName, const QByteArray& bytes) {
    return WriteFileAtomically(fileName, bytes);
}

}  // namespace

QString GetIniData(const QString& strFileName, const QString& strSection, const QString& strKey,
                   const QString& strDefault) {
    const std::lock_guard<std::mutex> guard(CacheLock);
    LoadResult result;
    const CSimpleIniA* ini = Load(strFileName, result);
    if (!ini || result != LoadResult::Loaded) return strDefault;
    const char* value =
        ini->GetValue(ToStore(strSection).c_str(), ToStore(strKey).c_str(), nullptr);
    return value ? FromStore(value) : strDefault;
}

bool SetIniData(const QString& strFileName, const QString& strSection, const QString& strKey,
                const QString& strValue) {
    const std::string section = ToStore(strSection);
    const std::string key = ToStore(strKey);
    const std::string value = ToStore(strValue);
    if (!CanStoreSection(section) || !CanStoreKey(key) || HasLineBreakOrNul(value)) return false;

    const std::lock_guard<std::mutex> guard(CacheLock);
    LoadResult result;
    // A file that exists but cannot be read is not replaced: its other values would be lost.
    const CSimpleIniA* before = Load(strFileName, result);
    if (!before) return false;
    const QByteArray old = Cache.bytes;

    // The parser stops at a NUL byte, and so does the editing: what follows it is kept as it is.
    // A byte-order mark is not written back.
    qsizetype end = old.indexOf('\0');
    if (end < 0) end = old.size();
    qsizetype start = old.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (start > end) start = end;
    bool allUnderstood = true;
    const std::string edited =
        EditedText(std::string_view(old.constData() + start, std::size_t(end - start)), section,
                   key, QuotedForStore(value), allUnderstood);
    QByteArray text(edited.data(), qsizetype(edited.size()));
    text += old.mid(end);
    if (text == old) return true;

    // Where the editor understood every line it reads the file as the parser does, and the
    // parsed file only needs the one value changed. Otherwise the new text must read back with
    // the value and every other value as before; a file the editor and the parser read
    // differently is left alone.
    std::unique_ptr<CSimpleIniA> after;
    const bool plain = allUnderstood && end == old.size();
    if (!plain) {
        after = Parse(text);
        if (!after || !HoldsOnlyTheChange(*before, *after, section, key, value)) return false;
    }
    if (!WriteWhole(strFileName, text)) {
        Cache = {};
        return false;
    }
    if (plain) {
        Cache.ini->SetValue(section.c_str(), key.c_str(), value.c_str());
        Cache.bytes = text;
    } else {
        Cache = {strFileName, text, std::move(after)};
    }
    return true;
}
