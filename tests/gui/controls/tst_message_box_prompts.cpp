// The prompts as the user meets them: the message box with OK, the questions with their
// buttons, default and Escape answers, titled with the owner window's title.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/controls/MessageBoxPrompts.h"

namespace {

// Filled by WhenBoxOpens just before the box is answered, so a test can still compare it once the
// box has closed.
struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;  // captions, sorted
    QString defaultButton;
};

// Waits for the next message box to open, records it and lets answer close it.
void WhenBoxOpens(SeenBox& seen, std::function<void(QMessageBox&)> answer) {
    // The prompts block until their box closes, so each test calls WhenBoxOpens first and the
    // timer fires inside the box's own event loop. seen is held by reference and must outlive the
    // box; answer is copied, so a temporary lambda will do.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, answer] {
        // Null while no modal widget is up, or when it is not a message box; the next tick then
        // looks again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped before answer runs: an answer may process events itself, and a timer still
        // running would record and answer a second time. The deletion is deferred because this
        // code runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        // Tests reuse one SeenBox for several boxes, and the captions are appended, so the earlier
        // box's must go first.
        seen = {};
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        // The order of the buttons depends on the platform's style; sorted captions compare the
        // same everywhere.
        seen.buttons.sort();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Last, because the answer closes the box that was read above.
        answer(*box);
    });
    poll->start(5);
}

// which must be a button the box has: button() returns null for any other.
void Click(QMessageBox& box, QMessageBox::StandardButton which) {
    QTest::mouseClick(box.button(which), Qt::LeftButton);
}

// The key goes to the box, not to a button, so the box's own Escape button decides the answer.
void Escape(QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }

// Whether the first message box to paint did so before the owner's widget repainted.
class PaintOrder : public QObject {
public:
    explicit PaintOrder(QWidget& ownerWidget) : ownerWidget_(ownerWidget) {
        // A filter on the application sees the events of every widget before they are delivered,
        // so the box need not be known beforehand. ownerWidget must outlive this object.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintOrder() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool boxPainted = false;
    // Stays false when no box paints at all, so checking it also proves that a box was painted.
    bool boxPaintedFirst = false;
    bool ownerPainted = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        // The first paint of a box decides; later ones are ignored. Owner then box leaves
        // boxPaintedFirst false; box then owner gives true, with ownerPainted set afterwards.
        if (!boxPainted && qobject_cast<QMessageBox*>(watched)) {
            boxPainted = true;
            boxPaintedFirst = !ownerPainted;
        }
        if (watched == &ownerWidget_) ownerPainted = true;
        // False lets the event go on to its widget; true would swallow the paint.
        return false;
    }

private:
    QWidget& ownerWidget_;
};

}  // namespace

class MessageBoxPromptsTest : public QObject {
    Q_OBJECT

