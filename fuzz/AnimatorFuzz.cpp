// Animator controllers: any controller text is loaded or refused with a ContentError (bases are
// looked up beside the weapons' controllers of the game's content, so chains through
// combatant_base.json are explored too), and a controller that loads plays through frames of
// parameter changes taken from the input without harm.
#include <filesystem>

#include "FuzzSupport.h"
#include "platform/animation/AnimatorControllerLoader.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/core/JsonNode.h"

AB_FUZZ_QUIET_LOG

namespace {

using ab::AnimatorParameterType;

class CountingSink final : public ab::AnimatorStateMachine::EventSink {
public:
    bool Deliver(const ab::AnimationEvent&) override { return ++events < kMaxEvents; }
    static constexpr int kMaxEvents = 100000;
    int events = 0;
};

constexpr int kFrames = 64;
constexpr double kFrameSeconds = 1.0 / 60.0;

// Plays the controller, one parameter change a frame from `script`.
void Play(const std::shared_ptr<const ab::AnimatorController>& controller,
          std::string_view script) {
    ab::AnimatorStateMachine machine;
    machine.SetController(controller);
    CountingSink sink;
    const auto& parameters = controller->parameters();
    for (int frame = 0; frame < kFrames; ++frame) {
        if (!parameters.empty() && !script.empty()) {
            const auto byte = static_cast<unsigned char>(script[frame % script.size()]);
            const int p = byte % static_cast<int>(parameters.size());
            switch (parameters[static_cast<size_t>(p)].type) {
                case AnimatorParameterType::Trigger:
                case AnimatorParameterType::Bool:
                    machine.SetFlag(p, (byte & 0x80) != 0);
                    break;
                case AnimatorParameterType::Int:
                    machine.SetInt(p, byte - 128);
                    break;
                case AnimatorParameterType::Float:
                    machine.SetFloat(p, (byte - 128) / 16.f);
                    break;
            }
        }
        machine.Advance(frame % 7 == 6 ? 0.0 : kFrameSeconds * (1 + frame % 5), &sink);
        const int state = machine.currentState();
        ab::fuzz::Check(state >= 0 && state < static_cast<int>(controller->states().size()),
                        "the machine is always in one of its states");
        const float blend = machine.blendWeight();
        ab::fuzz::Check(blend >= 0.f && blend <= 1.f, "a cross-fade weight between 0 and 1");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::path(AB_DATA_DIR) / "animation" / "weapons" / "fuzz.json";
    const std::string_view text = ab::fuzz::Text(data, size);
    std::shared_ptr<const ab::AnimatorController> controller;
    try {
        controller = ab::AnimatorControllerLoader::Parse(text, file);
    } catch (const ab::ContentError&) {
        return 0;
    }
    Play(controller, text);
    return 0;
}
