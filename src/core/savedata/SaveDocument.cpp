/*
 * Holds the bytes and values of one read of a save and writes edits back against them. Write
 * passes the held bytes on as the expected content, while OverwriteChanged reads the file anew and
 * works from that. Neither updates the document, so once a write has changed the file, a Load must
 * come before the next Write can pass.
 */
#include "core/savedata/SaveDocument.h"

SaveDocument::SaveDocument(QString path, QByteArray image, SaveData data, SaveOptions options)
    : path_(std::move(path)),
      image_(std::move(image)),
      data_(std::move(data)),
      options_(std::move(options)) {}

ReadResult SaveDocument::Load(const QString& path) {
    ReadResult read = ReadSaveData(path);
    path_ = path;
    image_ = read.image;
    data_ = read.data;
    options_ = read.options;
    return read;
}

SaveResult SaveDocument::Write(const SaveData& data, const SaveOptions& options) const {
    return WriteSaveDataIfUnchanged(path_, data, options, image_);
}

SaveResult SaveDocument::Write(const Edit& edit) const {
    SaveData data = data_;
    SaveOptions options = options_;
    edit(data, options);
    return Write(data, options);
}

SaveResult SaveDocument::OverwriteChanged(const Edit& edit) const {
    const ReadResult current = ReadSaveData(path_);
    if (!current.ok()) return {current.status, current.detail};
    if (!SameFleet(data_, current.data)) return {SaveStatus::FleetChanged};
    SaveData data = current.data;
    SaveOptions options = current.options;
    edit(data, options);
    // The fresh bytes are the ones to expect here: image_ is out of date, and comparing with it
    // would refuse the very change being overwritten.
    return WriteSaveDataIfUnchanged(path_, data, options, current.image);
}

bool SameFleet(const SaveData& loaded, const SaveData& current) {
    // Position counts as well: records 3 and 5 in slots 0 and 1 do not match 5 and 3, since the
    // caller's edit addresses ships by slot.
    if (loaded.Flagship != current.Flagship) return false;
    for (int j = 0; j < ShipSlotCount; ++j) {
        const ShipSlot& was = loaded.Ships[j];
        const ShipSlot& is = current.Ships[j];
        if (was.Occupied != is.Occupied) return false;
        // An empty slot's record is only a spare one, taken from the file as it is now.
        if (was.Occupied && was.RecordIndex != is.RecordIndex) return false;
    }
    return true;
}
