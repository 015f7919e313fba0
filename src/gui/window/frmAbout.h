#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

// The version dialog. While it is open its owner, the main window, is disabled as a whole
// (menus and controls) and the dialog is modal over it, so that not even the owner's close box
// closes it; however the dialog closes ("戻る", the close box, Escape) the owner is enabled
// again. It deletes itself on closing: each opening shows a fresh dialog.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* owner);

    // Shows a new dialog for owner without waiting for it, then disables owner.
    static frmAbout* Open(QWidget* owner);

    QLabel* Label1 = nullptr;        // "Navarune Version1.4"
    QPushButton* cmdBack = nullptr;  // "戻る"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnScreen();

    QPointer<QWidget> owner_;
};
