#pragma once

#include <QString>

// The outcome of reading, checking or writing a save file. The window turns these into its own
// messages; DescribeSaveStatus gives the English line the command-line companion prints.
// A file larger than this is not a save (the layout ends at 146,899 bytes); it is refused
// without being read, so that no file can make a read take all memory.
inline constexpr qint64 MaximumSaveFileSize = 4 * 1024 * 1024;

enum class SaveStatus {
    Ok,
    // The file was read, but it is not a save this editor can write.
    YearZero,        // current year 0: the game has not saved into it
    TooShort,        // shorter than the highest byte the writer touches
    BadRecordIndex,  // a fleet-list (or slot) record index above 31, or one listed twice
    TooLarge,        // far larger than the layout: not read at all
    // The file could not be read.
    Missing,
    NotRegularFile,
    Unreadable,
    // Writing was refused before anything was written, or failed and left the old file.
    ReadOnly,
    NameNotEncodable,  // a character code page 932 cannot hold
    NameTooLong,       // a given or family name over 18 bytes, a ship name over 36
    ChangedOnDisk,     // the file's bytes are no longer those the caller read
    FleetChanged,      // overwriting a changed file: its ships are no longer the ones read
    Locked,            // another write of this program to the file is under way
    HardLinked,        // the file has other names, which replacing it would cut off
    OwnerNotKept,      // the new file could not be given the old one's owner and group
    BackupFailed,      // the copy of the current bytes could not be made
    CommitFailed,
};

// The read found a file, but not a valid save (the window's "not a valid save" case).
bool IsInvalidSave(SaveStatus status);
// The file itself could not be read.
bool IsUnreadableFile(SaveStatus status);

struct SaveResult {
    SaveResult() = default;
    SaveResult(SaveStatus status, QString detail = {})
        : status(status), detail(std::move(detail)) {}

    SaveStatus status = SaveStatus::Ok;
    // The field for name refusals ("FirstName", "Ships[2].Name"); the system's reason for
    // file errors.
    QString detail;
    // After a write that is done: the backup holding the bytes it replaced (made by it, or the
    // one a write cut off before its commit left), from which PruneAfterWrite counts back;
    // empty when there is none (a save made anew).
    QString backup;

    bool ok() const { return status == SaveStatus::Ok; }
    QString message() const;
};

QString DescribeSaveStatus(SaveStatus status, const QString& detail = {});

// The most bytes of code page 932 the name field named as a refusal's detail holds: 36 for a
// ship name ("Ships[2].Name"), 18 for the given and the family name.
int NameFieldBytes(const QString& field);
