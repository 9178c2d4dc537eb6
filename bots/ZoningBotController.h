#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace ab {

class Template;

// The void-border sensor of a league bot: a child object of the bot with a small trigger
// sphere. While the sphere touches a collider tagged "VoidBorder" (entering or staying), it
// tells the bot's BotController on the parent object (NearVoidZone), whose next decision then
// heads back towards the arena's centre. The sensor sits on the "Sensor" layer, so melee hits,
// abilities and focus areas never see it.
class ZoningBotController : public Component {
public:
    static constexpr const char* kVoidBorderTag = "VoidBorder";
    static constexpr const char* kObjectName = "ZoningBotController";
    static constexpr float kRadius = 0.6f;  // world units
    static constexpr float kHeight = 0.6f;  // the sphere's centre above the bot's feet

    // The sensor template the match controller instantiates under every league bot.
    static std::shared_ptr<const Template> CreateTemplate();

    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override { Touch(other); }

private:
    void Touch(Collider& other);
};

}  // namespace ab
