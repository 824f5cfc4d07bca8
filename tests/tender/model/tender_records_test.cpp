// The line, section, project and build-up records of the tender file at every version gate.
// Old files are written here with the archive layer in the layout of their version.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/archive/archive.h"
#include "tender/model/currency.h"
#include "tender_model_fixture.h"

namespace {

using velktest::TenderModelTest;

class TenderRecords : public TenderModelTest {};

// Value records in the layout the foundation writes: number or text, state, unit, stored flag.
void Wert(plat::Archive& ar, double d) { ar << d << std::int16_t{0} << std::uint16_t{0} << std::int32_t{1}; }
// The type of the argument picks the width in the archive: 5.0 goes out as a double,
// std::int32_t{5} as four bytes. A literal of the wrong type would shift everything behind it.
void Wert(plat::Archive& ar, std::int32_t n) { ar << n << std::int16_t{0} << std::uint16_t{0} << std::int32_t{1}; }
void Wert(plat::Archive& ar, const std::string& s) {
  ar << s << std::int16_t{0} << std::uint16_t{0} << std::int32_t{1};
}
void Wert(plat::Archive& ar, const char* s) { Wert(ar, std::string(s)); }

// A line record of version v with recognisable values; every gate of the line record.
void AlteZeile(plat::Archive& ar, int v, const std::string& sort = "000004") {
  ar << std::int32_t{0};  // Alternativ
  // Below version 4 the length is a bare double ahead of LfdNr, later a value record further down.
  // The two places carry 2.5 and 1.5, so the test can tell which one was read.
  if (v < 4) ar << 2.5;   // old length
  ar << std::int32_t{3};  // LfdNr
  if (v >= 18) ar << std::int32_t{11} << std::int32_t{12};
  // The same member in two forms: an integer in versions 30 and 31, a double from 32 on. The .5
  // would be lost if the later form were read as an integer.
  if (v == 30 || v == 31) ar << std::int32_t{30};
  if (v >= 32) ar << 30.5;
  // Versions 35 to 37 keep NettoBauteil as an integer, and the 7 has to arrive as 1. From 38 on it
  // is one byte, followed by a second byte for Merker38.
  if (v >= 35 && v <= 37) ar << std::int32_t{7};
  if (v >= 38) ar << std::uint8_t{1} << std::uint8_t{1};
  if (v >= 4) Wert(ar, 1.5);  // Laenge
  Wert(ar, "Rohr 500");
  Wert(ar, "zweite Zeile");
  Wert(ar, "AB- 100 0500 0180 01");
  Wert(ar, "ROHR500");
  Wert(ar, 40.0);                     // EP
  // The test expects the 2000 of version 13 to be loaded as 0, while the 10 of the other versions
  // is kept.
  Wert(ar, v == 13 ? 2000.0 : 10.0);  // Rabatt; version 13 carries a damaged one
  Wert(ar, 36.0);                     // EPNetto
  Wert(ar, 72.0);                     // GP
  Wert(ar, std::int32_t{5});          // ArtGr
  if (v >= 54) {
    Wert(ar, std::int32_t{80});
    Wert(ar, "Dolvex");
    Wert(ar, std::int32_t{180});
  }
  if (v >= 2)
    Wert(ar, 2.0);
  else
    Wert(ar, std::int32_t{3});  // integer quantity of the first version
  Wert(ar, std::int32_t{1});    // PosNr
  if (v >= 40) Wert(ar, "12");
  if (v >= 15) {
    Wert(ar, 5.0);
    Wert(ar, 42.0);
  }
  if (v >= 45) Wert(ar, "ID-9");
  if (v >= 60) Wert(ar, "t60");
  // Version 8 has the list price fields but both are 0, which has to lead to the same fallback as
  // a file without them.
  if (v >= 5) ar << (v == 8 ? 0.0 : 78.23) << (v == 8 ? 0.0 : 40.0);
  // The catalogue prices repeat the numbers of the list prices. Version 8 is below this gate, so
  // the zeros above never meet them.
  if (v >= 29) ar << 78.23 << 40.0;
  if (v >= 68) ar << std::int32_t{1} << std::string("t68");
  if (v >= 48) Wert(ar, "01.12");
  // The caller chooses the key so that the section test can also store an empty one.
  if (v >= 21) Wert(ar, sort);
  if (v >= 56) Wert(ar, 3.25);
  if (v >= 62) Wert(ar, std::int32_t{62});
  if (v >= 67) Wert(ar, std::int32_t{67});
  if (v >= 76) Wert(ar, 2.0);
}

TEST_F(TenderRecords, LineAtEveryVersionGate) {
  // The list holds the first version of a gate and, where a field changes its form, the version
  // before it as well: 3 and 4 for the length, 31 and 32 for Wert30, 37 and 38 for the flags.
  // Versions 8 and 13 are there for their special values. A new gate needs its version here and
  // its field in AlteZeile.
  const int versionen[] = {1,  2,  3,  4,  5,  8,  13, 15, 17, 18, 21, 29, 30, 31, 32,
                           35, 37, 38, 40, 45, 48, 54, 56, 60, 62, 67, 68, 76, 84};
  for (int v : versionen) {
    // The expectations below do not stop the loop, so the trace tells which version a failure
    // belongs to.
    SCOPED_TRACE(v);
    plat::Archive aus;
    AlteZeile(aus, v);
    // An archive built without arguments collects what is written; one built from bytes reads them
    // back. The name only labels the input.
    plat::Archive ein(aus.Bytes(), "zeile");
    CVelkArtikel a(doc_.get());
    a.Serialize(ein, v);
    // The strongest check of the layout: a gate that is off by one version leaves bytes over or
    // runs past the end, even if the members compared below happen to fit.
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_EQ(a.LfdNr, 3);
    EXPECT_DOUBLE_EQ(a.Laenge.m_dWert, v < 4 ? 2.5 : 1.5);
    EXPECT_EQ(a.MaszNr, v >= 18 ? 11 : -1);
    EXPECT_EQ(a.MaszGefunden, v >= 18 ? 12 : -1);
    // Three ranges: 0 at version 29, 30.0 from the integer at 31, and 30.5 from the double at 32.
    EXPECT_DOUBLE_EQ(a.Wert30, v < 30 ? 0.0 : (v < 32 ? 30.0 : 30.5));
    EXPECT_EQ(a.NettoBauteil, v >= 35 ? 1 : 0);
    EXPECT_EQ(a.Merker38, v >= 38 ? 1 : 0);
    EXPECT_EQ(a.ArtNr.m_strWert, "AB- 100 0500 0180 01");
    EXPECT_DOUBLE_EQ(a.Rabatt.m_dWert, v == 13 ? 0.0 : 10.0);
    EXPECT_EQ(a.SysNr.m_nWert, v >= 54 ? 80 : 0);
    EXPECT_DOUBLE_EQ(a.Menge.m_dWert, v >= 2 ? 2.0 : 3.0);
    EXPECT_EQ(a.PosText.m_strWert, v >= 40 ? "12" : "");
    // The sort form is not in the record but built on loading: "12" is filled up with 18 zeros to
    // 20 characters, so that comparing texts orders the numbers by value.
    if (v >= 40) {
      EXPECT_EQ(a.PosSort, std::string(18, '0') + "12");
    }
    EXPECT_DOUBLE_EQ(a.Zuschlag.m_dWert, v >= 15 ? 5.0 : 0.0);
    EXPECT_EQ(a.IdentNr.m_strWert, v >= 45 ? "ID-9" : "");
    EXPECT_EQ(a.Text60.m_strWert, v >= 60 ? "t60" : "");
    // Files without list prices (or with both 0) take them from the unit price.
    const bool ohneListe = v <= 4 || v == 8;
    EXPECT_DOUBLE_EQ(a.ListeDM, ohneListe ? 40.0 : 78.23);
    // In the fallback the unit price of 40 counts as DM, so ListeDM is 40 itself and ListeEUR its
    // conversion. Otherwise the stored 78.23 and 40 come through unchanged.
    EXPECT_DOUBLE_EQ(a.ListeEUR, ohneListe ? velk::EuroAusDm(40.0) : 40.0);
    EXPECT_DOUBLE_EQ(a.KatalogEUR, v >= 29 ? 40.0 : 0.0);
    EXPECT_EQ(a.Textbaustein, v >= 68 ? 1 : 0);
    EXPECT_EQ(a.Text68, v >= 68 ? "t68" : "");
    // The record holds no such total, so it has to be formed on loading: 3 * 40 = 120 at version
    // 1, 2 * 40 = 80 at the later ones.
    EXPECT_DOUBLE_EQ(a.Listengesamt.m_dWert, a.Menge.m_dWert * 40.0);
    EXPECT_EQ(a.LvNr.m_strWert, v >= 48 ? "01.12" : "");
    EXPECT_EQ(a.Sort.m_strWert, v >= 21 ? "000004" : "");
    EXPECT_DOUBLE_EQ(a.Gewicht.m_dWert, v >= 56 ? 3.25 : 0.0);
    EXPECT_EQ(a.Wert62.m_nWert, v >= 62 ? 62 : 0);
    EXPECT_EQ(a.Wert67.m_nWert, v >= 67 ? 67 : 0);
    EXPECT_DOUBLE_EQ(a.Rabatt2.m_dWert, v >= 76 ? 2.0 : 0.0);
  }
}

// Fills every stored member of a line with a value of its own.
void Zeile(CVelkArtikel& a, int k) {
  // Alternates between the lines, so both values of the flag pass through the archive.
  a.Alternativ = k % 2;
  a.LfdNr = k;
  a.MaszNr = 100 + k;
  a.MaszGefunden = 200 + k;
  a.Wert30 = 0.25 * k;
  a.NettoBauteil = 1;
  a.Merker38 = 1;
  a.Laenge.m_dWert = 0.5 * k;
  a.Bezeichnung1.m_strWert = "Bogen 45° Nr. " + std::to_string(k);
  a.Bezeichnung2.m_strWert = "Edelstahl";
  a.ArtNr.m_strWert = "AB- 200 0045 0180 0" + std::to_string(k);
  a.Match.m_strWert = "BOGEN45";
  a.EP.m_dWert = 12.34 * k;
  a.Rabatt.m_dWert = 3.0;
  a.EPNetto.m_dWert = 11.97 * k;
  a.GP.m_dWert = 23.94 * k;
  a.ArtGr.m_nWert = 7;
  a.SysNr.m_nWert = 80;
  a.SysText.m_strWert = "Dolvex";
  a.Durchm.m_nWert = 180;
  a.Menge.m_dWert = 2.0;
  a.PosNr.m_nWert = k;
  a.PosText.m_strWert = "1." + std::to_string(k);
  a.Zuschlag.m_dWert = 1.5;
  a.EPreis.m_dWert = 12.53;
  a.IdentNr.m_strWert = "4711-" + std::to_string(k);
  a.Text60.m_strWert = "t60";
  a.ListeDM = 24.14;
  a.ListeEUR = 12.34;
  a.KatalogDM = 24.0;
  a.KatalogEUR = 12.27;
  a.Textbaustein = 1;
  a.Text68 = "t68";
  a.LvNr.m_strWert = "01.0" + std::to_string(k);
  a.Sort.m_strWert = "00000" + std::to_string(k);
  a.Gewicht.m_dWert = 1.75;
  a.Wert62.m_nWert = 62;
  a.Wert67.m_nWert = 67;
  a.Rabatt2.m_dWert = 2.5;
  // Has to follow the assignment of PosText, from which the sort form is built. ZeilenGleich then
  // compares it with the one that loading builds.
  a.PosSortNeu();
}

// Doubles are compared with EXPECT_EQ and not within a tolerance, because a value that is only
// stored and read back must not change at all. A new stored member belongs both here and in Zeile;
// if it is missing in either, the loss of its value does not show in this comparison.
void ZeilenGleich(const CVelkArtikel& a, const CVelkArtikel& b) {
  EXPECT_EQ(a.Alternativ, b.Alternativ);
  EXPECT_EQ(a.LfdNr, b.LfdNr);
  EXPECT_EQ(a.MaszNr, b.MaszNr);
  EXPECT_EQ(a.MaszGefunden, b.MaszGefunden);
  EXPECT_EQ(a.Wert30, b.Wert30);
  EXPECT_EQ(a.NettoBauteil, b.NettoBauteil);
  EXPECT_EQ(a.Merker38, b.Merker38);
  EXPECT_EQ(a.Laenge.m_dWert, b.Laenge.m_dWert);
  EXPECT_EQ(a.Bezeichnung1.m_strWert, b.Bezeichnung1.m_strWert);
  EXPECT_EQ(a.Bezeichnung2.m_strWert, b.Bezeichnung2.m_strWert);
  EXPECT_EQ(a.ArtNr.m_strWert, b.ArtNr.m_strWert);
  EXPECT_EQ(a.Match.m_strWert, b.Match.m_strWert);
  EXPECT_EQ(a.EP.m_dWert, b.EP.m_dWert);
  EXPECT_EQ(a.Rabatt.m_dWert, b.Rabatt.m_dWert);
  EXPECT_EQ(a.EPNetto.m_dWert, b.EPNetto.m_dWert);
  EXPECT_EQ(a.GP.m_dWert, b.GP.m_dWert);
  EXPECT_EQ(a.ArtGr.m_nWert, b.ArtGr.m_nWert);
  EXPECT_EQ(a.SysNr.m_nWert, b.SysNr.m_nWert);
  EXPECT_EQ(a.SysText.m_strWert, b.SysText.m_strWert);
  EXPECT_EQ(a.Durchm.m_nWert, b.Durchm.m_nWert);
  EXPECT_EQ(a.Menge.m_dWert, b.Menge.m_dWert);
  EXPECT_EQ(a.PosNr.m_nWert, b.PosNr.m_nWert);
  EXPECT_EQ(a.PosText.m_strWert, b.PosText.m_strWert);
  EXPECT_EQ(a.PosSort, b.PosSort);
  EXPECT_EQ(a.Zuschlag.m_dWert, b.Zuschlag.m_dWert);
  EXPECT_EQ(a.EPreis.m_dWert, b.EPreis.m_dWert);
  EXPECT_EQ(a.IdentNr.m_strWert, b.IdentNr.m_strWert);
  EXPECT_EQ(a.Text60.m_strWert, b.Text60.m_strWert);
  EXPECT_EQ(a.ListeDM, b.ListeDM);
  EXPECT_EQ(a.ListeEUR, b.ListeEUR);
  EXPECT_EQ(a.KatalogDM, b.KatalogDM);
  EXPECT_EQ(a.KatalogEUR, b.KatalogEUR);
  EXPECT_EQ(a.Textbaustein, b.Textbaustein);
  EXPECT_EQ(a.Text68, b.Text68);
  EXPECT_EQ(a.LvNr.m_strWert, b.LvNr.m_strWert);
  EXPECT_EQ(a.Sort.m_strWert, b.Sort.m_strWert);
  EXPECT_EQ(a.Gewicht.m_dWert, b.Gewicht.m_dWert);
  EXPECT_EQ(a.Wert62.m_nWert, b.Wert62.m_nWert);
  EXPECT_EQ(a.Wert67.m_nWert, b.Wert67.m_nWert);
  EXPECT_EQ(a.Rabatt2.m_dWert, b.Rabatt2.m_dWert);
}

TEST_F(TenderRecords, SectionRoundTripAtTheCurrentVersion) {
  CVelkAbschnitt s(doc_.get());
  s.Nummer.m_nWert = 2;
  s.SysNr.m_nWert = 80;
  s.SysText.m_strWert = "Dolvex";
  s.Durchm.m_nWert = 180;
  s.Preis.m_dWert = 123.45;
  s.Brutto.m_dWert = 130.0;
  s.Rabatt.m_dWert = 5.0;
  s.Bezeichnung.m_strWert = "Schornstein Küche";
  s.Laenge.m_dWert = 8.5;
  s.Laenge.m_nStatus = 0;
  s.Anmerkung.m_strWert = "Bemerkung";
  s.Anmerkung2.m_strWert = "zweite";
  s.TextKurz = "kurz";
  s.TextLang = "lang\r\nzweite Zeile";
  s.Alternativ = 1;
  s.Merker6 = 6;
  s.Teuerungszuschlag.m_dWert = 3.0;
  s.MitText = 1;
  // Deliberately at odds with SysNr 80: loading has to settle the kind of a system section as 0,
  // and this 5 shows that the value in the file does not win.
  s.Art = 5;
  s.Merker36 = 36;
  // Four different numbers reveal a swapped order. Only the first and last are compared one by one
  // below; the two in the middle are covered by the comparison of the bytes at the end.
  s.Merker37[0] = 371;
  s.Merker37[1] = 372;
  s.Merker37[2] = 373;
  s.Merker37[3] = 374;
  s.Merker41 = 41;
  s.Text45 = "t45";
  s.Merker53 = 53;
  s.KurzText = 0;
  s.Merker83 = 83;
  for (int i = 0; i < 5; ++i) s.Folgerabatt[i].m_dWert = i + 0.5;
  s.LZProzent.m_dWert = 2.25;
  // Each line is appended first and filled through the returned pointer, so the numbers that Zeile
  // sets are the ones that stand.
  for (int k = 1; k <= 3; ++k) Zeile(*s.Anhaengen(std::make_unique<CVelkArtikel>(doc_.get())), k);

  plat::Archive aus;
  // Without a version the call writes the current layout; reading below passes kFormatVersion to
  // match it.
  s.Serialize(aus);
  const std::string datei = (dir_ / "abschnitt.velk").string();
  // Goes through a real file in the test's folder, so saving and opening the archive are covered
  // together with the record.
  aus.SaveToFile(datei);
  plat::Archive ein = plat::Archive::OpenForLoad(datei);
  CVelkAbschnitt t(doc_.get());
  t.Serialize(ein, velk::kFormatVersion);
  EXPECT_TRUE(ein.AtEnd());
  EXPECT_EQ(t.Nummer.m_nWert, 2);
  EXPECT_EQ(t.SysNr.m_nWert, 80);
  EXPECT_EQ(t.SysText.m_strWert, "Dolvex");
  EXPECT_EQ(t.Durchm.m_nWert, 180);
  EXPECT_EQ(t.Preis.m_dWert, 123.45);
  EXPECT_EQ(t.Brutto.m_dWert, 130.0);
  EXPECT_EQ(t.Rabatt.m_dWert, 5.0);
  EXPECT_EQ(t.Bezeichnung.m_strWert, "Schornstein Küche");
  EXPECT_EQ(t.Laenge.m_dWert, 8.5);
  EXPECT_EQ(t.Laenge.m_nStatus, 0);
  EXPECT_EQ(t.Anmerkung.m_strWert, "Bemerkung");
  EXPECT_EQ(t.Anmerkung2.m_strWert, "zweite");
  EXPECT_EQ(t.TextKurz, "kurz");
  EXPECT_EQ(t.TextLang, "lang\r\nzweite Zeile");
  EXPECT_EQ(t.Alternativ, 1);
  EXPECT_EQ(t.Merker6, 6);
  EXPECT_EQ(t.Teuerungszuschlag.m_dWert, 3.0);
  EXPECT_EQ(t.MitText, 1);
  EXPECT_EQ(t.Art, 0);  // a system section whatever the file said
  EXPECT_EQ(t.Merker36, 36);
  EXPECT_EQ(t.Merker37[0], 371);
  EXPECT_EQ(t.Merker37[3], 374);
  EXPECT_EQ(t.Merker41, 41);
  EXPECT_EQ(t.Text45, "t45");
  EXPECT_EQ(t.Merker53, 53);
  EXPECT_EQ(t.KurzText, 0);
  EXPECT_EQ(t.Merker83, 83);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t.Folgerabatt[i].m_dWert, i + 0.5);
  EXPECT_EQ(t.LZProzent.m_dWert, 2.25);
  // ASSERT and not EXPECT, because the loop below indexes three lines and must not run on a
  // shorter list.
  ASSERT_EQ(t.Artikel.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ZeilenGleich(*s.Artikel[k], *t.Artikel[k]);
  }

