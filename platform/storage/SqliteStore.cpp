#include "platform/storage/SqliteStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/SqliteFileProbe.h"

namespace ab {
namespace {

// "ABRW" — marks a database as an Arena Brawl profile.
constexpr int kApplicationId = 0x41425257;
constexpr int kSchemaVersion = 1;
// How long a write waits for another copy of the game's write (ms).
constexpr int kBusyTimeoutMs = 2000;
// How long opening waits for another copy of the game that is setting the profile up (ms).
constexpr int kSetUpWaitMs = 5000;
// The kv table's "type" column.
constexpr int kIntKind = 1;
// Pages in the write-ahead log at which a commit copies it back into the file, as SQLite's own
// automatic checkpoint does (which a commit listener replaces).
constexpr int kCheckpointPages = 1000;
constexpr int kTextKind = 2;

// Runs a query for the integer in its first row. A query without rows counts as success with value
// 0, and a failure also returns 0, so callers must look at `ok` to tell them apart. Finalizing a
// null statement does nothing, which covers a failed prepare.
int QueryInt(sqlite3* db, const char* sql, bool& ok) {
    sqlite3_stmt* stmt = nullptr;
    ok = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK;
    int value = 0;
    if (ok) {
        const int rc = sqlite3_step(stmt);
        ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
        if (rc == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return value;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    // The message belongs to SQLite's allocator, so it is copied before sqlite3_free releases it.
    error = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

void Bind(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the viewed text may go away before the
    // statement runs. The explicit length means the view needs no terminating zero.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::filesystem::path SqliteStore::DefaultPath() {
    return Paths::UserDataDir() / "profile.sqlite";
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file,
                                               std::string& error, Access access) {
    const std::string name = file.string();
    auto fail = [&](const std::string& why) {
        error = "cannot open the profile " + name + ": " + why;
        return nullptr;
    };
    // An empty name would make SQLite open a private temporary database that vanishes on exit.
    if (name.empty()) {
        error = "cannot open the profile: the file name is empty";
        return nullptr;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return fail("it is a folder");
    const bool existed = std::filesystem::exists(file, ec);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (access == Access::ReadOnly) return OpenReadOnly(file, existed, error);
    if (!existed) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return fail("cannot create its folder (" + ec.message() + ")");
    }
    // SQLite would open a write-protected file for reading only and fail at the first write
    // with a message about something else; say what it is. The folder matters as well: the
    // write-ahead log and its index live beside the file.
    if (existed && ::access(name.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
        return fail("it is read-only");
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && (errno == EACCES || errno == EROFS))
        return fail("its folder " + folder.string() + " is read-only");

    // One copy of the game at a time looks at a profile and sets it up: a second copy started
    // at the same moment waits here, then finds a whole profile (never one half made, which it
    // would take for another program's database). Copies then share the file: SQLite's
    // write-ahead log lets readers and one writer work side by side, and a writer waits its
    // turn (the busy timeout).
    std::string lockError;
    const std::unique_ptr<FileLock> lock =
        FileLock::Take(std::filesystem::path(name + ".lock"), kSetUpWaitMs, lockError);
    if (!lock) return fail(lockError);

    // Identify the file from its bytes before SQLite touches it (see SqliteFileProbe).
    using Kind = SqliteFileProbe::Kind;
    const SqliteFileProbe::Verdict verdict =
        SqliteFileProbe::Inspect(file, static_cast<std::uint32_t>(kApplicationId));
    switch (verdict.kind) {
        case Kind::Unreadable:
            return fail("it cannot be read (" + verdict.detail + ")");
        case Kind::NotADatabase:
            return fail("it is not a profile database (not an SQLite database)");
        case Kind::Foreign:
            return fail("it is not an Arena Brawl profile (another program's database)");
        case Kind::ForeignUnfinished:
            return fail(
                "it is not an Arena Brawl profile (another program's database, with an "
                "unfinished write in the journal beside it)");
        case Kind::Missing:
        case Kind::Ours:
        case Kind::Empty:
            break;
    }

    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return fail(why);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::unique_ptr<SqliteStore> store(new SqliteStore(db, file));
    if (sqlite3_db_readonly(db, "main") == 1) return fail("it is read-only");

    // The bytes said ours or empty; SQLite confirms it before anything is written.
    bool ok = false;
    const int appId = QueryInt(db, "PRAGMA application_id", ok);
    if (!ok) return fail(std::string("it is not a profile database (") + sqlite3_errmsg(db) + ")");
    if (appId != kApplicationId) {
        const int tables = QueryInt(db, "SELECT count(*) FROM sqlite_master", ok);
        if (!ok || appId != 0 || tables != 0)
            return fail("it is not an Arena Brawl profile (another program's database)");
    }

    std::string sqlError;
    if (!Exec(db, "PRAGMA journal_mode=WAL", sqlError) ||
        !Exec(db, "PRAGMA synchronous=NORMAL", sqlError))
        return fail(sqlError);
    if (appId != kApplicationId) {
        const std::string init =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
            " int_value INTEGER, text_value TEXT) WITHOUT ROWID;"
            "PRAGMA application_id=" +
            std::to_string(kApplicationId) +
            ";"
            "PRAGMA user_version=" +
            std::to_string(kSchemaVersion) +
            ";"
            "COMMIT;";
        if (!Exec(db, init.c_str(), sqlError)) return fail(sqlError);
    } else {
        const int version = QueryInt(db, "PRAGMA user_version", ok);
        if (!ok || version > kSchemaVersion)
            return fail("it was written by a newer version of the game (schema " +
                        std::to_string(version) + ")");
    }
    if (!store->Prepare(sqlError)) return fail(sqlError);
    return store;
}

namespace {

// `file` as an SQLite URI with `query`: the path's reserved characters percent-encoded.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7F) {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + std::string(query);
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::OpenReadOnly(const std::filesystem::path& file,
                                                       bool existed, std::string& error) {
    const std::string name = file.string();
    auto fail = [&](const std::string& why) {
        error = "cannot read the profile " + name + ": " + why;
        return nullptr;
    };
    if (!existed) return fail("there is no such file");
    const SqliteFileProbe::Verdict verdict =
        SqliteFileProbe::Inspect(file, static_cast<std::uint32_t>(kApplicationId));
    if (verdict.kind == SqliteFileProbe::Kind::Unreadable)
        return fail("it cannot be read (" + verdict.detail + ")");
    if (verdict.kind != SqliteFileProbe::Kind::Ours)
        return fail("it is not an Arena Brawl profile");
    // A profile in write-ahead-log mode is read through its shared-memory index beside it;
    // in a folder where that cannot be made, the file is read as one nobody changes meanwhile.
    for (const char* query : {"mode=ro", "mode=ro&immutable=1"}) {
        sqlite3* db = nullptr;
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(FileUri(file, query).c_str(), &db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            continue;
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        bool ok = false;
        const int appId = QueryInt(db, "PRAGMA application_id", ok);
        if (!ok) {
            sqlite3_close(db);
            continue;
        }
        std::unique_ptr<SqliteStore> store(new SqliteStore(db, file));
        if (appId != kApplicationId) return fail("it is not an Arena Brawl profile");
        std::string prepareError;
        if (!store->Prepare(prepareError)) return fail(prepareError);
        return store;
    }
    return fail("SQLite cannot open it for reading");
}

// Fills the statement members through their addresses. If one fails, the later ones stay null, and
// the destructor copes with such a half-prepared store.
bool SqliteStore::Prepare(std::string& error) {
    struct Stmt {
        sqlite3_stmt** slot;
        const char* sql;
    };
    // Each upsert also clears the column of the other kind, so a key that changes from integer to
    // text keeps no stale number.
    const Stmt stmts[] = {
        {&select_, "SELECT type, int_value, text_value FROM kv WHERE key = ?1"},
        {&upsertInt_,
         "INSERT INTO kv(key, type, int_value, text_value) VALUES(?1, 1, ?2, NULL) "
         "ON CONFLICT(key) DO UPDATE SET type = 1, int_value = ?2, text_value = NULL"},  // kIntKind
        {&upsertText_,
         "INSERT INTO kv(key, type, int_value, text_value) VALUES(?1, 2, NULL, ?2) "
         "ON CONFLICT(key) DO UPDATE SET type = 2, int_value = NULL, text_value = ?2"},  // kTextKind
        {&delete_, "DELETE FROM kv WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM kv"},
        {&keys_, "SELECT key FROM kv ORDER BY key"},
    };
    for (const Stmt& s : stmts) {
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr) !=
            SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

// Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
// ones.
SqliteStore::~SqliteStore() {
    for (sqlite3_stmt* s : {select_, upsertInt_, upsertText_, delete_, deleteAll_, keys_})
        sqlite3_finalize(s);
    sqlite3_close(db_);
}

// Fetches one key for TypeOf, FindInt and FindString. A missing key and an unusable value both
// come back as ValueType::None, because the type is set only once the value has passed its checks.
SqliteStore::Stored SqliteStore::Read(std::string_view key) const {
    sqlite3_reset(select_);
    Bind(select_, 1, key);
    Stored value;
    if (sqlite3_step(select_) == SQLITE_ROW) {
        const int kind = sqlite3_column_int(select_, 0);
        const char* problem = nullptr;
        // SQLite does not enforce declared column types, so the kind and the actual storage class
        // must agree before the value is used.
        if (kind == kIntKind && sqlite3_column_type(select_, 1) == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select_, 1);
            // Checked at 64 bits because a narrower read would cut the number down silently:
            // 2147483648 would turn into -2147483648.
            if (v >= INT32_MIN && v <= INT32_MAX) {
                value.type = ValueType::Int;
                value.intValue = static_cast<std::int32_t>(v);
            } else {
                problem = "an integer beyond 32 bits";
            }
        } else if (kind == kTextKind && sqlite3_column_type(select_, 2) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 2));
            value.type = ValueType::String;
            // The byte count keeps zeros inside the text, and the copy is made before the reset
            // below invalidates SQLite's pointer.
            value.text.assign(text ? text : "",
                              static_cast<size_t>(sqlite3_column_bytes(select_, 2)));
        } else {
            problem = kind == kIntKind || kind == kTextKind ? "a value of the wrong kind"
                                                            : "a value of an unknown kind";
        }
        // insert reports true only the first time a key is added, which gives one warning per key;
        // testing `problem` first keeps good keys out of the set.
        if (problem && warned_.insert(std::string(key)).second)
            Log::Warn("profile {}: '{}' holds {}; reading it as missing", path_.string(), key,
                      problem);
    }
    // Resetting also ends the implicit read transaction, so an idle statement does not pin an old
    // snapshot of the WAL.
    sqlite3_reset(select_);
    return value;
}

KeyValueStore::ValueType SqliteStore::TypeOf(std::string_view key) const {
    return Read(key).type;
}

std::optional<std::int32_t> SqliteStore::FindInt(std::string_view key) const {
    const Stored v = Read(key);
    if (v.type != ValueType::Int) return std::nullopt;
    return v.intValue;
}

std::optional<std::string> SqliteStore::FindString(std::string_view key) const {
    Stored v = Read(key);
    if (v.type != ValueType::String) return std::nullopt;
    // The move is spelled out because returning a member of a local would copy it.
    return std::move(v.text);
}

// Runs a write whose parameters the caller has just bound. The lost-batch check comes before the
// step: with the transaction gone, the statement would commit on its own.
bool SqliteStore::RunWrite(sqlite3_stmt* stmt, std::string_view key, const char* what) {
    if (BatchLost()) {
        sqlite3_clear_bindings(stmt);
        Log::Error("profile {}: cannot {} '{}': the batch it belongs to was rolled back",
                   path_.string(), what, key);
        return false;
    }
    const int rc = sqlite3_step(stmt);
    // Without this reset the next bind on the statement would be rejected as misuse.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return true;
    Log::Error("profile {}: cannot {} '{}': {}", path_.string(), what, key, sqlite3_errmsg(db_));
    if (InBatch()) MarkBatchFailed();
    return false;
}

void SqliteStore::SetCommitListener(std::function<void()> listener) {
    commitListener_ = std::move(listener);
    // SQLite calls its write-ahead log's hook once per commit, after the commit. The hook is
    // also what checkpoints: without a listener SQLite's own comes back.
    if (commitListener_)
        sqlite3_wal_hook(db_, &SqliteStore::AfterCommit, this);
    else
        sqlite3_wal_autocheckpoint(db_, kCheckpointPages);
}

int SqliteStore::AfterCommit(void* self, sqlite3* db, const char* schema, int walPages) {
    if (walPages >= kCheckpointPages)
        sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    auto* store = static_cast<SqliteStore*>(self);
    if (store->commitListener_) store->commitListener_();
    return SQLITE_OK;
}

bool SqliteStore::BatchLost() {
    // Autocommit is off while a transaction is open, so finding it on inside a batch means SQLite
    // has ended the transaction itself.
    if (!InBatch() || !sqlite3_get_autocommit(db_)) return false;
    MarkBatchFailed();
    return true;
}

bool SqliteStore::OpenBatch() {
    // IMMEDIATE takes the write lock now, so the commit cannot fail for want of it later.
    std::string error;
    if (Exec(db_, "BEGIN IMMEDIATE", error)) return true;
    Log::Error("profile {}: cannot start a batch of writes: {}", path_.string(), error);
    return false;
}

bool SqliteStore::StoreBatch() {
    std::string error;
    // The flag is tested first, leaving `error` empty if the transaction is already gone; that
    // picks the message below. A failed COMMIT can leave the transaction open, hence DropBatch.
    if (!sqlite3_get_autocommit(db_) && Exec(db_, "COMMIT", error)) return true;
    if (error.empty()) error = "its transaction was rolled back";
    Log::Error("profile {}: cannot store a batch of writes: {}", path_.string(), error);
    DropBatch();
    return false;
}

void SqliteStore::DropBatch() {
    // ROLLBACK without an open transaction would itself be an error.
    if (sqlite3_get_autocommit(db_)) return;  // SQLite has rolled it back already
    std::string error;
    if (!Exec(db_, "ROLLBACK", error))
        Log::Error("profile {}: cannot roll a batch of writes back: {}", path_.string(), error);
}

bool SqliteStore::SetInt(std::string_view key, std::int32_t value) {
    Bind(upsertInt_, 1, key);
    sqlite3_bind_int(upsertInt_, 2, value);
    return RunWrite(upsertInt_, key, "write");
}

bool SqliteStore::SetString(std::string_view key, std::string_view value) {
    Bind(upsertText_, 1, key);
    Bind(upsertText_, 2, value);
    return RunWrite(upsertText_, key, "write");
}

// Deleting a key that does not exist succeeds too, since a DELETE matching no rows still finishes
// normally.
bool SqliteStore::DeleteKey(std::string_view key) {
    Bind(delete_, 1, key);
    return RunWrite(delete_, key, "delete");
}

bool SqliteStore::DeleteAll() {
    // The statement has no parameters; "*" only stands in for the key in log messages.
    return RunWrite(deleteAll_, "*", "delete");
}

std::vector<std::string> SqliteStore::Keys() const {
    std::vector<std::string> keys;
    sqlite3_reset(keys_);
    // Keys come in byte order, so "B" sorts before "a".
    while (sqlite3_step(keys_) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0));
        keys.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(keys_, 0)));
    }
    sqlite3_reset(keys_);
    return keys;
}

}  // namespace ab
