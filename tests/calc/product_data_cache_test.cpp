// The remembered answers of the product-table lookups: equal to what the tables say, to the last
// digit, also through the wall calculation; given up when this program or another one changes a
// table (another program's change is noticed when a run lets the tables look for it).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "calc/single_resistances.h"
#include "calc/wall_resistance.h"
#include "tests/calc/sample_product_tables.h"

namespace {

auto Felder(const CSystemDaten& s) {
  return std::tie(s.bezeichnung, s.wa, s.wdw, s.rauhigkeit, s.rausen, s.hatRschacht, s.rschacht, s.s, s.w, s.sysnr,
                  s.lasHl, s.wdwCalc);
}

class GemerkteProduktdaten : public Probetabellen {
 protected:
  void TearDown() override {
    CWdw::SetMaterialQuelle({});
    CWdw::SetSystemQuelle({});
    CWdw::SetLuftspaltQuelle({});
    Probetabellen::TearDown();
  }

  // The system numbers of the product table, in record order.
  std::vector<int> Systeme() {
    std::vector<int> nummern;
    plat::dbase::Table& t = *bauart_->Data();
    for (int rc = t.Top(); rc == plat::dbase::kSuccess && !t.Eof(); rc = t.Skip())
      nummern.push_back(t.GetField("SYSNR").Int());
    return nummern;
  }

  // Conductivity column of the rows of `matnr` in the material-value table, read afresh.
  std::vector<double> Leitfaehigkeiten(int matnr) {
    CMaterialDaten d;
    EXPECT_TRUE(DatenbankMaterialQuelle(ProduktDatenLesen::Direkt)(matnr, d));
    std::vector<double> wlz;
    for (const auto& z : d.kennwerte) wlz.push_back(z[2]);
    return wlz;
  }

  // Doubles the conductivity of every row of `matnr` in the material-value table at `pfad`,
  // through a table object of its own (as another program would).
  static void VerdoppleLeitfaehigkeit(const std::string& pfad, int matnr) {
    plat::dbase::Context ctx;
    auto t = plat::dbase::Table::Open(ctx, pfad);
    if (!t) return;
    for (int rc = t->Top(); rc == plat::dbase::kSuccess && !t->Eof(); rc = t->Skip()) {
      if (t->GetField("MATNR").Int() != matnr) continue;
      t->GetField("WLZ").AssignDouble(2 * t->GetField("WLZ").Double());
    }
    t->Flush();
  }
};

// Every wall the product table describes, at a few flue-gas temperatures: resistance, thickness
// and the layer boundary temperatures [°C].
std::vector<double> Waende(const std::vector<int>& systeme) {
  std::vector<double> werte;
  for (int sysnr : systeme) {
    for (double tg : {60.0, 120.0, 200.0, 400.0}) {
      CWdw wand;
      double rauh = 0.0, rauhAussen = 0.0, rauhSchacht = 0.0;
      if (!wand.SetSchichtNachNummer(sysnr, 0, rauh, rauhAussen, rauhSchacht, 1)) continue;
      std::array<CWDouble, CWdw::ANZ_SCHICHTEN> grenze{};
      CWDouble* grenzen[CWdw::ANZ_SCHICHTEN];
      for (int i = 0; i < CWdw::ANZ_SCHICHTEN; ++i) grenzen[i] = &grenze[static_cast<std::size_t>(i)];
      wand.BerechneWdw(0.15, 0.15, 0, tg, 2.0, 10.0, tg - 5.0, 1.0, 0, grenzen);
      werte.insert(werte.end(), {rauh, rauhAussen, rauhSchacht, wand.GetWdw(), wand.GetDicke()});
      for (const CWDouble& g : grenze) werte.push_back(g.m_dWert);
    }
  }
  return werte;
}

}  // namespace

