// Project record of a calculation: who it is for, where the installation stands, who made it.
//
// Every calculation document embeds one; it heads the report and gives the basic data the
// site's height. All texts are typed text values so that the project page can bind them as
// they are. The comparison covers every stored text (the chimney-sweep field too): the page's
// take-over uses it to decide whether the document became modified.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/quarn_base.h"
#include "foundation/values.h"

namespace plat {
class Archive;
}

class CProjekt : public CQUARNBase {
 public:
  CProjekt();
  CProjekt(const CProjekt& other) : CQUARNBase() { *this = other; }
  CProjekt& operator=(const CProjekt& other);
  bool operator==(const CProjekt& other) const;
  bool operator!=(const CProjekt& other) const { return !(*this == other); }

  // Layout of the stored document version (DokumentVersion of the archive while loading).
  void Serialize(plat::Archive& ar);
  int GetStatus() const { return m_nEingabeStatus; }

  // File name of an unnamed document: the project number made safe for a file name (no
  // separators, no "..", no control characters) + ".JX3"/".JX1"; "Unbenann.JX3"/".JX1" when the
  // number leaves nothing usable.
  std::string GetStandardDateiname(bool mehrfach) const;

  // CQUARNBase: the record has no proposals and no plausibility check.
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string*, CFehlerListe*) override { return 0; }

  // --- members in declared order ---
  CWString m_Nummer;                         // project number
  CWString m_Bearbeiter;                     // editor
  CWString m_Datum;                          // date
  CWString m_EName1;                         // recipient, name 1
  CWString m_EName2;                         // recipient, name 2
  CWString m_EStrasse;                       // recipient, street
  CWString m_EOrt;                           // recipient, town
  CWString m_ETelefon;                       // recipient, telephone
  CWString m_EFax;                           // recipient, fax
  CWString m_EEmail;                         // recipient, e-mail
  CWString m_EHandy;                         // recipient, mobile telephone
  CWString m_EWeb;                           // recipient, web address
  CWString m_EAnsprech;                      // recipient, contact person
  CWString m_KundenNr;                       // customer number
  CWString m_Matchcode;                      // match code
  CWString m_VertreterNr;                    // representative number
  CWString m_SName1;                         // site, name 1
  CWString m_SName2;                         // site, name 2
  CWString m_SStrasse;                       // site, street
  CWString m_SOrt;                           // site, town
  CWString m_Anrede;                         // salutation of the contact person
  CWString m_EPlz;                           // recipient, postcode
  CWString m_SPlz;                           // site, postcode
  CWString m_Rabatt;                         // discount group
  std::string m_strBezirksschornsteinfeger;  // responsible district chimney sweep
  std::string m_strFrei[3];                  // three further texts, stored and copied only
  std::int32_t m_nFrei = 0;                  // further integer, stored and copied only
  double m_dHoeheEmpfaenger = -99.0;         // geodetic height of the recipient's place [m], -99 = missing
  double m_dHoeheStandort = -99.0;           // geodetic height of the site's place [m], -99 = missing, not stored
  std::int32_t m_nEingabeStatus = 0;         // 0 new, 1 taken over from the page
};
