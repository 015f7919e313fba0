#include "savedata/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "savedata/SaveBackup.h"
#include "savedata/SaveImage.h"

namespace {

SaveResult CheckReadableFile(const QFileInfo& info) {
    if (!info.exists()) return {SaveStatus::Missing};
    if (!info.isFile()) return {SaveStatus::NotRegularFile};
    if (!info.isReadable()) return {SaveStatus::Unreadable};
    return {};
}

SaveResult ReadWholeFile(const QString& path, QByteArray& image) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {SaveStatus::Unreadable, file.errorString()};
    image = file.readAll();
    if (file.error() != QFileDevice::NoError) return {SaveStatus::Unreadable, file.errorString()};
    return {};
}

// Read-only also by the file's own permission bits (the User bits say what this process may
// do): an administrator may write past them, but whoever marked the file read-only did not mean
// it to change.
bool IsReadOnly(const QFileInfo& info) {
    constexpr QFileDevice::Permissions writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & writeBits);
}

}  // namespace

ReadResult ReadSaveData(const QString& path) {
    ReadResult result;
    SaveResult access = CheckReadableFile(QFileInfo(path));
    if (access.ok()) access = ReadWholeFile(path, result.image);
    if (!access.ok()) {
        result.status = access.status;
        result.detail = access.detail;
        return result;
    }
    DecodedSave decoded = DecodeSaveImage(result.image);
    result.data = std::move(decoded.data);
    result.options = decoded.options;
    result.status = CheckSaveImage(result.image);
    return result;
}

namespace {

SaveResult WriteSaveImage(const QString& path, const SaveData& data, const SaveOptions& options,
                          const QByteArray* readImage) {
    const QFileInfo info(path);
    if (SaveResult access = CheckReadableFile(info); !access.ok()) return access;
    if (IsReadOnly(info)) return {SaveStatus::ReadOnly};

    QByteArray current;
    if (SaveResult read = ReadWholeFile(path, current); !read.ok()) return read;
    QByteArray image = current;  // shares the bytes until the encoder changes them
    if (SaveResult encoded = EncodeSaveImage(image, data, options); !encoded.ok()) return encoded;
    if (readImage && current != *readImage) return {SaveStatus::ChangedOnDisk};

    // The backup holds exactly the bytes this write replaces, read once above.
    if (SaveResult backup = MakeBackup(path, current); !backup.ok()) return backup;

    // QSaveFile writes a temporary file beside the save and renames it over the save on commit,
    // so an interrupted write leaves the old file or the new one, never a mixture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {SaveStatus::CommitFailed, file.errorString()};
    if (file.write(image) != image.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {SaveStatus::CommitFailed, reason};
    }
    if (!file.commit()) return {SaveStatus::CommitFailed, file.errorString()};
    return {};
}

}  // namespace

SaveResult WriteSaveData(const QString& path, const SaveData& data, const SaveOptions& options) {
    return WriteSaveImage(path, data, options, nullptr);
}

SaveResult WriteSaveDataIfUnchanged(const QString& path, const SaveData& data,
                                    const SaveOptions& options, const QByteArray& readImage) {
    return WriteSaveImage(path, data, options, &readImage);
}
