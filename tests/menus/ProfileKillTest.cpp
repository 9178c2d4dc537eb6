// Every operation that changes several stored values, in a real child process on a real profile
// file, killed with SIGKILL at the moment its transaction is about to be stored: afterwards the
// profile holds none of the operation's changes. The same operation let through holds all of
// them. The child stops itself exactly there because the store names the operation in flight.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "battle_ui/BattleReward.h"
#include "combat/PlayerInfo.h"
#include "menus/MenuFixture.h"
#include "platform/storage/SqliteStore.h"
#include "platform/ui/Button.h"
#include "profile/DailyRewardController.h"
#include "profile/QuestRow.h"
#include "profile/QuestsController.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// A profile store that passes everything on to another one and, when a batch of the named
// operation is about to be stored, calls `atCommit` first (which may never return).
class StopAtCommitStore final : public KeyValueStore {
public:
    StopAtCommitStore(std::shared_ptr<KeyValueStore> inner, std::string operation,
                      std::function<void()> atCommit)
        : inner_(std::move(inner)),
          operation_(std::move(operation)),
          atCommit_(std::move(atCommit)) {}

    ValueType TypeOf(std::string_view key) const override { return inner_->TypeOf(key); }
    std::optional<std::int32_t> FindInt(std::string_view key) const override {
        return inner_->FindInt(key);
    }
    std::optional<std::string> FindString(std::string_view key) const override {
        return inner_->FindString(key);
    }
    bool SetInt(std::string_view key, std::int32_t value) override {
        return inner_->SetInt(key, value);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return inner_->SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override { return inner_->DeleteKey(key); }
    bool DeleteAll() override { return inner_->DeleteAll(); }
    std::vector<std::string> Keys() const override { return inner_->Keys(); }

protected:
    bool OpenBatch() override { return inner_->BeginBatch(operationInFlight()); }
    bool StoreBatch() override {
        if (operationInFlight() == operation_ && atCommit_) atCommit_();
        return inner_->CommitBatch();
    }
    void DropBatch() override { inner_->CancelBatch(); }

private:
    std::shared_ptr<KeyValueStore> inner_;
    std::string operation_;
    std::function<void()> atCommit_;
};

// What a test compares before and after: the balance and the values the operation changes
// together with it.
struct Snapshot {
    std::int32_t coins = 0;
    std::string other;  // the operation's other values, as one text
    bool operator==(const Snapshot&) const = default;
};

struct Operation {
    const char* name;  // the transaction's name
    // Writes the profile the operation starts from (through Preferences, bound to the file).
    std::function<void(Preferences&)> prepare;
    // Runs the operation in the menu the way a player does; `frame` runs one frame.
    std::function<void(MenuSceneParts&, const std::function<void()>& frame)> run;
    // The values besides the coins that the operation changes.
    std::function<std::string(Preferences&)> other;
};

std::string Owned(Preferences& p, const char* character) {
    for (const CharacterData& c : p.GetCharactersData().data)
        if (c.name == character) return c.isOpened ? "owned" : "not owned";
    return "missing";
}

std::string WeaponLevel(Preferences& p, const char* weapon) {
    for (const WeaponData& w : p.GetWeaponsData().data)
        if (w.name == weapon) return "level " + std::to_string(w.lvl);
    return "missing";
}

Button* Named(const std::vector<Button*>& buttons, const std::string& name) {
    for (Button* b : buttons)
        if (b->gameObject().name() == name) return b;
    return nullptr;
}

const Operation kOperations[] = {
    {"buy", [](Preferences& p) { p.SetCoins(5000); },
     [](MenuSceneParts& m, const std::function<void()>&) {
         m.characters->Press();
         if (Button* card = Named(m.characterCells, "Sheriff")) card->Press();
         m.buyCharacter->Press();
     },
     [](Preferences& p) { return Owned(p, "Sheriff"); }},
    {"upgrade", [](Preferences& p) { p.SetCoins(5000); },
     [](MenuSceneParts& m, const std::function<void()>&) {
         m.weapons->Press();
         m.upgradeWeapon->Press();
     },
     [](Preferences& p) {
         return WeaponLevel(p, "Sword1") + ", " + std::to_string(p.GetQuestStats().weaponUpgrades) +
                " upgrades counted";
     }},
    {"daily reward", [](Preferences& p) { p.SetDeathMatchCount(1); },
     [](MenuSceneParts& m, const std::function<void()>&) { m.dailyCollect->Press(); },
     [](Preferences& p) {
         return "day " + std::to_string(p.GetRewardDay()) + ", next " +
                p.GetRewardDate().ToIsoString();
     }},
    {"quest reward",
     [](Preferences& p) {
         Quest done;
         done.id = "q_1";  // deal 300 damage
         done.progress = 900;
         p.SetActiveQuests({done});
         p.SetUpdateQuestDate(DateTime{2030, 1, 1, 9, 0, 0});
     },
     [](MenuSceneParts& m, const std::function<void()>& frame) {
         m.quests->Press();
         frame();
         for (Transform* row : m.questsPanel->rows->children())
             if (QuestRow* r = row->gameObject().GetComponent<QuestRow>())
                 if (GameObject* b = r->collectBtn.get(); b && b->activeInHierarchy())
                     b->GetComponent<Button>()->Press();
     },
     [](Preferences& p) {
         const std::vector<Quest> active = p.GetActiveQuests();
         return active.empty() ? "no quest" : active[0].collected ? "collected" : "not collected";
     }},
    {"battle payment", [](Preferences&) {},
     [](MenuSceneParts&, const std::function<void()>&) {
         PlayerInfo user(1, CharactersData::BuiltIn().data.front(),
                         WeaponsData::BuiltIn().data.front());
         user.Kills = 4;
         user.Coins = 37;
         BattleReward::PayBattle(user, Mode::DeathMatch, 30, 0);
     },
     [](Preferences& p) {
         return "rank progress " + std::to_string(p.GetRankProgress()) + ", " +
                std::to_string(p.GetQuestStats().deathMatchPlayed) + " battles counted";
     }},
};

class ProfileKillTest : public test::MenuTest {
protected:
    // Binds the profile singletons to the file (through `wrap`, when given), read afresh.
    static std::shared_ptr<KeyValueStore> BindFile(
        const std::filesystem::path& file,
        const std::function<std::shared_ptr<KeyValueStore>(std::shared_ptr<KeyValueStore>)>& wrap =
            {}) {
        ResetSingletons();
        LeagueManager::ResetInstance();
        std::string error;
        std::shared_ptr<KeyValueStore> store = SqliteStore::Open(file, error);
        if (!store) return nullptr;
        if (wrap) store = wrap(store);
        Preferences::Bind(store);
        return store;
    }
    static Snapshot Read(const Operation& op, const std::filesystem::path& file) {
        BindFile(file);
        Preferences& p = Preferences::Instance();
        Snapshot s{p.GetCoins(), op.other(p)};
        ResetSingletons();
        return s;
    }

