// SPDX-License-Identifier: MIT
// The random player and its tallies.
#include "reliability/Monkey.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iomanip>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>

#include "battle/CanvasUI.h"
#include "menus/PauseMenu.h"
#include "menus/SettingsScreen.h"
#include "platform/World.h"
#include "platform/ads/ScriptedAds.h"
#include "reliability/LongRunGame.h"
#include "reliability/Invariants.h"

namespace sg::reliability {

namespace {

// Remember drops the oldest entry beyond this, so a violation lists at most sixteen actions.
constexpr int kActionsRemembered = 16;  // shown with a broken rule
// Counted from step 0, so the drains fall on steps 0, 1000, 2000 and so on.
constexpr int kDrainEverySteps = 1000;
// The process may end at any step (killed, or a phone closing the app): the next start
// reads what was saved. The second start of a game with ads is the loading panel's.
constexpr double kEndChance = 1.0 / 25000;
// How the monkey plays one battle, drawn when it begins. For its first steps (its
// patience) it does not leave on purpose (the exit box, the back key with no box
// open), so that waves come and battles are lost and won: an idle one places nothing
// and loses, a rich one is given mushrooms by the console and fills the field.
enum class Style { Idle, Random, Rich };
// Observe picks one of these when a battle begins and draws the patience between the two bounds,
// both included. The name becomes part of the key in the report's battle table.
struct StyleRule {
    Style style;
    const char* name;
    int minPatienceSteps;
    int maxPatienceSteps;
};
// At fifty fixed steps a second, 6000 to 8000 steps are 120 to 160 seconds without a deliberate
// action.
constexpr StyleRule kIdle{Style::Idle, "idle", 6000, 8000};
// The low end is 300 steps, about six seconds, so some of these battles may be left almost as soon
// as they begin.
constexpr StyleRule kRandom{Style::Random, "random", 300, 6000};
constexpr StyleRule kRichOpen{Style::Rich, "rich", 3000, 6000};
constexpr StyleRule kRichCampaign{Style::Rich, "rich", 12000, 14000};  // long enough for every wave
// A campaign level is won only by a full field, so rich battles are more common there.
constexpr StyleRule kOpenStyles[] = {kIdle, kRandom, kRandom, kRichOpen};
// Pick gives each entry the same chance, so a style's share is set by repeating it: here rich gets
// two in four, idle and random one in four each.
constexpr StyleRule kCampaignStyles[] = {kIdle, kRandom, kRichCampaign, kRichCampaign};
constexpr int kRichMushrooms = 6000;
// Compared with the count in Act. The top-up sets the count to kRichMushrooms instead of adding to
// it, so 800 becomes 6000, not 6800.
constexpr int kRichTopUpBelow = 1000;  // a rich battle's console tops the count up again
constexpr int kMaxConsoleMushrooms = 6000;
// UseConsole draws from 0 to one less than this, so the levels it sets are 0 to 39.
constexpr int kConsoleLevels = 40;
constexpr const char* kPlacements[] = {"banner", "video", "rewardedVideo"};
// Key::Back is left out because it has an action of its own, which Act holds back while the monkey
// is patient. Adding it here would get round that patience.
constexpr Key kOtherKeys[] = {Key::Pause, Key::Mute,  Key::Enter,  Key::Digit1, Key::Digit4, Key::Digit8,
                              Key::FullScreen, Key::Up, Key::Left, Key::Tap,   Key::Remove, Key::ShopNext};

// The values index kActionNames and both weight tables, so a new action needs an entry at the same
// place in all three. Count stays last: it is the number of actions, and Act takes that many
// weights from a table.
enum class Action { Wait, ClickButton, TapCell, TapMushroom, TapPoint, Drag, AdEvent, BackKey, OtherKey, Console, Count };

// In the order of Action. These names are the keys of the report's action table.
constexpr const char* kActionNames[] = {"wait",  "click",   "tap cell", "tap mushroom", "tap point", "drag",
                                        "ad event", "back key", "other key", "console"};

// How often each action comes in a step, relative to the others: in a battle the
// monkey mostly places and collects, in the menus it mostly clicks.
constexpr double kBattleWeights[] = {5500, 600, 2000, 600, 400, 200, 300, 5, 20, 5};
// The two zeros switch off cell and mushroom taps outside battles. The weights add up to 10300, so
// a button click comes in about one step in ten, against one in sixteen in a battle, where they
// add up to 9630.
constexpr double kMenuWeights[] = {7000, 1000, 0, 0, 1000, 300, 800, 50, 100, 50};

// A reference that holds nothing counts as hidden, so the panels can be asked about without a
// check first.
bool IsShown(const Ref<SceneObject>& screen) { return screen && screen->IsActiveInTree(); }

// Names the screen for the report's table and for violations. The first match wins, so a shown
// menu panel or open settings screen hides the battle's name. MonkeyTest looks these strings up as
// keys, so a changed name has to change there too.
std::string ScreenOf(const CanvasUI& ui) {
    if (IsShown(ui.pnlLoading)) return "loading";
    if (IsShown(ui.pnlMain)) return "main";
    if (IsShown(ui.pnlLevels)) return "levels";
    if (IsShown(ui.pnlShops)) return "shops";
    // Find may give null, which counts as closed here; the pause menu below is treated the same
    // way.
    if (const SettingsScreen* settings = SettingsScreen::Find(ui.GetWorld()); settings && settings->IsOpen())
        return "settings";
    const PauseMenu* pause = PauseMenu::Find(ui.GetWorld());
    // Paused steps get a key of their own, such as "battle (open mode, paused)", and so don't add
    // to the plain "battle (open mode)" that the test asks for.
    const char* paused = pause && pause->IsPaused() ? ", paused" : "";
    switch (ui.warType) {
        case EWarType::Battle: return std::string("battle (open mode") + paused + ")";
        case EWarType::Campaing: return std::string("battle (campaign") + paused + ")";
        case EWarType::Pause: break;
    }
    // Reached when no panel is shown and no battle runs, so such steps still appear in the table.
    return "none";
}

// Plays one game step by step: Act does at most one chosen action besides ad answers, the game
// runs a frame, Check tests the rules, then Observe and Tally bring the monkey's own state and the
// report up to date. Random choices here draw from the one generator, so adding, removing or
// reordering a draw changes the rest of the walk for a given seed.
class Monkey {
public:
    // The game and the monkey's generator start from the same seed. The null file system makes
    // LongRunGame use its own real one, in its scratch folder.
    explicit Monkey(const MonkeyOptions& options)
        : options_(options), game_(options.seed, nullptr, options.watcher), random_(options.seed) {
        report_.seed = options.seed;
    }

