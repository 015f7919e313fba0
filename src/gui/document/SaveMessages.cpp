/*
 * Builds the Japanese texts shown when loading, writing or restoring a save goes wrong, and the
 * questions asked around them, from a result or status, a path or a time. The write texts share
 * one route: WriteFailureMessage adds a closing sentence to WriteRefusalReason, and
 * RestoreFailureMessage falls back on it once a fault of the backup itself is ruled out. From the
 * failure and reason functions an empty string means there is nothing to report. No state is kept
 * between calls, so their order does not matter.
 */
#include "gui/document/SaveMessages.h"

#include <QDir>
#include <QRegularExpression>

#include "core/savedata/SaveLayout.h"

namespace {

const QString Unchanged = QStringLiteral("ファイルは変更していません。");

}  // namespace

QString NameFieldCaption(const QString& field) {
    if (field == QLatin1String("FirstName")) return QStringLiteral("名");
    if (field == QLatin1String("FamilyName")) return QStringLiteral("姓");
    // Static, so the pattern is built once. It is anchored at both ends and takes exactly one
    // digit: Ships[10].Name does not match and falls through to the general caption 名前.
    static const QRegularExpression shipName(QStringLiteral("^Ships\\[(\\d)\\]\\.Name$"));
    if (const QRegularExpressionMatch match = shipName.match(field); match.hasMatch()) {
        // The field counts ships from 0 and the window from 1, so Ships[0].Name becomes 1隻目の船名.
        return QStringLiteral("%1隻目の船名").arg(match.captured(1).toInt() + 1);
    }
    return QStringLiteral("名前");
}

// WriteSaveFile takes an empty text as success and goes on to reload, so a failure must give some
// text here.
QString WriteFailureMessage(const SaveResult& result) {
    return result.ok() ? QString() : WriteRefusalReason(result) + Unchanged;
}

QString WriteRefusalReason(const SaveResult& result) {
    QString reason;
    // There is no default: a status added to SaveStatus without a case here leaves reason empty,
    // and WriteFailureMessage would then show only that the file was not changed.
    switch (result.status) {
        case SaveStatus::Ok:
            return {};
        case SaveStatus::Missing:
        case SaveStatus::NotRegularFile:
            reason = QStringLiteral("セーブファイルが見つからないため書き込めません。");
            break;
        case SaveStatus::Unreadable:
            reason = QStringLiteral("セーブファイルを読み込めないため書き込めません。");
            break;
        case SaveStatus::ReadOnly:
            reason = QStringLiteral("セーブファイルが読み取り専用のため書き込めません。");
            break;
        case SaveStatus::YearZero:
        case SaveStatus::TooShort:
        case SaveStatus::BadRecordIndex:
        case SaveStatus::TooLarge:
            // One text serves all four, since to a write they mean the same: the file can no
            // longer be written as a save. InvalidSaveReason tells them apart.
            reason = QStringLiteral("ファイルが書き込めるセーブデータではなくなっています。");
            break;
        case SaveStatus::NameNotEncodable:
            reason = QStringLiteral("「%1」にセーブファイルに保存できない文字があります。")
                         .arg(NameFieldCaption(result.detail));
            break;
        case SaveStatus::NameTooLong:
            // The limit is held in bytes and a full-width character takes two, so a field of 16
            // bytes would read as 8 full-width or 16 half-width characters. Each arg call fills
            // the lowest marker left, so the caption, the halved count and the full count must
            // stay in this order.
            reason = QStringLiteral("「%1」が長すぎます（全角%2文字、半角%3文字まで）。")
                         .arg(NameFieldCaption(result.detail))
                         .arg(NameFieldBytes(result.detail) / 2)
                         .arg(NameFieldBytes(result.detail));
            break;
        case SaveStatus::ChangedOnDisk:
            reason = QStringLiteral(
                "セーブファイルが読み込んだ後に変更されています（ゲームが保存した可能性があります）"
                "。"
                "再読込してから書き込んで下さい。");
            break;
        case SaveStatus::FleetChanged:
            reason = QStringLiteral(
                "読み込んだ後にセーブファイルの船団の編成が変わっているため、上書きできません"
                "（ゲームの船が失われるおそれがあります）。再読込してから書き込んで下さい。");
            break;
        case SaveStatus::Locked:
            reason = QStringLiteral("別の書き込みが実行中のため書き込めません。");
            break;
        case SaveStatus::HardLinked:
            reason = QStringLiteral(
                "セーブファイルに別の名前（ハードリンク）があり、書き込むとその名前が古い内容のまま"
                "残るため"
                "書き込めません。");
            break;
        case SaveStatus::OwnerNotKept:
            reason = QStringLiteral(
                "書き込むとセーブファイルの所有者またはグループが変わってしまうため書き込めません"
                "。");
            break;
        case SaveStatus::BackupFailed:
            reason = QStringLiteral("バックアップを作れないため書き込めません。");
            break;
        case SaveStatus::CommitFailed:
            reason = QStringLiteral("セーブファイルに書き込めませんでした。");
            break;
    }
    return reason;
}

