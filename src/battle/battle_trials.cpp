#include "battle/battle_trials.h"

#include <algorithm>
#include <vector>

#include "battle/battle_tables.h"

namespace vorda {

namespace {

constexpr int kGridPositions = 15;
constexpr int kGridRanks = 6;
constexpr int kNavigationSkill = 2;
constexpr int kTacticsSkill = 0;
constexpr int kMaxSpellLevel = 9;

// What standing behind the front rank does to a strength: halving it once per rank lost. Halving is exact, so it
// may come last, after the rounded factors, and give the very value the model's order of steps gives; the factors
// are exact in single precision too, and are read as four bytes rather than ten.
constexpr std::array<float, kGridRanks> kRankFactors = {1.0F, 0.5F, 0.25F, 0.125F, 0.0625F, 0.03125F};

// What the strength calculation needs to know of an army's type, looked up once per simulation.
struct ArmyFacts {
  bool hampered = false;
  bool fromSecondRank = false;  // fights from rank 1 without rank loss
  bool elephants = false;
  uint32_t counteredBy = 0;
  uint32_t typeBit = 0;  // the army's own type as a bit, 0 outside the table
};

// The front of the current trial.
struct Battle {
  int terrain = 0;
  int drawnWidth = 0;
  int width = 0;
};

// The grids a battle can fight on: its width, and whether the drawn front was narrowed from below 3 or from 3 up.
constexpr int kLayoutKinds = (kGridPositions + 1) * 3;
size_t layoutKey(const Battle& b) {
  const int narrowed = b.width < b.drawnWidth ? (b.drawnWidth >= 3 ? 2 : 1) : 0;
  return static_cast<size_t>(b.width) * 3 + static_cast<size_t>(narrowed);
}

// An army of the battle grid with what its place decides, and what its draws need to know of it. The deployment
// depends only on the front's width, and what a place costs only on the width and on how the drawn front narrowed
// it, so every trial with the same key (see layoutKey) fights the same grid.
struct Placed {
  int8_t index = -1;  // into the side's list
  int8_t rank = 0;
  int8_t halvings = 0;  // of its strength, for standing behind the front rank
  bool elephants = false;
  int16_t fanatical = 0;  // the army's percent chance of fighting fanatically
  int16_t strengths = 0;  // where its strengths start in the side's table, countered by the army it faces or not
};

// The grid of one width, position by position, the armies of each position in rank order.
struct Layout {
  bool ready = false;
  std::array<std::array<Placed, kGridRanks>, kGridPositions> positions{};
  std::array<int8_t, kGridPositions> ranks{};  // how many armies each position holds
};

// One side during a simulation: its armies in fighting order, the factors that stay the same in every trial, and
// its battle grid of the current trial.
struct SideState {
  const BattleSide* side = nullptr;
  BattleArmyList* list = nullptr;
  bool defending = false;
  std::array<int8_t, kMaxBattleArmies> order{};
  int count = 0;
  std::array<ArmyFacts, kMaxBattleArmies> facts{};
  int fanaticismChance = 0;
  bool commanded = false;  // the commander's Tactics or Navigation adds a bonus
  long double commanderFactor = 1;
  bool explored = false;  // the side explored more of the province than the other
  long double explorationFactor = 1;
  int spellLevels = 0;
  std::array<std::array<int8_t, kGridRanks>, kGridPositions> grid{};  // [position][rank], -1 empty
  std::array<Layout, kLayoutKinds> layouts{};                         // by layoutKey, once a trial uses one
  // Every strength each army can show before its rank is counted, for every outcome of the trial's draws; see
  // fillStrengths for the order.
  std::vector<long double> strengths;
  std::vector<float> roundedStrengths;                  // the same in single precision
  std::array<int16_t, kMaxBattleArmies> strengthsOf{};  // where each army's strengths start
  int strengthsPerOutcome = 0;  // the side's entries for one outcome of its duel and phantasm draws
  bool oratory = false;
  const long double* trialStrengths = nullptr;  // the entries of this trial's outcome
  const float* trialRoundedStrengths = nullptr;

