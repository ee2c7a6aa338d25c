// SPDX-License-Identifier: MIT
// The soak run: a warm-up battle for the baseline, then the long one.
#include "reliability/Soak.h"

#include <algorithm>
#include <iomanip>
#include <optional>
#include <ostream>

#include "app/BattleView.h"
#include "app/Bot.h"
#include "battle/CanvasUI.h"
#include "platform/World.h"
#include "reliability/LongRunGame.h"

namespace sg::reliability {

namespace {

// Turns game seconds into frames. One frame is 0.02 s.
constexpr int kStepsPerSecond = 50;
constexpr int kStepsPerLook = 5;    // the bot looks at the screen every 0.1 s ...
constexpr int kTapsPerLook = 4;     // ... and taps at most this often then
// Every 20 seconds of game time.
constexpr int kDrainEverySteps = 1000;
constexpr double kWarmUpBattleSeconds = 120.0;
// Long enough for every body (8 s) and every shot to leave the field.
constexpr double kSettleSeconds = 30.0;
constexpr double kMiB = 1024.0 * 1024.0;

// The address sanitizer keeps freed memory in quarantine, so resident memory grows
// under it whatever the game does; its leak check stands in for the comparison there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryIsMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature, GCC defines the macro tested above. The test is nested
// because a compiler without __has_feature could not read it in one condition.
constexpr bool kResidentMemoryIsMeaningful = false;
#else
constexpr bool kResidentMemoryIsMeaningful = true;
#endif
#else
constexpr bool kResidentMemoryIsMeaningful = true;
#endif

bool IsShown(const Ref<SceneObject>& object) { return object && object->IsActiveInTree(); }

// Fights two battles in one game, a short one for the baseline and the long one, and leaves both
// by the same road, so the object counts are taken in the same place. Failures gather in the
// report, which passes to the caller at the end.
class Soak {
public:
    explicit Soak(const SoakOptions& options) : options_(options), game_(options.seed) {}

    SoakReport Run() {
        // The first launch shows no loading panel; a later one may, for up to 10 s.
        for (int i = 0; i < 11 * kStepsPerSecond && IsShown(game_.GetCanvasUI().pnlLoading); ++i) game_.Frame();

        // The warm-up takes no samples. If it is lost or can't be left there is no baseline to
        // compare with, so the run ends here.
        if (!Fight(kWarmUpBattleSeconds, false) || !Leave()) return Finish();
        report_.baselineObjects = game_.GetWorld().CountLiveObjects();

        // The result is not needed: Fight has already noted a loss as a failure, and the counts
        // are still compared if the battle can be left.
        Fight(options_.gameSeconds, true);
        if (!Leave()) return Finish();
        report_.finalObjects = game_.GetWorld().CountLiveObjects();
        report_.finalResidentBytes = ResidentBytes();
        // The end is measured between samples, so it may be the highest value.
        report_.peakResidentBytes = std::max(report_.peakResidentBytes, report_.finalResidentBytes);
        // The counts must be equal: fewer objects than after the warm-up fail as well as more.
        if (report_.finalObjects != report_.baselineObjects)
            Fail("the scene holds " + std::to_string(report_.finalObjects) + " live objects after the soak battle, " +
                 std::to_string(report_.baselineObjects) + " after the warm-up battle");
        // Zero warm bytes mean no measurement, for instance after a loss before the warm-up point,
        // and then there is nothing to compare.
        if (kResidentMemoryIsMeaningful && report_.warmResidentBytes > 0 &&
            report_.finalResidentBytes > report_.warmResidentBytes + options_.residentSlackBytes)
            Fail("resident memory grew from " + std::to_string(report_.warmResidentBytes) + " to " +
                 std::to_string(report_.finalResidentBytes) + " bytes");
        return Finish();
    }

private:
    void Fail(std::string why) { report_.failures.push_back(std::move(why)); }
    // Moves the report out, so nothing may use report_ afterwards; Run returns at once in each
    // case.
    SoakReport Finish() { return std::move(report_); }

