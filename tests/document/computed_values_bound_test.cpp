// Every value the calculation computes shows its own document's state: after a run each computed
// value of every part (found by walking the whole document as it stores itself) is linked to the
// document that owns it, in the calculated document and in a copy of it. A computed value left out of its part's
// binding would show "*" after a successful run and is named here by its field id.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "document/calc_document.h"
#include "foundation/values.h"
#include "platform/archive/archive.h"
#include "run_test_support.h"

namespace {

// What the walk saw of one typed value, taken while the value is visited: some parts write a
// value through a temporary copy that is gone when the walk ends.
struct GesehenerWert {
  const void* adresse;
  int status;
  const CRechenstand* rechenstand;
  std::string name;
};

// Collects every typed value the document writes.
class WerteSammler : public plat::ArchiveVisitor {
 public:
  void Visit(const void* objekt, const std::type_info& art) override {
    if (art != typeid(CWerte)) return;
    auto* wert = const_cast<CWerte*>(static_cast<const CWerte*>(objekt));
    werte.push_back({objekt, wert->m_nStatus, wert->GetRechenstand(),
                     std::to_string(wert->m_nID) + " \"" + wert->GetText() + "\""});
  }
  std::vector<GesehenerWert> werte;
};

std::vector<GesehenerWert> AlleWerte(CZenthorDoc& doc) {
  WerteSammler sammler;
  plat::Archive ar;
  ar.SetVisitor(&sammler);
  doc.Serialize(ar);
  return sammler.werte;
}

// The computed values of `doc` that are not linked to `doc` itself, as "id text" for the message.
std::vector<std::string> FremdeBerechneteWerte(CZenthorDoc& doc, int& berechnete) {
  std::vector<std::string> fremde;
  berechnete = 0;
  for (const GesehenerWert& wert : AlleWerte(doc)) {
    if (wert.status != CWerte::STATUS_BERECHNET) continue;
    ++berechnete;
    if (wert.rechenstand != static_cast<CRechenstand*>(&doc)) fremde.push_back(wert.name);
  }
  return fremde;
}

using BerechneteWerte = run_support::LaufTest;

TEST_F(BerechneteWerte, EveryComputedValueIsLinkedToItsOwnDocument) {
  struct Fall {
    const char* name;
    std::function<std::unique_ptr<CZenthorDoc>()> baue;
  };
  const Fall faelle[] = {
      {"oil boiler, steel chimney", [] { return run_support::BaueEinfach(run_support::OelStahl()); }},
      {"gas condensing boiler in a shaft", [] { return run_support::BaueEinfach(run_support::GasBrennwert()); }},
      {"log-wood stove", [] { return run_support::BaueEinfach(run_support::Kaminofen()); }},
      {"three appliances on one chimney", [] { return run_support::BaueMehrfach(3); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::unique_ptr<CZenthorDoc> doc = f.baue();
    doc->OnBerechnung();
    ASSERT_EQ(doc->m_bBerechnet, 1);
    int berechnete = 0;
    EXPECT_EQ(FremdeBerechneteWerte(*doc, berechnete), std::vector<std::string>{});
    EXPECT_GT(berechnete, 0) << "the walk finds the computed values";

    // A copy's values answer to the copy.
    CZenthorDoc kopie(CZenthorDoc::Art::Kopie);
    kopie.CopyFrom(*doc);
    EXPECT_EQ(FremdeBerechneteWerte(kopie, berechnete), std::vector<std::string>{});
    EXPECT_GT(berechnete, 0);
  }
}

// The walk itself: every value a document stores is visited, and a storing archive without a
// visitor writes the same bytes.
TEST_F(BerechneteWerte, TheWalkSeesTheValuesAndLeavesTheBytesAlone) {
  std::unique_ptr<CZenthorDoc> doc = run_support::BaueEinfach(run_support::OelStahl());
  const std::vector<GesehenerWert> werte = AlleWerte(*doc);
  const void* daemmung = &doc->m_SKopf.m_wDaemmWiderstand;
  EXPECT_TRUE(std::any_of(werte.begin(), werte.end(), [&](const GesehenerWert& w) { return w.adresse == daemmung; }));
  plat::Archive ohne;
  doc->Serialize(ohne);
  WerteSammler sammler;
  plat::Archive mit;
  mit.SetVisitor(&sammler);
  doc->Serialize(mit);
  EXPECT_EQ(ohne.Bytes(), mit.Bytes());
  EXPECT_EQ(sammler.werte.size(), werte.size());
}

}  // namespace
