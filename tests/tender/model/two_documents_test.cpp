// Two tenders side by side: every section and line prices with the values of its own document
// (VAT rate, currency, project discount, position numbering) and reports its edits to its own
// document and views, never to the other one.
#include <gtest/gtest.h>

#include <memory>

#include "tender/model/currency.h"
#include "tender_model_fixture.h"

namespace {

using velktest::AnsichtProtokoll;
using velktest::TenderModelTest;

class TwoDocuments : public TenderModelTest {
 protected:
  void SetUp() override {
    TenderModelTest::SetUp();
    // The second tender belongs to a second application with its own views and currency names.
    app2_ = std::make_unique<CVELKApp>();
    app2_->SetAnsicht(std::make_unique<AnsichtProtokoll>(ansicht2_));
    app2_->m_strWaehrung1 = "EUR";
    doc2_ = std::make_unique<CVELKDoc>(app2_.get());
  }
  void TearDown() override {
    doc2_.reset();
    app2_.reset();
    TenderModelTest::TearDown();
  }

  // A section of `doc` with one line: list prices 100.00 EUR / DM equivalent, quantity 2.
  static CVelkAbschnitt& EineZeile(CVELKDoc& doc) {
    auto s = doc.NeuerAbschnitt();
    s->Nummer.m_nWert = static_cast<int>(doc.Abschnitte.size()) + 1;
    auto a = s->NeueZeile();
    a->Bezeichnung1.m_strWert = "Rohr";
    a->ListeEUR = 100.0;
    a->ListeDM = velk::DmAusEuro(100.0);
    a->Menge.m_dWert = 2.0;
    s->Artikel.push_back(std::move(a));
    doc.Abschnitte.push_back(std::move(s));
    return *doc.Abschnitte.back();
  }

