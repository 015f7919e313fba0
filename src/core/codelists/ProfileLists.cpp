// The player-profile lists.
// Labels are the game's own texts, character for character: full-width and ASCII forms
// differ and both occur.

#include "core/codelists/BuiltInList.h"
#include "core/codelists/CodeList.h"

using namespace Qt::StringLiterals;

// The player's job (cmbSyoku). Codes 6 and 19 are both "商人"; the code in the text keeps them
// apart.
const CodeList& JobList() {
    static const CodeList list = BuiltInList({
        .name = u"JobList"_s,
        .form = CodeDisplayForm::TwoDigit,
        .labels =
            {
                u"探検家"_s,    // 0
                u"発掘者"_s,    // 1
                u"ハンター"_s,  // 2
                u"征服者"_s,    // 3
                u"海賊"_s,      // 4
                u"伝道士"_s,    // 5
                u"商人"_s,      // 6
                u"軍人"_s,      // 7
                u"予備１"_s,    // 8
                u"予備２"_s,    // 9
                u"副官"_s,      // 10
                u"航海士"_s,    // 11
                u"測量士"_s,    // 12
                u"通訳"_s,      // 13
                u"国王"_s,      // 14
                u"教皇"_s,      // 15
                u"総督"_s,      // 16
                u"貴族"_s,      // 17
                u"神父"_s,      // 18
                u"商人"_s,      // 19
                u"役人"_s,      // 20
                u"学者"_s,      // 21
            },
        .fallback = CodeFallback::CodeZero,
    });
    return list;
}

// Blood types (cmbBlood), in full-width letters.
const CodeList& BloodTypeList() {
    static const CodeList list = BuiltInList({
        .name = u"BloodTypeList"_s,
        .form = CodeDisplayForm::TwoDigit,
        .labels =
            {
                u"Ａ"_s,    // 0
                u"Ｂ"_s,    // 1
                u"Ｏ"_s,    // 2
                u"ＡＢ"_s,  // 3
            },
        .fallback = CodeFallback::CodeZero,
    });
    return list;
}

// Skill and language levels: "Lv" in ASCII letters and a full-width digit.
const CodeList& SkillLevelList() {
    static const CodeList list = BuiltInList({
        .name = u"SkillLevelList"_s,
        .form = CodeDisplayForm::LabelOnly,
        .labels =
            {
                u"なし"_s,  // 0
                u"Lv１"_s,  // 1
                u"Lv２"_s,  // 2
                u"Lv３"_s,  // 3
            },
        .fallback = CodeFallback::CodeZero,
    });
    return list;
}

// Constellations by index; shown in a label, not a box.
const CodeList& ConstellationList() {
    static const CodeList list = BuiltInList({
        .name = u"ConstellationList"_s,
        .form = CodeDisplayForm::LabelOnly,
        .labels =
            {
                u"牡羊座"_s,  // 0
                u"牡牛座"_s,  // 1
                u"双子座"_s,  // 2
                u"蟹座"_s,    // 3
                u"獅子座"_s,  // 4
                u"乙女座"_s,  // 5
                u"天秤座"_s,  // 6
                u"蠍座"_s,    // 7
                u"射手座"_s,  // 8
                u"山羊座"_s,  // 9
                u"水瓶座"_s,  // 10
                u"魚座"_s,    // 11
            },
        .fallback = CodeFallback::CodeZero,
    });
    return list;
}
