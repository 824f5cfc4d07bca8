// Catalogue completeness of the fitting rules: for every product system of the sample catalogue
// and each of its diameters, every article the fitting rules can insert where the converter and
// the base packages call them is a catalogue article. A number the catalogue lacks would show as
// an empty line in the tender; the one deliberate gap is the air-flue boiler connection of a
// boiler that no connection lists.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "extension/rules/fitting_tables.h"
#include "fitting_rule_fixture.h"
#include "tender/articledb/article_records.h"

namespace exttest {
namespace {

class FittingCatalogue : public FittingRuleTest {
 protected:
  void SetUp() override {
    FittingRuleTest::SetUp();
    CSystemVector systeme;
    app_->Datenbank().LoadSysteme(systeme, true);
    for (const CSystem& s : systeme) {
      std::stringstream text(s.m_Durchm.Text());
      std::string d;
      while (std::getline(text, d, '|'))
        if (!d.empty()) durchm_[s.m_SysNr].push_back(std::stoi(d));
    }
    ASSERT_EQ(durchm_.size(), 12u);
    ab_ = NeuerAbschnitt();
    ASSERT_EQ(ab_, 1);  // some rules treat the first section apart
  }

  // Calls the rule on the one section and records it when it left an empty line.
  template <typename Regel>
  void Pruefe(const std::string& was, Regel regel) {
    const std::size_t vorher = Luecken();
    regel(k_, ab_);
    ++aufrufe_;
    if (Luecken() != vorher) fehlend_.push_back(was);
  }

  std::size_t Luecken() {
    std::size_t n = 0;
    for (const Zeile& z : Zeilen(ab_, true)) n += z.artNr.empty();
    return n;
  }

  // Every diameter of every system, once.
  std::vector<int> AlleDurchmesser() const {
    std::set<int> alle;
    for (const auto& [s, ds] : durchm_) alle.insert(ds.begin(), ds.end());
    return {alle.begin(), alle.end()};
  }

  void Erwarte() {
    EXPECT_GT(aufrufe_, 0);
    std::string liste;
    for (const std::string& f : fehlend_) liste += "\n  " + f;
    EXPECT_TRUE(fehlend_.empty()) << fehlend_.size() << " calls left a gap:" << liste;
  }

