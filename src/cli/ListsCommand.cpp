/*
 * Resolves every requested name to a code list before it prints anything, then writes the lists as
 * one compact JSON object, so a single unknown name yields an error line and nothing on out.
 */
#include "cli/ListsCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/codelists/CodeList.h"

namespace {

// [[code, "display text"], ...] in the order of a filled box, none entry first.
QJsonArray RowsAsJson(const CodeList& list) {
    QJsonArray rows;
    for (const CodeRow& row : CodeRows(list)) {
        rows.append(QJsonArray{row.code, row.text});
    }
    return rows;
}

QStringList KnownNames() {
    QStringList names;
    for (const CodeList* list : AllCodeLists()) {
        names.append(list->name);
    }
    return names;
}

}  // namespace

int RunListsCommand(const QStringList& names, QTextStream& out, QTextStream& err) {
    QList<const CodeList*> chosen;
    if (names.isEmpty()) {
        chosen = AllCodeLists();
    }
    for (const QString& name : names) {
        const CodeList* list = CodeListNamed(name);
        if (list == nullptr) {
            err << "navarune-cli lists: unknown list \"" << name
                << "\" (known: " << KnownNames().join(u", ") << ")\n";
            err.flush();
            return 2;
        }
        chosen.append(list);
    }
    // QJsonObject sorts its keys, so the output does not follow the order of names, and a list
    // named twice appears once.
    QJsonObject result;
    for (const CodeList* list : chosen) {
        result.insert(list->name, RowsAsJson(*list));
    }
    out << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    out.flush();
    return 0;
}
