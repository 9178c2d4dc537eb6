#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace ab {

// Reads animator controllers from JSON content files (data/animation/README.md has a walk-through
// and an example). A malformed file throws ContentError naming the file, the JSON place and what
// was expected; nothing is half-loaded.
//
// Schema (every object may also hold a "//" member, a comment that is ignored; any other unknown
// member is an error, so a misspelt key never passes silently):
//
//   {
//     "base": "combatant_base.json",   optional: a controller file (path relative to this one)
//                                      whose parameters, states and transitions come first;
//                                      bases may have bases, a loop is an error; every base
//                                      must lie inside the content root (see Load)
//     "initial": "Idle",               the state an animator starts in and returns to on reset;
//                                      required unless a base names one (this file's wins)
//     "parameters": {                  name -> type, or {"type": …, "default": …}
//       "Attack": "trigger",           triggers start unset
//       "IsRun": "bool",               default false
//       "Talk": {"type": "int", "default": 0},
//       "MoveSpeed": {"type": "float", "default": 1}
//     },                               a name the base already has: same type required, the
//                                      default given here wins
//     "states": [
//       { "name": "Swing1",            unique in this file; a base state of the same name is
//                                      replaced by this one (same place in the list)
//         "length": 0.6,               clip length in seconds, 0.01..600
//         "loop": false,               optional, default false
//         "speed": 1.0,                optional playback speed, 0..100, default 1
//         "speedParameter": "AttackSpeed",  optional float parameter multiplying the speed
//         "events": [ {"time": 0.25, "name": "Hit", "value": 0} ]
//       }                              optional; time in clip seconds 0..length, value default 0
//     ],
//     "transitions": [                 this file's come after the base's; order is priority
//       { "from": "Swing1",            a state, a list of states (one transition each), or "*"
//                                      for any state (tried before every state's own)
//         "to": "Swing2",
//         "when": ["Attack", "!IsStun", "MoveSpeed > 0.1", "Talk == 3"],
//                                      optional conditions, all must hold (a single string is one
//                                      condition): "Name" = trigger set / bool true, "!Name" =
//                                      bool false, "Name OP number" with OP one of > < >= <= == !=
//                                      for int and float parameters
//         "exitTime": 0.75,            optional, normalized (fraction of the clip, past 1 counts
//                                      loops): not taken before the state has played that far
//         "blend": 0.1,                optional cross-fade seconds for renderers, 0..10
//         "reenter": false,            "*" only: may restart the state it is already in
//         "except": ["Death"] }        "*" only: a state or list of states it never leaves
//     ]
//   }
//
// Names of states and transitions in a base are resolved after the whole chain is read, so a
// shared base may lead into states that each weapon file defines ("Idle" -> "Attack1").
class AnimatorControllerLoader {
public:
    // Loads a controller file (and its bases). Every base must lie inside `root` (by default
    // the folder of `path`), so content can never make the game read a file outside its
    // content folder ("../../../../etc/passwd", an absolute path). Throws ContentError.
    static std::shared_ptr<const AnimatorController> Load(const std::filesystem::path& path,
                                                          const std::filesystem::path& root = {});
    // Parses controller text; `fileName` names it in errors and locates its "base" (`root` as
    // for Load, by default the folder of `fileName`). Throws ContentError.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view jsonText,
                                                           const std::filesystem::path& fileName,
                                                           const std::filesystem::path& root = {});

    static constexpr int kMaxBaseDepth = 8;
    static constexpr float kMinClipSeconds = 0.01f;
    static constexpr float kMaxClipSeconds = 600.f;
    static constexpr float kMaxClipSpeed = 100.f;
    static constexpr float kMaxExitTime = 100.f;
    static constexpr float kMaxBlendSeconds = 10.f;
};

}  // namespace ab
