/*
 * Turns the command line into a HostOptions value, or into one error text for the first argument
 * that fails. parse walks the arguments once from left to right; an option with a value pulls in
 * the next argument through a local lambda that moves the shared index on, and language codes and
 * numbers then go through languageFromCode and toFloat. No file is opened, no folder looked up and
 * no VM started here: the fields only record what the run is to do. The help text is kept by hand,
 * so a change to an option in parse needs the same change in usage.
 */
#include "HostOptions.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace host {

namespace {

bool toFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops without an error at the first character that does not fit, so ptr must have
    // reached the end. It also reads "inf" and "nan" as numbers, which is why isfinite is asked
    // last.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

}  // namespace

// Looks the code up from the top of a fixed table. The match is exact and in lower case: "en" is
// found, "EN" and "en-US" are not. On false the language is left as it was.
bool HostOptions::languageFromCode(const std::string& code, engine::LanguageType& language) {
    using engine::LanguageType;
    // Two codes may share a language, as "nb" and "no" do. A code listed twice would give its
    // first entry, since the search stops there.
    static const std::pair<const char*, LanguageType> codes[] = {
        {"en", LanguageType::ENGLISH},    {"zh", LanguageType::CHINESE},   {"fr", LanguageType::FRENCH},
        {"it", LanguageType::ITALIAN},    {"de", LanguageType::GERMAN},    {"es", LanguageType::SPANISH},
        {"nl", LanguageType::DUTCH},      {"ru", LanguageType::RUSSIAN},   {"ko", LanguageType::KOREAN},
        {"ja", LanguageType::JAPANESE},   {"hu", LanguageType::HUNGARIAN}, {"pt", LanguageType::PORTUGUESE},
        {"ar", LanguageType::ARABIC},     {"nb", LanguageType::NORWEGIAN}, {"no", LanguageType::NORWEGIAN},
        {"pl", LanguageType::POLISH},     {"tr", LanguageType::TURKISH},   {"uk", LanguageType::UKRAINIAN},
        {"ro", LanguageType::ROMANIAN},   {"bg", LanguageType::BULGARIAN},
    };
    for (const auto& [name, type] : codes) {
        // A std::string compared with a char pointer compares the characters, not the addresses.
        if (code == name) {
            language = type;
            return true;
        }
    }
    return false;
}