    MonkeyReport Run() {
        World& world = game_.GetWorld();
        const std::int64_t firstStep = world.GetTime().GetStepCount();
        // Takes the starting flags before the first action, so that Observe has something to
        // compare with after the first frame.
        Observe();
        for (std::int64_t step = 0; step < options_.steps; ++step) {
            step_ = step;
            const bool quit = game_.HasQuit();
            // On a quit the chance is not drawn, as the restart is due anyway. Over 100000 steps
            // the chance alone ends the process about four times.
            if (quit || Chance(kEndChance)) {
                game_.Restart();
                ++report_.restarts;
                // The restarted game's ad calls are read from the front, and ads still waiting for
                // an answer belonged to the process that ended, so both are forgotten.
                callsSeen_ = 0;
                pendingRewarded_ = pendingInterstitial_ = false;
                pendingVideo_.clear();
                Remember(quit ? "restart after quit" : "restart after the process ended");
                // Replaces the flags remembered from before the restart. Without this, a battle
                // cut off by it could hide the beginning of the next one.
                Observe();
            }
            Act();
            game_.Frame();
            // Counted before Check, so the step that broke a rule is included: a stop at step 41
            // reports 42 steps.
            ++report_.steps;
            // Comes before Tally, so a step that ends the walk is missing from the screen and
            // message tables.
            if (!Check()) break;
            Observe();
            Tally();
            if (step % kDrainEverySteps == 0) {
                game_.Drain();
                // callsSeen_ is an index into the ad call list and starts over with the drain. An
                // index left larger than the list would pass over new shows.
                callsSeen_ = 0;
            }
        }
        report_.fixedSteps = game_.GetWorld().GetTime().GetStepCount() - firstStep;
        return report_;
    }

private:
    CanvasUI& Ui() { return game_.GetCanvasUI(); }

    // Both ends are included. The standard fixes the numbers of mt19937 but not how distributions
    // use them, so a seed repeats a walk with the same standard library, not necessarily with
    // another.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        // Uniform includes its upper end, hence N - 1. A value listed twice is twice as likely.
        return items[static_cast<std::size_t>(Uniform(0, static_cast<int>(N) - 1))];
    }

