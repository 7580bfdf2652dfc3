// Shared pieces of the dialog tests: a document with a clean environment and settings, the
// messages the dialogs show, and how many full redraws the document asked for.
#pragma once

#include <QObject>
#include <QTest>

#include "WidgetTestSupport.h"
#include "plot/GraphEnvironment.h"
#include "shell/Document.h"
#include "shell/ShellGlobals.h"

class CDialogFixture {
public:
    CDialogFixture() {
        QObject::connect(&doc, &CTarnwickDoc::ViewsNeedUpdate, [this] { ++redraws; });
    }

    CTarnwickDoc doc;
    CMessageCatcher catcher;
    QStringList& messages = catcher.messages;
    int redraws = 0;

    // Call from init(): no objects, start settings, no messages, no redraws.
    void Reset() {
        theEnvironment.ClearObjects();
        ResetViewSettings();
        Settle();
        catcher.Clear();
        redraws = 0;
    }

    bool RedrawRequested() const { return redraws > 0; }
};
