/*
 * Builds one ordered JSON tree from a document it only reads. documentJson calls a builder for
 * each group of tables, and these turn the document's parallel arrays into one object per slot, so
 * a slot's number is its position in the output array. Text passes through latin1Text and number
 * arrays through numbers before they enter the tree. Orders can nest inside orders, so ordersJson
 * calls itself. The order of insertion is the order of printing.
 */
#include "cli/document_json.h"

#include <cstring>

#include "cli/cli_host.h"

namespace vorda::cli {

using Json = nlohmann::ordered_json;

// The conversion matters because the JSON library throws when it dumps a string that is not valid
// UTF-8: the single byte E9 has to become C3 A9 first. strnlen stops at size, so a slot filled to
// its last byte without a NUL is read whole and no further, while the seven bytes "Ann", NUL,
// "xyz" give "Ann".
std::string latin1Text(const char* bytes, size_t size) {
  return latin1ToUtf8(std::string_view(bytes, strnlen(bytes, size)));
}

namespace {

// The capacity comes from the array's type, so a caller cannot pass a size that disagrees with the
// slot.
template <size_t N>
std::string text(const std::array<char, N>& slot) {
  return latin1Text(slot.data(), N);
}

// The cast gives the same plain integers for every element type: a bool would print as 0 or 1
// rather than false or true. The sign follows the element type, so the byte FF prints as 255 from
// an unsigned char and as -1 from a signed one.
template <typename T, size_t N>
Json numbers(const std::array<T, N>& values) {
  // Starting from an explicit array matters for empty input: a default Json is null, and would
  // print as null instead of [].
  Json out = Json::array();
  for (const T& v : values) out.push_back(static_cast<int64_t>(v));
  return out;
}

// Keeps the list's order, and an empty list gives [].
Json itemsJson(const OrderList& list) {
  Json out = Json::array();
  for (const OrderItem& item : list) {
    // The library reads a braced list of pairs that each begin with a string as an object, which
    // is how these builders make their records. An item without text gets null, so it can be told
    // from one whose text is present but empty, which gives "".
    out.push_back({{"value", item.value},
                   {"argument", item.argument},
                   {"text", item.text ? Json(latin1Text(item.text->data(), item.text->size())) : Json(nullptr)}});
  }
  return out;
}

Json headerJson(const CVordaDoc& doc) {
  Json tables = Json::array();
  // Each inner table becomes its own array, so the result is an array of arrays in the document's
  // index order.
  for (const auto& table : doc.headerTables) tables.push_back(numbers(table));
  return {{"fileVersion", doc.fileVersion},
          {"fileByte2", doc.fileByte2},
          {"playerKingdom", doc.playerKingdom},
          {"fileByte4", doc.fileByte4},
          {"headerWords", numbers(doc.headerWords)},
          {"headerBytes", numbers(doc.headerBytes)},
          {"headerText", numbers(doc.headerText)},
          {"headerFlag", doc.headerFlag},
          {"headerTables", tables},
          {"headerWords2", numbers(doc.headerWords2)},
          {"headerBytes2", numbers(doc.headerBytes2)},
          {"headerWords3", numbers(doc.headerWords3)},
          {"headerWords4", numbers(doc.headerWords4)},
          {"headerGrid", numbers(doc.headerGrid)},
          {"headerBlock", numbers(doc.headerBlock)}};
}

// Slots are not filtered, so element 5 of the output is character 5 even when lower slots are
// unused. Skipping one would shift the later elements and break references by number.
Json charactersJson(const CVordaDoc& doc) {
  Json out = Json::array();
  for (int k = 0; k < kCharacterSlots; ++k) {
    // charBytes is indexed the other way round from its neighbours, byte first and character
    // second, so its three values are gathered by hand into one array. They do not begin with a
    // string, so the braces give an array here and not an object.
    out.push_back({{"charName", text(doc.charName[k])},
                   {"charKingdom", doc.charKingdom[k]},
                   {"charAuxKingdom", doc.charAuxKingdom[k]},
                   {"charSkill", numbers(doc.charSkill[k])},
                   {"charAptitude", numbers(doc.charAptitude[k])},
                   {"charCol", doc.charCol[k]},
                   {"charRow", doc.charRow[k]},
                   {"charAuxCol", doc.charAuxCol[k]},
                   {"charAuxRow", doc.charAuxRow[k]},
                   {"charRace", doc.charRace[k]},
                   {"charTemper", doc.charTemper[k]},
                   {"charAlign", doc.charAlign[k]},
                   {"charStatus", doc.charStatus[k]},
                   {"charWord1", doc.charWord1[k]},
                   {"charWord2", doc.charWord2[k]},
                   {"charWord3", doc.charWord3[k]},
                   {"charFlags", doc.charFlags[k]},
                   {"charBytes", {doc.charBytes[0][k], doc.charBytes[1][k], doc.charBytes[2][k]}},
                   {"charHirePrice", doc.charHirePrice[k]},
                   {"charOrders", ordersJson(doc.charOrders[k])}});
  }
  return out;
}

// Element kd of the output is kingdom slot kd, and the masks are written as plain numbers without
// being split into bits.
Json kingdomsJson(const CVordaDoc& doc) {
  Json out = Json::array();
  for (int kd = 0; kd < kKingdomSlots; ++kd) {
    // Going through unsigned char keeps a byte above 127 from printing as a negative number: FF
    // gives 255, not -1.
    out.push_back({{"kingGender", static_cast<unsigned char>(doc.kingGender[kd])},
                   {"kingTitle", text(doc.kingTitle[kd])},
                   {"kingSuffix", text(doc.kingSuffix[kd])},
                   {"kingdomGroup", doc.kingdomGroup[kd]},
                   {"kingdomOverdrawn", doc.kingdomOverdrawn[kd]},
                   {"kingVote", doc.kingVote[kd]},
                   {"kingHeaderValue5", doc.kingHeaderValue5[kd]},
                   {"kingHeaderValue6", doc.kingHeaderValue6[kd]},
                   {"kingHeaderValue8", doc.kingHeaderValue8[kd]},
                   {"treatMask", doc.treatMask[kd]},
                   {"breakMask", doc.breakMask[kd]},
                   {"kingdomWord0", doc.kingdomWord0[kd]},
                   {"kingdomByte1", doc.kingdomByte1[kd]},
                   {"kingdomLong1", doc.kingdomLong1[kd]}});
  }
  return out;
}

// The outer array runs over columns and the inner one over rows, both from zero. Province numbers
// as the positions command prints them count from one, so province 0305 is found at
// provinces[2][4].
Json provincesJson(const CVordaDoc& doc) {
  Json out = Json::array();
  for (int c = 0; c < kColumns; ++c) {
    Json column = Json::array();
    for (int r = 0; r < kRows; ++r) {
      column.push_back({{"provinceName", text(doc.provinceName[c][r])},
                        {"provinceTerrain", doc.provinceTerrain[c][r]},
                        {"provinceRace", doc.provinceRace[c][r]},
                        {"provinceOwner", doc.provinceOwner[c][r]},
                        {"provinceTax", doc.provinceTax[c][r]},
                        {"provinceArmyType", numbers(doc.provinceArmyType[c][r])},
                        {"provinceExplored", doc.provinceExplored[c][r]},
                        {"provinceWord", doc.provinceWord[c][r]}});
    }
    out.push_back(column);
  }
  return out;
}

// Column and row are the stored values, with no shift to the one-based province numbers.
Json featuresJson(const CVordaDoc& doc) {
  Json out = Json::array();
  for (int f = 0; f < kFeatureSlots; ++f) {
    out.push_back({{"featureCol", doc.featureCol[f]},
                   {"featureRow", doc.featureRow[f]},
                   {"featureType", doc.featureType[f]},
                   {"featureMonster", doc.featureMonster[f]},
                   {"featureKnown", doc.featureKnown[f]},
                   {"featureWord1", doc.featureWord1[f]},
                   {"featureWord2", doc.featureWord2[f]}});
  }
  return out;
}

// Codes are written as stored; the names of the types stand apart, under treasureTypeName in
// documentJson.
Json treasuresJson(const CVordaDoc& doc) {
  Json out = Json::array();
  for (int t = 0; t < kTreasureSlots; ++t) {
    out.push_back({{"treasureType", doc.treasureType[t]},
                   {"treasureHolder", doc.treasureHolder[t]},
                   {"treasureValue", doc.treasureValue[t]}});
  }
  return out;
}

Json armiesJson(const CVordaDoc& doc) {
  Json out = Json::array();
  for (int a = 0; a < kArmySlots; ++a) {
    out.push_back({{"armyCommander", doc.armyCommander[a]},
                   {"armyCol", doc.armyCol[a]},
                   {"armyRow", doc.armyRow[a]},
                   {"armyRace", doc.armyRace[a]},
                   {"armyType", doc.armyType[a]},
                   {"armyQuality", doc.armyQuality[a]},
                   {"armyKind", doc.armyKind[a]},
                   {"armyClass", doc.armyClass[a]}});
  }
  return out;
}

// Both limits are needed: the count says how many entries are in use, and N keeps a count larger
// than the array from reading past its end. With N = 10, a count of 3 gives three entries, 12
// gives ten, and zero or a negative count gives [].
template <typename T, size_t N>
Json firstEntries(const std::array<T, N>& list, int count) {
  Json out = Json::array();
  for (int i = 0; i < count && i < static_cast<int>(N); ++i) out.push_back(list[i]);
  return out;
}

}  // namespace

// Recurses through nested orders, so it ends only if the chain of nested pointers does; orders
// that led back to themselves would never finish. charactersJson can call it ahead of this
// definition because the header declares it.
Json ordersJson(const CharacterOrders& orders) {
  Json attachments = Json::array();
  for (const PhaseAttachment& a : orders.attachment) {
    // An attachment with neither list nor nested orders is still written, with null for both, so
    // the position in the array stays the attachment's index. A list that is there but empty gives
    // [] instead of null.
    attachments.push_back({{"listKind", a.listKind},
                           {"extra", a.extra},
                           {"list", a.list ? itemsJson(*a.list) : Json(nullptr)},
                           {"nested", a.nested ? ordersJson(*a.nested) : Json(nullptr)}});
  }
  return {{"firstPhase", orders.firstPhase},
          {"lastPhase", orders.lastPhase},
          {"action", numbers(orders.action)},
          {"target", numbers(orders.target)},
          {"detail", numbers(orders.detail)},
          {"attachment", attachments},
          {"specialPlan", itemsJson(orders.specialPlan)},
          {"startCol", orders.startCol},
          {"startRow", orders.startRow}};
}

Json documentJson(const CVordaDoc& doc) {
  Json typeNames = Json::array();
  for (const Name31& name : doc.treasureTypeName) typeNames.push_back(text(name));
  Json discoveries = Json::array();
  for (int d = 0; d < kDiscoverySlots; ++d) {
    discoveries.push_back(
        {{"discoveryName", text(doc.discoveryName[d])}, {"discoveryKnownBy", doc.discoveryKnownBy[d]}});
  }
  Json levelAbility = Json::array();
  for (const auto& row : doc.levelAbility) levelAbility.push_back(numbers(row));
  // Stays null when the document holds no heraldry records, which a reader can tell from an array
  // of records.
  Json heraldry = nullptr;
  if (!doc.heraldry.empty()) {
    heraldry = Json::array();
    for (const auto& record : doc.heraldry) heraldry.push_back(numbers(record));
  }
  // Keys appear in the order they are assigned below, so moving a line changes the printed output,
  // though not its meaning as JSON.
  Json out;
  out["header"] = headerJson(doc);
  out["limits"] = {{"maxCharacters", doc.maxCharacters},
                   {"maxTreasures", doc.maxTreasures},
                   {"provinceCodeBase", doc.provinceCodeBase},
                   {"noKingdom", doc.noKingdom}};
  out["characters"] = charactersJson(doc);
  out["kingdoms"] = kingdomsJson(doc);
  out["provinces"] = provincesJson(doc);
  out["features"] = featuresJson(doc);
  out["treasures"] = treasuresJson(doc);
  out["treasureTypeName"] = typeNames;
  out["armies"] = armiesJson(doc);
  out["discoveries"] = discoveries;
  out["levelAbility"] = levelAbility;
  // These four lists pair an array with its own count; passing another list's count would cut
  // entries off or show unused ones.
  out["myCharacters"] = firstEntries(doc.myCharacters, doc.myCharacterCount);
  out["knownFeatures"] = firstEntries(doc.knownFeatures, doc.knownFeatureCount);
  out["heldTreasures"] = firstEntries(doc.heldTreasures, doc.heldTreasureCount);
  out["armyList"] = firstEntries(doc.armyList, doc.armyListCount);
  out["heraldry"] = heraldry;
  out["newKing"] = doc.newKing;
  out["treasuryGold"] = doc.treasuryGold;
  out["expectedRevenues"] = doc.expectedRevenues;
  out["expectedExpenses"] = doc.expectedExpenses;
  out["auxLoaded"] = doc.auxLoaded;
  out["modified"] = doc.modified;
  return out;
}

}  // namespace vorda::cli
