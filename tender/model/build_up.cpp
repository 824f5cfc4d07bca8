/*
 * Gives the build-up record its fixed answers to the input framework and reads or writes it in a
 * fixed field order that depends on the format version.
 */
#include "tender/model/build_up.h"

#include "platform/archive/archive.h"
#include "tender/model/application.h"
#include "tender/model/record_io.h"

CAufbau::CAufbau() = default;
CAufbau::~CAufbau() = default;

const std::string& CAufbau::fnGetTopic() const {
  static const std::string topic = "CAufbau";
  return topic;
}

int CAufbau::fnPlausi(std::string* meldung, CFehlerListe*) {
  if (meldung) meldung->clear();
  return 0;
}

void CAufbau::Serialize(plat::Archive& ar) { Serialize(ar, velk::kFormatVersion); }

void CAufbau::Serialize(plat::Archive& ar, int v) {
  // Storing ignores the version passed in, so a written record follows the current layout.
  if (ar.IsStoring()) v = velk::kFormatVersion;
  // Each flag stands in the file as a word; reading keeps its low byte.
  for (std::uint8_t* f : {&FussKasten, &Innen, &Schacht, &Aufsatz, &Versatz}) velk::Flag(ar, *f);
  velk::Wort(ar, Anschlussart);
  velk::Flag(ar, ZweiteOeffnung);
  // Wert2 comes before Wert1 in the stream, and files up to version 32 hold neither.
  if (v > 32) {
    Wert2.Serialize(ar);
    Wert1.Serialize(ar);
  }
}
