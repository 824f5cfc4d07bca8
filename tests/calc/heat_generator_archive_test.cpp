// Heat generator records of older document versions.
//
// Each record is composed field by field in the layout of its version (the typed values write
// their own records), then read by the module with the document version set. Expected values of
// the air-side cross-section are worked by hand with π = 3.141592654.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "foundation/physical_constants.h"
#include "fuel_fixture.h"
#include "platform/archive/archive.h"

namespace {

// Fuel list with the numbers the old conversions lead to: index 0 number 0, 1 number 1,
// 2 number 5, 3 number 6, 4 number 14.
void LadeBrennstoffe() {
  BrennstoffListe.Clear();
  for (int nr : {0, 1, 5, 6, 14}) {
    CBrennstoff b = fixture::Erdgas();
    b.BRSTNR = nr;
    BrennstoffListe.Add(b);
  }
}

// What the old record carries; everything else is written as a default value.
struct AlterSatz {
  int version = 117;
  std::int16_t brennstoff = 0;  // as stored: an old fuel value, an index or a fuel number
  std::int16_t qform = 0;
  double dh = 0.1, seite1 = 0.0, seite2 = 0.0, dhLuft = 0.2;
  std::int16_t luftAnschluss = 1;  // stored from version 88
  double luftVerhaeltnis = 1.3;    // stored from version 88
  std::int32_t ausDatenbank = 1;   // stored from version 71
};

std::string Schreibe(const AlterSatz& s) {
  const int v = s.version;
  plat::Archive ar("alt.jx1");
  auto text = [&](const char* t) {
    CWString w;
    w.m_strWert = t;
    w.Serialize(ar);
  };
  auto zahl = [&](double x) {
    CWDouble w;
    w.m_dWert = x;
    w.Serialize(ar);
  };
  auto kurz = [&](std::int16_t x) {
    CWShort w;
    w.m_nWert = x;
    w.Serialize(ar);
  };
  auto ganz = [&](std::int32_t x) { ar << x; };
  text("Hersteller");
  text("Typ");
  text("98");
  if (v >= 37) text("Beschreibung");
  for (int i = 0; i < 10; ++i) zahl(i == 0 ? 0.01 : 1.0);  // full-load and part-load firing values
  kurz(s.brennstoff);
  for (int i = 0; i < 10; ++i) zahl(20.0);
  kurz(s.qform);
  for (double x : {s.dh, 0.0, 0.0, s.seite1, s.seite2, 0.0, 0.0, 0.0}) zahl(x);
  if (v >= 33) zahl(s.dhLuft);
  {
    // Sub-records always write their newest layout; older ones end earlier.
    plat::Archive z("z.jx1");
    CZeta zeta(nullptr);
    zeta.Serialize(z);
    std::string bytes = z.Bytes();
    if (v < 47) {
      plat::Archive texte("t.jx1");
      CWString leer;
      leer.Serialize(texte);
      leer.Serialize(texte);
      bytes.resize(bytes.size() - texte.Bytes().size());  // no damper texts before version 47
    }
    ar.WriteBytes(bytes);
  }
  for (int i = 0; i < 3; ++i) zahl(0.0);  // firebox opening
  kurz(1);                                // standard boiler
  kurz(0);                                // part load
  zahl(0.0);                              // reserved value 2
  if (v >= 2) {
    kurz(0);
    for (int i = 0; i < 10; ++i) zahl(0.0);
  }
  if (v >= 4) {
    kurz(0);
    plat::Archive k("k.jx1");
    CWRZKennlinie kurven;
    kurven.Serialize(k);
    std::string bytes = k.Bytes();
    if (v < 59) bytes.resize(bytes.size() - 4);  // no input state before version 59
    ar.WriteBytes(bytes);
    kurz(0);
  }
  if (v >= 8) kurz(2);  // room number
  if (v >= 5) zahl(0.0);
  for (std::int32_t x : {0, 0, 0, 0, -1, 1}) ganz(x);  // flags, no state records, input state 1
  if (v >= 32) ar << std::string("KEY");
  if (v >= 82) ganz(3);
  if (v >= 102) ar << std::string("Text");
  if (v >= 58) {
    CNebenLuft nl;
    nl.Serialize(ar);
  }
  if (v >= 71) ganz(s.ausDatenbank);
  if (v >= 88) {
    zahl(s.luftVerhaeltnis);
    kurz(s.luftAnschluss);
    text("CE");
    if (v >= 89) ganz(0);
  }
  if (v >= 93) {
    CCalcMassenstrom m;
    m.Serialize(ar);
  }
  if (v >= 95) zahl(0.0);
  if (v >= 98) {
    kurz(0);
    zahl(0.0);
    if (v >= 101) zahl(0.0);
  }
  if (v >= 107) ar << 0.0;
  return ar.Bytes();
}

// Reads the record as a document of its version; the archive must end with it.
void Lies(const AlterSatz& s, CWaerme& w) {
  plat::Archive ein(Schreibe(s), "alt.jx1");
  ein.SetContentVersion(s.version);
  w.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd()) << "version " << s.version;
}

}  // namespace