    void Remember(std::string what) {
        // Called before the action is carried out, so an action that breaks a rule is already the
        // last line of its violation.
        recent_.push_back("step " + std::to_string(step_) + ": " + std::move(what));
        if (recent_.size() > kActionsRemembered) recent_.pop_front();
    }
    void Count(Action action) { ++report_.actions[kActionNames[static_cast<int>(action)]]; }

    bool InBattle() { return Ui().warType != EWarType::Pause; }
    // stepsInBattle_ grows in Tally and goes back to zero in Observe. With a patience of 300 the
    // monkey is patient for the battle's first 300 tallied steps, while the count is 0 to 299.
    bool IsPatient() { return InBattle() && stepsInBattle_ < patience_; }

    void Act() {
        // Runs before the choice of an action and apart from it, so even an idle monkey answers
        // the ads it was shown.
        AnswerShownAds();
        // Every way out of a battle but a loss or a win passes through the exit box.
        if (IsPatient() && Ui().GetShownMessage() == EMessageType::DOYOUEXIT) {
            // Leaves the box open for about five steps on average, so that frames also run with it
            // shown.
            if (!Chance(0.2)) return;
            // The click is tried in half of the answers. The back key serves the other half and
            // also the case where the button can't be clicked.
            if (Chance(0.5) && game_.Click("btNoMessage")) {
                ++report_.buttons["btNoMessage"];
                Remember("click btNoMessage");
                Count(Action::ClickButton);
            } else {
                Remember("key back");
                game_.PressKey(Key::Back);
                Count(Action::BackKey);
            }
            return;
        }
        const double* weights = InBattle() ? kBattleWeights : kMenuWeights;
        // Takes one weight per action from a bare pointer, so both tables need exactly as many
        // entries as Action has values before Count.
        std::discrete_distribution<int> choose(weights, weights + static_cast<int>(Action::Count));
        const auto action = static_cast<Action>(choose(random_));
        // Once the battle is won or lost, the top-up and the idle style's restraint end, so the
        // monkey can click its way out of the result.
        const bool battleDecided = Ui().isWin || Ui().isLost;
        // The chance is drawn last, after the cheaper conditions hold, so a rich battle that falls
        // below the limit waits about a hundred steps for its mushrooms.
        if (options_.console && IsPatient() && style_ == Style::Rich && !battleDecided &&
            Ui().countMushroom < kRichTopUpBelow && Chance(0.01)) {
            GiveMushrooms(kRichMushrooms);
            Count(Action::Console);
            return;
        }
        // An idle monkey lets scripted ad events through and drops the rest. The dropped choice is
        // not tallied, not even as a wait.
        if (IsPatient() && style_ == Style::Idle && !battleDecided && action != Action::AdEvent) return;
        switch (action) {
            case Action::Wait: break;
            case Action::ClickButton: ClickSomeButton(); break;
            case Action::TapCell: TapSomeCell(); break;
            case Action::TapMushroom: TapSomeMushroom(); break;
            case Action::TapPoint: {
                const Vector2 point = RandomPoint();
                Remember("tap " + Describe(point));
                game_.Tap(point);
                break;
            }
            case Action::Drag: {
                const Vector2 from = RandomPoint();
                const Vector2 to = RandomPoint();
                Remember("drag " + Describe(from) + " -> " + Describe(to));
                game_.Drag(from, to);
                break;
            }
            case Action::AdEvent: RandomAdEvent(); break;
            case Action::BackKey:
                // Returns instead of breaking, so a back key held back is neither remembered nor
                // tallied.
                if (IsPatient() && !Ui().IsMessageShown()) return;
                Remember("key back");
                game_.PressKey(Key::Back);
                break;
            case Action::OtherKey: {
                const Key key = Pick(kOtherKeys);
                Remember("key #" + std::to_string(static_cast<int>(key)));
                game_.PressKey(key);
                break;
            }
            case Action::Console:
                if (options_.console) UseConsole();
                break;
            case Action::Count: return;
        }
        // Tallies the kind that was chosen, even if it found no target, such as a mushroom tap on
        // a field without mushrooms.
        Count(action);
    }

    Vector2 RandomPoint() {
        // The braces fix the order of the two draws, x before y. Arguments in parentheses could be
        // drawn in either order, and the same seed could then give other points.
        return {std::uniform_real_distribution<float>(0.0f, World::kScreenWidth)(random_),
                std::uniform_real_distribution<float>(0.0f, World::kScreenHeight)(random_)};
    }
    static std::string Describe(Vector2 point) {
        std::ostringstream text;
        text << std::fixed << std::setprecision(1) << point.x << " " << point.y;
        return text.str();
    }

