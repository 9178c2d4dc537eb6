#pragma once

#include <cstdint>
#include <string>

namespace ab {

// What a character's procedural model is made of: proportions, colours (0xRRGGBB) and the
// pieces that make its silhouette. One record per catalogue character (CharacterLookTable).

enum class Headgear {
    None,
    NasalHelm,      // conical steel helmet with a nose guard
    CowboyHat,      // tall crown, brim turned up at the sides
    RanchHat,       // low flat crown, wide flat brim
    HornedHelm,     // round helmet with two big horns
    PlumedHat,      // wide brim with a long feather
    GreatHelm,      // closed bucket helm with a visor slit and a crest
    NinjaHood,      // cloth hood with an eye slit and headband tails
    DeathHelm,      // dark helm with a skull face plate and small horns
    SpikedHelm,     // black helm with a row of spikes and a T visor
    RoundHelm,      // round cap helmet with a rim
    Tricorn,        // three-cornered hat
    Crown,          // golden crown with points and gems
    Kabuto,         // samurai helmet with flaring neck guard and a crescent crest
    BoneHeaddress,  // skull cap with feathers and horns
    Bicorne,        // wide two-cornered hat worn sideways
    TopKnot,        // hair bun (bald sides)
    LongHair,       // shaggy hair down the back
};

enum class Beard { None, Moustache, Goatee, Full, Long, Braided };

enum class TorsoStyle {
    Tunic,  // cloth shirt to the hips
    Bare,   // skin, with pectoral shading
    Plate,  // armour breastplate with a chest ridge
    Robe,   // cloth to the knees (hides the thighs)
    Coat,   // long coat with tails
    Ribs,   // bare ribcage (skeleton)
    Stone,  // rough rock blocks (golem)
};

// Extra pieces, or-ed together.
enum Extra : std::uint32_t {
    kCape = 1u << 0,         // cloak hanging down the back
    kFurMantle = 1u << 1,    // fur over the shoulders
    kPauldrons = 1u << 2,    // shoulder plates
    kStarBadge = 1u << 3,    // a star on the chest
    kNeckerchief = 1u << 4,  // scarf around the neck
    kSash = 1u << 5,         // diagonal sash
    kBelt = 1u << 6,         // belt with a buckle
    kTabardCross = 1u << 7,  // a cross on the front
    kEpaulettes = 1u << 8,   // golden epaulettes
    kKilt = 1u << 9,         // short skirt (fur or cloth)
    kBackShield = 1u << 10,  // round shield on the back
    kBelly = 1u << 11,       // round belly
    kErmineTrim = 1u << 12,  // white fur trim on the cape
    kEyePatch = 1u << 13,
    kPointedEars = 1u << 14,
    kBigNose = 1u << 15,
    kTusks = 1u << 16,
    kGlowEyes = 1u << 17,  // eyes glow in their colour
    kVest = 1u << 18,      // open vest over the shirt
    kWristbands = 1u << 19,
    kMoss = 1u << 20,         // moss patches (golem)
    kCoatButtons = 1u << 21,  // two rows of golden buttons
    kChaps = 1u << 22,        // leather chaps over the legs
    kSkirtArmor = 1u << 23,   // lacquered plates around the hips (samurai)
    kEarrings = 1u << 24,
};

struct CharacterLook {
    std::string name;  // the catalogue record's name, also the model object's name
    // Proportions (1 = the plain soldier).
    float height = 1.f;  // uniform scale of the whole model
    float bulk = 1.f;    // width of hips, torso and shoulders
    float limbs = 1.f;   // thickness of arms and legs
    float legs = 1.f;    // leg length
    float torso = 1.f;   // torso height
    float head = 1.f;    // head size
    // Colours.
    std::uint32_t skin = 0xE0AC7E;
    std::uint32_t top = 0x8A5A32;   // shirt, armour or robe
    std::uint32_t sleeves = 0;      // 0 = same as top; skin for bare arms
    std::uint32_t trim = 0x3A2A1A;  // belt, edges, secondary cloth
    std::uint32_t pants = 0x4A3A2A;
    std::uint32_t boots = 0x2E2018;
    std::uint32_t gloves = 0;          // 0 = bare hands in skin colour
    std::uint32_t hat = 0x9AA0A8;      // headgear main colour
    std::uint32_t hatTrim = 0x606870;  // headgear details
    std::uint32_t hair = 0x3B2414;     // hair and beard
    std::uint32_t eyes = 0x1A1A1A;
    std::uint32_t cape = 0x8A1E1E;
    std::uint32_t pauldrons = 0;  // 0 = a darker shade of the top
    Headgear headgear = Headgear::None;
    Beard beard = Beard::None;
    TorsoStyle torsoStyle = TorsoStyle::Tunic;
    std::uint32_t extras = 0;
    bool metalTop = false;  // the top shines like metal
};

}  // namespace ab
