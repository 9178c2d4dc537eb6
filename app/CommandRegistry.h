#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace ab {

class AppContext;

// The sub-commands of arena-brawl ("sim", "stats", "profile" …). Each command's source file
// registers itself with a static CommandRegistrar, so adding a command touches no other file:
//
//     static CommandRegistrar reg{{"stats", "Print the stat block of a character and weapon",
//         [](CLI::App& cmd, AppContext& ctx) {
//             cmd.add_option(...);
//             cmd.callback([&ctx] { ... ctx.exitCode = ...; });
//         }}};
//
// Errors inside a callback are thrown as AppError and reported by main.
struct Command {
    std::string name;
    std::string description;
    std::function<void(CLI::App& command, AppContext& ctx)> define;
};

class CommandRegistry {
public:
    static void Add(Command command);
    // Sorted by name.
    static std::vector<Command> All();
};

struct CommandRegistrar {
    explicit CommandRegistrar(Command command) { CommandRegistry::Add(std::move(command)); }
};

}  // namespace ab
