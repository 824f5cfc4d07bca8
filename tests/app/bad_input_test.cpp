// Bad input and faults from the table in tests/data/bad_input/cases.tsv, each run through the
// program as a separate process: the program refuses cleanly and loses no file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>

#include "app_test_support.h"

namespace {

using apptest::ReadAll;
using apptest::WriteAll;

struct Fall {
  std::string name, art, eingabe, erwartet;
};

std::vector<Fall> LiesFaelle() {
  std::ifstream f(std::string(QK_TEST_DATA) + "/bad_input/cases.tsv");
  std::vector<Fall> faelle;
  std::string zeile;
  while (std::getline(f, zeile)) {
    if (zeile.empty() || zeile[0] == '#') continue;
    std::vector<std::string> teile;
    std::stringstream ss(zeile);
    for (std::string t; std::getline(ss, t, '\t');) teile.push_back(t);
    if (teile.size() == 4) faelle.push_back({teile[0], teile[1], teile[2], teile[3]});
  }
  return faelle;
}

class FehlerhafteEingabe : public apptest::ProgramFolderTest {
 protected:
  std::string Daten(const std::string& name) const { return std::string(QK_TEST_DATA) + "/bad_input/" + name; }

  // Files the case hands to the program, with their content before the run.
  void Beobachte(const std::string& pfad) { vorher_[pfad] = ReadAll(pfad); }
  void PruefeUnveraendert(const std::string& fall) {
    for (const auto& [pfad, inhalt] : vorher_) {
      EXPECT_TRUE(std::filesystem::exists(pfad)) << fall << ": " << pfad << " is gone";
      EXPECT_TRUE(inhalt == ReadAll(pfad)) << fall << ": " << pfad << " changed";
    }
  }
  // No temporary sibling of the program's writes is left beside the given files.
  void PruefeKeineReste(const std::string& fall, const std::string& ordner) {
    for (const auto& e : std::filesystem::directory_iterator(ordner))
      EXPECT_EQ(std::string::npos, e.path().filename().string().find(".tmp")) << fall << ": " << e.path();
  }

  apptest::Lauf Fuehre(const Fall& f) {
    const std::string aus = folder_.Path() + "/aus";
    std::filesystem::create_directories(aus);
    if (f.art == "document") {
      const std::string dok = aus + "/" + f.eingabe;
      std::filesystem::copy_file(Daten(f.eingabe), dok);
      Beobachte(dok);
      return apptest::StarteProgramm(prog_, {"/CDSTART", dok});
    }
    if (f.art == "request") {
      const std::string ein = aus + "/anfrage.txt", antwort = aus + "/antwort.txt";
      std::filesystem::copy_file(Daten(f.eingabe), ein);
      Beobachte(ein);
      apptest::Lauf l = apptest::StarteProgramm(prog_, {"<QERMAND IN=\"" + ein + "\" OUT=\"" + antwort + "\">"});
      const std::string warnungen = ReadAll(antwort);
      EXPECT_NE(std::string::npos, warnungen.find("*\tWARNING\t")) << f.name << ": " << warnungen;
      EXPECT_EQ(std::string::npos, warnungen.find("funktionssicher")) << f.name;
      l.fehler += warnungen;
      return l;
    }
    if (f.art == "fifo-document" || f.art == "fifo-module" || f.art == "fifo-request") {
      const std::string rohr = aus + "/Rohr.JX1";
      EXPECT_EQ(0, ::mkfifo(rohr.c_str(), 0600));
      if (f.art == "fifo-document") return apptest::StarteProgramm(prog_, {"/CDSTART", rohr}, 15000);
      if (f.art == "fifo-module") return apptest::StarteProgramm(prog_, {"<BERECHNUNG DATEI=\"" + rohr + "\">"}, 15000);
      apptest::Lauf l = apptest::StarteProgramm(prog_, {"<QERMAND IN=\"" + rohr + "\" OUT=\"" + aus + "/antwort.txt\">"}, 15000);
      EXPECT_TRUE(std::filesystem::is_fifo(rohr)) << f.name;
      return l;
    }
    if (f.art == "foreign-temp") {
      // The private temporary folder exists already, and others may write into it.
      const std::string tmp = aus + "/tmp", privat = tmp + "/qk13384-" + std::to_string(::geteuid());
      std::filesystem::create_directories(privat);
      ::chmod(privat.c_str(), 0777);
      const std::string ein = aus + "/anfrage.txt";
      std::filesystem::copy_file(std::string(QK_SOURCE_DIR) + "/samples/Beispiel.anfrage", ein);
      WriteAll(prog_ + "/qk13384.INI", apptest::SettingsText());
      return apptest::StarteProgramm(prog_, {"<QERMAND IN=\"" + ein + "\" OUT=\"" + aus + "/antwort.txt\">"}, 30000,
                                     {"TMPDIR=" + tmp});
    }
    if (f.art.rfind("print-", 0) == 0) {
      apptest::KopiereBeispiel(prog_);
      Beobachte(prog_ + "/Beispiel.JX1");
      std::string ziel = aus + "/bericht.pdf", format = "PDF";
      if (f.art == "print-onto-document") ziel = prog_ + "/Beispiel.JX1";
      if (f.art == "print-into-program-folder") ziel = prog_ + "/bericht.pdf";
      if (f.art == "print-unknown-format") format = "XYZ";
      if (f.art == "print-onto-fifo") ::mkfifo(ziel.c_str(), 0600);
      if (!std::filesystem::exists(ziel)) WriteAll(ziel, "alter Bericht");
      if (std::filesystem::is_regular_file(ziel)) Beobachte(ziel);
      return apptest::StarteProgramm(prog_, {"<PRINT PROJEKT=\"Beispiel\" DATEI=\"" + ziel + "\" FORMAT=\"" + format + "\">"});
    }
    ADD_FAILURE() << f.name << ": unknown kind " << f.art;
    return {};
  }

  std::map<std::string, std::string> vorher_;
};

TEST_F(FehlerhafteEingabe, JederFallWirdSauberAbgewiesen) {
  const std::vector<Fall> faelle = LiesFaelle();
  ASSERT_FALSE(faelle.empty());
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    vorher_.clear();
    std::filesystem::remove_all(folder_.Path() + "/aus");
    const apptest::Lauf l = Fuehre(f);
    // A status above 0 and below the signal range: the program ended by itself, in time.
    EXPECT_GT(l.status, 0) << f.name << "\n" << l.aus << l.fehler;
    EXPECT_LT(l.status, 128) << f.name << ": ended by a signal\n" << l.fehler;
    if (f.erwartet != "-") {
      EXPECT_NE(std::string::npos, (l.aus + l.fehler).find(f.erwartet)) << f.name << "\n" << l.aus << l.fehler;
    }
    PruefeUnveraendert(f.name);
    PruefeKeineReste(f.name, folder_.Path() + "/aus");
  }
}

}  // namespace
