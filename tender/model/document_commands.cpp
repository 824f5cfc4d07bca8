// The tender document's commands: sections, costs, sorting, mixed calculation, merge, project
// data, texts, options, the tender-text editor and saving.
#include "tender/model/document_commands.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/process/process.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/model/application.h"
#include "tender/model/currency.h"
#include "tender/model/document_sections.h"
#include "tender/model/tender_document.h"

namespace {

constexpr int kNeueZeilen = 31;  // lines of a section the add command makes

// Does nothing for a document without a view, so the commands can also run without one.
void AbschnittZeigen(const CVELKDoc& doc, int nummer) {
  if (CVelkAnsicht* a = doc.Ansicht()) a->AbschnittZeigen(nummer, 0);
}

// Looks for the stored number, not the position in the list; null when no section bears it.
CVelkAbschnitt* AbschnittNr(CVELKDoc& doc, int nummer) {
  for (const auto& s : doc.Abschnitte)
    if (s->Nummer.m_nWert == nummer) return s.get();
  return nullptr;
}

// The section a delete or copy command names; null after message 61450.
CVelkAbschnitt* GewaehlterAbschnitt(CVELKDoc& doc, const velk::AbschnittWahl& wahl) {
  CVelkAbschnitt* s = nullptr;
  // Without `anderer` the current section is meant, which may be null. A number is accepted only
  // from 1 to the section count, which fits because deleting renumbers the sections.
  if (!wahl.anderer)
    s = doc.AktAbschnitt;
  else if (wahl.nummer >= 1 && wahl.nummer <= static_cast<int>(doc.Abschnitte.size()))
    s = AbschnittNr(doc, wahl.nummer);
  if (!s) doc.Melde(LoadString(61450), MB_OK | MB_ICONWARNING);
  return s;
}

// Lines ordered by a key read as a number: a line with an empty key goes to the end, any other
// before the first line whose key is not smaller or is empty (equal keys come out reversed).
void ZeilenOrdnen(CVelkAbschnitt& s, CWString CVelkArtikel::*schluessel) {
  velk::Zeilenliste geordnet;
  geordnet.reserve(s.Artikel.size());
  for (auto& a : s.Artikel) {
    const std::string& k = ((*std::as_const(a)).*schluessel).m_strWert;
    if (k.empty()) {
      geordnet.push_back(std::move(a));
      continue;
    }
    const long long wert = plat::AtoI(k);
    // Keys 20, 10, empty, 10 come out as second 10, first 10, 20, empty.
    auto it = std::find_if(geordnet.begin(), geordnet.end(), [&](const auto& b) {
      const std::string& kb = ((*b).*schluessel).m_strWert;
      return kb.empty() || plat::AtoI(kb) >= wert;
    });
    geordnet.insert(it, std::move(a));
  }
  s.Artikel = std::move(geordnet);
}

void Sortieren(CVELKDoc& doc, CWString CVelkArtikel::*schluessel) {
  // The counter runs on through all sections: after three lines with a quantity in the first, the
  // second section starts at 4. Lines without a quantity keep the number they had.
  int posNr = 0;
  for (const auto& s : doc.Abschnitte) {
    ZeilenOrdnen(*s, schluessel);
    for (auto& a : s->Artikel)
      if (std::as_const(a)->Menge.m_dWert > 0.0) a->PosNr.m_nWert = ++posNr;
  }
}

// Appends an empty section without lines; kind 0, numbered after the last.
CVelkAbschnitt& AbschnittAnhaengen(CVELKDoc& doc) {
  auto neu = doc.NeuerAbschnitt();
  neu->Art = 0;
  // Taken before the section joins the list, so with three sections the new one gets number 4.
  neu->Nummer.m_nWert = static_cast<int>(doc.Abschnitte.size()) + 1;
  neu->Sortierung = neu->Nummer.m_nWert;
  doc.Abschnitte.push_back(std::move(neu));
  return *doc.Abschnitte.back();
}

}  // namespace

namespace velk {

std::string DatenOrdner(const CVELKApp* app) {
  if (app) return app->DatenOrdner();
  std::string ordner = plat::GetProfileString("Global", "DatPfad", "");
  if (!ordner.empty()) ordner = plat::NormalizePath(ordner);
  // Callers append a file name directly, hence the closing slash. An empty setting stays empty and
  // does not turn into the root folder.
  if (!ordner.empty() && ordner.back() != '/') ordner += '/';
  return ordner;
}

std::string KostenAbschnittName() { return LoadString(61462); }

std::string ProjektdatenPfad(const CProjekt& projekt, const CVELKApp* app) {
  // The number is typed by the user or comes from a take-over: only a plain name joins the folder.
  const std::string name = PlainFileName(projekt.ProjektNr.m_strWert);
  // When nothing usable remains of the project number, a fixed file name takes its place.
  return DatenOrdner(app) + (name.empty() ? std::string("unbenann.velk") : name + ".VELK");
}

}  // namespace velk

