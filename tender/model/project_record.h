// The project record of a tender: project number, editor and dates, the calculation recipient's
// and the installation site's addresses, and further data that take-overs bring along.
//
// The document owns one; take-overs fill it through the section interface, the project dialog
// edits a copy and takes it back with CopyFrom, which leaves the members that the dialog does not
// show as the document has them. The calculation program has a project record of the same name
// and another layout; the namespace keeps the two apart where both programs' code meets.
#pragma once

#include <string>

#include "foundation/object.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

namespace velk {

class CProjekt : public CQUARNBase, public CObject {
 public:
  CProjekt();
  ~CProjekt() override;

  // Copies the members the project dialog edits; the others stay.
  void CopyFrom(const CProjekt& other);
  // Empties every text except the editor, the two dates and the three further texts.
  void Reset();
  void Serialize(plat::Archive& ar) override;
  void Serialize(plat::Archive& ar, int version);

  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string*, CFehlerListe*) override { return 1; }

  CWString ProjektNr, Bearbeiter, Datum, Datum2;
  CWString EName1, EName2, EName3, EStrasse, EOrt, ETel, EFax, EHandy, EEmail, EUrl, EAnrede, EAnsprech;
  CWString EKdNr, EMatchcode, VertNr;
  CWString SName1, SName2, SStrasse, SOrt, STel, SFax, SHandy, SEmail, SUrl, SAnrede, SAnsprech, SKdNr, SMatchcode;
  CWString TextA, EPlz, SPlz, ERabattgruppe, SRabattgruppe, TextB, TextC, TextD;
  double GeoHoehe1 = -99.0;  // geodetic height [m]; -99.0 = none
  double GeoHoehe2 = -99.0;  // geodetic height [m]; -99.0 = none; not stored
};

}  // namespace velk
