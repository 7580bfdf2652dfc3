/*
 * Turns the headless command line into a CRenderRequest. ParseCommandLine walks the arguments: it
 * answers --help and --version at once, sets the four value-less flags itself, and passes each
 * option that takes a value to Apply, which checks the value and stores it. Object options are
 * only recorded by name and unsplit value, in the order given. After the loop it checks that there
 * is something to produce and that the scaled picture fits kMaxSide. TakeLanguageOption is a
 * separate pass that removes --lang beforehand, and UsageText lists the object options from the
 * same ObjectOptions() table that FindObjectOption searches.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "cli/ObjectOptions.h"
#include "plot/GraphEnvironment.h"

namespace {

constexpr int kMaxSide = 16384;  // larger pictures would need gigabytes

// Options whose value follows as "--name=value" or as the next argument; every name
// FindObjectOption knows takes a value as well.
const std::set<std::string> kValueOptions = {"render", "size", "window", "samples", "decimals",
                                             "open",   "save", "table",  "style",   "scale"};
constexpr int kMaxScale = 8;

// The whole string must be a base-10 integer: from_chars takes no leading '+' or spaces, "12px"
// fails because ptr stops before end, an empty string fails with invalid_argument, and a number
// out of int range fails with result_out_of_range.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// from_chars reads without regard to locale, and it accepts "inf" and "nan"; ParseWindow is what
// refuses those.
bool ParseDouble(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

// Splits at the first 'x' or 'X': "1024x768" gives 1024 and 768, while "0x600" fails on the width
// check and "800x" fails because the empty height does not parse.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    return x != std::string::npos && ParseInt(text.substr(0, x), width) &&
           ParseInt(text.substr(x + 1), height) && width > 0 && height > 0 &&
           width <= kMaxSide && height <= kMaxSide;
}

// Needs exactly three commas: for parts 0 to 2 a comma must follow, and after part 3 none may
// remain. "-5,5,-3,3" gives four parts, "1,2,3" fails at part 2, and "1,2,3,4,5" fails at part 3.
// The request changes only when all four parts parse as finite numbers.
bool ParseWindow(const std::string& text, CRenderRequest& r) {
    double v[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const auto comma = text.find(',', start);
        if ((i < 3) == (comma == std::string::npos)) {
            return false;
        }
        const std::string part = text.substr(start, i < 3 ? comma - start : std::string::npos);
        if (!ParseDouble(part, v[i]) || !std::isfinite(v[i])) {
            return false;
        }
        start = comma + 1;
    }
    r.xFrom = v[0];
    r.xTo = v[1];
    r.yBottom = v[2];
    r.yTop = v[3];
    return true;
}

// Applies one option with its value; returns a usage error or "".
std::string Apply(const std::string& name, const std::string& value, CParsedCommandLine& parsed) {
    // Only names accepted by ParseCommandLine reach here, so the final branch sees only object
    // options.
    CRenderRequest& r = parsed.request;
    if (name == "render") {
        if (value.empty()) {
            return "--render needs an output file";
        }
        r.output = value;
    } else if (name == "open" || name == "save") {
        if (value.empty()) {
            return "--" + name + " needs a file";
        }
        (name == "open" ? r.open : r.save) = value;
    } else if (name == "size") {
        if (!ParseSize(value, r.width, r.height)) {
            return "--size takes WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxSide);
        }
    } else if (name == "window") {
        if (!ParseWindow(value, r)) {
            return "--window takes four finite numbers: XFROM,XTO,YBOTTOM,YTOP";
        }
        r.windowGiven = true;
    } else if (name == "samples") {
        if (!ParseInt(value, r.samples)) {
            return "--samples takes a whole number";
        }
        r.samplesGiven = true;
    } else if (name == "decimals") {
        if (!ParseInt(value, r.decimals)) {
            return "--decimals takes a whole number";
        }
        // Values above kMaxDecimals are lowered to it, so 20 becomes the limit; values below it,
        // negative ones included, are kept as given.
        r.decimals = std::min(r.decimals, CGraphEnvironment::kMaxDecimals);
        r.decimalsGiven = true;
    } else if (name == "table") {
        // Kept as given and unchecked here; several --table options accumulate in order.
        r.tables.push_back(value);
    } else if (name == "style") {
        if (value != "classic" && value != "clear") {
            return "--style takes classic or clear, not \"" + value + "\"";
        }
        // Storing a value marks the style as given; when the option is absent, style stays empty.
        r.style = value == "clear" ? PictureStyle::Clear : PictureStyle::Classic;
    } else if (name == "scale") {
        if (!ParseInt(value, r.scale) || r.scale < 1 || r.scale > kMaxScale) {
            return "--scale takes a whole number from 1 to " + std::to_string(kMaxScale);
        }
    } else if (FindObjectOption(name) != nullptr) {
        // Recorded with its whole value; the fields are neither split nor checked here.
        r.objects.push_back({name, value});
    }
    return "";
}

}  // namespace

// Any argument starting with "--" selects command-line mode, as does "-h"; no arguments, or only
// plain file names, keep the window.
bool IsCommandLineMode(const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h" || arg == "--version" || arg.rfind("--", 0) == 0) {
            return true;
        }
    }
    return false;
}

CParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CParsedCommandLine parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.action = CliAction::Help;
            return parsed;
        }
        if (arg == "--version") {
            parsed.action = CliAction::Version;
            return parsed;
        }
        // A plain argument is refused in command-line mode, for example a file name given together
        // with --render.
        if (arg.rfind("--", 0) != 0) {
            parsed.error = "unexpected argument: " + arg;
            return parsed;
        }
        std::string name = arg.substr(2);
        std::string value;
        bool hasValue = false;
        // Splits at the first '=', so "--size=800x600" gives "size" and "800x600", and the value
        // may itself contain '='. An empty value after '=' still counts as given, so "--render="
        // reaches Apply and gets its message.
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        const bool takesValue = kValueOptions.count(name) != 0 || FindObjectOption(name) != nullptr;
        // These flags are matched before the value check, so they never take the next argument.
        if (name == "labels" || name == "list" || name == "intersections" ||
            name == "label-boxes") {
            if (hasValue) {
                parsed.error = "--" + name + " takes no value";
                return parsed;
            }
            CRenderRequest& r = parsed.request;
            (name == "labels"          ? r.labels
             : name == "list"          ? r.list
             : name == "label-boxes"   ? r.labelBoxes
                                       : r.intersections) = true;
            continue;
        }
        if (!takesValue) {
            parsed.error = "unknown option: --" + name;
            return parsed;
        }
        // The next argument is taken as the value whatever it looks like: "--render --list" writes
        // to a file named "--list".
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                parsed.error = "--" + name + " needs a value";
                return parsed;
            }
            value = args[++i];
        }
        if (std::string error = Apply(name, value, parsed); !error.empty()) {
            parsed.error = error;
            return parsed;
        }
    }
    // Something to do: a picture, a document, or numbers to print.
    const CRenderRequest& r = parsed.request;
    // --area alone is enough, because it prints its integral.
    const bool area = std::any_of(r.objects.begin(), r.objects.end(),
                                  [](const CObjectArg& o) { return o.option == "area"; });
    if (r.output.empty() && r.save.empty() && r.tables.empty() && !area) {
        parsed.error = "--render OUT, --save FILE, --table or --area is required";
        return parsed;
    }
    // The product is computed in long long; 2048 at scale 8 is exactly 16384 and passes, while
    // 4096x3000 at scale 5 gives 20480 and is refused.
    if (static_cast<long long>(std::max(r.width, r.height)) * r.scale > kMaxSide) {
        parsed.error = "--scale " + std::to_string(r.scale) + " makes the picture larger than " +
                       std::to_string(kMaxSide) + " pixels a side";
        return parsed;
    }
    parsed.action = CliAction::Render;
    return parsed;
}

// Removes every --lang and its value from args and keeps the other arguments in order. Each one
// overwrites the language, so the last one counts. An error is never cleared: with "--lang en
// --lang fr" the language is empty and the error names fr. A --lang at the end with no value sets
// the error and changes nothing else.
CLanguageOption TakeLanguageOption(std::vector<std::string>& args) {
    CLanguageOption result;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--lang") {
            if (i + 1 >= args.size()) {
                result.error = "--lang needs a value";
                continue;
            }
            value = args[++i];
        } else if (args[i].rfind("--lang=", 0) == 0) {
            // 7 is the length of "--lang=".
            value = args[i].substr(7);
        } else {
            rest.push_back(args[i]);
            continue;
        }
        result.language = ParseLanguage(value);
        if (!result.language) {
            result.error = "--lang takes en or zh: " + value;
        }
    }
    args = std::move(rest);
    return result;
}

std::string UsageText() {
    std::ostringstream text;
    text << R"(Usage:
  tarnwick                      start the program with its window
  tarnwick FILE                 start it with FILE as the document
  tarnwick --render OUT [options] [objects]
                                draw the picture without any window and write it to OUT;
                                the format follows OUT's extension: jpg/jpeg, png, bmp, svg, pdf
  tarnwick --save FILE [options] [objects]
                                write the graph as a document without drawing it
  tarnwick --help | --version

Options:
  --lang en|zh                  messages in English or Chinese (default: Chinese; the window
                                otherwise speaks the language chosen in its Help menu)
  --size WxH                    client area in pixels (default 800x600)
  --window=XFROM,XTO,YBOTTOM,YTOP   view window (default -5,5,-3,3)
  --samples N                   samples per function curve (default 0: one per pixel column)
  --decimals D                  decimals of coordinate texts (default 4; more than 12 is 12)
  --labels                      print every coordinate label drawn: "<x> <y> <text>"
  --list                        print the object list: "<kind>\t<colour>\t<expression>"
  --intersections               label where function curves cross or touch (also in --labels)
  --style classic|clear         the look of the picture (default classic): clear has numbered
                                axes, a finer grid, labels that never cover each other and
                                smooth curves two pixels wide
  --scale N                     write a jpg/png/bmp picture at N times the pixels, 1 to 8
                                (default 1); the labels keep their places in --size pixels
  --label-boxes                 print the cell of every label drawn:
                                "<left> <top> <right> <bottom> <text>"
  --table "F;FROM;TO;STEP"      print the values of F from FROM to TO (at most 100000 rows):
                                a heading, then "<x>\t<f(x)>" with the decimals of --decimals
  --open FILE                   load a graph document (.tarnwick) first: its objects and
                                settings; the other options and objects apply on top
  --save FILE                   write the resulting graph to the document FILE

Objects, added in the order given (the list shows the last one first):
)";
    // FILE is printed bare and every other field pattern in quotes, for example --function
    // "F[;COLOR]" and --data FILE.
    for (const CObjectOption& option : ObjectOptions()) {
        const bool path = std::string_view(option.fields) == "FILE";
        text << "  --" << option.name << ' ' << (path ? "" : "\"") << option.fields
             << (path ? "" : "\"") << '\n';
    }
    text << R"(
COLOR is hexadecimal in blue-green-red order: "FF" is red, "FF00" green, "FF0000" blue.
--derivative draws the derivative of F (blue unless COLOR is given). --area shades the area
between F and the x axis from A to B and prints "<a> <b> <integral> <error estimate>".
A value that starts with "-" is given as --option=value.

Exit status: 0 on success, 1 for a usage error, 2 when an object is refused (its message
is printed), 3 when the picture cannot be written.
)";
    return text.str();
}
