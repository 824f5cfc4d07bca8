/*
 * Checks how a new document is filled from outside, either from the text exchange file Zenthor.txt
 * or from a binary module file. The exchange-file tests write the text into the test's folder, run
 * the import and compare the document's fields and the path handed back. The module-file tests get
 * their bytes from ModulDatei, which serializes the parts one after another, and pass them to
 * LoadFromFile or LoadFromBytes. The table lookup also depends on the global fuel list, which has
 * to be loaded before the module bytes are made.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/document_query.h"
#include "exchange/module_file_import.h"
#include "exchange/project_database.h"
#include "platform/archive/archive.h"
#include "tests/document/run_test_support.h"
#include "tests/exchange/exchange_test_support.h"

namespace {

class Projektimport : public exchange_support::Umgebung {};

// The text before the first blank becomes the postcode and the rest the town, so later blanks stay
// in "Freiburg im Breisgau". Without a blank the whole value is the town and the postcode keeps
// what it held.
TEST(PlzOrt, SplitAtTheFirstBlank) {
  struct Fall {
    const char* wert;
    const char* plz;
    const char* ort;
  };
  const Fall faelle[] = {{"79100 Freiburg im Breisgau", "79100", "Freiburg im Breisgau"},
                         {"Freiburg", "alt", "Freiburg"},
                         {"", "alt", ""}};
  for (const Fall& f : faelle) {
    // The presets tell an untouched output from a written one: "alt" must survive when there is no
    // postcode, while "x" must be replaced even by an empty town.
    std::string plz = "alt", ort = "x";
    TeilePlzOrt(f.wert, plz, ort);
    EXPECT_EQ(plz, f.plz) << f.wert;
    EXPECT_EQ(ort, f.ort) << f.wert;
  }
}

TEST_F(Projektimport, ExchangeFileFillsTheDocumentAndIsDeleted) {
  exchange_support::SchreibeDatei(Pfad("qk13384.INI"), "[Global]\nDatPfad=" + Pfad("daten") + "\n");
  // The INI file was written directly to disk, so cached profile data is dropped before the import
  // asks for DatPfad.
  plat::FlushProfileCache();
  exchange_support::SchreibeDatei(Pfad("Zenthor.txt"),
                                  "[Liegenschaft]\nKd-Nr=../../K 17\nStraße=Talweg 3\nOrt=79100 Freiburg\n"
                                  "[Eigentümer]\nAnrede=Frau\nName=Sommer\nStraße=Bergweg 1\nOrt=Titisee\nZusatz=OG\n"
                                  "[Abgasanlage]\nBetriebsart=Überdruck\nHinterlüftung=Gegenstrom\n"
                                  "[Feuerstätte-1]\nHersteller=Nordtherm\nTyp=NT 18\nQN=18,5\nBrennstoff=Heizöl\n");
  AustauschModus().datenPfad = Pfad("");
  auto doc = exchange_support::NeuesDokument();
  std::string pfad, fehler;
  ASSERT_EQ(ImportProjectDLL(*doc, pfad, &fehler), ProjektImport::Austauschdatei);
  const CProjekt& p = doc->m_Projekt;
  // Anrede and Name are joined with one blank, and Zusatz goes to the second name line.
  EXPECT_EQ(p.m_EName1.m_strWert, "Frau Sommer");
  EXPECT_EQ(p.m_EName2.m_strWert, "OG");
  // The owner's Ort has no blank, so all of it is the town; the site's "79100 Freiburg" is split
  // in two.
  EXPECT_EQ(p.m_EOrt.m_strWert, "Titisee");
  EXPECT_EQ(p.m_SPlz.m_strWert, "79100");
  EXPECT_EQ(p.m_SOrt.m_strWert, "Freiburg");
  EXPECT_EQ(doc->m_AufBau.m_Betriebsart.m_nWert, 1);
  EXPECT_EQ(doc->m_AufBau.m_Zuluft.m_nWert, 1);
  EXPECT_EQ(doc->m_AufBau.GetAnordnung(), 0x20010130u);
  // The heat generator's own section, numbers in the file convention.
  ASSERT_GT(doc->m_arrWaerme.GetSize(), 0);
  const CWaerme& w = *doc->m_arrWaerme[0];
  EXPECT_EQ(w.m_Hersteller.m_strWert, "Nordtherm");
  EXPECT_EQ(w.m_Typ.m_strWert, "NT 18");
  // The file writes a decimal comma: 18,5 has to arrive as 18.5, not be cut to 18.
  EXPECT_DOUBLE_EQ(w.m_QnVL.m_dWert, 18.5);
  EXPECT_FALSE(std::filesystem::exists(Pfad("Zenthor.txt")));
  EXPECT_TRUE(doc->IsModified());
  // The project number is outside input: it names the document only as a plain file name.
  EXPECT_EQ(std::filesystem::path(pfad).parent_path(), std::filesystem::path(Pfad("daten")));
  EXPECT_EQ(std::filesystem::path(pfad).extension(), ".JX1");
}

TEST_F(Projektimport, MissingExchangeFileKeepsDefaultsAndExactComparisons) {
  exchange_support::SchreibeDatei(Pfad("Zenthor.txt"),
                                  "[Abgasanlage]\nBetriebsart=überdruck\nHinterlüftung=Gleichstrom\n");
  auto doc = exchange_support::NeuesDokument();
  std::string pfad;
  ImportiereAustauschdatei(*doc, Pfad(""), pfad);
  EXPECT_EQ(doc->m_AufBau.m_Betriebsart.m_nWert, 0);  // the comparison is exact
  // This differs from the 0x10000000 of the missing file below, so the section still has an effect
  // although its Betriebsart was not recognised.
  EXPECT_EQ(doc->m_AufBau.GetAnordnung(), 0x10000120u);
  auto leer = exchange_support::NeuesDokument();
  ImportiereAustauschdatei(*leer, Pfad("gibt_es_nicht"), pfad);
  // Without a file the owner's name is a single blank, not an empty string.
  EXPECT_EQ(leer->m_Projekt.m_EName1.m_strWert, " ");
  EXPECT_EQ(leer->m_AufBau.GetAnordnung(), 0x10000000u);
}

// A module file as another program writes it: version, two texts, remark, structure, room, heat
// generator, connecting piece, chimney section, project, chimney top.
std::string ModulDatei(int version, const char* hersteller = "Nordwerk", const char* typ = "NW 24", int brennstoff = 0,
                       double leistung = 24.0) {
  // Parts not set below keep the values of their default constructors.
  CAufBauE aufbau;
  CAufRaum raum;
  CWaerme waerme;
  waerme.m_Hersteller.m_strWert = hersteller;
  waerme.m_Typ.m_strWert = typ;
  waerme.m_Brennstoff.m_nWert = static_cast<std::int16_t>(brennstoff);
  waerme.m_QnVL.m_dWert = leistung;
  CVerb verb;
  verb.m_L.m_dWert = 1.25;
  CSchorn schorn;
  CProjekt projekt;
  projekt.m_Nummer.m_strWert = "M-1";
  CSKopf kopf;
  CWString bemerkung;
  plat::Archive ar("modul");
  // The explicit type fixes the version's width in the archive. Nothing written here separates or
  // labels the parts, so their order is the format, and a changed order would make the reader take
  // one part's bytes for another's.
  ar << std::int32_t{version} << std::string("a") << std::string("b");
  bemerkung.Serialize(ar);
  aufbau.Serialize(ar);
  raum.Serialize(ar);
  waerme.Serialize(ar);
  verb.Serialize(ar);
  schorn.Serialize(ar);
  projekt.Serialize(ar);
  kopf.Serialize(ar);
  return ar.Bytes();
}

TEST_F(Projektimport, ModuleFileFillsTheFirstModules) {
  auto doc = exchange_support::NeuesDokument();
  const std::string bytes = ModulDatei(CZenthorDoc::DATEI_VERSION);
  exchange_support::SchreibeDatei(Pfad("modul.dat"), bytes);
  std::string fehler;
  ASSERT_TRUE(LoadFromFile(*doc, Pfad("modul.dat"), &fehler)) << fehler;
  EXPECT_EQ(doc->m_Projekt.m_Nummer.m_strWert, "M-1");
  ASSERT_GT(doc->m_arrWaerme.GetSize(), 0);
  EXPECT_EQ(doc->m_arrWaerme.Get(0)->m_Hersteller.m_strWert, "Nordwerk");
}

// The heat generator of a module file is looked up in the program's heat-generator table by its
// identifying data, and takes the table's firing data.
TEST_F(Projektimport, ModuleFileApplianceIsLookedUpInTheTable) {
  // The fuels come first because FindBrennstoff below supplies the fuel number that goes into the
  // module file.
  ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
  exchange_support::BeispielWaermeTabelle tabelle;
  ASSERT_TRUE(tabelle.IstOffen());
  run_support::MeldungsScope meldungen;
  auto doc = exchange_support::NeuesDokument();
  std::string fehler;
  // Maker, type, fuel and the output of 20.0 together identify the appliance. The file sets no
  // firing data, so the values checked below must come from the table.
  ASSERT_TRUE(LoadFromBytes(*doc,
                            ModulDatei(CZenthorDoc::DATEI_VERSION, "Thermowerk Lindner", "Lindner Condens WB 20",
                                       CTabBrst::FindBrennstoff(0), 20.0),
                            "modul.dat", &fehler))
      << fehler;
  EXPECT_TRUE(meldungen.texte.empty());
  const CWaerme& w = *doc->m_arrWaerme.Get(0);
  EXPECT_EQ(w.m_AusDatenbank, 1);
  EXPECT_DOUBLE_EQ(w.m_MVL.m_dWert, 0.00944);  // sample table WAERMEDB, appliance WE-0002
  EXPECT_DOUBLE_EQ(w.m_TwVL.m_dWert, 65.0);
  // An appliance the table does not hold is reported; its identity stays as read.
  auto doc2 = exchange_support::NeuesDokument();
  // The default appliance, Nordwerk NW 24, is not in the table. Loading still succeeds, and the
  // miss shows only as a message.
  ASSERT_TRUE(LoadFromBytes(*doc2, ModulDatei(CZenthorDoc::DATEI_VERSION), "modul.dat", &fehler)) << fehler;
  // The same scope collects the messages of both loads; the first left none, so this one belongs
  // to the second.
  ASSERT_EQ(meldungen.texte.size(), 1u);
  EXPECT_NE(meldungen.texte[0].find("Nordwerk"), std::string::npos) << meldungen.texte[0];
  EXPECT_EQ(doc2->m_arrWaerme.Get(0)->m_AusDatenbank, 0);
  // The fuel list is global and would otherwise stay filled for later tests.
  BrennstoffListe.Clear();
}

TEST_F(Projektimport, MissingDamagedOrNewerModuleFileFailsCleanly) {
  auto doc = exchange_support::NeuesDokument();
  // A marker value that each failed load below has to leave alone.
  doc->m_Projekt.m_Nummer.m_strWert = "unverändert";
  std::string fehler;
  EXPECT_FALSE(LoadFromFile(*doc, Pfad("fehlt.dat"), &fehler));
  EXPECT_NE(fehler.find("fehlt.dat"), std::string::npos) << fehler;

  const std::string bytes = ModulDatei(CZenthorDoc::DATEI_VERSION);
  // The cuts are an empty file, one ending inside the four-byte version, one ending among the
  // parts and one lacking just the last byte.
  for (std::size_t laenge : {std::size_t{0}, std::size_t{3}, bytes.size() / 3, bytes.size() - 1}) {
    // Emptied each time, so that a message found afterwards comes from this cut.
    fehler.clear();
    EXPECT_FALSE(LoadFromBytes(*doc, bytes.substr(0, laenge), "kaputt.dat", &fehler)) << laenge;
    EXPECT_FALSE(fehler.empty());
  }
  // The versions just above the current one and zero are refused although the rest of the bytes is
  // complete.
  EXPECT_FALSE(LoadFromBytes(*doc, ModulDatei(CZenthorDoc::DATEI_VERSION + 1), "neu.dat", &fehler));
  EXPECT_FALSE(LoadFromBytes(*doc, ModulDatei(0), "null.dat", &fehler));
  // Even the file short of one byte changed nothing, so a load may alter the document only after
  // everything has been read.
  EXPECT_EQ(doc->m_Projekt.m_Nummer.m_strWert, "unverändert");
}

}  // namespace
