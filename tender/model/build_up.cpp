#include "tender/model/build_up.h"

#include "platform/archive/archive.h"
#include "tender/model/application.h"

namespace {

// A flag stands in the file as a 32-bit word; reading keeps its low byte.
void Flag(plat::Archive& ar, std::uint8_t& flag) {
  if (ar.IsLoading()) {
    std::int32_t n = 0;
    ar >> n;
    flag = static_cast<std::uint8_t>(n & 0xFF);
  } else {
    ar << static_cast<std::int32_t>(flag);
  }
}

}  // namespace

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

void CAufbau::Serialize(plat::Archive& ar) { Serialize(ar, velk::FormatVersion()); }

void CAufbau::Serialize(plat::Archive& ar, int v) {
  if (ar.IsStoring()) v = velk::kFormatVersion;
  Flag(ar, FussKasten);
  Flag(ar, Innen);
  Flag(ar, Schacht);
  Flag(ar, Aufsatz);
  Flag(ar, Versatz);
  if (ar.IsLoading()) {
    std::int32_t n = 0;
    ar >> n;
    Anschlussart = n;
  } else {
    ar << static_cast<std::int32_t>(Anschlussart);
  }
  Flag(ar, ZweiteOeffnung);
  if (v > 32) {
    Wert2.Serialize(ar);
    Wert1.Serialize(ar);
  }
}
