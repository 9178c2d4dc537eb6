/*
 * Loads animator controllers from JSON and checks both the merged result and the wording of
 * errors, which must name the file, the place in it and what was expected there. Single-file
 * mistakes go through Controller as strings in one table. Rules about base files need real files,
 * so the ControllerFiles fixture writes them to a temporary folder and calls
 * AnimatorControllerLoader::Load. ErrorOf links the two by turning a thrown ContentError into a
 * string to compare.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/core/JsonNode.h"
#include "tests/platform/animation/AnimatorTestSupport.h"

namespace ab::test {
namespace {

// Runs `load` and hands back the message of the ContentError it throws. An exception of another
// type is not caught here and fails the test that called.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const ContentError& e) {
        return e.what();
    }
    // Matches no expected message, so input that loads by mistake fails the comparison and shows
    // why.
    return "no error";
}

// A controller with one state and the given extra members, for the error table.
std::string With(const std::string& parameters, const std::string& states,
                 const std::string& transitions) {
    // `states` lands right after the Idle object, so it must start with a comma when not empty;
    // the other two fill empty brackets and must not. An added state is therefore /states/1 and
    // the first transition /transitions/0, as the expected paths assume.
    return R"({ "initial": "Idle", "parameters": {)" + parameters +
           R"(}, "states": [ { "name": "Idle", "length": 1 })" + states +
           R"( ], "transitions": [ )" + transitions + " ] }";
}

TEST(AnimatorControllerLoader, MalformedControllersNameTheFileThePlaceAndTheExpectation) {
    // `error` holds the start of the message, not necessarily all of it.
    struct Case {
        std::string json;
        std::string error;
    };
    // Syntax errors give a line and column, the others a path into the document with indexes from
    // 0. The first text is 33 characters long, so its error sits at column 34, just past the end.
    // In the 1e999 case the number fills columns 110 to 114 and the error points at its last
    // character: it is too big for a double, so parsing itself fails. 1e300 fits a double and gets
    // through the parser, to be refused later at its own path because a float cannot hold it.
    const Case cases[] = {
        {"{ \"initial\": \"Idle\", \"states\": [ ",
         "test.json: at line 1, column 34: expected valid JSON"},
        {R"({ "states": [ { "name": "Idle", "length": 1 } ] })",
         "test.json: at /: expected a member \"initial\" (here or in a base file)"},
        {R"({ "initial": "Idle" })", "test.json: at /: expected at least one state"},
        {With("", R"(, { "name": "Swing" })", ""),
         "test.json: at /states/1: expected a member \"length\""},
        {With("", R"(, { "name": "Swing", "length": -1 })", ""),
         "test.json: at /states/1/length: expected a number from 0.01 to 600, found the number -1"},
        {With("", R"(, { "name": "Idle", "length": 2 })", ""),
         "test.json: at /states/1/name: expected a state name not used before in this file"},
        {With("", R"(, { "name": "S", "length": 1, "events": [ { "time": 1.5, "name": "Hit" } ] })",
              ""),
         "test.json: at /states/1/events/0/time: expected a number from 0 to 1"},
        {With(R"("On": "bool")", R"(, { "name": "S", "length": 1, "speedParameter": "On" })", ""),
         "test.json: at /states/1/speedParameter: expected the name of a float parameter"},
        {With(R"("Attack": { "type": "trigger", "default": true })", "", ""),
         "test.json: at /parameters/Attack/default: expected no default (a trigger always starts "
         "unset)"},
        {With(R"("Attack": "trig")", "", ""),
         "test.json: at /parameters/Attack: expected one of \"trigger\", \"bool\", \"int\", "
         "\"float\""},
        {With(R"("Is Run": "bool")", "", ""),
         "test.json: at /parameters/Is Run: expected a parameter name without spaces"},
        {With("", "", R"({ "from": "Idle", "to": "Swng2" })"),
         "test.json: at /transitions/0/to: expected the name of a state of test.json, found the "
         "string \"Swng2\""},
        {With("", "", R"({ "from": "Idle", "to": "Idle", "exittime": 1 })"),
         "test.json: at /transitions/0/exittime: unknown member \"exittime\" (expected one of "
         "\"from\", \"to\", \"when\", \"exitTime\""},
        {With("", "", R"({ "from": "Idle", "to": "Idle", "when": "Attack" })"),
         "test.json: at /transitions/0/when: expected a condition on a declared parameter (none)"},
        {With(R"("Attack": "trigger")", "",
              R"({ "from": "Idle", "to": "Idle", "when": ["!Attack"] })"),
         "test.json: at /transitions/0/when/0: expected the trigger \"Attack\" tested as "
         "\"Attack\""},
        {With(R"("IsRun": "bool")", "", R"({ "from": "Idle", "to": "Idle", "when": "IsRun > 1" })"),
         "test.json: at /transitions/0/when: expected the bool \"IsRun\" tested by name alone"},
        {With(R"("Talk": "int")", "", R"({ "from": "Idle", "to": "Idle", "when": "Talk == 1.5" })"),
         "test.json: at /transitions/0/when: expected a whole number to compare the int parameter"},
        {With(R"("Speed": "float")", "", R"({ "from": "Idle", "to": "Idle", "when": "Speed" })"),
         "test.json: at /transitions/0/when: expected a comparison such as \"Speed > 0\""},
        {With(R"("Speed": "float")", "", R"({ "from": "Idle", "to": "Idle", "when": "Speed >" })"),
         "test.json: at /transitions/0/when: expected a condition such as"},
        {With(R"("Speed": "float")", "",
              R"({ "from": "Idle", "to": "Idle", "when": "Speed > fast" })"),
         "test.json: at /transitions/0/when: expected a condition such as"},
        {With("", "", R"({ "from": "*", "to": "Idle" })"),
         "test.json: at /transitions/0: expected a \"when\" condition on a transition from \"*\""},
        {With("", "", R"({ "from": "Idle", "to": "Idle" })"),
         "test.json: at /transitions/0/from: expected a condition or an exit time"},
        {With(R"("Hurt": "trigger")", "",
              R"({ "from": "Idle", "to": "Idle", "when": "Hurt", "reenter": true })"),
         "test.json: at /transitions/0/reenter: expected \"reenter\" only with \"from\": \"*\""},
        {With("", "", R"({ "from": "Idle", "to": "Idle", "exitTime": 1, "blend": 20 })"),
         "test.json: at /transitions/0/blend: expected a number from 0 to 10"},
        // numbers beyond a double or a float, and keys written twice
        {With("", R"(, { "name": "S", "length": 1e999 })", ""),
         "test.json: at line 1, column 114: expected valid JSON"},
        {With("", R"(, { "name": "S", "length": 1e300 })", ""),
         "test.json: at /states/1/length: expected a number within the range of a float"},
        {With(R"("Speed": "float")", "",
              R"({ "from": "Idle", "to": "Idle", "when": "Speed > 1e300" })"),
         "test.json: at /transitions/0/when: expected a number within the range of a float"},
        {With("", R"(, { "name": "S", "length": 1, "length": 2 })", ""),
         "test.json: at /states/1: the key \"length\" is written twice in one object"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf([&] { Controller(c.json); });
        // Comparing only the start lets a case stop before a long tail, such as the rest of the
        // list of allowed members. Both texts are printed because starts_with alone would report
        // just false.
        EXPECT_TRUE(error.starts_with(c.error)) << "got:  " << error << "\nwant: " << c.error;
    }
}

// Gives each test an empty folder of its own for controllers that refer to each other by file
// name, and removes it with its contents afterwards, also when an assertion failed.
class ControllerFiles : public testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ab_animator_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is closed and complete before the path is
        // returned to a loader. Writing a name again replaces the old text. A subfolder in `name`
        // must exist already, as opening a stream does not create it.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

TEST_F(ControllerFiles, AWeaponFileExtendsAndOverridesItsBase) {
    // The base has a transition to Attack1 but no such state. That is accepted as long as the file
    // extending it supplies the state, so transition targets have to be looked up after the merge.
    Write("base.json", R"({
        "initial": "Idle",
        "parameters": { "Attack": "trigger", "MoveSpeed": { "type": "float", "default": 1 } },
        "states": [ { "name": "Idle", "length": 1, "loop": true },
                    { "name": "Run", "length": 0.8, "loop": true } ],
        "transitions": [ { "from": "Idle", "to": "Attack1", "when": "Attack" } ] })");
    const auto c = AnimatorControllerLoader::Load(Write("axe.json", R"({
        "base": "base.json",
        "parameters": { "MoveSpeed": { "type": "float", "default": 0.8 } },
        "states": [ { "name": "Run", "length": 1.2, "loop": true },
                    { "name": "Attack1", "length": 0.9 } ],
        "transitions": [ { "from": "Attack1", "to": "Idle", "exitTime": 1 } ] })"));
    // Two states from the base and two from the axe, with Run in both, make three.
    ASSERT_EQ(c->states().size(), 3u);
    EXPECT_EQ(c->states()[1].name, "Run");
    // Run keeps index 1 from the base while its length goes from 0.8 to 1.2. Within a single file
    // a repeated state name is an error; across files it is an override.
    EXPECT_FLOAT_EQ(c->states()[1].lengthSeconds, 1.2f);  // replaced in place
    EXPECT_FLOAT_EQ(c->parameters()[c->FindParameter("MoveSpeed")].defaultFloat, 0.8f);
    // Transitions of both files are kept: this one comes from the base, the next from the axe.
    EXPECT_EQ(c->TransitionsFrom(c->FindState("Idle")).size(), 1u);
    EXPECT_EQ(c->TransitionsFrom(c->FindState("Attack1")).size(), 1u);
    // The controller is named after the file that was asked for, not after its base.
    EXPECT_EQ(c->name(), (dir / "axe.json").string());
}

TEST_F(ControllerFiles, BaseChainErrorsNameTheFileToFix) {
    const std::string base = Write("base.json", R"({ "initial": "Idle",
        "parameters": { "IsRun": "bool" },
        "states": [ { "name": "Idle", "length": 1 } ],
        "transitions": [ { "from": "Idle", "to": "Attack1", "when": "IsRun" } ] })");
    // The club adds no Attack1, so the base's transition leads nowhere. The message blames the
    // base, where the transition is written, and lists both files whose states were searched.
    EXPECT_EQ(ErrorOf([&] {
                  AnimatorControllerLoader::Load(Write("club.json", R"({ "base": "base.json" })"));
              }),
              base + ": at /transitions/0/to: expected the name of a state of " +
                  (dir / "club.json").string() + " with its base " + base +
                  ", found the string \"Attack1\"");
    // An override may change a parameter's default but not its type, since conditions in the base
    // were written for that type: IsRun tested by name alone suits a bool but not a float. Here
    // the blame falls on the extending file.
    EXPECT_EQ(
        ErrorOf([&] {
            AnimatorControllerLoader::Load(Write(
                "mace.json", R"({ "base": "base.json", "parameters": { "IsRun": "float" } })"));
        }),
        (dir / "mace.json").string() +
            ": at /parameters/IsRun: expected the type the base gives \"IsRun\" (\"bool\"), "
            "found the string \"float\"");
    // Two files that name each other as base would never finish loading. Starting from a.json, the
    // loop closes at the base member of b.json, so that is the place reported.
    Write("a.json", R"({ "base": "b.json" })");
    Write("b.json", R"({ "base": "a.json" })");
    EXPECT_NE(ErrorOf([&] {
                  AnimatorControllerLoader::Load(dir / "a.json");
              }).find("b.json: at /base: expected a base file that does not lead back"),
              std::string::npos);
    // A missing base is reported under its own path, not under that of the file that refers to it.
    EXPECT_EQ(ErrorOf([&] {
                  AnimatorControllerLoader::Load(Write("x.json", R"({ "base": "nope.json" })"));
              }),
              (dir / "nope.json").string() + ": cannot open the file");
}

// A base may not lead out of the content folder, however it is written; nothing outside it is
// even opened.
TEST_F(ControllerFiles, BasesStayInsideTheContentFolder) {
    std::filesystem::create_directories(dir / "weapons");
    // This is a complete controller one level above the weapons folder, so the bases below that
    // point to it can be refused only for where it lies.
    Write("shared.json", R"({ "initial": "Idle", "states": [ { "name": "Idle", "length": 1 } ] })");
    // The spellings cover a long climb, an absolute path, a single step up, and a step up hidden
    // behind a folder that is never created, so the path must be resolved by its text and not by
    // what exists on disk.
    for (const std::string base :
         {"../../../../etc/passwd", "/etc/passwd", "../shared.json", "sub/../../shared.json"}) {
        // The same file is rewritten for each spelling.
        const std::string file = Write("weapons/axe.json", R"({ "base": ")" + base + R"(" })");
        // rfind with position 0 matches only at the start, so a result of 0 means the message
        // begins with this text. The folder is compared in canonical form because the temporary
        // directory may be reached through a symbolic link, whereas the file appears as it was
        // passed in.
        EXPECT_EQ(ErrorOf([&] { AnimatorControllerLoader::Load(file); })
                      .rfind(file + ": at /base: expected a base file inside " +
                                 std::filesystem::weakly_canonical(dir / "weapons").string(),
                             0),
                  0u)
            << base;
    }
    // The folder that bounds the bases can be wider than the file's own.
    const std::string file = Write("weapons/axe.json", R"({ "base": "../shared.json" })");
    // The second argument is the bounding folder; without it the bound is the file's own folder.
    // The same "../shared.json" now loads, and the one state comes from the base, as the axe has
    // none.
    EXPECT_EQ(AnimatorControllerLoader::Load(file, dir)->states().size(), 1u);
    Write("weapons/sword.json", R"({ "base": "./../weapons/../weapons/axe.json" })");
    // The detour resolves to weapons/axe.json, which still extends ../shared.json, so the wider
    // bound has to hold along the whole chain: sword, axe, shared.
    EXPECT_EQ(AnimatorControllerLoader::Load(dir / "weapons" / "sword.json", dir)->states().size(),
              1u);
}

// Ties the shipped example data to the names listed here: renaming a state or parameter in those
// files fails this test.
TEST(AnimatorControllerLoaderExample, ExampleWeaponLoadsAndItsBaseAloneExplainsWhatIsMissing) {
    const auto weapon = ExampleWeapon();
    EXPECT_EQ(weapon->states()[weapon->initialState()].name, "Idle");
    // The lookups return an index, and 0 is a valid one, so found means not negative.
    for (const char* state :
         {"Idle", "Run", "Stun", "Dance", "Death", "Attack1", "Attack2", "Attack3"})
        EXPECT_GE(weapon->FindState(state), 0) << state;
    for (const char* p :
         {"Attack", "Dance", "Death", "IsRun", "IsStun", "MoveSpeed", "AttackSpeed"})
        EXPECT_GE(weapon->FindParameter(p), 0) << p;
    // Loaded without a weapon, the example base fails at its seventh transition, whose target
    // state it does not define itself.
    const std::string error = ErrorOf([] {
        AnimatorControllerLoader::Load(std::string(AB_DATA_DIR) + "/animation/example_base.json");
    });
    // The message starts with the full path of the data folder, so the text is searched for
    // instead of compared from the start.
    EXPECT_NE(error.find("example_base.json: at /transitions/6/to: expected the name of a state"),
              std::string::npos)
        << error;
}

}  // namespace
}  // namespace ab::test
