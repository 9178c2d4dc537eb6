#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "profile/ItemSource.h"
#include "profile/Quality.h"

namespace ab {

class Image;
class Text;

// What a selection cell shows of its catalogue record (the fields characters and weapons share).
struct ItemRecord {
    std::string name;
    ItemSource source = ItemSource::Rank;
    Quality quality = Quality::Common;
    std::int32_t rank = 0;
    std::int32_t price = 0;
    bool isOpened = false;
    std::int32_t lvl = 0;

    // The shared fields of a CharacterData or WeaponData (a name only when there is none).
    template <typename Data>
    static ItemRecord From(const Data* d, const std::string& name) {
        ItemRecord r;
        r.name = name;
        if (!d) return r;
        r.source = d->source;
        r.quality = d->quality;
        r.rank = d->rank;
        r.price = d->price;
        r.isOpened = d->isOpened;
        r.lvl = d->lvl;
        return r;
    }
};

// A cell of a selection screen (CharacterCell, WeaponCell): one catalogue record, found by the
// cell object's own name. Filled once, when the cell first wakes (UpdateInfo): the rank lock,
// the badge of how the item is obtained, its unlock rank and price, and its quality colour and
// name. The screens refresh its `closed` overlay when it is selected.
class ItemCell : public Component {
public:
    // ---- scene references ------------------------------------------------------------------
    Ref<GameObject> selection;    // the highlight
    Ref<GameObject> locked;       // rank-lock overlay
    Ref<GameObject> closed;       // not-owned overlay
    Ref<GameObject> coinsValue;   // badge: obtainable for coins
    Ref<GameObject> dailyReward;  // badge: obtainable as a daily reward
    Ref<Text> openPrice;
    Ref<Text> rankValue;
    Ref<Image> qualityFrame;
    Ref<Text> qualityText;
    Color common{0.62f, 0.66f, 0.70f, 1.f};
    Color rare{0.22f, 0.56f, 0.98f, 1.f};
    Color epic{0.66f, 0.30f, 0.94f, 1.f};
    Color legend{1.f, 0.62f, 0.12f, 1.f};

    // True when the user's rank had reached the record's rank when the cell was filled.
    bool IsUnlocked() const { return isUnlocked_; }
    bool filled() const { return filled_; }

    // The record as stored now (looked up by the object's name).
    virtual ItemRecord Record() const = 0;

    void UpdateInfo();
    // `closed` shows only for an unlocked item that is not owned.
    void SetOpen(bool isOpen);
    void SetSelected(bool selected);
    // The colour and localization key of a quality.
    Color QualityColor(Quality quality) const;
    static const char* QualityKey(Quality quality);
    // A record's name as players read it, in their language (ItemNames::Display).
    static std::string DisplayName(std::string_view name);

    void Awake() override { UpdateInfo(); }

private:
    bool isUnlocked_ = false;
    bool filled_ = false;
};

}  // namespace ab
