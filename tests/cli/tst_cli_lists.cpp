// navarune-cli lists [NAME]: the rows of every list, or of the lists named, as JSON.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "cli/ListsCommand.h"
#include "core/codelists/CodeList.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the lists command in-process and compares the JSON it prints with the code lists in the
// core library. RunLists collects status, output and errors in one value, ParseObject turns the
// output into an object, and ExpectedRows builds the same shape from a CodeList. Whole lists are
// checked against the library and a few rows against fixed text, so an error shared by command and
// library can still show.
struct ListsRun {
    int status;
    QString out;
    QString err;
};

ListsRun RunLists(const QStringList& names) {
    ListsRun run{};
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    // Both streams write into the strings of run, so the caller finds the full output there next
    // to the status.
    run.status = RunListsCommand(names, out, err);
    return run;
}

QJsonObject ParseObject(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning("not a JSON object: %s", qPrintable(error.errorString()));
        // An empty object makes the caller's own checks on size or content fail, while the warning
        // gives the parser's reason.
        return {};
    }
    return document.object();
}

QJsonArray ExpectedRows(const CodeList& list) {
    QJsonArray rows;
    for (const CodeRow& row : CodeRows(list)) {
        // A row is a pair of code and text. Arrays compare in order, so the printed rows must also
        // follow the order of CodeRows.
        rows.append(QJsonArray{row.code, row.text});
    }
    return rows;
}

}  // namespace

class TestCliLists : public QObject {
    Q_OBJECT

private slots:
    void printsEveryListWithItsRows();
    void rowsAsPrinted_data();
    void rowsAsPrinted();
    void printsOnlyTheListNamed();
    void refusesAnUnknownName_data();
    void refusesAnUnknownName();
};

void TestCliLists::printsEveryListWithItsRows() {
    const ListsRun run = RunLists({});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QJsonObject lists = ParseObject(run.out);
    // The count catches a printed list that AllCodeLists does not have, which the loop below would
    // miss.
    QCOMPARE(lists.size(), 12);
    for (const CodeList* list : AllCodeLists()) {
        QVERIFY2(lists.contains(list->name), qPrintable(list->name));
        QCOMPARE(lists.value(list->name).toArray(), ExpectedRows(*list));
    }
}

void TestCliLists::rowsAsPrinted_data() {
    QTest::addColumn<QString>("list");
    // The index is the position in the printed array and need not equal the code: in MastList
    // position 8 holds code 22, and in ItemList position 285 holds code 284.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("job first") << "JobList" << 0 << 0 << u"00： 探検家"_s;
    QTest::newRow("constellation by index") << "ConstellationList" << 7 << 7 << u"蠍座"_s;
    QTest::newRow("hull none first") << "HullTypeList" << 0 << 255 << u"255： なし"_s;
    QTest::newRow("mast mapped code") << "MastList" << 8 << 22 << u"22： △□△"_s;
    QTest::newRow("country ascii equals")
        << "CountryList" << 16 << 16 << u"16： デンマーク=ノルウェー連合王国"_s;
    QTest::newRow("spouse none first") << "SpouseList" << 0 << 255 << u"255： 独身"_s;
    QTest::newRow("person none first") << "PersonList" << 0 << 61439 << u"---： なし"_s;
    QTest::newRow("item last") << "ItemList" << 285 << 284 << u"284： 地中海の口説き文句８"_s;
}

void TestCliLists::rowsAsPrinted() {
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(int, code);
    QFETCH(QString, text);
    const QJsonArray rows = ParseObject(RunLists({}).out).value(list).toArray();
    // A missing list gives an empty array, so this fails cleanly before at() is called with an
    // index out of range.
    QVERIFY(index < rows.size());
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    QCOMPARE(rows.at(index).toArray(), (QJsonArray{code, text}));
}

void TestCliLists::printsOnlyTheListNamed() {
    const ListsRun run = RunLists({u"MastList"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QJsonObject lists = ParseObject(run.out);
    QCOMPARE(lists.keys(), QStringList{u"MastList"_s});
    QCOMPARE(lists.value(u"MastList"_s).toArray(), ExpectedRows(MastList()));
}

void TestCliLists::refusesAnUnknownName_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("unknown");
    QTest::newRow("unknown") << QStringList{u"ShipList"_s} << u"ShipList"_s;
    QTest::newRow("wrong case") << QStringList{u"joblist"_s} << u"joblist"_s;
    // The known name comes first here, so the command must check all names before it prints;
    // otherwise JobList would already be on stdout.
    QTest::newRow("after a known one") << QStringList{u"JobList"_s, u"Nope"_s} << u"Nope"_s;
}

// One line on stderr naming the list, nothing on stdout, and a failing status.
void TestCliLists::refusesAnUnknownName() {
    QFETCH(QStringList, names);
    QFETCH(QString, unknown);
    const ListsRun run = RunLists(names);
    QVERIFY(run.status != 0);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(u'"' + unknown + u'"'), qPrintable(run.err));
    // One line break in all, and the next check puts it at the end, so the message is exactly one
    // complete line.
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY(run.err.endsWith(u'\n'));
}

// The appless main creates no application object; these tests need no event loop.
QTEST_APPLESS_MAIN(TestCliLists)
#include "tst_cli_lists.moc"
