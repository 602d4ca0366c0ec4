/*
 * Builds the map's pop-up menus from constant tables. popupOf picks a title and a table, and
 * addItems turns its entries into actions, calling itself for submenus. Nothing is connected to
 * the actions here: the caller shows the menu and passes the chosen action to mapPopupCommand,
 * which reads the number back from its data.
 */
#include "app/map_popup_menus.h"

#include <QAction>
#include <QMenu>
#include <span>

#include "map/map_interaction.h"
#include "map/map_orders.h"

namespace vorda::app {

namespace {

// An item: a command, a submenu (command 0 and items), or a separator (no text).
struct MenuItem {
  const char* text = nullptr;
  // A real command must not be 0, since mapPopupCommand returns that for no choice.
  int command = 0;
  // The span only points at another table, which must therefore live as long as the program, as
  // the constants below do.
  std::span<const MenuItem> items{};
};

constexpr MenuItem kSeparator{};

// The offset from kCmdPracticeFirst tells the engine which skill is meant, not the place in the
// table. Separators take no number: Melee is +4 and White, after the line, is +5. An item that is
// moved must keep its offset.
constexpr MenuItem kPractice[] = {
    {"Tactics", kCmdPracticeFirst},     {"March", kCmdPracticeFirst + 1},     {"Naval", kCmdPracticeFirst + 2},
    {"Archery", kCmdPracticeFirst + 3}, {"Melee", kCmdPracticeFirst + 4},     kSeparator,
    {"White", kCmdPracticeFirst + 5},   {"Necromacy", kCmdPracticeFirst + 6}, {"Elemental", kCmdPracticeFirst + 7},
    {"Psychic", kCmdPracticeFirst + 8}, {"Illusions", kCmdPracticeFirst + 9}, kSeparator,
    {"Druid", kCmdPracticeFirst + 10},  {"Thief", kCmdPracticeFirst + 11},    {"Exploration", kCmdPracticeFirst + 12},
    {"Spy", kCmdPracticeFirst + 13},    {"Sage", kCmdPracticeLast},
};

// The first eight spells are those of kProvinceSpells, so a change to one list may be needed in
// the other. The same command number stands in several menus and does not tell which menu it was
// chosen from.
constexpr MenuItem kPopSpells[] = {
    {"&Bless", kCmdBless},
    {"&Part Sea", kCmdPartSea},
    {"&Illusory Terrain", kCmdIllusoryTerrain},
    {"&Flood", kCmdFlood},
    {"&Tornado", kCmdTornado},
    {"&Earthquake", kCmdEarthquake},
    {"&Skeletal Army", kCmdSkeletalArmy},
    {"&Plague", kCmdPlague},
    kSeparator,
    {"&Oratory", kCmdOratory},
    {"&Phantasmal Armies", kCmdPhantasmalArmies},
};

// Submenu tables have to be defined above the menu that refers to them.
constexpr MenuItem kPop[] = {
    {"&Practice", 0, kPractice},
    {"&Cast Spell", 0, kPopSpells},
    kSeparator,
    {"&Defend", kCmdDefend},
    {"&Move", kCmdMove},
    {"&Spy", kCmdSpy},
    {"&Explore", kCmdExplore},
    kSeparator,
    {"&Leave Armies...", kCmdLeaveArmies},
    {"&Pick Up Armies...", kCmdPickUpArmies},
    {"D&isband Armies...", kCmdDisbandArmies},
    kSeparator,
    {"&Use Magic Item...", kCmdUseMagicItem},
    kSeparator,
    {"&Special Encounter Plan...", kCmdSpecialPlan},
    {"Other...", kCmdOther},
};

constexpr MenuItem kCharacterSpells[] = {
    {"&Resurrection", kCmdResurrection},
    {"&Charm", kCmdCharm},
    {"&Oratory", kCmdOratory},
    {"&Clairvoyance", kCmdClairvoyance},
    {"&Phantasmal Armies", kCmdPhantasmalArmies},
    {"&Kill Enemy", kCmdKillEnemy},
};

constexpr MenuItem kCharacter[] = {
    {"&Cast Spell", 0, kCharacterSpells},
    kSeparator,
    {"&Move", kCmdMove},
    {"&Trail", kCmdTrail},
    {"&Pursue...", kCmdPursue},
    {"&Encounter...", kCmdEncounter},
    kSeparator,
    {"&Give...", kCmdGive},
    {"&Leave Armies...", kCmdLeaveArmies},
    kSeparator,
    {"&Hire...", kCmdHire},
    {"&Fire", kCmdFire},
};

constexpr MenuItem kProvinceSpells[] = {
    {"&Bless", kCmdBless},
    {"Part &Sea", kCmdPartSea},
    {"&Illusory Terrain", kCmdIllusoryTerrain},
    {"&Flood", kCmdFlood},
    {"&Tornado", kCmdTornado},
    {"&Earthquake", kCmdEarthquake},
    {"&Skeletal Army", kCmdSkeletalArmy},
    {"&Plague", kCmdPlague},
};

constexpr MenuItem kSameProvince[] = {
    {"&Cast Spell", 0, kProvinceSpells}, kSeparator, {"&Move", kCmdMove},     {"&Spy", kCmdSpy},
    {"&Explore", kCmdExplore},           kSeparator, {"&Defend", kCmdDefend},
};

// The spells stand directly in this menu, without a submenu, and Skeletal Army is not among them.
constexpr MenuItem kCastSpell[] = {
    {"&Move", kCmdMove},
    kSeparator,
    {"&Defend", kCmdDefend},
    kSeparator,
    {"&Bless", kCmdBless},
    {"Part &Sea", kCmdPartSea},
    {"&Illusory Terrain", kCmdIllusoryTerrain},
    {"&Flood", kCmdFlood},
    {"&Tornado", kCmdTornado},
    {"&Earthquake", kCmdEarthquake},
    {"&Plague", kCmdPlague},
};

constexpr MenuItem kFeature[] = {
    {"&Search...", kCmdSearch},
    {"&Hide Feature", kCmdHideFeature},
};

struct Popup {
  const char* title;
  std::span<const MenuItem> items;
};

// Feature leaves the switch for the final return, which also covers a value outside the
// enumeration, so every path gives a menu. Having no default label lets a compiler warn when a new
// pop-up lacks its case.
Popup popupOf(MapPopup popup) {
  switch (popup) {
    case MapPopup::Pop:
      return {"Pop", kPop};
    case MapPopup::Character:
      return {"Character", kCharacter};
    case MapPopup::SameProvince:
      return {"Same Province", kSameProvince};
    case MapPopup::CastSpell:
      return {"Cast Spell", kCastSpell};
    case MapPopup::Feature:
      break;
  }
  return {"Feature", kFeature};
}

void addItems(QMenu& menu, std::span<const MenuItem> items) {
  for (const MenuItem& item : items) {
    // The separator is tested first: it has no items either, and would otherwise become an action
    // made from a null text.
    if (item.text == nullptr) {
      menu.addSeparator();
      continue;
    }
    const QString text = QString::fromLatin1(item.text);
    if (!item.items.empty()) {
      QMenu* submenu = menu.addMenu(text);
      // The accessible name drops the mnemonic mark, so "&Cast Spell" is read as "Cast Spell". The
      // removal works on a copy because the original is const.
      submenu->setAccessibleName(QString(text).remove(QLatin1Char('&')));
      addItems(*submenu, item.items);
      // A submenu's own action gets no data, so mapPopupCommand gives 0 for it.
      continue;
    }
    QAction* action = menu.addAction(text);
    action->setData(item.command);
  }
}

}  // namespace

void fillMapPopup(QMenu& menu, MapPopup popup) {
  const Popup chosen = popupOf(popup);
  menu.setTitle(QString::fromLatin1(chosen.title));
  menu.setAccessibleName(QString::fromLatin1(chosen.title));
  // Items are appended and nothing is cleared, so filling the same menu twice would double them.
  addItems(menu, chosen.items);
}

// A menu dismissed without a choice gives a null action and so 0; an action without data also
// converts to 0.
int mapPopupCommand(const QAction* item) { return item ? item->data().toInt() : 0; }

}  // namespace vorda::app
