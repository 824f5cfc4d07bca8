// Reading the command line: the tag job and the shell part.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

using Fenster = CKommandoAuftrag::Fenster;

// Two halves of the command line reader are checked with tables: tag text goes through
// AuswertenKommandoZeile into a CKommandoAuftrag, and an argument list goes through
// ParseCommandLine into a CCmdLineInfo. A row of the tag table holds a complete expected job,
// which Auftrag builds from a default one and ErwarteGleich compares field by field, so a tag that
// sets a field it should leave alone fails too. Two smaller tests cover the joining of arguments
// into one text and the check for plain file names.
struct TagFall {
  const char* name;
  const char* text;
  CKommandoAuftrag erwartet;
};

// Starts from a default job, so a row names just the fields its text must change and expects the
// defaults everywhere else.
CKommandoAuftrag Auftrag(std::function<void(CKommandoAuftrag&)> setze) {
  CKommandoAuftrag a;
  setze(a);
  return a;
}

// Takes the expected job first. EXPECT instead of ASSERT lets one run report all differing fields;
// a field added to CKommandoAuftrag goes unchecked until it gets a line here.
void ErwarteGleich(const CKommandoAuftrag& e, const CKommandoAuftrag& a) {
  EXPECT_EQ(e.m_bAuto, a.m_bAuto);
  EXPECT_EQ(e.m_nFenster, a.m_nFenster);
  EXPECT_EQ(e.m_bPrint, a.m_bPrint);
  EXPECT_EQ(e.m_strProjekt, a.m_strProjekt);
  EXPECT_EQ(e.m_strDatei, a.m_strDatei);
  EXPECT_EQ(e.m_strFormat, a.m_strFormat);
  EXPECT_EQ(e.m_bDateiLaden, a.m_bDateiLaden);
  EXPECT_EQ(e.m_strInDatei, a.m_strInDatei);
  EXPECT_EQ(e.m_strOutDatei, a.m_strOutDatei);
  EXPECT_EQ(e.m_strDatenPfad, a.m_strDatenPfad);
  EXPECT_EQ(e.m_nAnlagenId, a.m_nAnlagenId);
  EXPECT_EQ(e.m_nBerechnungId, a.m_nBerechnungId);
  EXPECT_EQ(e.m_bPlimo, a.m_bPlimo);
  EXPECT_EQ(e.m_bZarvWeb, a.m_bZarvWeb);
  EXPECT_EQ(e.m_nPartner, a.m_nPartner);
  EXPECT_EQ(e.m_nDebug, a.m_nDebug);
  EXPECT_EQ(e.m_bZenthor, a.m_bZenthor);
  EXPECT_EQ(e.m_bTagFehler, a.m_bTagFehler);
}

TEST(KommandoZeile, JedesTagUndJedeSchreibweise) {
  const TagFall faelle[] = {
      {"leer", "", {}},
      {"AUTO allein", "AUTO", Auftrag([](auto& a) { a.m_bAuto = true; })},
      {"AUTO verwirft folgende Tags", "AUTO <PRINT PROJEKT=\"X\">", Auftrag([](auto& a) { a.m_bAuto = true; })},
      {"PRINT in Anführungszeichen", "\"<PRINT PROJEKT=\"Haus\" DATEI=\"/out/haus.pdf\" FORMAT=\"PDF\">\"",
       Auftrag([](auto& a) {
         // The text has no AUTO, yet m_bAuto is expected: PRINT switches it on itself. The quotes
         // around the values must not end the quoted text as a whole.
         a.m_bPrint = a.m_bAuto = true;
         a.m_nFenster = Fenster::Versteckt;
         a.m_strProjekt = "Haus";
         a.m_strDatei = "/out/haus.pdf";
         a.m_strFormat = "PDF";
       })},
      // The unquoted line keeps its first tag: only an opening quote is dropped.
      {"PRINT ohne Anführungszeichen", "<PRINT PROJEKT=Haus>", Auftrag([](auto& a) {
         a.m_bPrint = a.m_bAuto = true;
         a.m_nFenster = Fenster::Versteckt;
         // An unquoted value ends before the closing bracket, giving "Haus" and not "Haus>".
         a.m_strProjekt = "Haus";
       })},
      {"BERECHNUNG", "<BERECHNUNG DATEI=\"/a b/c.jx1\">", Auftrag([](auto& a) {
         a.m_bDateiLaden = a.m_bAuto = true;
         // Inside quotes a space belongs to the value, so the path is not cut at "/a".
         a.m_strDatei = "/a b/c.jx1";
       })},
      {"PLIMO ohne Trenner", "<PLIMO DATENPFAD=\"C:\\Daten\" ABGASANLAGENID=12 BERECHNUNGID=0x10>",
       Auftrag([](auto& a) {
         a.m_bPlimo = a.m_bAuto = true;
         // Backslashes become slashes and a missing final separator is added: C:\Daten gives
         // C:/Daten/.
         a.m_strDatenPfad = "C:/Daten/";
         a.m_nAnlagenId = 12;
         // The number may be hexadecimal: 0x10 is read as 16.
         a.m_nBerechnungId = 16;
       })},
      {"PLIMO mit Trenner und ohne Zahlen", "<PLIMO DATENPFAD=\"C:\\Daten\\\">", Auftrag([](auto& a) {
         a.m_bPlimo = a.m_bAuto = true;
         // A separator already there is not doubled, and the backslash before the closing quote
         // does not escape it.
         a.m_strDatenPfad = "C:/Daten/";
       })},
      {"ZARVWEB", "<ZARVWEB PROJEKTID=\"p-17\">", Auftrag([](auto& a) {
         a.m_bZarvWeb = a.m_bAuto = true;
         a.m_nFenster = Fenster::Normal;
         // PROJEKTID ends up in the same field as the PROJEKT value of PRINT.
         a.m_strProjekt = "p-17";
       })},
      {"QERMAND", "<QERMAND IN=\"/x/in.txt\" OUT=\"/x/out.txt\">", Auftrag([](auto& a) {
         a.m_nPartner = 1;
         a.m_bAuto = true;
         a.m_nFenster = Fenster::Versteckt;
         a.m_strInDatei = "/x/in.txt";
         a.m_strOutDatei = "/x/out.txt";
       })},
      {"QERMAND mit DEBUG", "<QERMAND IN=a OUT=b DEBUG=1>", Auftrag([](auto& a) {
         a.m_nPartner = 1;
         a.m_nDebug = 1;
         a.m_bAuto = true;
         // DEBUG=1 turns the hidden window of the row above into a normal one.
         a.m_nFenster = Fenster::Normal;
         a.m_strInDatei = "a";
         a.m_strOutDatei = "b";
       })},
      {"ZENTHOR ohne Wirkung, fremde Tags übergangen", "<ZENTHOR><FOO BAR=1>",
       Auftrag([](auto& a) { a.m_bZenthor = true; })},
      {"Lesen endet am ersten Ende-Tag", "<ZENTHOR></ZENTHOR><PRINT PROJEKT=X>",
       Auftrag([](auto& a) { a.m_bZenthor = true; })},
      {"mehrere Tags der Reihe nach", "<BERECHNUNG DATEI=a><PRINT DATEI=b>", Auftrag([](auto& a) {
         // Flags of successive tags add up, while a shared field keeps the last value: DATEI is
         // first "a", then "b".
         a.m_bDateiLaden = a.m_bPrint = a.m_bAuto = true;
         a.m_nFenster = Fenster::Versteckt;
         a.m_strDatei = "b";
       })},
      {"fehlerhaftes Tag gemeldet", "<PRINT PROJEKT=\"offen", Auftrag([](auto& a) { a.m_bTagFehler = true; })},
  };
  for (const TagFall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A fresh job for each row, since fields set by one text would otherwise carry over into the
    // next comparison.
    CKommandoAuftrag a;
    AuswertenKommandoZeile(f.text, a);
    ErwarteGleich(f.erwartet, a);
  }
}