  // Written again, the record is the same bytes but for the section kind that loading settled.
  plat::Archive nochmal;
  t.Serialize(nochmal);
  // The kind is a number of fixed width, so the sizes agree even while its value still differs. A
  // difference here means that a field was lost or added.
  EXPECT_EQ(nochmal.Bytes().size(), aus.Bytes().size());
  // The original still has kind 5 and the loaded section 0. Once this is levelled, every remaining
  // byte has to agree, including members that are not compared above.
  s.Art = 0;
  plat::Archive korrigiert;
  s.Serialize(korrigiert);
  EXPECT_EQ(nochmal.Bytes(), korrigiert.Bytes());
}

// A section record of version v with two lines, the second of them without a sort key.
std::string AlterAbschnitt(int v) {
  plat::Archive ar;
  Wert(ar, std::int32_t{4});   // Nummer
  // With -1 in place of a system number the kind stored in the file is kept, unlike in the round
  // trip with SysNr 80.
  Wert(ar, std::int32_t{-1});  // SysNr
  Wert(ar, "");
  Wert(ar, std::int32_t{150});
  Wert(ar, 10.0);
  Wert(ar, 11.0);
  Wert(ar, 0.0);
  Wert(ar, "Verbindungsstück");
  Wert(ar, 2.0);
  // This remark and the one near the end of the record are read into the same member. Their texts
  // differ so that the test can see which one remains.
  if (v >= 25) Wert(ar, "erste Anmerkung");
  if (v >= 59) Wert(ar, "erste Anmerkung 2");
  ar << std::string("kurz");
  if (v >= 25) ar << std::string("lang");
  ar << std::int32_t{0};  // Alternativ
  // The number of lines, which has to match the two AlteZeile calls that follow; the rest of the
  // section comes only after the lines.
  ar << std::int32_t{2};
  AlteZeile(ar, v, "000007");
  AlteZeile(ar, v, "");
  if (v >= 6) ar << std::int32_t{6};
  if (v >= 10) Wert(ar, 3.0);
  if (v >= 11) ar << std::int32_t{1};
  if (v >= 28) ar << std::int32_t{1};
  if (v >= 36) ar << std::int32_t{36};
  if (v >= 37) ar << std::int32_t{1} << std::int32_t{2} << std::int32_t{3} << std::int32_t{4};
  if (v >= 41) ar << std::int32_t{41};
  if (v >= 45) ar << std::string("t45");
  // Two fields behind one gate: Merker53 and KurzText. The 0 for KurzText differs from the 1 that
  // the test expects of older files.
  if (v >= 53) ar << std::int32_t{53} << std::int32_t{0};
  if (v >= 83) ar << std::int32_t{83};
  // The place in the record does not follow the version numbers: this block of version 24 stands
  // behind the field of version 83. Moving it to sort the gates would break the layout.
  if (v >= 24) {
    Wert(ar, 1.5);
    Wert(ar, "zweite Anmerkung");
  }
  if (v >= 59) Wert(ar, "zweite Anmerkung 2");
  // The first follow-up discount came with version 24, the other four with 31. The values 2 to 5
  // land at indexes 1 to 4, so Folgerabatt[4] is 5.0.
  if (v >= 31)
    for (int i = 2; i <= 5; ++i) Wert(ar, static_cast<double>(i));
  if (v >= 52) Wert(ar, 2.25);
  return ar.Bytes();
}

