/*
 * Lists the window's commands with their keys in a two-column dialog. WindowKeys reads the keys
 * from the live menu actions and named shortcuts, so the list follows a changed shortcut, and the
 * constructor only displays the rows it is handed. Rows must therefore be collected before the
 * dialog is made, and an open dialog does not follow later changes.
 */
#include "gui/window/frmKeys.h"

#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/controls/MainWindowControls.h"
#include "gui/controls/WindowFonts.h"
#include "gui/history/EditHistory.h"
#include "gui/window/CommandTips.h"

namespace {

QString KeyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

QString MenuText(const QMenu* menu) { return menu ? menu->title() : QString(); }

}  // namespace

// Stands in the key column for a command without a shortcut: menu A and item B give "キーなし（A → B）".
QString frmKeys::MenuOnly(const QString& menu, const QString& item) {
    return QStringLiteral("キーなし（%1 → %2）").arg(menu, item);
}

QList<frmKeys::KeyRow> frmKeys::WindowKeys(const QWidget& window, const MainMenus& menus) {
    const auto action = [&menus](const QAction* item, const QMenu* menu,
                                 const QString& caption = QString()) {
        // The caption replaces the item's own text where that text varies; it is also the name
        // used in the MenuOnly fallback. The item itself must not be null, whereas a null menu
        // just gives an empty title.
        const QString text = caption.isEmpty() ? item->text() : caption;
        const QString key = KeyText(item->shortcut());
        return KeyRow{text, key.isEmpty() ? MenuOnly(MenuText(menu), text) : key};
    };
    const auto button = [&window](const QString& command, const char* shortcutName) {
        return KeyRow{command, CommandKeyText(window, shortcutName)};
    };
    // These keys belong to no action or named shortcut, so their texts are made from the key codes
    // and must be kept in step with the number boxes by hand.
    const QString step = KeyText(QKeySequence(Qt::Key_Up)) + QStringLiteral(" / ") +
                         KeyText(QKeySequence(Qt::Key_Down));
    const QString page = KeyText(QKeySequence(Qt::Key_PageUp)) + QStringLiteral(" / ") +
                         KeyText(QKeySequence(Qt::Key_PageDown));
    // The order here is the order of the rows in the dialog.
    return {action(menus.open, menus.file),
            button(QStringLiteral("書込"), "keyUpdate"),
            button(QStringLiteral("再読込"), "keyRead"),
            // Their items also name the action they take back or do again.
            action(menus.mnuUndo, menus.edit, EditHistory::UndoCaption),
            action(menus.mnuRedo, menus.edit, EditHistory::RedoCaption),
            action(menus.mnuChanges, menus.edit),
            action(menus.close, menus.file),
            {QStringLiteral("数値を 1 増やす・減らす"), step},
            {QStringLiteral("数値を 10 増やす・減らす"), page}};
}

frmKeys::frmKeys(const QList<KeyRow>& rows, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmKeys"));
    setWindowTitle(QStringLiteral("キー操作"));
    setFont(WindowFont());

    lstKeys = new QTreeWidget(this);
    lstKeys->setObjectName(QStringLiteral("lstKeys"));
    lstKeys->setColumnCount(2);
    lstKeys->setHeaderLabels({QStringLiteral("操作"), QStringLiteral("キー")});
    lstKeys->setRootIsDecorated(false);
    lstKeys->setUniformRowHeights(true);
    lstKeys->setSelectionMode(QAbstractItemView::NoSelection);
    // With the list out of the focus chain, cmdBack is the only control that takes the keyboard.
    lstKeys->setFocusPolicy(Qt::NoFocus);
    // Giving the tree as parent appends the item and hands it over to the tree, so nothing here
    // has to delete it.
    for (const KeyRow& row : rows) new QTreeWidgetItem(lstKeys, {row.command, row.keys});
    lstKeys->header()->setStretchLastSection(true);
    // Measured after the rows are in, so that the longest command fits; the key column takes the
    // rest of the width.
    lstKeys->resizeColumnToContents(0);

    cmdBack = new QPushButton(QStringLiteral("戻る"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    // Without this, Enter in the dialog would press the button.
    cmdBack->setAutoDefault(false);
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstKeys, 1);
    layout->addWidget(cmdBack, 0, Qt::AlignRight);
    resize(420, 300);
}