int CVELKDoc::OnAbschnittHinzufuegen() {
  CVelkAbschnitt& neu = AbschnittAnhaengen(*this);
  for (int i = 1; i <= kNeueZeilen; ++i) {
    auto a = neu.NeueZeile();
    a->LfdNr = i;
    neu.Artikel.push_back(std::move(a));
  }
  // The new section becomes current without a current line, so the old line pointer does not stay
  // paired with it.
  AktAbschnitt = &neu;
  AktArtikel = nullptr;
  const int nummer = AktAbschnitt->Nummer.m_nWert;
  AbschnittZeigen(*this, nummer);
  SetModifiedFlag();
  return nummer;
}

bool CVELKDoc::OnAbschnittLoeschen(const velk::AbschnittWahl& wahl) {
  CVelkAbschnitt* weg = GewaehlterAbschnitt(*this, wahl);
  if (!weg) return false;
  // The application holds its own pointers to the current section and line. They are cleared
  // before the section is destroyed, as they would dangle afterwards.
  if (CVELKApp* app = m_pApp; app && app->m_pAktAbschnitt == weg) {
    app->m_pAktAbschnitt = nullptr;
    app->m_pAktArtikel = nullptr;
  }
  std::erase_if(Abschnitte, [weg](const auto& s) { return s.get() == weg; });
  // The numbers stay 1..N, so that every section can still be named by its number.
  velk::AbschnitteNummerieren(*this);
  // After the erase `weg` serves only as an address to compare and must not be dereferenced. The
  // first remaining section becomes current, or none when the list is empty.
  if (AktAbschnitt == weg) {
    AktAbschnitt = Abschnitte.empty() ? nullptr : Abschnitte.front().get();
    AktArtikel = nullptr;
  }
  AbschnittZeigen(*this, 1);
  SummenNeu();
  SetModifiedFlag();
  return true;
}

int CVELKDoc::OnAbschnittKopieren(const velk::AbschnittWahl& wahl) {
  SetModifiedFlag();
  CVelkAbschnitt* quelle = GewaehlterAbschnitt(*this, wahl);
  if (!quelle) return 0;
  // The first free section after the numbered source, or from the start for the current one;
  // never the source itself, whose lines the copy would delete.
  auto von = Abschnitte.begin();
  // The source was found in this very list, so stepping one past it reaches end() at the furthest.
  if (wahl.anderer)
    von = std::find_if(Abschnitte.begin(), Abschnitte.end(), [&](const auto& s) { return s.get() == quelle; }) + 1;
  // A section counts as free when it has no system text and its MitMenge is 0.
  auto frei = std::find_if(von, Abschnitte.end(), [&](const auto& s) {
    return s.get() != quelle && s->SysText.m_strWert.empty() && s->MitMenge == 0;
  });
  CVelkAbschnitt* ziel = nullptr;
  if (frei != Abschnitte.end()) {
    ziel = frei->get();
  } else {
    // This call also changes AktAbschnitt, which no longer matters because the source is already
    // fixed. The blank lines it makes are removed again below.
    OnAbschnittHinzufuegen();
    ziel = Abschnitte.back().get();
  }

  const int nummer = ziel->Nummer.m_nWert;
  // The target keeps its own number and MitMenge; both are saved here and put back after
  // KopiereWerte.
  const std::uint8_t mitMenge = ziel->MitMenge;
  ziel->KopiereWerte(*quelle);
  ziel->Nummer.m_nWert = nummer;
  ziel->MitMenge = mitMenge;
  // The current line may belong to the target, whose lines are deleted next. The pointer has to be
  // dropped while the comparison can still find it.
  if (AktArtikel &&
      std::any_of(ziel->Artikel.begin(), ziel->Artikel.end(), [&](const auto& a) { return a.get() == AktArtikel; }))
    AktArtikel = nullptr;
  ziel->DeleteArtList();
  ziel->KopiereArtikel(*quelle);
  const bool euro = InEuro();
  // The unit price is set anew from the copied line's list price in the tender's currency.
  for (auto& a : ziel->Artikel) a->EP.m_dWert = euro ? a->ListeEUR : a->ListeDM;

  AbschnittZeigen(*this, nummer);
  SummenNeu();
  return nummer;
}