TEST_F(TenderRecords, SectionAtEveryVersionGate) {
  // Several gates appear together with the version before them, such as 20 and 21, 24 and 25 or 52
  // and 53, so a gate placed one version too early or too late shows up.
  const int versionen[] = {1, 6, 10, 11, 20, 21, 24, 25, 28, 31, 36, 37, 41, 45, 52, 53, 59, 83, 84};
  for (int v : versionen) {
    SCOPED_TRACE(v);
    plat::Archive ein(AlterAbschnitt(v), "abschnitt");
    CVelkAbschnitt s(doc_.get());
    s.Serialize(ein, v);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_EQ(s.Nummer.m_nWert, 4);
    EXPECT_EQ(s.Bezeichnung.m_strWert, "Verbindungsstück");
    ASSERT_EQ(s.Artikel.size(), 2u);
    // Below version 21 the lines carry no key, so the first one also falls back to its index and
    // becomes "0". From 21 on it keeps its stored "000007".
    EXPECT_EQ(s.Artikel[0]->Sort.m_strWert, v >= 21 ? "000007" : "0");
    EXPECT_EQ(s.Artikel[1]->Sort.m_strWert, "1");  // an empty sort key becomes the index
    EXPECT_EQ(s.TextLang, v >= 25 ? "lang" : "");
    EXPECT_EQ(s.Merker6, v >= 6 ? 6 : 0);
    EXPECT_EQ(s.Teuerungszuschlag.m_dWert, v >= 10 ? 3.0 : 0.0);
    EXPECT_EQ(s.MitText, v >= 11 ? 1 : 0);
    // Version 28 is the first to store the kind; -1 marks a section whose file did not say.
    EXPECT_EQ(s.Art, v >= 28 ? 1 : -1);
    EXPECT_EQ(s.Merker36, v >= 36 ? 36 : -1);
    EXPECT_EQ(s.Merker37[3], v >= 37 ? 4 : 0);
    EXPECT_EQ(s.Merker41, v >= 41 ? 41 : 0);
    EXPECT_EQ(s.Text45, v >= 45 ? "t45" : "");
    EXPECT_EQ(s.Merker53, v >= 53 ? 53 : 0);
    EXPECT_EQ(s.KurzText, v >= 53 ? 0 : 1);
    EXPECT_EQ(s.Merker83, v >= 83 ? 83 : 0);
    EXPECT_EQ(s.Folgerabatt[0].m_dWert, v >= 24 ? 1.5 : 0.0);
    // The later of the two remarks wins.
    EXPECT_EQ(s.Anmerkung.m_strWert, v >= 24 ? "zweite Anmerkung" : "");
    EXPECT_EQ(s.Anmerkung2.m_strWert, v >= 59 ? "zweite Anmerkung 2" : "");
    EXPECT_EQ(s.Folgerabatt[4].m_dWert, v >= 31 ? 5.0 : 0.0);
    EXPECT_EQ(s.LZProzent.m_dWert, v >= 52 ? 2.25 : 0.0);
  }
}