    // Draws one of the buttons that can be clicked now, weighted by how rarely it was clicked, and
    // adds the click to the tally that the next weights are taken from.
    void ClickSomeButton() {
        std::vector<SceneObject*> buttons = game_.ClickableButtons();
        if (buttons.empty()) return;
        // Buttons clicked less often so far are more likely, so that the menus' deeper
        // roads (the level map, the campaign) get as far as the first screen's.
        std::vector<double> weights;
        // The open mode is one click from the first screen, a campaign level three: the
        // open mode's button waits while it has had more steps.
        const double openShare = static_cast<double>(1 + campaignSteps_) / static_cast<double>(1 + openSteps_);
        for (const SceneObject* button : buttons) {
            // A button never clicked weighs 1, one clicked 3 times 0.5, one clicked 99 times 0.1.
            // Looking up the name also creates its entry, so the report lists offered buttons that
            // were never clicked, with 0.
            double weight = 1.0 / std::sqrt(1.0 + static_cast<double>(report_.buttons[button->GetName()]));
            // Capped at 1, so the button is held back when the open mode is ahead but not favoured
            // when it is behind.
            if (button->GetName() == "btBattle") weight *= std::min(1.0, openShare);
            weights.push_back(weight);
        }
        std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
        SceneObject& button = *buttons[choose(random_)];
        ++report_.buttons[button.GetName()];
        Remember("click " + button.GetName());
        game_.Click(button);
    }

    void TapSomeCell() {
        // Rows run from 1 and columns from 0, which gives 45 cells. A cell without a point is
        // skipped and not remembered.
        const int row = Uniform(1, 5);
        const int column = Uniform(0, 8);
        const std::optional<Vector2> point = game_.CellPoint(row, column);
        if (!point) return;
        Remember("tapcell " + std::to_string(row) + " " + std::to_string(column));
        game_.Tap(*point);
    }

    void TapSomeMushroom() {
        const std::vector<SceneObject*> mushrooms = game_.ShownMushrooms();
        if (mushrooms.empty()) return;
        // The empty list has been ruled out above, since Uniform needs an upper end that is not
        // below the lower one.
        const auto point = game_.WorldPoint(*mushrooms[static_cast<std::size_t>(Uniform(0, static_cast<int>(mushrooms.size()) - 1))]);
        if (!point) return;
        Remember("tapmushroom");
        game_.Tap(*point);
    }

    // The ad-free services (the settings can turn ads off) take no scripted events.
    [[nodiscard]] bool IsAdFree() { return game_.GetHarness().IsAdFree(); }

    void RandomAdEvent() {
        if (IsAdFree()) return;
        ScriptedAds& ads = game_.GetAds();
        // One number picks both the name for the log and the case in the switch, so kNames and the
        // cases must keep the same order.
        const int kind = Uniform(0, 10);
        // Drawn for each kind, though the placement matters for kinds 9 and 10 and the outcome for
        // 10 alone. Drawing them on demand would change the walks of existing seeds.
        const std::string placement = Pick(kPlacements);
        const auto outcome = static_cast<VideoAdOutcome>(Uniform(0, 2));
        static constexpr const char* kNames[] = {"banner loaded",   "banner failed",    "interstitial loaded",
                                                 "interstitial failed", "interstitial closed", "rewarded loaded",
                                                 "rewarded failed", "rewarded reward",  "rewarded closed",
                                                 "video ready",     "video finish"};
        Remember(std::string("ad ") + kNames[kind] + (kind >= 9 ? " " + placement : std::string()));
        // The lambda refers to local variables, so EventFrame has to run it before it returns.
        game_.EventFrame([&] {
            switch (kind) {
                case 0: ads.LoadBanner(); break;
                case 1: ads.FailBanner("no fill"); break;
                case 2: ads.LoadInterstitial(); break;
                case 3: ads.FailInterstitial("no fill"); break;
                case 4: ads.CloseInterstitial(); break;
                case 5: ads.LoadRewarded(); break;
                case 6: ads.FailRewarded("no fill"); break;
                case 7: ads.RewardRewarded(); break;
                case 8: ads.CloseRewarded(); break;
                case 9: ads.MakeReady(placement); break;
                default: ads.FinishVideo(placement, outcome); break;
            }
        });
    }

