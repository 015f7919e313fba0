/*
 * Finds a repeated object key by watching the parser's events, because the parsed result no longer
 * shows repeats. A stack of Level entries mirrors the open objects and arrays: start events push,
 * end events pop, and keys and finished values update the top entry. When a key is already in its
 * object's set, PathTo turns the stack into the reported path.
 */
#include "cli/DuplicateKeys.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

// One open object or array of the text, and where the parser is in it.
struct Level {
    bool array = false;
    std::size_t index = 0;  // arrays: the element being read
    std::string key;        // objects: the member being read
    std::set<std::string> keys;
};

// The last level is the object that holds the repeated key, so the loop stops before it and key is
// added at the end. A repeat in the third ship builds SaveData, .Ships, [2] and then .Name.
QString PathTo(const std::vector<Level>& levels, const std::string& key) {
    QString path;
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const Level& level = levels[i];
        if (level.array) {
            path += QStringLiteral("[%1]").arg(level.index);
        } else {
            if (!path.isEmpty()) path += QLatin1Char('.');
            path += QString::fromStdString(level.key);
        }
    }
    if (!path.isEmpty()) path += QLatin1Char('.');
    return path + QString::fromStdString(key);
}

// Does nothing inside an object, or once the top-level value has ended and the stack is empty.
void NextElement(std::vector<Level>& levels) {
    if (!levels.empty() && levels.back().array) ++levels.back().index;
}

}  // namespace

std::optional<QString> FindDuplicateKey(QByteArrayView text) {
    using Event = nlohmann::json::parse_event_t;
    std::vector<Level> levels;
    std::optional<QString> duplicate;
    const auto watch = [&](int, Event event, nlohmann::json& parsed) {
        switch (event) {
            case Event::object_start:
                levels.emplace_back();
                break;
            case Event::array_start:
                levels.emplace_back();
                levels.back().array = true;
                break;
            case Event::key: {
                Level& level = levels.back();
                level.key = parsed.get<std::string>();
                if (!level.keys.insert(level.key).second && !duplicate)
                    duplicate = PathTo(levels, level.key);
                break;
            }
            case Event::object_end:
            case Event::array_end:
                levels.pop_back();
                // The closed container was itself a value of its parent, so a parent array moves
                // on to its next element.
                NextElement(levels);
                break;
            case Event::value:
                NextElement(levels);
                break;
        }
        return true;
    };
    const nlohmann::json ignored =
        nlohmann::json::parse(text.begin(), text.end(), watch, /*allow_exceptions=*/false);
    Q_UNUSED(ignored);
    return duplicate;
}
