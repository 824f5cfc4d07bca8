// A customer address of the tender (recipient, delivery address): sixteen texts whose index gives
// their role, as the tender file stores them.
#pragma once

#include <string>

#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CVELKKunde : public CQUARNBase {
 public:
  // Roles of the texts; 5, 6 and 12 are kept without meaning.
  enum Index { Name1 = 0, Name2 = 1, Strasse = 2, Plz = 3, Ort = 4, Anrede = 7, Tel = 8, Fax = 9, Handy = 10,
               EMail = 11, Ansprech = 13, Land = 14, Reserve = 15 };
  CVELKKunde() = default;
  ~CVELKKunde() override = default;

  void Clear() {
    for (CWString& t : Texte) t.m_strWert.clear();
  }
  const std::string& Text(int index) const { return Texte[index].m_strWert; }

  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override {
    static const std::string topic = "VELkKunde";
    return topic;
  }
  int fnPlausi(std::string* meldung, CFehlerListe*) override {
    if (meldung) meldung->clear();
    return 1;
  }

  CWString Texte[16];
};