TEST_F(TenderRecords, DamagedSectionStopsWithAnArchiveError) {
  const std::string gut = AlterAbschnitt(84);
  // Cut anywhere: the archive's end-of-file error, never a crash or a huge allocation.
  for (std::size_t n : {std::size_t{0}, std::size_t{10}, gut.size() / 2, gut.size() - 1}) {
    // The cuts fall before the first byte, within the first fields, in the middle, and one byte
    // before the end. The last one still leaves the final value record incomplete and must not
    // pass as a complete section.
    plat::Archive ein(gut.substr(0, n), "abschnitt");
    CVelkAbschnitt s(doc_.get());
    EXPECT_THROW(s.Serialize(ein, 84), plat::ArchiveError) << n;
  }
  // A line count that the remaining bytes cannot hold.
  plat::Archive ar;
  for (int i = 0; i < 4; ++i) Wert(ar, std::int32_t{0});
  for (int i = 0; i < 3; ++i) Wert(ar, 0.0);
  Wert(ar, "");
  Wert(ar, 0.0);
  Wert(ar, "");
  Wert(ar, "");
  // 0x7FFFFFFF is 2147483647, the largest count the field can hold. It is positive, so a check for
  // negative counts alone would not stop it.
  ar << std::string("") << std::string("") << std::int32_t{0} << std::int32_t{0x7FFFFFFF};
  plat::Archive ein(ar.Bytes(), "abschnitt");
  CVelkAbschnitt s(doc_.get());
  // Written out instead of using EXPECT_THROW because the kind of the error matters as well: it
  // has to be BadData.
  try {
    s.Serialize(ein, 84);
    ADD_FAILURE() << "no error";
  } catch (const plat::ArchiveError& e) {
    EXPECT_EQ(e.kind(), plat::ArchiveError::Kind::BadData);
  }
}