    // Runs `op` in a forked child on `file`; with `killInside`, the child stops when the
    // operation's batch is about to be stored and is killed there, else it is killed once the
    // operation has returned. Whether the child reached that moment.
    bool RunChild(const Operation& op, const std::filesystem::path& file, bool killInside) {
        const test::KilledRun run = test::RunKilled(
            [&](int fd) {
                const auto stop = [fd] {
                    test::Ack(fd, 1);
                    for (;;)
                        pause();
                };
                if (!BindFile(file, [&](std::shared_ptr<KeyValueStore> inner) {
                        return std::make_shared<StopAtCommitStore>(
                            inner, op.name, killInside ? std::function<void()>(stop) : nullptr);
                    }))
                    _exit(2);
                Build();
                if (HasFatalFailure()) _exit(3);
                op.run(parts, [this] { Frames(1); });
                test::Ack(fd, 2);
                for (;;)
                    pause();
            },
            1);
        EXPECT_TRUE(run.killed) << op.name << ": the child exited with " << run.exitCode;
        return run.acks == std::vector<int>{killInside ? 1 : 2};
    }
};

TEST_F(ProfileKillTest, AnOperationKilledInsideChangesNothingAndOneLetThroughChangesAll) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        for (const bool killInside : {true, false}) {
            test::TempDir dir;
            const auto file = dir / "profile.sqlite";
            ASSERT_TRUE(BindFile(file));
            op.prepare(Preferences::Instance());
            ResetSingletons();
            const Snapshot before = Read(op, file);

            ASSERT_TRUE(RunChild(op, file, killInside))
                << (killInside ? "the operation never reached its commit"
                               : "the operation did not return");
            const Snapshot after = Read(op, file);
            if (killInside) {
                EXPECT_EQ(after, before)
                    << "after the kill: " << after.coins << " coins, " << after.other
                    << "; before: " << before.coins << " coins, " << before.other;
            } else {
                EXPECT_NE(after.coins, before.coins) << "the coins did not change";
                EXPECT_NE(after.other, before.other) << "only the coins changed";
            }
        }
    }
}

}  // namespace
}  // namespace ab
