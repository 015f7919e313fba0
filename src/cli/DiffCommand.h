#pragma once

#include <QStringList>
#include <QTextStream>

// navarune-cli diff A B: the fields whose values differ between two save files, as one JSON
// object in record order, keyed by the field paths of the CLI's messages, each value pair as
// dump prints the two values:
//
//   {
//       "SaveData.Ability[2]": [40,99],
//       "SaveData.FirstName": ["Rui","Joao"],
//       "SaveData.Ships[1].Hull": [255,3]
//   }
//
// "{}" when they agree on every field. Only the fields dump shows are compared, so bytes the
// editor never reads make no difference.
//
// Exit status: CliOk when the files agree, CliFilesDiffer when they differ, CliBadInput for bad
// usage or a file that cannot be read or is not a valid save.
inline constexpr int CliFilesDiffer = 1;

int RunDiffCommand(const QStringList& files, QTextStream& out, QTextStream& err);
