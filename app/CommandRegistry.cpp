/*
 * Keeps the registered commands in one process-wide list and hands out copies of it, sorted by
 * name.
 */
#include "app/CommandRegistry.h"

#include <algorithm>

namespace ab {
namespace {
// Built on first call, so registrars running during the static initialisation of other source
// files find a constructed list.
std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}
}  // namespace

void CommandRegistry::Add(Command command) {
    Commands().push_back(std::move(command));
}

std::vector<Command> CommandRegistry::All() {
    std::vector<Command> all = Commands();
    std::sort(all.begin(), all.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    return all;
}

}  // namespace ab
