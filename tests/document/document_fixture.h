// Shared set-up of the document tests: an empty profile, a private temporary folder, and
// installations of every kind built through the document's own structure building.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "calc/document_query.h"
#include "calc/heat_exchanger.h"
#include "document/calc_document.h"
#include "platform/profile/profile.h"
#include "tests/calc/fuel_fixture.h"

namespace document_fixture {

namespace fs = std::filesystem;

class DokumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Parameterised tests carry "/" in their names, which must not make a sub-folder.
    std::string name = "document_fixture-" + std::to_string(getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / name;
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::replace);
    plat::SetProfileFile((dir_ / "qk.ini").string());
    plat::FlushProfileCache();
    plat::SetPrivateTempFolder(dir_.string());
    plat::SetProgramFolder(dir_.string());
    alterHook_ = CZenthorDoc::SetNeuberechnungNachLaden({});
    // A heat generator's fuel is stored by its number: the list must know the fuels.
    fixture::LadeBrennstoffe();
  }
  void TearDown() override {
    CZenthorDoc::SetNeuberechnungNachLaden(alterHook_);
    CZenthorDoc::SetKommandozeilenDruck(false);
    BrennstoffListe.Clear();
    plat::SetPrivateTempFolder({});
    plat::SetProgramFolder({});
    fs::remove_all(dir_);
  }
  std::string Pfad(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
  CZenthorDoc::NachLadenHook alterHook_;
};

// The kinds of installation the round trips cover.
enum class Anlage { Einfach, ZweiWaermeerzeuger, Nebenluft, AbgasAbluft, Konzentrisch, Mehrfach };

inline const char* Name(Anlage a) {
  switch (a) {
    case Anlage::Einfach: return "single";
    case Anlage::ZweiWaermeerzeuger: return "two heat generators";
    case Anlage::Nebenluft: return "secondary air";
    case Anlage::AbgasAbluft: return "exhaust air";
    case Anlage::Konzentrisch: return "concentric";
    case Anlage::Mehrfach: return "multiple";
  }
  return "";
}

// Builds the structure of `art` and gives every module values of its own, so that a record read
// into the wrong module would show.
inline void Baue(CZenthorDoc& d, Anlage art) {
  CAufBauE& s = d.m_AufBau;
  switch (art) {
    case Anlage::Einfach: break;
    case Anlage::ZweiWaermeerzeuger:
      s.m_AnzWrz.m_nWert = 1;
      s.m_AbsSchorn.m_nWert = 1;
      break;
    case Anlage::Nebenluft:
      s.m_Nebenluft.m_nWert = 1;
      s.m_NebenluftOrt.m_nWert = 0;
      break;
    case Anlage::AbgasAbluft: s.m_AbgasAbluft.m_nWert = 1; break;
    case Anlage::Konzentrisch: s.SetAnordnung(0x20001130u); break;
    case Anlage::Mehrfach:
      d.m_nBelegungsArt = 1;
      s.m_Belegungen.m_nWert = 2;
      s.m_AnzWaerme.at(0).m_nWert = 2;
      s.m_AnzWaerme.at(1).m_nWert = 1;
      s.m_Anschluss.at(0).m_nWert = 1;
      break;
  }
  d.BuildStructure();
  double x = 1.0;
  for (int i = 0; i < d.m_arrWaerme.GetSize(); ++i, x += 1.0) {
    CWaerme* w = d.m_arrWaerme.Get(i);
    w->m_Hersteller.m_strWert = "Hersteller " + std::to_string(i);
    w->m_QnVL.m_dWert = 10.0 * x;
    w->m_MVL.m_dWert = 0.001 * x;
  }
  for (int i = 0; i < d.m_arrVerb.GetSize(); ++i, x += 1.0) {
    d.m_arrVerb.Get(i)->m_L.m_dWert = 0.5 * x;
    d.m_arrVerb.Get(i)->m_H.m_dWert = 0.25 * x;
  }
  for (int i = 0; i < d.m_arrSchorn.GetSize(); ++i, x += 1.0) {
    d.m_arrSchorn.Get(i)->m_L.m_dWert = 2.0 * x;
    d.m_arrSchorn.Get(i)->m_H.m_dWert = 1.5 * x;
  }
  for (int i = 0; i < d.m_arrAufRaumMF.GetSize(); ++i, x += 1.0) d.m_arrAufRaumMF.Get(i)->m_Exponent.m_dWert = x;
  d.m_AufRaum.m_Foerderdruck.m_dWert = 4.0;
  d.m_SKopf.m_wDaemmArt.m_nWert = 2;
  d.m_NebenLuft.m_A0.m_dWert = 7.5;
  d.m_HosenSt.m_AEin.m_dWert = 0.02;
  d.m_AbgasAbluft.m_Dh.m_dWert = 0.11;
  d.m_Sauger.m_bAktiv = 0;
  d.m_pWTauscher->m_Hersteller.m_strWert = "Tauscher";
  d.m_OberflTemp.m_dTe = 180.0;
  d.m_LuftVerbund.m_strBeschreibung = "Verbund";
  d.m_LuftVerbund.m_nEingabeStatus = 1;
  d.m_Projekt.m_Nummer.m_strWert = std::string("P-") + Name(art);
  d.m_Bemerkung.m_strWert = "Zeile 1\r\nZeile 2";
}