bool CVELKDoc::OnSonstigeKosten(const velk::SonstigeKostenEingabe& e) {
  // Price and discount are taken over before the text is checked; an empty text then ends the
  // command without touching any section.
  SonstigePreis.m_dWert = e.preis;
  SonstigeRabatt.m_dWert = e.rabatt;
  if (e.text.empty()) return false;
  const std::string name = velk::KostenAbschnittName();

  CVelkAbschnitt* abschnitt = nullptr;
  CVelkArtikel* zeile = nullptr;
  if (e.modus == 1) {
    // The chosen line of the cost section; no other section is touched.
    for (const auto& s : Abschnitte)
      if (s->Bezeichnung.m_strWert == name) {
        abschnitt = s.get();
        break;
      }
    // The line number counts from 1. The section is tested first, since the size test reads
    // through it.
    if (!abschnitt || e.zeile < 1 || e.zeile > static_cast<int>(abschnitt->Artikel.size())) return false;
    zeile = abschnitt->Artikel[static_cast<std::size_t>(e.zeile - 1)].get();
  } else {
    for (const auto& s : Abschnitte) {
      // A section is unused when designation, system text and diameter are all empty. The first
      // section that is unused or already bears the cost name is taken, so the list order decides.
      const bool leer = s->Bezeichnung.m_strWert.empty() && s->SysText.m_strWert.empty() && s->Durchm.m_nWert == 0;
      if (leer || s->Bezeichnung.m_strWert == name) {
        abschnitt = s.get();
        break;
      }
    }
    if (!abschnitt) abschnitt = &AbschnittAnhaengen(*this);
  }
  SetModifiedFlag();
  // Found before the line is filled, so the new line does not count itself. A highest key of 30
  // leads to 40, which places the new line behind the existing ones.
  const std::string sort = velk::SortSchluessel(static_cast<int>(plat::AtoI(abschnitt->GetHighestSort())) + 10);

  if (e.modus == 1) {
    zeile->Bezeichnung1.m_strWert = e.text;
    zeile->EP.m_dWert = e.preis;
    zeile->Rabatt.m_dWert = e.rabatt;
  } else {
    AktAbschnitt = abschnitt;
    abschnitt->Bezeichnung.m_strWert = name;
    // The first line without a designation is reused; a line is appended only when all are taken.
    auto frei = std::find_if(abschnitt->Artikel.begin(), abschnitt->Artikel.end(),
                             [](const auto& a) { return a->Bezeichnung1.m_strWert.empty(); });
    double menge = e.menge;
    if (frei != abschnitt->Artikel.end()) {
      zeile = frei->get();
    } else {
      auto a = abschnitt->NeueZeile();
      a->LfdNr = static_cast<int>(abschnitt->Artikel.size()) + 1;
      zeile = abschnitt->Anhaengen(std::move(a));
      menge = 1.0;
    }
    AktArtikel = zeile;
    zeile->Bezeichnung1.m_strWert = e.text;
    zeile->Menge.m_dWert = menge;
    zeile->EP.m_dWert = e.preis;
    zeile->Rabatt.m_dWert = e.rabatt;
    zeile->Sort.m_strWert = sort;
  }

  // The entered price is in the tender's currency. The other list price is derived from it, so
  // that both are filled whichever currency applies later.
  if (InEuro()) {
    zeile->ListeDM = velk::DmAusEuro(zeile->EP.m_dWert);
    zeile->ListeEUR = zeile->EP.m_dWert;
  } else {
    zeile->ListeEUR = velk::EuroAusDm(zeile->EP.m_dWert);
    zeile->ListeDM = zeile->EP.m_dWert;
  }
  zeile->CalcPreise();
  // OnMischkalRueckgaengig() restores list prices from the catalogue prices. Without this copy it
  // would replace the entered cost by whatever stood there before.
  zeile->KatalogDM = zeile->ListeDM;
  zeile->KatalogEUR = zeile->ListeEUR;

  abschnitt->Art = 1;
  // The section's sum is renewed before the totals of the document.
  abschnitt->GetSumme();
  BerechneSummen();
  AbschnittZeigen(*this, abschnitt->Nummer.m_nWert);
  return true;
}

