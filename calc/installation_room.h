// The installation room that supplies the combustion air of a room-air dependent installation.
//
// CAufRaum is the room of a single occupancy; with the supply kind "combustion-air duct" its
// pressure is not entered but calculated by the duct it owns. CAufRaum_MF is one room of a
// multiple occupancy, whose pressure follows the air flows of its heat generators by a power law
// so that a room shared by several appliances gets harder to supply as more of them run.
#pragma once

#include <cstdint>
#include <string>

#include "calc/combustion_air_duct.h"
#include "calc/document_query.h"
#include "foundation/object.h"
#include "foundation/object_array.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CAbgasZustand;
class CAufBauE;

class CAufRaum : public CObject, public CQUARNBase, public CDokumentTeil {
 public:
  // Supply kinds (m_ZuluftArt).
  enum { ZULUFT_HEIZRAUM = 0, ZULUFT_VERBUND = 1, ZULUFT_MANUELL = 2, ZULUFT_LEITUNG = 3 };

  CAufRaum();
  CAufRaum(const CAufRaum& other);
  CAufRaum& operator=(const CAufRaum& other);
  bool operator==(const CAufRaum& other) const;
  bool operator!=(const CAufRaum& other) const { return !(*this == other); }

  int GetStatus() const { return m_nEingabeStatus; }
  // Supply pressure [Pa]; for the duct kind the duct's pressure loss for `g` over all states.
  double GetPL(const CAbgasZustand& g, CAufBauE* aufbau);
  // Switches to a combustion-air duct sized for the first heat generator's full-load flow.
  void SetLeitungVorgabe();
  // Reads the room from section "Verbrennunsgluftzufuhr-1" of the exchange file; false when the
  // file cannot be read.
  bool ImportAustausch(const std::string& datei);
  // Appends the room's result lines.
  void ErzeugeAusgabe(int& zeile, int modus, CObjektArray& liste);
  // Adds the duct's navigator item (headless: nothing).
  void FuelleNavigator(std::intptr_t eltern);
  void Serialize(plat::Archive& ar) override;

  void fnGetVorschlag(CWerte* wert) override { m_Leitung.fnGetVorschlag(wert); }
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte* wert) override { m_Leitung.fnEinheitChanged(wert); }
  int fnWechselEingabe(CWerte* wert) override { return m_Leitung.fnWechselEingabe(wert); }
  void fnEingabeGrenzen() override {}
  // Links the room and its combustion-air duct to the document.
  void SetzeDokument(CDokumentAbfrage* dokument) override {
    CDokumentTeil::SetzeDokument(dokument);
    m_Leitung.SetzeDokument(dokument);
  }
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  CWDouble m_Foerderdruck;  // necessary supply-air delivery pressure [Pa]
  CWShort m_ZuluftArt;      // ZULUFT_* kind of air supply
  CVerbLuft m_Leitung;      // combustion-air duct (supply kind 3)
};

class CAufRaum_MF : public CObject, public CQUARNBase, public CDokumentTeil {
 public:
  CAufRaum_MF();
  CAufRaum_MF(const CAufRaum_MF& other);
  CAufRaum_MF& operator=(const CAufRaum_MF& other);
  bool operator==(const CAufRaum_MF& other) const;
  bool operator!=(const CAufRaum_MF& other) const { return !(*this == other); }

  int GetStatus() const { return m_nEingabeStatus; }
  // Room pressure [Pa] := supply pressure · (flow 2 / flow 1)^exponent; 0 without a reference
  // flow (flow 1 not positive).
  double BerechnePotenzwert();
  void Serialize(plat::Archive& ar) override;

  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte* wert) override;
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  CWShort m_RaumArt;               // 0 boiler room, 1 room-air network
  CWDouble m_Exponent;             // exponent of the pressure law
  CWDouble m_Foerderdruck;         // supply pressure at the reference flow [Pa]
  std::int32_t m_nBelegung = 0;    // occupancy the room was built for, from 1
  std::int32_t m_nPlatz = 0;       // place within the occupancy
  std::int32_t m_nRaumGruppe = 0;  // room group (structure's room-number table)
  double m_dStrom1 = 0.0;          // reference air-flow sum of the room group [kg/s]
  double m_dStrom2 = 0.0;          // air-flow sum of the current state [kg/s]
  double m_dRaumdruck = 0.0;       // result of BerechnePotenzwert [Pa]
  std::int32_t m_bEineGruppe = 0;  // 1 when all rooms belong to one group
};

// Sizes an owning array of CAufRaum_MF to `anzahl` (see the document's room list): new rooms are
// appended; with `behalten` 0 surplus rooms are deleted from `position` (-1: from index anzahl).
void SetAufRaumMFAnzahl(CObjektArray& raeume, int anzahl, int behalten, int position);
