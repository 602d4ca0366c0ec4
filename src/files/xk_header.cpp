/*
 * Fills the document's header fields from the byte reader in stream order. The reader's position
 * alone decides which bytes a field receives, so readHeaderStart must run before readHeaderRest
 * and the assignments must keep their sequence.
 */
#include "files/xk_header.h"

namespace vorda {

namespace {

template <typename T, size_t N>
void readWords(ByteReader& in, std::array<T, N>& words) {
  for (T& w : words) w = in.word();
}

}  // namespace

void readHeaderStart(ByteReader& in, CVordaDoc& doc) {
  doc.fileVersion = in.word();
  doc.fileByte2 = in.byte();
  // Kept as a signed number: a byte of 255 becomes -1.
  doc.playerKingdom = static_cast<int8_t>(in.byte());
  doc.fileByte4 = in.byte();
}

void readHeaderRest(ByteReader& in, CVordaDoc& doc) {
  readWords(in, doc.headerWords);
  in.raw(doc.headerBytes.data(), doc.headerBytes.size());
  in.raw(doc.headerText.data(), doc.headerText.size());
  doc.headerFlag = in.byte();
  for (auto& table : doc.headerTables) readWords(in, table);
  readWords(in, doc.headerWords2);
  in.raw(doc.headerBytes2.data(), doc.headerBytes2.size());
  readWords(in, doc.headerWords3);
  for (int16_t& w : doc.headerWords4) w = in.widened();
  in.raw(doc.headerGrid.data(), doc.headerGrid.size());
  in.raw(doc.headerBlock.data(), doc.headerBlock.size());
}

}  // namespace vorda
