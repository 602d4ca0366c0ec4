/*
 * Measures how far single changes to a battle move the attacker's chance. The set-up is fought
 * first and its score kept for each trial; then every change gets its own copy of the inputs,
 * fought over the same trial numbers in chunks spread over threads. A chunk subtracts the set-up's
 * scores from the variant's and adds the differences into a tally slot of its own, so threads
 * share no counter and need no lock. Scores are whole half points, which keeps the sums exact and
 * independent of the order in which chunks finish. The slots are merged per change at the end, and
 * the effects sorted by size and cut to the number asked for.
 */
#include "battle/battle_sensitivity.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "battle/battle_army.h"
#include "battle/trial_runner.h"
#include "core/cformat.h"

namespace vorda {

namespace {

constexpr int kMaxLeaderLevel = 9;
constexpr int kMaxChance = 100;
constexpr double kZ95 = 1.959963984540054;

const char* sideWord(Side side) { return side == Side::Attacker ? "attacker" : "defender"; }
const char* sideTitle(Side side) { return side == Side::Attacker ? "Attacker" : "Defender"; }

// Compares only what defines an army; working fields such as strengthSum and appearances differ
// between copies after a simulation and must not count.
bool sameArmy(const CBattleArmy& a, const CBattleArmy& b) {
  return std::tie(a.race, a.type, a.quality, a.fanatical) == std::tie(b.race, b.type, b.quality, b.fanatical);
}

// Whether an earlier army of the list is the same: removing or copying it gives the same battle.
bool repeatsAnEarlierArmy(const BattleArmyList& list, int i) {
  for (int j = 0; j < i; ++j) {
    if (sameArmy(list.entries[static_cast<size_t>(j)], list.entries[static_cast<size_t>(i)])) return true;
  }
  return false;
}

// Level 0 gets only the step up and level 9 only the step down. A negative level gets neither, and
// one above 9 can still go down.
void addLevelChanges(std::vector<BattleChange>& changes, BattleChangeKind kind, Side side, int value) {
  if (value >= 0 && value < kMaxLeaderLevel) changes.push_back({kind, side, -1, +1});
  if (value >= 1) changes.push_back({kind, side, -1, -1});
}

void addSideChanges(std::vector<BattleChange>& changes, const BattleInputs& inputs, Side side) {
  const BattleArmyList& list = inputs.armies(side);
  for (int i = 0; i < list.count; ++i) {
    // In a list A, B, A the third entry is skipped, so A is removed or copied once, by its first
    // index.
    if (repeatsAnEarlierArmy(list, i)) continue;
    changes.push_back({BattleChangeKind::RemoveArmy, side, i, 0});
    // A full list has no room for a copy, but its armies can still be removed.
    if (!list.full()) changes.push_back({BattleChangeKind::AddArmy, side, i, 0});
  }
  const BattleSide& values = sideOf(inputs.setup, side);
  addLevelChanges(changes, BattleChangeKind::Tana, side, values.tana);
  addLevelChanges(changes, BattleChangeKind::Dr, side, values.dr);
  // For the two switches the amount is the opposite of the present state, to be assigned and not
  // added.
  changes.push_back({BattleChangeKind::FanaticalFrontUnit, side, -1, values.fanaticalFrontUnit != 0 ? 0 : 1});
  changes.push_back({BattleChangeKind::HomeProvince, side, -1, values.homeProvince != 0 ? 0 : 1});
  // The step shrinks near the limits: oratory 95 yields +5 and -10, oratory 4 yields +10 and -4.
  // At 0 or 100 one direction drops out, so no change has an amount of zero.
  if (values.oratory < kMaxChance) {
    changes.push_back({BattleChangeKind::Oratory, side, -1, std::min(kOratoryStep, kMaxChance - values.oratory)});
  }
  if (values.oratory > 0)
    changes.push_back({BattleChangeKind::Oratory, side, -1, -std::min<int>(kOratoryStep, values.oratory)});
}

// The paired differences of one variant over one chunk, in half points.
struct DifferenceTally {
  // One difference lies in -2..2. The sum gives the mean effect, the squares its spread.
  int64_t sum = 0;
  int64_t squares = 0;
};

// A variant with an empty side is not fought: the other side wins every trial.
std::optional<int> fixedHalfPoints(const BattleInputs& variant) {
  // In half points 2 is an attacker's victory and 0 a defeat. Removing the only army of a side
  // leads here.
  if (variant.defenders.count <= 0) return 2;
  if (variant.attackers.count <= 0) return 0;
  return std::nullopt;
}

// The set-up's own scores in half points, trial by trial, to pair every variant's trial with.
std::optional<std::vector<uint8_t>> trialScores(const BattleInputs& inputs, const EstimateOptions& options) {
  std::vector<uint8_t> scores(static_cast<size_t>(options.trials));
  // A trial belongs to one chunk, so each element is written by one thread only. Bytes are
  // separate memory locations, which makes this possible without a lock; the packed bits of a
  // vector of bool would not be.
  const bool done = runParallel(chunkCount(options.trials), options.threads, options.cancel, [&](int chunk) {
    // fightChunk needs a tally to fill; only the scores passed to the callback are used here.
    ChunkTally tally;
    fightChunk(inputs, options, chunk, tally,
               [&](int32_t t, int score) { scores[static_cast<size_t>(t)] = static_cast<uint8_t>(halfPoints(score)); });
  });
  // A cancelled run leaves scores of trials never fought at 0, which would read as defeats, so the
  // whole vector is dropped.
  if (!done) return std::nullopt;
  return scores;
}

// One chunk of a variant's trials, each paired with the set-up's own.
void pairChunk(const BattleInputs& variant, int chunk, const std::vector<uint8_t>& baseScores,
               const EstimateOptions& options, DifferenceTally& tally) {
  // A draw (1) that becomes a victory (2) adds 1 to both totals; a victory that becomes a defeat
  // adds -2 to the sum and 4 to the squares.
  auto pair = [&](int32_t t, int points) {
    const int64_t d = points - baseScores[static_cast<size_t>(t)];
    tally.sum += d;
    tally.squares += d * d;
  };
  if (const std::optional<int> fixed = fixedHalfPoints(variant)) {
    // These bounds must cover the same trial numbers as a fought chunk. With chunks of 100 and 250
    // trials, chunk 2 would run from 200 to 249, the minimum cutting off the rest.
    const int32_t first = chunk * kChunkTrials;
    const int32_t last = std::min(options.trials, first + kChunkTrials);
    for (int32_t t = first; t < last; ++t) pair(t, *fixed);
    return;
  }
  ChunkTally unused;
  fightChunk(variant, options, chunk, unused, [&](int32_t t, int score) { pair(t, halfPoints(score)); });
}

// Every variant's differences from the set-up's scores, by variant and chunk.
std::optional<std::vector<std::vector<DifferenceTally>>> pairedDifferences(const BattleInputs& inputs,
                                                                           const std::vector<BattleChange>& changes,
                                                                           const std::vector<uint8_t>& baseScores,
                                                                           const EstimateOptions& options) {
  // All variants are built before the threads start and only read afterwards.
  std::vector<BattleInputs> variants(changes.size(), inputs);
  for (size_t v = 0; v < changes.size(); ++v) {
    applyChange(changes[v], variants[v].setup, variants[v].attackers, variants[v].defenders);
  }
  const int chunks = chunkCount(options.trials);
  std::vector<std::vector<DifferenceTally>> differences(changes.size(),
                                                        std::vector<DifferenceTally>(static_cast<size_t>(chunks)));
  const bool done =
      runParallel(static_cast<int>(changes.size()) * chunks, options.threads, options.cancel, [&](int item) {
        // Items number the chunks of all variants in one row, so threads can work on several
        // variants at once. With 4 chunks, item 9 is chunk 1 of variant 2.
        const auto v = static_cast<size_t>(item / chunks);
        const int chunk = item % chunks;
        pairChunk(variants[v], chunk, baseScores, options, differences[v][static_cast<size_t>(chunk)]);
      });
  if (!done) return std::nullopt;
  return differences;
}

// Merges a change's chunks and derives the 95 % interval from the spread of the paired
// differences, not from the two probabilities, whose common noise cancels out in the pairing.
ChangeEffect effectOf(const BattleChange& change, const BattleInputs& inputs, double baseProbability,
                      const std::vector<DifferenceTally>& chunks, int32_t trials) {
  DifferenceTally total;
  for (const DifferenceTally& t : chunks) {
    total.sum += t.sum;
    total.squares += t.squares;
  }
  const double n = trials;
  // Half points become probability by dividing the sum by 2 and the squares by 4. If 30 defeats of
  // 1000 turn into victories, the sum is 60 and the squares 120, so both means are 0.03 and the
  // interval runs from about 0.019 to 0.041.
  const double mean = static_cast<double>(total.sum) / 2 / n;
  const double meanOfSquares = static_cast<double>(total.squares) / 4 / n;
  // The factor n / (n - 1) gives the sample variance, undefined for a single trial, hence the 0.
  // Rounding can push the difference slightly below zero, and the square root would then be NaN.
  const double variance = trials > 1 ? std::max(0.0, (meanOfSquares - mean * mean) * n / (n - 1)) : 0.0;
  const double halfWidth = kZ95 * std::sqrt(variance / n);
  ChangeEffect effect;
  effect.change = change;
  effect.label = describeChange(change, inputs);
  effect.effect = mean;
  effect.probability = baseProbability + mean;
  effect.interval = {mean - halfWidth, mean + halfWidth};
  return effect;
}

// The sign is always written, so a gain of 0.034 reads "+3.4%".
std::string percentText(double fraction) { return cformat("%+.1f%%", fraction * 100); }

}  // namespace

// The attacker's changes come first. This order decides between effects of equal size in the final
// list.
std::vector<BattleChange> candidateChanges(const BattleInputs& inputs) {
  std::vector<BattleChange> changes;
  addSideChanges(changes, inputs, Side::Attacker);
  addSideChanges(changes, inputs, Side::Defender);
  return changes;
}

// Checks no ranges for levels and oratory; candidateChanges has already bounded the amounts. An
// army index refers to the list before the change, so a second change on the same lists may hit
// another army.
void applyChange(const BattleChange& change, CBattleSetup& setup, BattleArmyList& attackers,
                 BattleArmyList& defenders) {
  BattleArmyList& list = change.side == Side::Attacker ? attackers : defenders;
  BattleSide& values = sideOf(setup, change.side);
  switch (change.kind) {
    case BattleChangeKind::RemoveArmy:
      list.remove(change.army);
      break;
    case BattleChangeKind::AddArmy:
      if (list.validIndex(change.army)) list.append(list.entries[static_cast<size_t>(change.army)]);
      break;
    case BattleChangeKind::Tana:
      values.tana = static_cast<int16_t>(values.tana + change.amount);
      break;
    case BattleChangeKind::Dr:
      values.dr = static_cast<int16_t>(values.dr + change.amount);
      break;
    case BattleChangeKind::FanaticalFrontUnit:
      values.fanaticalFrontUnit = static_cast<int16_t>(change.amount);
      break;
    case BattleChangeKind::HomeProvince:
      values.homeProvince = static_cast<int16_t>(change.amount);
      // Switching a side on while the other holds the flag moves it, and the measured effect
      // covers both. Switching off leaves the other side as it is.
      if (change.amount != 0) sideOf(setup, otherSide(change.side)).homeProvince = 0;
      break;
    case BattleChangeKind::Oratory:
      values.oratory = static_cast<int16_t>(values.oratory + change.amount);
      break;
  }
}

// Needs the unchanged inputs, since it works out the new value itself: TA/NA 3 with amount -1
// reads "3 to 2". After applyChange the label would be one step off.
std::string describeChange(const BattleChange& change, const BattleInputs& inputs) {
  const BattleArmyList& list = inputs.armies(change.side);
  const BattleSide& values = sideOf(inputs.setup, change.side);
  // Changes that concern no army carry index -1 and get an empty name, which their texts do not
  // use.
  const std::string army =
      list.validIndex(change.army) ? DescribeArmy(list.entries[static_cast<size_t>(change.army)]) : std::string();
  switch (change.kind) {
    case BattleChangeKind::RemoveArmy:
      return cformat("Without %s (%s)", army.c_str(), sideWord(change.side));
    case BattleChangeKind::AddArmy:
      return cformat("One more %s (%s)", army.c_str(), sideWord(change.side));
    case BattleChangeKind::Tana:
      return cformat("%s TA/NA %d to %d", sideTitle(change.side), values.tana, values.tana + change.amount);
    case BattleChangeKind::Dr:
      return cformat("%s DR %d to %d", sideTitle(change.side), values.dr, values.dr + change.amount);
    case BattleChangeKind::FanaticalFrontUnit:
      return cformat("%s fanatical front unit %s", sideTitle(change.side), change.amount != 0 ? "on" : "off");
    case BattleChangeKind::HomeProvince:
      return cformat("%s home province %s", sideTitle(change.side), change.amount != 0 ? "on" : "off");
    case BattleChangeKind::Oratory:
      return cformat("%s oratory %d%% to %d%%", sideTitle(change.side), values.oratory, values.oratory + change.amount);
  }
  return {};
}

std::optional<Sensitivity> battleSensitivity(const BattleInputs& inputs, const EstimateOptions& options, size_t count) {
  std::optional<BattleEstimate> base = estimateBattle(inputs, options);
  if (!base) return std::nullopt;
  // The set-up's trials are run through again because pairing needs the score of each single
  // trial.
  const std::optional<std::vector<uint8_t>> baseScores = trialScores(inputs, options);
  if (!baseScores) return std::nullopt;
  const std::vector<BattleChange> changes = candidateChanges(inputs);
  const std::optional<std::vector<std::vector<DifferenceTally>>> differences =
      pairedDifferences(inputs, changes, *baseScores, options);
  if (!differences) return std::nullopt;

  Sensitivity result;
  // The estimate is moved out of base, so the code below reads it from result.
  result.base = std::move(*base);
  for (size_t v = 0; v < changes.size(); ++v) {
    result.effects.push_back(effectOf(changes[v], inputs, result.base.probability, (*differences)[v], options.trials));
  }
  // Sorted by absolute size, so -0.05 stands before +0.03.
  std::stable_sort(result.effects.begin(), result.effects.end(), [](const ChangeEffect& a, const ChangeEffect& b) {
    return std::fabs(a.effect) > std::fabs(b.effect);
  });
  if (result.effects.size() > count) result.effects.resize(count);
  return result;
}

std::vector<std::string> sensitivityLines(const Sensitivity& sensitivity) {
  std::vector<std::string> lines;
  for (const ChangeEffect& e : sensitivity.effects) {
    // Seven characters just hold "-100.0%", which keeps the first column aligned.
    lines.push_back(cformat("%7s  (%s to %s)  %s", percentText(e.effect).c_str(), percentText(e.interval.low).c_str(),
                            percentText(e.interval.high).c_str(), e.label.c_str()));
  }
  return lines;
}

}  // namespace vorda
