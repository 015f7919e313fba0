// Writes the seed inputs of the fuzz targets, made from the synthetic save builder, into two
// folders: valid and nearly valid saves (and a few patch inputs) for fuzz_save_image, and JSON
// edits for fuzz_cli_write_input, with a libFuzzer dictionary of the JSON keys beside them.
//
//   make_fuzz_seeds SAVE_SEEDS_DIR JSON_SEEDS_DIR JSON_DICTIONARY
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstdio>

#include "cli/SaveJson.h"
#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"

namespace {

bool Put(const QString& folder, const QString& name, const QByteArray& bytes) {
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    return false;
}

// Every key and every string value of a JSON value.
void CollectWords(const QJsonValue& value, QSet<QString>& words) {
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            words.insert(it.key());
            CollectWords(it.value(), words);
        }
    } else if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) CollectWords(element, words);
    } else if (value.isString()) {
        words.insert(value.toString());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SAVE_SEEDS_DIR JSON_SEEDS_DIR JSON_DICTIONARY\n", argv[0]);
        return 2;
    }
    const QString saveSeeds = QString::fromLocal8Bit(argv[1]);
    const QString jsonSeeds = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(saveSeeds) || !QDir().mkpath(jsonSeeds)) return 1;

    bool ok = true;
    ok &= Put(saveSeeds, "valid.cds", SaveImageBuilder().fleet({3, 255, 0, 31}).u8(173, 5));
    ok &= Put(saveSeeds, "random1.cds", SaveImageBuilder::Random(1));
    ok &= Put(saveSeeds, "random2.cds", SaveImageBuilder::Random(2));
    ok &= Put(saveSeeds, "year0.cds", SaveImageBuilder().year(0));
    ok &= Put(saveSeeds, "short.cds", SaveImageBuilder().resize(146898));
    ok &= Put(saveSeeds, "record40.cds", SaveImageBuilder().fleet({40}));
    // Patch inputs: a fleet-list entry, a name byte, the spouse.
    ok &= Put(saveSeeds, "patches.bin",
              QByteArray::fromHex("dd480003"
                                  "5f000081"
                                  "ad000007"));

    const DecodedSave read = DecodeSaveImage(SaveImageBuilder().fleet({0, 255, 5, 9}));
    const QJsonObject dump = SaveToJson(read.data, read.options);
    ok &= Put(jsonSeeds, "dump.json", QJsonDocument(dump).toJson(QJsonDocument::Compact));
    const char* edits[] = {
        R"({"SaveData": {"Money": 5, "FirstName": "ペドロ"}})",
        R"({"SaveData": {"Ships": [{"Name": "サン・ガブリエル", "Cannons": 30}, {}, {},
            {"Hull": 4, "Name": "New"}, {}, {}, {}, {}]}, "SaveOptions": {"TavernFix": true}})",
        R"({"SaveOptions": {"Edition": "InitialLot", "SponsorTreatment": "MaxIntimacy",
            "SlaveHint": true, "SlaveDiscovered": true, "SlaveReported": true}})",
        R"({"SaveData": {"Subordinate": [0, 61439, 275, 12], "Item": [1, 2, 65535, 284, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "Spouse": 126}})",
        R"({"SaveData": {"FamilyName": "Café"}})",
        R"([1, 2])",
    };
    int n = 0;
    for (const char* edit : edits)
        ok &= Put(jsonSeeds, QStringLiteral("edit%1.json").arg(++n), QByteArray(edit));

    QSet<QString> words;
    CollectWords(dump, words);
    QByteArray dictionary;
    for (const QString& word : words) {
        const QByteArray quoted = QJsonDocument(QJsonArray{word}).toJson(QJsonDocument::Compact);
        // ["word"] -> "word", as JSON text, then escaped for the dictionary's own quotes.
        QByteArray token = quoted.mid(1, quoted.size() - 2);
        token.replace('\\', "\\\\").replace('"', "\\\"");
        dictionary += "\"" + token + "\"\n";
    }
    QFile file(QString::fromLocal8Bit(argv[3]));
    ok &= file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
          file.write(dictionary) == dictionary.size();
    return ok ? 0 : 1;
}
