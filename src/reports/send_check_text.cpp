// The send check in words: the list of the window and the whole report of the command line.

#include "core/cformat.h"
#include "core/order_codes.h"
#include "core/vocabulary.h"
#include "reports/object_names.h"
#include "reports/order_check_map.h"
#include "reports/send_check.h"

namespace vorda {

namespace {

using namespace order_code;

// The kGarrisonCommander value is caught before characterLabel is asked, so it is not looked up as
// a character. orderWords passes the target of a recruit order here, and the detail of leave and
// give orders.
std::string leaderWords(const CVordaDoc& doc, int leader) {
  return leader == kGarrisonCommander ? "the garrison commander" : characterLabel(doc, leader);
}

// Province orders hold their target as one code; it has to be split with the document at hand
// before a column and row can be labelled.
std::string provinceWords(const CVordaDoc& doc, int code) {
  const ProvincePosition at = decodeProvinceCode(doc, code);
  return provinceLabel(doc, at.col, at.row);
}

// A missing list and an empty one read the same. kAllArmies counts only as the first item, and
// what follows it is then ignored. A list of 12 and 15 gives "armies 12, 15", a list of 12 alone
// "army 12".
std::string armyListWords(const OrderList* list) {
  if (!list || list->empty()) return "no armies";
  if (list->front().value == kAllArmies) return "all armies";
  std::string words = list->size() == 1 ? "army" : "armies";
  for (size_t i = 0; i < list->size(); ++i) words += cformat("%s %d", i == 0 ? "" : ",", (*list)[i].value);
  return words;
}

// Joins the codes with bare commas and keeps duplicates, so a type listed twice is shown twice. No
// list gives an empty text.
std::string armyTypeWords(const OrderList* list) {
  std::string words;
  if (!list) return words;
  for (const OrderItem& item : *list) {
    if (!words.empty()) words += ',';
    words += tableText(armyTypeCode, item.value);
  }
  return words;
}

// "phase 3", "phases 2 and 4", "phases 1, 2 and 5", as the player counts them.
std::string phaseWords(const std::vector<int>& phases) {
  std::string words = phases.size() == 1 ? "phase" : "phases";
  for (size_t i = 0; i < phases.size(); ++i) {
    // The test for the first phase comes before the one for the last, so a lone phase gets a plain
    // space and no "and". The stored phases 0, 1 and 4 come out as "phases 1, 2 and 5".
    const char* joint = i == 0 ? " " : i + 1 == phases.size() ? " and " : ", ";
    words += cformat("%s%d", joint, phases[i] + 1);
  }
  return words;
}

CheckLine heading(const char* text) {
  CheckLine line;
  line.text = text;
  // sendCheckReport reads this flag to put a blank line before the heading.
  line.heading = true;
  return line;
}

CheckLine plainLine(std::string text) {
  CheckLine line;
  line.text = "  " + std::move(text);
  return line;
}

CheckLine idleLine(const CVordaDoc& doc, const IdleCharacter& idle) {
  CheckLine line;
  // No phases listed means the character has no orders at all. This must be decided first, because
  // phaseWords would give a bare "phases" and front() below needs an element.
  const std::string what = idle.phases.empty() ? "no orders set up" : "no order in " + phaseWords(idle.phases);
  line.text = "  " + characterLabel(doc, idle.character) + ": " + what;
  line.character = idle.character;
  line.plan = idle.plan;
  // The phase stays zero-based here, unlike in the text. It is the first one without an order, or
  // phase 0 when nothing is set up.
  line.phase = idle.phases.empty() ? 0 : idle.phases.front();
  line.col = idle.col;
  line.row = idle.row;
  return line;
}

CheckLine findingLine(const CVordaDoc& doc, const CheckFinding& finding) {
  CheckLine line;
  line.text = "  " + characterLabel(doc, finding.character);
  // A negative phase marks a finding about the character as a whole. The plan is dereferenced only
  // inside this branch, so a finding that names a phase must also carry a plan.
  if (finding.phase >= 0) {
    line.text += cformat(", phase %d, ", finding.phase + 1) + orderWords(doc, *finding.plan, finding.phase);
  }
  line.text += ": " + finding.message;
  line.character = finding.character;
  line.plan = finding.plan;
  line.phase = finding.phase >= 0 ? finding.phase : 0;
  line.col = finding.col;
  line.row = finding.row;
  return line;
}

}  // namespace

// Puts one phase of a plan into words. What target and detail mean depends on the action: t may be
// a province code, a character, an item or a spell, and d a leader or a sum of gold. A phase out
// of range gives an empty text.
std::string orderWords(const CVordaDoc& doc, const CharacterOrders& plan, int p) {
  if (p < 0 || p >= kPhaseCount) return {};
  const int a = plan.action[p];
  const int t = plan.target[p];
  const int d = plan.detail[p];
  const auto& list = plan.attachment[p].list;
  // A null pointer stands for a phase without an attached list; armyListWords and armyTypeWords
  // both accept it.
  const OrderList* items = list ? &*list : nullptr;
  // An action outside the code table is shown as its number. The range test keeps orderCode from
  // being read out of bounds, since this line runs before the switch for every action.
  const std::string letters = (a >= 0 && a < kFirstPlanCode) ? orderCode[a] : std::to_string(a);
  switch (a) {
    case kNoOrder:
      return "no order";
    case kMove:
      return "MO to " + provinceWords(doc, t);
    case kExplore:
    case kSpy:
    case kDefend:
      return letters + " " + provinceWords(doc, t);
    case kSearch:
      return cformat("SE feature %d", t);
    case kRecruit:
      return "RE for " + leaderWords(doc, t) + ": " + armyTypeWords(items);
    case kDisband:
    case kPickUp:
      return letters + " " + armyListWords(items);
    case kLeave:
      // The armies come from the attached list and the new leader from the detail; the target is
      // not used.
      return "LE " + armyListWords(items) + " to " + leaderWords(doc, d);
    case kHire:
      return "HI " + characterLabel(doc, t) + cformat(" for %d gold", d);
    case kFire:
    case kEncounter:
    case kPursue:
    case kTrail:
      return letters + " " + characterLabel(doc, t);
    case kCast:
      return "CA " + std::string(tableText(spellName, t));
    case kUse:
      return cformat("US item %d", t);
    case kPractice:
      return "PR " + std::string(tableText(skillName, t));
    case kGive:
      return cformat("GI item %d to ", t) + leaderWords(doc, d);
    default:
      // An order without a case of its own still shows its raw target and detail, so nothing in
      // the plan is hidden.
      return letters + cformat(" %d %d", t, d);
  }
}

std::vector<CheckLine> sendCheckLines(const CVordaDoc& doc, const SendCheck& check) {
  std::vector<CheckLine> lines;
  lines.push_back(heading("Characters without orders"));
  for (const IdleCharacter& idle : check.idle) lines.push_back(idleLine(doc, idle));
  if (check.idle.empty()) lines.push_back(plainLine("none"));
  lines.push_back(heading("Possible problems"));
  for (const CheckFinding& finding : check.findings) lines.push_back(findingLine(doc, finding));
  if (check.findings.empty()) lines.push_back(plainLine("none"));
  lines.push_back(heading("Kingdom orders"));
  for (const std::string& words : check.kingdomOrders) lines.push_back(plainLine(words));
  return lines;
}

// The tests go from the least known to the most: unreadable, absent, identical, then different.
// The diff may be dereferenced only after the second test has passed.
std::vector<std::string> diskComparisonLines(const SendCheck& check, const std::string& movesPath) {
  if (!check.diskProblem.empty()) {
    return {cformat("The file now at %s cannot be compared: %s.", movesPath.c_str(), check.diskProblem.c_str())};
  }
  if (!check.diff) return {cformat("There is no Moves file at %s yet.", movesPath.c_str())};
  if (check.sameAsDisk) return {cformat("The Moves file at %s already holds this text.", movesPath.c_str())};
  // The texts differ, yet the comparison by lines finds nothing, so what is left is the line ends.
  if (!hasChanges(*check.diff)) {
    return {cformat("The Moves file at %s holds these lines with other line ends.", movesPath.c_str())};
  }
  std::vector<std::string> lines = {cformat("Changes against the Moves file at %s:", movesPath.c_str())};
  for (std::string& line : diffText(*check.diff)) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> sendCheckReport(const CVordaDoc& doc, const SendCheck& check, const std::string& movesPath) {
  std::vector<std::string> lines = {"The Moves file as it will be written:"};
  for (std::string& line : splitTextLines(check.movesText)) lines.push_back(std::move(line));
  lines.emplace_back();
  // The loop keeps the returned vector alive until it ends, so its strings can be moved out rather
  // than copied.
  for (std::string& line : diskComparisonLines(check, movesPath)) lines.push_back(std::move(line));
  for (const CheckLine& line : sendCheckLines(doc, check)) {
    if (line.heading) lines.emplace_back();
    lines.push_back(line.text);
  }
  return lines;
}

}  // namespace vorda
