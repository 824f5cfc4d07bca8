// The tender program's command line: keywords count only as whole arguments, the ordering
// program's keywords in any case with values in their case, tag text, and the shell part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tender/exchange/command_line.h"

namespace {

// Each test hands a list of arguments to LiesVelkKommandoZeile and checks the object it returns;
// no program is started and no file is opened, so the paths need not exist. The table checks the
// mode flags together with the file name, since an argument not taken as a keyword ends up there.
// The single tests below it look at the values that keywords carry.
struct Fall {
  const char* name;
  std::vector<std::string> args;
  // The table lists its six flags in this order, so a new flag has to be inserted at the same
  // place in each row.
  bool autoModus, las, qkAuto, cad, portal, ulmo;
  const char* datei;
};

class KommandoZeile : public ::testing::TestWithParam<Fall> {};

TEST_P(KommandoZeile, Modi) {
  const Fall& f = GetParam();
  const CVelkKommandoZeile k = LiesVelkKommandoZeile(f.args);
  EXPECT_EQ(f.autoModus, k.m_bAuto);
  EXPECT_EQ(f.las, k.m_bLas);
  EXPECT_EQ(f.qkAuto, k.m_bQkAuto);
  EXPECT_EQ(f.cad, k.m_bCad);
  EXPECT_EQ(f.portal, k.m_bPortal);
  EXPECT_EQ(f.ulmo, k.m_bUlmo);
  EXPECT_EQ(f.datei, k.m_strDatei);
}

// Keywords exclude each other in part: QKAUTO cancels AUTO, and an ULMO run ignores both AUTO and
// LAS. The plain modes count in capitals only, so "auto" is taken as a file name, while the ULMO
// keywords work in lower case too. The ZARVWEB tag switches on automatic mode along with the
// portal flag.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KommandoZeile,
    ::testing::Values(
        Fall{"leer", {}, false, false, false, false, false, false, ""},
        Fall{"auto", {"AUTO"}, true, false, false, false, false, false, ""},
        Fall{"las_und_auto", {"LAS", "AUTO"}, true, true, false, false, false, false, ""},
        Fall{"kleingeschrieben_kein_schluessel", {"auto"}, false, false, false, false, false, false, "auto"},
        Fall{"cad", {"CAD"}, false, false, false, true, false, false, ""},
        Fall{"qkauto_hebt_auto_auf", {"QKAUTO", "AUTO"}, false, false, true, false, false, false, ""},
        Fall{"pfad_mit_cad_las_auto",
             {"/home/CAD/LAS/AUTO.velk"},
             false,
             false,
             false,
             false,
             false,
             false,
             "/home/CAD/LAS/AUTO.velk"},
        Fall{"pfad_mit_schluessel_im_namen",
             {"/daten/AUTOBAHN-CADILLAC.velk"},
             false,
             false,
             false,
             false,
             false,
             false,
             "/daten/AUTOBAHN-CADILLAC.velk"},
        Fall{"zarvweb", {"<ZARVWEB PROJEKTID=\"P-17\">"}, true, false, false, false, true, false, ""},
        Fall{"ulmo_ignoriert_auto_und_las",
             {"AUTO", "LAS", "ULMO_File=/a/b.xml", "ULMO_VERSION=1"},
             false,
             false,
             false,
             false,
             false,
             true,
             ""},
        Fall{"ulmo_kleingeschrieben",
             {"ulmo_file=/a/Korb.xml", "ulmo_version=2"},
             false,
             false,
             false,
             false,
             false,
             true,
             ""}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(KommandoZeileWerte, UlmoWerteBehaltenIhreSchreibweise) {
  const CVelkKommandoZeile k = LiesVelkKommandoZeile(
      {"Ulmo_File=/Tmp/Mein Korb.XML", "ULMO_version=3.1", "ulmo_mode=0", "En_File=/Daten/Haus", "Nord.QK"});
  EXPECT_TRUE(k.m_bUlmo);
  EXPECT_TRUE(k.m_bUlmoVersion);
  EXPECT_EQ("/Tmp/Mein Korb.XML", k.m_strUlmoDatei);
  // The version stays text, so "3.1" needs no number conversion.
  EXPECT_EQ("3.1", k.m_strUlmoVersion);
  EXPECT_EQ(0, k.m_nUlmoModus);
  // A value that reached the program in two arguments runs on to the next keyword.
  EXPECT_EQ("/Daten/Haus Nord.QK", k.m_strEnDatei);
}

TEST(KommandoZeileWerte, UlmoOhneVersionUndModus) {
  const CVelkKommandoZeile k = LiesVelkKommandoZeile({"ULMO_File=/a.xml", "EN_FILE=/b.qk"});
  EXPECT_FALSE(k.m_bUlmoVersion);
  // -1 stands for a mode that was not given, because 0 is a valid value.
  EXPECT_EQ(-1, k.m_nUlmoModus);
  EXPECT_EQ("/b.qk", k.m_strEnDatei);
}

TEST(KommandoZeileWerte, ZarvwebProjektId) {
  const CVelkKommandoZeile k = LiesVelkKommandoZeile({"<ZARVWEB PROJEKTID=\"P 17/2\">"});
  // The value runs from quote to quote, so blanks and slashes inside it are kept.
  EXPECT_EQ("P 17/2", k.m_strPortalProjektId);
  EXPECT_TRUE(k.OhneStartbild());
}

// The calculation program's partner run starts the tender program with its own command line.
TEST(KommandoZeileWerte, PartnerlaufUebergabe) {
  struct Fall {
    std::vector<std::string> args;
    bool uebergabe;
  };
  // Only the opening tag marks a partner run, alone or next to other keywords; the closing tag and
  // the bare word do not.
  const Fall faelle[] = {
      {{"<QERMAND IN=\"/tmp/a b.txt\" OUT=o.txt DEBUG=0>"}, true},
      {{"<QERMAND IN=a.txt OUT=o.txt>", "AUTO"}, true},
      {{"QERMAND"}, false},  // a plain word is a file name
      {{"</QERMAND>"}, false},
      {{"AUTO"}, false},
  };
  for (const Fall& f : faelle) {
    const CVelkKommandoZeile k = LiesVelkKommandoZeile(f.args);
    EXPECT_EQ(f.uebergabe, k.m_bPartnerUebergabe) << f.args.front();
    if (f.uebergabe) {
      EXPECT_TRUE(k.m_strDatei.empty()) << "the tag names no tender file";
    }
  }
}

TEST(KommandoZeileWerte, LadewerteMitJahr) {
  // JAHR belongs to the load value before it: 2026 goes with project 4711, while the internal
  // number has no year after it and its year stays empty. Quotes around a value are removed, and
  // values without quotes are accepted.
  const CVelkKommandoZeile k =
      LiesVelkKommandoZeile({"LOADPRJ=\"4711\"", "JAHR=\"2026\"", "LOADINTERNENR=12", "LOADKNR=\"K-9\""});
  EXPECT_TRUE(k.m_bLoadPrj);
  EXPECT_EQ("4711", k.m_strLoadPrj);
  EXPECT_EQ("2026", k.m_strLoadPrjJahr);
  EXPECT_TRUE(k.m_bLoadInterneNr);
  EXPECT_EQ("12", k.m_strLoadInterneNr);
  EXPECT_EQ("", k.m_strLoadInterneNrJahr);
  EXPECT_EQ("K-9", k.m_strLoadKnr);
  // JAHR alone belongs to no load value and is a plain argument.
  EXPECT_EQ("JAHR=1", LiesVelkKommandoZeile({"JAHR=1"}).m_strDatei);
}

TEST(KommandoZeileWerte, AngebotsdateiMitLeerzeichen) {
  const CVelkKommandoZeile k = LiesVelkKommandoZeile({"/home/u/Mein", "Angebot.velk"});
  EXPECT_EQ(CVelkKommandoZeile::Shell::Oeffnen, k.m_nShell);
  // A name with a blank arrives as two arguments. The file field holds just the first, and the
  // full line joins both with a blank, so the caller can try the longer name as well.
  EXPECT_EQ("/home/u/Mein", k.m_strDatei);
  EXPECT_EQ("/home/u/Mein Angebot.velk", k.m_strGanzeZeile);
  // The argument /p selects printing, and the quotes around the file name are taken off.
  const CVelkKommandoZeile d = LiesVelkKommandoZeile({"/p", "\"/home/u/A.velk\""});
  EXPECT_EQ(CVelkKommandoZeile::Shell::Drucken, d.m_nShell);
  EXPECT_EQ("/home/u/A.velk", d.m_strDatei);
}

}  // namespace
