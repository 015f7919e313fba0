// The lists of a ship's equipment.
// Labels are the game's own texts, character for character: full-width and ASCII forms
// differ and both occur.

#include "core/codelists/BuiltInList.h"
#include "core/codelists/CodeList.h"

using namespace Qt::StringLiterals;

// Hull types (cmbShipkb); a hull code without entry shows as no hull.
const CodeList& HullTypeList() {
    static const CodeList list = BuiltInList({
        .name = u"HullTypeList"_s,
        .form = CodeDisplayForm::TwoDigit,
        .labels =
            {
                u"コグ"_s,              // 0
                u"キャラヴェル"_s,      // 1
                u"大型キャラヴェル"_s,  // 2
                u"キャラック"_s,        // 3
                u"大型キャラック"_s,    // 4
                u"重キャラック"_s,      // 5
                u"ガレオン"_s,          // 6
                u"ダウ"_s,              // 7
            },
        .none = CodeNoneEntry{255, u"255： なし"_s},
        .fallback = CodeFallback::NoneEntry,
    });
    return list;
}

// Cannon types (cmbHkb).
const CodeList& CannonTypeList() {
    static const CodeList list = BuiltInList({
        .name = u"CannonTypeList"_s,
        .form = CodeDisplayForm::ThreeDigit,
        .labels =
            {
                u"セーカー砲"_s,    // 0
                u"カルバリン砲"_s,  // 1
                u"ペリエ砲"_s,      // 2
                u"カノン砲"_s,      // 3
            },
        .none = CodeNoneEntry{255, u"255： なし"_s},
        .fallback = CodeFallback::NoneEntry,
    });
    return list;
}

// Figureheads (cmbSensyu); a code without entry shows as code 0.
const CodeList& FigureheadList() {
    static const CodeList list = BuiltInList({
        .name = u"FigureheadList"_s,
        .form = CodeDisplayForm::ThreeDigit,
        .labels =
            {
                u"隼"_s,      // 0
                u"妖精"_s,    // 1
                u"提督"_s,    // 2
                u"白鳥"_s,    // 3
                u"馬"_s,      // 4
                u"豹"_s,      // 5
                u"亀"_s,      // 6
                u"狼"_s,      // 7
                u"梟"_s,      // 8
                u"海豚"_s,    // 9
                u"鹿"_s,      // 10
                u"鮫"_s,      // 11
                u"蛇"_s,      // 12
                u"象"_s,      // 13
                u"偉人"_s,    // 14
                u"飛竜"_s,    // 15
                u"火蜥蜴"_s,  // 16
                u"精霊"_s,    // 17
                u"獅子"_s,    // 18
                u"一角獣"_s,  // 19
                u"天使"_s,    // 20
                u"鷹"_s,      // 21
                u"鯨"_s,      // 22
                u"人馬"_s,    // 23
                u"鷲"_s,      // 24
                u"海獣"_s,    // 25
                u"女神"_s,    // 26
                u"海神"_s,    // 27
                u"水竜"_s,    // 28
                u"炎神"_s,    // 29
                u"天龍"_s,    // 30
                u"白虎"_s,    // 31
                u"不死鳥"_s,  // 32
                u"天馬"_s,    // 33
                u"死神"_s,    // 34
                u"魔王"_s,    // 35
            },
        .none = CodeNoneEntry{255, u"255： なし"_s},
        .fallback = CodeFallback::CodeZero,
    });
    return list;
}

// Mast arrangements (cmbMst). The codes are three two-bit places (01 "△", 10 "□", 00 "＿"):
// bits 2-3 the first character, bits 0-1 the middle, bits 4-5 the last. Code 0 "なし" is an
// ordinary entry; a code the table does not name shows its own digits with "□□□".
const CodeList& MastList() {
    static const CodeList list = BuiltInList({
        .name = u"MastList"_s,
        .form = CodeDisplayForm::TwoDigit,
        .labels =
            {
                u"なし"_s,   // position 0, code 0
                u"＿△＿"_s,  // position 1, code 1
                u"＿□＿"_s,  // position 2, code 2
                u"△△＿"_s,   // position 3, code 5
                u"△□＿"_s,   // position 4, code 6
                u"□△＿"_s,   // position 5, code 9
                u"□□＿"_s,   // position 6, code 10
                u"△△△"_s,    // position 7, code 21
                u"△□△"_s,    // position 8, code 22
                u"□△△"_s,    // position 9, code 25
                u"□□△"_s,    // position 10, code 26
                u"△△□"_s,    // position 11, code 37
                u"△□□"_s,    // position 12, code 38
                u"□△□"_s,    // position 13, code 41
                u"□□□"_s,    // position 14, code 42
            },
        .codes = {0, 1, 2, 5, 6, 9, 10, 21, 22, 25, 26, 37, 38, 41, 42},
        .fallback = CodeFallback::OwnDigitsLastLabel,
    });
    return list;
}
