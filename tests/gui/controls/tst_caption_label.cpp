/*
 * Compares the size a caption label gives itself with the size hint of an ordinary QLabel set up
 * alike, so Qt is the measure and no pixel numbers depend on the fonts installed. The data rows
 * cover captions that Qt lays out in different ways, while the other tests change one thing at a
 * time: font, margin, text of a right-aligned label, or auto-size itself. Since measurements are
 * shared between labels, these tests put the same caption in labels that differ, or in several
 * that do not.
 */
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "gui/controls/CaptionLabel.h"
#include "gui/controls/WindowFonts.h"

// An auto-size label takes the size of its caption. Labels of the same font and caption share
// one measurement; each must still end at the size Qt gives the caption in that label.
class CaptionLabelSizes : public QObject {
    Q_OBJECT

private slots:
    void sizeOfTheCaption_data();
    void sizeOfTheCaption();
    void otherFontOtherSize();
    void marginsCount();
    void rightEdgeStays();
    void fixedSizeStays();
};

namespace {

// The size Qt itself gives caption in a plain label of font and alignment.
QSize QtSize(const QString& caption, const QFont& font, Qt::Alignment alignment) {
    QLabel label;
    label.setFont(font);
    label.setAlignment(alignment);
    label.setText(caption);
    return label.sizeHint();
}

}  // namespace

void CaptionLabelSizes::sizeOfTheCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("alignment");
    QTest::newRow("range") << "( 0-255 )" << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("slash") << " / " << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("Japanese") << "船首像" << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("right-aligned number") << "0" << int(Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("empty") << "" << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("centred") << "廉価版　救済措置" << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("tab") << "名\t姓" << int(Qt::AlignLeft | Qt::AlignTop);
    // A QLabel takes an ampersand as a shortcut mark only when it has a buddy; here it is drawn
    // and has to be measured.
    QTest::newRow("ampersand") << "A&B" << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("right to left")
        << "\u05E9\u05DC\u05D5\u05DD" << int(Qt::AlignLeft | Qt::AlignTop);
    // QLabel's default text format detects the tags, so the size is that of the bold characters,
    // not of the markup.
    QTest::newRow("rich text") << "<b>船名</b>" << int(Qt::AlignLeft | Qt::AlignTop);
}

void CaptionLabelSizes::sizeOfTheCaption() {
    QFETCH(QString, caption);
    QFETCH(int, alignment);
    QWidget frame;
    frame.setFont(SpinBoxFont());
    // Several labels of one caption, as on the eight ship frames, set one after the other.
    for (int k = 0; k < 3; ++k) {
        auto* label = new CaptionLabel(&frame);
        label->setAlignment(Qt::Alignment(alignment));
        label->setText(caption);
        // The first label has to be measured; the second and third may take that result and must
        // come out at the same size.
        QCOMPARE(label->size(), QtSize(caption, SpinBoxFont(), Qt::Alignment(alignment)));
        QCOMPARE(label->size(), label->sizeHint());
    }
}

void CaptionLabelSizes::otherFontOtherSize() {
    const QString caption = QStringLiteral("( 0-65535 )");
    CaptionLabel small;
    small.setFont(SpinBoxFont());
    small.setText(caption);
    QFont bigger = SpinBoxFont();
    // pointSizeF is -1 for a font sized in pixels, so doubling it relies on SpinBoxFont being
    // sized in points.
    bigger.setPointSizeF(2 * bigger.pointSizeF());
    CaptionLabel big;
    big.setFont(bigger);
    big.setText(caption);
    QCOMPARE(big.size(), QtSize(caption, bigger, big.alignment()));
    // Both labels hold the same caption, so a measurement shared by caption alone would make them
    // equally wide.
    QVERIFY(big.width() > small.width());
    // A font change measures again.
    big.setFont(SpinBoxFont());
    QCOMPARE(big.size(), small.size());
}

void CaptionLabelSizes::marginsCount() {
    const QString caption = QStringLiteral("年齢");
    CaptionLabel plain;
    plain.setText(caption);
    CaptionLabel spaced;
    spaced.setMargin(4);
    spaced.setText(caption);
    // A margin of 4 lies on all four sides, so width and height each grow by 4 + 4 = 8.
    QCOMPARE(spaced.size(), plain.size() + QSize(8, 8));
    QCOMPARE(spaced.size(), spaced.sizeHint());
}

void CaptionLabelSizes::rightEdgeStays() {
    QWidget frame;
    auto* age = new CaptionLabel(&frame);
    age->setAlignment(Qt::AlignRight | Qt::AlignTop);
    age->setText(QStringLiteral("0"));
    age->move(75, 32);
    // QRect's right is left + width - 1. A label at 75 that is 7 wide ends at 81; grown to 25
    // wide, it must move to 57 to end there still.
    const int right = age->geometry().right();
    age->setText(QStringLiteral("1234"));
    QCOMPARE(age->geometry().right(), right);
    QCOMPARE(age->size(), age->sizeHint());
    // Going back to the short text checks the other way: the label has to move right as it
    // shrinks.
    age->setText(QStringLiteral("0"));
    QCOMPARE(age->geometry().right(), right);
}

void CaptionLabelSizes::fixedSizeStays() {
    CaptionLabel label;
    label.SetAutoSize(false);
    label.setGeometry(64, 56, 49, 12);
    label.setText(QStringLiteral("ＸＸ座の長い名前"));
    QCOMPARE(label.geometry(), QRect(64, 56, 49, 12));
}

QTEST_MAIN(CaptionLabelSizes)
#include "tst_caption_label.moc"