    // A video or an interstitial that the game showed is answered some steps later,
    // so rewards and closes follow shows as they do for a player.
    void AnswerShownAds() {
        if (IsAdFree()) return;
        const std::vector<std::string>& calls = game_.GetAds().GetCalls();
        // Goes on from the first call not yet looked at, so one show sets its flag once, though
        // the list keeps the call until it is drained.
        for (; callsSeen_ < calls.size(); ++callsSeen_) {
            const std::string& call = calls[callsSeen_];
            if (call == "rewarded.show") pendingRewarded_ = true;
            if (call == "interstitial.show") pendingInterstitial_ = true;
            // Searching from position 0 is a test for the prefix; what follows it is the
            // placement, so "video.show:banner" gives "banner". A second show before the answer
            // replaces the first.
            if (call.rfind("video.show:", 0) == 0) pendingVideo_ = call.substr(std::string("video.show:").size());
        }
        ScriptedAds& ads = game_.GetAds();
        // One chance in a hundred per step, so the answer comes after about a hundred steps on
        // average, two seconds of play.
        if (pendingRewarded_ && Chance(0.01)) {
            pendingRewarded_ = false;
            // Seven in ten are watched to the end: the reward comes first and the close after it
            // in the same event. The others are closed without a reward.
            const bool watched = Chance(0.7);
            Remember(watched ? "ad rewarded reward + closed" : "ad rewarded closed");
            game_.EventFrame([&] {
                if (watched) ads.RewardRewarded();
                ads.CloseRewarded();
            });
            Count(Action::AdEvent);
        }
        if (!pendingVideo_.empty() && Chance(0.01)) {
            // Takes the placement and clears the wait in one go, so a video is answered once.
            const std::string placement = std::exchange(pendingVideo_, {});
            const auto outcome = static_cast<VideoAdOutcome>(Uniform(0, 2));
            Remember("ad video finish " + placement + " #" + std::to_string(static_cast<int>(outcome)));
            game_.EventFrame([&] { ads.FinishVideo(placement, outcome); });
            Count(Action::AdEvent);
        }
        if (pendingInterstitial_ && Chance(0.01)) {
            pendingInterstitial_ = false;
            Remember("ad interstitial closed");
            game_.EventFrame([&] { ads.CloseInterstitial(); });
            Count(Action::AdEvent);
        }
    }

    void UseConsole() {
        CanvasUI& ui = Ui();
        // One of three: set the mushroom count, set the level, or start a battle. The last does
        // nothing while a battle runs.
        const int what = Uniform(0, 2);
        if (what == 0) {
            GiveMushrooms(Uniform(0, kMaxConsoleMushrooms));
        } else if (what == 1) {
            const int level = Uniform(0, kConsoleLevels - 1);
            Remember("set activeLevel " + std::to_string(level));
            // activeLevel belongs to the class, not to the screen object, so this sets it in a
            // battle as well as in the menus.
            game_.EventFrame([&] { CanvasUI::activeLevel = level; });
        } else if (!InBattle()) {
            const EWarType mode = Chance(0.5) ? EWarType::Battle : EWarType::Campaing;
            Remember("start " + std::string(ToString(mode)));
            game_.EventFrame([&] { ui.StartBattle(mode); });
        }
    }

    void GiveMushrooms(int mushrooms) {
        CanvasUI& ui = Ui();
        Remember("set countMushroom " + std::to_string(mushrooms));
        game_.EventFrame([&] {
            // The count is written directly, and CheckInvariants wants lblMushroomCount to show
            // it, so AddMushroom follows in the same event with nothing to add.
            ui.countMushroom = mushrooms;
            ui.AddMushroom(0);
        });
    }

    // Notes what changed since the last step: battles begun, won and lost.
    void Observe() {
        const CanvasUI& ui = Ui();
        // A battle begins when warType leaves Pause. The style and patience drawn here then hold
        // until the next such change.
        if (ui.warType != EWarType::Pause && lastWarType_ == EWarType::Pause) {
            stepsInBattle_ = 0;
            const StyleRule& rule = ui.warType == EWarType::Battle ? Pick(kOpenStyles) : Pick(kCampaignStyles);
            style_ = rule.style;
            patience_ = Uniform(rule.minPatienceSteps, rule.maxPatienceSteps);
            ++report_.battles[std::string(ToString(ui.warType)) + ", " + rule.name];
            // Without the console a rich battle gets no mushrooms and is played like a random one,
            // but with the longer patience of its rule.
            if (style_ == Style::Rich && options_.console) GiveMushrooms(kRichMushrooms);
        }
        // Counts the change from false to true, as the flag can stay set for many frames.
        if (ui.isWin && !lastWin_) ++report_.wins;
        if (ui.isLost && !lastLost_) ++report_.losses;
        lastWarType_ = ui.warType;
        lastWin_ = ui.isWin;
        lastLost_ = ui.isLost;
    }