// Offset of the first differing byte (npos when equal), so that a failure names a place
// instead of printing two files.
inline std::size_t ErsterUnterschied(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return i;
  return a.size() == b.size() ? std::string::npos : n;
}

// Field-by-field comparison of the calculation content of two documents.
inline void ErwarteGleich(CZenthorDoc& a, CZenthorDoc& b) {
  EXPECT_EQ(a.m_nBelegungsArt, b.m_nBelegungsArt);
  EXPECT_TRUE(a.m_AufBau == b.m_AufBau);
  EXPECT_TRUE(a.m_AufRaum == b.m_AufRaum);
  ASSERT_EQ(a.m_arrWaerme.GetSize(), b.m_arrWaerme.GetSize());
  for (int i = 0; i < a.m_arrWaerme.GetSize(); ++i)
    EXPECT_TRUE(*a.m_arrWaerme[i] == *b.m_arrWaerme[i]) << "heat generator " << i;
  ASSERT_EQ(a.m_arrVerb.GetSize(), b.m_arrVerb.GetSize());
  for (int i = 0; i < a.m_arrVerb.GetSize(); ++i)
    EXPECT_TRUE(*a.m_arrVerb[i] == *b.m_arrVerb[i]) << "connecting piece " << i;
  ASSERT_EQ(a.m_arrSchorn.GetSize(), b.m_arrSchorn.GetSize());
  for (int i = 0; i < a.m_arrSchorn.GetSize(); ++i)
    EXPECT_TRUE(*a.m_arrSchorn[i] == *b.m_arrSchorn[i]) << "section " << i;
  ASSERT_EQ(a.m_arrAufRaumMF.GetSize(), b.m_arrAufRaumMF.GetSize());
  for (int i = 0; i < a.m_arrAufRaumMF.GetSize(); ++i)
    EXPECT_TRUE(*a.m_arrAufRaumMF[i] == *b.m_arrAufRaumMF[i]) << "room " << i;
  EXPECT_EQ(a.m_nRaumModusMF, b.m_nRaumModusMF);
  EXPECT_TRUE(a.m_NebenLuft == b.m_NebenLuft);
  EXPECT_TRUE(a.m_SKopf == b.m_SKopf);
  EXPECT_EQ(a.m_HosenSt.m_AEin.m_dWert, b.m_HosenSt.m_AEin.m_dWert);
  EXPECT_EQ(a.m_LuftVerbund.m_strBeschreibung, b.m_LuftVerbund.m_strBeschreibung);
  EXPECT_TRUE(a.m_Sauger == b.m_Sauger);
  EXPECT_TRUE(*a.m_pWTauscher == *b.m_pWTauscher);
  EXPECT_TRUE(a.m_AbgasAbluft == b.m_AbgasAbluft);
  EXPECT_TRUE(a.m_OberflTemp == b.m_OberflTemp);
  EXPECT_EQ(a.m_bBerechnet, b.m_bBerechnet);
  EXPECT_EQ(a.m_nKondensation, b.m_nKondensation);
  EXPECT_EQ(a.m_nWmin, b.m_nWmin);
  EXPECT_EQ(a.m_nGaskonstante, b.m_nGaskonstante);
  EXPECT_EQ(a.m_nSchichten, b.m_nSchichten);
  EXPECT_EQ(b.m_bEN13384, 1);
  // Whatever no operator compares shows in the stored bytes.
  EXPECT_EQ(ErsterUnterschied(a.SpeichereBytes(), b.SpeichereBytes()), std::string::npos);
}

}  // namespace document_fixture
