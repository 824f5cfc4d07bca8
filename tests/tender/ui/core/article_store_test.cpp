// Storing and deleting catalogue articles as the article record editor does, over the small
// catalogue of catalogue_fixture.h.
#include "tender/ui/core/article_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/tender/ui/core/catalogue_fixture.h"

namespace {

using katalogtest::kBogen;
using katalogtest::kNurZusatz;
using katalogtest::kOhneText;
using katalogtest::kRohr;
using namespace velkui;

// Runs the article editor's store and delete functions against a real small database and reads the
// tables back afterwards. SetUp puts three more systems, a named label set 3 and dimensions for
// kBogen on top of the shared catalogue. A test usually opens an article through Geoeffnet, alters
// the record as a user would, and passes it to SpeichereArtikel or LoescheArtikel. The result is
// then checked twice: in the returned CSpeicherung and through Artikel, ZuordnungenVon, LoadMasze
// and LoadZuord. The order matters in SetUp, since the document's system list has to be loaded
// again after the new systems are appended.
class ArtikelSpeichern : public katalogtest::KatalogTest {
 protected:
  void SetUp() override {
    katalogtest::KatalogTest::SetUp();
    // The diameter lists are written differently on purpose, with blanks here and a leading zero
    // in the next system, so that equal diameters have to be recognised by value and not by text.
    System(70, "Dolvex", "Kombi", "80| 100 |130", 1, 4);
    System(71, "Dolvex", "Duo", "080|100|130", 1, 5);
    System(72, "@Dolvex", "Alt", "100", 1, 6);
    db().LoadSysteme(doc_->Systeme, true);
    CMaszNamen bogen;
    bogen.m_Bezeich = CQUARNString("Bogen 45 Grad");
    bogen.m_M[0] = CQUARNString("Winkel");
    // Stored empty on purpose: the component kind test expects this label to come back as its
    // default "Maß 7".
    bogen.m_M[6] = CQUARNString("");
    ASSERT_TRUE(db().SaveZuord(3, bogen));
    CMaszWerte werte;
    werte.m_ZuordNr = 3;
    werte.m_M[0].m_dWert = 45.0;
    ASSERT_TRUE(db().SaveMasze(kBogen, werte));
  }
  CDaBa& db() { return app_->Datenbank(); }

  // The editor's record of a stored article, opened with its assignments preselected.
  CArtikelSatz Geoeffnet(const std::string& nr) {
    CArtikelSatz s;
    CZVArtikel art;
    EXPECT_TRUE(db().LoadArtikel(CQUARNString(nr), art)) << nr;
    // Both numbers start equal. A test that later changes only artNr thereby asks for a rename,
    // while vorherArtNr still names the stored article.
    s.artNr = s.vorherArtNr = nr;
    s.bez1 = art.m_ArtBez1.Text();
    s.match = art.m_Match.Text();
    s.preis = art.m_PreisEuro / 100.0;
    s.sysNr = art.m_SysNr;
    db().LoadMasze(nr, s.werte);
    db().LoadZuord(s.werte.m_ZuordNr, s.namen);
    // Any set number below 1 becomes -1, the value the record uses for "no label set".
    s.zuordNr = s.werte.m_ZuordNr >= 1 ? s.werte.m_ZuordNr : -1;
    Zuordnungen(db(), nr, s.systeme, s.durchmesser);
    return s;
  }

