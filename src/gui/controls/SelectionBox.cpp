#include "gui/controls/SelectionBox.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolTip>
#include <utility>

namespace {

bool IsPrintable(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (!c.isPrint()) return false;
    }
    return true;
}

bool HasCommandModifier(const QKeyEvent& key) {
    return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Keys that neither type nor act: modifiers, composing and input-method keys. They leave a run of
// typing going on.
bool IsNeutralKey(int key) {
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) ||
           (key >= Qt::Key_Super_L && key <= Qt::Key_Super_R) ||
           (key >= Qt::Key_Hyper_L && key <= Qt::Key_Hyper_R) || key == Qt::Key_AltGr ||
           (key >= Qt::Key_Multi_key && key <= Qt::Key_Eisu_toggle) ||
           (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay) ||
           key == Qt::Key_Mode_switch || key == Qt::Key_unknown;
}

// "lblX_Typed(i)" for the box "cmbX(i)", in the window's naming.
QString TypedLabelName(const QString& boxName) {
    QString name = boxName;
    QString index;
    if (const qsizetype paren = name.indexOf(u'('); paren >= 0) {
        index = name.mid(paren);
        name.truncate(paren);
    }
    if (name.startsWith(QLatin1String("cmb"))) name.remove(0, 3);
    return QStringLiteral("lbl") + name + QStringLiteral("_Typed") + index;
}

}  // namespace

// The entries live in the box's own item model, which the combo box makes for itself: giving it
// a model of another kind instead would cost more than all the rest of the box (the combo box
// connects and disconnects its model by signal name). The rows are also kept as a list, an
// implicitly shared one: a box filled from a code list shares the list's rows until an entry is
// added or removed, and the entries are read from there.
namespace {

// One entry in the box's model. The text and the item datum are the row's own, answered here
// rather than stored as item data, which costs far more for some 6,600 entries.
class EntryItem : public QStandardItem {
public:
    explicit EntryItem(const CodeRow& row) : row_(row) {}

    QVariant data(int role) const override {
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
            case Qt::AccessibleTextRole:
                return row_.text;
            case Qt::UserRole:
                return static_cast<qint32>(row_.code);
            default:
                return QStandardItem::data(role);
        }
    }

private:
    const CodeRow row_;
};

}  // namespace

SelectionBox::SelectionBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // Keep the default size policy: changing it builds the popup at once, which costs more
    // than the rest of the box. Every box has its place, so its size hint is never asked for.
    SetPositionSilently(-1);
    connect(this, &QComboBox::activated, this, &SelectionBox::Click);
    // Kana and kanji arrive as an input method's committed text, which Qt gives a box that is
    // not editable only when asked to.
    setAttribute(Qt::WA_InputMethodEnabled);
}

SelectionBox::~SelectionBox() = default;

void SelectionBox::AppendEntry(const QString& text, qint32 itemData) {
    AppendEntries({CodeRow{itemData, text}});
}

void SelectionBox::AppendEntries(const QList<CodeRow>& rows) {
    if (rows.isEmpty()) return;
    EndTypedRun(false);
    const int selected = SelectedPosition();
    if (rows_.isEmpty()) {
        rows_ = rows;
    } else {
        rows_.append(rows);
    }
    QList<QStandardItem*> items;
    items.reserve(rows.size());
    for (const CodeRow& row : rows) items.append(new EntryItem(row));
    static_cast<QStandardItemModel*>(model())->invisibleRootItem()->appendRows(items);
    // Qt selects the first entry added to an empty box; the box had no selection and keeps none.
    SetPositionSilently(selected);
}

const QList<CodeRow>& SelectionBox::Entries() const { return rows_; }

void SelectionBox::RestoreEntries(const QList<CodeRow>& entries, int position) {
    EndTypedRun(false);
    const QSignalBlocker quiet(this);
    if (!entries.isSharedWith(rows_) && entries != rows_) {
        rows_.clear();
        clear();
        AppendEntries(entries);
    }
    SetPositionSilently(position);
}

