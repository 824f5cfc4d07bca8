// The product designation a chimney or flue product must carry to suit the installation.
//
// After a calculation every pipe section derives, from its results, the classes of the
// designation system of DIN V 18160-1 (temperature, pressure, condensate, corrosion, soot fire,
// thermal resistance) and joins them into one text. The classes are kept as separate texts because
// the document stores them and the report prints them; the joined text is a typed value so that
// the section's page can show it in a field, and is rebuilt by every calculation.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/values.h"

class CAufBauE;
class CRechnen;
namespace plat {
class Archive;
}

class CSchornBezeichnung {
 public:
  CSchornBezeichnung();
  CSchornBezeichnung(const CSchornBezeichnung& other) { *this = other; }
  CSchornBezeichnung& operator=(const CSchornBezeichnung& other);

  // Builds the six classes and the designation from the first operating state's record of
  // variant A (`a`) and of variant B (`b`). `zusatzDruck` [Pa] is added to the pressure margin of
  // a chimney section (`schornstein` 1); `brennstoff` is the 0-based fuel index.
  void Erstelle(const CRechnen& a, const CRechnen& b, double zusatzDruck, int brennstoff, int schornstein);

  // The six steps of Erstelle.
  void SetTemperaturKlasse(double t, int brennstoff);  // t inlet temperature [°C]
  void SetDruckKlasse(double x);                       // x = P_H − P_R (+ additional) [Pa]
  void SetWdwKlasse(double wdw);                       // 1/Λ [m²·K/W]
  void SetKondensatKlasse(const CRechnen& a);
  void SetRussbrandKlasse(int brennstoff);
  void SetKorrosionsKlasse(int brennstoff);

  // Archive of the six class texts (the designation itself is rebuilt by the next calculation).
  void Serialize(plat::Archive& ar);

  std::string m_strTemperatur;      // "T" + class temperature in three digits
  std::string m_strDruck;           // "N1/N2", "P1/P2" or "H1/H2"
  std::string m_strKorrosion;       // "1", "2" or "3"
  std::string m_strRussbrand;       // "G" soot-fire resistant, "O" not
  std::string m_strKondensat;       // "W" wet, "D" dry
  std::string m_strWdw;             // "TR%02d" of the thermal resistance
  std::uint8_t m_bSchornstein = 0;  // 1: built for a chimney section, 0: for a connecting piece
  CWString m_Bezeichnung;           // the joined designation

 private:
  // Fuel group of the list entry; -1 when the index is not loaded.
  static int Gruppe(int brennstoff);
  // The installation of the records Erstelle works on, for the condensate and corrosion classes
  // (not owned; null outside Erstelle and without a document).
  const CAufBauE* m_pAufbau = nullptr;
};
