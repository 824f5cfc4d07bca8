// The numbered queries, the content copy, undo and redo.
#include <fstream>
#include <stdexcept>

#include "calc/calc_failure.h"
#include "document_fixture.h"
#include "foundation/database.h"
#include "foundation/fuel_list.h"
#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/value_context.h"
#include "platform/dbase/dbase.h"

namespace document_fixture {
namespace {

// Text answers come back as the address of a std::string packed into an integer, so call this only
// with codes that answer a text; a plain number other than 0 would be dereferenced as an address.
// The text is copied at once, and a null answer becomes "<null>" so that it can't be mistaken for
// the empty text.
std::string Text(CZenthorDoc& d, int code, std::intptr_t a1 = 0, std::intptr_t a2 = 0) {
  const auto* t = reinterpret_cast<const std::string*>(d.Fakt(code, a1, a2));
  return t != nullptr ? *t : std::string("<null>");
}
// Drops the bool that Double returns. If a query leaves x alone, -12345.0 comes back and the
// comparison fails, where a start value of 0.0 could pass for a real answer.
double Zahl(CZenthorDoc& d, int code, std::intptr_t a1 = 0, std::intptr_t a2 = 0) {
  double x = -12345.0;
  d.Double(code, x, a1, a2);
  return x;
}

// Replaces the fixture's fuels by two known ones. The tests choose a fuel by its place in this
// list, not by its number: m_Brennstoff 0 is fuel number 3 of group 1, and 1 is fuel number 7 of
// group 3. The base SetUp must run first, because it loads the fuels that are cleared here.
class AbfrageTest : public DokumentTest {
 protected:
  void SetUp() override {
    DokumentTest::SetUp();
    BrennstoffListe.Clear();
    CBrennstoff gas;
    gas.BRSTNR = 3;
    gas.GRUPPE = 1;
    CBrennstoff holz;
    holz.BRSTNR = 7;
    holz.GRUPPE = 3;
    BrennstoffListe.Add(gas);
    BrennstoffListe.Add(holz);
  }
  void TearDown() override {
    BrennstoffListe.Clear();
    DokumentTest::TearDown();
  }
};

TEST_F(AbfrageTest, ModuleLookupsAnswerOnlyCompleteModules) {
  CZenthorDoc d;
  Baue(d, Anlage::ZweiWaermeerzeuger);
  CWaerme* w = d.m_arrWaerme[0];
  // Place (1, 2) is the key the lookups below use. Qn has values in both columns, 24.0 in EW and
  // 10.0 in VL from Baue, and the text shows 24.0. Tw has 0.0 in EW, so its text falls back to the
  // 160.0 in VL.
  w->m_nBelegung = 1;
  w->m_nPosition = 2;
  w->m_QnEW.m_dWert = 24.0;
  w->m_TwEW.m_dWert = 0.0;
  w->m_TwVL.m_dWert = 160.0;
  w->m_Dh.m_dWert = 0.13;
  w->m_Brennstoff.m_nWert = 0;
  d.m_arrWaerme[1]->m_Brennstoff.m_nWert = 1;

  // Incomplete: not found, the text answers are the shared empty text, code 4 answers 3.
  w->m_nEingabeStatus = 0;
  EXPECT_EQ(Text(d, 5, 1, 2), "");
  EXPECT_EQ(d.Fakt(4, 1, 2), 3);
  EXPECT_EQ(CZenthorDoc::FindeModulIndex(d.m_arrWaerme, 1, 2), -1);

  w->m_nEingabeStatus = 1;
  EXPECT_EQ(CZenthorDoc::FindeModulIndex(d.m_arrWaerme, 1, 2), 0);
  EXPECT_EQ(Text(d, 5, 1, 2), "Qn=24.0 kW");
  EXPECT_EQ(Text(d, 6, 1, 2), "Tw=160.0 °C");
  EXPECT_EQ(Text(d, 20, 1, 2), "Dhw=0.130 m");
  EXPECT_EQ(Text(d, 26, 1, 2), "Hersteller 0");
  EXPECT_EQ(d.Fakt(4, 1, 2), 2);  // gas: group 1
  EXPECT_EQ(d.Fakt(0), 1);        // fuel number 3
  EXPECT_EQ(d.Fakt(11), 0);
  EXPECT_EQ(d.Fakt(79), 2);
  // Codes 3, DQ_SKOPF and 69 answer addresses inside the document, so a caller works on the live
  // modules and must not keep the pointer longer than the document.
  EXPECT_EQ(d.Fakt(3), reinterpret_cast<std::intptr_t>(&d.m_arrWaerme));
  EXPECT_EQ(d.Fakt(DQ_SKOPF), reinterpret_cast<std::intptr_t>(&d.m_SKopf));
  EXPECT_EQ(d.Fakt(69), reinterpret_cast<std::intptr_t>(&d.m_AufRaum));
  double m = 0;
  ASSERT_TRUE(d.Double(DQ_MASSENSTROM_VOLLAST, m));
  EXPECT_EQ(m, w->m_MVL.m_dWert);
}

TEST_F(AbfrageTest, EmptyArraysAndUnknownCodes) {
  CZenthorDoc d;
  // A document before its first build has no modules.
  EXPECT_EQ(d.Fakt(11), 1);  // no heat generator: every one is of group 4
  EXPECT_EQ(d.Fakt(45), 0);
  EXPECT_EQ(d.Fakt(DQ_MAX_BELEGUNG), 0);
  // Queries that must reach into an empty module array throw instead of answering 0, so callers
  // can tell a missing module from a zero value.
  EXPECT_THROW(d.Fakt(DQ_PWU), CalcIndexError);
  EXPECT_THROW(d.Fakt(44), CalcIndexError);
  EXPECT_THROW(d.Fakt(57, 1), CalcIndexError);
  // Codes without an answer give 0 and don't throw, even for a negative number.
  for (int code : {52, 53, 91, 96, 9999, -1}) EXPECT_EQ(d.Fakt(code), 0) << code;
  EXPECT_EQ(Zahl(d, 88, 1), 0.0);
  EXPECT_EQ(Zahl(d, DQ_EXPONENT_RAUM), 1.5);
}

TEST_F(AbfrageTest, SectionsAndPositions) {
  CZenthorDoc d;
  Baue(d, Anlage::ZweiWaermeerzeuger);
  ASSERT_GE(d.m_arrSchorn.GetSize(), 2);
  // The sums run in array order and in metres. Codes 22 and 23 answer whole millimetres with the
  // fraction cut off, not rounded, so the expected values go through the same multiplication and
  // cast.
  double summeL = 0, summeH = 0, summeLFK = 0;
  for (int i = 0; i < d.m_arrSchorn.GetSize(); ++i) {
    CSchorn* s = d.m_arrSchorn[i];
    // 0.5 + 0.25 adds 0.75 per section to the third sum. These fields are separate from m_L and
    // m_Aufbauhoehe, so a query that added the wrong pair would show.
    s->m_LF.m_dWert = 0.5;
    s->m_LK.m_dWert = 0.25;
    summeL += s->m_Aufbauhoehe.m_dWert + s->m_L.m_dWert;
    summeH += s->m_Aufbauhoehe.m_dWert + s->m_H.m_dWert;
    summeLFK += 0.75;
  }
  EXPECT_EQ(d.Fakt(22), static_cast<std::intptr_t>(summeL * 1000.0));
  EXPECT_EQ(d.Fakt(23), static_cast<std::intptr_t>(summeH * 1000.0));
  EXPECT_DOUBLE_EQ(Zahl(d, DQ_LAENGE_SCHORNSTEIN), summeLFK);
  d.m_arrSchorn[0]->m_H.m_dWert = 0.0;
  d.m_arrSchorn[0]->m_Aufbauhoehe.m_dWert = 0.0;
  // Baue numbers its values straight through heat generators, connecting pieces and sections, so
  // the first section's height is 1.5 * (1 + generators + pieces). With two of each that would be
  // 1.5 * 5 = 7.5. Once its heights are 0, code 23 counts that section as 3.0 m, hence the + 3.0
  // below.
  const double ohne = summeH - 1.5 * (1.0 + d.m_arrWaerme.GetSize() + d.m_arrVerb.GetSize());
  EXPECT_EQ(d.Fakt(23), static_cast<std::intptr_t>((ohne + 3.0) * 1000.0));

  // These codes take position numbers, not array indices: 2 and 3 lead to section 0, 5 to section
  // 1, and 7 finds nothing. Comparing addresses proves that the document's own section is
  // answered, not a copy.
  EXPECT_EQ(d.Fakt(57, 2), reinterpret_cast<std::intptr_t>(d.m_arrSchorn[0]));
  EXPECT_EQ(d.Fakt(56, 5), reinterpret_cast<std::intptr_t>(d.m_arrSchorn[1]));
  EXPECT_EQ(d.Fakt(DQ_NEBENLUFT_POSITION, 3), reinterpret_cast<std::intptr_t>(d.m_arrSchorn[0]));
  EXPECT_EQ(d.Fakt(DQ_NEBENLUFT_POSITION, 7), 0);
  EXPECT_EQ(d.Fakt(32), d.m_AufBau.m_AbsSchorn.m_nWert + d.m_AufBau.m_Aufsatz.m_nWert);

  // The outlet's values reach only the topmost section.
  CSchorn* oben = nullptr;
  // The topmost section is the one whose m_nBelegung equals the number of sections. It is searched
  // for by that value, so the test doesn't depend on the order of the array.
  for (int i = 0; i < d.m_arrSchorn.GetSize(); ++i)
    if (d.m_arrSchorn[i]->m_nBelegung == d.m_arrSchorn.GetSize()) oben = d.m_arrSchorn[i];
  ASSERT_NE(oben, nullptr);
  EXPECT_EQ(d.Fakt(DQ_ZETA_AUSTRITT, reinterpret_cast<std::intptr_t>(oben)),
            reinterpret_cast<std::intptr_t>(&d.m_SKopf.m_Muendung.m_ZetaAustritt));
  d.m_SKopf.m_Muendung.m_ZetaEintritt.m_dWert = 0.5;
  d.m_SKopf.m_Muendung.m_bVergittert = 1;
  // The stored 0.5 is answered as 1.5 because m_bVergittert is set, so this query gives a derived
  // value, not the bare field.
  EXPECT_EQ(Zahl(d, DQ_ZETA_EINTRITT, reinterpret_cast<std::intptr_t>(oben)), 1.5);
  for (int i = 0; i < d.m_arrSchorn.GetSize(); ++i)
    if (d.m_arrSchorn[i] != oben) {
      EXPECT_EQ(d.Fakt(DQ_ZETA_AUSTRITT, reinterpret_cast<std::intptr_t>(d.m_arrSchorn[i])), 0);
    }

  // A damper set through code 71 is seen by code 63 and, for the heat generator, by code 24.
  CWaerme* w = d.m_arrWaerme[0];
  CVerb* v = nullptr;
  // A connecting piece belongs to the heat generator that its m_pVorgaenger points to. Code 70
  // must find the same piece from the generator's address.
  for (int i = 0; i < d.m_arrVerb.GetSize(); ++i)
    if (d.m_arrVerb[i]->m_pVorgaenger == w) v = d.m_arrVerb[i];
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(d.Fakt(70, reinterpret_cast<std::intptr_t>(w)), reinterpret_cast<std::intptr_t>(v));
  EXPECT_EQ(d.Fakt(63, reinterpret_cast<std::intptr_t>(w)), 0);
  EXPECT_EQ(d.Fakt(71, reinterpret_cast<std::intptr_t>(w)), 1);
  EXPECT_EQ(d.Fakt(63, reinterpret_cast<std::intptr_t>(w)), 1);
  EXPECT_EQ(v->m_Zeta.m_KlappeArt.m_nWert, 4);
  EXPECT_EQ(v->m_Zeta.m_ZetaKlappeZu.m_nStatus, 2);
  // Code 24 looks the generator up by place, which needs a complete input state. Codes 63, 70 and
  // 71 take its address and worked without it.
  w->m_nEingabeStatus = 1;
  EXPECT_EQ(d.Fakt(24, w->m_nBelegung, w->m_nPosition), 4);
  EXPECT_EQ(d.Fakt(71, 0), 0);
  EXPECT_EQ(d.Fakt(63, 0), 0);
}

TEST_F(AbfrageTest, IterationValuesAndSwitches) {
  CZenthorDoc d;
  Baue(d, Anlage::Einfach);
  EXPECT_EQ(Zahl(d, DQ_LUFTTEMPERATUR, 1), 13.5);
  EXPECT_EQ(Zahl(d, DQ_LUFTTEMPERATUR, 2), 24.0);
  const double t = 31.0;
  // The new temperature is passed as the address of a double, so t must live until the call
  // returns.
  d.Fakt(DQ_SETZE_LUFTTEMPERATUR, 1, reinterpret_cast<std::intptr_t>(&t));
  EXPECT_EQ(d.m_dIterationswertT, 31.0);
  // Code 76 depends only on the low 16 bits of a1; -999 falls back to the pressure value.
  EXPECT_EQ(Zahl(d, 76, 1 | (7 << 16), reinterpret_cast<std::intptr_t>(d.m_arrWaerme[0])), 31.0);
  // 2 | (3 << 16) is 196610; its low 16 bits are 2, so the upper part is ignored. The answer stays
  // 24.0 because the 31.0 was set for 1.
  EXPECT_EQ(Zahl(d, 76, 2 | (3 << 16)), 24.0);
  d.m_dIterationswertT = -999.0;
  EXPECT_EQ(Zahl(d, 76, 1), 24.0);

  // Code 74 on a single occupancy sets the distance for good.
  d.m_dMaxDistance = 0.3;
  EXPECT_EQ(Zahl(d, DQ_MAX_SCHRITTWEITE), 0.4);
  EXPECT_EQ(d.m_dMaxDistance, 0.4);

  // The setters 41, 60 and 77 are read back through other codes, so setter and getter must reach
  // the same setting.
  d.Fakt(41, 2);
  EXPECT_EQ(d.Fakt(DQ_KONDENSATION), 2);
  d.Fakt(60, 1);
  EXPECT_EQ(d.Fakt(DQ_GASKONSTANTE), 1);
  d.Fakt(77, 4);
  EXPECT_EQ(d.Fakt(DQ_WANDSCHICHTEN), 4);
  EXPECT_EQ(d.Fakt(62), 1);
  EXPECT_EQ(d.Fakt(50), 1);  // the fan of Baue is switched off
  d.m_Sauger.m_bAktiv = 1;
  EXPECT_EQ(d.Fakt(50), 0);
  EXPECT_EQ(d.Fakt(66), 0);
  // The profile is read when the query runs: the same document answers differently after the
  // write. The answer is a yes or no, since the stored 2 comes back as 1.
  plat::WriteProfileInt("Material", "WDWLuft", 2);
  EXPECT_EQ(d.Fakt(66), 1);

  const double tz = 5.0;
  // One value goes to m_TZugMax and to the whole of m_Tuo_f, whose entries also get status 0. The
  // later call with a null address has to return without reading through it.
  d.Fakt(86, reinterpret_cast<std::intptr_t>(&tz));
  EXPECT_EQ(d.GetGrunddaten().m_TZugMax.m_dWert, 5.0);
  for (const CWDouble& w : d.GetGrunddaten().m_Tuo_f) {
    EXPECT_EQ(w.m_dWert, 5.0);
    EXPECT_EQ(w.m_nStatus, 0);
  }
  d.Fakt(86, 0);

  d.m_AufBau.m_Einstellung[2].Erzeuge(2, 2);
  // One nonzero cell, here the last of the 2 x 2 table, is enough for the structure to count as
  // not empty until code 93 clears it.
  d.m_AufBau.m_Einstellung[2].At(1, 1).m_nWert = 1;
  EXPECT_EQ(d.Fakt(DQ_AUFBAU_LEER), 0);
  d.Fakt(93);
  EXPECT_EQ(d.Fakt(DQ_AUFBAU_LEER), 1);

  d.m_bBerechnet = 1;
  // The calculated state is set both through the field and through SetBerechnet, and read back
  // both ways, so a reset that reached just one of them would fail.
  d.SetBerechnet(1);
  d.Fakt(18);
  EXPECT_EQ(d.m_bBerechnet, 0);
  EXPECT_EQ(d.GetBerechnet(), 0);
}

TEST_F(AbfrageTest, OccupancyKindSwitchesAnswerTheOldKind) {
  CZenthorDoc d;
  Baue(d, Anlage::Mehrfach);
  // The answer is the kind before the switch: 1 for multiple, 0 for single. A caller can use it to
  // restore the earlier kind.
  EXPECT_EQ(d.Fakt(DQ_EINFACHBELEGUNG_SETZEN), 1);
  EXPECT_FALSE(d.IsMehrfach());
  EXPECT_EQ(d.m_AufBau.GetBelegungen(), 1);
  // a1 is the number of occupancies and a2 the address of as many counts. The counts differ, so
  // GetWaermeerzeuger(1) giving 4 shows that the order is kept and that occupancies count from 0.
  CWShort anzahl[3];
  anzahl[0].m_nWert = 1;
  anzahl[1].m_nWert = 4;
  anzahl[2].m_nWert = 2;
  EXPECT_EQ(d.Fakt(DQ_MEHRFACHBELEGUNG_SETZEN, 3, reinterpret_cast<std::intptr_t>(anzahl)), 0);
  EXPECT_TRUE(d.IsMehrfach());
  EXPECT_EQ(d.m_AufBau.GetBelegungen(), 3);
  EXPECT_EQ(d.m_AufBau.GetWaermeerzeuger(1), 4);
  // Without an array the structure is left as it was: the answer is 1 for the current multiple
  // kind, and the three occupancies stay although a1 is 1.
  EXPECT_EQ(d.Fakt(DQ_MEHRFACHBELEGUNG_SETZEN, 1), 1);
  EXPECT_EQ(d.m_AufBau.GetBelegungen(), 3);
  EXPECT_EQ(d.Fakt(69), 0);
  d.m_AufBau.m_Anschluss.at(1).m_nWert = 1;
  EXPECT_EQ(d.Fakt(39, 1), 1);
  EXPECT_EQ(d.Fakt(39, 0), 0);  // one heat generator: no connection mode
}

TEST_F(AbfrageTest, TextsOfTheSystem) {
  CZenthorDoc d;
  Baue(d, Anlage::Einfach);
  d.m_AufBau.m_Betriebsart.m_nWert = 1;
  d.m_AufBau.m_Lage.m_nWert = 2;
  d.m_AufBau.m_NassTrocken.m_nWert = 0;
  d.m_AufBau.m_Zuluft.m_nWert = 1;
  // The argument sets how much is told: 0 nothing, 1 the first part, 3 the whole line.
  EXPECT_EQ(d.GetAnlagenText(3), "Abgasanlage Überdruck , freistehend, trockene Betriebsweise, raumluftunabhängig");
  EXPECT_EQ(d.GetAnlagenText(1), "Abgasanlage Überdruck");
  EXPECT_EQ(d.GetAnlagenText(0), "");
  EXPECT_EQ(d.Fakt(DQ_AUFSTELLRAUM, 1), 0);  // room-sealed

  CWDouble dh, a, b;
  dh.m_dWert = 0.2;
  a.m_dWert = 0.3;
  b.m_dWert = 0.4;
  EXPECT_EQ(CZenthorDoc::FormatQuerschnitt(7, dh, a, b), "");
  // rfind with position 0 can match just at the start, so this checks the prefix and leaves the
  // formatting of the numbers open.
  EXPECT_EQ(CZenthorDoc::FormatQuerschnitt(QFORM_RUND, dh, a, b).rfind("rund : ", 0), 0u);
  EXPECT_EQ(CZenthorDoc::FormatQuerschnitt(QFORM_RECHTECK, dh, a, b).rfind("rechteckig : ", 0), 0u);

  const std::string schornstein = Text(d, 34);
  EXPECT_EQ(schornstein.rfind(d.GetAnlagenText(3), 0), 0u) << schornstein;
  EXPECT_NE(schornstein.find("ges.Höhe"), std::string::npos);

  // No calculation runs in this test, so both conditions read as not met and code 36 answers 0.
  EXPECT_EQ(Text(d, 35), "Druckbedingung :\t\tnicht erfüllt\r\nTemperaturbedingung :\t\tnicht erfüllt");
  EXPECT_EQ(d.Fakt(36), 0);
}

TEST_F(AbfrageTest, GeneralProjectFileCarriesTheRemarkLines) {
  CZenthorDoc d;
  d.m_Projekt.m_Nummer.m_strWert = "4711";
  d.m_Projekt.m_SOrt.m_strWert = "Köln";
  // "\r\n" is one line break and a lone "\r" is another, which makes four lines: "eins", "zwei",
  // an empty one and "drei". The default "-" for Zeile3 tells an empty entry from a missing one.
  d.m_Bemerkung.m_strWert = "eins\r\nzwei\r\rdrei";
  const std::string datei = Pfad("quarn_allgemein.ini");
  std::ofstream(datei) << "[Alt]\nx=1\n";
  EXPECT_EQ(d.Fakt(54), 0);
  EXPECT_EQ(plat::GetPrivateProfileString("Projekt", "PNr", "", datei), "4711");
  EXPECT_EQ(plat::GetPrivateProfileString("Standort", "Ort", "", datei), "Köln");
  EXPECT_EQ(plat::GetPrivateProfileString("Bemerkung", "Zeile1", "", datei), "eins");
  EXPECT_EQ(plat::GetPrivateProfileString("Bemerkung", "Zeile2", "", datei), "zwei");
  EXPECT_EQ(plat::GetPrivateProfileString("Bemerkung", "Zeile3", "-", datei), "");
  EXPECT_EQ(plat::GetPrivateProfileString("Bemerkung", "Zeile4", "", datei), "drei");
  // The old section is gone, so the file is written afresh and not merged with what was there.
  EXPECT_EQ(plat::GetPrivateProfileString("Alt", "x", "weg", datei), "weg");
}

TEST_F(AbfrageTest, RestrictedModeResetsConnectingPieceSectionCounts) {
  CZenthorDoc d;
  Baue(d, Anlage::Mehrfach);
  const int vorher = d.m_arrVerb.GetSize();
  // A changed section count has no effect on the modules until BuildStructure runs, so the growth
  // is checked after it.
  d.m_AufBau.m_Abschnitte.At(0, 0).m_nWert = 3;
  d.BuildStructure();
  EXPECT_GT(d.m_arrVerb.GetSize(), vorher);
  CZenthorDoc::SetEinschraenkung(1);
  d.m_bBerechnet = 1;
  // Code 21 sets the count back to 1 and rebuilds the pieces itself, which is why the old number
  // is back without a BuildStructure call here. The rebuilt pieces get input state 2, so the user
  // must go through them again.
  EXPECT_EQ(d.Fakt(21, 1), 0);
  EXPECT_TRUE(d.IsModified());
  EXPECT_EQ(d.m_bBerechnet, 0);
  EXPECT_EQ(d.m_AufBau.m_Abschnitte.At(0, 0).m_nWert, 1);
  EXPECT_EQ(d.m_arrVerb.GetSize(), vorher);
  for (int i = 0; i < d.m_arrVerb.GetSize(); ++i) EXPECT_EQ(d.m_arrVerb[i]->m_nEingabeStatus, 2);
}

// --- content copy, undo, redo ------------------------------------------------------------------------

TEST_F(DokumentTest, CopyFromTakesTheCalculationButKeepsProjectAndRemark) {
  CZenthorDoc quelle(CZenthorDoc::Art::Kopie);
  // The start index must be set before Baue, because the modules are built with it.
  quelle.m_nStartIndex = 1;
  Baue(quelle, Anlage::Mehrfach);
  quelle.m_nBildNr = 5;
  quelle.m_bBerechnet = 1;
  CZenthorDoc ziel;
  Baue(ziel, Anlage::Einfach);
  ziel.m_Projekt.m_Nummer.m_strWert = "meins";
  ziel.m_Bemerkung.m_strWert = "meine";
  ziel.m_nBildNr = 9;
  // This preset belongs to the program, not to a document, so copying must leave it alone.
  CZenthorDoc::SetEinschraenkung(1);
  ziel.CopyFrom(quelle);
  EXPECT_TRUE(ziel.IsMehrfach());
  EXPECT_EQ(ziel.m_arrWaerme.GetSize(), quelle.m_arrWaerme.GetSize());
  for (int i = 0; i < ziel.m_arrWaerme.GetSize(); ++i) EXPECT_TRUE(*ziel.m_arrWaerme[i] == *quelle.m_arrWaerme[i]);
  EXPECT_TRUE(ziel.m_SKopf == quelle.m_SKopf);
  EXPECT_EQ(ziel.m_bBerechnet, 1);
  EXPECT_EQ(ziel.m_Projekt.m_Nummer.m_strWert, "meins");
  EXPECT_EQ(ziel.m_Bemerkung.m_strWert, "meine");
  EXPECT_EQ(ziel.m_nBildNr, 9);
  EXPECT_EQ(ziel.m_nStartIndex, 1);  // the modules were built with it
  EXPECT_EQ(CZenthorDoc::GetEinschraenkung(), 1);
  // Clone gives an empty document of the copy kind; the content has to be brought over with
  // CopyFrom.
  auto klon = ziel.Clone();
  EXPECT_TRUE(klon->IstKopie());
  EXPECT_TRUE(klon->m_arrWaerme.IsEmpty());
}

TEST_F(DokumentTest, UndoStepsBackOverCalculationsAndKeepsTheProject) {
  plat::WriteProfileInt("Global", "UndoBuffer", 2);
  CZenthorDoc d;
  EXPECT_EQ(d.GetUndoTiefe(), 2);
  Baue(d, Anlage::Einfach);
  // The first calculation has no snapshot to push.
  d.PushKopieAufUndo();
  EXPECT_FALSE(d.CanUndo());
  for (int lauf = 1; lauf <= 3; ++lauf) {
    // The push stores the snapshot of the previous run, not the current values, so it must come
    // before ErneuereKopie. Run 1 has nothing to push and takes the snapshot 100; run 2 pushes 100
    // and run 3 pushes 200. That leaves 100 and 200 to undo, with 300 in the document.
    d.m_arrWaerme[0]->m_QnVL.m_dWert = 100.0 * lauf;
    d.PushKopieAufUndo();
    d.ErneuereKopie();
  }
  EXPECT_EQ(d.GetUndoAnzahl(), 2);  // the depth holds: the oldest went
  d.m_Projekt.m_Nummer.m_strWert = "später";
  ASSERT_TRUE(d.Undo());
  EXPECT_EQ(d.m_arrWaerme[0]->m_QnVL.m_dWert, 200.0);
  EXPECT_EQ(d.m_Projekt.m_Nummer.m_strWert, "später");
  EXPECT_EQ(d.m_nAuswahlAnsicht, -1);
  EXPECT_TRUE(d.IsModified());
  ASSERT_TRUE(d.Undo());
  EXPECT_EQ(d.m_arrWaerme[0]->m_QnVL.m_dWert, 100.0);
  EXPECT_FALSE(d.Undo());
  // Undoing from 300 to 200 to 100 leaves 200 and 300 to redo, nearest first. The second redo,
  // after the push, still reaches 300.
  ASSERT_TRUE(d.Redo());
  EXPECT_EQ(d.m_arrWaerme[0]->m_QnVL.m_dWert, 200.0);
  // A new calculation keeps the redo list.
  d.PushKopieAufUndo();
  EXPECT_TRUE(d.CanRedo());
  ASSERT_TRUE(d.Redo());
  EXPECT_EQ(d.m_arrWaerme[0]->m_QnVL.m_dWert, 300.0);

  // Loading clears both lists and renews the snapshot.
  d.OnSaveDocument(Pfad("u.JX1"));
  d.OnOpenDocument(Pfad("u.JX1"));
  EXPECT_FALSE(d.CanUndo());
  EXPECT_FALSE(d.CanRedo());
  EXPECT_TRUE(d.HatKopie());
  auto kopie = d.GetKopie();
  ASSERT_NE(kopie, nullptr);
  EXPECT_EQ(kopie->m_arrWaerme[0]->m_QnVL.m_dWert, 300.0);
}

TEST_F(DokumentTest, NewDocumentResetsPresetsAndReadsTheRemarkTemplate) {
  // The byte E4 is "ä" in the Windows code page 1252, so the template must be converted when it is
  // read to match the "ä" expected below.
  std::ofstream(Pfad("stdBemerk.dat"), std::ios::binary) << "Vorlage \xE4";
  CZenthorDoc d;
  Baue(d, Anlage::Mehrfach);
  // The presets are set away from what a new document must give, 0 against 1 and 2 against 0, so a
  // reset that didn't happen would show.
  CZenthorDoc::SetEinschraenkung(0);
  SetInputLimitMode(2);
  d.OnNewDocument();
  EXPECT_EQ(CZenthorDoc::GetEinschraenkung(), 1);
  EXPECT_EQ(GetInputLimitMode(), 0);
  EXPECT_FALSE(d.IsMehrfach());
  EXPECT_EQ(d.m_arrWaerme.GetSize(), 1);
  EXPECT_EQ(d.m_Bemerkung.m_strWert, "Vorlage ä");
  EXPECT_EQ(d.m_Projekt.m_Nummer.m_strWert, "");
  EXPECT_FALSE(d.IsModified());
}

TEST_F(DokumentTest, ARemarkChangeKeepsTheCalculation) {
  CZenthorDoc d;
  d.m_bBerechnet = 1;
  d.SetBerechnet(1);
  d.SetzeBemerkung("neu");
  EXPECT_TRUE(d.IsModified());
  EXPECT_EQ(d.m_bBerechnet, 1);
  EXPECT_EQ(d.GetBerechnet(), 1);
  EXPECT_EQ(d.m_Bemerkung.m_strWert, "neu");
  // The flag is cleared first, since the earlier change would otherwise still show. Setting the
  // same text again must not mark the document.
  d.SetModifiedFlag(false);
  d.SetzeBemerkung("neu");
  EXPECT_FALSE(d.IsModified());
}

TEST_F(DokumentTest, InfoTextIsDataNeverAFormat) {
  EXPECT_EQ(CZenthorDoc::GetInfoText(50), "");  // no tables
  const std::string pfad = Pfad("INFODB");
  {
    // The table is closed before CTabInfo opens the same file. Its first field holds the number
    // asked for, the second the text.
    plat::dbase::Context ctx;
    auto t = plat::dbase::Table::Create(ctx, pfad, CTabInfo::Layout().fields);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->AppendBlank(), plat::dbase::kSuccess);
    t->FieldAt(0).Assign("50");
    t->FieldAt(1).Assign("Legende %s und %d %n %s");
    ASSERT_EQ(t->Flush(), plat::dbase::kSuccess);
    t->Close();
  }
  CDatenbank db(false);
  CTabInfo info(db, pfad);
  ASSERT_TRUE(info.IsOpen());
  db.m_pInfo = &info;
  CZenthorDoc::SetDatenbank(&db);
  // "%s" is replaced by the program name wherever it stands, while "%d" and "%n" stay as plain
  // text. In a printf format they would ask for arguments that nobody passes.
  EXPECT_EQ(CZenthorDoc::GetInfoText(50), "Legende QK13384W und %d %n QK13384W\r\n" + std::string(50, '=') + "\r\n");
  EXPECT_EQ(CZenthorDoc::GetInfoText(51), "");
  EXPECT_EQ(CZenthorDoc::GetInfoText(5000), "");
  // SetDatenbank was given the address of a local object, so it is taken back before db ends.
  // m_pInfo is cleared too, because info is destroyed before db and would leave it pointing at
  // nothing.
  CZenthorDoc::SetDatenbank(nullptr);
  db.m_pInfo = nullptr;
}

}  // namespace
}  // namespace document_fixture
