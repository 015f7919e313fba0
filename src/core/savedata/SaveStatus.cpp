/*
 * Sorts save statuses into groups and turns them into English text for the user. Two predicates
 * pick out statuses that condemn the content of the file and statuses that mean it could not be
 * read at all; Ok and the refusals to write belong to neither group. The text is chosen by status
 * alone, then joined with an optional detail string. Nothing here keeps state, so calls may come
 * in any order.
 */
#include "core/savedata/SaveStatus.h"

bool IsInvalidSave(SaveStatus status) {
    return status == SaveStatus::YearZero || status == SaveStatus::TooShort ||
           status == SaveStatus::BadRecordIndex || status == SaveStatus::TooLarge;
}

bool IsUnreadableFile(SaveStatus status) {
    return status == SaveStatus::Missing || status == SaveStatus::NotRegularFile ||
           status == SaveStatus::Unreadable;
}

QString SaveResult::message() const { return DescribeSaveStatus(status, detail); }

// A new status needs its own case here: there is no default, so a value without one leaves text
// empty and the result would hold only the detail, if there is one.
QString DescribeSaveStatus(SaveStatus status, const QString& detail) {
    QString text;
    switch (status) {
        // Returns at once, so a detail passed along with Ok is dropped.
        case SaveStatus::Ok:
            return QStringLiteral("ok");
        case SaveStatus::YearZero:
            text = QStringLiteral("not a valid save: the current year is 0");
            break;
        case SaveStatus::TooShort:
            // The number repeats SaveLayout::MinimumFileSize by hand; change both together.
            text = QStringLiteral("not a valid save: the file is shorter than 146899 bytes");
            break;
        case SaveStatus::BadRecordIndex:
            text =
                QStringLiteral("not a valid save: a ship record index is above 31 or listed twice");
            break;
        case SaveStatus::TooLarge:
            text = QStringLiteral("not a valid save: the file is larger than %1 bytes")
                       .arg(MaximumSaveFileSize);
            break;
        case SaveStatus::Missing:
            text = QStringLiteral("the file does not exist");
            break;
        case SaveStatus::NotRegularFile:
            text = QStringLiteral("not a regular file");
            break;
        case SaveStatus::Unreadable:
            text = QStringLiteral("the file cannot be read");
            break;
        case SaveStatus::ReadOnly:
            text = QStringLiteral("the file is read-only; nothing was written");
            break;
        case SaveStatus::NameNotEncodable:
            text = QStringLiteral("the name holds a character the save file cannot store");
            break;
        case SaveStatus::NameTooLong:
            // The 18 is the width of FirstName and FamilyName in SaveLayout, also repeated by
            // hand.
            text = QStringLiteral("the name is longer than 18 bytes in Shift-JIS");
            break;
        case SaveStatus::ChangedOnDisk:
            text = QStringLiteral(
                "the file has changed since it was read (saved by the game?); nothing was written");
            break;
        case SaveStatus::FleetChanged:
            text = QStringLiteral(
                "the file's fleet has changed since it was read; nothing was written");
            break;
        case SaveStatus::Locked:
            text = QStringLiteral("another write to this file is in progress; nothing was written");
            break;
        case SaveStatus::HardLinked:
            text = QStringLiteral(
                "the file has more than one name (hard link), and replacing it would cut the "
                "others off; nothing was written");
            break;
        case SaveStatus::OwnerNotKept:
            text = QStringLiteral(
                "the new file could not keep the owner and group of the old one; nothing was "
                "written");
            break;
        case SaveStatus::BackupFailed:
            text = QStringLiteral("the backup could not be made; nothing was written");
            break;
        case SaveStatus::CommitFailed:
            text = QStringLiteral("writing failed; the file was left as it was");
            break;
    }
    // Without a detail the text stands alone, which avoids a stray colon or empty brackets.
    if (detail.isEmpty()) return text;
    // A refused value names its field first; a file error gives the system's reason after.
    const bool namesField = status == SaveStatus::NameNotEncodable ||
                            status == SaveStatus::NameTooLong ||
                            status == SaveStatus::BadRecordIndex;
    // NameTooLong with detail "given name" starts "given name: the name is longer"; Unreadable
    // with "access denied" gives "the file cannot be read (access denied)". Passing both strings
    // to one arg call fills the places in a single pass, so a "%2" inside a detail stays as it is;
    // chained calls would replace it.
    return namesField ? QStringLiteral("%1: %2").arg(detail, text)
                      : QStringLiteral("%1 (%2)").arg(text, detail);
}