  std::map<int, std::vector<int>> durchm_;
  double ab_ = 0;
  int aufrufe_ = 0;
  std::vector<std::string> fehlend_;
};

std::string Text(const char* regel, double s, double d, const std::string& mehr = "") {
  std::ostringstream os;
  os << regel << " system " << s << " d " << d << (mehr.empty() ? "" : " ") << mehr;
  return os.str();
}

TEST_F(FittingCatalogue, WideningReductionTransitionsAndAdaptors) {
  const std::vector<int> alle = AlleDurchmesser();
  for (const auto& [s, ds] : durchm_)
    for (int d1 : ds)
      for (int d2 : alle)
        if (d2 > d1)
          Pruefe(Text("widening", s, d1, std::to_string(d2)),
                 [&](auto& k, double ab) { k.vErweiterung(d1, s, d2, ab); });
  for (int d1 : durchm_[76])
    for (int d2 : alle)
      if (d2 < d1)
        Pruefe(Text("reduction", 76, d1, std::to_string(d2)),
               [&](auto& k, double ab) { k.vReduzierung(d1, 76, d2, ab); });
  for (int alt : {76, 100, 110})
    for (int d : durchm_[alt])
      Pruefe(Text("transition into 80 from", alt, d), [&](auto& k, double ab) { k.vInsertUebergang(80, ab, alt, d); });
  // out of 80: the chimney's diameter, or that of a connecting piece without a section of its own
  for (int d : alle)
    Pruefe(Text("transition out of 80", 76, d), [&](auto& k, double ab) { k.vInsertUebergang(76, ab, 80, d); });

  // boiler adaptors of the connecting pieces with a section of their own (not 60 and 310), for
  // every outlet of the tables and one between them
  for (int s : {76, 80, 320})
    for (int d : durchm_[s])
      for (int art = 0; art <= 3; ++art)
        for (double e : {60.0, 70.0, 80.0, 90.0, 100.0, 110.0, 113.0, 120.0, 130.0, 150.0, 160.0, 180.0, 200.0, 225.0,
                         250.0, 300.0, 350.0, 400.0, 117.0}) {
          k_.m_nKesselArt = art;
          k_.m_nKesselDurchm = e;
          k_.m_nAktSysNr = s;
          Pruefe(Text("boiler adaptor", s, d, "kind " + std::to_string(art) + " outlet " + std::to_string(e)),
                 [&](auto& k, double ab) { k.vKesselAnschluss(ab, d); });
        }
  Erwarte();
}

TEST_F(FittingCatalogue, EveryListedAirFlueBoilerFindsItsConnection) {
  const std::string ini = std::string(QK_SOURCE_DIR) + "/data/VELKQK.INI";
  CVelkqkApp::Get().SetIniPfad(ini);
  std::ifstream in(ini);
  std::string zeile;
  int kessel = 0;
  while (std::getline(in, zeile)) {
    if (zeile.rfind("Kessel", 0) != 0) continue;
    const std::string name = zeile.substr(zeile.find('=') + 1);
    ++kessel;
    k_.m_sKesselHersteller = name;
    k_.m_sKesselTyp = " 24 kW";
    const double zaehler = k_.m_nKesselAnschlussAnz;
    Pruefe("air-flue connection of " + name, [&](auto& k, double ab) { k.vInsertLASKesselAnschluss(ab); });
    // a boiler that needs the additional adaptor has its connection chosen by hand
    if (name != "Varnholt Valera 200") {
      EXPECT_EQ(k_.m_nKesselAnschlussAnz, zaehler + 1) << name;
    } else if (!fehlend_.empty() && fehlend_.back() == "air-flue connection of " + name) {
      fehlend_.pop_back();  // the placeholder: the deliberate gap
    }
  }
  EXPECT_GT(kessel, 15);
  CVelkqkApp::Get().InitInstance();
  Erwarte();
}

TEST_F(FittingCatalogue, FixingsRoofPartsAndSilencers) {
  for (int wand : {50, 100, 200, 400})
    for (int s : {80, 60})
      for (int d : durchm_[s])
        for (double pos : {1.0, 2.0}) {
          k_.m_nWandabstand = wand;
          k_.m_nPos = pos;
          k_.m_nGestreckt = 30000;
          Pruefe(Text("console", s, d, "wall " + std::to_string(wand)),
                 [&](auto& k, double ab) { k.vKonsoleTherm(d, 1, ab); });
        }
  for (int aufsatz : {0, 1})
    for (int wand : {50, 200, 300})
      for (const auto& [s, ds] : durchm_)
        for (int d : ds) {
          k_.m_nAufsatz = aufsatz;
          k_.m_nWandabstand = wand;
          k_.m_nGestreckt = 12000;
          Pruefe(Text("spacer", s, d), [&](auto& k, double ab) { k.vInsertDistanzhalter(ab, s, d); });
          Pruefe(Text("mounting angle", s, d), [&](auto& k, double ab) { k.vInsertBefestigungswinkel(ab, s, d); });
          Pruefe(Text("concentric bracket", s, d), [&](auto& k, double ab) { k.vInsertSLV_Befestigung(ab, s, d); });
        }
  for (int l : {0, 1})
    for (int d : durchm_[180]) {
      k_.m_nL30L90 = l;
      Pruefe(Text("shaft elements", 180, d), [&](auto& k, double ab) { k.vInsertSchachtelemente(ab, 180, d, 3.5); });
    }
  for (int art = 0; art <= 3; ++art)
    for (int farbe = 0; farbe <= 2; ++farbe)
      for (int s : {80, 185, 190})
        for (int d : durchm_[s]) {
          k_.m_nDDArt = art;
          k_.m_nDDFarbe = farbe;
          Pruefe(Text("roof duct", s, d), [&](auto& k, double ab) { k.vInsertDachdurchfuehrung(ab, 1, s, d); });
        }
  for (const auto& [s, ds] : durchm_)
    for (int d : ds) {
      Pruefe(Text("rain cowl", s, d), [&](auto& k, double ab) { k.vInsertRegenhaube(ab, s, d, 1); });
      Pruefe(Text("secondary air", s, d), [&](auto& k, double ab) { k.vInsertNebenluft(ab, s, d, 0); });
      Pruefe(Text("silencer", s, d), [&](auto& k, double ab) { k.vInsertSchalldaempfer(ab, 1, s, d, "TONVAR 10"); });
      Pruefe(Text("silencer", s, d), [&](auto& k, double ab) { k.vInsertSchalldaempfer(ab, 1, s, d, "TONVAR 20"); });
      Pruefe(Text("angled silencer", s, d),
             [&](auto& k, double ab) { k.vInsertWinkelschall(ab, 1, s, 87, d, 0, "", 0); });
    }
  Erwarte();
}

TEST_F(FittingCatalogue, InspectionPartsAndConsumables) {
  for (int s : {76, 80, 110})
    for (int d : durchm_[s]) Pruefe(Text("cover", s, d), [&](auto& k, double ab) { k.vInsertDeckel(ab, s, d, 1); });
  for (double temp : {150.0, 250.0})
    for (int s : {76, 80})
      for (int d : durchm_[s]) {
        k_.m_nAbgasTemp = temp;
        Pruefe(Text("second inspection opening", s, d),
               [&](auto& k, double ab) { k.vInsertZweitePruefoeffnung(ab, s, d, 1); });
      }
  for (int variante = 0; variante < 4; ++variante)
    for (int s : {76, 80, 100, 110, 300, 310, 320})
      for (int d : durchm_[s]) {
        k_.m_bTypAL = variante & 1;
        k_.m_bTypFU = variante & 1 ? 0 : 1;
        k_.m_bBrennstoff = variante & 2;
        k_.m_bSchacht = variante & 2 ? 1 : 0;
        k_.m_bLAS = variante & 2 ? 0 : 1;
        Pruefe(Text("cleaning set", s, d, std::to_string(variante)),
               [&](auto& k, double ab) { k.vInsertReinigung(ab, 1, s, d); });
      }
  for (const auto& [s, ds] : durchm_)
    for (int d : ds) {
      Pruefe(Text("seals", s, d), [&](auto& k, double ab) { k.vInsertDichtungen(ab, s, d, 2); });
      // the connecting-piece reader seals a transition with the Dolvex seals at the chimney's diameter
      Pruefe(Text("transition seals", 76, d), [&](auto& k, double ab) { k.vInsertDichtungen(ab, 76, d, 2); });
      Pruefe(Text("adhesive", s, d), [&](auto& k, double ab) { k.vInsertBrandschutzkleber(ab, s, d, 5); });
    }
  for (int d : durchm_[110]) {
    k_.m_nZweitePruef = 1;
    Pruefe(Text("silicone", 110, d), [&](auto& k, double ab) { k.vInsertSilikon(ab, 110, d); });
  }
  Erwarte();
}

}  // namespace
}  // namespace exttest