TEST_F(TenderRecords, ProjectAtEveryVersionGate) {
  // Each gate of this record is written as v > n, and the list holds both n and n + 1 for it: 5
  // and 6, 19 and 20, 68 and 69, up to 79 and 80.
  const int versionen[] = {1, 5, 6, 19, 20, 21, 27, 28, 33, 34, 50, 51, 62, 63, 68, 69, 79, 80, 84};
  for (int v : versionen) {
    SCOPED_TRACE(v);
    plat::Archive ar;
    for (const char* t : {"P-1", "Bearb", "01.02.2026", "Name1", "Name2"}) Wert(ar, t);
    // The third name stands directly behind the second although it came late, so a wrong gate here
    // shifts all the addresses that follow.
    if (v > 68) Wert(ar, "Name3");
    for (const char* t : {"Weg 1", "12345 Musterstadt", "0123", "0124", "S1", "S2", "Sweg", "Bauort", "TA"})
      Wert(ar, t);
    if (v > 5)
      for (const char* t : {"K-1", "MC", "V-1"}) Wert(ar, t);
    // From version 20 on the postcodes have records of their own, followed by the height as a bare
    // double.
    if (v > 19) {
      Wert(ar, "99999");
      Wert(ar, "88888");
      ar << 512.5;
    }
    if (v > 20)
      for (const char* t : {"RG", "mail", "url"}) Wert(ar, t);
    if (v > 27)
      for (const char* t : {"0170", "STel", "SFax", "SHandy"}) Wert(ar, t);
    if (v > 33) Wert(ar, "SRG");
    if (v > 50) Wert(ar, "Ansprech");
    if (v > 62)
      for (const char* t : {"12.00.00", "TB", "TC", "TD"}) Wert(ar, t);
    if (v > 79) {
      Wert(ar, "SAnrede");
      Wert(ar, "EAnrede");
    }
    plat::Archive ein(ar.Bytes(), "projekt");
    velk::CProjekt p;
    p.Serialize(ein, v);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_EQ(p.EName3.m_strWert, v > 68 ? "Name3" : "");
    EXPECT_EQ(p.EKdNr.m_strWert, v > 5 ? "K-1" : "");
    if (v > 19) {
      EXPECT_EQ(p.EPlz.m_strWert, "99999");
      // With a postcode of its own in the file the place is no longer split, even though its text
      // still begins with digits.
      EXPECT_EQ(p.EOrt.m_strWert, "12345 Musterstadt");
      EXPECT_EQ(p.GeoHoehe1, 512.5);
    } else {
      // Old files kept the postcode in the place; a place without a blank keeps its text.
      EXPECT_EQ(p.EPlz.m_strWert, "12345");
      EXPECT_EQ(p.EOrt.m_strWert, "Musterstadt");
      EXPECT_EQ(p.SPlz.m_strWert, "");
      EXPECT_EQ(p.SOrt.m_strWert, "Bauort");
      // -99 stands for a height that the file did not contain, so it can be told from a real
      // height of 0.
      EXPECT_EQ(p.GeoHoehe1, -99.0);
    }
    EXPECT_EQ(p.EEmail.m_strWert, v > 20 ? "mail" : "");
    EXPECT_EQ(p.SHandy.m_strWert, v > 27 ? "SHandy" : "");
    EXPECT_EQ(p.SRabattgruppe.m_strWert, v > 33 ? "SRG" : "");
    EXPECT_EQ(p.EAnsprech.m_strWert, v > 50 ? "Ansprech" : "");
    EXPECT_EQ(p.TextD.m_strWert, v > 62 ? "TD" : "");
    EXPECT_EQ(p.EAnrede.m_strWert, v > 79 ? "EAnrede" : "");
  }
}

