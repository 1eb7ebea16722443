#pragma once

// The program is bound to one board model; the pages of other models' features are reached
// by registering another supported board as the shell does when the user picks it: the
// shell's own functions, then the features page of that board.
#include "e2erig.h"

#include <QMetaObject>
#include <QQuickWindow>
#include <QVariant>

inline bool openBoard(E2eRig &rig, const QString &boardAlias)
{
    QQuickWindow *window = rig.window();
    if (!window || !rig.reachFeaturesPage())
        return false;
    if (!QMetaObject::invokeMethod(window, "assignCurrentSupportedAutomationDataByBoardAlias",
                                   Q_ARG(QVariant, QVariant(boardAlias)))
        || !QMetaObject::invokeMethod(window, "addSingleAutomation"))
        return false;
    if (!rig.waitFor([&] {
            return rig.currentPageName() == QLatin1String("boardFeaturesPage")
                   && E2eRig::property(window, "currentSupportedAutomationData").toMap().value(QStringLiteral("el_board_alias")).toString()
                          == boardAlias
                   && !rig.overlayShown();
        }, 30000))
        return false;
    return rig.reachFeaturesPage();
}
