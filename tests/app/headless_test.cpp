// The command-line jobs without a display: the start-up sequence with stand-in services in this
// process, and the program itself run as a separate process on a private program folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <cstdlib>
#include <ctime>

#include <filesystem>

#include "app/application.h"
#include "app_test_support.h"
#include "document/calc_document.h"
#include "platform/process/process.h"

namespace {

using apptest::ReadAll;
using apptest::WriteAll;

class OhneBenutzer : public apptest::ProgramFolderTest {
 protected:
  void SpeichereDokument(const std::string& pfad, bool berechnet) {
    CZenthorDoc doc(CZenthorDoc::Art::Kopie);
    doc.OnNewDocument();
    doc.m_Projekt.m_Nummer.SetText("Test-1");
    doc.OnSaveDocument(pfad);
    if (berechnet) {
      // The calculated flag as the file keeps it, without needing a whole calculation here.
      CZenthorDoc geladen(CZenthorDoc::Art::Kopie);
      geladen.OnOpenDocument(pfad);
      geladen.m_bBerechnet = 1;
      geladen.OnSaveDocument(pfad);
    }
  }

  // Runs the program (copied into the private program folder, so that it takes that folder's
  // settings) and collects its output.
  using Lauf = apptest::Lauf;
  Lauf Starte(const std::vector<std::string>& args) { return apptest::StarteProgramm(prog_, args); }
};

TEST_F(OhneBenutzer, DruckauftragMitDiensten) {
  SpeichereDokument(prog_ + "/Haus.JX1", true);
  // Outputs never go into the program folder: the job writes beside it.
  const std::string ausgabe = folder_.Path() + "/aus/haus.pdf";
  std::filesystem::create_directories(folder_.Path() + "/aus");
  WriteAll(ausgabe, "alt");

  // The crash-recovery copy of the interactive program, which still runs beside this job.
  const std::string crash = plat::PrivateTempFolder() + "/ZntTempCalc." + std::to_string(::getppid()) + ".$$$";
  WriteAll(crash, "kopie");

  CZenthorApp app;
  std::string format;
  bool alteDateiBleibt = false;
  app.Dienste().exportiereBericht = [&](CZenthorDoc& doc, const std::string& f, const std::string& datei,
                                        std::string&) {
    format = f;
    alteDateiBleibt = datei != ausgabe && ReadAll(ausgabe) == "alt";
    std::string nummer;
    doc.m_Projekt.m_Nummer.GetText(nummer);
    WriteAll(datei, "%PDF " + nummer);
    return true;
  };
  ASSERT_TRUE(app.InitInstance({"\"<PRINT PROJEKT=\"haus\" DATEI=\"" + ausgabe + "\" FORMAT=\"PDF\">\""}));
  EXPECT_EQ(0, app.JobStatus());
  EXPECT_TRUE(app.m_bBeendenAngefordert);
  EXPECT_EQ("PDF", format);
  EXPECT_TRUE(alteDateiBleibt);  // the old output stays until the new one is complete
  EXPECT_EQ("%PDF Test-1", ReadAll(ausgabe));
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(0, app.ExitInstance());
  EXPECT_EQ("kopie", ReadAll(crash));  // a job leaves the other program's copy alone
}

TEST_F(OhneBenutzer, PartnerlaufMitDiensten) {
  CZenthorApp app;
  std::string gelesen;
  bool unbeaufsichtigt = false;
  app.Dienste().partnerLauf = [&](CZenthorDoc&, const CKommandoAuftrag& a, std::string&) {
    gelesen = a.m_strInDatei + "|" + a.m_strOutDatei;
    unbeaufsichtigt = CZenthorDoc::IstAutomatikLauf();
    return true;
  };
  ASSERT_TRUE(app.InitInstance({"<QERMAND IN=\"/x/in.txt\" OUT=\"/x/out.txt\">"}));
  EXPECT_EQ("/x/in.txt|/x/out.txt", gelesen);
  EXPECT_TRUE(unbeaufsichtigt);  // the calculation hands over and ends by itself
  EXPECT_EQ(0, app.JobStatus());
  EXPECT_TRUE(app.m_bBeendenAngefordert);
  app.ExitInstance();
  CZenthorDoc::SetAutomatikLauf(false);
}

TEST_F(OhneBenutzer, PartnerlaufImDebugBleibtBeaufsichtigt) {
  CZenthorApp app;
  bool unbeaufsichtigt = true;
  app.Dienste().partnerLauf = [&](CZenthorDoc&, const CKommandoAuftrag&, std::string&) {
    unbeaufsichtigt = CZenthorDoc::IstAutomatikLauf();
    return true;
  };
  ASSERT_TRUE(app.InitInstance({"<QERMAND IN=\"/x/in.txt\" OUT=\"/x/out.txt\" DEBUG=1>"}));
  EXPECT_FALSE(unbeaufsichtigt);
  EXPECT_FALSE(app.m_bBeendenAngefordert);  // a debugging partner keeps the program open
  app.ExitInstance();
  CZenthorDoc::SetAutomatikLauf(false);
}

TEST_F(OhneBenutzer, FehlendesProjektBeendetMitFehler) {
  const Lauf l = Starte({"<PRINT PROJEKT=\"Fehlt\" DATEI=\"" + prog_ + "/x.pdf\" FORMAT=PDF>"});
  EXPECT_EQ(1, l.status) << l.fehler;
  EXPECT_NE(std::string::npos, l.fehler.find("Das Projekt \"Fehlt\" wurde")) << l.fehler;
}

TEST_F(OhneBenutzer, ProjektnameAusserhalbDesDatenordners) {
  SpeichereDokument(folder_.Path() + "/Draussen.JX1", true);
  const Lauf l = Starte({"<PRINT PROJEKT=\"../Draussen\" DATEI=\"" + prog_ + "/x.pdf\">"});
  EXPECT_EQ(1, l.status);
  EXPECT_NE(std::string::npos, l.fehler.find("kein einfacher Dateiname")) << l.fehler;
}

TEST_F(OhneBenutzer, NichtBerechnetesProjektLaesstAusgabeStehen) {
  SpeichereDokument(prog_ + "/Roh.JX3", false);
  WriteAll(prog_ + "/roh.pdf", "alt");
  const Lauf l = Starte({"<PRINT PROJEKT=\"Roh\" DATEI=\"" + prog_ + "/roh.pdf\" FORMAT=PDF>"});
  EXPECT_EQ(1, l.status);
  EXPECT_NE(std::string::npos, l.fehler.find("Bitte führen Sie zuerst eine Neuberechnung durch.")) << l.fehler;
  // The job says that the project is not calculated, not that an e-mail cannot be sent.
  EXPECT_NE(std::string::npos, l.fehler.find("Roh.JX3\" ist nicht berechnet.")) << l.fehler;
  EXPECT_EQ(std::string::npos, l.fehler.find("E-Mail")) << l.fehler;
  EXPECT_EQ("alt", ReadAll(prog_ + "/roh.pdf"));

  // The same for printing a document named on the command line.
  const Lauf p = Starte({"/p", prog_ + "/Roh.JX3"});
  EXPECT_EQ(1, p.status);
  EXPECT_NE(std::string::npos, p.fehler.find("ist nicht berechnet.")) << p.fehler;
  EXPECT_EQ(std::string::npos, p.fehler.find("E-Mail")) << p.fehler;
}

TEST_F(OhneBenutzer, DokumentPfadGibtErgebnisseAus) {
  SpeichereDokument(prog_ + "/Offen.jx1", false);
  const Lauf l = Starte({"/CDSTART", prog_ + "/Offen.jx1"});
  EXPECT_EQ(0, l.status) << l.fehler;
  EXPECT_NE(std::string::npos, l.aus.find("Dokument: " + prog_ + "/Offen.jx1")) << l.aus;
  EXPECT_NE(std::string::npos, l.aus.find("nicht berechnet")) << l.aus;

  const Lauf kaputt = Starte({prog_ + "/Fehlt.jx1"});
  EXPECT_EQ(1, kaputt.status);
  EXPECT_NE(std::string::npos, kaputt.fehler.find("Fehlt.jx1")) << kaputt.fehler;
}

using apptest::KopiereBeispiel;

// "/pt" on a printer the print server does not know (or with no print server at all) ends the job
// with an error status and the print job's message, said once; it never waits for a user.
TEST_F(OhneBenutzer, DruckenAufUnbekanntenDruckerEndetMitFehler) {
  ASSERT_NO_FATAL_FAILURE(KopiereBeispiel(prog_));
  const Lauf l = Starte({"/pt", prog_ + "/Beispiel.JX1", "KeinSolcherDrucker", "drv", "port"});
  EXPECT_EQ(1, l.status) << l.fehler;
  const std::string ersteZeile = l.fehler.substr(0, l.fehler.find('\n'));
  ASSERT_FALSE(ersteZeile.empty());
  EXPECT_EQ(std::string::npos, l.fehler.find(ersteZeile, ersteZeile.size())) << l.fehler;
}

TEST_F(OhneBenutzer, DruckauftragExportiertBeispielAlsPdf) {
  ASSERT_NO_FATAL_FAILURE(KopiereBeispiel(prog_));
  const std::string pdf = folder_.Path() + "/aus/Beispiel.pdf";
  std::filesystem::create_directories(folder_.Path() + "/aus");
  WriteAll(pdf, "alt");
  const Lauf l = Starte({"\"<PRINT PROJEKT=\"beispiel\" DATEI=\"" + pdf + "\" FORMAT=\"PDF\">\""});
  ASSERT_EQ(0, l.status) << l.fehler;
  EXPECT_EQ("%PDF", ReadAll(pdf).substr(0, 4));
  EXPECT_NE(std::string::npos, l.aus.find("Gesamtergebnis: Die Abgasanlage ist funktionssicher.")) << l.aus;
  EXPECT_NE(std::string::npos, l.aus.find("Bericht: " + pdf)) << l.aus;
}

// The detailed report of the bundled sample ([LuL] Formular=1, Detail=1): the heat generator's
// outlet with the density and velocity of the calculation, the basic data with their units.
TEST_F(OhneBenutzer, DetailberichtDesBeispielsZeigtStutzenwerteUndEinheiten) {
  if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext missing";
  ASSERT_NO_FATAL_FAILURE(KopiereBeispiel(prog_));
  WriteAll(prog_ + "/qk13384.INI", ReadAll(prog_ + "/qk13384.INI") + "\n[LuL]\nFormular=1\nDetail=1\n");
  const std::string pdf = folder_.Path() + "/aus/Detail.pdf";
  std::filesystem::create_directories(folder_.Path() + "/aus");
  const Lauf l = Starte({"<PRINT PROJEKT=\"beispiel\" DATEI=\"" + pdf + "\" FORMAT=\"PDF\">"});
  ASSERT_EQ(0, l.status) << l.fehler;
  std::string fehler;
  ASSERT_EQ(0, plat::RunProgram({"/bin/sh", "-c", "pdftotext -layout \"$0\" \"$0.txt\"", pdf}, {}, 30000, &fehler))
      << fehler;
  const std::string text = ReadAll(pdf + ".txt");
  // The outlet block of each state: density and velocity above zero, with their units.
  std::size_t pos = text.find("Abgasstutzen (");
  ASSERT_NE(std::string::npos, pos) << text;
  int bloecke = 0;
  for (; pos != std::string::npos; pos = text.find("Abgasstutzen (", pos + 1)) {
    ++bloecke;
    for (const char* wert : {"mittlere Dichte", "mittlere Abgasgeschwindigkeit"}) {
      const std::size_t z = text.find(wert, pos);
      ASSERT_NE(std::string::npos, z) << wert;
      const std::string zeile = text.substr(z, text.find('\n', z) - z);
      const double x = std::atof(zeile.substr(std::string(wert).size()).c_str());
      EXPECT_GT(x, 0.0) << zeile;
      EXPECT_NE(std::string::npos, zeile.find(std::string(wert) == "mittlere Dichte" ? "kg/m³" : "m/s")) << zeile;
    }
  }
  EXPECT_EQ(2, bloecke);  // full load and part load of the sample
  for (const char* zeile : {"geodätische Höhe", "Außenlufttemperatur ", "- im Warmbereich", "Außenluftdruck"}) {
    const std::size_t z = text.find(zeile);
    ASSERT_NE(std::string::npos, z) << zeile;
    const std::string ganz = text.substr(z, text.find('\n', z) - z);
    const std::string einheit = ganz.substr(ganz.find_last_of(' ') + 1);
    EXPECT_TRUE(einheit == "m" || einheit == "°C" || einheit == "Pa") << ganz;
  }
}

TEST_F(OhneBenutzer, PartnerlaufMeldetFehlerhafteAnfrage) {
  const std::string ein = prog_ + "/anfrage.txt", aus = folder_.Path() + "/antwort.txt";
  // Stage 2 burns heating oil of a sulphur content no fuel of the table has.
  std::string anfrage = ReadAll(std::string(QK_SOURCE_DIR) + "/samples/Beispiel.anfrage");
  anfrage += "I\tBRST2_TYPNR\t4\r\nI\tBRST2_SG\t5\r\n";
  WriteAll(ein, anfrage);
  const Lauf l = Starte({"<QERMAND IN=\"" + ein + "\" OUT=\"" + aus + "\">"});
  EXPECT_EQ(1, l.status) << l.fehler;
  const std::string antwort = ReadAll(aus);
  EXPECT_NE(std::string::npos, antwort.find("*\tWARNING\tBrennstoffart nicht definiert (Schwefelgehalt)\r\n"))
      << antwort;
  EXPECT_EQ("i\tlieferbar\t0", antwort.substr(antwort.size() - 13));
  EXPECT_EQ(anfrage, ReadAll(ein));  // nothing appended to a failed request

  // A missing request ends the run without an output file.
  std::filesystem::remove(aus);
  const Lauf fehlt = Starte({"<QERMAND IN=\"" + prog_ + "/fehlt.txt\" OUT=\"" + aus + "\">"});
  EXPECT_EQ(1, fehlt.status);
  EXPECT_FALSE(std::filesystem::exists(aus));
}

TEST_F(OhneBenutzer, PartnerlaufHaengtErgebnisseAnUndStartetAngebot) {
  const std::string velk = prog_ + "/VELK";
  WriteAll(velk, "#!/bin/sh\necho \"$@\" > \"" + prog_ + "/velk-args.txt\"\n");
  ::chmod(velk.c_str(), 0755);
  const std::string ein = prog_ + "/anfrage.txt", aus = folder_.Path() + "/antwort.txt";
  const std::string anfrage = ReadAll(std::string(QK_SOURCE_DIR) + "/samples/Beispiel.anfrage");
  WriteAll(ein, anfrage);
  const std::string job = "<QERMAND IN=\"" + ein + "\" OUT=\"" + aus + "\">";
  const Lauf l = Starte({job});
  ASSERT_EQ(0, l.status) << l.fehler << ReadAll(aus);
  const std::string ergebnis = ReadAll(ein);
  ASSERT_EQ(anfrage, ergebnis.substr(0, anfrage.size()));
  const std::string zeilen = ergebnis.substr(anfrage.size());
  for (const char* name : {"R\tVERB_Temp\t140.000\r\n", "R\tdDhcalc\t", "R\tdDicke\t", "R\tsDha\t", "R\tsH\t9.000\r\n"})
    EXPECT_NE(std::string::npos, zeilen.find(name)) << zeilen;
  EXPECT_FALSE(std::filesystem::exists(aus));                // no warnings for a passing run
  EXPECT_EQ(job + "\n", ReadAll(prog_ + "/velk-args.txt"));  // the tender program got our job
}

TEST_F(OhneBenutzer, OhneAuftragVerwendungshinweis) {
  const Lauf l = Starte({});
  EXPECT_EQ(2, l.status);
  EXPECT_NE(std::string::npos, l.fehler.find("Verwendung")) << l.fehler;
}

}  // namespace