QString InvalidSaveReason(SaveStatus status) {
    switch (status) {
        case SaveStatus::YearZero:
            return QStringLiteral("現在の年が 0 です（ゲームがまだ保存していないファイルです）。");
        case SaveStatus::TooShort:
            return QStringLiteral("ファイルが %1 バイトより短いです。")
                .arg(SaveLayout::MinimumFileSize);
        case SaveStatus::BadRecordIndex:
            return QStringLiteral("船団の船の記録番号が 31 を超えているか、二度記されています。");
        case SaveStatus::TooLarge:
            return QStringLiteral("ファイルが %1 バイトより大きいです。").arg(MaximumSaveFileSize);
        // Statuses that do not describe invalid contents give an empty text, on which
        // InvalidSaveMessage leaves out its reason line.
        default:
            return {};
    }
}

QString InvalidSaveMessage(const QString& path, SaveStatus status, bool withBackups) {
    QString text = SaveMessages::InvalidSave;
    // The path is appended rather than passed through arg, so a percent sign in a file name stays
    // as it is.
    text += QStringLiteral("\nファイル: ") + QDir::toNativeSeparators(path);
    if (const QString reason = InvalidSaveReason(status); !reason.isEmpty())
        text += QStringLiteral("\n理由: ") + reason;
    if (withBackups) {
        text += QStringLiteral(
            "\n\nこのファイルにはバックアップがあります。"
            "「バックアップから復元…」を開きますか？");
    }
    return text;
}

// The text for FleetChanged uses no detail, so a result made from the status alone is enough.
QString FleetChangedMessage() { return WriteFailureMessage(SaveResult(SaveStatus::FleetChanged)); }

QString BackupTimeText(const QDateTime& time) {
    // An invalid QDateTime formats to an empty string, which would leave a gap in the restore
    // question; the fixed text fills it.
    return time.isValid() ? time.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))
                          : QStringLiteral("日時不明");
}

// Both forms of the question contain %1, so the one arg call after the choice fills in the time
// for either. The warning about lost edits is added independently of whether the save exists.
QString RestoreQuestion(const QDateTime& time, bool unwrittenEdits, bool saveExists) {
    // A save that is gone has nothing to back up: the restore makes it again.
    QString text =
        (saveExists ? QStringLiteral("%1 のバックアップでセーブファイルを置き換えますか？\n"
                                     "今のセーブファイルは、置き換える前にバックアップします。")
                    : QStringLiteral("セーブファイルが見つかりません。\n"
                                     "%1 のバックアップからセーブファイルを作り直しますか？"))
            .arg(BackupTimeText(time));
    if (unwrittenEdits) {
        text += QStringLiteral("\n画面で変えた値（まだ書き込んでいないもの）は失われます。");
    }
    return text;
}

// The same status can concern the backup or the save, so the detail decides: TooShort with a
// detail that starts with backupPath blames the backup, otherwise the write texts apply. An empty
// backupPath must be excluded first, because every string starts with the empty string.
QString RestoreFailureMessage(const SaveResult& result, const QString& backupPath) {
    if (result.ok()) return {};
    // The write sequence names the backup as the detail of a fault of the backup's own.
    if (!backupPath.isEmpty() && result.detail.startsWith(backupPath)) {
        switch (result.status) {
            case SaveStatus::YearZero:
            case SaveStatus::TooShort:
            case SaveStatus::BadRecordIndex:
            case SaveStatus::TooLarge:
                return QStringLiteral(
                           "このバックアップは書き込めるセーブデータではないため、"
                           "復元できません。") +
                       Unchanged;
            // Any other status reported against the backup, Missing included, is told as a backup
            // that cannot be read.
            default:
                return QStringLiteral("バックアップを読み込めないため、復元できません。") +
                       Unchanged;
        }
    }
    return WriteFailureMessage(result);
}

QString SaveMessages::RecentFileMissing(const QString& path) {
    return QStringLiteral("「%1」が見つからないため、最近使ったファイルから削除しました。")
        .arg(QDir::toNativeSeparators(path));
}

QString SaveMessages::ArgumentFileMissing(const QString& path) {
    return QStringLiteral("コマンドラインで指定されたファイル「%1」が見つかりません。")
        .arg(QDir::toNativeSeparators(path));
}
