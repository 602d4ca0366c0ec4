#include "orders/summary_plan_text.h"

#include "core/vocabulary.h"
#include "orders/summary_text.h"

namespace vorda {

namespace {

constexpr std::size_t kMinFreeColumns = 3;
constexpr std::string_view kEmptyPlan = "_?_________";

const char* planLetters(int code) {
  if (code < 0 || code >= kOrderCodeCount - kFirstPlanCode) return "??";
  return orderCode[kFirstPlanCode + code];
}

// Appends an entry's text: its letters and argument, and a "," when another entry follows.
void appendEntry(std::string& line, const OrderItem& item, bool more) {
  line += planLetters(item.value);
  if (item.value == 0) {
    line += '-';
    if (item.argument >= 0 && item.argument < kSpellCount) line += spellCode[item.argument];
  } else if (item.value == 1 || item.value == 5) {
    if (item.argument == 255) {
      line += "-All";
    } else {
      line += '-';
      appendNumber(line, item.argument);
    }
  } else if (item.value == 4) {
    line += '*';
  }
  if (more) line += ',';
}

void collectSay(const OrderItem& item, SayTexts& says) {
  if (item.value == 4) says.add(item.text ? std::string_view(*item.text) : std::string_view());
}

// Adds entries from `next` on to the part of the line after start, which stops with "..." or at the first entry
// that does not fit. An entry is written first and taken back when it does not fit.
void fillClosingLine(const OrderList& plan, std::size_t next, std::string& line, std::size_t start, std::size_t width,
                     SayTexts& says) {
  for (; next < plan.size(); ++next) {
    const bool more = next + 1 < plan.size();
    const std::size_t end = line.size();
    const std::size_t space = width - (end - start);
    appendEntry(line, plan[next], more);
    const std::size_t size = line.size() - end;
    collectSay(plan[next], says);
    if (more && (size > space || space - size < kMinFreeColumns)) {
      line.resize(end);
      line += "...";
      return;
    }
    if (size > space) {
      line.resize(end);
      return;
    }
  }
}

}  // namespace

void appendPlanText(std::string& first, std::string* second, const OrderList* plan, std::size_t width, SayTexts& says) {
  if (!plan || plan->empty()) {
    first += kEmptyPlan;
    return;
  }
  const std::size_t start = first.size();
  if (!second) {
    fillClosingLine(*plan, 0, first, start, width, says);
    return;
  }
  std::size_t next = 0;
  for (; next < plan->size(); ++next) {
    const bool more = next + 1 < plan->size();
    const std::size_t end = first.size();
    const std::size_t space = width - (end - start);
    appendEntry(first, (*plan)[next], more);
    const std::size_t size = first.size() - end;
    if (size > space + 1 || (size == space + 1 && !more)) {
      first.resize(end);
      break;
    }
    collectSay((*plan)[next], says);
    // One column too many is the entry's comma, which the first line leaves out.
    if (size == space + 1) first.resize(end + space);
  }
  fillClosingLine(*plan, next, *second, second->size(), width, says);
}

PlanText formatPlanText(const OrderList* plan, std::size_t width, bool twoLines, SayTexts& says) {
  PlanText out;
  appendPlanText(out.first, twoLines ? &out.second : nullptr, plan, width, says);
  return out;
}

}  // namespace vorda
