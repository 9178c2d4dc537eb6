// The JSON records of the profile (the two catalogues, the quest counters, a quest list): any
// stored text reads as a record or as none without harm, and a record that reads writes out to
// a text that reads back as the very same record. The first byte picks the record kind.
#include "FuzzSupport.h"
#include "profile/CatalogueJson.h"
#include "profile/QuestJson.h"

AB_FUZZ_QUIET_LOG

namespace {

template <typename Read>
void RoundTrip(std::string_view text, Read read) {
    if (const auto record = read(text)) {
        const auto again = read(ab::CatalogueJson::Write(*record));
        ab::fuzz::Check(again && *again == *record, "a readable record writes back the same");
    }
}

template <typename Read>
void QuestRoundTrip(std::string_view text, Read read) {
    if (const auto record = read(text)) {
        const auto again = read(ab::QuestJson::Write(*record));
        ab::fuzz::Check(again && *again == *record, "a readable record writes back the same");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = ab::fuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            RoundTrip(text, &ab::CatalogueJson::ReadCharacters);
            break;
        case 1:
            RoundTrip(text, &ab::CatalogueJson::ReadWeapons);
            break;
        case 2:
            QuestRoundTrip(text, &ab::QuestJson::ReadStats);
            break;
        default:
            QuestRoundTrip(text, &ab::QuestJson::ReadList);
            break;
    }
    return 0;
}
