// One game on the virtual clock that is driven only the way a player drives it: taps
// at screen points and clicks on shown buttons, through the normal pointer path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace sg {

class CanvasUI;
class FileSystem;
class GameSession;
class World;

class SimGame {
public:
    // The data folder must exist; what it holds is the progress the game starts with.
    SimGame(std::string dataFolder, std::uint32_t seed, FileSystem& files);
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;
    ~SimGame();

    // Builds the scene and runs its start-up pass at wall time 0.
    void Begin();
    // One frame of one fixed step's length.
    void Step();
    // Pointer down and up at a screen point, in a frame of no length.
    void Tap(Vector2 point);
    // Taps the centre of the shown button whose scene object has this name; false when
    // there is none, or another element covers that point.
    bool Click(std::string_view buttonName);

    [[nodiscard]] World& GetWorld();
    [[nodiscard]] const CanvasUI& GetCanvasUI() const;
    [[nodiscard]] double GetGameSeconds() const;

private:
    struct Backends;
    std::unique_ptr<Backends> backends_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace sg