// In cdstart, -1 stands for a line without the switch and 0 for one that has it.
struct ShellFall {
  const char* name;
  std::vector<std::string> args;
  CCmdLineInfo::ShellCommand kommando;
  std::string datei;
  int cdstart;
  std::string drucker;
};

TEST(KommandoZeile, ShellTeil) {
  using SC = CCmdLineInfo::ShellCommand;
  const ShellFall faelle[] = {
      {"nichts", {}, SC::FileNew, "", -1, ""},
      {"Dokumentpfad", {"/home/u/Haus.jx1"}, SC::FileOpen, "/home/u/Haus.jx1", -1, ""},
      {"CDSTART mit Dokument", {"/CDSTART", "Haus.jx1"}, SC::FileOpen, "Haus.jx1", 0, ""},
      {"CDSTART nur in dieser Schreibweise", {"/cdstart"}, SC::FileNew, "", -1, ""},
      {"Drucken", {"/p", "Haus.jx1"}, SC::FilePrint, "Haus.jx1", -1, ""},
      {"Drucken auf", {"-pt", "Haus.jx1", "Laser", "drv", "port"}, SC::FilePrintTo, "Haus.jx1", -1, "Laser"},
      {"Tag-Text ist kein Dokument", {"<QERMAND IN=a OUT=b>"}, SC::FileNew, "", -1, ""},
      {"Tag-Text in Anführungszeichen", {"\"<PRINT PROJEKT=x>\""}, SC::FileNew, "", -1, ""},
      {"AUTO nimmt alles", {"AUTO", "Haus.jx1"}, SC::FileNew, "", -1, ""},
  };
  for (const ShellFall& f : faelle) {
    SCOPED_TRACE(f.name);
    CCmdLineInfo info;
    ParseCommandLine(f.args, info);
    EXPECT_EQ(f.kommando, info.m_nShellCommand);
    EXPECT_EQ(f.datei, info.m_strFileName);
    EXPECT_EQ(f.cdstart, info.m_nCDStart);
    EXPECT_EQ(f.drucker, info.m_strPrinterName);
  }
}

TEST(KommandoZeile, TextAusArgumenten) {
  // The shell has split the tag at its first space; joining with one space restores it, and the
  // space inside the second argument stays as it was.
  EXPECT_EQ("<PRINT PROJEKT=\"a b\">", CommandLineText({"<PRINT", "PROJEKT=\"a b\">"}));
  CKommandoAuftrag a;
  AuswertenKommandoZeile(CommandLineText({"<PRINT", "PROJEKT=\"a b\">"}), a);
  EXPECT_EQ("a b", a.m_strProjekt);
}

TEST(KommandoZeile, EinfacherDateiname) {
  for (const char* gut : {"Haus", "Haus 2", "Müller-Öl_3.x"}) EXPECT_TRUE(IstEinfacherDateiname(gut)) << gut;
  // Refused are the empty name, the two dot names, both kinds of path separator, a drive colon and
  // a line break.
  for (const char* schlecht : {"", ".", "..", "../Haus", "a/b", "a\\b", "C:Haus", "a\nb"})
    EXPECT_FALSE(IstEinfacherDateiname(schlecht)) << schlecht;
}

}  // namespace