  AnsichtProtokoll::Zaehler ansicht2_;
  std::unique_ptr<CVELKApp> app2_;
  std::unique_ptr<CVELKDoc> doc2_;
};

TEST_F(TwoDocuments, EachDocumentRegistersWithItsOwnApplication) {
  EXPECT_EQ(app_->m_pDoc, doc_.get());
  EXPECT_EQ(app2_->m_pDoc, doc2_.get());
  EXPECT_EQ(doc_->App(), app_.get());
  EXPECT_EQ(doc2_->App(), app2_.get());
  CVelkAbschnitt& s1 = EineZeile(*doc_);
  CVelkAbschnitt& s2 = EineZeile(*doc2_);
  EXPECT_EQ(s1.Dokument(), doc_.get());
  EXPECT_EQ(s2.Dokument(), doc2_.get());
  EXPECT_EQ(s1.Artikel.front()->Dokument(), doc_.get());
  EXPECT_EQ(s2.Artikel.front()->Dokument(), doc2_.get());
}

TEST_F(TwoDocuments, LinesPriceWithTheirOwnVatAndCurrency) {
  // The first tender: euro, 19 %. The second: DM (not one of its application's euro names), 7 %.
  doc_->Waehrung.m_strWert = app_->m_strWaehrung1;
  doc2_->Waehrung.m_strWert = "DM";
  doc2_->MwstSatz.m_dWert = 7.0;
  CVelkArtikel& a1 = *EineZeile(*doc_).Artikel.front();
  CVelkArtikel& a2 = *EineZeile(*doc2_).Artikel.front();
  a1.PreisNachWaehrung();
  a2.PreisNachWaehrung();
  a1.CalcPreise();
  a2.CalcPreise();

  EXPECT_DOUBLE_EQ(a1.EP.m_dWert, 100.0);
  EXPECT_DOUBLE_EQ(a2.EP.m_dWert, 195.58);  // 100 x 1.95583, rounded to cents
  EXPECT_DOUBLE_EQ(a1.EPMwst.m_dWert, 119.0);
  EXPECT_DOUBLE_EQ(a2.EPMwst.m_dWert, 209.27);  // 195.58 x 1.07 = 209.2706
  EXPECT_DOUBLE_EQ(a1.GPMwst.m_dWert, 238.0);
  EXPECT_DOUBLE_EQ(a2.GPMwst.m_dWert, 418.54);

  // A changed rate of one document reaches only its own lines.
  doc_->MwstSatz.m_dWert = 10.0;
  a1.CalcPreise();
  a2.CalcPreise();
  EXPECT_DOUBLE_EQ(a1.EPMwst.m_dWert, 110.0);
  EXPECT_DOUBLE_EQ(a2.EPMwst.m_dWert, 209.27);
}

TEST_F(TwoDocuments, CurrencyNamesComeFromTheDocumentsApplication) {
  // "EUR" is euro only for the second application, whose first currency name it is.
  EXPECT_EQ(doc2_->Waehrung.m_strWert, "EUR");  // a new tender starts in its application's currency
  doc_->Waehrung.m_strWert = "EUR";
  EXPECT_FALSE(doc_->InEuro());
  EXPECT_TRUE(doc2_->InEuro());
  EXPECT_TRUE(velk::IstEuro("EUR", app2_.get()));
  EXPECT_FALSE(velk::IstEuro("EUR", app_.get()));
  // Without an application the built-in name counts.
  EXPECT_TRUE(velk::IstEuro(app_->m_strWaehrung1, nullptr));
}

TEST_F(TwoDocuments, SectionsSumWithTheirOwnProjectDiscountAndNumbering) {
  // A negative project discount is a supplement on every line of its own tender only.
  doc_->Projektrabatt.m_dWert = -10.0;
  doc2_->LvNrModus = 1;
  doc2_->LvNrPraefix = "02.";
  doc2_->LvNrSchritt = 5;
  doc2_->LvNrNeu = 1;  // number anew rather than keep loaded position texts
  CVelkAbschnitt& s1 = EineZeile(*doc_);
  CVelkAbschnitt& s2 = EineZeile(*doc2_);
  for (CVelkAbschnitt* s : {&s1, &s2}) s->Artikel.front()->PreisNachWaehrung();
  s1.GetSumme();
  s2.GetSumme();

  EXPECT_DOUBLE_EQ(s1.Artikel.front()->AbschnittZuschlag, 10.0);
  EXPECT_DOUBLE_EQ(s2.Artikel.front()->AbschnittZuschlag, 0.0);
  EXPECT_DOUBLE_EQ(s1.Preis.m_dWert, 220.0);
  EXPECT_DOUBLE_EQ(s2.Preis.m_dWert, 200.0);
  EXPECT_DOUBLE_EQ(s1.PreisMwst.m_dWert, 261.8);  // 110 x 1.19 = 130.90, twice
  EXPECT_DOUBLE_EQ(s2.PreisMwst.m_dWert, 200.0);  // the second tender has no VAT rate set
  EXPECT_EQ(s1.Artikel.front()->PosText.m_strWert, "1");
  EXPECT_EQ(s2.Artikel.front()->PosText.m_strWert, "02.5");

  doc_->BerechneSummen();
  doc2_->BerechneSummen();
  EXPECT_DOUBLE_EQ(doc_->NettoNachRabatt, 220.0);
  EXPECT_DOUBLE_EQ(doc2_->NettoNachRabatt, 200.0);
}

TEST_F(TwoDocuments, EditsReachOnlyTheirOwnDocumentAndViews) {
  CVelkAbschnitt& s1 = EineZeile(*doc_);
  CVelkAbschnitt& s2 = EineZeile(*doc2_);
  doc_->AktAbschnitt = &s1;
  doc2_->AktAbschnitt = &s2;
  doc_->SetModifiedFlag(false);
  doc2_->SetModifiedFlag(false);

  CVelkArtikel& a2 = *s2.Artikel.front();
  a2.EP.m_dWert = 10.0;
  a2.Menge.m_dWert = 3.0;
  EXPECT_EQ(a2.fnWechselEingabe(&a2.Menge), 1);
  EXPECT_TRUE(doc2_->IsModified());
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_EQ(ansicht2_.summen, 1);
  EXPECT_EQ(ansicht_.summen, 0);

  s1.Bezeichnung.m_strWert = "Erster Schornstein";
  EXPECT_EQ(s1.fnWechselEingabe(&s1.Bezeichnung), 0);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(ansicht_.tabTexte, std::vector<std::string>{"Erster Schornstein"});
  EXPECT_TRUE(ansicht2_.tabTexte.empty());
}

TEST_F(TwoDocuments, ASectionTakingOverALineMovesItIntoItsDocument) {
  CVelkAbschnitt& s2 = EineZeile(*doc2_);
  auto fremd = std::make_unique<CVelkArtikel>(doc_.get());
  CVelkArtikel* a = s2.Anhaengen(std::move(fremd));
  EXPECT_EQ(a->Dokument(), doc2_.get());

  // A copied section's lines are lines of the target's document.
  CVelkAbschnitt& s1 = EineZeile(*doc_);
  s1.KopiereArtikel(s2);
  for (const auto& z : s1.Artikel) EXPECT_EQ(z->Dokument(), doc_.get());
}

}  // namespace
