// Characteristic curves of a heat generator in a multiple occupancy: flue-gas temperature and
// required draught as functions of the relative flue-gas mass flow x = m / m_reference.
//
// Each operating mode (out of operation, full load, part load, set value) has one curve set,
// derived from a curve kind and five parameters or entered freely on the curve page. The
// coefficients are typed values so that the page shows, limits and proposes them like every
// other input; the parameters are plain numbers because only the heat generator sets them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/document_query.h"
#include "foundation/object.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

// One curve set: T = y0 + y1·x^y2 (with and without thermal steady state) [°C] and
// Pw = b0 + b1·x + b2·x² + b3·x³ + b4·x⁴ [Pa].
class CWRZKennlinieFaktoren : public CObject, public CDokumentTeil {
 public:
  CWRZKennlinieFaktoren();
  CWRZKennlinieFaktoren(const CWRZKennlinieFaktoren& other) = default;
  CWRZKennlinieFaktoren& operator=(const CWRZKennlinieFaktoren& other);
  bool operator==(const CWRZKennlinieFaktoren& o) const;
  bool operator!=(const CWRZKennlinieFaktoren& o) const { return !(*this == o); }

  // Binds the eleven values to their controls (y0..y2 with, y0..y2 without, b0..b4).
  void SetIds(const std::array<std::uint16_t, 11>& ids);
  // Kind 0..3 with flag (1 in operation); `vorgaben` copies the kind's defaults into the
  // parameters. Kind -1 changes nothing. Returns the flag.
  int SetArt(int art, int flag, int vorgaben);
  void Initialisiere(int art, int flag, int vorgaben);
  // Parameter type 0-2 draught P0, 3-5 temperature P1, 6 second temperature P2.
  void SetParameter(int typ, double wert);
  void UebernehmeVorgaben();
  void BerechneFaktoren();
  // Value at x = b / a: types 3, 4, 5, 7 temperature [°C] (with steady state when the high 16
  // bits are set), all others draught [Pa].
  double GetKurvenWert(int typ, double a, double b) const;
  double GetVorgabe(int typ);
  void SetWerteStatus(std::int16_t status);
  int PruefeWerte(std::string& meldung, CFehlerListe* fehler);
  void Serialize(plat::Archive& ar) override;

  // Temperature [°C] at x from the curve with (`mit`) or without steady state.
  double Temperatur(double x, bool mit) const;
  // Draught [Pa] at x.
  double Foerderdruck(double x) const;

  CWDouble m_Mit[3];   // y0 [°C], y1 [°C], y2 with steady state
  CWDouble m_Ohne[3];  // the same without steady state
  CWDouble m_B[5];     // b0..b4 [Pa]
  std::int32_t m_nReserve = 0;
  double m_P[5] =
      {};  // P0 draught [Pa], P1 temperature [°C], P2 second temperature [°C], P3 offset [Pa], P4 factor [Pa]
  double m_Vorgabe[5] = {};  // defaults in the stored order: P0, P4, P3, P1, P2
  std::int32_t m_nArt = -1;
  std::int32_t m_nFlag = 0;
};

class CWRZKennlinie : public CQUARNBase, public CObject, public CDokumentTeil {
 public:
  enum { SATZ_AUS = 0, SATZ_VOLLLAST = 1, SATZ_TEILLAST = 2, SATZ_EINSTELLWERT = 3 };

  CWRZKennlinie();
  CWRZKennlinie(const CWRZKennlinie& other);
  CWRZKennlinie& operator=(const CWRZKennlinie& other);
  bool operator==(const CWRZKennlinie& o) const;
  bool operator!=(const CWRZKennlinie& o) const { return !(*this == o); }

  void SetVorgaben();
  // Kind of all four sets; re-initialises them with their defaults.
  void SetArt(int art);
  // Distributes a firing value of the heat generator (types 0..6) to the sets.
  void SetParameter(int typ, double wert);
  double GetVorgabe(int typ);
  double GetKurvenWert(int typ, double a, double b) const;
  void SetWerteStatus(std::int16_t status);
  void Serialize(plat::Archive& ar) override;

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  // Links the curves and their sets to the document whose switches they read.
  void SetzeDokument(CDokumentAbfrage* dokument) override;

  CWRZKennlinieFaktoren m_Satz[4];  // out of operation, full load, part load, set value
  std::int32_t m_nSchluessel = 0;   // category << 16 | fuel number
  CWShort m_Art;                    // curve kind of all sets, -1 none
  // Set by the document: the installation runs with overpressure (the out-of-operation set then
  // follows the full-load draught in the overpressure mode).
  bool m_bUeberdruck = false;
};