TEST_F(TenderRecords, ProjectRoundTripCopyAndReset) {
  velk::CProjekt p;
  int i = 0;
  // Each of the text members gets a text of its own, "feld 1", "feld 2" and so on. Two members
  // exchanged on reading, or one left out, therefore change the bytes when the record is written
  // again. A new text member has to be added to this list.
  for (CWString* w : {&p.ProjektNr, &p.Bearbeiter, &p.Datum,         &p.Datum2,        &p.EName1, &p.EName2,  &p.EName3,
                      &p.EStrasse,  &p.EOrt,       &p.ETel,          &p.EFax,          &p.EHandy, &p.EEmail,  &p.EUrl,
                      &p.EAnrede,   &p.EAnsprech,  &p.EKdNr,         &p.EMatchcode,    &p.VertNr, &p.SName1,  &p.SName2,
                      &p.SStrasse,  &p.SOrt,       &p.STel,          &p.SFax,          &p.SHandy, &p.SAnrede, &p.TextA,
                      &p.EPlz,      &p.SPlz,       &p.ERabattgruppe, &p.SRabattgruppe, &p.TextB,  &p.TextC,   &p.TextD})
    w->m_strWert = "feld " + std::to_string(++i);
  p.GeoHoehe1 = 321.0;
  plat::Archive aus;
  p.Serialize(aus);
  plat::Archive ein(aus.Bytes(), "projekt");
  velk::CProjekt q;
  q.Serialize(ein, velk::kFormatVersion);
  EXPECT_TRUE(ein.AtEnd());
  plat::Archive nochmal;
  q.Serialize(nochmal);
  // Comparing the bytes of both records stands in for comparing the members one by one.
  EXPECT_EQ(nochmal.Bytes(), aus.Bytes());
  EXPECT_EQ(q.SAnrede.m_strWert, p.SAnrede.m_strWert);
  EXPECT_EQ(q.GeoHoehe1, 321.0);

  // The dialog's copy comes back without the members the dialog does not show.
  velk::CProjekt dialog;
  dialog.CopyFrom(q);
  dialog.STel.m_strWert = "vom Dialog";
  dialog.TextB.m_strWert = "vom Dialog";
  dialog.EName1.m_strWert = "geändert";
  // CopyFrom leaves STel and TextB of its target alone, so the values entered in the dialog's copy
  // do not reach q, while the changed EName1 does.
  q.CopyFrom(dialog);
  EXPECT_EQ(q.EName1.m_strWert, "geändert");
  EXPECT_EQ(q.STel.m_strWert, p.STel.m_strWert);
  EXPECT_EQ(q.TextB.m_strWert, p.TextB.m_strWert);

  q.Reset();
  EXPECT_TRUE(q.ProjektNr.m_strWert.empty());
  EXPECT_TRUE(q.SAnrede.m_strWert.empty());
  // Reset clears the number and the addresses but keeps the editor, Datum2 and TextD. The
  // untouched p still holds the expected values, since q was read from its record.
  EXPECT_EQ(q.Bearbeiter.m_strWert, p.Bearbeiter.m_strWert);
  EXPECT_EQ(q.Datum2.m_strWert, p.Datum2.m_strWert);
  EXPECT_EQ(q.TextD.m_strWert, p.TextD.m_strWert);
}

