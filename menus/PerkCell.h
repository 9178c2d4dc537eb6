#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "profile/Perk.h"

namespace ab {

class Text;

// One value of the selection screens' perk panel; `perk` (scene data) says which stat it shows.
// The writers put the value into `valueField` in their own format:
//   SetValue "{0}", SetMoveSpeed "{0:F1}", SetAttackSpeed "{0:F2}", SetRegenValue the localized
//   "n_hps", SetPercentageValue "{0}%" with the fraction x 100 rounded (halves to even).
class PerkCell : public Component {
public:
    Perk::Modificator perk = Perk::Modificator::Health;
    Ref<Text> valueField;

    Perk::Modificator Modificator() const { return perk; }
    // The first perk of `kind` in `perks`, or nullptr.
    static const Perk* FirstOf(const std::vector<Perk>& perks, Perk::Modificator kind);

    void SetValue(int value);
    void SetMoveSpeed(float value);
    void SetAttackSpeed(float value);
    void SetRegenValue(int value);
    void SetPercentageValue(float fraction);

    const std::string& value() const;

private:
    void Write(std::string text);
};

}  // namespace ab
