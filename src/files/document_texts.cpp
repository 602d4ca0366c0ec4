/*
 * Builds both texts before registering as an observer, then rebuilds them on hints unless a Keep
 * is alive.
 */
#include "files/document_texts.h"

#include "orders/orders_summary.h"
#include "reports/character_report.h"

namespace vorda {

DocumentTexts::DocumentTexts(CVordaDoc& doc, const ReportFlags& flags) : doc_(doc), flags_(flags) {
  report_ = buildCharacterReport(doc_, flags_);
  summary_ = buildOrdersSummary(doc_);
  doc_.addObserver(this);
}

DocumentTexts::~DocumentTexts() { doc_.removeObserver(this); }

void DocumentTexts::onUpdate(int hint) {
  if (kept_ > 0) return;
  // Hint 7 contains bit 4; hints 1 and 2 rebuild only the summary.
  if (hint == kHintAll || (hint & 4) != 0) report_ = buildCharacterReport(doc_, flags_);
  summary_ = buildOrdersSummary(doc_);
}

}  // namespace vorda