  // The stored assignments of `nr` as "system text/diameter".
  std::vector<std::string> ZuordnungenVon(const std::string& nr) {
    std::vector<std::string> s, d, paare;
    CSYSARTI& t = *db().m_pSysArti;
    // SeekArtNr returns 0 on a hit. From there the loop reads on while the number stays the same,
    // so it relies on the table being ordered by article number. The comparison is exact, which
    // keeps "dx-100" out of the result for "DX-100".
    if (t.SeekArtNr(nr) != 0) return paare;
    for (; !t.Eof() && Str4ToCString(t.m_ARTNR) == nr; t.Skip(1)) {
      CSystem system;
      db().LoadSystem(t.m_SYSNR.Int(), system);
      paare.push_back(system.Text(0) + "/" + DurchmesserText(t.m_DURCHM.Int()));
    }
    // Sorted so that the expected lists do not depend on the order of the records.
    std::sort(paare.begin(), paare.end());
    return paare;
  }
  // Hides the fixture's Artikel helper that writes records; within these tests the name means a
  // lookup. `art` is overwritten even when the number is not found, so its content counts only
  // after a true result.
  bool Artikel(const std::string& nr, CZVArtikel* art = nullptr) {
    CZVArtikel a;
    const bool da = db().LoadArtikel(CQUARNString(nr), a);
    if (art != nullptr) *art = a;
    return da;
  }
};

TEST_F(ArtikelSpeichern, LabelsAndListEntries) {
  // The "&" goes before the last digit only if the label is the default name of its own position:
  // index 2 is the third label, so "Maß 3" is marked and "Maß 2" is not. At index 9 the marked
  // digit of "Maß 10" is the 0.
  struct Fall {
    std::string name;
    int i;
    std::string label;
  } faelle[] = {{"Maß 3", 2, "Maß &3"}, {"Maß 2", 2, "Maß 2"}, {"Maß 10", 9, "Maß 1&0"}, {"NL", 0, "NL"}};
  for (const Fall& f : faelle) EXPECT_EQ(MassLabel(f.name, f.i), f.label);
  EXPECT_EQ(DurchmesserText(80), "080");
  EXPECT_EQ(DurchmesserText(1000), "1000");
  // Two systems that both offer 100 and 130 give each entry once.
  EXPECT_EQ(DurchmesserDerSysteme(db(), doc_->Systeme, {"Dolvex Kombi", "Dolvex Duo"}),
            (std::vector<std::string>{"080", "100", "130"}));
  int sysNr = 0;
  EXPECT_TRUE(SystemHatDurchmesser(db(), doc_->Systeme, "Dolvex Kombi", 100, sysNr));
  EXPECT_EQ(sysNr, 70);
  EXPECT_FALSE(SystemHatDurchmesser(db(), doc_->Systeme, "Dolvex DW", 130, sysNr));
  // An unknown system name also resets the number, so the 70 found above must not survive.
  EXPECT_FALSE(SystemHatDurchmesser(db(), doc_->Systeme, "gibt es nicht", 100, sysNr));
  EXPECT_EQ(sysNr, -1);
  // "@" systems are never offered in the system list, so never preselected either.
  EXPECT_EQ(SystemEintraege(doc_->Systeme),
            (std::vector<std::string>{"Dolvex DW", "Dolvex EW", "Dolvex Kombi", "Dolvex Duo"}));
  // Adds an assignment of kBogen to the "@" system 72 directly in the table. kBogen already has
  // two rows for system 80, with diameters 80 and 100, so the single "Dolvex DW" expected below
  // also shows that a system is named once however many rows it has.
  ASSERT_EQ(db().m_pSysArti->AppendBlank(), 0);
  db().m_pSysArti->m_SYSNR.assignLong(72);
  db().m_pSysArti->m_ARTNR.Assign(kBogen);
  db().m_pSysArti->m_DURCHM.assignLong(100);
  ASSERT_EQ(db().m_pSysArti->Flush(), 0);
  std::vector<std::string> systeme, durchmesser;
  Zuordnungen(db(), kBogen, systeme, durchmesser);
  EXPECT_EQ(systeme, (std::vector<std::string>{"Dolvex DW"}));
}

TEST_F(ArtikelSpeichern, AComponentKindIsFoundOnlyByItsWholeDesignation) {
  CMaszNamen namen;
  // The blank at the end of the designation does not prevent the match.
  EXPECT_EQ(LadeBauteilart(db(), "Bogen 45 Grad ", namen), 3);
  EXPECT_EQ(namen.m_M[0].Text(), "Winkel");
  EXPECT_EQ(namen.m_M[6].Text(), "Maß 7");  // an empty label is its default
  // The beginning of a designation is another kind: defaults, no number.
  EXPECT_EQ(LadeBauteilart(db(), "Bo", namen), -1);
  EXPECT_EQ(namen.m_Bezeich.Text(), "Bo");
  EXPECT_EQ(namen.m_M[0].Text(), "Maß 1");
  // Storing an article of kind "Bo" leaves the "Bogen 45 Grad" set as it was.
  CArtikelSatz s = Geoeffnet(kRohr);
  s.namen = namen;
  // With -1 the record names no label set, so storing has to pick a number by itself. It may take
  // neither 3, whose designation merely begins with "Bo", nor 7, to which the dimensions of kRohr
  // referred.
  s.zuordNr = -1;
  ASSERT_TRUE(SpeichereArtikel(db(), doc_->Systeme, s, true).ok);
  CMaszNamen bogen;
  ASSERT_TRUE(db().LoadZuord(3, bogen));
  EXPECT_EQ(bogen.m_Bezeich.Text(), "Bogen 45 Grad");
  EXPECT_EQ(bogen.m_M[0].Text(), "Winkel");
  CMaszWerte werte;
  ASSERT_TRUE(db().LoadMasze(kRohr, werte));
  EXPECT_NE(werte.m_ZuordNr, 3);
  EXPECT_NE(werte.m_ZuordNr, 7);  // nor over the set its dimensions named before
  CMaszNamen neu;
  ASSERT_TRUE(db().LoadZuord(werte.m_ZuordNr, neu));
  EXPECT_EQ(neu.m_Bezeich.Text(), "Bo");
}

TEST_F(ArtikelSpeichern, ANewArticleOfTwoSystemsAndThreeDiameters) {
  CArtikelSatz s;
  s.neu = true;
  s.artNr = "NEU-1";
  s.bez1 = "Wandfutter 3";
  s.match = "WF3";
  s.preis = 12.5;
  s.namen.m_Bezeich = CQUARNString("Wandfutter");
  s.namen.m_M[0] = CQUARNString("NL");
  s.werte.m_M[0].m_dWert = 250.0;
  s.systeme = {"Dolvex Kombi", "Dolvex Duo"};
  s.durchmesser = {"080", "100", "130"};
  const CSpeicherung e = SpeichereArtikel(db(), doc_->Systeme, s, true);
  ASSERT_TRUE(e.ok) << e.meldung;
  EXPECT_EQ(e.artikelAngelegt, 1);
  // Two systems times three diameters, all of them offered by both systems, give six pairs.
  EXPECT_EQ(e.zuordnungen, 6);
  CZVArtikel art;
  ASSERT_TRUE(Artikel("NEU-1", &art));
  EXPECT_EQ(art.m_SysNr, 70);  // the first pair
  EXPECT_EQ(art.m_Durchm, 80);
  EXPECT_EQ(art.m_PreisEuro, 1250);
  EXPECT_EQ(art.m_PreisDM, 2445);  // 12.50 x 1.95583 = 24.447...
  EXPECT_EQ(ZuordnungenVon("NEU-1").size(), 6u);
  // A new kind: the next label set number (after 7), and the dimensions refer to it.
  CMaszWerte werte;
  ASSERT_TRUE(db().LoadMasze("NEU-1", werte));
  EXPECT_EQ(werte.m_ZuordNr, 8);
  EXPECT_DOUBLE_EQ(werte.m_M[0].m_dWert, 250.0);
  // A second article of the same kind refers to the same set.
  s.artNr = "NEU-2";
  // The record is used again with the same designation and labels; only the number and the
  // selection differ. That is why set 8 is found again instead of a set 9 being created.
  s.systeme = {"Dolvex DW"};
  s.durchmesser = {"100"};
  ASSERT_TRUE(SpeichereArtikel(db(), doc_->Systeme, s, true).ok);
  ASSERT_TRUE(db().LoadMasze("NEU-2", werte));
  EXPECT_EQ(werte.m_ZuordNr, 8);
  // Without a system or a diameter nothing is written.
  s.artNr = "NEU-3";
  s.durchmesser.clear();
  // An empty selection is no error: the call reports ok, and only the lookup shows that no article
  // was created.
  EXPECT_TRUE(SpeichereArtikel(db(), doc_->Systeme, s, true).ok);
  EXPECT_FALSE(Artikel("NEU-3"));
}

TEST_F(ArtikelSpeichern, PricesByTheDocumentsCurrency) {
  // `preis` is in the document's currency and the other amount is derived at 1.95583 DM per euro,
  // both stored in hundredths. 19.56 DM / 1.95583 = 10.0009 euro gives 1000, and 19.99 euro x
  // 1.95583 = 39.097 DM gives 3910.
  struct Fall {
    bool inEuro;
    double preis;
    int dm, euro;
  } faelle[] = {{true, 10.00, 1956, 1000}, {false, 19.56, 1956, 1000}, {true, 19.99, 3910, 1999}};
  for (const Fall& f : faelle) {
    CArtikelSatz s = Geoeffnet(kRohr);
    s.preis = f.preis;
    ASSERT_TRUE(SpeichereArtikel(db(), doc_->Systeme, s, f.inEuro).ok);
    CZVArtikel art;
    ASSERT_TRUE(Artikel(kRohr, &art));
    EXPECT_EQ(art.m_PreisDM, f.dm) << f.preis;
    EXPECT_EQ(art.m_PreisEuro, f.euro) << f.preis;
  }
}

TEST_F(ArtikelSpeichern, RenamingTakesOnlyTheMarkedAssignments) {
  ASSERT_EQ(ZuordnungenVon(kRohr), (std::vector<std::string>{"Dolvex DW/100", "Dolvex EW/100"}));
  CArtikelSatz s = Geoeffnet(kRohr);
  s.artNr = "DX-101";
  s.systeme = {"Dolvex DW"};  // EW deselected
  s.durchmesser = {"100"};
  const CSpeicherung e = SpeichereArtikel(db(), doc_->Systeme, s, true);
  ASSERT_TRUE(e.ok) << e.meldung;
  EXPECT_FALSE(Artikel(kRohr));
  EXPECT_TRUE(Artikel("DX-101"));
  EXPECT_EQ(ZuordnungenVon("DX-101"), (std::vector<std::string>{"Dolvex DW/100"}));
  // The deselected pair stays in the table under the old number, although no article has that
  // number any more.
  EXPECT_EQ(ZuordnungenVon(kRohr), (std::vector<std::string>{"Dolvex EW/100"}));
  // The dimensions and their set go with the new number.
  CMaszWerte werte;
  ASSERT_TRUE(db().LoadMasze("DX-101", werte));
  EXPECT_EQ(werte.m_ZuordNr, 7);
}

TEST_F(ArtikelSpeichern, RefusedStoresWriteNothing) {
  CZVArtikel vorher;
  ASSERT_TRUE(Artikel(kRohr, &vorher));
  struct Fall {
    const char* name;
    // Makes the one change that has to be refused, on top of an otherwise valid edit.
    std::function<void(CArtikelSatz&)> aendern;
    int feld;
    const char* text;
  } faelle[] = {
      {"renamed onto another article", [](CArtikelSatz& s) { s.artNr = kBogen; }, 1022,
       "Artikelnummer existiert bereits!"},
      {"price above its limit", [](CArtikelSatz& s) { s.preis = 100000.0; }, 1011, "Stückpreis"},
      {"negative price", [](CArtikelSatz& s) { s.preis = -1.0; }, 1011, "Stückpreis"},
      {"dimension 4 above its limit", [](CArtikelSatz& s) { s.werte.m_M[3].m_dWert = 1000.5; }, 1041, "1000"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CArtikelSatz s = Geoeffnet(kRohr);
    // These two edits would be accepted on their own. They are there so that a partial write shows
    // up as a changed designation or price. `aendern` runs after them because two of the cases
    // replace the price.
    s.bez1 = "Geändert";
    s.preis = 11.0;
    f.aendern(s);
    const CSpeicherung e = SpeichereArtikel(db(), doc_->Systeme, s, true);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.feld, f.feld);
    EXPECT_NE(e.meldung.find(f.text), std::string::npos) << e.meldung;
    CZVArtikel jetzt;
    ASSERT_TRUE(Artikel(kRohr, &jetzt));
    EXPECT_EQ(jetzt.m_ArtBez1.Text(), vorher.m_ArtBez1.Text());
    EXPECT_EQ(jetzt.m_PreisEuro, vorher.m_PreisEuro);
    EXPECT_EQ(ZuordnungenVon(kRohr).size(), 2u);
  }
  // The article that the first case tried to rename onto must not have been overwritten either.
  CZVArtikel bogen;
  ASSERT_TRUE(Artikel(kBogen, &bogen));
  EXPECT_EQ(bogen.m_ArtBez1.Text(), "Bogen 45");
}

TEST_F(ArtikelSpeichern, Deleting) {
  // No selection: nothing goes.
  CArtikelSatz s = Geoeffnet(kRohr);
  // The diameters stay selected; without a system they form no pair, so the call succeeds and
  // removes nothing.
  s.systeme.clear();
  ASSERT_TRUE(LoescheArtikel(db(), s).ok);
  EXPECT_TRUE(Artikel(kRohr));
  EXPECT_EQ(ZuordnungenVon(kRohr).size(), 2u);

  // In edit mode after the number was changed for renaming: the article as opened is meant.
  s = Geoeffnet(kRohr);
  // Only artNr changes, vorherArtNr still says kRohr. The row to go is therefore EW/100 of kRohr,
  // and the two rows of kBogen must survive.
  s.artNr = kBogen;
  s.systeme = {"Dolvex EW"};
  s.durchmesser = {"100"};
  CSpeicherung e = LoescheArtikel(db(), s);
  ASSERT_TRUE(e.ok);
  EXPECT_EQ(e.zuordnungen, 1);
  // The DW/100 assignment is left, so the article record has to stay.
  EXPECT_FALSE(e.artikelGeloescht);
  EXPECT_EQ(ZuordnungenVon(kRohr), (std::vector<std::string>{"Dolvex DW/100"}));
  EXPECT_EQ(ZuordnungenVon(kBogen).size(), 2u);

  // All marked: the assignments and the article go, its dimensions and label set stay.
  s = Geoeffnet(kRohr);
  e = LoescheArtikel(db(), s);
  EXPECT_TRUE(e.artikelGeloescht);
  EXPECT_FALSE(Artikel(kRohr));
  EXPECT_TRUE(ZuordnungenVon(kRohr).empty());
  CMaszWerte werte;
  EXPECT_TRUE(db().LoadMasze(kRohr, werte));
  CMaszNamen namen;
  EXPECT_TRUE(db().LoadZuord(7, namen));

  // An article without assignments goes whatever is selected.
  s = Geoeffnet(kOhneText);
  s.systeme.clear();
  EXPECT_TRUE(LoescheArtikel(db(), s).artikelGeloescht);
  EXPECT_FALSE(Artikel(kOhneText));

  // New-article mode: the typed number, matched exactly.
  CArtikelSatz neu;
  // vorherArtNr stays empty here, so artNr decides which article is meant.
  neu.neu = true;
  // "DX-5" is the beginning of the stored "DX-500", so a search that accepts a partial match would
  // delete the wrong article.
  neu.artNr = "DX-5";  // begins no stored number exactly
  EXPECT_FALSE(LoescheArtikel(db(), neu).artikelGeloescht);
  neu.artNr = kNurZusatz;
  neu.systeme = {"Dolvex EW"};
  neu.durchmesser = {"130"};
  e = LoescheArtikel(db(), neu);
  EXPECT_EQ(e.zuordnungen, 1);
  // The pair 90/130 was the only assignment of this article, so the article goes together with it.
  EXPECT_TRUE(e.artikelGeloescht);
  EXPECT_TRUE(Artikel(kBogen));
}

TEST_F(ArtikelSpeichern, AnExistingNumberIsOverwrittenOnlyAfterYes) {
  // "No" has to come first: both rounds work on the same catalogue, and the check for the old
  // designation "Bogen 45" would fail after an overwrite.
  for (bool ja : {false, true}) {
    SCOPED_TRACE(ja ? "Yes" : "No");
    std::vector<std::string> fragen;
    // The callback refers to `fragen` and `ja`, which live for one round only. The next round
    // replaces it, and the empty one set after the loop keeps the database from holding a callback
    // to variables that are gone.
    db().SetFrage([&](const std::string& text, unsigned) {
      fragen.push_back(text);
      return ja;
    });
    CArtikelSatz s;
    s.neu = true;
    s.artNr = kBogen;
    s.bez1 = ja ? "Bogen neu" : "Bogen nicht";
    s.preis = 30.0;
    s.systeme = {"Dolvex Kombi"};
    s.durchmesser = {"130"};
    // Answering "No" still counts as a successful store; it just leaves the article record alone.
    ASSERT_TRUE(SpeichereArtikel(db(), doc_->Systeme, s, true).ok);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find("Artikelnummer existiert bereits!"), std::string::npos);
    CZVArtikel art;
    ASSERT_TRUE(Artikel(kBogen, &art));
    EXPECT_EQ(art.m_ArtBez1.Text(), ja ? "Bogen neu" : "Bogen 45");
    // The assignment is added either way.
    const auto z = ZuordnungenVon(kBogen);
    EXPECT_NE(std::find(z.begin(), z.end(), "Dolvex Kombi/130"), z.end());
  }
  db().SetFrage({});
}

TEST_F(ArtikelSpeichern, AReadOnlyCatalogueRefusesWithTheTablesName) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes every file whatever its permission";
  const std::string datei = db().m_pSysArti->Data()->FilePath();
  // Only the assignment table's file loses its write permission. The article's designation must
  // stay as well, so the store has to be refused before the article record is written.
  ASSERT_EQ(::chmod(datei.c_str(), 0444), 0);
  CArtikelSatz s = Geoeffnet(kRohr);
  s.bez1 = "Geändert";
  CSpeicherung e = SpeichereArtikel(db(), doc_->Systeme, s, true);
  EXPECT_FALSE(e.ok);
  EXPECT_NE(e.meldung.find("SYSARTI"), std::string::npos) << e.meldung;
  e = LoescheArtikel(db(), s);
  EXPECT_FALSE(e.ok);
  EXPECT_NE(e.meldung.find("SYSARTI"), std::string::npos) << e.meldung;
  CZVArtikel art;
  ASSERT_TRUE(Artikel(kRohr, &art));
  EXPECT_EQ(art.m_ArtBez1.Text(), "Rohr 500");
  ::chmod(datei.c_str(), 0644);
}

}  // namespace
