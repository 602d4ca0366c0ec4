/*
 * Colours and device come from plain arithmetic on the game number, a character and the kingdom
 * number, so the same three inputs give the same arms each time. The record is changed only once
 * the device file has been read; the chosen colours and the motto then go on top of it.
 */
#include "reports/ancestral_heraldry.h"

#include "core/file_reading.h"
#include "reports/heraldry_devices.h"
#include "reports/heraldry_text.h"

namespace vorda {

namespace {

// C++ gives % the sign of the dividend: -7 % 3 is -1, which becomes 2 here.
int remainder(int value, int divisor) {
  const int r = value % divisor;
  return r < 0 ? r + divisor : r;
}

}  // namespace

AncestralChoice ancestralChoice(int gameNumber, int8_t firstCharacter, int kd) {
  const int g = gameNumber;
  const int c = firstCharacter;
  const int a = c + 11 * g + 3 * kd;
  const int e = remainder(a, kAncestralFieldChoices);
  int f = remainder(13 * g + c, 9);
  // Equal indices would hide the device in its field. The charge then moves one to three entries
  // past e, so the two always differ: a = 126 gives 15, remainder 0, hence e + 1.
  if (f == e) f = remainder(a >> 3, 3) + e + 1;
  AncestralChoice choice;
  choice.device = remainder(kd + 7 * g, kDefaultDeviceCount);
  choice.charge = ancestralColour[f];
  choice.field = ancestralColour[e];
  return choice;
}

void applyAncestralHeraldry(CVordaDoc& doc, int kd, const std::string& directory, Host& host) {
  if (kd < 0 || kd >= static_cast<int>(doc.heraldry.size())) return;
  HeraldryRecord& record = doc.heraldry[static_cast<size_t>(kd)];
  if (!isEmptyHeraldry(record)) return;
  const int8_t first = kd < kCharacterSlots ? static_cast<int8_t>(doc.charName[kd][0]) : int8_t{0};
  const AncestralChoice choice = ancestralChoice(doc.gameNumber(), first, kd);
  const std::optional<FileBytes> bytes = readOptionalFile(directory + defaultDeviceName[choice.device] + ".HER", host);
  if (!bytes) return;
  readHeraldryText(record, bytes->view());
  for (int q = 0; q < 4; ++q) {
    record[kHeraldryCharge + q] = choice.charge;
    record[kHeraldryField + q] = choice.field;
  }
  setHeraldryMotto(record, "Ancestral Heraldry");
}

}  // namespace vorda
