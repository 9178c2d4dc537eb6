#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace ab {

class PlayerInfo;
class SummaryRow;

// The kill feed: one row per kill with a killer, the newest on top. Rows are children of this
// object (which needs a RectTransform); after movement every frame they are stacked downwards
// from its top edge in child order, `rowSpacing` canvas units apart.
class Summary : public Component {
public:
    std::shared_ptr<const Template> rowTemplate;  // a SummaryRow object with a RectTransform
    float rowSpacing = 52.f;                      // canvas units from one row's top to the next

    // Makes a row for the kill, first among the rows. Returns it (none without a template).
    SummaryRow* AddRow(const PlayerInfo& who, const PlayerInfo& whom);

    void LateUpdate() override;
};

}  // namespace ab
