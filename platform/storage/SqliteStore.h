#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ab {

// The profile store on disk: one SQLite database in WAL mode with synchronous=NORMAL, where
// every write is its own transaction — a crash or a killed process never loses a write that
// returned, and never leaves a file that does not open. The file is marked with our
// application id; a file that is not an SQLite database, or is someone else's database, is
// refused and left untouched: it is recognised from its bytes before SQLite opens it, so not
// even a hot journal or write-ahead log of it is played back (SqliteFileProbe).
//
// A stored value the game could not have written (an integer beyond 32 bits, an unknown value
// kind) reads as missing, with one warning per key.
//
// A write batch is one transaction (BEGIN IMMEDIATE … COMMIT), so its writes land together or
// not at all.
class SqliteStore final : public KeyValueStore {
public:
    enum class Access {
        ReadWrite,  // the game's own: created when missing, set up, written
        ReadOnly,  // only read (a profile on read-only media, or in a folder the user cannot write)
    };

    // Opens (for writing: creating the file and its folder when missing) or returns nullptr
    // with `error` set to one sentence that names the file: an empty name, a folder, a read-only
    // file or folder (for writing), a missing file (for reading), a file that is not our
    // profile. Opening for writing takes a lock beside the file (FILE.lock) for as long as it
    // looks at the file and sets it up, so copies of the game started at once never see a
    // profile half made.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file, std::string& error,
                                             Access access = Access::ReadWrite);
    // $XDG_DATA_HOME/arena-brawl/profile.sqlite (see Paths::UserDataDir).
    static std::filesystem::path DefaultPath();

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Called after every transaction that reached the file (a write outside a batch, a batch
    // committed), never for one that failed or was cancelled; an empty function stops it. The
    // browser build saves the profile to the page's storage from here. Main thread only, like
    // every write.
    void SetCommitListener(std::function<void()> listener);

    ValueType TypeOf(std::string_view key) const override;
    std::optional<std::int32_t> FindInt(std::string_view key) const override;
    std::optional<std::string> FindString(std::string_view key) const override;
    bool SetInt(std::string_view key, std::int32_t value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    std::vector<std::string> Keys() const override;

protected:
    bool OpenBatch() override;
    bool StoreBatch() override;
    void DropBatch() override;

private:
    struct Stored {
        ValueType type = ValueType::None;
        std::int32_t intValue = 0;
        std::string text;
    };

    // A batch whose transaction SQLite has already rolled back (some errors do that): further
    // writes must not run as single transactions of their own.
    bool BatchLost();
    SqliteStore(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
    static std::unique_ptr<SqliteStore> OpenReadOnly(const std::filesystem::path& file,
                                                     bool existed, std::string& error);
    Stored Read(std::string_view key) const;
    bool Prepare(std::string& error);
    bool RunWrite(sqlite3_stmt* stmt, std::string_view key, const char* what);
    static int AfterCommit(void* self, sqlite3* db, const char* schema, int walPages);

    sqlite3* db_;
    std::filesystem::path path_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsertInt_ = nullptr;
    sqlite3_stmt* upsertText_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    mutable std::set<std::string, std::less<>> warned_;  // keys whose bad value was reported
    std::function<void()> commitListener_;
};

}  // namespace ab
