// The tender file: head, sections and body of every format version from 1 to the current one,
// read into a fresh content and taken over only when complete, and the steps that follow every
// reading and writing.
#include <sys/stat.h>

#include <cstdint>
#include <limits>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/archive/archive.h"
#include "platform/text/text.h"
#include "tender/model/application.h"
#include "tender/model/document_sections.h"
#include "tender/model/record_io.h"
#include "tender/model/tender_document.h"

namespace {

using velk::Text;
using velk::Wort;

// The fewest bytes a section record can take (its value records and words of the oldest
// version); a count that the remaining bytes cannot hold is a damaged file.
constexpr std::size_t kMinAbschnittBytes = 100;

// 1.95583 as a single-precision number: the factor of files older than its field.
constexpr double kAlterFaktor = static_cast<double>(1.95583f);

void Zahl(plat::Archive& ar, double& x) {
  if (ar.IsLoading())
    ar >> x;
  else
    ar << x;
}

// A flag stored as one byte (0 or 1).
void Byte(plat::Archive& ar, std::uint8_t& b) {
  if (ar.IsLoading()) {
    std::uint8_t n = 0;
    ar >> n;
    b = n;
  } else {
    ar << b;
  }
}

// The head up to the section count (fields 2 to 10).
void KopfAnfang(plat::Archive& ar, CVELKDocInhalt& d, int v) {
  Zahl(ar, d.NettoNachRabatt);
  Zahl(ar, d.Gesamtlaenge);
  if (ar.IsLoading() && v >= 3 && v <= 21) {
    double veraltet = 0.0;  // an obsolete total, dropped
    ar >> veraltet;
  }
  Wort(ar, d.DruckArt);
  Wort(ar, d.AusschreibungsOption);
  Wort(ar, d.AbschnittpreisAusweisen);
  Wort(ar, d.GesamtsummeAusweisen);
  Wort(ar, d.MwstAusweisen);
  if (v >= 3) d.Projektrabatt.Serialize(ar);
}

// The sections (fields 11 and 12). Read sections are appended to `d` in file order, made as
// sections of `eigner`, the document that takes the content over.
void Abschnitte(plat::Archive& ar, CVELKDocInhalt& d, int v, CVELKDoc* eigner) {
  if (ar.IsLoading()) {
    std::int32_t n = 0;
    ar >> n;
    ar.CheckCount(n, std::numeric_limits<std::int32_t>::max(), kMinAbschnittBytes, "Anzahl der Abschnitte");
    for (std::int32_t i = 0; i < n; ++i) {
      auto s = std::make_unique<CVelkAbschnitt>(eigner);
      s->Serialize(ar, v);
      d.Abschnitte.push_back(std::move(s));
    }
  } else {
    ar << static_cast<std::int32_t>(d.Abschnitte.size());
    for (const auto& s : d.Abschnitte) s->Serialize(ar, v);
  }
}

// The head after the sections (fields 13 to 40). The gates apply in this order, which is the
// order of the file, not of the versions.
void KopfEnde(plat::Archive& ar, CVELKDocInhalt& d, int v) {
  const bool laden = ar.IsLoading();
  if (v >= 2) d.Waehrung.Serialize(ar);
  if (v >= 9) {
    Wort(ar, d.AusschrSysNr);
    for (std::string& t : d.AusschrSysText) Text(ar, t);
  }
  if (v >= 12) {
    Text(ar, d.Ausschreibungstext);
    Wort(ar, d.Wert12);
  }
  if (v >= 31) Wort(ar, d.SortModus);
  if (v >= 39)
    Zahl(ar, d.Faktor);
  else if (laden)
    d.Faktor = kAlterFaktor;
  if (v >= 40) {
    Text(ar, d.Text40);
    Wort(ar, d.Wert40);
    Zahl(ar, d.Betrag40a);
    Zahl(ar, d.Betrag40b);
  }
  if (v >= 42)
    Wort(ar, d.Mischkalkulation);
  else if (laden)
    d.Mischkalkulation = 0;
  if (v >= 44) {
    Wort(ar, d.LvNrModus);
    Wort(ar, d.LvNrWert);
    Wort(ar, d.LvNrSchritt);
    Text(ar, d.LvNrPraefix);
    int neu = d.LvNrNeu;
    Wort(ar, neu);
    d.LvNrNeu = neu != 0 ? 1 : 0;
    Wort(ar, d.SortModus);  // a second copy; the later one stands
  }
  if (v >= 45) Text(ar, d.LvNrPraefix);  // a second copy; the later one stands
  if (v >= 47) Text(ar, d.Artikeldatenversion);
  if (v >= 50) Text(ar, d.Rechnungsnummer);
  if (v >= 65) Text(ar, d.Text65);
  if (v >= 71) Text(ar, d.Gutschriftnummer);
  if (v >= 78) Text(ar, d.Lieferscheinnummer);
  if (v >= 55) Wort(ar, d.Wert55);
  if (v >= 71) Wort(ar, d.Wert71);
  if (v >= 73) Byte(ar, d.Druckmerker);
  if (v >= 74) Text(ar, d.Zahlungsbedingung);
  if (v >= 84) Byte(ar, d.Merker84);
}

// The body (fields 41 to 59).
void Rumpf(plat::Archive& ar, CVELKDocInhalt& d, int v) {
  d.Projekt.Serialize(ar, v);
  d.Bemerkungen.Serialize(ar);
  d.Fusstext.Serialize(ar);
  if (v >= 57)
    for (CWString* t : {&d.Zusatztext1, &d.Zusatztext2, &d.Zusatztext3, &d.Zusatztext4, &d.Zusatztext5, &d.Zusatztext6,
                        &d.Zusatztext7})
      t->Serialize(ar);
  if (v >= 20) d.Aufbau.Serialize(ar, v);
  if (v >= 23) {
    d.Bauvorhaben1.Serialize(ar);
    d.Bauvorhaben2.Serialize(ar);
  }
  if (v == 25) {
    // The old form: five texts of each customer, the delivery address first.
    for (CVELKKunde* k : {&d.Lieferadresse, &d.Adressat})
      for (int i = 0; i < 5; ++i) k->Text[static_cast<std::size_t>(i)].Serialize(ar);
  }
  if (v >= 26) {
    d.Lieferadresse.Serialize(ar, v);
    d.Adressat.Serialize(ar, v);
  }
  if (v >= 27) d.Teuerungszuschlag.Serialize(ar);
  if (v >= 39) d.Landeswaehrung.Serialize(ar);
  if (v >= 55) d.Teuerungszuschlag.Serialize(ar);  // a second copy; the later one stands
  if (v >= 56) d.Wert56.Serialize(ar);
  if (v >= 61) d.Text61.Serialize(ar);
  if (v >= 64) d.ProzLZ.Serialize(ar);
  if (v >= 70) {
    d.Wert70.Serialize(ar);
    d.ProzLZVelatos.Serialize(ar);
  }
  if (v >= 79) d.Folgerabatt.Serialize(ar);
  if (v >= 81) d.Zahl81.Serialize(ar);
  if (v >= 82) d.Betrag82.Serialize(ar);
  if (v >= 83) d.Farbzuschlag.Serialize(ar);
}

void Inhalt(plat::Archive& ar, CVELKDocInhalt& d, int v, CVELKDoc* eigner) {
  KopfAnfang(ar, d, v);
  Abschnitte(ar, d, v, eigner);
  KopfEnde(ar, d, v);
  Rumpf(ar, d, v);
}

}  // namespace