void CVELKDoc::OnSortVorgabe() {
  DruckSortierung = 0;
  // An order already in force is not sorted again: ZeilenOrdnen reverses equal keys, so a repeated
  // run would swap such lines each time.
  if (SortModus == 0) return;
  Sortieren(*this, &CVelkArtikel::Sort);
  SortModus = 0;
  // Sortieren has just numbered the lines through the whole document. In these two modes the
  // numbering is redone with a counter that starts at 0 in each section.
  if (LvNrModus == 0 || LvNrModus == 1) {
    for (const auto& s : Abschnitte) {
      int zaehler = 0;
      for (auto& a : s->Artikel)
        if (std::as_const(a)->Menge.m_dWert > 0.0) a->SetPosNr(zaehler);
    }
  }
  AbschnittZeigen(*this, 1);
}

void CVELKDoc::OnSortLvNr() {
  DruckSortierung = 1;
  if (SortModus == 1) return;
  // The position numbers run through the whole document here, whatever LvNrModus says.
  Sortieren(*this, &CVelkArtikel::LvNr);
  SortModus = 1;
  AbschnittZeigen(*this, 1);
}

void CVELKDoc::OnMischkalRueckgaengig() {
  const bool euro = InEuro();
  for (const auto& s : Abschnitte)
    for (auto& a : s->Artikel) {
      // Both list prices go back to the catalogue values first, because the unit price is chosen
      // from them and CalcPreise() needs the restored prices.
      a->ListeDM = a->KatalogDM;
      a->ListeEUR = a->KatalogEUR;
      a->EP.m_dWert = euro ? a->ListeEUR : a->ListeDM;
      a->EPEingabe.m_dWert = a->EP.m_dWert;
      a->CalcPreise();
    }
  Mischkalkulation = 0;
  SetModifiedFlag();
  SummenNeu();
}

void CVELKDoc::EntferneLeereAbschnitte() {
  velk::AbschnitteOhneMengeAmEndeLoeschen(*this);
  // Picks the first section when none is current, so that later commands have one to work on.
  if (!AktAbschnitt && !Abschnitte.empty()) AktAbschnitt = Abschnitte.front().get();
  AbschnittZeigen(*this, 1);
  SummenNeu();
}

bool CVELKDoc::OnProjekteZusammenfassen(const std::string& pfad) {
  Zusammenfassen = 1;
  const bool gelesen = OnOpenDocument(pfad);
  // The flag is set only while the file is read and is reset before the result is checked. A
  // failed read therefore cannot leave the document in merge mode.
  Zusammenfassen = 0;
  if (!gelesen) return false;
  SetModifiedFlag();
  AbschnittZeigen(*this, 1);
  SummenNeu();
  return true;
}

void CVELKDoc::OnProjektdaten(const velk::CProjekt& ergebnis) {
  SetModifiedFlag();
  Projekt.CopyFrom(ergebnis);
  // The path follows the project number, so it is formed only after the new data have been copied.
  SetPathNameOnly(velk::ProjektdatenPfad(Projekt, m_pApp));
  if (CVelkAnsicht* a = Ansicht(); a && ListeAktiv) {
    a->ProjektZeigen(Projekt.ProjektNr.m_strWert);
    a->FelderZeigen();
  }
}

void CVELKDoc::OnBemerkungen(const std::string& text) {
  Bemerkungen.m_strWert = text;
  BemerkungenDruck.m_strWert = text;
  SetModifiedFlag();
}

void CVELKDoc::OnFusstext(const std::string& text) {
  Fusstext.m_strWert = text;
  SetModifiedFlag();
}

void CVELKDoc::OnAusschreibungstext(const std::string& text) {
  // The text belongs to the current section; without one it is dropped and the document stays
  // unmodified.
  if (!AktAbschnitt) return;
  AktAbschnitt->TextKurz = text;
  SetModifiedFlag();
}

