// Calculation runs of the bundled sample with the shipped tables: the remembered product data give
// the same results as reading the tables every time, to the last stored digit, over a table of
// installations; a table changed by another program between two runs is seen by the second run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app_test_support.h"
#include "calc/wall_resistance.h"
#include "document/calc_document.h"
#include "exchange/module_setup.h"
#include "platform/dbase/dbase.h"
#include "platform/process/process.h"

namespace {

using apptest::ReadAll;
namespace fs = std::filesystem;

// Every section of one kind built from the product system `sysnr`.
std::function<void(CZenthorDoc&)> Schornstein(int sysnr) {
  return [sysnr](CZenthorDoc& d) {
    for (int i = 0; i < d.m_arrSchorn.GetSize(); ++i) SetzeRohrSchicht(*d.m_arrSchorn[i], sysnr, 0);
  };
}
std::function<void(CZenthorDoc&)> Verbindung(int sysnr) {
  return [sysnr](CZenthorDoc& d) {
    for (int i = 0; i < d.m_arrVerb.GetSize(); ++i) SetzeRohrSchicht(*d.m_arrVerb[i], sysnr, 0);
  };
}

struct Anlage {
  const char* name;
  std::function<void(CZenthorDoc&)> aendere;
};

// The sample as shipped and with the walls of other product systems: double-walled with
// insulation (resistance from the layers), three-shell ceramic, masonry, a double-walled
// connecting piece.
const std::vector<Anlage>& Anlagen() {
  static const std::vector<Anlage> anlagen = {
      {"wie geliefert", [](CZenthorDoc&) {}},
      {"Edelstahl doppelwandig 25 mm", Schornstein(9)},
      {"Edelstahl doppelwandig 50 mm", Schornstein(17)},
      {"Dreischalenkamin", Schornstein(13)},
      {"Mauerwerk", Schornstein(15)},
      {"ZIRO mit Dämmung", Schornstein(52411)},
      {"Verbindungsstück doppelwandig", Verbindung(51744)},
  };
  return anlagen;
}

class BeispielMitTabellen : public apptest::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The shipped program folder (tables, settings, forms) as the program's own, so the tables
    // can be changed here; the build's folder stays untouched.
    for (auto it = fs::recursive_directory_iterator(QK_PROGRAM_DIR); it != fs::recursive_directory_iterator(); ++it) {
      const fs::path ziel = fs::path(prog_) / fs::relative(it->path(), QK_PROGRAM_DIR);
      if (it->is_directory())
        fs::create_directories(ziel);
      else if (it->is_regular_file() && (it->status().permissions() & fs::perms::owner_exec) == fs::perms::none)
        fs::copy_file(it->path(), ziel, fs::copy_options::overwrite_existing);
    }
    plat::FlushProfileCache();
    ResetDataPathCache();
    std::string fehler;
    const int rc =
        plat::RunProgram({QK_MKSAMPLE, "--prog", prog_, "--request",
                          std::string(QK_SOURCE_DIR) + "/samples/Beispiel.anfrage", "--out", prog_ + "/Beispiel.JX1"},
                         {}, 30000, &fehler);
    ASSERT_EQ(0, rc) << fehler;
    app_ = std::make_unique<CZenthorApp>();
    app_->SetProfileFile();
    plat::FlushProfileCache();
    ASSERT_TRUE(app_->OeffneDatenbank());
    app_->LadeBrennstoffe();
  }
  void TearDown() override {
    CWdw::SetMaterialQuelle({});
    CWdw::SetSystemQuelle({});
    CWdw::SetLuftspaltQuelle({});
    app_.reset();
    ProgramFolderTest::TearDown();
  }

  static void Lesen(ProduktDatenLesen art) {
    CWdw::SetMaterialQuelle(DatenbankMaterialQuelle(art));
    CWdw::SetSystemQuelle(DatenbankSystemQuelle(art));
    CWdw::SetLuftspaltQuelle(DatenbankLuftspaltQuelle(art));
  }

  // The sample changed by `a`, calculated `laeufe` times; the stored document (every result
  // value of every module, as the file keeps it).
  std::string Rechne(const Anlage& a, int laeufe = 1, const std::function<void()>& zwischen = {}) {
    std::string fehler;
    CZenthorDoc* doc = app_->OpenDocumentFile(prog_ + "/Beispiel.JX1", &fehler);
    EXPECT_NE(doc, nullptr) << fehler;
    if (doc == nullptr) return {};
    a.aendere(*doc);
    for (int i = 0; i < laeufe; ++i) {
      if (i > 0 && zwischen) zwischen();
      doc->m_bBerechnet = 0;
      doc->CalculateSingle();
      EXPECT_TRUE(doc->m_bBerechnet) << a.name;
    }
    const std::string datei = prog_ + "/ergebnis.JX1";
    doc->OnSaveDocument(datei);
    app_->CloseDocument(doc);
    return ReadAll(datei);
  }

  std::unique_ptr<CZenthorApp> app_;
};

// Doubles the conductivity rows of material `matnr` in the table file, from a process of its own.
void AnderesProgrammVerdoppelt(const std::string& tabelle, int matnr) {
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    plat::dbase::Context ctx;
    auto t = plat::dbase::Table::Open(ctx, tabelle);
    if (!t) ::_exit(1);
    for (int rc = t->Top(); rc == plat::dbase::kSuccess && !t->Eof(); rc = t->Skip())
      if (t->GetField("MATNR").Int() == matnr) t->GetField("WLZ").AssignDouble(2 * t->GetField("WLZ").Double());
    ::_exit(t->Flush() == plat::dbase::kSuccess ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

TEST_F(BeispielMitTabellen, RememberedProductDataGiveTheSameResults) {
  for (const Anlage& a : Anlagen()) {
    SCOPED_TRACE(a.name);
    Lesen(ProduktDatenLesen::Direkt);
    const std::string direkt = Rechne(a);
    ASSERT_FALSE(direkt.empty());
    Lesen(ProduktDatenLesen::Gemerkt);
    // The first run fills the memory, the later ones answer from it.
    EXPECT_TRUE(Rechne(a) == direkt);
    EXPECT_TRUE(Rechne(a, 3) == direkt);
  }
  // The systems really differ: not every installation stores the same results.
  Lesen(ProduktDatenLesen::Direkt);
  EXPECT_NE(Rechne(Anlagen()[1]), Rechne(Anlagen()[3]));
}

TEST_F(BeispielMitTabellen, TableChangedByAnotherProgramIsSeenByTheNextRun) {
  const Anlage& daemmung = Anlagen()[1];  // its insulation is material 36
  const std::string tabelle = prog_ + "/daten/MATKENNW.DBF";
  ASSERT_TRUE(fs::exists(tabelle));
  Lesen(ProduktDatenLesen::Gemerkt);
  const std::string vorher = Rechne(daemmung);
  // Two runs of one document; the table changes between them.
  const std::string nachher = Rechne(daemmung, 2, [&] { AnderesProgrammVerdoppelt(tabelle, 36); });
  EXPECT_NE(nachher, vorher);
  Lesen(ProduktDatenLesen::Direkt);
  EXPECT_TRUE(Rechne(daemmung) == nachher);
}
