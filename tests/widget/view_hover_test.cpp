// The mouse over the view: the read-out of the world coordinates, the object under the
// mouse highlighted over the picture (never in the cached picture), the context menu that a
// right click picks, and delete and modify of the object under the mouse. A remembered hover
// entry whose object or index is gone is never used.
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "plot/FunctionCurve.h"
#include "shell/AddFuncDlg.h"
#include "shell/CommandIds.h"
#include "shell/TarnwickView.h"
#include "view_fixture.h"

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kRedHighlightTint = 0xFFAAAA;  // the pale band of a highlighted red curve

void MoveTo(QWidget* w, QPoint pos) {
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ViewHoverTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    std::unique_ptr<CTarnwickView> view;

    // What the window shows now: the picture with the highlight over it.
    QImage Shown() { return Rgb(view->grab().toImage()); }
    QImage Cached() { return Rgb(theEnvironment.CachedPicture()); }

    // The function y = 0 in the start window: screen row 300 of 800 x 600.
    COrvImageObject* DrawZeroLine() {
        COrvImageObject* line = fx.AddFunction("0");
        Settle();
        return line;
    }

    // Moves from empty space onto the line, so that it is highlighted.
    void HoverZeroLine() {
        MoveTo(view.get(), {100, 100});
        MoveTo(view.get(), {105, 302});
        Settle();
    }

private Q_SLOTS:
    void init() {
        fx.Reset();
        view = fx.MakeView();
        QVERIFY(view != nullptr);
    }

    void cleanup() { view.reset(); }

    void readout_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("text");
        QTest::newRow("top-left pixel") << 4 << QPoint(0, 0) << "(-5.0000, 3.0000)";
        QTest::newRow("centre") << 4 << QPoint(400, 300) << "(0.0000, 0.0000)";
        QTest::newRow("bottom-right pixel") << 4 << QPoint(799, 599) << "(4.9875, -2.9900)";
        QTest::newRow("no decimals") << 0 << QPoint(0, 0) << "(-5, 3)";
        QTest::newRow("twelve decimals")
            << 12 << QPoint(80, 0) << "(-4.000000000000, 3.000000000000)";
    }

    void readout() {
        QFETCH(int, decimals);
        QFETCH(QPoint, pixel);
        QFETCH(QString, text);
        g_decimals = decimals;
        view->update();
        Settle();
        QSignalSpy spy(view.get(), &CTarnwickView::StatusText);
        MoveTo(view.get(), pixel);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), text);
    }

    void readoutOfAHugeWindowIsComplete() {
        g_xFrom = -1e300;
        g_xTo = 1e300;
        g_decimals = 12;
        view->update();
        Settle();
        QSignalSpy spy(view.get(), &CTarnwickView::StatusText);
        MoveTo(view.get(), {0, 0});
        // Short enough for the pane, and still the two numbers.
        const QString text = spy.first().first().toString();
        QVERIFY2(text.startsWith('(') && text.endsWith(')') && text.size() < 80, qPrintable(text));
        const QStringList parts = text.mid(1, text.size() - 2).split(", ");
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].toDouble(), -1e300);
        QCOMPARE(parts[1].toDouble(), 3.0);
    }

    void hoverHighlightsOverThePictureOnly() {
        COrvImageObject* line = DrawZeroLine();
        const QImage before = Cached();
        MoveTo(view.get(), {100, 100});
        QCOMPARE(view->HighlightedObject(), nullptr);
        QCOMPARE(view->ContextMenuId(), int(IDR_VIEW_MENU));

        MoveTo(view.get(), {105, 302});
        QCOMPARE(view->HighlightedObject(), line);
        QVERIFY(view->HoverEntry() != nullptr);
        QCOMPARE(view->HoverEntry()->object, line);
        QCOMPARE(view->ContextMenuId(), int(IDR_OBJECT_MENU));
        Settle();
        const QImage shown = Shown();
        QVERIFY(shown != before);  // the wide highlighted line is on the screen...
        QVERIFY(CountColor(shown, kRedHighlightTint) > 0);
        QCOMPARE(CountColor(before, kRedHighlightTint), 0);
        QCOMPARE(Cached(), before);  // ...but never in the cached picture

        // A plain expose keeps it; leaving the curve removes it with a full redraw.
        view->update(QRect(0, 0, 50, 50));
        Settle();
        QCOMPARE(view->HighlightedObject(), line);
        MoveTo(view.get(), {100, 100});
        Settle();
        QCOMPARE(view->HighlightedObject(), nullptr);
        QCOMPARE(Shown(), before);
        QCOMPARE(view->ContextMenuId(), int(IDR_VIEW_MENU));
    }

    // The pointer leaving through the menu bar or into another window leaves no highlight.
    void leavingTheViewEndsTheHighlight() {
        COrvImageObject* line = DrawZeroLine();
        HoverZeroLine();
        QCOMPARE(view->HighlightedObject(), line);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view.get(), &leave);
        Settle();
        QCOMPARE(view->HighlightedObject(), nullptr);
        QCOMPARE(Shown(), Cached());
        QCOMPARE(CountColor(Shown(), kRedHighlightTint), 0);
    }

    void highlightStaysWhileMovingAlongTheCurve() {
        COrvImageObject* line = DrawZeroLine();
        HoverZeroLine();
        const HitEntry* first = view->HoverEntry();
        MoveTo(view.get(), {305, 301});
        QCOMPARE(view->HighlightedObject(), line);
        QVERIFY(view->HoverEntry() != first);  // the entry of the new cell
        QCOMPARE(view->HoverEntry()->object, line);
    }

    void arrowKeyEndsTheHighlightUntilThePointerLeavesTheCurve() {
        COrvImageObject* line = DrawZeroLine();
        HoverZeroLine();
        QTest::keyClick(view.get(), Qt::Key_Up);  // y -2.4 .. 3.6: the line moves to row 360
        Settle();
        QCOMPARE(view->HighlightedObject(), nullptr);
        QCOMPARE(Shown(), Cached());

        MoveTo(view.get(), {105, 362});  // onto the curve again: remembered, not highlighted
        QCOMPARE(view->HighlightedObject(), nullptr);
        QCOMPARE(view->ContextMenuId(), int(IDR_OBJECT_MENU));
        MoveTo(view.get(), {105, 100});  // over empty space once...
        MoveTo(view.get(), {105, 362});  // ...and the next curve cell is highlighted again
        QCOMPARE(view->HighlightedObject(), line);
    }

    void crossingCurvesHighlightTheFirstAndActOnTheLastEntry() {
        COrvImageObject* older = fx.AddFunction("x");
        COrvImageObject* newer = fx.AddFunction("-x", "FF0000");
        Settle();
        // Both lines go through the cell of the origin; the newer is drawn first, so the
        // older one's entry comes first in the cell.
        MoveTo(view.get(), {100, 300});
        MoveTo(view.get(), {401, 301});
        QCOMPARE(view->HighlightedObject(), older);
        QVERIFY(view->HoverEntry() != nullptr);
        QCOMPARE(view->HoverEntry()->object, newer);
        view->OnDeleteObject();
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        QCOMPARE(theEnvironment.Objects().front().get(), older);
    }

    void deleteRemovesTheCurveUnderTheMouse() {
        DrawZeroLine();
        fx.AddFunction("2", "FF00");  // another curve, elsewhere, stays
        Settle();
        HoverZeroLine();
        view->OnDeleteObject();
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        QCOMPARE(view->HoverEntry(), nullptr);
        QCOMPARE(view->ContextMenuId(), int(IDR_VIEW_MENU));
        Settle();
        QCOMPARE(CountColor(Cached(), kRed), 0);
        QVERIFY(CountColor(Cached(), 0x00FF00) > 0);
        QCOMPARE(Shown(), Cached());
        view->OnDeleteObject();  // nothing under the mouse any more: nothing happens
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
    }

    void staleHoverEntryIsNeverUsed_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("object removed by the expression list") << 0;
        QTest::newRow("picture cleared") << 1;
        QTest::newRow("window panned and repainted") << 2;
        QTest::newRow("view resized and repainted") << 3;
        QTest::newRow("another curve drawn") << 4;
    }

    void staleHoverEntryIsNeverUsed() {
        QFETCH(int, change);
        COrvImageObject* line = DrawZeroLine();
        HoverZeroLine();
        QVERIFY(view->HoverEntry() != nullptr);
        switch (change) {
            case 0:
                theEnvironment.RemoveObject(line);
                break;
            case 1:
                theEnvironment.ClearObjects();
                break;
            case 2:
                QTest::keyClick(view.get(), Qt::Key_Left);
                Settle();
                break;
            case 3:
                view->resize(640, 480);
                Settle();
                break;
            case 4:
                fx.AddFunction("1");
                Settle();
                break;
        }
        QCOMPARE(view->HoverEntry(), nullptr);
        QCOMPARE(view->ContextMenuId(), int(IDR_VIEW_MENU));
        const std::size_t listed = theEnvironment.Objects().size();
        const int dialogs = WithModalDialogs(
            [&] {
                view->OnModifyObject();
                view->OnDeleteObject();
            },
            [](QDialog* dialog) { dialog->reject(); });
        QCOMPARE(dialogs, 0);
        QCOMPARE(theEnvironment.Objects().size(), listed);
        Settle();  // the paint draws no highlight of a destroyed object
    }

    void modifyOpensTheFunctionDialogOnTheCurve() {
        COrvImageObject* line = DrawZeroLine();
        HoverZeroLine();
        QString shownFormula;
        const int dialogs = WithModalDialogs([&] { view->OnModifyObject(); },
                                             [&](QDialog* dialog) {
                                                 auto* dlg = qobject_cast<CAddFuncDlg*>(dialog);
                                                 QVERIFY(dlg != nullptr);
                                                 shownFormula = dlg->FormulaField()->text();
                                                 dlg->FormulaField()->setText("x*x");
                                                 dlg->OnOK();
                                             });
        QCOMPARE(dialogs, 1);
        QCOMPARE(shownFormula, QString("0"));
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        const auto* replaced =
            dynamic_cast<const COrvImageFunction*>(theEnvironment.Objects().front().get());
        QVERIFY(replaced != nullptr);
        QCOMPARE(replaced->Formula(), std::string("x*x"));
        QVERIFY(!theEnvironment.IsListed(line));
        QCOMPARE(view->HoverEntry(), nullptr);  // its object was replaced
        Settle();
    }

    void modifyCancelledChangesNothing() {
        COrvImageObject* line = DrawZeroLine();
        HoverZeroLine();
        const QImage before = Cached();
        WithModalDialogs([&] { view->OnModifyObject(); },
                         [](QDialog* dialog) { dialog->reject(); });
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        QCOMPARE(theEnvironment.Objects().front().get(), line);
        Settle();
        QCOMPARE(Cached(), before);
    }

    void rightButtonOpensTheMenuOfWhatIsUnderTheMouse() {
        QMenu objectMenu;
        objectMenu.addAction("object");
        QMenu viewMenu;
        viewMenu.addAction("view");
        view->SetContextMenus(&objectMenu, &viewMenu);
        DrawZeroLine();

        auto rightClick = [&](QPoint pos) {
            QMenu* shown = nullptr;
            QTimer::singleShot(50, [&] {
                shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (shown != nullptr) {
                    shown->close();
                }
            });
            QTest::mousePress(view.get(), Qt::RightButton, Qt::NoModifier, pos);
            return shown;
        };
        MoveTo(view.get(), {100, 100});
        QCOMPARE(rightClick({100, 100}), &viewMenu);
        MoveTo(view.get(), {105, 302});
        QCOMPARE(rightClick({105, 302}), &objectMenu);
    }
};

QTEST_MAIN(ViewHoverTest)
#include "view_hover_test.moc"
