// Shared pieces of the window tests: a document with a clean environment and settings,
// messages recorded instead of shown, a game host without a timer for views made on their
// own, and functions added as the dialog adds them.
#pragma once

#include <QTest>
#include <memory>

#include "WidgetTestSupport.h"
#include "games/GameHost.h"
#include "plot/FunctionInput.h"
#include "plot/GraphEnvironment.h"
#include "shell/Document.h"
#include "shell/ShellGlobals.h"
#include "shell/TarnwickView.h"

class CWindowFixture {
public:
    CTarnwickDoc doc;
    CMessageCatcher catcher;
    QStringList& messages = catcher.messages;
    CGameHost gameHost{theEnvironment, {}};

    // No objects, start settings, no messages.
    void Reset() {
        theEnvironment.SetGame(nullptr);
        theEnvironment.ClearObjects();
        ResetViewSettings();
        Settle();
        catcher.Clear();
    }

    // A view of the document on its own, 800 x 600, shown and painted.
    std::unique_ptr<CTarnwickView> MakeView() {
        auto view = std::make_unique<CTarnwickView>(doc, gameHost);
        view->resize(800, 600);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get())) {
            return nullptr;
        }
        Settle();
        return view;
    }

    // A function added as its dialog adds it, with the full redraw that follows.
    COrvImageObject* AddFunction(const char* formula, const char* color = "FF") {
        return doc.AddObject(BuildFunction(formula, color));
    }
};
