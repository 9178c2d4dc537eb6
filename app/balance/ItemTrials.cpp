/*
 * Measures characters and weapons by running the program's own simulation many times in child
 * processes. Run checks the options, writes a profile for each item, level and field, and builds
 * one command per seed. The pool runs the commands, Parse turns each JSON report into an Outcome,
 * and the outcomes are sorted into cells by item, level and field. ItemsReport and BalanceReport
 * then make the files from those cells. Positions in the item, level and field lists serve as keys
 * throughout, so their order must not change during a run.
 */
#include "app/balance/ItemTrials.h"

#include <stdlib.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/AppContext.h"
#include "app/balance/BalanceReport.h"
#include "app/balance/ChildProcessPool.h"
#include "app/balance/ItemsReport.h"
#include "app/balance/ProgressLine.h"
#include "league/LeagueManager.h"
#include "platform/core/TextFormat.h"
#include "platform/storage/SqliteStore.h"
#include "profile/ArmoryManager.h"
#include "profile/CharactersData.h"
#include "profile/Preferences.h"
#include "profile/WeaponsData.h"

namespace ab {
namespace {

struct Item {
    bool weapon = false;
    std::string name;
    Quality quality = Quality::Common;
    int price = 0;
    ItemSource source = ItemSource::Rank;
};

// A place to fight in: `stage` tells whether `at` or `rank` describes it. Ranks count from 0 but
// are shown from 1, so rank 4 reads "death match, rank 5".
struct Field {
    bool stage = false;
    int rank = 0;
    ItemTrialOptions::Stage at;
    std::string Name() const {
        return stage ? TextFormat::F("stage {0}-{1}-{2}", at.league, at.zone, at.stage)
                     : TextFormat::F("death match, rank {0}", rank + 1);
    }
};

// The numbers mean something only when `ok` is true; Run leaves failed outcomes out of the cells.
struct Outcome {
    bool ok = false;
    int kills = 0;
    double survival = 0;  // alive share of a death match; 1 for a cleared stage, else 0
};

// Characters come first, then weapons. An item's position here becomes its index in the trials,
// the cells and the profile file names.
std::vector<Item> Catalogue() {
    std::vector<Item> items;
    for (const CharacterData& c : CharactersData::BuiltIn().data)
        items.push_back({false, c.name, c.quality, c.price, c.source});
    for (const WeaponData& w : WeaponsData::BuiltIn().data)
        items.push_back({true, w.name, w.quality, w.price, w.source});
    return items;
}

std::string SourceName(ItemSource s) {
    switch (s) {
        case ItemSource::Rank:
            return "shop";
        case ItemSource::DailyReward:
            return "daily reward";
        case ItemSource::Included:
        case ItemSource::IncludedSet:
            return "given";
    }
    return "?";
}

// Runs before any folder or profile is made, so a bad option leaves nothing behind on disk.
void Validate(const ItemTrialOptions& o) {
    if (o.levels.empty()) throw AppError("--levels needs at least one level");
    for (int l : o.levels)
        if (l < 0 || l > ArmoryManager::MaxUpgradeLevel)
            throw AppError("--levels: " + std::to_string(l) + " is not a level from 0 to " +
                           std::to_string(ArmoryManager::MaxUpgradeLevel));
    for (int r : o.ranks)
        if (r < 0 || r > ItemTrials::kMaxRank)
            throw AppError("--ranks: " + std::to_string(r) + " is not a rank from 0 to " +
                           std::to_string(ItemTrials::kMaxRank));
    if (o.ranks.empty() && o.stages.empty())
        throw AppError("--ranks and --stages are both empty: nothing to fight in");
    if (o.seeds < 1) throw AppError("--seeds must be at least 1");
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(o.seconds > 0)) throw AppError("--seconds must be above 0");
    if (o.jobs < 1 || o.jobs > 64) throw AppError("--jobs must be 1 to 64");
    if (o.out.empty()) throw AppError("--out: the folder name is empty");
}

// A profile that owns the item and its plain counterpart at `level`, fights with them, and is
// at account `rank`.
void MakeProfile(const std::filesystem::path& file, const Item& item, int level, int rank) {
    std::string error;
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(file, error);
    if (!store) throw AppError(error);
    // Preferences is one instance shared by the whole process, so profiles are bound, filled and
    // reset one after another; two cannot be prepared at the same time.
    Preferences::Bind(std::move(store));
    Preferences& prefs = Preferences::Instance();
    // The item under trial is paired with the plain counterpart of the other sort, and both are
    // set to the same level. Trials of two weapons thus differ in the weapon, not in the
    // character.
    const std::string character = item.weapon ? ItemTrials::kPlainCharacter : item.name;
    const std::string weapon = item.weapon ? item.name : ItemTrials::kPlainWeapon;
    CharactersData characters = prefs.GetCharactersData();
    for (CharacterData& c : characters.data)
        if (c.name == character) c.isOpened = true, c.lvl = level;
    WeaponsData weapons = prefs.GetWeaponsData();
    for (WeaponData& w : weapons.data)
        if (w.name == weapon) w.isOpened = true, w.lvl = level;
    // The chain stops at the first write that fails. The error is thrown only after Reset, so the
    // shared instance is not left bound to this profile.
    const bool stored = prefs.SetCharactersData(characters) && prefs.SetWeaponsData(weapons) &&
                        prefs.SetCharacter(character) && prefs.SetWeapon(weapon) &&
                        prefs.SetRank(rank) && prefs.SetNick("Trial");
    Preferences::Reset();
    if (!stored) throw AppError("cannot write the trial profile " + file.string());
}

// Turns one child's report into kills and a survival share. In a death match of 60 seconds, a
// player who died at 45 gets 0.75, and one who did not die gets 1. A stage gives 1 when cleared
// and 0 otherwise.
Outcome Parse(const ChildProcessPool::Result& r, double seconds) {
    Outcome o;
    if (r.exitCode != 0) return o;
    try {
        const nlohmann::json j = nlohmann::json::parse(r.out);
        const std::string ended = j.at("ended").get<std::string>();
        const nlohmann::json& user = j.at("combatants").at(0);
        o.kills = user.at("kills").get<int>();
        // Any one of these signs marks the report as a stage, where the time survived does not
        // count.
        if (j.contains("stages") || ended == "cleared" || user.at("tag") != "Player")
            o.survival = ended == "cleared" ? 1 : 0;
        else
            o.survival =
                ended == "died" ? std::min(1.0, j.at("game_time").get<double>() / seconds) : 1.0;
        // Set last, so a report with a missing or mistyped field stays a failure even if its kills
        // were already read.
        o.ok = true;
    } catch (const nlohmann::json::exception&) {
        o.ok = false;
    }
    return o;
}

// Holds the trial profiles and deletes them when it goes out of scope. It has to outlive the
// pool's run, since the children are given paths inside it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "arena-brawl-items-XXXXXX").string();
        // mkdtemp replaces the X's in the string it is given, so the real folder name is known
        // only after the call.
        if (!mkdtemp(pattern.data()))
            throw AppError("cannot make a temporary folder under " +
                           std::filesystem::temp_directory_path().string());
        path_ = pattern;
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports a failed deletion here instead of throwing out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // The stream is closed before it is tested so that a failure while flushing is noticed as
    // well.
    out.close();
    if (!out) throw AppError("cannot write " + file.string());
}

}  // namespace

