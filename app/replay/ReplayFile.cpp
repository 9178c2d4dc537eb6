/*
 * Packs recorded battles into one checksummed byte string and unpacks them again. Bytes builds the
 * inner body, deflates it and puts the magic, the format and the unpacked length in front;
 * FromBytes goes the other way and checks magic, checksum and format before it inflates or parses
 * anything. Both must handle the fields in the same order, since the body does not mark them. Read
 * accepts a sound file from another game version; CheckPlayable is the separate step that refuses
 * it.
 */
#include "app/replay/ReplayFile.h"

#include <fmt/format.h>
#include <zlib.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "app/replay/ContentHash.h"
#include "app/replay/ReplayBytes.h"

namespace ab {
namespace {

// The checksum is a fixed-width trailer, not a varint, so its place follows from the file's size
// alone.
constexpr size_t kChecksumBytes = 8;
constexpr std::uint64_t kMaxBody = std::uint64_t{1} << 32;  // 4 GB: no real replay is near it

}  // namespace

// Expects a full summary: in one already shortened, "combatants" is a number, whose size() is 1,
// and the digest would be of the short form. A summary without combatants comes back unchanged.
nlohmann::ordered_json ReplayBattle::Kept(const nlohmann::ordered_json& summary) {
    nlohmann::ordered_json kept = summary;
    if (kept.contains("combatants")) {
        kept["combatants"] = summary["combatants"].size();
        // The digest covers the full summary, not the shortened copy, so a change in a single
        // combatant still shows when two kept forms are compared. It depends on the order of the
        // fields too, which ordered_json keeps.
        kept["digest"] = fmt::format("{:016x}", ReplayFile::Checksum(summary.dump()));
    }
    return kept;
}

std::uint64_t ReplayFile::Checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a 64
    // The unsigned char matters: a byte such as 0xFF must enter as 255, not sign-extended over the
    // high bits of h. The multiplication wraps modulo 2^64, as the hash requires.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

ReplayFile ReplayFile::ForThisGame(std::string kind, std::string recordedBy) {
    ReplayFile f;
    f.kind = std::move(kind);
    f.recordedBy = std::move(recordedBy);
    f.gameVersion = AB_VERSION;
    f.contentHash = ContentHash::Current();
    return f;
}

namespace {

// The body of a file, deflated (zlib's stream format), after its length as it was.
std::string Deflate(const std::string& body) {
    // compressBound gives the worst case, so the buffer is large enough; compress2 then sets size
    // to the bytes really used, and the resize below cuts off the rest.
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(body.data()), static_cast<uLong>(body.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw ReplayError("cannot compress a replay");
    out.resize(size);
    return out;
}

// Gives nullopt when the data does not unpack to exactly `size` bytes. The length comes from the
// file, so it is held against kMaxBody before any memory is taken for it.
std::optional<std::string> Inflate(std::string_view deflated, std::uint64_t size) {
    if (size > kMaxBody) return std::nullopt;
    std::string out(static_cast<size_t>(size), '\0');
    // Goes in as the room available and comes out as the bytes unpacked; a smaller result means
    // that the stored length was wrong.
    uLongf got = static_cast<uLongf>(size);
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &got,
                   reinterpret_cast<const Bytef*>(deflated.data()),
                   static_cast<uLong>(deflated.size())) != Z_OK ||
        got != size)
        return std::nullopt;
    return out;
}

}  // namespace

std::string ReplayFile::Bytes() const {
    ReplayWriter body;
    body.Text(nlohmann::ordered_json{{"format", kFormat},
                                     {"game_version", gameVersion},
                                     {"content_hash", contentHash},
                                     {"kind", kind},
                                     {"recorded_by", recordedBy},
                                     {"seed", seed ? nlohmann::json(*seed) : nlohmann::json()}}
                  .dump());
    // The count tells FromBytes how many battles to read; each is start, frame count, frames and
    // summary.
    body.Unsigned(battles.size());
    for (const ReplayBattle& b : battles) {
        body.Text(b.start.dump());
        body.Unsigned(b.frameCount);
        body.Text(b.frames);
        body.Text(b.summary.dump());
    }
    ReplayWriter w;
    w.Raw(kMagic);
    // The format stays outside the deflated part, so a reader can refuse another format without
    // unpacking its body.
    w.Unsigned(kFormat);
    w.Unsigned(body.bytes().size());
    w.Raw(Deflate(body.bytes()));
    // Taken before the loop appends to w, so the sum covers everything but its own eight bytes,
    // which go out low byte first.
    const std::uint64_t sum = Checksum(w.bytes());
    for (size_t i = 0; i < kChecksumBytes; ++i)
        w.Byte(static_cast<std::uint8_t>(sum >> (8 * i)));
    return w.Take();
}

