/*
 * Keeps the race and type selections of one army entry consistent while the user edits it. Codes
 * become list positions on opening and codes again in entry(), through two tables that run
 * parallel to the displayed lists. Each selection handler consults the table of fixed pairs and
 * adjusts the other list, and the opened entry is kept to supply whatever the lists cannot
 * express.
 */
#include "battle/army_info_dlg.h"

#include "battle/battle_tables.h"

namespace vorda {

namespace {

// The order must match kRaceList line by line, because a list index is used directly as a position
// here.
constexpr std::array<int16_t, 11> kRaceCodes = {kHuman, kElf,    kDwarf, kOrc,   kDragonRace, kEagleRace,
                                                kWhale, kMerman, kEnt,   kTroll, kWere};
// This table must likewise stay in step with kTypeList.
constexpr std::array<int16_t, 19> kTypeCodes = {kGarrison, kBowmen,    kAxemen, kPhalanx, kLegion,  kLtCav,  kHvyCav,
                                                kChariots, kElephants, kCamels, kWargs,   kDragons, kEagles, kLeague,
                                                kFleet,    kMermen,    kEnts,   kTrolls,  kWeres};

// The races that can raise only one kind of army, and that army.
struct FixedPair {
  int16_t race;
  int16_t type;
};
// No race or type appears twice, so the table can be searched from either side. Fleet is not in it
// and leaves the race free.
constexpr std::array<FixedPair, 7> kFixedPairs = {{{kDragonRace, kDragons},
                                                   {kEagleRace, kEagles},
                                                   {kWhale, kLeague},
                                                   {kMerman, kMermen},
                                                   {kEnt, kEnts},
                                                   {kTroll, kTrolls},
                                                   {kWere, kWeres}}};

template <size_t N>
int indexOf(const std::array<int16_t, N>& codes, int code) {
  for (size_t i = 0; i < N; ++i) {
    if (codes[i] == code) return static_cast<int>(i);
  }
  return -1;
}

// An index outside the table, such as -1 for no selection, gives the fallback.
template <size_t N>
int codeAt(const std::array<int16_t, N>& codes, int index, int fallback) {
  return (index >= 0 && static_cast<size_t>(index) < N) ? codes[static_cast<size_t>(index)] : fallback;
}

const FixedPair* pairOfRace(int race) {
  for (const FixedPair& p : kFixedPairs) {
    if (p.race == race) return &p;
  }
  return nullptr;
}

const FixedPair* pairOfType(int type) {
  for (const FixedPair& p : kFixedPairs) {
    if (p.type == type) return &p;
  }
  return nullptr;
}

}  // namespace

CArmyInfoDlg::CArmyInfoDlg(const CBattleArmy& entry)
    : raceIndex(indexOf(kRaceCodes, entry.race)),
      typeIndex(indexOf(kTypeCodes, entry.type)),
      qualityIndex(entry.quality >= 0 && entry.quality < static_cast<int>(kQualityList.size()) ? entry.quality : -1),
      fanatical(entry.fanatical),
      typeEnabled(pairOfRace(entry.race) == nullptr),
      opened_(entry) {}

CArmyInfoDlg CArmyInfoDlg::forNewArmy() {
  CBattleArmy army;
  army.race = kHuman;
  army.type = kLegion;
  army.quality = 2;
  army.fanatical = 0;
  return CArmyInfoDlg(army);
}

// A fixed race sets its type and locks the type list; the races from Human to Orc unlock it.
void CArmyInfoDlg::raceSelected(int index) {
  raceIndex = index;
  qualityFocused = false;
  const int race = codeAt(kRaceCodes, index, -1);
  if (const FixedPair* fixed = pairOfRace(race)) {
    typeIndex = indexOf(kTypeCodes, fixed->type);
    typeEnabled = false;
  } else if (race >= kHuman && race <= kOrc) {
    typeEnabled = true;
    // A type tied to another race cannot stay. Going from Dragon to Elf turns Dragons into
    // Garrison, whereas Bowmen would be kept.
    if (pairOfType(codeAt(kTypeCodes, typeIndex, -1)) != nullptr) typeIndex = indexOf(kTypeCodes, kGarrison);
  }
}

// The reverse coupling: choosing Eagles selects the Eagle race and locks the type list. An
// ordinary type leaves the race as it is.
void CArmyInfoDlg::typeSelected(int index) {
  typeIndex = index;
  if (const FixedPair* fixed = pairOfType(codeAt(kTypeCodes, index, -1))) {
    raceIndex = indexOf(kRaceCodes, fixed->race);
    typeEnabled = false;
    qualityFocused = true;
  } else {
    typeEnabled = true;
    qualityFocused = false;
  }
}

CBattleArmy CArmyInfoDlg::entry() const {
  // Starting from the opened entry preserves fields the dialog does not edit.
  CBattleArmy army = opened_;
  army.race = static_cast<int16_t>(codeAt(kRaceCodes, raceIndex, opened_.race));
  army.type = static_cast<int16_t>(codeAt(kTypeCodes, typeIndex, opened_.type));
  // Quality is its own list index, so it needs no code table. An entry opened with quality 9 shows
  // no selection and gives 9 back unless the user picks a line.
  const bool qualityListed = qualityIndex >= 0 && qualityIndex < static_cast<int>(kQualityList.size());
  army.quality = static_cast<int16_t>(qualityListed ? qualityIndex : opened_.quality);
  army.fanatical = fanatical;
  return army;
}

}  // namespace vorda