void SelectionBox::RemoveEntry(int position) {
    if (position < 0 || position >= EntryCount()) {
        return;
    }
    EndTypedRun(false);
    const int selected = SelectedPosition();
    const int remaining =
        selected == position ? -1 : (selected > position ? selected - 1 : selected);
    rows_.removeAt(position);
    removeItem(position);
    // Qt moves the selection to a neighbour of a removed selected entry; the box selects none.
    SetPositionSilently(remaining);
}

void SelectionBox::SelectPosition(int position) {
    if (position < -1 || position >= EntryCount()) {
        return;
    }
    // A selection from code supersedes what the player was typing.
    EndTypedRun(false);
    SetPositionSilently(position);
    if (position >= 0) {
        emit Click();
    }
}

int SelectionBox::EntryCount() const { return static_cast<int>(rows_.size()); }

int SelectionBox::SelectedPosition() const { return currentIndex(); }

QString SelectionBox::EntryText(int position) const {
    return position >= 0 && position < EntryCount() ? rows_.at(position).text : QString();
}

qint32 SelectionBox::EntryData(int position) const {
    return position >= 0 && position < EntryCount() ? rows_.at(position).code : 0;
}

QString SelectionBox::SelectedText() const { return EntryText(SelectedPosition()); }

QString SelectionBox::ShownText() const {
    return EntryText(foundPosition_ >= 0 ? foundPosition_ : SelectedPosition());
}

void SelectionBox::SetPositionSilently(int position) {
    if (currentIndex() != position) {
        setCurrentIndex(position);
    }
}

void SelectionBox::showPopup() {
    // A run typed into the closed box ends with its pick before the list belongs to another.
    EndTypedRun(true);
    emit ListOpening();
    QComboBox::showPopup();
    // The list is built with the first popup; typing there goes through this box's search
    // before the list's own.
    if (!listWatched_) {
        view()->installEventFilter(this);
        view()->setAttribute(Qt::WA_InputMethodEnabled);
        listWatched_ = true;
    }
}

void SelectionBox::hidePopup() {
    EndTypedRun(true);
    QComboBox::hidePopup();
}

QVariant SelectionBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return isEnabled();
    return QComboBox::inputMethodQuery(query);
}

bool SelectionBox::event(QEvent* event) {
    // A key that may be a shortcut (Ctrl+S, Ctrl+PageDown) ends the run first, so that the
    // command acts on the entry picked. Enter and Escape end it themselves, as keys of the box.
    if (event->type() == QEvent::ShortcutOverride && !search_.Text().isEmpty()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        const bool ownKey = code == Qt::Key_Return || code == Qt::Key_Enter ||
                            code == Qt::Key_Escape || IsNeutralKey(code);
        if (!ownKey && TypedText(*key).isEmpty()) EndTypedRun(true);
    }
    return QComboBox::event(event);
}

void SelectionBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = TypedText(*event);
    if (!typed.isEmpty()) {
        Find(typed);
        event->accept();
        return;
    }
    if (!search_.Text().isEmpty()) {
        switch (event->key()) {
            case Qt::Key_Escape:
                EndTypedRun(false);
                event->accept();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                EndTypedRun(true);
                event->accept();
                return;
            default:
                // Any other key that acts acts on the entry picked.
                if (!IsNeutralKey(event->key())) EndTypedRun(true);
                break;
        }
    }
    if (IsTextWithCommandKey(*event)) {
        event->ignore();  // Qt's own search would take Ctrl+1 for typing
    } else {
        QComboBox::keyPressEvent(event);
    }
}

void SelectionBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) Find(event->commitString());
    event->accept();
}

void SelectionBox::focusOutEvent(QFocusEvent* event) {
    // The open list takes the focus from the box; its search goes on there. Any other loss of
    // the focus ends the run with its pick.
    if (event->reason() != Qt::PopupFocusReason || foundPosition_ >= 0) EndTypedRun(true);
    QComboBox::focusOutEvent(event);
}

void SelectionBox::mousePressEvent(QMouseEvent* event) {
    EndTypedRun(true);
    QComboBox::mousePressEvent(event);
}

