// The customer, start and project topics, the CAD transfer reader and the project tag reader.
#include "tender/exchange/dde_topics.h"

#include <cmath>
#include <memory>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "tagtext/tag_parser.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/article_records.h"
#include "tender/articledb/article_tables.h"
#include "tender/articledb/catalogue_table.h"
#include "tender/exchange/tender_program.h"
#include "tender/model/tender_document.h"

namespace velk {

void LeseProjektTag(CVELKApp& app, CTagParser parser) {
  auto opt = [&parser](const char* name) {
    std::string v;
    parser.GetOption(name, v);
    return v;
  };
  // The salutation comes as "l_sEmAnrede" when a producer sends one.
  app.ProjektDaten(opt("NUMMER"), opt("BEARBEITER"), opt("DATUM"), opt("ENAME1"), opt("ENAME2"), opt("ESTR"),
                   opt("EPLZ"), opt("EORT"), opt("ETEL"), opt("EFAX"), opt("EHANDY"), opt("EEMAIL"), opt("EURL"),
                   opt("l_sEmAnrede"), opt("EANSPR"), opt("SNAME1"), opt("SNAME2"), opt("SSTR"), opt("SPLZ"),
                   opt("SORT"), opt("KDNR"), opt("MATCHCODE"), opt("VERTNR"));
}

}  // namespace velk

namespace {

constexpr double kMengeMax = 999.0;  // the quantity limits of a line

// Reads the articles of one section; stops at the first tag that is not an ARTIKEL start tag and
// leaves `pos` before it, so that a following ABSCHNITT starts the next section.
void LiesArtikel(CVELKApp& app, int nummer, int sysNr, const std::string& text, int& pos) {
  CVelkAbschnitt* abschnitt = app.GetAbschnZeiger(nummer);
  CDaBa& db = app.Datenbank();
  const std::string praefix = CKatalog::Standard().SonderteilPraefix();
  CTagParser tag;
  for (;;) {
    int weiter = pos;
    if (!tag.ReadTag(text, weiter)) {
      pos = weiter;
      return;
    }
    if (tag.IsEndTag() || tag.GetName() != "ARTIKEL") {
      // An end tag is consumed; a start tag of another name is read again by the caller.
      if (tag.IsEndTag()) pos = weiter;
      return;
    }
    pos = weiter;
    std::string artNr, anzahlText;
    tag.GetOption("ARTNR", artNr);
    double anzahl = 0.0;
    if (tag.GetOption("ANZAHL", anzahlText) &&
        (!ScanTagNumber(anzahlText, anzahl) || !std::isfinite(anzahl) || anzahl < 0.0 || anzahl > kMengeMax)) {
      app.Melde(FormatText(LoadString(30874), {anzahlText, artNr}), MB_OK | MB_ICONEXCLAMATION);
      continue;
    }
    const double sonder = tag.GetNumOption("SONDER", 0.0);
    CVelkArtikel* zeile = nullptr;
    if (sonder != 0.0 && artNr.compare(0, praefix.size(), praefix) != 0) {
      if (abschnitt && db.m_pArtikel && db.m_pArtikel->SeekArtNr(artNr) == 0) {
        auto neu = abschnitt->NeueZeile();
        neu->FillFromArtikel(sysNr, true);
        neu->Merker38 = 1;
        neu->LfdNr = static_cast<int>(abschnitt->Artikel.size()) + 1;
        zeile = abschnitt->Anhaengen(std::move(neu));
      } else {
        zeile = app.GetArtikelZeigerByArtNr(nummer, artNr);
      }
    } else {
      zeile = app.GetArtikelZeigerByArtNr(nummer, artNr);
      if (zeile) zeile->EPEingabe.m_dWert = zeile->EP.m_dWert;
    }
    if (!zeile) continue;
    zeile->Menge.m_dWert += anzahl;
    zeile->CalcPreise();
  }
}

int LiesAbschnitt(CVELKApp& app, const CTagParser& tag) {
  std::string bez;
  tag.GetOption("BEZ", bez);
  const int art = static_cast<int>(tag.GetNumOption("ART", 0.0));
  const int sysNr = static_cast<int>(tag.GetNumOption("SYSNR", 0.0));
  const int durchm = static_cast<int>(tag.GetNumOption("DURCHM", 0.0));
  const int nummer = app.AbschnittAnleg(-1);
  CVelkAbschnitt* a = app.GetAbschnZeiger(nummer);
  if (!a) return 0;
  CSystem system;
  std::string sysText;
  if (app.Datenbank().LoadSystem(sysNr, system)) system.Text(sysText, 0);
  a->SysNr.m_nWert = static_cast<short>(sysNr);
  a->SysText.m_strWert = sysText;
  a->Durchm.m_nWert = static_cast<short>(durchm);
  a->Bezeichnung.m_strWert = bez;
  a->Merker36 = art;
  app.Datenbank().LoadAusschrText(sysNr, 1, a->TextKurz);
  app.Datenbank().LoadAusschrText(sysNr, 0, a->TextLang);
  a->Search(sysNr, durchm);
  return nummer;
}

}  // namespace

