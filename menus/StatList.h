#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class StatCell;
class Stats;

// The stat block of the stored character and weapon, one StatCell per stat. Health, move speed,
// damage and attack speed always count; the chances and regeneration count only when above 0
// (their cells then show "0%" / "0 hps" in the inactive colour).
class StatList : public Component {
public:
    Ref<StatCell> healthCell;
    Ref<StatCell> speedCell;
    Ref<StatCell> damageCell;
    Ref<StatCell> attackSpeedCell;
    Ref<StatCell> critCell;
    Ref<StatCell> vampirismCell;
    Ref<StatCell> bleedCell;
    Ref<StatCell> evasionCell;
    Ref<StatCell> regenCell;

    // Reads the stored selection ("character", "weapon") and fills the cells.
    void UpdateStats();
    // Fills the cells from a stat block.
    void Show(const Stats& stats);
};

}  // namespace ab
