#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "core/savedata/SaveData.h"
#include "core/savedata/SaveFile.h"
#include "core/savedata/SaveStatus.h"

// A save file as it was last read: its path, its bytes, and the data and options decoded from
// them, with the rules for writing values back over it. The window and navarune-cli both write
// through it, so both follow one policy when the game has saved into the file meanwhile.
class SaveDocument {
public:
    // Fills the caller's values into data and options (a copy of what the document was read
    // as, or of the file as it is now).
    using Edit = std::function<void(SaveData& data, SaveOptions& options)>;

    SaveDocument() = default;
    SaveDocument(QString path, QByteArray image, SaveData data, SaveOptions options);

    // Reads the file at path (ReadSaveData); the document holds what was read, whatever the
    // status.
    ReadResult Load(const QString& path);

    const QString& Path() const { return path_; }
    const QByteArray& Image() const { return image_; }
    const SaveData& Data() const { return data_; }
    const SaveOptions& Options() const { return options_; }

    // Writes data and options over the file unless it no longer holds the bytes read
    // (ChangedOnDisk: nothing written, no backup made; the caller decides what then). Prunes
    // no backups: the caller does once it has told the outcome (PruneAfterWrite).
    SaveResult Write(const SaveData& data, const SaveOptions& options) const;
    // As Write, with the edit applied to a copy of the values read.
    SaveResult Write(const Edit& edit) const;

    // Overwrites a file that changed after the read, as the user chose: the edit is applied to
    // the file as it is now, so that the fields the caller does not set keep what the game
    // stored. Refused (FleetChanged) when the file's fleet is no longer the one read, since the
    // caller's ships would go to records that now hold others; refused with the read's status
    // when the file is no longer a save that can be written; ChangedOnDisk should the game save
    // once more meanwhile.
    SaveResult OverwriteChanged(const Edit& edit) const;

private:
    QString path_;
    QByteArray image_;
    SaveData data_;
    SaveOptions options_;
};

// Whether the ships of current still belong where loaded had them: the same slots listed,
// bound to the same records, and the same flagship. The writer clears every record it does not
// write, so a ship the game has added since would be lost.
bool SameFleet(const SaveData& loaded, const SaveData& current);
