// How every input dialog's OK ends: build the new object from the fields, replace the object
// being modified (if any) with it, and redraw. The object is built first, so a refused input
// shows its message and changes nothing: a wrong formula never loses the curve being modified.
#pragma once

#include <functional>
#include <memory>

class COrvImageObject;
class QWidget;

using ObjectBuilder = std::function<std::unique_ptr<COrvImageObject>()>;

// True when the new object was handed to the environment (the dialog then closes with OK);
// `replaced` is destroyed then. On a refusal the builder's message is shown over `dialog`.
bool AddBuiltObject(QWidget* dialog, COrvImageObject* replaced, const ObjectBuilder& build);
