// Carrying out a --render request: build the objects as the dialogs would, draw the picture
// headless, write it, and print the labels and the object list when asked.
#pragma once

#include <iosfwd>

#include "cli/CommandLine.h"

class CGraphEnvironment;
class COrvImageObject;

enum CliStatus { StatusOk = 0, StatusUsage = 1, StatusRefused = 2, StatusWriteFailed = 3 };

// Adds one object option to `env` exactly as its dialog would and returns the listed object
// (an equal one listed before it keeps its place). Throws CTextError with the dialog's
// message when the object is refused, CUsageError when the option is malformed.
COrvImageObject* AddObjectArg(CGraphEnvironment& env, const CObjectArg& arg);

int RunRender(const CRenderRequest& request, std::ostream& out, std::ostream& err);
