#include "profile/RankRewardCell.h"

namespace ab {

RankRewardCell::Look RankRewardCell::ChooseLook(Quality quality) const {
    switch (quality) {
        case Quality::Legend:
            return {legend, "legendary"};
        case Quality::Epic:
            return {epic, "epic"};
        case Quality::Rare:
            return {rare, "rare"};
        default:
            return {common, "common"};
    }
}

}  // namespace ab