// The headless report of the bundled sample carries the installation schematic: the drawers are
// registered without windows too, and the value boxes of the schematic are text in the PDF.
TEST_F(OhneBenutzer, BerichtDesBeispielsEnthaeltDasAnlagenschema) {
  if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext missing";
  ASSERT_NO_FATAL_FAILURE(KopiereBeispiel(prog_));
  const std::string pdf = folder_.Path() + "/aus/Schema.pdf";
  std::filesystem::create_directories(folder_.Path() + "/aus");
  const Lauf l = Starte({"<PRINT PROJEKT=\"beispiel\" DATEI=\"" + pdf + "\" FORMAT=\"PDF\">"});
  ASSERT_EQ(0, l.status) << l.fehler;
  std::string fehler;
  ASSERT_EQ(0, plat::RunProgram({"/bin/sh", "-c", "pdftotext \"$0\" \"$0.txt\"", pdf}, {}, 30000, &fehler)) << fehler;
  const std::string text = ReadAll(pdf + ".txt");
  EXPECT_NE(std::string::npos, text.find("Anlagenschema")) << text;
  for (const char* box : {"Volllast/Einstellwert", "Abschnitt 1", "Ergebnis"})
    EXPECT_NE(std::string::npos, text.find(box)) << box << "\n" << text;
}