void ReplayFile::Write(const std::filesystem::path& file) const {
    // Beside the target, so the rename stays within one directory and the old file is replaced
    // only once the new one is complete.
    const std::filesystem::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Bytes();
        // Closing flushes what is still buffered, so a full disk can show up only here; the stream
        // is tested after it.
        out.close();
        if (!out) throw ReplayError("cannot write the replay " + file.string());
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error)
        throw ReplayError("cannot write the replay " + file.string() + ": " + error.message());
}

ReplayFile ReplayFile::FromBytes(const std::string& bytes, const std::string& name) {
    // compare gives nonzero when the first bytes differ from the magic. The size test also keeps
    // the subtraction on the next line from wrapping.
    if (bytes.size() < kMagic.size() + kChecksumBytes || bytes.compare(0, kMagic.size(), kMagic))
        throw ReplayError(name + " is not an Arena Brawl replay");
    const std::string_view body(bytes.data(), bytes.size() - kChecksumBytes);
    std::uint64_t stored = 0;
    for (size_t i = 0; i < kChecksumBytes; ++i)
        stored |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[body.size() + i]))
                  << (8 * i);
    if (stored != Checksum(body))
        throw ReplayError(name +
                          " is damaged: its checksum does not match (it was cut short or changed)");
    ReplayReader head(body);
    head.Raw(kMagic.size());
    const std::uint64_t format = head.Unsigned();
    if (format != static_cast<std::uint64_t>(kFormat))
        throw ReplayError(name + " is a replay of format " + std::to_string(format) +
                          "; this game reads format " + std::to_string(kFormat));
    const std::uint64_t size = head.Unsigned();
    // After the two varints, offset() is where the deflated data begins; it runs to the end of
    // body, which already leaves out the checksum.
    const std::optional<std::string> inflated =
        head.failed() ? std::nullopt : Inflate(body.substr(head.offset()), size);
    if (!inflated) throw ReplayError(name + " is damaged: its battles cannot be unpacked");
    ReplayReader r(*inflated);
    ReplayFile f;
    try {
        const nlohmann::json header = nlohmann::json::parse(r.Text());
        f.gameVersion = header.at("game_version").get<std::string>();
        f.contentHash = header.at("content_hash").get<std::string>();
        f.kind = header.at("kind").get<std::string>();
        f.recordedBy = header.at("recorded_by").get<std::string>();
        // Bytes writes a null seed when the run had none, so null and a missing key both leave the
        // seed unset.
        if (header.contains("seed") && !header.at("seed").is_null())
            f.seed = header.at("seed").get<std::uint64_t>();
        const std::uint64_t count = r.Unsigned();
        // A text that runs past the end comes back empty, and parsing it as JSON throws into the
        // catch below. The failed() test ends the loop when only the frames or the count could not
        // be read.
        for (std::uint64_t i = 0; i < count && !r.failed(); ++i) {
            ReplayBattle b;
            b.start = nlohmann::ordered_json::parse(r.Text());
            b.frameCount = r.Unsigned();
            b.frames = r.Text();
            b.summary = nlohmann::ordered_json::parse(r.Text());
            f.battles.push_back(std::move(b));
        }
    } catch (const nlohmann::json::exception& e) {
        throw ReplayError(name + " is damaged: " + e.what());
    }
    // Bytes left over after the last battle are refused as well as a body that ends too soon.
    if (r.failed() || !r.atEnd())
        throw ReplayError(name + " is damaged: it ends in the wrong place");
    // The replay command treats every kind but "sim" as a whole game, so an unknown kind has to
    // stop here.
    if (f.kind != "sim" && f.kind != "game")
        throw ReplayError(name + " holds battles of an unknown kind \"" + f.kind + "\"");
    return f;
}

ReplayFile ReplayFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ReplayError("cannot open the replay " + file.string());
    std::stringstream bytes;
    bytes << in.rdbuf();
    return FromBytes(bytes.str(), file.string());
}

// Both the version and the content must match, since a change in either can make the same input
// play out differently.
void ReplayFile::CheckPlayable(const std::string& name) const {
    if (gameVersion != AB_VERSION)
        throw ReplayError(name + " was recorded by Arena Brawl " + gameVersion + "; this is " +
                          AB_VERSION + ", whose battles need not play the same");
    if (contentHash != ContentHash::Current())
        throw ReplayError(name + " was recorded with other game content (content " + contentHash +
                          ", this game's is " + ContentHash::Current() +
                          "): its battles would not play the same");
}

}  // namespace ab