    void Tally() {
        const CanvasUI& ui = Ui();
        ++report_.screens[ScreenOf(ui)];
        // Counts steps with the box open, not openings: one box shown for 80 steps adds 80.
        if (const std::optional<EMessageType> shown = ui.GetShownMessage()) ++report_.messages[std::string(ToString(*shown))];
        if (InBattle()) {
            ++stepsInBattle_;
            // The choice yields the counter itself, so the increment lands in the member.
            // ClickSomeButton compares the two to balance the modes.
            ++(ui.warType == EWarType::Battle ? openSteps_ : campaignSteps_);
        }
        report_.peakLiveObjects =
            std::max(report_.peakLiveObjects, static_cast<std::int64_t>(game_.GetWorld().CountLiveObjects()));
    }

    // Returns whether the walk may go on. Each broken rule becomes an entry with the step, the
    // seed, the screen and the recent actions, enough to repeat the run and see what led there.
    bool Check() {
        if (game_.HasQuit()) return true;  // the scene stays as it was when it quit
        const std::vector<std::string> broken = CheckInvariants(Ui());
        for (const std::string& rule : broken) {
            std::string entry = "step " + std::to_string(step_) + " (seed " + std::to_string(options_.seed) +
                                ", screen " + ScreenOf(Ui()) + "): " + rule + "\n  after:";
            for (const std::string& action : recent_) entry += "\n    " + action;
            report_.violations.push_back(std::move(entry));
        }
        // With a limit of 0 the first entry already stops the walk. With 3 and two rules broken
        // per step, 2 entries let it go on and 4 stop it, so the list can end above the limit.
        return broken.empty() || static_cast<int>(report_.violations.size()) < options_.maxViolations;
    }

    MonkeyOptions options_;
    LongRunGame game_;
    std::mt19937 random_;
    MonkeyReport report_;
    std::deque<std::string> recent_;
    std::int64_t step_ = 0;
    EWarType lastWarType_ = EWarType::Pause;
    bool lastWin_ = false;
    bool lastLost_ = false;
    std::int64_t stepsInBattle_ = 0;
    std::int64_t patience_ = 0;
    // A starting value without effect: IsPatient is false outside battles, and Observe sets the
    // style when one begins.
    Style style_ = Style::Random;
    std::int64_t openSteps_ = 0;
    std::int64_t campaignSteps_ = 0;
    std::size_t callsSeen_ = 0;
    bool pendingRewarded_ = false;
    bool pendingInterstitial_ = false;
    // Empty while no video waits for its answer.
    std::string pendingVideo_;
};

void PrintTable(std::ostream& out, const char* title, const std::map<std::string, std::int64_t>& counts) {
    out << title << ":\n";
    // The map gives the names in alphabetical order. A width applies to the next item alone, but
    // left and right stay in force, so right is set again before the number.
    for (const auto& [name, count] : counts) out << "  " << std::left << std::setw(24) << name << std::right << std::setw(9) << count << "\n";
}

}  // namespace

// The game lives inside the temporary Monkey and is torn down when this line ends; the report is
// returned by value and outlives it.
MonkeyReport RunMonkey(const MonkeyOptions& options) { return Monkey(options).Run(); }

void PrintReport(const MonkeyReport& report, std::ostream& out) {
    out << "monkey: seed " << report.seed << ", " << report.steps << " steps (" << report.fixedSteps
        << " fixed steps ran), " << report.restarts << " restarts (after a quit or the process's end), " << report.wins << " wins, "
        << report.losses << " losses, peak " << report.peakLiveObjects << " live objects\n";
    PrintTable(out, "steps per screen", report.screens);
    PrintTable(out, "steps per message kind", report.messages);
    PrintTable(out, "battles per mode", report.battles);
    PrintTable(out, "actions", report.actions);
    PrintTable(out, "clicks per button", report.buttons);
    if (report.Passed()) {
        out << "every rule held after every step\n";
        return;
    }
    out << report.violations.size() << " broken rule(s):\n";
    for (const std::string& violation : report.violations) out << violation << "\n";
}

}  // namespace sg::reliability