// The headless report of the multiple-occupancy sample carries the occupancy sketch.
TEST_F(OhneBenutzer, BerichtDesMehrfachBeispielsEnthaeltDieBelegungsskizze) {
  if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext missing";
  ASSERT_NO_FATAL_FAILURE(KopiereBeispiel(prog_));  // the report forms
  std::string fehler;
  ASSERT_EQ(0, plat::RunProgram({QK_MKSAMPLE, "--prog", prog_, "--request",
                                 std::string(QK_SOURCE_DIR) + "/samples/BeispielMehrfach.anfrage", "--out",
                                 prog_ + "/BeispielMehrfach.JX3", "--kind", "multiple"},
                                {}, 60000, &fehler))
      << fehler;
  const std::string pdf = folder_.Path() + "/aus/Mehrfach.pdf";
  std::filesystem::create_directories(folder_.Path() + "/aus");
  const Lauf l = Starte({"<PRINT PROJEKT=\"beispielmehrfach\" DATEI=\"" + pdf + "\" FORMAT=\"PDF\">"});
  ASSERT_EQ(0, l.status) << l.fehler;
  ASSERT_EQ(0, plat::RunProgram({"/bin/sh", "-c", "pdftotext \"$0\" \"$0.txt\"", pdf}, {}, 30000, &fehler)) << fehler;
  const std::string text = ReadAll(pdf + ".txt");
  for (const char* t : {"Belegungsskizze", "Funktionstechnische Bewertung", "Calorix"})
    EXPECT_NE(std::string::npos, text.find(t)) << t << "\n" << text;
}