    QWidget owner_;
    // Declared after owner_, whose address it takes, and so destroyed before it. Tests that depend
    // on which box is kept make their own MessageBoxPrompts instead.
    MessageBoxPrompts prompts_{&owner_};

private slots:
    void initTestCase() {
        owner_.setWindowTitle(QStringLiteral("Navarune"));
        owner_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner_));
    }

    void messageHasOkOnly() {
        SeenBox seen;
        WhenBoxOpens(seen, [](QMessageBox& box) { Click(box, QMessageBox::Ok); });
        prompts_.ShowMessage(QStringLiteral("書込完了!!"));
        QCOMPARE(seen.title, QStringLiteral("Navarune"));
        QCOMPARE(seen.text, QStringLiteral("書込完了!!"));
        // The click on Ok has already shown that this button exists, so a count of one means Ok
        // alone.
        QCOMPARE(seen.buttons.size(), 1);
    }

    void aKeptBoxShowsTheNextMessageAsANewOne_data() {
        QTest::addColumn<bool>("prepared");   // else kept from a message before
        QTest::addColumn<QString>("before");  // the text the box was made or shown with
        // Must equal next in the test itself, or the rows for "the same text" would no longer test
        // that.
        const QString next = QStringLiteral("バックアップを作れないため書き込めません。");
        QTest::newRow("kept from the message before") << false << QStringLiteral("書込完了!!");
        QTest::newRow("kept, the same text again") << false << next;
        QTest::newRow("made ahead") << true << QString();
        QTest::newRow("made ahead with the text") << true << next;
        QTest::newRow("made ahead with another text") << true << QStringLiteral("書込完了!!");
    }
    // The box of a message is kept for the next one, or made ahead: it shows the next text as a
    // box made for it would, pixel for pixel.
    void aKeptBoxShowsTheNextMessageAsANewOne() {
        QFETCH(bool, prepared);
        QFETCH(QString, before);
        MessageBoxPrompts prompts(&owner_);
        const QString next = QStringLiteral("バックアップを作れないため書き込めません。");
        SeenBox seen;
        if (prepared) {
            prompts.PrepareMessageBox(before);
        } else {
            WhenBoxOpens(seen, [](QMessageBox& box) { Click(box, QMessageBox::Ok); });
            prompts.ShowMessage(before);
        }
        QImage kept;
        WhenBoxOpens(seen, [&kept](QMessageBox& box) {
            // Grabbed before the click, while the box is still up as the user sees it.
            kept = box.grab().toImage();
            Click(box, QMessageBox::Ok);
        });
        prompts.ShowMessage(next);
        QCOMPARE(seen.text, next);

        // The reference: a plain QMessageBox with the same text, button and parent, shown like the
        // kept one before it is grabbed.
        QMessageBox fresh(QMessageBox::NoIcon, QStringLiteral("Navarune"), next, QMessageBox::Ok,
                          &owner_);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QVERIFY(!kept.isNull());
        QCOMPARE(kept, fresh.grab().toImage());
    }

    // The box is painted before the owner repaints what changed just before the message, and
    // the owner's repaint follows while the box is up.
    void theOwnerRepaintsAfterTheBoxsFirstPaint() {
        MessageBoxPrompts prompts(&owner_);
        prompts.PrepareMessageBox(QStringLiteral("書込完了!!"));
        QLabel changed(QStringLiteral("before"), &owner_);
        changed.show();
        QTRY_VERIFY(!changed.visibleRegion().isEmpty());
        QTest::qWait(50);  // its first paint

        // Made after the label's first paint, which would otherwise count as the owner's repaint,
        // and before setText, whose repaint is the one to catch.
        PaintOrder order(changed);
        // setText just schedules the repaint; it is still pending when ShowMessage starts, as no
        // events are processed in between.
        changed.setText(QStringLiteral("after"));
        SeenBox seen;
        // Holds the box open until the label has repainted. If that never happens the wait times
        // out and the box is still closed, so the test fails instead of hanging.
        WhenBoxOpens(seen, [&order](QMessageBox& box) {
            (void)QTest::qWaitFor([&order] { return order.ownerPainted; });  // checked below
            Click(box, QMessageBox::Ok);
        });
        prompts.ShowMessage(QStringLiteral("書込完了!!"));
        QVERIFY(order.boxPaintedFirst);
        QVERIFY(order.ownerPainted);
    }

    // The kept box's window on the desktop is made while it is hidden, before the first message
    // and again after each, and the owner's widgets keep theirs within the owner's.
    void theKeptBoxsWindowIsMadeAheadOnly() {
        QLabel child(QStringLiteral("child"), &owner_);
        child.show();
        // owner_ may already hold boxes kept by prompts_ from other tests; the new box is found as
        // the one not in this list.
        const QList<QMessageBox*> boxesBefore = owner_.findChildren<QMessageBox*>();
        MessageBoxPrompts prompts(&owner_);
        prompts.PrepareMessageBox(QStringLiteral("書込完了!!"));
        QMessageBox* kept = nullptr;
        for (QMessageBox* box : owner_.findChildren<QMessageBox*>()) {
            if (!boxesBefore.contains(box)) kept = box;
        }
        QVERIFY(kept);
        // Qt sets this attribute once the widget's window exists. Asking for winId() instead would
        // create the window and spoil the check.
        QVERIFY(kept->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!kept->isVisible());

        SeenBox seen;
        WhenBoxOpens(seen, [](QMessageBox& box) { Click(box, QMessageBox::Ok); });
        prompts.ShowMessage(QStringLiteral("書込完了!!"));
        QCOMPARE(seen.text, QStringLiteral("書込完了!!"));
        // Retried while events run, so the window may be made again some time after ShowMessage
        // has returned.
        QTRY_VERIFY(kept->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!kept->isVisible());
        // internalWinId() reports zero for a widget without a window of its own, where winId()
        // would make one.
        QVERIFY(!child.internalWinId());
        QVERIFY(!child.testAttribute(Qt::WA_NativeWindow));
    }

    void aMessageInsideAMessageGetsItsOwnBox() {
        QStringList shown;
        // Queued before the outer message opens, so it runs in that box's event loop, with the
        // outer box as the active modal widget.
        QTimer::singleShot(0, &owner_, [&] {
            auto* outer = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            shown << (outer ? outer->text() : QString());
            SeenBox seen;
            WhenBoxOpens(seen, [&](QMessageBox& inner) {
                // The number is "1" when the inner box is another object than the outer, "0" when
                // the same box was reused.
                shown << inner.text() << QString::number(&inner != outer);
                Click(inner, QMessageBox::Ok);
            });
            prompts_.ShowMessage(QStringLiteral("inner"));
            // Closed after the inner box, which is modal and blocks the outer while it is up.
            // Without this click the outer ShowMessage would not return.
            if (outer) Click(*outer, QMessageBox::Ok);
        });
        prompts_.ShowMessage(QStringLiteral("outer"));
        QCOMPARE(shown, (QStringList{"outer", "inner", "1"}));
    }

    void yesNoAnswers_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("yes");
        QTest::newRow("はい") << "yes" << true;
        QTest::newRow("いいえ") << "no" << false;
        QTest::newRow("Escape") << "escape" << false;
        // The default is いいえ, so a hasty Return answers no, as Escape does.
        QTest::newRow("Return on the default") << "return" << false;
    }
    void yesNoAnswers() {
        QFETCH(QString, how);
        QFETCH(bool, yes);
        SeenBox seen;
        WhenBoxOpens(seen, [how](QMessageBox& box) {
            if (how == "yes") Click(box, QMessageBox::Yes);
            if (how == "no") Click(box, QMessageBox::No);
            if (how == "escape") Escape(box);
            if (how == "return") QTest::keyClick(&box, Qt::Key_Return);
        });
        QCOMPARE(prompts_.AskYesNo(QStringLiteral("上書きしますか？")), yes);
        QCOMPARE(seen.text, QStringLiteral("上書きしますか？"));
        // Sorted by character code: い (U+3044) comes before は (U+306F).
        QCOMPARE(seen.buttons, QStringList({QStringLiteral("いいえ"), QStringLiteral("はい")}));
        QCOMPARE(seen.defaultButton, QStringLiteral("いいえ"));
    }

    void saveDiscardCancelHasItsOwnTexts() {
        Prompts::Question question;
        question.text = QStringLiteral("変更を保存しますか？");
        question.buttons = Prompts::Question::Buttons::SaveDiscardCancel;
        question.saveText = QStringLiteral("書込");
        question.discardText = QStringLiteral("破棄");
        // Default and Escape differ here, so the Cancel that Escape gives below cannot have come
        // from the default button.
        question.defaultAnswer = Prompts::Answer::Save;
        question.escapeAnswer = Prompts::Answer::Cancel;

        SeenBox seen;
        WhenBoxOpens(seen, [](QMessageBox& box) { Click(box, QMessageBox::Discard); });
        QCOMPARE(prompts_.Ask(question), Prompts::Answer::Discard);
        QCOMPARE(seen.buttons, QStringList({QStringLiteral("キャンセル"), QStringLiteral("書込"),
                                            QStringLiteral("破棄")}));
        QCOMPARE(seen.defaultButton, QStringLiteral("書込"));

        WhenBoxOpens(seen, [](QMessageBox& box) { Escape(box); });
        QCOMPARE(prompts_.Ask(question), Prompts::Answer::Cancel);
    }

    void discardCancel() {
        Prompts::Question question;
        question.text = QStringLiteral("読み込み直しますか？");
        question.buttons = Prompts::Question::Buttons::DiscardCancel;
        question.discardText = QStringLiteral("破棄");
        question.defaultAnswer = Prompts::Answer::Cancel;
        question.escapeAnswer = Prompts::Answer::Cancel;

        SeenBox seen;
        WhenBoxOpens(seen, [](QMessageBox& box) { Click(box, QMessageBox::Discard); });
        QCOMPARE(prompts_.Ask(question), Prompts::Answer::Discard);
        QCOMPARE(seen.buttons, QStringList({QStringLiteral("キャンセル"), QStringLiteral("破棄")}));
        QCOMPARE(seen.defaultButton, QStringLiteral("キャンセル"));

        WhenBoxOpens(seen, [](QMessageBox& box) { Escape(box); });
        QCOMPARE(prompts_.Ask(question), Prompts::Answer::Cancel);
        // Return takes the default, Cancel, so pressing it without reading does not discard
        // anything.
        WhenBoxOpens(seen, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        QCOMPARE(prompts_.Ask(question), Prompts::Answer::Cancel);
    }

    void yesNoCancel() {
        Prompts::Question question;
        question.text = QStringLiteral("?");
        // No default answer is set, so the default button is not checked here.
        question.buttons = Prompts::Question::Buttons::YesNoCancel;
        question.escapeAnswer = Prompts::Answer::Cancel;
        SeenBox seen;
        WhenBoxOpens(seen, [](QMessageBox& box) { Click(box, QMessageBox::Yes); });
        QCOMPARE(prompts_.Ask(question), Prompts::Answer::Yes);
        QCOMPARE(seen.buttons, QStringList({QStringLiteral("いいえ"), QStringLiteral("はい"),
                                            QStringLiteral("キャンセル")}));
        // With a Cancel button Escape is an answer of its own, unlike AskYesNo, where it counts as
        // no.
        WhenBoxOpens(seen, [](QMessageBox& box) { Escape(box); });
        QCOMPARE(prompts_.Ask(question), Prompts::Answer::Cancel);
    }
};

// QTEST_MAIN creates the QApplication that widgets need, then runs each private slot as a test,
// once per row where a matching _data slot exists.
QTEST_MAIN(MessageBoxPromptsTest)
#include "tst_message_box_prompts.moc"
