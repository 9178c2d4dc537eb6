#include "platform/storage/SqliteFileProbe.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace ab {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = SqliteFileProbe::Kind;

// Layout facts of the SQLite file format (sqlite.org/fileformat2.html).
constexpr std::size_t kPageSizeOffset = 16;
constexpr std::size_t kBtreeHeaderOffset = 100;  // page 1's b-tree header follows the file header
constexpr std::size_t kBtreeCellCountOffset = 3;
constexpr std::uint8_t kLeafTablePage = 0x0D;
constexpr std::size_t kPage1Prefix = kBtreeHeaderOffset + 8;  // what the verdict reads of page 1
constexpr std::uint32_t kMinPageSize = 512;
constexpr std::uint32_t kMaxPageSize = 65536;

constexpr std::uint32_t kWalMagic = 0x377f0682;  // | 1 when the checksums use big-endian words
constexpr std::uint32_t kWalVersion = 3007000;
constexpr std::size_t kWalHeaderBytes = 32;
constexpr std::size_t kWalFrameHeaderBytes = 24;

constexpr std::uint8_t kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kJournalInitialPagesOffset = 16;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}
std::uint32_t LittleEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 |
           std::uint32_t{p[0]};
}

bool IsPageSize(std::uint32_t size) {
    return size >= kMinPageSize && size <= kMaxPageSize && (size & (size - 1)) == 0;
}

// Up to `count` bytes from `offset`; fewer at the end of the file.
Bytes ReadAt(std::FILE* f, long offset, std::size_t count) {
    Bytes out(count);
    if (std::fseek(f, offset, SEEK_SET) != 0) return {};
    out.resize(std::fread(out.data(), 1, count, f));
    return out;
}

// The running checksum of the WAL: pairs of 32-bit words in the byte order the magic names.
struct WalChecksum {
    bool bigEndian = false;
    std::uint32_t s1 = 0, s2 = 0;
    void Add(const std::uint8_t* data, std::size_t bytes) {
        for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
            const std::uint32_t a = bigEndian ? BigEndian32(data + i) : LittleEndian32(data + i);
            const std::uint32_t b =
                bigEndian ? BigEndian32(data + i + 4) : LittleEndian32(data + i + 4);
            s1 += a + s2;
            s2 += b + s1;
        }
    }
    bool Matches(const std::uint8_t* stored) const {
        return BigEndian32(stored) == s1 && BigEndian32(stored + 4) == s2;
    }
};

// The start of page 1 in its newest committed WAL frame, as SQLite's recovery would find it;
// none when the log is absent, invalid or holds no committed copy of page 1.
std::optional<Bytes> CommittedWalPage1(const std::filesystem::path& wal) {
    File f(std::fopen(wal.c_str(), "rb"));
    if (!f) return std::nullopt;
    const Bytes header = ReadAt(f.get(), 0, kWalHeaderBytes);
    if (header.size() < kWalHeaderBytes) return std::nullopt;
    const std::uint32_t magic = BigEndian32(header.data());
    const std::uint32_t pageSize = BigEndian32(header.data() + 8);
    if ((magic & ~1u) != kWalMagic || BigEndian32(header.data() + 4) != kWalVersion ||
        !IsPageSize(pageSize))
        return std::nullopt;
    WalChecksum sum;
    sum.bigEndian = (magic & 1u) != 0;
    sum.Add(header.data(), 24);
    if (!sum.Matches(header.data() + 24)) return std::nullopt;

    std::optional<Bytes> committed, pending;
    Bytes frame(kWalFrameHeaderBytes + pageSize);
    if (std::fseek(f.get(), static_cast<long>(kWalHeaderBytes), SEEK_SET) != 0) return std::nullopt;
    while (std::fread(frame.data(), 1, frame.size(), f.get()) == frame.size()) {
        const std::uint8_t* h = frame.data();
        const std::uint32_t page = BigEndian32(h);
        // A frame of an earlier generation of the log, or a torn one, ends the valid part.
        if (page == 0 || std::memcmp(h + 8, header.data() + 16, 8) != 0) break;
        sum.Add(h, 8);
        sum.Add(h + kWalFrameHeaderBytes, pageSize);
        if (!sum.Matches(h + 16)) break;
        if (page == 1)
            pending = Bytes(h + kWalFrameHeaderBytes, h + kWalFrameHeaderBytes + kPage1Prefix);
        if (BigEndian32(h + 4) != 0 && pending) committed = pending;  // a commit frame
    }
    return committed;
}

// True when a rollback journal beside the file would be played back by SQLite (it exists and
// its header is not zeroed) and could restore pages: a journal of a database that had no
// pages before its transaction only truncates the file to nothing.
bool HotJournalWithPages(const std::filesystem::path& journal) {
    File f(std::fopen(journal.c_str(), "rb"));
    if (!f) return false;
    const Bytes header = ReadAt(f.get(), 0, kJournalInitialPagesOffset + 4);
    if (header.empty() || header[0] == 0) return false;
    if (header.size() < kJournalInitialPagesOffset + 4 ||
        std::memcmp(header.data(), kJournalMagic, sizeof kJournalMagic) != 0)
        return true;  // unreadable as a journal: assume the worst
    return BigEndian32(header.data() + kJournalInitialPagesOffset) != 0;
}

}  // namespace

SqliteFileProbe::Verdict SqliteFileProbe::Inspect(const std::filesystem::path& file,
                                                  std::uint32_t applicationId) {
    const std::string name = file.string();
    std::optional<Bytes> page1 = CommittedWalPage1(name + "-wal");
    {
        File f(std::fopen(name.c_str(), "rb"));
        if (!f && errno != ENOENT) return {Kind::Unreadable, std::strerror(errno)};
        const Bytes head = f ? ReadAt(f.get(), 0, kPage1Prefix) : Bytes{};
        if (!head.empty()) {
            if (head.size() < kHeaderBytes || std::memcmp(head.data(), kMagic, sizeof kMagic) != 0)
                return {Kind::NotADatabase, {}};
            std::uint32_t pageSize =
                std::uint32_t{head[kPageSizeOffset]} << 8 | head[kPageSizeOffset + 1];
            if (pageSize == 1) pageSize = kMaxPageSize;  // how the header writes 65536
            if (!IsPageSize(pageSize) || head.size() < kPage1Prefix)
                return {Kind::NotADatabase, {}};
            if (!page1) page1 = head;
        }
    }
    if (!page1) return {Kind::Missing, {}};
    const std::uint32_t id = BigEndian32(page1->data() + kApplicationIdOffset);
    if (id == applicationId) return {Kind::Ours, {}};
    if (id != 0) return {Kind::Foreign, {}};
    const std::uint8_t* btree = page1->data() + kBtreeHeaderOffset;
    const bool noTables = btree[0] == kLeafTablePage && btree[kBtreeCellCountOffset] == 0 &&
                          btree[kBtreeCellCountOffset + 1] == 0;
    if (!noTables) return {Kind::Foreign, {}};
    if (HotJournalWithPages(name + "-journal")) return {Kind::ForeignUnfinished, {}};
    return {Kind::Empty, {}};
}

}  // namespace ab
