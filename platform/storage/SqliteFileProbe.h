#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ab {

// What a database file is, told from its bytes (and those of the rollback journal or write-ahead
// log beside it) read straight from disk, before SQLite is let near it: opening a database with
// SQLite rolls back a hot journal and, on closing, checkpoints a WAL into the file, which would
// change another program's database that the profile store promised to leave untouched.
//
// The page that decides is the database's first page as SQLite would see it: the newest
// committed copy in the WAL (frames whose salts and running checksums hold, up to the last
// commit frame), else the one in the file. Its application id (header bytes 68..71) tells ours
// from a foreign database; a page without an id is an empty database only when its schema
// table holds no rows.
class SqliteFileProbe {
public:
    enum class Kind {
        Missing,            // no file, or an empty one: a new database
        Ours,               // carries our application id
        Empty,              // an SQLite database without an id and without a single table
        NotADatabase,       // not an SQLite database at all
        Foreign,            // another program's database
        ForeignUnfinished,  // a database without our id with a hot journal beside it
        Unreadable,         // the file cannot be read (`detail` says why)
    };
    struct Verdict {
        Kind kind = Kind::Missing;
        std::string detail;  // for Unreadable: the system's reason
    };

    static Verdict Inspect(const std::filesystem::path& file, std::uint32_t applicationId);

    // SQLite's file header: the first 16 bytes of every database.
    static constexpr char kMagic[] = "SQLite format 3";
    static constexpr std::size_t kHeaderBytes = 100;
    static constexpr std::size_t kApplicationIdOffset = 68;
};

}  // namespace ab
