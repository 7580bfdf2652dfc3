// Carrying out a --render request: build the objects as the dialogs would, draw the picture
// headless, write it, and print the labels and the object list when asked.
#pragma once

#include <iosfwd>

#include "cli/CommandLine.h"

class CGraphEnvironment;

enum CliStatus { StatusOk = 0, StatusUsage = 1, StatusRefused = 2, StatusWriteFailed = 3 };

// Adds one object option to `env` exactly as its dialog would. Throws CTextError with the
// dialog's message when the object is refused, CUsageError when the option is malformed.
void AddObjectArg(CGraphEnvironment& env, const CObjectArg& arg);

int RunRender(const CRenderRequest& request, std::ostream& out, std::ostream& err);
