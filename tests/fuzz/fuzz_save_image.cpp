// libFuzzer target: any bytes read as a save. Decoding and the check never fail; an encode of the
// decoded values back into the image is refused, changing nothing, exactly when the check refuses
// the image, and otherwise keeps the length and changes only the bytes a write may change, the
// same way a second time.
//
// Each input is read as a file as it is. An input shorter than a save is also read as patches
// onto a valid synthetic save (groups of four bytes: a 24-bit offset, taken modulo the length,
// and the byte to put there), so that the fuzzer reaches the fields without first having to
// grow a 146,899-byte file. Byte 0, which the save never uses, picks the write options.
#include <QBitArray>
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzReadBack.h"
#include "FuzzStoredNames.h"
#include "core/savedata/SaveImage.h"
#include "core/savedata/SaveLayout.h"
#include "support/SaveImageBuilder.h"
#include "support/WritableBytes.h"

namespace {

SaveOptions OptionsFrom(const QByteArray& image, SaveOptions options) {
    if (image.isEmpty()) return options;
    const auto bits = static_cast<quint8>(image[0]);
    options.SponsorTreatment = static_cast<SponsorTreatment>(bits & 3);
    options.SlaveHint = bits & 4;
    options.SlaveDiscovered = bits & 8;
    options.SlaveReported = bits & 16;
    options.TavernFix = bits & 32;
    options.Edition = (bits & 64) ? Edition::InitialLot : Edition::PatchBudget;
    return options;
}

void ReadAndWriteBack(const QByteArray& input) {
    const DecodedSave decoded = DecodeSaveImage(input);
    const SaveStatus status = CheckSaveImage(input);
    const SaveOptions options = OptionsFrom(input, decoded.options);

    QByteArray image = input;
    const SaveResult result = EncodeSaveImage(image, decoded.data, options);
    if (status != SaveStatus::Ok)
        FuzzRequire(result.status == status,
                    "an image the check refuses is refused by the encoder");
    if (!result.ok()) {
        FuzzRequire(image == input, "a refused encode changes nothing");
        return;
    }
    FuzzRequire(image.size() == input.size(), "the encode keeps the length");
    const QBitArray allowed =
        WritableBytes(int(input.size()), decoded.data, options, EncoderNameBytes(input));
    FuzzRequire(OnlyAllowedChanged(input, image, allowed),
                "the encode changes only writable bytes");
    QByteArray again = image;
    FuzzRequire(EncodeSaveImage(again, decoded.data, options).ok() && again == image,
                "a second encode of the same values changes nothing more");
    ReadBackCheck(DecodeSaveImage(image).data).checkData(decoded.data);
}

NAVARUNE_FUZZ_UNTRACED QByteArray Patched(const QByteArray& patches) {
    static const QByteArray base = SaveImageBuilder().image();
    QByteArray image = base;
    for (qsizetype at = 0; at + 4 <= patches.size(); at += 4) {
        const auto byte = [&](qsizetype i) {
            return quint32(static_cast<quint8>(patches[at + i]));
        };
        const quint32 offset = (byte(0) | byte(1) << 8 | byte(2) << 16) % quint32(image.size());
        image[offset] = static_cast<char>(patches[at + 3]);
    }
    if (!patches.isEmpty()) image[0] = patches[0];
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    ReadAndWriteBack(input);
    if (input.size() < SaveLayout::MinimumFileSize) ReadAndWriteBack(Patched(input));
    return 0;
}
