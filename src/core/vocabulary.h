#pragma once

// The game's fixed vocabulary: what each small number of the turn file, the document and the orders stands for, and
// how it is written in reports, dialogs, orders and the Moves file. Every table is constant and indexed directly by
// the number; a number outside a table has no entry, so callers check the range before looking it up. The texts are
// the game's own, odd spellings included: players compare them with the moderator's reports and the moderator's
// program reads the codes character for character.
//
// Text tables are arrays of pointers to string literals; a slot with no text is "" and never a null pointer.

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace vorda {

// A table's text for index i, or "" when i lies outside the table: every reader of document values checks a value
// before it looks it up, and a value outside prints as an empty text.
template <std::size_t N>
constexpr const char* tableText(const char* const (&table)[N], int i) {
  return (i >= 0 && i < static_cast<int>(N)) ? table[i] : "";
}

// Skills 0..14; the skill tables carry one more entry, kNoSkill.
inline constexpr int kNoSkill = 15;
inline constexpr int kAbilitiesPerSkill = 6;
inline constexpr int kSpecialAbilityCount = 90;
inline constexpr int kRaceCount = 13;
inline constexpr int kAlignCount = 10;
inline constexpr int kSpecialAlign = 9;
inline constexpr int kTemperCount = 4;
inline constexpr int kTerrainCount = 7;
inline constexpr int kArmyTypeCount = 21;
// Effective army types index armyTypeClass, which has one entry more than the army type tables.
inline constexpr int kEffectiveArmyTypeCount = 22;
inline constexpr int kQualityCount = 6;
inline constexpr int kSpellCount = 36;
inline constexpr int kNoSpell = 35;
inline constexpr int kFeatureTypeCount = 32;
inline constexpr int kUnknownFeatureType = 31;
inline constexpr int kMonsterCount = 61;
inline constexpr int kNoMonster = 60;
inline constexpr int kOrderCodeCount = 36;
inline constexpr int kFirstPlanCode = 22;
inline constexpr int kDiscoveryCount = 64;
inline constexpr int kTaxLevelCount = 11;

// The skill numbers the rules compare with.
inline constexpr int kTactics = 0;
inline constexpr int kMarches = 1;
inline constexpr int kNavigation = 2;
inline constexpr int kArchery = 3;
inline constexpr int kMeleeing = 4;
inline constexpr int kWhiteMagic = 5;
inline constexpr int kNecromancy = 6;
inline constexpr int kElementMagic = 7;
inline constexpr int kPsychicMagic = 8;
inline constexpr int kIllusions = 9;
inline constexpr int kDruidism = 10;
inline constexpr int kThievery = 11;
inline constexpr int kExploring = 12;
inline constexpr int kSpying = 13;
inline constexpr int kSageness = 14;

// The alignment numbers the rules compare with.
inline constexpr int kDivine = 0;
inline constexpr int kUndead = 7;

// Terrains, army types and races by number.
enum Terrain : int16_t { kPlains = 0, kDesert = 1, kJungle = 2, kForest = 3, kMountain = 4, kSea = 5, kNoTerrain = 6 };

enum ArmyType : int16_t {
  kGarrison = 0,
  kBowmen = 1,
  kAxemen = 2,
  kPhalanx = 3,
  kLegion = 4,
  kLtCav = 5,
  kHvyCav = 6,
  kChariots = 7,
  kElephants = 8,
  kCamels = 9,
  kWargs = 10,
  kDragons = 11,
  kEagles = 12,
  kLeague = 13,
  kFleet = 14,
  kNoArmyType = 15,
  kMermen = 16,
  kEnts = 17,
  kTrolls = 18,
  kWeres = 19,
  kDinosaurs = 20
};

enum Race : int16_t {
  kHuman = 0,
  kElf = 1,
  kDwarf = 2,
  kOrc = 3,
  kDragonRace = 4,
  kEagleRace = 5,
  kWhale = 6,
  kNoRace = 7,
  kMerman = 8,
  kEnt = 9,
  kTroll = 10,
  kWere = 11,
  kDinosaur = 12
};

// The army kind (armyKind) of a mercenary army.
inline constexpr int kMercenary = 2;

// Skills, indexed by skill number; the last entry stands for no skill.
inline constexpr const char* skillName[] = {
    "Tactics",       "Marches",   "Navigation", "Archery",  "Meleeing",  "White Magic", "Necromancy", "Element Magic",
    "Psychic Magic", "Illusions", "Druidism",   "Thievery", "Exploring", "Spying",      "Sageness",   "None",
};
inline constexpr const char* skillCode[] = {
    "TA", "MA", "NA", "AR", "ME", "WH", "NE", "EL", "PS", "IL", "DR", "TH", "EX", "SP", "SA", "no",
};
// The alignment that doubles a skill's weight (see alignmentFactor).
inline constexpr std::int16_t skillAlignment[] = {9, 9, 9, 9, 9, 1, 5, 4, 2, 3, 2, 5, 4, 3, 1, 9};

// 2 when a character of alignment charAlign favours the skill, else 1; a skill outside the table counts 1.
constexpr int alignmentFactor(int charAlign, int skill) {
  if (skill < 0 || skill >= static_cast<int>(std::size(skillAlignment))) return 1;
  return charAlign == skillAlignment[skill] ? 2 : 1;
}

// Special abilities, indexed by skill * kAbilitiesPerSkill + n; a character's levelAbility values are such indices.
inline constexpr const char* specialAbilityName[] = {
    // Tactics
    "Tactical +10%",
    "Tactical +15%",
    "Tactical +20%",
    "Combined Arms",
    "Training +100%",
    "Halve Adverse Terrain",
    // Marches
    "March Infantry",
    "March Cavalry",
    "Ferry Troops",
    "MA4",
    "MA5",
    "MA6",
    // Navigation
    "Naval +10%",
    "Naval +15%",
    "Naval +20%",
    "Hug Coastline",
    "Naval Combined Arms",
    "Long Naval Defend",
    // Archery
    "Extra Shot",
    "Long Range",
    "Short Range",
    "AR4",
    "AR5",
    "AR6",
    // Meleeing
    "Melee +10%, +1",
    "Control Temper",
    "Duelling",
    "1-5 Extra Hit Points",
    "Evasion",
    "ME6",
    // White Magic
    "Enhanced Resurrection",
    "Evil Symbol",
    "Gate Angel",
    "Words of Healing",
    "White Places",
    "Know Alignment",
    // Necromancy
    "Leave Skeletals",
    "More Targets",
    "Scar Terrain",
    "Gate Demon",
    "Dark Places",
    "Witchsight",
    // Element Magic
    "Enhanced Earthquake",
    "Waterball",
    "Mystic Winds",
    "Lava Pool",
    "Elemental Places",
    "Make Gems",
    // Psychic Magic
    "Enhanced Clairvoyance",
    "Enhanced Charm",
    "Locate Object",
    "Auger Combat",
    "Psychic Places",
    "Sense Danger",
    // Illusions
    "Enhanced Illusory Terrain",
    "Enhanced Invisibility",
    "Illusory Fog",
    "Illusory Hero",
    "Illusory Places",
    "Detect Illusion",
    // Druidism
    "Know Forces",
    "Whale Transport",
    "Horse Control",
    "Lead Dinosaurs",
    "Transport Ents",
    "Trade Treasures",
    // Thievery
    "Thief +15%",
    "Thief Banditry",
    "Thief Piracy",
    "Treasury Raids",
    "TH5",
    "TH6",
    // Exploring
    "Military Maps",
    "Find Water",
    "Explorers Society",
    "Trade Routes",
    "Explore Difficult Terrain",
    "Find Mines",
    // Spying
    "Assassinate",
    "Trail 'n Mail",
    "Double Agent",
    "Brainwash",
    "Super Slueth",
    "Expanded Info",
    // Sageness
    "Super Sage",
    "SA2",
    "SA3",
    "SA4",
    "SA5",
    "SA6",
};

// Races, indexed by race number. The army prefix goes before an army's type name in army listings.
inline constexpr const char* raceName[] = {
    "Human", "Elf", "Dwarf", "Orc", "Dragon", "Eagle", "Whale", "no race", "Merman", "Ent", "Troll", "Were", "Dinosaur",
};
inline constexpr const char* racePlural[] = {
    "Humans",   "Elves",  "Dwarves", "Orcs",   "Dragons",  "Eagles",    "Whales",
    "no races", "Mermen", "Ents",    "Trolls", "Werefolk", "Dinosaurs",
};
inline constexpr const char* raceAbbrev[] = {
    "Hum", "Elf", "Dwf", "Orc", "Drg", "Eag", "Wha", "", "Mer", "Ent", "Trl", "Wer", "Din",
};
inline constexpr const char* raceArmyPrefix[] = {
    "", "Elf", "Dwf", "Orc", "", "", "", "", "", "", "", "", "",
};

// Alignments, indexed by alignment number.
inline constexpr const char* alignName[] = {
    "Divine", "Good", "Druidic", "Neutral", "Pagan", "Evil", "Anti-Holy", "Undead", "Mechanical", "Special",
};
inline constexpr const char* alignAbbrev[] = {
    "Divine", "Good", "Druid", "Neutrl", "Pagan", "Evil", "UnHoly", "Undead", "Mechan", "Specl",
};

// Tempers, indexed by temper number.
inline constexpr const char* temperName[] = {
    "Cowardly",
    "Cautious",
    "Brave",
    "Berserk",
};
inline constexpr const char* temperAbbrev[] = {
    "Cowrd",
    "Cauts",
    "Brave",
    "Bersk",
};

// Terrains, indexed by terrain number. terrainSymbol holds one plain character per terrain (no terminating NUL);
// the text map draws with it.
inline constexpr const char* terrainName[] = {
    "Plain", "Desert", "Jungle", "Forest", "Mountain", "Sea", "No Terrain",
};
inline constexpr char terrainSymbol[] = {'_', '.', '&', '+', '^', '~', '?'};

// Army types, indexed by army type.
inline constexpr const char* armyTypeShort[] = {
    "Garrison",   // 0
    "Bowmen",     // 1
    "Axemen",     // 2
    "Phalanx",    // 3
    "Legion",     // 4
    "Lt Cav",     // 5
    "Hvy Cav",    // 6
    "Chariots",   // 7
    "Elephants",  // 8
    "Camels",     // 9
    "Wargs",      // 10
    "Dragons",    // 11
    "Eagles",     // 12
    "League",     // 13
    "Fleet",      // 14
    "None",       // 15
    "Mermen",     // 16
    "Ents",       // 17
    "Trolls",     // 18
    "Weres",      // 19
    "Dinosaurs",  // 20
};
inline constexpr const char* armyTypeName[] = {
    "Garrison",       // 0
    "Bowmen",         // 1
    "Axemen",         // 2
    "Phalanx",        // 3
    "Legion",         // 4
    "Light Cavalry",  // 5
    "Heavy Cavalry",  // 6
    "Chariots",       // 7
    "Elephants",      // 8
    "Camel Corps",    // 9
    "Warg Riders",    // 10
    "Dragons",        // 11
    "Eagles",         // 12
    "Whales",         // 13
    "Fleet",          // 14
    "None",           // 15
    "Mermen",         // 16
    "Ents",           // 17
    "Trolls",         // 18
    "Were-host",      // 19
    "Dinosaurs",      // 20
};
inline constexpr const char* armyTypeCode[] = {
    "Ga",  // 0
    "Bo",  // 1
    "Ax",  // 2
    "Ph",  // 3
    "Le",  // 4
    "LC",  // 5
    "HC",  // 6
    "Ch",  // 7
    "El",  // 8
    "CC",  // 9
    "WR",  // 10
    "Dr",  // 11
    "Ea",  // 12
    "Wh",  // 13
    "Fl",  // 14
    "",    // 15
    "Me",  // 16
    "En",  // 17
    "Tr",  // 18
    "We",  // 19
    "Di",  // 20
};
// Army class, indexed by effective army type (a fleet of whales is type 16; entry 21 is class 0).
inline constexpr std::uint8_t armyTypeClass[] = {1, 2, 2, 2, 2, 4, 3, 3, 2, 3, 3, 5, 5, 4, 2, 0, 3, 1, 2, 3, 3, 0};

// Army qualities, indexed by armyQuality.
inline constexpr const char* qualityAbbrev[] = {
    "Dpl", "Grn", "Avg", "Vet", "Crk", "Elt",
};

// Spells, indexed by spell number; the last entry stands for no spell.
inline constexpr const char* spellName[] = {
    "Resurrection",           // 0
    "Part Sea",               // 1
    "Bless",                  // 2
    "Holy Symbol",            // 3
    "Skeletal Army",          // 4
    "Kill Enemy",             // 5
    "Plague",                 // 6
    "Hand Of Death",          // 7
    "Flood",                  // 8
    "Tornado",                // 9
    "Earthquake",             // 10
    "Fireball",               // 11
    "Charm",                  // 12
    "Oratory",                // 13
    "Clairvoyance",           // 14
    "Psychic Blast",          // 15
    "Illusory Terrain",       // 16
    "Phantasmal Armies",      // 17
    "Hide Feature",           // 18
    "Invisibility",           // 19
    "Spiritwrack",            // 20
    "Control Undead",         // 21
    "Ice Suspension",         // 22
    "Telekinetic Storm",      // 23
    "Mirror-Image Phantasm",  // 24
    "Gate Angel",             // 25
    "Words of Healing",       // 26
    "Scar Terrain",           // 27
    "Gate Demon",             // 28
    "Mystic Winds",           // 29
    "Lava Pool",              // 30
    "Locate Object",          // 31
    "Augur Combat",           // 32
    "Illusory Fog",           // 33
    "Illusory Hero",          // 34
    "No spell",               // 35
};
inline constexpr const char* spellCode[] = {
    "RE",  // 0
    "PA",  // 1
    "BL",  // 2
    "HO",  // 3
    "SK",  // 4
    "KI",  // 5
    "PL",  // 6
    "HA",  // 7
    "FL",  // 8
    "TO",  // 9
    "EA",  // 10
    "FI",  // 11
    "CH",  // 12
    "OR",  // 13
    "CL",  // 14
    "PS",  // 15
    "IL",  // 16
    "PH",  // 17
    "HI",  // 18
    "IN",  // 19
    "SP",  // 20
    "CO",  // 21
    "IC",  // 22
    "TE",  // 23
    "MI",  // 24
    "GA",  // 25
    "WH",  // 26
    "ST",  // 27
    "GD",  // 28
    "MW",  // 29
    "LP",  // 30
    "LO",  // 31
    "AC",  // 32
    "IF",  // 33
    "IH",  // 34
    "NS",  // 35
};

// Feature types, indexed by featureType; the last entry is the type of a feature not yet identified.
inline constexpr const char* featureTypeName[] = {
    "Pyramid",            // 0
    "Tomb",               // 1
    "Catacombs",          // 2
    "Crypt",              // 3
    "Cave",               // 4
    "Cavern",             // 5
    "Volcanic Tunnel",    // 6
    "Dungeon",            // 7
    "Maze",               // 8
    "Labyrinth",          // 9
    "Tower",              // 10
    "Castle",             // 11
    "Great Hall",         // 12
    "Monastery",          // 13
    "Temple",             // 14
    "Petrified Forest",   // 15
    "Sacred Rock",        // 16
    "Ancient Megaliths",  // 17
    "Altar",              // 18
    "Desert Ruins",       // 19
    "Sunken City",        // 20
    "Lost City",          // 21
    "Lost Temple",        // 22
    "Hollow Tree",        // 23
    "Glade",              // 24
    "Hanging Valley",     // 25
    "Mountain Peak",      // 26
    "Magic Pool",         // 27
    "Loch",               // 28
    "Undersea Cavern",    // 29
    "Maelstrom",          // 30
    "encounter area",     // 31
};

// Monsters, indexed by featureMonster; the last entry stands for no monster.
inline constexpr const char* monsterName[] = {
    "Roc",                   // 0
    "Gryphon",               // 1
    "Couatl",                // 2
    "Giant Eagle",           // 3
    "Sphinx",                // 4
    "Red Dragon",            // 5
    "Black Dragon",          // 6
    "Green Dragon",          // 7
    "Silver Dragon",         // 8
    "Gold Dragon",           // 9
    "Giant Worm",            // 10
    "Titan",                 // 11
    "Giant",                 // 12
    "Bigfoot",               // 13
    "Renegade Archer",       // 14
    "Renegade Swordsman",    // 15
    "Renegade Priest",       // 16
    "Renegade Necromancer",  // 17
    "Elemental Sorceror",    // 18
    "Renegade Psychic",      // 19
    "Renegade Illusionist",  // 20
    "Witch",                 // 21
    "Dryad",                 // 22
    "Centaur",               // 23
    "Genie",                 // 24
    "Golem",                 // 25
    "Gargoyle",              // 26
    "Basilisk",              // 27
    "Medusa",                // 28
    "Balrog Demon",          // 29
    "Marilith Demon",        // 30
    "Succubus",              // 31
    "Rakshasha",             // 32
    "Ice Devil",             // 33
    "Bone Devil",            // 34
    "Imp",                   // 35
    "Werewolf",              // 36
    "Chimera",               // 37
    "Hydra",                 // 38
    "Beholder",              // 39
    "Troll",                 // 40
    "Minotaur",              // 41
    "Giant Wolverine",       // 42
    "Treant",                // 43
    "Giant Amoeba",          // 44
    "Giant Praying Mantis",  // 45
    "Giant Scorpion",        // 46
    "Giant Wasp",            // 47
    "Giant Spider",          // 48
    "Ghost",                 // 49
    "Vampire",               // 50
    "Mummy",                 // 51
    "Banshee",               // 52
    "Lich",                  // 53
    "Spectre",               // 54
    "Giant Octopus",         // 55
    "Giant Clam",            // 56
    "Elasmosaurus",          // 57
    "Great White Whale",     // 58
    "Mermaid",               // 59
    "no monster",            // 60
};

// Codes of the phase orders and of the encounter plan entries, as written in the Moves file.
inline constexpr const char* orderCode[] = {
    // order codes of the phases, 0..21
    "MO",
    "EX",
    "SE",
    "RE",
    "DI",
    "HI",
    "FI",
    "LE",
    "PI",
    "CA",
    "US",
    "EN",
    "PR",
    "SP",
    "GI",
    "DE",
    "PU",
    "TR",
    "WA",
    "__",
    "ST",
    "MA",
    // encounter plan entry codes, plan entry 0 at index kFirstPlanCode
    "CA",
    "US",
    "SQ",
    "TA",
    "SA",
    "GI",
    "FU",
    "ST",
    "FI",
    "ME",
    "FL",
    "BE",
    "NM",
    "SC",
};

// One sage discovery: its number and its description, a name padded to 25 characters and its effect.
struct DiscoveryEntry {
  int number;
  const char* description;
};

// Every discovery 0..63 once, in the order the sage discoveries report lists them.
inline constexpr DiscoveryEntry discoveryTable[] = {
    {2, "Pony Express             (+1 skill in Marches)"},
    {3, "Macadam Roads            (+1 skill in Marches)"},
    {0, "LandShip                 (+1 skill in Tactics)"},
    {1, "Scythed Chariots         (+1 skill in Tactics)"},
    {4, "Greek Fire               (+1 skill in Navigation)"},
    {5, "Sextant                  (+1 skill in Navigation)"},
    {22, "Penicillin               (Anti-spell: Plague)"},
    {25, "Giant Fan                (Anti-spell: Tornado)"},
    {33, "Observation Ballons      (Anti-spell: Phant. Armies)"},
    {10, "Meditation Incense       (+1 skill in Druidism)"},
    {11, "Classification of Life   (+1 skill in Druidism)"},
    {20, "Osteopathic Germ Warfare (Anti-spell: Skeletal Army)"},
    {21, "Hidden Tattoos           (Anti-spell: Kill Enemy)"},
    {24, "Flood Dams               (Anti-spell: Flood)"},
    {29, "Propaganda Megaphones    (Anti-spell: Oratory)"},
    {32, "Ultraviolet Lenses       (Anti-spell: Illusory Terrain)"},
    {16, "Invisible Ink            (+1 skill in Spying)"},
    {17, "2-Way Mirrors            (+1 skill in Spying)"},
    {30, "Dry Ice Fog              (Anti-spell: Clairvoyance)"},
    {26, "Reinforced Concrete      (Anti-spell: Earthquake)"},
    {28, "Analytical Psychology    (Anti-spell: Charm)"},
    {39, "Cotton Gin               (+4% revenue)"},
    {43, "Reforging of Steel       (+4% revenue)"},
    {47, "Pulley                   (+4% revenue)"},
    {51, "Water Wheel              (+4% revenue)"},
    {55, "Coal Mine                (+4% revenue)"},
    {59, "Paper Mill               (+4% revenue)"},
    {63, "Vulcanized Rubber        (+4% revenue)"},
    {38, "Pepper Spice             (+3% revenue)"},
    {42, "Screw                    (+3% revenue)"},
    {46, "Gambling Casino          (+3% revenue)"},
    {50, "Game of Chess            (+3% revenue)"},
    {54, "Reaper                   (+3% revenue)"},
    {58, "Guitar                   (+3% revenue)"},
    {62, "Fireworks Display        (+3% revenue)"},
    {37, "Aspirin Pill             (+2% revenue)"},
    {41, "Black Lace Teddy         (+2% revenue)"},
    {45, "Malpractice Suit         (+2% revenue)"},
    {49, "Postage Stamp            (+2% revenue)"},
    {53, "Pipe Organ               (+2% revenue)"},
    {57, "Windmill                 (+2% revenue)"},
    {61, "Timepiece                (+2% revenue)"},
    {36, "Peanut Butter Sandwich   (+1% revenue)"},
    {40, "Ice Cream Cone           (+1% revenue)"},
    {44, "Magnet                   (+1% revenue)"},
    {48, "Ink Stamp                (+1% revenue)"},
    {52, "Soap Bar                 (+1% revenue)"},
    {56, "Spectacles               (+1% revenue)"},
    {60, "Umbrella                 (+1% revenue)"},
    {6, "Composite Bow            (+1 skill in Archery)"},
    {7, "Tungsten-Tipped Arrow    (+1 skill in Archery)"},
    {8, "Strength Elixir          (+1 skill in Meleeing)"},
    {9, "Mithril Chainmail        (+1 skill in Meleeing)"},
    {12, "Magnetized Lock Picks    (+1 skill in Thievery)"},
    {13, "Trap Finding Dust        (+1 skill in Thievery)"},
    {14, "Compass                  (+1 skill in Exploring)"},
    {15, "Telescope                (+1 skill in Exploring)"},
    {23, "Artificial Organs        (Anti-spell: Hand Of Death)"},
    {27, "Asbestos Clothing        (Anti-spell: Fireball)"},
    {31, "Lead-Lined Helmet        (Anti-spell: Psychic Blast)"},
    {34, "Hand-Held Radar          (Anti-spell: Hide Feature)"},
    {35, "Infrared Goggles         (Anti-spell: Invisibility)"},
    {18, "Hieroglyphic Translation (+1 skill in Sageness)"},
    {19, "#19 ??????????           (+1 skill in Sageness)"},
};

// The wealth word of another kingdom's province, indexed by its tax level 0..10.
inline constexpr const char* taxLevelName[] = {
    "Poor", "Poor", "Poor", "Prosp", "Prosp", "Prosp", "Prosp", "Rich", "Rich", "Rich", "Rich",
};

// Indexed by a skill level 1..9 when a character is described by his best skill; entry 0 is unused and "".
inline constexpr const char* fameWord[] = {
    "",
    "well known for ",
    "famous for ",
    "renowned for ",
    "world-famous for ",
    "revered for ",
    "worshipped for ",
    "worshipped for ",
    "worshipped for ",
    "worshipped for ",
};

// Indexed by month 1..12; entry 0 is unused and "".
inline constexpr const char* monthName[] = {
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
};

static_assert(std::size(skillName) == kNoSkill + 1 && std::size(skillCode) == kNoSkill + 1);
static_assert(std::size(skillAlignment) == kNoSkill + 1);
static_assert(std::size(specialAbilityName) == kSpecialAbilityCount);
static_assert(std::size(raceName) == kRaceCount && std::size(racePlural) == kRaceCount);
static_assert(std::size(raceAbbrev) == kRaceCount && std::size(raceArmyPrefix) == kRaceCount);
static_assert(std::size(alignName) == kAlignCount && std::size(alignAbbrev) == kAlignCount);
static_assert(std::size(temperName) == kTemperCount && std::size(temperAbbrev) == kTemperCount);
static_assert(std::size(terrainName) == kTerrainCount && std::size(terrainSymbol) == kTerrainCount);
static_assert(std::size(armyTypeShort) == kArmyTypeCount && std::size(armyTypeName) == kArmyTypeCount);
static_assert(std::size(armyTypeCode) == kArmyTypeCount);
static_assert(std::size(armyTypeClass) == kEffectiveArmyTypeCount);
static_assert(std::size(qualityAbbrev) == kQualityCount);
static_assert(std::size(spellName) == kSpellCount && std::size(spellCode) == kSpellCount);
static_assert(std::size(featureTypeName) == kFeatureTypeCount);
static_assert(std::size(monsterName) == kMonsterCount);
static_assert(std::size(orderCode) == kOrderCodeCount);
static_assert(std::size(discoveryTable) == kDiscoveryCount);
static_assert(std::size(taxLevelName) == kTaxLevelCount);
static_assert(std::size(fameWord) == 10 && std::size(monthName) == 13);

}  // namespace vorda