// Options may come in any order, and a value given twice keeps the last one: "--band 10 --band 20"
// leaves 20. Flags can only be switched on. On false, options still holds what was read before the
// bad argument, so it must not be used for a run.
bool HostOptions::parse(int argc, const char* const* argv, HostOptions& options, std::string& error) {
    // Starts from the defaults, so an object used before carries nothing over from its last parse.
    options = HostOptions();
    // argv[0] is the program's name and is skipped. With no further arguments the loop does not
    // run, and the defaults are a valid result.
    for (int i = 1; i < argc; ++i) {
        // A copy of the option's name: the error texts below still need it after i has moved on to
        // the value.
        const std::string arg = argv[i];
        // Takes the argument after the option and steps i past it, so the loop's own ++i lands on
        // the next option. The argument is taken whatever it looks like: in "--band -5" the dash
        // does not make -5 an option.
        auto value = [&](std::string& out) {
            // For "tarnwick --log" argc is 2 and i is 1, so 1 + 1 >= 2 holds and argv is not read
            // past its last argument.
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            // An empty folder or file name would fall back to a default (the player's own data
            // folder) or name nothing: a slip of the shell, refused.
            if (out.empty()) {
                error = arg + " needs a value, not \"\"";
                return false;
            }
            return true;
        };
        std::string v;
        // Help is only noted and parsing goes on, so a bad argument after --help still ends in an
        // error instead of the help text.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--tablet") {
            options.tablet = true;
            // The tablet flag is reported by a Java class, so it has no effect without a VM; the
            // same holds for --band below.
            options.jvm = true;
        } else if (arg == "--jvm") {
            options.jvm = true;
        } else if (arg == "--quiet" || arg == "-q") {
            options.quiet = true;
        } else if (arg == "--log") {
            // Names of files and folders go straight into their fields; whether they exist or can
            // be opened is found out by the run.
            if (!value(options.logFile)) return false;
        } else if (arg == "--data") {
            if (!value(options.dataFolder)) return false;
        } else if (arg == "--resources") {
            if (!value(options.resourceRoot)) return false;
        } else if (arg == "--script") {
            if (!value(options.scriptFile)) return false;
        } else if (arg == "--language") {
            // Values that need converting land in v first, so that the error text can quote them
            // as they were typed.
            if (!value(v)) return false;
            if (!languageFromCode(v, options.language)) {
                error = "unknown language \"" + v + "\"";
                return false;
            }
        } else if (arg == "--band") {
            if (!value(v)) return false;
            // Any finite number is taken, zero and negative ones included; only the form is
            // checked.
            if (!toFloat(v, options.band)) {
                error = "bad band height \"" + v + "\"";
                return false;
            }
            // Tells "--band 0" from no --band at all, as band is 0 in both cases.
            options.bandGiven = true;
            options.jvm = true;
        } else if (arg == "--frame") {
            if (!value(v)) return false;
            // Splits at the first lower-case x: for "1080x2340" x is 4, the width comes from
            // "1080" and the height from "2340". A second x stays in the height part, where
            // toFloat refuses it.
            size_t x = v.find('x');
            // The npos test must come first: npos + 1 wraps round to 0, and the height would be
            // read from the whole text. An empty side, as in "1080x", is refused by toFloat. The
            // sizes are compared with 0 only after both were read, which keeps frameGiven true for
            // each accepted --frame.
            if (x == std::string::npos || !toFloat(v.substr(0, x), options.frameWidth) ||
                !toFloat(v.substr(x + 1), options.frameHeight) || options.frameWidth <= 0 ||
                options.frameHeight <= 0) {
                error = "bad frame size \"" + v + "\" (expected WxH, e.g. 1080x2340)";
                return false;
            }
        } else {
            // Reached by plain words too, as there are no positional arguments, and by "--band=5",
            // since a value must be an argument of its own.
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

// The adjacent literals join into one string, so each line has to end in its own \n. HostRun::main
// prints it to the output for --help, and to the error stream after a failed parse. Its numbers
// are plain text: the 1000 bytes, for one, repeat HostOutput::MAX_LINE_BYTES and do not follow it
// when it changes.
std::string HostOptions::usage() {
    return "Usage: tarnwick [options]\n"
           "Runs the game headless, as the Android host would, at 1/60 s a frame and as fast as it can.\n"
           "Prints the log and, at the end, the running scene's tree and the state (see `state` below).\n"
           "\n"
           "Options:\n"
           "  --data DIR         the writable folder, where progress is kept: the tables (Item.csv,\n"
           "                     Condition.csv, ...), the key-value store and the downloaded packs (default\n"
           "                     $XDG_DATA_HOME/tarnwick or ~/.local/share/tarnwick). Made absolute and\n"
           "                     created when missing; a file there, or a folder that cannot be written,\n"
           "                     ends the run. Delete it to start a new game.\n"
           "  --resources DIR    the folder that holds res/ (default: found from the executable's location,\n"
           "                     else the source tree the host was built from)\n"
           "  --language CODE    the device language: ja, en, ko, zh, ar, fr, de, ... (default en)\n"
           "  --frame WxH        the screen in pixels; the host then supplies the view (default: the app makes\n"
           "                     its own 640x1385 view)\n"
           "  --tablet           report a tablet (starts the Java VM)\n"
           "  --band H           the band outside the design area that the host reports, in design points\n"
           "                     (starts the Java VM)\n"
           "  --jvm              start a Java VM with the stand-in host classes; without it every host call\n"
           "                     finds no VM and answers false or 0, as a failed lookup does (each such log\n"
           "                     line is printed once, with its count at the end)\n"
           "  --script FILE      play a script instead of the default run: a regular file of at most 64 MiB\n"
           "  --quiet, -q        print only the host's own lines, script output (dump, state), the state at\n"
           "                     the end and errors; not the game's log nor the closing tree\n"
           "  --log FILE         also write the whole output (log, tree, state, errors) to FILE\n"
           "  --help             this text\n"
           "\n"
           "Script lines ('#' starts a comment):\n"
           "  wait SECONDS              run frames for that long (at most 3600)\n"
           "  frames N                  run N frames (at most 216000, an hour)\n"
           "  tap PATH                  tap the centre of the node at PATH (node names from the running scene,\n"
           "                            '/' between; nodes without a name are skipped); refused when another\n"
           "                            node's listener would take the touch there\n"
           "  touch X Y                 tap the design point (X, Y); 640x1385, (0,0) at the bottom left\n"
           "  drag X1 Y1 X2 Y2 [STEPS]  press, move in STEPS moves of a frame each (default 10, at most\n"
           "                            216000), lift\n"
           "  background | foreground   the app leaves for the background or comes back; in the background\n"
           "                            the frame loop stops, so wait and frames move no game time until\n"
           "                            foreground\n"
           "  dump                      print the running scene's tree, one line a node:\n"
           "                            TYPE \"NAME\" tag=N visible=B opacity=N pos=(X,Y) [\"FILE OR TEXT\"]\n"
           "                            the names, from the top down, make the paths for tap and expect\n"
           "                            (e.g. TitleScene/fade)\n"
           "  state                     print the scene, the top layer's class, the items held and used, the\n"
           "                            conditions done and the current hint id\n"
           "  expect condition ID complete|incomplete\n"
           "  expect item ID [not] got|used|held       held: got and not used\n"
           "  expect top CLASS          the top layer's class, as `state` prints it\n"
           "  expect visible PATH       the node and every node above it are visible\n"
           "  expect hidden PATH        the node or a node above it is hidden\n"
           "  select ITEM               tap the inventory slot of item ITEM (an id such as 1008) so that it is\n"
           "                            selected; an error when no slot shows it or the tap does not select it\n"
           "  open ITEM                 select it, then tap its slot again: its item close-up opens (an error\n"
           "                            when it does not)\n"
           "  stroke A B [C ...]        one touch through the waypoints, each a node path (its centre), X Y, or\n"
           "                            PATH@DX,DY: the node's centre moved by DX, DY in the node's own units,\n"
           "                            so a board a tablet shows smaller or elsewhere takes the same stroke;\n"
           "                            down at A, through each next one in moves of at most 10 points, one a\n"
           "                            frame, up at the last (a phone pattern, a line in the drawing game)\n"
           "  menu                      tap the inventory bar's menu button, on any device (the bar's path\n"
           "                            names its scene file, ItemListLayer or ItemListLayer_Tablet)\n"
           "  drag-item ITEM PATH [STEPS] | drag-item ITEM X Y [STEPS]\n"
           "                            drag item ITEM from its slot onto the node at PATH (its centre) or the\n"
           "                            point, in STEPS moves (default 10), and let go; a drop the target takes\n"
           "                            runs its use 0.7 s later (wait 1 to see it), a refused one flies back\n"
           "  drag-path FROM TO [STEPS] | drag-path FROM TO DX DY [STEPS]\n"
           "                            press on the centre of the node at FROM, move onto the centre of the\n"
           "                            node at TO (moved by DX, DY when given) in STEPS moves (default 10),\n"
           "                            lift: a piece dragged or a stroke drawn in a mini-game\n"
           "A point lies on the 640x1385 design area, edges included, and an offset is at most its size: a\n"
           "number off it, or not a finite number, is refused when the script is read, a point worked out\n"
           "from a node when its line runs. A tap, touch or drag that is not delivered (the node is covered,\n"
           "a scene transition runs), an expect that does not hold, an id that is not in its table and a\n"
           "path that leads nowhere are script errors naming the line and the reason; a line of output\n"
           "longer than 1000 bytes is cut, with how many bytes were left out.\n"
           "\n"
           "Without a script: the splash (on a Chinese device with no script stored, its question answered\n"
           "Yes: Simplified), the title (its follow pop-up closed where it shows), the tap into the play\n"
           "scene, the tutorial offer (answered No) and the room the play scene then starts on, with its\n"
           "opening.\n"
           "Exit code 0 on success, 1 on a script error (or an unreadable script), 2 on a bad command line\n"
           "or a data folder that cannot be used.\n";
}

}  // namespace host
