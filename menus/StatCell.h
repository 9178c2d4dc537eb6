#pragma once

#include <string>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Text;

// One row of the stat list: a label and a value, both in the active colour when the stat
// counts for the selected gear and in the inactive colour when it does not.
class StatCell : public Component {
public:
    Ref<Text> text;        // the label
    Ref<Text> valueField;  // the value
    Color activeColor{1.f, 1.f, 1.f, 1.f};
    Color inactiveColor{1.f, 1.f, 1.f, 0.4f};

    void SetData(const std::string& value, bool active);
    bool active() const { return active_; }

private:
    bool active_ = true;
};

}  // namespace ab
