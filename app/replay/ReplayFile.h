#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ab {

// A replay that cannot be read or played: the message says which file and why, in a sentence.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One recorded battle: how it began (everything it reads that is not its input: the sim run's
// options or BattleStart, and ReplayState), its frames (InputFrameCodec) and the summary it
// ended with, kept short: the summary's fields but its list of combatants, how many there were
// and a digest of the whole (a long death match lists hundreds).
struct ReplayBattle {
    nlohmann::ordered_json start;
    std::uint64_t frameCount = 0;
    std::string frames;
    nlohmann::ordered_json summary;  // as Kept() makes it

    // The short form of a summary.
    static nlohmann::ordered_json Kept(const nlohmann::ordered_json& summary);
    // Whether `summary` is the one this battle ended with, byte for byte.
    bool EndsWith(const nlohmann::ordered_json& summary) const {
        return Kept(summary) == this->summary;
    }
};

// A replay file: "ABREPLAY", the format version (a varint), then, deflated by zlib after its
// length, a header (JSON: the format, the game's version, the content's hash, what kind of
// battles it holds and what recorded them) and the battles; last an FNV-1a 64-bit checksum of
// every byte before it, so a file cut short or changed is refused rather than played wrong.
// Texts are length-prefixed (ReplayBytes).
class ReplayFile {
public:
    static constexpr int kFormat = 1;
    static constexpr std::string_view kMagic = "ABREPLAY";

    std::string kind;        // "sim" (a sim run) or "game" (battles of the whole game)
    std::string recordedBy;  // "sim", "autoplay" or "window"
    // The recording run's --seed, if it had one: for people (each battle begins from the
    // generator's state it recorded, seeded or not).
    std::optional<std::uint64_t> seed;
    std::string gameVersion;
    std::string contentHash;
    std::vector<ReplayBattle> battles;

    // A file for this build and this content.
    static ReplayFile ForThisGame(std::string kind, std::string recordedBy);

    std::string Bytes() const;
    // Writes the file whole (through a temporary beside it, then renamed over it); throws
    // ReplayError when it cannot.
    void Write(const std::filesystem::path& file) const;

    // Throws ReplayError: not a replay, damaged, or of a newer format.
    static ReplayFile FromBytes(const std::string& bytes, const std::string& name);
    static ReplayFile Read(const std::filesystem::path& file);
    // Throws ReplayError when the file was made by another version of the game or with other
    // content: it would not play the same.
    void CheckPlayable(const std::string& name) const;

    static std::uint64_t Checksum(std::string_view bytes);
};

}  // namespace ab