void CVELKDoc::OnOptionen(int ergebnis, const std::string& waehrungVorher, bool euroGewaehlt, int dmEndpreis) {
  if (ergebnis != IDOK) {
    // The rate and the currency already hold the new entries when this runs, so any result but OK
    // puts the earlier values back.
    MwstSatz.m_dWert = MwstSatzVorher;
    Waehrung.m_strWert = waehrungVorher;
    return;
  }
  const CVELKApp* app = m_pApp;
  const std::string sprache = app ? app->m_strSprachKZ : std::string();
  if (MwstSatz.m_dWert != MwstSatzVorher) {
    // Written with six decimals, for example 19 as "19.000000". Poland has its own key, so its
    // rate does not replace the general one.
    const std::string wert = plat::Format("%f", MwstSatz.m_dWert);
    plat::WriteProfileString("VELK", sprache == "PL" ? "PLMwst" : "Mwst", wert.c_str());
    // The accepted rate becomes the one a later cancel returns to.
    MwstSatzVorher = MwstSatz.m_dWert;
    SummenNeu();
  }
  PrintDEM = dmEndpreis == 1 ? 1 : 0;
  plat::WriteProfileInt("LUL", "PrintDEM", PrintDEM);
  plat::WriteProfileInt("LUL", "PrintEuro", PrintEuro);
  if (euroGewaehlt) Waehrung.m_strWert = app ? app->m_strWaehrung1 : LoadString(16);
  // Has to follow the euro choice above, which may have changed the currency text. SetzeWaehrung
  // receives the earlier currency to tell what the change starts from; for "GB" the new text
  // stands without this call.
  if (sprache != "GB" && Waehrung.m_strWert != waehrungVorher) SetzeWaehrung(waehrungVorher);
  // Each of the four listed countries remembers its currency under its own key; any other code,
  // also an empty one, uses the general key.
  const char* schluessel = sprache == "CH"   ? "CHWaehrung"
                           : sprache == "A"  ? "AWaehrung"
                           : sprache == "PL" ? "PLWaehrung"
                           : sprache == "GB" ? "GBWaehrung"
                                             : "Waehrung";
  plat::WriteProfileString("VELK", schluessel, Waehrung.m_strWert.c_str());
  plat::WriteProfileString("VELK", "Landeswaehrung", Landeswaehrung.m_strWert.c_str());
  if (ListeAktiv) {
    if (CVelkAnsicht* a = Ansicht()) a->WaehrungZeigen(Waehrung.m_strWert);
    SummenNeu();
  }
}

bool CVELKDoc::OnWrite(const std::string& name) {
  if (name.empty()) return false;
  // The name comes from a settings file: it names a document in the data folder, never a path,
  // and reaches the editor as one argument.
  bool gestartet = false;
  // The name must come back unchanged from PlainFileName; one that would have to be altered is
  // refused and ends in the message below.
  if (velk::PlainFileName(name) == name) {
    const std::string datei = velk::DatenOrdner(m_pApp) + name + ".doc";
    const std::string editor = plat::GetProfileString("APath", "path", "");
    // The configured editor is tried first. When none is set or it does not start, the desktop
    // opens the file with its own choice of program.
    if (!editor.empty()) gestartet = plat::StartDetached({plat::ResolveProgramPath(editor), datei});
    if (!gestartet) gestartet = plat::OpenWithDesktop(datei);
  }
  if (!gestartet) Melde(LoadString(61449), MB_OK | MB_ICONWARNING);
  return gestartet;
}

std::string CVELKDoc::SpeichernUnter() {
  // The title may be a project number from outside: only a plain name joins the folder.
  std::string name = velk::PlainFileName(GetTitle());
  if (name.empty()) name = "unbenannt";
  std::string gross = name;
  for (char& c : gross) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The ending is compared in capitals, so "Haus.velk" and "Haus.VELK" both stay as they are while
  // "Haus" becomes "Haus.velk". The length test comes first because size() - 5 would wrap around
  // for a shorter name.
  if (gross.size() < 5 || gross.compare(gross.size() - 5, 5, ".VELK") != 0) name += ".velk";
  const std::string vorschlag = velk::DatenOrdner(m_pApp) + name;
  SetPathNameOnly(vorschlag);
  return vorschlag;
}

bool CVELKDoc::OnFileSave(const velk::DateiWahl& wahl) {
  // A document that was not loaded from a file has no path of its own yet and goes through the
  // choice of a name.
  if (!Geladen) return OnFileSaveAs(wahl);
  const std::string pfad = GetPathName();
  SetPathName(pfad);
  return OnSaveDocument(pfad);
}

bool CVELKDoc::OnFileSaveAs(const velk::DateiWahl& wahl) {
  const std::string vorschlag = SpeichernUnter();
  // Without a chooser the suggested path is used directly. An empty result, or none, means the
  // choice was cancelled, and nothing is saved.
  std::optional<std::string> pfad = wahl ? wahl(vorschlag) : std::optional<std::string>(vorschlag);
  if (!pfad || pfad->empty()) return false;
  return OnSaveDocument(*pfad);
}
