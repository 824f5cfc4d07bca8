/*
 * Holds a customer address as an indexed row of texts and stores them one after the other, with
 * their number depending on the format version.
 */
#include "tender/model/customer_record.h"

#include "platform/archive/archive.h"
#include "tender/model/application.h"
#include "tender/model/value_setup.h"

CVELKKunde::CVELKKunde() {
  for (CWString& t : Text) velk::InitText(t, 0, 0);
}

CVELKKunde::~CVELKKunde() = default;

void CVELKKunde::Clear() {
  for (CWString& t : Text) t.m_strWert.clear();
}

void CVELKKunde::Serialize(plat::Archive& ar) { Serialize(ar, velk::kFormatVersion); }

void CVELKKunde::Serialize(plat::Archive& ar, int v) {
  if (ar.IsStoring()) v = velk::kFormatVersion;
  // Files before version 43 end after index 13; country and reserve then keep whatever the object
  // held before loading.
  const int anzahl = v >= 43 ? kTexte : 14;
  for (int i = 0; i < anzahl; ++i) Text[static_cast<std::size_t>(i)].Serialize(ar);
}

const std::string& CVELKKunde::fnGetTopic() const {
  static const std::string topic = "VELkKunde";
  return topic;
}

int CVELKKunde::fnPlausi(std::string* meldung, CFehlerListe*) {
  if (meldung) meldung->clear();
  return 1;
}
