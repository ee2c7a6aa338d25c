// SPDX-License-Identifier: MIT
// Every script command: the shapes and ranges of its arguments, and what it does.
#include "app/ScriptCommands.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <type_traits>
#include <vector>

#include "app/Dump.h"
#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "app/JsonLine.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "battle/CanvasUI.h"
#include "menus/GameKeys.h"
#include "platform/CitedInput.h"
#include "platform/TapPoint.h"
#include "platform/World.h"

namespace sg {

namespace {

// The frame length that `wait` uses, in whole ticks. The division drops a remainder, so the tick
// rate has to be a multiple of 60 for sixty frames to make exactly one second.
constexpr std::int64_t kFrameTicks = kTicksPerSecond / 60;
// The longest `wait`: its frames of 1/60 s are counted in an int.
constexpr double kMaxWaitSeconds = 35'791'394.0;
// A tap's coordinates, far beyond the screen either way.
constexpr double kMaxTapPoints = 1'000'000.0;
constexpr long long kMaxSteps = 100'000'000;
// One frame of `frames`: at most a minute; a run of them at most a million.
constexpr long long kMaxFrameTicks = 60 * kTicksPerSecond;
constexpr long long kMaxFrameRun = 1'000'000;

using Check = std::optional<std::string>;

// --- The shapes of arguments ---

bool IsInt(const std::string& text) {
    // from_chars takes a minus sign but no plus sign and no leading space, and it reports a value
    // too large for long long. Because `ptr` must reach the end, "12x" is refused as well. Text
    // that passes can go through std::stoll without an exception.
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Both bounds are included. IsInt must be asked first, since std::stoll throws for text that is no
// number.
bool IsIntFromTo(const std::string& text, long long least, long long most) {
    return IsInt(text) && std::stoll(text) >= least && std::stoll(text) <= most;
}

// A decimal number that the action's conversion (strtod, or strtof for `float`) takes
// without a range error; none otherwise.
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    // The character list shuts out forms that strtod itself would take: leading spaces, "inf",
    // "nan" and hexadecimal numbers.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    // strtod sets errno on a range error but does not clear it on success, so an older error would
    // otherwise be taken for this one's.
    errno = 0;
    char* end = nullptr;
    const Number value = std::is_same_v<Number, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    // The actions convert the same text with std::stof or std::stod, which throw out of range
    // where this sees ERANGE, as for 1e400. Comparing `end` with the end of the text refuses
    // leftovers such as the "-2" of "1-2".
    if (errno == ERANGE || end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// In every Check an empty result means the arguments are good, and a string is the message for the
// user. Hence the pattern `if (auto e = ...) return e;`, which passes on the first complaint.
Check Count(const ScriptCommand& command, std::size_t n) {
    if (command.words.size() == n) return std::nullopt;
    return command.name + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
}

Check NoArguments(const ScriptCommand& command) { return Count(command, 0); }
Check OneArgument(const ScriptCommand& command) { return Count(command, 1); }

// `wait` and `clock` take seconds; a wait only forward and as far as its frames count.
Check Seconds(const ScriptCommand& command) {
    // The count comes first because words[0] is read right after it.
    if (auto e = Count(command, 1)) return e;
    const std::optional<double> seconds = ParseNumber<double>(command.words[0]);
    if (!seconds) return command.name + " needs a number of seconds";
    if (command.name == "wait" && *seconds < 0.0) return "wait needs seconds that are not negative";
    // The bound times 60 frames is 2147483640, just below the largest 32-bit int, 2147483647; one
    // second more would overflow the frame count.
    if (command.name == "wait" && *seconds > kMaxWaitSeconds) return "wait seconds out of range (at most 35791394)";
    // In effect a limit for `clock` alone, as a wait has already met the tighter one. `clock` may
    // be negative, down to minus a thousand million seconds.
    if (std::abs(*seconds) > 1e9) return command.name + " seconds out of range";
    return std::nullopt;
}

// `frames T...`: each word a frame's length in ticks, or TxN for N frames of it.
struct FrameRun {
    std::int64_t ticks;
    int count;
};
std::optional<FrameRun> ParseFrameRun(const std::string& word) {
    // "50x3" gives 50 ticks and a count of 3. Without an x, the first substr takes the whole word
    // and the count is 1. "x3", "50x" and "5x2x3" are refused, because an empty part or "2x3" is
    // no whole number.
    const auto x = word.find('x');
    const std::string ticks = word.substr(0, x);
    const std::string count = x == std::string::npos ? "1" : word.substr(x + 1);
    if (!IsIntFromTo(ticks, 0, kMaxFrameTicks) || !IsIntFromTo(count, 1, kMaxFrameRun)) return std::nullopt;
    // kMaxFrameRun lies far inside the range of int, so std::stoi cannot throw here.
    return FrameRun{std::stoll(ticks), std::stoi(count)};
}

std::optional<PointerPhase> PhaseFromName(const std::string& name) {
    if (name == "down") return PointerPhase::Down;
    if (name == "drag") return PointerPhase::Drag;
    if (name == "up") return PointerPhase::Up;
    return std::nullopt;
}

// `from` is the index of the first coordinate: 0 for `tap` and `hover`, 2 for `queue pointer`,
// whose first two words are its kind and phase. The number of words is not checked here, so
// callers do that first.
Check TapPoint(const ScriptCommand& command, std::size_t from) {
    for (std::size_t i = from; i < command.words.size(); ++i) {
        // Parsed as float because the actions use std::stof; a number that fits only a double
        // would make that throw.
        const std::optional<float> value = ParseNumber<float>(command.words[i]);
        if (!value || std::abs(*value) > kMaxTapPoints)
            return command.name + " needs two numbers X Y from -1000000 to 1000000";
    }
    return std::nullopt;
}

Check KeyName(const std::string& name) {
    if (!KeyFromScriptName(name)) return "unknown key " + CiteInput(name) + " (keys: " + ScriptKeyNames() + ")";
    return std::nullopt;
}

// --- What the commands do on the game ---

bool ClickButton(HeadlessGame& game, const std::string& name, std::string& error) {
    HeadlessHarness& harness = game.GetHarness();
    // Copies (cannon buttons) may share a name with their template: take a shown one.
    const std::vector<SceneObject*> matches = harness.FindButtons(name);
    if (matches.empty()) {
        // Separates a name that exists but belongs to no button from one that is found nowhere.
        error = game.GetWorld().FindObject(name) ? name + " is not a button" : "no button named " + name;
        return false;
    }
    auto shown = std::find_if(matches.begin(), matches.end(), [](SceneObject* object) { return object->IsActiveInTree(); });
    if (shown == matches.end()) {
        error = "button " + name + " is not shown";
        return false;
    }
    SceneObject& button = **shown;
    SceneObject* top = harness.TopAtCentreOf(button);
    if (top != &button) {
        // `top` is null when nothing at the centre takes the pointer, so its name is read only
        // after that test.
        error = "button " + name + " is covered by " + (top ? top->GetName() : std::string("nothing that takes the pointer"));
        return false;
    }
    harness.Click(button);
    return true;
}

bool TapCell(HeadlessGame& game, int row, int column, std::string& error) {
    // FieldCell has checked the numbers, yet a row may hold fewer cells than the range allows, so
    // the lookup can still come back empty.
    const SceneObject* cell = game.FindCell(row, column);
    if (!cell) {
        error = "row " + std::to_string(row) + " has no cell " + std::to_string(column);
        return false;
    }
    // The cell's place in the world is turned into a screen point, and the tap then goes through
    // the game's normal pointer input.
    const std::optional<Vector2> point = TapPointOf(game.GetWorld(), *cell);
    if (!point) {
        error = "cell is not in front of the camera";
        return false;
    }
    game.Tap(*point);
    return true;
}

// Taps the first of the shown mushrooms; with several on the field, a script has no say in which
// one.
bool TapMushroom(HeadlessGame& game, std::string& error) {
    const std::vector<SceneObject*> shown = game.ShownMushrooms();
    if (shown.empty()) {
        error = "no mushroom is shown";
        return false;
    }
    const std::optional<Vector2> point = TapPointOf(game.GetWorld(), *shown.front());
    if (!point) {
        error = "the mushroom is not in front of the camera";
        return false;
    }
    game.Tap(*point);
    return true;
}

// --- The table ---

using Command = const ScriptCommand&;
using Runner = ScriptRunner&;
using Error = std::string&;

constexpr bool kEvent = false;      // a zero-length event frame: nothing once the game has quit
constexpr bool kAfterQuit = true;   // moves time or prints: runs after a quit as well

// A point of the screen, as `tap` and `hover` take it.
Check ScreenPoint(const ScriptCommand& command) {
    // The count must be checked before TapPoint, which accepts whatever number of words it finds,
    // even none.
    if (auto e = Count(command, 2)) return e;
    return TapPoint(command, 0);
}

// A cell of the field, as `tapcell` and `hovercell` take it.
Check FieldCell(const ScriptCommand& command) {
    if (auto e = Count(command, 2)) return e;
    // Rows count from 1 and columns from 0, both ends included, so "1 0" is the first cell and "5
    // 8" the last one allowed.
    if (!IsIntFromTo(command.words[0], 1, 5)) return command.name + " needs a row from 1 to 5";
    if (!IsIntFromTo(command.words[1], 0, 8)) return command.name + " needs a column from 0 to 8";
    return std::nullopt;
}

// The pointer moves to a point without pressing, as a mouse hovers.
void Hover(HeadlessGame& game, Vector2 point) {
    game.EventFrame([&] { game.GetWorld().GetInput().SetPointerPosition(point); });
}

// Each row holds a command's name, the check of its arguments, whether it still runs after a quit,
// and its action. Actions convert words and dereference optionals without testing them, so an
// action may run only on arguments that its row's check has accepted. The size must match the
// rows: with one row too few, the array ends in an empty entry.
const std::array<ScriptCommandRow, 20> kCommands{{
    {"click", OneArgument, kEvent,
     [](Runner r, Command c, Error e) { return ClickButton(r.GetGame(), c.words[0], e); }},
    {"tap", ScreenPoint, kEvent,
     [](Runner r, Command c, Error) {
         r.GetGame().Tap({std::stof(c.words[0]), std::stof(c.words[1])});
         return true;
     }},
    {"tapcell", FieldCell, kEvent,
     [](Runner r, Command c, Error e) { return TapCell(r.GetGame(), std::stoi(c.words[0]), std::stoi(c.words[1]), e); }},
    {"hover", ScreenPoint, kEvent,
     [](Runner r, Command c, Error) {
         Hover(r.GetGame(), {std::stof(c.words[0]), std::stof(c.words[1])});
         return true;
     }},
    {"hovercell", FieldCell, kEvent,
     [](Runner r, Command c, Error e) {
         const std::optional<Vector2> point = r.GetGame().CellPoint(std::stoi(c.words[0]), std::stoi(c.words[1]));
         if (!point) {
             // CellPoint gives nothing both for a cell that does not exist and for one the camera
             // does not face, so a single message covers the two cases.
             e = "row " + c.words[0] + " has no cell " + c.words[1] + " in front of the camera";
             return false;
         }
         Hover(r.GetGame(), *point);
         return true;
     }},
    {"tapmushroom", NoArguments, kEvent, [](Runner r, Command, Error e) { return TapMushroom(r.GetGame(), e); }},
    {"step",
     [](Command c) -> Check {
         if (auto e = Count(c, 1)) return e;
         if (!IsIntFromTo(c.words[0], 0, kMaxSteps)) return "step needs a whole number of steps";
         return std::nullopt;
     },
     kAfterQuit,
     [](Runner r, Command c, Error) {
         r.RunSteps(std::stoll(c.words[0]));
         return true;
     }},
    {"wait", Seconds, kAfterQuit,
     [](Runner r, Command c, Error) {
         // Rounded to the nearest whole frame: 0.5 s makes 30 frames, 0.01 s (0.6 of a frame)
         // makes 1, and 0.008 s (0.48) makes none.
         r.RunFrames(static_cast<int>(std::llround(std::stod(c.words[0]) * 60.0)), kFrameTicks);
         return true;
     }},
    {"clock", Seconds, kAfterQuit,
     [](Runner r, Command c, Error) {
         // Moves the clock itself and runs no frames, unlike `wait`. Seconds lets a negative
         // amount through to this call.
         r.GetGame().GetHarness().GetClock().Advance(TicksFromSeconds(std::stod(c.words[0])));
         return true;
     }},
    {"frames",
     [](Command c) -> Check {
         if (c.words.empty()) return std::string("frames needs the frames' lengths in ticks (T, or TxN for N of them)");
         // Each word is checked here, before the action runs the first of them, so a mistake in
         // the last word does not leave the earlier frames played.
         for (const std::string& word : c.words)
             if (!ParseFrameRun(word))
                 return "frames needs lengths of 0 to 180000 ticks, each T or TxN with N from 1 to 1000000, not " +
                        CiteInput(word);
         return std::nullopt;
     },
     kAfterQuit,
     [](Runner r, Command c, Error) {
         for (const std::string& word : c.words) {
             // Parsed a second time, as the check passes no result on. The dereference relies on
             // that check having accepted the word.
             const FrameRun run = *ParseFrameRun(word);
             r.RunFrames(run.count, run.ticks);
         }
         return true;
     }},
    {"queue",
     [](Command c) -> Check {
         // The first word chooses the form and the rest is checked by kind. The tests for an empty
         // list let a bare `queue` fall through to the last message, which lists all the forms.
         const auto& w = c.words;
         if (!w.empty() && w[0] == "pointer") {
             if (w.size() != 4 || !PhaseFromName(w[1])) return std::string("queue pointer needs down, drag or up and X Y");
             return TapPoint(c, 2);
         }
         if (!w.empty() && w[0] == "key") {
             if (w.size() != 2) return std::string("queue key needs one key");
             return KeyName(w[1]);
         }
         if (!w.empty() && w[0] == "pad") {
             if (w.size() != 2 || !KeyFromPadName(w[1])) return "queue pad needs a button (buttons: " + ScriptPadNames() + ")";
             return std::nullopt;
         }
         if (!w.empty() && w[0] == "focus") {
             if (w.size() != 2 || (w[1] != "lost" && w[1] != "gained")) return std::string("queue focus needs lost or gained");
             return std::nullopt;
         }
         return std::string("queue needs pointer down|drag|up X Y, key NAME, pad NAME or focus lost|gained");
     },
     kEvent,
     [](Runner r, Command c, Error) {
         // Only queues and runs no frame, so several `queue` lines can pile up and be handled
         // together: a pointer down and a pointer up followed by one `dispatch` meet in the same
         // frame.
         World& world = r.GetGame().GetWorld();
         if (c.words[0] == "pointer")
             world.QueuePointer({*PhaseFromName(c.words[1]), {std::stof(c.words[2]), std::stof(c.words[3])}});
         else if (c.words[0] == "key")
             world.QueueKey(*KeyFromScriptName(c.words[1]));
         else if (c.words[0] == "focus")
             world.QueueFocus(c.words[1] == "gained");
         else
             world.QueueKey(*KeyFromPadName(c.words[1]));
         return true;
     }},
    {"dispatch", NoArguments, kEvent,
     [](Runner r, Command, Error) {
         // The body is empty because the frame itself is the point: it hands on what `queue` has
         // left waiting.
         r.GetGame().EventFrame([] {});
         return true;
     }},
    {"key",
     [](Command c) -> Check {
         if (auto e = Count(c, 1)) return e;
         return KeyName(c.words[0]);
     },
     kEvent,
     [](Runner r, Command c, Error) {
         r.GetGame().PressKey(*KeyFromScriptName(c.words[0]));
         return true;
     }},
    {"pad",
     [](Command c) -> Check {
         if (auto e = Count(c, 1)) return e;
         if (!KeyFromPadName(c.words[0]))
             return "unknown pad button " + CiteInput(c.words[0]) + " (buttons: " + ScriptPadNames() + ")";
         return std::nullopt;
     },
     kEvent,
     [](Runner r, Command c, Error) {
         r.GetGame().PressKey(*KeyFromPadName(c.words[0]));
         return true;
     }},
    {"ad",
     [](Command c) -> Check {
         const auto& w = c.words;
         if (w.size() < 2) return "ad needs a service and an event";
         const std::string& kind = w[0];
         const std::string& event = w[1];
         if (kind == "interstitial" || kind == "rewarded" || kind == "banner") {
             // Tested before the word count, as this is the one event of these services that may
             // carry free text after it.
             if (event == "failed") return std::nullopt;  // the message may be empty or many words
             if (w.size() != 2) return "ad " + kind + " " + CiteInput(event) + " takes no more words";
             if (event == "loaded") return std::nullopt;
             // `closed` is known for interstitial and rewarded ads, `reward` for rewarded ones
             // alone. A banner has neither and ends at the unknown event below.
             if (kind == "interstitial" && event == "closed") return std::nullopt;
             if (kind == "rewarded" && (event == "reward" || event == "closed")) return std::nullopt;
             return "unknown ad event " + CiteInput(kind + " " + event);
         }
         if (kind == "video") {
             // The placement name is not checked here; only the number of words and the result at
             // the end are.
             if (event == "ready" && w.size() == 3) return std::nullopt;
             if (event == "finish" && w.size() == 4 && (w[3] == "finished" || w[3] == "skipped" || w[3] == "failed"))
                 return std::nullopt;
             return "ad video needs ready PLACEMENT or finish PLACEMENT finished|skipped|failed";
         }
         return "unknown ad service " + CiteInput(kind);
     },
     kEvent,
     [](Runner r, Command c, Error e) {
         HeadlessHarness& harness = r.GetGame().GetHarness();
         // Left to the action because the check sees only the words of the command, not the
         // settings of the game it will run on.
         if (harness.IsAdFree()) {
             e = "ads are off in this game's settings: the ad-free services take no ad events";
             return false;
         }
         // The ad event is applied inside the frame's callback, so the verdict is carried out
         // through this variable; a refusal puts its message into `e`.
         bool applied = false;
         r.GetGame().EventFrame([&] { applied = harness.GetAds().Apply(c.rest, e); });
         return applied;
     }},
    {"focus",
     [](Command c) -> Check {
         if (auto e = Count(c, 1)) return e;
         if (c.words[0] != "lost" && c.words[0] != "gained") return "focus needs lost or gained";
         return std::nullopt;
     },
     kEvent,
     [](Runner r, Command c, Error) {
         const bool hasFocus = c.words[0] == "gained";
         // Queues the change inside an event frame of its own, where `queue focus` leaves it for a
         // later one.
         r.GetGame().EventFrame([&] { r.GetGame().GetWorld().QueueFocus(hasFocus); });
         return true;
     }},
    {"set",
     [](Command c) -> Check {
         if (auto e = Count(c, 2)) return e;
         const std::string& field = c.words[0];
         if (field != "countMushroom" && field != "activeLevel")
             return "set knows countMushroom and activeLevel, not " + CiteInput(field);
         // Two messages for two mistakes: 1.5 is no whole number, while 3000000000 is one but lies
         // outside 32 bits. The second test also keeps std::stoi in the action from throwing.
         if (!IsInt(c.words[1])) return "set needs a whole number";
         if (!IsIntFromTo(c.words[1], INT32_MIN, INT32_MAX)) return "set value out of the 32-bit range";
         return std::nullopt;
     },
     kEvent,
     [](Runner r, Command c, Error) {
         CanvasUI& ui = r.GetGame().GetCanvasUI();
         const int value = std::stoi(c.words[1]);
         r.GetGame().EventFrame([&] {
             if (c.words[0] == "countMushroom") {
                 ui.countMushroom = value;
                 ui.AddMushroom(0);  // refreshes the label
             } else {
                 // A static member, so the value is not tied to this CanvasUI object, unlike the
                 // mushroom count above.
                 CanvasUI::activeLevel = value;
             }
         });
         return true;
     }},
    {"start",
     [](Command c) -> Check {
         if (auto e = Count(c, 1)) return e;
         if (c.words[0] != "Battle" && c.words[0] != "Campaing") return "start needs Battle or Campaing";
         return std::nullopt;
     },
     kEvent,
     [](Runner r, Command c, Error) {
         CanvasUI& ui = r.GetGame().GetCanvasUI();
         // The check allows just two words, so whatever is not "Battle" is "Campaing". That
         // spelling is the one a script has to use.
         const EWarType mode = c.words[0] == "Battle" ? EWarType::Battle : EWarType::Campaing;
         r.GetGame().EventFrame([&] { ui.StartBattle(mode); });
         return true;
     }},
    {"restart", NoArguments, kAfterQuit,
     [](Runner r, Command, Error) {
         // Allowed after a quit, so one script can go on with a restarted game where event
         // commands would do nothing.
         r.GetGame().Restart();
         return true;
     }},
    {"dump", NoArguments, kAfterQuit,
     [](Runner r, Command, Error) {
         HeadlessGame& game = r.GetGame();
         HeadlessHarness& harness = game.GetHarness();
         // The ad calls are passed as a function and not as a value, which leaves it to DumpState
         // when they are taken. The lambda holds a reference to the harness and is used only
         // within this call.
         DumpSources sources{game.GetSession(), harness.GetClock(), harness.GetAudio(), harness.GetApplication(),
                             [&harness] { return harness.TakeAdCalls(); },
                             harness.IsAdFree() ? "ad-free" : "scripted"};
         r.GetOut() << JsonLine(DumpState(sources)) << "\n";
         return true;
     }},
}};

}  // namespace

// Compares whole names with case, so "Tap" is not found. The pointer leads into the constant table
// and stays valid while the program runs; null means there is no such command.
const ScriptCommandRow* FindScriptCommand(std::string_view name) {
    for (const ScriptCommandRow& row : kCommands)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace sg
