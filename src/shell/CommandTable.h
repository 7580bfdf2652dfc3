// Every command of the program as one QAction, found by its id. A command without a handler
// is shown disabled; connecting its handler enables it, wherever its action is shown.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <set>

class QAction;

class CCommandTable : public QObject {
public:
    explicit CCommandTable(QObject* parent = nullptr);

    // The action of command `id`; every id of CommandIds.h has one.
    QAction* Action(int id) const;
    // Runs `handler` whenever the command is chosen, and enables it. A command has one
    // handler: later ones are ignored.
    void SetHandler(int id, std::function<void()> handler);
    bool HasHandler(int id) const;
    // True for the framework's commands, which have a tooltip; the program's own have none.
    bool HasToolTip(int id) const { return withToolTip.count(id) != 0; }
    // An action showing another text for the same command (a context menu's wording): it
    // runs the command and follows its enabled state.
    QAction* Alias(int id, const QString& text, QObject* parent);
    // Every command's action, in the order of the ids.
    QList<QAction*> Actions() const;

private:
    std::map<int, QAction*> actions;
    std::map<int, bool> handled;
    std::set<int> withToolTip;
};
