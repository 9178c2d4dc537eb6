/*
 * Reads the combatant tuning from JSON and checks it strictly. Load opens the file and passes the
 * document to Parse, which takes it section by section: ExpectMembers first rejects unknown keys,
 * then each value is read with its allowed range. The file name travels along so that an error can
 * say where it arose. The tuning is returned only after the last check, so a caller never receives
 * a partly read one.
 */
#include "combat/CombatantTuning.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/core/JsonNode.h"
#include "profile/CharactersData.h"

namespace ab {
namespace {

// An object whose members are exactly `names` (plus "//" comments), so a misspelt key is
// reported instead of silently taking a default.
void ExpectMembers(const JsonNode& node, std::initializer_list<std::string_view> names) {
    // Checked first, because the loop below needs an object's keys. A member that is absent passes
    // this function and is met only where its value is read.
    if (!node.IsObject()) node.Fail("an object");
    for (const std::string& key : node.Keys()) {
        if (key == "//") continue;
        // The failure is raised on the offending member, not on its parent, so the message points
        // at the misspelt key itself.
        if (std::find(names.begin(), names.end(), key) == names.end())
            node[key].Fail("no member named \"" + key + "\" (misspelt?)");
    }
}

// The same bounds apply to each of the three components; an array of two or four numbers is
// refused, not padded or cut.
Vec3 ReadVec3(const JsonNode& node, float lo, float hi) {
    if (!node.IsArray() || node.Size() != 3) node.Fail("an array of 3 numbers");
    return Vec3{node.At(0).Float(lo, hi), node.At(1).Float(lo, hi), node.At(2).Float(lo, hi)};
}

}  // namespace

CombatantTuning CombatantTuning::Load(const std::filesystem::path& file) {
    return Parse(JsonNode::LoadFile(file), file.string());
}

CombatantTuning CombatantTuning::Parse(const nlohmann::json& doc, const std::string& fileName) {
    const JsonNode root = JsonNode::Root(doc, fileName);
    ExpectMembers(root,
                  {"body", "agent", "rightHand", "effectSeconds", "rune", "tutorialCharacter"});
    // Starts with the struct's defaults, but each field is overwritten below, so none of them
    // survives a successful parse.
    CombatantTuning t;

    const JsonNode body = root["body"];
    ExpectMembers(body, {"radius", "height", "mass", "drag"});
    t.body.radius = body["radius"].Float(0.1f, 2.f);
    t.body.height = body["height"].Float(0.5f, 5.f);
    t.body.mass = body["mass"].Float(0.1f, 500.f);
    t.body.drag = body["drag"].Float(0.f, 100.f);

    const JsonNode agent = root["agent"];
    ExpectMembers(agent, {"radius", "height", "acceleration", "angularSpeed"});
    t.agent.radius = agent["radius"].Float(0.1f, 2.f);
    t.agent.height = agent["height"].Float(0.5f, 5.f);
    t.agent.acceleration = agent["acceleration"].Float(1.f, 500.f);
    t.agent.angularSpeed = agent["angularSpeed"].Float(1.f, 5000.f);

    t.rightHand = ReadVec3(root["rightHand"], -3.f, 3.f);

    const JsonNode fx = root["effectSeconds"];
    ExpectMembers(fx, {"blood", "levelUp", "stunned", "yellowUp", "greenUp", "redUp", "damageRune",
                       "hasteRune"});
    // One range serves all eight lifetimes. The lower bound of 0.05 rules out zero, so an effect
    // cannot be given an empty life.
    auto seconds = [&fx](std::string_view key) { return fx[key].Float(0.05f, 60.f); };
    t.effectSeconds.blood = seconds("blood");
    t.effectSeconds.levelUp = seconds("levelUp");
    t.effectSeconds.stunned = seconds("stunned");
    t.effectSeconds.yellowUp = seconds("yellowUp");
    t.effectSeconds.greenUp = seconds("greenUp");
    t.effectSeconds.redUp = seconds("redUp");
    t.effectSeconds.damageRune = seconds("damageRune");
    t.effectSeconds.hasteRune = seconds("hasteRune");

    const JsonNode rune = root["rune"];
    ExpectMembers(rune, {"triggerRadius", "height"});
    t.rune.triggerRadius = rune["triggerRadius"].Float(0.1f, 5.f);
    t.rune.height = rune["height"].Float(0.f, 3.f);

    const JsonNode tutorial = root["tutorialCharacter"];
    t.tutorialCharacter = tutorial.NonEmptyString();
    // The tutorial combatant carries this one model only, so a wrong name has to stop the loading
    // here; BuildCombatant would merely warn and skip a name it has no model for. The comparison
    // is exact, including upper and lower case.
    const auto& table = CharactersData::InitialData().data;
    if (std::none_of(table.begin(), table.end(),
                     [&t](const CharacterData& c) { return c.name == t.tutorialCharacter; }))
        tutorial.Fail("the name of a catalogue character");
    return t;
}

}  // namespace ab
