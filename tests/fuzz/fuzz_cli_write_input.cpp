// libFuzzer target: the JSON input of `navarune-cli write`, through the same steps the command
// takes (ApplyWriteInput, then the encoder) against a valid synthetic save in memory. A refused
// input leaves the records as read; an accepted one is either refused by the encoder, changing
// nothing, or written keeping the length, changing only the bytes a write may change, and
// reading back as given.
#include <QBitArray>
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzReadBack.h"
#include "FuzzStoredNames.h"
#include "cli/WriteInput.h"
#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"
#include "support/WritableBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QByteArray file = SaveImageBuilder().fleet({0, 255, 5, 9}).image();
    static const DecodedSave read = DecodeSaveImage(file);

    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    SaveData d = read.data;
    SaveOptions o = read.options;
    if (const auto refused = ApplyWriteInput(text, d, o)) {
        FuzzRequire(!refused->isEmpty(), "a refusal says why");
        FuzzRequire(d == read.data && o == read.options, "a refused input changes nothing");
        return 0;
    }
    QByteArray image = file;
    const SaveResult written = EncodeSaveImage(image, d, o);
    if (!written.ok()) {
        FuzzRequire(image == file, "a refused encode changes nothing");
        FuzzRequire(!written.message().isEmpty(), "a refusal says why");
        return 0;
    }
    FuzzRequire(image.size() == file.size(), "the write keeps the length");
    const QBitArray allowed = WritableBytes(int(file.size()), d, o, EncoderNameBytes(file));
    FuzzRequire(OnlyAllowedChanged(file, image, allowed), "the write changes only writable bytes");
    // What was accepted is what is stored: every written field reads back as given.
    const DecodedSave stored = DecodeSaveImage(image);
    ReadBackCheck(stored.data).checkData(d);
    FuzzRequire(stored.options.Edition == o.Edition, "the edition reads back as given");
    return 0;
}