// As the spin boxes: only the box with the focus turns with the wheel.
void SelectionBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    EndTypedRun(true);
    QComboBox::wheelEvent(event);
}

void SelectionBox::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    // The entry a run found shows in the box before it is picked.
    if (foundPosition_ >= 0) {
        option->currentText = ShownText();
        option->currentIcon = QIcon();
    }
}

bool SelectionBox::eventFilter(QObject* watched, QEvent* event) {
    if (listWatched_ && watched == view()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = TypedText(*key);
            if (!typed.isEmpty()) {
                Find(typed);
                return true;
            }
            if (IsTextWithCommandKey(*key)) return true;
        } else if (event->type() == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            if (!input->commitString().isEmpty()) Find(input->commitString());
            input->accept();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

bool SelectionBox::IsTextWithCommandKey(const QKeyEvent& key) {
    return HasCommandModifier(key) && IsPrintable(key.text());
}

QString SelectionBox::TypedText(const QKeyEvent& key) const {
    const QString text = key.text();
    if (HasCommandModifier(key) || !IsPrintable(text)) return {};
    // A space opens the list, as it always did, unless it goes on with a search.
    if (text == QStringLiteral(" ") && !search_.Continues(TypingTime())) return {};
    return text;
}

void SelectionBox::Find(const QString& typed) {
    const qint64 now = TypingTime();
    // A keystroke after the pause: the run before ended there.
    if (!search_.Continues(now)) EndTypedRun(true);
    const int found = FindTypedEntry(rows_, search_.Type(typed, now));
    if (!runEnd_) {
        runEnd_ = new QTimer(this);
        runEnd_->setSingleShot(true);
        runEnd_->setInterval(int(TypedSearch::PauseMs));
        connect(runEnd_, &QTimer::timeout, this, [this] { EndTypedRun(true); });
    }
    runEnd_->start();
    ShowTypedText();
    if (found < 0) return;
    QAbstractItemView* list = listWatched_ ? view() : nullptr;
    if (list && list->isVisible()) {
        const QModelIndex entry = model()->index(found, modelColumn());
        list->setCurrentIndex(entry);
        list->scrollTo(entry);
        return;
    }
    if (found != foundPosition_) {
        foundPosition_ = found;
        update();
    }
}

void SelectionBox::EndTypedRun(bool pick) {
    if (search_.Text().isEmpty() && foundPosition_ < 0) return;
    if (runEnd_) runEnd_->stop();
    search_.Reset();
    ShowTypedText();
    const int found = std::exchange(foundPosition_, -1);
    if (found < 0) return;
    update();
    if (!pick || found == SelectedPosition() || found >= EntryCount()) return;
    // The pick of the entry, as the list reports one.
    SetPositionSilently(found);
    emit activated(found);
    emit textActivated(EntryText(found));
}

void SelectionBox::ShowTypedText() {
    const QString& typed = search_.Text();
    if (typed.isEmpty()) {
        if (typedLabel_) {
            typedLabel_->hide();
            typedLabel_->clear();
        }
        return;
    }
    if (!typedLabel_) {
        // A small tool-tip window of its own, so that it also shows above the open list.
        typedLabel_ = new QLabel(this, Qt::ToolTip);
        typedLabel_->setObjectName(TypedLabelName(objectName()));
        typedLabel_->setTextFormat(Qt::PlainText);
        typedLabel_->setAttribute(Qt::WA_ShowWithoutActivating);
        typedLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        typedLabel_->setPalette(QToolTip::palette());
        typedLabel_->setAutoFillBackground(true);
        typedLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
        typedLabel_->setMargin(1);
        typedLabel_->setFont(font());
    }
    typedLabel_->setText(typed);
    typedLabel_->adjustSize();
    typedLabel_->move(mapToGlobal(QPoint(0, -typedLabel_->height())));
    typedLabel_->show();
}

qint64 SelectionBox::TypingTime() const {
    if (typingClock_) return typingClock_();
    static const QElapsedTimer sinceStart = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return sinceStart.elapsed();
}
