#pragma once
// The battle file (".war"): one set-up of the simulator with both army lists, for one game. A flat little-endian
// record: the head (format words 1 and 4096, the game number), the two commander texts, 28 set-up words, the
// attacker list, the defender list and the end marker "OSIR".

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/battle_army.h"
#include "battle/battle_setup.h"
#include "core/host.h"

namespace vorda {

inline constexpr std::string_view kBattleFileCantWrite = "The specified file can't be written to";
inline constexpr std::string_view kBattleFileCantOpen = "The specified file can't be opened";
inline constexpr std::string_view kBattleFileWrongFormat =
    "The file is not a .war file or was created by a different version of WinVorda";
inline constexpr std::string_view kBattleFileOtherGame =
    "The file is for a different game number than is currently active";

// The bytes of the battle file for this set-up, written by a document of the given game.
std::string battleFileBytes(const CBattleSetup& setup, const BattleArmyList& attackers, const BattleArmyList& defenders,
                            int16_t gameNumber);

// Writes the battle file at path through a temporary file beside it, so that a failure never leaves a
// half-written file. On any failure tells the user "The specified file can't be written to" and returns false.
bool saveBattleFile(const std::string& path, const CBattleSetup& setup, const BattleArmyList& attackers,
                    const BattleArmyList& defenders, int16_t gameNumber, Host& host);

// Reads a battle file's bytes into the set-up and both lists, refusing (with its message, returning false and
// changing nothing) a file of another format, of another game, with an army count outside 0..32, with an army
// whose race, type or quality is outside its table, or that ends before the defender list is complete. Only the
// input fields of the army entries and the stored set-up fields are replaced; the spell levels are held to 0..9.
bool readBattleFile(std::string_view bytes, int16_t gameNumber, CBattleSetup& setup, BattleArmyList& attackers,
                    BattleArmyList& defenders, Host& host);

// Opens the file at path and reads it as readBattleFile does; "The specified file can't be opened" when it cannot
// be read.
bool loadBattleFile(const std::string& path, int16_t gameNumber, CBattleSetup& setup, BattleArmyList& attackers,
                    BattleArmyList& defenders, Host& host);

}  // namespace vorda