  CBattleArmy& army(int index) { return list->entries[static_cast<size_t>(index)]; }
  const ArmyFacts& factsOf(int index) const { return facts[static_cast<size_t>(index)]; }
  int cell(int p, int r) const { return grid[static_cast<size_t>(p)][static_cast<size_t>(r)]; }
};

bool isHampered(int type, int terrain) { return terrainIn(armyTypeTraits(type).hamperingTerrains, terrain); }

int16_t baseValueOf(const CBattleArmy& army, bool defending, int terrain) {
  const ArmyTypeTraits& traits = armyTypeTraits(army.type);
  int value = traits.baseValue;
  if (army.type == kGarrison && defending) value = 3;
  if (terrainIn(traits.favouredTerrains, terrain)) ++value;
  if (army.type == favouredArmyType(army.race)) ++value;
  if (terrain == kMountain && (army.race == kDwarf || army.race == kOrc)) ++value;
  if (terrain == kForest && army.race == kElf) ++value;
  return static_cast<int16_t>(value);
}

int16_t effectiveQualityOf(const CBattleArmy& army, const BattleSide& side, bool hasCamels, int terrain) {
  int quality = army.quality;
  if (terrain == kDesert && !hasCamels) --quality;
  if (side.homeProvince != 0) ++quality;
  if (army.race != side.leaderRace && side.leaderRace != kNoRace) {
    const int needed = druidismNeeded(army.race);
    if (needed > side.dr) quality -= needed - side.dr;
  }
  return static_cast<int16_t>(quality);
}

int orderingKey(const CBattleArmy& army, int terrain) {
  int key = army.baseValue * army.effectiveQuality;
  if (isHampered(army.type, terrain)) key /= 2;
  return key;
}

ArmyFacts factsOf(const CBattleArmy& army, int terrain) {
  ArmyFacts facts;
  facts.hampered = isHampered(army.type, terrain);
  facts.fromSecondRank = fightsFromSecondRank(army.type, terrain);
  facts.elephants = army.type == kElephants;
  facts.counteredBy = armyTypeTraits(army.type).counteredBy;
  facts.typeBit = (army.type >= 0 && army.type < kArmyTypeCount) ? uint32_t{1} << army.type : 0;
  return facts;
}

long double commanderBonus(int tana, const std::array<uint8_t, 6>& abilities) {
  long double bonus = std::min(static_cast<long double>(0.2) * tana, static_cast<long double>(0.8));
  for (int level = 5; level <= tana && level <= 10; ++level) {
    bonus += static_cast<long double>(abilityBonus(abilities[static_cast<size_t>(level - 5)]));
  }
  return bonus;
}

// The factors of a side that every trial shares: they are the same values the model computes each time.
void prepareFactors(SideState& s, const SideState& other, const std::array<uint8_t, 6>& abilities) {
  s.fanaticismChance = fanaticismChance(s.side->alignment);
  s.commanded = s.side->tana > 0;
  if (s.commanded) s.commanderFactor = 1.0L + commanderBonus(s.side->tana, abilities);
  const int e = s.side->exploration - other.side->exploration;
  s.explored = e > 0;
  if (s.explored) s.explorationFactor = 1.0L + static_cast<long double>(e) * 0.25L * static_cast<long double>(0.01);
  s.spellLevels = std::clamp<int>(s.side->spellLevel, 0, kMaxSpellLevel);
}

void prepareSide(SideState& s, int terrain) {
  s.count = std::clamp<int>(s.list->count, 0, kMaxBattleArmies);
  bool hasCamels = false;
  for (int i = 0; i < s.count; ++i) hasCamels = hasCamels || s.army(i).type == kCamels;
  for (int i = 0; i < s.count; ++i) {
    CBattleArmy& army = s.army(i);
    army.baseValue = baseValueOf(army, s.defending, terrain);
    army.effectiveQuality = effectiveQualityOf(army, *s.side, hasCamels, terrain);
    army.appearances = 0;
    army.lastStrength = 0.0F;
    army.strengthSum = 0.0F;
    s.facts[static_cast<size_t>(i)] = factsOf(army, terrain);
    s.order[static_cast<size_t>(i)] = static_cast<int8_t>(i);
  }
  // Equal keys keep the player's order.
  std::stable_sort(s.order.begin(), s.order.begin() + s.count, [&](int8_t a, int8_t b) {
    return orderingKey(s.army(a), terrain) > orderingKey(s.army(b), terrain);
  });
}

void deploy(SideState& s, int width) {
  for (auto& position : s.grid) position.fill(-1);
  int rank = 0;
  int placed = 0;
  for (int k = 0; k < s.count && rank < kGridRanks; ++k) {
    const int p = (k % 2 == 0) ? placed / 2 : width - 1 - placed / 2;
    s.grid[static_cast<size_t>(p)][static_cast<size_t>(rank)] = s.order[static_cast<size_t>(k)];
    if (++placed == width) {
      placed = 0;
      ++rank;
    }
  }
}

// Armies that fight best from the second rank step back behind the army deployed after them.
void swapFrontRanks(SideState& s, int width) {
  for (int p = 0; p < width; ++p) {
    auto& column = s.grid[static_cast<size_t>(p)];
    if (column[1] >= 0 && s.factsOf(column[0]).fromSecondRank) std::swap(column[0], column[1]);
  }
}

// The halvings an army suffers for standing behind the front rank; flanks and a narrow front reach further back.
// They depend on the width and, when fewer armies narrowed the drawn front, on whether it was drawn 3 or wider.
int rankLoss(int rank, int p, const Battle& b) {
  int k = rank;
  if (b.width < b.drawnWidth) {
    if (k >= 1 && (p == 0 || p == b.width - 1)) --k;
    if (k >= 1 && p == 0 && b.drawnWidth >= 3 && b.width == 1) --k;
  }
  return k;
}

bool isCountered(const ArmyFacts& facts, const SideState& other, int p) {
  const int opposing = other.cell(p, 0);
  return opposing >= 0 && (facts.counteredBy & other.factsOf(opposing).typeBit) != 0;
}

// The variants of an army's strength that its own draws choose between in a trial: the fanatical and oratory
// steps (0..2), times the drawn base for Elephants (2..5).
int drawnVariants(const ArmyFacts& facts) { return facts.elephants ? 3 * 4 : 3; }

// An army's strength before its rank is counted, worked on one extended-precision value in the model's order.
long double unrankedStrength(const SideState& s, int index, int steps, int base, bool lostDuel, bool phantasm,
                             bool countered) {
  const CBattleArmy& army = s.list->entries[static_cast<size_t>(index)];
  long double w = static_cast<long double>((army.effectiveQuality + steps) * base);
  if (w < 0) w = 0;
  if (s.factsOf(index).hampered) w *= 0.5L;
  if (s.defending) w *= 1.25L;
  if (lostDuel) w *= 0.75L;
  if (s.commanded) w *= s.commanderFactor;
  if (countered) w *= static_cast<long double>(2.0F / 3.0F);
  if (s.explored) w *= s.explorationFactor;
  if (phantasm) {
    for (int i = 0; i < s.spellLevels; ++i) w *= static_cast<long double>(1.15F);
  }
  return w;
}

// The table of a side's strengths: for each outcome of the duel and phantasm draws, each army's entries, first not
// countered and then countered, each of those as drawnVariants lists them (the base outer, the steps inner).
void fillStrengths(SideState& s) {
  int perOutcome = 0;
  for (int i = 0; i < s.count; ++i) {
    s.strengthsOf[static_cast<size_t>(i)] = static_cast<int16_t>(perOutcome);
    perOutcome += 2 * drawnVariants(s.factsOf(i));
  }
  s.strengthsPerOutcome = perOutcome;
  s.strengths.clear();
  s.strengths.reserve(4 * static_cast<size_t>(perOutcome));
  for (const bool lostDuel : {false, true}) {
    for (const bool phantasm : {false, true}) {
      for (int i = 0; i < s.count; ++i) {
        const ArmyFacts& facts = s.factsOf(i);
        for (const bool countered : {false, true}) {
          for (int base = 2; base <= (facts.elephants ? 5 : 2); ++base) {
            for (int steps = 0; steps < 3; ++steps) {
              const int value = facts.elephants ? base : s.army(i).baseValue;
              s.strengths.push_back(unrankedStrength(s, i, steps, value, lostDuel, phantasm, countered));
            }
          }
        }
      }
    }
  }
  s.roundedStrengths.assign(s.strengths.begin(), s.strengths.end());
}

// One army's strength in this trial, looked up for its draws; returns it in single precision, as the army stores
// it. The rank's halving is exact in either precision.
template <class Random>
[[gnu::always_inline]] inline float ArmyStrength(SideState& s, const Placed& placed, bool frontFanatical,
                                                 Random& random) {
  const auto [x, y] = random.RandomRangeTwice(0, 99);
  // Any of the three reasons adds exactly one; combined without branches, as the draws decide them at random.
  const int fanatical = static_cast<int>(frontFanatical && placed.rank == 0) |
                        static_cast<int>(x < s.fanaticismChance) | static_cast<int>(placed.fanatical > y);
  const int base = placed.elephants ? random.RandomRange(2, 5) - 2 : 0;
  const size_t entry =
      static_cast<size_t>(placed.strengths) + static_cast<size_t>(base * 3 + fanatical + (s.oratory ? 1 : 0));
  const float factor = kRankFactors[static_cast<size_t>(placed.halvings)];
  const long double w = s.trialStrengths[entry] * static_cast<long double>(factor);

  CBattleArmy& army = s.army(placed.index);
  const float rounded = s.trialRoundedStrengths[entry] * factor;
  army.lastStrength = rounded;
  ++army.appearances;
  army.strengthSum = static_cast<float>(static_cast<long double>(army.strengthSum) + w);
  return rounded;
}

// The side's strength at one position: the sum of its armies' strengths there.
template <class Random>
[[gnu::always_inline]] inline float positionStrength(SideState& s, const Layout& layout, int p, Random& random) {
  long double sum = 0;
  const bool frontFanatical = p == s.side->fanaticalPosition;
  const auto& column = layout.positions[static_cast<size_t>(p)];
  for (int i = 0; i < layout.ranks[static_cast<size_t>(p)]; ++i) {
    sum += ArmyStrength(s, column[static_cast<size_t>(i)], frontFanatical, random);
  }
  return static_cast<float>(sum);
}

// What the grid of the battle's width decides for one side's army at (p, r), the other side deployed too.
Placed placedAt(const SideState& s, const SideState& other, int p, int r, const Battle& b) {
  Placed placed;
  placed.index = static_cast<int8_t>(s.cell(p, r));
  placed.rank = static_cast<int8_t>(r);
  const ArmyFacts& facts = s.factsOf(placed.index);
  const int k = rankLoss(r, p, b);
  const bool exempt = k == 1 && facts.fromSecondRank;
  placed.halvings = static_cast<int8_t>(exempt ? 0 : k);
  placed.elephants = facts.elephants;
  placed.fanatical = s.list->entries[static_cast<size_t>(placed.index)].fanatical;
  const bool countered = isCountered(facts, other, p) && placed.halvings == 0;
  placed.strengths =
      static_cast<int16_t>(s.strengthsOf[static_cast<size_t>(placed.index)] + (countered ? drawnVariants(facts) : 0));
  return placed;
}

void fillLayout(SideState& s, const SideState& other, const Battle& b) {
  Layout& layout = s.layouts[layoutKey(b)];
  for (int p = 0; p < b.width; ++p) {
    int8_t n = 0;
    for (int r = 0; r < kGridRanks; ++r) {
      if (s.cell(p, r) >= 0)
        layout.positions[static_cast<size_t>(p)][static_cast<size_t>(n++)] = placedAt(s, other, p, r, b);
    }
    layout.ranks[static_cast<size_t>(p)] = n;
  }
  layout.ready = true;
}

// Both sides' grids of the trial's width, deployed the first time a trial fights on it.
void prepareLayouts(SideState& atk, SideState& def, const Battle& b) {
  if (atk.layouts[layoutKey(b)].ready) return;
  deploy(atk, b.width);
  deploy(def, b.width);
  swapFrontRanks(atk, b.width);
  swapFrontRanks(def, b.width);
  fillLayout(atk, def, b);
  fillLayout(def, atk, b);
}

void selectStrengths(SideState& s, bool lostDuel, bool phantasm) {
  const int outcome = (lostDuel ? 2 : 0) + (phantasm ? 1 : 0);
  s.trialStrengths = s.strengths.data() + static_cast<ptrdiff_t>(outcome) * s.strengthsPerOutcome;
  s.trialRoundedStrengths = s.roundedStrengths.data() + static_cast<ptrdiff_t>(outcome) * s.strengthsPerOutcome;
}

// One trial: +1 for every position the attacker takes, -1 for every other.
template <class Random>
int fightDrawing(SideState& atk, SideState& def, CBattleSetup& setup, int frontMin, int frontMax, Battle& b,
                 Random& random) {
  b.drawnWidth = random.RandomRange(frontMin, frontMax);
  b.width = std::min({b.drawnWidth, atk.count, def.count});
  setup.attacker.fanaticalPosition =
      static_cast<int16_t>(setup.attacker.fanaticalFrontUnit != 0 ? random.RandomRange(0, b.width - 1) : -1);
  setup.defender.fanaticalPosition =
      static_cast<int16_t>(setup.defender.fanaticalFrontUnit != 0 ? random.RandomRange(0, b.width - 1) : -1);
  prepareLayouts(atk, def, b);
  const Layout& atkLayout = atk.layouts[layoutKey(b)];
  const Layout& defLayout = def.layouts[layoutKey(b)];

  atk.oratory = random.RandomRange(0, 99) < setup.attacker.oratory;
  const bool atkPhantasm = random.RandomRange(0, 99) < setup.attacker.phantasmChance;
  def.oratory = random.RandomRange(0, 99) < setup.defender.oratory;
  const bool defPhantasm = random.RandomRange(0, 99) < setup.defender.phantasmChance;
  const bool duel = random.RandomRange(0, 99) < setup.duelChance;
  const bool attackerWins = random.RandomRange(0, 99) < setup.attackerDuelVictory;
  selectStrengths(atk, duel && !attackerWins, atkPhantasm);
  selectStrengths(def, duel && attackerWins, defPhantasm);

  int score = 0;
  for (int p = 0; p < b.width; ++p) {
    if constexpr (requires { random.beginPosition(p); }) random.beginPosition(p);
    const float a = positionStrength(atk, atkLayout, p, random);
    const float d = positionStrength(def, defLayout, p, random);
    int draw = 0;
    if constexpr (requires { random.contestRange(0, 999); }) {
      draw = random.contestRange(0, 999);
    } else {
      draw = random.RandomRange(0, 999);
    }
    bool taken = false;
    if (a + d > 0.0F) {
      const long double la = a;
      const long double ld = d;
      // trunc(v) > draw is v >= draw + 1 for the non-negative v here; comparing avoids an x87 rounding-mode switch.
      taken = la * (1000 / (la + ld)) >= static_cast<long double>(draw + 1);
    }
    score += taken ? 1 : -1;
  }
  return score;
}

// The trial draws from a copy of the generator, handed back at its end: the copy stays in registers, where the
// caller's generator would be stored and read back around every write to an army.
template <class Random>
int fightTrial(SideState& atk, SideState& def, CBattleSetup& setup, int frontMin, int frontMax, Battle& b,
               Random& random) {
  Random local = random;
  const int score = fightDrawing(atk, def, setup, frontMin, frontMax, b, local);
  random = local;
  return score;
}

}  // namespace

const CommanderAbilities& commanderAbilities(const CVordaDoc& doc, int terrain) {
  return doc.levelAbility[terrain == kSea ? kNavigationSkill : kTacticsSkill];
}

bool canFight(const CBattleSetup& setup, const BattleArmyList& attackers, const BattleArmyList& defenders) {
  return setup.terrain != kNoTerrain && attackers.count > 0 && defenders.count > 0;
}

struct BattleTrials::State {
  CBattleSetup* setup = nullptr;
  Battle b;
  int frontMin = 0;
  int frontMax = 0;
  SideState atk;
  SideState def;
};

BattleTrials::BattleTrials(CBattleSetup& setup, BattleArmyList& attackers, BattleArmyList& defenders,
                           const CommanderAbilities& abilities)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.setup = &setup;
  s.b.terrain = setup.terrain;
  s.frontMin = std::clamp<int>(setup.frontMin, 1, kGridPositions);
  s.frontMax = std::clamp<int>(setup.frontMax, 1, kGridPositions);
  if (s.frontMin > s.frontMax) std::swap(s.frontMin, s.frontMax);
  s.atk.side = &setup.attacker;
  s.atk.list = &attackers;
  s.def.side = &setup.defender;
  s.def.list = &defenders;
  s.def.defending = true;
  prepareSide(s.atk, s.b.terrain);
  prepareSide(s.def, s.b.terrain);
  prepareFactors(s.atk, s.def, abilities);
  prepareFactors(s.def, s.atk, abilities);
  fillStrengths(s.atk);
  fillStrengths(s.def);
}

BattleTrials::~BattleTrials() = default;

int BattleTrials::fight(BattleRandom& random) {
  State& s = *state_;
  return fightTrial(s.atk, s.def, *s.setup, s.frontMin, s.frontMax, s.b, random);
}

int BattleTrials::fight(TrialRandom& random) {
  State& s = *state_;
  return fightTrial(s.atk, s.def, *s.setup, s.frontMin, s.frontMax, s.b, random);
}

std::span<const int8_t> BattleTrials::order(Side side) const {
  const SideState& s = side == Side::Attacker ? state_->atk : state_->def;
  return {s.order.data(), static_cast<size_t>(s.count)};
}

}  // namespace vorda
