#include "support/WriteLoopContents.h"

#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"

QByteArray WriteLoopOriginal() { return SaveImageBuilder().image(); }

WriteLoopContents WriteLoopContentsFor(int which) {
    const DecodedSave read = DecodeSaveImage(WriteLoopOriginal());
    WriteLoopContents contents{read.data, read.options};
    SaveData& d = contents.data;
    const bool first = which == 0;
    d.Money = first ? 111111 : 999999;
    d.NowYear = first ? 1530 : 1590;
    d.FirstName = first ? QStringLiteral("ペドロ") : QStringLiteral("ルイス");
    // Names of one length, and the same ships in the fleet: each contents then writes the same
    // bytes whatever the file held before, so the child's file takes only two forms.
    d.Ships[0].Name = first ? QStringLiteral("Santa Maria") : QStringLiteral("Nossa Senho");
    d.Ships[0].Sailors = first ? 40 : 200;
    d.Ships[1].Hull = first ? 3 : 5;  // a second ship joins the fleet
    d.Ships[1].Name = QStringLiteral("Pinta");
    contents.options.TavernFix = first;
    contents.options.SponsorTreatment =
        first ? SponsorTreatment::NotAcquainted : SponsorTreatment::MaxIntimacy;
    return contents;
}