namespace velk {

// Text 197 of the tender program; its number is taken by a text of the calculation program in
// the one string table of the system, so the tender program keeps it here.
const char* const kMeldungNeuereVersion =
    "Die zu ladende Datei wurde mit einer neueren Programmversion erstellt!\r\nDer Ladevorgang wird abgebrochen!";

}  // namespace velk

void CVELKDoc::Serialize(plat::Archive& ar) {
  if (ar.IsStoring()) {
    m_nFormatVersion = velk::kFormatVersion;
    ar << static_cast<std::int32_t>(velk::kFormatVersion);
    Inhalt(ar, *this, velk::kFormatVersion, this);
    return;
  }

  std::int32_t v = 0;
  ar >> v;
  if (v > velk::kFormatVersion) ar.Fail(plat::ArchiveError::Kind::FutureVersion, velk::kMeldungNeuereVersion);
  if (v < 1) ar.Fail(plat::ArchiveError::Kind::BadData, "Formatversion der Angebotsdatei");

  // The records are read at the file's version; a failure leaves the document as it was.
  auto neu = std::make_unique<CVELKDocInhalt>();
  LadenLaeuft = 1;
  try {
    Inhalt(ar, *neu, v, this);
  } catch (...) {
    LadenLaeuft = 0;
    throw;
  }
  Uebernehmen(std::move(*neu), v);
}

