/*
 * On each check, sets the TabFocus bit on the checked button and clears it on the others, leaving
 * bits such as ClickFocus alone.
 */
#include "gui/controls/OptionGroupFocus.h"

#include <QRadioButton>

void KeepTabStopOnCheckedOption(const QList<QRadioButton*>& group) {
    for (QRadioButton* option : group) {
        QObject::connect(option, &QRadioButton::toggled, option, [group, option](bool checked) {
            // The button losing its check signals too; only the newly checked one acts.
            if (!checked) return;
            for (QRadioButton* member : group) {
                const Qt::FocusPolicy policy = member->focusPolicy();
                member->setFocusPolicy(member == option ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                        : Qt::FocusPolicy(policy & ~Qt::TabFocus));
            }
        });
    }
}
