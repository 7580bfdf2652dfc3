// The headless command line: parsing the arguments of --render, --help and --version.
#pragma once

#include <optional>

#include "plot/DisplayOptions.h"
#include <string>
#include <vector>

#include "lang/Language.h"

// One object option, in the order given.
struct CObjectArg {
    std::string option;  // "function", "vector", ...
    std::string value;   // the fields, separated by ';'
};

struct CRenderRequest {
    std::string output;  // the picture to write, or "" for none
    std::string open;    // a graph document loaded first, or ""
    std::string save;    // where the resulting graph document goes, or ""
    int width = 800;
    int height = 600;
    double xFrom = -5.0;
    double xTo = 5.0;
    double yBottom = -3.0;
    double yTop = 3.0;
    int samples = 0;
    int decimals = 4;
    // Which settings were given: those override an opened document's.
    bool windowGiven = false;
    bool samplesGiven = false;
    bool decimalsGiven = false;
    bool labels = false;
    bool list = false;
    bool intersections = false;       // label where function curves cross
    bool labelBoxes = false;          // print the cells of the labels drawn
    std::optional<PictureStyle> style;  // over an opened document's
    int scale = 1;                      // device pixels per pixel of a raster picture
    std::vector<std::string> tables;  // --table values, "F;FROM;TO;STEP", in the order given
    std::vector<CObjectArg> objects;
};

enum class CliAction { None, Render, Help, Version };

struct CParsedCommandLine {
    CliAction action = CliAction::None;
    CRenderRequest request;
    std::string error;  // a usage error, when not empty
};

// `args` without the program name. Action None means: start the program with its window.
CParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// True when the arguments ask for the command line rather than the window.
bool IsCommandLineMode(const std::vector<std::string>& args);

std::string UsageText();

// --lang en|zh (or --lang=...), which the window takes as well as the command line.
struct CLanguageOption {
    std::optional<Language> language;  // nothing when not given
    std::string error;                 // a usage error, when not empty
};

// Takes every --lang out of `args` (the last one counts) and says which language it names.
CLanguageOption TakeLanguageOption(std::vector<std::string>& args);
