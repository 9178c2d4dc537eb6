#include "art/models/CharacterLookTable.h"

namespace ab {

namespace {

std::vector<CharacterLook> MakeLooks() {
    std::vector<CharacterLook> v;
    const auto add = [&v](CharacterLook l) { v.push_back(std::move(l)); };
    CharacterLook l;

    // A plain foot soldier: leather tunic, red belt, conical helmet.
    l = {};
    l.name = "Warrior";
    l.top = 0x8A5A32, l.trim = 0xA02020, l.pants = 0x5A4630, l.boots = 0x3A2A1C;
    l.hat = 0xA8AEB6, l.hatTrim = 0x70767E, l.headgear = Headgear::NasalHelm;
    l.beard = Beard::Moustache, l.hair = 0x5A3A1E, l.extras = kBelt;
    add(l);

    // Lawman: tall brown hat, vest with a golden star, moustache, jeans.
    l = {};
    l.name = "Sheriff";
    l.bulk = 0.95f, l.top = 0xD8C9A0, l.trim = 0x6A4424, l.pants = 0x3A4E78, l.boots = 0x5A3418;
    l.hat = 0x6A4424, l.hatTrim = 0x2A1A10, l.headgear = Headgear::CowboyHat;
    l.beard = Beard::Moustache, l.hair = 0x2A1A10, l.extras = kVest | kStarBadge | kBelt;
    add(l);

    // Stocky cattle hand: wide flat hat, red neckerchief, blue shirt, leather chaps.
    l = {};
    l.name = "Cowboy";
    l.bulk = 1.1f, l.limbs = 1.1f, l.height = 0.97f;
    l.top = 0x4A78B0, l.trim = 0xC02828, l.pants = 0x3A4E78, l.boots = 0x6A4020;
    l.hat = 0xC09A60, l.hatTrim = 0x5A3A1E, l.headgear = Headgear::RanchHat;
    l.beard = Beard::None, l.extras = kNeckerchief | kChaps | kBelt;
    add(l);

    // Chieftain: horned helmet, big red beard, fur mantle, blue tunic.
    l = {};
    l.name = "VikingChief";
    l.bulk = 1.15f, l.limbs = 1.1f, l.top = 0x2E5A8C, l.trim = 0x6A4A2A, l.pants = 0x5A4A3A;
    l.hat = 0x9098A0, l.hatTrim = 0xEDE6D0, l.headgear = Headgear::HornedHelm;
    l.beard = Beard::Braided, l.hair = 0xC0501E, l.extras = kFurMantle | kBelt;
    add(l);

    // Musketeer: plumed hat, blue tabard with a white cross, goatee, tall boots.
    l = {};
    l.name = "Musketeer";
    l.bulk = 0.95f, l.top = 0x2A4EA8, l.trim = 0xF0F0F0, l.pants = 0x6A5A40, l.boots = 0x2A1A10;
    l.gloves = 0xD8C090, l.hat = 0x2A2A3A, l.hatTrim = 0xF4F4F4, l.headgear = Headgear::PlumedHat;
    l.beard = Beard::Goatee, l.hair = 0x3A2414, l.extras = kTabardCross | kBelt;
    add(l);

    // Barbarian: huge, bare-chested, fur kilt, long black hair, wristbands.
    l = {};
    l.name = "Barbarian";
    l.height = 1.08f, l.bulk = 1.3f, l.limbs = 1.35f, l.skin = 0xC88A5E;
    l.torsoStyle = TorsoStyle::Bare, l.sleeves = 0xC88A5E, l.top = 0xC88A5E;
    l.trim = 0x7A5A3A, l.pants = 0x6A4A2A, l.boots = 0x4A3020;
    l.headgear = Headgear::LongHair, l.hair = 0x1A1410, l.beard = Beard::Full;
    l.extras = kKilt | kWristbands | kBelt;
    add(l);

    // Knight: full silver plate, closed helm with a blue crest, blue tabard cross.
    l = {};
    l.name = "Knight";
    l.height = 1.04f, l.bulk = 1.15f, l.limbs = 1.15f;
    l.torsoStyle = TorsoStyle::Plate, l.metalTop = true, l.top = 0xB8C0C8, l.trim = 0x2A50A0;
    l.pants = 0x9098A0, l.boots = 0x808890, l.gloves = 0x9098A0;
    l.hat = 0xB8C0C8, l.hatTrim = 0x2A50A0, l.headgear = Headgear::GreatHelm;
    l.extras = kPauldrons | kTabardCross;
    add(l);

    // Ninja: slim, all black, red sash, hooded with an eye slit.
    l = {};
    l.name = "Ninja";
    l.bulk = 0.85f, l.limbs = 0.85f, l.legs = 1.05f;
    l.top = 0x1E1E24, l.trim = 0xB01E28, l.pants = 0x1E1E24, l.boots = 0x141418;
    l.gloves = 0x1E1E24, l.hat = 0x1E1E24, l.hatTrim = 0xB01E28;
    l.headgear = Headgear::NinjaHood, l.extras = kSash;
    add(l);

    // Golem: a walking rock pile, glowing eyes, moss.
    l = {};
    l.name = "Golem";
    l.height = 1.12f, l.bulk = 1.55f, l.limbs = 1.7f, l.legs = 0.8f, l.head = 0.9f;
    l.torsoStyle = TorsoStyle::Stone, l.skin = 0x80807A, l.top = 0x80807A, l.sleeves = 0x80807A;
    l.trim = 0x5A5A54, l.pants = 0x6E6E68, l.boots = 0x5A5A54, l.eyes = 0x40E0FF;
    l.extras = kGlowEyes | kMoss;
    add(l);

    // Death knight: black iron with bone pauldrons, skull helm, green glow, tattered cape.
    l = {};
    l.name = "DeathKnight";
    l.height = 1.02f, l.bulk = 1.1f, l.torsoStyle = TorsoStyle::Plate, l.metalTop = true;
    l.top = 0x30343A, l.trim = 0x9AE060, l.pants = 0x26282C, l.boots = 0x1C1E22;
    l.gloves = 0x30343A, l.hat = 0x30343A, l.hatTrim = 0xE8E0C8, l.eyes = 0x80FF60;
    l.cape = 0x1E2A1E, l.pauldrons = 0xE8E0C8, l.headgear = Headgear::DeathHelm;
    l.extras = kPauldrons | kCape | kGlowEyes;
    add(l);

    // Kung fu master: saffron robe, red sash, bald with a top knot, long white beard.
    l = {};
    l.name = "KungfuMaster";
    l.bulk = 0.95f, l.torsoStyle = TorsoStyle::Robe, l.top = 0xF0A020, l.trim = 0xC02020;
    l.pants = 0xF0A020, l.boots = 0x2A2A2A, l.hair = 0xF0F0E8;
    l.headgear = Headgear::TopKnot, l.beard = Beard::Long, l.extras = kSash | kWristbands;
    add(l);

    // Dark knight: big black-violet plate, spiked helm, red eyes, violet cape.
    l = {};
    l.name = "DarkKnight";
    l.height = 1.1f, l.bulk = 1.3f, l.limbs = 1.25f;
    l.torsoStyle = TorsoStyle::Plate, l.metalTop = true, l.top = 0x2A2034, l.trim = 0x8A2ACA;
    l.pants = 0x221A2A, l.boots = 0x18121E, l.gloves = 0x2A2034;
    l.hat = 0x2A2034, l.hatTrim = 0x8A2ACA, l.eyes = 0xFF3030, l.cape = 0x5A1A7A;
    l.headgear = Headgear::SpikedHelm, l.extras = kPauldrons | kCape | kGlowEyes;
    add(l);

    // Viking raider: round helmet, blond braids, chainmail grey over red, round shield.
    l = {};
    l.name = "Viking";
    l.bulk = 1.1f, l.top = 0x8A9098, l.sleeves = 0xA03020, l.trim = 0x6A4A2A, l.pants = 0x6A5A48;
    l.hat = 0x9098A0, l.hatTrim = 0x6A4A2A, l.headgear = Headgear::RoundHelm;
    l.beard = Beard::Braided, l.hair = 0xE0C060, l.extras = kBackShield | kBelt;
    add(l);

    // Pirate: tricorn, black beard, eye patch, white shirt, red sash.
    l = {};
    l.name = "Pirate";
    l.bulk = 1.05f, l.top = 0xEDE8DA, l.trim = 0xB02020, l.pants = 0x3A2E24, l.boots = 0x1E1610;
    l.hat = 0x1E1E22, l.hatTrim = 0xD8B040, l.headgear = Headgear::Tricorn;
    l.beard = Beard::Full, l.hair = 0x141010, l.extras = kSash | kEyePatch | kEarrings | kVest;
    add(l);

    // King: golden crown, red cape with ermine, purple robe, white beard.
    l = {};
    l.name = "King";
    l.torsoStyle = TorsoStyle::Robe, l.top = 0x5A2A8A, l.trim = 0xE0B830, l.pants = 0x5A2A8A;
    l.boots = 0x3A2010, l.hat = 0xF0C030, l.hatTrim = 0xD02030, l.cape = 0xB01828;
    l.headgear = Headgear::Crown, l.beard = Beard::Full, l.hair = 0xEDEDE6;
    l.extras = kCape | kErmineTrim | kBelt;
    add(l);

    // Samurai: red lacquered armour, kabuto with a golden crescent, dark hakama.
    l = {};
    l.name = "Samurai";
    l.bulk = 1.05f, l.legs = 1.02f, l.torsoStyle = TorsoStyle::Plate, l.metalTop = true;
    l.top = 0xA8201E, l.trim = 0x1E1E22, l.pants = 0x2A2A3A, l.boots = 0x1E1E22;
    l.gloves = 0x1E1E22, l.hat = 0x1E1E22, l.hatTrim = 0xE0B030;
    l.headgear = Headgear::Kabuto, l.beard = Beard::Moustache, l.hair = 0x141414;
    l.extras = kPauldrons | kSkirtArmor;
    add(l);

    // Skeleton: thin bones, ribcage, dark eye sockets with a faint glow.
    l = {};
    l.name = "Skeleton";
    l.bulk = 0.85f, l.limbs = 0.6f, l.torsoStyle = TorsoStyle::Ribs, l.skin = 0xE8E2CC;
    l.top = 0xE8E2CC, l.sleeves = 0xE8E2CC, l.pants = 0xE8E2CC, l.boots = 0xE8E2CC;
    l.trim = 0x6A5A48, l.eyes = 0xFFB040, l.extras = kGlowEyes | kBelt;
    add(l);

    // Goblin: small and squat, green, big ears and nose, leather rags.
    l = {};
    l.name = "Goblin";
    l.height = 0.8f, l.bulk = 1.05f, l.legs = 0.8f, l.head = 1.25f, l.skin = 0x6AAA3A;
    l.top = 0x7A5A3A, l.sleeves = 0x6AAA3A, l.trim = 0x4A3020, l.pants = 0x5A4A30;
    l.boots = 0x3A2A1A, l.eyes = 0xF0E020;
    l.extras = kPointedEars | kBigNose | kBelt | kGlowEyes;
    add(l);

    // Goblin chief: big, dark green, belly, tusks, skull headdress, fur cloak, gold earrings.
    l = {};
    l.name = "GoblinChief";
    l.height = 1.05f, l.bulk = 1.45f, l.limbs = 1.35f, l.legs = 0.85f, l.head = 1.15f;
    l.skin = 0x3E7A2A, l.torsoStyle = TorsoStyle::Bare, l.top = 0x3E7A2A, l.sleeves = 0x3E7A2A;
    l.trim = 0x6A4A2A, l.pants = 0x5A3A22, l.boots = 0x3A2414, l.eyes = 0xFF8020;
    l.hat = 0xE8E0C8, l.hatTrim = 0xC03020, l.headgear = Headgear::BoneHeaddress;
    l.extras = kPointedEars | kTusks | kBelly | kFurMantle | kEarrings | kKilt | kGlowEyes;
    add(l);

    // Admiral: tall, navy coat with golden epaulettes and buttons, bicorne, white breeches.
    l = {};
    l.name = "Admiral";
    l.height = 1.06f, l.torsoStyle = TorsoStyle::Coat, l.top = 0x1E2A5A, l.trim = 0xE0B830;
    l.pants = 0xF0F0EA, l.boots = 0x141414, l.gloves = 0xF4F4F0, l.hat = 0x141820;
    l.hatTrim = 0xE0B830, l.headgear = Headgear::Bicorne, l.hair = 0xEDEDED;
    l.extras = kEpaulettes | kCoatButtons;
    add(l);
    return v;
}

}  // namespace

const std::vector<CharacterLook>& CharacterLookTable::All() {
    static const std::vector<CharacterLook> looks = MakeLooks();
    return looks;
}

const CharacterLook* CharacterLookTable::Find(std::string_view name) {
    for (const CharacterLook& l : All())
        if (l.name == name) return &l;
    return nullptr;
}

}  // namespace ab
