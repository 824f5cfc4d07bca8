// Special components: prices in both currencies, their place in the section, and their store in
// and reading from SONDERAR over the small catalogue of catalogue_fixture.h.
#include "tender/ui/core/special_components.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tender/model/article_line.h"
#include "tender/model/line_slot.h"
#include "tests/tender/ui/core/catalogue_fixture.h"

namespace {

using namespace velkui;
using Sonderbauteile = katalogtest::KatalogTest;

TEST_F(Sonderbauteile, StoredPricesInBothCurrencies) {
  CDaBa& db = app_->Datenbank();
  // The expected amounts follow the fixed rate of 1.95583 DM to the euro, rounded to the cent:
  // 19.99 euro is 39.097 DM and becomes 39.10, and 19.56 DM is 10.0009 euro and becomes 10.00.
  struct Fall {
    const char* nr;
    bool inEuro;
    double preis;
    int dmCent, euroCent;
  } faelle[] = {
      {"SO-10", true, 10.00, 1956, 1000}, {"SO-19", true, 19.99, 3910, 1999}, {"SO-DM", false, 19.56, 1956, 1000}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    CVelkArtikel z(doc_.get());
    z.ArtNr.m_strWert = f.nr;
    z.Bezeichnung1.m_strWert = "Sonderbogen";
    // Both list prices have to be on the line before it is stored, whichever currency the price
    // was given in.
    SonderpreiseSetzen(z, f.preis, f.inEuro);
    EXPECT_EQ(z.SysNr.m_nWert, 99);
    EXPECT_DOUBLE_EQ(z.ListeEUR, f.euroCent / 100.0);
    EXPECT_DOUBLE_EQ(z.ListeDM, f.dmCent / 100.0);
    const CSonderSpeicherung e = SpeichereSonderartikel(db, z, f.inEuro);
    EXPECT_TRUE(e.gespeichert);
    EXPECT_EQ(e.meldung, "Artikel wurde erfolgreich übernommen.");
    // A result of 0 means found and puts the table on that record. The fields read below belong to
    // it, so the test stops here if the search fails.
    ASSERT_EQ(db.m_pSonderart->SeekArtNr(f.nr), 0);
    // The fields deliver doubles, so they are compared as whole cents. VKPREIS holds the DM amount
    // and EURO the euro amount.
    EXPECT_EQ(std::lround(db.m_pSonderart->m_VKPREIS.Double() * 100), f.dmCent);
    EXPECT_EQ(std::lround(db.m_pSonderart->m_EURO.Double() * 100), f.euroCent);
    EXPECT_EQ(db.m_pSonderart->m_SYSNR.Int(), 99);
  }
}

TEST_F(Sonderbauteile, NumbersEmptyTooLongOrExisting) {
  CDaBa& db = app_->Datenbank();
  CVelkArtikel z(doc_.get());
  z.Bezeichnung1.m_strWert = "Sonderbogen";
  SonderpreiseSetzen(z, 5.0, true);
  // An empty number stores nothing and says nothing.
  CSonderSpeicherung e = SpeichereSonderartikel(db, z, true);
  EXPECT_FALSE(e.gespeichert);
  EXPECT_TRUE(e.meldung.empty());
  // 16 characters do not fit SONDERAR: refused, nothing cut or stored.
  z.ArtNr.m_strWert = "SO-1234567890123";
  ASSERT_EQ(z.ArtNr.m_strWert.size(), 16u);
  e = SpeichereSonderartikel(db, z, true);
  EXPECT_FALSE(e.gespeichert);
  // A refusal for length is marked as an error.
  EXPECT_TRUE(e.fehler);
  // This is the same number cut to 15 characters. Anything but 0 means not found, so no shortened
  // article was stored under it.
  EXPECT_NE(db.m_pSonderart->SeekArtNr("SO-123456789012"), 0);
  // The fixture's article "SO-1" exists: the question decides, and only a store reports success.
  z.ArtNr.m_strWert = "SO-1";
  // "No" has to come first: it expects the fixture's designation to be still there, and the "yes"
  // turn overwrites it.
  for (bool ja : {false, true}) {
    int fragen = 0;
    // The callback refers to fragen and ja of this turn, so it is replaced in each turn and must
    // not be called once they are gone.
    db.SetFrage([&](const std::string&, unsigned) {
      ++fragen;
      return ja;
    });
    z.Bezeichnung1.m_strWert = ja ? "Überschrieben" : "Nicht überschrieben";
    e = SpeichereSonderartikel(db, z, true);
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(e.gespeichert, ja);
    EXPECT_EQ(e.meldung == "Artikel wurde erfolgreich übernommen.", ja);
    ASSERT_EQ(db.m_pSonderart->SeekArtNr("SO-1"), 0);
    EXPECT_EQ(Str4ToCString(db.m_pSonderart->m_ARTBEZ1), ja ? "Überschrieben" : "Sonderanfertigung");
  }
  // Removes the last callback, whose captured variables ended with the loop.
  db.SetFrage({});
}

TEST_F(Sonderbauteile, TheLineTakesTheNextPositionAndTheFirstEmptyLine) {
  CVelkAbschnitt& s = Abschnitt({{10.0, 1.0}, {0.0, 0.0}});
  s.Artikel[0]->Sort.m_strWert = "000040";
  s.Artikel[1]->Bezeichnung1.m_strWert.clear();  // an empty line
  CVelkArtikel z(doc_.get());
  // These 24 characters would be too long for SONDERAR, which refuses 16, but a line in the
  // section is not bound by that limit.
  z.ArtNr.m_strWert = "SO-LANG-1234567890123456";  // the line keeps up to 25 characters
  z.Bezeichnung1.m_strWert = "Sonderbogen";
  z.Menge.m_dWert = 2.0;
  SonderpreiseSetzen(z, 10.0, true);
  // The empty line at index 1 is filled, so the section still has two lines. Its position is the
  // highest one, "000040", plus 10.
  EXPECT_EQ(SonderzeileEinfuegen(s, z), 1);
  EXPECT_EQ(s.Artikel.size(), 2u);
  EXPECT_EQ(s.Artikel[1]->ArtNr.m_strWert, "SO-LANG-1234567890123456");
  EXPECT_EQ(s.Artikel[1]->Sort.m_strWert, "000050");
  EXPECT_DOUBLE_EQ(s.Artikel[1]->GP.m_dWert, 20.0);
  // No empty line is left, so the same article is appended at index 2. Line numbers count from 1,
  // which makes it 3.
  EXPECT_EQ(SonderzeileEinfuegen(s, z), 2);
  EXPECT_EQ(s.Artikel[2]->LfdNr, 3);
  EXPECT_EQ(s.Artikel[2]->Sort.m_strWert, "000060");
  EXPECT_EQ(s.Artikel[2]->SysNr.m_nWert, 99);
}

TEST_F(Sonderbauteile, StoredArticlesAreListedInNumberOrder) {
  CDaBa& db = app_->Datenbank();
  auto zeilen = LadeSonderartikel(db, *doc_);
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0]->ArtNr.m_strWert, "SO-1");
  EXPECT_DOUBLE_EQ(zeilen[0]->EP.m_dWert, 20.0);  // the euro price of a euro tender
  // Listed articles come without a quantity.
  EXPECT_EQ(zeilen[0]->Menge.m_dWert, 0.0);
  // The second load must read the table again, since the lines loaded above still hold the deleted
  // article.
  ASSERT_TRUE(db.DeleteSonderart("SO-1"));
  EXPECT_TRUE(LadeSonderartikel(db, *doc_).empty());
}

}  // namespace
