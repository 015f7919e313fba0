/*
 * Holds the window's captions in one table and finds them by objectName. BuildEntries writes the
 * table once as an ordered list; WindowCaption copies it into a hash on its first call and answers
 * from that. IndexedName builds the names of array members both for the table and for the callers
 * that look them up, so the two agree. Tab captions have no objectName and are kept apart, by
 * number.
 */
#include "core/fields/WindowCaptions.h"

#include <QHash>

namespace {

// Names must be unique: the list would keep both of two equal names, but the hash built from it
// keeps only the later text.
QList<WindowCaptionEntry> BuildEntries() {
    QList<WindowCaptionEntry> e;
    const auto add = [&e](const QString& name, const QString& text) { e.append({name, text}); };
    const auto addArray = [&e](const QString& name, const QStringList& texts, int first = 0) {
        // The place of a text in its list is its index in the name, so a text inserted in the
        // middle renames all that follow it.
        for (int k = 0; k < texts.size(); ++k) e.append({IndexedName(name, first + k), texts[k]});
    };

    // Frames.
    add(QStringLiteral("Frame1"), QStringLiteral("セーブデータVersion"));
    add(QStringLiteral("fmeNow"), QStringLiteral("現在日時"));
    add(QStringLiteral("fmePlayer1"), QStringLiteral("プレイヤー情報１"));
    add(QStringLiteral("fmePlayer2"), QStringLiteral("プレイヤー情報２"));
    add(QStringLiteral("fmeSkill1"), QStringLiteral("技術"));
    add(QStringLiteral("fmeSkill2"), QStringLiteral("語学"));
    add(QStringLiteral("Frame2"), QStringLiteral("スポンサー"));
    add(QStringLiteral("frmBuka"), QStringLiteral("部下情報"));
    add(QStringLiteral("frmItem"), QStringLiteral("所持品情報"));
    add(QStringLiteral("fmeSpecial"), QStringLiteral("廉価版　救済措置"));
    add(QStringLiteral("Frame3"), QStringLiteral("酒場女バグ救済"));
    // The texts become fmeShip1(0) to fmeShip1(7), so ship index 0 reads "１隻目".
    addArray(QStringLiteral("fmeShip1"),
             {QStringLiteral("１隻目"), QStringLiteral("２隻目"), QStringLiteral("３隻目"),
              QStringLiteral("４隻目"), QStringLiteral("５隻目"), QStringLiteral("６隻目"),
              QStringLiteral("７隻目"), QStringLiteral("８隻目")});

    // Tab 0.
    addArray(QStringLiteral("optVersion"),
             {QStringLiteral("初期ロット版"), QStringLiteral("パッチ版・廉価版")});
    // The order year, month, day is fixed by FieldCaptions.cpp, which asks for NowYear as 0,
    // NowMonth as 1 and NowDay as 2.
    addArray(QStringLiteral("lblNow"),
             {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")});
    add(QStringLiteral("lblFirst_Name"), QStringLiteral("名"));
    add(QStringLiteral("lblFamily_Name"), QStringLiteral("姓"));
    // "職業" and "顔グラ" hold places 4 and 5, which puts "運" at 6. The label array in
    // FieldCaptions.cpp relies on exactly this order.
    addArray(QStringLiteral("lblParam"),
             {QStringLiteral("体力"), QStringLiteral("知力"), QStringLiteral("武力"),
              QStringLiteral("魅力"), QStringLiteral("職業"), QStringLiteral("顔グラ"),
              QStringLiteral("運")});
    addArray(QStringLiteral("lblImpact"), {QStringLiteral("名声"), QStringLiteral("悪名")});
    add(QStringLiteral("lblStamina"), QStringLiteral("HP"));
    add(QStringLiteral("lblWife"), QStringLiteral("配偶者"));
    // No save field is captioned with "年齢" or "星座", but they hold places 0 and 2; without them
    // "国籍" would no longer be 4.
    addArray(QStringLiteral("lblParam2"),
             {QStringLiteral("年齢"), QStringLiteral("生年月日"), QStringLiteral("星座"),
              QStringLiteral("血液型"), QStringLiteral("国籍"), QStringLiteral("所持金"),
              QStringLiteral("貯金"), QStringLiteral("借金")});
    // These words equal those of lblNow and are told apart by the "生年月日" label put before them.
    addArray(QStringLiteral("lblBirth"),
             {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")});

    // Tab 1.
    addArray(QStringLiteral("lblSkill1"),
             {QStringLiteral("航海術"), QStringLiteral("運用術"), QStringLiteral("剣術"),
              QStringLiteral("砲術"), QStringLiteral("射撃術"), QStringLiteral("医学"),
              QStringLiteral("弁論"), QStringLiteral("測量術"), QStringLiteral("歴史学"),
              QStringLiteral("会計"), QStringLiteral("造船技術"), QStringLiteral("神学"),
              QStringLiteral("科学")});
    // The index of a language in the save field is its place here, 0 to 13, so the order must
    // follow the save data.
    addArray(
        QStringLiteral("lblSkill2"),
        {QStringLiteral("スペイン語"), QStringLiteral("ポルトガル語"), QStringLiteral("ロマンス語"),
         QStringLiteral("ゲルマン語"), QStringLiteral("スラブ・ギリシャ語"),
         QStringLiteral("アラビア語"), QStringLiteral("ペルシャ語"), QStringLiteral("中国語"),
         QStringLiteral("ヒンディー語"), QStringLiteral("ウィグル語"),
         QStringLiteral("アフリカ土着語"), QStringLiteral("中南米土着語"),
         QStringLiteral("東南アジア土着語"), QStringLiteral("東アジア土着語")});
    // These texts also serve as values: FieldValueText gives the caption of the box that matches
    // the sponsor treatment.
    addArray(QStringLiteral("chkSponsor"),
             {QStringLiteral("全スポンサーと面識なし"), QStringLiteral("全スポンサーと面識あり"),
              QStringLiteral("全スポンサーと親密度最大")});

    // Tab 2.
    addArray(QStringLiteral("lblBuka"), {QStringLiteral("副官"), QStringLiteral("航海士"),
                                         QStringLiteral("測量士"), QStringLiteral("通訳")});
    // Names count from 0 and texts from 1: lblItem(0) is "所持品1" and lblItem(15) is "所持品16".
    for (int k = 0; k < 16; ++k)
        add(IndexedName(QStringLiteral("lblItem"), k), QStringLiteral("所持品%1").arg(k + 1));
    // Neighbouring literals join into one text without a break. The runs of spaces belong to the
    // captions, and so does the mix of full-width and ASCII brackets.
    addArray(QStringLiteral("ckSlave"),
             {QStringLiteral("奴隷のヒントを図書館で閲覧可能にする。"),
              QStringLiteral("発見物・交易品「奴隷」を発見済にする。        （要： "
                             "奴隷探索の契約中であること）"),
              QStringLiteral("発見物・交易品「奴隷」を発見/報告済にする。 (要： "
                             "奴隷探索の契約中でないこと)")});
    add(QStringLiteral("ckSakaba"),
        QStringLiteral("メッカの酒場女をイェルサレムに設定する（メッカには酒場がないため）"));

    // The ship frames, one table used eight times.
    const std::pair<const char*, QString> shipLabels[] = {
        {"lblShipName", QStringLiteral("船名")}, {"Label1", QStringLiteral("船体")},
        {"lblSailor", QStringLiteral("船員数")}, {"lblSpeed", QStringLiteral("推進力")},
        {"lblMaxG", QStringLiteral("最大重量")}, {"lblMaxY", QStringLiteral("最大容量")},
        {"lblDF", QStringLiteral("耐久力")},     {"lblH", QStringLiteral("砲数")},
        {"lblHkb", QStringLiteral("砲種")},      {"lblSensyu", QStringLiteral("船首像")},
        {"lblMst", QStringLiteral("マスト種")},
    };
    // Eleven labels for eight ships make 88 entries. The 8 must agree with the number of fmeShip1
    // texts, or a ship would have a frame without labels or labels without a frame.
    for (int j = 0; j < 8; ++j)
        for (const auto& [name, text] : shipLabels) add(IndexedName(QLatin1String(name), j), text);
    return e;
}

}  // namespace

QString IndexedName(const QString& name, int index) {
    // The name "lblNow" with 2 gives "lblNow(2)". FieldValueText.cpp also writes some names out in
    // full, such as "chkSponsor(0)", so a change of this form must reach those too.
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QString WindowTabCaption(int tab) {
    // The position is the tab number that callers pass: 0 to 2 for the general tabs, 3 to 6 for
    // the ship tabs.
    static const QStringList captions = {QStringLiteral("ﾌﾟﾚｲﾔｰ"),     QStringLiteral("スキル"),
                                         QStringLiteral("その他"),     QStringLiteral("船舶情報１"),
                                         QStringLiteral("船舶情報２"), QStringLiteral("船舶情報３"),
                                         QStringLiteral("船舶情報４")};
    // value() gives an empty string for a number outside the list, where indexing would break its
    // precondition.
    return captions.value(tab);
}

const QList<WindowCaptionEntry>& WindowCaptionEntries() {
    // The list is built on the first call and lives to the end of the program, so callers may keep
    // the reference.
    static const QList<WindowCaptionEntry> entries = BuildEntries();
    return entries;
}

QString WindowCaption(const QString& objectName) {
    // The lambda runs once, when the function is first called; later calls only read the finished
    // hash.
    static const QHash<QString, QString> byName = [] {
        QHash<QString, QString> table;
        for (const WindowCaptionEntry& entry : WindowCaptionEntries())
            table.insert(entry.objectName, entry.text);
        return table;
    }();
    // An unknown name gives an empty string and no error, so a misspelt objectName shows only as a
    // gap in the joined caption.
    return byName.value(objectName);
}