// The windows are a library of their own in the program folder. A job runs without it even where
// a display exists; a start that wants windows and does not find the library ends at once and
// names the file, never with a crash or by waiting for a user.
TEST_F(OhneBenutzer, AuftraegeBrauchenDieFensterbibliothekNicht) {
  ASSERT_NO_FATAL_FAILURE(KopiereBeispiel(prog_));
  ASSERT_FALSE(std::filesystem::exists(prog_ + "/qk13384_windows.so"));
  const std::vector<std::string> anzeige{"DISPLAY=:97"};
  std::filesystem::create_directories(folder_.Path() + "/aus");
  const std::string pdf = folder_.Path() + "/aus/Beispiel.pdf";
  const Lauf druck = apptest::StarteProgramm(
      prog_, {"<PRINT PROJEKT=\"Beispiel\" DATEI=\"" + pdf + "\" FORMAT=\"PDF\">"}, 30000, anzeige);
  ASSERT_EQ(0, druck.status) << druck.fehler;
  EXPECT_EQ("%PDF", ReadAll(pdf).substr(0, 4));

  const Lauf fenster = apptest::StarteProgramm(prog_, {"/CDSTART", prog_ + "/Beispiel.JX1"}, 30000, anzeige);
  EXPECT_EQ(1, fenster.status) << fenster.aus;
  EXPECT_NE(std::string::npos, fenster.fehler.find(prog_ + "/qk13384_windows.so")) << fenster.fehler;
  EXPECT_NE(std::string::npos, fenster.fehler.find("Fenster")) << fenster.fehler;
}