    // The open-ended mode for `seconds` of game time; false when it was lost.
    bool Fight(double seconds, bool sample) {
        if (!game_.Click("btBattle")) {
            Fail("btBattle cannot be clicked on the main screen");
            return false;
        }
        const CanvasUI& ui = game_.GetCanvasUI();
        const BattleViewReader reader(game_.GetWorld(), ui);
        const Bot bot;
        const double start = GameSeconds();
        // With a fraction of 0.1 and 3600 seconds, the warm value is read 360 seconds in, when
        // early allocations are behind it.
        const double warmAt = start + seconds * options_.warmUpFraction;
        // Equal to the start, so the first sample is taken before the first frame.
        double nextSample = start;
        BattleView view = reader.Read();
        for (long step = 0;; ++step) {
            const double now = GameSeconds();
            if (sample && now >= nextSample) {
                Sample(now - start);
                // Moves on from the planned time, not from now, so a sample taken a little late
                // doesn't shift the later ones.
                nextSample += options_.sampleSeconds;
            }
            // Zero stands for "not read yet", so this is read once, on the first pass at or after
            // warmAt.
            if (sample && report_.warmResidentBytes == 0 && now >= warmAt) report_.warmResidentBytes = ResidentBytes();
            // Tested before isLost, so a battle that reaches its full time counts as held.
            if (now - start >= seconds) break;
            if (ui.isLost) {
                // Only the long battle fills in these fields. A lost warm-up is reported through
                // Fail alone.
                if (sample) {
                    report_.lost = true;
                    report_.heldSeconds = now - start;
                }
                Fail("the bot lost the open-ended mode after " + std::to_string(now - start) + " s");
                return false;
            }
            if (step % kStepsPerLook == 0) {
                for (int taps = 0; taps < kTapsPerLook; ++taps) {
                    const std::optional<Vector2> tap = bot.NextTap(view, now - start);
                    if (!tap) break;
                    game_.Tap(*tap);
                    // Read again after each tap, so the bot's next choice sees what the last one
                    // changed.
                    view = reader.Read();
                }
            }
            game_.Frame();
            // Read after the last frame before a look: after steps 4, 9 and 14 for the looks at 5,
            // 10 and 15.
            if (step % kStepsPerLook == kStepsPerLook - 1) view = reader.Read();
            if (step % kDrainEverySteps == 0) game_.Drain();
        }
        if (sample) report_.heldSeconds = GameSeconds() - start;
        return true;
    }

    // Leaves the running battle through the exit box and lets the field empty.
    bool Leave() {
        // The second click needs the box opened by the first, and is not tried if that one fails.
        if (!game_.Click("btHomeGame") || !game_.Click("btYesMessage")) {
            Fail("the battle could not be left through the exit box");
            return false;
        }
        // 30 seconds at 50 steps are 1500 frames. Objects still on their way out would otherwise
        // be counted by Run.
        game_.Frames(static_cast<int>(kSettleSeconds * kStepsPerSecond));
        game_.Drain();
        if (game_.GetCanvasUI().warType != EWarType::Pause) {
            Fail("the battle still runs after leaving it");
            return false;
        }
        return true;
    }

    // seconds counts from the start of the battle, not of the game. The peak is kept up to date
    // here too.
    void Sample(double seconds) {
        const CanvasUI& ui = game_.GetCanvasUI();
        SoakSample sample;
        sample.gameSeconds = seconds;
        sample.liveObjects = game_.GetWorld().CountLiveObjects();
        sample.enemies = ui.enemies.size();
        sample.warriors = ui.warriors.size();
        sample.residentBytes = ResidentBytes();
        report_.peakResidentBytes = std::max(report_.peakResidentBytes, sample.residentBytes);
        report_.samples.push_back(sample);
    }

    // Game time, not the clock on the wall, so the length of a battle does not depend on the
    // machine's speed.
    double GameSeconds() const { return game_.GetWorld().GetTime().GetGameTime(); }

    SoakOptions options_;
    LongRunGame game_;
    SoakReport report_;
};

}  // namespace

SoakReport RunSoak(const SoakOptions& options) { return Soak(options).Run(); }

void PrintReport(const SoakReport& report, std::ostream& out) {
    out << "soak: held the open-ended mode for " << std::fixed << std::setprecision(0) << report.heldSeconds
        << " s of game time" << (report.lost ? " (then lost)" : "") << "\n";
    out << "  game s   live objects  enemies  warriors   RSS MiB\n";
    // At most about twenty rows, evenly spread, and always the last one.
    const std::size_t every = std::max<std::size_t>(1, report.samples.size() / 20);
    for (std::size_t i = 0; i < report.samples.size(); ++i) {
        if (i % every != 0 && i + 1 != report.samples.size()) continue;
        const SoakSample& s = report.samples[i];
        out << std::setw(8) << std::setprecision(0) << s.gameSeconds << std::setw(15) << s.liveObjects << std::setw(9)
            << s.enemies << std::setw(10) << s.warriors << std::setw(10) << std::setprecision(1)
            << static_cast<double>(s.residentBytes) / kMiB << "\n";
    }
    out << std::setprecision(1) << "  live objects in the menus: " << report.baselineObjects << " after the warm-up battle, "
        << report.finalObjects << " after the soak battle\n"
        << "  RSS: " << static_cast<double>(report.warmResidentBytes) / kMiB << " MiB warmed up, "
        << static_cast<double>(report.finalResidentBytes) / kMiB << " MiB at the end, peak "
        << static_cast<double>(report.peakResidentBytes) / kMiB << " MiB\n";
    if (!kResidentMemoryIsMeaningful) out << "  RSS not compared: the address sanitizer's quarantine holds freed memory\n";
    // Ends the fixed notation, so it doesn't carry over into what the caller prints next.
    out << std::defaultfloat;
    if (report.Passed()) {
        out << "  flat: no growth beyond the units on the field\n";
        return;
    }
    for (const std::string& failure : report.failures) out << "  FAILED: " << failure << "\n";
}

}  // namespace sg::reliability
