// A customer address of the tender: the recipient and the delivery address.
//
// Sixteen texts addressed by index, because the print fields and the file name them by their
// place; the older files carry fewer of them (see Serialize).
#pragma once

#include <array>
#include <string>

#include "foundation/object.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CVELKKunde : public CQUARNBase, public CObject {
 public:
  static constexpr int kTexte = 16;
  // Index of each text.
  enum : int {
    kName1 = 0,
    kName2 = 1,
    kStrasse = 2,
    kPlz = 3,
    kOrt = 4,
    kAnrede = 7,
    kTelefon = 8,
    kFax = 9,
    kHandy = 10,
    kEmail = 11,
    kAnsprech = 13,
    kLand = 14,    // stored from version 43
    kReserve = 15  // stored from version 43
  };

  CVELKKunde();
  ~CVELKKunde() override;
  CVELKKunde(const CVELKKunde&) = default;
  CVELKKunde& operator=(const CVELKKunde&) = default;

  // Empties the sixteen texts.
  void Clear();
  // The record at the format version in force.
  void Serialize(plat::Archive& ar) override;
  // The record at format version `version` (the file's when loading; storing writes the current).
  void Serialize(plat::Archive& ar, int version);

  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe*) override;

  std::array<CWString, kTexte> Text;
};
