// Labels are the game's own texts, character for character: full-width and ASCII forms
// differ and both occur.

#include "core/codelists/BuiltInList.h"
#include "core/codelists/CodeList.h"

using namespace Qt::StringLiterals;

// Nationalities (cmbCountry). Codes 16, 18 and 37 are written with the ASCII "=".
const CodeList& CountryList() {
    // The codes table is left out, so a label's place is its code: 5 gives "05： サヴォイ公国".
    // Inserting, removing or reordering a label would shift the code of every label after it, and
    // stored codes would then show another country; a new label can only go at the end. The
    // numbers beside the labels are comments that nothing checks. There is no none entry, and
    // CodeZero is the fallback, so 78 or -1 reads "00： ポルトガル", just as a real 0 does. Only HasCode
    // tells them apart, as it is false for both.
    static const CodeList list = BuiltInList({
        .name = u"CountryList"_s,
        .form = CodeDisplayForm::TwoDigit,
        .labels =
            {
                u"ポルトガル"_s,                     // 0
                u"イスパニア"_s,                     // 1
                u"ナスル朝グラナダ王国"_s,           // 2
                u"フランス王国"_s,                   // 3
                u"ミラノ公国"_s,                     // 4
                u"サヴォイ公国"_s,                   // 5
                u"ジェノバ共和国"_s,                 // 6
                u"フィレンツェ共和国"_s,             // 7
                u"ヴェネツィア共和国"_s,             // 8
                u"教皇領"_s,                         // 9
                u"ナポリ王国"_s,                     // 10
                u"イングランド王国"_s,               // 11
                u"スコットランド王国"_s,             // 12
                u"アイルランド"_s,                   // 13
                u"神聖ローマ帝国"_s,                 // 14
                u"スイス自由連邦"_s,                 // 15
                u"デンマーク=ノルウェー連合王国"_s,  // 16
                u"スウェーデン王国"_s,               // 17
                u"ポーランド=リトアニア連合王国"_s,  // 18
                u"ドイツ騎士団領"_s,                 // 19
                u"プロイセン公国"_s,                 // 20
                u"ハンガリー王国"_s,                 // 21
                u"モルダヴィア候国"_s,               // 22
                u"キプロス王国"_s,                   // 23
                u"モスクワ大公国"_s,                 // 24
                u"ノブゴロド共和国"_s,               // 25
                u"マムルーク朝エジプト"_s,           // 26
                u"ハフス朝"_s,                       // 27
                u"ソンガイ王国"_s,                   // 28
                u"カネム王国"_s,                     // 29
                u"ベニン王国"_s,                     // 30
                u"コンゴ王国"_s,                     // 31
                u"ジンバブウエ王国"_s,               // 32
                u"モノモタバ王国"_s,                 // 33
                u"イスラム教徒国領東アフリカ"_s,     // 34
                u"エティオピア王国"_s,               // 35
                u"フンジ王国"_s,                     // 36
                u"オスマン=トルコ帝国"_s,            // 37
                u"ラスール"_s,                       // 38
                u"オーマン"_s,                       // 39
                u"ティムール帝国"_s,                 // 40
                u"サファビィ朝イラン"_s,             // 41
                u"アストラハン汗国"_s,               // 42
                u"シェイバニ朝"_s,                   // 43
                u"ヒヴァ汗国"_s,                     // 44
                u"カザン汗国"_s,                     // 45
                u"イビル・シビル"_s,                 // 46
                u"ロディ王朝"_s,                     // 47
                u"ムガル帝国"_s,                     // 48
                u"グジャラート王国"_s,               // 49
                u"ビジャプール王国"_s,               // 50
                u"ヴィジャヤナガル王国"_s,           // 51
                u"ゴルゴンダ王国"_s,                 // 52
                u"ベンガル"_s,                       // 53
                u"セイロン"_s,                       // 54
                u"カシュガル汗国"_s,                 // 55
                u"オイラート"_s,                     // 56
                u"タタール"_s,                       // 57
                u"吐藩"_s,                           // 58
                u"アヴァ朝ビルマ"_s,                 // 59
                u"トゥングー朝ビルマ"_s,             // 60
                u"ペグー"_s,                         // 61
                u"アユタヤ朝シャム王国"_s,           // 62
                u"マラッカ王国"_s,                   // 63
                u"アンコール朝カンボジア"_s,         // 64
                u"黎朝大越"_s,                       // 65
                u"マジャバヒト王国"_s,               // 66
                u"デマック王国"_s,                   // 67
                u"テルナーテ王国"_s,                 // 68
                u"明"_s,                             // 69
                u"李氏朝鮮"_s,                       // 70
                u"日本"_s,                           // 71
                u"アステカ王国"_s,                   // 72
                u"トゥラスカルテカ王国"_s,           // 73
                u"マヤ"_s,                           // 74
                u"キチェ国"_s,                       // 75
                u"チブチャ王国"_s,                   // 76
                u"インカ帝国"_s,                     // 77
            },
        .fallback = CodeFallback::CodeZero,
    });
    // Every call returns the same object, built on the first call and kept until the program ends.
    // Callers may therefore hold the reference, the pointer that AllCodeLists and CodeListNamed
    // hand out, or the rows that CodeRows returns. The rows are already filled here, because
    // BuiltInList calls CodeRows on its own parameter and the filled cache travels with the
    // returned list. CodeRows on this list thus finds 78 rows, codes 0 to 77, and builds nothing.
    // Copying the list into a variable of one's own would copy the cached rows as well, and later
    // changes to the copy's labels would not reach them.
    return list;
}
