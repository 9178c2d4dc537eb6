#pragma once

#include "platform/outside/SocialSdk.h"
#include "platform/scene/PersistentService.h"

namespace ab {

// Initialises the social network SDK when it starts (default settings, no callbacks), once
// per run. Kept across scene loads; a later copy destroys itself. Set `sdk` before it wakes.
class SocialIntegration : public PersistentService<SocialIntegration> {
public:
    SocialSdk* sdk = nullptr;  // non-owning

    void Start() override;
};

}  // namespace ab
