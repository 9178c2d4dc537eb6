/*
 * Formats a stat for the perk panel: the setters build a string and Write puts it into the text
 * field, or drops it when there is no field.
 */
#include "menus/PerkCell.h"

#include "platform/core/Mathf.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {

const Perk* PerkCell::FirstOf(const std::vector<Perk>& perks, Perk::Modificator kind) {
    for (const Perk& p : perks)
        if (p.modificator == kind) return &p;
    return nullptr;
}

void PerkCell::Write(std::string text) {
    if (Text* field = valueField.get()) field->text = std::move(text);
}

const std::string& PerkCell::value() const {
    // Returned by reference when there is no field, so it must outlive the call.
    static const std::string none;
    const Text* field = valueField.get();
    return field ? field->text : none;
}

void PerkCell::SetValue(int value) {
    Write(TextFormat::F("{0}", value));
}

void PerkCell::SetMoveSpeed(float value) {
    Write(TextFormat::F("{0:F1}", value));
}

void PerkCell::SetAttackSpeed(float value) {
    Write(TextFormat::F("{0:F2}", value));
}

void PerkCell::SetRegenValue(int value) {
    Write(Localization::Instance().Translate("n_hps", {value}));
}

void PerkCell::SetPercentageValue(float fraction) {
    // For example 0.25 gives "25%", and 0.125 gives 12.5, which rounds to "12%".
    Write(TextFormat::F("{0}%", Mathf::RoundToInt(fraction * 100.f)));
}

}  // namespace ab