void CZarvCadData::Exchange(std::string& text, int direction) {
  if (direction == 0) {
    text.clear();
    return;
  }
  // A transfer makes a new tender (a modified one is never lost to it, and a tender read from a
  // file is not overwritten by the next save). The project data stay unless the transfer
  // carries its own. A question about the modified tender waits for the loop.
  if (m_App.SpaeterBehandeln(velk::kThemaZarvData, text)) return;
  m_App.m_bProjektBehalten = 1;
  const bool neu = m_App.NeuesAngebot();
  m_App.m_bProjektBehalten = 0;
  if (!neu) throw CDDEerrData();
  CVELKDoc& doc = m_App.Dokument();
  doc.DeleteAbschnitte();  // the sections come from the transfer, not the new tender's empty ones
  CTagParser tag;
  int pos = 0;
  while (tag.ReadTag(text, pos)) {
    if (tag.IsEndTag()) continue;
    const std::string name = tag.GetName();
    if (name == "PROJEKT") {
      velk::LeseProjektTag(m_App, tag);
    } else if (name == "ABSCHNITT") {
      const int sysNr = static_cast<int>(tag.GetNumOption("SYSNR", 0.0));
      const int nummer = LiesAbschnitt(m_App, tag);
      if (nummer > 0) LiesArtikel(m_App, nummer, sysNr, text, pos);
    }
  }
  m_App.Ansicht().AbschnitteNeuZeigen(0);
  doc.BerechneSummen();
  m_App.Ansicht().SummenAnzeigen();
  doc.SetModifiedFlag(true);
}

void CZarvKundeData::Exchange(std::string& text, int direction) {
  if (direction == 0) {
    text.clear();  // a request gets an empty text and loads nothing
    return;
  }
  // LOADKNR, the first "=" after it, and the number between the next two double quotes.
  const auto k = text.find("LOADKNR");
  const auto gleich = k == std::string::npos ? k : text.find('=', k);
  const auto auf = gleich == std::string::npos ? gleich : text.find('"', gleich);
  const auto zu = auf == std::string::npos ? auf : text.find('"', auf + 1);
  if (zu == std::string::npos) {
    m_App.Melde(LoadString(30873), MB_OK | MB_ICONEXCLAMATION);
    throw CDDEerrData();
  }
  m_App.LadeKunde(text.substr(auf + 1, zu - auf - 1));
  m_App.PostCommand(velk::ID_PROJEKTDATEN);
}

bool CZarvKundeData::Command(const std::string& text) {
  if (text == "AKTIVATE") {
    m_App.HauptfensterNachVorn();
    return true;
  }
  std::string t = text;
  try {
    Exchange(t, 1);
  } catch (const CDDEerr&) {
    return false;
  }
  return true;
}

void CZarvStartData::Exchange(std::string& text, int direction) {
  if (direction == 0) text.clear();
}

bool CZarvStartData::Command(const std::string& text) {
  if (text != "AKTIVATE") return false;
  m_App.HauptfensterNachVorn();
  return true;
}
