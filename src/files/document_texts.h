#pragma once
// The texts a window or command shows from a document: the character report and the orders summary. The document
// holds what the turn, the merges and the player's orders say; these lines are built from it (and the report's
// display flags) by the one owner that shows them, and rebuilt whenever the document tells its views of a change:
// the summary on every hint, the report on hint 0 and on any hint with bit 4 set (kHintTurn, sent after anything
// that changes the turn; the order hints 1 and 3 leave it as it is).
//
// The report is built once on construction, as after opening, and building it may cut a list at an entry it
// cannot print, so it is built at exactly those moments.

#include <string>
#include <vector>

#include "core/document.h"
#include "core/settings.h"

namespace vorda {

class DocumentTexts final : public DocumentObserver {
 public:
  // Registers with the document, which must outlive this object; the flags are read at every rebuild, so they
  // must outlive it too. Register it before the document's views, so that they draw the rebuilt lines.
  DocumentTexts(CVordaDoc& doc, const ReportFlags& flags);
  ~DocumentTexts();
  DocumentTexts(const DocumentTexts&) = delete;
  DocumentTexts& operator=(const DocumentTexts&) = delete;

  void onUpdate(int hint) override;

  // The lines live as long as this object; their address does not change.
  const std::vector<std::string>& reportLines() const { return report_; }
  const std::vector<std::string>& summaryLines() const { return summary_; }

  // While one lives, hints rebuild nothing: merging the auxiliary file redraws the views over the texts as they
  // were.
  class Keep {
   public:
    explicit Keep(DocumentTexts& texts) : texts_(texts) { ++texts_.kept_; }
    ~Keep() { --texts_.kept_; }
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;

   private:
    DocumentTexts& texts_;
  };

 private:
  CVordaDoc& doc_;
  const ReportFlags& flags_;
  std::vector<std::string> report_;
  std::vector<std::string> summary_;
  int kept_ = 0;
};

}  // namespace vorda
