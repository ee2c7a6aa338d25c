// SPDX-License-Identifier: MIT
// What a player sees of a running battle: the field's cells, the units on them, the
// shown mushrooms, the count, the shop strip and the message box, with the screen
// point of everything a finger can tap.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/GameEnums.h"
#include "battle/UnitCatalogue.h"
#include "platform/Math.h"

namespace sg {

class CanvasUI;
class World;

inline constexpr int kFieldRows = 5;
inline constexpr int kRowCells = 9;  // column 0 is nearest the spawn side

struct CellView {
    Vector2 point;                          // where a tap lands on it
    bool shown = false;                     // its row is part of this level
    std::optional<EWarriorType> occupant;   // a living defender placed here
    float occupantZ = 0.0f;                 // where it stands now (a torch girl walks)
    bool burning = false;                   // the barrel on it is lit
};

struct CreatureView {
    CreatureKind kind;
    int row;   // 0-based
    float z;   // along the lane; the lose line lies at the far end
    bool alive;
};

struct ShopButtonView {
    EWarriorType kind;
    Vector2 point;
    bool locked = true;
    bool checked = false;
};

struct BattleView {
    int mushrooms = 0;  // as the count label reads
    std::array<std::array<CellView, kRowCells>, kFieldRows> cells;  // [row][column]
    std::array<float, kRowCells> columnZ{};  // the same for every row
    std::vector<CreatureView> creatures;
    std::vector<Vector2> shownMushrooms;
    std::vector<ShopButtonView> shop;  // in the strip's order
    int waveCount = 0;
    int waveCountMax = 0;
    bool won = false;
    bool lost = false;

    [[nodiscard]] bool IsRowShown(int row) const { return cells[row][0].shown; }
    [[nodiscard]] const ShopButtonView* FindShopButton(EWarriorType kind) const;
};

// Reads the screen of one game. Cells do not move during a battle, so their screen
// points are worked out once.
class BattleViewReader {
public:
    BattleViewReader(const World& world, const CanvasUI& canvasUI);

    [[nodiscard]] BattleView Read() const;

private:
    const World& world_;
    const CanvasUI& ui_;
    std::array<std::array<Vector2, kRowCells>, kFieldRows> cellPoints_{};
    std::array<float, kFieldRows> rowX_{};
    std::array<float, kRowCells> columnZ_{};
};

}  // namespace sg