ItemTrialOptions::Stage ItemTrials::ParseStage(const std::string& text) {
    ItemTrialOptions::Stage s;
    // Catches anything after the third number: "1,2,3" fills three values and is accepted,
    // "1,2,3x" fills four and is refused, "1,2" only two. The count is tested first, so the ranges
    // are checked only on values that were read.
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d,%d,%d%c", &s.league, &s.zone, &s.stage, &tail) != 3 ||
        s.league < 1 || s.league > LeagueManager::MaxLeague || s.zone < 1 ||
        s.zone > LeagueManager::ZoneCount || s.stage < 1 || s.stage > LeagueManager::ArenasPerZone)
        throw AppError("--stages: \"" + text + "\" is not LEAGUE,ZONE,STAGE (1-" +
                       std::to_string(LeagueManager::MaxLeague) + ", 1-" +
                       std::to_string(LeagueManager::ZoneCount) + ", 1-" +
                       std::to_string(LeagueManager::ArenasPerZone) + ")");
    return s;
}

// Returns 0 when each run gave a usable report and 1 when some failed. The files are written in
// both cases, from the runs that worked. Bad options and files that cannot be written leave as an
// AppError.
int ItemTrials::Run(const ItemTrialOptions& o) {
    Validate(o);
    std::error_code made;
    std::filesystem::create_directories(o.out, made);
    if (made) throw AppError("cannot make the folder " + o.out.string() + ": " + made.message());
    const std::vector<Item> items = Catalogue();
    std::vector<Field> fields;
    for (int r : o.ranks)
        fields.push_back({false, r, {}});
    for (const ItemTrialOptions::Stage& s : o.stages)
        fields.push_back({true, 0, s});

    // Every run: item × level × field × seed, each on the profile of its item, level and rank.
    TemporaryFolder temporary;
    // The trial at position k describes the command at position k. As the pool returns results in
    // command order, the same k later finds the cell of a result.
    struct Trial {
        size_t item, level, field;
    };
    std::vector<Trial> trials;
    std::vector<std::vector<std::string>> commands;
    const std::string self = ChildProcessPool::SelfPath();
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t l = 0; l < o.levels.size(); ++l)
            for (size_t f = 0; f < fields.size(); ++f) {
                const Field& field = fields[f];
                const std::filesystem::path profile =
                    temporary.path() / TextFormat::F("{0}-{1}-{2}.sqlite", static_cast<int>(i),
                                                     static_cast<int>(l), static_cast<int>(f));
                // One profile serves all seeds of this item, level and field. Stage fields carry
                // rank 0, so their profiles are made at that rank.
                MakeProfile(profile, items[i], o.levels[l], field.rank);
                // Each item, level and field gets the same seeds, firstSeed and up, so differences
                // between cells do not come from a different choice of seeds.
                for (int s = 0; s < o.seeds; ++s) {
                    // One thread each: the trials are spread over processes already.
                    std::vector<std::string> c{
                        self,
                        "--threads",
                        "1",
                        "--seed",
                        std::to_string(o.firstSeed + static_cast<unsigned>(s)),
                        "--profile",
                        profile.string(),
                        "--log-level",
                        "error",
                        "sim"};
                    if (field.stage) {
                        c.insert(c.end(),
                                 {"--mode", "league", "--league", std::to_string(field.at.league),
                                  "--zone", std::to_string(field.at.zone), "--stage",
                                  std::to_string(field.at.stage)});
                    } else {
                        // The same arenas for every item, one after another by seed.
                        const int zone = s % LeagueManager::ZoneCount;
                        const int arena =
                            (s / LeagueManager::ZoneCount) % LeagueManager::ArenasPerZone;
                        c.insert(c.end(),
                                 {"--arena", std::string(LeagueManager::Arenas[zone][arena]),
                                  "--mode", "deathmatch"});
                    }
                    c.insert(c.end(), {"--seconds", TextFormat::F("{0}", o.seconds), "--json"});
                    commands.push_back(std::move(c));
                    // Must stay paired with the push to `commands` above, or results would land in
                    // the wrong cells.
                    trials.push_back({i, l, f});
                }
            }
    ProgressLine progress("runs", static_cast<long long>(commands.size()), o.json);
    long long done = 0;
    ChildProcessPool pool(o.jobs);
    // The pool calls this on the thread that is inside Run, so the counter needs no lock. Jobs
    // that could not be started are counted too, and the progress still reaches its total.
    pool.onDone = [&](size_t, const ChildProcessPool::Result&) { progress.Done(++done); };
    const std::vector<ChildProcessPool::Result> results = pool.Run(commands);
    progress.Finish();

    ItemResults r;
    for (const Item& item : items)
        r.items.push_back({item.weapon, item.name, std::string(EnumName(item.quality)),
                           SourceName(item.source), item.price});
    r.levels = o.levels;
    for (const Field& f : fields) {
        r.fields.push_back(f.Name());
        r.fieldIsStage.push_back(f.stage);
    }
    r.seeds = o.seeds;
    r.seconds = o.seconds;
    // Every cell exists before the results are sorted in, so a failed run only makes its cell's
    // lists shorter, and a cell whose runs all failed stays empty.
    r.cells.assign(items.size(),
                   std::vector<std::vector<ItemResults::Cell>>(
                       o.levels.size(), std::vector<ItemResults::Cell>(fields.size())));
    for (size_t k = 0; k < results.size(); ++k) {
        const Outcome outcome = Parse(results[k], o.seconds);
        if (!outcome.ok) {
            // The count before the increment is 0 only for the first failure, so that one's text
            // is kept and later ones just add to the count.
            if (r.failedRuns++ == 0)
                r.firstFailure = results[k].errorTail.empty() ? "no report" : results[k].errorTail;
            continue;
        }
        ItemResults::Cell& cell = r.cells[trials[k].item][trials[k].level][trials[k].field];
        cell.kills.push_back(outcome.kills);
        cell.survival.push_back(outcome.survival);
    }
    const nlohmann::ordered_json summary = ItemsReport::Compute(r);
    WriteText(o.out / "items.csv", ItemsReport::Csv(r, summary));
    WriteText(o.out / "items.json", summary.dump(2) + "\n");
    std::string error;
    // The report writer is given only the folder, so it comes after the other files. If the charts
    // fail it is not called, and `error` keeps the charts' message.
    if (!ItemsReport::Charts(o.out, r, summary, &error) || !BalanceReport::Write(o.out, &error))
        throw AppError(error);
    // Goes to stderr so that stdout holds nothing but the JSON when that was asked for.
    if (r.failedRuns > 0)
        std::cerr << "arena-brawl: balance items: " << r.failedRuns << " of " << results.size()
                  << " runs failed; the first: " << r.firstFailure << "\n";
    if (o.json)
        std::cout << summary.dump(2) << "\n";
    else
        std::cout << TextFormat::F(
            "{0} runs, {1} dominated items: {2}\n", static_cast<int>(results.size()),
            static_cast<int>(summary["dominated"].size()), (o.out / "report.html").string());
    return r.failedRuns > 0 ? 1 : 0;
}

}  // namespace ab
