// Every control of the main window, found by its object name, against the window description:
// kind, caption, container, place and size (twips / 15 = pixels) and initial limits. The
// expected rows are written out from the description here, apart from the layout tables of
// the window, so that a slip in either shows.
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <memory>

#include "gui/controls/CaptionLabel.h"
#include "gui/controls/FileDialogSettings.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/TabControl.h"
#include "gui/controls/uctUDText.h"
#include "gui/window/frmMain.h"
#include "gui/window/frmMainLayout.h"
#include "support/WindowProbe.h"

namespace {

struct Expected {
    QString name;
    QString kind;       // Qt class the control is
    QString container;  // frame it sits in; "stbForm" for frames; "" for the client area
    QString caption;
    int left, top, width, height;  // twips; width 0: a label sized to its caption
    int limit = -1;                // spin box Max, text box maximum length
    int tab = -1;                  // frames: their tab
};

constexpr int Px(int twips) { return (twips * 2 + 15) / 30; }

QString At(const char* name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); }

const char* const kLabel = "QLabel";
const char* const kSpin = "uctUDText";
const char* const kBox = "SelectionBox";
const char* const kText = "QLineEdit";
const char* const kCheck = "QCheckBox";
const char* const kOption = "QRadioButton";
const char* const kFrame = "QGroupBox";

