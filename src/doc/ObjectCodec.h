// One plot object as a member of a graph document's "objects" array, and back. What is
// written is what the user gave: formula texts, ranges, colours, vector names and ends, and
// the points of imported data (embedded, so a document opens without its data file).
// Reading builds every object through the same builders as the dialogs and the command line.
#pragma once

#include <QJsonObject>
#include <memory>

class COrvImageObject;

QJsonObject EncodeObject(const COrvImageObject& object);

// Throws CTextError saying what is wrong: a member missing or of the wrong type, a text
// longer than its dialog field takes, an unknown kind, or the builder's own message.
std::unique_ptr<COrvImageObject> DecodeObject(const QJsonObject& json);