TEST_F(GemerkteProduktdaten, AnswersEqualTheTablesAlsoWhenRemembered) {
  const MaterialQuelle gemerkt = DatenbankMaterialQuelle();
  const MaterialQuelle direkt = DatenbankMaterialQuelle(ProduktDatenLesen::Direkt);
  const SystemQuelle systemGemerkt = DatenbankSystemQuelle();
  const SystemQuelle systemDirekt = DatenbankSystemQuelle(ProduktDatenLesen::Direkt);
  const LuftspaltQuelle spaltGemerkt = DatenbankLuftspaltQuelle();
  const LuftspaltQuelle spaltDirekt = DatenbankLuftspaltQuelle(ProduktDatenLesen::Direkt);
  std::vector<int> systeme = Systeme();
  ASSERT_GT(systeme.size(), 20u);
  systeme.push_back(99999);  // a number the table does not hold
  // The second round answers from memory.
  for (int runde = 0; runde < 2; ++runde) {
    for (int matnr = 0; matnr <= 60; ++matnr) {
      CMaterialDaten a, b;
      ASSERT_EQ(gemerkt(matnr, a), direkt(matnr, b)) << matnr;
      EXPECT_EQ(a.bezeichnung, b.bezeichnung);
      EXPECT_EQ(a.luft, b.luft);
      EXPECT_EQ(a.kennwerte, b.kennwerte) << matnr;
    }
    for (int sysnr : systeme) {
      CSystemDaten a, b;
      ASSERT_EQ(systemGemerkt(SystemSuche::Nummer, sysnr, {}, a), systemDirekt(SystemSuche::Nummer, sysnr, {}, b));
      EXPECT_TRUE(Felder(a) == Felder(b)) << sysnr;
      for (double dh = 0.08; dh < 0.3; dh += 0.01) {
        double wa = -1.0, wb = -1.0;
        ASSERT_EQ(spaltGemerkt(sysnr, dh, wa), spaltDirekt(sysnr, dh, wb)) << sysnr << " " << dh;
        EXPECT_EQ(wa, wb);
      }
    }
  }
}

TEST_F(GemerkteProduktdaten, WallsComputeTheSameToTheLastDigit) {
  const std::vector<int> systeme = Systeme();
  CWdw::SetMaterialQuelle(DatenbankMaterialQuelle(ProduktDatenLesen::Direkt));
  CWdw::SetSystemQuelle(DatenbankSystemQuelle(ProduktDatenLesen::Direkt));
  CWdw::SetLuftspaltQuelle(DatenbankLuftspaltQuelle(ProduktDatenLesen::Direkt));
  const std::vector<double> direkt = Waende(systeme);
  CWdw::SetMaterialQuelle({});
  CWdw::SetSystemQuelle({});
  CWdw::SetLuftspaltQuelle({});
  const std::vector<double> ersteRunde = Waende(systeme);
  const std::vector<double> zweiteRunde = Waende(systeme);
  ASSERT_GT(direkt.size(), 100u);
  EXPECT_EQ(ersteRunde, direkt);  // exact comparison of every value
  EXPECT_EQ(zweiteRunde, direkt);
}

TEST_F(GemerkteProduktdaten, OwnWriteIsSeenAtOnce) {
  const MaterialQuelle gemerkt = DatenbankMaterialQuelle();
  CMaterialDaten vorher;
  ASSERT_TRUE(gemerkt(36, vorher));
  ASSERT_FALSE(vorher.kennwerte.empty());
  plat::dbase::Table& t = *kennwerte_->Data();
  ASSERT_EQ(t.Top(), plat::dbase::kSuccess);
  while (!t.Eof() && t.GetField("MATNR").Int() != 36) t.Skip();
  ASSERT_FALSE(t.Eof());
  t.GetField("WLZ").AssignDouble(7.5);
  ASSERT_EQ(t.Flush(), plat::dbase::kSuccess);
  CMaterialDaten nachher;
  ASSERT_TRUE(gemerkt(36, nachher));
  EXPECT_NE(nachher.kennwerte, vorher.kennwerte);
  EXPECT_EQ(nachher.kennwerte.size(), vorher.kennwerte.size());
  CMaterialDaten frisch;
  ASSERT_TRUE(DatenbankMaterialQuelle(ProduktDatenLesen::Direkt)(36, frisch));
  EXPECT_EQ(nachher.kennwerte, frisch.kennwerte);
}