QList<Expected> ExpectedControls() {
    QList<Expected> rows;
    const auto add = [&rows](QString name, const char* kind, QString container, QString caption,
                             int left, int top, int width = 0, int height = 0, int limit = -1) {
        rows.append({std::move(name), QString::fromLatin1(kind), std::move(container),
                     std::move(caption), left, top, width, height, limit});
    };
    const auto frame = [&rows](QString name, int tab, QString caption, int left, int top, int width,
                               int height) {
        rows.append({std::move(name), QString::fromLatin1(kFrame), QStringLiteral("stbForm"),
                     std::move(caption), left, top, width, height, -1, tab});
    };

    add("stbForm", "QTabWidget", "", "", 0, 0, 8292, 7536);
    add("cmdUpdate", "QPushButton", "", "書込", 4440, 7680, 975, 375);
    add("cmdRead", "QPushButton", "", "再読込", 5640, 7680, 975, 375);
    add("cmdClose", "QPushButton", "", "閉じる", 6840, 7680, 975, 375);

    frame("Frame1", 0, "セーブデータVersion", 120, 480, 3612, 732);
    frame("fmeNow", 0, "現在日時", 3840, 480, 3972, 735);
    frame("fmePlayer1", 0, "プレイヤー情報１", 120, 1320, 7695, 2895);
    frame("fmePlayer2", 0, "プレイヤー情報２", 120, 4320, 7695, 2652);
    frame("fmeSkill1", 1, "技術", 120, 480, 7695, 2895);
    frame("fmeSkill2", 1, "語学", 120, 3540, 7695, 2895);
    frame("Frame2", 1, "スポンサー", 120, 6480, 7692, 612);
    frame("frmBuka", 2, "部下情報", 120, 360, 7695, 1692);
    frame("frmItem", 2, "所持品情報", 120, 2160, 7695, 3132);
    frame("fmeSpecial", 2, "廉価版\u3000救済措置", 120, 5400, 7692, 1044);
    frame("Frame3", 2, "酒場女バグ救済", 120, 6480, 7692, 612);

    add("optVersion(0)", kOption, "Frame1", "初期ロット版", 120, 360, 1572, 252);
    add("optVersion(1)", kOption, "Frame1", "パッチ版・廉価版", 1800, 360, 1692, 252);

    add("cmbNow(0)", kBox, "fmeNow", "", 120, 240, 975, 264);
    add("cmbNow(1)", kBox, "fmeNow", "", 1560, 240, 735, 264);
    add("cmbNow(2)", kBox, "fmeNow", "", 2760, 240, 735, 264);
    add("lblNow(0)", kLabel, "fmeNow", "年", 1200, 360);
    add("lblNow(1)", kLabel, "fmeNow", "月", 2400, 360);
    add("lblNow(2)", kLabel, "fmeNow", "日", 3600, 360);

    const QString p1 = "fmePlayer1";
    add("lblFirst_Name", kLabel, p1, "名", 240, 360);
    add("txtFirst_Name", kText, p1, "", 960, 240, 1700, 300, 9);
    add("lblRange(12)", kLabel, p1, "( 全角9文字 )", 2760, 360);
    add("lblFamily_Name", kLabel, p1, "姓", 4080, 360);
    add("txtFamily_Name", kText, p1, "", 4680, 240, 1700, 300, 9);
    add("lblRange(11)", kLabel, p1, "( 全角9文字 )", 6480, 360);
    add("lblParam(0)", kLabel, p1, "体力", 240, 720);
    add("uctParam(0)", kSpin, p1, "", 960, 600, 735, 300, 255);
    add("lblRange(0)", kLabel, p1, "( 0-255 )", 1800, 720);
    add("lblImpact(0)", kLabel, p1, "名声", 4080, 720);
    add("uctMeisei", kSpin, p1, "", 4680, 600, 1695, 300, 99999);
    add("lblRange(5)", kLabel, p1, "( 0-99999 )", 6480, 720);
    add("lblParam(1)", kLabel, p1, "知力", 240, 1080);
    add("uctParam(1)", kSpin, p1, "", 960, 960, 735, 300, 255);
    add("lblRange(1)", kLabel, p1, "( 0-255 )", 1800, 1080);
    add("lblImpact(1)", kLabel, p1, "悪名", 4080, 1080);
    add("uctAkumei", kSpin, p1, "", 4680, 960, 1695, 300, 82496);
    add("lblRange(6)", kLabel, p1, "( 0-82496 )", 6480, 1080);
    add("lblParam(2)", kLabel, p1, "武力", 240, 1440);
    add("uctParam(2)", kSpin, p1, "", 960, 1320, 735, 300, 255);
    add("lblRange(2)", kLabel, p1, "( 0-255 )", 1800, 1440);
    add("lblParam(4)", kLabel, p1, "職業", 4080, 1440);
    add("cmbSyoku", kBox, p1, "", 4680, 1320, 1695, 300);
    add("lblParam(3)", kLabel, p1, "魅力", 240, 1800);
    add("uctParam(3)", kSpin, p1, "", 960, 1680, 735, 300, 255);
    add("lblRange(3)", kLabel, p1, "( 0-255 )", 1800, 1800);
    add("lblParam(5)", kLabel, p1, "顔グラ", 4080, 1800);
    add("uctKaoCG", kSpin, p1, "", 4680, 1680, 975, 255, 413);
    add("lblRange(13)", kLabel, p1, "( 0-413 )", 5760, 1800);
    add("lblParam(6)", kLabel, p1, "運", 240, 2160);
    add("uctParam(4)", kSpin, p1, "", 960, 2040, 735, 300, 255);
    add("lblRange(4)", kLabel, p1, "( 0-255 )", 1800, 2160);
    add("lblStamina", kLabel, p1, "HP", 4080, 2160);
    add("uctStamina", kSpin, p1, "", 4680, 2040, 975, 300, 9999);
    add("lblRange(10)", kLabel, p1, "( 0-9999 )", 5760, 2160);
    add("lblWife", kLabel, p1, "配偶者", 240, 2520);
    add("cmbWife", kBox, p1, "", 960, 2400, 2535, 300);

    const QString p2 = "fmePlayer2";
    add("lblParam2(0)", kLabel, p2, "年齢", 240, 480);
    add("lblAge", kLabel, p2, "0", 1125, 480);
    add("lblOpt(0)", kLabel, p2, "歳", 1320, 480);
    add("lblParam2(1)", kLabel, p2, "生年月日", 2880, 480);
    add("cmbBirth(0)", kBox, p2, "", 3840, 360, 975, 300);
    add("lblBirth(0)", kLabel, p2, "年", 4920, 480);
    add("cmbBirth(1)", kBox, p2, "", 5280, 360, 735, 300);
    add("lblBirth(1)", kLabel, p2, "月", 6120, 480);
    add("cmbBirth(2)", kBox, p2, "", 6480, 360, 735, 300);
    add("lblBirth(2)", kLabel, p2, "日", 7320, 480);
    add("lblParam2(2)", kLabel, p2, "星座", 240, 840);
    add("lblConstellation", kLabel, p2, "ＸＸ座", 960, 840, 735, 180);
    add("lblParam2(3)", kLabel, p2, "血液型", 2880, 840);
    add("cmbBlood", kBox, p2, "", 3840, 720, 1215, 300);
    add("lblParam2(4)", kLabel, p2, "国籍", 240, 1200);
    add("cmbCountry", kBox, p2, "", 960, 1080, 4095, 300);
    add("lblParam2(5)", kLabel, p2, "所持金", 240, 1560);
    add("uctMoney(0)", kSpin, p2, "", 960, 1440, 1815, 300, 1000000);
    add("lblRange(7)", kLabel, p2, "( 0-1000000 )", 2880, 1560);
    add("lblParam2(6)", kLabel, p2, "貯金", 240, 1920);
    add("uctMoney(1)", kSpin, p2, "", 960, 1800, 1815, 300, 1000000);
    add("lblRange(8)", kLabel, p2, "( 0-1000000 )", 2880, 1920);
    add("lblParam2(7)", kLabel, p2, "借金", 240, 2280);
    add("uctMoney(2)", kSpin, p2, "", 960, 2160, 1815, 300, 1000000);
    add("lblRange(9)", kLabel, p2, "( 0-1000000 )", 2880, 2280);

    const QStringList skills1 = {"航海術", "運用術", "剣術", "砲術",     "射撃術", "医学", "弁論",
                                 "測量術", "歴史学", "会計", "造船技術", "神学",   "科学"};
    const QStringList skills2 = {
        "スペイン語",     "ポルトガル語", "ロマンス語",       "ゲルマン語",    "スラブ・ギリシャ語",
        "アラビア語",     "ペルシャ語",   "中国語",           "ヒンディー語",  "ウィグル語",
        "アフリカ土着語", "中南米土着語", "東南アジア土着語", "東アジア土着語"};
    for (int k = 0; k < 14; ++k) {
        const int row = k % 7;
        const bool right = k >= 7;
        if (k < 13) {
            add(At("lblSkill1", k), kLabel, "fmeSkill1", skills1[k], right ? 3720 : 240,
                360 + 360 * row);
            add(At("cmbSkill1", k), kBox, "fmeSkill1", "", right ? 5280 : 1800, 240 + 360 * row,
                1215, 300);
        }
        add(At("lblSkill2", k), kLabel, "fmeSkill2", skills2[k], right ? 3720 : 240,
            360 + 360 * row);
        add(At("cmbSkill2", k), kBox, "fmeSkill2", "", right ? 5280 : 1800, 240 + 360 * row, 1215,
            300);
    }

    add("chkSponsor(0)", kCheck, "Frame2", "全スポンサーと面識なし", 240, 240, 2412, 252);
    add("chkSponsor(1)", kCheck, "Frame2", "全スポンサーと面識あり", 2520, 240, 2412, 252);
    add("chkSponsor(2)", kCheck, "Frame2", "全スポンサーと親密度最大", 5040, 240, 2412, 252);

    const QStringList posts = {"副官", "航海士", "測量士", "通訳"};
    for (int k = 0; k < 4; ++k) {
        add(At("lblBuka", k), kLabel, "frmBuka", posts[k], 240, 360 + 360 * k);
        add(At("cmbBuka", k), kBox, "frmBuka", "", 1080, 240 + 360 * k, 4095, 300);
    }
    for (int k = 0; k < 16; ++k) {
        add(At("lblItem", k), kLabel, "frmItem", "所持品" + QString::number(k + 1),
            k < 8 ? 240 : 3960, 360 + 360 * (k % 8));
        add(At("cmbItem", k), kBox, "frmItem", "", k < 8 ? 1080 : 4800, 240 + 360 * (k % 8), 2700,
            264);
    }

    add("ckSlave(0)", kCheck, "fmeSpecial", "奴隷のヒントを図書館で閲覧可能にする。", 240, 240,
        3855, 255);
    add("ckSlave(1)", kCheck, "fmeSpecial",
        "発見物・交易品「奴隷」を発見済にする。" + QString(8, u' ') +
            "（要： 奴隷探索の契約中であること）",
        240, 480, 6615, 255);
    add("ckSlave(2)", kCheck, "fmeSpecial",
        "発見物・交易品「奴隷」を発見/報告済にする。 (要： 奴隷探索の契約中でないこと)", 240, 720,
        7095, 255);
    add("ckSakaba", kCheck, "Frame3",
        "メッカの酒場女をイェルサレムに設定する（メッカには酒場がないため）", 240, 240, 5772, 252);

    const QStringList shipCaptions = {"１隻目", "２隻目", "３隻目", "４隻目",
                                      "５隻目", "６隻目", "７隻目", "８隻目"};
    for (int i = 0; i < 8; ++i) {
        const QString f = At("fmeShip1", i);
        frame(f, 3 + i / 2, shipCaptions[i], 120, i % 2 == 0 ? 540 : 3780, 7695, 3015);
        const auto ship = [i](const char* name) { return At(name, i); };
        add(ship("lblShipName"), kLabel, f, "船名", 240, 480);
        add(ship("txtShipName"), kText, f, "", 1080, 360, 2415, 300, 32767);
        add(ship("lblH"), kLabel, f, "砲数", 4080, 480);
        add(ship("uctHCnt"), kSpin, f, "", 4800, 360, 735, 300, 255);
        add(ship("lblH2"), kLabel, f, " / ", 5640, 480);
        add(ship("uctHCntMax"), kSpin, f, "", 6000, 360, 735, 300, 255);
        add(ship("lblHCnt_Range"), kLabel, f, "( 0-255 )", 6840, 480);
        add(ship("Label1"), kLabel, f, "船体", 240, 840);
        add(ship("cmbShipkb"), kBox, f, "", 1080, 720, 2415, 300);
        add(ship("lblHkb"), kLabel, f, "砲種", 4080, 840);
        add(ship("cmbHkb"), kBox, f, "", 4800, 720, 1950, 300);
        add(ship("lblSailor"), kLabel, f, "船員数", 240, 1200);
        add(ship("uctSailorCnt"), kSpin, f, "", 1080, 1080, 735, 300, 255);
        add(ship("lblSailorCnt"), kLabel, f, " / 50", 1920, 1200, 855, 255);
        add(ship("lblSensyu"), kLabel, f, "船首像", 4080, 1200);
        add(ship("cmbSensyu"), kBox, f, "", 4800, 1080, 1950, 300);
        add(ship("lblSpeed"), kLabel, f, "推進力", 240, 1560);
        add(ship("uctSpeed"), kSpin, f, "", 1080, 1440, 735, 300, 255);
        add(ship("lblSpeed2"), kLabel, f, " / ", 1920, 1560);
        add(ship("uctSpeedMax"), kSpin, f, "", 2160, 1440, 735, 300, 255);
        add(ship("lblSpeed_Range"), kLabel, f, "( 0-255 )", 3000, 1560);
        add(ship("lblMst"), kLabel, f, "マスト種", 4080, 1560);
        add(ship("cmbMst"), kBox, f, "", 4800, 1440, 1950, 300);
        add(ship("lblMaxG"), kLabel, f, "最大重量", 240, 1920);
        add(ship("uctMaxG"), kSpin, f, "", 1080, 1800, 1815, 300, 65535);
        add(ship("lblMaxG_Range"), kLabel, f, "( 0-65535 )", 3000, 1920);
        add(ship("lblMaxY"), kLabel, f, "最大容量", 240, 2280);
        add(ship("uctMaxY"), kSpin, f, "", 1080, 2160, 1815, 300, 65535);
        add(ship("lblMaxY_Range"), kLabel, f, "( 0-65535 )", 3000, 2280);
        add(ship("lblDF"), kLabel, f, "耐久力", 240, 2640);
        add(ship("uctDF"), kSpin, f, "", 1080, 2520, 735, 300, 255);
        add(ship("lblDF2"), kLabel, f, " / ", 1920, 2640);
        add(ship("uctDFMax"), kSpin, f, "", 2160, 2520, 735, 300, 255);
        add(ship("lblDF_Range"), kLabel, f, "( 0-255 )", 3000, 2640);
    }
    return rows;
}

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        return frame->title();
    }
    return {};
}