TEST(WaermeerzeugerArchivAlt, AirSideCrossSectionOfVersion117) {
  LadeBrennstoffe();
  struct Fall {
    const char* name;
    std::int16_t form, anschluss;
    double dh, seite1, seite2;
    double erwartet;  // [m²]
  } faelle[] = {
      // concentric round: π/4·(0.2² − 0.102²) = 0.0232446
      {"round, concentric", 0, 1, 0.1, 0, 0, phys::kPi / 4 * (0.04 - 0.102 * 0.102)},
      {"round, separate", 0, 2, 0.1, 0, 0, phys::kPi / 4 * 0.04},
      {"no connection", 0, 0, 0.1, 0, 0, 0.0},
      // rectangle 0.1 × 0.05 grown to 0.102 × 0.052
      {"rectangular, concentric", 2, 1, 0.0667, 0.1, 0.05, phys::kPi / 4 * 0.04 - 0.102 * 0.052},
      // square of side 0.1 grown to 0.102
      {"square, concentric", 1, 1, 0.1, 0.1, 0, phys::kPi / 4 * 0.04 - 0.102 * 0.102},
      // oval 0.12 × 0.08 grown to 0.122 × 0.082: π/4·a·b
      {"oval, concentric", 3, 1, 0.096, 0.12, 0.08, phys::kPi / 4 * 0.04 - phys::kPi / 4 * 0.122 * 0.082},
  };
  for (const Fall& f : faelle) {
    AlterSatz s;
    s.qform = f.form;
    s.luftAnschluss = f.anschluss;
    s.dh = f.dh;
    s.seite1 = f.seite1;
    s.seite2 = f.seite2;
    CWaerme w;
    Lies(s, w);
    EXPECT_NEAR(w.m_LuftFlaeche.m_dWert, f.erwartet, 1e-9) << f.name;
  }
  {
    AlterSatz s;
    CWaerme w;
    Lies(s, w);
    EXPECT_NEAR(w.m_LuftFlaeche.m_dWert, 0.0232446, 1e-7);
    EXPECT_EQ(w.m_Normkessel.m_nWert, 0);
    EXPECT_EQ(w.m_AusDatenbank, 1);
    EXPECT_EQ(w.m_TransferKey, "KEY");
    EXPECT_EQ(w.m_TransferText, "Text");
    EXPECT_EQ(w.m_RaumNr.m_nWert, 2);
    EXPECT_EQ(w.m_nEingabeStatus, 1);
  }
}

TEST(WaermeerzeugerArchivAlt, Version87SetsAirRatioAndConnection) {
  LadeBrennstoffe();
  for (double dhLuft : {0.2, 0.0}) {
    AlterSatz s;
    s.version = 87;
    s.dhLuft = dhLuft;
    s.luftVerhaeltnis = 5.0;  // not in a version-87 record
    CWaerme w;
    Lies(s, w);
    EXPECT_EQ(w.m_LuftVerhaeltnis.m_dWert, 0.9);
    EXPECT_EQ(w.m_LuftAnschluss.m_nWert, dhLuft > 0 ? 1 : 0);
    EXPECT_EQ(w.m_Reserviert, 0);
    EXPECT_NEAR(w.m_LuftFlaeche.m_dWert, dhLuft > 0 ? phys::kPi / 4 * (0.04 - 0.102 * 0.102) : 0.0, 1e-9);
  }
}

TEST(WaermeerzeugerArchivAlt, FuelOfOlderVersions) {
  LadeBrennstoffe();
  struct Fall {
    int version;
    std::int16_t gespeichert;
    int nummer;  // fuel number expected
  } faelle[] = {
      {60, 9, 5},     // old value 9 → number 5
      {60, 0, 14},    // old value 0 → number 14
      {60, 12, -16},  // number 16 missing from the list: marked missing, never guessed
      {70, 3, 1},     // an index, reduced by 2 above 1 → index 1
      {70, 1, 1},     // index 1 stays
      {75, 6, 6},     // from version 75 the fuel number itself
      {75, 9, -9},    // a number the list lacks: marked missing
  };
  for (const Fall& f : faelle) {
    AlterSatz s;
    s.version = f.version;
    s.brennstoff = f.gespeichert;
    CWaerme w;
    Lies(s, w);
    if (f.nummer < 0) {
      EXPECT_EQ(w.m_Brennstoff.m_nWert, -1) << f.version << "/" << f.gespeichert;
      EXPECT_EQ(w.m_nFehlenderBrennstoff, -f.nummer);
      continue;
    }
    const CBrennstoff* b = BrennstoffListe.Get(w.m_Brennstoff.m_nWert);
    ASSERT_NE(b, nullptr) << f.version << "/" << f.gespeichert;
    if (f.version == 70)
      EXPECT_EQ(w.m_Brennstoff.m_nWert, f.nummer) << f.gespeichert;  // index expected
    else
      EXPECT_EQ(b->BRSTNR, f.nummer) << f.version << "/" << f.gespeichert;
    EXPECT_EQ(w.m_AusDatenbank, f.version >= 71 ? 1 : 0) << f.version;
  }
}

TEST(WaermeerzeugerArchivAlt, VeryOldRecordsLackLaterFields) {
  LadeBrennstoffe();
  AlterSatz s;
  s.version = 31;  // no transfer key, no air diameter, no description, no diverter
  CWaerme w;
  w.m_Beschreibung.m_strWert = "bleibt";
  Lies(s, w);
  EXPECT_EQ(w.m_Beschreibung.m_strWert, "bleibt");
  EXPECT_TRUE(w.m_TransferKey.empty());
  EXPECT_EQ(w.m_DhLuft.m_dWert, 0.0);
  EXPECT_EQ(w.m_LuftAnschluss.m_nWert, 0);
  EXPECT_EQ(w.m_LuftFlaeche.m_dWert, 0.0);
  EXPECT_EQ(w.m_Baujahr.m_strWert, "98");
}