TEST_F(TenderRecords, BuildUpRecord) {
  for (int v : {1, 32, 33, 84}) {
    SCOPED_TRACE(v);
    plat::Archive ar;
    // The flags are stored as integers, of which only the low byte counts: 0x101 is 257, and its
    // low byte is 1.
    for (std::int32_t n : {0, 0x101, 1, 0, 1}) ar << n;
    ar << std::int32_t{2} << std::int32_t{1};
    if (v > 32) {
      // Wert2 stands before Wert1 in the record. The different numbers 7.5 and 2.5 would reveal an
      // exchange.
      Wert(ar, 7.5);  // Wert2
      Wert(ar, 2.5);  // Wert1
    }
    plat::Archive ein(ar.Bytes(), "aufbau");
    CAufbau a;
    a.Serialize(ein, v);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_EQ(a.FussKasten, 0);
    EXPECT_EQ(a.Innen, 1);  // the low byte of 0x101
    EXPECT_EQ(a.Versatz, 1);
    EXPECT_EQ(a.Anschlussart, 2);
    EXPECT_EQ(a.ZweiteOeffnung, 1);
    EXPECT_EQ(a.Wert1.m_dWert, v > 32 ? 2.5 : 0.0);
    EXPECT_EQ(a.Wert2.m_dWert, v > 32 ? 7.5 : 0.0);
    // Writing uses the current layout and not the version that was read, so the way back is tried
    // only here and read at 84.
    if (v == 84) {
      plat::Archive aus;
      a.Serialize(aus);
      plat::Archive zurueck(aus.Bytes(), "aufbau");
      CAufbau b;
      b.Serialize(zurueck, 84);
      EXPECT_EQ(b.Innen, 1);
      EXPECT_EQ(b.Wert1.m_dWert, 2.5);
      EXPECT_EQ(b.Wert2.m_dWert, 7.5);
    }
  }
  CAufbau neu;
  // The defaults are the opposite of the values in the records above, 1 against 0 here and 0
  // against 1 for Versatz. The loop thus proves that both were really read.
  EXPECT_EQ(neu.FussKasten, 1);
  EXPECT_EQ(neu.Versatz, 0);
  EXPECT_EQ(neu.fnGetTopic(), "CAufbau");
  // Starts with text so that the check below can show fnPlausi emptying it. The second pointer may
  // be null.
  std::string m = "x";
  EXPECT_EQ(neu.fnPlausi(&m, nullptr), 0);
  EXPECT_TRUE(m.empty());
}

TEST_F(TenderRecords, RecordsFollowTheVersionInForce) {
  // The plain Serialize reads at the version of the line's document (its file's).
  plat::Archive ar;
  AlteZeile(ar, 3);
  // Has to be set before reading, because the line asks its document for the version. At a later
  // version the bytes of this record would be taken for other fields.
  doc_->m_nFormatVersion = 3;
  plat::Archive ein(ar.Bytes(), "zeile");
  CVelkArtikel a(doc_.get());
  a.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd());
  // 2.5 is the length in the place used below version 4, which shows that the document's version
  // was applied.
  EXPECT_DOUBLE_EQ(a.Laenge.m_dWert, 2.5);
  // A record of version 3 has no list prices, so the fallback from the unit price works through
  // this call too.
  EXPECT_DOUBLE_EQ(a.ListeEUR, velk::EuroAusDm(40.0));
}

}  // namespace