// The controls of the window description: named widgets, except the inner parts of a spin box
// and Qt's own helpers.
QSet<QString> NamedControls(const QWidget& window) {
    QSet<QString> names;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            qobject_cast<const QTabBar*>(widget->parentWidget())) {
            continue;
        }
        bool insideSpinBox = false;
        for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
            insideSpinBox = insideSpinBox || qobject_cast<const uctUDText*>(up) != nullptr;
        }
        if (!insideSpinBox && !qobject_cast<const QMenu*>(widget)) {
            names.insert(name);
        }
    }
    return names;
}

}  // namespace

Q_DECLARE_METATYPE(Expected)

class MainWindowLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<frmMain> window_;

private slots:
    void initTestCase() {
        window_ = std::make_unique<frmMain>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanupTestCase() { window_.reset(); }

    void control_data() {
        QTest::addColumn<Expected>("expected");
        for (const Expected& row : ExpectedControls()) {
            QTest::newRow(qPrintable(row.name)) << row;
        }
    }

    void control() {
        QFETCH(Expected, expected);
        const QList<QWidget*> found = window_->findChildren<QWidget*>(expected.name);
        QCOMPARE(found.size(), 1);
        QWidget* control = found.first();
        QVERIFY2(control->inherits(qPrintable(expected.kind)), control->metaObject()->className());
        QCOMPARE(CaptionOf(control), expected.caption);

        const QPoint place(Px(expected.left), Px(expected.top));
        if (expected.kind == QLatin1String(kFrame)) {
            // Frames are placed relative to the whole tab control, on their tab's page.
            QVERIFY(window_->findChild<QTabWidget*>(QStringLiteral("stbForm"))
                        ->widget(expected.tab)
                        ->isAncestorOf(control));
            QCOMPARE(control->mapTo(window_->findChild<QTabWidget*>(QStringLiteral("stbForm")),
                                    QPoint(0, 0)),
                     place);
        } else if (expected.container.isEmpty()) {
            QCOMPARE(control->parentWidget(), window_->centralWidget());
            QCOMPARE(control->pos(), place);
        } else {
            QCOMPARE(control->parentWidget()->objectName(), expected.container);
            QCOMPARE(control->pos(), place);
        }
        if (expected.width > 0) {
            QCOMPARE(control->size(), QSize(Px(expected.width), Px(expected.height)));
        } else if (qobject_cast<QLabel*>(control)) {
            // A label sized to its caption has the size Qt gives that caption in it.
            QCOMPARE(control->size(), control->sizeHint());
        }

        // Nothing is cut off: a caption fits its control.
        if (qobject_cast<QLabel*>(control)) {
            QVERIFY2(control->sizeHint().width() <= control->width(),
                     qPrintable(QStringLiteral("needs %1 px").arg(control->sizeHint().width())));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button && expected.kind != "QPushButton") {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect text = button->style()->subElementRect(qobject_cast<QRadioButton*>(button)
                                                                   ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_CheckBoxContents,
                                                               &option, button);
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(needed <= text.width(),
                     qPrintable(QStringLiteral("needs %1 px of %2").arg(needed).arg(text.width())));
        }
        if (auto* spin = qobject_cast<uctUDText*>(control)) {
            QCOMPARE(spin->Max(), double(expected.limit));
            QCOMPARE(spin->Min(), 0.0);
            QCOMPARE(spin->Increment(), 1.0);
            QCOMPARE(spin->value(), 0.0);
            QCOMPARE(spin->Interval1(), 200);
            QCOMPARE(spin->Interval2(), 20);
            QCOMPARE(spin->Text1()->text(), QStringLiteral("0"));
            QCOMPARE(spin->font().families(),
                     QStringList({"ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP"}));
            QCOMPARE(spin->font().pointSizeF(), 8.7652);
        }
        if (auto* text = qobject_cast<QLineEdit*>(control)) {
            // The limit is on typing; text set from code (a longer stored name) stays whole.
            text->clear();
            QTest::keyClicks(text, QString(std::min(expected.limit, 40) + 1, u'x'));
            QCOMPARE(text->text().size(), std::min(expected.limit, 41));
            text->clear();
        }
        if (auto* box = qobject_cast<SelectionBox*>(control)) {
            QVERIFY(!box->isEditable());
        }
    }

    void noControlBeyondTheDescription() {
        QSet<QString> expected;
        for (const Expected& row : ExpectedControls()) {
            expected.insert(row.name);
        }
        QCOMPARE(expected.size(), ExpectedControls().size());
        const QSet<QString> actual = NamedControls(*window_);
        QCOMPARE(actual - expected, QSet<QString>());
        QCOMPARE(expected - actual, QSet<QString>());
    }

    void window() {
        QCOMPARE(window_->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Navarune"));
        QVERIFY(!window_->windowIcon().isNull());
        QVERIFY(!window_->windowIcon().pixmap(32, 32).isNull());
        QCOMPARE(window_->centralWidget()->size(), QSize(Px(8304), Px(8244)));
        // Fixed single border: not resizable, minimize but no maximize.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QCOMPARE(window_->size(), window_->minimumSize());
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(window_->menuBar()->geometry().bottom() + 1, window_->centralWidget()->y());
        // Before the stored place is applied: the screen's top-left corner.
        QCOMPARE(window_->frameGeometry().topLeft(), window_->screen()->geometry().topLeft());
    }

    void tabs() {
        const QStringList captions = {"ﾌﾟﾚｲﾔｰ",     "スキル",     "その他",    "船舶情報１",
                                      "船舶情報２", "船舶情報３", "船舶情報４"};
        QTabWidget* tabs = window_->findChild<QTabWidget*>(QStringLiteral("stbForm"));
        QCOMPARE(tabs->count(), captions.size());
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QCOMPARE(tabs->tabText(tab), captions[tab]);
        }
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->font().families(),
                 QStringList({"ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP"}));
        QCOMPARE(tabs->font().pointSizeF(), 8.7652);
        // One row: every tab fits in the control's width.
        const QTabBar* bar = tabs->tabBar();
        QVERIFY(bar->tabRect(bar->count() - 1).right() < tabs->width());
        QCOMPARE(bar->tabRect(0).top(), bar->tabRect(bar->count() - 1).top());
    }

    void upperShipFrameHasTheEvenIndex_data() {
        QTest::addColumn<int>("tab");
        for (int tab = 3; tab <= 6; ++tab) {
            QTest::addRow("tab %d", tab) << tab;
        }
    }

    void upperShipFrameHasTheEvenIndex() {
        QFETCH(int, tab);
        const int upper = 2 * (tab - 3);
        QGroupBox* above = window_->findChild<QGroupBox*>(At("fmeShip1", upper));
        QGroupBox* below = window_->findChild<QGroupBox*>(At("fmeShip1", upper + 1));
        QVERIFY(above && below);
        QVERIFY(window_->findChild<QTabWidget*>(QStringLiteral("stbForm"))
                    ->widget(tab)
                    ->isAncestorOf(above));
        QVERIFY(window_->findChild<QTabWidget*>(QStringLiteral("stbForm"))
                    ->widget(tab)
                    ->isAncestorOf(below));
        QVERIFY(above->geometry().bottom() < below->geometry().top());
        // The frames' structs hold the controls the layout placed there.
        QMainWindow host;
        MainWindowControls controls;
        BuildMainWindowLayout(host, controls);
        QCOMPARE(controls.Ships[upper].fmeShip1, host.findChild<QGroupBox*>(At("fmeShip1", upper)));
        QCOMPARE(controls.Ships[upper + 1].cmbShipkb->parentWidget(),
                 host.findChild<QGroupBox*>(At("fmeShip1", upper + 1)));
    }

    void menus() {
        const QMenuBar* bar = window_->menuBar();
        QStringList tops;
        for (const QAction* action : bar->actions()) {
            tops << action->menu()->objectName() + "=" + action->text();
        }
        QCOMPARE(tops, QStringList({"file=ファイル", "edit=編集", "help=ヘルプ"}));

        const auto items = [this](const char* menu) {
            QStringList shown;
            for (const QAction* action : window_->findChild<QMenu*>(menu)->actions()) {
                const QString name =
                    action->menu() ? action->menu()->objectName() : action->objectName();
                const QString key = action->shortcut().toString(QKeySequence::PortableText);
                shown << name + "=" + action->text() + (key.isEmpty() ? "" : " " + key);
            }
            return shown;
        };
        // The captions stay as they are; the keys show beside them.
        QCOMPARE(items("file"),
                 QStringList({"open=開く Ctrl+O", "mnuRecent=最近使ったファイル",
                              "mnuRestore=バックアップから復元…", "=", "close=終了 Ctrl+Q"}));
        QCOMPARE(items("edit"), QStringList({"mnuUndo=元に戻す Ctrl+Z", "mnuRedo=やり直し Ctrl+Y",
                                             "=", "mnuChanges=変更点", "=", "config=設定"}));
        QCOMPARE(items("config"), QStringList({"Normal=Normal", "Chicken=Chicken"}));
        QCOMPARE(items("help"), QStringList({"version=バージョン"}));

        QMainWindow host;
        MainMenus m;
        BuildMainWindowMenus(host, m);
        QCOMPARE(m.open->objectName(), QStringLiteral("open"));
        QCOMPARE(m.close->objectName(), QStringLiteral("close"));
        QCOMPARE(m.version->objectName(), QStringLiteral("version"));
        QVERIFY(m.Normal->isCheckable() && m.Chicken->isCheckable());
        QVERIFY(m.Normal->isChecked());
        QVERIFY(!m.Chicken->isChecked());
        QVERIFY(!m.open->isCheckable() && !m.close->isCheckable() && !m.version->isCheckable());
    }

    void initialState() {
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblAge"))->text(),
                 QStringLiteral("0"));
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblConstellation"))->text(),
                 QStringLiteral("ＸＸ座"));
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblAge"))->alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QVERIFY(!State(*window_).WindowReady);
        QCOMPARE(State(*window_).LoadingFlag, 0);
        QCOMPARE(State(*window_).ModeText, QStringLiteral("0"));
        QVERIFY(State(*window_).SavePath.isEmpty());
    }

    void rightAlignedAgeKeepsItsRightEdge() {
        frmMain window;
        CaptionLabel* age = window.findChild<CaptionLabel*>(QStringLiteral("lblAge"));
        CaptionLabel* range = window.findChild<CaptionLabel*>(QStringLiteral("lblRange(0)"));
        const int right = age->geometry().right();
        age->setText(QStringLiteral("-170"));
        QCOMPARE(age->geometry().right(), right);
        QCOMPARE(age->size(), age->sizeHint());
        range->setText(QStringLiteral("( 0-99999 )"));
        QCOMPARE(range->pos(), QPoint(Px(1800), Px(720)));
        QCOMPARE(range->size(), range->sizeHint());
    }

    void fileDialogSettings() {
        const FileDialogSettings& settings = Dialog(*window_);
        QCOMPARE(settings.title, QStringLiteral("セーブファイル選択"));
        QCOMPARE(settings.filter, QStringLiteral("セーブファイル (SAVEDATA.CDS)"));
        QCOMPARE(settings.defaultSuffix, QStringLiteral("CDS"));

        QFileDialog dialog;
        FileDialogSettings chosen = settings;
        chosen.initialDirectory = QDir::tempPath();
        ApplyFileDialogSettings(dialog, chosen);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("セーブファイル選択"));
        QCOMPARE(dialog.nameFilters(), QStringList({"セーブファイル (SAVEDATA.CDS)"}));
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("CDS"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    }
};

QTEST_MAIN(MainWindowLayout)
#include "tst_frmmain_layout.moc"
