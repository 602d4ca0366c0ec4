/*
 * Fits a plan's entries into one or two lines of limited width. With two lines, the first takes
 * entries until one does not fit, and the second goes on from that same entry, keeping room to
 * show that something was left out. One index runs through both, so no entry is shown twice.
 */
#include "orders/summary_plan_text.h"

#include "core/cformat.h"
#include "core/vocabulary.h"

namespace vorda {

namespace {

constexpr std::size_t kMinFreeColumns = 3;
constexpr const char* kEmptyPlan = "_?_________";

// Plan codes count from 0 and are shifted by kFirstPlanCode into the table of order letters.
std::string planLetters(int code) {
  if (code < 0 || code >= kOrderCodeCount - kFirstPlanCode) return "??";
  return orderCode[kFirstPlanCode + code];
}

// An entry's text: its letters and argument, and a "," when another entry follows.
std::string entryText(const OrderItem& item, bool more) {
  std::string text = planLetters(item.value);
  if (item.value == 0) {
    text += "-";
    if (item.argument >= 0 && item.argument < kSpellCount) text += spellCode[item.argument];
  } else if (item.value == 1 || item.value == 5) {
    text += item.argument == 255 ? std::string("-All") : cformat("-%d", item.argument);
  } else if (item.value == 4) {
    text += "*";
  }
  if (more) text += ",";
  return text;
}

// Adds entries from `next` on to a line that stops with "..." or at the first entry that does not fit.
void fillClosingLine(const OrderList& plan, std::size_t& next, std::string& line, std::size_t width, SayTexts& says) {
  for (; next < plan.size(); ++next) {
    const bool more = next + 1 < plan.size();
    const std::string text = entryText(plan[next], more);
    if (plan[next].value == 4) says.add(plan[next].text.value_or(""));
    const std::size_t space = width - line.size();
    // An entry with others behind it must leave room for the dots. At width 11, three-character
    // entries leave 8, then 5 columns; a third would leave 2, so "..." is written instead. The
    // sizes are compared first because the subtraction is unsigned.
    if (more && (text.size() > space || space - text.size() < kMinFreeColumns)) {
      line += "...";
      return;
    }
    if (text.size() > space) return;
    line += text;
  }
}

}  // namespace

PlanText formatPlanText(const OrderList* plan, std::size_t width, bool twoLines, SayTexts& says) {
  PlanText out;
  if (!plan || plan->empty()) {
    out.first = kEmptyPlan;
    return out;
  }
  if (!twoLines) {
    std::size_t next = 0;
    fillClosingLine(*plan, next, out.first, width, says);
    return out;
  }
  std::size_t next = 0;
  for (; next < plan->size(); ++next) {
    const bool more = next + 1 < plan->size();
    const std::string text = entryText((*plan)[next], more);
    const std::size_t space = width - out.first.size();
    // A comma that alone overhangs is dropped: at width 11, three entries of 3 leave 2 columns,
    // and "XX," goes in as "XX".
    if (text.size() > space + 1 || (text.size() == space + 1 && !more)) break;
    if ((*plan)[next].value == 4) says.add((*plan)[next].text.value_or(""));
    out.first += text.size() == space + 1 ? text.substr(0, space) : text;
  }
  fillClosingLine(*plan, next, out.second, width, says);
  return out;
}

}  // namespace vorda