TEST_F(GemerkteProduktdaten, ChangeByAnotherProgramIsSeenByTheNextRun) {
  const MaterialQuelle gemerkt = DatenbankMaterialQuelle();
  CMaterialDaten erster;
  ASSERT_TRUE(gemerkt(36, erster));
  const std::vector<double> vorher = Leitfaehigkeiten(36);
  ASSERT_FALSE(vorher.empty());

  // Another process changes the material values between two runs.
  const std::string pfad = kennwerte_->Data()->FilePath();
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    VerdoppleLeitfaehigkeit(pfad, 36);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // The start of the next run lets the tables look; the lookup then answers the new rows.
  PruefeProduktTabellen();
  CMaterialDaten zweiter;
  ASSERT_TRUE(gemerkt(36, zweiter));
  ASSERT_EQ(zweiter.kennwerte.size(), erster.kennwerte.size());
  for (std::size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(zweiter.kennwerte[i][2], 2 * vorher[i]) << i;
}

// The resistance definitions are kept between lookups, and a row another program renames is read
// at the next lookup without any run starting in between.
TEST_F(GemerkteProduktdaten, ResistanceRowsFollowAChangeByAnotherProgram) {
  const ZetaTabellenQuelle quelle = DatenbankZetaTabellenQuelle();
  const auto erste = quelle();
  ASSERT_FALSE(erste.empty());
  EXPECT_EQ(quelle(), erste);

  const std::string pfad = sonst_->Data()->FilePath();
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    plat::dbase::Context ctx;
    auto t = plat::dbase::Table::Open(ctx, pfad);
    if (!t) ::_exit(1);
    for (int rc = t->Top(); rc == plat::dbase::kSuccess && !t->Eof(); rc = t->Skip()) {
      if (t->GetField("BEZ").Trimmed().rfind("Knick", 0) != 0) continue;
      t->GetField("BEZ").Assign("Umlenkung");
      break;
    }
    ::_exit(t->Flush() == plat::dbase::kSuccess ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const auto zweite = quelle();
  ASSERT_EQ(zweite.size(), erste.size());
  EXPECT_EQ(zweite.front().first, "Umlenkung");
  EXPECT_EQ(zweite.front().second, erste.front().second);
}

// The tables look at their files only after their folder changed: two changes by another program
// in quick succession (within one tick of the file clock) are each seen by the next run, and a
// run without a change keeps the remembered answers.
TEST_F(GemerkteProduktdaten, EachChangeByAnotherProgramIsSeenByTheNextRun) {
  const MaterialQuelle gemerkt = DatenbankMaterialQuelle();
  PruefeProduktTabellen();  // the runs before: the tables are looked at, the folder is quiet
  PruefeProduktTabellen();
  CMaterialDaten erster;
  ASSERT_TRUE(gemerkt(36, erster));
  ASSERT_FALSE(erster.kennwerte.empty());
  const std::string pfad = kennwerte_->Data()->FilePath();
  auto andererSchreibt = [&] {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      VerdoppleLeitfaehigkeit(pfad, 36);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  };
  for (double faktor : {2.0, 4.0}) {
    SCOPED_TRACE(faktor);
    andererSchreibt();
    PruefeProduktTabellen();
    CMaterialDaten danach;
    ASSERT_TRUE(gemerkt(36, danach));
    ASSERT_EQ(danach.kennwerte.size(), erster.kennwerte.size());
    for (std::size_t i = 0; i < erster.kennwerte.size(); ++i)
      EXPECT_EQ(danach.kennwerte[i][2], faktor * erster.kennwerte[i][2]) << i;
  }
  // Nothing changed since: the next run answers the same.
  PruefeProduktTabellen();
  CMaterialDaten ruhig;
  ASSERT_TRUE(gemerkt(36, ruhig));
  for (std::size_t i = 0; i < erster.kennwerte.size(); ++i)
    EXPECT_EQ(ruhig.kennwerte[i][2], 4 * erster.kennwerte[i][2]);
}
