#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"

namespace ab {

// A scene-object service that survives scene loads: the first copy becomes `Instance()` and is
// kept; a copy created by a later scene load destroys itself in its Awake. Derived classes do
// their own set-up in ServiceAwake, which only the surviving copy runs.
template <typename T>
class PersistentService : public Component {
public:
    static T* Instance() { return instance_.get(); }
    bool isDuplicate() const { return duplicate_; }

    void Awake() final {
        if (Instance() && Instance() != this) {
            duplicate_ = true;
            engine().Destroy(&gameObject());
            return;
        }
        instance_ = Ref<T>(static_cast<T*>(this));
        engine().DontDestroyOnLoad(&gameObject());
        ServiceAwake();
    }

protected:
    virtual void ServiceAwake() {}

private:
    static inline Ref<T> instance_;
    bool duplicate_ = false;
};

}  // namespace ab
