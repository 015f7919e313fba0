/*
 * Decodes two saves, has DiffSaves name the fields that differ, and prints each one as a pair of
 * values looked up in a JSON dump of either save. DiffSaves thus decides which fields appear and
 * in what order, while SaveToJson decides how their values look. Nothing reaches out until both
 * files have been read, so a refused file leaves only the error line.
 */
#include "cli/DiffCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/CliExitStatus.h"
#include "cli/SaveJson.h"
#include "core/savedata/SaveDiff.h"
#include "core/savedata/SaveFile.h"

namespace {

// The value of one field in a dump of the save, so that diff prints what dump prints.
QJsonValue DumpedValue(const QJsonObject& dump, const SaveFieldKey& key) {
    QJsonObject record = dump.value(key.record == SaveFieldKey::Data ? QLatin1String("SaveData")
                                                                     : QLatin1String("SaveOptions"))
                             .toObject();
    // A negative ship or index means that step does not apply. SaveData.Ships[1].Hull is found
    // through Ships, element 1, then Hull; SaveData.Ability[2] through Ability, then element 2.
    if (key.ship >= 0)
        record = record.value(QLatin1String("Ships")).toArray().at(key.ship).toObject();
    const QJsonValue value = record.value(key.name);
    return key.index >= 0 ? value.toArray().at(key.index) : value;
}

QString CompactJson(const QJsonArray& array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// A JSON string literal for text.
QString JsonString(const QString& text) {
    // QJsonDocument holds an array or an object, not a bare string, so the text is escaped inside
    // a one-element array and the brackets are cut off: ["Rui"] becomes "Rui", quotes included.
    const QString array = CompactJson(QJsonArray{text});
    return array.mid(1, array.size() - 2);
}

}  // namespace

int RunDiffCommand(const QStringList& files, QTextStream& out, QTextStream& err) {
    if (files.size() != 2) {
        err << "navarune-cli: diff takes two FILEs (try --help)" << Qt::endl;
        return CliBadInput;
    }
    ReadResult reads[2];
    for (int i = 0; i < 2; ++i) {
        reads[i] = ReadSaveData(files[i]);
        if (!reads[i].ok()) {
            err << "navarune-cli: " << files[i] << ": " << reads[i].message() << Qt::endl;
            return CliBadInput;
        }
    }
    const DecodedSave before{reads[0].data, reads[0].options};
    const DecodedSave after{reads[1].data, reads[1].options};
    const std::vector<SaveFieldDifference> differences = DiffSaves(before, after);

    const QJsonObject dumps[2] = {SaveToJson(before.data, before.options),
                                  SaveToJson(after.data, after.options)};
    // Written by hand to keep record order (a QJsonObject sorts its keys).
    out << '{';
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const SaveFieldKey& key = differences[i].key;
        out << (i == 0 ? "\n    " : ",\n    ") << JsonString(key.path()) << ": "
            << CompactJson(QJsonArray{DumpedValue(dumps[0], key), DumpedValue(dumps[1], key)});
    }
    out << (differences.empty() ? "}\n" : "\n}\n");
    out.flush();
    return differences.empty() ? CliOk : CliFilesDiffer;
}
