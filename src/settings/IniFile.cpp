#include "settings/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <optional>
#include <string>

// Only the narrow-character flavour is used; the wide converters need headers Debian does not ship.
// Debian's header keeps the template bodies behind SI_IMPLEMENTATION; this file instantiates
// them, so nothing links against the packaged library and its ICU dependency.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace {

// The settings file keeps its text in the system's 8-bit code page.
std::string ToStore(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromStore(const char* text) { return QString::fromLocal8Bit(text); }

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

enum class LoadResult { Loaded, NoFile, Failed };

LoadResult LoadIniFile(const QString& fileName, CSimpleIniA& ini) {
    QFile file(fileName);
    if (!file.exists()) return LoadResult::NoFile;
    if (!file.open(QIODevice::ReadOnly)) return LoadResult::Failed;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return LoadResult::Failed;
    const SI_Error rc = ini.LoadData(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return rc < 0 ? LoadResult::Failed : LoadResult::Loaded;
}

}  // namespace

QString GetIniData(const QString& strFileName, const QString& strSection, const QString& strKey,
                   const QString& strDefault) {
    CSimpleIniA ini;
    ConfigureParser(ini);
    if (LoadIniFile(strFileName, ini) != LoadResult::Loaded) return strDefault;
    const char* value = ini.GetValue(ToStore(strSection).c_str(), ToStore(strKey).c_str(), nullptr);
    return value ? FromStore(value) : strDefault;
}

bool SetIniData(const QString& strFileName, const QString& strSection, const QString& strKey,
                const QString& strValue) {
    const std::string section = ToStore(strSection);
    const std::string key = ToStore(strKey);
    const std::string value = ToStore(strValue);
    if (!CanStoreSection(section) || !CanStoreKey(key) || HasLineBreakOrNul(value)) return false;

    CSimpleIniA ini;
    ConfigureParser(ini);
    // A file that exists but cannot be read is not replaced: its other values would be lost.
    if (LoadIniFile(strFileName, ini) == LoadResult::Failed) return false;
    if (ini.SetValue(section.c_str(), key.c_str(), QuotedForStore(value).c_str()) < 0) return false;

    std::string text;
    if (ini.Save(text, /*a_bAddSignature=*/false) < 0) return false;

    QSaveFile file(strFileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const qint64 length = static_cast<qint64>(text.size());
    if (file.write(text.data(), length) != length) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