void CVELKDoc::Uebernehmen(CVELKDocInhalt&& neu, int version) {
  if (Zusammenfassen) {
    // Merge mode: the file's sections follow this tender's used ones; the rest of the tender,
    // its project and texts, stays this tender's. The unused sections go only now that the
    // file was read.
    for (const auto& s : Abschnitte) s->GetSumme();
    velk::AbschnitteOhneMengeAmEndeLoeschen(*this);
    velk::LeereAbschnitteAmEndeLoeschen(*this);
    for (auto& s : neu.Abschnitte) Abschnitte.push_back(std::move(s));
    if (!AktAbschnitt && !Abschnitte.empty()) AktAbschnitt = Abschnitte.front().get();
  } else {
    DeleteAbschnitte();
    static_cast<CVELKDocInhalt&>(*this) = std::move(neu);
    AktAbschnitt = Abschnitte.empty() ? nullptr : Abschnitte.front().get();
  }
  velk::AbschnitteNummerieren(*this);
  m_nFormatVersion = version;
  if (CVelkAnsicht* a = Ansicht(); a && ListeAktiv) a->Wert40Setzen(Wert40);
}

namespace {

// What identifies one state of a file: device, inode, size and change time; empty when missing.
std::string DateiStand(const std::string& pfad) {
  struct stat st {};
  if (::stat(pfad.c_str(), &st) != 0) return {};
  return plat::Format("%llu:%llu:%lld:%lld.%09ld", static_cast<unsigned long long>(st.st_dev),
                      static_cast<unsigned long long>(st.st_ino), static_cast<long long>(st.st_size),
                      static_cast<long long>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec);
}

}  // namespace

bool CVELKDoc::OnOpenDocument(const std::string& pfad) {
  try {
    plat::Archive ar = plat::Archive::OpenForLoad(pfad);
    Serialize(ar);
  } catch (const plat::ArchiveError& e) {
    if (e.kind() == plat::ArchiveError::Kind::FutureVersion)
      Melde(velk::kMeldungNeuereVersion, MB_OK | MB_ICONWARNING);
    else
      Melde(FormatString(30760, {pfad, e.what()}), MB_OK | MB_ICONERROR);
    return false;
  }
  if (!Zusammenfassen) {
    SetPathName(pfad);
    Geladen = 1;
    m_strDateiStand = DateiStand(pfad);
  }
  NachDateiZugriff(false, pfad);
  return true;
}

bool CVELKDoc::SchreibeKopie(const std::string& pfad) {
  m_nFormatVersion = velk::kFormatVersion;
  // The list view's request to recompute, so that the written totals are current.
  if (ListeAktiv) SummenNeu();
  plat::Archive ar(pfad);
  Serialize(ar);
  try {
    ar.SaveToFile(pfad);
  } catch (const plat::ArchiveError& e) {
    Melde(FormatString(30761, {pfad, e.what()}), MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

bool CVELKDoc::OnSaveDocument(const std::string& pfad) {
  // Two programs with the same tender: the later save must not silently replace the other's.
  if (pfad == GetPathName() && !m_strDateiStand.empty()) {
    const std::string jetzt = DateiStand(pfad);
    if (!jetzt.empty() && jetzt != m_strDateiStand &&
        !Frage("Die Datei " + pfad +
                   " wurde geändert, seit sie gelesen oder gespeichert wurde, wohl von einem anderen "
                   "Programm.\nSoll sie trotzdem überschrieben werden?",
               MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2))
      return false;
  }
  if (!SchreibeKopie(pfad)) return false;
  m_strDateiStand = DateiStand(pfad);
  SetPathName(pfad);
  Geladen = 1;
  NachDateiZugriff(true, pfad);
  return true;
}

void CVELKDoc::NachDateiZugriff(bool geschrieben, const std::string& datei) {
  CVELKApp* app = m_pApp;
  if (BemerkungenDruck.m_strWert != Bemerkungen.m_strWert) BemerkungenDruck.m_strWert = Bemerkungen.m_strWert;
  LadenLaeuft = 0;
  if (Mischkalkulation == 0) BerechneSummen();
  // The file's prices stay as stored: the currency switch runs only when the user changes the
  // currency, never because the previous tender had another one.
  if (app && ListeAktiv) {
    app->Ansicht().WaehrungZeigen(Waehrung.m_strWert);
    app->Ansicht().ProjektZeigen(Projekt.ProjektNr.m_strWert);
    app->Ansicht().FelderZeigen();
  }
  if (geschrieben && app && app->DokumentHooks().GaebAutoSave) app->DokumentHooks().GaebAutoSave(*this, datei);
  SetModifiedFlag(false);
  // A merged file is not this tender's file: the portal keeps the tender's own.
  if (!Zusammenfassen && app && app->DokumentHooks().WritePortInfo)
    app->DokumentHooks().WritePortInfo(*this, Projekt.ProjektNr.m_strWert, datei);
  if (!app || app->m_pDoc != this) return;
  for (const auto& s : Abschnitte) s->AbschnBezInTab();
  app->Zeichnen(geschrieben ? app->Ansicht().AktuellerTab() : 0);
}
